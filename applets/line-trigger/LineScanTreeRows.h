/*
 * Defines constexpr arrays of TreeRow that describe a line-scan applet's parameters: the image
 * path, triggers and I/O, white balance and lookup tables, and processing, simulator and board
 * status. The blocks that differ between applets are variable templates taking a reference to a
 * constexpr LineScanTreeTraits. Each traits object therefore yields its own arrays, whose Enum
 * rows point at that object's entry lists and whose bounds come from its LineScanTreeLimits. The
 * colour blocks need no traits, and colourLookupTableTreeRows joins three of them at compile time.
 * Negative integer minima are written as static_cast<uint64_t> of an int64_t, so -1 is stored as
 * the all-ones 64-bit pattern.
 */
#pragma once
// The parameter-information tree rows the line-scan applets create alike, in creation
// order, as blocks an applet's tree joins with its own rows (joinRows). Within a category
// its sub-categories come first, each followed by its own rows, then the category's own
// nodes. Some category names hold a '/' ("Digital I/O"); a path joins the names with '/'
// all the same and is only ever compared whole.
#include <cstdint>

#include "AppletDefinition.h"
#include "LineScanEntryTables.h"
#include "RowBlocks.h"

namespace korv::applet::linescan {

namespace tree_columns {

using enum TreeNodeKind;
using namespace linescan_entries;

// Two to the power minus 52, the gap between 1.0 and the next larger double. It is the dinc of the
// Processing Offset, Gain and Gamma rows and of the camera simulator's Pixel Frequency, Line Rate
// and Framerate rows, so changing it changes the step all six report at once. The trigger timing
// rows do not use it; they each spell out a step of 0.008.
inline constexpr double step52 = 0x1p-52;
// Two adjacent literals that the compiler joins into one null-terminated string: the single byte
// for the sign followed by 's', so the stored unit is two characters long. It is the unit of every
// row set to microseconds, among them both debouncing times, the ExSync period, exposure and
// delay, and the signal analyzer rows, so it changes for all of them together.
inline constexpr const char* microseconds = "\xB5" "s";  // Latin-1 micro sign

}  // namespace tree_columns

// The ROI's granularity and a few limits of the design.
struct LineScanTreeLimits {
    // The smallest width the design accepts, used as the imin of both Sensor Width and ROI Width.
    // It is also taken off 65536 to give the ROI XOffset's imax, so the smallest ROI placed at the
    // largest offset ends exactly at the 65536-pixel bound the width rows share. With a minWidth
    // of 64, for example, XOffset's imax is 65472. That subtraction is done in uint64_t, so
    // minWidth must stay at or below 65536. It is also the imin of the Debug Output XPosition row.
    uint64_t minWidth;           // sensor width, ROI width, debug output X position
    // The iinc of both the ROI Width and the ROI XOffset rows, so an offset and a width report the
    // same step. A step of 8 with a minWidth of 64 gives Width an imin of 64 and an iinc of 8, and
    // gives XOffset an imin of 0, an imax of 65472 and an iinc of 8. Sensor Width keeps an iinc of
    // 1 whatever this holds.
    uint64_t widthStep;          // ROI width and X offset
    // The imax of the camera simulator's Width row, whose imin is 1, and of its Line Gap row,
    // whose imin is 0, so the gap's upper bound equals the widest simulated line's. The
    // simulator's Height and Frame Gap rows do not use it; their imax stays 65536 in every applet.
    uint64_t simulatorMaxWidth;  // camera simulator width and line gap
    // The dmax of the Processing Gain row, whose dmin is 0 and whose step is step52. It is the
    // only double among these limits; the other processing rows keep fixed bounds of -1 to 1 for
    // Offset and -1000 to 1000 for Gamma in every applet.
    double processingGainMax;
};

// What the applets' trees differ in: the lists of their own names or of their camera
// count, the ROI's granularity and a few limits of the design.
struct LineScanTreeTraits {
    // Each pointer in these traits is copied into the entries of one or more Enum rows, so the
    // EntryList it names must have static storage duration, as a pointer in a constant initialiser
    // requires. This one backs only the CoaXPress Pixel Format row.
    const EntryList* pixelFormat;
    // Backs only the CXP Trigger Packet Mode row, which sits next to Pixel Format under the
    // CoaXPress category that imageTreeRows creates as its first row.
    const EntryList* cxpTriggerPacketMode;
    // Backs the Output Format row (FG_FORMAT), the only traits list in the Output Format category.
    // That row has access 3, while its Alignment sibling uses the shared bitAlignmentList and has
    // access 7.
    const EntryList* format;
    // Backs the Debug Write Flag row under Miscellaneous/Debug/Input. That row sits between Debug
    // Write Pixel, an unsigned 64-bit row, and Debug Write Ready, which uses the shared yesNoList.
    const EntryList* debugWriteFlag;
    // Backs the camera simulator's Image Source row, whose parameter name is
    // FG_CAMERASIMULATOR_ENABLE. That row's choices come from this applet-specific list, not from
    // the shared onOffList that the file's other switch rows use.
    const EntryList* simulatorSource;
    // Backs the simulator's Speed Mode row (FG_CAMERASIMULATOR_SELECT_MODE). The simulator's
    // Pattern and Trigger Mode rows use the shared simulatorPatternList and
    // simulatorTriggerModeList instead, so only this simulator enum varies per applet besides
    // Image Source.
    const EntryList* simulatorSelectMode;
    // Shared by the two input-side polarity rows: the line trigger's Input Polarity and the image
    // trigger input's Polarity. Every output-side polarity row uses signalPolarity instead, so an
    // applet can offer different choices for inputs and for outputs.
    const EntryList* inputPolarity;
    // The most widely shared list. It backs the polarity of the camera trigger, of every GPO and
    // front GPO, of both custom signal events, of both signal analyzers, of the ExSync output and
    // of the flash, and it also backs the Software Trigger State row. Changing it changes the
    // choices of all of those rows together.
    const EntryList* signalPolarity;
    // Backs only the Image Trigger is Busy row under Image Trigger / Flash. That Enum has access
    // 1, like the other status rows in this file.
    const EntryList* imageTriggerBusy;
    // Each Source row that uses this list is followed directly by its own Polarity row backed by
    // signalPolarity, so every output picks its signal here and its level there. Because all of
    // them share one list, every output offers the same signals.
    const EntryList* outputSource;    // camera trigger, GPOs, front GPOs
    // Covers the Source rows of Signal Analyzer 0 and 1 and of Custom Signal Event 0 and 1, each
    // of which is followed by a Polarity row backed by signalPolarity. It is kept apart from
    // outputSource, so what can be analysed and what can drive an output may be listed
    // differently.
    const EntryList* analyzerSource;  // signal analyzers, custom signal events
    // Held by value rather than through a pointer, so the templates can read t.limits.minWidth and
    // the like directly inside their constant initialisers.
    LineScanTreeLimits limits;
};

using namespace tree_columns;

// The image path: pixel format, packet mode, sensor geometry and ROI.
template <const LineScanTreeTraits& t>
inline constexpr TreeRow imageTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "CoaXPress"},
    {.kind = Enum, .path = "CoaXPress", .displayName = "Pixel Format", .parameterName = "FG_PIXELFORMAT", .id = 200368, .entries = t.pixelFormat, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "CoaXPress", .displayName = "CXP Trigger Packet Mode", .parameterName = "FG_CXP_TRIGGER_PACKET_MODE", .id = 200369, .entries = t.cxpTriggerPacketMode, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Sensor Geometry"},
    {.kind = Enum, .path = "Sensor Geometry", .displayName = "Vantage Point", .parameterName = "FG_VANTAGEPOINT", .id = 300112, .entries = &vantagePointList, .access = 3, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Width", .parameterName = "FG_SENSORWIDTH", .id = 200220, .imin = t.limits.minWidth, .imax = 65536, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Height", .parameterName = "FG_SENSORHEIGHT", .id = 200221, .imin = 1, .imax = 8388607, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},

    {.kind = Category, .path = "", .displayName = "ROI"},
    {.kind = Int32, .path = "ROI", .displayName = "Width", .parameterName = "FG_WIDTH", .id = 100, .imin = t.limits.minWidth, .imax = 65536, .iinc = t.limits.widthStep, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "Height", .parameterName = "FG_HEIGHT", .id = 200, .imin = 1, .imax = 8388607, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "XOffset", .parameterName = "FG_XOFFSET", .id = 300, .imin = 0, .imax = 65536 - t.limits.minWidth, .iinc = t.limits.widthStep, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "YOffset", .parameterName = "FG_YOFFSET", .id = 400, .imin = 0, .imax = 8388606, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
};

// Digital I/O, line trigger, image trigger, signal analyzers, overflow and image selector.
template <const LineScanTreeTraits& t>
inline constexpr TreeRow triggerTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "Digital I/O"},
    {.kind = Category, .path = "Digital I/O", .displayName = "Camera"},
    {.kind = Enum, .path = "Digital I/O/Camera", .displayName = "Camera Trigger Source", .parameterName = "FG_TRIGGERCAMERA_SOURCE", .id = 200338, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/Camera", .displayName = "Camera Trigger Output Polarity", .parameterName = "FG_TRIGGERCAMERA_POLARITY", .id = 200354, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Category, .path = "Digital I/O", .displayName = "GPO"},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 0 Source", .parameterName = "FG_TRIGGEROUT_GPO_0_SOURCE", .id = 200384, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 0 Polarity", .parameterName = "FG_TRIGGEROUT_GPO_0_POLARITY", .id = 200410, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 1 Source", .parameterName = "FG_TRIGGEROUT_GPO_1_SOURCE", .id = 200385, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 1 Polarity", .parameterName = "FG_TRIGGEROUT_GPO_1_POLARITY", .id = 200411, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 2 Source", .parameterName = "FG_TRIGGEROUT_GPO_2_SOURCE", .id = 200386, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 2 Polarity", .parameterName = "FG_TRIGGEROUT_GPO_2_POLARITY", .id = 200412, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 3 Source", .parameterName = "FG_TRIGGEROUT_GPO_3_SOURCE", .id = 200387, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 3 Polarity", .parameterName = "FG_TRIGGEROUT_GPO_3_POLARITY", .id = 200413, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 4 Source", .parameterName = "FG_TRIGGEROUT_GPO_4_SOURCE", .id = 200388, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 4 Polarity", .parameterName = "FG_TRIGGEROUT_GPO_4_POLARITY", .id = 200414, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 5 Source", .parameterName = "FG_TRIGGEROUT_GPO_5_SOURCE", .id = 200389, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 5 Polarity", .parameterName = "FG_TRIGGEROUT_GPO_5_POLARITY", .id = 200415, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 6 Source", .parameterName = "FG_TRIGGEROUT_GPO_6_SOURCE", .id = 200390, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 6 Polarity", .parameterName = "FG_TRIGGEROUT_GPO_6_POLARITY", .id = 200416, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 7 Source", .parameterName = "FG_TRIGGEROUT_GPO_7_SOURCE", .id = 200391, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "GPO 7 Polarity", .parameterName = "FG_TRIGGEROUT_GPO_7_POLARITY", .id = 200417, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "Front GPO 0 Source", .parameterName = "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", .id = 200392, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "Front GPO 0 Polarity", .parameterName = "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", .id = 200418, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "Front GPO 1 Source", .parameterName = "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", .id = 200393, .entries = t.outputSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/GPO", .displayName = "Front GPO 1 Polarity", .parameterName = "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", .id = 200419, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = SignedInt32, .path = "Digital I/O/GPO", .displayName = "Legacy Digital Output", .parameterName = "FG_DIGIO_OUTPUT", .id = 14020, .imin = static_cast<uint64_t>(int64_t{-1}), .imax = 3, .iinc = 1, .access = 7, .level = 1, .unit = ""},
    {.kind = Category, .path = "Digital I/O", .displayName = "GPI"},
    {.kind = Int32, .path = "Digital I/O/GPI", .displayName = "Digital Input", .parameterName = "FG_DIGIO_INPUT", .id = 14010, .imin = 0, .imax = 4095, .iinc = 1, .access = 1, .level = 1, .unit = ""},
    {.kind = Category, .path = "Digital I/O", .displayName = "Event Source"},
    {.kind = Enum, .path = "Digital I/O/Event Source", .displayName = "Custom Signal Event 0 Source", .parameterName = "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", .id = 200440, .entries = t.analyzerSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/Event Source", .displayName = "Custom Signal Event 0 Polarity", .parameterName = "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", .id = 200441, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/Event Source", .displayName = "Custom Signal Event 1 Source", .parameterName = "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", .id = 200442, .entries = t.analyzerSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Digital I/O/Event Source", .displayName = "Custom Signal Event 1 Polarity", .parameterName = "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", .id = 200443, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Line Trigger / ExSync"},
    {.kind = Category, .path = "Line Trigger / ExSync", .displayName = "Line Trigger Input"},
    {.kind = Category, .path = "Line Trigger / ExSync/Line Trigger Input", .displayName = "Downscale"},
    {.kind = Int32, .path = "Line Trigger / ExSync/Line Trigger Input/Downscale", .displayName = "Downscale", .parameterName = "FG_LINE_DOWNSCALE", .id = 24040, .imin = 1, .imax = 255, .iinc = 1, .access = 3, .level = 1, .unit = "pulses"},
    {.kind = Int32, .path = "Line Trigger / ExSync/Line Trigger Input/Downscale", .displayName = "Phase", .parameterName = "FG_LINE_DOWNSCALEINIT", .id = 24050, .imin = 1, .imax = 255, .iinc = 1, .access = 3, .level = 1, .unit = "pulses"},
    {.kind = Enum, .path = "Line Trigger / ExSync/Line Trigger Input", .displayName = "Source A", .parameterName = "FG_LINETRIGGERINSRC", .id = 8112, .entries = &triggerInputSourceList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Line Trigger / ExSync/Line Trigger Input", .displayName = "Input Polarity", .parameterName = "FG_LINETRIGGERINPOLARITY", .id = 8115, .entries = t.inputPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Line Trigger / ExSync/Line Trigger Input", .displayName = "Debouncing Time", .parameterName = "FG_LINETRIGGERDEBOUNCING", .id = 110063, .dmin = 0.008, .dmax = 30, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Category, .path = "Line Trigger / ExSync", .displayName = "Shaft Encoder A/B Filter"},
    {.kind = Enum, .path = "Line Trigger / ExSync/Shaft Encoder A/B Filter", .displayName = "Enable", .parameterName = "FG_SHAFTENCODERON", .id = 9110, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Line Trigger / ExSync/Shaft Encoder A/B Filter", .displayName = "Shaft Encoder Mode", .parameterName = "FG_SHAFTENCODERMODE", .id = 110065, .entries = &shaftEncoderModeList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Line Trigger / ExSync/Shaft Encoder A/B Filter", .displayName = "Source B", .parameterName = "FG_SHAFTENCODERINSRC", .id = 9100, .entries = &triggerInputSourceList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Line Trigger / ExSync/Shaft Encoder A/B Filter", .displayName = "Leading Signal", .parameterName = "FG_SHAFTENCODERLEADING", .id = 9120, .entries = &shaftEncoderLeadingList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Line Trigger / ExSync/Shaft Encoder A/B Filter", .displayName = "Compensation Enable", .parameterName = "FG_SHAFTENCODER_COMPENSATION_ENABLE", .id = 200370, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Line Trigger / ExSync/Shaft Encoder A/B Filter", .displayName = "Compensation Count", .parameterName = "FG_SHAFTENCODER_COMPENSATION_COUNT", .id = 200371, .imin = 0, .imax = 1048575, .iinc = 1, .access = 7, .level = 1, .unit = "pulses"},
    {.kind = Category, .path = "Line Trigger / ExSync", .displayName = "ExSync Output"},
    {.kind = Double, .path = "Line Trigger / ExSync/ExSync Output", .displayName = "Period", .parameterName = "FG_LINEPERIODE", .id = 96, .dmin = 0.512, .dmax = 2097.144, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Double, .path = "Line Trigger / ExSync/ExSync Output", .displayName = "Exposure Time", .parameterName = "FG_LINEEXPOSURE", .id = 10030, .dmin = 0.512, .dmax = 1048, .dinc = 0.008, .access = 7, .level = 2, .unit = microseconds},
    {.kind = Enum, .path = "Line Trigger / ExSync/ExSync Output", .displayName = "Polarity", .parameterName = "FG_EXSYNCPOLARITY", .id = 8420, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Line Trigger / ExSync/ExSync Output", .displayName = "Delay->Exsync", .parameterName = "FG_LINETRIGGERDELAY", .id = 8900, .dmin = 0, .dmax = 1048.568, .dinc = 0.008, .access = 7, .level = 2, .unit = microseconds},
    {.kind = Enum, .path = "Line Trigger / ExSync", .displayName = "Line Trigger Mode", .parameterName = "FG_LINETRIGGERMODE", .id = 8102, .entries = &lineTriggerModeList, .access = 3, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Line Trigger / ExSync", .displayName = "Exsync Enable", .parameterName = "FG_EXSYNCON", .id = 8300, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Image Trigger / Flash"},
    {.kind = Category, .path = "Image Trigger / Flash", .displayName = "Image Trigger Input"},
    {.kind = Category, .path = "Image Trigger / Flash/Image Trigger Input", .displayName = "Flash"},
    {.kind = Enum, .path = "Image Trigger / Flash/Image Trigger Input/Flash", .displayName = "Flash Polarity", .parameterName = "FG_FLASH_POLARITY", .id = 24060, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Category, .path = "Image Trigger / Flash/Image Trigger Input", .displayName = "Software Trigger"},
    {.kind = Enum, .path = "Image Trigger / Flash/Image Trigger Input/Software Trigger", .displayName = "Software Trigger Pulse", .parameterName = "FG_SENDSOFTWARETRIGGER", .id = 8800, .entries = &applyList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Image Trigger / Flash/Image Trigger Input/Software Trigger", .displayName = "Software Trigger State", .parameterName = "FG_SETSOFTWARETRIGGER", .id = 8801, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Image Trigger / Flash/Image Trigger Input", .displayName = "Source", .parameterName = "FG_IMGTRIGGERINSRC", .id = 8113, .entries = &imageTriggerInputSourceList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Image Trigger / Flash/Image Trigger Input", .displayName = "Polarity", .parameterName = "FG_IMGTRIGGERINPOLARITY", .id = 8116, .entries = t.inputPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Image Trigger / Flash/Image Trigger Input", .displayName = "Gate Delay", .parameterName = "FG_IMGTRIGGERGATEDELAY", .id = 8118, .imin = 0, .imax = 65535, .iinc = 1, .access = 3, .level = 1, .unit = "lines"},
    {.kind = Double, .path = "Image Trigger / Flash/Image Trigger Input", .displayName = "Debouncing Time", .parameterName = "FG_IMGTRIGGERDEBOUNCING", .id = 110064, .dmin = 0.008, .dmax = 30, .dinc = 0.008, .access = 7, .level = 1, .unit = microseconds},
    {.kind = Int32, .path = "Image Trigger / Flash/Image Trigger Input", .displayName = "Flash Delay->Image Trigger", .parameterName = "FG_STROBEPULSEDELAY", .id = 8700, .imin = 0, .imax = 65535, .iinc = 1, .access = 3, .level = 1, .unit = "lines"},
    {.kind = Enum, .path = "Image Trigger / Flash", .displayName = "Mode", .parameterName = "FG_IMGTRIGGERMODE", .id = 8104, .entries = &imageTriggerModeList, .access = 3, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Image Trigger / Flash", .displayName = "Image Trigger Enable", .parameterName = "FG_IMGTRIGGERON", .id = 8106, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Image Trigger / Flash", .displayName = "Flash Enable", .parameterName = "FG_FLASHON", .id = 8600, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Image Trigger / Flash", .displayName = "Async Image Trigger Height", .parameterName = "FG_IMGTRIGGER_ASYNC_HEIGHT", .id = 110067, .imin = 1, .imax = 16777216, .iinc = 1, .access = 3, .level = 1, .unit = "lines"},
    {.kind = Enum, .path = "Image Trigger / Flash", .displayName = "Image Trigger is Busy", .parameterName = "FG_IMGTRIGGER_IS_BUSY", .id = 110066, .entries = t.imageTriggerBusy, .access = 1, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Signal Analyzer"},
    {.kind = Enum, .path = "Signal Analyzer", .displayName = "Signal Analyzer 0 Source", .parameterName = "FG_SIGNAL_ANALYZER_0_SOURCE", .id = 200420, .entries = t.analyzerSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Signal Analyzer", .displayName = "Signal Analyzer 0 Polarity", .parameterName = "FG_SIGNAL_ANALYZER_0_POLARITY", .id = 200421, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Signal Analyzer", .displayName = "Signal Analyzer 0 Current Period", .parameterName = "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", .id = 200422, .dmin = 0.008, .dmax = 34359738.36, .dinc = 0.008, .access = 1, .level = 1, .unit = microseconds},
    {.kind = Double, .path = "Signal Analyzer", .displayName = "Signal Analyzer 0 Max Period", .parameterName = "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", .id = 200423, .dmin = 0.008, .dmax = 34359738.36, .dinc = 0.008, .access = 1, .level = 1, .unit = microseconds},
    {.kind = Double, .path = "Signal Analyzer", .displayName = "Signal Analyzer 0 Min Period", .parameterName = "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", .id = 200424, .dmin = 0.008, .dmax = 34359738.36, .dinc = 0.008, .access = 1, .level = 1, .unit = microseconds},
    {.kind = Int32, .path = "Signal Analyzer", .displayName = "Signal Analyzer 0 Pulse Count", .parameterName = "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", .id = 200425, .imin = 0, .imax = 4294967295, .iinc = 1, .access = 1, .level = 1, .unit = microseconds},
    {.kind = Enum, .path = "Signal Analyzer", .displayName = "Signal Analyzer 1 Source", .parameterName = "FG_SIGNAL_ANALYZER_1_SOURCE", .id = 200430, .entries = t.analyzerSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Signal Analyzer", .displayName = "Signal Analyzer 1 Polarity", .parameterName = "FG_SIGNAL_ANALYZER_1_POLARITY", .id = 200431, .entries = t.signalPolarity, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Signal Analyzer", .displayName = "Signal Analyzer 1 Current Period", .parameterName = "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", .id = 200432, .dmin = 0.008, .dmax = 34359738.36, .dinc = 0.008, .access = 1, .level = 1, .unit = microseconds},
    {.kind = Double, .path = "Signal Analyzer", .displayName = "Signal Analyzer 1 Max Period", .parameterName = "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", .id = 200433, .dmin = 0.008, .dmax = 34359738.36, .dinc = 0.008, .access = 1, .level = 1, .unit = microseconds},
    {.kind = Double, .path = "Signal Analyzer", .displayName = "Signal Analyzer 1 Min Period", .parameterName = "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", .id = 200434, .dmin = 0.008, .dmax = 34359738.36, .dinc = 0.008, .access = 1, .level = 1, .unit = microseconds},
    {.kind = Int32, .path = "Signal Analyzer", .displayName = "Signal Analyzer 1 Pulse Count", .parameterName = "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", .id = 200435, .imin = 0, .imax = 4294967295, .iinc = 1, .access = 1, .level = 1, .unit = microseconds},
    // A signed 64-bit node (the host's field node): the limits as their 64-bit patterns.
    {.kind = Int64, .path = "Signal Analyzer", .displayName = "Signal Analyzer Pulse Count Difference", .parameterName = "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", .id = 200439, .imin = static_cast<uint64_t>(int64_t{-4294967296}), .imax = 4294967295, .iinc = 1, .access = 1, .level = 1, .unit = microseconds},
    {.kind = Enum, .path = "Signal Analyzer", .displayName = "Signal Analyzer Clear", .parameterName = "FG_SIGNAL_ANALYZER_CLEAR", .id = 200438, .entries = &applyList, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Overflow"},
    {.kind = Int32, .path = "Overflow", .displayName = "Buffer fill level", .parameterName = "FG_FILLLEVEL", .id = 110086, .imin = 0, .imax = 100, .iinc = 1, .access = 1, .level = 1, .unit = "%"},
    {.kind = Int32, .path = "Overflow", .displayName = "Buffer overflow", .parameterName = "FG_OVERFLOW", .id = 110087, .imin = 0, .imax = 1, .iinc = 1, .access = 1, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Image Selector"},
    {.kind = Int32, .path = "Image Selector", .displayName = "Image select period", .parameterName = "FG_IMG_SELECT_PERIOD", .id = 25110, .imin = 1, .imax = 256, .iinc = 1, .access = 7, .level = 1, .unit = "image"},
    {.kind = Int32, .path = "Image Selector", .displayName = "Image select", .parameterName = "FG_IMG_SELECT", .id = 25111, .imin = 0, .imax = 255, .iinc = 1, .access = 7, .level = 1, .unit = "image"},
};

// The colour applets' white balance, before the lookup table.
inline constexpr TreeRow whiteBalanceTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "White Balance"},
    {.kind = Double, .path = "White Balance", .displayName = "Red Gain", .parameterName = "FG_SCALINGFACTOR_RED", .id = 13000, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Blue Gain", .parameterName = "FG_SCALINGFACTOR_BLUE", .id = 13010, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Green Gain", .parameterName = "FG_SCALINGFACTOR_GREEN", .id = 13030, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
};

// The lookup table's category and its applet properties; the applet's switch, type and
// values follow.
inline constexpr TreeRow lookupTablePropertiesTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "Lookup Table"},
    {.kind = Category, .path = "Lookup Table", .displayName = "Applet Properties"},
    {.kind = Enum, .path = "Lookup Table/Applet Properties", .displayName = "LUT Implementation Type", .parameterName = "FG_LUT_IMPLEMENTATION_TYPE", .id = 300006, .entries = &lutImplementationList, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Lookup Table/Applet Properties", .displayName = "LUT In Bits", .parameterName = "FG_LUT_IN_BITS", .id = 300007, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = "bit"},
    {.kind = Int32, .path = "Lookup Table/Applet Properties", .displayName = "LUT Out Bits", .parameterName = "FG_LUT_OUT_BITS", .id = 300008, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = "bit"},
};

// The colour applets' lookup-table switch, type and one table per colour.
inline constexpr TreeRow rgbLookupTableTreeRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Enabled", .parameterName = "FG_LUT_ENABLE", .id = 12030, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = &lutTypeList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Red LUT Values", .parameterName = "FG_LUT_VALUE_RED", .id = 300009, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Green LUT Values", .parameterName = "FG_LUT_VALUE_GREEN", .id = 300010, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Blue LUT Values", .parameterName = "FG_LUT_VALUE_BLUE", .id = 300011, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
};

// The colour applets' white balance and lookup tables.
inline constexpr auto colourLookupTableTreeRows =
    joinRows(whiteBalanceTreeRows, lookupTablePropertiesTreeRows, rgbLookupTableTreeRows);

// The lookup-table files, processing, output format, camera simulator and miscellaneous:
// debug interface, board identity and status.
template <const LineScanTreeTraits& t>
inline constexpr TreeRow processingAndMiscellaneousTreeRows[] = {
    {.kind = String, .path = "Lookup Table", .displayName = "Load File", .parameterName = "FG_LUT_CUSTOM_FILE", .id = 300000, .filter = "*.lut", .access = 7, .level = 1, .unit = ""},
    {.kind = String, .path = "Lookup Table", .displayName = "Save File", .parameterName = "FG_LUT_SAVE_FILE", .id = 110021, .filter = "*.lut", .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Processing"},
    {.kind = Double, .path = "Processing", .displayName = "Offset", .parameterName = "FG_PROCESSING_OFFSET", .id = 300004, .dmin = -1, .dmax = 1, .dinc = step52, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Processing", .displayName = "Gain", .parameterName = "FG_PROCESSING_GAIN", .id = 300002, .dmin = 0, .dmax = t.limits.processingGainMax, .dinc = step52, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Processing", .displayName = "Gamma", .parameterName = "FG_PROCESSING_GAMMA", .id = 300003, .dmin = -1000, .dmax = 1000, .dinc = step52, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Processing", .displayName = "Invert", .parameterName = "FG_PROCESSING_INVERT", .id = 300005, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Output Format"},
    {.kind = Enum, .path = "Output Format", .displayName = "Output Format", .parameterName = "FG_FORMAT", .id = 700, .entries = t.format, .access = 3, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Output Format", .displayName = "Alignment", .parameterName = "FG_BITALIGNMENT", .id = 4010, .entries = &bitAlignmentList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Output Format", .displayName = "Pixel Depth", .parameterName = "FG_PIXELDEPTH", .id = 4000, .imin = 0, .imax = 128, .iinc = 1, .access = 1, .level = 1, .unit = "bit"},
    {.kind = Int32, .path = "Output Format", .displayName = "Bit Shift Right", .parameterName = "FG_CUSTOM_BIT_SHIFT_RIGHT", .id = 200396, .imin = 0, .imax = 15, .iinc = 1, .access = 7, .level = 2, .unit = "bit"},

    {.kind = Category, .path = "", .displayName = "Camera Simulator"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Image Source", .parameterName = "FG_CAMERASIMULATOR_ENABLE", .id = 30099, .entries = t.simulatorSource, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Width", .parameterName = "FG_CAMERASIMULATOR_WIDTH", .id = 30102, .imin = 1, .imax = t.limits.simulatorMaxWidth, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Line Gap", .parameterName = "FG_CAMERASIMULATOR_LINE_GAP", .id = 30105, .imin = 0, .imax = t.limits.simulatorMaxWidth, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Height", .parameterName = "FG_CAMERASIMULATOR_HEIGHT", .id = 200322, .imin = 1, .imax = 65536, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Frame Gap", .parameterName = "FG_CAMERASIMULATOR_FRAME_GAP", .id = 200325, .imin = 0, .imax = 65536, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Pattern", .parameterName = "FG_CAMERASIMULATOR_PATTERN", .id = 200326, .entries = &simulatorPatternList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Pattern Offset", .parameterName = "FG_CAMERASIMULATOR_PATTERN_OFFSET", .id = 200356, .imin = 0, .imax = 255, .iinc = 1, .access = 7, .level = 2, .unit = "pixel value"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Roll", .parameterName = "FG_CAMERASIMULATOR_ROLL", .id = 200327, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Speed Mode", .parameterName = "FG_CAMERASIMULATOR_SELECT_MODE", .id = 200328, .entries = t.simulatorSelectMode, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Camera Simulator", .displayName = "Pixel Frequency", .parameterName = "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", .id = 30106, .dmin = 0, .dmax = 4000, .dinc = step52, .access = 7, .level = 2, .unit = "MHz"},
    {.kind = Double, .path = "Camera Simulator", .displayName = "Line Rate", .parameterName = "FG_CAMERASIMULATOR_LINERATE", .id = 200329, .dmin = 0.1, .dmax = 10000000, .dinc = step52, .access = 7, .level = 2, .unit = "Hz"},
    {.kind = Double, .path = "Camera Simulator", .displayName = "Framerate", .parameterName = "FG_CAMERASIMULATOR_FRAMERATE", .id = 200352, .dmin = 0.1, .dmax = 10000000, .dinc = step52, .access = 7, .level = 2, .unit = "Hz"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Trigger Mode", .parameterName = "FG_CAMERASIMULATOR_TRIGGER_MODE", .id = 200355, .entries = &simulatorTriggerModeList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Active Parts", .parameterName = "FG_CAMERASIMULATOR_ACTIVE", .id = 30101, .imin = 1, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Passive Parts", .parameterName = "FG_CAMERASIMULATOR_PASSIVE", .id = 30100, .imin = 1, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},

    {.kind = Category, .path = "", .displayName = "Miscellaneous"},
    {.kind = Category, .path = "Miscellaneous", .displayName = "Debug"},
    {.kind = Category, .path = "Miscellaneous/Debug", .displayName = "Input"},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Input Mode", .parameterName = "FG_DEBUGINENABLE", .id = 900002, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous/Debug/Input", .displayName = "Debug File", .parameterName = "FG_DEBUGFILE", .id = 900000, .filter = "", .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Insert Image", .parameterName = "FG_DEBUGINSERT", .id = 900003, .entries = &applyList, .access = 7, .level = 1, .unit = ""},
    {.kind = UInt64, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Write Pixel", .parameterName = "FG_DEBUGWRITEPIXEL", .id = 900010, .imin = 0, .imax = 144115188075855871ULL, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Write Flag", .parameterName = "FG_DEBUGWRITEFLAG", .id = 900011, .entries = t.debugWriteFlag, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Write Ready", .parameterName = "FG_DEBUGREADY", .id = 900012, .entries = &yesNoList, .access = 1, .level = 1, .unit = ""},
    {.kind = Category, .path = "Miscellaneous/Debug", .displayName = "Output"},
    {.kind = Enum, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output Mode", .parameterName = "FG_DEBUGOUTENABLE", .id = 900004, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output XPosition", .parameterName = "FG_DEBUGOUTXPOS", .id = 900007, .imin = t.limits.minWidth, .imax = 65536, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output YPosition", .parameterName = "FG_DEBUGOUTYPOS", .id = 900008, .imin = 1, .imax = 8388607, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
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
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Temperature", .parameterName = "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", .id = 200341, .dmin = 0, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "Celsius"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Vcc Int", .parameterName = "FG_SYSTEMMONITOR_FPGA_VCC_INT", .id = 200342, .dmin = -1000, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "V"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Vcc Aux", .parameterName = "FG_SYSTEMMONITOR_FPGA_VCC_AUX", .id = 200343, .dmin = -1000, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "V"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Vcc BRAM", .parameterName = "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", .id = 200372, .dmin = -1000, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "V"},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Current Link Width", .parameterName = "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", .id = 200373, .imin = 0, .imax = 15, .iinc = 0, .access = 1, .level = 1, .unit = "lanes"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "Current Link Speed", .parameterName = "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", .id = 200374, .dmin = 0, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "GB/s"},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "PCIe Link Gen 2 Capable", .parameterName = "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", .id = 200375, .entries = &yesNoList, .access = 1, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "PCIe Link Partner Gen 2 Capable", .parameterName = "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", .id = 200376, .entries = &yesNoList, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "PCIe Trained Payload Size", .parameterName = "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", .id = 200377, .imin = 0, .imax = 15, .iinc = 0, .access = 1, .level = 1, .unit = "byte"},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "Extension Connector Present", .parameterName = "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", .id = 200378, .entries = &yesNoList, .access = 1, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "Alternative Board Detection", .parameterName = "FG_ALTERNATIVE_BOARD_DETECTION", .id = 200381, .entries = &onOffList, .access = 1, .level = 1, .unit = ""},
    {.kind = UInt64, .path = "Miscellaneous", .displayName = "FPGA DNA", .parameterName = "FG_SYSTEMMONITOR_FPGA_DNA", .id = 200349, .imin = 0, .imax = 144115188075855871ULL, .iinc = 0, .access = 1, .level = 1, .unit = ""},
    {.kind = DoubleArray, .path = "Miscellaneous", .displayName = "Channel Current", .parameterName = "FG_SYSTEMMONITOR_CHANNEL_CURRENT", .id = 200350, .dmin = -100000, .dmax = 100000, .dinc = 0, .elementCount = 2, .access = 1, .level = 1, .unit = "A"},
    {.kind = DoubleArray, .path = "Miscellaneous", .displayName = "Channel Voltage", .parameterName = "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", .id = 200351, .dmin = -100000, .dmax = 100000, .dinc = 0, .elementCount = 2, .access = 1, .level = 1, .unit = "V"},
    {.kind = Int32Array, .path = "Miscellaneous", .displayName = "Channel State", .parameterName = "FG_SYSTEMMONITOR_CHANNEL_STATE", .id = 200353, .imin = 0, .imax = 100000, .iinc = 1, .elementCount = 2, .access = 1, .level = 1, .unit = ""},
};

}  // namespace korv::applet::linescan
