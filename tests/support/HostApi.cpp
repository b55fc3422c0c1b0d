/*
 * Gives tests typed access to two kinds of dynamically loaded libraries. HostApi opens the host
 * library from a bin directory and fills its function-pointer members by symbol name, failing at
 * the first symbol that is absent. Its log and designValue helpers turn the library's
 * index-and-buffer calls into vectors and strings. host() builds one shared HostApi on first use.
 * AppletLibrary opens an applet plugin the same way but looks up only Std_entry and Info.
 */
#include "HostApi.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "TestPlatform.h"

namespace korv::test {

namespace {
// Fills one function-pointer member from the library's export of the same name; an absent export
// throws instead of leaving the pointer null.
template <typename Fn>
void resolve(const platform::DynamicLibrary& lib, Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(lib.symbol(name));
    if (!fn) throw std::runtime_error(std::string("host library lacks ") + name);
}
}  // namespace

// Stringizing makes the member name the symbol name, so each member must be named exactly as the
// host library exports it.
#define KORV_RESOLVE(name) resolve(*library, name, #name)

// If the load or any lookup throws, the already constructed `library` member is destroyed as the
// exception leaves the constructor, and resolution stops at the first missing name.
HostApi::HostApi(const std::string& binDir)
    : library(std::make_unique<platform::DynamicLibrary>(binDir + "/" + platform::sharedLibraryFileName("hostcore5"),
                                                         false, true)) {
    if (!library->isLoaded()) throw std::runtime_error("cannot load host library: " + library->errorMessage());
    KORV_RESOLVE(Fg_Init); KORV_RESOLVE(Fg_InitEx); KORV_RESOLVE(Fg_FreeGrabber);
    KORV_RESOLVE(Fg_setParameterWithType); KORV_RESOLVE(Fg_getParameterWithType);
    KORV_RESOLVE(Fg_freeParameterStringWithType); KORV_RESOLVE(Fg_getNrOfParameter);
    KORV_RESOLVE(Fg_getParameterName); KORV_RESOLVE(Fg_getParameterId); KORV_RESOLVE(Fg_getParameterIdByName);
    KORV_RESOLVE(Fg_getParameterInfo); KORV_RESOLVE(Fg_getParameterInfoXML); KORV_RESOLVE(Fg_saveConfig);
    KORV_RESOLVE(Fg_loadConfig); KORV_RESOLVE(Fg_getEventMask); KORV_RESOLVE(Fg_getEventName);
    KORV_RESOLVE(Fg_AcquireEx); KORV_RESOLVE(Fg_stopAcquireEx); KORV_RESOLVE(Fg_getLastPicNumberEx);
    KORV_RESOLVE(Fg_getLastPicNumberBlockingEx); KORV_RESOLVE(Fg_getStatusEx); KORV_RESOLVE(Fg_getAppletId);
    KORV_RESOLVE(Fg_getLastErrorNumber); KORV_RESOLVE(Fg_AllocShading); KORV_RESOLVE(Fg_FreeShading);
    KORV_RESOLVE(Shad_GetMaxLine); KORV_RESOLVE(Shad_SetSubValueLine); KORV_RESOLVE(Shad_SetMultValueLine);
    KORV_RESOLVE(Shad_SetFixedPatternNoiseLine); KORV_RESOLVE(Shad_GetAccess); KORV_RESOLVE(Shad_FreeAccess);
    KORV_RESOLVE(Shad_WriteActLine);
    KORV_RESOLVE(simhost_boardHandle); KORV_RESOLVE(simhost_resetBoards); KORV_RESOLVE(simhost_logCount);
    KORV_RESOLVE(simhost_logEntry); KORV_RESOLVE(simhost_clearLog); KORV_RESOLVE(simhost_designValue);
    KORV_RESOLVE(simhost_setDesignValue); KORV_RESOLVE(simhost_registerValue); KORV_RESOLVE(simhost_failAccess);
    KORV_RESOLVE(simhost_hideFunction); KORV_RESOLVE(simhost_failInit); KORV_RESOLVE(simhost_clearSwitches);
    KORV_RESOLVE(simhost_slaveCallCount); KORV_RESOLVE(simhost_resetSlaveCallCount);
    KORV_RESOLVE(simhost_lastInitKind); KORV_RESOLVE(simhost_lastInitFlags);
    KORV_RESOLVE(simhost_logCapacity); KORV_RESOLVE(simhost_logDropped); KORV_RESOLVE(simhost_recordLog);
    KORV_RESOLVE(simhost_nameLookupCount);
}

// Reads the count once, then fetches entries by index. An entry whose fetch returns nonzero is
// skipped rather than reported. With kind 0 every fetched entry is returned; otherwise only
// entries whose kind equals it.
std::vector<SimLogEntry> HostApi::log(int32_t kind) const {
    std::vector<SimLogEntry> entries;
    const int32_t n = simhost_logCount();
    for (int32_t i = 0; i < n; ++i) {
        SimLogEntry e{};
        if (simhost_logEntry(i, &e) == 0 && (kind == 0 || e.kind == kind)) entries.push_back(e);
    }
    return entries;
}

// The zeroed buffer gives a terminated string even if nothing is written; any nonzero status
// yields "".
std::string HostApi::designValue(uint32_t board, const std::string& name, uint32_t tableIndex) const {
    char buffer[4096] = {};
    return simhost_designValue(board, name.c_str(), tableIndex, buffer, sizeof buffer) == 0 ? std::string(buffer)
                                                                                            : std::string();
}

// Function-local static initialisation is thread safe, and a constructor that throws leaves it
// uninitialised, so the next call tries the load again. The object is never deleted, so no
// destructor runs at exit.
HostApi& host() {
    static HostApi* api = new HostApi();
    return *api;
}

// Only a failed load throws; the two lookups go through fn, so a missing Std_entry or Info leaves
// its pointer null.
AppletLibrary::AppletLibrary(const std::string& name, const std::string& binDir)
    : library(std::make_unique<platform::DynamicLibrary>(binDir + "/" + platform::pluginFileName(name), false, true)) {
    if (!library->isLoaded()) throw std::runtime_error("cannot load applet " + name + ": " + library->errorMessage());
    stdEntry = fn<plugin::FnStdEntry>("Std_entry");
    info = fn<plugin::FnInfo>("Info");
}

}  // namespace korv::test
