// Platform services over POSIX and glibc: dlopen for modules, dladdr for the own
// path, gettid for thread ids, the monotonic clock for the precise delay, and rename
// or an in-place write under flock, into reserved space, for saved files.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/Platform.h"
#include "platform/SaveFileCalls.h"

namespace korv::platform {

namespace {

// An address inside the module that carries this code.
const char moduleAnchor = 0;

std::string takeDlError() {
    const char* text = dlerror();
    return text != nullptr ? std::string(text) : std::string();
}

ModuleHandle openModule(const std::string& path, std::string* error) {
    if (path.empty()) {
        *error = "empty module name";
        return nullptr;
    }
    constexpr int Mode = RTLD_NOW | RTLD_LOCAL;
    if (path.find('/') != std::string::npos) {
        ModuleHandle handle = dlopen(path.c_str(), Mode);
        if (handle == nullptr) {
            *error = takeDlError();
        }
        return handle;
    }
    // A module already in the process, found by its soname.
    if (ModuleHandle handle = dlopen(path.c_str(), Mode | RTLD_NOLOAD)) {
        return handle;
    }
    takeDlError();
    // Beside the library that contains this code, as an installation lays them out.
    std::string besideError;
    const std::string own = ownModulePath();
    const size_t cut = own.rfind('/');
    if (cut != std::string::npos) {
        const std::string beside = own.substr(0, cut + 1) + path;
        if (ModuleHandle handle = dlopen(beside.c_str(), Mode)) {
            return handle;
        }
        besideError = takeDlError();
        if (access(beside.c_str(), F_OK) != 0) {
            besideError.clear();  // not there: the search path's answer says more
        }
    }
    if (ModuleHandle handle = dlopen(path.c_str(), Mode)) {
        return handle;
    }
    std::string searchError = takeDlError();
    // A module that exists beside us but fails to load is the one the caller meant.
    *error = besideError.empty() ? searchError : besideError;
    return nullptr;
}

int64_t monotonicNanoseconds(const timespec& time) {
    return static_cast<int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The name a symbolic link at `path` holds; nullopt when it cannot be read.
std::optional<std::string> readLink(const std::string& path, off_t sizeHint) {
    std::string target(static_cast<size_t>(sizeHint > 0 ? sizeHint : 255) + 1, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return std::nullopt;
        if (static_cast<size_t>(length) < target.size()) {
            target.resize(static_cast<size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);  // the link changed since, or its size was not told
    }
}

// The file that opening `path` would reach: symbolic links of the last component
// followed, a relative one from the link's own folder. A name that does not exist (a
// dangling link's target) is where opening would create the file. `found` describes
// the file when there is one.
std::optional<std::string> followLinks(std::string path, struct stat& found, bool& exists) {
    for (int level = 0; level < 40; ++level) {  // the kernel's own limit
        exists = ::lstat(path.c_str(), &found) == 0;
        if (!exists || !S_ISLNK(found.st_mode)) return path;
        std::optional<std::string> target = readLink(path, found.st_size);
        if (!target || target->empty()) return std::nullopt;
        if ((*target)[0] == '/') {
            path = std::move(*target);
        } else {
            const size_t cut = path.rfind('/');
            path = cut == std::string::npos ? std::move(*target) : path.substr(0, cut + 1) + *target;
        }
    }
    return std::nullopt;
}

// The system's own calls of the save; open takes its mode through varargs.
int openFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

constinit SaveFileCalls calls{openFile, ::write, ::fsync, ::fallocate, ::ftruncate, ::fchown, ::fchmod, ::rename, ::close};

// The one owner of a descriptor of the save: closed on every way out, an exception too.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes it now: false when the system reports a write it had held back as failed.
    bool close() { return fd_ < 0 || calls.close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_ = -1;
};

// A file made beside the target: removed on every way out until it has taken the
// target's place. Left where the folder refuses to remove it (append-only).
struct BesideFile {
    ~BesideFile() {
        descriptor.close();
        if (!placed && !name.empty()) ::unlink(name.c_str());
    }
    Descriptor descriptor;
    std::string name;  // set only once the file is this save's own
    bool placed = false;
};

// `done`, when given, counts the bytes that went out, also when the rest did not.
bool writeAll(int fd, std::string_view content, size_t* done = nullptr) {
    while (!content.empty()) {
        const ssize_t written = calls.write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<size_t>(written));
        if (done) *done += static_cast<size_t>(written);
    }
    return true;
}

bool writeAt(int fd, off_t offset, std::string_view content, size_t* done = nullptr) {
    return ::lseek(fd, offset, SEEK_SET) == offset && writeAll(fd, content, done);
}

// On the disk, or on a file system that cannot tell (EINVAL): a failure it reports
// (EIO, ENOSPC) means the content may never get there.
bool flushed(int fd) { return calls.fsync(fd) == 0 || errno == EINVAL; }

// Neither waits for a pipe's reader nor takes a terminal; never follows a link that
// appeared after followLinks.
constexpr int OpenFlags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW;

bool isPlainFile(int fd, struct stat& status) {
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// InPlace only where the folder or the rights refuse a file beside the target; any other
// failure (no space, quota, I/O, too many open files) refuses the save, since writing in
// place would fail for the same reason after the old content is gone.
enum class Beside { Done, Refused, InPlace };

// Writes the content to a new file beside the target, given the mode, owner and group of
// `old` (when there is one), and renames it over the target.
Beside writeBeside(const std::string& target, const struct stat* old, std::string_view content) {
    BesideFile beside;
    for (uint32_t attempt = 0; !beside.descriptor.isOpen(); ++attempt) {
        if (attempt == 16) return Beside::InPlace;  // no name of ours is free
        std::string name = besideName(target, attempt);
        const int fd = calls.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old != nullptr ? 0600 : 0666);
        if (fd >= 0) {
            beside.descriptor = Descriptor(fd);
            beside.name = std::move(name);
        } else if (errno != EEXIST) {
            return errno == EACCES || errno == EPERM || errno == ENAMETOOLONG ? Beside::InPlace : Beside::Refused;
        }
    }
    const int fd = beside.descriptor.get();
    if (old != nullptr) {
        struct stat made {};
        if (::fstat(fd, &made) != 0) return Beside::Refused;
        // An owner or group the process may not give, or one the file system cannot keep.
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
            calls.fchown(fd, old->st_uid, old->st_gid) != 0)
            return errno == EPERM || errno == EINVAL ? Beside::InPlace : Beside::Refused;
        // The mode last: a change of owner clears the set-id bits.
        if (calls.fchmod(fd, old->st_mode & 07777) != 0) return errno == EPERM ? Beside::InPlace : Beside::Refused;
    }
    // On the disk before it takes the target's place, so that a crash leaves the old file
    // or the new one, never an empty one.
    if (!writeAll(fd, content) || !flushed(fd) || !beside.descriptor.close()) return Beside::Refused;
    if (calls.rename(beside.name.c_str(), target.c_str()) != 0)
        return errno == EACCES || errno == EPERM ? Beside::InPlace : Beside::Refused;
    beside.placed = true;
    return Beside::Done;
}

// Writes the content over the file in place, as opening it for writing would leave it.
// The space it needs is made sure of first: where the disk cannot hold it, the file stays
// as it was.
bool writeInPlace(Descriptor& file, std::string_view content) {
    const int fd = file.get();
    // Another writer in place waits; a file system without locks is written all the same.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) return false;
    const off_t oldSize = status.st_size;
    const off_t newSize = static_cast<off_t>(content.size());
    // Reserved without changing the size (holes of the old file too): a reservation that
    // fails part-way leaves the file as it was. Emptying the file first would give the
    // reservation back.
    size_t head = content.size();  // what is written from the start, over the old content
    if (newSize > 0 && calls.fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) != 0) {
        if (errno != EOPNOTSUPP && errno != ENOSYS && errno != EINVAL) return false;
        // A file system that cannot reserve: what goes beyond the old end is written
        // first, and where it does not fit the file is cut back to its old length.
        if (newSize > oldSize) {
            head = static_cast<size_t>(oldSize);
            if (!writeAt(fd, oldSize, content.substr(head))) {
                calls.ftruncate(fd, oldSize);
                return false;
            }
        }
    }
    size_t headDone = 0;
    if (!writeAt(fd, 0, content.substr(0, head), &headDone)) {
        // Where nothing of the old content was overwritten (only the new tail went out, or
        // the file was empty), the file goes back to its old length, whole. Once part of the
        // old content is overwritten, nothing can make it whole again.
        const bool grew = head < content.size() || headDone > static_cast<size_t>(oldSize);
        if ((headDone == 0 || oldSize == 0) && grew) calls.ftruncate(fd, oldSize);
        file.close();
        return false;
    }
    const bool written = calls.ftruncate(fd, newSize) == 0;
    return file.close() && written;  // the lock goes with the descriptor
}

}  // namespace

