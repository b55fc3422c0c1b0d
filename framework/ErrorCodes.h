#pragma once
// Result codes of the applet libraries. Failures inside an applet travel as plain
// signed integers and are turned into results at the exports and locking operations.
#include <cstdint>

namespace korv::err {

inline constexpr int32_t Ok = 0;
inline constexpr int32_t Generic = -1;                   // shading allocation, file readers
inline constexpr int32_t HostFunctionMissing = -12;      // also: read-only SDK parameter set
inline constexpr int32_t SoftwareTriggerBusy = -60;
inline constexpr int32_t InitFailed = -100;              // no design image / host init failed
inline constexpr int32_t BufferTooSmall = -500;
inline constexpr int32_t NullSlot = -2001;
inline constexpr int32_t NotAvailable = -2031;           // host library, design parameter, metadata
inline constexpr int32_t InvalidParameter = -2070;       // id, name, index, process, event, null value
inline constexpr int32_t InvalidPort = -2075;
inline constexpr int32_t FileType = -2076;               // file missing or of the wrong type
inline constexpr int32_t UnsupportedType = -2078;
inline constexpr int32_t TriggerPeriodTooShort = -2079;
inline constexpr int32_t BoardInUse = -2080;            // the board is already open on another handle
inline constexpr int32_t NotSupported = -2130;
inline constexpr int32_t SoftwareTriggerNotSelected = -2140;
inline constexpr int32_t TriggerNotActive = -2141;
inline constexpr int32_t ConfigRejected = -5000;
inline constexpr int32_t FileAccess = -5001;
inline constexpr int32_t OutOfRange = -6000;
inline constexpr int32_t OffStep = -7080;
inline constexpr int32_t KeyNotFound = -8000;

// Short English meaning of a code, for tools and logs; never null.
const char* errorText(int32_t code) noexcept;

}  // namespace korv::err
