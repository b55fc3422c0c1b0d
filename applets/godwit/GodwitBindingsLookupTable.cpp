// godwit's lookup tables (three channels of 14 to 16 bits behind the FG_LUT_ENABLE
// switch), processing and RGB white balance.
#include "GodwitEntryLists.h"
#include "GodwitTables.h"
#include "LookupTableBindings.h"

namespace korv::godwit {

namespace {

// Ids of the three white-balance coefficients, used only by whiteBalanceRows; the lookup-table ids
// come from lutParameterIdsWithSwitch.
constexpr int32_t kScalingFactorRed = 13000;
constexpr int32_t kScalingFactorBlue = 13010;
constexpr int32_t kScalingFactorGreen = 13030;

// A 14-bit input gives 2^14 = 16384 entries per channel, the lutSize in GodwitDefinition.cpp, and
// the 16-bit output matches formatTraits.processingBits.
constexpr LookupTableTraits kTraits{
    .channels = colourLutChannels,
    .inBits = 14,
    .outBits = 16,
    .implementationType = 0,
    .ids = lutParameterIdsWithSwitch,
    .processingNodes = lutProcessingNodes,
};

constexpr LookupTableRowConstants kRows{.traits = kTraits, .onOff = &onOffList, .lutType = &lutTypeList};

// Largest white-balance coefficient: 4095 / 1024.
constexpr double kScalingFactorMax = 3.9990234375;

constexpr ParameterBinding whiteBalanceRows[] = {
    {.id = kScalingFactorRed, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax,
     .design = "WhiteBalance_White_RedCoefficient"},
    {.id = kScalingFactorBlue, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax,
     .design = "WhiteBalance_White_BlueCoefficient"},
    {.id = kScalingFactorGreen, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax,
     .design = "WhiteBalance_White_GreenCoefficient"},
};

// Lookup-table rows first, then the three white-balance rows, joined into one array that
// lookupTableBindings spans.
constexpr auto rows = joinRows(lookupTableRows<kRows>, whiteBalanceRows);

}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = rows;
// Holds the same traits the rows were built from, so the definition's lookupTable pointer agrees
// with the bindings on channels and bit widths.
const LookupTableTraits lookupTableTraits = kTraits;

}  // namespace korv::godwit
