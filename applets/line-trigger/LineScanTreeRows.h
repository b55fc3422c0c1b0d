#pragma once
// The parameter-information tree rows the line-scan applets create alike, in creation
// order, as blocks an applet's tree joins with its own rows (joinRows). Within a category
// its sub-categories come first, each followed by its own rows, then the category's own
// nodes. Some category names hold a '/' ("Digital I/O"); a path joins the names with '/'
// all the same and is only ever compared whole.
#include <cstdint>

#include "AppletDefinition.h"
#include "AppletTreeRows.h"
#include "LineScanEntryTables.h"
#include "RowBlocks.h"

namespace korv::applet::linescan {

namespace tree_columns {

using enum TreeNodeKind;
using namespace linescan_entries;

inline constexpr double step52 = 0x1p-52;
inline constexpr const char* microseconds = "\xB5" "s";  // Latin-1 micro sign

}  // namespace tree_columns

// The ROI's granularity and a few limits of the design.
struct LineScanTreeLimits {
    uint64_t minWidth;           // sensor width, ROI width, debug output X position
    uint64_t widthStep;          // ROI width and X offset
    uint64_t simulatorMaxWidth;  // camera simulator width and line gap
    double processingGainMax;
};

// What the applets' trees differ in: the lists of their own names or of their camera
// count, the ROI's granularity and a few limits of the design.
struct LineScanTreeTraits {
    const EntryList* pixelFormat;
    const EntryList* cxpTriggerPacketMode;
    const EntryList* format;
    const EntryList* debugWriteFlag;
    const EntryList* simulatorSource;
    const EntryList* simulatorSelectMode;
    const EntryList* inputPolarity;
    const EntryList* signalPolarity;
    const EntryList* imageTriggerBusy;
    const EntryList* outputSource;    // camera trigger, GPOs, front GPOs
    const EntryList* analyzerSource;  // signal analyzers, custom signal events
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

// Digital I/O, line trigger, image trigger and signal analyzers.
template <const LineScanTreeTraits& t>
inline constexpr TreeRow lineTriggerTreeRows[] = {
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
};

// The same, then the overflow and the image selector, as every applet.
template <const LineScanTreeTraits& t>
inline constexpr auto triggerTreeRows = joinRows(lineTriggerTreeRows<t>, blocks::overflowAndImageSelectorTreeRows);

// The lists every line-scan applet names alike, for the tree rows every applet shares.
inline constexpr blocks::TreeLists lineScanTreeLists{
    .yesNo = &yesNoList,
    .onOff = &onOffList,
    .apply = &applyList,
    .bitAlignment = &bitAlignmentList,
    .simulatorPattern = &simulatorPatternList,
    .simulatorTriggerMode = &simulatorTriggerModeList,
    .lutType = &lutTypeList,
    .lutImplementation = &lutImplementationList,
};

// The colour applets' white balance, before the lookup table.
inline constexpr const auto& whiteBalanceTreeRows = blocks::rgbWhiteBalanceTreeRows;

// The lookup table's category and its applet properties; the applet's switch, type and
// values follow.
inline constexpr const auto& lookupTablePropertiesTreeRows = blocks::lutPropertiesTreeRows<lineScanTreeLists>;

// The colour applets' lookup-table switch, type and one table per colour.
inline constexpr const auto& rgbLookupTableTreeRows = blocks::rgbLutTreeRows<lineScanTreeLists>;

// The colour applets' white balance and lookup tables.
inline constexpr auto colourLookupTableTreeRows =
    joinRows(whiteBalanceTreeRows, lookupTablePropertiesTreeRows, rgbLookupTableTreeRows);

// The entry lists and limit the tree rows every applet shares take from a line-scan applet.
template <const LineScanTreeTraits& t>
inline constexpr blocks::TreeLists sharedTreeLists = [] {
    blocks::TreeLists lists = lineScanTreeLists;
    lists.lineFrame = t.debugWriteFlag;
    lists.format = t.format;
    lists.imageSource = t.simulatorSource;
    lists.simulatorSpeedMode = t.simulatorSelectMode;
    lists.processingGainMax = t.limits.processingGainMax;
    return lists;
}();

// The camera simulator's line width and gap, up to the design's limit.
template <const LineScanTreeTraits& t>
inline constexpr TreeRow simulatorLineTreeRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Width", .parameterName = "FG_CAMERASIMULATOR_WIDTH", .id = 30102, .imin = 1, .imax = t.limits.simulatorMaxWidth, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Line Gap", .parameterName = "FG_CAMERASIMULATOR_LINE_GAP", .id = 30105, .imin = 0, .imax = t.limits.simulatorMaxWidth, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
};

// The debug output position, from the ROI's least width.
template <const LineScanTreeTraits& t>
inline constexpr TreeRow debugOutputPositionTreeRows[] = {
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output XPosition", .parameterName = "FG_DEBUGOUTXPOS", .id = 900007, .imin = t.limits.minWidth, .imax = 65536, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output YPosition", .parameterName = "FG_DEBUGOUTYPOS", .id = 900008, .imin = 1, .imax = 8388607, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
};

// The lookup-table files, processing, output format, camera simulator and miscellaneous:
// debug interface, board identity and status.
template <const LineScanTreeTraits& t>
inline constexpr auto processingAndMiscellaneousTreeRows =
    joinRows(blocks::lutFileProcessingAndFormatTreeRows<sharedTreeLists<t>>, simulatorLineTreeRows<t>,
             blocks::simulatorTreeRows<sharedTreeLists<t>>, blocks::simulatorPartsTreeRows,
             blocks::debugInputTreeRows<sharedTreeLists<t>>, debugOutputPositionTreeRows<t>,
             blocks::debugSourceAndBoardTreeRows<sharedTreeLists<t>>);

}  // namespace korv::applet::linescan
