// ibis's lookup table: one gray table of 14 to 16 bits per process behind the
// FG_LUT_ENABLE switch, and the processing that computes it. No white balance.
#include "IbisEntryLists.h"
#include "IbisTables.h"
#include "LookupTableBindings.h"

namespace korv::ibis {

namespace {
constexpr LookupTableRowConstants kRows{
    .traits = grayLookupTableWithSwitch, .onOff = &onOffList, .lutType = &lutTypeList};
}  // namespace

const std::span<const ParameterBinding> lookupTableBindings = lookupTableBindingSet<kRows>;
const LookupTableTraits lookupTableTraits = kRows.traits;

}  // namespace korv::ibis
