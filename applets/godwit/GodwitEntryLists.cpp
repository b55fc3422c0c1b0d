#include "GodwitEntryLists.h"

#include "GodwitTables.h"

namespace korv::godwit {

namespace {

// In the order of the enum symbol table of Info: 26 lists, 128 records. A repeated symbol
// (the trigger input sources, ASYNC_TRIGGER, ASYNC_GATED, the signal sources) always
// carries the same value.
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

}  // namespace korv::godwit
