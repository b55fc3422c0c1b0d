// dunlin: one line-scan gray camera on two CoaXPress links, the line-scan trigger system
// in the trigger block of process 1 with the one-camera signal routing; godwit's mechanism
// with one 65536-entry gray table, no white balance and no table switch.
#include "AppletFacts.h"
#include "SharedFacts.h"
#include "ErrorCodes.h"
#include "ValueTypes.h"

namespace korv::test {

namespace {

// --- Registry, descriptions ---------------------------------------------------

constexpr DescriptionFact kOwnDescriptions[] = {
    {"FG_LUT_VALUE", "Field with LUT Values.", 0},
    // The processing keeps its text although the table has no switch.
    {"FG_PROCESSING_GAIN", "Gain correction value. Available when LUT functionality is enabled.", 0},
};
constexpr auto kDescriptions = joinRows(lineScanDescriptions, kOwnDescriptions);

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
    .fillLevels = fourBankFillLevels,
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

// The colour formats of godwit's stage are no value here.
constexpr int32_t kRefusedFormats[] = {2, 5, 7, 9, 6, 0, 50};

// The stage has 16 bits (the design's MaxBits), and so has the processing: right
// alignment shifts as left alignment does. Inputs 0 to 3 have converters, input 4 none.
constexpr OutputFormatFacts kOutputFormat{
    .formats = grayFormatInputs, .refused = kRefusedFormats, .pixelDepth = 16, .foreignFormat = "FG_RGB8"};

// --- Lookup table ------------------------------------------------------------------------------

// One 65536-entry gray table without a switch: the processing values are editable
// whenever the table is computed.
constexpr LookupTableFacts kLookupTable = [] {
    LookupTableFacts table = switchedLookupTable(grayLutChannels);
    table.size = 65536;
    table.inBits = 16;
    table.enableSwitch = nullptr;
    table.enableDesign = nullptr;
    table.refusedRunRestoresDesign = true;
    return table;
}();

// --- Board status and identity --------------------------------------------------------------

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Configuration -----------------------------------------------------------------------------

// No white balance and no table switch: the table's keys come straight after those every
// applet writes first.
constexpr auto kConfigKeys = joinRows(portConfigKeys, lookupTableConfigKeys, lineTriggerConfigKeys);

// Start-up values in the file's number forms.
constexpr const char* kFormatStartLines[] = {"FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=257;", "FG_FORMAT=3;"};
constexpr auto kStartLines = joinRows(kFormatStartLines, lineScanStartLines);

constexpr StartValue kFormatStartValues[] = {
    {"FG_TIMEOUT", 1000000, false}, {"FG_WIDTH", 1024, false},    {"FG_HEIGHT", 1024, false},
    {"FG_FORMAT", 3, false},        {"FG_LUT_TYPE", 3, false},    {"FG_PIXELFORMAT", 257, false},
};
constexpr auto kStartValues = joinRows(kFormatStartValues, lineScanStartValues);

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
    .unreadableKey = "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
    .unreadableReadOut = "Device1_Process1_Trigger_Analyzer_Difference_Status",
    .readOuts = lineScanReadOutConfigKeys,
    .defaults = 83,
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
    .registry = lineTriggerRegistry(159),
    .descriptions = kDescriptions,
    .events = oneCameraLineEvents,
    .unresolved = oneCameraLineUnresolved,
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
    .board = &cxpBoard,
    .debug = &kDebug,
    .config = &kConfig,
    .simulator = &fastOneComponentSimulator,
    .areaTrigger = nullptr,
    .lineTrigger = &oneCameraLineTrigger,
    .sweepExceptions = debugAndImageSelectSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
