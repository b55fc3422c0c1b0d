#pragma once
// The enumeration entry arrays of the line-scan applets, and the list objects of those
// arrays that every applet names alike. A node lists its whole array in array order, and
// a setter accepts exactly the values of the same array. Texts are 8-bit Latin-1. An
// applet whose list carries another name makes its own list object of the same array.
#include "AppletDefinition.h"
#include "AppletEntryArrays.h"
#include "RowBlocks.h"

namespace korv::applet::linescan_entries {

// Shared by several categories.

inline constexpr const auto& yesNoTable = blocks::yesNoEntries;
inline constexpr const auto& onOffTable = blocks::onOffEntries;

// Every action parameter (software trigger pulse, analyzer clear, debug insert).
inline constexpr const auto& applyTable = blocks::applyEntries;
inline constexpr const auto& debugWriteFlagTable = blocks::lineFrameEntries;

// Image path.

inline constexpr const auto& cxpTriggerPacketModeTable = blocks::cxpTriggerPacketModeEntries;
inline constexpr const auto& vantagePointTable = blocks::vantagePointEntries;
inline constexpr const auto& bitAlignmentTable = blocks::bitAlignmentEntries;
inline constexpr const auto& simulatorSourceTable = blocks::imageSourceEntries;
inline constexpr const auto& simulatorPatternTable = blocks::simulatorPatternEntries;
inline constexpr const auto& simulatorSelectModeTable = blocks::simulatorSpeedModeEntries;
inline constexpr const auto& simulatorTriggerModeTable = blocks::simulatorTriggerModeEntries;
inline constexpr const auto& lutTypeTable = blocks::lutTypeEntries;
inline constexpr const auto& lutImplementationTable = blocks::lutImplementationEntries;

// Line trigger, shaft encoder, image trigger.

// Not in value order: the gated modes are listed 6, 5.
inline constexpr EnumEntry lineTriggerModeTable[] = {
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
};

inline constexpr const auto& triggerInputSourceTable = blocks::triggerInputSourceEntries;

// The trigger inputs, then the software trigger: a separate array.
inline constexpr EnumEntry softwareTriggerSource[] = {
    {"Software Trigger", -1, "TRGINSOFTWARE"},
};
inline constexpr auto imageTriggerInputSourceTable = joinRows(triggerInputSourceTable, softwareTriggerSource);

// Input polarity: the value says whether a zero level is the active one.
inline constexpr EnumEntry inputPolarityTable[] = {
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
};

inline constexpr EnumEntry shaftEncoderModeTable[] = {
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
};

inline constexpr EnumEntry shaftEncoderLeadingTable[] = {
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
};

inline constexpr EnumEntry imageTriggerModeTable[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
};

inline constexpr const auto& imageTriggerBusyTable = blocks::busyFlagEntries;

// Polarity of every selector; also FG_EXSYNCPOLARITY, FG_FLASH_POLARITY and
// FG_SETSOFTWARETRIGGER.
inline constexpr EnumEntry signalPolarityTable[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

// Pixel and output formats of the colour and the gray applets. Not in value order: 48 and
// 16 bits come last.

inline constexpr const auto& rgbPixelFormatTable = blocks::rgbPixelFormatEntries;
inline constexpr const auto& colorFormatTable = blocks::colourFormatEntries;

inline constexpr EnumEntry monoFormatTable[] = {
    {"Mono8", 257, "Mono8"},
    {"Mono10", 258, "Mono10"},
    {"Mono12", 259, "Mono12"},
    {"Mono14", 260, "Mono14"},
    {"Mono16", 261, "Mono16"},
};

inline constexpr const auto& grayFormatTable = blocks::grayFormatEntries;

// The list objects of the arrays every line-scan applet names alike.
inline constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
inline constexpr EntryList onOffList{"onOffTable", onOffTable};
inline constexpr EntryList applyList{"applyTable", applyTable};
inline constexpr EntryList vantagePointList{"vantagePointTable", vantagePointTable};
inline constexpr EntryList bitAlignmentList{"bitAlignmentTable", bitAlignmentTable};
inline constexpr EntryList simulatorPatternList{"simulatorPatternTable", simulatorPatternTable};
inline constexpr EntryList simulatorTriggerModeList{"simulatorTriggerModeTable", simulatorTriggerModeTable};
inline constexpr EntryList lutTypeList{"lutTypeTable", lutTypeTable};
inline constexpr EntryList lutImplementationList{"lutImplementationTable", lutImplementationTable};
inline constexpr EntryList lineTriggerModeList{"lineTriggerModeTable", lineTriggerModeTable};
inline constexpr EntryList triggerInputSourceList{"triggerInputSourceTable", triggerInputSourceTable};
inline constexpr EntryList shaftEncoderModeList{"shaftEncoderModeTable", shaftEncoderModeTable};
inline constexpr EntryList shaftEncoderLeadingList{"shaftEncoderLeadingTable", shaftEncoderLeadingTable};
inline constexpr EntryList imageTriggerModeList{"imageTriggerModeTable", imageTriggerModeTable};
inline constexpr EntryList imageTriggerInputSourceList{"imageTriggerInputSourceTable", imageTriggerInputSourceTable};

// Named alike by all but one applet.
inline constexpr EntryList debugWriteFlagList{"debugWriteFlagTable", debugWriteFlagTable};
inline constexpr EntryList cxpTriggerPacketModeList{"cxpTriggerPacketModeTable", cxpTriggerPacketModeTable};
inline constexpr EntryList inputPolarityList{"inputPolarityTable", inputPolarityTable};

}  // namespace korv::applet::linescan_entries
