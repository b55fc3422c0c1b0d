// stork: two line-scan RGB cameras, one CoaXPress link each, the line-scan trigger system
// in the trigger block of process 2.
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
};

constexpr EventMask kEventMasks[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_OVERFLOW_CAM1", 2},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 2},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin0", 1u << 2},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", 1u << 25},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 26},
    {"FG_END_OF_LINE_CAM_PORT_1", uint64_t{1} << 33},
    {"FG_CUSTOM_SIGNAL_EVENT_0", uint64_t{1} << 34},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0", uint64_t{1} << 34},
    {"FG_CUSTOM_SIGNAL_EVENT_1", uint64_t{1} << 35},
};

constexpr const char* kUnknownEvents[] = {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineEnd",
                                          "fg_custom_signal_event_0"};

// Design names of kind 1 come back through the camera 1 block's own-name pass where that
// block names no alias of their own.
constexpr EventMask kEventNames[] = {
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_OVERFLOW_CAM1", 2},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 2},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart", 1u << 26},
    {"FG_START_OF_FRAME_CAM_PORT_1", 1u << 30},
    {"FG_CUSTOM_SIGNAL_EVENT_0", uint64_t{1} << 34},
};

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 1}, {1040, 0}, {1045, 1}, {1792, 2}, {1872, 2}, {1888, 2}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 0}, {3072, 0}, {3328, 0}, {4608, 2},
};

constexpr InfoText kInfoTexts[] = {
    {1043, "8530014d-6a5a-4781-a847-56885cf25d22"},
    {1044, "900d017b-d5a1-4f11-920a-ac85664cb377"},
    {4112, "GrabSuite:Line"},
    {4128, "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cxp,lag=1"},
    {4176, "stork"},
    {4192, "2.1.2.6"},
    {4208, "2.1.2.6.20180718.080900"},
};

constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 2, false}, {4640, 1, 2, false}, {4688, 1, 2, false}, {4704, 10, 2, false},
    {4656, 0, 2, true},  {4672, 0, 2, true},
};

constexpr InfoSymbol kInfoSymbols[] = {
    {"FG_YES", 1}, {"TRGINSOFTWARE", -1}, {"FG_SIGNAL_CAM1_FRAME_END", 2113}, {"ASYNC_GATED_MULTIFRAME", 6},
    {"HIGH_ON_ZERO_LOW", 1}, {"RGB16", 1029}, {"FG_SIGNAL_FRONT_GPI_3", 1111},
};

// --- Parameter-information tree --------------------------------------------------------

constexpr CategoryFact kTopLevel[] = {
    {"CoaXPress", 2},        {"Sensor Geometry", 3},        {"ROI", 4},
    {"Digital I/O", 28},     {"Line Trigger / ExSync", 17}, {"Image Trigger / Flash", 13},
    {"Signal Analyzer", 14}, {"Overflow", 2},               {"Image Selector", 2},
    {"White Balance", 3},    {"Lookup Table", 10},          {"Processing", 4},
    {"Output Format", 4},    {"Camera Simulator", 15},      {"Miscellaneous", 37},
};

// --- Output format ------------------------------------------------------------------------

// The stage has 16 bits (the design's MaxBits), and so has the processing: right
// alignment shifts as left alignment does. Inputs 0 to 3 have converters, input 4 none.
constexpr FormatInputFact kFormats[] = {
    {2, "0111", 0, 8, 8, 7},    // FG_COL24
    {5, "1011", 1, 6, 6, 9},    // FG_COL30
    {7, "1101", 2, 4, 4, 11},   // FG_COL36
    {9, "1110", 3, 2, 2, 13},   // FG_COL42
    {6, "1111", 4, 0, 0, 15},   // FG_COL48
};
constexpr int32_t kRefusedFormats[] = {3, 1, 0, 50};

