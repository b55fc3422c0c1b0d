// crane: two line-scan gray cameras, one CoaXPress link each, the line-scan trigger system
// in the trigger block of process 2.
#include "AppletFacts.h"
#include "SharedFacts.h"
#include "ErrorCodes.h"
#include "ValueTypes.h"

namespace korv::test {

namespace {

// --- Registry, descriptions, events ---------------------------------------------------

constexpr DescriptionFact kOwnDescriptions[] = {
    {"FG_LUT_VALUE", "Field with LUT Values.", 0},
    {"FG_SIGNAL_ANALYZER_1_SOURCE", "Select the signal source analyzer module 0", 0},  // says module 0, as written
    {"FG_SENDSOFTWARETRIGGER",
     "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software "
     "trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source "
     "is set to SoftwareTrigger.",
     0},
    {"FG_SCALINGFACTOR_RED", "-", 0},  // no white balance
};
// The joined table lists the shared line-scan rows first, then this applet's own rows, in the
// order the arguments are given.
constexpr auto kDescriptions = joinRows(lineScanDescriptions, kOwnDescriptions);

// Some names share one bit on purpose: FG_OVERFLOW_CAM0 and the process 0 overflow name both map
// to 1, the input 0 rising pair to 1u << 1, and the custom signal event 0 pair to 1u << 29. Masks
// at bit 32 or above are built from uint64_t{1}, because shifting a 32-bit 1u by 32 or more is
// undefined.
constexpr EventMask kEventMasks[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_OVERFLOW_CAM1", uint64_t{1} << 31},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 1},
    {"Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin0", 1u << 1},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", 1u << 24},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 25},
    {"FG_CUSTOM_SIGNAL_EVENT_0", 1u << 29},
    {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0", 1u << 29},
    {"FG_CUSTOM_SIGNAL_EVENT_1", 1u << 30},
    {"FG_END_OF_FRAME_CAM_PORT_1", uint64_t{1} << 33},
    {"FG_END_OF_LINE_CAM_PORT_1", uint64_t{1} << 35},
};

// The second row differs from the kEventMasks name FG_CUSTOM_SIGNAL_EVENT_0 only in letter case.
constexpr const char* kUnknownEvents[] = {"Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineEnd",
                                          "fg_custom_signal_event_0"};

// Design names of kind 1 come back through the camera 1 block's own-name pass where that
// block names no alias of their own.
constexpr EventMask kEventNames[] = {
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_OVERFLOW_CAM1", uint64_t{1} << 31},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 1},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 25},
    {"FG_CUSTOM_SIGNAL_EVENT_0", 1u << 29},
    {"FG_END_OF_FRAME_CAM_PORT_1", uint64_t{1} << 33},
};

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 0}, {1040, 0}, {1045, 1}, {1792, 2}, {1872, 2}, {1888, 2}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 0}, {3072, 0}, {3328, 0}, {4608, 2},
};

// Key 4176 holds the same text as craneFacts.name. Key 4192's version string is the leading part
// of key 4208's string.
constexpr InfoText kInfoTexts[] = {
    {1043, "0a28fde9-8588-40da-8ea8-b48875bfcdee"},
    {1044, "d30843bd-3476-49ed-94e9-0b49d2a60b0c"},
    {4112, "GrabSuite:Line"},
    {4128, "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cxp,lag=1"},
    {4176, "crane"},
    {4192, "2.1.2.6"},
    {4208, "2.1.2.6.20180718.080740"},
};

// The third column is 2 in every row, as .ports and .processes are 2 here. The one-port files in
// this document use 1 in the same place. The last two rows carry 0 in the second column and true
// in the last.
constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 2, false}, {4640, 1, 2, false}, {4688, 1, 2, false}, {4704, 9, 2, false},
    {4656, 0, 2, true},  {4672, 0, 2, true},
};

// Several values match other tables in this file: Mono14 is the 260 row of kPixelFormats,
// FG_GRAY16 is format 1 in kFormats, and FG_SIGNAL_CAM1_FRAME_END is the 2113 written to
// FG_SIGNAL_ANALYZER_1_SOURCE in kEdits.
constexpr InfoSymbol kInfoSymbols[] = {
    {"FG_YES", 1}, {"TRGINSOFTWARE", -1}, {"FG_SIGNAL_CAM1_FRAME_END", 2113}, {"ASYNC_GATED_MULTIFRAME", 6},
    {"HIGH_ON_ZERO_LOW", 1}, {"Mono14", 260}, {"FG_GRAY16", 1}, {"FG_SIGNAL_FRONT_GPI_3", 1111},
};

// --- Parameter-information tree --------------------------------------------------------

