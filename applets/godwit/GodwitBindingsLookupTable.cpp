// godwit's lookup tables (three channels of 14 to 16 bits behind the FG_LUT_ENABLE
// switch), processing and RGB white balance.
#include "GodwitEntryLists.h"
#include "GodwitTables.h"
#include "LookupTableBindings.h"

namespace korv::godwit {

namespace {
constexpr LookupTableRowConstants kRows{
    .traits = colourLookupTableWithSwitch, .onOff = &onOffList, .lutType = &lutTypeList};
}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = lookupTableBindingSet<kRows, rgbWhiteBalanceRows>;
const LookupTableTraits lookupTableTraits = kRows.traits;

}  // namespace korv::godwit
