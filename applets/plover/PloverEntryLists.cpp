/*
 * Defines plover's 22 entry-list objects, each pairing the name a list goes by with one of the
 * area arrays aliased in PloverEntryLists.h. It then gathers them into entryLists in the order of
 * the parameter-information tables. Bindings and tree rows reach the lists by address through the
 * header's extern declarations, while entryLists reaches them through its own array.
 */
#include "PloverEntryLists.h"

#include "PloverTables.h"

namespace korv::plover {

// The extern declarations from PloverEntryLists.h, included above, give these const objects
// external linkage. Without that include they would have internal linkage here, and every file
// taking &yesNoList would find no definition.
constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
constexpr EntryList onOffList{"onOffTable", onOffTable};
constexpr EntryList applyList{"applyTable", applyTable};
constexpr EntryList lineFrameList{"lineFrameTable", lineFrameTable};
constexpr EntryList bayerFormatList{"bayerFormatTable", bayerFormatTable};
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
constexpr EntryList pulseGeneratorList{"pulseGeneratorTable", pulseGeneratorTable};
// The output-source list is defined once because plover has a single process.
constexpr EntryList outputSourceList{"outputSourceTable", outputSourceTable};

namespace {

// In the order of the parameter-information tables: 22 lists, 120 records, 116 symbols.
// One process, so the output-source list stands once.
constexpr EntryList allEntryLists[] = {
    yesNoList,
    onOffList,
    applyList,
    lineFrameList,
    bayerFormatList,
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
    pulseGeneratorList,
    outputSourceList,
};

}  // namespace

// The array holds copies of the list objects above, not the objects themselves, so an element's
// address never equals &onOffList and the like. constinit forces initialisation at compile time,
// so other files' start-up code can read entryLists without depending on initialisation order.
constinit const std::span<const EntryList> entryLists{allEntryLists};

}  // namespace korv::plover
