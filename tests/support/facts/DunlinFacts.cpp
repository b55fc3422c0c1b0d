// dunlin: one line-scan gray camera on two CoaXPress links, the line-scan trigger system
// in the trigger block of process 1 with the one-camera signal routing; godwit's mechanism
// with one 65536-entry gray table, no white balance and no table switch.
#include "AppletFacts.h"
#include "ErrorCodes.h"
#include "ValueTypes.h"

namespace korv::test {

namespace {

// --- Registry, descriptions, events ---------------------------------------------------

constexpr DescriptionFact kDescriptions[] = {
    {"FG_TIMEOUT", "Internal framegrabber image timeout. This is independend of the runtime timeout value.", 0},
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", nullptr, 880},
    {"FG_SIGNAL_ANALYZER_CLEAR", "Clear all measurement results. ", 0},
    {"FG_TRANSFER_LEN", "", 0},
    {"FG_LUT_VALUE", "Field with LUT Values.", 0},
    // The processing keeps its text although the table has no switch.
    {"FG_PROCESSING_GAIN", "Gain correction value. Available when LUT functionality is enabled.", 0},
};

constexpr EventMask kEventMasks[] = {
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
constexpr const char* kUnknownEvents[] = {"Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd",
                                          "fg_custom_signal_event_0", "FG_OVERFLOW_CAM1",
                                          "FG_START_OF_FRAME_CAM_PORT_1"};

// An alias replaces the design's own name of its mask; a design event without an alias
// keeps its own.
constexpr EventMask kEventNames[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 1},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 25},
    {"FG_CUSTOM_SIGNAL_EVENT_0", 1u << 29},
    {"Device1_Process0_Buffer_0_DRAM_BankFull", uint64_t{1} << 31},
};

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 0}, {1040, 0}, {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 0}, {3072, 0}, {3328, 0}, {4608, 1},
};

constexpr InfoText kInfoTexts[] = {
    {1043, "41fdc57a-dac6-4ede-957d-01a5ec0b4f85"},
    {1044, "c989e590-0aaf-4bd4-b315-e683fe489b24"},
    {4112, "GrabSuite:Line"},
    {4128, "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=2"},
    {4176, "dunlin"},
    {4192, "2.1.2.5"},
    {4208, "2.1.2.5.20180718.091941"},
};

constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 1, false}, {4640, 1, 1, false}, {4688, 1, 1, false}, {4704, 9, 1, false},
    {4656, 0, 1, true},  {4672, 0, 1, true},
};

constexpr InfoSymbol kInfoSymbols[] = {
    {"FG_YES", 1}, {"TRGINSOFTWARE", -1}, {"FG_SIGNAL_CAM0_FRAME_END", 2103}, {"ASYNC_GATED_MULTIFRAME", 6},
    {"HIGH_ON_ZERO_LOW", 1}, {"Mono10", 258}, {"FG_SIGNAL_FRONT_GPI_3", 1111}, {"FG_GRAY", 3},
    {"FG_GRAY16", 1}, {"Mono16", 261},
};

// One camera: no second camera's signals; gray only.
constexpr const char* kAbsentSymbols[] = {"FG_SIGNAL_CAM1_EXSYNC", "FG_SIGNAL_CAM1_FRAME_END", "FG_COL24", "RGB8"};

// --- Parameter-information tree --------------------------------------------------------

constexpr CategoryFact kTopLevel[] = {
    {"CoaXPress", 2},        {"Sensor Geometry", 3},        {"ROI", 4},
    {"Digital I/O", 28},     {"Line Trigger / ExSync", 17}, {"Image Trigger / Flash", 13},
    {"Signal Analyzer", 14}, {"Overflow", 2},               {"Image Selector", 2},
    {"Lookup Table", 7},          {"Processing", 4},
    {"Output Format", 4},    {"Camera Simulator", 15},      {"Miscellaneous", 37},
};

// --- Sensor geometry ---------------------------------------------------------------------

