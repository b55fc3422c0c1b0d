/*
 * Gives each entry array aliased in EgretEntryLists.h one EntryList object, which pairs the array
 * with a name string spelling that alias, and gathers those objects into entryLists. The order of
 * allEntryLists follows the tree's tables. outputSourceList stands there twice, once per port, so
 * entryLists holds 24 spans over 23 objects. EgretTree.cpp takes the addresses of these objects
 * for its row constants, so each must exist exactly once and live for the whole program.
 */
#include "EgretEntryLists.h"

#include "EgretTables.h"

namespace korv::egret {

constexpr EntryList yesNoList{"yesNoEntries", yesNoEntries};
constexpr EntryList onOffList{"onOffEntries", onOffEntries};
constexpr EntryList applyList{"applyEntries", applyEntries};
constexpr EntryList rgbPixelFormatList{"rgbPixelFormatEntries", rgbPixelFormatEntries};
constexpr EntryList cxpTriggerPacketModeList{"cxpTriggerPacketModeEntries", cxpTriggerPacketModeEntries};
constexpr EntryList vantagePointList{"vantagePointEntries", vantagePointEntries};
constexpr EntryList triggerInputSourceList{"triggerInputSourceEntries", triggerInputSourceEntries};
// The name string follows this applet's alias activeLevelEntries, not area::polarityEntries, which
// it refers to. busyFlagList and writeFlagList do the same with softwareTriggerBusyEntries and
// lineFrameEntries.
constexpr EntryList activeLevelList{"activeLevelEntries", activeLevelEntries};
constexpr EntryList busyFlagList{"busyFlagEntries", busyFlagEntries};
constexpr EntryList pulseGeneratorList{"pulseGeneratorEntries", pulseGeneratorEntries};
constexpr EntryList areaTriggerModeList{"areaTriggerModeEntries", areaTriggerModeEntries};
constexpr EntryList areaTriggerModeSyncList{"areaTriggerModeSyncEntries", areaTriggerModeSyncEntries};
constexpr EntryList triggerStateList{"triggerStateEntries", triggerStateEntries};
constexpr EntryList lutImplementationList{"lutImplementationEntries", lutImplementationEntries};
constexpr EntryList lutTypeList{"lutTypeEntries", lutTypeEntries};
constexpr EntryList colourFormatList{"colourFormatEntries", colourFormatEntries};
constexpr EntryList bitAlignmentList{"bitAlignmentEntries", bitAlignmentEntries};
constexpr EntryList imageSourceList{"imageSourceEntries", imageSourceEntries};
constexpr EntryList simulatorPatternList{"simulatorPatternEntries", simulatorPatternEntries};
constexpr EntryList simulatorSpeedModeList{"simulatorSpeedModeEntries", simulatorSpeedModeEntries};
constexpr EntryList simulatorTriggerModeList{"simulatorTriggerModeEntries", simulatorTriggerModeEntries};
constexpr EntryList writeFlagList{"writeFlagEntries", writeFlagEntries};
// Named after its alias outputSourceTable rather than an Entries name; the alias refers to
// area::twoCameraOutputSourceEntries.
constexpr EntryList outputSourceList{"outputSourceTable", outputSourceTable};

namespace {

// In the order of the tree's tables. Each port has its own output-source list (same
// entries), so that list stands twice: 24 lists over 23 arrays, 171 records. A
// repeated symbol always carries the same value.
constexpr EntryList allEntryLists[] = {
    yesNoList,
    onOffList,
    applyList,
    rgbPixelFormatList,
    cxpTriggerPacketModeList,
    vantagePointList,
    triggerInputSourceList,
    activeLevelList,
    busyFlagList,
    pulseGeneratorList,
    areaTriggerModeList,
    areaTriggerModeSyncList,
    triggerStateList,
    lutImplementationList,
    lutTypeList,
    colourFormatList,
    bitAlignmentList,
    imageSourceList,
    simulatorPatternList,
    simulatorSpeedModeList,
    simulatorTriggerModeList,
    writeFlagList,
    outputSourceList,  // port 0
    outputSourceList,  // port 1
};

}  // namespace

// constinit makes this span statically initialized, so a reader in another translation unit never
// sees it before it points at allEntryLists.
constinit const std::span<const EntryList> entryLists{allEntryLists};

}  // namespace korv::egret
