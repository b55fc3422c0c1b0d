/*
 * Pairs each enumeration table of AvocetTables with its table name to form the named entry lists.
 * It then gathers all 22 lists into one array, which the applet definition serves as entryLists.
 * The simulator, trigger and tree files point at single lists by address. The gathered array holds
 * copies of the lists, whose entries still view the same tables.
 */
#include "AvocetEntryLists.h"

#include "AvocetTables.h"

namespace korv::avocet {

// Each list's name is its table's identifier as text, and its span views the table's array without
// copying it.
constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
constexpr EntryList onOffList{"onOffTable", onOffTable};
constexpr EntryList applyList{"applyTable", applyTable};
constexpr EntryList lineFrameList{"lineFrameTable", lineFrameTable};
constexpr EntryList rgbPixelFormatList{"rgbPixelFormatTable", rgbPixelFormatTable};
constexpr EntryList cxpPacketModeList{"cxpPacketModeTable", cxpPacketModeTable};
constexpr EntryList vantagePointList{"vantagePointTable", vantagePointTable};
constexpr EntryList colorFormatList{"colorFormatTable", colorFormatTable};
constexpr EntryList bitAlignmentList{"bitAlignmentTable", bitAlignmentTable};
constexpr EntryList imageSourceList{"imageSourceTable", imageSourceTable};
constexpr EntryList simulatorPatternList{"simulatorPatternTable", simulatorPatternTable};
constexpr EntryList simulatorSpeedModeList{"simulatorSpeedModeTable", simulatorSpeedModeTable};
constexpr EntryList simulatorTriggerModeList{"simulatorTriggerModeTable", simulatorTriggerModeTable};
constexpr EntryList lutTypeList{"lutTypeTable", lutTypeTable};
constexpr EntryList lutImplementationList{"lutImplementationTable", lutImplementationTable};
constexpr EntryList areaTriggerModeList{"areaTriggerModeTable", areaTriggerModeTable};
constexpr EntryList triggerStateList{"triggerStateTable", triggerStateTable};
constexpr EntryList triggerInputSourceList{"triggerInputSourceTable", triggerInputSourceTable};
constexpr EntryList polarityList{"polarityTable", polarityTable};
constexpr EntryList busyFlagList{"busyFlagTable", busyFlagTable};
constexpr EntryList outputSourceList{"outputSourceTable", outputSourceTable};
constexpr EntryList pulseGeneratorList{"pulseGeneratorTable", pulseGeneratorTable};

namespace {

// In the order the arrays are laid out: 22 lists, 109 records, 105 symbols (the
// pulse generators stand in the output sources and in their own list).
constexpr EntryList allEntryLists[] = {
    yesNoList,
    onOffList,
    applyList,
    lineFrameList,
    rgbPixelFormatList,
    cxpPacketModeList,
    vantagePointList,
    colorFormatList,
    bitAlignmentList,
    imageSourceList,
    simulatorPatternList,
    simulatorSpeedModeList,
    simulatorTriggerModeList,
    lutTypeList,
    lutImplementationList,
    areaTriggerModeList,
    triggerStateList,
    triggerInputSourceList,
    polarityList,
    busyFlagList,
    outputSourceList,
    pulseGeneratorList,
};

}  // namespace

// constinit makes this span constant-initialised, so it already points at the array before any
// dynamic initialisation elsewhere reads it.
constinit const std::span<const EntryList> entryLists{allEntryLists};

}  // namespace korv::avocet
