#pragma once
// Blocks of facts that several applets' rows share word for word: a block stands here
// once and each row in facts/<Name>Facts.cpp names it, or joins it with its own rows.
#include <cstddef>
#include <span>

#include "../../../applets/common/RowBlocks.h"  // joinRows, header only
#include "AppletFacts.h"
#include "ErrorCodes.h"
#include "ValueTypes.h"

namespace korv::test {

// A row's table joined from shared blocks and its own rows: the applets' one helper.
using applet::joinRows;

// --- Registry --------------------------------------------------------------------------------

// Every registry starts with FG_TIMEOUT, has FG_WIDTH at index 49 and FG_CAMSTATUS read
// only, and ends with the trigger's last parameter.
constexpr RegistryFacts registryOf(int32_t count, const char* last) {
    return {.count = count, .first = "FG_TIMEOUT", .last = last, .widthIndex = 49, .readOnly = "FG_CAMSTATUS"};
}
constexpr RegistryFacts areaTriggerRegistry(int32_t count) {
    return registryOf(count, "FG_TRIGGER_OUTPUT_EVENT_SELECT");
}
constexpr RegistryFacts lineTriggerRegistry(int32_t count) {
    return registryOf(count, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY");
}

// --- Descriptions ------------------------------------------------------------------------------

// The descriptions every line-scan applet's registry starts with.
inline constexpr DescriptionFact lineScanDescriptions[] = {
    {"FG_TIMEOUT", "Internal framegrabber image timeout. This is independend of the runtime timeout value.", 0},
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", nullptr, 880},
    {"FG_SIGNAL_ANALYZER_CLEAR", "Clear all measurement results. ", 0},
    {"FG_TRANSFER_LEN", "", 0},
};

// --- Events --------------------------------------------------------------------------------

// avocet's and curlew's designs raise the same events from one camera and the trigger
// block of process 1.
inline constexpr EventMask oneCameraAreaEventMasks[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 1},
    {"FG_END_OF_FRAME_CAM_PORT_0", 1u << 2},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 3},
    {"Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin0", 1u << 3},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", 1u << 26},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", 1u << 27},
    {"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override", 1u << 27},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", 1u << 28},
    {"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame", 1u << 28},
    {"FG_TRIGGER_OUTPUT_CAM0", 1u << 31},
};

// One block: every aliased mask is named by its alias.
inline constexpr EventMask oneCameraAreaEventNames[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 1},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 3},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", 1u << 27},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", 1u << 28},
    {"FG_TRIGGER_OUTPUT_CAM0", 1u << 31},
};

// Kind-0 design names are reachable only through their standard name; there is no
// second camera (avocet, curlew, plover).
inline constexpr const char* oneCameraAreaUnknownEvents[] = {
    "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", "FG_OVERFLOW_CAM1", "FG_TRIGGER_OUTPUT_CAM1",
    "fg_overflow_cam0"};

// heron's design events, which ibis's design reuses.
inline constexpr EventMask heronEventMasks[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_OVERFLOW_CAM1", 2},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 2},
    {"FG_END_OF_FRAME_CAM_PORT_1", 1u << 5},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 6},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0", 1u << 6},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", 1u << 29},
    {"FG_TRIGGER_OUTPUT_CAM1", uint64_t{1} << 39},
    {"FG_MISSING_CAM1_FRAME_RESPONSE", uint64_t{1} << 36},
};

// Kind-0 design names are reachable only through their standard name.
inline constexpr const char* heronUnknownEvents[] = {"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart",
                                                   "fg_overflow_cam0"};

// The camera 1 own-name pass gives the overflow of process 0 its design name back, while
// the rows of the camera 1 block name the rest.
inline constexpr EventMask heronEventNames[] = {
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_OVERFLOW_CAM1", 2},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 6},
    {"FG_MISSING_CAM1_FRAME_RESPONSE", uint64_t{1} << 36},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 2},
};

// The whole event picture of avocet's and curlew's designs.
inline constexpr EventFacts oneCameraAreaEvents{
    .masks = oneCameraAreaEventMasks,
    .unknown = oneCameraAreaUnknownEvents,
    .names = oneCameraAreaEventNames,
    .count = 32,
    .droppedLine = "InputEvents_Pin3 ",
    .droppedDesignName = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin3",
    .droppedReports = 1,
    .droppedName = "FG_TRIGGER_INPUT3_RISING",
    .beforeGap = {"FG_TRIGGER_INPUT2_FALLING", 1u << 8},
    .afterGap = "FG_TRIGGER_INPUT3_FALLING",
};

// The whole event picture of heron's design, which ibis's design reuses.
inline constexpr EventFacts heronEvents{
    .masks = heronEventMasks,
    .unknown = heronUnknownEvents,
    .names = heronEventNames,
    .count = 40,
    .droppedLine = "InputEvents_Pin3 ",
    .droppedDesignName = "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3",
    .droppedReports = 2,
    .droppedName = "FG_TRIGGER_INPUT3_RISING",
    .beforeGap = {"FG_TRIGGER_INPUT2_FALLING", 1u << 11},
    .afterGap = "FG_TRIGGER_INPUT3_FALLING",
};

