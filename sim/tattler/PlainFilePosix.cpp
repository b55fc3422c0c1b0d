/*
 * Opens name for appending without ever blocking in open, and sets refusedName only for a
 * directory, a FIFO with no reader or any other non-regular file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "PlainFile.h"

std::FILE* openPlainFileForAppending(const char* name, bool& refusedName) {
    refusedName = false;
    const int fd = ::open(name, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        refusedName = errno == ENXIO || errno == EISDIR;
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        refusedName = true;
        return nullptr;
    }
    // Turns O_NONBLOCK off again so that later writes block as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    std::FILE* stream = ::fdopen(fd, "a");
    if (stream == nullptr) {
        ::close(fd);
    }
    return stream;
}
