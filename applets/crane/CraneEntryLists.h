#pragma once
// crane's enumeration entry lists. A node lists its whole array in array order, and a
// setter accepts exactly the values of the same array. Texts are 8-bit Latin-1.
#include "AppletDefinition.h"

namespace korv::crane {

using applet::EntryList;
using applet::EnumEntry;

// Lists shared by several categories.

inline constexpr EnumEntry yesNoTable[] = {
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
};

inline constexpr EnumEntry onOffTable[] = {
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
};

inline constexpr EnumEntry applyTable[] = {
    {"Apply", 1, "FG_APPLY"},
};

inline constexpr EnumEntry lineFrameTable[] = {
    {"EndOfLine", 0, "FG_ENDOFLINE"},
    {"EndOfFrame", 1, "FG_ENDOFFRAME"},
};

// Image path.

inline constexpr EnumEntry monoFormatTable[] = {
    {"Mono8", 257, "Mono8"},
    {"Mono10", 258, "Mono10"},
    {"Mono12", 259, "Mono12"},
    {"Mono14", 260, "Mono14"},
    {"Mono16", 261, "Mono16"},
};

inline constexpr EnumEntry cxpPacketModeTable[] = {
    {"Standard", 0, "FG_STANDARD"},
    {"Rising Edge Only", 1, "FG_RISING_EDGE_ONLY"},
};

inline constexpr EnumEntry vantagePointTable[] = {
    {"Top-Left", 0, "FG_VANTAGEPOINT_TOP_LEFT"},
    {"Top-Right", 1, "FG_VANTAGEPOINT_TOP_RIGHT"},
    {"Bottom-Left", 2, "FG_VANTAGEPOINT_BOTTOM_LEFT"},
    {"Bottom-Right", 3, "FG_VANTAGEPOINT_BOTTOM_RIGHT"},
};

inline constexpr EnumEntry grayFormatTable[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 14bit", 23, "FG_GRAY14"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

inline constexpr EnumEntry bitAlignmentTable[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
};

inline constexpr EnumEntry imageSourceTable[] = {
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
};

inline constexpr EnumEntry simulatorPatternTable[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
};

inline constexpr EnumEntry simulatorSpeedModeTable[] = {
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

// Line trigger, shaft encoder and image trigger.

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

inline constexpr EnumEntry lineInputPolarityTable[] = {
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

inline constexpr EnumEntry lowHighTable[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

inline constexpr EnumEntry imageTriggerModeTable[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
};

inline constexpr EnumEntry busyFlagTable[] = {
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
};

inline constexpr EnumEntry imageTriggerInputSourceTable[] = {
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
    {"Software Trigger", -1, "TRGINSOFTWARE"},
};

// Signal sources of the camera trigger and the GPOs.

inline constexpr EnumEntry lineOutputSourceTable[] = {
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
};

// Signal sources of the signal analyzers and custom signal events: the GPO sources
// and the transfer start and end of both cameras.

inline constexpr EnumEntry signalSourceTable[] = {
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam0 Line Transfer Start", 2100, "FG_SIGNAL_CAM0_LINE_START"},
    {"Cam0 Line Transfer End", 2101, "FG_SIGNAL_CAM0_LINE_END"},
    {"Cam0 Frame Transfer Start", 2102, "FG_SIGNAL_CAM0_FRAME_START"},
    {"Cam0 Frame Transfer End", 2103, "FG_SIGNAL_CAM0_FRAME_END"},
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
    {"Cam1 Line Transfer Start", 2110, "FG_SIGNAL_CAM1_LINE_START"},
    {"Cam1 Line Transfer End", 2111, "FG_SIGNAL_CAM1_LINE_END"},
    {"Cam1 Frame Transfer Start", 2112, "FG_SIGNAL_CAM1_FRAME_START"},
    {"Cam1 Frame Transfer End", 2113, "FG_SIGNAL_CAM1_FRAME_END"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
};

// One list object per array, for the tree rows and the setters.
extern const EntryList yesNoList;
extern const EntryList onOffList;
extern const EntryList applyList;
extern const EntryList lineFrameList;
extern const EntryList monoFormatList;
extern const EntryList cxpPacketModeList;
extern const EntryList vantagePointList;
extern const EntryList grayFormatList;
extern const EntryList bitAlignmentList;
extern const EntryList imageSourceList;
extern const EntryList simulatorPatternList;
extern const EntryList simulatorSpeedModeList;
extern const EntryList simulatorTriggerModeList;
extern const EntryList lutTypeList;
extern const EntryList lutImplementationList;
extern const EntryList lineTriggerModeList;
extern const EntryList triggerInputSourceList;
extern const EntryList lineInputPolarityList;
extern const EntryList shaftEncoderModeList;
extern const EntryList shaftEncoderLeadingList;
extern const EntryList lowHighList;
extern const EntryList imageTriggerModeList;
extern const EntryList busyFlagList;
extern const EntryList imageTriggerInputSourceList;
extern const EntryList lineOutputSourceList;
extern const EntryList signalSourceList;

}  // namespace korv::crane
