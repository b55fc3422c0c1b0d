#pragma once
// Configuration keys and start-up defaults that every applet, area and line scan alike, writes out
// the same, each run once. An applet's tables join them with its family's and its own rows in file
// and call order (see joinRows). Keys: id, value kind, stored by the first load pass, handed to the
// setter by the second; the note says where a saved value comes from when it is not the cached one.
#include "AppletDefinition.h"
#include "ImageStart.h"

namespace korv::applet::blocks {

using ConfigType = ConfigValueType;

// Every applet's port section from FG_TIMEOUT to the image selector, in file order.
inline constexpr ConfigKey imagePathConfigKeys[] = {
    {600, ConfigType::Int, true, true},  // FG_TIMEOUT
    {900001, ConfigType::Int, false, false},  // FG_DEBUGSOURCE
    {900002, ConfigType::Int, false, false},  // FG_DEBUGINENABLE, read from the design
    {900000, ConfigType::Text, true, true},  // FG_DEBUGFILE, read from the design
    {900004, ConfigType::Int, false, false},  // FG_DEBUGOUTENABLE, read from the design
    {200368, ConfigType::Int, true, true},  // FG_PIXELFORMAT
    {200369, ConfigType::Int, true, true},  // FG_CXP_TRIGGER_PACKET_MODE
    {300112, ConfigType::Int, true, true, LoadPassage::Zero},  // FG_VANTAGEPOINT; top-left bounds least
    {200220, ConfigType::Int, true, true},  // FG_SENSORWIDTH
    {200221, ConfigType::Int, true, true},  // FG_SENSORHEIGHT
    {100, ConfigType::Int, true, true},  // FG_WIDTH
    {200, ConfigType::Int, true, true},  // FG_HEIGHT
    {300, ConfigType::Int, true, true},  // FG_XOFFSET
    {400, ConfigType::Int, true, true},  // FG_YOFFSET
    {700, ConfigType::Int, true, true, LoadPassage::WidestFormat},  // FG_FORMAT; the widest takes any shift
    {4010, ConfigType::Int, true, true},  // FG_BITALIGNMENT
    {200396, ConfigType::Int, true, true},  // FG_CUSTOM_BIT_SHIFT_RIGHT
    {30099, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_ENABLE
    {30102, ConfigType::Int, true, false},  // FG_CAMERASIMULATOR_WIDTH, value in effect
    {30105, ConfigType::Int, true, false},  // FG_CAMERASIMULATOR_LINE_GAP, value in effect
    {200322, ConfigType::Int, true, false},  // FG_CAMERASIMULATOR_HEIGHT
    {200325, ConfigType::Int, true, false},  // FG_CAMERASIMULATOR_FRAME_GAP, value in effect
    {200326, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_PATTERN
    {200356, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_PATTERN_OFFSET
    {200327, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_ROLL
    {200328, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_SELECT_MODE
    {30106, ConfigType::Double, true, false},  // FG_CAMERASIMULATOR_PIXEL_FREQUENCY, computed
    {200329, ConfigType::Double, true, false},  // FG_CAMERASIMULATOR_LINERATE, computed
    {200352, ConfigType::Double, true, false},  // FG_CAMERASIMULATOR_FRAMERATE, computed
    {200355, ConfigType::Int, true, true},  // FG_CAMERASIMULATOR_TRIGGER_MODE
    {30101, ConfigType::Int, false, false},  // FG_CAMERASIMULATOR_ACTIVE, read from the design
    {30100, ConfigType::Int, false, false},  // FG_CAMERASIMULATOR_PASSIVE, read from the design
    {25110, ConfigType::Int, true, true},  // FG_IMG_SELECT_PERIOD
    {25111, ConfigType::Int, true, true},  // FG_IMG_SELECT
};

// Lookup-table type, file and processing.
inline constexpr ConfigKey lutProcessingConfigKeys[] = {
    {110017, ConfigType::Int, true, true},  // FG_LUT_TYPE
    {300000, ConfigType::Text, true, false},  // FG_LUT_CUSTOM_FILE
    {300004, ConfigType::Double, true, false},  // FG_PROCESSING_OFFSET
    {300002, ConfigType::Double, true, false},  // FG_PROCESSING_GAIN
    {300003, ConfigType::Double, true, false},  // FG_PROCESSING_GAMMA
    {300005, ConfigType::Int, true, false},  // FG_PROCESSING_INVERT
};

// Every applet's timeout, debug file and image path at start-up, up to the image selector, in
// call order; the start-up values that differ between applets come from `start`.
template <const ImageStart& start>
inline constexpr DefaultValue imagePathDefaults[] = {
    {.id = 600, .value = 1000000},  // FG_TIMEOUT
    {.id = 900000, .value = 0, .text = ""},  // FG_DEBUGFILE
    {.id = 200368, .value = start.pixelFormat},  // FG_PIXELFORMAT
    {.id = 200369, .value = 0},  // FG_CXP_TRIGGER_PACKET_MODE
    {.id = 300112, .value = 0},  // FG_VANTAGEPOINT
    {.id = 200220, .value = 1024},  // FG_SENSORWIDTH
    {.id = 200221, .value = 1024},  // FG_SENSORHEIGHT
    {.id = 100, .value = 1024},  // FG_WIDTH
    {.id = 200, .value = 1024},  // FG_HEIGHT
    {.id = 300, .value = 0},  // FG_XOFFSET
    {.id = 400, .value = 0},  // FG_YOFFSET
    {.id = 700, .value = start.format},  // FG_FORMAT
    {.id = 4010, .value = 1},  // FG_BITALIGNMENT
    {.id = 200396, .value = 0},  // FG_CUSTOM_BIT_SHIFT_RIGHT
    {.id = 30099, .value = 0},  // FG_CAMERASIMULATOR_ENABLE
    {.id = 200326, .value = 3},  // FG_CAMERASIMULATOR_PATTERN
    {.id = 200356, .value = 0},  // FG_CAMERASIMULATOR_PATTERN_OFFSET
    {.id = 200327, .value = 1},  // FG_CAMERASIMULATOR_ROLL
    {.id = 200328, .value = start.simulatorSelectMode},  // FG_CAMERASIMULATOR_SELECT_MODE
    {.id = 200355, .value = 0},  // FG_CAMERASIMULATOR_TRIGGER_MODE
    {.id = 25110, .value = 1},  // FG_IMG_SELECT_PERIOD
    {.id = 25111, .value = 0},  // FG_IMG_SELECT
};

}  // namespace korv::applet::blocks
