/*
 * Hides operating-system differences from the tests behind one set of helpers, with a Windows
 * branch and a POSIX branch for each. They cover environment variables, unique names and temporary
 * paths, whole-file reads and writes, counts of open handles, named pipes, targets whose writes
 * fail, starting a program under a time limit, and checking which modules are loaded. StartGate
 * holds threads back until a set number of them have arrived. On Windows only, allocation counting
 * patches the C runtime's malloc family in each loaded module's import table so that it goes
 * through counters read from shared atomics.
 */
#include "TestPlatform.h"

#include <atomic>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <process.h>
#include <windows.h>
// After windows.h.
#include <tlhelp32.h>

#include <cstring>
#else
#include <dlfcn.h>
#include <pthread.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

// The spawned shell inherits this process's environment through it.
extern char** environ;
#endif

namespace korv::test {

// On POSIX a null value removes the variable and any other value overwrites it.
void setEnv(const char* name, const char* value) {
#if defined(_WIN32)
    // The C runtime removes a variable set to "", the system keeps it; the platform
    // layer reads the system's block, getenv the runtime's copy.
    _putenv_s(name, value != nullptr ? value : "");
    SetEnvironmentVariableA(name, value);
#else
    if (value != nullptr) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
#endif
}

// Every arrival decrements the count; the arrival that reaches zero wakes all waiters and returns.
// Once the count is zero, later callers pass straight through. With a count of 3, the first two
// block until the third arrives.
void StartGate::arriveAndWait() {
    std::unique_lock lock(mutex_);
    if (remaining_ > 0 && --remaining_ == 0) {
        released_.notify_all();
        return;
    }
    released_.wait(lock, [this] { return remaining_ == 0; });
}

// Names stay distinct across threads through the atomic counter, and across processes through the
// pid and a 40-bit tag taken once from the clock and a random number. The tag also separates two
// processes that get the same pid. For example "log-4711-<tag>-0", then "log-4711-<tag>-1".
std::string uniqueName(const std::string& stem) {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long processTag = [] {
        std::random_device random;
        const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
        return (now ^ (static_cast<unsigned long long>(random()) << 20)) & 0xffffffffffULL;
    }();
#if defined(_WIN32)
    const unsigned long long pid = static_cast<unsigned long long>(_getpid());
#else
    const unsigned long long pid = static_cast<unsigned long long>(::getpid());
#endif
    return stem + "-" + std::to_string(pid) + "-" + std::to_string(processTag) + "-" + std::to_string(counter++);
}

// KORV_TEST_TMP is used when set and not empty, otherwise the system temporary directory. The
// directory is created, but the file is not.
std::string tempPath(const std::string& stem) {
    const char* base = std::getenv("KORV_TEST_TMP");
    std::filesystem::path dir = base && *base ? base : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    return (dir / uniqueName(stem)).string();
}

// A file that cannot be opened yields an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any existing content; a failed open or write is not reported.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Matches ".part" anywhere in the file name, not only as the suffix. Only names are returned, in
// directory order. A missing folder makes the iterator throw.
std::vector<std::string> partFiles(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".part") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// SIZE_MAX means the count could not be taken. On POSIX the count includes the descriptor that the
// directory iteration itself holds open.
size_t openHandleCount() {
#if defined(_WIN32)
    // GetProcessHandleCount tells 0 under Wine; the system's list of handles is kept there
    // too. Its short process numbers suffice here.
    using Query = LONG(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
    // Looked up once for the process; null when ntdll does not export it.
    static const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    struct Entry {
        USHORT process;
        USHORT creatorBackTrace;
        UCHAR objectType;
        UCHAR attributes;
        USHORT handle;
        PVOID object;
        ULONG access;
    };
    constexpr ULONG SystemHandleInformation = 16;
    constexpr LONG InfoLengthMismatch = static_cast<LONG>(0xC0000004);
    if (query == nullptr) return SIZE_MAX;
    // Starts at 64 KiB and, on a length mismatch, grows to twice the size or to the size the call
    // reports, whichever is larger, then asks again.
    std::vector<char> buffer(size_t{1} << 16);
    for (;;) {
        ULONG needed = 0;
        const LONG status = query(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
        if (status == InfoLengthMismatch) {
            buffer.resize(std::max<size_t>(buffer.size() * 2, needed));
            continue;
        }
        if (status != 0) return SIZE_MAX;
        break;
    }
    ULONG count = 0;
    // The table begins with the entry count; the entries follow at pointer alignment, which is why
    // their offset is sizeof(ULONG_PTR) and not sizeof(ULONG).
    std::memcpy(&count, buffer.data(), sizeof count);
    const auto self = static_cast<USHORT>(GetCurrentProcessId());
    size_t mine = 0;
    for (ULONG i = 0; i < count; ++i) {
        Entry entry{};
        std::memcpy(&entry, buffer.data() + sizeof(ULONG_PTR) + i * sizeof(Entry), sizeof entry);
        if (entry.process == self) ++mine;
    }
    return mine;
#else
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
#endif
}

// Allocates one thread-local slot and frees it at once, returning the index that the system handed
// out; SIZE_MAX when none could be allocated.
size_t lowestFreeThreadSlot() {
#if defined(_WIN32)
    const DWORD index = TlsAlloc();
    if (index == TLS_OUT_OF_INDEXES) return SIZE_MAX;
    TlsFree(index);
    return index;
#else
    pthread_key_t key;
    if (pthread_key_create(&key, nullptr) != 0) return SIZE_MAX;
    pthread_key_delete(key);
    return static_cast<size_t>(key);
#endif
}

// On Windows a hard link is tried first, and if that fails the file is copied, which throws on
// failure. On POSIX a symbolic link is made, which throws if the link already exists.
void linkFile(const std::string& target, const std::string& link) {
#if defined(_WIN32)
    std::error_code error;
    std::filesystem::create_hard_link(target, link, error);
    if (error) std::filesystem::copy_file(target, link);
#else
    std::filesystem::create_symlink(target, link);
#endif
}

#if defined(_WIN32)

namespace {
// The file name made unique, its extension kept last.
std::string pipeName(const std::string& path) {
    // For example "out/log.txt" becomes "\\.\pipe\log-<pid>-<tag>-<n>.txt".
    const std::filesystem::path file = std::filesystem::path(path).filename();
    return "\\\\.\\pipe\\" + uniqueName(file.stem().string()) + file.extension().string();
}
}  // namespace

const char* deviceFileName() { return "NUL"; }

// path_ holds the pipe's name, not the path given. The process keeps the server end, so nothing is
// created on disk.
PipeFile::PipeFile(const std::string& path) : path_(pipeName(path)) {
    HANDLE pipe = CreateNamedPipeA(path_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                                   PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
    created_ = pipe != INVALID_HANDLE_VALUE;
    handle_ = created_ ? pipe : nullptr;
}

PipeFile::~PipeFile() {
    if (handle_ != nullptr) CloseHandle(handle_);
}

void PipeFile::releaseWaiters() const {}

// The server handle itself is the reading end, so there is nothing further to open.
bool PipeFile::openReader() { return handle_ != nullptr; }

// Peeks without consuming, so repeated calls keep seeing the same bytes.
bool PipeFile::hasData() {
    DWORD available = 0;
    return handle_ != nullptr && PeekNamedPipe(handle_, nullptr, 0, nullptr, &available, nullptr) && available > 0;
}

bool pipesLiveInDirectories() { return false; }

void ignoreBrokenPipes() {}

ProgramRun runProgram(const std::string& program, const std::string& arguments,
                      std::optional<std::chrono::milliseconds> limit) {
    // Started directly rather than through a command shell: one program start less under
    // Wine, and a start that fails says why.
    ProgramRun run;
    // The program is named without an extension; ".exe" is appended and slashes are turned into
    // backslashes for CreateProcessA.
    std::string path = program + ".exe";
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    std::string command = "\"" + path + "\" " + arguments;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) {
        run.output = "no pipe for " + path + ": error " + std::to_string(GetLastError());
        return run;
    }
    // Only the write end is handed to the child.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessA(path.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // Read before CloseHandle, which could overwrite the last-error value.
    const DWORD startError = GetLastError();
    // The parent's write end is closed so that ReadFile ends once the child and any inherited
    // copies are gone; otherwise the reader would never see the end of the pipe.
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        run.output = path + " did not start: error " + std::to_string(startError);
        return run;
    }
    CloseHandle(process.hThread);
    // Read on a thread of its own, so that the wait below is bounded by the clock alone; the
    // pipe breaks when the program is gone, however it ends.
    std::string raw;
    std::thread reader([&raw, readEnd] {
        char buffer[4096];
        DWORD n = 0;
        while (ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr) && n > 0) raw.append(buffer, n);
    });
    // Without a limit the wait is INFINITE.
    const DWORD waitMs = limit ? static_cast<DWORD>(limit->count()) : INFINITE;
    // On timeout the process is terminated and waited for before its exit code is read, and
    // endedInTime is set false.
    if (WaitForSingleObject(process.hProcess, waitMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        run.endedInTime = false;
    }
    reader.join();
    CloseHandle(readEnd);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    // A terminated run reports -1 instead of the forced exit code 1.
    run.status = run.endedInTime ? static_cast<int>(code) : -1;
    run.output.reserve(raw.size());
    // Each CR followed by LF is dropped, so "a\r\nb" becomes "a\nb"; a lone CR is kept.
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
        run.output += raw[i];
    }
    return run;
}

// The pipe accepts writers only so that it can cut them off. When its first instance cannot be
// created, available_ is false and no thread starts.
FailingWriteTarget::FailingWriteTarget(const std::string& path) : path_(pipeName(path)) {
    auto listen = [this] {
        return CreateNamedPipeA(path_.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
    };
    HANDLE first = listen();
    available_ = first != INVALID_HANDLE_VALUE;
    if (!available_) return;
    // One instance always listens; each writer that connects is cut off at once.
    hangUp_ = std::thread([this, first, listen] {
        HANDLE current = first;
        for (;;) {
            // Blocks until a writer connects; the destructor's wake connection also ends this
            // wait.
            ConnectNamedPipe(current, nullptr);
            if (stop_) break;
            // The next instance is created before the current one is dropped, so a writer opening
            // the name in between still finds a listener.
            HANDLE next = listen();
            DisconnectNamedPipe(current);
            CloseHandle(current);
            current = next;
            if (current == INVALID_HANDLE_VALUE) return;
        }
        CloseHandle(current);
    });
}

// No thread means creation failed and nothing is open.
FailingWriteTarget::~FailingWriteTarget() {
    if (!hangUp_.joinable()) return;
    stop_ = true;
    // Wakes the listening instance.
    HANDLE wake = CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (wake != INVALID_HANDLE_VALUE) CloseHandle(wake);
    hangUp_.join();
}

namespace {

// Null until counting is set up. The hooks read them on every allocation without taking a lock.
std::atomic<std::atomic<bool>*> countingFlag{nullptr};
std::atomic<std::atomic<uint64_t>*> countTarget{nullptr};

using MallocFunction = void*(__cdecl*)(size_t);
using CallocFunction = void*(__cdecl*)(size_t, size_t);
using ReallocFunction = void*(__cdecl*)(void*, size_t);
using StrdupFunction = char*(__cdecl*)(const char*);
// The msvcrt originals that the counted versions forward to. They are set before any import slot
// is redirected.
MallocFunction runtimeMalloc = nullptr;
CallocFunction runtimeCalloc = nullptr;
ReallocFunction runtimeRealloc = nullptr;
StrdupFunction runtimeStrdup = nullptr;

// Counts only while the caller's flag is true, so a test can bracket the section it measures.
void countOne() {
    std::atomic<bool>* flag = countingFlag.load(std::memory_order_relaxed);
    if (flag != nullptr && flag->load(std::memory_order_relaxed)) {
        countTarget.load(std::memory_order_relaxed)->fetch_add(1, std::memory_order_relaxed);
    }
}

void* __cdecl countedMalloc(size_t size) {
    countOne();
    return runtimeMalloc(size);
}
void* __cdecl countedCalloc(size_t count, size_t size) {
    countOne();
    return runtimeCalloc(count, size);
}
void* __cdecl countedRealloc(void* block, size_t size) {
    countOne();
    return runtimeRealloc(block, size);
}
char* __cdecl countedStrdup(const char* text) {
    countOne();
    return runtimeStrdup(text);
}

// Points the module's imports of the allocation functions from the C runtime at the
// counting ones.
void redirectAllocations(HMODULE module) {
    auto* base = reinterpret_cast<unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0) return;
    const struct {
        const char* name;
        void* replacement;
    } redirections[] = {{"malloc", reinterpret_cast<void*>(&countedMalloc)},
                        {"calloc", reinterpret_cast<void*>(&countedCalloc)},
                        {"realloc", reinterpret_cast<void*>(&countedRealloc)},
                        {"_strdup", reinterpret_cast<void*>(&countedStrdup)}};
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         library->Name != 0; ++library) {
        if (_stricmp(reinterpret_cast<const char*>(base + library->Name), "msvcrt.dll") != 0) continue;
        // Without the name table the imports cannot be matched by name, so such a descriptor is
        // left alone.
        if (library->OriginalFirstThunk == 0) continue;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        // The name thunks and the address slots run in parallel, so the same index names the
        // function and holds its address. Imports by ordinal are skipped.
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* import = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            for (const auto& redirection : redirections) {
                const auto target = reinterpret_cast<ULONG_PTR>(redirection.replacement);
                // A slot that already holds the counting function is left as it is, so calling
                // this again on the same module changes nothing.
                if (std::strcmp(reinterpret_cast<const char*>(import->Name), redirection.name) != 0 ||
                    slots->u1.Function == target) {
                    continue;
                }
                DWORD protection = 0;
                // Import tables are normally read-only; the page is made writable for the single
                // store, and the old protection is put back afterwards.
                if (VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection)) {
                    slots->u1.Function = target;
                    VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
                }
            }
        }
    }
}

}  // namespace

