// godwit: one line-scan RGB camera on two CoaXPress links, the line-scan trigger system
// in the trigger block of process 1 with the one-camera signal routing.
#include "AppletFacts.h"
#include "SharedFacts.h"
#include "ErrorCodes.h"
#include "ValueTypes.h"

namespace korv::test {

namespace {

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 1}, {1040, 0}, {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 0}, {3072, 0}, {3328, 0}, {4608, 1},
};

constexpr InfoText kInfoTexts[] = {
    {1043, "336a9147-3fd5-44a8-94b6-20767cb95214"},
    {1044, "92cced54-bd29-446b-8dd4-6f2e9f9e3a30"},
    {4112, "GrabSuite:Line"},
    {4128, "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=2"},
    {4176, "godwit"},
    {4192, "2.1.2.5"},
    {4208, "2.1.2.5.20180718.092029"},
};

constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 1, false}, {4640, 1, 1, false}, {4688, 1, 1, false}, {4704, 10, 1, false},
    {4656, 0, 1, true},  {4672, 0, 1, true},
};

constexpr InfoSymbol kInfoSymbols[] = {
    {"FG_YES", 1}, {"TRGINSOFTWARE", -1}, {"FG_SIGNAL_CAM0_FRAME_END", 2103}, {"ASYNC_GATED_MULTIFRAME", 6},
    {"HIGH_ON_ZERO_LOW", 1}, {"RGB16", 1029}, {"FG_SIGNAL_FRONT_GPI_3", 1111}, {"FG_COL48", 6},
};

// One camera: no second camera's signals; colour only.
constexpr const char* kAbsentSymbols[] = {"FG_SIGNAL_CAM1_EXSYNC", "FG_SIGNAL_CAM1_FRAME_END", "FG_GRAY", "Mono8"};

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

// Four banks of 2^17 words of 512 bits, link parallelism 4, three components a pixel.
// For a sensor height of 1024 and RGB8 (24 bits) a line holds
// floor(floor(2^28 / 24) / 1535) = 7286 pixels, 7284 in whole link groups; at RGB16
// floor(floor(2^28 / 48) / 1535) = 3643, 3640 in groups; at height 2048
// floor(floor(2^28 / 24) / 2559) = 4370. 2^19 words a bank at RGB12 and 4096:
// floor(floor(2^30 / 36) / 4607) = 6474, 6472 in groups. A data width of 2^32 - 1:
// floor(floor(2^19 * (2^32 - 1) / 24) / (1024 + 2^32 - 2)) = 21845, 21844 in groups.
constexpr FrameBufferFacts kFrameBuffer{
    .parallelism = "Buffer_0_LinkPixelSpace_Parallelism",
    .dataWidth = "Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    .addressWidth = "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    .fillLevels = fourBankFillLevels,
    .overflow = "Overflow_OverflowOccurred",
    .line = 7286,
    .lineSensorWidth = 7284,
    .wideFormat = 1029,
    .wideLine = 3643,
    .wideSensorWidth = 3640,
    .doubleHeightLine = 4370,
    .largeAddressWidth = "20",
    .largeFormat = 1027,
    .largeSize = 4096,
    .largeSensorWidthMax = 6472,
    .largeSensorHeightMax = 6474,
    .hugeSensorWidthMax = 21844,
    .hugeSensorHeightMax = 21845,
};

constexpr GeometryFacts kGeometry{
    .horizontalLimit = 65536,
    .verticalLimit = 8388607,
    .widthMin = 12,
    .widthStep = 4,
    .heightMin = 1,
    .sensorWidthMin = 12,
    .sensorWidthMax = 65536,
    .rightSensorWidthMax = 49152,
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
constexpr OutputFormatFacts kOutputFormat{
    .formats = rgbFormatInputs, .refused = kRefusedFormats, .pixelDepth = 16, .foreignFormat = "FG_GRAY8"};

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
    {"FG_HEIGHT", -1, 480000, false},  // a frame beyond the area applets' limit
    {"FG_XOFFSET", -1, 16, false},
    {"FG_TIMEOUT", -1, 77, false},
    {"FG_FORMAT", -1, 6, false},  // FG_COL48
    {"FG_LINEPERIODE", 0, 150.0, true},
    {"FG_LINEEXPOSURE", -1, 20.25, true},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 0, 3000, false},
    {"FG_SCALINGFACTOR_RED", -1, 1.5, true},
    {"FG_SCALINGFACTOR_BLUE", 0, 3.25, true},
    {"FG_LUT_ENABLE", 0, 1, false},
    {"FG_PIXELFORMAT", 0, 1027, false},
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
    .startLines = rgbLineScanStartLines,
    .startValues = rgbLineScanStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
    .unreadableReadOut = "Device1_Process1_Trigger_Analyzer_Difference_Status",
    .readOuts = lineScanReadOutConfigKeys,
    .defaults = 87,
};

}  // namespace

extern const AppletFacts godwitFacts;
const AppletFacts godwitFacts{
    .name = "godwit",
    .ports = 1,
    .processes = 1,
    .hostDmas = 1,
    .trigger = TriggerKind::LineScan,
    .triggerProcess = 1,
    .logger = "korv.wrapper.godwit",
    .registry = lineTriggerRegistry(165),
    .descriptions = lineScanDescriptions,
    .events = oneCameraLineEvents,
    .unresolved = oneCameraLineUnresolved,
    .info = {.numbers = kInfoNumbers,
             .texts = kInfoTexts,
             .descriptionStart = "GrabSuite with support of RapidDMA technology, 16 bit image processing",
             .perIndex = kInfoPerIndex,
             .symbols = kInfoSymbols,
             .absentSymbols = kAbsentSymbols},
    .tree = {.topLevel = kTopLevel, .nodes = 158, .published = 149},
    .geometry = &kGeometry,
    .outputFormat = &kOutputFormat,
    .lookupTable = &rgbLookupTable,
    .whiteBalance = &rgbWhiteBalance,
    .board = &cxpBoard,
    .debug = &kDebug,
    .config = &kConfig,
    .simulator = &rgbSimulator,
    .areaTrigger = nullptr,
    .lineTrigger = &oneCameraLineTrigger,
    .sweepExceptions = debugAndImageSelectSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