// The inputs' flags and trash switches of both processes go through DMA index 0.
constexpr OutputFormatFacts kOutputFormat{
    .formats = kFormats, .refused = kRefusedFormats, .pixelDepth = 16, .foreignFormat = "FG_GRAY8", .inputDma = 0};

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
    .alternativeDetectionAsIs = true,
};

// 1000 MHz, published as the largest double below it; RGB lines of three times 131088.
constexpr SimulatorFacts kSimulator{
    .pixelRate = 999999999.9999999,
    .tick = 8e-9,
    .pixelsPerWord = 8,
    .maxLine = 393264,
    .maxFrame = 65536,
    .pixelFrequencyMax = 999.9999999999999,
};

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Line-scan trigger ------------------------------------------------------------------------

constexpr int32_t kOutputSources[] = {4,    5,    2000, 2001, 2002, 2007, 2008, 2010, 2011, 2012, 2017, 2018,
                                      1001, 1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111};
constexpr int32_t kAnalyzerSources[] = {4,    5,    2000, 2001, 2002, 2007, 2008, 2100, 2101, 2102, 2103,
                                        2010, 2011, 2012, 2017, 2018, 2110, 2111, 2112, 2113, 1001, 1011,
                                        1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111};

constexpr LineTriggerFacts kLineTrigger{.outputSources = kOutputSources, .analyzerSources = kAnalyzerSources};

// --- Behavioural sweep ---------------------------------------------------------------------------

constexpr SweepException kSweepExceptions[] = {
    {"FG_DEBUGSOURCE", Probe::Maximum, err::OutOfRange,
     "the node shows 10; a source must be below the design's debug-point count (2)"},
    {"FG_IMG_SELECT", Probe::Maximum, err::OutOfRange,
     "the node shows 255; the phase stays below FG_IMG_SELECT_PERIOD (1 at start-up)"},
};

}  // namespace

extern const AppletFacts storkFacts;
const AppletFacts storkFacts{
    .name = "stork",
    .ports = 2,
    .processes = 2,
    .hostDmas = 2,
    .trigger = TriggerKind::LineScan,
    .triggerProcess = 2,
    .logger = "korv.wrapper.stork",
    .registry = {.count = 165,
                 .first = "FG_TIMEOUT",
                 .last = "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY",
                 .widthIndex = 49,
                 .readOnly = "FG_CAMSTATUS"},
    .descriptions = kDescriptions,
    .events = {.masks = kEventMasks,
               .unknown = kUnknownEvents,
               .names = kEventNames,
               .count = 36,
               .droppedLine = "InputEvents_Pin3 ",
               .droppedDesignName = "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin3",
               .droppedReports = 2,
               .droppedName = "FG_TRIGGER_INPUT3_RISING",
               .beforeGap = {"FG_TRIGGER_INPUT2_FALLING", 1u << 7},
               .afterGap = "FG_TRIGGER_INPUT3_FALLING"},
    .unresolved = {.design = "Device1_Process2_Trigger_OutputMapping_CamTrigger1_SelectTrigger_SelectSignal_Select",
                   .parameter = "FG_TRIGGERCAMERA_SOURCE",
                   .value = 2000,
                   .dma = 1,
                   .otherDma = 0},
    .info = {.numbers = kInfoNumbers,
             .texts = kInfoTexts,
             .descriptionStart = "GrabSuite with support of RapidDMA technology, 16 bit image processing",
             .perIndex = kInfoPerIndex,
             .symbols = kInfoSymbols},
    .tree = {.topLevel = kTopLevel, .nodes = 158, .published = 149},
    .geometry = nullptr,
    .outputFormat = &kOutputFormat,
    .lookupTable = nullptr,
    .whiteBalance = nullptr,
    .board = &kBoard,
    .debug = &kDebug,
    .config = nullptr,
    .simulator = &kSimulator,
    .areaTrigger = nullptr,
    .lineTrigger = &kLineTrigger,
    .sweepExceptions = kSweepExceptions,
};

}  // namespace korv::test
