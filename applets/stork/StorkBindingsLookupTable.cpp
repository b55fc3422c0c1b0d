// stork's lookup tables (three channels of 14 to 16 bits per process behind the
// FG_LUT_ENABLE switch), processing and RGB white balance.
#include "LookupTableBindings.h"
#include "StorkEntryLists.h"
#include "StorkTables.h"

namespace korv::stork {

namespace {
constexpr LookupTableRowConstants kRows{
    .traits = colourLookupTableWithSwitch, .onOff = &onOffList, .lutType = &lutTypeList};
}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = lookupTableBindingSet<kRows, rgbWhiteBalanceRows>;
const LookupTableTraits lookupTableTraits = kRows.traits;

}  // namespace korv::stork
