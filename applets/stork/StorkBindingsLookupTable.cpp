// stork's lookup tables (three channels of 14 to 16 bits per process behind the
// FG_LUT_ENABLE switch), processing and RGB white balance.
#include "LookupTable.h"
#include "StorkEntryLists.h"
#include "StorkTables.h"

namespace korv::stork {

namespace {

// The white-balance ids 13000, 13010 and 13030 are the same as plover's. kLutSaveFile is the only
// id here that does not go into kTraits.ids.
constexpr int32_t kLutEnable = 12030;
constexpr int32_t kLutType = 110017;
constexpr int32_t kLutCustomFile = 300000;
constexpr int32_t kLutSaveFile = 110021;
constexpr int32_t kLutImplementationType = 300006;
constexpr int32_t kLutInBits = 300007;
constexpr int32_t kLutOutBits = 300008;
constexpr int32_t kLutValueRed = 300009;
constexpr int32_t kLutValueGreen = 300010;
constexpr int32_t kLutValueBlue = 300011;
constexpr int32_t kProcessingGain = 300002;
constexpr int32_t kProcessingGamma = 300003;
constexpr int32_t kProcessingOffset = 300004;
constexpr int32_t kProcessingInvert = 300005;
constexpr int32_t kScalingFactorRed = 13000;
constexpr int32_t kScalingFactorBlue = 13010;
constexpr int32_t kScalingFactorGreen = 13030;

// Red, green, blue: the order of the design writes and of the file's sections.
constexpr LutChannelTraits kChannels[] = {
    {.design = "LookupTable_R_LUTcontent", .section = "[red]", .fileId = 0},
    {.design = "LookupTable_G_LUTcontent", .section = "[green]", .fileId = 1},
    {.design = "LookupTable_B_LUTcontent", .section = "[blue]", .fileId = 2},
};

// Gain, gamma, offset, invert: this order differs from the order of the processing rows in the
// table below, which starts with offset.
constexpr int32_t kProcessingNodes[] = {kProcessingGain, kProcessingGamma, kProcessingOffset, kProcessingInvert};

// The in and out bit widths of 14 and 16 are read back by the getConstant rows below, so the
// reported widths follow kTraits and change with it.
constexpr LookupTableTraits kTraits{
    .channels = kChannels,
    .inBits = 14,
    .outBits = 16,
    .implementationType = 0,
    .ids = {.type = kLutType,
            .enable = kLutEnable,
            .customFile = kLutCustomFile,
            .offset = kProcessingOffset,
            .gain = kProcessingGain,
            .gamma = kProcessingGamma,
            .invert = kProcessingInvert},
    .processingNodes = kProcessingNodes,
};

// Largest white-balance coefficient: 4095 / 1024.
constexpr double kScalingFactorMax = 3.9990234375;

// The three value rows pass .constant 0, 1 and 2, matching the index and fileId of red, green and
// blue in kChannels; changing one without the other mixes up colours. Offset is accepted from −1
// to 1, gain from 0 to 16384 and gamma from −1000 to 1000. The white-balance rows run red, blue,
// green, unlike plover's green, red, blue, and every coefficient stays within 0 to
// kScalingFactorMax.
constexpr ParameterBinding rows[] = {
    {.id = kLutEnable, .apply = applyLutEnable, .entries = &onOffList, .design = "LookupTable_EnableLUT_Value"},
    {.id = kLutType, .apply = applyLutType, .entries = &lutTypeList},
    {.id = kLutImplementationType, .get = getConstant, .constant = kTraits.implementationType},
    {.id = kLutInBits, .get = getConstant, .constant = kTraits.inBits},
    {.id = kLutOutBits, .get = getConstant, .constant = kTraits.outBits},
    {.id = kLutValueRed, .apply = applyLutValue, .check = checkLutValue, .get = getLutValue, .constant = 0},
    {.id = kLutValueGreen, .apply = applyLutValue, .check = checkLutValue, .get = getLutValue, .constant = 1},
    {.id = kLutValueBlue, .apply = applyLutValue, .check = checkLutValue, .get = getLutValue, .constant = 2},
    {.id = kLutCustomFile, .apply = applyLutCustomFile},
    {.id = kLutSaveFile, .apply = applyLutSaveFile},
    {.id = kProcessingOffset, .apply = applyProcessing, .dmin = -1.0, .dmax = 1.0},
    {.id = kProcessingGain, .apply = applyProcessing, .dmin = 0.0, .dmax = 16384.0},
    {.id = kProcessingGamma, .apply = applyProcessing, .dmin = -1000.0, .dmax = 1000.0},
    {.id = kProcessingInvert, .apply = applyProcessing, .entries = &onOffList},
    {.id = kScalingFactorRed, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax,
     .design = "WhiteBalance_White_RedCoefficient"},
    {.id = kScalingFactorBlue, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax,
     .design = "WhiteBalance_White_BlueCoefficient"},
    {.id = kScalingFactorGreen, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax,
     .design = "WhiteBalance_White_GreenCoefficient"},
};

}  // namespace

// The span views the rows array in the unnamed namespace.
const std::span<const ParameterBinding> lookupTableBindings = rows;
// A copy of kTraits, so the limits read at run time equal those used by the getConstant rows.
const LookupTableTraits lookupTableTraits = kTraits;

}  // namespace korv::stork
