
#include "CraneEntryLists.h"
#include "CraneTables.h"
#include "LineScanTreeRows.h"
#include "RowBlocks.h"

namespace korv::crane {

namespace {

using enum TreeNodeKind;

// The lists, the ROI's granularity and the limits crane's rows show.
constexpr linescan::LineScanTreeTraits kTree{
    .pixelFormat = &monoFormatList,
    .cxpTriggerPacketMode = &cxpPacketModeList,
    .format = &grayFormatList,
    .debugWriteFlag = &lineFrameList,
    .simulatorSource = &imageSourceList,
    .simulatorSelectMode = &simulatorSpeedModeList,
    .inputPolarity = &lineInputPolarityList,
    .signalPolarity = &lowHighList,
    .imageTriggerBusy = &busyFlagList,
    .outputSource = &lineOutputSourceList,
    .analyzerSource = &signalSourceList,
    .limits = {.minWidth = 8, .widthStep = 8, .simulatorMaxWidth = 131088, .processingGainMax = 16384}};

// The lookup table's switch, type and the one gray table.
constexpr TreeRow lookupTableRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Enabled", .parameterName = "FG_LUT_ENABLE", .id = 12030, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = &lutTypeList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "LUT Values", .parameterName = "FG_LUT_VALUE", .id = 300001, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
};

// Both ports get these rows. Category names may hold '/' ("Digital I/O"); paths are
// matched whole, never split.
constexpr auto rows = joinRows(linescan::imageTreeRows<kTree>,
                               linescan::triggerTreeRows<kTree>,
                               linescan::lookupTablePropertiesTreeRows,
                               lookupTableRows,
                               linescan::processingAndMiscellaneousTreeRows<kTree>);

}  // namespace

constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::crane
