#include "DunlinEntryLists.h"

#include "DunlinTables.h"

namespace korv::dunlin {

namespace {

// In the order of the enum symbol table of Info: the one-camera line-scan lists with the
// gray pixel and output formats in place of godwit's colour ones; 26 lists, 128 records.
constexpr EntryList allEntryLists[] = {
    yesNoList,
    onOffList,
    applyList,
    debugWriteFlagList,
    pixelFormatList,
    cxpTriggerPacketModeList,
    vantagePointList,
    formatList,
    bitAlignmentList,
    simulatorSourceList,
    simulatorPatternList,
    simulatorSelectModeList,
    simulatorTriggerModeList,
    lutTypeList,
    lutImplementationList,
    lineTriggerModeList,
    triggerInputSourceList,
    inputPolarityList,
    shaftEncoderModeList,
    shaftEncoderLeadingList,
    signalPolarityList,
    imageTriggerModeList,
    imageTriggerBusyList,
    imageTriggerInputSourceList,
    lineOutputSourceList,
    lineAnalyzerSourceList,
};

}  // namespace

constinit const std::span<const EntryList> entryLists{allEntryLists};

}  // namespace korv::dunlin
