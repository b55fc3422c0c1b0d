#pragma once
// Facts about each applet of the family that the shared end-to-end suites need and
// cannot read from the applet itself: counts, limits, start-up values, identity
// answers and the shape of each behaviour family. One row per applet (see
// AppletFacts.cpp); a family an applet lacks is a null pointer, and the suites of that
// family are not instantiated for it. Parameters are named by their FG_ name: the
// suites look the ids up through the host. Design parameters are named by their full
// name or by the suffix after "Device1_Process<n>_".
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace korv::test {

// An SDK parameter and a number (integers and enumerations as exact doubles).
struct NamedValue {
    const char* name;
    double value;
};

// --- Registry, descriptions, events --------------------------------------------------

struct RegistryFacts {
    int32_t count;            // Fg_getNrOfParameter without direct access
    const char* first;        // name at index 0
    const char* last;         // name at index count - 1
    int32_t widthIndex;       // index of FG_WIDTH
    const char* readOnly;     // a read-only parameter; its refused set is logged
};

// The description query: a parameter's text, or only its length when text is null.
struct DescriptionFact {
    const char* name;
    const char* text;
    size_t length;
};

struct EventMask {
    const char* name;
    uint64_t mask;
};

struct EventFacts {
    std::span<const EventMask> masks;        // names (standard or design) and the mask each gives
    std::span<const char* const> unknown;    // names without a mask (design names reached only by alias)
    std::span<const EventMask> names;        // the name Fg_getEventName gives a single mask
    int32_t count;                           // events, one bit each from bit 0
    // A design event left out of the design: its line (a unique part of it), its full name,
    // how many alias blocks report it, its standard name; an earlier event that keeps
    // its mask and a later one that loses it, since the gap ends the design's list.
    const char* droppedLine;
    const char* droppedDesignName;
    int32_t droppedReports;
    const char* droppedName;
    EventMask beforeGap;
    const char* afterGap;
};

// A design parameter of the id table left out of the design: its full name, the
// parameter whose set writes it on `dma`, and another DMA index whose write does not
// need it (-1: none).
struct UnresolvedFacts {
    const char* design;
    const char* parameter;
    int32_t value;
    uint32_t dma;
    int32_t otherDma;
};

// --- Info --------------------------------------------------------------------------

struct InfoNumber {
    int32_t id;
    int32_t result;
};

struct InfoText {
    int32_t id;
    const char* text;
};

// Answers by index: `value` for an index below `count` (any sub-index), or with
// `identity` the index itself for sub-index 0.
struct InfoPerIndex {
    int32_t id;
    int32_t value;
    int32_t count;
    bool identity;
};

struct InfoSymbol {
    const char* symbol;
    int32_t value;
};

struct InfoFacts {
    std::span<const InfoNumber> numbers;
    std::span<const InfoText> texts;
    const char* descriptionStart;  // Info 4096 begins with it
    std::span<const InfoPerIndex> perIndex;
    std::span<const InfoSymbol> symbols;  // enumeration symbols and their values
    std::span<const char* const> absentSymbols = {};  // symbols of other applets this one lacks
};

// --- Parameter-information tree -------------------------------------------------------

struct CategoryFact {
    const char* name;
    int32_t parameters;  // parameter nodes below it, at any depth
};

struct TreeFacts {
    std::span<const CategoryFact> topLevel;  // in the order the host walks them
    int32_t nodes;                           // parameter nodes of a port
    int32_t published;                       // features of a port's GenApi XML
};

// --- Sensor geometry and region of interest -----------------------------------------------

// Design parameters the buffer writer sets, after the process prefix, in no particular
// order (the order is the engine's and the suites state it).
struct BufferDesign {
    const char* sensorWidth;
    const char* sensorHeight;
    const char* xMirror;
    const char* yMirror;
    const char* pixelFormat;
    const char* xLength;
    const char* xOffset;
    const char* yLength;
    const char* yOffset;  // null: the buffer has no offset (the line-scan rule)
};

// The line-scan rule of the vertical geometry: the vertical setters write, after the
// buffer, the image trigger's window (offset 0, length, offset) and the frame height,
// and the top vantage points leave height and offset free of each other.
struct FrameWindowDesign {
    const char* offset;
    const char* length;
    const char* imageHeight;
};

// A pixel format the applet accepts: the bits it writes, and the Bayer order at offset 0
// seen from the top-left vantage point (-1 without a Bayer phase).
struct PixelFormatFact {
    int32_t code;
    const char* bits;
    int32_t phase;
};

// The frame buffer that bounds the bottom vantage points. Numbers are pixels of a line
// for the start geometry unless said otherwise.
struct FrameBufferFacts {
    const char* parallelism;   // design parameters read for the capacity
    const char* dataWidth;
    const char* addressWidth;
    std::span<const char* const> fillLevels;  // one per memory bank
    const char* overflow;
    uint32_t line;             // pixels a line holds with the start pixel format
    uint32_t lineSensorWidth;  // the sensor-width maximum it gives: whole link groups
    int32_t wideFormat;        // a pixel format of more bits
    uint32_t wideLine;
    uint32_t wideSensorWidth;
    uint32_t doubleHeightLine; // pixels a line holds at twice the start sensor height
    // A larger memory: address width, pixel format, sensor size, and the maxima it gives.
    const char* largeAddressWidth;
    int32_t largeFormat;
    uint32_t largeSize;
    uint32_t largeSensorWidthMax;
    uint32_t largeSensorHeightMax;
    // A data width of 2^32 - 1: the maxima the capacity gives without wrapping.
    uint32_t hugeSensorWidthMax;
    uint32_t hugeSensorHeightMax;
};

// Where the setters, or the limit updaters, of each parameter ask the design for the link
// parallelism and the frame buffer's numbers: vantage points, bit n for point n. A failed
// read there refuses the set with the host's code, or leaves the updater's maximum as it
// was. Only the sensor width asks for the link.
struct GeometryReadFacts {
    uint8_t sensorWidth;   // FG_SENSORWIDTH: the link and the frame buffer
    uint8_t sensorHeight;  // FG_SENSORHEIGHT: the frame buffer
    uint8_t width;         // FG_WIDTH and FG_XOFFSET: the frame buffer
    uint8_t height;        // FG_HEIGHT: the frame buffer
    uint8_t yOffset;       // FG_YOFFSET: the frame buffer
};

struct BayerFacts {
    std::span<const char* const> phaseWrites;  // after the process prefix, in write order
};

struct GeometryFacts {
    uint32_t horizontalLimit;  // offset + width at the left vantage points; FG_WIDTH maximum
    uint32_t verticalLimit;    // offset + height at the top vantage points; FG_HEIGHT maximum
    uint32_t widthMin;
    uint32_t widthStep;        // FG_WIDTH and FG_XOFFSET
    uint32_t heightMin;
    uint32_t sensorWidthMin;
    uint32_t sensorWidthMax;
    uint32_t rightSensorWidthMax;  // at the right vantage points (the image mirrored in X)
    uint32_t sensorHeightMin;
    uint32_t sensorHeightMax;
    uint32_t start;            // start-up sensor width and height, width and height
    int32_t startPixelFormat;
    BufferDesign design;
    std::span<const PixelFormatFact> pixelFormats;  // the first is the start format
    std::span<const int32_t> refusedPixelFormats;
    const FrameBufferFacts* frameBuffer;
    const BayerFacts* bayer;   // null: no Bayer phase
    const FrameWindowDesign* frameWindow = nullptr;  // null: the area rule
    // The buffer writes put the sensor height before the mirror flags when their key is 0
    // or 1: the value the setter replaced, or else the vantage point (in its own setter the
    // one replaced, in the others the one in force).
    bool replacedValueOrders = false;
    GeometryReadFacts reads{};         // the setters
    GeometryReadFacts updaterReads{};  // the limit updaters
};

// --- Output format and bit alignment ---------------------------------------------------

// An FG_FORMAT value and the output stage that delivers it.
struct FormatInputFact {
    int32_t format;
    const char* trash;      // each input's trash switch in input order ("1" discards, "-" no converter)
    uint32_t input;         // the input selected
    uint32_t leftShift;     // dynamic shift when left aligned
    uint32_t rightShift;    // dynamic shift when right aligned
    uint32_t shiftMaximum;  // FG_CUSTOM_BIT_SHIFT_RIGHT maximum with this format
};

struct OutputFormatFacts {
    std::span<const FormatInputFact> formats;  // the first is the start format
    std::span<const int32_t> refused;          // FG_FORMAT values outside the list
    uint32_t pixelDepth;                       // FG_PIXELDEPTH
    const char* foreignFormat;                 // a format name of the family this applet lacks
    // DMA index of the inputs' flags read at start-up and of their trash switches: -1 the
    // process's own, else this one for every process.
    int32_t inputDma = -1;
};

// --- Lookup tables, processing and white balance ---------------------------------------------

struct LutChannelFact {
    const char* parameter;  // FG_LUT_VALUE_...
    const char* design;     // table after the process prefix
    const char* section;    // section of the lookup-table file
    int32_t fileId;         // its "id" key
};

struct LookupTableFacts {
    std::span<const LutChannelFact> channels;  // in design-write and file order
    uint32_t size;                             // entries per channel
    int32_t inBits;
    int32_t outBits;
    int32_t implementationType;  // FG_LUT_IMPLEMENTATION_TYPE
    int32_t processingType;      // FG_LUT_TYPE of the processing curve, the start type
    int32_t customType;          // FG_LUT_TYPE of a custom file
    int32_t refusedType;         // a value of neither
    // The switch of the lookup-table stage (FG_LUT_ENABLE) and its design parameter after
    // the process prefix; null for an applet without it, whose processing values are
    // editable whenever the tables are computed.
    const char* enableSwitch;
    const char* enableDesign;
    // A run of entries that the design refuses is written back with its old entries (the
    // cache gets them back in every applet).
    bool refusedRunRestoresDesign = false;
};

struct WhiteBalanceFact {
    const char* parameter;  // FG_SCALINGFACTOR_...
    const char* design;     // coefficient after the process prefix
};

struct WhiteBalanceFacts {
    std::span<const WhiteBalanceFact> coefficients;  // at least three
    double maximum;                                  // largest coefficient
};

// --- Board status, identity and acquisition settings ----------------------------------------

// A system-monitor parameter and the design parameter it reads, after the board-status
// process's prefix; the value travels with `type` (a type code).
struct MonitorFact {
    const char* parameter;
    const char* design;
    int32_t type;
};

struct BoardFacts {
    int32_t statusProcess;                 // whose names hold the board status and applet properties
    std::span<const MonitorFact> monitor;  // read as the design holds them
    const char* dna;                       // 64-bit
    const char* alternativeDetection;      // read inverted unless alternativeDetectionAsIs
    uint32_t channels;                     // Power-over-CoaXPress channels
    uint32_t channelDma;                   // the DMA index their reads use
    double currentDivisor;                 // the design's currents in these parts of the SDK unit
    const char* channelCurrent;            // design names, the channel number appended
    const char* channelVoltage;
    const char* channelState;
    const char* appletUid;                 // FG_APPLET_ID
    const char* buildTime;                 // FG_APPLET_BUILD_TIME
    uint32_t version;                      // FG_APPLET_VERSION
    uint32_t revision;                     // FG_APPLET_REVISION
    const char* triggerPacketMode;         // per process
    const char* imageSelectPeriod;         // per process
    const char* imageSelectPhase;
    bool alternativeDetectionAsIs = false;  // the flag read as the design has it (0 off, 1 on)
};

// --- Camera simulator -------------------------------------------------------------------------

struct SimulatorFacts {
    double pixelRate;          // top pixel rate, pixels a second
    double tick;               // clock period, seconds
    uint32_t pixelsPerWord;    // pixels of a buffer word
    uint32_t maxLine;          // width + line gap, pixels
    uint32_t maxFrame;         // height + frame gap, lines
    double pixelFrequencyMax;  // MHz, the published maximum the node shows
};

// --- Area trigger system ------------------------------------------------------------------------

struct AreaTriggerFacts {
    int32_t cameras;             // cameras with a trigger of their own; camera n is process n
    int32_t synchronizedCamera;  // the camera that can follow another as the design's slave, -1 none
    double startFrameRate;       // FG_TRIGGER_FRAMESPERSECOND at start-up
    const char* startPeriod;     // generator period in ticks it gives
    double minFrameRate;         // and the rates at the ends of the period register
    const char* minRatePeriod;
    double maxFrameRate;
    const char* maxRatePeriod;
    uint32_t queueSize;          // pulses the queue holds
    std::span<const char* const> accessProfile;   // parameters whose access the mode decides
    std::span<const NamedValue> outputSelects;    // board-wide output selects and their start values
    // Command registers of the block (name endings): a write of 2 gives a pulse, which no
    // later write takes back, so a refused set leaves the value written; after its pulse
    // the block runs as after a release (0).
    std::span<const char* const> pulseRegisters = {};
};

// --- Line-scan trigger system ---------------------------------------------------------------
// The block's design names follow the row's triggerProcess; the select value of every
// signal code is the family's (the suites hold it).

struct LineTriggerFacts {
    std::span<const int32_t> outputSources;    // codes of the camera-trigger, GPO and front-GPO list, in order
    std::span<const int32_t> analyzerSources;  // codes of the analyzer and custom-event list, in order
};

// --- Debug interface -----------------------------------------------------------------------
// The debug points themselves are the design's (its Debug_ metadata).

struct DebugFacts {
    int32_t maxEntries;  // debug points a process may list
    // A failure while the design's description of itself is read at start-up ends the
    // creation with its code (else only that start-up step).
    bool metadataFailureEndsCreation = false;
};

// --- Configuration files and start-up values ------------------------------------------------

// A parameter's start-up value (after the start-up defaults), an integer unless `real`.
struct StartValue {
    const char* name;
    double value;
    bool real;
};

// A value set before a save, on `port` (-1: every port), read back on `readPort` (-1:
// the same port) after the file was loaded elsewhere. Texts in `text`.
struct Setting {
    const char* name;
    int32_t port;
    double value;
    bool real;
    const char* text = nullptr;
    int32_t readPort = -1;
};

struct ConfigFacts {
    const char* vendor;                    // "Hersteller" of the header
    const char* version;                   // "Version"
    int32_t loadAppletId;
    std::span<const char* const> keys;     // keys of a port section, in file order
    std::span<const char* const> startLines;  // lines the file holds for start-up values
    std::span<const StartValue> startValues;  // read back on every port after the start-up defaults
    std::span<const Setting> edits;        // values other than the start-up ones
    const char* unreadableKey;             // a design parameter (full name) the save reads for a key the load reads
    const char* unreadableReadOut;         // one it reads only for keys the load never reads
    std::span<const char* const> readOuts; // the keys the load never reads
    size_t defaults;                       // start-up defaults the definition lists
};

// --- Behavioural sweep ---------------------------------------------------------------------
// Every writable integer, floating-point and enumerated parameter of the parameter
// information is set to its node's minimum, maximum and start-up value (accepted) and to
// the minimum - 1, the maximum + 1, a value off the step and an unknown entry (refused
// with -6000, or -7080 off the step of FG_WIDTH and FG_XOFFSET, and no design write). A
// rule outside the node that decides otherwise is listed with the code it gives.

enum class Probe : uint8_t { Minimum, Maximum, StartValue, BelowMinimum, AboveMaximum, OffStep, UnknownEntry };

struct SweepException {
    const char* parameter;
    Probe probe;
    int32_t code;
    const char* reason;
};

// --- Refused design writes -------------------------------------------------------------------
// A set whose design write the host refuses gives the host's code and leaves the
// parameter on every port and the design as they were. Where a Part gives another code,
// or keeps a change made before the refused write, the case is listed with why.

struct RefusedWriteException {
    const char* parameter;
    const char* write;  // a part of the refused write's design name; "" for every write
    int32_t code;       // the set's result; 0: the host's own code
    bool keepsChange;   // what the set changed before the refused write stays
    const char* reason;
};

// --- The row --------------------------------------------------------------------------

enum class TriggerKind : uint8_t { Area, LineScan };

struct AppletFacts {
    const char* name;
    int32_t ports;           // camera ports: DMA index n is acquisition process n
    int32_t processes;       // FG_NR_OF_PROCESSES
    int32_t hostDmas;        // what the stand-in host answers for FG_NR_OF_DMAS
    TriggerKind trigger;     // the trigger system's kind
    int32_t triggerProcess;  // the design process of its block
    const char* logger;      // the applet object's logger
    RegistryFacts registry;
    std::span<const DescriptionFact> descriptions;
    EventFacts events;
    UnresolvedFacts unresolved;
    InfoFacts info;
    TreeFacts tree;
    const GeometryFacts* geometry;
    const OutputFormatFacts* outputFormat;
    const LookupTableFacts* lookupTable;
    const WhiteBalanceFacts* whiteBalance;
    const BoardFacts* board;
    const DebugFacts* debug;
    const ConfigFacts* config;
    const SimulatorFacts* simulator;
    const AreaTriggerFacts* areaTrigger;
    const LineTriggerFacts* lineTrigger = nullptr;
    std::span<const SweepException> sweepExceptions;
    std::span<const RefusedWriteException> refusedWriteExceptions = {};
};

// Every applet of the family that is built, in the order of the rows.
const std::vector<const AppletFacts*>& applets();
// The applets whose `family` is present, or that pass `keep`.
template <typename Family>
std::vector<const AppletFacts*> appletsWith(const Family* AppletFacts::*family) {
    std::vector<const AppletFacts*> out;
    for (const AppletFacts* f : applets())
        if (f->*family) out.push_back(f);
    return out;
}
std::vector<const AppletFacts*> appletsWhere(bool (*keep)(const AppletFacts&));
// The facts of one applet by name (throws for an unknown one).
const AppletFacts& appletFacts(const std::string& name);

// Test names end in the applet's name.
std::string appletTestName(const ::testing::TestParamInfo<const AppletFacts*>& info);
void PrintTo(const AppletFacts* facts, std::ostream* out);

}  // namespace korv::test

// Instantiates a suite of TEST_P over the given applets ("Applet/Suite.Test/heron"); an
// empty selection is no failure, since a family may have no applet yet.
#define KORV_APPLET_SUITE(Suite, selection)                  \
    GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Suite);    \
    INSTANTIATE_TEST_SUITE_P(Applet, Suite, ::testing::ValuesIn(selection), ::korv::test::appletTestName)
