// egret: two area cameras with RGB colour, one CoaXPress link each.
#include "AppletFacts.h"
#include "SharedFacts.h"
#include "ErrorCodes.h"
#include "ValueTypes.h"

namespace korv::test {

namespace {

// --- Registry, descriptions, events ---------------------------------------------------

constexpr DescriptionFact kDescriptions[] = {
    {"FG_TIMEOUT", "Internal framegrabber image timeout. This is independend of the runtime timeout value.", 0},
    {"FG_VANTAGEPOINT", nullptr, 241},
    {"FG_APPLET_ID", "Returns the applet id.", 0},
    {"FG_LUT_ENABLE", "Switch the LUT and processing functionality on or off.", 0},
    {"FG_SCALINGFACTOR_BLUE", "Blue gain of the Rgb white balancing.", 0},
};

// Standard names and design names share bits. FG_OVERFLOW_CAM0 and
// Device1_Process0_Overflow_Overflow both hold bit 0, and the rows at bits 2 and 8 pair the same
// way. Bits from 32 up are built from uint64_t{1} because shifting a 32-bit 1u by 33 or more is
// undefined; bit 31 still fits in 1u.
constexpr EventMask kEventMasks[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_OVERFLOW_CAM1", 2},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 2},
    {"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", 1u << 2},
    {"FG_END_OF_FRAME_CAM_PORT_1", 1u << 5},
    {"Device1_Process0_LookupTable_LoadDone", 1u << 6},
    {"Device1_Process1_LookupTable_LoadDone", 1u << 7},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 8},
    {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0", 1u << 8},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", 1u << 31},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", uint64_t{1} << 33},
    {"FG_MISSING_CAM1_FRAME_RESPONSE", uint64_t{1} << 38},
    {"Device1_Process0_Buffer_0_Events_FrameLost", uint64_t{1} << 41},
    {"Device1_Process1_Buffer_0_Events_FrameLost", uint64_t{1} << 52},
    {"FG_TRIGGER_OUTPUT_CAM1", uint64_t{1} << 63},
};

// Kind-0 design names are reachable only through their standard name.
constexpr const char* kUnknownEvents[] = {"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd",
                                          "fg_overflow_cam0"};

// A kind-1 event keeps its design name unless a row of the camera 1 block names it; the
// camera 1 block names the rest it reaches, the camera 0 block what is left.
constexpr EventMask kEventNames[] = {
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_OVERFLOW_CAM1", 2},
    {"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", 1u << 2},
    {"FG_END_OF_FRAME_CAM_PORT_0", 1u << 3},
    {"FG_END_OF_FRAME_CAM_PORT_1", 1u << 5},
    {"Device1_Process1_LookupTable_LoadDone", 1u << 7},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 8},
    {"Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame", uint64_t{1} << 33},
    {"FG_MISSING_CAM1_FRAME_RESPONSE", uint64_t{1} << 38},
    {"FG_TRIGGER_OUTPUT_CAM1", uint64_t{1} << 63},
};

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 1}, {1040, 0}, {1045, 1}, {1792, 2}, {1872, 2}, {1888, 2}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 1}, {3072, 0}, {3328, 0}, {4608, 2},
};

// Each row pairs an info id with its expected text. The build text under 4208 begins with the
// version text under 4192. The capability text under 4128 says type=dual and color=rgb, in line
// with the two ports and the RGB pixel formats below.
constexpr InfoText kInfoTexts[] = {
    {1043, "9c3e51b2-7d04-4f6a-8a1e-2b5d90c4e7a3"},
    {1044, "e18a6f3c-05b9-4d27-93c4-6fa2d81b0c5e"},
    {4112, "GrabSuite:Area"},
    {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cxp,lag=1"},
    {4176, "egret"},
    {4192, "2.1.2.4"},
    {4208, "2.1.2.4.20180718.080603"},
};

// The third value of every row is 2, the same as egretFacts' port count, where the one-port godwit
// uses 1. The two rows flagged true are the only ones whose second value is 0.
constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 2, false}, {4640, 1, 2, false}, {4688, 1, 2, false}, {4704, 10, 2, false},
    {4656, 0, 2, true},  {4672, 0, 2, true},
};

