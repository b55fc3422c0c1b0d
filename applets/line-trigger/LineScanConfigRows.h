#pragma once
// The configuration keys and start-up defaults the line-scan applets write out alike, as
// blocks an applet's table joins with its own rows (joinRows). A key is saved as its
// getter reports it; the note says where that value comes from when it is not the cached
// one. Keys: id, value kind, stored by the first load pass, handed to the setter by the
// second.
#include "AppletDefinition.h"
#include "LineScanParameterRows.h"
#include "AppletConfigRows.h"
#include "RowBlocks.h"

namespace korv::applet::linescan {

namespace config_columns {

using T = ConfigValueType;

}  // namespace config_columns

using namespace config_columns;

// From FG_TIMEOUT to the image selector, as every applet; the white balance and the
// lookup-table switch follow where the applet has them.
inline constexpr const auto& imageConfigKeys = blocks::imagePathConfigKeys;

// The colour applets' white balance and lookup-table switch.
inline constexpr ConfigKey rgbLookupTableConfigKeys[] = {
    {13000, T::Double, true, true},  // FG_SCALINGFACTOR_RED
    {13010, T::Double, true, true},  // FG_SCALINGFACTOR_BLUE
    {13030, T::Double, true, true},  // FG_SCALINGFACTOR_GREEN
    {12030, T::Int, true, true},  // FG_LUT_ENABLE
};

// The line trigger, shaft encoder, image trigger, signal routing, analyzers and custom
// signal events, after the lookup table.
inline constexpr ConfigKey lineTriggerConfigKeys[] = {
    {8102, T::Int, true, true},  // FG_LINETRIGGERMODE
    {8300, T::Int, true, true},  // FG_EXSYNCON
    {8112, T::Int, true, true},  // FG_LINETRIGGERINSRC
    {8115, T::Int, true, true},  // FG_LINETRIGGERINPOLARITY
    {110063, T::Double, true, true},  // FG_LINETRIGGERDEBOUNCING
    {24040, T::Int, true, true},  // FG_LINE_DOWNSCALE
    {24050, T::Int, true, true},  // FG_LINE_DOWNSCALEINIT
    {9110, T::Int, true, true},  // FG_SHAFTENCODERON
    {110065, T::Int, true, true},  // FG_SHAFTENCODERMODE
    {9100, T::Int, true, true},  // FG_SHAFTENCODERINSRC
    {9120, T::Int, true, true},  // FG_SHAFTENCODERLEADING
    {200370, T::Int, true, true},  // FG_SHAFTENCODER_COMPENSATION_ENABLE
    {200371, T::Int, true, true},  // FG_SHAFTENCODER_COMPENSATION_COUNT, read from the design
    {96, T::Double, true, true, LoadPassage::NodeMaximum},  // FG_LINEPERIODE; bounds exposure and delay
    {10030, T::Double, true, true},  // FG_LINEEXPOSURE
    {8420, T::Int, true, true},  // FG_EXSYNCPOLARITY
    {8900, T::Double, true, true},  // FG_LINETRIGGERDELAY
    {8104, T::Int, true, true},  // FG_IMGTRIGGERMODE
    {8106, T::Int, true, true},  // FG_IMGTRIGGERON
    {8600, T::Int, true, true},  // FG_FLASHON
    {110067, T::Int, true, true},  // FG_IMGTRIGGER_ASYNC_HEIGHT
    {8113, T::Int, true, true},  // FG_IMGTRIGGERINSRC
    {8116, T::Int, true, true},  // FG_IMGTRIGGERINPOLARITY
    {8118, T::Int, true, true},  // FG_IMGTRIGGERGATEDELAY
    {110064, T::Double, true, true},  // FG_IMGTRIGGERDEBOUNCING
    {24060, T::Int, true, true},  // FG_FLASH_POLARITY
    {8700, T::Int, true, true},  // FG_STROBEPULSEDELAY
    {8801, T::Int, true, true},  // FG_SETSOFTWARETRIGGER
    {200338, T::Int, true, true},  // FG_TRIGGERCAMERA_SOURCE
    {200354, T::Int, true, true},  // FG_TRIGGERCAMERA_POLARITY
    {200384, T::Int, true, true},  // FG_TRIGGEROUT_GPO_0_SOURCE, board-wide pair
    {200410, T::Int, true, true},  // FG_TRIGGEROUT_GPO_0_POLARITY, board-wide pair
    {200385, T::Int, true, true},  // FG_TRIGGEROUT_GPO_1_SOURCE, board-wide pair
    {200411, T::Int, true, true},  // FG_TRIGGEROUT_GPO_1_POLARITY, board-wide pair
    {200386, T::Int, true, true},  // FG_TRIGGEROUT_GPO_2_SOURCE, board-wide pair
    {200412, T::Int, true, true},  // FG_TRIGGEROUT_GPO_2_POLARITY, board-wide pair
    {200387, T::Int, true, true},  // FG_TRIGGEROUT_GPO_3_SOURCE, board-wide pair
    {200413, T::Int, true, true},  // FG_TRIGGEROUT_GPO_3_POLARITY, board-wide pair
    {200388, T::Int, true, true},  // FG_TRIGGEROUT_GPO_4_SOURCE, board-wide pair
    {200414, T::Int, true, true},  // FG_TRIGGEROUT_GPO_4_POLARITY, board-wide pair
    {200389, T::Int, true, true},  // FG_TRIGGEROUT_GPO_5_SOURCE, board-wide pair
    {200415, T::Int, true, true},  // FG_TRIGGEROUT_GPO_5_POLARITY, board-wide pair
    {200390, T::Int, true, true},  // FG_TRIGGEROUT_GPO_6_SOURCE, board-wide pair
    {200416, T::Int, true, true},  // FG_TRIGGEROUT_GPO_6_POLARITY, board-wide pair
    {200391, T::Int, true, true},  // FG_TRIGGEROUT_GPO_7_SOURCE, board-wide pair
    {200417, T::Int, true, true},  // FG_TRIGGEROUT_GPO_7_POLARITY, board-wide pair
    {200392, T::Int, true, true},  // FG_TRIGGEROUT_FRONT_GPO_0_SOURCE, board-wide pair
    {200418, T::Int, true, true},  // FG_TRIGGEROUT_FRONT_GPO_0_POLARITY, board-wide pair
    {200393, T::Int, true, true},  // FG_TRIGGEROUT_FRONT_GPO_1_SOURCE, board-wide pair
    {200419, T::Int, true, true},  // FG_TRIGGEROUT_FRONT_GPO_1_POLARITY, board-wide pair
    {14020, T::Int, true, true},  // FG_DIGIO_OUTPUT, computed
    {14010, T::Int, false, false},  // FG_DIGIO_INPUT, read from the design
    {200420, T::Int, true, true},  // FG_SIGNAL_ANALYZER_0_SOURCE, board-wide pair
    {200421, T::Int, true, true},  // FG_SIGNAL_ANALYZER_0_POLARITY, board-wide pair
    {200422, T::Double, false, false},  // FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT, read from the design
    {200423, T::Double, false, false},  // FG_SIGNAL_ANALYZER_0_PERIOD_MAX, read from the design
    {200424, T::Double, false, false},  // FG_SIGNAL_ANALYZER_0_PERIOD_MIN, read from the design
    {200425, T::Int, false, false},  // FG_SIGNAL_ANALYZER_0_PULSE_COUNT, read from the design
    {200430, T::Int, true, true},  // FG_SIGNAL_ANALYZER_1_SOURCE, board-wide pair
    {200431, T::Int, true, true},  // FG_SIGNAL_ANALYZER_1_POLARITY, board-wide pair
    {200432, T::Double, false, false},  // FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT, read from the design
    {200433, T::Double, false, false},  // FG_SIGNAL_ANALYZER_1_PERIOD_MAX, read from the design
    {200434, T::Double, false, false},  // FG_SIGNAL_ANALYZER_1_PERIOD_MIN, read from the design
    {200435, T::Int, false, false},  // FG_SIGNAL_ANALYZER_1_PULSE_COUNT, read from the design
    // Written as a signed 64-bit number; never loaded.
    {200439, T::Int64, false, false},  // FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE, read from the design
    {200438, T::Int, true, true},  // FG_SIGNAL_ANALYZER_CLEAR
    {200440, T::Int, true, true},  // FG_CUSTOM_SIGNAL_EVENT_0_SOURCE, board-wide pair
    {200441, T::Int, true, true},  // FG_CUSTOM_SIGNAL_EVENT_0_POLARITY, board-wide pair
    {200442, T::Int, true, true},  // FG_CUSTOM_SIGNAL_EVENT_1_SOURCE, board-wide pair
    {200443, T::Int, true, true},  // FG_CUSTOM_SIGNAL_EVENT_1_POLARITY, board-wide pair
};

// From FG_LUT_TYPE to the custom signal events.
inline constexpr auto lutAndTriggerConfigKeys = joinRows(blocks::lutProcessingConfigKeys, lineTriggerConfigKeys);

// Start-up defaults from FG_TIMEOUT to the image selector, in call order, as every applet.
template <const ImageFormats& formats>
inline constexpr const auto& imageDefaults = blocks::imagePathDefaults<formats>;

// The colour applets' white balance and lookup-table switch.
inline constexpr DefaultValue rgbLookupTableDefaults[] = {
    {.id = 13000, .value = 1.0},  // FG_SCALINGFACTOR_RED
    {.id = 13010, .value = 1.0},  // FG_SCALINGFACTOR_BLUE
    {.id = 13030, .value = 1.0},  // FG_SCALINGFACTOR_GREEN
    {.id = 12030, .value = 0},  // FG_LUT_ENABLE
};

// From FG_LUT_TYPE to the software trigger; the camera trigger source follows, per
// camera where there are two.
inline constexpr DefaultValue lutAndTriggerDefaults[] = {
    {.id = 110017, .value = 3},  // FG_LUT_TYPE
    {.id = 8102, .value = 1},  // FG_LINETRIGGERMODE
    {.id = 8300, .value = 1},  // FG_EXSYNCON
    {.id = 8112, .value = 1},  // FG_LINETRIGGERINSRC
    {.id = 8115, .value = 0},  // FG_LINETRIGGERINPOLARITY
    {.id = 110063, .value = 0.112},  // FG_LINETRIGGERDEBOUNCING
    {.id = 24040, .value = 1},  // FG_LINE_DOWNSCALE
    {.id = 24050, .value = 1},  // FG_LINE_DOWNSCALEINIT
    {.id = 9110, .value = 0},  // FG_SHAFTENCODERON
    {.id = 110065, .value = 1},  // FG_SHAFTENCODERMODE
    {.id = 9100, .value = 2},  // FG_SHAFTENCODERINSRC
    {.id = 9120, .value = 0},  // FG_SHAFTENCODERLEADING
    {.id = 200370, .value = 1},  // FG_SHAFTENCODER_COMPENSATION_ENABLE
    {.id = 200371, .value = 0},  // FG_SHAFTENCODER_COMPENSATION_COUNT
    {.id = 96, .value = 200.0},  // FG_LINEPERIODE
    {.id = 10030, .value = 19.0},  // FG_LINEEXPOSURE
    {.id = 8420, .value = 1},  // FG_EXSYNCPOLARITY
    {.id = 8900, .value = 0.0},  // FG_LINETRIGGERDELAY
    {.id = 8104, .value = 0},  // FG_IMGTRIGGERMODE
    {.id = 8106, .value = 1},  // FG_IMGTRIGGERON
    {.id = 8600, .value = 1},  // FG_FLASHON
    {.id = 110067, .value = 1024},  // FG_IMGTRIGGER_ASYNC_HEIGHT
    {.id = 8113, .value = 0},  // FG_IMGTRIGGERINSRC
    {.id = 8116, .value = 0},  // FG_IMGTRIGGERINPOLARITY
    {.id = 8118, .value = 0},  // FG_IMGTRIGGERGATEDELAY
    {.id = 110064, .value = 0.112},  // FG_IMGTRIGGERDEBOUNCING
    {.id = 24060, .value = 1},  // FG_FLASH_POLARITY
    {.id = 8700, .value = 0},  // FG_STROBEPULSEDELAY
    {.id = 8801, .value = 0},  // FG_SETSOFTWARETRIGGER
};

// The camera trigger source: on a two-camera applet each camera's trigger starts on its
// own ExSync, process 0 then process 1.
inline constexpr DefaultValue twoCameraTriggerDefaults[] = {
    {.id = 200338, .value = 2000, .process = 0},  // FG_TRIGGERCAMERA_SOURCE
    {.id = 200338, .value = 2010, .process = 1},  // FG_TRIGGERCAMERA_SOURCE
};
inline constexpr DefaultValue oneCameraTriggerDefaults[] = {
    {.id = 200338, .value = 2000},  // FG_TRIGGERCAMERA_SOURCE
};

// The signal routing, analyzers and custom signal events after the camera trigger source.
template <const GpoStartSources& gpo>
inline constexpr DefaultValue signalRoutingDefaults[] = {
    {.id = 200354, .value = 1},  // FG_TRIGGERCAMERA_POLARITY
    {.id = 200384, .value = 2002},  // FG_TRIGGEROUT_GPO_0_SOURCE
    {.id = 200410, .value = 1},  // FG_TRIGGEROUT_GPO_0_POLARITY
    {.id = 200385, .value = 2001},  // FG_TRIGGEROUT_GPO_1_SOURCE
    {.id = 200411, .value = 1},  // FG_TRIGGEROUT_GPO_1_POLARITY
    {.id = 200386, .value = 2000},  // FG_TRIGGEROUT_GPO_2_SOURCE
    {.id = 200412, .value = 1},  // FG_TRIGGEROUT_GPO_2_POLARITY
    {.id = 200387, .value = 5},  // FG_TRIGGEROUT_GPO_3_SOURCE
    {.id = 200413, .value = 1},  // FG_TRIGGEROUT_GPO_3_POLARITY
    {.id = 200388, .value = gpo.gpo4},  // FG_TRIGGEROUT_GPO_4_SOURCE
    {.id = 200414, .value = 1},  // FG_TRIGGEROUT_GPO_4_POLARITY
    {.id = 200389, .value = gpo.gpo5},  // FG_TRIGGEROUT_GPO_5_SOURCE
    {.id = 200415, .value = 1},  // FG_TRIGGEROUT_GPO_5_POLARITY
    {.id = 200390, .value = gpo.gpo6},  // FG_TRIGGEROUT_GPO_6_SOURCE
    {.id = 200416, .value = 1},  // FG_TRIGGEROUT_GPO_6_POLARITY
    {.id = 200391, .value = 5},  // FG_TRIGGEROUT_GPO_7_SOURCE
    {.id = 200417, .value = 1},  // FG_TRIGGEROUT_GPO_7_POLARITY
    {.id = 200392, .value = 2002},  // FG_TRIGGEROUT_FRONT_GPO_0_SOURCE
    {.id = 200418, .value = 1},  // FG_TRIGGEROUT_FRONT_GPO_0_POLARITY
    {.id = 200393, .value = 2001},  // FG_TRIGGEROUT_FRONT_GPO_1_SOURCE
    {.id = 200419, .value = 1},  // FG_TRIGGEROUT_FRONT_GPO_1_POLARITY
    {.id = 14020, .value = 3},  // FG_DIGIO_OUTPUT
    {.id = 200420, .value = 2000},  // FG_SIGNAL_ANALYZER_0_SOURCE
    {.id = 200421, .value = 1},  // FG_SIGNAL_ANALYZER_0_POLARITY
    {.id = 200430, .value = 2100},  // FG_SIGNAL_ANALYZER_1_SOURCE
    {.id = 200431, .value = 1},  // FG_SIGNAL_ANALYZER_1_POLARITY
    {.id = 200438, .value = 1},  // FG_SIGNAL_ANALYZER_CLEAR
    {.id = 200440, .value = 2000},  // FG_CUSTOM_SIGNAL_EVENT_0_SOURCE
    {.id = 200441, .value = 1},  // FG_CUSTOM_SIGNAL_EVENT_0_POLARITY
    {.id = 200442, .value = 2002},  // FG_CUSTOM_SIGNAL_EVENT_1_SOURCE
    {.id = 200443, .value = 1},  // FG_CUSTOM_SIGNAL_EVENT_1_POLARITY
};

}  // namespace korv::applet::linescan
