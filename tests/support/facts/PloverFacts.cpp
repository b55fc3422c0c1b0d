// plover: one area camera with Bayer colour on two CoaXPress links; one port, one
// acquisition process, the trigger block as design process 1.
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

// This is the shared one-camera area block without its two bit-27 rows, which is why plover keeps
// its own table instead of oneCameraAreaEvents. A standard name and its Device1_ design name share
// a mask, for example both overflow names at 1. The highest bit, 31, fits the .count of 32 given
// below.
constexpr EventMask kEventMasks[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"Device1_Process0_Overflow_Overflow", 1},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 1},
    {"FG_END_OF_FRAME_CAM_PORT_0", 1u << 2},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 3},
    {"Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin0", 1u << 3},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", 1u << 26},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", 1u << 28},
    {"Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame", 1u << 28},
    {"FG_TRIGGER_OUTPUT_CAM0", 1u << 31},
};

// One block: every aliased mask is named by its alias.
constexpr EventMask kEventNames[] = {
    {"FG_OVERFLOW_CAM0", 1},
    {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 1},
    {"FG_TRIGGER_INPUT0_RISING", 1u << 3},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", 1u << 28},
    {"FG_TRIGGER_OUTPUT_CAM0", 1u << 31},
};

// --- Info ----------------------------------------------------------------------------

constexpr InfoNumber kInfoNumbers[] = {
    {848, 0}, {1040, 0}, {1045, 1}, {1792, 1}, {1872, 1}, {1888, 1}, {2048, 131073}, {2160, 0},
    {2176, 1878}, {2192, 0}, {2560, 0}, {2816, 1}, {3072, 0}, {3328, 0}, {4608, 1},
};

// type=single goes with the one port, and color=bayer with the Bayer pixel formats. lag=2 differs
// from ibis's lag=1. The 4176 text equals .name, and the 4208 text begins with the 4192 text.
constexpr InfoText kInfoTexts[] = {
    {1043, "33a52dc8-9ba8-4ab6-8bd2-80e338beca60"},
    {1044, "8127c640-c20c-4d48-ad0b-6bbac1f3da90"},
    {4112, "GrabSuite:Area"},
    {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=2"},
    {4176, "plover"},
    {4192, "2.1.2.5"},
    {4208, "2.1.2.5.20180718.091704"},
};

// The third column is 1 in every row, as ports and processes are here; ibis has 2 in the same
// place. 4704 carries 10 where ibis carries 9.
constexpr InfoPerIndex kInfoPerIndex[] = {
    {4624, 1, 1, false}, {4640, 1, 1, false}, {4688, 1, 1, false}, {4704, 10, 1, false},
    {4656, 0, 1, true},  {4672, 0, 1, true},
};

// BayerBG14 = 836 is the 14-bit row of kPixelFormats whose third column is 1. Only a camera A
// symbol appears, where ibis lists a CAM_B one.
constexpr InfoSymbol kInfoSymbols[] = {
    {"ATM_SOFTWARE", 4}, {"FG_NO", 0}, {"BayerBG14", 836}, {"CAM_A_NOT_PULSEGEN3", 63},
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
// 257 is ibis's gray start format and 1025 the RGB line-scan start format. 0 is refused as well.
constexpr int32_t kRefusedPixelFormats[] = {257, 789, 1025, 0};

// Address width 18, data width 512, four banks: 2^17 * 512 * 4 = 2^28 bits; link
// parallelism 12. For a sensor height of 1024 and 8 bits per pixel a line holds
// floor(2^25 / 1535) = 21859 pixels, 21852 in whole link groups; at 14 bits (BayerGR14)
// floor(floor(2^28 / 14) / 1535) = 12491, 12480 in link groups; at height 2048
// floor(2^25 / 2559) = 13112. Address width 20 at 12 bits and height 4096:
// floor(floor(2^30 / 12) / 4607) = 19422, 19416 in link groups. A data width of 2^32 - 1:
// floor(2^19 * (2^32 - 1) / 8 / (1024 + 2^32 - 2)) = 65535, beyond the line limit.
constexpr FrameBufferFacts kFrameBuffer{
    .parallelism = "Buffer_0_LinkPixelSpace_Parallelism",
    .dataWidth = "Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    .addressWidth = "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    .fillLevels = fourBankFillLevels,
    .overflow = "Overflow_OverflowOccurred",
    .line = 21859,
    .lineSensorWidth = 21852,
    .wideFormat = 788,
    .wideLine = 12491,
    .wideSensorWidth = 12480,
    .doubleHeightLine = 13112,
    .largeAddressWidth = "20",
    .largeFormat = 787,
    .largeSize = 4096,
    .largeSensorWidthMax = 19416,
    .largeSensorHeightMax = 19422,
    .hugeSensorWidthMax = 49152,
    .hugeSensorHeightMax = 65535,
};

// Both are design writes tied to the Bayer phase. The first shares the Bayer_White_ prefix with
// the coefficients of bayerWhiteBalance.
constexpr const char* kBayerPhaseWrites[] = {"Bayer_White_BayerInit", "Bayer_Bayer_BayerInit"};
// ibis has no such block; its geometry's .bayer is null.
constexpr BayerFacts kBayer{.phaseWrites = kBayerPhaseWrites};

// The horizontal limit, both sensor-width maxima and the frame buffer's hugeSensorWidthMax all
// stop at 49152. Widths start at 16 and heights at 4, above ibis's 8 and 1. reads.height is 0b1100
// here but 0 in ibis. startPixelFormat 785 matches the FG_PIXELFORMAT start line. The third column
// of kPixelFormats runs 0 to 3 here, where ibis has -1.
constexpr GeometryFacts kGeometry{
    .horizontalLimit = 49152,
    .verticalLimit = 65535,
    .widthMin = 16,
    .widthStep = 8,
    .heightMin = 4,
    .sensorWidthMin = 16,
    .sensorWidthMax = 49152,
    .rightSensorWidthMax = 49152,
    .sensorHeightMin = 4,
    .sensorHeightMax = 65535,
    .start = 1024,
    .startPixelFormat = 785,
    .design = areaBufferDesign,
    .pixelFormats = kPixelFormats,
    .refusedPixelFormats = kRefusedPixelFormats,
    .frameBuffer = &kFrameBuffer,
    .bayer = &kBayer,
    .replacedValueOrders = true,
    .reads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b1100, .height = 0b1100, .yOffset = 0},
    .updaterReads = {.sensorWidth = 0b1111, .sensorHeight = 0b1100, .width = 0b1100, .height = 0b1100,
                     .yOffset = 0b1100},
};

// --- Debug interface --------------------------------------------------------------------------

constexpr DebugFacts kDebug{.maxEntries = 16};

// --- Configuration -----------------------------------------------------------------------------

// Between the keys every applet writes first and the trigger's.
constexpr const char* kOwnConfigKeys[] = {
    "FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE", "FG_PROCESSING_OFFSET", "FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA",
    "FG_PROCESSING_INVERT", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
};
// The own keys lack FG_LUT_ENABLE because bayerLookupTable has no enable switch. They end with the
// three scaling factors that bayerWhiteBalance covers.
constexpr auto kConfigKeys = joinRows(portConfigKeys, kOwnConfigKeys, areaTriggerConfigKeys);

// Start-up values in the file's number forms.
constexpr const char* kStartLines[] = {
    "FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=785;", "FG_TRIGGER_FRAMESPERSECOND=8;", "FG_TRIGGERIN_DEBOUNCE=1.008;",
    "FG_TRIGGER_PULSEFORMGEN0_DELAY=0.008;", "FG_TRIGGER_PULSEFORMGEN0_WIDTH=4;", "FG_DEBUGFILE='';",
    "FG_TRIGGEROUT_SELECT_GPO_0=60;", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1=61;",
};

// 40960 is a multiple of the width step of 8 and stays below sensorWidthMax 49152. Code 6 is input
// 4 of bayerFormatInputs. The red factor 1.5 lies under bayerWhiteBalance's maximum of
// 3.9990234375. With one port, rows aim at port 0 or carry -1. Unlike ibis, the board-wide row
// carries no sixth field.
constexpr Setting kEdits[] = {
    {"FG_WIDTH", 0, 40960, false},  // beyond the 16384 pixels of the two-camera applets
    {"FG_HEIGHT", -1, 480, false},
    {"FG_XOFFSET", -1, 16, false},
    {"FG_TIMEOUT", -1, 77, false},
    {"FG_FORMAT", -1, 6, false},  // FG_COL48
    {"FG_TRIGGER_FRAMESPERSECOND", 0, 25.0, true},
    {"FG_SCALINGFACTOR_RED", -1, 1.5, true},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", -1, 2.0, true},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", -1, 10.0, true},
    {"FG_DEBUGFILE", 0, 0, false, "left.dbg"},
    // Board-wide: saved and read back as the board code.
    {"FG_TRIGGEROUT_SELECT_GPO_0", 0, 52, false},  // CAM_A_PULSEGEN2
};