// Returns false when msvcrt.dll is not loaded, when one of the four originals is missing, or when
// the module snapshot fails. Only modules loaded at the time of the call are patched.
bool countAllocationsOfEveryModule(std::atomic<bool>& counting, std::atomic<uint64_t>& count) {
    HMODULE runtime = GetModuleHandleA("msvcrt.dll");
    if (runtime == nullptr) return false;
    auto function = [runtime](const char* name) { return reinterpret_cast<void*>(GetProcAddress(runtime, name)); };
    runtimeMalloc = reinterpret_cast<MallocFunction>(function("malloc"));
    runtimeCalloc = reinterpret_cast<CallocFunction>(function("calloc"));
    runtimeRealloc = reinterpret_cast<ReallocFunction>(function("realloc"));
    runtimeStrdup = reinterpret_cast<StrdupFunction>(function("_strdup"));
    if (!runtimeMalloc || !runtimeCalloc || !runtimeRealloc || !runtimeStrdup) return false;
    // The target is stored before the flag, so a hook that finds the flag set also finds a target.
    countTarget = &count;
    countingFlag = &counting;

    char windows[MAX_PATH] = {};
    // A length of 0 disables the directory check, and every module is patched.
    const UINT windowsLength = GetWindowsDirectoryA(windows, MAX_PATH);
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    MODULEENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry)) {
        // The system's libraries allocate on their own account.
        if (windowsLength != 0 && _strnicmp(entry.szExePath, windows, windowsLength) == 0) continue;
        redirectAllocations(entry.hModule);
    }
    CloseHandle(snapshot);
    return true;
}

