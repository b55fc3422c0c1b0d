/*
 * Constant EnumEntry arrays, each entry written as display text, value and symbol name. Being
 * inline constexpr, each array has one definition across every file that includes the header and
 * can be used in constant expressions. An array's order is the order shown to users, not value
 * order, and several lists skip numbers, so an entry's index does not give its value.
 */
#pragma once
// Enumeration entries that every applet, area and line scan alike, lists the same, each array once.
// A family or an applet names them and makes its own entry lists of them. Texts are 8-bit Latin-1.
#include "AppletDefinition.h"

namespace korv::applet::blocks {

// Yes, with value 1, comes before No, with value 0; onOffEntries keeps the same order and values.
inline constexpr EnumEntry yesNoEntries[] = {
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
};

inline constexpr EnumEntry onOffEntries[] = {
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
};

// Every action parameter (the clear, insert and trigger commands).
inline constexpr EnumEntry applyEntries[] = {
    {"Apply", 1, "FG_APPLY"},
};

// FG_DEBUGWRITEFLAG only.
inline constexpr EnumEntry lineFrameEntries[] = {
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
};

inline constexpr EnumEntry cxpTriggerPacketModeEntries[] = {
    {"Standard", 0, "FG_STANDARD"},
    {"Rising Edge Only", 1, "FG_RISING_EDGE_ONLY"},
};

// Values 0 to 3 run top-left, top-right, bottom-left, bottom-right; AppletConfigRows.h loads
// FG_VANTAGEPOINT with LoadPassage::Zero, the top-left value.
inline constexpr EnumEntry vantagePointEntries[] = {
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
    {"Bottom-Left", 2, "FG_VANTAGEPOINT_BOTTOM_LEFT"},
    {"Bottom-Right", 3, "FG_VANTAGEPOINT_BOTTOM_RIGHT"},
};

// Not in value order: 48-bit is 6, between 30-bit's 5 and 36-bit's 7, and 42-bit is 9.
inline constexpr EnumEntry colourFormatEntries[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 36bit", 7, "FG_COL36"},
    {"Color 42bit", 9, "FG_COL42"},
    {"Color 48bit", 6, "FG_COL48"},
};

// Left Aligned (1) is FG_BITALIGNMENT's initial value; Custom Bit Shift (2) is the mode
// FG_CUSTOM_BIT_SHIFT_RIGHT's description asks for.
inline constexpr EnumEntry bitAlignmentEntries[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
};

inline constexpr EnumEntry imageSourceEntries[] = {
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
};

inline constexpr EnumEntry simulatorPatternEntries[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
};

// Values 0, 1 and 2 name the three simulator rate parameters in the order the tree lists them.
inline constexpr EnumEntry simulatorSpeedModeEntries[] = {
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
};

// Values 0, 8 and 9; nothing from 1 to 7 is listed.
inline constexpr EnumEntry simulatorTriggerModeEntries[] = {
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
};

// Processor (3) is listed first and is FG_LUT_TYPE's initial value; User file is 0.
inline constexpr EnumEntry lutTypeEntries[] = {
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
};

inline constexpr EnumEntry lutImplementationEntries[] = {
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
};

// Board inputs use 0 to 7 and front inputs 16 to 19; 8 to 15 are not listed.
inline constexpr EnumEntry triggerInputSourceEntries[] = {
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

// The busy flag of the software and the image trigger.
inline constexpr EnumEntry busyFlagEntries[] = {
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
};

// Consecutive values 1025 to 1029 for 8 to 16 bits, in steps of two bits.
inline constexpr EnumEntry rgbPixelFormatEntries[] = {
    {"RGB8", 1025, "RGB8"},
    {"RGB10", 1026, "RGB10"},
    {"RGB12", 1027, "RGB12"},
    {"RGB14", 1028, "RGB14"},
    {"RGB16", 1029, "RGB16"},
};

// Same layout as the RGB list with values 257 to 261, written several entries per line.
inline constexpr EnumEntry monoPixelFormatEntries[] = {
    {"Mono8", 257, "Mono8"},   {"Mono10", 258, "Mono10"}, {"Mono12", 259, "Mono12"},
    {"Mono14", 260, "Mono14"}, {"Mono16", 261, "Mono16"},
};

// FG_GRAY16 is 1, not the next number after FG_GRAY14.
inline constexpr EnumEntry grayFormatEntries[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 14bit", 23, "FG_GRAY14"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

}  // namespace korv::applet::blocks
