// stork's sensor geometry, region of interest, pixel format and output format: RGB pixel
// formats, widths of 12 to 65536 in steps of 4, line-scan frames of up to 8388607 lines
// whose length the image trigger programs, no Bayer stage, 16-bit output.
#include "GeometryBindings.h"
#include "LineTrigger.h"
#include "StorkEntryLists.h"
#include "StorkTables.h"

namespace korv::stork {

namespace {
constexpr GeometryRowConstants kRows{.vantagePoint = &vantagePointList,
                                     .pixelFormat = &rgbPixelFormatList,
                                     .outputFormat = &colorFormatList,
                                     .bitAlignment = &bitAlignmentList,
                                     .pixelDepth = 16,
                                     .verticalRegion = applyLineScanVerticalGeometry};
}  // namespace

const std::span<const ParameterBinding> geometryBindings = areaGeometryBindings<kRows>;
const std::span<const LimitUpdater> geometryLimitUpdaters = areaGeometryLimitUpdaters;

// The value a setter replaced orders the buffer writes; the sensor asks the link and the
// frame buffer at every vantage point. So do the limit updaters; those of width and x
// offset ask the frame buffer at both bottom vantage points.
const GeometryTraits geometryTraits{
    .horizontalLimit = 65536,
    .rightSensorWidthLimit = 32768,
    .verticalLimit = 8388607,
    .minSensorWidth = 12,
    .minSensorHeight = 1,
    .minWidth = 12,
    .minHeight = 1,
    .widthStep = 4,
    .bayerStage = false,
    .dramBankCount = 2,
    .verticalRule = VerticalRule::LineScan,
    .orderKey = OrderKey::ReplacedValue,
    .reads = {.sensorWidth = kEveryPoint, .sensorHeight = kEveryPoint},
    .updaterReads = {.sensorHeight = kEveryPoint, .width = kBottomPoints},
};

// The inputs' flags and trash switches of both processes go through DMA index 0.
const FormatTraits formatTraits{.processingBits = 16, .inputDma = 0};

}  // namespace korv::stork