// The one-camera line-scan designs (godwit, dunlin): the trigger block of process 1.
inline constexpr EventMask oneCameraLineEventMasks[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 1},
    {"Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin0", 1u << 1},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", 1u << 24},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 25},
    {"FG_END_OF_LINE_CAM_PORT_0", 1u << 28},
    {"FG_CUSTOM_SIGNAL_EVENT_0", 1u << 29},
    {"Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0", 1u << 29},
    {"FG_CUSTOM_SIGNAL_EVENT_1", 1u << 30},
    {"Device1_Process0_Buffer_0_DRAM_BankFull", uint64_t{1} << 31},
};

// Design names of kind 0 are reached only through their aliases; the camera has no
// second port.
inline constexpr const char* oneCameraLineUnknownEvents[] = {
    "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd", "fg_custom_signal_event_0", "FG_OVERFLOW_CAM1",
    "FG_START_OF_FRAME_CAM_PORT_1"};

// An alias replaces the design's own name of its mask; a design event without an alias
// keeps its own.
inline constexpr EventMask oneCameraLineEventNames[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 1},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 25},
    {"FG_CUSTOM_SIGNAL_EVENT_0", 1u << 29},
    {"Device1_Process0_Buffer_0_DRAM_BankFull", uint64_t{1} << 31},
};

inline constexpr EventFacts oneCameraLineEvents{
    .masks = oneCameraLineEventMasks,
    .unknown = oneCameraLineUnknownEvents,
    .names = oneCameraLineEventNames,
    .count = 32,
    .droppedLine = "InputEvents_Pin3 ",
    .droppedDesignName = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin3",
    .droppedReports = 1,
    .droppedName = "FG_TRIGGER_INPUT3_RISING",
    .beforeGap = {"FG_TRIGGER_INPUT2_FALLING", 1u << 6},
    .afterGap = "FG_TRIGGER_INPUT3_FALLING",
};

// A design parameter left out of the design, by the trigger block's layout: one area
// camera, two area cameras, two line-scan cameras.
inline constexpr UnresolvedFacts oneCameraAreaUnresolved{
    .design = "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select",
    .parameter = "FG_TRIGGER_OUTPUT_EVENT_SELECT",
    .value = 0,
    .dma = 0,
    .otherDma = -1,
};
inline constexpr UnresolvedFacts twoCameraAreaUnresolved{
    .design = "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select",
    .parameter = "FG_TRIGGER_OUTPUT_EVENT_SELECT",
    .value = 0,
    .dma = 1,
    .otherDma = 0,
};
inline constexpr UnresolvedFacts twoCameraLineUnresolved{
    .design = "Device1_Process2_Trigger_OutputMapping_CamTrigger1_SelectTrigger_SelectSignal_Select",
    .parameter = "FG_TRIGGERCAMERA_SOURCE",
    .value = 2000,
    .dma = 1,
    .otherDma = 0,
};
inline constexpr UnresolvedFacts oneCameraLineUnresolved{
    .design = "Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select",
    .parameter = "FG_TRIGGERCAMERA_SOURCE",
    .value = 2000,
    .dma = 0,
    .otherDma = -1,
};

// --- Geometry -------------------------------------------------------------------------------

// The design parameters the buffer writer sets; the line-scan buffer has no offset of
// its own.
inline constexpr BufferDesign areaBufferDesign{
    .sensorWidth = "Buffer_0_SensorWidth",
    .sensorHeight = "Buffer_0_SensorHeight",
    .xMirror = "Buffer_0_XMirror",
    .yMirror = "Buffer_0_YMirror",
    .pixelFormat = "Buffer_0_PixelFormat",
    .xLength = "Buffer_0_XLength",
    .xOffset = "Buffer_0_XOffset",
    .yLength = "Buffer_0_YLength",
    .yOffset = "Buffer_0_YOffset",
};
inline constexpr BufferDesign lineScanBufferDesign = [] {
    BufferDesign design = areaBufferDesign;
    design.yOffset = nullptr;
    return design;
}();

inline constexpr const char* twoBankFillLevels[] = {"Buffer_0_DRAM_DRAM_A_0_FillLevel",
                                                   "Buffer_0_DRAM_DRAM_A_1_FillLevel"};
inline constexpr const char* fourBankFillLevels[] = {
    "Buffer_0_DRAM_DRAM_A_0_FillLevel", "Buffer_0_DRAM_DRAM_A_1_FillLevel", "Buffer_0_DRAM_DRAM_A_2_FillLevel",
    "Buffer_0_DRAM_DRAM_A_3_FillLevel"};

