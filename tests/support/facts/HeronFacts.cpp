// heron: two area cameras with Bayer colour, one CoaXPress link each.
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
};

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 0}, {1040, 0}, {1045, 1}, {1792, 2}, {1872, 2}, {1888, 2}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 1}, {3072, 0}, {3328, 0}, {4608, 2},
};

// The capability text under 4128 says color=bayer and type=dual, in line with the Bayer pixel
// formats and two ports. The build text under 4208 begins with the version text under 4192.
constexpr InfoText kInfoTexts[] = {
    {1043, "4afc0022-1a08-4cc7-9e44-11e0e0a971f7"},
    {1044, "872fb6bf-c14d-4b95-b113-8dd97e5d3add"},
    {4112, "GrabSuite:Area"},
    {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cxp,lag=1"},
    {4176, "heron"},
    {4192, "2.1.2.6"},
    {4208, "2.1.2.6.20180718.080255"},
};

// These rows are identical to egret's; the third value 2 equals heronFacts' port count.
constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 2, false}, {4640, 1, 2, false}, {4688, 1, 2, false}, {4704, 10, 2, false},
    {4656, 0, 2, true},  {4672, 0, 2, true},
};

// BayerBG14 is 836, the pixel format row {836, "14", 1}. CAM_B_NOT_PULSEGEN3,
// NOT_BYPASS_FRONT_GPI_3 and LUT_TYPE_PROCESSING carry the same values as in egret.
constexpr InfoSymbol kInfoSymbols[] = {
    {"ATM_SYNCHRONIZED", 3}, {"FG_NO", 0}, {"BayerBG14", 836}, {"CAM_B_NOT_PULSEGEN3", 67},
    {"NOT_BYPASS_FRONT_GPI_3", 43}, {"LUT_TYPE_PROCESSING", 3},
};

// --- Parameter-information tree --------------------------------------------------------

constexpr CategoryFact kTopLevel[] = {
    {"CoaXPress", 2},     {"Sensor Geometry", 3}, {"ROI", 4},           {"Trigger", 69},
    {"Overflow", 2},      {"Image Selector", 2},  {"White Balance", 3}, {"Lookup Table", 9},
    {"Processing", 4},    {"Output Format", 4},   {"Camera Simulator", 15}, {"Miscellaneous", 37},
};

// --- Sensor geometry ---------------------------------------------------------------------

constexpr PixelFormatFact kPixelFormats[] = {
    {785, "8", 3},  {801, "8", 2},  {817, "8", 0},  {833, "8", 1},
    {786, "10", 3}, {803, "12", 2}, {820, "14", 0}, {836, "14", 1},
};
// 1025 is egret's RGB8 start format, and 257 is refused by egret as well. 789 lies within the 785
// to 836 span of accepted codes yet is not one of them. In kPixelFormats the third value runs 0 to
// 3 over the Bayer formats, where egret's RGB formats hold -1.
constexpr int32_t kRefusedPixelFormats[] = {257, 789, 1025, 0};

// 2^17 words of 512 bits, link parallelism 8. For a sensor height of 1024 and 8 bits per
// pixel a line holds floor(2^26 / 8 / 1535) = 5464 pixels; at 14 bits (BayerGR14)
// floor(floor(2^26 / 14) / 1535) = 3122, 3120 in whole link groups; at height 2048
// floor(2^23 / 2559) = 3278. 2^20 words at 12 bits and height 4096:
// floor(floor(2^29 / 12) / 4607) = 9711. A data width of 2^32 - 1:
// floor(2^17 * (2^32 - 1) / 8 / (1024 + 2^32 - 2)) = 16383.
constexpr FrameBufferFacts kFrameBuffer{
    .parallelism = "Buffer_0_LinkPixelSpace_Parallelism",
    .dataWidth = "Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    .addressWidth = "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    .fillLevels = twoBankFillLevels,
    .overflow = "Overflow_OverflowOccurred",
    .line = 5464,
    .lineSensorWidth = 5464,
    .wideFormat = 788,
    .wideLine = 3122,
    .wideSensorWidth = 3120,
    .doubleHeightLine = 3278,
    .largeAddressWidth = "20",
    .largeFormat = 787,
    .largeSize = 4096,
    .largeSensorWidthMax = 9704,
    .largeSensorHeightMax = 9711,
    .hugeSensorWidthMax = 16376,
    .hugeSensorHeightMax = 16383,
};

constexpr const char* kBayerPhaseWrites[] = {"Bayer_White_BayerInit", "Bayer_Bayer_BayerInit"};
// This is the only non-null bayer entry in these files; egret and godwit set bayer to nullptr.
constexpr BayerFacts kBayer{.phaseWrites = kBayerPhaseWrites};