constexpr PixelFormatFact kPixelFormats[] = {
    {257, "8", -1}, {258, "10", -1}, {259, "12", -1}, {260, "14", -1}, {261, "16", -1},
};
constexpr int32_t kRefusedPixelFormats[] = {785, 1025, 262, 513, 0};

constexpr const char* kFillLevels[] = {"Buffer_0_DRAM_DRAM_A_0_FillLevel", "Buffer_0_DRAM_DRAM_A_1_FillLevel",
                                       "Buffer_0_DRAM_DRAM_A_2_FillLevel", "Buffer_0_DRAM_DRAM_A_3_FillLevel"};

// Four banks of 2^17 words of 512 bits, link parallelism 16, one component a pixel.
// For a sensor height of 1024 and Mono8 a line holds floor(floor(2^28 / 8) / 1535) =
// 21859 pixels, 21856 in whole link groups; at Mono16 floor(floor(2^28 / 16) / 1535) =
// 10929, 10928 in groups; at height 2048 floor(floor(2^28 / 8) / 2559) = 13112. 2^19
// words a bank at Mono12 and 4096: floor(floor(2^30 / 12) / 4607) = 19422, 19408 in
// groups. A data width of 2^32 - 1: floor(floor(2^19 * (2^32 - 1) / 8) / (1024 + 2^32 -
// 2)) = 65535, 65520 in groups.
constexpr FrameBufferFacts kFrameBuffer{
    .parallelism = "Buffer_0_LinkPixelSpace_Parallelism",
    .dataWidth = "Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    .addressWidth = "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    .fillLevels = kFillLevels,
    .overflow = "Overflow_OverflowOccurred",
    .line = 21859,
    .lineSensorWidth = 21856,
    .wideFormat = 261,
    .wideLine = 10929,
    .wideSensorWidth = 10928,
    .doubleHeightLine = 13112,
    .largeAddressWidth = "20",
    .largeFormat = 259,
    .largeSize = 4096,
    .largeSensorWidthMax = 19408,
    .largeSensorHeightMax = 19422,
    .hugeSensorWidthMax = 65520,
    .hugeSensorHeightMax = 65535,
};

// The image trigger cuts the frames: the buffer has no offset of its own.
constexpr FrameWindowDesign kFrameWindow{.offset = "Trigger_Trigger_YOffset",
                                         .length = "Trigger_Trigger_YLength",
                                         .imageHeight = "ImageHeight_ImageHeight"};

constexpr GeometryFacts kGeometry{
    .horizontalLimit = 65536,
    .verticalLimit = 8388607,
    .widthMin = 16,
    .widthStep = 16,
    .heightMin = 1,
    .sensorWidthMin = 16,
    .sensorWidthMax = 65536,
    .rightSensorWidthMax = 49152,
    .sensorHeightMin = 1,
    .sensorHeightMax = 8388607,
    .start = 1024,
    .startPixelFormat = 257,
    .design = {.sensorWidth = "Buffer_0_SensorWidth",
               .sensorHeight = "Buffer_0_SensorHeight",
               .xMirror = "Buffer_0_XMirror",
               .yMirror = "Buffer_0_YMirror",
               .pixelFormat = "Buffer_0_PixelFormat",
               .xLength = "Buffer_0_XLength",
               .xOffset = "Buffer_0_XOffset",
               .yLength = "Buffer_0_YLength",
               .yOffset = nullptr},
    .pixelFormats = kPixelFormats,
    .refusedPixelFormats = kRefusedPixelFormats,
    .frameBuffer = &kFrameBuffer,
    .bayer = nullptr,
    .frameWindow = &kFrameWindow,
};

// --- Output format ------------------------------------------------------------------------

// The stage has 16 bits (the design's MaxBits), and so has the processing: right
// alignment shifts as left alignment does. Inputs 0 to 3 have converters, input 4 none.
constexpr FormatInputFact kFormats[] = {
    {3, "0111", 0, 8, 8, 7},    // FG_GRAY
    {21, "1011", 1, 6, 6, 9},   // FG_GRAY10
    {22, "1101", 2, 4, 4, 11},  // FG_GRAY12
    {23, "1110", 3, 2, 2, 13},  // FG_GRAY14
    {1, "1111", 4, 0, 0, 15},   // FG_GRAY16
};
// The colour formats of godwit's stage are no value here.
constexpr int32_t kRefusedFormats[] = {2, 5, 7, 9, 6, 0, 50};