// The buffer of the two-camera gray applets (crane, ibis).
// 2^17 words of 512 bits, link parallelism 8. For a sensor height of 1024 and Mono8 a
// line holds floor(2^26 / 8 / 1535) = 5464 pixels; at Mono16 floor(2^22 / 1535) = 2732,
// 2728 in whole link groups; at height 2048 floor(2^23 / 2559) = 3278. 2^20 words at
// Mono12 and 4096: floor(floor(2^29 / 12) / 4607) = 9711, 9704 in groups. A data width of
// 2^32 - 1: floor(2^17 * (2^32 - 1) / 8 / (1024 + 2^32 - 2)) = 16383, 16376 in groups.
inline constexpr FrameBufferFacts twoCameraGrayFrameBuffer{
    .parallelism = "Buffer_0_LinkPixelSpace_Parallelism",
    .dataWidth = "Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    .addressWidth = "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    .fillLevels = twoBankFillLevels,
    .overflow = "Overflow_OverflowOccurred",
    .line = 5464,
    .lineSensorWidth = 5464,
    .wideFormat = 261,
    .wideLine = 2732,
    .wideSensorWidth = 2728,
    .doubleHeightLine = 3278,
    .largeAddressWidth = "20",
    .largeFormat = 259,
    .largeSize = 4096,
    .largeSensorWidthMax = 9704,
    .largeSensorHeightMax = 9711,
    .hugeSensorWidthMax = 16376,
    .hugeSensorHeightMax = 16383,
};

// The line-scan image trigger cuts the frames: the buffer has no offset of its own.
inline constexpr FrameWindowDesign imageTriggerFrameWindow{.offset = "Trigger_Trigger_YOffset",
                                                          .length = "Trigger_Trigger_YLength",
                                                          .imageHeight = "ImageHeight_ImageHeight"};

// --- Output format -------------------------------------------------------------------------

// The RGB formats on inputs 0 to 4 of a 16-bit stage whose right and left alignment agree
// (avocet, godwit, stork).
inline constexpr FormatInputFact rgbFormatInputs[] = {
    {2, "0111", 0, 8, 8, 7},    // FG_COL24
    {5, "1011", 1, 6, 6, 9},    // FG_COL30
    {7, "1101", 2, 4, 4, 11},   // FG_COL36
    {9, "1110", 3, 2, 2, 13},   // FG_COL42
    {6, "1111", 4, 0, 0, 15},   // FG_COL48
};

// The gray formats on inputs 0 to 4 of a 16-bit stage whose right and left alignment agree
// (curlew, dunlin).
inline constexpr FormatInputFact grayFormatInputs[] = {
    {3, "0111", 0, 8, 8, 7},    // FG_GRAY
    {21, "1011", 1, 6, 6, 9},   // FG_GRAY10
    {22, "1101", 2, 4, 4, 11},  // FG_GRAY12
    {23, "1110", 3, 2, 2, 13},  // FG_GRAY14
    {1, "1111", 4, 0, 0, 15},   // FG_GRAY16
};

// The stage has 16 bits (the design's MaxBits); right alignment counts inputs wider than
// 14 bits as 14. Inputs 0 to 3 have converters, input 4 (48 bits) none.
inline constexpr FormatInputFact bayerFormatInputs[] = {
    {2, "0111", 0, 8, 8, 7},    // FG_COL24
    {5, "1011", 1, 6, 6, 9},    // FG_COL30
    {7, "1101", 2, 4, 4, 11},   // FG_COL36
    {9, "1110", 3, 2, 2, 13},   // FG_COL42
    {6, "1111", 4, 0, 2, 15},   // FG_COL48
};
inline constexpr int32_t bayerRefusedFormats[] = {3, 1, 0, 50};

inline constexpr OutputFormatFacts bayerOutputFormat{
    .formats = bayerFormatInputs, .refused = bayerRefusedFormats, .pixelDepth = 14, .foreignFormat = "FG_GRAY8"};

// --- Lookup tables and white balance -----------------------------------------------------------

inline constexpr LutChannelFact rgbLutChannels[] = {
    {"FG_LUT_VALUE_RED", "LookupTable_R_LUTcontent", "[red]", 0},
    {"FG_LUT_VALUE_GREEN", "LookupTable_G_LUTcontent", "[green]", 1},
    {"FG_LUT_VALUE_BLUE", "LookupTable_B_LUTcontent", "[blue]", 2},
};

inline constexpr LutChannelFact grayLutChannels[] = {
    {"FG_LUT_VALUE", "LookupTable_LookupTable_LUTcontent", "[gray]", 3},
};

// Tables of 14 bits in and 16 out behind the FG_LUT_ENABLE switch.
constexpr LookupTableFacts switchedLookupTable(std::span<const LutChannelFact> channels) {
    return {
        .channels = channels,
        .size = 16384,
        .inBits = 14,
        .outBits = 16,
        .implementationType = 0,
        .processingType = 3,
        .customType = 0,
        .refusedType = 1,
        .enableSwitch = "FG_LUT_ENABLE",
        .enableDesign = "LookupTable_EnableLUT_Value",
    };
}

inline constexpr LookupTableFacts rgbLookupTable = switchedLookupTable(rgbLutChannels);
inline constexpr LookupTableFacts grayLookupTable = switchedLookupTable(grayLutChannels);

// The Bayer applets' tables: 14 bits out and always on.
inline constexpr LookupTableFacts bayerLookupTable = [] {
    LookupTableFacts table = switchedLookupTable(rgbLutChannels);
    table.outBits = 14;
    table.enableSwitch = nullptr;
    table.enableDesign = nullptr;
    return table;
}();