// The width step of 8 follows the link parallelism 8 of the frame-buffer comment. Each
// sensor-width maximum there is its line length rounded down to a multiple of 8: 3122 gives 3120,
// 9711 gives 9704 and 16383 gives 16376, while 5464 = 8 x 683 stays. Unlike egret,
// rightSensorWidthMax equals sensorWidthMax and replacedValueOrders is false. The start format 785
// is the first Bayer format, matching the FG_PIXELFORMAT start line.
constexpr GeometryFacts kGeometry{
    .horizontalLimit = 16384,
    .verticalLimit = 65535,
    .widthMin = 16,
    .widthStep = 8,
    .heightMin = 4,
    .sensorWidthMin = 16,
    .sensorWidthMax = 16384,
    .rightSensorWidthMax = 16384,
    .sensorHeightMin = 4,
    .sensorHeightMax = 65535,
    .start = 1024,
    .startPixelFormat = 785,
    .design = areaBufferDesign,
    .pixelFormats = kPixelFormats,
    .refusedPixelFormats = kRefusedPixelFormats,
    .frameBuffer = &kFrameBuffer,
    .bayer = &kBayer,
    .replacedValueOrders = false,
    .reads = {.sensorWidth = 0b1100, .sensorHeight = 0b1100, .width = 0b0100, .height = 0, .yOffset = 0},
    .updaterReads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b0100, .height = 0,
                     .yOffset = 0},
};

// --- Debug interface --------------------------------------------------------------------------

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Configuration -----------------------------------------------------------------------------

// Between the keys every applet writes first and the trigger's.
constexpr const char* kOwnConfigKeys[] = {
    "FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE", "FG_PROCESSING_OFFSET", "FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA",
    "FG_PROCESSING_INVERT", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
};
// The own keys lack egret's FG_LUT_ENABLE and start the gains with green.
constexpr auto kConfigKeys = joinRows(portConfigKeys, kOwnConfigKeys, areaTriggerConfigKeys);

// Start-up values in the file's number forms.
constexpr const char* kStartLines[] = {
    "FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=785;", "FG_TRIGGER_FRAMESPERSECOND=8;", "FG_TRIGGERIN_DEBOUNCE=1.008;",
    "FG_TRIGGER_PULSEFORMGEN0_DELAY=0.008;", "FG_TRIGGER_PULSEFORMGEN0_WIDTH=4;", "FG_DEBUGFILE='';",
    "FG_TRIGGEROUT_SELECT_GPO_0=60;", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1=64;",
};

// Widths 512 and 576 and offset 16 are multiples of the width step 8, and height 480 is above
// heightMin 4. Ports 0 and 1 get different widths and frame rates so their values stay apart.
// Compared with egret's list, the blue gain, LUT enable and pixel-format edits are absent.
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
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", -1, 2.0, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", -1, 10.0, true},
    {"FG_DEBUGFILE", 0, 0, false, "left.dbg"},
    {"FG_DEBUGFILE", 1, 0, false, "right.dbg"},
    // Board-wide: set from one port, read on the other.
    {"FG_TRIGGEROUT_SELECT_GPO_0", 1, 54, false, nullptr, 0},  // CAM_B_PULSEGEN0
};

// Start values come from the shared areaStartValues, while the start lines are heron's own, with
// FG_PIXELFORMAT=785 and no FG_LUT_ENABLE entry. The unreadable key lies in Process2, the trigger
// process.
constexpr ConfigFacts kConfig{
    .vendor = "Korvane",
    .version = "2.6",
    .loadAppletId = 0,
    .keys = kConfigKeys,
    .startLines = kStartLines,
    .startValues = areaStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",
    .unreadableReadOut = "Device1_Process0_DebugOutput_OperationMode",
    .readOuts = areaReadOutConfigKeys,
    .defaults = 78,
};

}  // namespace

// Without this extern declaration the namespace-scope const object would have internal linkage in
// C++ and could not be named from other files.
extern const AppletFacts heronFacts;
// The tree's node count is the sum of the top-level counts, 2 + 3 + 4 + 69 + 2 + 2 + 3 + 9 + 4 + 4
// + 15 + 37 = 154. That is one below egret's 155 because the Lookup Table category has 9 entries
// instead of 10. The description start says 14 bit where egret says 16. The output format, lookup
// table, white balance and simulator come from the shared Bayer and one-component entries.
const AppletFacts heronFacts{
    .name = "heron",
    .ports = 2,
    .processes = 2,
    .hostDmas = 2,
    .trigger = TriggerKind::Area,
    .triggerProcess = 2,
    .logger = "korv.wrapper.heron",
    .registry = areaTriggerRegistry(161),
    .descriptions = kDescriptions,
    .events = heronEvents,
    .unresolved = twoCameraAreaUnresolved,
    .info = {.numbers = kInfoNumbers,
             .texts = kInfoTexts,
             .descriptionStart = "GrabSuite with support of RapidDMA technology, 14 bit image processing",
             .perIndex = kInfoPerIndex,
             .symbols = kInfoSymbols},
    .tree = {.topLevel = kTopLevel, .nodes = 154, .published = 146},
    .geometry = &kGeometry,
    .outputFormat = &bayerOutputFormat,
    .lookupTable = &bayerLookupTable,
    .whiteBalance = &bayerWhiteBalance,
    .board = &cxpBoard,
    .debug = &kDebug,
    .config = &kConfig,
    .simulator = &oneComponentSimulator,
    .areaTrigger = &twoCameraAreaTrigger,
    .sweepExceptions = areaSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
