// dunlin's lookup table: one gray table of 65536 entries, 16 bits in and 16 out, without
// the FG_LUT_ENABLE switch, and the processing that computes it. No white balance.
#include "DunlinEntryLists.h"
#include "DunlinTables.h"
#include "LookupTableBindings.h"

namespace korv::dunlin {

namespace {
constexpr LookupTableRowConstants kRows{.traits = gray64kLookupTable, .onOff = &onOffList, .lutType = &lutTypeList};
}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = lookupTableRows<kRows>;
const LookupTableTraits lookupTableTraits = gray64kLookupTable;

}  // namespace korv::dunlin
