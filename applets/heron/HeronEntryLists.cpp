/*
 * Wraps each of heron's entry tables, with the table's name, in an EntryList constant and gathers
 * those constants into entryLists, the span the definition passes on. The tree and binding files
 * also point at these constants directly, for example &onOffList for an on/off enum, so a list
 * seen through a tree row is the same object as the one listed here. A table gets an entry in
 * entryLists only if it appears in allEntryLists, whose order is what the span exposes.
 */
#include "HeronEntryLists.h"

#include "HeronTables.h"

namespace korv::heron {

// Each list's name string matches its table's identifier, so the name a host reports leads
// straight back to the table.
constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
constexpr EntryList onOffList{"onOffTable", onOffTable};
constexpr EntryList applyList{"applyTable", applyTable};
constexpr EntryList bayerPixelFormatList{"bayerPixelFormatTable", bayerPixelFormatTable};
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
constexpr EntryList triggerInputSourceList{"triggerInputSourceTable", triggerInputSourceTable};
constexpr EntryList polarityList{"polarityTable", polarityTable};
constexpr EntryList softwareTriggerBusyList{"softwareTriggerBusyTable", softwareTriggerBusyTable};
constexpr EntryList pulseGeneratorList{"pulseGeneratorTable", pulseGeneratorTable};
constexpr EntryList areaTriggerModeList{"areaTriggerModeTable", areaTriggerModeTable};
constexpr EntryList areaTriggerModeSyncList{"areaTriggerModeSyncTable", areaTriggerModeSyncTable};
constexpr EntryList triggerStateList{"triggerStateTable", triggerStateTable};
constexpr EntryList outputSourceList{"outputSourceTable", outputSourceTable};
constexpr EntryList lineFrameList{"lineFrameTable", lineFrameTable};

namespace {

// Image path, trigger, miscellaneous. Each process has its own output-source list
// (same entries), so that list stands once per process: 24 lists over 23 arrays,
// 182 records. A repeated symbol always carries the same value.
constexpr EntryList allEntryLists[] = {
    yesNoList,
    onOffList,
    applyList,
    bayerPixelFormatList,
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
    triggerInputSourceList,
    polarityList,
    softwareTriggerBusyList,
    pulseGeneratorList,
    areaTriggerModeList,
    areaTriggerModeSyncList,
    triggerStateList,
    outputSourceList,  // process 0
    outputSourceList,  // process 1
    lineFrameList,
};

}  // namespace

// constinit makes the span constant-initialised, so static objects in other files can read
// entryLists without depending on the order in which files are initialised. It spans all 24
// entries of allEntryLists, including the repeated output-source list.
constinit const std::span<const EntryList> entryLists{allEntryLists};

}  // namespace korv::heron
