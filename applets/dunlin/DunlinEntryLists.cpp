#include "DunlinEntryLists.h"

#include "DunlinTables.h"

namespace korv::dunlin {

constexpr EntryList yesNoList{"yesNoTable", godwit::yesNoTable};
constexpr EntryList onOffList{"onOffTable", godwit::onOffTable};
constexpr EntryList applyList{"applyTable", godwit::applyTable};
constexpr EntryList debugWriteFlagList{"debugWriteFlagTable", godwit::debugWriteFlagTable};
constexpr EntryList pixelFormatList{"pixelFormatTable", pixelFormatTable};
constexpr EntryList cxpTriggerPacketModeList{"cxpTriggerPacketModeTable", godwit::cxpTriggerPacketModeTable};
constexpr EntryList vantagePointList{"vantagePointTable", godwit::vantagePointTable};
constexpr EntryList formatList{"formatTable", formatTable};
constexpr EntryList bitAlignmentList{"bitAlignmentTable", godwit::bitAlignmentTable};
constexpr EntryList simulatorSourceList{"simulatorSourceTable", godwit::simulatorSourceTable};
constexpr EntryList simulatorPatternList{"simulatorPatternTable", godwit::simulatorPatternTable};
constexpr EntryList simulatorSelectModeList{"simulatorSelectModeTable", godwit::simulatorSelectModeTable};
constexpr EntryList simulatorTriggerModeList{"simulatorTriggerModeTable", godwit::simulatorTriggerModeTable};
constexpr EntryList lutTypeList{"lutTypeTable", godwit::lutTypeTable};
constexpr EntryList lutImplementationList{"lutImplementationTable", godwit::lutImplementationTable};
constexpr EntryList lineTriggerModeList{"lineTriggerModeTable", godwit::lineTriggerModeTable};
constexpr EntryList triggerInputSourceList{"triggerInputSourceTable", godwit::triggerInputSourceTable};
constexpr EntryList inputPolarityList{"inputPolarityTable", godwit::inputPolarityTable};
constexpr EntryList shaftEncoderModeList{"shaftEncoderModeTable", godwit::shaftEncoderModeTable};
constexpr EntryList shaftEncoderLeadingList{"shaftEncoderLeadingTable", godwit::shaftEncoderLeadingTable};
constexpr EntryList signalPolarityList{"signalPolarityTable", godwit::signalPolarityTable};
constexpr EntryList imageTriggerModeList{"imageTriggerModeTable", godwit::imageTriggerModeTable};
constexpr EntryList imageTriggerBusyList{"imageTriggerBusyTable", godwit::imageTriggerBusyTable};
constexpr EntryList imageTriggerInputSourceList{"imageTriggerInputSourceTable", godwit::imageTriggerInputSourceTable};
constexpr EntryList lineOutputSourceList{"lineOutputSourceTable_single", godwit::lineOutputSourceTable_single};
constexpr EntryList lineAnalyzerSourceList{"lineAnalyzerSourceTable_single", godwit::lineAnalyzerSourceTable_single};

namespace {

// In the order of the enum symbol table of Info: godwit's 26 lists with the pixel and
// output formats replaced in place; 128 records.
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
