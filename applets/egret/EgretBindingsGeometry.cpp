// egret's sensor geometry, region of interest, pixel format and output format: RGB
// pixel formats, widths of 12 to 65536 in steps of 4, no Bayer stage, 16-bit output.
#include "EgretEntryLists.h"
#include "EgretTables.h"
#include "GeometryBindings.h"

namespace korv::egret {

namespace {
constexpr GeometryRowConstants kRows{.vantagePoint = &vantagePointList,
                                     .pixelFormat = &rgbPixelFormatList,
                                     .outputFormat = &colourFormatList,
                                     .bitAlignment = &bitAlignmentList,
                                     .pixelDepth = 16};
}  // namespace

const std::span<const ParameterBinding> geometryBindings = areaGeometryBindings<kRows>;
const std::span<const LimitUpdater> geometryLimitUpdaters = areaGeometryLimitUpdaters;

// The value a setter replaced orders the buffer writes. The sensor asks the link and the
// frame buffer at every vantage point, the region asks the frame buffer at both bottom ones.
// The limit updaters ask as the reference applet's do, but for width and x offset at both
// bottom vantage points; the sensor height's asks only where it bounds.
const GeometryTraits geometryTraits{
    .horizontalLimit = 65536,
    .rightSensorWidthLimit = 32768,
    .verticalLimit = 65535,
    .minSensorWidth = 12,
    .minSensorHeight = 1,
    .minWidth = 12,
    .minHeight = 1,
    .widthStep = 4,
    .bayerStage = false,
    .dramBankCount = 2,
    .orderKey = OrderKey::ReplacedValue,
    .reads = {.sensorWidth = kEveryPoint,
              .sensorHeight = kEveryPoint,
              .width = kBottomPoints,
              .height = kBottomPoints,
              .yOffset = kBottomPoints},
    .updaterReads = {.width = kBottomPoints},
};

const FormatTraits formatTraits{.processingBits = 16};

}  // namespace korv::egret
