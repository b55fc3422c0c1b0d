#pragma once
// Symbol visibility of the libraries' C entry points.
#if defined(_WIN32)
#define KORV_EXPORT __declspec(dllexport)
#define KORV_IMPORT __declspec(dllimport)
#else
#define KORV_EXPORT __attribute__((visibility("default")))
#define KORV_IMPORT
#endif