// The shared areaStartValues apply whole. Their FG_FORMAT 2 is FG_COL24, the first Bayer output
// row. unreadableKey names Process1, matching .triggerProcess 1.
constexpr ConfigFacts kConfig{
    .vendor = "Korvane",
    .version = "2.5",
    .loadAppletId = 0,
    .keys = kConfigKeys,
    .startLines = kStartLines,
    .startValues = areaStartValues,
    .edits = kEdits,
    .unreadableKey = "Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period",
    .unreadableReadOut = "Device1_Process0_DebugOutput_OperationMode",
    .readOuts = areaReadOutConfigKeys,
    .defaults = 78,
};

}  // namespace

// As in the ibis facts, this declaration gives the const definition below external linkage.
extern const AppletFacts ploverFacts;
// One port, process and host DMA, with the trigger as design process 1. The events use plover's
// own masks and names but the shared unknown list, and the same dropped-input and gap rows as
// oneCameraAreaEvents. whiteBalance is set, unlike ibis. fastOneComponentSimulator's words of 12
// pixels match the link parallelism of 12 in the frame-buffer comment above.
const AppletFacts ploverFacts{
    .name = "plover",
    .ports = 1,
    .processes = 1,
    .hostDmas = 1,
    .trigger = TriggerKind::Area,
    .triggerProcess = 1,
    .logger = "korv.wrapper.plover",
    .registry = areaTriggerRegistry(161),
    .descriptions = kDescriptions,
    .events = {.masks = kEventMasks,
               .unknown = oneCameraAreaUnknownEvents,
               .names = kEventNames,
               .count = 32,
               .droppedLine = "InputEvents_Pin3 ",
               .droppedDesignName = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin3",
               .droppedReports = 1,
               .droppedName = "FG_TRIGGER_INPUT3_RISING",
               .beforeGap = {"FG_TRIGGER_INPUT2_FALLING", 1u << 8},
               .afterGap = "FG_TRIGGER_INPUT3_FALLING"},
    .unresolved = oneCameraAreaUnresolved,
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
    .simulator = &fastOneComponentSimulator,
    .areaTrigger = &oneCameraAreaTrigger,
    .sweepExceptions = areaSweepExceptions,
    .refusedWriteExceptions = outputFormatAndDebugRefusedWrites,
};

}  // namespace korv::test
