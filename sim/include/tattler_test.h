#pragma once
// Test-only controls of the stand-in log relay (libtattler.so, tattler.dll). The relay records every
// message it receives in memory (the last 100000) and, when TATTLER_FILE names a file,
// appends each as a line "<level>|<logger name>|<text>" there.
#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32) && defined(tattler_EXPORTS)
#define TATTLER_TEST_API __declspec(dllexport)
#elif defined(_WIN32)
#define TATTLER_TEST_API
#else
#define TATTLER_TEST_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Level given to loggers first seen after this call (4 at load).
TATTLER_TEST_API void tattler_test_setDefaultLevel(uint32_t level);
// Sets a logger's level (creating its id when the name is new) and tells every
// attached client through its level-changed callback.
TATTLER_TEST_API void tattler_test_setLevel(const char* loggerName, uint32_t level);
// Makes loggerName share the id (and level) of targetName from now on.
TATTLER_TEST_API void tattler_test_setAlias(const char* loggerName, const char* targetName);
// Id of a logger name, 0 when the relay has not seen it. Ids count up from 1.
TATTLER_TEST_API uint64_t tattler_test_loggerId(const char* loggerName);
// Number of attached clients (one per library that bound the relay).
TATTLER_TEST_API size_t tattler_test_clientCount(void);

TATTLER_TEST_API size_t tattler_test_messageCount(void);
// Copies message index (oldest first) into the buffers, each cut to fit and
// zero-terminated; any pointer may be null. Returns the full length of the text,
// or -1 when there is no such message.
TATTLER_TEST_API int64_t tattler_test_message(size_t index, uint32_t* level, char* loggerName, size_t loggerNameSize,
                                              char* text, size_t textSize);
TATTLER_TEST_API void tattler_test_clear(void);
// Forgets every client and calls each one's detached callback.
TATTLER_TEST_API void tattler_test_detachAll(void);

#ifdef __cplusplus
}
#endif