inline constexpr WhiteBalanceFact rgbWhiteBalanceCoefficients[] = {
    {"FG_SCALINGFACTOR_RED", "WhiteBalance_White_RedCoefficient"},
    {"FG_SCALINGFACTOR_BLUE", "WhiteBalance_White_BlueCoefficient"},
    {"FG_SCALINGFACTOR_GREEN", "WhiteBalance_White_GreenCoefficient"},
};

// 4095 / 1024.
inline constexpr WhiteBalanceFacts rgbWhiteBalance{.coefficients = rgbWhiteBalanceCoefficients,
                                                   .maximum = 3.9990234375};

inline constexpr WhiteBalanceFact bayerWhiteBalanceCoefficients[] = {
    {"FG_SCALINGFACTOR_RED", "Bayer_White_RedCoefficient"},
    {"FG_SCALINGFACTOR_GREEN", "Bayer_White_GreenCoefficient"},
    {"FG_SCALINGFACTOR_BLUE", "Bayer_White_BlueCoefficient"},
};

// 4095 / 1024.
inline constexpr WhiteBalanceFacts bayerWhiteBalance{.coefficients = bayerWhiteBalanceCoefficients,
                                                     .maximum = 3.9990234375};

// --- Board status and camera simulator ---------------------------------------------------------

// Every applet's system monitor reads the same board-status parameters.
inline constexpr MonitorFact systemMonitor[] = {
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", "BoardStatus_FpgaTemperature", TypeDouble},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", "BoardStatus_FpgaVccInt", TypeDouble},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", "BoardStatus_FpgaVccAux", TypeDouble},
    {"FG_SYSTEMMONITOR_FPGA_VCC_BRAM", "BoardStatus_FpgaVccBram", TypeDouble},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", "BoardStatus_PcieCurrentLinkSpeed", TypeDouble},
    {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", "BoardStatus_PcieCurrentLinkWidth", TypeUInt32},
    {"FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", "BoardStatus_PcieLinkGen2Capable", TypeUInt32},
    {"FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", "BoardStatus_PcieLinkPartnerGen2Capable", TypeUInt32},
    {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", "BoardStatus_PcieTrainedPayloadSize", TypeUInt32},
    {"FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", "BoardStatus_ExtensionConnectorPresent", TypeUInt32},
    {"FG_SYSTEMMONITOR_FPGA_DNA", "BoardStatus_FpgaDNA", TypeUInt64},
};

inline constexpr BoardFacts cxpBoard{
    .statusProcess = 0,
    .monitor = systemMonitor,
    .dna = "BoardStatus_FpgaDNA",
    .alternativeDetection = "BoardStatus_AlternativeBoardDetection",
    .channels = 2,
    .channelDma = 0,
    .currentDivisor = 1000.0,
    .channelCurrent = "BoardStatus_PoCXPCurrentPort_",
    .channelVoltage = "BoardStatus_PoCXPVoltagePort_",
    .channelState = "BoardStatus_PoCXPStatePort_",
    .appletUid = "AppletProperties_AppletUid",
    .buildTime = "AppletProperties_BuildTime",
    .version = 2,
    .revision = 1,
    .triggerPacketMode = "Camera_Camera_TxTriggerPacketMode",
    .imageSelectPeriod = "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    .imageSelectPhase = "ImageSelector_FG_IMG_SELECT_PHASE_Number",
};

// The two-camera line-scan designs hold the detection flag as it is read.
inline constexpr BoardFacts detectionAsIsCxpBoard = [] {
    BoardFacts board = cxpBoard;
    board.alternativeDetectionAsIs = true;
    return board;
}();

// Every simulator counts in 8 ns ticks and frames of up to 65536 lines.
constexpr SimulatorFacts simulatorOf(double pixelRate, uint32_t pixelsPerWord, uint32_t maxLine,
                                     double pixelFrequencyMax) {
    return {.pixelRate = pixelRate,
            .tick = 8e-9,
            .pixelsPerWord = pixelsPerWord,
            .maxLine = maxLine,
            .maxFrame = 65536,
            .pixelFrequencyMax = pixelFrequencyMax};
}

// 1000 MHz, published as the largest double below it; RGB lines of three 131088-pixel
// components in words of 8 pixels.
inline constexpr SimulatorFacts rgbSimulator = simulatorOf(999999999.9999999, 8, 393264, 999.9999999999999);

// 1000 MHz, published as the largest double below it; lines of 131088 pixels.
inline constexpr SimulatorFacts oneComponentSimulator = simulatorOf(999999999.9999999, 8, 131088, 999.9999999999999);

// 1500 MHz; lines of 131088 pixels in words of 12 pixels.
inline constexpr SimulatorFacts fastOneComponentSimulator = simulatorOf(1.5e9, 12, 131088, 1500.0);

// --- Area trigger ---------------------------------------------------------------------------------

// The parameters whose access the area trigger mode decides.
inline constexpr const char* areaTriggerAccessProfile[] = {
    "FG_AREATRIGGERMODE", "FG_TRIGGERSTATE", "FG_TRIGGER_FRAMESPERSECOND",
    "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD",
    "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", "FG_TRIGGER_OUTPUT_EVENT_SELECT", "FG_TRIGGERIN_DEBOUNCE",
    "FG_TRIGGERIN_SRC", "FG_TRIGGERIN_POLARITY", "FG_SENDSOFTWARETRIGGER", "FG_TRIGGERIN_DOWNSCALE",
    "FG_TRIGGERIN_DOWNSCALE_PHASE", "FG_TRIGGER_MULTIPLY_PULSES", "FG_TRIGGERQUEUE_MODE",
    "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE",
    "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN1_DELAY", "FG_TRIGGER_PULSEFORMGEN1_WIDTH",
    "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE",
    "FG_TRIGGER_PULSEFORMGEN2_DELAY", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN3_DELAY", "FG_TRIGGER_PULSEFORMGEN3_WIDTH",
    "FG_TRIGGERCAMERA_OUT_SELECT", "FG_TRIGGERCAMERA_GPO0", "FG_TRIGGERCAMERA_GPO1", "FG_TRIGGERCAMERA_GPO2",
    "FG_TRIGGERCAMERA_GPO3", "FG_TRIGGERCAMERA_GPO4", "FG_TRIGGERCAMERA_GPO5", "FG_TRIGGERCAMERA_GPO6",
    "FG_TRIGGERCAMERA_GPO7", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR",
};

// The board-wide output selects at start-up with one camera and with two.
inline constexpr NamedValue oneCameraOutputSelects[] = {
    {"FG_TRIGGEROUT_SELECT_GPO_0", 60}, {"FG_TRIGGEROUT_SELECT_GPO_1", 61}, {"FG_TRIGGEROUT_SELECT_GPO_2", 5},
    {"FG_TRIGGEROUT_SELECT_GPO_3", 5},  {"FG_TRIGGEROUT_SELECT_GPO_4", 5},  {"FG_TRIGGEROUT_SELECT_GPO_5", 5},
    {"FG_TRIGGEROUT_SELECT_GPO_6", 5},  {"FG_TRIGGEROUT_SELECT_GPO_7", 5},  {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 60},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 61},
};

