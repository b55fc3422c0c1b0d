#pragma once
// What the paths taken on every set and get (the applet object's lock, the set route) ask
// of the compiler and the system without a call: forced inlining, a tag of the calling
// thread and whether the process has a second thread. Each platform's way is here.
#include <cstdint>

#if defined(__has_include)
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define KORV_HAS_SINGLE_THREADED 1
#endif
#endif
#ifndef KORV_HAS_SINGLE_THREADED
#define KORV_HAS_SINGLE_THREADED 0
#endif
#if defined(__linux__) && defined(__has_builtin)
#if __has_builtin(__builtin_thread_pointer)
#define KORV_HAS_THREAD_POINTER 1
#endif
#endif
#ifndef KORV_HAS_THREAD_POINTER
#define KORV_HAS_THREAD_POINTER 0
#endif

// For small routines of those paths, where a call costs as much as the work.
#if defined(__GNUC__)
#define KORV_ALWAYS_INLINE inline __attribute__((always_inline))
#elif defined(_MSC_VER)
#define KORV_ALWAYS_INLINE __forceinline
#else
#define KORV_ALWAYS_INLINE inline
#endif

// For the rare way out of such a routine, kept out of line so that the common way needs
// no registers saved for it.
#if defined(__GNUC__)
#define KORV_NEVER_INLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define KORV_NEVER_INLINE __declspec(noinline)
#else
#define KORV_NEVER_INLINE
#endif

namespace korv::platform {

uint32_t currentThreadId();  // Platform.h

// A tag of the calling thread: never 0, distinct among the threads alive.
KORV_ALWAYS_INLINE uintptr_t currentThreadTag() {
#if KORV_HAS_THREAD_POINTER
    // The thread's control block: one instruction, where asking for the id is a system call.
    return reinterpret_cast<uintptr_t>(__builtin_thread_pointer());
#elif defined(_WIN32)
    // Windows numbers no thread 0.
    return currentThreadId();
#else
    // Elsewhere a variable of the thread: a lock must then be taken from one module only.
    static thread_local const char tag = 0;
    return reinterpret_cast<uintptr_t>(&tag);
#endif
}

// True while the process has no second thread, so that nothing can compete for a lock;
// false where the platform does not say.
KORV_ALWAYS_INLINE bool processSingleThreaded() {
#if KORV_HAS_SINGLE_THREADED
    return __libc_single_threaded != 0;
#else
    return false;
#endif
}

}  // namespace korv::platform