constexpr OutputFormatFacts kOutputFormat{
    .formats = kFormats, .refused = kRefusedFormats, .pixelDepth = 16, .foreignFormat = "FG_RGB8"};

// --- Lookup table ------------------------------------------------------------------------------

constexpr LutChannelFact kLutChannels[] = {
    {"FG_LUT_VALUE", "LookupTable_LookupTable_LUTcontent", "[gray]", 3},
};

// No switch: the processing values are editable whenever the table is computed.
constexpr LookupTableFacts kLookupTable{
    .channels = kLutChannels,
    .size = 65536,
    .inBits = 16,
    .outBits = 16,
    .implementationType = 0,
    .processingType = 3,
    .customType = 0,
    .refusedType = 1,
    .enableSwitch = nullptr,
    .enableDesign = nullptr,
    .refusedRunRestoresDesign = true,
};

// --- Board status and identity --------------------------------------------------------------

constexpr MonitorFact kMonitor[] = {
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

constexpr BoardFacts kBoard{
    .statusProcess = 0,
    .monitor = kMonitor,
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

// 1.5e9 pixels a second in words of 12 pixels.
constexpr SimulatorFacts kSimulator{
    .pixelRate = 1.5e9,
    .tick = 8e-9,
    .pixelsPerWord = 12,
    .maxLine = 131088,
    .maxFrame = 65536,
    .pixelFrequencyMax = 1500.0,
};

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Line-scan trigger ------------------------------------------------------------------------

// One camera: no camera-1 signal is listed.
constexpr int32_t kOutputSources[] = {4,    5,    2000, 2001, 2002, 2007, 2008, 1001, 1011, 1021,
                                      1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111};
constexpr int32_t kAnalyzerSources[] = {4,    5,    2000, 2001, 2002, 2007, 2008, 2100, 2101, 2102, 2103, 1001,
                                        1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111};

constexpr LineTriggerFacts kLineTrigger{.outputSources = kOutputSources, .analyzerSources = kAnalyzerSources};

// --- Configuration -----------------------------------------------------------------------------

constexpr const char* kConfigKeys[] = {
    "FG_TIMEOUT", "FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGFILE", "FG_DEBUGOUTENABLE", "FG_PIXELFORMAT",
    "FG_CXP_TRIGGER_PACKET_MODE", "FG_VANTAGEPOINT", "FG_SENSORWIDTH", "FG_SENSORHEIGHT", "FG_WIDTH",
    "FG_HEIGHT", "FG_XOFFSET", "FG_YOFFSET", "FG_FORMAT", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT",
    "FG_CAMERASIMULATOR_ENABLE", "FG_CAMERASIMULATOR_WIDTH", "FG_CAMERASIMULATOR_LINE_GAP",
    "FG_CAMERASIMULATOR_HEIGHT", "FG_CAMERASIMULATOR_FRAME_GAP", "FG_CAMERASIMULATOR_PATTERN",
    "FG_CAMERASIMULATOR_PATTERN_OFFSET", "FG_CAMERASIMULATOR_ROLL", "FG_CAMERASIMULATOR_SELECT_MODE",
    "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "FG_CAMERASIMULATOR_LINERATE", "FG_CAMERASIMULATOR_FRAMERATE",
    "FG_CAMERASIMULATOR_TRIGGER_MODE", "FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE",
    "FG_IMG_SELECT_PERIOD", "FG_IMG_SELECT", "FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE", "FG_PROCESSING_OFFSET",
    "FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_INVERT", "FG_LINETRIGGERMODE", "FG_EXSYNCON",
    "FG_LINETRIGGERINSRC", "FG_LINETRIGGERINPOLARITY", "FG_LINETRIGGERDEBOUNCING", "FG_LINE_DOWNSCALE",
    "FG_LINE_DOWNSCALEINIT", "FG_SHAFTENCODERON", "FG_SHAFTENCODERMODE", "FG_SHAFTENCODERINSRC",
    "FG_SHAFTENCODERLEADING", "FG_SHAFTENCODER_COMPENSATION_ENABLE", "FG_SHAFTENCODER_COMPENSATION_COUNT",
    "FG_LINEPERIODE", "FG_LINEEXPOSURE", "FG_EXSYNCPOLARITY", "FG_LINETRIGGERDELAY", "FG_IMGTRIGGERMODE",
    "FG_IMGTRIGGERON", "FG_FLASHON", "FG_IMGTRIGGER_ASYNC_HEIGHT", "FG_IMGTRIGGERINSRC",
    "FG_IMGTRIGGERINPOLARITY", "FG_IMGTRIGGERGATEDELAY", "FG_IMGTRIGGERDEBOUNCING", "FG_FLASH_POLARITY",
    "FG_STROBEPULSEDELAY", "FG_SETSOFTWARETRIGGER", "FG_TRIGGERCAMERA_SOURCE", "FG_TRIGGERCAMERA_POLARITY",
    "FG_TRIGGEROUT_GPO_0_SOURCE", "FG_TRIGGEROUT_GPO_0_POLARITY", "FG_TRIGGEROUT_GPO_1_SOURCE",
    "FG_TRIGGEROUT_GPO_1_POLARITY", "FG_TRIGGEROUT_GPO_2_SOURCE", "FG_TRIGGEROUT_GPO_2_POLARITY",
    "FG_TRIGGEROUT_GPO_3_SOURCE", "FG_TRIGGEROUT_GPO_3_POLARITY", "FG_TRIGGEROUT_GPO_4_SOURCE",
    "FG_TRIGGEROUT_GPO_4_POLARITY", "FG_TRIGGEROUT_GPO_5_SOURCE", "FG_TRIGGEROUT_GPO_5_POLARITY",
    "FG_TRIGGEROUT_GPO_6_SOURCE", "FG_TRIGGEROUT_GPO_6_POLARITY", "FG_TRIGGEROUT_GPO_7_SOURCE",
    "FG_TRIGGEROUT_GPO_7_POLARITY", "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY",
    "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", "FG_DIGIO_OUTPUT",
    "FG_DIGIO_INPUT", "FG_SIGNAL_ANALYZER_0_SOURCE", "FG_SIGNAL_ANALYZER_0_POLARITY",
    "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", "FG_SIGNAL_ANALYZER_0_PERIOD_MIN",
    "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", "FG_SIGNAL_ANALYZER_1_SOURCE", "FG_SIGNAL_ANALYZER_1_POLARITY",
    "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN",
    "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", "FG_SIGNAL_ANALYZER_CLEAR",
    "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE",
    "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY",
};

// Start-up values in the file's number forms.
constexpr const char* kStartLines[] = {
    "FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=257;", "FG_FORMAT=3;", "FG_LINEPERIODE=200;",
    "FG_LINEEXPOSURE=19;", "FG_LINETRIGGERDEBOUNCING=0.112;", "FG_DEBUGFILE='';",
    "FG_TRIGGEROUT_GPO_0_SOURCE=2002;", "FG_IMGTRIGGER_ASYNC_HEIGHT=1024;", "FG_DIGIO_OUTPUT=3;",
};

constexpr StartValue kStartValues[] = {
    {"FG_TIMEOUT", 1000000, false},
    {"FG_WIDTH", 1024, false},
    {"FG_HEIGHT", 1024, false},
    {"FG_FORMAT", 3, false},
    {"FG_LUT_TYPE", 3, false},
    {"FG_PIXELFORMAT", 257, false},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 1, false},
    {"FG_LINETRIGGERMODE", 1, false},
    {"FG_IMGTRIGGERMODE", 0, false},
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 2002, false},
    {"FG_LINEPERIODE", 200.0, true},
    {"FG_LINEEXPOSURE", 19.0, true},
    {"FG_LINETRIGGERDEBOUNCING", 0.112, true},
    {"FG_PROCESSING_GAMMA", 1.0, true},
};