inline constexpr NamedValue twoCameraOutputSelects[] = {
    {"FG_TRIGGEROUT_SELECT_GPO_0", 60}, {"FG_TRIGGEROUT_SELECT_GPO_1", 61}, {"FG_TRIGGEROUT_SELECT_GPO_2", 5},
    {"FG_TRIGGEROUT_SELECT_GPO_3", 5},  {"FG_TRIGGEROUT_SELECT_GPO_4", 6},  {"FG_TRIGGEROUT_SELECT_GPO_5", 7},
    {"FG_TRIGGEROUT_SELECT_GPO_6", 5},  {"FG_TRIGGEROUT_SELECT_GPO_7", 5},  {"FG_TRIGGEROUT_SELECT_FRONT_GPO_0", 60},
    {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 64},
};

// Registers that the trigger's transitions and FG_TRIGGER_MULTIPLY_PULSES pulse with a 2.
inline constexpr const char* areaTriggerPulseRegisters[] = {
    "_ResetMissing_Mode", "_PulseFormGenerators_Clear_Mode", "_Downscale_Clear_Mode", "_ClearDownscale_Mode"};

// 8 ns ticks; the generator lengthens the period it is given by 9 ticks plus one:
// 1 / 8 Hz = 15625000 ticks, written as 15624990. 1 / (2^32 ticks) and 1 / (10 ticks).
constexpr AreaTriggerFacts areaTrigger(int32_t cameras, int32_t synchronizedCamera,
                                       std::span<const NamedValue> outputSelects) {
    return {
        .cameras = cameras,
        .synchronizedCamera = synchronizedCamera,
        .startFrameRate = 8.0,
        .startPeriod = "15624990",
        .minFrameRate = 0.0291038304567337,
        .minRatePeriod = "4294967287",
        .maxFrameRate = 12500000.0,
        .maxRatePeriod = "1",
        .queueSize = 2040,
        .accessProfile = areaTriggerAccessProfile,
        .outputSelects = outputSelects,
        .pulseRegisters = areaTriggerPulseRegisters,
    };
}

inline constexpr AreaTriggerFacts oneCameraAreaTrigger = areaTrigger(1, -1, oneCameraOutputSelects);
inline constexpr AreaTriggerFacts twoCameraAreaTrigger = areaTrigger(2, 1, twoCameraOutputSelects);

// --- Line-scan trigger ------------------------------------------------------------------------------

// The one-camera signal routing (godwit, dunlin): no camera-1 signal is listed.
inline constexpr int32_t oneCameraOutputSources[] = {4,    5,    2000, 2001, 2002, 2007, 2008, 1001, 1011, 1021,
                                                     1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111};
inline constexpr int32_t oneCameraAnalyzerSources[] = {
    4, 5, 2000, 2001, 2002, 2007, 2008, 2100, 2101, 2102, 2103, 1001, 1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081,
    1091, 1101, 1111};

inline constexpr LineTriggerFacts oneCameraLineTrigger{.outputSources = oneCameraOutputSources,
                                                      .analyzerSources = oneCameraAnalyzerSources};

