// crane's lookup table: one gray table of 14 to 16 bits per process behind the
// FG_LUT_ENABLE switch, and the processing that computes it. No white balance.
#include "CraneEntryLists.h"
#include "CraneTables.h"
#include "LookupTableBindings.h"

namespace korv::crane {

namespace {

constexpr LookupTableTraits kTraits{
    .channels = grayLutChannels,
    .inBits = 14,
    .outBits = 16,
    .implementationType = 0,
    .ids = lutParameterIdsWithSwitch,
    .processingNodes = lutProcessingNodes,
};

constexpr LookupTableRowConstants kRows{.traits = kTraits, .onOff = &onOffList, .lutType = &lutTypeList};

}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = lookupTableRows<kRows>;
const LookupTableTraits lookupTableTraits = kTraits;

}  // namespace korv::crane