constexpr Setting kEdits[] = {
    {"FG_WIDTH", 0, 512, false},
    {"FG_HEIGHT", -1, 480000, false},  // a frame beyond the area applets' limit
    {"FG_XOFFSET", -1, 16, false},
    {"FG_TIMEOUT", -1, 77, false},
    {"FG_FORMAT", -1, 1, false},  // FG_GRAY16
    {"FG_LINEPERIODE", 0, 150.0, true},
    {"FG_LINEEXPOSURE", -1, 20.25, true},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 0, 3000, false},
    {"FG_PROCESSING_GAIN", -1, 40000.0, true},  // beyond the 16384 of the narrower tables
    {"FG_PROCESSING_GAMMA", 0, 2.5, true},
    {"FG_PIXELFORMAT", 0, 259, false},
    {"FG_DEBUGFILE", 0, 0, false, "camera.dbg"},
    {"FG_TRIGGERCAMERA_SOURCE", 0, 1091, false},  // front input 1
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 0, 1011, false},
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 0, 2103, false},
};

constexpr ConfigFacts kConfig{
    .vendor = "Korvane",
    .version = "2.5",
    .loadAppletId = 0,
    .keys = kConfigKeys,
    .startLines = kStartLines,
    .startValues = kStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process1_Trigger_Analyzer_Difference_Status",
    .defaults = 83,
};

