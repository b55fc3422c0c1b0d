/*
 * Builds, at compile time, the applet::TreeRow tables that the area applets share. Category rows
 * name a heading under a slash-separated path, and typed rows carry a parameter name, id, range
 * and step, element count, access, level and unit. Blocks that need an applet's choice lists or
 * gain limit are variable templates over a reference to the applet's TreeRowConstants, so each
 * applet's constants produce their own arrays; the other blocks are plain arrays. The blocks are
 * handed, in the order listed, to applet::joinRows to form bayerTreeRows, rgbTreeRows (a whole
 * tree) and grayTreeRows, which also splices in the applet's own lookup-table rows. Blocks with no
 * Category row of their own, such as bayerLutTreeRows or simulatorTreeRows, sit in every join
 * after the block that opens their path, so reordering a join can put rows ahead of their heading.
 */
#pragma once
// Rows of the parameter-information tree that the area applets create alike, each run once. They
// take the applet's own entry lists (the lists' names differ between applets) and its processing
// gain limit; an applet's tree joins them with its own rows in creation order.
#include "AppletDefinition.h"
#include "RowBlocks.h"

namespace korv::area {

// What an applet's tree rows take from the applet.
struct TreeRowConstants {
    // The row blocks read these members inside constant initializers, so the TreeRowConstants
    // object passed as c must itself be constexpr and have static storage duration, and every list
    // it points to needs static storage too so its address is a constant expression. Rows copy the
    // pointer, not the list, so several rows share one list object. This member is read only by
    // the Pixel Format row of rgbImageGeometryTreeRows. Only rgbTreeRows joins that block, so the
    // Bayer and gray joins here never touch it.
    const applet::EntryList* pixelFormat = nullptr;
    // Entry list of the CXP Trigger Packet Mode row (FG_CXP_TRIGGER_PACKET_MODE), the second row
    // under the CoaXPress category. Like pixelFormat, only rgbTreeRows reaches that block, so for
    // an applet using just bayerTreeRows or grayTreeRows no row in these joins sees its nullptr
    // default.
    const applet::EntryList* cxpTriggerPacketMode = nullptr;
    // Used by the Vantage Point row, the first row under Sensor Geometry in
    // rgbImageGeometryTreeRows. It is the only Enum in that category; the Sensor Width and Sensor
    // Height rows beside it are Int32 rows with fixed ranges of 12..65536 and 1..65535. As with
    // the other geometry lists, nothing in the Bayer or gray joins reads it.
    const applet::EntryList* vantagePoint = nullptr;
    // Shared by six status rows, all with access 1. Two are in the trigger block: Trigger Exceeded
    // Period Limits and Missing Camera Frame Response. One is Debug Write Ready in the debug input
    // block. Three are in debugSourceAndBoardTreeRows: the two PCIe Gen 2 capability rows and
    // Extension Connector Present. Those last three reach only the RGB tree among the joins in
    // this header.
    const applet::EntryList* yesNo = nullptr;
    // Serves seven rows in six blocks: Queue Mode, the RGB lookup-table Enabled switch, processing
    // Invert, simulator Roll, Debug Input Mode, Debug Output Mode and Alternative Board Detection,
    // the one of these with access 1. Because one list serves them all, editing its entries
    // changes the choices of every one of these rows together.
    const applet::EntryList* onOff = nullptr;
    // Entry list of the action rows: the five clear rows of the trigger block and Debug Insert
    // Image in the debug input block. The clear rows cover the input pulse count, the min/max
    // frequency, the exceeded period limits register, the output pulse counter and the frame
    // response register. All six carry access 7.
    const applet::EntryList* apply = nullptr;
    // Read by the Type row (FG_LUT_TYPE, id 110017) in both bayerLutTreeRows and rgbLutTreeRows,
    // the same parameter in either block. grayTreeRows takes its lookup-table rows from the
    // applet's lutRows argument instead, so for gray applets whether this list is read depends on
    // the rows the applet passes there.
    const applet::EntryList* lutType = nullptr;
    // Entry list of the LUT Implementation Type row in lutPropertiesTreeRows, which all three
    // joins include and which carries access 1. It sits beside LUT In Bits and LUT Out Bits, whose
    // ranges are 0..0 with step 0.
    const applet::EntryList* lutImplementation = nullptr;
    // Used only by the Output Format row (FG_FORMAT, id 700) under the Output Format category in
    // lutFileProcessingAndFormatTreeRows. That row has access 3, while the Alignment and Bit Shift
    // Right rows in the same category have access 7.
    const applet::EntryList* format = nullptr;
    // Entry list of the Alignment row (FG_BITALIGNMENT, id 4010). In the same category it is
    // followed by Pixel Depth, with access 1 and a range of 0..128 bit, and by Bit Shift Right,
    // with a range of 0..15 bit. All three joins include this block.
    const applet::EntryList* bitAlignment = nullptr;
    // Used by the Image Source row, parameter FG_CAMERASIMULATOR_ENABLE. It is the only row
    // lutFileProcessingAndFormatTreeRows puts under the Camera Simulator category that it opens.
    // The simulator line, simulator and simulator parts blocks add the rest of that category after
    // it in every join.
    const applet::EntryList* imageSource = nullptr;
    // Entry list of the Pattern row in simulatorTreeRows. The Pattern Offset row right after it is
    // not an enum but an Int32 of 0..255, with unit pixel value.
    const applet::EntryList* simulatorPattern = nullptr;
    // Used by the Speed Mode row (FG_CAMERASIMULATOR_SELECT_MODE). It precedes the Pixel Frequency
    // row (0..4000 MHz) and the Line Rate and Framerate rows (each 0.1..10000000 Hz), all three
    // stepped by step52.
    const applet::EntryList* simulatorSpeedMode = nullptr;
    // Entry list of the Trigger Mode row, the last row of simulatorTreeRows. In every join a
    // simulator parts block follows it: bayerSimulatorPartsTreeRows, with a minimum of 4, for
    // Bayer, and simulatorPartsTreeRows, with a minimum of 1, for RGB and gray.
    const applet::EntryList* simulatorTriggerMode = nullptr;
    // Shared by two rows: Source under Trigger Input/External (FG_TRIGGERIN_SRC) and Statistics
    // Source under Trigger Input/Statistics (FG_TRIGGERIN_STATS_SOURCE). Both therefore offer the
    // same choices, and an edit to the list reaches both.
    const applet::EntryList* triggerInputSource = nullptr;
    // Shared in the same way by Polarity (FG_TRIGGERIN_POLARITY) and Statistics Polarity
    // (FG_TRIGGERIN_STATS_POLARITY). Each of these rows comes right after the source row of its
    // category that reads triggerInputSource.
    const applet::EntryList* polarity = nullptr;
    // Entry list of the Software Trigger Busy row, which has access 1. In the Software Trigger
    // category it sits between Send Pulses, whose range is 1..1, and the software trigger queue
    // fill level, which ranges 0..2040 pulses.
    const applet::EntryList* softwareTriggerBusy = nullptr;
    // Used by two rows of the trigger block: the digital output statistics Source
    // (FG_TRIGGEROUT_STATS_SOURCE) and Output Event Select (FG_TRIGGER_OUTPUT_EVENT_SELECT). The
    // same block defines four pulse form generator categories, numbered 0 to 3. Each has Downscale
    // 1..7, Phase 0..6, Delay 0..34000000 and Signal Width 1..68000000, the last two in steps of
    // 0.008.
    const applet::EntryList* pulseGenerator = nullptr;
    // Goes into .entries of the Area Trigger Mode row (FG_AREATRIGGERMODE, id 300200). The same
    // row takes areaTriggerModeSync as .entriesPort1, and it is the only row in this header that
    // sets entriesPort1.
    const applet::EntryList* areaTriggerMode = nullptr;
    // If this is left at its nullptr default, the Area Trigger Mode row gets a null entriesPort1,
    // while its entries still come from areaTriggerMode.
    const applet::EntryList* areaTriggerModeSync = nullptr;  // two-camera applets: port 1's modes
    // Entry list of the Trigger State row (FG_TRIGGERSTATE, id 300201). At the top level of the
    // Trigger category this row comes after Area Trigger Mode and before Frames/Sec.
    const applet::EntryList* triggerState = nullptr;
    // The most widely shared list: 19 rows of the trigger block read it. Nine are Camera Out
    // Signal Mapping rows (trigger out and GPO0 to GPO7). Ten are Digital Output rows (GPO 0 to 7
    // and front GPO 0 and 1). Every output mapping therefore offers the same choices.
    const applet::EntryList* outputSource = nullptr;
    // Used only by Debug Write Flag in debugInputTreeRows. That row sits next to Debug Write
    // Pixel, a UInt64 row ranging from 0 to 2^57 - 1.
    const applet::EntryList* lineFrame = nullptr;
    // The one non-pointer member, and the only applet-specific number the tables take. It becomes
    // dmax of the Processing Gain row, whose dmin is 0 and whose step is step52. An applet that
    // sets 8 gets a gain range of 0..8, while the default 0 gives 0..0. Offset (-1..1) and Gamma
    // (-1000..1000) keep fixed limits.
    double processingGainMax = 0;
};

using enum applet::TreeNodeKind;

// 0x1p-52 is a hexadecimal floating literal for 2^-52, about 2.22e-16, the gap between 1.0 and the
// next double. It serves as dinc for the Double rows that have no coarser step: the trigger input
// frequency statistics, Frames/Sec, processing Offset, Gain and Gamma, and the simulator pixel
// frequency, line rate and framerate. The system monitor rows use dinc 0 instead. Frames/Sec shows
// where the limits come from: 1 / (10 * 8e-9 s) = 12500000 Hz, and 1 / (2^32 * 8e-9 s) is about
// 0.0291 Hz.
inline constexpr double step52 = 0x1p-52;
// The two adjacent literals concatenate into one string: the byte written by the escape, followed
// by 's'. Writing them apart ends the hex escape explicitly rather than relying on the next
// character not being a hex digit. The unit is a single byte, not a UTF-8 sequence. Nine rows use
// it: Input Debounce, plus the Delay and Signal Width rows of each of the four pulse form
// generators.
inline constexpr const char* microseconds = "\xB5" "s";  // Latin-1 micro sign

// Pixel format, sensor geometry and region of interest of the RGB applets.
template <const TreeRowConstants& c>
inline constexpr applet::TreeRow rgbImageGeometryTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "CoaXPress"},
    {.kind = Enum, .path = "CoaXPress", .displayName = "Pixel Format", .parameterName = "FG_PIXELFORMAT", .id = 200368, .entries = c.pixelFormat, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "CoaXPress", .displayName = "CXP Trigger Packet Mode", .parameterName = "FG_CXP_TRIGGER_PACKET_MODE", .id = 200369, .entries = c.cxpTriggerPacketMode, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Sensor Geometry"},
    {.kind = Enum, .path = "Sensor Geometry", .displayName = "Vantage Point", .parameterName = "FG_VANTAGEPOINT", .id = 300112, .entries = c.vantagePoint, .access = 3, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Width", .parameterName = "FG_SENSORWIDTH", .id = 200220, .imin = 12, .imax = 65536, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Height", .parameterName = "FG_SENSORHEIGHT", .id = 200221, .imin = 1, .imax = 65535, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},

    {.kind = Category, .path = "", .displayName = "ROI"},
    {.kind = Int32, .path = "ROI", .displayName = "Width", .parameterName = "FG_WIDTH", .id = 100, .imin = 12, .imax = 65536, .iinc = 4, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "Height", .parameterName = "FG_HEIGHT", .id = 200, .imin = 1, .imax = 65535, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "XOffset", .parameterName = "FG_XOFFSET", .id = 300, .imin = 0, .imax = 65524, .iinc = 4, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "YOffset", .parameterName = "FG_YOFFSET", .id = 400, .imin = 0, .imax = 65534, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
};

// Every area applet's trigger system, overflow and image selector; only two-camera applets give
// port 1 its own trigger-mode list.
template <const TreeRowConstants& c>
inline constexpr applet::TreeRow triggerAndImageSelectorTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "Trigger"},
    {.kind = Category, .path = "Trigger", .displayName = "Trigger Input"},
    {.kind = Category, .path = "Trigger/Trigger Input", .displayName = "External"},
    {.kind = Double, .path = "Trigger/Trigger Input/External", .displayName = "Input Debounce", .parameterName = "FG_TRIGGERIN_DEBOUNCE", .id = 300204, .dmin = 0.048, .dmax = 1.512, .dinc = 0.024, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Int32, .path = "Trigger/Trigger Input/External", .displayName = "Digital Input at GPI", .parameterName = "FG_GPI", .id = 140100, .imin = 0, .imax = 255, .iinc = 1, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Trigger/Trigger Input/External", .displayName = "Digital Input at Front GPI", .parameterName = "FG_FRONT_GPI", .id = 200382, .imin = 0, .imax = 15, .iinc = 1, .access = 1, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Trigger Input/External", .displayName = "Source", .parameterName = "FG_TRIGGERIN_SRC", .id = 8110, .entries = c.triggerInputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Trigger Input/External", .displayName = "Polarity", .parameterName = "FG_TRIGGERIN_POLARITY", .id = 8116, .entries = c.polarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Trigger/Trigger Input/External", .displayName = "Input Downscale", .parameterName = "FG_TRIGGERIN_DOWNSCALE", .id = 300205, .imin = 1, .imax = 2147483647, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    // Maximum -2 (below the minimum; kept as its 32-bit pattern) until the downscale sets it to downscale - 1.
    {.kind = Int32, .path = "Trigger/Trigger Input/External", .displayName = "Downscale Phase", .parameterName = "FG_TRIGGERIN_DOWNSCALE_PHASE", .id = 300206, .imin = 0, .imax = 4294967294, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Category, .path = "Trigger/Trigger Input", .displayName = "Software Trigger"},
    {.kind = Int32, .path = "Trigger/Trigger Input/Software Trigger", .displayName = "Send Pulses", .parameterName = "FG_SENDSOFTWARETRIGGER", .id = 8800, .imin = 1, .imax = 1, .iinc = 1, .access = 7, .level = 2, .unit = "pulses"},
    {.kind = Enum, .path = "Trigger/Trigger Input/Software Trigger", .displayName = "Software Trigger Busy", .parameterName = "FG_SOFTWARETRIGGER_IS_BUSY", .id = 110075, .entries = c.softwareTriggerBusy, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Trigger/Trigger Input/Software Trigger", .displayName = "Software Trigger Queue Filllevel", .parameterName = "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", .id = 8802, .imin = 0, .imax = 2040, .iinc = 1, .access = 1, .level = 2, .unit = "pulses"},
    {.kind = Category, .path = "Trigger/Trigger Input", .displayName = "Statistics"},
    {.kind = Enum, .path = "Trigger/Trigger Input/Statistics", .displayName = "Statistics Source", .parameterName = "FG_TRIGGERIN_STATS_SOURCE", .id = 200398, .entries = c.triggerInputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Trigger Input/Statistics", .displayName = "Statistics Polarity", .parameterName = "FG_TRIGGERIN_STATS_POLARITY", .id = 200399, .entries = c.polarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Trigger/Trigger Input/Statistics", .displayName = "Input Pulses", .parameterName = "FG_TRIGGERIN_STATS_PULSECOUNT", .id = 300207, .imin = 0, .imax = 65535, .iinc = 1, .access = 1, .level = 1, .unit = "pulses"},
    {.kind = Enum, .path = "Trigger/Trigger Input/Statistics", .displayName = "Clear Pulse Count", .parameterName = "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", .id = 300208, .entries = c.apply, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Trigger/Trigger Input/Statistics", .displayName = "Current Frequency", .parameterName = "FG_TRIGGERIN_STATS_FREQUENCY", .id = 300209, .dmin = 0, .dmax = 125000000, .dinc = step52, .access = 1, .level = 1, .unit = "Hz"},
    {.kind = Double, .path = "Trigger/Trigger Input/Statistics", .displayName = "Minimum Frequency", .parameterName = "FG_TRIGGERIN_STATS_MINFREQUENCY", .id = 300210, .dmin = 0, .dmax = 125000000, .dinc = step52, .access = 1, .level = 1, .unit = "Hz"},
    {.kind = Double, .path = "Trigger/Trigger Input/Statistics", .displayName = "Maximum Frequency", .parameterName = "FG_TRIGGERIN_STATS_MAXFREQUENCY", .id = 300211, .dmin = 0, .dmax = 125000000, .dinc = step52, .access = 1, .level = 1, .unit = "Hz"},
    {.kind = Enum, .path = "Trigger/Trigger Input/Statistics", .displayName = "Clear MinMax Frequency", .parameterName = "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", .id = 300212, .entries = c.apply, .access = 7, .level = 1, .unit = ""},
    {.kind = Category, .path = "Trigger", .displayName = "Sequencer"},
    {.kind = Int32, .path = "Trigger/Sequencer", .displayName = "Upscale Trigger Pulses", .parameterName = "FG_TRIGGER_MULTIPLY_PULSES", .id = 300213, .imin = 1, .imax = 65535, .iinc = 1, .access = 7, .level = 1, .unit = ""},
    {.kind = Category, .path = "Trigger", .displayName = "Queue"},
    {.kind = Enum, .path = "Trigger/Queue", .displayName = "Queue Mode", .parameterName = "FG_TRIGGERQUEUE_MODE", .id = 300214, .entries = c.onOff, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Trigger/Queue", .displayName = "Filllevel", .parameterName = "FG_TRIGGERQUEUE_FILLLEVEL", .id = 300215, .imin = 0, .imax = 2040, .iinc = 1, .access = 1, .level = 1, .unit = "pulses"},
    {.kind = Int32, .path = "Trigger/Queue", .displayName = "Queue Fill Level Event On Threshold", .parameterName = "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", .id = 300240, .imin = 2, .imax = 2047, .iinc = 1, .access = 7, .level = 1, .unit = "pulses"},
    {.kind = Int32, .path = "Trigger/Queue", .displayName = "Queue Fill Level Event Off Threshold", .parameterName = "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", .id = 300241, .imin = 2, .imax = 2047, .iinc = 1, .access = 7, .level = 1, .unit = "pulses"},
    {.kind = Category, .path = "Trigger", .displayName = "Pulse Form Generator 0"},
    {.kind = Int32, .path = "Trigger/Pulse Form Generator 0", .displayName = "Downscale", .parameterName = "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", .id = 300216, .imin = 1, .imax = 7, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Int32, .path = "Trigger/Pulse Form Generator 0", .displayName = "Phase", .parameterName = "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", .id = 300217, .imin = 0, .imax = 6, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Double, .path = "Trigger/Pulse Form Generator 0", .displayName = "Delay", .parameterName = "FG_TRIGGER_PULSEFORMGEN0_DELAY", .id = 300218, .dmin = 0, .dmax = 34000000, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Double, .path = "Trigger/Pulse Form Generator 0", .displayName = "Signal Width", .parameterName = "FG_TRIGGER_PULSEFORMGEN0_WIDTH", .id = 300219, .dmin = 1, .dmax = 68000000, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Category, .path = "Trigger", .displayName = "Pulse Form Generator 1"},
    {.kind = Int32, .path = "Trigger/Pulse Form Generator 1", .displayName = "Downscale", .parameterName = "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", .id = 300220, .imin = 1, .imax = 7, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Int32, .path = "Trigger/Pulse Form Generator 1", .displayName = "Phase", .parameterName = "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", .id = 300221, .imin = 0, .imax = 6, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Double, .path = "Trigger/Pulse Form Generator 1", .displayName = "Delay", .parameterName = "FG_TRIGGER_PULSEFORMGEN1_DELAY", .id = 300222, .dmin = 0, .dmax = 34000000, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Double, .path = "Trigger/Pulse Form Generator 1", .displayName = "Signal Width", .parameterName = "FG_TRIGGER_PULSEFORMGEN1_WIDTH", .id = 300223, .dmin = 1, .dmax = 68000000, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Category, .path = "Trigger", .displayName = "Pulse Form Generator 2"},
    {.kind = Int32, .path = "Trigger/Pulse Form Generator 2", .displayName = "Downscale", .parameterName = "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", .id = 300224, .imin = 1, .imax = 7, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Int32, .path = "Trigger/Pulse Form Generator 2", .displayName = "Phase", .parameterName = "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", .id = 300225, .imin = 0, .imax = 6, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Double, .path = "Trigger/Pulse Form Generator 2", .displayName = "Delay", .parameterName = "FG_TRIGGER_PULSEFORMGEN2_DELAY", .id = 300226, .dmin = 0, .dmax = 34000000, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Double, .path = "Trigger/Pulse Form Generator 2", .displayName = "Signal Width", .parameterName = "FG_TRIGGER_PULSEFORMGEN2_WIDTH", .id = 300227, .dmin = 1, .dmax = 68000000, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Category, .path = "Trigger", .displayName = "Pulse Form Generator 3"},
    {.kind = Int32, .path = "Trigger/Pulse Form Generator 3", .displayName = "Downscale", .parameterName = "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", .id = 300228, .imin = 1, .imax = 7, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Int32, .path = "Trigger/Pulse Form Generator 3", .displayName = "Phase", .parameterName = "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", .id = 300229, .imin = 0, .imax = 6, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Double, .path = "Trigger/Pulse Form Generator 3", .displayName = "Delay", .parameterName = "FG_TRIGGER_PULSEFORMGEN3_DELAY", .id = 300230, .dmin = 0, .dmax = 34000000, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Double, .path = "Trigger/Pulse Form Generator 3", .displayName = "Signal Width", .parameterName = "FG_TRIGGER_PULSEFORMGEN3_WIDTH", .id = 300231, .dmin = 1, .dmax = 68000000, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Category, .path = "Trigger", .displayName = "Camera Out Signal Mapping"},
    {.kind = Enum, .path = "Trigger/Camera Out Signal Mapping", .displayName = "Camera Trigger Out Mapping", .parameterName = "FG_TRIGGERCAMERA_OUT_SELECT", .id = 200338, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Camera Out Signal Mapping", .displayName = "Camera GPO0 Mapping", .parameterName = "FG_TRIGGERCAMERA_GPO0", .id = 200330, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Camera Out Signal Mapping", .displayName = "Camera GPO1 Mapping", .parameterName = "FG_TRIGGERCAMERA_GPO1", .id = 200331, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Camera Out Signal Mapping", .displayName = "Camera GPO2 Mapping", .parameterName = "FG_TRIGGERCAMERA_GPO2", .id = 200332, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Camera Out Signal Mapping", .displayName = "Camera GPO3 Mapping", .parameterName = "FG_TRIGGERCAMERA_GPO3", .id = 200333, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Camera Out Signal Mapping", .displayName = "Camera GPO4 Mapping", .parameterName = "FG_TRIGGERCAMERA_GPO4", .id = 200334, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Camera Out Signal Mapping", .displayName = "Camera GPO5 Mapping", .parameterName = "FG_TRIGGERCAMERA_GPO5", .id = 200335, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Camera Out Signal Mapping", .displayName = "Camera GPO6 Mapping", .parameterName = "FG_TRIGGERCAMERA_GPO6", .id = 200336, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Camera Out Signal Mapping", .displayName = "Camera GPO7 Mapping", .parameterName = "FG_TRIGGERCAMERA_GPO7", .id = 200337, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Category, .path = "Trigger", .displayName = "Digital Output"},
    {.kind = Category, .path = "Trigger/Digital Output", .displayName = "Statistics"},
    {.kind = Enum, .path = "Trigger/Digital Output/Statistics", .displayName = "Trigger Exceeded Period Limits", .parameterName = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", .id = 300202, .entries = c.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output/Statistics", .displayName = "Clear Exceeded Period Limits Register", .parameterName = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", .id = 300203, .entries = c.apply, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output/Statistics", .displayName = "Source", .parameterName = "FG_TRIGGEROUT_STATS_SOURCE", .id = 300236, .entries = c.pulseGenerator, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Trigger/Digital Output/Statistics", .displayName = "Pulse Count", .parameterName = "FG_TRIGGEROUT_STATS_PULSECOUNT", .id = 300237, .imin = 0, .imax = 65535, .iinc = 1, .access = 1, .level = 1, .unit = "pulses"},
    {.kind = Enum, .path = "Trigger/Digital Output/Statistics", .displayName = "Clear pulse counter", .parameterName = "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", .id = 300238, .entries = c.apply, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output/Statistics", .displayName = "Missing Camera Frame Response", .parameterName = "FG_MISSING_CAMERA_FRAME_RESPONSE", .id = 300248, .entries = c.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output/Statistics", .displayName = "Clear Frame Response Register", .parameterName = "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", .id = 300249, .entries = c.apply, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output GPO 0", .parameterName = "FG_TRIGGEROUT_SELECT_GPO_0", .id = 200384, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output GPO 1", .parameterName = "FG_TRIGGEROUT_SELECT_GPO_1", .id = 200385, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output GPO 2", .parameterName = "FG_TRIGGEROUT_SELECT_GPO_2", .id = 200386, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output GPO 3", .parameterName = "FG_TRIGGEROUT_SELECT_GPO_3", .id = 200387, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output GPO 4 (not available on Tessel)", .parameterName = "FG_TRIGGEROUT_SELECT_GPO_4", .id = 200388, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output GPO 5 (not available on Tessel)", .parameterName = "FG_TRIGGEROUT_SELECT_GPO_5", .id = 200389, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output GPO 6 (not available on Tessel)", .parameterName = "FG_TRIGGEROUT_SELECT_GPO_6", .id = 200390, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output GPO 7 (not available on Tessel)", .parameterName = "FG_TRIGGEROUT_SELECT_GPO_7", .id = 200391, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output Front GPO 0", .parameterName = "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", .id = 200392, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger/Digital Output", .displayName = "Output Front GPO 1", .parameterName = "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", .id = 200393, .entries = c.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Category, .path = "Trigger", .displayName = "Output Event"},
    {.kind = Enum, .path = "Trigger/Output Event", .displayName = "Output Event Select", .parameterName = "FG_TRIGGER_OUTPUT_EVENT_SELECT", .id = 300242, .entries = c.pulseGenerator, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger", .displayName = "Area Trigger Mode", .parameterName = "FG_AREATRIGGERMODE", .id = 300200, .entries = c.areaTriggerMode, .entriesPort1 = c.areaTriggerModeSync, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Trigger", .displayName = "Trigger State", .parameterName = "FG_TRIGGERSTATE", .id = 300201, .entries = c.triggerState, .access = 7, .level = 1, .unit = ""},
    // 1 / (2^32 * 8 ns) .. 1 / (10 * 8 ns)
    {.kind = Double, .path = "Trigger", .displayName = "Frames/Sec", .parameterName = "FG_TRIGGER_FRAMESPERSECOND", .id = 90, .dmin = 0.0291038304567337, .dmax = 12500000, .dinc = step52, .access = 7, .level = 2, .unit = "Hz"},

    {.kind = Category, .path = "", .displayName = "Overflow"},
    {.kind = Int32, .path = "Overflow", .displayName = "Buffer fill level", .parameterName = "FG_FILLLEVEL", .id = 110086, .imin = 0, .imax = 100, .iinc = 1, .access = 1, .level = 1, .unit = "%"},
    {.kind = Int32, .path = "Overflow", .displayName = "Buffer overflow", .parameterName = "FG_OVERFLOW", .id = 110087, .imin = 0, .imax = 1, .iinc = 1, .access = 1, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Image Selector"},
    {.kind = Int32, .path = "Image Selector", .displayName = "Image select period", .parameterName = "FG_IMG_SELECT_PERIOD", .id = 25110, .imin = 1, .imax = 256, .iinc = 1, .access = 7, .level = 1, .unit = "image"},
    {.kind = Int32, .path = "Image Selector", .displayName = "Image select", .parameterName = "FG_IMG_SELECT", .id = 25111, .imin = 0, .imax = 255, .iinc = 1, .access = 7, .level = 1, .unit = "image"},
};

// White balance of the Bayer applets, green first.
inline constexpr applet::TreeRow bayerWhiteBalanceTreeRows[] = {
    // Gains 0 .. 4 - 2^-10 in steps of 2^-10.
    {.kind = Category, .path = "", .displayName = "White Balance"},
    {.kind = Double, .path = "White Balance", .displayName = "Green Gain", .parameterName = "FG_SCALINGFACTOR_GREEN", .id = 13030, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Red Gain", .parameterName = "FG_SCALINGFACTOR_RED", .id = 13000, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Blue Gain", .parameterName = "FG_SCALINGFACTOR_BLUE", .id = 13010, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
};

// White balance of the RGB applets, red first.
inline constexpr applet::TreeRow rgbWhiteBalanceTreeRows[] = {
    // Gains 0 .. 4 - 2^-10 in steps of 2^-10.
    {.kind = Category, .path = "", .displayName = "White Balance"},
    {.kind = Double, .path = "White Balance", .displayName = "Red Gain", .parameterName = "FG_SCALINGFACTOR_RED", .id = 13000, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Blue Gain", .parameterName = "FG_SCALINGFACTOR_BLUE", .id = 13010, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Green Gain", .parameterName = "FG_SCALINGFACTOR_GREEN", .id = 13030, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
};

// Every area applet's lookup-table properties, ahead of its lookup-table switch, type and contents.
template <const TreeRowConstants& c>
inline constexpr applet::TreeRow lutPropertiesTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "Lookup Table"},
    {.kind = Category, .path = "Lookup Table", .displayName = "Applet Properties"},
    {.kind = Enum, .path = "Lookup Table/Applet Properties", .displayName = "LUT Implementation Type", .parameterName = "FG_LUT_IMPLEMENTATION_TYPE", .id = 300006, .entries = c.lutImplementation, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Lookup Table/Applet Properties", .displayName = "LUT In Bits", .parameterName = "FG_LUT_IN_BITS", .id = 300007, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = "bit"},
    {.kind = Int32, .path = "Lookup Table/Applet Properties", .displayName = "LUT Out Bits", .parameterName = "FG_LUT_OUT_BITS", .id = 300008, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = "bit"},
};

// Lookup-table type and the three 14-bit tables of the Bayer applets.
template <const TreeRowConstants& c>
inline constexpr applet::TreeRow bayerLutTreeRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = c.lutType, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Red LUT Values", .parameterName = "FG_LUT_VALUE_RED", .id = 300009, .imin = 0, .imax = 16383, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Green LUT Values", .parameterName = "FG_LUT_VALUE_GREEN", .id = 300010, .imin = 0, .imax = 16383, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Blue LUT Values", .parameterName = "FG_LUT_VALUE_BLUE", .id = 300011, .imin = 0, .imax = 16383, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
};

// Lookup-table switch, type and the three 16-bit tables of the RGB applets.
template <const TreeRowConstants& c>
inline constexpr applet::TreeRow rgbLutTreeRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Enabled", .parameterName = "FG_LUT_ENABLE", .id = 12030, .entries = c.onOff, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = c.lutType, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Red LUT Values", .parameterName = "FG_LUT_VALUE_RED", .id = 300009, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Green LUT Values", .parameterName = "FG_LUT_VALUE_GREEN", .id = 300010, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Blue LUT Values", .parameterName = "FG_LUT_VALUE_BLUE", .id = 300011, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
};

// Every area applet's lookup-table files, processing (gain up to its own limit), output format and
// simulator source.
template <const TreeRowConstants& c>
inline constexpr applet::TreeRow lutFileProcessingAndFormatTreeRows[] = {
    {.kind = String, .path = "Lookup Table", .displayName = "Load File", .parameterName = "FG_LUT_CUSTOM_FILE", .id = 300000, .filter = "*.lut", .access = 7, .level = 1, .unit = ""},
    {.kind = String, .path = "Lookup Table", .displayName = "Save File", .parameterName = "FG_LUT_SAVE_FILE", .id = 110021, .filter = "*.lut", .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Processing"},
    {.kind = Double, .path = "Processing", .displayName = "Offset", .parameterName = "FG_PROCESSING_OFFSET", .id = 300004, .dmin = -1, .dmax = 1, .dinc = step52, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Processing", .displayName = "Gain", .parameterName = "FG_PROCESSING_GAIN", .id = 300002, .dmin = 0, .dmax = c.processingGainMax, .dinc = step52, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Processing", .displayName = "Gamma", .parameterName = "FG_PROCESSING_GAMMA", .id = 300003, .dmin = -1000, .dmax = 1000, .dinc = step52, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Processing", .displayName = "Invert", .parameterName = "FG_PROCESSING_INVERT", .id = 300005, .entries = c.onOff, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Output Format"},
    {.kind = Enum, .path = "Output Format", .displayName = "Output Format", .parameterName = "FG_FORMAT", .id = 700, .entries = c.format, .access = 3, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Output Format", .displayName = "Alignment", .parameterName = "FG_BITALIGNMENT", .id = 4010, .entries = c.bitAlignment, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Output Format", .displayName = "Pixel Depth", .parameterName = "FG_PIXELDEPTH", .id = 4000, .imin = 0, .imax = 128, .iinc = 1, .access = 1, .level = 1, .unit = "bit"},
    {.kind = Int32, .path = "Output Format", .displayName = "Bit Shift Right", .parameterName = "FG_CUSTOM_BIT_SHIFT_RIGHT", .id = 200396, .imin = 0, .imax = 15, .iinc = 1, .access = 7, .level = 2, .unit = "bit"},

    {.kind = Category, .path = "", .displayName = "Camera Simulator"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Image Source", .parameterName = "FG_CAMERASIMULATOR_ENABLE", .id = 30099, .entries = c.imageSource, .access = 7, .level = 1, .unit = ""},
};

// Simulator line width and gap of the Bayer and gray applets.
inline constexpr applet::TreeRow simulatorLineTreeRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Width", .parameterName = "FG_CAMERASIMULATOR_WIDTH", .id = 30102, .imin = 1, .imax = 131088, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Line Gap", .parameterName = "FG_CAMERASIMULATOR_LINE_GAP", .id = 30105, .imin = 0, .imax = 131088, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
};

// Simulator line width and gap of the RGB applets (three values a pixel).
inline constexpr applet::TreeRow rgbSimulatorLineTreeRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Width", .parameterName = "FG_CAMERASIMULATOR_WIDTH", .id = 30102, .imin = 1, .imax = 393264, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Line Gap", .parameterName = "FG_CAMERASIMULATOR_LINE_GAP", .id = 30105, .imin = 0, .imax = 393264, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
};

// Every area applet's simulator rows after the line limits.
template <const TreeRowConstants& c>
inline constexpr applet::TreeRow simulatorTreeRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Height", .parameterName = "FG_CAMERASIMULATOR_HEIGHT", .id = 200322, .imin = 1, .imax = 65536, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Frame Gap", .parameterName = "FG_CAMERASIMULATOR_FRAME_GAP", .id = 200325, .imin = 0, .imax = 65536, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Pattern", .parameterName = "FG_CAMERASIMULATOR_PATTERN", .id = 200326, .entries = c.simulatorPattern, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Pattern Offset", .parameterName = "FG_CAMERASIMULATOR_PATTERN_OFFSET", .id = 200356, .imin = 0, .imax = 255, .iinc = 1, .access = 7, .level = 2, .unit = "pixel value"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Roll", .parameterName = "FG_CAMERASIMULATOR_ROLL", .id = 200327, .entries = c.onOff, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Speed Mode", .parameterName = "FG_CAMERASIMULATOR_SELECT_MODE", .id = 200328, .entries = c.simulatorSpeedMode, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Camera Simulator", .displayName = "Pixel Frequency", .parameterName = "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", .id = 30106, .dmin = 0, .dmax = 4000, .dinc = step52, .access = 7, .level = 2, .unit = "MHz"},
    {.kind = Double, .path = "Camera Simulator", .displayName = "Line Rate", .parameterName = "FG_CAMERASIMULATOR_LINERATE", .id = 200329, .dmin = 0.1, .dmax = 10000000, .dinc = step52, .access = 7, .level = 2, .unit = "Hz"},
    {.kind = Double, .path = "Camera Simulator", .displayName = "Framerate", .parameterName = "FG_CAMERASIMULATOR_FRAMERATE", .id = 200352, .dmin = 0.1, .dmax = 10000000, .dinc = step52, .access = 7, .level = 2, .unit = "Hz"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Trigger Mode", .parameterName = "FG_CAMERASIMULATOR_TRIGGER_MODE", .id = 200355, .entries = c.simulatorTriggerMode, .access = 7, .level = 1, .unit = ""},
};

// Simulator active and passive parts of the Bayer applets.
inline constexpr applet::TreeRow bayerSimulatorPartsTreeRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Active Parts", .parameterName = "FG_CAMERASIMULATOR_ACTIVE", .id = 30101, .imin = 4, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Passive Parts", .parameterName = "FG_CAMERASIMULATOR_PASSIVE", .id = 30100, .imin = 4, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
};

// Simulator active and passive parts of the RGB and gray applets.
inline constexpr applet::TreeRow simulatorPartsTreeRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Active Parts", .parameterName = "FG_CAMERASIMULATOR_ACTIVE", .id = 30101, .imin = 1, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Passive Parts", .parameterName = "FG_CAMERASIMULATOR_PASSIVE", .id = 30100, .imin = 1, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
};

// Every area applet's debug input rows and output switch, ahead of its debug output position.
template <const TreeRowConstants& c>
inline constexpr applet::TreeRow debugInputTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "Miscellaneous"},
    {.kind = Category, .path = "Miscellaneous", .displayName = "Debug"},
    {.kind = Category, .path = "Miscellaneous/Debug", .displayName = "Input"},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Input Mode", .parameterName = "FG_DEBUGINENABLE", .id = 900002, .entries = c.onOff, .access = 7, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous/Debug/Input", .displayName = "Debug File", .parameterName = "FG_DEBUGFILE", .id = 900000, .filter = "", .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Insert Image", .parameterName = "FG_DEBUGINSERT", .id = 900003, .entries = c.apply, .access = 7, .level = 1, .unit = ""},
    // 2^57 - 1
    {.kind = UInt64, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Write Pixel", .parameterName = "FG_DEBUGWRITEPIXEL", .id = 900010, .imin = 0, .imax = 144115188075855871ULL, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Write Flag", .parameterName = "FG_DEBUGWRITEFLAG", .id = 900011, .entries = c.lineFrame, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Write Ready", .parameterName = "FG_DEBUGREADY", .id = 900012, .entries = c.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Category, .path = "Miscellaneous/Debug", .displayName = "Output"},
    {.kind = Enum, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output Mode", .parameterName = "FG_DEBUGOUTENABLE", .id = 900004, .entries = c.onOff, .access = 7, .level = 1, .unit = ""},
};

// Debug output position of the RGB applets.
inline constexpr applet::TreeRow rgbDebugOutputPositionTreeRows[] = {
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output XPosition", .parameterName = "FG_DEBUGOUTXPOS", .id = 900007, .imin = 12, .imax = 65536, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output YPosition", .parameterName = "FG_DEBUGOUTYPOS", .id = 900008, .imin = 1, .imax = 65535, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
};

// Every area applet's debug source, identity and board status rows, last in the tree.
template <const TreeRowConstants& c>
inline constexpr applet::TreeRow debugSourceAndBoardTreeRows[] = {
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output Pixel", .parameterName = "FG_DEBUGOUTPIXEL", .id = 900009, .imin = 0, .imax = 4294967295, .iinc = 1, .access = 1, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Miscellaneous/Debug", .displayName = "Debug Source", .parameterName = "FG_DEBUGSOURCE", .id = 900001, .imin = 0, .imax = 10, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = String, .path = "Miscellaneous/Debug", .displayName = "Debug Source Name", .parameterName = "FG_DEBUGSOURCENAME", .id = 900006, .filter = "", .access = 1, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous/Debug", .displayName = "Debug Save Config", .parameterName = "FG_DEBUGSAVECONFIG", .id = 900013, .filter = "*.mcf", .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Timeout", .parameterName = "FG_TIMEOUT", .id = 600, .imin = 2, .imax = 2147483646, .iinc = 1, .access = 7, .level = 1, .unit = "seconds"},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Applet version", .parameterName = "FG_APPLET_VERSION", .id = 24020, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Applet revision", .parameterName = "FG_APPLET_REVISION", .id = 24030, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous", .displayName = "Applet Id", .parameterName = "FG_APPLET_ID", .id = 24010, .filter = "", .access = 1, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous", .displayName = "Build Time", .parameterName = "FG_APPLET_BUILD_TIME", .id = 24011, .filter = "", .access = 1, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous", .displayName = "HAP file", .parameterName = "FG_HAP_FILE", .id = 24108, .filter = "*.hap", .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "DMA Status", .parameterName = "FG_DMASTATUS", .id = 24092, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Camera Status", .parameterName = "FG_CAMSTATUS", .id = 2000, .imin = 0, .imax = 1, .iinc = 1, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Camera Status Extended", .parameterName = "FG_CAMSTATUS_EXTENDED", .id = 2050, .imin = 0, .imax = 255, .iinc = 1, .access = 1, .level = 1, .unit = ""},
    // "FGPA" is the texts' own spelling.
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Temperature", .parameterName = "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", .id = 200341, .dmin = 0, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "Celsius"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Vcc Int", .parameterName = "FG_SYSTEMMONITOR_FPGA_VCC_INT", .id = 200342, .dmin = -1000, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "V"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Vcc Aux", .parameterName = "FG_SYSTEMMONITOR_FPGA_VCC_AUX", .id = 200343, .dmin = -1000, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "V"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Vcc BRAM", .parameterName = "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", .id = 200372, .dmin = -1000, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "V"},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Current Link Width", .parameterName = "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", .id = 200373, .imin = 0, .imax = 15, .iinc = 0, .access = 1, .level = 1, .unit = "lanes"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "Current Link Speed", .parameterName = "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", .id = 200374, .dmin = 0, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "GB/s"},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "PCIe Link Gen 2 Capable", .parameterName = "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", .id = 200375, .entries = c.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "PCIe Link Partner Gen 2 Capable", .parameterName = "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", .id = 200376, .entries = c.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "PCIe Trained Payload Size", .parameterName = "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", .id = 200377, .imin = 0, .imax = 15, .iinc = 0, .access = 1, .level = 1, .unit = "byte"},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "Extension Connector Present", .parameterName = "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", .id = 200378, .entries = c.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "Alternative Board Detection", .parameterName = "FG_ALTERNATIVE_BOARD_DETECTION", .id = 200381, .entries = c.onOff, .access = 1, .level = 1, .unit = ""},
    {.kind = UInt64, .path = "Miscellaneous", .displayName = "FPGA DNA", .parameterName = "FG_SYSTEMMONITOR_FPGA_DNA", .id = 200349, .imin = 0, .imax = 144115188075855871ULL, .iinc = 0, .access = 1, .level = 1, .unit = ""},
    {.kind = DoubleArray, .path = "Miscellaneous", .displayName = "Channel Current", .parameterName = "FG_SYSTEMMONITOR_CHANNEL_CURRENT", .id = 200350, .dmin = -100000, .dmax = 100000, .dinc = 0, .elementCount = 2, .access = 1, .level = 1, .unit = "A"},
    {.kind = DoubleArray, .path = "Miscellaneous", .displayName = "Channel Voltage", .parameterName = "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", .id = 200351, .dmin = -100000, .dmax = 100000, .dinc = 0, .elementCount = 2, .access = 1, .level = 1, .unit = "V"},
    {.kind = Int32Array, .path = "Miscellaneous", .displayName = "Channel State", .parameterName = "FG_SYSTEMMONITOR_CHANNEL_STATE", .id = 200353, .imin = 0, .imax = 100000, .iinc = 1, .elementCount = 2, .access = 1, .level = 1, .unit = ""},
};

