// heron's lookup tables (three channels of 14 to 14 bits per process), processing and
// white balance.
#include "HeronEntryLists.h"
#include "HeronTables.h"
#include "LookupTableBindings.h"

namespace korv::heron {

namespace {
constexpr LookupTableRowConstants kRows{.traits = colour14BitLookupTable, .onOff = &onOffList, .lutType = &lutTypeList};
}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = lookupTableBindingSet<kRows, bayerWhiteBalanceRows>;
const LookupTableTraits lookupTableTraits = kRows.traits;

}  // namespace korv::heron
