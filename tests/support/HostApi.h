/*
 * Tests call the host library's functions and its test controls through function pointers held in
 * one HostApi object. The object's library member keeps the library open, and the constructor
 * resolves each pointer by name. host() returns one instance that all tests share. AppletLibrary
 * opens an applet plugin file directly and keeps its Std_entry and Info entry points, along with a
 * template for looking up further exports.
 */
#pragma once
// The stand-in host library as an application and a test see it: loaded through the
// platform layer from the build's bin directory, every function resolved by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HostInterface.h"
#include "PluginInterface.h"
#include "TestPlatform.h"
#include "platform/Platform.h"
#include "simhost_test.h"

namespace korv::test {

// Built only through its constructor; once it returns, no function pointer below is null.
struct HostApi {
    // Loads <binDir>/libhostcore5.so (by default the build's bin directory).
    explicit HostApi(const std::string& binDir = KORV_BIN_DIR);

    // Keeps the library loaded; every function pointer below points into it, so none may be used
    // after this object is gone.
    std::unique_ptr<platform::DynamicLibrary> library;

    // Each host function pointer bears the name of the exported symbol it is resolved from, and
    // stays null until the constructor resolves it.
    Fg_Struct* (*Fg_Init)(const char*, uint32_t) = nullptr;
    Fg_Struct* (*Fg_InitEx)(const char*, uint32_t, int32_t) = nullptr;
    int32_t (*Fg_FreeGrabber)(Fg_Struct*) = nullptr;
    int32_t (*Fg_setParameterWithType)(Fg_Struct*, int32_t, const void*, uint32_t, int32_t) = nullptr;
    int32_t (*Fg_getParameterWithType)(Fg_Struct*, int32_t, void*, uint32_t, int32_t) = nullptr;
    int32_t (*Fg_freeParameterStringWithType)(Fg_Struct*, int32_t, void*, uint32_t, int32_t) = nullptr;
    int32_t (*Fg_getNrOfParameter)(Fg_Struct*) = nullptr;
    const char* (*Fg_getParameterName)(Fg_Struct*, int32_t) = nullptr;
    int32_t (*Fg_getParameterId)(Fg_Struct*, int32_t) = nullptr;
    int32_t (*Fg_getParameterIdByName)(Fg_Struct*, const char*) = nullptr;
    korv::wrapper::ParameterInfoNode* (*Fg_getParameterInfo)(Fg_Struct*, int32_t) = nullptr;
    int32_t (*Fg_getParameterInfoXML)(Fg_Struct*, int32_t, char*, uint64_t*) = nullptr;
    int32_t (*Fg_saveConfig)(Fg_Struct*, const char*) = nullptr;
    int32_t (*Fg_loadConfig)(Fg_Struct*, const char*) = nullptr;
    uint64_t (*Fg_getEventMask)(Fg_Struct*, const char*) = nullptr;
    const char* (*Fg_getEventName)(Fg_Struct*, uint64_t) = nullptr;
    int32_t (*Fg_AcquireEx)(Fg_Struct*, uint32_t, int64_t, int32_t, void*) = nullptr;
    int32_t (*Fg_stopAcquireEx)(Fg_Struct*, uint32_t, void*, int32_t) = nullptr;
    int64_t (*Fg_getLastPicNumberEx)(Fg_Struct*, uint32_t, void*) = nullptr;
    int64_t (*Fg_getLastPicNumberBlockingEx)(Fg_Struct*, int64_t, uint32_t, int32_t, void*) = nullptr;
    int64_t (*Fg_getStatusEx)(Fg_Struct*, int32_t, int64_t, uint32_t, void*) = nullptr;
    int32_t (*Fg_getAppletId)(Fg_Struct*, const char*) = nullptr;
    int32_t (*Fg_getLastErrorNumber)(Fg_Struct*) = nullptr;
    void* (*Fg_AllocShading)(Fg_Struct*, int32_t, int32_t, int32_t) = nullptr;
    int32_t (*Fg_FreeShading)(Fg_Struct*, void*, int32_t, int32_t) = nullptr;
    int32_t (*Shad_GetMaxLine)(Fg_Struct*, void*, int32_t, int32_t) = nullptr;
    int32_t (*Shad_SetSubValueLine)(Fg_Struct*, void*, int32_t, int32_t, float) = nullptr;
    int32_t (*Shad_SetMultValueLine)(Fg_Struct*, void*, int32_t, int32_t, float) = nullptr;
    int32_t (*Shad_SetFixedPatternNoiseLine)(Fg_Struct*, void*, int32_t, int32_t, int32_t) = nullptr;
    int32_t (*Shad_GetAccess)(Fg_Struct*, void*, int32_t, int32_t) = nullptr;
    int32_t (*Shad_FreeAccess)(Fg_Struct*, void*, int32_t, int32_t) = nullptr;
    int32_t (*Shad_WriteActLine)(Fg_Struct*, void*, int32_t, int32_t) = nullptr;

