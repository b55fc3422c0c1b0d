// dunlin's lookup table: one gray table of 65536 entries, 16 bits in and out, without
// the FG_LUT_ENABLE switch, and its processing. No white balance.
#include "DunlinEntryLists.h"
#include "DunlinTables.h"
#include "LookupTableBindings.h"

namespace korv::dunlin {

namespace {

constexpr LookupTableTraits kTraits{
    .channels = grayLutChannels,
    .inBits = 16,
    .outBits = 16,
    .implementationType = 0,
    .ids = lutParameterIds,
    .processingNodes = lutProcessingNodes,
};

constexpr LookupTableRowConstants kRows{.traits = kTraits, .onOff = &onOffList, .lutType = &lutTypeList};

}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = lookupTableRows<kRows>;
const LookupTableTraits lookupTableTraits = kTraits;

}  // namespace korv::dunlin
