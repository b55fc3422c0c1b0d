#pragma once
// Output format and bit alignment of the area applets: which input of the design's
// output-format stage delivers the chosen FG_FORMAT, its trash switches, and the
// dynamic shift that takes the output bits from the wider internal value. The inputs
// and the stage's maximum bits come from the design metadata read at start-up.
#include <cstdint>

#include "AppletDefinition.h"
#include "ParameterBinding.h"

namespace korv::applet {

class FgGwWrapperImpl;

struct FormatTraits {
    // Bits of the internal value; right alignment counts wider outputs as this many.
    int32_t processingBits;
    // DMA index of the accesses to the inputs' own settings (the flag read at start-up,
    // the trash switches): -1 the process's own, else this index for every process.
    int32_t inputDma = -1;
};

inline constexpr int32_t kIdFormat = 700;
inline constexpr int32_t kIdBitAlignment = 4010;
inline constexpr int32_t kIdCustomBitShiftRight = 200396;

// FG_BITALIGNMENT values.
inline constexpr int32_t kRightAligned = 0;
inline constexpr int32_t kLeftAligned = 1;
inline constexpr int32_t kCustomBitShift = 2;

// Bits per component of an FG_FORMAT value, or -1 for a value the table lacks.
int32_t formatBits(int32_t format);

// What the output stage is set to.
struct OutputFormatSetting {
    int32_t format = 0;
    int32_t alignment = 0;
    uint32_t customShift = 0;  // used with kCustomBitShift only
};

// The shift for an input of `bits` bits: -6000 for a negative shift (an input wider
// than the stage) or a custom one above maxBits - 1, -2031 for an unknown alignment.
int32_t dynamicShift(const FormatTraits& traits, int32_t maxBits, uint32_t customShift, int32_t alignment,
                     int32_t bits);
void writeDynamicShift(FgGwWrapperImpl& applet, int32_t process, int32_t shift);

// Selects the input that delivers the setting's format: -6000, with nothing written,
// when no input of the process's table delivers it; then the trash switches (-2031
// when one is refused), the dynamic shift and the input selection.
void writeOutputFormat(FgGwWrapperImpl& applet, int32_t process, const OutputFormatSetting& setting);
// The same through `writes` (see DesignWrites: a write-back tries every word).
class DesignWrites;
void writeOutputFormat(FgGwWrapperImpl& applet, int32_t process, const OutputFormatSetting& setting,
                       DesignWrites& writes);

// Routines of the rows.
void checkOutputFormat(const ParameterAccess& a, const SetValue& v);
void checkBitAlignment(const ParameterAccess& a, const SetValue& v);
void checkCustomBitShift(const ParameterAccess& a, const SetValue& v);
void applyOutputFormat(const ParameterAccess& a, const SetValue& v);
void applyBitAlignment(const ParameterAccess& a, const SetValue& v);
void applyCustomBitShift(const ParameterAccess& a, const SetValue& v);

// Maximum of FG_CUSTOM_BIT_SHIFT_RIGHT: the bits of the cached FG_FORMAT minus 1.
void updateLimits_FG_CUSTOM_BIT_SHIFT_RIGHT(FgGwWrapperImpl& applet, int32_t process);

}  // namespace korv::applet
