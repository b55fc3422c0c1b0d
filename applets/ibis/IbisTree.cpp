/*
 * Builds the parameter tree the host shows, as flat rows. A row with an empty path is a category,
 * and the other rows name their category's display name as their path. Each typed row carries the
 * SDK name and id, its limits or entry list, access and level. The applet's own rows are joined
 * with shared blocks from AreaTree.h by joinRows, in the order given. These cover the CoaXPress,
 * sensor geometry, region of interest, lookup table and debug output position rows. The shared
 * blocks take this applet's entry lists and the gain maximum from treeRowConstants, and the gray
 * block places lutRows where it needs them.
 */
#include "AreaTree.h"
#include "IbisEntryLists.h"
#include "IbisTables.h"
#include "RowBlocks.h"

namespace korv::ibis {

namespace {

using enum TreeNodeKind;

// What the shared rows take from this applet.
constexpr area::TreeRowConstants treeRowConstants{
    .pixelFormat = &monoPixelFormatList,
    .cxpTriggerPacketMode = &cxpTriggerPacketModeList,
    .vantagePoint = &vantagePointList,
    .yesNo = &yesNoList,
    .onOff = &onOffList,
    .apply = &applyList,
    .lutType = &lutTypeList,
    .lutImplementation = &lutImplementationList,
    .format = &grayFormatList,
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
    {.kind = Enum, .path = "CoaXPress", .displayName = "Pixel Format", .parameterName = "FG_PIXELFORMAT", .id = 200368, .entries = &monoPixelFormatList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "CoaXPress", .displayName = "CXP Trigger Packet Mode", .parameterName = "FG_CXP_TRIGGER_PACKET_MODE", .id = 200369, .entries = &cxpTriggerPacketModeList, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Sensor Geometry"},
    {.kind = Enum, .path = "Sensor Geometry", .displayName = "Vantage Point", .parameterName = "FG_VANTAGEPOINT", .id = 300112, .entries = &vantagePointList, .access = 3, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Width", .parameterName = "FG_SENSORWIDTH", .id = 200220, .imin = 8, .imax = 65536, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Height", .parameterName = "FG_SENSORHEIGHT", .id = 200221, .imin = 1, .imax = 65535, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},

    {.kind = Category, .path = "", .displayName = "ROI"},
    {.kind = Int32, .path = "ROI", .displayName = "Width", .parameterName = "FG_WIDTH", .id = 100, .imin = 8, .imax = 65536, .iinc = 8, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "Height", .parameterName = "FG_HEIGHT", .id = 200, .imin = 1, .imax = 65535, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "XOffset", .parameterName = "FG_XOFFSET", .id = 300, .imin = 0, .imax = 65528, .iinc = 8, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "YOffset", .parameterName = "FG_YOFFSET", .id = 400, .imin = 0, .imax = 65534, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
};

// The lookup-table switch, type and table.
constexpr TreeRow lutRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Enabled", .parameterName = "FG_LUT_ENABLE", .id = 12030, .entries = &onOffList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = &lutTypeList, .access = 7, .level = 1, .unit = ""},
    // One gray table of 14 input bits and 16 output bits.
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "LUT Values", .parameterName = "FG_LUT_VALUE", .id = 300001, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
};

// Debug output position, with this applet's limits.
constexpr TreeRow debugOutputPositionRows[] = {
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output XPosition", .parameterName = "FG_DEBUGOUTXPOS", .id = 900007, .imin = 8, .imax = 65536, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output YPosition", .parameterName = "FG_DEBUGOUTYPOS", .id = 900008, .imin = 1, .imax = 65535, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
};

// Both ports get these rows; only FG_AREATRIGGERMODE lists more modes in port 1.
constexpr auto rows = joinRows(imageGeometryRows, area::grayTreeRows<treeRowConstants, lutRows>,
                               debugOutputPositionRows, area::debugSourceAndBoardTreeRows<treeRowConstants>);

}  // namespace

// The limits agree across rows. XOffset's maximum of 65528 is 65536 minus the minimum width of 8,
// which keeps the same step of 8. YOffset's maximum of 65534 is 65535 minus the minimum height of
// 1. The debug output position uses the sensor's width and height bounds. The gray table's 16384
// elements are 14 input bits, and its maximum of 65535 is 16 output bits, matching lutSize and
// processingGainMax. constinit fixes the span at compile time.
constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::ibis