// The two-camera signal routing (crane, stork).
inline constexpr int32_t twoCameraOutputSources[] = {
    4,    5,    2000, 2001, 2002, 2007, 2008, 2010, 2011, 2012, 2017, 2018,
    1001, 1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111,
};
inline constexpr int32_t twoCameraAnalyzerSources[] = {
    4,    5,    2000, 2001, 2002, 2007, 2008, 2100, 2101, 2102, 2103, 2010, 2011, 2012, 2017, 2018,
    2110, 2111, 2112, 2113, 1001, 1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111,
};

inline constexpr LineTriggerFacts twoCameraLineTrigger{.outputSources = twoCameraOutputSources,
                                                      .analyzerSources = twoCameraAnalyzerSources};

// --- Behavioural sweep ------------------------------------------------------------------------------

// The debug source and image selector of a design with two debug points.
inline constexpr SweepException debugAndImageSelectSweepExceptions[] = {
    {"FG_DEBUGSOURCE", Probe::Maximum, err::OutOfRange,
     "the node shows 10; a source must be below the design's debug-point count (2)"},
    {"FG_IMG_SELECT", Probe::Maximum, err::OutOfRange,
     "the node shows 255; the phase stays below FG_IMG_SELECT_PERIOD (1 at start-up)"},
};

namespace detail {
inline constexpr const char* pulseCountsFromSoftware = "the start-up trigger mode is the generator, not software";
inline constexpr const char* periodAtStart =
    "the generators must fit the period of the start frame rate (8 Hz, 125000 us)";
inline constexpr const char* tickRegister = "a 32-bit register of 8 ns ticks holds at most 34359738.36 us";
}  // namespace detail

// The area trigger's start-up rules that the nodes do not show.
inline constexpr SweepException areaTriggerSweepExceptions[] = {
    {"FG_SENDSOFTWARETRIGGER", Probe::Minimum, err::SoftwareTriggerNotSelected, detail::pulseCountsFromSoftware},
    {"FG_SENDSOFTWARETRIGGER", Probe::Maximum, err::SoftwareTriggerNotSelected, detail::pulseCountsFromSoftware},
    {"FG_SENDSOFTWARETRIGGER", Probe::StartValue, err::SoftwareTriggerNotSelected, detail::pulseCountsFromSoftware},
    {"FG_TRIGGER_FRAMESPERSECOND", Probe::Maximum, err::TriggerPeriodTooShort,
     "generator 0's start width of 4 us needs a period of at least 4 us"},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", Probe::Maximum, err::TriggerPeriodTooShort, detail::periodAtStart},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", Probe::Maximum, err::TriggerPeriodTooShort, detail::periodAtStart},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", Probe::Maximum, err::TriggerPeriodTooShort, detail::periodAtStart},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", Probe::Maximum, err::TriggerPeriodTooShort, detail::periodAtStart},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", Probe::Maximum, err::OutOfRange, detail::tickRegister},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", Probe::Maximum, err::OutOfRange, detail::tickRegister},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", Probe::Maximum, err::OutOfRange, detail::tickRegister},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", Probe::Maximum, err::OutOfRange, detail::tickRegister},
};

// Both together, as most area applets have them.
inline constexpr auto areaSweepExceptions =
    joinRows(debugAndImageSelectSweepExceptions, areaTriggerSweepExceptions);

// --- Refused design writes ------------------------------------------------------------------------------

namespace detail {
inline constexpr const char* trashSwitchCode = "FG_FORMAT and the setters that re-apply it answer a refused trash switch with -2031";
inline constexpr const char* debugCode = "the debug setters answer every refused debug-point access with -2031";
}  // namespace detail

// Every applet's output format and debug interface answer a refused write with their own code.
inline constexpr RefusedWriteException outputFormatAndDebugRefusedWrites[] = {
    {"FG_FORMAT", "_VirtualTrash_EnableTrash_Value", err::NotAvailable, false, detail::trashSwitchCode},
    {"FG_BITALIGNMENT", "_VirtualTrash_EnableTrash_Value", err::NotAvailable, false, detail::trashSwitchCode},
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", "_VirtualTrash_EnableTrash_Value", err::NotAvailable, false,
     detail::trashSwitchCode},
    {"FG_DEBUGINENABLE", "", err::NotAvailable, false, detail::debugCode},
    {"FG_DEBUGOUTENABLE", "", err::NotAvailable, false, detail::debugCode},
    {"FG_DEBUGWRITEPIXEL", "", err::NotAvailable, false, detail::debugCode},
    {"FG_DEBUGWRITEFLAG", "", err::NotAvailable, false, detail::debugCode},
    {"FG_DEBUGFILE", "", err::NotAvailable, false, detail::debugCode},
    {"FG_DEBUGINSERT", "", err::NotAvailable, false, detail::debugCode},
};

// --- Configuration -------------------------------------------------------------------------------------

