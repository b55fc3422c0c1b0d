// The 30 exports every applet library carries unchanged (Std_entry and Info come from
// the applet definition). Each checks the host's slot, then calls one operation of the
// applet object, forwards to the host, or answers itself. Nothing is thrown past them.
#include <cstring>
#include <exception>
#include <type_traits>

#include "ErrorCodes.h"
#include "Export.h"
#include "FgGwWrapper.h"
#include "ValueTypes.h"

using korv::wrapper::FgGwWrapper;
using korv::wrapper::HostFunctionTable;
namespace err = korv::err;
namespace host = korv::host;

namespace {

// A null slot pointer and a slot that holds null both give nullptr. Each export checks this first
// and answers NullSlot, null or 0 without touching anything else.
FgGwWrapper* objectOf(void** slot) { return slot ? static_cast<FgGwWrapper*>(*slot) : nullptr; }

// Runs an operation; an integer code thrown below becomes the result, anything else
// becomes the given failure result.
template <typename R, typename F>
R guarded(R onOtherFailure, F&& f) noexcept {
    // This does not touch the last error. For an integer result a thrown code is returned as it
    // is, so a thrown -6000 comes back as -6000.
    try {
        return f();
    } catch (int32_t code) {
        // A code cannot be returned as a pointer, so pointer results get onOtherFailure for every
        // exception.
        if constexpr (std::is_pointer_v<R>) return onOtherFailure;
        else return static_cast<R>(code);
    } catch (...) {
        return onOtherFailure;
    }
}

// Save and load store their result as the last error themselves; a failure that escapes
// them (memory that ran out part-way) is stored here, so that the two still agree.
template <typename F>
int32_t guardedFileOperation(FgGwWrapper* object, int32_t onOtherFailure, F&& f) noexcept {
    // Unlike guarded(), this routes the thrown code or the fallback through setLastError and
    // returns what that call returns.
    try {
        return f();
    } catch (int32_t code) {
        return object->setLastError(code);
    } catch (...) {
        return object->setLastError(onOtherFailure);
    }
}

// A pass-through to the host function at `position` with the host-side handle.
template <typename Fn, typename R, typename... Args>
R passThrough(void** slot, HostFunctionTable::Position position, Args... args) noexcept {
    // Checks the slot, looks up the host function by table position, calls it with the host handle
    // in front of the export's own arguments, then records the outcome.
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    auto fn = object->getHostFunctionTable().get<Fn>(position);
    // Both a missing table entry and a null host handle end here, before any call to the host.
    if (!fn || !object->getHostHandle()) return object->setLastError(err::HostFunctionMissing);
    const R result = fn(object->getHostHandle(), args...);
    // A negative result copies the host's own last error number; any other result resets it to 0,
    // so the stored error always follows the latest call.
    object->setLastError(result < 0 ? object->hostGetLastErrorNumber() : 0);
    return result;
}

}  // namespace

extern "C" {

KORV_EXPORT int32_t Fg_setParameterWithType(void** slot, int32_t id, const void* value, uint32_t dma, int32_t type) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    // Failures other than a thrown integer code come back as NotAvailable.
    return guarded<int32_t>(err::NotAvailable, [&] { return object->setParameterWithType(id, value, dma, type); });
}

KORV_EXPORT int32_t Fg_getParameterWithType(void** slot, int32_t id, void* value, uint32_t dma, int32_t type) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    // A 64-bit answer may be filled with only 32 bits: the cell is cleared first, and
    // stays 0 when the get fails.
    if ((type == korv::TypeInt64 || type == korv::TypeUInt64) && value) std::memset(value, 0, 8);
    return guarded<int32_t>(err::NotAvailable, [&] { return object->getParameterWithType(id, value, dma, type); });
}

KORV_EXPORT int32_t Fg_freeParameterStringWithType(void** slot, int32_t id, void* text, uint32_t dma, int32_t type) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    // Any other type is rejected before the applet object is called.
    if (type != korv::TypeStringHandout) return err::UnsupportedType;
    return guarded<int32_t>(err::NotAvailable,
                            [&] { return object->freeParameterStringWithType(id, text, dma, korv::TypeStringHandout); });
}