// Several symbol values recur in this file. RGB12 is 1027, the large-buffer pixel format. FG_COL48
// is 6, the format of input 4 and of the FG_FORMAT edit. LUT_TYPE_PROCESSING is 3, the FG_LUT_TYPE
// start value.
constexpr InfoSymbol kInfoSymbols[] = {
    {"ATM_SYNCHRONIZED", 3}, {"FG_NO", 0},   {"RGB12", 1027},        {"FG_COL48", 6},
    {"CAM_B_NOT_PULSEGEN3", 67}, {"NOT_BYPASS_FRONT_GPI_3", 43}, {"LUT_TYPE_PROCESSING", 3}, {"FG_ENDOFFRAME", 1},
};

// --- Parameter-information tree --------------------------------------------------------

constexpr CategoryFact kTopLevel[] = {
    {"CoaXPress", 2},     {"Sensor Geometry", 3}, {"ROI", 4},           {"Trigger", 69},
    {"Overflow", 2},      {"Image Selector", 2},  {"White Balance", 3}, {"Lookup Table", 10},
    {"Processing", 4},    {"Output Format", 4},   {"Camera Simulator", 15}, {"Miscellaneous", 37},
};

// --- Sensor geometry ---------------------------------------------------------------------

constexpr PixelFormatFact kPixelFormats[] = {
    {1025, "8", -1}, {1026, "10", -1}, {1027, "12", -1}, {1028, "14", -1}, {1029, "16", -1},
};
// 257 and 785 lie below the offered range 1025 to 1029, and 1030 lies one past its end; 785 is
// also the first Bayer format heron offers.
constexpr int32_t kRefusedPixelFormats[] = {785, 257, 1030, 0};

// 2^19 words of 2 x 512 bits, link parallelism 4, three components a pixel. For a sensor
// height of 1024 and RGB8 (24 bits) a line holds floor(floor(2^29 / 24) / 1535) = 14573
// pixels, 14572 in whole link groups; at RGB16 floor(floor(2^29 / 48) / 1535) = 7286,
// 7284 in groups; at height 2048 floor(floor(2^29 / 24) / 2559) = 8741. 2^21 words at
// RGB12 and 4096: floor(floor(2^31 / 36) / 4607) = 12948. A data width of 2^32 - 1:
// floor(floor(2^20 * (2^32 - 1) / 24) / (1024 + 2^32 - 2)) = 43690, 43688 in groups.
constexpr FrameBufferFacts kFrameBuffer{
    .parallelism = "Buffer_0_LinkPixelSpace_Parallelism",
    .dataWidth = "Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    .addressWidth = "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    .fillLevels = twoBankFillLevels,
    .overflow = "Overflow_OverflowOccurred",
    .line = 14573,
    .lineSensorWidth = 14572,
    .wideFormat = 1029,
    .wideLine = 7286,
    .wideSensorWidth = 7284,
    .doubleHeightLine = 8741,
    .largeAddressWidth = "22",
    .largeFormat = 1027,
    .largeSize = 4096,
    .largeSensorWidthMax = 12948,
    .largeSensorHeightMax = 12948,
    .hugeSensorWidthMax = 43688,
    .hugeSensorHeightMax = 43690,
};

// The width step of 4 is the link parallelism named in the frame-buffer comment. Each sensor-width
// maximum there is its line length rounded down to a multiple of 4: 14573 gives 14572, 7286 gives
// 7284 and 43690 gives 43688, while 12948 already is one. The start width 1024 and format 1025
// match the FG_WIDTH start value and the FG_PIXELFORMAT start line. rightSensorWidthMax is half of
// sensorWidthMax. In the reads masks, sensor width and height set all four bits, the ROI fields
// only the upper two.
constexpr GeometryFacts kGeometry{
    .horizontalLimit = 65536,
    .verticalLimit = 65535,
    .widthMin = 12,
    .widthStep = 4,
    .heightMin = 1,
    .sensorWidthMin = 12,
    .sensorWidthMax = 65536,
    .rightSensorWidthMax = 32768,
    .sensorHeightMin = 1,
    .sensorHeightMax = 65535,
    .start = 1024,
    .startPixelFormat = 1025,
    .design = areaBufferDesign,
    .pixelFormats = kPixelFormats,
    .refusedPixelFormats = kRefusedPixelFormats,
    .frameBuffer = &kFrameBuffer,
    .bayer = nullptr,
    .replacedValueOrders = true,
    .reads = {.sensorWidth = 0b1111, .sensorHeight = 0b1111, .width = 0b1100, .height = 0b1100, .yOffset = 0b1100},
    .updaterReads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b1100, .height = 0,
                     .yOffset = 0},
};

// --- Output format ------------------------------------------------------------------------

