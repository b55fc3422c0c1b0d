
#include "GodwitEntryLists.h"
#include "GodwitTables.h"
#include "LineScanTreeRows.h"
#include "RowBlocks.h"

namespace korv::godwit {

namespace {

using enum TreeNodeKind;

// The lists, the ROI's granularity and the limits godwit's rows show.
constexpr linescan::LineScanTreeTraits kTree{
    .pixelFormat = &pixelFormatList,
    .cxpTriggerPacketMode = &cxpTriggerPacketModeList,
    .format = &formatList,
    .debugWriteFlag = &debugWriteFlagList,
    .simulatorSource = &simulatorSourceList,
    .simulatorSelectMode = &simulatorSelectModeList,
    .inputPolarity = &inputPolarityList,
    .signalPolarity = &signalPolarityList,
    .imageTriggerBusy = &imageTriggerBusyList,
    .outputSource = &lineOutputSourceList,
    .analyzerSource = &lineAnalyzerSourceList,
    .minWidth = 12, .widthStep = 4, .simulatorMaxWidth = 393264, .processingGainMax = 16384};

// The lookup table's switch, type and one table per colour.
constexpr TreeRow lookupTableRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Enabled", .parameterName = "FG_LUT_ENABLE", .id = 12030, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = &lutTypeList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Red LUT Values", .parameterName = "FG_LUT_VALUE_RED", .id = 300009, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Green LUT Values", .parameterName = "FG_LUT_VALUE_GREEN", .id = 300010, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Blue LUT Values", .parameterName = "FG_LUT_VALUE_BLUE", .id = 300011, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
};

// The one port's rows. Within a category its sub-categories come first, each followed by
// its own rows, then the category's own nodes.
constexpr auto rows = joinRows(linescan::imageTreeRows<kTree>,
                               linescan::triggerTreeRows<kTree>,
                               linescan::whiteBalanceTreeRows,
                               linescan::lookupTablePropertiesTreeRows,
                               lookupTableRows,
                               linescan::processingAndMiscellaneousTreeRows<kTree>);

}  // namespace

constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::godwit
