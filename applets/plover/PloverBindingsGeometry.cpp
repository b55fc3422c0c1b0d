// plover's sensor geometry, region of interest, pixel format and output format: lines of
// up to 49152 pixels and a frame buffer of four banks.
#include "GeometryBindings.h"
#include "PloverEntryLists.h"
#include "PloverTables.h"

namespace korv::plover {

namespace {
constexpr GeometryRowConstants kRows{.vantagePoint = &vantagePointList,
                                     .pixelFormat = &bayerFormatList,
                                     .outputFormat = &colorFormatList,
                                     .bitAlignment = &bitAlignmentList,
                                     .pixelDepth = 14};
}  // namespace

const std::span<const ParameterBinding> geometryBindings = areaGeometryBindings<kRows>;
const std::span<const LimitUpdater> geometryLimitUpdaters = areaGeometryLimitUpdaters;

// The value a setter replaced orders the buffer writes. The sensor width asks the link and
// the frame buffer at every vantage point, width, x offset and height at both bottom ones.
// The limit updaters ask as the reference applet's do, but for width and x offset at both
// bottom vantage points, and height and y offset ask the frame buffer there too.
const GeometryTraits geometryTraits{
    .horizontalLimit = 49152,
    .rightSensorWidthLimit = 49152,
    .verticalLimit = 65535,
    .minSensorWidth = 16,
    .minSensorHeight = 4,
    .minWidth = 16,
    .minHeight = 4,
    .widthStep = 8,
    .bayerStage = true,
    .dramBankCount = 4,
    .orderKey = OrderKey::ReplacedValue,
    .reads = {.sensorWidth = kEveryPoint, .width = kBottomPoints, .height = kBottomPoints},
    .updaterReads = {.width = kBottomPoints, .height = kBottomPoints, .yOffset = kBottomPoints},
};

const FormatTraits formatTraits{.processingBits = 14};

}  // namespace korv::plover
