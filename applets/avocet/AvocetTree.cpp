#include "AreaTree.h"
#include "AvocetEntryLists.h"
#include "AvocetTables.h"
#include "RowBlocks.h"

namespace korv::avocet {

namespace {

using enum TreeNodeKind;

// What the shared rows take from this applet.
constexpr area::TreeRowConstants treeRowConstants{
    .pixelFormat = &rgbPixelFormatList,
    .cxpTriggerPacketMode = &cxpPacketModeList,
    .vantagePoint = &vantagePointList,
    .yesNo = &yesNoList,
    .onOff = &onOffList,
    .apply = &applyList,
    .lutType = &lutTypeList,
    .lutImplementation = &lutImplementationList,
    .format = &colorFormatList,
    .bitAlignment = &bitAlignmentList,
    .imageSource = &imageSourceList,
    .simulatorPattern = &simulatorPatternList,
    .simulatorSpeedMode = &simulatorSpeedModeList,
    .simulatorTriggerMode = &simulatorTriggerModeList,
    .triggerInputSource = &triggerInputSourceList,
    .polarity = &polarityList,
    .softwareTriggerBusy = &busyFlagList,
    .pulseGenerator = &pulseGeneratorList,
    .areaTriggerMode = &areaTriggerModeList,
    .triggerState = &triggerStateList,
    .outputSource = &outputSourceList,
    .lineFrame = &lineFrameList,
    .processingGainMax = 16384,
};

// The one port's rows: RGB lines of up to 65536 pixels (49152 at the right vantage points).
constexpr const auto& rows = area::rgbTreeRows<treeRowConstants>;

}  // namespace

constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::avocet
