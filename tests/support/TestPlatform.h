#pragma once
// What the tests ask of the operating system beyond the framework's platform layer:
// changing the environment, starting threads together, scratch names no other test
// process uses, and a look at the modules already loaded. POSIX and Windows alike.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace korv::test {

// Sets a variable of this process's environment (an empty value stays set, as far as
// the platform layer sees it), or removes it when value is null.
void setEnv(const char* name, const char* value);

// Threads wait here until `count` of them have arrived. std::latch loses wake-ups with
// some toolchains' libraries; this one is a mutex and a condition variable.
class StartGate {
public:
    explicit StartGate(size_t count) : remaining_(count) {}
    void arriveAndWait();

private:
    std::mutex mutex_;
    std::condition_variable released_;
    size_t remaining_;
};

// stem + a suffix that no other process running now or earlier is likely to use:
// process ids come back quickly on some systems, so the clock and a random number join it.
std::string uniqueName(const std::string& stem);

// A unique path for a scratch file of this test run.
std::string tempPath(const std::string& stem);

// A whole file as bytes ("" when it cannot be read), and a file written from bytes.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// The names of the files in `folder` that a save left beside its target (".part").
std::vector<std::string> partFiles(const std::string& folder);

// The descriptors or handles this process holds open.
size_t openHandleCount();

// The lowest thread-local storage slot that is free now: a Windows TLS index, a POSIX
// thread-specific key. A module that takes a slot and never gives it back raises it.
size_t lowestFreeThreadSlot();

// A second name for an existing file: a symbolic link, or on Windows (where those need
// a privilege) a hard link, else a copy.
void linkFile(const std::string& target, const std::string& link);

// A file name that is no regular file: a device ("/dev/zero", "NUL").
const char* deviceFileName();

// A pipe with a file name, there while the object lives: a FIFO at `path`; on Windows,
// where pipes have names of their own (\\.\pipe\...), a named pipe of that file name
// made unique.
class PipeFile {
public:
    explicit PipeFile(const std::string& path);
    ~PipeFile();
    PipeFile(const PipeFile&) = delete;
    PipeFile& operator=(const PipeFile&) = delete;
    bool created() const { return created_; }
    const std::string& path() const { return path_; }
    // A FIFO's open waits for the other end: opens it once from both ends, without
    // waiting, so that such an open goes on. A named pipe's open never waits.
    void releaseWaiters() const;
    // This object becomes the reading end (a named pipe's own end already is).
    bool openReader();
    // Whether anything was written to the pipe since the reader opened (takes a byte).
    bool hasData();

private:
    std::string path_;
    bool created_ = false;
    void* handle_ = nullptr;
    int reader_ = -1;
};

// Whether a pipe can have its name in a directory (a FIFO). Windows pipes cannot.
bool pipesLiveInDirectories();

// A write to a pipe whose reader is gone raises SIGPIPE on POSIX, ignored from here on.
// Windows has no such signal: the write fails.
void ignoreBrokenPipes();

// Runs a program of this build (its path without the ".exe" of Windows) with the
// arguments, stderr joined to stdout. The output comes as text, lines ending in LF.
// With a limit, a program still running that long after its start is ended by force:
// endedInTime is then false and the status -1.
struct ProgramRun {
    int status = -1;
    bool endedInTime = true;
    std::string output;
};
ProgramRun runProgram(const std::string& program, const std::string& arguments,
                      std::optional<std::chrono::milliseconds> limit = std::nullopt);

// A file name whose writes fail, as on a full disk: a link at `path` to /dev/full; on
// Windows a named pipe of that file name whose other end hangs up on every writer.
class FailingWriteTarget {
public:
    explicit FailingWriteTarget(const std::string& path);
    ~FailingWriteTarget();
    FailingWriteTarget(const FailingWriteTarget&) = delete;
    FailingWriteTarget& operator=(const FailingWriteTarget&) = delete;
    // False where the system has no such thing.
    bool available() const { return available_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool available_ = false;
    std::atomic<bool> stop_{false};
    std::thread hangUp_;
};

// Counts the heap allocations of this process's own modules into `count` while
// `counting` is true. An ELF program's replacement of operator new serves every library,
// so there the test's replacement counts and this does nothing. A Windows DLL carries an
// operator new of its own: there the C runtime's allocation functions are redirected in
// the import table of every module loaded so far that is not the system's (call again
// after loading more). False when it cannot count.
bool countAllocationsOfEveryModule(std::atomic<bool>& counting, std::atomic<uint64_t>& count);

// A module already loaded in this process under this path (or bare file name), with a
// reference taken, or null when it is not loaded; it is never loaded by this call.
void* loadedModule(const std::string& pathOrName);
void releaseModule(void* handle);

}  // namespace korv::test
