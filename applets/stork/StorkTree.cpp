// stork's parameter-information tree of a port, in creation order; both ports get the same rows.
// Some category names hold a '/' ("Digital I/O"); a path joins the names with '/' all the
// same and is only ever compared whole.
#include "StorkEntryLists.h"
#include "StorkTables.h"
#include "LineScanTreeRows.h"
#include "RowBlocks.h"

namespace korv::stork {

namespace {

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
    .limits = {.minWidth = 12, .widthStep = 4, .simulatorMaxWidth = 393264, .processingGainMax = 16384}};

constexpr auto rows = joinRows(linescan::imageTreeRows<kTree>,
                               linescan::triggerTreeRows<kTree>,
                               linescan::colourLookupTableTreeRows,
                               linescan::processingAndMiscellaneousTreeRows<kTree>);

}  // namespace

constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::stork
