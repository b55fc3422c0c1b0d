#include "StorkEntryLists.h"

#include "StorkTables.h"

namespace korv::stork {

constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
constexpr EntryList onOffList{"onOffTable", onOffTable};
constexpr EntryList applyList{"applyTable", applyTable};
constexpr EntryList debugWriteFlagList{"debugWriteFlagTable", debugWriteFlagTable};
constexpr EntryList rgbPixelFormatList{"rgbPixelFormatTable", rgbPixelFormatTable};
constexpr EntryList cxpTriggerPacketModeList{"cxpTriggerPacketModeTable", cxpTriggerPacketModeTable};
constexpr EntryList vantagePointList{"vantagePointTable", vantagePointTable};
constexpr EntryList colorFormatList{"colorFormatTable", colorFormatTable};
constexpr EntryList bitAlignmentList{"bitAlignmentTable", bitAlignmentTable};
constexpr EntryList imageSourceList{"imageSourceTable", imageSourceTable};
constexpr EntryList simulatorPatternList{"simulatorPatternTable", simulatorPatternTable};
constexpr EntryList simulatorSpeedModeList{"simulatorSpeedModeTable", simulatorSpeedModeTable};
constexpr EntryList simulatorTriggerModeList{"simulatorTriggerModeTable", simulatorTriggerModeTable};
constexpr EntryList lutTypeList{"lutTypeTable", lutTypeTable};
constexpr EntryList lutImplementationList{"lutImplementationTable", lutImplementationTable};
constexpr EntryList lineTriggerModeList{"lineTriggerModeTable", lineTriggerModeTable};
constexpr EntryList triggerInputSourceList{"triggerInputSourceTable", triggerInputSourceTable};
constexpr EntryList inputPolarityList{"inputPolarityTable", inputPolarityTable};
constexpr EntryList shaftEncoderModeList{"shaftEncoderModeTable", shaftEncoderModeTable};
constexpr EntryList shaftEncoderLeadingList{"shaftEncoderLeadingTable", shaftEncoderLeadingTable};
constexpr EntryList lowHighList{"lowHighTable", lowHighTable};
constexpr EntryList imageTriggerModeList{"imageTriggerModeTable", imageTriggerModeTable};
constexpr EntryList busyFlagList{"busyFlagTable", busyFlagTable};
constexpr EntryList imageTriggerInputSourceList{"imageTriggerInputSourceTable", imageTriggerInputSourceTable};
constexpr EntryList signalSourceList{"signalSourceTable", signalSourceTable};
constexpr EntryList analyzerSignalSourceList{"analyzerSignalSourceTable", analyzerSignalSourceTable};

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
