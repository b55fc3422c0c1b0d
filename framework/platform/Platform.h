#pragma once
// Operating-system services of the framework: dynamic libraries, the installation
// root, the library's own path, environment, thread ids and a precise short delay.
// One interface; PlatformPosix.cpp implements it here, PlatformWin32.cpp on Windows.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace korv::platform {

using ModuleHandle = void*;

// Path separator of this platform, and the file name of a shared library with the
// given stem ("hostcore5" -> "libhostcore5.so" here, "hostcore5.dll" on Windows).
char pathSeparator();
std::string sharedLibraryFileName(std::string_view stem);
// File name of an applet plug-in ("heron" -> "heron.so" here, "heron.dll" on Windows).
std::string pluginFileName(std::string_view stem);
// Directory part of a path, without the last separator ("" when there is none). Windows
// takes '/' as a separator as well.
std::string directoryOf(std::string_view path);

// One loaded module of the process.
class DynamicLibrary {
public:
    DynamicLibrary(std::string path, bool freeOnDestroy, bool loadNow);
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Loads the module unless it is loaded already. A bare file name (no separator)
    // is first looked for among the modules already loaded in the process, then
    // beside the library that contains this code, then on the system's search path.
    void load();
    // Address of an exported symbol, or null when the handle is null or the symbol missing.
    static void* symbol(ModuleHandle handle, const char* name);
    void* symbol(const char* name) const { return symbol(handle_, name); }
    // The system's message for loadError(); empty when it has none.
    std::string errorText() const;

    ModuleHandle handle() const { return handle_; }
    bool isLoaded() const { return handle_ != nullptr; }
    const std::string& path() const { return path_; }
    uint32_t loadError() const { return loadError_; }
    const std::string& errorMessage() const { return errorMessage_; }
    bool freeOnDestroy() const { return freeOnDestroy_; }

private:
    ModuleHandle handle_ = nullptr;
    bool freeOnDestroy_;
    std::string path_;
    uint32_t loadError_ = 0;
    std::string errorMessage_;
};

// Free functions over a bare module handle (same search rules as DynamicLibrary::load).
ModuleHandle loadModule(const char* name);
int freeModule(ModuleHandle handle);                 // 0, or -1 on failure
void* moduleSymbol(ModuleHandle handle, const char* name);
bool isModuleLoaded(const ModuleHandle& handle);
int unloadModule(ModuleHandle& handle);              // 0 (handle cleared) or -1 (handle kept)

// Full path of the module (library or program) that contains this code; empty when
// it cannot be found. Takes no reference on the module.
std::string ownModulePath();

// Keeps the module that contains this code loaded until the process ends, whoever frees
// it; a later load of it finds it loaded. False when it cannot (a program is never
// unloaded: true).
bool keepOwnModuleLoaded();

// Whether the static objects of the module that contains this code go because the process
// ends rather than because the module is unloaded. At the end other threads may have been
// stopped anywhere (Windows stops them before it detaches the DLLs) or still run (POSIX
// exit), holding whatever they held: nothing they may hold can be waited for or called.
// A Windows DLL is told so by the loader (noteModuleDetach); a POSIX module that keeps
// itself loaded (keepOwnModuleLoaded) is taken down only at the end.
bool moduleEndsWithProcess();
#if defined(_WIN32)
// From the DLL's entry point as the loader detaches it, before its static objects go: the
// loader's reserved argument is non-null when the process ends.
void noteModuleDetach(bool processEnds);
#endif

// The installation root: derived once from the path of the module containing this
// code (nearest ancestor directory named bin, dll, Hardware Applets, lib or lib64;
// the root is the directory that contains it), else from KORVDIR5_64 or KORVDIR5.
// Null when none is found; then a later call looks again.
const char* installRoot();
// Forgets the root installRoot found, so that its next call looks again as a library
// just loaded would.
void forgetInstallRoot();
// The walk of installRoot over one module path; nullopt when no component matches.
std::optional<std::string> deriveInstallRoot(std::string_view modulePath);
// The environment fallback of installRoot: value cut to 1023 characters, trailing
// separators removed (never the first character).
std::optional<std::string> installRootFromEnvironment();

// Loads <root>/bin/<shared library file name of name> without freeing it later;
// root null means installRoot(). Null when there is no root or the load fails.
DynamicLibrary* loadLibraryFromRoot(const char* name, const char* root);

// Writes `content` as the whole of the file that opening `path` for writing would write:
// every symbolic link followed (a missing file is created, a dangling link's too), false
// where that open would fail or the file is no regular one. The content goes to a new
// file beside the target, made like it (mode, owner and group; on Windows its attributes
// and security) and flushed to the disk, that then takes the target's place in one step:
// a failed save leaves the old file whole, and two writers at once each leave a whole
// file. Only where the name or the rights refuse such a file (the folder takes no new
// file, the name is too long, an owner, group or security the process cannot give, more
// than one hard link) is the file written in place, under a lock that makes another such
// writer wait, once the space the content needs is made sure of; a disk too full for it
// leaves the file as it was. Any other failure (no space, quota, I/O, too many open
// files) refuses the save with the file as it was and nothing left beside it. The system
// calls it makes are those of SaveFileCalls.h.
bool saveFile(const char* path, std::string_view content);
// A name beside `target` that no other save uses at the same time (creating it
// exclusively still notices a clash): the thread, a count, the clock and the attempt.
std::string besideName(std::string_view target, uint32_t attempt);

// Environment variable, nullopt when unset.
std::optional<std::string> getEnv(const char* name);

// Id of the calling thread as the system numbers it.
uint32_t currentThreadId();

struct Delay {
    int64_t seconds;
    int32_t nanoseconds;
};
// Busy-waits on the monotonic high-resolution clock for the request, cut to whole
// microseconds; the second pointer is ignored. Returns 0.
int preciseDelay(const Delay* request, Delay* remaining);
// Counter ticks that preciseDelay waits for the request at the given counter
// frequency (ticks per second).
int64_t preciseDelayTicks(int64_t frequency, const Delay& request);

}  // namespace korv::platform
