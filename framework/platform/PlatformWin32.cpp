// Platform services over the Win32 API: LoadLibraryA for modules, the module handle of
// an address inside this library for its own path, the performance counter, and
// MoveFileExA or an in-place write under LockFileEx for saved files.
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
// After windows.h.
#include <winioctl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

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

// The reparse data of a symbolic link up to its names (the driver kit's layout).
struct SymbolicLinkHeader {
    ULONG tag;
    USHORT dataLength;
    USHORT reserved;
    USHORT substituteNameOffset;
    USHORT substituteNameLength;
    USHORT printNameOffset;
    USHORT printNameLength;
    ULONG flags;
};
constexpr ULONG SymbolicLinkIsRelative = 1;

// The name a symbolic link at `path` holds; nullopt when it is no symbolic link (another
// kind of reparse point is the file itself) or cannot be read.
std::optional<std::string> symbolicLinkTarget(const std::string& path) {
    constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE link = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (link == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD length = 0;
    const BOOL read = DeviceIoControl(link, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                                      static_cast<DWORD>(data.size()), &length, nullptr);
    CloseHandle(link);
    SymbolicLinkHeader header{};
    if (!read || length < sizeof header) return std::nullopt;
    std::memcpy(&header, data.data(), sizeof header);
    const size_t first = sizeof header + header.substituteNameOffset;
    if (header.tag != IO_REPARSE_TAG_SYMLINK || first + header.substituteNameLength > length) return std::nullopt;
    std::wstring name(header.substituteNameLength / sizeof(wchar_t), L'\0');
    std::memcpy(name.data(), data.data() + first, name.size() * sizeof(wchar_t));
    // An absolute target names the object space: "\??\C:\x" is "C:\x".
    if (name.rfind(L"\\??\\UNC\\", 0) == 0) {
        name = L"\\\\" + name.substr(8);
    } else if (name.rfind(L"\\??\\", 0) == 0) {
        name = name.substr(4);
    }
    const int wide = static_cast<int>(name.size());
    const int size = WideCharToMultiByte(CP_ACP, 0, name.data(), wide, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::nullopt;
    std::string target(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, name.data(), wide, target.data(), size, nullptr, nullptr);
    if ((header.flags & SymbolicLinkIsRelative) != 0) {
        const size_t cut = path.find_last_of("\\/");
        if (cut != std::string::npos) target = path.substr(0, cut + 1) + target;
    }
    return target;
}

// The file that opening `path` would reach: symbolic links of the last component
// followed. A name that does not exist (a dangling link's target) is where opening would
// create the file.
std::optional<std::string> followLinks(std::string path) {
    for (int level = 0; level < 63; ++level) {  // the system's own limit
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 ||
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return path;
        }
        std::optional<std::string> target = symbolicLinkTarget(path);
        if (!target) return path;
        path = std::move(*target);
    }
    return std::nullopt;
}

// Another process or thread replacing or opening the file at this moment makes an open or
// a move fail for a short while: tried again until this much time has passed.
constexpr ULONGLONG BusyRetryMilliseconds = 500;

bool isBusy(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

template <typename Try>
bool retryWhileBusy(Try&& attempt) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        if (attempt()) return true;
        const DWORD error = GetLastError();
        if (!isBusy(error) || GetTickCount64() - start > BusyRetryMilliseconds) {
            SetLastError(error);
            return false;
        }
        Sleep(1);
    }
}

HANDLE openForWriting(const std::string& path, DWORD disposition) {
    HANDLE file = INVALID_HANDLE_VALUE;
    retryWhileBusy([&] {
        file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        return file != INVALID_HANDLE_VALUE;
    });
    return file;
}

bool writeAll(HANDLE file, std::string_view content) {
    while (!content.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, content.data(), chunk, &written, nullptr) || written == 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

enum class Beside { Done, Failed, Unavailable };

// Gives the file `to` the owner, group and access list of `from`. False where the process
// may not (another owner, say).
bool copySecurity(const std::string& from, const std::string& to) {
    constexpr SECURITY_INFORMATION Parts =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD size = 0;
    GetFileSecurityA(from.c_str(), Parts, nullptr, 0, &size);
    if (size == 0) return false;
    std::vector<char> descriptor(size);
    return GetFileSecurityA(from.c_str(), Parts, descriptor.data(), size, &size) &&
           SetFileSecurityA(to.c_str(), Parts, descriptor.data());
}

// Writes the content to a new file beside the target, given the attributes and security
// of `old` (when there is one), and moves it over the target in one step. Not ReplaceFileA,
// which Wine carries out in several steps: the target is missing in between, and files of
// its own are left behind when two replace one file at once.
Beside writeBeside(const std::string& target, const BY_HANDLE_FILE_INFORMATION* old, std::string_view content) {
    constexpr DWORD Kept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD attributes = old != nullptr && (old->dwFileAttributes & Kept) != 0 ? old->dwFileAttributes & Kept
                                                                                   : FILE_ATTRIBUTE_NORMAL;
    std::string name;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (uint32_t attempt = 0; attempt < 16 && file == INVALID_HANDLE_VALUE; ++attempt) {
        name = besideName(target, attempt);
        file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
        const DWORD error = GetLastError();
        if (file == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    if (file == INVALID_HANDLE_VALUE) return Beside::Unavailable;
    const bool written = writeAll(file, content);
    const bool closed = CloseHandle(file) != 0;
    if (!written || !closed) {
        DeleteFileA(name.c_str());
        return Beside::Failed;
    }
    const auto move = [&] {
        return MoveFileExA(name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    };
    if ((old == nullptr || copySecurity(target, name)) && retryWhileBusy(move)) return Beside::Done;
    DeleteFileA(name.c_str());
    return Beside::Unavailable;
}

// Empties the file and writes the content into it, as opening it for writing would.
bool writeInPlace(const std::string& target, std::string_view content) {
    HANDLE file = openForWriting(target, OPEN_ALWAYS);
    if (file == INVALID_HANDLE_VALUE) return false;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return false;
    }
    // Another writer in place waits.
    OVERLAPPED whole{};
    const bool locked = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole) != 0;
    const LARGE_INTEGER start{};
    const bool written =
        SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && SetEndOfFile(file) && writeAll(file, content);
    if (locked) UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
    return CloseHandle(file) != 0 && written;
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

bool saveFile(const char* path, std::string_view content) {
    if (path == nullptr) return false;
    const std::optional<std::string> target = followLinks(path);
    if (!target) return false;
    BY_HANDLE_FILE_INFORMATION old{};
    bool exists = false;
    const DWORD attributes = GetFileAttributesA(target->c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // Opening a read-only file for writing fails for every user.
        if ((attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) return false;
        // Whether the file may be written is judged by opening it for writing, without
        // emptying it.
        HANDLE file = openForWriting(*target, OPEN_EXISTING);
        if (file != INVALID_HANDLE_VALUE) {
            const bool plain = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &old);
            CloseHandle(file);
            if (!plain) return false;
            exists = true;
        } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
            return false;
        }
    }
    // A second hard link would keep the old content under its other name.
    if (!exists || old.nNumberOfLinks <= 1) {
        const Beside beside = writeBeside(*target, exists ? &old : nullptr, content);
        if (beside != Beside::Unavailable) return beside == Beside::Done;
    }
    return writeInPlace(*target, content);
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
