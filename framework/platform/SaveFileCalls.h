#pragma once
// The system calls that saveFile makes, in one table: the platform's own tests put a
// function of theirs in a row to make that call fail with a chosen error (a close that
// fails still gives the descriptor or handle back, as the system's does). Nothing else
// changes the table; the library's exports do not reach it.
#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/types.h>
#endif

namespace korv::platform {

struct SaveFileCalls {
#if defined(_WIN32)
    decltype(&CreateFileA) createFile;  // the target, the file beside it
    decltype(&WriteFile) writeFile;
    decltype(&FlushFileBuffers) flushFileBuffers;
    decltype(&SetFileInformationByHandle) setFileInformationByHandle;  // the reservation
    decltype(&SetEndOfFile) setEndOfFile;
    decltype(&SetFileSecurityA) setFileSecurity;
    decltype(&MoveFileExA) moveFile;
    decltype(&CloseHandle) closeHandle;
#else
    int (*open)(const char* path, int flags, mode_t mode);  // the target, the file beside it
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*fallocate)(int fd, int mode, off_t offset, off_t length);  // the reservation
    int (*ftruncate)(int fd, off_t length);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    int (*fchmod)(int fd, mode_t mode);
    int (*rename)(const char* from, const char* to);
    int (*close)(int fd);
#endif
};

// The table saveFile uses; it starts with the system's own functions.
SaveFileCalls& saveFileCalls();

}  // namespace korv::platform