// The stage has 16 bits (the design's MaxBits), and so has the widest input: right and
// left alignment agree. Inputs 0 to 3 and 5 (FG_RGBX32, which egret does not offer) have
// converters, input 4 (48 bits) none.
constexpr FormatInputFact kFormats[] = {
    {2, "0111-1", 0, 8, 8, 7},   // FG_COL24
    {5, "1011-1", 1, 6, 6, 9},   // FG_COL30
    {7, "1101-1", 2, 4, 4, 11},  // FG_COL36
    {9, "1110-1", 3, 2, 2, 13},  // FG_COL42
    {6, "1111-1", 4, 0, 0, 15},  // FG_COL48
};
// None of these codes is among the five inputs kFormats accepts (2, 5, 7, 9 and 6); godwit refuses
// the same codes without 408.
constexpr int32_t kRefusedFormats[] = {3, 1, 0, 50, 408};

// In kFormats the two shift columns run 8, 6, 4, 2, 0, which is pixelDepth 16 less each input's
// component bits; for example FG_COL30 has 30 / 3 = 10 bits and 16 - 10 = 6. The last column is 7
// plus twice the input number. FG_GRAY8 is a grey format on this RGB-only applet.
constexpr OutputFormatFacts kOutputFormat{
    .formats = kFormats, .refused = kRefusedFormats, .pixelDepth = 16, .foreignFormat = "FG_GRAY8"};

// --- Debug interface --------------------------------------------------------------------------

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Behavioural sweep ---------------------------------------------------------------------------

constexpr SweepException kDebugAndImageSelectSweepExceptions[] = {
    {"FG_DEBUGSOURCE", Probe::Maximum, err::OutOfRange,
     "the node shows 10; a source must be below the design's debug-point count (3 and 2)"},
    {"FG_IMG_SELECT", Probe::Maximum, err::OutOfRange,
     "the node shows 255; the phase stays below FG_IMG_SELECT_PERIOD (1 at start-up)"},
};
// The debug and image-select rows come ahead of the shared area-trigger rows, while heron uses the
// shared areaSweepExceptions instead of a list of its own.
constexpr auto kSweepExceptions =
    joinRows(kDebugAndImageSelectSweepExceptions, areaTriggerSweepExceptions);

// --- Configuration -----------------------------------------------------------------------------

// Between the keys every applet writes first and the trigger's.
constexpr const char* kOwnConfigKeys[] = {
    "FG_LUT_ENABLE", "FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE", "FG_PROCESSING_OFFSET", "FG_PROCESSING_GAIN",
    "FG_PROCESSING_GAMMA", "FG_PROCESSING_INVERT", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
    "FG_SCALINGFACTOR_GREEN",
};
// Egret's own keys put FG_LUT_ENABLE first and the gains in the order red, blue, green. Heron has
// no FG_LUT_ENABLE and puts green first, so the two key lists are not interchangeable.
constexpr auto kConfigKeys = joinRows(portConfigKeys, kOwnConfigKeys, areaTriggerConfigKeys);

// Start-up values in the file's number forms.
constexpr const char* kStartLines[] = {
    "FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=1025;", "FG_LUT_ENABLE=0;", "FG_TRIGGER_FRAMESPERSECOND=8;", "FG_TRIGGERIN_DEBOUNCE=1.008;",
    "FG_TRIGGER_PULSEFORMGEN0_DELAY=0.008;", "FG_TRIGGER_PULSEFORMGEN0_WIDTH=4;", "FG_DEBUGFILE='';",
    "FG_TRIGGEROUT_SELECT_GPO_0=60;", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1=64;",
};

// Rows flagged true hold the fractional values and agree with the start lines, which write 8 and 4
// with no decimal point where these rows hold 8.0 and 4.0. FG_FORMAT 2 is FG_COL24, input 0 of
// kFormats, and FG_PIXELFORMAT 1025 is the first RGB format.
constexpr StartValue kStartValues[] = {
    {"FG_TIMEOUT", 1000000, false},
    {"FG_WIDTH", 1024, false},
    {"FG_FORMAT", 2, false},
    {"FG_AREATRIGGERMODE", 1, false},
    {"FG_LUT_TYPE", 3, false},
    {"FG_LUT_ENABLE", 0, false},
    {"FG_PIXELFORMAT", 1025, false},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 2, false},
    {"FG_TRIGGER_FRAMESPERSECOND", 8.0, true},
    {"FG_TRIGGERIN_DEBOUNCE", 1.008, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 0.008, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 4.0, true},
    {"FG_PROCESSING_GAMMA", 1.0, true},
};

