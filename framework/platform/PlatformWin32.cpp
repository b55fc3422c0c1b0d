// Platform services over the Win32 API: LoadLibraryA for modules, the module handle of
// an address inside this library for its own path, the performance counter, and
// MoveFileExA or an in-place write under LockFileEx, into reserved space, for saved files.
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
#include <atomic>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/SaveFileCalls.h"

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

constinit SaveFileCalls calls{CreateFileA, WriteFile, FlushFileBuffers, SetFileInformationByHandle,
                              SetEndOfFile, SetFileSecurityA, MoveFileExA, CloseHandle};

// The one owner of a handle of the save: closed on every way out, an exception too.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            close();
            handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    HANDLE get() const { return handle_; }
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes it now: false when the system reports a failure.
    bool close() { return !isOpen() || calls.closeHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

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
    Handle link(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!link.isOpen()) return std::nullopt;
    std::vector<char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD length = 0;
    const BOOL read = DeviceIoControl(link.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                                      static_cast<DWORD>(data.size()), &length, nullptr);
    link.close();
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

// Opens the file for writing; `existed` tells whether it was there before.
Handle openForWriting(const std::string& path, DWORD disposition, bool* existed = nullptr) {
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
    retryWhileBusy([&] {
        file = calls.createFile(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        error = GetLastError();
        return file != INVALID_HANDLE_VALUE;
    });
    if (existed != nullptr) *existed = disposition == OPEN_EXISTING || error == ERROR_ALREADY_EXISTS;
    return Handle(file);
}

// `done`, when given, counts the bytes that went out, also when the rest did not.
bool writeAll(HANDLE file, std::string_view content, size_t* done = nullptr) {
    while (!content.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size(), 1u << 30));
        DWORD written = 0;
        const bool ok = calls.writeFile(file, content.data(), chunk, &written, nullptr) != 0;
        if (done) *done += written;
        if (!ok || written == 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

bool moveTo(HANDLE file, uint64_t offset) {
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != 0;
}

bool writeAt(HANDLE file, uint64_t offset, std::string_view content, size_t* done = nullptr) {
    return moveTo(file, offset) && writeAll(file, content, done);
}

bool cutAt(HANDLE file, uint64_t length) { return moveTo(file, length) && calls.setEndOfFile(file) != 0; }

// On the disk, or on a volume that cannot tell: a failure it reports means the content
// may never get there.
bool flushed(HANDLE file) { return calls.flushFileBuffers(file) || GetLastError() == ERROR_INVALID_FUNCTION; }

// InPlace only where the folder or the rights refuse a file beside the target; any other
// failure (a full disk, quota, too many open files) refuses the save, since writing in
// place would fail for the same reason after the old content is gone.
enum class Beside { Done, Refused, InPlace };

// A file made beside the target: deleted on every way out until it has taken the
// target's place.
struct BesideFile {
    ~BesideFile() {
        file.close();
        if (!placed && !name.empty()) DeleteFileA(name.c_str());
    }
    Handle file;
    std::string name;  // set only once the file is this save's own
    bool placed = false;
};

// The security of a file that cannot be read or given: another owner, a privilege the
// process lacks, or a file system that keeps none.
Beside securityRefused() {
    switch (GetLastError()) {
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
        case ERROR_INVALID_OWNER:
        case ERROR_INVALID_PRIMARY_GROUP:
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION:
            return Beside::InPlace;
        default:
            return Beside::Refused;
    }
}

// Gives the file `to` the owner, group and access list of `from`.
Beside copySecurity(const std::string& from, const std::string& to) {
    constexpr SECURITY_INFORMATION Parts =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD size = 0;
    GetFileSecurityA(from.c_str(), Parts, nullptr, 0, &size);
    if (size == 0) return securityRefused();
    std::vector<char> descriptor(size);
    if (!GetFileSecurityA(from.c_str(), Parts, descriptor.data(), size, &size) ||
        !calls.setFileSecurity(to.c_str(), Parts, descriptor.data()))
        return securityRefused();
    return Beside::Done;
}

// Writes the content to a new file beside the target, given the attributes and security
// of `old` (when there is one), and moves it over the target in one step. Not ReplaceFileA,
// which Wine carries out in several steps: the target is missing in between, and files of
// its own are left behind when two replace one file at once.
Beside writeBeside(const std::string& target, const BY_HANDLE_FILE_INFORMATION* old, std::string_view content) {
    constexpr DWORD Kept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD attributes = old != nullptr && (old->dwFileAttributes & Kept) != 0 ? old->dwFileAttributes & Kept
                                                                                   : FILE_ATTRIBUTE_NORMAL;
    BesideFile beside;
    for (uint32_t attempt = 0; !beside.file.isOpen(); ++attempt) {
        if (attempt == 16) return Beside::InPlace;  // no name of ours is free
        std::string name = besideName(target, attempt);
        HANDLE file = calls.createFile(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            beside.file = Handle(file);
            beside.name = std::move(name);
            continue;
        }
        switch (GetLastError()) {
            case ERROR_FILE_EXISTS:
            case ERROR_ALREADY_EXISTS:
                break;
            // A folder that takes no new file, a name too long for it.
            case ERROR_ACCESS_DENIED:
            case ERROR_FILENAME_EXCED_RANGE:
            case ERROR_INVALID_NAME:
                return Beside::InPlace;
            default:
                return Beside::Refused;
        }
    }
    // On the disk before it takes the target's place, so that a crash leaves the old file
    // or the new one, never an empty one.
    if (!writeAll(beside.file.get(), content) || !flushed(beside.file.get()) || !beside.file.close())
        return Beside::Refused;
    if (old != nullptr) {
        const Beside security = copySecurity(target, beside.name);
        if (security != Beside::Done) return security;
    }
    const auto move = [&] {
        return calls.moveFile(beside.name.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
               0;
    };
    if (!retryWhileBusy(move)) {
        // The target held by another program, or a folder whose entries the user may not
        // replace.
        const DWORD error = GetLastError();
        return isBusy(error) || error == ERROR_PRIVILEGE_NOT_HELD ? Beside::InPlace : Beside::Refused;
    }
    beside.placed = true;
    return Beside::Done;
}

// A volume that has no reservation to give: Wine answers so.
bool cannotReserve(DWORD error) {
    return error == ERROR_CALL_NOT_IMPLEMENTED || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_PARAMETER ||
           error == ERROR_INVALID_FUNCTION;
}

// Writes the content over the file, as opening it for writing would leave it. The space
// it needs is made sure of first: where the disk cannot hold it, the file stays as it was.
bool writeOver(HANDLE file, std::string_view content) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) return false;
    const uint64_t oldSize = static_cast<uint64_t>(size.QuadPart);
    const uint64_t newSize = content.size();
    size_t head = content.size();  // what is written from the start, over the old content
    if (newSize > oldSize) {
        // Reserved without changing the end of the file. An allocation below the end
        // would cut the file, so only a growing one asks.
        FILE_ALLOCATION_INFO allocation{};
        allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(newSize);
        if (!calls.setFileInformationByHandle(file, FileAllocationInfo, &allocation, sizeof allocation)) {
            if (!cannotReserve(GetLastError())) return false;
            // What goes beyond the old end is written first (growing the end alone makes
            // a sparse file under Wine), and where it does not fit the file is cut back.
            head = static_cast<size_t>(oldSize);
            if (!writeAt(file, oldSize, content.substr(head))) {
                cutAt(file, oldSize);
                return false;
            }
        }
    }
    size_t headDone = 0;
    if (!writeAt(file, 0, content.substr(0, head), &headDone)) {
        // Where nothing of the old content was overwritten (only the new tail went out, or
        // the file was empty), the file goes back to its old length, whole. Once part of the
        // old content is overwritten, nothing can make it whole again.
        const bool grew = head < content.size() || headDone > oldSize;
        if ((headDone == 0 || oldSize == 0) && grew) cutAt(file, oldSize);
        return false;
    }
    return cutAt(file, newSize);
}

// Writes the content into the file in place, under a lock that makes another such writer
// wait.
bool writeInPlace(const std::string& target, std::string_view content) {
    bool existed = true;
    Handle file = openForWriting(target, OPEN_ALWAYS, &existed);
    if (!file.isOpen()) return false;
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return false;
    OVERLAPPED whole{};
    const bool locked = LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole) != 0;
    const bool written = writeOver(file.get(), content);
    if (locked) UnlockFileEx(file.get(), 0, MAXDWORD, MAXDWORD, &whole);
    const bool closed = file.close();
    // A file this save made is not left behind unfilled.
    if (!written && !existed) DeleteFileA(target.c_str());
    return closed && written;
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

bool keepOwnModuleLoaded() {
    // The C++ runtime linked into each of our DLLs takes a TLS index, and records with
    // handles for every thread that reaches it, which an unload never gives back: a host
    // that loads and frees the DLL again and again would run out of TLS indexes. Pinned,
    // the DLL is loaded once and every later load finds it.
    HMODULE module = nullptr;
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN, &moduleAnchor,
                              &module) != 0;
}

namespace {
// Set by the DLL's entry point as the loader detaches it at the process's end.
std::atomic<bool> processEnding{false};
}  // namespace

void noteModuleDetach(bool processEnds) {
    if (processEnds) processEnding.store(true);
}

bool moduleEndsWithProcess() { return processEnding.load(); }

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
        Handle file = openForWriting(*target, OPEN_EXISTING);
        if (file.isOpen()) {
            const bool plain = GetFileType(file.get()) == FILE_TYPE_DISK && GetFileInformationByHandle(file.get(), &old);
            file.close();
            if (!plain) return false;
            exists = true;
        } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
            return false;
        }
    }
    // A second hard link would keep the old content under its other name.
    if (!exists || old.nNumberOfLinks <= 1) {
        const Beside beside = writeBeside(*target, exists ? &old : nullptr, content);
        if (beside != Beside::InPlace) return beside == Beside::Done;
    }
    return writeInPlace(*target, content);
}

SaveFileCalls& saveFileCalls() {
    return calls;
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
