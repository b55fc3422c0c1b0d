#pragma once
// The enumeration entry arrays of the line-scan applets, and the list objects of those
// arrays that every applet names alike. A node lists its whole array in array order, and
// a setter accepts exactly the values of the same array. Texts are 8-bit Latin-1. An
// applet whose list carries another name makes its own list object of the same array.
#include "AppletDefinition.h"
#include "RowBlocks.h"

namespace korv::applet::linescan_entries {

// Shared by several categories.

inline constexpr EnumEntry yesNoTable[] = {
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
};

inline constexpr EnumEntry onOffTable[] = {
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
};

// Every action parameter (software trigger pulse, analyzer clear, debug insert).
inline constexpr EnumEntry applyTable[] = {
    {"Apply", 1, "FG_APPLY"},
};

inline constexpr EnumEntry debugWriteFlagTable[] = {
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
};

// Image path.

inline constexpr EnumEntry cxpTriggerPacketModeTable[] = {
    {"Standard", 0, "FG_STANDARD"},
    {"Rising Edge Only", 1, "FG_RISING_EDGE_ONLY"},
};

inline constexpr EnumEntry vantagePointTable[] = {
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
    {"Bottom-Left", 2, "FG_VANTAGEPOINT_BOTTOM_LEFT"},
    {"Bottom-Right", 3, "FG_VANTAGEPOINT_BOTTOM_RIGHT"},
};

inline constexpr EnumEntry bitAlignmentTable[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
};

inline constexpr EnumEntry simulatorSourceTable[] = {
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
};

inline constexpr EnumEntry simulatorPatternTable[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
};

inline constexpr EnumEntry simulatorSelectModeTable[] = {
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
};

inline constexpr EnumEntry simulatorTriggerModeTable[] = {
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
};

inline constexpr EnumEntry lutTypeTable[] = {
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
};

inline constexpr EnumEntry lutImplementationTable[] = {
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
};

// Line trigger, shaft encoder, image trigger.

// Not in value order: the gated modes are listed 6, 5.
inline constexpr EnumEntry lineTriggerModeTable[] = {
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
};

inline constexpr EnumEntry triggerInputSourceTable[] = {
    {"GPI Trigger Source 0", 0, "TRGINSRC_GPI_0"},
    {"GPI Trigger Source 1", 1, "TRGINSRC_GPI_1"},
    {"GPI Trigger Source 2", 2, "TRGINSRC_GPI_2"},
    {"GPI Trigger Source 3", 3, "TRGINSRC_GPI_3"},
    {"GPI Trigger Source 4 (not available on Tessel)", 4, "TRGINSRC_GPI_4"},
    {"GPI Trigger Source 5 (not available on Tessel)", 5, "TRGINSRC_GPI_5"},
    {"GPI Trigger Source 6 (not available on Tessel)", 6, "TRGINSRC_GPI_6"},
    {"GPI Trigger Source 7 (not available on Tessel)", 7, "TRGINSRC_GPI_7"},
    {"Front GPI Trigger Source 0", 16, "TRGINSRC_FRONT_GPI_0"},
    {"Front GPI Trigger Source 1", 17, "TRGINSRC_FRONT_GPI_1"},
    {"Front GPI Trigger Source 2", 18, "TRGINSRC_FRONT_GPI_2"},
    {"Front GPI Trigger Source 3", 19, "TRGINSRC_FRONT_GPI_3"},
};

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

inline constexpr EnumEntry imageTriggerBusyTable[] = {
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
};

// Polarity of every selector; also FG_EXSYNCPOLARITY, FG_FLASH_POLARITY and
// FG_SETSOFTWARETRIGGER.
inline constexpr EnumEntry signalPolarityTable[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

// Pixel and output formats of the colour and the gray applets. Not in value order: 48 and
// 16 bits come last.

inline constexpr EnumEntry rgbPixelFormatTable[] = {
    {"RGB8", 1025, "RGB8"},
    {"RGB10", 1026, "RGB10"},
    {"RGB12", 1027, "RGB12"},
    {"RGB14", 1028, "RGB14"},
    {"RGB16", 1029, "RGB16"},
};

inline constexpr EnumEntry colorFormatTable[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 36bit", 7, "FG_COL36"},
    {"Color 42bit", 9, "FG_COL42"},
    {"Color 48bit", 6, "FG_COL48"},
};

inline constexpr EnumEntry monoFormatTable[] = {
    {"Mono8", 257, "Mono8"},
    {"Mono10", 258, "Mono10"},
    {"Mono12", 259, "Mono12"},
    {"Mono14", 260, "Mono14"},
    {"Mono16", 261, "Mono16"},
};

inline constexpr EnumEntry grayFormatTable[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 14bit", 23, "FG_GRAY14"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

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
