// ibis's sensor geometry, region of interest, pixel format and output format: mono
// pixel formats, widths of 8 to 65536 in steps of 8, sensor widths up to 49152 seen from
// the right, no Bayer stage, 16-bit gray output whose converters are addressed on DMA
// index 0 by both processes.
#include "GeometryBindings.h"
#include "IbisEntryLists.h"
#include "IbisTables.h"

namespace korv::ibis {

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
// the limit updaters of those, and height and y offset ask the frame buffer at both bottom
// ones too; the sensor height's asks as the reference applet's does.
const GeometryTraits geometryTraits{
    .horizontalLimit = 65536,
    .rightSensorWidthLimit = 49152,
    .verticalLimit = 65535,
    .minSensorWidth = 8,
    .minSensorHeight = 1,
    .minWidth = 8,
    .minHeight = 1,
    .widthStep = 8,
    .bayerStage = false,
    .dramBankCount = 2,
    .orderKey = OrderKey::ReplacedValue,
    .reads = {.sensorWidth = kEveryPoint, .width = kBottomPoints},
    .updaterReads = {.width = kBottomPoints, .height = kBottomPoints, .yOffset = kBottomPoints},
};

const FormatTraits formatTraits{.processingBits = 16, .inputDma = 0};

}  // namespace korv::ibis
