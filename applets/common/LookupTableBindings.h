#pragma once
// The rows of the lookup tables and of the processing that computes them, shared by
// every applet. What differs between applets is data: the LookupTableTraits (three
// colour tables or one gray table, their bits, the FG_LUT_ENABLE switch or none, the
// largest gain), the entry lists the rows accept and the white-balance rows of the
// colour applets, which follow the family's rows.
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

namespace lookup_table {

// A table model of 14 bits in.
constexpr LookupTableTraits model14Bit(std::span<const LutChannelTraits> channels, int32_t outBits,
                                       const LutParameterIds& ids) {
    return {.channels = channels,
            .inBits = 14,
            .outBits = outBits,
            .implementationType = 0,
            .ids = ids,
            .processingNodes = lutProcessingNodes};
}

// SDK ids of the white-balance coefficients.
inline constexpr int32_t kScalingFactorRed = 13000;
inline constexpr int32_t kScalingFactorBlue = 13010;
inline constexpr int32_t kScalingFactorGreen = 13030;
// Largest white-balance coefficient: 4095 / 1024.
inline constexpr double kScalingFactorMax = 3.9990234375;

constexpr ParameterBinding whiteBalanceRow(int32_t id, const char* design) {
    return {.id = id, .apply = applyWhiteBalance, .dmin = 0.0, .dmax = kScalingFactorMax, .design = design};
}

}  // namespace lookup_table

// The lookup-table models of the applets besides gray64kLookupTable: three colour tables
// of 14 bits in and 16 out behind the FG_LUT_ENABLE switch; three of 14 bits in and out
// without it (the Bayer applets); one gray table of 14 bits in and 16 out behind it.
inline constexpr LookupTableTraits colourLookupTableWithSwitch =
    lookup_table::model14Bit(colourLutChannels, 16, lutParameterIdsWithSwitch);
inline constexpr LookupTableTraits colour14BitLookupTable =
    lookup_table::model14Bit(colourLutChannels, 14, lutParameterIds);
inline constexpr LookupTableTraits grayLookupTableWithSwitch =
    lookup_table::model14Bit(grayLutChannels, 16, lutParameterIdsWithSwitch);

// White balance of the RGB applets, in the design's WhiteBalance block.
inline constexpr ParameterBinding rgbWhiteBalanceRows[] = {
    lookup_table::whiteBalanceRow(lookup_table::kScalingFactorRed, "WhiteBalance_White_RedCoefficient"),
    lookup_table::whiteBalanceRow(lookup_table::kScalingFactorBlue, "WhiteBalance_White_BlueCoefficient"),
    lookup_table::whiteBalanceRow(lookup_table::kScalingFactorGreen, "WhiteBalance_White_GreenCoefficient"),
};
// White balance of the Bayer applets, in the design's Bayer block.
inline constexpr ParameterBinding bayerWhiteBalanceRows[] = {
    lookup_table::whiteBalanceRow(lookup_table::kScalingFactorGreen, "Bayer_White_GreenCoefficient"),
    lookup_table::whiteBalanceRow(lookup_table::kScalingFactorRed, "Bayer_White_RedCoefficient"),
    lookup_table::whiteBalanceRow(lookup_table::kScalingFactorBlue, "Bayer_White_BlueCoefficient"),
};

// An applet's whole lookup-table family: the rows for its model and lists, then its
// white-balance rows, if it has any.
template <const LookupTableRowConstants& c, const auto&... whiteBalance>
inline constexpr auto lookupTableBindingSet = joinRows(lookupTableRows<c>, whiteBalance...);

}  // namespace korv::applet
