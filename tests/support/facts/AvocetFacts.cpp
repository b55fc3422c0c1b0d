// avocet: one area RGB camera on two CoaXPress links; one port, one acquisition process,
// the trigger block as design process 1.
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

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 1}, {1040, 0}, {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 1}, {3072, 0}, {3328, 0}, {4608, 1},
};

constexpr InfoText kInfoTexts[] = {
    {1043, "50480621-3315-4385-a52d-40dfb2518067"},
    {1044, "d6e52f69-c710-49ac-b61e-25c77a0d4eb1"},
    {4112, "GrabSuite:Area"},
    {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cxp,lag=2"},
    {4176, "avocet"},
    {4192, "2.1.2.3"},
    {4208, "2.1.2.3.20180718.091849"},
};

constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 1, false}, {4640, 1, 1, false}, {4688, 1, 1, false}, {4704, 10, 1, false},
    {4656, 0, 1, true},  {4672, 0, 1, true},
};

constexpr InfoSymbol kInfoSymbols[] = {
    {"ATM_SOFTWARE", 4}, {"FG_NO", 0},         {"RGB14", 1028},          {"FG_COL42", 9},
    {"CAM_A_NOT_PULSEGEN3", 63}, {"NOT_BYPASS_FRONT_GPI_3", 43}, {"LUT_TYPE_PROCESSING", 3}, {"PULSEGEN2", 2},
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
constexpr int32_t kRefusedPixelFormats[] = {785, 257, 1030, 0};

// Four banks of 2^18 words of 512 bits: 2^29 bits; link parallelism 8, three components a
// pixel. For a sensor height of 1024 and RGB8 (24 bits) a line holds
// floor(floor(2^29 / 24) / 1535) = 14573 pixels, 14568 in whole link groups; at RGB16
// floor(floor(2^29 / 48) / 1535) = 7286, 7280 in groups; at height 2048
// floor(floor(2^29 / 24) / 2559) = 8741. Address width 21 at RGB12 and 4096:
// floor(floor(2^31 / 36) / 4607) = 12948, 12944 in groups. A data width of 2^32 - 1:
// floor(floor(2^20 * (2^32 - 1) / 24) / (1024 + 2^32 - 2)) = 43690, 43688 in groups.
constexpr FrameBufferFacts kFrameBuffer{
    .parallelism = "Buffer_0_LinkPixelSpace_Parallelism",
    .dataWidth = "Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    .addressWidth = "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    .fillLevels = fourBankFillLevels,
    .overflow = "Overflow_OverflowOccurred",
    .line = 14573,
    .lineSensorWidth = 14568,
    .wideFormat = 1029,
    .wideLine = 7286,
    .wideSensorWidth = 7280,
    .doubleHeightLine = 8741,
    .largeAddressWidth = "21",
    .largeFormat = 1027,
    .largeSize = 4096,
    .largeSensorWidthMax = 12944,
    .largeSensorHeightMax = 12948,
    .hugeSensorWidthMax = 43688,
    .hugeSensorHeightMax = 43690,
};

// Lines of 65536 pixels; a sensor mirrored in X holds at most 49152.
constexpr GeometryFacts kGeometry{
    .horizontalLimit = 65536,
    .verticalLimit = 65535,
    .widthMin = 12,
    .widthStep = 4,
    .heightMin = 1,
    .sensorWidthMin = 12,
    .sensorWidthMax = 65536,
    .rightSensorWidthMax = 49152,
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
    .reads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b0100, .height = 0, .yOffset = 0},
    .updaterReads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b1100, .height = 0b1100,
                     .yOffset = 0},
};

// --- Output format ------------------------------------------------------------------------

constexpr int32_t kRefusedFormats[] = {3, 1, 0, 50, 408};

// The stage has 16 bits (the design's MaxBits), and so has the widest input: right and
// left alignment agree. Inputs 0 to 3 have converters, input 4 (48 bits) none.
constexpr OutputFormatFacts kOutputFormat{
    .formats = rgbFormatInputs, .refused = kRefusedFormats, .pixelDepth = 16, .foreignFormat = "FG_GRAY8"};

// --- Debug interface --------------------------------------------------------------------------

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Configuration -----------------------------------------------------------------------------

// Between the keys every applet writes first and the trigger's.
constexpr const char* kOwnConfigKeys[] = {
    "FG_LUT_ENABLE", "FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE", "FG_PROCESSING_OFFSET", "FG_PROCESSING_GAIN",
    "FG_PROCESSING_GAMMA", "FG_PROCESSING_INVERT", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
    "FG_SCALINGFACTOR_GREEN",
};
constexpr auto kConfigKeys = joinRows(portConfigKeys, kOwnConfigKeys, areaTriggerConfigKeys);

// Start-up values in the file's number forms.
constexpr const char* kStartLines[] = {
    "FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=1025;", "FG_LUT_ENABLE=0;", "FG_TRIGGER_FRAMESPERSECOND=8;",
    "FG_TRIGGERIN_DEBOUNCE=1.008;",
    "FG_TRIGGER_PULSEFORMGEN0_DELAY=0.008;", "FG_TRIGGER_PULSEFORMGEN0_WIDTH=4;", "FG_DEBUGFILE='';",
    "FG_TRIGGEROUT_SELECT_GPO_0=60;", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1=61;",
};

constexpr StartValue kOwnStartValues[] = {
    {"FG_LUT_ENABLE", 0, false},
    {"FG_PIXELFORMAT", 1025, false},
};
constexpr auto kStartValues = joinRows(areaStartValues, kOwnStartValues);

constexpr Setting kEdits[] = {
    {"FG_WIDTH", 0, 40960, false},  // beyond the 16384 pixels of the two-camera applets
    {"FG_PIXELFORMAT", 0, 1027, false},
    {"FG_HEIGHT", -1, 480, false},
    {"FG_XOFFSET", -1, 16, false},
    {"FG_TIMEOUT", -1, 77, false},
    {"FG_FORMAT", -1, 6, false},  // FG_COL48
    {"FG_TRIGGER_FRAMESPERSECOND", 0, 25.0, true},
    {"FG_SCALINGFACTOR_RED", -1, 1.5, true},
    {"FG_SCALINGFACTOR_BLUE", -1, 3.25, true},
    {"FG_LUT_ENABLE", -1, 1, false},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", -1, 2.0, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", -1, 10.0, true},
    {"FG_DEBUGFILE", 0, 0, false, "left.dbg"},
    // Board-wide: saved and read back as the board code.
    {"FG_TRIGGEROUT_SELECT_GPO_0", 0, 52, false},  // CAM_A_PULSEGEN2
};

constexpr ConfigFacts kConfig{
    .vendor = "Korvane",
    .version = "2.3",
    .loadAppletId = 0,
    .keys = kConfigKeys,
    .startLines = kStartLines,
    .startValues = kStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period",
    .unreadableReadOut = "Device1_Process0_DebugOutput_OperationMode",
    .readOuts = areaReadOutConfigKeys,
    .defaults = 79,
};

}  // namespace

extern const AppletFacts avocetFacts;
const AppletFacts avocetFacts{
    .name = "avocet",
    .ports = 1,
    .processes = 1,
    .hostDmas = 1,
    .trigger = TriggerKind::Area,
    .triggerProcess = 1,
    .logger = "korv.wrapper.avocet",
    .registry = areaTriggerRegistry(162),
    .descriptions = kDescriptions,
    .events = oneCameraAreaEvents,
    .unresolved = oneCameraAreaUnresolved,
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
    .areaTrigger = &oneCameraAreaTrigger,
    .sweepExceptions = areaSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
