#include "TestPlatform.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <process.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korv::test {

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

void StartGate::arriveAndWait() {
    std::unique_lock lock(mutex_);
    if (remaining_ > 0 && --remaining_ == 0) {
        released_.notify_all();
        return;
    }
    released_.wait(lock, [this] { return remaining_ == 0; });
}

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
std::string pipeName(const std::string& path) {
    return "\\\\.\\pipe\\" + uniqueName(std::filesystem::path(path).filename().string());
}
}  // namespace

const char* deviceFileName() { return "NUL"; }

PipeFile::PipeFile(const std::string& path) : path_(pipeName(path)) {
    HANDLE pipe = CreateNamedPipeA(path_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                                   PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
    created_ = pipe != INVALID_HANDLE_VALUE;
    handle_ = created_ ? pipe : nullptr;
}

PipeFile::~PipeFile() {
    if (handle_ != nullptr) CloseHandle(handle_);
}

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
            ConnectNamedPipe(current, nullptr);
            if (stop_) break;
            HANDLE next = listen();
            DisconnectNamedPipe(current);
            CloseHandle(current);
            current = next;
            if (current == INVALID_HANDLE_VALUE) return;
        }
        CloseHandle(current);
    });
}

FailingWriteTarget::~FailingWriteTarget() {
    if (!hangUp_.joinable()) return;
    stop_ = true;
    // Wakes the listening instance.
    HANDLE wake = CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (wake != INVALID_HANDLE_VALUE) CloseHandle(wake);
    hangUp_.join();
}

#else

const char* deviceFileName() { return "/dev/zero"; }

PipeFile::PipeFile(const std::string& path) : path_(path) { created_ = ::mkfifo(path.c_str(), 0600) == 0; }

PipeFile::~PipeFile() {
    if (created_) ::unlink(path_.c_str());
}

FailingWriteTarget::FailingWriteTarget(const std::string& path) : path_(path) {
    std::error_code error;
    if (!std::filesystem::exists("/dev/full", error)) return;
    std::filesystem::create_symlink("/dev/full", path, error);
    available_ = !error;
}

FailingWriteTarget::~FailingWriteTarget() {
    if (available_) ::unlink(path_.c_str());
}

#endif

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

void releaseModule(void* handle) {
    if (handle == nullptr) return;
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(handle));
#else
    dlclose(handle);
#endif
}

}  // namespace korv::test
