#include "LibraryUse.h"

#include <cstddef>
#include <mutex>

#include "logging/Logging.h"
#include "platform/Platform.h"

namespace korv::wrapper {

namespace {
// Held while an object comes or goes, and while the last one resets the library: an
// object that comes meanwhile finds the library reset, never half so.
std::mutex& useLock() {
    static std::mutex lock;
    return lock;
}
size_t objects = 0;
}  // namespace

LibraryUse::LibraryUse() {
    std::lock_guard<std::mutex> guard(useLock());
    ++objects;
}

LibraryUse::~LibraryUse() {
    std::lock_guard<std::mutex> guard(useLock());
    if (--objects != 0) return;
    tools::logging::Logging::detachAtUnload();
    platform::forgetInstallRoot();
}

}  // namespace korv::wrapper
