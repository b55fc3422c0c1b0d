#pragma once
// What the definitions of the one-camera line-scan applets share, RGB and gray alike:
// their entry lists but the pixel and output formats, and the camera's event block. The
// trigger block is design process 1 and serves camera 0 only, so no camera-1 signal is
// listed.
#include <iterator>

#include "AppletDefinition.h"

namespace korv::applet::linescan_single {

// A node lists its whole array in array order, and a setter accepts exactly the values
// of the same array. Texts are 8-bit Latin-1.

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

// Signal routing of the trigger block.

// Sources of the camera trigger, the GPOs and the front GPOs.
inline constexpr EnumEntry lineOutputSourceTable_single[] = {
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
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

// Sources of the signal analyzers and the custom signal events: the output sources
// with camera 0's transfer starts and ends after its camera signals.
inline constexpr EnumEntry lineAnalyzerSourceTable_single[] = {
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

// Polarity of every selector; also FG_EXSYNCPOLARITY, FG_FLASH_POLARITY and
// FG_SETSOFTWARETRIGGER.
inline constexpr EnumEntry signalPolarityTable[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

// One list object per array, for the tree rows and the setters.
inline constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
inline constexpr EntryList onOffList{"onOffTable", onOffTable};
inline constexpr EntryList applyList{"applyTable", applyTable};
inline constexpr EntryList debugWriteFlagList{"debugWriteFlagTable", debugWriteFlagTable};
inline constexpr EntryList cxpTriggerPacketModeList{"cxpTriggerPacketModeTable", cxpTriggerPacketModeTable};
inline constexpr EntryList vantagePointList{"vantagePointTable", vantagePointTable};
inline constexpr EntryList bitAlignmentList{"bitAlignmentTable", bitAlignmentTable};
inline constexpr EntryList simulatorSourceList{"simulatorSourceTable", simulatorSourceTable};
inline constexpr EntryList simulatorPatternList{"simulatorPatternTable", simulatorPatternTable};
inline constexpr EntryList simulatorSelectModeList{"simulatorSelectModeTable", simulatorSelectModeTable};
inline constexpr EntryList simulatorTriggerModeList{"simulatorTriggerModeTable", simulatorTriggerModeTable};
inline constexpr EntryList lutTypeList{"lutTypeTable", lutTypeTable};
inline constexpr EntryList lutImplementationList{"lutImplementationTable", lutImplementationTable};
inline constexpr EntryList lineTriggerModeList{"lineTriggerModeTable", lineTriggerModeTable};
inline constexpr EntryList triggerInputSourceList{"triggerInputSourceTable", triggerInputSourceTable};
inline constexpr EntryList inputPolarityList{"inputPolarityTable", inputPolarityTable};
inline constexpr EntryList shaftEncoderModeList{"shaftEncoderModeTable", shaftEncoderModeTable};
inline constexpr EntryList shaftEncoderLeadingList{"shaftEncoderLeadingTable", shaftEncoderLeadingTable};
inline constexpr EntryList signalPolarityList{"signalPolarityTable", signalPolarityTable};
inline constexpr EntryList imageTriggerModeList{"imageTriggerModeTable", imageTriggerModeTable};
inline constexpr EntryList imageTriggerBusyList{"imageTriggerBusyTable", imageTriggerBusyTable};
inline constexpr EntryList imageTriggerInputSourceList{"imageTriggerInputSourceTable", imageTriggerInputSourceTable};
inline constexpr EntryList lineOutputSourceList{"lineOutputSourceTable_single", lineOutputSourceTable_single};
inline constexpr EntryList lineAnalyzerSourceList{"lineAnalyzerSourceTable_single", lineAnalyzerSourceTable_single};

// Standard event names bound to the design events, in the order the registry processes
// them. Trigger inputs and camera events belong to the trigger block (process 1).
inline constexpr EventAlias cameraEvents[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0"},
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0"},
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1"},
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1"},
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2"},
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2"},
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3"},
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0FrameEnd"},
    {"FG_START_OF_LINE_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineStart"},
    {"FG_END_OF_LINE_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd"},
    {"FG_CUSTOM_SIGNAL_EVENT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0"},
    {"FG_CUSTOM_SIGNAL_EVENT_1", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1"},
};

static_assert(std::size(cameraEvents) == 31);

}  // namespace korv::applet::linescan_single