char pathSeparator() {
    return '/';
}

std::string sharedLibraryFileName(std::string_view stem) {
    std::string name("lib");
    name += stem;
    name += ".so";
    return name;
}

std::string pluginFileName(std::string_view stem) {
    std::string name(stem);
    name += ".so";
    return name;
}

std::string directoryOf(std::string_view path) {
    const size_t cut = path.rfind('/');
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

DynamicLibrary::DynamicLibrary(std::string path, bool freeOnDestroy, bool loadNow)
    : freeOnDestroy_(freeOnDestroy), path_(std::move(path)) {
    if (loadNow) {
        load();
    }
}

DynamicLibrary::~DynamicLibrary() {
    if (freeOnDestroy_ && handle_ != nullptr && dlclose(handle_) == 0) {
        handle_ = nullptr;
    }
}

void DynamicLibrary::load() {
    if (handle_ != nullptr) {
        return;
    }
    std::string error;
    handle_ = openModule(path_, &error);
    if (handle_ != nullptr) {
        loadError_ = 0;
        errorMessage_.clear();
    } else {
        // dlopen has no error numbers; its text is the whole report.
        loadError_ = 1;
        errorMessage_ = error.empty() ? std::string("cannot load ") + path_ : error;
    }
}

void* DynamicLibrary::symbol(ModuleHandle handle, const char* name) {
    if (handle == nullptr || name == nullptr) {
        return nullptr;
    }
    return dlsym(handle, name);
}

std::string DynamicLibrary::errorText() const {
    return loadError_ != 0 ? errorMessage_ : std::string();
}

ModuleHandle loadModule(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    std::string error;
    return openModule(name, &error);
}

int freeModule(ModuleHandle handle) {
    if (handle == nullptr) {
        return -1;
    }
    return dlclose(handle) == 0 ? 0 : -1;
}

namespace {
// Set once the module stays loaded: its static objects then go only at exit.
std::atomic<bool> ownModuleKept{false};
}  // namespace

// The loader's no-delete flag: a dlclose that would unload the library leaves it mapped.
bool keepOwnModuleLoaded() {
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(&moduleAnchor, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || map == nullptr) {
        return false;
    }
    // The main program has no name in the loader's list, and never unloads.
    if (map->l_name != nullptr && map->l_name[0] != '\0') {
        // The loader's own name for the module finds it without loading anything; the
        // handle's reference goes again, the flag stays.
        void* handle = dlopen(map->l_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        if (handle == nullptr) return false;
        dlclose(handle);
    }
    ownModuleKept.store(true);
    return true;
}

bool moduleEndsWithProcess() { return ownModuleKept.load(); }

std::string ownModulePath() {
    // dladdr takes no reference on the module.
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(&moduleAnchor, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) {
        return std::string();
    }
    const char* name = (map != nullptr && map->l_name != nullptr) ? map->l_name : info.dli_fname;
    if (name == nullptr || name[0] == '\0') {
        // The main program has no name of its own in the loader's list.
        char buffer[PATH_MAX];
        const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (length <= 0) {
            return std::string();
        }
        return std::string(buffer, static_cast<size_t>(length));
    }
    if (name[0] == '/') {
        return std::string(name);
    }
    // Loaded through a relative path: make it absolute.
    char* resolved = realpath(name, nullptr);
    if (resolved == nullptr) {
        return std::string();
    }
    std::string path(resolved);
    std::free(resolved);
    return path;
}

bool saveFile(const char* path, std::string_view content) {
    if (path == nullptr) return false;
    struct stat status {};
    bool exists = false;
    const std::optional<std::string> target = followLinks(path, status, exists);
    // A pipe or a device is never opened: that could wait or act.
    if (!target || (exists && !S_ISREG(status.st_mode))) return false;
    // Whether the file may be written is judged by opening it for writing, without
    // emptying it: the process's rights, a read-only file system, a running program.
    Descriptor file(calls.open(target->c_str(), OpenFlags, 0));
    if (!file.isOpen() && errno != ENOENT) return false;
    if (file.isOpen() && !isPlainFile(file.get(), status)) return false;
    // A second hard link would keep the old content under its other name.
    if (!file.isOpen() || status.st_nlink <= 1) {
        const Beside beside = writeBeside(*target, file.isOpen() ? &status : nullptr, content);
        if (beside != Beside::InPlace) return beside == Beside::Done;
    }
    bool made = false;
    if (!file.isOpen()) {
        file = Descriptor(calls.open(target->c_str(), OpenFlags | O_CREAT | O_EXCL, 0666));
        made = file.isOpen();
        if (!made && errno == EEXIST) file = Descriptor(calls.open(target->c_str(), OpenFlags, 0));
        if (!file.isOpen() || !isPlainFile(file.get(), status)) return false;
    }
    if (writeInPlace(file, content)) return true;
    // A file this save made is not left behind unfilled.
    if (made) ::unlink(target->c_str());
    return false;
}

SaveFileCalls& saveFileCalls() {
    return calls;
}

std::optional<std::string> getEnv(const char* name) {
    if (name == nullptr) {
        return std::nullopt;
    }
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

uint32_t currentThreadId() {
    // Not cached: a forked child's thread has another id than its parent's.
    return static_cast<uint32_t>(::syscall(SYS_gettid));
}

int preciseDelay(const Delay* request, Delay* /*remaining*/) {
    if (request == nullptr) {
        return 0;
    }
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) == 0) {
        const int64_t ticks = preciseDelayTicks(1000000000, *request);
        const int64_t start = monotonicNanoseconds(now);
        // Spin without yielding: the callers wait below one microsecond.
        do {
            clock_gettime(CLOCK_MONOTONIC, &now);
        } while (monotonicNanoseconds(now) - start < ticks);
    } else {
        const int64_t milliseconds = request->seconds * 1000 + request->nanoseconds / 1000000;
        if (milliseconds > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        }
    }
    return 0;
}

}  // namespace korv::platform
