#include "LibraryUse.h"

#include <cstddef>
#include <mutex>

#include "logging/Logging.h"
#include "platform/Platform.h"

namespace korv::wrapper {

namespace {
// With no object left: the library as a new load would find it.
void resetLibrary() {
    tools::logging::Logging::detachAtUnload();
    platform::forgetInstallRoot();
}

// The library's objects, and its unload hook: it goes when the library is unloaded, or the
// process ends, and its lock with it only after the hook has run.
struct Use {
    // Held while an object comes or goes, and while the last one resets the library: an
    // object that comes meanwhile finds the library reset, never half so.
    std::mutex lock;
    size_t objects = 0;

    // The library is reset, its logging object let go of, only when no applet object is
    // open: a host may still call an open one as the process ends (from an exit handler, or
    // from threads of its own), and its loggers must be there. It stays too at an end where other threads may have been
    // stopped inside a relay callback or in the relay's own lock, or go on calling back
    // while the relay goes: the relay is then not called, and nothing is waited for, this
    // lock included.
    ~Use() {
        if (platform::moduleEndsWithProcess()) return;
        std::lock_guard<std::mutex> guard(lock);
        if (objects == 0) resetLibrary();
    }
};
Use use;
}  // namespace

LibraryUse::LibraryUse() {
    std::lock_guard<std::mutex> guard(use.lock);
    ++use.objects;
}

LibraryUse::~LibraryUse() {
    std::lock_guard<std::mutex> guard(use.lock);
    if (--use.objects == 0) resetLibrary();
}

}  // namespace korv::wrapper