// The keys of a port section every applet writes first, in file order.
inline constexpr const char* portConfigKeys[] = {
    "FG_TIMEOUT", "FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGFILE", "FG_DEBUGOUTENABLE", "FG_PIXELFORMAT",
    "FG_CXP_TRIGGER_PACKET_MODE", "FG_VANTAGEPOINT", "FG_SENSORWIDTH", "FG_SENSORHEIGHT", "FG_WIDTH", "FG_HEIGHT",
    "FG_XOFFSET", "FG_YOFFSET", "FG_FORMAT", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT",
    "FG_CAMERASIMULATOR_ENABLE", "FG_CAMERASIMULATOR_WIDTH", "FG_CAMERASIMULATOR_LINE_GAP",
    "FG_CAMERASIMULATOR_HEIGHT", "FG_CAMERASIMULATOR_FRAME_GAP", "FG_CAMERASIMULATOR_PATTERN",
    "FG_CAMERASIMULATOR_PATTERN_OFFSET", "FG_CAMERASIMULATOR_ROLL", "FG_CAMERASIMULATOR_SELECT_MODE",
    "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "FG_CAMERASIMULATOR_LINERATE", "FG_CAMERASIMULATOR_FRAMERATE",
    "FG_CAMERASIMULATOR_TRIGGER_MODE", "FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE",
    "FG_IMG_SELECT_PERIOD", "FG_IMG_SELECT",
};

// The lookup table's and processing's keys (after FG_LUT_ENABLE where the table has a switch).
inline constexpr const char* lookupTableConfigKeys[] = {
    "FG_LUT_TYPE",        "FG_LUT_CUSTOM_FILE",  "FG_PROCESSING_OFFSET",
    "FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_INVERT",
};

// The area trigger's keys, last in the section.
inline constexpr const char* areaTriggerConfigKeys[] = {
    "FG_AREATRIGGERMODE", "FG_TRIGGERSTATE", "FG_TRIGGER_FRAMESPERSECOND", "FG_TRIGGERIN_DEBOUNCE",
    "FG_TRIGGERIN_SRC", "FG_TRIGGERIN_POLARITY", "FG_TRIGGERIN_DOWNSCALE", "FG_TRIGGERIN_DOWNSCALE_PHASE",
    "FG_TRIGGERIN_STATS_SOURCE", "FG_TRIGGERIN_STATS_POLARITY", "FG_TRIGGER_MULTIPLY_PULSES", "FG_TRIGGERQUEUE_MODE",
    "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD",
    "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE",
    "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN1_DELAY", "FG_TRIGGER_PULSEFORMGEN1_WIDTH",
    "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE",
    "FG_TRIGGER_PULSEFORMGEN2_DELAY", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN3_DELAY", "FG_TRIGGER_PULSEFORMGEN3_WIDTH",
    "FG_TRIGGERCAMERA_OUT_SELECT", "FG_TRIGGERCAMERA_GPO0", "FG_TRIGGERCAMERA_GPO1", "FG_TRIGGERCAMERA_GPO2",
    "FG_TRIGGERCAMERA_GPO3", "FG_TRIGGERCAMERA_GPO4", "FG_TRIGGERCAMERA_GPO5", "FG_TRIGGERCAMERA_GPO6",
    "FG_TRIGGERCAMERA_GPO7", "FG_TRIGGEROUT_SELECT_GPO_0", "FG_TRIGGEROUT_SELECT_GPO_1",
    "FG_TRIGGEROUT_SELECT_GPO_2", "FG_TRIGGEROUT_SELECT_GPO_3", "FG_TRIGGEROUT_SELECT_GPO_4",
    "FG_TRIGGEROUT_SELECT_GPO_5", "FG_TRIGGEROUT_SELECT_GPO_6", "FG_TRIGGEROUT_SELECT_GPO_7",
    "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", "FG_TRIGGEROUT_STATS_SOURCE",
    "FG_TRIGGER_OUTPUT_EVENT_SELECT",
};

// Keys a save writes for information and the load never reads.
inline constexpr const char* areaReadOutConfigKeys[] = {
    "FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE", "FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE",
};
namespace detail {
inline constexpr const char* lineTriggerReadOutConfigKeys[] = {
    "FG_DIGIO_INPUT", "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", "FG_SIGNAL_ANALYZER_0_PERIOD_MAX",
    "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT",
    "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", "FG_SIGNAL_ANALYZER_1_PULSE_COUNT",
    "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE",
};
}  // namespace detail
inline constexpr auto lineScanReadOutConfigKeys = joinRows(areaReadOutConfigKeys, detail::lineTriggerReadOutConfigKeys);

