// avocet's lookup tables (three channels of 14 to 16 bits behind the
// FG_LUT_ENABLE switch), processing and RGB white balance.
#include "AvocetEntryLists.h"
#include "AvocetTables.h"
#include "LookupTableBindings.h"

namespace korv::avocet {

namespace {
constexpr LookupTableRowConstants kRows{
    .traits = colourLookupTableWithSwitch, .onOff = &onOffList, .lutType = &lutTypeList};
}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = lookupTableBindingSet<kRows, rgbWhiteBalanceRows>;
const LookupTableTraits lookupTableTraits = kRows.traits;

}  // namespace korv::avocet
