#pragma once
// The applet objects alive in one library. A Windows applet library stays loaded once it
// is loaded, a POSIX one once it has bound the log relay (platform::keepOwnModuleLoaded),
// so when its last object goes it puts back what an unload would have taken away and a
// new open must find fresh: the logging singleton with its relay binding and loggers, and
// the installation root it found. A POSIX library that stays unloadable lets go of its
// logging as the host unloads it, as long as no object is open: at the end of the process a
// host may still call the objects it left open.
namespace korv::wrapper {

class LibraryUse {
public:
    LibraryUse(const LibraryUse&) = delete;
    LibraryUse& operator=(const LibraryUse&) = delete;

protected:
    // The first thing an object builds and the last it takes down: nothing of the library
    // is reset while an object may still use it.
    LibraryUse();
    ~LibraryUse();
};

}  // namespace korv::wrapper