// The rows of every Bayer area applet between its image geometry and its debug output position.
template <const TreeRowConstants& c>
inline constexpr auto bayerTreeRows = applet::joinRows(triggerAndImageSelectorTreeRows<c>, bayerWhiteBalanceTreeRows,
                                                       lutPropertiesTreeRows<c>, bayerLutTreeRows<c>,
                                                       lutFileProcessingAndFormatTreeRows<c>, simulatorLineTreeRows,
                                                       simulatorTreeRows<c>, bayerSimulatorPartsTreeRows,
                                                       debugInputTreeRows<c>);

// The whole tree of every RGB area applet.
template <const TreeRowConstants& c>
inline constexpr auto rgbTreeRows = applet::joinRows(rgbImageGeometryTreeRows<c>, triggerAndImageSelectorTreeRows<c>,
                                                     rgbWhiteBalanceTreeRows, lutPropertiesTreeRows<c>,
                                                     rgbLutTreeRows<c>, lutFileProcessingAndFormatTreeRows<c>,
                                                     rgbSimulatorLineTreeRows, simulatorTreeRows<c>,
                                                     simulatorPartsTreeRows, debugInputTreeRows<c>,
                                                     rgbDebugOutputPositionTreeRows, debugSourceAndBoardTreeRows<c>);

// The rows of every gray area applet between its image geometry and its debug output position,
// with the applet's own lookup-table rows (its switch if any, type and table) after the properties.
template <const TreeRowConstants& c, const auto& lutRows>
inline constexpr auto grayTreeRows = applet::joinRows(triggerAndImageSelectorTreeRows<c>, lutPropertiesTreeRows<c>,
                                                      lutRows, lutFileProcessingAndFormatTreeRows<c>,
                                                      simulatorLineTreeRows, simulatorTreeRows<c>,
                                                      simulatorPartsTreeRows, debugInputTreeRows<c>);

}  // namespace korv::area
