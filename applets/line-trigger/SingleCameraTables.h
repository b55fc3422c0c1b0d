#pragma once
// What the definitions of the one-camera line-scan applets share, RGB and gray alike, beyond
// what every line-scan applet shares: their signal sources, their names of some entry lists,
// the camera's event block and how their designs declare the trigger rows. The trigger block
// is design process 1 and serves camera 0 only, so no camera-1 signal is listed.
#include <iterator>

#include "AppletDefinition.h"
#include "LineScanEntryTables.h"
#include "LineScanParameterRows.h"
#include "LineScanTreeRows.h"

namespace korv::applet::linescan_single {

// The entry arrays and the lists every line-scan applet names alike are shared; these are
// the one-camera signal sources and the one-camera applets' names of the other lists.
using namespace linescan_entries;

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

// The one-camera applets' list objects of their own names, for the tree rows and the setters.
inline constexpr EntryList simulatorSourceList{"simulatorSourceTable", simulatorSourceTable};
inline constexpr EntryList simulatorSelectModeList{"simulatorSelectModeTable", simulatorSelectModeTable};
inline constexpr EntryList signalPolarityList{"signalPolarityTable", signalPolarityTable};
inline constexpr EntryList imageTriggerBusyList{"imageTriggerBusyTable", imageTriggerBusyTable};
inline constexpr EntryList lineOutputSourceList{"lineOutputSourceTable_single", lineOutputSourceTable_single};
inline constexpr EntryList lineAnalyzerSourceList{"lineAnalyzerSourceTable_single", lineAnalyzerSourceTable_single};

// Every list once, in the order of the enum symbol table of Info, with the applet's pixel
// and output formats in their places: 26 lists, 128 records. A repeated symbol (the trigger
// input sources, ASYNC_TRIGGER, ASYNC_GATED, the signal sources) always carries the same
// value.
template <const EntryList& pixelFormats, const EntryList& formats>
inline constexpr EntryList entryListsInOrder[] = {
    yesNoList,
    onOffList,
    applyList,
    debugWriteFlagList,
    pixelFormats,
    cxpTriggerPacketModeList,
    vantagePointList,
    formats,
    bitAlignmentList,
    simulatorSourceList,
    simulatorPatternList,
    simulatorSelectModeList,
    simulatorTriggerModeList,
    lutTypeList,
    lutImplementationList,
    lineTriggerModeList,
    triggerInputSourceList,
    inputPolarityList,
    shaftEncoderModeList,
    shaftEncoderLeadingList,
    signalPolarityList,
    imageTriggerModeList,
    imageTriggerBusyList,
    imageTriggerInputSourceList,
    lineOutputSourceList,
    lineAnalyzerSourceList,
};

// The lists the one-camera applets' tree rows show, with the applet's pixel and output
// formats and limits.
consteval linescan::LineScanTreeTraits treeTraits(const EntryList& pixelFormats, const EntryList& formats,
                                                  linescan::LineScanTreeLimits limits) {
    return {.pixelFormat = &pixelFormats,
            .cxpTriggerPacketMode = &cxpTriggerPacketModeList,
            .format = &formats,
            .debugWriteFlag = &debugWriteFlagList,
            .simulatorSource = &simulatorSourceList,
            .simulatorSelectMode = &simulatorSelectModeList,
            .inputPolarity = &inputPolarityList,
            .signalPolarity = &signalPolarityList,
            .imageTriggerBusy = &imageTriggerBusyList,
            .outputSource = &lineOutputSourceList,
            .analyzerSource = &lineAnalyzerSourceList,
            .limits = limits};
}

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

// How the one-camera designs declare the trigger counters and delays.
inline constexpr linescan::LineTriggerParameterTraits triggerParameterTraits{
    .downscale = ValueForm::Int32, .compensationCount = ValueForm::Int32, .asyncHeight = ValueForm::Int32,
    .lineDelays = ValueForm::Int32, .digitalInput = ValueForm::UInt32, .gpoSources = linescan::oneCameraGpoSources};

}  // namespace korv::applet::linescan_single
