// godwit's sensor geometry, region of interest, pixel format and output format: RGB pixel
// formats, widths of 12 to 65536 in steps of 4 (sensors of up to 49152 pixels at the
// right vantage points), line-scan frames of up to 8388607 lines whose length the image
// trigger programs, a frame buffer of four banks, no Bayer stage, 16-bit output.
#include "GeometryBindings.h"
#include "GodwitEntryLists.h"
#include "GodwitTables.h"
#include "LineTrigger.h"

namespace korv::godwit {

namespace {
constexpr GeometryRowConstants kRows{.vantagePoint = &vantagePointList,
                                     .pixelFormat = &pixelFormatList,
                                     .outputFormat = &formatList,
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
    .rightSensorWidthLimit = 49152,
    .verticalLimit = 8388607,
    .minSensorWidth = 12,
    .minSensorHeight = 1,
    .minWidth = 12,
    .minHeight = 1,
    .widthStep = 4,
    .bayerStage = false,
    .dramBankCount = 4,
    .verticalRule = VerticalRule::LineScan,
    .orderKey = OrderKey::ReplacedValue,
    .reads = {.sensorWidth = kEveryPoint, .sensorHeight = kEveryPoint},
    .updaterReads = {.sensorHeight = kEveryPoint, .width = kBottomPoints},
};

const FormatTraits formatTraits{.processingBits = 16};

}  // namespace korv::godwit
