// ibis: two area cameras with gray output, one CoaXPress link each.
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
    {"FG_LUT_VALUE", "Field with LUT Values.", 0},
    {"FG_SCALINGFACTOR_RED", "-", 0},
};

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 0}, {1040, 0}, {1045, 1}, {1792, 2}, {1872, 2}, {1888, 2}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 1}, {3072, 0}, {3328, 0}, {4608, 2},
};

// The 4128 text describes the applet as key=value pairs that agree with the facts below: type=dual
// goes with two ports, color=gray with the gray formats, interface=cxp with cxpBoard. The 4176
// text equals .name, and the 4208 text begins with the 4192 text.
constexpr InfoText kInfoTexts[] = {
    {1043, "3c911191-3238-4e48-85f1-ce26c5f77561"},
    {1044, "ab0ba9e8-fa56-4fa0-95ce-aead5d16e7ef"},
    {4112, "GrabSuite:Area"},
    {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cxp,lag=1"},
    {4176, "ibis"},
    {4192, "2.1.2.6"},
    {4208, "2.1.2.6.20180718.080432"},
};

// The third column is 2 in every row, as ports and processes are here; plover's table has 1 in the
// same place. Only the two rows flagged true have 0 in the second column.
constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 2, false}, {4640, 1, 2, false}, {4688, 1, 2, false}, {4704, 9, 2, false},
    {4656, 0, 2, true},  {4672, 0, 2, true},
};

// Several of these values recur elsewhere in this file: Mono14 = 260 is the 14-bit row of
// kPixelFormats, and FG_GRAY = 3 and FG_GRAY16 = 1 are the first and last codes of kFormats.
// FG_GRAY = 3 is also the FG_FORMAT start value.
constexpr InfoSymbol kInfoSymbols[] = {
    {"ATM_SYNCHRONIZED", 3}, {"FG_NO", 0},   {"Mono14", 260},          {"FG_GRAY16", 1},
    {"FG_GRAY", 3},          {"CAM_B_NOT_PULSEGEN3", 67}, {"NOT_BYPASS_FRONT_GPI_3", 43},
    {"LUT_TYPE_PROCESSING", 3}, {"FG_ENDOFFRAME", 1},
};

// --- Parameter-information tree --------------------------------------------------------

constexpr CategoryFact kTopLevel[] = {
    {"CoaXPress", 2},       {"Sensor Geometry", 3}, {"ROI", 4},          {"Trigger", 69},
    {"Overflow", 2},        {"Image Selector", 2},  {"Lookup Table", 8}, {"Processing", 4},
    {"Output Format", 4},   {"Camera Simulator", 15}, {"Miscellaneous", 37},
};

// --- Sensor geometry ---------------------------------------------------------------------

constexpr PixelFormatFact kPixelFormats[] = {
    {257, "8", -1}, {258, "10", -1}, {259, "12", -1}, {260, "14", -1}, {261, "16", -1},
};
// 785 is plover's Bayer start format and 1025 the RGB line-scan start format. 262 is one past the
// widest accepted format, 261. The value 0 is refused as well.
constexpr int32_t kRefusedPixelFormats[] = {785, 1025, 262, 256, 0};


// Widths start at 8 and go in steps of 8, and heights start at 1. The right sensor width stops at
// 49152, below the 65536 of sensorWidthMax. start 1024 and startPixelFormat 257 match the FG_WIDTH
// start value and the FG_PIXELFORMAT start line. The read masks are four bits: sensorWidth has all
// four set and the others the upper two. Height and yOffset are 0 in reads but 0b1100 in
// updaterReads.
constexpr GeometryFacts kGeometry{
    .horizontalLimit = 65536,
    .verticalLimit = 65535,
    .widthMin = 8,
    .widthStep = 8,
    .heightMin = 1,
    .sensorWidthMin = 8,
    .sensorWidthMax = 65536,
    .rightSensorWidthMax = 49152,
    .sensorHeightMin = 1,
    .sensorHeightMax = 65535,
    .start = 1024,
    .startPixelFormat = 257,
    .design = areaBufferDesign,
    .pixelFormats = kPixelFormats,
    .refusedPixelFormats = kRefusedPixelFormats,
    .frameBuffer = &twoCameraGrayFrameBuffer,
    .bayer = nullptr,
    .replacedValueOrders = true,
    .reads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b1100, .height = 0, .yOffset = 0},
    .updaterReads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b1100, .height = 0b1100,
                     .yOffset = 0b1100},
};

