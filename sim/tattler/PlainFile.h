#pragma once
// Opens a plain file for appending, never waiting: a pipe without a reader, a device or
// a directory would block the logging thread or swallow the messages. refusedName tells
// a name that is no plain file (the relay remembers it until TATTLER_FILE changes) from
// one that merely failed to open now. One implementation per system.
#include <cstdio>

std::FILE* openPlainFileForAppending(const char* name, bool& refusedName);
