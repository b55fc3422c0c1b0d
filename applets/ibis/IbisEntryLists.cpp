/*
 * Pairs each table from IbisTables with its name as an EntryList and publishes all of them as one
 * span. The named lists are reached through IbisEntryLists.h. Other files point at them by
 * address: the trigger bindings' kLists and the tree's row constants both do this. allEntryLists
 * holds EntryList values copied from the named lists. A change to a list is therefore made on the
 * named constant, and both the pointers and the span see it.
 */
#include "IbisEntryLists.h"

#include "IbisTables.h"

namespace korv::ibis {

// Each list's name string spells its table's identifier, for example "yesNoTable" for yesNoTable.
// Keep the two in step when adding a list.
constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
constexpr EntryList onOffList{"onOffTable", onOffTable};
constexpr EntryList applyList{"applyTable", applyTable};
constexpr EntryList monoPixelFormatList{"monoPixelFormatTable", monoPixelFormatTable};
constexpr EntryList cxpTriggerPacketModeList{"cxpTriggerPacketModeTable", cxpTriggerPacketModeTable};
constexpr EntryList vantagePointList{"vantagePointTable", vantagePointTable};
constexpr EntryList grayFormatList{"grayFormatTable", grayFormatTable};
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
// The plain and sync area-trigger modes are separate lists, and both reach the trigger bindings
// through kLists.
constexpr EntryList areaTriggerModeList{"areaTriggerModeTable", areaTriggerModeTable};
constexpr EntryList areaTriggerModeSyncList{"areaTriggerModeSyncTable", areaTriggerModeSyncTable};
constexpr EntryList triggerStateList{"triggerStateTable", triggerStateTable};
// There is only one output-source list. It stands for both ports, both in the tree and in the
// trigger bindings.
constexpr EntryList outputSourceList{"outputSourceTable", outputSourceTable};
// This is the only list that is neither in the trigger bindings nor near the front of
// allEntryLists. Only the tree's lineFrame constant refers to it.
constexpr EntryList lineFrameList{"lineFrameTable", lineFrameTable};

namespace {

// In the order the parameter information lists them; one output-source list serves both
// ports. 23 lists, 121 records, 114 symbols; a repeated symbol always carries the same value.
constexpr EntryList allEntryLists[] = {
    monoPixelFormatList,
    cxpTriggerPacketModeList,
    vantagePointList,
    triggerInputSourceList,
    polarityList,
    softwareTriggerBusyList,
    applyList,
    onOffList,
    yesNoList,
    outputSourceList,
    pulseGeneratorList,
    areaTriggerModeList,
    areaTriggerModeSyncList,
    triggerStateList,
    lutImplementationList,
    lutTypeList,
    grayFormatList,
    bitAlignmentList,
    imageSourceList,
    simulatorPatternList,
    simulatorSpeedModeList,
    simulatorTriggerModeList,
    lineFrameList,
};

}  // namespace

// constinit makes the span a constant initialization, so it is set before any dynamic initializer
// runs. The static definition built in another file can then read it whatever the order of
// start-up.
constinit const std::span<const EntryList> entryLists{allEntryLists};

}  // namespace korv::ibis
