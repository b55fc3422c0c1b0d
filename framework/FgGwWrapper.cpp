/*
 * Binds an applet object to a host library loaded at run time and forwards parameter calls into
 * it. loadHostLibrary fills the shared function table and keeps the module in the HostBinding.
 * initHandle then resolves the init and error functions from that module and opens the host-side
 * handle, so it must come after a successful load. The forwarders pass that handle as their first
 * argument, error codes go through setLastError into the binding's last-error cell, and messages
 * go through a logger fetched on first use. Shading is refused, and events are looked up by bit
 * index in the design's event records.
 */
#include "FgGwWrapper.h"

#include <cstring>
#include <string>

#include "DesignRuntime.h"
#include "ErrorCodes.h"
#include "logging/Logging.h"

namespace korv::wrapper {

using tools::logging::Logger;
using tools::logging::Logging;

// Each object owns its HostBinding, built for the given number of ports; the host module, host
// handle, function table and last-error cell live there, not in the wrapper itself.
FgGwWrapper::FgGwWrapper(int32_t portCount) : hostBinding(std::make_unique<HostBinding>(portCount)) {}

FgGwWrapper::~FgGwWrapper() {
    hostBinding.reset();
    parameterInfoNodes.clear();
}

Logger* FgGwWrapper::getLogger() {
    // Acquire pairs with the release store below, so a thread that sees the pointer also sees the
    // logger behind it; once stored, later calls skip the lookup by name.
    Logger* current = logger.load(std::memory_order_acquire);
    if (!current) {
        // A concurrent first call gets the same logger for the same name.
        current = Logging::getLogger("korv.wrapper.FgGwWrapper");
        logger.store(current, std::memory_order_release);
    }
    return current;
}

void FgGwWrapper::emit(Logger* logger, uint32_t level, const std::string& message) {
    // Every line is prefixed with the calling thread, e.g. thread 42 logging "x" writes
    // "thread-id=42|x".
    const std::string text = "thread-id=" + std::to_string(platform::currentThreadId()) + "|" + message;
    logger->log(level, text.c_str(), 0, 0);
}

int32_t FgGwWrapper::loadHostLibrary(const char* libraryName) {
    // The module object is built even for a null name (as an empty one) so both failures take the
    // same logging and error path; on failure it is released when the function returns.
    auto module = std::make_unique<platform::DynamicLibrary>(libraryName ? libraryName : "", true, true);
    if (!libraryName || !module->isLoaded()) {
        log(6, [&] { return std::string("error opening dll '") + (libraryName ? libraryName : "") + "'"; });
        return setLastError(err::NotAvailable);
    }
    HostFunctionTable& table = *hostBinding->functionTable;
    // Each binding stores whatever the module returns for its name at the binding's own position,
    // so the table mirrors this module alone.
    for (const auto& binding : HostFunctionTable::bindings)
        table.entries[binding.position] = module->symbol(binding.name);
    hostBinding->fgGetParameterIdByName =
        reinterpret_cast<host::FnGetParameterIdByName>(module->symbol("Fg_getParameterIdByName"));
    // Only a successful load keeps the module; assigning here destroys any module from an earlier
    // call, whose table entries were already overwritten above.
    hostBinding->hostModule = std::move(module);
    return 0;
}

int32_t FgGwWrapper::initHandle(const char* designFile, void* boardHandle, DesignHandle hapHandle, uint32_t flags) {
    HostBinding& b = *hostBinding;
    platform::DynamicLibrary* module = b.hostModule.get();
    // These lookups need the module kept by loadHostLibrary; without one all three stay null and
    // the call ends with NotAvailable below.
    b.fgInitHandleSlaveAware =
        module ? reinterpret_cast<host::FnInitHandleSlaveAware>(module->symbol("Fg_InitHandleSlaveAware")) : nullptr;
    b.fgInitHandle = module ? reinterpret_cast<host::FnInitHandle>(module->symbol("Fg_InitHandle")) : nullptr;
    b.fgGetLastErrorNumber =
        module ? reinterpret_cast<host::FnGetLastErrorNumber>(module->symbol("Fg_getLastErrorNumber")) : nullptr;
    if (!b.fgInitHandleSlaveAware && !b.fgInitHandle) {
        log(6, [] { return std::string("cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'"); });
        return setLastError(err::NotAvailable);
    }
    // The slave-aware variant is preferred when present, and it is the only one that receives
    // flags; the plain one drops them.
    const bool slaveAware = b.fgInitHandleSlaveAware != nullptr;
    b.hostHandle = slaveAware ? b.fgInitHandleSlaveAware(designFile, boardHandle, hapHandle, flags)
                              : b.fgInitHandle(designFile, boardHandle, hapHandle);
    if (b.hostHandle) {
        // Only a handle that was actually opened publishes the board and design handles through
        // globalBoardHandle and globalHapHandle.
        globalBoardHandle(boardHandle);
        globalHapHandle(hapHandle);
        return 0;
    }
    log(5, [&] {
        return std::string(slaveAware ? "error calling 'Fg_InitHandleSlaveAware' (hapName = '"
                                      : "error calling 'Fg_InitHandle' (hapName = '") +
               (designFile ? designFile : "") + "')";
    });
    // No host handle exists at this point, so the host's error is asked for with a null handle;
    // without that function the result is InitFailed.
    int32_t result = b.fgGetLastErrorNumber ? b.fgGetLastErrorNumber(nullptr) : err::InitFailed;
    // No handle is a failure even when the host reports no error.
    if (result == 0) result = err::InitFailed;
    return setLastError(result);
}

void FgGwWrapper::setHandles(void* boardHandle, DesignHandle hapHandle) {
    hostBinding->boardHandle = boardHandle;
    hostBinding->hapHandle = hapHandle;
}

ParameterInfoNode* FgGwWrapper::getParameterInfoRoot(int32_t port) const {
    return hostBinding->parameterInfoTree->getRoot(port);
}

int32_t FgGwWrapper::hostGetParameterIdByName(const char* name) {
    // Without the function there is no id to be had: the caller sees "unknown".
    if (!hostBinding->fgGetParameterIdByName || !hostBinding->hostHandle) return err::HostFunctionMissing;
    return hostBinding->fgGetParameterIdByName(hostBinding->hostHandle, name);
}

int32_t FgGwWrapper::hostSetParameterWithType(int32_t id, const void* value, uint32_t dma, int32_t type) {
    return getHostFunctionTable().get<host::FnSetParameterWithType>(HostFunctionTable::Fg_setParameterWithType)(
        hostBinding->hostHandle, id, value, dma, type);
}

int32_t FgGwWrapper::hostGetParameterWithType(int32_t id, void* value, uint32_t dma, int32_t type) {
    return getHostFunctionTable().get<host::FnGetParameterWithType>(HostFunctionTable::Fg_getParameterWithType)(
        hostBinding->hostHandle, id, value, dma, type);
}

int32_t FgGwWrapper::hostFreeParameterStringWithType(int32_t id, void* text, uint32_t dma, int32_t type) {
    return getHostFunctionTable().get<host::FnFreeParameterStringWithType>(
        HostFunctionTable::Fg_freeParameterStringWithType)(hostBinding->hostHandle, id, text, dma, type);
}

ParameterInfoNode* FgGwWrapper::hostGetParameterInfo() {
    return getHostFunctionTable().get<host::FnGetParameterInfo>(HostFunctionTable::Fg_getParameterInfo)(
        hostBinding->hostHandle, 0);
}

int32_t FgGwWrapper::hostGetLastErrorNumber() {
    auto fn = getHostFunctionTable().get<host::FnGetLastErrorNumber>(HostFunctionTable::Fg_getLastErrorNumber);
    // Both the table entry and the host handle are tested here, unlike the other table forwarders.
    if (!fn || !hostBinding->hostHandle) return err::HostFunctionMissing;
    return fn(hostBinding->hostHandle);
}

// Shading is not offered: allocation yields null and every other shading operation returns
// NotSupported without touching its arguments.
void* FgGwWrapper::allocShading(int32_t, int32_t, int32_t) { return nullptr; }
int32_t FgGwWrapper::freeShading(void*, int32_t, int32_t) { return err::NotSupported; }
int32_t FgGwWrapper::shadSetSubValueLine(void*, int32_t, int32_t, float) { return err::NotSupported; }
int32_t FgGwWrapper::shadSetMultValueLine(void*, int32_t, int32_t, float) { return err::NotSupported; }
int32_t FgGwWrapper::shadSetFixedPatternNoiseLine(void*, int32_t, int32_t, int32_t) { return err::NotSupported; }
int32_t FgGwWrapper::shadGetMaxLine(void*, int32_t, int32_t) { return err::NotSupported; }
int32_t FgGwWrapper::shadGetAccess(void*, int32_t, int32_t) { return err::NotSupported; }
int32_t FgGwWrapper::shadFreeAccess(void*, int32_t, int32_t) { return err::NotSupported; }
int32_t FgGwWrapper::shadWriteActLine(void*, int32_t, int32_t) { return err::NotSupported; }

// The design's own events, whatever their kind; a gap in the list does not end the search.
uint64_t FgGwWrapper::getEventMask(const char* name) {
    // A null name matches nothing and yields an empty mask. Example: if the record at index 3
    // carries the name, the result is 1 << 3 = 8; the lowest matching index wins.
    if (!name) return 0;
    for (int32_t i = 0; i < 64; ++i) {
        const DesignEventRecord* record = bitrun_eventRecord(getHapHandle(), i);
        if (record && record->name && std::strcmp(record->name, name) == 0) return uint64_t{1} << i;
    }
    return 0;
}

const char* FgGwWrapper::getEventName(uint64_t mask) {
    for (int32_t i = 0; i < 64; ++i) {
        const DesignEventRecord* record = bitrun_eventRecord(getHapHandle(), i);
        // Only a mask with exactly one bit set can match, so 0 or 0b1010 give null; 8 gives the
        // name of the record at index 3 if that record exists.
        if (record && mask == (uint64_t{1} << i)) return record->name;
    }
    return nullptr;
}

}  // namespace korv::wrapper