// Rows for ports 0 and 1 carry different values, 512 against 576 and 25.0 against 26.0, so the two
// ports' values can be told apart. Widths 512 and 576 and offset 16 are multiples of widthStep 4
// and above widthMin 12. FG_TIMEOUT 77 and FG_PIXELFORMAT 1027 differ from their start values
// 1000000 and 1025.
constexpr Setting kEdits[] = {
    {"FG_WIDTH", 0, 512, false},
    {"FG_WIDTH", 1, 576, false},
    {"FG_HEIGHT", -1, 480, false},
    {"FG_XOFFSET", -1, 16, false},
    {"FG_TIMEOUT", -1, 77, false},
    {"FG_FORMAT", -1, 6, false},  // FG_COL48
    {"FG_TRIGGER_FRAMESPERSECOND", 0, 25.0, true},
    {"FG_TRIGGER_FRAMESPERSECOND", 1, 26.0, true},
    {"FG_SCALINGFACTOR_RED", -1, 1.5, true},
    {"FG_SCALINGFACTOR_BLUE", 1, 3.25, true},
    {"FG_LUT_ENABLE", 1, 1, false},
    {"FG_PIXELFORMAT", 0, 1027, false},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", -1, 2.0, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", -1, 10.0, true},
    {"FG_DEBUGFILE", 0, 0, false, "left.dbg"},
    {"FG_DEBUGFILE", 1, 0, false, "right.dbg"},
    // Board-wide: set from one port, read on the other.
    {"FG_TRIGGEROUT_SELECT_GPO_0", 1, 54, false, nullptr, 0},  // CAM_B_PULSEGEN0
};

// The unreadable key lies in Process2's trigger block, the process egretFacts names as
// triggerProcess. Egret's own key list is one key longer than heron's (FG_LUT_ENABLE), and its
// defaults count of 79 is one above heron's 78.
constexpr ConfigFacts kConfig{
    .vendor = "Korvane",
    .version = "2.4",
    .loadAppletId = 0,
    .keys = kConfigKeys,
    .startLines = kStartLines,
    .startValues = kStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",
    .unreadableReadOut = "Device1_Process0_DebugOutput_OperationMode",
    .readOuts = areaReadOutConfigKeys,
    .defaults = 79,
};

}  // namespace

// A const object at namespace scope has internal linkage in C++, so this extern declaration ahead
// of the definition is what lets other files refer to egretFacts.
extern const AppletFacts egretFacts;
// Per-camera blocks sit in Process0 and Process1, as the event names show, and the trigger sits in
// Process2, hence processes 2 with triggerProcess 2. The tree's node count is the sum of the
// top-level counts: 2 + 3 + 4 + 69 + 2 + 2 + 3 + 10 + 4 + 4 + 15 + 37 = 155. The dropped Pin3
// design name carries the standard name FG_TRIGGER_INPUT3_RISING, which falls between the
// beforeGap and afterGap names.
const AppletFacts egretFacts{
    .name = "egret",
    .ports = 2,
    .processes = 2,
    .hostDmas = 2,
    .trigger = TriggerKind::Area,
    .triggerProcess = 2,
    .logger = "korv.wrapper.egret",
    .registry = areaTriggerRegistry(162),
    .descriptions = kDescriptions,
    .events = {.masks = kEventMasks,
               .unknown = kUnknownEvents,
               .names = kEventNames,
               .count = 64,
               .droppedLine = "InputEvents_Pin3 ",
               .droppedDesignName = "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3",
               .droppedReports = 2,
               .droppedName = "FG_TRIGGER_INPUT3_RISING",
               .beforeGap = {"FG_TRIGGER_INPUT2_FALLING", 1u << 13},
               .afterGap = "FG_TRIGGER_INPUT3_FALLING"},
    .unresolved = twoCameraAreaUnresolved,
    .info = {.numbers = kInfoNumbers,
             .texts = kInfoTexts,
             .descriptionStart = "GrabSuite with support of RapidDMA technology, 16 bit image processing",
             .perIndex = kInfoPerIndex,
             .symbols = kInfoSymbols},
    .tree = {.topLevel = kTopLevel, .nodes = 155, .published = 147},
    .geometry = &kGeometry,
    .outputFormat = &kOutputFormat,
    .lookupTable = &rgbLookupTable,
    .whiteBalance = &rgbWhiteBalance,
    .board = &cxpBoard,
    .debug = &kDebug,
    .config = &kConfig,
    .simulator = &rgbSimulator,
    .areaTrigger = &twoCameraAreaTrigger,
    .sweepExceptions = kSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