// --- Behavioural sweep ---------------------------------------------------------------------------

constexpr SweepException kSweepExceptions[] = {
    {"FG_DEBUGSOURCE", Probe::Maximum, err::OutOfRange,
     "the node shows 10; a source must be below the design's debug-point count (2)"},
    {"FG_IMG_SELECT", Probe::Maximum, err::OutOfRange,
     "the node shows 255; the phase stays below FG_IMG_SELECT_PERIOD (1 at start-up)"},
};

}  // namespace

extern const AppletFacts dunlinFacts;
const AppletFacts dunlinFacts{
    .name = "dunlin",
    .ports = 1,
    .processes = 1,
    .hostDmas = 1,
    .trigger = TriggerKind::LineScan,
    .triggerProcess = 1,
    .logger = "korv.wrapper.dunlin",
    .registry = {.count = 159,
                 .first = "FG_TIMEOUT",
                 .last = "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY",
                 .widthIndex = 49,
                 .readOnly = "FG_CAMSTATUS"},
    .descriptions = kDescriptions,
    .events = {.masks = kEventMasks,
               .unknown = kUnknownEvents,
               .names = kEventNames,
               .count = 32,
               .droppedLine = "InputEvents_Pin3 ",
               .droppedDesignName = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin3",
               .droppedReports = 1,
               .droppedName = "FG_TRIGGER_INPUT3_RISING",
               .beforeGap = {"FG_TRIGGER_INPUT2_FALLING", 1u << 6},
               .afterGap = "FG_TRIGGER_INPUT3_FALLING"},
    .unresolved = {.design = "Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select",
                   .parameter = "FG_TRIGGERCAMERA_SOURCE",
                   .value = 2000,
                   .dma = 0,
                   .otherDma = -1},
    .info = {.numbers = kInfoNumbers,
             .texts = kInfoTexts,
             .descriptionStart = "GrabSuite with support of RapidDMA technology, 16 bit image processing",
             .perIndex = kInfoPerIndex,
             .symbols = kInfoSymbols,
             .absentSymbols = kAbsentSymbols},
    .tree = {.topLevel = kTopLevel, .nodes = 152, .published = 145},
    .geometry = &kGeometry,
    .outputFormat = &kOutputFormat,
    .lookupTable = &kLookupTable,
    .whiteBalance = nullptr,
    .board = &kBoard,
    .debug = &kDebug,
    .config = &kConfig,
    .simulator = &kSimulator,
    .areaTrigger = nullptr,
    .lineTrigger = &kLineTrigger,
    .sweepExceptions = kSweepExceptions,
};

}  // namespace korv::test
