// curlew: one area gray camera on two CoaXPress links; one port, one acquisition process,
// the trigger block as design process 1; one lookup table of 65536 entries.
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
    {"FG_LUT_VALUE", "Field with LUT Values.", 0},
    {"FG_PROCESSING_GAIN", "Gain correction value. Available when LUT functionality is enabled.", 0},
};

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 0}, {1040, 0}, {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 1}, {3072, 0}, {3328, 0}, {4608, 1},
};

constexpr InfoText kInfoTexts[] = {
    {1043, "5e5df3dc-43f7-40e9-bbcf-c307631fc08a"},
    {1044, "680f8e4c-0687-44c7-85ce-1ab43a386da3"},
    {4112, "GrabSuite:Area"},
    {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=2"},
    {4176, "curlew"},
    {4192, "2.1.2.5"},
    {4208, "2.1.2.5.20180718.091758"},
};

constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 1, false}, {4640, 1, 1, false}, {4688, 1, 1, false}, {4704, 9, 1, false},
    {4656, 0, 1, true},  {4672, 0, 1, true},
};

constexpr InfoSymbol kInfoSymbols[] = {
    {"ATM_SOFTWARE", 4}, {"FG_NO", 0},         {"Mono14", 260},          {"FG_GRAY12", 22},
    {"CAM_A_NOT_PULSEGEN3", 63}, {"NOT_BYPASS_FRONT_GPI_3", 43}, {"LUT_TYPE_PROCESSING", 3}, {"PULSEGEN2", 2},
};

// --- Parameter-information tree --------------------------------------------------------

constexpr CategoryFact kTopLevel[] = {
    {"CoaXPress", 2},     {"Sensor Geometry", 3}, {"ROI", 4},           {"Trigger", 69},
    {"Overflow", 2},      {"Image Selector", 2},  {"Lookup Table", 7},
    {"Processing", 4},    {"Output Format", 4},   {"Camera Simulator", 15}, {"Miscellaneous", 37},
};

// --- Sensor geometry ---------------------------------------------------------------------

constexpr PixelFormatFact kPixelFormats[] = {
    {257, "8", -1}, {258, "10", -1}, {259, "12", -1}, {260, "14", -1}, {261, "16", -1},
};
constexpr int32_t kRefusedPixelFormats[] = {785, 1025, 262, 0};

// Four banks of 2^18 words of 512 bits: 2^29 bits; link parallelism 16, one component a
// pixel. For a sensor height of 1024 and Mono8 a line holds floor(floor(2^29 / 8) / 1535)
// = 43719 pixels, 43712 in whole link groups; at Mono16 floor(floor(2^29 / 16) / 1535) =
// 21859, 21856 in groups; at height 2048 floor(floor(2^29 / 8) / 2559) = 26224. Address
// width 21 at Mono12 and 4096: floor(floor(2^31 / 12) / 4607) = 38844, 38832 in groups. A
// data width of 2^32 - 1: floor(floor(2^20 * (2^32 - 1) / 8) / (1024 + 2^32 - 2)) = 131071,
// which the fixed limits cut to 65536 and 65535.
constexpr FrameBufferFacts kFrameBuffer{
    .parallelism = "Buffer_0_LinkPixelSpace_Parallelism",
    .dataWidth = "Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    .addressWidth = "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    .fillLevels = fourBankFillLevels,
    .overflow = "Overflow_OverflowOccurred",
    .line = 43719,
    .lineSensorWidth = 43712,
    .wideFormat = 261,
    .wideLine = 21859,
    .wideSensorWidth = 21856,
    .doubleHeightLine = 26224,
    .largeAddressWidth = "21",
    .largeFormat = 259,
    .largeSize = 4096,
    .largeSensorWidthMax = 38832,
    .largeSensorHeightMax = 38844,
    .hugeSensorWidthMax = 65536,
    .hugeSensorHeightMax = 65535,
};

// Lines of 65536 pixels; a sensor mirrored in X holds at most 49152.
constexpr GeometryFacts kGeometry{
    .horizontalLimit = 65536,
    .verticalLimit = 65535,
    .widthMin = 16,
    .widthStep = 16,
    .heightMin = 1,
    .sensorWidthMin = 16,
    .sensorWidthMax = 65536,
    .rightSensorWidthMax = 49152,
    .sensorHeightMin = 1,
    .sensorHeightMax = 65535,
    .start = 1024,
    .startPixelFormat = 257,
    .design = areaBufferDesign,
    .pixelFormats = kPixelFormats,
    .refusedPixelFormats = kRefusedPixelFormats,
    .frameBuffer = &kFrameBuffer,
    .bayer = nullptr,
    .replacedValueOrders = true,
    .reads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b1100, .height = 0, .yOffset = 0},
    .updaterReads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b1100, .height = 0b1100,
                     .yOffset = 0},
};

// --- Output format ------------------------------------------------------------------------

// The stage has 16 bits (the design's MaxBits), and so has the widest input: right and
// left alignment agree. Inputs 0 to 3 have converters, input 4 (16 bits) none.
constexpr int32_t kRefusedFormats[] = {2, 6, 0, 50, 408};

