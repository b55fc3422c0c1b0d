// stork's parameter-information tree of a port, in creation order; both ports get the same rows.
// Some category names hold a '/' ("Digital I/O"); a path joins the names with '/' all the
// same and is only ever compared whole.
#include "StorkEntryLists.h"
#include "StorkTables.h"
#include "LineScanTreeRows.h"
#include "RowBlocks.h"

namespace korv::stork {

namespace {

using enum TreeNodeKind;

// The lists, the ROI's granularity and the limits stork's rows show.
constexpr linescan::LineScanTreeTraits kTree{
    .pixelFormat = &rgbPixelFormatList,
    .cxpTriggerPacketMode = &cxpTriggerPacketModeList,
    .format = &colorFormatList,
    .debugWriteFlag = &debugWriteFlagList,
    .simulatorSource = &imageSourceList,
    .simulatorSelectMode = &simulatorSpeedModeList,
    .inputPolarity = &inputPolarityList,
    .signalPolarity = &lowHighList,
    .imageTriggerBusy = &busyFlagList,
    .outputSource = &signalSourceList,
    .analyzerSource = &analyzerSignalSourceList,
    .minWidth = 12, .widthStep = 4, .simulatorMaxWidth = 393264, .processingGainMax = 16384};

// The lookup table's switch, type and one table per colour.
constexpr TreeRow lookupTableRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Enabled", .parameterName = "FG_LUT_ENABLE", .id = 12030, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = &lutTypeList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Red LUT Values", .parameterName = "FG_LUT_VALUE_RED", .id = 300009, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Green LUT Values", .parameterName = "FG_LUT_VALUE_GREEN", .id = 300010, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Blue LUT Values", .parameterName = "FG_LUT_VALUE_BLUE", .id = 300011, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
};

constexpr auto rows = joinRows(linescan::imageTreeRows<kTree>,
                               linescan::triggerTreeRows<kTree>,
                               linescan::whiteBalanceTreeRows,
                               linescan::lookupTablePropertiesTreeRows,
                               lookupTableRows,
                               linescan::processingAndMiscellaneousTreeRows<kTree>);

}  // namespace

constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::stork
