#include "CraneEntryLists.h"

#include "CraneTables.h"

namespace korv::crane {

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
