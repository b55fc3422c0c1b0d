#pragma once
// Lookup tables, processing and white balance: the channel tables of each process,
// computed from offset, gain, gamma and invert or loaded from a user file, single
// entries and runs of entries, and the white-balance coefficients.
#include <cstdint>
#include <span>
#include <vector>

#include "AppletDefinition.h"
#include "FgGwWrapperImpl.h"

namespace korv::applet {

// Values of FG_LUT_TYPE.
inline constexpr int32_t kLutTypeCustom = 0;      // LUT_TYPE_CUSTOM: tables from the user file
inline constexpr int32_t kLutTypeProcessing = 3;  // LUT_TYPE_PROCESSING: tables computed

// One channel of a process's lookup table.
struct LutChannelTraits {
    int32_t parameter;    // the field parameter of its entries (FG_LUT_VALUE_RED, FG_LUT_VALUE)
    const char* design;   // table parameter after the process prefix ("LookupTable_R_LUTcontent")
    const char* section;  // section of the lookup-table file ("[red]")
    int32_t fileId;       // "id" key of the section
};

// SDK ids of the family.
inline constexpr int32_t kIdLutEnable = 12030;
inline constexpr int32_t kIdLutType = 110017;
inline constexpr int32_t kIdLutSaveFile = 110021;
inline constexpr int32_t kIdLutCustomFile = 300000;
inline constexpr int32_t kIdLutValue = 300001;
inline constexpr int32_t kIdProcessingGain = 300002;
inline constexpr int32_t kIdProcessingGamma = 300003;
inline constexpr int32_t kIdProcessingOffset = 300004;
inline constexpr int32_t kIdProcessingInvert = 300005;
inline constexpr int32_t kIdLutImplementationType = 300006;
inline constexpr int32_t kIdLutInBits = 300007;
inline constexpr int32_t kIdLutOutBits = 300008;
inline constexpr int32_t kIdLutValueRed = 300009;
inline constexpr int32_t kIdLutValueGreen = 300010;
inline constexpr int32_t kIdLutValueBlue = 300011;

// The tables of the colour applets: red, green, blue, in the order of the design writes
// and of the file's sections.
inline constexpr LutChannelTraits colourLutChannels[] = {
    {.parameter = kIdLutValueRed, .design = "LookupTable_R_LUTcontent", .section = "[red]", .fileId = 0},
    {.parameter = kIdLutValueGreen, .design = "LookupTable_G_LUTcontent", .section = "[green]", .fileId = 1},
    {.parameter = kIdLutValueBlue, .design = "LookupTable_B_LUTcontent", .section = "[blue]", .fileId = 2},
};

// The one table of the gray applets.
inline constexpr LutChannelTraits grayLutChannels[] = {
    {.parameter = kIdLutValue, .design = "LookupTable_LookupTable_LUTcontent", .section = "[gray]", .fileId = 3},
};

// Nodes of the processing values, in the order their access is switched.
inline constexpr int32_t lutProcessingNodes[] = {kIdProcessingGain, kIdProcessingGamma, kIdProcessingOffset,
                                                 kIdProcessingInvert};

// The SDK parameters the routines read from the cache or whose nodes they switch.
struct LutParameterIds {
    int32_t type;        // FG_LUT_TYPE
    int32_t enable;      // FG_LUT_ENABLE; 0 for an applet without the switch
    int32_t customFile;  // FG_LUT_CUSTOM_FILE
    int32_t offset;      // FG_PROCESSING_OFFSET
    int32_t gain;        // FG_PROCESSING_GAIN
    int32_t gamma;       // FG_PROCESSING_GAMMA
    int32_t invert;      // FG_PROCESSING_INVERT
};

// The ids of an applet without the FG_LUT_ENABLE switch, and of one with it.
inline constexpr LutParameterIds lutParameterIds{.type = kIdLutType,
                                                 .enable = 0,
                                                 .customFile = kIdLutCustomFile,
                                                 .offset = kIdProcessingOffset,
                                                 .gain = kIdProcessingGain,
                                                 .gamma = kIdProcessingGamma,
                                                 .invert = kIdProcessingInvert};
inline constexpr LutParameterIds lutParameterIdsWithSwitch{.type = kIdLutType,
                                                           .enable = kIdLutEnable,
                                                           .customFile = kIdLutCustomFile,
                                                           .offset = kIdProcessingOffset,
                                                           .gain = kIdProcessingGain,
                                                           .gamma = kIdProcessingGamma,
                                                           .invert = kIdProcessingInvert};

// What a run of entries that the design refuses leaves behind. The cache always gets the
// run's old entries back; RestoreCacheAndDesign also writes them back to the design, as
// far as the host takes them, for a host that may have taken part of the run before it
// refused (a refusal of that second write is not reported: the first code is).
enum class RefusedRunRule { RestoreCache, RestoreCacheAndDesign };

// The lookup-table model of an applet: three colour tables or one gray table, the bits
// in and out, with or without the switch. The number of channels and the entries per
// channel are those of the definition (lutChannelCount, lutSize), which size the cache;
// `channels` lists them in design-write and file order. A one-channel applet reads and
// writes a one-channel ("[gray]") file.
struct LookupTableTraits {
    std::span<const LutChannelTraits> channels;
    int32_t inBits;               // table index bits: 2^inBits entries per channel
    int32_t outBits;              // entry bits: entries 0 .. 2^outBits - 1
    int32_t implementationType;   // FG_LUT_IMPLEMENTATION_TYPE
    LutParameterIds ids;
    // Nodes made writable for the processing type (and, with the switch, the table on)
    // and read only otherwise, in the order they are switched.
    std::span<const int32_t> processingNodes;
    double gainMax = 16384.0;  // largest FG_PROCESSING_GAIN
    RefusedRunRule refusedRun = RefusedRunRule::RestoreCache;

