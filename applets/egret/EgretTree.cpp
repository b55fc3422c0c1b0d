/*
 * Hands the shared RGB area rows the entry lists of EgretEntryLists.cpp and a processing gain
 * limit of 16384, and publishes the rows built from them as tree. rgbTreeRows takes
 * treeRowConstants as a template argument, so every pointer must name an object with static
 * storage. activeLevelList fills the polarity slot, busyFlagList the software-trigger-busy slot
 * and writeFlagList the line-frame slot.
 */
#include "AreaTree.h"
#include "EgretEntryLists.h"
#include "EgretTables.h"
#include "RowBlocks.h"

namespace korv::egret {

namespace {

using enum TreeNodeKind;

// What the shared rows take from this applet.
constexpr area::TreeRowConstants treeRowConstants{
    .pixelFormat = &rgbPixelFormatList,
    .cxpTriggerPacketMode = &cxpTriggerPacketModeList,
    .vantagePoint = &vantagePointList,
    .yesNo = &yesNoList,
    .onOff = &onOffList,
    .apply = &applyList,
    .lutType = &lutTypeList,
    .lutImplementation = &lutImplementationList,
    .format = &colourFormatList,
    .bitAlignment = &bitAlignmentList,
    .imageSource = &imageSourceList,
    .simulatorPattern = &simulatorPatternList,
    .simulatorSpeedMode = &simulatorSpeedModeList,
    .simulatorTriggerMode = &simulatorTriggerModeList,
    .triggerInputSource = &triggerInputSourceList,
    .polarity = &activeLevelList,
    .softwareTriggerBusy = &busyFlagList,
    .pulseGenerator = &pulseGeneratorList,
    .areaTriggerMode = &areaTriggerModeList,
    .areaTriggerModeSync = &areaTriggerModeSyncList,
    .triggerState = &triggerStateList,
    .outputSource = &outputSourceList,
    .lineFrame = &writeFlagList,
    .processingGainMax = 16384,
};

// Both ports get these rows; only FG_AREATRIGGERMODE lists more modes in port 1.
constexpr const auto& rows = area::rgbTreeRows<treeRowConstants>;

}  // namespace

// constinit gives the span static initialization, so code reading tree during other static
// initialization never finds it empty.
constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::egret