#else

bool countAllocationsOfEveryModule(std::atomic<bool>&, std::atomic<uint64_t>&) { return true; }

// Reads from this device always succeed.
const char* deviceFileName() { return "/dev/zero"; }

// mkfifo fails if the path already exists; created_ is then false and the destructor leaves the
// path in place.
PipeFile::PipeFile(const std::string& path) : path_(path) { created_ = ::mkfifo(path.c_str(), 0600) == 0; }

PipeFile::~PipeFile() {
    if (reader_ >= 0) ::close(reader_);
    if (created_) ::unlink(path_.c_str());
}

// Opens a non-blocking reader first, so that the non-blocking writer open can succeed, since it
// fails when there is no reader. Together the two opens free a peer that is blocked opening either
// end.
void PipeFile::releaseWaiters() const {
    const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    if (reader >= 0) ::close(reader);
}

// A non-blocking read-only open succeeds without a writer. The descriptor is kept for hasData and
// closed by the destructor.
bool PipeFile::openReader() {
    if (reader_ < 0) reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    return reader_ >= 0;
}

// Consumes one byte when there is one. Returns false both when no data is waiting and at end of
// file.
bool PipeFile::hasData() {
    char byte = 0;
    return reader_ >= 0 && ::read(reader_, &byte, 1) > 0;
}