// --- Output format ------------------------------------------------------------------------

// The stage has 16 bits (the design's MaxBits), and so has the widest input: right and
// left alignment agree. Inputs 0 to 3 have converters, input 4 (16 bits) none. Both
// processes address the converters on DMA index 0.
constexpr FormatInputFact kFormats[] = {
    {3, "0111-", 0, 8, 8, 7},   // FG_GRAY
    {21, "1011-", 1, 6, 6, 9},  // FG_GRAY10
    {22, "1101-", 2, 4, 4, 11}, // FG_GRAY12
    {23, "1110-", 3, 2, 2, 13}, // FG_GRAY14
    {1, "1111-", 4, 0, 0, 15},  // FG_GRAY16
};
// 2, 5 and 6 are FG_COL24, FG_COL30 and FG_COL48 in the shared RGB rows, so colour outputs are
// refused. 0, 50 and 408 are refused too.
constexpr int32_t kRefusedFormats[] = {2, 5, 6, 0, 50, 408};

// In each kFormats row the two shift columns are 16 minus the input's bits, and the last column is
// one less than the bits. For example, FG_GRAY12 gives 16 − 12 = 4 and 11. In each mask string,
// the 0 marks the row's input among the first four places, and input 4's mask has none.
constexpr OutputFormatFacts kOutputFormat{.formats = kFormats,
                                          .refused = kRefusedFormats,
                                          .pixelDepth = 16,
                                          .foreignFormat = "FG_RGB8",
                                          .inputDma = 0};

// --- Debug interface --------------------------------------------------------------------------

constexpr DebugFacts kDebug{.maxEntries = 16, .metadataFailureEndsCreation = true};

// --- Configuration -----------------------------------------------------------------------------

// Between the keys every applet writes first and the trigger's.
constexpr const char* kOwnConfigKeys[] = {
    "FG_LUT_ENABLE", "FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE", "FG_PROCESSING_OFFSET", "FG_PROCESSING_GAIN",
    "FG_PROCESSING_GAMMA", "FG_PROCESSING_INVERT",
};
// The result is the port keys, then the seven own keys, then the trigger's keys, in file order.
// FG_LUT_ENABLE leads the own keys because grayLookupTable has an enable switch; the other six are
// the shared lookup-table keys.
constexpr auto kConfigKeys = joinRows(portConfigKeys, kOwnConfigKeys, areaTriggerConfigKeys);

// Start-up values in the file's number forms.
constexpr const char* kStartLines[] = {
    "FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=257;", "FG_FORMAT=3;", "FG_LUT_ENABLE=0;",
    "FG_TRIGGER_FRAMESPERSECOND=8;", "FG_TRIGGERIN_DEBOUNCE=1.008;", "FG_TRIGGER_PULSEFORMGEN0_DELAY=0.008;",
    "FG_TRIGGER_PULSEFORMGEN0_WIDTH=4;", "FG_DEBUGFILE='';", "FG_TRIGGEROUT_SELECT_GPO_0=60;",
    "FG_TRIGGEROUT_SELECT_FRONT_GPO_1=64;",
};

// This list is kept apart from areaStartValues because FG_FORMAT starts at 3 (FG_GRAY) rather than
// 2. It also adds FG_LUT_ENABLE, FG_PIXELFORMAT 257 and two simulator values. The third field is
// true on exactly the rows written as doubles.
constexpr StartValue kStartValues[] = {
    {"FG_TIMEOUT", 1000000, false},
    {"FG_WIDTH", 1024, false},
    {"FG_FORMAT", 3, false},
    {"FG_AREATRIGGERMODE", 1, false},
    {"FG_LUT_TYPE", 3, false},
    {"FG_LUT_ENABLE", 0, false},
    {"FG_PIXELFORMAT", 257, false},
    {"FG_CAMERASIMULATOR_SELECT_MODE", 2, false},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 0, false},
    {"FG_CAMERASIMULATOR_WIDTH", 1024, false},
    {"FG_TRIGGER_FRAMESPERSECOND", 8.0, true},
    {"FG_TRIGGERIN_DEBOUNCE", 1.008, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 0.008, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 4.0, true},
    {"FG_PROCESSING_GAMMA", 1.0, true},
};

