// plover's lookup tables (three channels of 14 to 14 bits), processing and white balance.
#include "LookupTableBindings.h"
#include "PloverEntryLists.h"
#include "PloverTables.h"

namespace korv::plover {

namespace {
constexpr LookupTableRowConstants kRows{.traits = colour14BitLookupTable, .onOff = &onOffList, .lutType = &lutTypeList};
}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = lookupTableBindingSet<kRows, bayerWhiteBalanceRows>;
const LookupTableTraits lookupTableTraits = kRows.traits;

}  // namespace korv::plover
