#include "StorkEntryLists.h"

#include "StorkTables.h"

namespace korv::stork {

namespace {

// Every array once, in the order of the enumeration tables: 26 lists, 142 records.
// A symbol that two lists share always carries the same value.
constexpr EntryList allEntryLists[] = {
    yesNoList,
    onOffList,
    applyList,
    debugWriteFlagList,
    rgbPixelFormatList,
    cxpTriggerPacketModeList,
    vantagePointList,
    colorFormatList,
    bitAlignmentList,
    imageSourceList,
    simulatorPatternList,
    simulatorSpeedModeList,
    simulatorTriggerModeList,
    lutTypeList,
    lutImplementationList,
    lineTriggerModeList,
    triggerInputSourceList,
    inputPolarityList,
    shaftEncoderModeList,
    shaftEncoderLeadingList,
    lowHighList,
    imageTriggerModeList,
    busyFlagList,
    imageTriggerInputSourceList,
    signalSourceList,
    analyzerSignalSourceList,
};

}  // namespace

constinit const std::span<const EntryList> entryLists{allEntryLists};

}  // namespace korv::stork