constexpr CategoryFact kTopLevel[] = {
    {"CoaXPress", 2},        {"Sensor Geometry", 3},        {"ROI", 4},
    {"Digital I/O", 28},     {"Line Trigger / ExSync", 17}, {"Image Trigger / Flash", 13},
    {"Signal Analyzer", 14}, {"Overflow", 2},               {"Image Selector", 2},
    {"Lookup Table", 8},     {"Processing", 4},             {"Output Format", 4},
    {"Camera Simulator", 15}, {"Miscellaneous", 37},
};

// --- Sensor geometry ---------------------------------------------------------------------

constexpr PixelFormatFact kPixelFormats[] = {
    {257, "8", -1}, {258, "10", -1}, {259, "12", -1}, {260, "14", -1}, {261, "16", -1},
};
// 256 and 262 lie one below and one above the accepted codes 257 to 261.
constexpr int32_t kRefusedPixelFormats[] = {785, 1025, 262, 256, 0};


// The start size of 1024 and pixel format 257 match the FG_WIDTH, FG_HEIGHT and FG_PIXELFORMAT
// start values below. The vertical limit is 2^23 - 1 = 8388607, so the 480000-line height in
// kEdits fits. Right-hand sensor widths stop at 32768, half of the 65536 horizontal limit. The
// frame buffer object is shared with other two-camera gray applets.
constexpr GeometryFacts kGeometry{
    .horizontalLimit = 65536,
    .verticalLimit = 8388607,
    .widthMin = 8,
    .widthStep = 8,
    .heightMin = 1,
    .sensorWidthMin = 8,
    .sensorWidthMax = 65536,
    .rightSensorWidthMax = 32768,
    .sensorHeightMin = 1,
    .sensorHeightMax = 8388607,
    .start = 1024,
    .startPixelFormat = 257,
    .design = lineScanBufferDesign,
    .pixelFormats = kPixelFormats,
    .refusedPixelFormats = kRefusedPixelFormats,
    .frameBuffer = &twoCameraGrayFrameBuffer,
    .bayer = nullptr,
    .frameWindow = &imageTriggerFrameWindow,
    .replacedValueOrders = true,
    .reads = {.sensorWidth = 0b1111, .sensorHeight = 0b1111, .width = 0b0100, .height = 0, .yOffset = 0},
    .updaterReads = {.sensorWidth = 0b1111, .sensorHeight = 0b1111, .width = 0b1100, .height = 0, .yOffset = 0},
};

// --- Output format ------------------------------------------------------------------------

// The stage has 16 bits (the design's MaxBits), and so has the widest input: right and
// left alignment agree. Inputs 0 to 3 have converters, input 4 (16 bits) none.
constexpr FormatInputFact kFormats[] = {
    {3, "0111-", 0, 8, 8, 7},    // FG_GRAY
    {21, "1011-", 1, 6, 6, 9},   // FG_GRAY10
    {22, "1101-", 2, 4, 4, 11},  // FG_GRAY12
    {23, "1110-", 3, 2, 2, 13},  // FG_GRAY14
    {1, "1111-", 4, 0, 0, 15},   // FG_GRAY16
};
// None of these codes is one of kFormats' five codes (3, 21, 22, 23, 1).
constexpr int32_t kRefusedFormats[] = {2, 5, 6, 0, 50, 408};

// The inputs' flags and trash switches of both processes go through DMA index 0.
constexpr OutputFormatFacts kOutputFormat{
    .formats = kFormats, .refused = kRefusedFormats, .pixelDepth = 16, .foreignFormat = "FG_RGB8", .inputDma = 0};

// --- Board status and identity --------------------------------------------------------------

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Configuration -----------------------------------------------------------------------------

// Between the keys every applet writes first and the trigger's.
constexpr const char* kLutSwitchConfigKey[] = {"FG_LUT_ENABLE"};
// Rows follow the argument order: port keys, then the single table switch key, then the table's
// keys, then the line trigger's keys. Inserting or moving a group changes every later row's
// position.
constexpr auto kConfigKeys =
    joinRows(portConfigKeys, kLutSwitchConfigKey, lookupTableConfigKeys, lineTriggerConfigKeys);

// Start-up values in the file's number forms.
constexpr const char* kFormatStartLines[] = {"FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=257;", "FG_LUT_ENABLE=0;"};
// The three format lines come before the shared line-scan start lines.
constexpr auto kStartLines = joinRows(kFormatStartLines, lineScanStartLines);

// Each row mirrors a start line where one exists: 1000000, 257 and an FG_LUT_ENABLE of 0 appear in
// kFormatStartLines. FG_FORMAT 3 is FG_GRAY in kFormats.
constexpr StartValue kFormatStartValues[] = {
    {"FG_TIMEOUT", 1000000, false}, {"FG_WIDTH", 1024, false},    {"FG_HEIGHT", 1024, false},
    {"FG_FORMAT", 3, false},        {"FG_LUT_TYPE", 3, false},    {"FG_LUT_ENABLE", 0, false},
    {"FG_PIXELFORMAT", 257, false},
};
// The format values come first, then the shared line-scan values.
constexpr auto kStartValues = joinRows(kFormatStartValues, lineScanStartValues);

