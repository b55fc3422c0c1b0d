// stork: two line-scan RGB cameras, one CoaXPress link each, the line-scan trigger system
// in the trigger block of process 2.
#include "AppletFacts.h"
#include "SharedFacts.h"
#include "ErrorCodes.h"
#include "ValueTypes.h"

namespace korv::test {

namespace {

// --- Registry, descriptions, events ---------------------------------------------------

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

// --- Sensor geometry ---------------------------------------------------------------------

constexpr PixelFormatFact kPixelFormats[] = {
    {1025, "8", -1}, {1026, "10", -1}, {1027, "12", -1}, {1028, "14", -1}, {1029, "16", -1},
};
constexpr int32_t kRefusedPixelFormats[] = {785, 257, 1030, 0};

// 2^19 words of 2 x 512 bits, link parallelism 8, three components a pixel. For a sensor
// height of 1024 and RGB8 (24 bits) a line holds floor(floor(2^29 / 24) / 1535) = 14573
// pixels, 14568 in whole link groups; at RGB16 floor(floor(2^29 / 48) / 1535) = 7286,
// 7280 in groups; at height 2048 floor(floor(2^29 / 24) / 2559) = 8741. 2^21 words at
// RGB12 and 4096: floor(floor(2^31 / 36) / 4607) = 12948, 12944 in groups. A data width
// of 2^32 - 1: floor(floor(2^20 * (2^32 - 1) / 24) / (1024 + 2^32 - 2)) = 43690, 43688 in
// groups.
constexpr FrameBufferFacts kFrameBuffer{
    .parallelism = "Buffer_0_LinkPixelSpace_Parallelism",
    .dataWidth = "Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    .addressWidth = "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    .fillLevels = twoBankFillLevels,
    .overflow = "Overflow_OverflowOccurred",
    .line = 14573,
    .lineSensorWidth = 14568,
    .wideFormat = 1029,
    .wideLine = 7286,
    .wideSensorWidth = 7280,
    .doubleHeightLine = 8741,
    .largeAddressWidth = "22",
    .largeFormat = 1027,
    .largeSize = 4096,
    .largeSensorWidthMax = 12944,
    .largeSensorHeightMax = 12948,
    .hugeSensorWidthMax = 43688,
    .hugeSensorHeightMax = 43690,
};

constexpr GeometryFacts kGeometry{
    .horizontalLimit = 65536,
    .verticalLimit = 8388607,
    .widthMin = 12,
    .widthStep = 4,
    .heightMin = 1,
    .sensorWidthMin = 12,
    .sensorWidthMax = 65536,
    .rightSensorWidthMax = 32768,
    .sensorHeightMin = 1,
    .sensorHeightMax = 8388607,
    .start = 1024,
    .startPixelFormat = 1025,
    .design = lineScanBufferDesign,
    .pixelFormats = kPixelFormats,
    .refusedPixelFormats = kRefusedPixelFormats,
    .frameBuffer = &kFrameBuffer,
    .bayer = nullptr,
    .frameWindow = &imageTriggerFrameWindow,
    .replacedValueOrders = true,
    .reads = {.sensorWidth = 0b1111, .sensorHeight = 0b1111, .width = 0b0100, .height = 0, .yOffset = 0},
    .updaterReads = {.sensorWidth = 0b1111, .sensorHeight = 0b1111, .width = 0b1100, .height = 0, .yOffset = 0},
};

// --- Output format ------------------------------------------------------------------------

constexpr int32_t kRefusedFormats[] = {3, 1, 0, 50};

// The stage has 16 bits (the design's MaxBits), and so has the processing: right
// alignment shifts as left alignment does. Inputs 0 to 3 have converters, input 4 none.
// The inputs' flags and trash switches of both processes go through DMA index 0.
constexpr OutputFormatFacts kOutputFormat{
    .formats = rgbFormatInputs,
    .refused = kRefusedFormats,
    .pixelDepth = 16,
    .foreignFormat = "FG_GRAY8",
    .inputDma = 0,
};

// --- Board status and identity --------------------------------------------------------------

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Configuration -----------------------------------------------------------------------------

// Between the keys every applet writes first and the table's.
constexpr const char* kOwnConfigKeys[] = {
    "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN", "FG_LUT_ENABLE",
};
constexpr auto kConfigKeys = joinRows(portConfigKeys, kOwnConfigKeys, lookupTableConfigKeys, lineTriggerConfigKeys);

constexpr Setting kEdits[] = {
    {"FG_WIDTH", 0, 512, false},
    {"FG_WIDTH", 1, 576, false},
    {"FG_HEIGHT", -1, 480000, false},  // a frame beyond the area applets' limit
    {"FG_XOFFSET", -1, 16, false},
    {"FG_TIMEOUT", -1, 77, false},
    {"FG_FORMAT", -1, 6, false},  // FG_COL48
    {"FG_LINEPERIODE", 0, 150.0, true},
    {"FG_LINEPERIODE", 1, 151.5, true},
    {"FG_LINEEXPOSURE", -1, 20.25, true},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 1, 3000, false},
    {"FG_SCALINGFACTOR_RED", -1, 1.5, true},
    {"FG_SCALINGFACTOR_BLUE", 1, 3.25, true},
    {"FG_LUT_ENABLE", 1, 1, false},
    {"FG_PIXELFORMAT", 0, 1027, false},
    {"FG_DEBUGFILE", 0, 0, false, "left.dbg"},
    {"FG_DEBUGFILE", 1, 0, false, "right.dbg"},
    // Board-wide: set from one port, read on the other.
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 1, 1011, false, nullptr, 0},  // front input 1
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 0, 2113, false, nullptr, 1},
};

constexpr ConfigFacts kConfig{
    .vendor = "Korvane",
    .version = "2.6",
    .loadAppletId = 0,
    .keys = kConfigKeys,
    .startLines = rgbLineScanStartLines,
    .startValues = rgbLineScanStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
    .unreadableReadOut = "Device1_Process2_Trigger_Analyzer_Difference_Status",
    .readOuts = lineScanReadOutConfigKeys,
    .defaults = 88,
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
    .registry = lineTriggerRegistry(165),
    .descriptions = lineScanDescriptions,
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
    .unresolved = twoCameraLineUnresolved,
    .info = {.numbers = kInfoNumbers,
             .texts = kInfoTexts,
             .descriptionStart = "GrabSuite with support of RapidDMA technology, 16 bit image processing",
             .perIndex = kInfoPerIndex,
             .symbols = kInfoSymbols},
    .tree = {.topLevel = kTopLevel, .nodes = 158, .published = 149},
    .geometry = &kGeometry,
    .outputFormat = &kOutputFormat,
    .lookupTable = &rgbLookupTable,
    .whiteBalance = &rgbWhiteBalance,
    .board = &detectionAsIsCxpBoard,
    .debug = &kDebug,
    .config = &kConfig,
    .simulator = &rgbSimulator,
    .areaTrigger = nullptr,
    .lineTrigger = &twoCameraLineTrigger,
    .sweepExceptions = debugAndImageSelectSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
