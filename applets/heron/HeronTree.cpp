/*
 * Builds heron's parameter tree as one constant array: shared area-scan blocks, instantiated with
 * treeRowConstants, alternate with heron's own rows wherever its values differ. Each row gives a
 * kind, a slash-separated path, a display name, the SDK parameter name and id, and integer, double
 * or entry-list limits. Category rows have an empty path and sit at the root; the rows that follow
 * name that category in their path. joinRows concatenates the blocks in the listed order, so
 * moving a block moves its rows. Limits repeat geometryTraits: width 16 to 16384 in steps of 8,
 * and XOffset's top, 16368, equals 16384 minus the minimum width 16.
 */
#include "AreaTree.h"
#include "HeronEntryLists.h"
#include "HeronTables.h"
#include "RowBlocks.h"

namespace korv::heron {

namespace {

using enum TreeNodeKind;

// What the shared rows take from this applet.
constexpr area::TreeRowConstants treeRowConstants{
    .yesNo = &yesNoList,
    .onOff = &onOffList,
    .apply = &applyList,
    .lutImplementation = &lutImplementationList,
    .format = &colorFormatList,
    .bitAlignment = &bitAlignmentList,
    .imageSource = &imageSourceList,
    .simulatorPattern = &simulatorPatternList,
    .simulatorSpeedMode = &simulatorSpeedModeList,
    .simulatorTriggerMode = &simulatorTriggerModeList,
    .triggerInputSource = &triggerInputSourceList,
    .polarity = &polarityList,
    .softwareTriggerBusy = &softwareTriggerBusyList,
    .pulseGenerator = &pulseGeneratorList,
    .areaTriggerMode = &areaTriggerModeList,
    .areaTriggerModeSync = &areaTriggerModeSyncList,
    .triggerState = &triggerStateList,
    .outputSource = &outputSourceList,
    .lineFrame = &lineFrameList,
    .processingGainMax = 16384,
};

// Pixel format, sensor geometry and region of interest, with this applet's limits.
constexpr TreeRow imageGeometryRows[] = {
    {.kind = Category, .path = "", .displayName = "CoaXPress"},
    {.kind = Enum, .path = "CoaXPress", .displayName = "Pixel Format", .parameterName = "FG_PIXELFORMAT", .id = 200368, .entries = &bayerPixelFormatList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "CoaXPress", .displayName = "CXP Trigger Packet Mode", .parameterName = "FG_CXP_TRIGGER_PACKET_MODE", .id = 200369, .entries = &cxpTriggerPacketModeList, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Sensor Geometry"},
    {.kind = Enum, .path = "Sensor Geometry", .displayName = "Vantage Point", .parameterName = "FG_VANTAGEPOINT", .id = 300112, .entries = &vantagePointList, .access = 3, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Width", .parameterName = "FG_SENSORWIDTH", .id = 200220, .imin = 16, .imax = 16384, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Height", .parameterName = "FG_SENSORHEIGHT", .id = 200221, .imin = 4, .imax = 65535, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},

    {.kind = Category, .path = "", .displayName = "ROI"},
    {.kind = Int32, .path = "ROI", .displayName = "Width", .parameterName = "FG_WIDTH", .id = 100, .imin = 16, .imax = 16384, .iinc = 8, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "Height", .parameterName = "FG_HEIGHT", .id = 200, .imin = 4, .imax = 65535, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "XOffset", .parameterName = "FG_XOFFSET", .id = 300, .imin = 0, .imax = 16368, .iinc = 8, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "YOffset", .parameterName = "FG_YOFFSET", .id = 400, .imin = 0, .imax = 65534, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
};

// The input downscale phase.
constexpr TreeRow downscalePhaseRows[] = {
    {.kind = Int32, .path = "Trigger/Trigger Input/External", .displayName = "Downscale Phase", .parameterName = "FG_TRIGGERIN_DOWNSCALE_PHASE", .id = 300206, .imin = 0, .imax = 4294967294, .iinc = 1, .access = 7, .level = 2, .unit = ""},
};

// The step 2^-10 = 0.0009765625 and top 3.9990234375 give 4096 values (2^12), so a gain g lies at
// step g × 1024; for example 1.5 is step 1536 and the top is step 4095. The White Balance category
// sits at the root with the three gains under it. Green comes first, and its id 13030 is higher
// than red's 13000 and blue's 13010, so the order follows the rows, not the ids.
constexpr TreeRow whiteBalanceRows[] = {
    // Gains 0 .. 4 - 2^-10 in steps of 2^-10.
    {.kind = Category, .path = "", .displayName = "White Balance"},
    {.kind = Double, .path = "White Balance", .displayName = "Green Gain", .parameterName = "FG_SCALINGFACTOR_GREEN", .id = 13030, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Red Gain", .parameterName = "FG_SCALINGFACTOR_RED", .id = 13000, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Blue Gain", .parameterName = "FG_SCALINGFACTOR_BLUE", .id = 13010, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
};

// The lookup-table type and contents.
constexpr TreeRow lutRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = &lutTypeList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Red LUT Values", .parameterName = "FG_LUT_VALUE_RED", .id = 300009, .imin = 0, .imax = 16383, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Green LUT Values", .parameterName = "FG_LUT_VALUE_GREEN", .id = 300010, .imin = 0, .imax = 16383, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Blue LUT Values", .parameterName = "FG_LUT_VALUE_BLUE", .id = 300011, .imin = 0, .imax = 16383, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
};

// Simulator line width and gap.
constexpr TreeRow simulatorLineRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Width", .parameterName = "FG_CAMERASIMULATOR_WIDTH", .id = 30102, .imin = 1, .imax = 131088, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Line Gap", .parameterName = "FG_CAMERASIMULATOR_LINE_GAP", .id = 30105, .imin = 0, .imax = 131088, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
};

// Simulator active and passive parts.
constexpr TreeRow simulatorPartsRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Active Parts", .parameterName = "FG_CAMERASIMULATOR_ACTIVE", .id = 30101, .imin = 4, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Passive Parts", .parameterName = "FG_CAMERASIMULATOR_PASSIVE", .id = 30100, .imin = 4, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
};

// Debug output position.
constexpr TreeRow debugOutputPositionRows[] = {
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output XPosition", .parameterName = "FG_DEBUGOUTXPOS", .id = 900007, .imin = 16, .imax = 16384, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output YPosition", .parameterName = "FG_DEBUGOUTYPOS", .id = 900008, .imin = 4, .imax = 65535, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
};

// Both ports get these rows; only FG_AREATRIGGERMODE lists more modes in port 1.
constexpr auto rows = joinRows(imageGeometryRows, area::triggerInputTreeRows<treeRowConstants>, downscalePhaseRows,
                               area::triggerTreeRows<treeRowConstants>,
                               area::overflowAndImageSelectorTreeRows<treeRowConstants>, whiteBalanceRows,
                               area::lutPropertiesTreeRows<treeRowConstants>, lutRows,
                               area::lutFileProcessingAndFormatTreeRows<treeRowConstants>, simulatorLineRows,
                               area::simulatorTreeRows<treeRowConstants>, simulatorPartsRows,
                               area::debugInputTreeRows<treeRowConstants>, debugOutputPositionRows,
                               area::debugSourceAndBoardTreeRows<treeRowConstants>);

}  // namespace

// constinit makes the span constant-initialised, so the definition can read it from any static
// initialiser. One span serves both ports. The lookup-table rows in it hold 16384 elements, each
// from 0 to 16383, which matches lutSize 16384 and three channels in the definition. Editing a
// block here also changes the rows seen by every port.
constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::heron