KORV_EXPORT int32_t Fg_getParameterIdByName(void** slot, const char* name) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    return guarded<int32_t>(err::NotAvailable, [&] { return object->getParameterIdByName(name); });
}

KORV_EXPORT const char* Fg_getParameterName(void** slot, int32_t index) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return nullptr;
    // On any failure the caller gets nullptr and no code.
    return guarded<const char*>(nullptr, [&] { return object->getParameterName(index); });
}

KORV_EXPORT int32_t Fg_getParameterId(void** slot, int32_t index) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    return guarded<int32_t>(err::NotAvailable, [&] { return object->getParameterId(index); });
}

KORV_EXPORT int32_t Fg_getNrOfParameter(void** slot) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    return guarded<int32_t>(err::NotAvailable, [&] { return object->getNrOfParameter(); });
}

KORV_EXPORT int32_t Fg_saveConfig(void** slot, const char* fileName) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    // The host handle is passed in by the export. A failure that is not an integer code is stored
    // and returned as FileAccess.
    return guardedFileOperation(object, err::FileAccess,
                                [&] { return object->saveConfig(object->getHostHandle(), fileName); });
}

KORV_EXPORT int32_t Fg_loadConfig(void** slot, const char* fileName) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    // Here the fallback for a failure that is not an integer code is ConfigRejected.
    return guardedFileOperation(object, err::ConfigRejected,
                                [&] { return object->loadConfig(object->getHostHandle(), fileName); });
}

KORV_EXPORT int32_t Fg_getParameterInfoXML(void** slot, int32_t port, char* buffer, uint64_t* size) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    // The slot itself is handed on, not the object taken from it.
    return guarded<int32_t>(err::NotAvailable,
                            [&] { return object->getParameterInfoXML(slot, port, buffer, size); });
}

KORV_EXPORT uint64_t Fg_getEventMask(void** slot, const char* name) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return 0;
    // A mask of 0 covers both a null slot and every failure.
    return guarded<uint64_t>(0, [&] { return object->getEventMask(name); });
}

KORV_EXPORT const char* Fg_getEventName(void** slot, uint64_t mask) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return nullptr;
    return guarded<const char*>(nullptr, [&] { return object->getEventName(mask); });
}

KORV_EXPORT void* Fg_AllocShading(void** slot, int32_t set, int32_t port, int32_t reserved) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return nullptr;
    void* shading = guarded<void*>(nullptr, [&] { return object->allocShading(set, port, reserved); });
    // The last error depends only on whether a pointer came back; a code thrown inside
    // allocShading is not kept.
    object->setLastError(shading ? 0 : err::Generic);
    return shading;
}

// Builds an int32_t export taking (slot, shading, a, b) plus an optional value parameter. The
// result of op, or NotSupported for any exception, is stored through setLastError, and the export
// returns what that call returns.
#define KORV_SHADING_EXPORT(name, op, extraDecl, extraArg)                                          \
    KORV_EXPORT int32_t name(void** slot, void* shading, int32_t a, int32_t b extraDecl) {           \
        FgGwWrapper* object = objectOf(slot);                                                         \
        if (!object) return err::NullSlot;                                                            \
        const int32_t result =                                                                        \
            guarded<int32_t>(err::NotSupported, [&] { return object->op(shading, a, b extraArg); });  \
        return object->setLastError(result);                                                          \
    }
// The extra parameter starts with a comma; written bare, that comma would split it into separate
// macro arguments.
#define KORV_COMMA ,
// Both extras are empty, so this export takes just (slot, shading, a, b).
KORV_SHADING_EXPORT(Fg_FreeShading, freeShading, , )
KORV_SHADING_EXPORT(Shad_SetSubValueLine, shadSetSubValueLine, KORV_COMMA float value, KORV_COMMA value)
KORV_SHADING_EXPORT(Shad_SetMultValueLine, shadSetMultValueLine, KORV_COMMA float value, KORV_COMMA value)
KORV_SHADING_EXPORT(Shad_SetFixedPatternNoiseLine, shadSetFixedPatternNoiseLine, KORV_COMMA int32_t value,
                    KORV_COMMA value)