    // Test controls.
    void* (*simhost_boardHandle)(uint32_t) = nullptr;
    void (*simhost_resetBoards)() = nullptr;
    // log() calls this once and then fetches indices 0 to count-1 through simhost_logEntry.
    int32_t (*simhost_logCount)() = nullptr;
    // A return of 0 marks a filled entry; log() drops entries for any other return.
    int32_t (*simhost_logEntry)(int32_t, SimLogEntry*) = nullptr;
    void (*simhost_clearLog)() = nullptr;
    int32_t (*simhost_logCapacity)() = nullptr;
    uint64_t (*simhost_logDropped)() = nullptr;
    int32_t (*simhost_recordLog)(int32_t) = nullptr;
    // designValue() reads a return of 0 as success and passes its 4096-byte buffer and that size.
    int32_t (*simhost_designValue)(uint32_t, const char*, uint32_t, char*, uint32_t) = nullptr;
    int32_t (*simhost_setDesignValue)(uint32_t, const char*, const char*) = nullptr;
    int32_t (*simhost_registerValue)(uint32_t, uint32_t, uint64_t*) = nullptr;
    void (*simhost_failAccess)(const char*, int32_t, int32_t, int32_t) = nullptr;
    int32_t (*simhost_hideFunction)(const char*, int32_t) = nullptr;
    void (*simhost_failInit)(int32_t, int32_t) = nullptr;
    void (*simhost_clearSwitches)() = nullptr;
    uint64_t (*simhost_slaveCallCount)() = nullptr;
    void (*simhost_resetSlaveCallCount)() = nullptr;
    uint64_t (*simhost_nameLookupCount)() = nullptr;
    int32_t (*simhost_lastInitKind)() = nullptr;
    uint32_t (*simhost_lastInitFlags)() = nullptr;

    // Convenience: the log as a vector, optionally only one kind of access.
    std::vector<SimLogEntry> log(int32_t kind = 0) const;
    // Design value as text ("" when unknown).
    std::string designValue(uint32_t board, const std::string& name, uint32_t tableIndex = 0) const;
};

// The one host library of the test process (loaded on first use, never unloaded).
HostApi& host();

// An applet library loaded directly, as the host loads it, for Info and Std_entry.
struct AppletLibrary {
    // Throws only when the plugin file cannot be loaded; missing entry points are not an error
    // here.
    explicit AppletLibrary(const std::string& name, const std::string& binDir = KORV_BIN_DIR);
    std::unique_ptr<platform::DynamicLibrary> library;
    // Null when the plugin has no Std_entry export.
    plugin::FnStdEntry stdEntry = nullptr;
    plugin::FnInfo info = nullptr;
    // Fn must be a function-pointer type. A missing export returns null and does not throw, unlike
    // HostApi's lookups.
    template <typename Fn>
    Fn fn(const char* name) const {
        return reinterpret_cast<Fn>(library->symbol(name));
    }
};

}  // namespace korv::test
