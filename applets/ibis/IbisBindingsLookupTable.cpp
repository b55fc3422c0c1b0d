// ibis's lookup table: one gray channel of 14 to 16 bits per process behind the
// FG_LUT_ENABLE switch, and the processing that computes it. No white balance.
#include "IbisEntryLists.h"
#include "IbisTables.h"
#include "LookupTable.h"

namespace korv::ibis {

namespace {

constexpr int32_t kLutEnable = 12030;
constexpr int32_t kLutType = 110017;
constexpr int32_t kLutCustomFile = 300000;
constexpr int32_t kLutSaveFile = 110021;
constexpr int32_t kLutImplementationType = 300006;
constexpr int32_t kLutInBits = 300007;
constexpr int32_t kLutOutBits = 300008;
constexpr int32_t kLutValue = 300001;
constexpr int32_t kProcessingGain = 300002;
constexpr int32_t kProcessingGamma = 300003;
constexpr int32_t kProcessingOffset = 300004;
constexpr int32_t kProcessingInvert = 300005;

constexpr LutChannelTraits kChannels[] = {
    {.design = "LookupTable_LookupTable_LUTcontent", .section = "[gray]", .fileId = 3},
};

constexpr int32_t kProcessingNodes[] = {kProcessingGain, kProcessingGamma, kProcessingOffset, kProcessingInvert};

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

constexpr ParameterBinding rows[] = {
    {.id = kLutEnable, .apply = applyLutEnable, .entries = &onOffList, .design = "LookupTable_EnableLUT_Value"},
    {.id = kLutType, .apply = applyLutType, .entries = &lutTypeList},
    {.id = kLutImplementationType, .get = getConstant, .constant = kTraits.implementationType},
    {.id = kLutInBits, .get = getConstant, .constant = kTraits.inBits},
    {.id = kLutOutBits, .get = getConstant, .constant = kTraits.outBits},
    {.id = kLutValue, .apply = applyLutValue, .check = checkLutValue, .get = getLutValue, .constant = 0},
    {.id = kLutCustomFile, .apply = applyLutCustomFile},
    {.id = kLutSaveFile, .apply = applyLutSaveFile},
    {.id = kProcessingOffset, .apply = applyProcessing, .dmin = -1.0, .dmax = 1.0},
    {.id = kProcessingGain, .apply = applyProcessing, .dmin = 0.0, .dmax = 16384.0},
    {.id = kProcessingGamma, .apply = applyProcessing, .dmin = -1000.0, .dmax = 1000.0},
    {.id = kProcessingInvert, .apply = applyProcessing, .entries = &onOffList},
};

}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = rows;
const LookupTableTraits lookupTableTraits = kTraits;

}  // namespace korv::ibis
