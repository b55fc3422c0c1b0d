/*
 * Turns the result codes declared in ErrorCodes.h into short, fixed English texts. Each case
 * returns a string literal, so the pointer stays valid for the whole run and is never freed by the
 * caller.
 */
#include "ErrorCodes.h"

namespace korv::err {

// A switch over the named constants, so one text is given per code value.
const char* errorText(int32_t code) noexcept {
    switch (code) {
    case Ok: return "success";
    case Generic: return "operation failed";
    case HostFunctionMissing: return "host function or host handle missing, or parameter is read-only";
    case SoftwareTriggerBusy: return "software trigger still busy";
    case InitFailed: return "design image or host initialisation failed";
    case BufferTooSmall: return "buffer too small";
    case NullSlot: return "no applet object";
    case NotAvailable: return "not available (host library or design parameter)";
    case InvalidParameter: return "invalid parameter, index, process or value pointer";
    case InvalidPort: return "invalid port";
    case FileType: return "file missing or of the wrong type";
    case UnsupportedType: return "unsupported value type";
    case TriggerPeriodTooShort: return "trigger period shorter than the pulse generators need";
    case BoardInUse: return "board already opened by another handle";
    case NotSupported: return "operation not supported";
    case SoftwareTriggerNotSelected: return "trigger mode is not software trigger";
    case TriggerNotActive: return "trigger state is not active";
    case ConfigRejected: return "configuration file content rejected";
    case FileAccess: return "file cannot be read or written";
    case OutOfRange: return "value out of range";
    case OffStep: return "value is not a multiple of its step";
    case KeyNotFound: return "key not found";
    // Any value without a case falls here, positive values included.
    default: return "unknown error";
    }
}

}  // namespace korv::err