bool pipesLiveInDirectories() { return true; }

// A write to a pipe with no reader then fails with EPIPE instead of ending the process.
void ignoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

ProgramRun runProgram(const std::string& program, const std::string& arguments,
                      std::optional<std::chrono::milliseconds> limit) {
    using Clock = std::chrono::steady_clock;
    ProgramRun run;
    int ends[2];
    // The read end is close-on-exec so the child does not inherit it. The dup2 copies used as
    // stdout and stderr do not carry that flag.
    if (::pipe2(ends, O_CLOEXEC) != 0) return run;
    // Through the shell as a command line reads, which then becomes the program itself: the
    // process to end is the one started.
    std::string command = "exec " + program + " " + arguments;
    char shell[] = "sh";
    char dashC[] = "-c";
    char* argv[] = {shell, dashC, command.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t pid = 0;
    const int started = ::posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (started != 0) {
        ::close(ends[0]);
        run.output = program + " did not start: error " + std::to_string(started);
        return run;
    }
    const Clock::time_point deadline = limit ? Clock::now() + *limit : Clock::time_point::max();
    // Gives -1 when there is no limit, which poll treats as waiting indefinitely. Otherwise the
    // remainder is rounded up, so 0.3 ms left becomes 1 rather than 0, and capped at 60000 to fit
    // the int; a 120 s remainder polls for 60 s and then recomputes.
    auto msLeft = [&]() -> int {
        if (!limit) return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return left > 0 ? static_cast<int>(std::min<int64_t>(left, 60000)) : 0;
    };
    // The output until the program closes it, as it does at its end.
    for (;;) {
        pollfd readable{ends[0], POLLIN, 0};
        const int wait = msLeft();
        if (wait == 0) break;
        const int ready = ::poll(&readable, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        // A poll timeout only loops back; the loop stops when msLeft reaches 0.
        if (ready == 0) continue;  // the clock decides
        char buffer[4096];
        const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // End of file, meaning every copy of the write end is closed, or a read error ends the
        // collection.
        if (n <= 0) break;
        run.output.append(buffer, static_cast<size_t>(n));
    }
    ::close(ends[0]);
    int status = 0;
    pid_t ended = 0;
    for (;;) {
        // With a limit, the process is checked every 5 ms until the deadline; without one, waitpid
        // blocks.
        ended = ::waitpid(pid, &status, limit ? WNOHANG : 0);
        if (ended < 0 && errno == EINTR) continue;
        if (ended != 0 || msLeft() == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Also reached when waitpid failed. The process is killed and reaped, status stays unset, and
    // endedInTime is false.
    if (ended != pid) {
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        run.endedInTime = false;
        return run;
    }
    if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // A signalled program leaves status unset and adds a note such as "[ended by signal 11]"
        // to the output.
        run.output += "[ended by signal " + std::to_string(WTERMSIG(status)) + "]\n";
    }
    return run;
}

FailingWriteTarget::FailingWriteTarget(const std::string& path) : path_(path) {
    std::error_code error;
    // Writes to /dev/full fail with ENOSPC. Without it, or if the link cannot be made, available_
    // stays false.
    if (!std::filesystem::exists("/dev/full", error)) return;
    std::filesystem::create_symlink("/dev/full", path, error);
    available_ = !error;
}

// Only removes the link when it was created.
FailingWriteTarget::~FailingWriteTarget() {
    if (available_) ::unlink(path_.c_str());
}

#endif

// Returns a handle only when the module is already loaded; neither platform loads it here. Both
// calls add a reference, so a non-null result must be passed to releaseModule.
void* loadedModule(const std::string& pathOrName) {
#if defined(_WIN32)
    std::string path = pathOrName;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    HMODULE module = nullptr;
    return GetModuleHandleExA(0, path.c_str(), &module) ? static_cast<void*>(module) : nullptr;
#else
    return dlopen(pathOrName.c_str(), RTLD_NOW | RTLD_NOLOAD);
#endif
}

// Drops the reference taken by loadedModule; null is ignored.
void releaseModule(void* handle) {
    if (handle == nullptr) return;
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(handle));
#else
    dlclose(handle);
#endif
}

}  // namespace korv::test
