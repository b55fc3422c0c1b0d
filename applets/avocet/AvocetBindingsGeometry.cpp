// avocet's sensor geometry, region of interest, pixel format and output format: RGB
// pixel formats, lines of 65536 pixels (sensors of 49152 at the right vantage points),
// widths in steps of 4, a frame buffer of four banks, no Bayer stage, 16-bit output.
#include "AvocetEntryLists.h"
#include "AvocetTables.h"
#include "GeometryBindings.h"

namespace korv::avocet {

namespace {
constexpr GeometryRowConstants kRows{.vantagePoint = &vantagePointList,
                                     .pixelFormat = &rgbPixelFormatList,
                                     .outputFormat = &colorFormatList,
                                     .bitAlignment = &bitAlignmentList,
                                     .pixelDepth = 16};
}  // namespace

const std::span<const ParameterBinding> geometryBindings = areaGeometryBindings<kRows>;
const std::span<const LimitUpdater> geometryLimitUpdaters = areaGeometryLimitUpdaters;

// The value a setter replaced orders the buffer writes. The sensor width asks the link and
// the frame buffer at every vantage point. The limit updaters ask as the reference
// applet's do, but for width, x offset and height at both bottom vantage points.
const GeometryTraits geometryTraits{
    .horizontalLimit = 65536,
    .rightSensorWidthLimit = 49152,
    .verticalLimit = 65535,
    .minSensorWidth = 12,
    .minSensorHeight = 1,
    .minWidth = 12,
    .minHeight = 1,
    .widthStep = 4,
    .bayerStage = false,
    .dramBankCount = 4,
    .orderKey = OrderKey::ReplacedValue,
    .reads = {.sensorWidth = kEveryPoint},
    .updaterReads = {.width = kBottomPoints, .height = kBottomPoints},
};

const FormatTraits formatTraits{.processingBits = 16};

}  // namespace korv::avocet
