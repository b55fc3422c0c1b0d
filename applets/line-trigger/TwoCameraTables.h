/*
 * Holds the tables that both two-camera line-scan applets use unchanged: two signal-source arrays,
 * three list names over shared entry arrays and one event-alias block per camera. The
 * analyzer-source array repeats every output source and adds four transfer signals per camera.
 * Each camera's group sits directly after that camera's own signals, so the two arrays share
 * values but not positions. Each camera's block is joined from four arrays: its own overflow and
 * transfer rows, placed around the trigger-input and custom-signal rows that both cameras share.
 * cameraEventBlocks hands the two blocks out by camera.
 */
#pragma once
// What the definitions of the two-camera line-scan applets share beyond the line-scan
// tables: both cameras' signal sources, their names of some entry lists and the event
// blocks of both cameras. The trigger block is design process 2.
#include <span>

#include "AppletDefinition.h"
#include "LineScanEntryTables.h"
#include "RowBlocks.h"

namespace korv::applet::linescan_two {

using namespace linescan_entries;

// Signal sources of the camera triggers, the GPOs and the front GPOs.
inline constexpr EnumEntry twoCameraOutputSourceTable[] = {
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

// Sources of the signal analyzers and custom signal events: the output sources and the
// line and frame transfer signals of both cameras, in their own order.
inline constexpr EnumEntry twoCameraAnalyzerSourceTable[] = {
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

// The two-camera applets' names of these shared lists.
inline constexpr EntryList imageSourceList{"imageSourceTable", simulatorSourceTable};
// This list goes by the name simulatorSpeedModeTable but is backed by the shared
// simulatorSelectModeTable array from linescan_entries, so its entries are exactly that array's
// entries; only the name differs.
inline constexpr EntryList simulatorSpeedModeList{"simulatorSpeedModeTable", simulatorSelectModeTable};
// The name lowHighTable over the shared signalPolarityTable entries; the list name and the array
// name do not match, so search for the array name when tracing where these values come from.
inline constexpr EntryList lowHighList{"lowHighTable", signalPolarityTable};
// The name busyFlagTable over the shared imageTriggerBusyTable entries.
inline constexpr EntryList busyFlagList{"busyFlagTable", imageTriggerBusyTable};

// A camera's event block: its overflow, the trigger inputs, its frame and line transfer and
// the custom signal events, in the order the registry processes them.

// Trigger inputs and front inputs: rows 2 to 25 of both blocks.
inline constexpr EventAlias triggerInputEvents[] = {
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0"},
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0"},
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1"},
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1"},
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2"},
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2"},
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3"},
};

// Custom signal events: the last two rows of both blocks.
inline constexpr EventAlias customSignalEvents[] = {
    {"FG_CUSTOM_SIGNAL_EVENT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0"},
    {"FG_CUSTOM_SIGNAL_EVENT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1"},
};

// Row 1 of camera 0's block is the overflow of design process 0, the only row of this block that
// lies outside process 2.
inline constexpr EventAlias camera0Overflow[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
};

// Frame and line transfer of camera 0: rows 26 to 29.
inline constexpr EventAlias camera0TransferEvents[] = {
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameEnd"},
    {"FG_START_OF_LINE_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0LineStart"},
    {"FG_END_OF_LINE_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd"},
};

// Row 1 of camera 1's block comes from design process 1. Apart from the two overflow rows, every
// row of both blocks points into process 2, the trigger block.
inline constexpr EventAlias camera1Overflow[] = {
    {"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"},
};

// Frame and line transfer of camera 1: rows 26 to 29.
inline constexpr EventAlias camera1TransferEvents[] = {
    {"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1FrameEnd"},
    {"FG_START_OF_LINE_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineStart"},
    {"FG_END_OF_LINE_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineEnd"},
};

// The order of the arguments is the order of the rows: overflow at 1, trigger inputs at 2 to 25,
// transfer at 26 to 29 and custom signal events at 30 and 31. The trigger-input and custom-signal
// arrays are the same objects in both calls, so the two blocks carry identical aliases there and
// differ only in rows 1 and 26 to 29. Reordering the arguments moves every row number after the
// change.
inline constexpr auto camera0Events =
    joinRows(camera0Overflow, triggerInputEvents, camera0TransferEvents, customSignalEvents);
inline constexpr auto camera1Events =
    joinRows(camera1Overflow, triggerInputEvents, camera1TransferEvents, customSignalEvents);

// Each block has 1 + 24 + 4 + 2 = 31 rows. Adding or dropping a row in any of the four parts stops
// the build here until the count is changed along with it.
static_assert(camera0Events.size() == 31 && camera1Events.size() == 31);

// Element 0 views camera 0's block and element 1 views camera 1's. The spans refer to the inline
// constexpr arrays above, which have a single definition across the program, so every file that
// includes this header sees the same two blocks.
inline constexpr std::span<const EventAlias> cameraEventBlocks[] = {camera0Events, camera1Events};

}  // namespace korv::applet::linescan_two