// A second field of 0 or 1 aims a row at one port, as the two debug files show. The widths 512 and
// 576 both keep the minimum of 8 and the step of 8. Codes 22 and 260 are accepted rows of kFormats
// and kPixelFormats. Only the board-wide row carries the sixth field, 0.
constexpr Setting kEdits[] = {
    {"FG_WIDTH", 0, 512, false},
    {"FG_WIDTH", 1, 576, false},
    {"FG_HEIGHT", -1, 480, false},
    {"FG_XOFFSET", -1, 16, false},
    {"FG_TIMEOUT", -1, 77, false},
    {"FG_FORMAT", -1, 22, false},  // FG_GRAY12
    {"FG_TRIGGER_FRAMESPERSECOND", 0, 25.0, true},
    {"FG_TRIGGER_FRAMESPERSECOND", 1, 26.0, true},
    {"FG_LUT_ENABLE", 1, 1, false},
    {"FG_PIXELFORMAT", 0, 260, false},  // Mono14
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", 1, 9, false},  // RISING_EDGE_TRIGGERS_FRAME
    {"FG_PROCESSING_GAMMA", 0, 2.5, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", -1, 2.0, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", -1, 10.0, true},
    {"FG_DEBUGFILE", 0, 0, false, "left.dbg"},
    {"FG_DEBUGFILE", 1, 0, false, "right.dbg"},
    // Board-wide: set from one port, read on the other.
    {"FG_TRIGGEROUT_SELECT_GPO_0", 1, 54, false, nullptr, 0},  // CAM_B_PULSEGEN0
};

// unreadableKey names a Process2 trigger parameter, matching .triggerProcess 2; plover's names
// Process1. readOuts is the shared list of keys that a load never reads.
constexpr ConfigFacts kConfig{
    .vendor = "Korvane",
    .version = "2.6",
    .loadAppletId = 0,
    .keys = kConfigKeys,
    .startLines = kStartLines,
    .startValues = kStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",
    .unreadableReadOut = "Device1_Process0_DebugOutput_OperationMode",
    .readOuts = areaReadOutConfigKeys,
    .defaults = 76,
};

}  // namespace

// A namespace-scope const object has internal linkage in C++. This extern declaration gives the
// definition below external linkage, so other translation units can refer to it.
extern const AppletFacts ibisFacts;
// Two ports, processes and host DMAs, with the trigger block as design process 2. This agrees with
// the Process2 names in heronEvents and twoCameraAreaUnresolved. areaTriggerRegistry(157) fixes
// the registry's size, first and last names, and FG_WIDTH at index 49. whiteBalance is null, and
// kTopLevel has no White Balance category. heron's event picture is reused unchanged.
const AppletFacts ibisFacts{
    .name = "ibis",
    .ports = 2,
    .processes = 2,
    .hostDmas = 2,
    .trigger = TriggerKind::Area,
    .triggerProcess = 2,
    .logger = "korv.wrapper.ibis",
    .registry = areaTriggerRegistry(157),
    .descriptions = kDescriptions,
    .events = heronEvents,
    .unresolved = twoCameraAreaUnresolved,
    .info = {.numbers = kInfoNumbers,
             .texts = kInfoTexts,
             .descriptionStart = "GrabSuite with support of RapidDMA technology, 16 bit image processing",
             .perIndex = kInfoPerIndex,
             .symbols = kInfoSymbols},
    .tree = {.topLevel = kTopLevel, .nodes = 150, .published = 144},
    .geometry = &kGeometry,
    .outputFormat = &kOutputFormat,
    .lookupTable = &grayLookupTable,
    .whiteBalance = nullptr,
    .board = &cxpBoard,
    .debug = &kDebug,
    .config = &kConfig,
    .simulator = &oneComponentSimulator,
    .areaTrigger = &twoCameraAreaTrigger,
    .sweepExceptions = areaSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