    // Entries of each channel: one per input value.
    constexpr uint32_t entries() const { return inBits >= 0 && inBits < 32 ? uint32_t{1} << inBits : 0; }
};

// The one gray table of 65536 entries, 16 bits in and 16 out, without the switch: every
// input value of a 16-bit gray pixel has its entry, so the gain reaches 65536. A run of
// up to the whole table goes to the design in one call; a refused one is put back in
// the design as well as in the cache.
inline constexpr LookupTableTraits gray64kLookupTable{
    .channels = grayLutChannels,
    .inBits = 16,
    .outBits = 16,
    .implementationType = 0,
    .ids = lutParameterIds,
    .processingNodes = lutProcessingNodes,
    .gainMax = 65536.0,
    .refusedRun = RefusedRunRule::RestoreCacheAndDesign,
};

// Largest entry value of a table with outBits bits.
constexpr uint32_t lutMaxValue(int32_t outBits) {
    return outBits >= 32 ? UINT32_MAX : (uint32_t{1} << outBits) - 1u;
}

// Fills 2^inBits entries of the table (at most table.size()) with the processing curve:
// x = (i / (n - 1) + offset) * gain; 0 for x < 0, else x^(1/gamma) scaled to the output
// range and rounded; inverted when invert is 1; clamped to 0 .. 2^outBits - 1.
void computeGammaLut(std::span<uint32_t> table, int32_t inBits, int32_t outBits, double gain, double gamma,
                     double offset, int32_t invert);

// The process's tables from the processing values, when its LUT type is processing;
// written channel by channel, each in one range write. On a refused write the cache
// keeps the tables it had and the channels already written get them back.
void writeLut(FgGwWrapperImpl& applet, int32_t process);
// The process's tables from a lookup-table file, when its LUT type is custom and the
// name is not empty: -2076 for a missing file, -5001 for one that cannot be read, is
// not whole and well formed (LutFile::readChannelsExactly) or holds a value outside the
// entry range. A file of n entries per channel sets entries 0 to n - 1, the others keep
// their values; a file of more entries than the table gives it its first rows. Written as writeLut writes; the cache changes only when every channel
// reached the design.
void loadLutFile(FgGwWrapperImpl& applet, int32_t process, const char* fileName);
// Writes the process's cached tables to a file (nothing for an empty name); -5001 when
// it cannot be written.
void saveLutFile(FgGwWrapperImpl& applet, int32_t process, const char* fileName);

// Binding routines.
// FG_LUT_TYPE: the tables from the user file or the processing values, then the access
// of the custom file and processing nodes.
void applyLutType(const ParameterAccess&, const SetValue&);
// FG_LUT_ENABLE: the processing nodes' access, then the value to `design` (type code 2).
// A refused write keeps the access already set.
void applyLutEnable(const ParameterAccess&, const SetValue&);
void applyLutCustomFile(const ParameterAccess&, const SetValue&);
void applyLutSaveFile(const ParameterAccess&, const SetValue&);
void applyProcessing(const ParameterAccess&, const SetValue&);  // offset, gain, gamma, invert
// FG_LUT_VALUE_ rows: `constant` is the channel index. Element records, or range records
// of value type 1, 2 or 4098 (32-bit values). A run is checked whole (place, value type,
// every value) before anything is cached or written; a refused one is undone as the
// traits' refusedRun says.
void checkLutValue(const ParameterAccess&, const SetValue&);
void applyLutValue(const ParameterAccess&, const SetValue&);
void getLutValue(const ParameterAccess&, void* out, bool range);
// White-balance coefficient: the double to `design`, type code 5.
void applyWhiteBalance(const ParameterAccess&, const SetValue&);

// Working storage of the family, kept with the applet object.
struct LookupTableState : FamilyStateOf<LookupTableState> {
    std::vector<uint32_t> scratch;  // a computed table on its way to the design
};

}  // namespace korv::applet
