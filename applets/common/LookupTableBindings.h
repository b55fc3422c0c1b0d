#pragma once
// The rows of the lookup tables and of the processing that computes them, shared by
// every applet. What differs between applets is data: the LookupTableTraits (three
// colour tables or one gray table, their bits, the FG_LUT_ENABLE switch or none, the
// largest gain) and the entry lists the rows accept. White balance is not part of these
// rows.
#include <array>
#include <cstddef>

#include "LookupTable.h"
#include "ParameterBinding.h"
#include "RowBlocks.h"  // joinRows: the rows of a family, then an applet's own (white balance)

namespace korv::applet {

struct LookupTableRowConstants {
    const LookupTableTraits& traits;
    const EntryList* onOff;    // FG_LUT_ENABLE and FG_PROCESSING_INVERT
    const EntryList* lutType;  // FG_LUT_TYPE
};

namespace lookup_table {

template <const LookupTableRowConstants& c>
consteval auto makeRows() {
    constexpr bool hasSwitch = c.traits.ids.enable != 0;
    constexpr size_t channels = c.traits.channels.size();
    std::array<ParameterBinding, 10 + channels + (hasSwitch ? 1 : 0)> rows{};
    size_t k = 0;
    if constexpr (hasSwitch)
        rows[k++] = {.id = c.traits.ids.enable, .apply = applyLutEnable, .entries = c.onOff,
                     .design = "LookupTable_EnableLUT_Value"};
    rows[k++] = {.id = c.traits.ids.type, .apply = applyLutType, .entries = c.lutType};
    rows[k++] = {.id = kIdLutImplementationType, .get = getConstant, .constant = c.traits.implementationType};
    rows[k++] = {.id = kIdLutInBits, .get = getConstant, .constant = c.traits.inBits};
    rows[k++] = {.id = kIdLutOutBits, .get = getConstant, .constant = c.traits.outBits};
    // The routines find their channel by its index in the traits.
    for (size_t channel = 0; channel < channels; ++channel)
        rows[k++] = {.id = c.traits.channels[channel].parameter, .apply = applyLutValue, .check = checkLutValue,
                     .get = getLutValue, .constant = static_cast<int64_t>(channel)};
    rows[k++] = {.id = c.traits.ids.customFile, .apply = applyLutCustomFile};
    rows[k++] = {.id = kIdLutSaveFile, .apply = applyLutSaveFile};
    rows[k++] = {.id = c.traits.ids.offset, .apply = applyProcessing, .dmin = -1.0, .dmax = 1.0};
    rows[k++] = {.id = c.traits.ids.gain, .apply = applyProcessing, .dmin = 0.0, .dmax = c.traits.gainMax};
    rows[k++] = {.id = c.traits.ids.gamma, .apply = applyProcessing, .dmin = -1000.0, .dmax = 1000.0};
    rows[k++] = {.id = c.traits.ids.invert, .apply = applyProcessing, .entries = c.onOff};
    if (k != rows.size()) throw "every row of the table is filled";  // stops the compilation
    return rows;
}

}  // namespace lookup_table

template <const LookupTableRowConstants& c>
inline constexpr auto lookupTableRows = lookup_table::makeRows<c>();

}  // namespace korv::applet
