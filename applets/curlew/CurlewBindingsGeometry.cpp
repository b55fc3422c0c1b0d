// curlew's sensor geometry, region of interest, pixel format and output format: mono
// pixel formats, lines of 65536 pixels (sensors of 49152 at the right vantage points),
// sensors, widths and offsets of at least 16 pixels, widths and offsets in steps of 16,
// a frame buffer of four banks, no Bayer stage, 16-bit gray output.
#include "CurlewEntryLists.h"
#include "CurlewTables.h"
#include "GeometryBindings.h"

namespace korv::curlew {

namespace {
constexpr GeometryRowConstants kRows{.vantagePoint = &vantagePointList,
                                     .pixelFormat = &monoPixelFormatList,
                                     .outputFormat = &grayFormatList,
                                     .bitAlignment = &bitAlignmentList,
                                     .pixelDepth = 16};
}  // namespace

const std::span<const ParameterBinding> geometryBindings = areaGeometryBindings<kRows>;
const std::span<const LimitUpdater> geometryLimitUpdaters = areaGeometryLimitUpdaters;

// The value a setter replaced orders the buffer writes. The sensor width asks the link and
// the frame buffer at every vantage point, width and x offset at both bottom ones. So do
// the limit updaters of those, and the height's asks the frame buffer at both bottom ones
// too; the others ask as the reference applet's do.
const GeometryTraits geometryTraits{
    .horizontalLimit = 65536,
    .rightSensorWidthLimit = 49152,
    .verticalLimit = 65535,
    .minSensorWidth = 16,
    .minSensorHeight = 1,
    .minWidth = 16,
    .minHeight = 1,
    .widthStep = 16,
    .bayerStage = false,
    .dramBankCount = 4,
    .orderKey = OrderKey::ReplacedValue,
    .reads = {.sensorWidth = kEveryPoint, .width = kBottomPoints},
    .updaterReads = {.width = kBottomPoints, .height = kBottomPoints},
};

const FormatTraits formatTraits{.processingBits = 16};

}  // namespace korv::curlew