KORV_SHADING_EXPORT(Shad_GetMaxLine, shadGetMaxLine, , )
KORV_SHADING_EXPORT(Shad_GetAccess, shadGetAccess, , )
KORV_SHADING_EXPORT(Shad_FreeAccess, shadFreeAccess, , )
KORV_SHADING_EXPORT(Shad_WriteActLine, shadWriteActLine, , )

KORV_EXPORT int32_t Fg_getAppletId(void** slot, const char* ignored) {
    // The name argument goes to the host unchanged.
    return passThrough<host::FnGetAppletId, int32_t>(slot, HostFunctionTable::Fg_getAppletId, ignored);
}

KORV_EXPORT int64_t Fg_getStatusEx(void** slot, int32_t param, int64_t data, uint32_t dma, void* memory) {
    // The arguments follow the host handle in the export's own order; the 64-bit result passes
    // through.
    return passThrough<host::FnGetStatusEx, int64_t>(slot, HostFunctionTable::Fg_getStatusEx, param, data, dma, memory);
}

KORV_EXPORT int32_t Fg_AcquireEx(void** slot, uint32_t dma, int64_t pictureCount, int32_t flags, void* memory) {
    return passThrough<host::FnAcquireEx, int32_t>(slot, HostFunctionTable::Fg_AcquireEx, dma, pictureCount, flags,
                                                   memory);
}

KORV_EXPORT int32_t Fg_stopAcquireEx(void** slot, uint32_t dma, void* memory, int32_t flags) {
    return passThrough<host::FnStopAcquireEx, int32_t>(slot, HostFunctionTable::Fg_stopAcquireEx, dma, memory, flags);
}

KORV_EXPORT int64_t Fg_getLastPicNumberEx(void** slot, uint32_t dma, void* memory) {
    return passThrough<host::FnGetLastPicNumberEx, int64_t>(slot, HostFunctionTable::Fg_getLastPicNumberEx, dma,
                                                            memory);
}

KORV_EXPORT int64_t Fg_getLastPicNumberBlockingEx(void** slot, int64_t picture, uint32_t dma, int32_t timeout,
                                                  void* memory) {
    return passThrough<host::FnGetLastPicNumberBlockingEx, int64_t>(
        slot, HostFunctionTable::Fg_getLastPicNumberBlockingEx, picture, dma, timeout, memory);
}

// The host's free call runs only when both the function and the host handle are present; otherwise
// the result stays 0.
KORV_EXPORT int32_t Fg_FreeGrabber(void** slot) {
    FgGwWrapper* object = objectOf(slot);
    if (!object) return err::NullSlot;
    int32_t result = 0;
    auto fn = object->getHostFunctionTable().get<host::FnFreeGrabber>(HostFunctionTable::Fg_FreeGrabber);
    if (fn && object->getHostHandle()) result = fn(object->getHostHandle());
    // The object is deleted in every case. Nulling the slot makes later calls on it answer
    // NullSlot.
    delete object;
    *slot = nullptr;
    return result;
}

KORV_EXPORT int32_t Fg_getLastErrorNumber(void** slot) {
    FgGwWrapper* object = objectOf(slot);
    // Reads the error kept in the object; nothing here changes it.
    return object ? object->getLastError() : err::NullSlot;
}

KORV_EXPORT korv::wrapper::ParameterInfoNode* Fg_getParameterInfo(void** slot, int32_t port) {
    FgGwWrapper* object = objectOf(slot);
    // Both a null slot and a host that is not ready for this table position give nullptr.
    if (!object || !object->hostReady(HostFunctionTable::Fg_getParameterInfo))
        return nullptr;
    return object->getParameterInfoRoot(port);
}

}  // extern "C"