// Rows with index 0 or 1 address one of the two ports. Each width and offset stays on the 8-pixel
// grid of kGeometry: 512 = 64 * 8, 576 = 72 * 8, 16 = 2 * 8. The fractional values (150.0, 151.5,
// 20.25, 2.5) are the rows flagged true. The last two rows carry a sixth field that differs from
// their port index, so each board-wide value is written through one port and read through the
// other.
constexpr Setting kEdits[] = {
    {"FG_WIDTH", 0, 512, false},
    {"FG_WIDTH", 1, 576, false},
    {"FG_HEIGHT", -1, 480000, false},  // a frame beyond the area applets' limit
    {"FG_XOFFSET", -1, 16, false},
    {"FG_TIMEOUT", -1, 77, false},
    {"FG_FORMAT", -1, 22, false},  // FG_GRAY12
    {"FG_LINEPERIODE", 0, 150.0, true},
    {"FG_LINEPERIODE", 1, 151.5, true},
    {"FG_LINEEXPOSURE", -1, 20.25, true},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 1, 3000, false},
    {"FG_PROCESSING_GAMMA", 1, 2.5, true},
    {"FG_LUT_ENABLE", 1, 1, false},
    {"FG_PIXELFORMAT", 0, 259, false},  // Mono12
    {"FG_DEBUGFILE", 0, 0, false, "left.dbg"},
    {"FG_DEBUGFILE", 1, 0, false, "right.dbg"},
    // Board-wide: set from one port, read on the other.
    {"FG_TRIGGEROUT_GPO_0_SOURCE", 1, 1011, false, nullptr, 0},  // front input 1
    {"FG_SIGNAL_ANALYZER_1_SOURCE", 0, 2113, false, nullptr, 1},
};

// The unreadable read-out names a process 2 key, matching .triggerProcess below.
constexpr ConfigFacts kConfig{
    .vendor = "Korvane",
    .version = "2.6",
    .loadAppletId = 0,
    .keys = kConfigKeys,
    .startLines = kStartLines,
    .startValues = kStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
    .unreadableReadOut = "Device1_Process2_Trigger_Analyzer_Difference_Status",
    .readOuts = lineScanReadOutConfigKeys,
    .defaults = 85,
};

}  // namespace

// A namespace-scope const object has internal linkage in C++. This extern declaration gives
// craneFacts external linkage, so other translation units can link to it.
extern const AppletFacts craneFacts;
// The pointers to the file-local constexpr objects stay valid for the whole program, since those
// objects have static storage duration. Only the line trigger is set and areaTrigger is null,
// matching TriggerKind::LineScan. White balance is null, matching the "-" description for
// FG_SCALINGFACTOR_RED.
const AppletFacts craneFacts{
    .name = "crane",
    .ports = 2,
    .processes = 2,
    .hostDmas = 2,
    .trigger = TriggerKind::LineScan,
    .triggerProcess = 2,
    .logger = "korv.wrapper.crane",
    .registry = lineTriggerRegistry(160),
    .descriptions = kDescriptions,
    .events = {.masks = kEventMasks,
               .unknown = kUnknownEvents,
               .names = kEventNames,
               .count = 36,
               .droppedLine = "InputEvents_Pin3 ",
               .droppedDesignName = "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin3",
               .droppedReports = 2,
               .droppedName = "FG_TRIGGER_INPUT3_RISING",
               .beforeGap = {"FG_TRIGGER_INPUT2_FALLING", 1u << 6},
               .afterGap = "FG_TRIGGER_INPUT3_FALLING"},
    .unresolved = twoCameraLineUnresolved,
    .info = {.numbers = kInfoNumbers,
             .texts = kInfoTexts,
             .descriptionStart = "GrabSuite with support of RapidDMA technology, 16 bit image processing",
             .perIndex = kInfoPerIndex,
             .symbols = kInfoSymbols},
    .tree = {.topLevel = kTopLevel, .nodes = 153, .published = 146},
    .geometry = &kGeometry,
    .outputFormat = &kOutputFormat,
    .lookupTable = &grayLookupTable,
    .whiteBalance = nullptr,
    .board = &detectionAsIsCxpBoard,
    .debug = &kDebug,
    .config = &kConfig,
    .simulator = &oneComponentSimulator,
    .areaTrigger = nullptr,
    .lineTrigger = &twoCameraLineTrigger,
    .sweepExceptions = debugAndImageSelectSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
