#include "CraneEntryLists.h"

#include "CraneTables.h"

namespace korv::crane {

constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
constexpr EntryList onOffList{"onOffTable", onOffTable};
constexpr EntryList applyList{"applyTable", applyTable};
constexpr EntryList lineFrameList{"lineFrameTable", lineFrameTable};
constexpr EntryList monoFormatList{"monoFormatTable", monoFormatTable};
constexpr EntryList cxpPacketModeList{"cxpPacketModeTable", cxpPacketModeTable};
constexpr EntryList vantagePointList{"vantagePointTable", vantagePointTable};
constexpr EntryList grayFormatList{"grayFormatTable", grayFormatTable};
constexpr EntryList bitAlignmentList{"bitAlignmentTable", bitAlignmentTable};
constexpr EntryList imageSourceList{"imageSourceTable", imageSourceTable};
constexpr EntryList simulatorPatternList{"simulatorPatternTable", simulatorPatternTable};
constexpr EntryList simulatorSpeedModeList{"simulatorSpeedModeTable", simulatorSpeedModeTable};
constexpr EntryList simulatorTriggerModeList{"simulatorTriggerModeTable", simulatorTriggerModeTable};
constexpr EntryList lutTypeList{"lutTypeTable", lutTypeTable};
constexpr EntryList lutImplementationList{"lutImplementationTable", lutImplementationTable};
constexpr EntryList lineTriggerModeList{"lineTriggerModeTable", lineTriggerModeTable};
constexpr EntryList triggerInputSourceList{"triggerInputSourceTable", triggerInputSourceTable};
constexpr EntryList lineInputPolarityList{"lineInputPolarityTable", lineInputPolarityTable};
constexpr EntryList shaftEncoderModeList{"shaftEncoderModeTable", shaftEncoderModeTable};
constexpr EntryList shaftEncoderLeadingList{"shaftEncoderLeadingTable", shaftEncoderLeadingTable};
constexpr EntryList lowHighList{"lowHighTable", lowHighTable};
constexpr EntryList imageTriggerModeList{"imageTriggerModeTable", imageTriggerModeTable};
constexpr EntryList busyFlagList{"busyFlagTable", busyFlagTable};
constexpr EntryList imageTriggerInputSourceList{"imageTriggerInputSourceTable", imageTriggerInputSourceTable};
constexpr EntryList lineOutputSourceList{"lineOutputSourceTable", lineOutputSourceTable};
constexpr EntryList signalSourceList{"signalSourceTable", signalSourceTable};

namespace {

// In the order the parameter information gives them: 26 lists, 142 records, 104 symbols;
// a repeated symbol always carries the same value.
constexpr EntryList allEntryLists[] = {
    yesNoList,
    onOffList,
    applyList,
    lineFrameList,
    monoFormatList,
    cxpPacketModeList,
    vantagePointList,
    grayFormatList,
    bitAlignmentList,
    imageSourceList,
    simulatorPatternList,
    simulatorSpeedModeList,
    simulatorTriggerModeList,
    lutTypeList,
    lutImplementationList,
    lineTriggerModeList,
    triggerInputSourceList,
    lineInputPolarityList,
    shaftEncoderModeList,
    shaftEncoderLeadingList,
    lowHighList,
    imageTriggerModeList,
    busyFlagList,
    imageTriggerInputSourceList,
    lineOutputSourceList,
    signalSourceList,
};

}  // namespace

constinit const std::span<const EntryList> entryLists{allEntryLists};

}  // namespace korv::crane
