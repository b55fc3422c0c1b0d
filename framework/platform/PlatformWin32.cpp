// Platform services over the Win32 API: LoadLibraryA for modules, the module handle of
// an address inside this library for its own path, and the performance counter.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <string>

#include "platform/Platform.h"

namespace korv::platform {

namespace {

// An address inside the module that carries this code.
const char moduleAnchor = 0;

constexpr DWORD ModulePathSize = 1024;

HMODULE toModule(ModuleHandle handle) {
    return static_cast<HMODULE>(handle);
}

std::string systemMessage(DWORD code) {
    LPSTR buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    std::string text;
    if (length != 0 && buffer != nullptr) {
        text.assign(buffer, length);
    }
    if (buffer != nullptr) {
        LocalFree(buffer);
    }
    return text;
}

// Loads a module named by a path. The DLLs it imports are looked for beside it first,
// as an installation lays them out (the plain search would start at the program's
// directory); that search wants backslashes throughout.
HMODULE loadByPath(std::string path) {
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

ModuleHandle openModule(const std::string& path, DWORD* error) {
    if (path.empty()) {
        *error = ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    if (path.find_first_of("\\/") != std::string::npos) {
        HMODULE module = loadByPath(path);
        if (module == nullptr) {
            *error = GetLastError();
        }
        return module;
    }
    // A module already in the process; takes a reference as LoadLibraryA would.
    HMODULE module = nullptr;
    if (GetModuleHandleExA(0, path.c_str(), &module) && module != nullptr) {
        return module;
    }
    // Beside the library that contains this code, as an installation lays them out.
    DWORD besideError = 0;
    const std::string own = ownModulePath();
    const size_t cut = own.find_last_of('\\');
    if (cut != std::string::npos) {
        const std::string beside = own.substr(0, cut + 1) + path;
        module = loadByPath(beside);
        if (module != nullptr) {
            return module;
        }
        const DWORD code = GetLastError();
        // A module that exists beside us but fails to load is the one the caller meant.
        if (GetFileAttributesA(beside.c_str()) != INVALID_FILE_ATTRIBUTES) {
            besideError = code;
        }
    }
    module = LoadLibraryA(path.c_str());
    if (module != nullptr) {
        return module;
    }
    const DWORD searchError = GetLastError();
    *error = besideError != 0 ? besideError : searchError;
    return nullptr;
}

}  // namespace

char pathSeparator() {
    return '\\';
}

std::string sharedLibraryFileName(std::string_view stem) {
    std::string name(stem);
    name += ".dll";
    return name;
}

std::string pluginFileName(std::string_view stem) {
    return sharedLibraryFileName(stem);
}

std::string directoryOf(std::string_view path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

DynamicLibrary::DynamicLibrary(std::string path, bool freeOnDestroy, bool loadNow)
    : freeOnDestroy_(freeOnDestroy), path_(std::move(path)) {
    if (loadNow) {
        load();
    }
}

DynamicLibrary::~DynamicLibrary() {
    if (freeOnDestroy_ && handle_ != nullptr && FreeLibrary(toModule(handle_))) {
        handle_ = nullptr;
    }
}

void DynamicLibrary::load() {
    if (handle_ != nullptr) {
        return;
    }
    DWORD error = 0;
    handle_ = openModule(path_, &error);
    if (handle_ != nullptr) {
        loadError_ = 0;
        errorMessage_.clear();
    } else {
        loadError_ = static_cast<uint32_t>(error);
        errorMessage_ = errorText();
    }
}

void* DynamicLibrary::symbol(ModuleHandle handle, const char* name) {
    if (handle == nullptr || name == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(toModule(handle), name));
}

std::string DynamicLibrary::errorText() const {
    return systemMessage(static_cast<DWORD>(loadError_));
}

ModuleHandle loadModule(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    DWORD error = 0;
    return openModule(name, &error);
}

int freeModule(ModuleHandle handle) {
    if (handle == nullptr) {
        return -1;
    }
    return FreeLibrary(toModule(handle)) ? 0 : -1;
}

std::string ownModulePath() {
    // Without UNCHANGED_REFCOUNT every lookup would pin this library for good.
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            &moduleAnchor, &module)) {
        return std::string();
    }
    char buffer[ModulePathSize];
    const DWORD length = GetModuleFileNameA(module, buffer, ModulePathSize);
    if (length == 0 || length >= ModulePathSize) {
        return std::string();  // the name did not fit
    }
    return std::string(buffer, length);
}

std::FILE* createNewFile(const char* path) {
    if (path == nullptr) {
        return nullptr;
    }
    // The C runtime of the system knows no "x" in a mode; the exclusive create is the
    // open flag's.
    const int fd = _open(path, _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
        _close(fd);
    }
    return file;
}

bool replaceFile(const char* from, const char* to) {
    if (from == nullptr || to == nullptr) {
        return false;
    }
    // Another process or thread replacing or opening the target at this moment makes the
    // move fail for a short while: a few tries before giving up.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
            return false;
        }
        Sleep(1);
    }
    return false;
}

std::optional<std::string> getEnv(const char* name) {
    if (name == nullptr) {
        return std::nullopt;
    }
    // The process's own block, not the C runtime's copy: only the system keeps a
    // variable whose value is empty.
    std::string value(256, '\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
                return std::nullopt;
            }
            return std::string();
        }
        if (length < value.size()) {
            value.resize(length);
            return value;
        }
        value.resize(length);  // the size asked for includes the terminator
    }
}

uint32_t currentThreadId() {
    return static_cast<uint32_t>(GetCurrentThreadId());
}

int preciseDelay(const Delay* request, Delay* /*remaining*/) {
    if (request == nullptr) {
        return 0;
    }
    LARGE_INTEGER frequency;
    if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0) {
        LARGE_INTEGER start;
        LARGE_INTEGER now;
        QueryPerformanceCounter(&start);
        const int64_t ticks = preciseDelayTicks(frequency.QuadPart, *request);
        // Spin without yielding: the callers wait below one microsecond.
        do {
            QueryPerformanceCounter(&now);
        } while (now.QuadPart - start.QuadPart < ticks);
    } else {
        const int64_t milliseconds = request->seconds * 1000 + request->nanoseconds / 1000000;
        if (milliseconds > 0) {
            Sleep(static_cast<DWORD>(milliseconds));
        }
    }
    return 0;
}

}  // namespace korv::platform
