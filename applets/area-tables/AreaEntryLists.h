/*
 * Constant enumeration tables for the area applets to reuse, each row giving a label, a numeric
 * value and a symbol. Every array is inline constexpr, so each including unit shares one
 * definition and nothing is built at run time. Rows keep their written order, which often differs
 * from value order. The last two lists are joined with joinRows from the GPO source parts, camera
 * A's part first, so a one-camera applet gets a list without camera B's generators.
 */
#pragma once
// Enumeration entries that several area applets list alike, each array once. An applet names
// them (its list names differ) and makes its own entry lists of them. Texts are 8-bit Latin-1.
#include "AppletDefinition.h"
#include "RowBlocks.h"

namespace korv::area {

using applet::EnumEntry;

// Yes is 1 and comes first, No is 0; onOffEntries below pairs its labels with 1 and 0 the same
// way.
inline constexpr EnumEntry yesNoEntries[] = {
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
};

inline constexpr EnumEntry onOffEntries[] = {
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
};

// Every action parameter (the clear and insert commands).
inline constexpr EnumEntry applyEntries[] = {
    {"Apply", 1, "FG_APPLY"},
};

// Sixteen formats: four colour orders (GR, RG, GB, BG) at four depths each. Values rise by one per
// depth within an order and by 16 from one order to the next, e.g. BayerGR8 is 785 and BayerRG8 is
// 801. The first row, 785, is also the start-up FG_PIXELFORMAT of bayerImageDefaults.
inline constexpr EnumEntry bayerPixelFormatEntries[] = {
    {"BayerGR8", 785, "BayerGR8"},   {"BayerGR10", 786, "BayerGR10"},
    {"BayerGR12", 787, "BayerGR12"}, {"BayerGR14", 788, "BayerGR14"},
    {"BayerRG8", 801, "BayerRG8"},   {"BayerRG10", 802, "BayerRG10"},
    {"BayerRG12", 803, "BayerRG12"}, {"BayerRG14", 804, "BayerRG14"},
    {"BayerGB8", 817, "BayerGB8"},   {"BayerGB10", 818, "BayerGB10"},
    {"BayerGB12", 819, "BayerGB12"}, {"BayerGB14", 820, "BayerGB14"},
    {"BayerBG8", 833, "BayerBG8"},   {"BayerBG10", 834, "BayerBG10"},
    {"BayerBG12", 835, "BayerBG12"}, {"BayerBG14", 836, "BayerBG14"},
};

// FG_CXP_TRIGGER_PACKET_MODE starts at 0, Standard; the rising-edge-only value 1 is the mode its
// description warns about.
inline constexpr EnumEntry cxpTriggerPacketModeEntries[] = {
    {"Standard", 0, "FG_STANDARD"},
    {"Rising Edge Only", 1, "FG_RISING_EDGE_ONLY"},
};

// Values 0 to 3 follow row order; FG_VANTAGEPOINT starts at 0, Top-Left.
inline constexpr EnumEntry vantagePointEntries[] = {
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
    {"Bottom-Left", 2, "FG_VANTAGEPOINT_BOTTOM_LEFT"},
    {"Bottom-Right", 3, "FG_VANTAGEPOINT_BOTTOM_RIGHT"},
};

// Rows go by bit depth, so the values read 2, 5, 7, 9, 6; sorting by value would put Color 48bit
// between 30bit and 36bit. FG_COL24's 2 is the start-up FG_FORMAT of the Bayer and RGB image
// defaults.
inline constexpr EnumEntry colourFormatEntries[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 36bit", 7, "FG_COL36"},
    {"Color 42bit", 9, "FG_COL42"},
    {"Color 48bit", 6, "FG_COL48"},
};

// Left Aligned (1) comes first and is FG_BITALIGNMENT's start-up value. Custom Bit Shift (2) is
// the mode that FG_CUSTOM_BIT_SHIFT_RIGHT's description asks for.
inline constexpr EnumEntry bitAlignmentEntries[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
};

// Camera is 0, the same number as FG_CAMERASIMULATOR_ENABLE's start-up value.
inline constexpr EnumEntry imageSourceEntries[] = {
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
};

// No row has value 0; FG_CAMERASIMULATOR_PATTERN starts at 3, Diagonal.
inline constexpr EnumEntry simulatorPatternEntries[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
};

// Frame Rate (2) is FG_CAMERASIMULATOR_SELECT_MODE's start-up value, so of the three speed rows
// the frame rate one is selected at start.
inline constexpr EnumEntry simulatorSpeedModeEntries[] = {
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
};

// The values 0, 8 and 9 leave a gap, so a stored value from 1 to 7 has no row in this list.
inline constexpr EnumEntry simulatorTriggerModeEntries[] = {
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
};

// Processor is 3 and comes first; FG_LUT_TYPE starts at 3.
inline constexpr EnumEntry lutTypeEntries[] = {
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
};

// Full LUT is 0, the start value of the read-only FG_LUT_IMPLEMENTATION_TYPE row.
inline constexpr EnumEntry lutImplementationEntries[] = {
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
};

// Twelve sources. Rear inputs 0 to 7 take values 0 to 7 and front inputs 0 to 3 take 16 to 19, so
// 8 to 15 have no row.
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

// Low Active is 1 and High Active 0; FG_TRIGGERIN_POLARITY and FG_TRIGGERIN_STATS_POLARITY both
// start at 0, High Active.
inline constexpr EnumEntry polarityEntries[] = {
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
};

inline constexpr EnumEntry softwareTriggerBusyEntries[] = {
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
};

// These are the same values and symbols, 0 to 3, as the first four plain generator rows of
// inputAndGeneratorOutputSourceEntries.
inline constexpr EnumEntry pulseGeneratorEntries[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
};

// Area trigger modes of port 0.
inline constexpr EnumEntry areaTriggerModeEntries[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
};

// Area trigger modes of port 1: those of port 0, then the synchronised mode.
inline constexpr EnumEntry areaTriggerModeSyncEntries[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
    {"Synchronized", 3, "ATM_SYNCHRONIZED"},
};

// FG_TRIGGERSTATE starts at 2, Sync Stop; 0 is Active.
inline constexpr EnumEntry triggerStateEntries[] = {
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
};

// FG_DEBUGWRITEFLAG only.
inline constexpr EnumEntry lineFrameEntries[] = {
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
};

// Values step by one per depth from 1025; RGB8, 1025, is rgbImageDefaults' pixel format.
inline constexpr EnumEntry rgbPixelFormatEntries[] = {
    {"RGB8", 1025, "RGB8"},
    {"RGB10", 1026, "RGB10"},
    {"RGB12", 1027, "RGB12"},
    {"RGB14", 1028, "RGB14"},
    {"RGB16", 1029, "RGB16"},
};

// Values step by one per depth from 257; Mono8, 257, is grayImageDefaults' pixel format.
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

// Signal sources of every GPO, front-GPO and camera-out mapping: camera A's pulse generators,
// camera B's in two-camera applets, then the bypassed inputs and the generators by number.
inline constexpr EnumEntry cameraAOutputSourceEntries[] = {
    {"Vcc", 5, "VCC"},
    {"Gnd", 4, "GND"},
    {"Cam A Pulse Generator 0", 50, "CAM_A_PULSEGEN0"},
    {"Cam A Pulse Generator 1", 51, "CAM_A_PULSEGEN1"},
    {"Cam A Pulse Generator 2", 52, "CAM_A_PULSEGEN2"},
    {"Cam A Pulse Generator 3", 53, "CAM_A_PULSEGEN3"},
    {"Not Cam A Pulse Generator 0", 60, "CAM_A_NOT_PULSEGEN0"},
    {"Not Cam A Pulse Generator 1", 61, "CAM_A_NOT_PULSEGEN1"},
    {"Not Cam A Pulse Generator 2", 62, "CAM_A_NOT_PULSEGEN2"},
    {"Not Cam A Pulse Generator 3", 63, "CAM_A_NOT_PULSEGEN3"},
};

// Only the two-camera list contains these eight rows. Their values 54 to 57 and 64 to 67 sit just
// above camera A's 50 to 53 and 60 to 63, so no value repeats once the parts are joined.
inline constexpr EnumEntry cameraBOutputSourceEntries[] = {
    {"Cam B Pulse Generator 0", 54, "CAM_B_PULSEGEN0"},
    {"Cam B Pulse Generator 1", 55, "CAM_B_PULSEGEN1"},
    {"Cam B Pulse Generator 2", 56, "CAM_B_PULSEGEN2"},
    {"Cam B Pulse Generator 3", 57, "CAM_B_PULSEGEN3"},
    {"Not Cam B Pulse Generator 0", 64, "CAM_B_NOT_PULSEGEN0"},
    {"Not Cam B Pulse Generator 1", 65, "CAM_B_NOT_PULSEGEN1"},
    {"Not Cam B Pulse Generator 2", 66, "CAM_B_NOT_PULSEGEN2"},
    {"Not Cam B Pulse Generator 3", 67, "CAM_B_NOT_PULSEGEN3"},
};

// Rows alternate plain and inverted per source. Bypass GPI n is 10+n and its inverse is 20+n;
// front GPI n is 30+n and 40+n; generator n is n and its inverse is 6+n. Values 4 and 5 belong to
// Gnd and Vcc in camera A's part, so each joined list holds every value once.
inline constexpr EnumEntry inputAndGeneratorOutputSourceEntries[] = {
    {"Bypass GPI 0", 10, "BYPASS_GPI_0"},
    {"Not Bypass GPI 0", 20, "NOT_BYPASS_GPI_0"},
    {"Bypass GPI 1", 11, "BYPASS_GPI_1"},
    {"Not Bypass GPI 1", 21, "NOT_BYPASS_GPI_1"},
    {"Bypass GPI 2", 12, "BYPASS_GPI_2"},
    {"Not Bypass GPI 2", 22, "NOT_BYPASS_GPI_2"},
    {"Bypass GPI 3", 13, "BYPASS_GPI_3"},
    {"Not Bypass GPI 3", 23, "NOT_BYPASS_GPI_3"},
    {"Bypass GPI 4 (not available on Tessel)", 14, "BYPASS_GPI_4"},
    {"Not Bypass GPI 4 (not available on Tessel)", 24, "NOT_BYPASS_GPI_4"},
    {"Bypass GPI 5 (not available on Tessel)", 15, "BYPASS_GPI_5"},
    {"Not Bypass GPI 5 (not available on Tessel)", 25, "NOT_BYPASS_GPI_5"},
    {"Bypass GPI 6 (not available on Tessel)", 16, "BYPASS_GPI_6"},
    {"Not Bypass GPI 6 (not available on Tessel)", 26, "NOT_BYPASS_GPI_6"},
    {"Bypass GPI 7 (not available on Tessel)", 17, "BYPASS_GPI_7"},
    {"Not Bypass GPI 7 (not available on Tessel)", 27, "NOT_BYPASS_GPI_7"},
    {"Bypass Front-GPI 0", 30, "BYPASS_FRONT_GPI_0"},
    {"Not Bypass Front-GPI 0", 40, "NOT_BYPASS_FRONT_GPI_0"},
    {"Bypass Front-GPI 1", 31, "BYPASS_FRONT_GPI_1"},
    {"Not Bypass Front-GPI 1", 41, "NOT_BYPASS_FRONT_GPI_1"},
    {"Bypass Front-GPI 2", 32, "BYPASS_FRONT_GPI_2"},
    {"Not Bypass Front-GPI 2", 42, "NOT_BYPASS_FRONT_GPI_2"},
    {"Bypass Front-GPI 3", 33, "BYPASS_FRONT_GPI_3"},
    {"Not Bypass Front-GPI 3", 43, "NOT_BYPASS_FRONT_GPI_3"},
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
};

// Joined in argument order: 10 camera-A rows, 8 camera-B rows and 32 input and generator rows make
// 50 entries.
inline constexpr auto twoCameraOutputSourceEntries =
    applet::joinRows(cameraAOutputSourceEntries, cameraBOutputSourceEntries, inputAndGeneratorOutputSourceEntries);
// This is the same list without camera B, 10 + 32 = 42 entries, so a camera-B value such as 64 has
// no row here.
inline constexpr auto oneCameraOutputSourceEntries =
    applet::joinRows(cameraAOutputSourceEntries, inputAndGeneratorOutputSourceEntries);

}  // namespace korv::area