constexpr OutputFormatFacts kOutputFormat{
    .formats = grayFormatInputs, .refused = kRefusedFormats, .pixelDepth = 16, .foreignFormat = "FG_RGB8"};

// --- Lookup table ----------------------------------------------------------------------------

constexpr LookupTableFacts kLookupTable{
    .channels = grayLutChannels,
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

// --- Debug interface --------------------------------------------------------------------------

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Configuration -----------------------------------------------------------------------------

// Between the keys every applet writes first and the trigger's.
constexpr const char* kOwnConfigKeys[] = {
    "FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE", "FG_PROCESSING_OFFSET", "FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA",
    "FG_PROCESSING_INVERT",
};
constexpr auto kConfigKeys = joinRows(portConfigKeys, kOwnConfigKeys, areaTriggerConfigKeys);

// Start-up values in the file's number forms.
constexpr const char* kStartLines[] = {
    "FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=257;", "FG_FORMAT=3;", "FG_LUT_TYPE=3;",
    "FG_PROCESSING_GAIN=1;", "FG_TRIGGER_FRAMESPERSECOND=8;", "FG_TRIGGERIN_DEBOUNCE=1.008;",
    "FG_TRIGGER_PULSEFORMGEN0_DELAY=0.008;", "FG_TRIGGER_PULSEFORMGEN0_WIDTH=4;", "FG_DEBUGFILE='';",
    "FG_TRIGGEROUT_SELECT_GPO_0=60;", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1=61;",
};

constexpr StartValue kStartValues[] = {
    {"FG_TIMEOUT", 1000000, false},
    {"FG_WIDTH", 1024, false},
    {"FG_FORMAT", 3, false},
    {"FG_AREATRIGGERMODE", 1, false},
    {"FG_LUT_TYPE", 3, false},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 2, false},
    {"FG_TRIGGER_FRAMESPERSECOND", 8.0, true},
    {"FG_TRIGGERIN_DEBOUNCE", 1.008, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 0.008, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 4.0, true},
    {"FG_PROCESSING_GAMMA", 1.0, true},
    {"FG_PIXELFORMAT", 257, false},
    {"FG_PROCESSING_GAIN", 1.0, true},
};

constexpr Setting kEdits[] = {
    {"FG_WIDTH", 0, 40960, false},  // beyond the 16384 pixels of the two-camera applets
    {"FG_PIXELFORMAT", 0, 259, false},  // Mono12
    {"FG_HEIGHT", -1, 480, false},
    {"FG_XOFFSET", -1, 16, false},
    {"FG_TIMEOUT", -1, 77, false},
    {"FG_FORMAT", -1, 23, false},  // FG_GRAY14
    {"FG_TRIGGER_FRAMESPERSECOND", 0, 25.0, true},
    {"FG_PROCESSING_GAIN", -1, 20000.0, true},  // beyond the 16384 of the smaller tables
    {"FG_PROCESSING_GAMMA", -1, 2.5, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", -1, 2.0, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", -1, 10.0, true},
    {"FG_DEBUGFILE", 0, 0, false, "left.dbg"},
    // Board-wide: saved and read back as the board code.
    {"FG_TRIGGEROUT_SELECT_GPO_0", 0, 52, false},  // CAM_A_PULSEGEN2
};

constexpr ConfigFacts kConfig{
    .vendor = "Korvane",
    .version = "2.5",
    .loadAppletId = 0,
    .keys = kConfigKeys,
    .startLines = kStartLines,
    .startValues = kStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period",
    .unreadableReadOut = "Device1_Process0_DebugOutput_OperationMode",
    .readOuts = areaReadOutConfigKeys,
    .defaults = 75,
};

}  // namespace

extern const AppletFacts curlewFacts;
const AppletFacts curlewFacts{
    .name = "curlew",
    .ports = 1,
    .processes = 1,
    .hostDmas = 1,
    .trigger = TriggerKind::Area,
    .triggerProcess = 1,
    .logger = "korv.wrapper.curlew",
    .registry = areaTriggerRegistry(156),
    .descriptions = kDescriptions,
    .events = oneCameraAreaEvents,
    .unresolved = oneCameraAreaUnresolved,
    .info = {.numbers = kInfoNumbers,
             .texts = kInfoTexts,
             .descriptionStart = "GrabSuite with support of RapidDMA technology, 16 bit image processing",
             .perIndex = kInfoPerIndex,
             .symbols = kInfoSymbols},
    .tree = {.topLevel = kTopLevel, .nodes = 149, .published = 143},
    .geometry = &kGeometry,
    .outputFormat = &kOutputFormat,
    .lookupTable = &kLookupTable,
    .whiteBalance = nullptr,
    .board = &cxpBoard,
    .debug = &kDebug,
    .config = &kConfig,
    .simulator = &fastOneComponentSimulator,
    .areaTrigger = &oneCameraAreaTrigger,
    .sweepExceptions = areaSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
