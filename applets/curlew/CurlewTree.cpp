/*
 * Builds curlew's parameter-information tree for its one port by joining fixed row blocks into one
 * constexpr array. The shared area-scan blocks take their enumeration lists and processing gain
 * limit from treeRowConstants. lutRows is handed to grayTreeRows as a template argument rather
 * than joined directly. curlew's own rows carry its limits: CoaXPress pixel format and trigger
 * packet mode, sensor geometry, region of interest and debug output position, whose ranges repeat
 * the width and height limits. Each category row has an empty path, and the rows after it use its
 * display name as their path.
 */
#include "AreaTree.h"
#include "CurlewEntryLists.h"
#include "CurlewTables.h"
#include "RowBlocks.h"

namespace korv::curlew {

namespace {

using enum TreeNodeKind;

// What the shared rows take from this applet.
constexpr area::TreeRowConstants treeRowConstants{
    .pixelFormat = &monoPixelFormatList,
    .cxpTriggerPacketMode = &cxpPacketModeList,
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
    .softwareTriggerBusy = &busyFlagList,
    .pulseGenerator = &pulseGeneratorList,
    .areaTriggerMode = &areaTriggerModeList,
    .triggerState = &triggerStateList,
    .outputSource = &outputSourceList,
    .lineFrame = &lineFrameList,
    .processingGainMax = 65536,
};

// Pixel format, sensor geometry and region of interest, with this applet's limits.
constexpr TreeRow imageGeometryRows[] = {
    {.kind = Category, .path = "", .displayName = "CoaXPress"},
    {.kind = Enum, .path = "CoaXPress", .displayName = "Pixel Format", .parameterName = "FG_PIXELFORMAT", .id = 200368, .entries = &monoPixelFormatList, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "CoaXPress", .displayName = "CXP Trigger Packet Mode", .parameterName = "FG_CXP_TRIGGER_PACKET_MODE", .id = 200369, .entries = &cxpPacketModeList, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Sensor Geometry"},
    {.kind = Enum, .path = "Sensor Geometry", .displayName = "Vantage Point", .parameterName = "FG_VANTAGEPOINT", .id = 300112, .entries = &vantagePointList, .access = 3, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Width", .parameterName = "FG_SENSORWIDTH", .id = 200220, .imin = 16, .imax = 65536, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Sensor Geometry", .displayName = "Sensor Height", .parameterName = "FG_SENSORHEIGHT", .id = 200221, .imin = 1, .imax = 65535, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},

    {.kind = Category, .path = "", .displayName = "ROI"},
    {.kind = Int32, .path = "ROI", .displayName = "Width", .parameterName = "FG_WIDTH", .id = 100, .imin = 16, .imax = 65536, .iinc = 16, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "Height", .parameterName = "FG_HEIGHT", .id = 200, .imin = 1, .imax = 65535, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "XOffset", .parameterName = "FG_XOFFSET", .id = 300, .imin = 0, .imax = 65520, .iinc = 16, .access = 3, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "ROI", .displayName = "YOffset", .parameterName = "FG_YOFFSET", .id = 400, .imin = 0, .imax = 65534, .iinc = 1, .access = 3, .level = 2, .unit = "pixel"},
};

// The lookup-table type and table.
constexpr TreeRow lutRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = &lutTypeList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "LUT Values", .parameterName = "FG_LUT_VALUE", .id = 300001, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 65536, .access = 7, .level = 1, .unit = ""},
};

// Debug output position, with this applet's limits.
constexpr TreeRow debugOutputPositionRows[] = {
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output XPosition", .parameterName = "FG_DEBUGOUTXPOS", .id = 900007, .imin = 16, .imax = 65536, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output YPosition", .parameterName = "FG_DEBUGOUTYPOS", .id = 900008, .imin = 1, .imax = 65535, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
};

// The one port's rows: gray lines of up to 65536 pixels in steps of 16, one lookup table of
// 65536 entries, no white balance.
constexpr auto rows = joinRows(imageGeometryRows, area::grayTreeRows<treeRowConstants, lutRows>,
                               debugOutputPositionRows, area::debugSourceAndBoardTreeRows<treeRowConstants>);

}  // namespace

// Views the joined rows in order: curlew's image geometry rows, the shared gray rows, the debug
// output position, then the shared debug-source and board rows. constinit requires constant
// initialisation, so the span is set before any dynamic initialisation and definition() can read
// it from another file without init-order trouble. The offset maxima follow the sizes: XOffset
// tops out at 65520, which is 65536 less the minimum width 16, and YOffset at 65534, which is
// 65535 less the minimum height 1. XOffset keeps the width's step of 16, while the sensor width
// steps by 1.
constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::curlew
