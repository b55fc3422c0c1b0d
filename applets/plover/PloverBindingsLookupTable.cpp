// plover's lookup tables (three channels of 14 to 14 bits), processing and white balance.
#include "LookupTableBindings.h"
#include "PloverEntryLists.h"
#include "PloverTables.h"

namespace korv::plover {

namespace {

constexpr int32_t kScalingFactorRed = 13000;
constexpr int32_t kScalingFactorBlue = 13010;
constexpr int32_t kScalingFactorGreen = 13030;

constexpr LookupTableTraits kTraits{
    .channels = colourLutChannels,
    .inBits = 14,
    .outBits = 14,
    .implementationType = 0,
    .ids = lutParameterIds,
    .processingNodes = lutProcessingNodes,
};

constexpr LookupTableRowConstants kRows{.traits = kTraits, .onOff = &onOffList, .lutType = &lutTypeList};

// Largest white-balance coefficient: 4095 / 1024.
constexpr double kScalingFactorMax = 3.9990234375;

constexpr ParameterBinding whiteBalanceRows[] = {
    {.id = kScalingFactorGreen, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax,
     .design = "Bayer_White_GreenCoefficient"},
    {.id = kScalingFactorRed, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax,
     .design = "Bayer_White_RedCoefficient"},
    {.id = kScalingFactorBlue, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax,
     .design = "Bayer_White_BlueCoefficient"},
};

// The shared lookup-table rows come first and the three white-balance rows follow, all in one
// array that lookupTableBindings views.
constexpr auto rows = joinRows(lookupTableRows<kRows>, whiteBalanceRows);

}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = rows;
const LookupTableTraits lookupTableTraits = kTraits;

}  // namespace korv::plover