// The line-scan trigger's keys, last in the section.
inline constexpr const char* lineTriggerConfigKeys[] = {
    "FG_LINETRIGGERMODE", "FG_EXSYNCON", "FG_LINETRIGGERINSRC", "FG_LINETRIGGERINPOLARITY",
    "FG_LINETRIGGERDEBOUNCING", "FG_LINE_DOWNSCALE", "FG_LINE_DOWNSCALEINIT", "FG_SHAFTENCODERON",
    "FG_SHAFTENCODERMODE", "FG_SHAFTENCODERINSRC", "FG_SHAFTENCODERLEADING", "FG_SHAFTENCODER_COMPENSATION_ENABLE",
    "FG_SHAFTENCODER_COMPENSATION_COUNT", "FG_LINEPERIODE", "FG_LINEEXPOSURE", "FG_EXSYNCPOLARITY",
    "FG_LINETRIGGERDELAY", "FG_IMGTRIGGERMODE", "FG_IMGTRIGGERON", "FG_FLASHON", "FG_IMGTRIGGER_ASYNC_HEIGHT",
    "FG_IMGTRIGGERINSRC", "FG_IMGTRIGGERINPOLARITY", "FG_IMGTRIGGERGATEDELAY", "FG_IMGTRIGGERDEBOUNCING",
    "FG_FLASH_POLARITY", "FG_STROBEPULSEDELAY", "FG_SETSOFTWARETRIGGER", "FG_TRIGGERCAMERA_SOURCE",
    "FG_TRIGGERCAMERA_POLARITY", "FG_TRIGGEROUT_GPO_0_SOURCE", "FG_TRIGGEROUT_GPO_0_POLARITY",
    "FG_TRIGGEROUT_GPO_1_SOURCE", "FG_TRIGGEROUT_GPO_1_POLARITY", "FG_TRIGGEROUT_GPO_2_SOURCE",
    "FG_TRIGGEROUT_GPO_2_POLARITY", "FG_TRIGGEROUT_GPO_3_SOURCE", "FG_TRIGGEROUT_GPO_3_POLARITY",
    "FG_TRIGGEROUT_GPO_4_SOURCE", "FG_TRIGGEROUT_GPO_4_POLARITY", "FG_TRIGGEROUT_GPO_5_SOURCE",
    "FG_TRIGGEROUT_GPO_5_POLARITY", "FG_TRIGGEROUT_GPO_6_SOURCE", "FG_TRIGGEROUT_GPO_6_POLARITY",
    "FG_TRIGGEROUT_GPO_7_SOURCE", "FG_TRIGGEROUT_GPO_7_POLARITY", "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE",
    "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY",
    "FG_DIGIO_OUTPUT", "FG_DIGIO_INPUT", "FG_SIGNAL_ANALYZER_0_SOURCE", "FG_SIGNAL_ANALYZER_0_POLARITY",
    "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", "FG_SIGNAL_ANALYZER_0_PERIOD_MIN",
    "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", "FG_SIGNAL_ANALYZER_1_SOURCE", "FG_SIGNAL_ANALYZER_1_POLARITY",
    "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN",
    "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", "FG_SIGNAL_ANALYZER_CLEAR",
    "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE",
    "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY",
};

// Start-up values the area applets read back: all of heron's and plover's, the first of
// avocet's.
inline constexpr StartValue areaStartValues[] = {
    {"FG_TIMEOUT", 1000000, false},
    {"FG_WIDTH", 1024, false},
    {"FG_FORMAT", 2, false},
    {"FG_AREATRIGGERMODE", 1, false},
    {"FG_LUT_TYPE", 3, false},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 2, false},
    {"FG_TRIGGER_FRAMESPERSECOND", 8.0, true},
    {"FG_TRIGGERIN_DEBOUNCE", 1.008, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 0.008, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 4.0, true},
    {"FG_PROCESSING_GAMMA", 1.0, true},
};

// Start-up values every line-scan applet writes after its format's, in the file's number
// forms.
inline constexpr const char* lineScanStartLines[] = {
    "FG_LINEPERIODE=200;", "FG_LINEEXPOSURE=19;", "FG_LINETRIGGERDEBOUNCING=0.112;", "FG_DEBUGFILE='';",
    "FG_TRIGGEROUT_GPO_0_SOURCE=2002;", "FG_IMGTRIGGER_ASYNC_HEIGHT=1024;", "FG_DIGIO_OUTPUT=3;",
};

// ... and read back after its format's.
inline constexpr StartValue lineScanStartValues[] = {
    {"FG_CAMERASIMULATOR_SELECT_MODE", 1, false},
    {"FG_LINETRIGGERMODE", 1, false},
    {"FG_IMGTRIGGERMODE", 0, false},
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 2002, false},
    {"FG_LINEPERIODE", 200.0, true},
    {"FG_LINEEXPOSURE", 19.0, true},
    {"FG_LINETRIGGERDEBOUNCING", 0.112, true},
    {"FG_PROCESSING_GAMMA", 1.0, true},
};

namespace detail {
inline constexpr const char* rgbLineScanFormatStartLines[] = {"FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=1025;",
                                                              "FG_LUT_ENABLE=0;"};
inline constexpr StartValue rgbLineScanFormatStartValues[] = {
    {"FG_TIMEOUT", 1000000, false}, {"FG_WIDTH", 1024, false},  {"FG_HEIGHT", 1024, false},
    {"FG_FORMAT", 2, false},        {"FG_LUT_TYPE", 3, false},  {"FG_LUT_ENABLE", 0, false},
    {"FG_PIXELFORMAT", 1025, false},
};
}  // namespace detail

// Those of the RGB line-scan applets (godwit, stork).
inline constexpr auto rgbLineScanStartLines = joinRows(detail::rgbLineScanFormatStartLines, lineScanStartLines);
inline constexpr auto rgbLineScanStartValues = joinRows(detail::rgbLineScanFormatStartValues, lineScanStartValues);

}  // namespace korv::test
