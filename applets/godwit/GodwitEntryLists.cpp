#include "GodwitEntryLists.h"

#include "GodwitTables.h"

namespace korv::godwit {

constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
constexpr EntryList onOffList{"onOffTable", onOffTable};
constexpr EntryList applyList{"applyTable", applyTable};
constexpr EntryList debugWriteFlagList{"debugWriteFlagTable", debugWriteFlagTable};
constexpr EntryList pixelFormatList{"pixelFormatTable", pixelFormatTable};
constexpr EntryList cxpTriggerPacketModeList{"cxpTriggerPacketModeTable", cxpTriggerPacketModeTable};
constexpr EntryList vantagePointList{"vantagePointTable", vantagePointTable};
constexpr EntryList formatList{"formatTable", formatTable};
constexpr EntryList bitAlignmentList{"bitAlignmentTable", bitAlignmentTable};
constexpr EntryList simulatorSourceList{"simulatorSourceTable", simulatorSourceTable};
constexpr EntryList simulatorPatternList{"simulatorPatternTable", simulatorPatternTable};
constexpr EntryList simulatorSelectModeList{"simulatorSelectModeTable", simulatorSelectModeTable};
constexpr EntryList simulatorTriggerModeList{"simulatorTriggerModeTable", simulatorTriggerModeTable};
constexpr EntryList lutTypeList{"lutTypeTable", lutTypeTable};
constexpr EntryList lutImplementationList{"lutImplementationTable", lutImplementationTable};
constexpr EntryList lineTriggerModeList{"lineTriggerModeTable", lineTriggerModeTable};
constexpr EntryList triggerInputSourceList{"triggerInputSourceTable", triggerInputSourceTable};
constexpr EntryList inputPolarityList{"inputPolarityTable", inputPolarityTable};
constexpr EntryList shaftEncoderModeList{"shaftEncoderModeTable", shaftEncoderModeTable};
constexpr EntryList shaftEncoderLeadingList{"shaftEncoderLeadingTable", shaftEncoderLeadingTable};
constexpr EntryList signalPolarityList{"signalPolarityTable", signalPolarityTable};
constexpr EntryList imageTriggerModeList{"imageTriggerModeTable", imageTriggerModeTable};
constexpr EntryList imageTriggerBusyList{"imageTriggerBusyTable", imageTriggerBusyTable};
constexpr EntryList imageTriggerInputSourceList{"imageTriggerInputSourceTable", imageTriggerInputSourceTable};
constexpr EntryList lineOutputSourceList{"lineOutputSourceTable_single", lineOutputSourceTable_single};
constexpr EntryList lineAnalyzerSourceList{"lineAnalyzerSourceTable_single", lineAnalyzerSourceTable_single};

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
