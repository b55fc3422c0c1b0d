#pragma once
// Configuration keys and start-up defaults that the area applets list alike, each run once. An
// applet's tables join them in file and call order (see joinRows).
#include "AppletDefinition.h"
#include "AreaImageDefaults.h"
#include "AreaOutputSources.h"
#include "RowBlocks.h"

namespace korv::area {

using ConfigType = applet::ConfigValueType;

// Every area applet's port section up to the image selector, in file order.
inline constexpr applet::ConfigKey imagePathConfigKeys[] = {
    {600, ConfigType::Int, true, true},  // FG_TIMEOUT
    {900001, ConfigType::Int, false, false},  // FG_DEBUGSOURCE
    {900002, ConfigType::Int, false, false},  // FG_DEBUGINENABLE
    {900000, ConfigType::Text, true, true},  // FG_DEBUGFILE
    {900004, ConfigType::Int, false, false},  // FG_DEBUGOUTENABLE
    {200368, ConfigType::Int, true, true},  // FG_PIXELFORMAT
    {200369, ConfigType::Int, true, true},  // FG_CXP_TRIGGER_PACKET_MODE
    {300112, ConfigType::Int, true, true},  // FG_VANTAGEPOINT
    {200220, ConfigType::Int, true, true},  // FG_SENSORWIDTH
    {200221, ConfigType::Int, true, true},  // FG_SENSORHEIGHT
    {100, ConfigType::Int, true, true},  // FG_WIDTH
    {200, ConfigType::Int, true, true},  // FG_HEIGHT
    {300, ConfigType::Int, true, true},  // FG_XOFFSET
    {400, ConfigType::Int, true, true},  // FG_YOFFSET
    {700, ConfigType::Int, true, true},  // FG_FORMAT
    {4010, ConfigType::Int, true, true},  // FG_BITALIGNMENT
    {200396, ConfigType::Int, true, true},  // FG_CUSTOM_BIT_SHIFT_RIGHT
    {30099, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_ENABLE
    {30102, ConfigType::Int, true, false},  // FG_CAMERASIMULATOR_WIDTH
    {30105, ConfigType::Int, true, false},  // FG_CAMERASIMULATOR_LINE_GAP
    {200322, ConfigType::Int, true, false},  // FG_CAMERASIMULATOR_HEIGHT
    {200325, ConfigType::Int, true, false},  // FG_CAMERASIMULATOR_FRAME_GAP
    {200326, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_PATTERN
    {200356, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_PATTERN_OFFSET
    {200327, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_ROLL
    {200328, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_SELECT_MODE
    {30106, ConfigType::Double, true, false},  // FG_CAMERASIMULATOR_PIXEL_FREQUENCY
    {200329, ConfigType::Double, true, false},  // FG_CAMERASIMULATOR_LINERATE
    {200352, ConfigType::Double, true, false},  // FG_CAMERASIMULATOR_FRAMERATE
    {200355, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_TRIGGER_MODE
    {30101, ConfigType::Int, false, false},  // FG_CAMERASIMULATOR_ACTIVE
    {30100, ConfigType::Int, false, false},  // FG_CAMERASIMULATOR_PASSIVE
    {25110, ConfigType::Int, true, true},  // FG_IMG_SELECT_PERIOD
    {25111, ConfigType::Int, true, true},  // FG_IMG_SELECT
};

// The lookup-table switch (RGB applets and the two-camera gray one), ahead of its type.
inline constexpr applet::ConfigKey lutSwitchConfigKeys[] = {
    {12030, ConfigType::Int, true, true},  // FG_LUT_ENABLE
};

// Lookup-table type, file and processing.
inline constexpr applet::ConfigKey lutProcessingConfigKeys[] = {
    {110017, ConfigType::Int, true, true},  // FG_LUT_TYPE
    {300000, ConfigType::Text, true, false},  // FG_LUT_CUSTOM_FILE
    {300004, ConfigType::Double, true, false},  // FG_PROCESSING_OFFSET
    {300002, ConfigType::Double, true, false},  // FG_PROCESSING_GAIN
    {300003, ConfigType::Double, true, false},  // FG_PROCESSING_GAMMA
    {300005, ConfigType::Int, true, false},  // FG_PROCESSING_INVERT
};

// White balance of the Bayer applets, green first.
inline constexpr applet::ConfigKey bayerWhiteBalanceConfigKeys[] = {
    {13030, ConfigType::Double, true, true},  // FG_SCALINGFACTOR_GREEN
    {13000, ConfigType::Double, true, true},  // FG_SCALINGFACTOR_RED
    {13010, ConfigType::Double, true, true},  // FG_SCALINGFACTOR_BLUE
};

// White balance of the RGB applets, red first.
inline constexpr applet::ConfigKey rgbWhiteBalanceConfigKeys[] = {
    {13000, ConfigType::Double, true, true},  // FG_SCALINGFACTOR_RED
    {13010, ConfigType::Double, true, true},  // FG_SCALINGFACTOR_BLUE
    {13030, ConfigType::Double, true, true},  // FG_SCALINGFACTOR_GREEN
};

// Every area applet's trigger keys, last in the port section.
inline constexpr applet::ConfigKey areaTriggerConfigKeys[] = {
    {300200, ConfigType::Int, false, true},  // FG_AREATRIGGERMODE
    {300201, ConfigType::Int, false, true},  // FG_TRIGGERSTATE
    {90, ConfigType::Double, true, true},  // FG_TRIGGER_FRAMESPERSECOND
    {300204, ConfigType::Double, true, true},  // FG_TRIGGERIN_DEBOUNCE
    {8110, ConfigType::Int, true, true},  // FG_TRIGGERIN_SRC
    {8116, ConfigType::Int, true, true},  // FG_TRIGGERIN_POLARITY
    {300205, ConfigType::Int, true, true},  // FG_TRIGGERIN_DOWNSCALE
    {300206, ConfigType::Int, true, true},  // FG_TRIGGERIN_DOWNSCALE_PHASE
    {200398, ConfigType::Int, true, true},  // FG_TRIGGERIN_STATS_SOURCE
    {200399, ConfigType::Int, true, true},  // FG_TRIGGERIN_STATS_POLARITY
    {300213, ConfigType::Int, true, true},  // FG_TRIGGER_MULTIPLY_PULSES
    {300214, ConfigType::Int, true, true},  // FG_TRIGGERQUEUE_MODE
    {300240, ConfigType::Int, true, true},  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
    {300241, ConfigType::Int, true, true},  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD
    {300216, ConfigType::Int, true, true},  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE
    {300217, ConfigType::Int, true, true},  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE
    {300218, ConfigType::Double, true, true},  // FG_TRIGGER_PULSEFORMGEN0_DELAY
    {300219, ConfigType::Double, true, true},  // FG_TRIGGER_PULSEFORMGEN0_WIDTH
    {300220, ConfigType::Int, true, true},  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE
    {300221, ConfigType::Int, true, true},  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE
    {300222, ConfigType::Double, true, true},  // FG_TRIGGER_PULSEFORMGEN1_DELAY
    {300223, ConfigType::Double, true, true},  // FG_TRIGGER_PULSEFORMGEN1_WIDTH
    {300224, ConfigType::Int, true, true},  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE
    {300225, ConfigType::Int, true, true},  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE
    {300226, ConfigType::Double, true, true},  // FG_TRIGGER_PULSEFORMGEN2_DELAY
    {300227, ConfigType::Double, true, true},  // FG_TRIGGER_PULSEFORMGEN2_WIDTH
    {300228, ConfigType::Int, true, true},  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE
    {300229, ConfigType::Int, true, true},  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE
    {300230, ConfigType::Double, true, true},  // FG_TRIGGER_PULSEFORMGEN3_DELAY
    {300231, ConfigType::Double, true, true},  // FG_TRIGGER_PULSEFORMGEN3_WIDTH
    {200338, ConfigType::Int, true, true},  // FG_TRIGGERCAMERA_OUT_SELECT
    {200330, ConfigType::Int, true, true},  // FG_TRIGGERCAMERA_GPO0
    {200331, ConfigType::Int, true, true},  // FG_TRIGGERCAMERA_GPO1
    {200332, ConfigType::Int, true, true},  // FG_TRIGGERCAMERA_GPO2
    {200333, ConfigType::Int, true, true},  // FG_TRIGGERCAMERA_GPO3
    {200334, ConfigType::Int, true, true},  // FG_TRIGGERCAMERA_GPO4
    {200335, ConfigType::Int, true, true},  // FG_TRIGGERCAMERA_GPO5
    {200336, ConfigType::Int, true, true},  // FG_TRIGGERCAMERA_GPO6
    {200337, ConfigType::Int, true, true},  // FG_TRIGGERCAMERA_GPO7
    {200384, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_GPO_0
    {200385, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_GPO_1
    {200386, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_GPO_2
    {200387, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_GPO_3
    {200388, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_GPO_4
    {200389, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_GPO_5
    {200390, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_GPO_6
    {200391, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_GPO_7
    {200392, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_FRONT_GPO_0
    {200393, ConfigType::Int, true, true},  // FG_TRIGGEROUT_SELECT_FRONT_GPO_1
    {300236, ConfigType::Int, true, true},  // FG_TRIGGEROUT_STATS_SOURCE
    {300242, ConfigType::Int, true, true},  // FG_TRIGGER_OUTPUT_EVENT_SELECT
};

// Lookup table, processing and white balance of every Bayer area applet.
inline constexpr auto bayerLutConfigKeys = applet::joinRows(lutProcessingConfigKeys, bayerWhiteBalanceConfigKeys);

// Lookup-table switch, lookup table, processing and white balance of every RGB area applet.
inline constexpr auto rgbLutConfigKeys = applet::joinRows(lutSwitchConfigKeys, lutProcessingConfigKeys,
                                                          rgbWhiteBalanceConfigKeys);

// Every area applet's timeout, debug file and image path at start-up, up to the image selector; the
// pixel and output formats follow the camera's colour.
template <const ImageDefaults& d>
inline constexpr applet::DefaultValue imagePathDefaults[] = {
    {.id = 600, .value = 1000000},  // FG_TIMEOUT
    {.id = 900000, .value = 0, .text = ""},  // FG_DEBUGFILE
    {.id = 200368, .value = d.pixelFormat},  // FG_PIXELFORMAT
    {.id = 200369, .value = 0},  // FG_CXP_TRIGGER_PACKET_MODE
    {.id = 300112, .value = 0},  // FG_VANTAGEPOINT
    {.id = 200220, .value = 1024},  // FG_SENSORWIDTH
    {.id = 200221, .value = 1024},  // FG_SENSORHEIGHT
    {.id = 100, .value = 1024},  // FG_WIDTH
    {.id = 200, .value = 1024},  // FG_HEIGHT
    {.id = 300, .value = 0},  // FG_XOFFSET
    {.id = 400, .value = 0},  // FG_YOFFSET
    {.id = 700, .value = d.format},  // FG_FORMAT
    {.id = 4010, .value = 1},  // FG_BITALIGNMENT
    {.id = 200396, .value = 0},  // FG_CUSTOM_BIT_SHIFT_RIGHT
    {.id = 30099, .value = 0},  // FG_CAMERASIMULATOR_ENABLE
    {.id = 200326, .value = 3},  // FG_CAMERASIMULATOR_PATTERN
    {.id = 200356, .value = 0},  // FG_CAMERASIMULATOR_PATTERN_OFFSET
    {.id = 200327, .value = 1},  // FG_CAMERASIMULATOR_ROLL
    {.id = 200328, .value = 2},  // FG_CAMERASIMULATOR_SELECT_MODE
    {.id = 200355, .value = 0},  // FG_CAMERASIMULATOR_TRIGGER_MODE
    {.id = 25110, .value = 1},  // FG_IMG_SELECT_PERIOD
    {.id = 25111, .value = 0},  // FG_IMG_SELECT
};

// The lookup-table switch (RGB applets and the two-camera gray one).
inline constexpr applet::DefaultValue lutSwitchDefaults[] = {
    {.id = 12030, .value = 0},  // FG_LUT_ENABLE
};

// The lookup-table type.
inline constexpr applet::DefaultValue lutTypeDefaults[] = {
    {.id = 110017, .value = 3},  // FG_LUT_TYPE
};

// White balance of the Bayer applets, green first.
inline constexpr applet::DefaultValue bayerWhiteBalanceDefaults[] = {
    {.id = 13030, .value = 1.0},  // FG_SCALINGFACTOR_GREEN
    {.id = 13000, .value = 1.0},  // FG_SCALINGFACTOR_RED
    {.id = 13010, .value = 1.0},  // FG_SCALINGFACTOR_BLUE
};

// White balance of the RGB applets, red first.
inline constexpr applet::DefaultValue rgbWhiteBalanceDefaults[] = {
    {.id = 13000, .value = 1.0},  // FG_SCALINGFACTOR_RED
    {.id = 13010, .value = 1.0},  // FG_SCALINGFACTOR_BLUE
    {.id = 13030, .value = 1.0},  // FG_SCALINGFACTOR_GREEN
};

// Every area applet's trigger at start-up, last; the sources of three outputs differ by camera count.
template <const OutputSources& s>
inline constexpr applet::DefaultValue areaTriggerDefaults[] = {
    {.id = 300200, .value = 1},  // FG_AREATRIGGERMODE
    {.id = 300201, .value = 2},  // FG_TRIGGERSTATE
    {.id = 90, .value = 8.0},  // FG_TRIGGER_FRAMESPERSECOND
    {.id = 300204, .value = 1.0},  // FG_TRIGGERIN_DEBOUNCE
    {.id = 8110, .value = 0},  // FG_TRIGGERIN_SRC
    {.id = 8116, .value = 0},  // FG_TRIGGERIN_POLARITY
    {.id = 300205, .value = 1},  // FG_TRIGGERIN_DOWNSCALE
    {.id = 300206, .value = 0},  // FG_TRIGGERIN_DOWNSCALE_PHASE
    {.id = 200398, .value = 0},  // FG_TRIGGERIN_STATS_SOURCE
    {.id = 200399, .value = 0},  // FG_TRIGGERIN_STATS_POLARITY
    {.id = 300208, .value = 1},  // FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR
    {.id = 300213, .value = 1},  // FG_TRIGGER_MULTIPLY_PULSES
    {.id = 300214, .value = 0},  // FG_TRIGGERQUEUE_MODE
    {.id = 300240, .value = 2047},  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
    {.id = 300241, .value = 2},  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD
    {.id = 300216, .value = 1},  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE
    {.id = 300217, .value = 0},  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE
    {.id = 300218, .value = 0.0},  // FG_TRIGGER_PULSEFORMGEN0_DELAY
    {.id = 300219, .value = 4.0},  // FG_TRIGGER_PULSEFORMGEN0_WIDTH
    {.id = 300220, .value = 1},  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE
    {.id = 300221, .value = 0},  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE
    {.id = 300222, .value = 0.0},  // FG_TRIGGER_PULSEFORMGEN1_DELAY
    {.id = 300223, .value = 4.0},  // FG_TRIGGER_PULSEFORMGEN1_WIDTH
    {.id = 300224, .value = 1},  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE
    {.id = 300225, .value = 0},  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE
    {.id = 300226, .value = 0.0},  // FG_TRIGGER_PULSEFORMGEN2_DELAY
    {.id = 300227, .value = 4.0},  // FG_TRIGGER_PULSEFORMGEN2_WIDTH
    {.id = 300228, .value = 1},  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE
    {.id = 300229, .value = 0},  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE
    {.id = 300230, .value = 0.0},  // FG_TRIGGER_PULSEFORMGEN3_DELAY
    {.id = 300231, .value = 4.0},  // FG_TRIGGER_PULSEFORMGEN3_WIDTH
    {.id = 200338, .value = 0},  // FG_TRIGGERCAMERA_OUT_SELECT
    {.id = 200330, .value = 4},  // FG_TRIGGERCAMERA_GPO0
    {.id = 200331, .value = 4},  // FG_TRIGGERCAMERA_GPO1
    {.id = 200332, .value = 4},  // FG_TRIGGERCAMERA_GPO2
    {.id = 200333, .value = 4},  // FG_TRIGGERCAMERA_GPO3
    {.id = 200334, .value = 4},  // FG_TRIGGERCAMERA_GPO4
    {.id = 200335, .value = 4},  // FG_TRIGGERCAMERA_GPO5
    {.id = 200336, .value = 4},  // FG_TRIGGERCAMERA_GPO6
    {.id = 200337, .value = 4},  // FG_TRIGGERCAMERA_GPO7
    {.id = 200384, .value = 60},  // FG_TRIGGEROUT_SELECT_GPO_0
    {.id = 200385, .value = 61},  // FG_TRIGGEROUT_SELECT_GPO_1
    {.id = 200386, .value = 5},  // FG_TRIGGEROUT_SELECT_GPO_2
    {.id = 200387, .value = 5},  // FG_TRIGGEROUT_SELECT_GPO_3
    {.id = 200388, .value = s.gpo4},  // FG_TRIGGEROUT_SELECT_GPO_4
    {.id = 200389, .value = s.gpo5},  // FG_TRIGGEROUT_SELECT_GPO_5
    {.id = 200390, .value = 5},  // FG_TRIGGEROUT_SELECT_GPO_6
    {.id = 200391, .value = 5},  // FG_TRIGGEROUT_SELECT_GPO_7
    {.id = 200392, .value = 60},  // FG_TRIGGEROUT_SELECT_FRONT_GPO_0
    {.id = 200393, .value = s.frontGpo1},  // FG_TRIGGEROUT_SELECT_FRONT_GPO_1
    {.id = 300236, .value = 0},  // FG_TRIGGEROUT_STATS_SOURCE
    {.id = 300242, .value = 0},  // FG_TRIGGER_OUTPUT_EVENT_SELECT
};

// Lookup table and white balance of every Bayer area applet at start-up.
inline constexpr auto bayerLutDefaults = applet::joinRows(lutTypeDefaults, bayerWhiteBalanceDefaults);

// Lookup-table switch, lookup table and white balance of every RGB area applet at start-up.
inline constexpr auto rgbLutDefaults = applet::joinRows(lutSwitchDefaults, lutTypeDefaults, rgbWhiteBalanceDefaults);

}  // namespace korv::area
