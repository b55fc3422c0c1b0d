// Platform services over POSIX and glibc: dlopen for modules, dladdr for the own
// path, gettid for thread ids and the monotonic clock for the precise delay.
#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/Platform.h"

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

std::FILE* createNewFile(const char* path) {
    return path != nullptr ? std::fopen(path, "wbx") : nullptr;
}

bool replaceFile(const char* from, const char* to) {
    return from != nullptr && to != nullptr && std::rename(from, to) == 0;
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
