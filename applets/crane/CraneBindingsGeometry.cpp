// crane's sensor geometry, region of interest, pixel format and output format: mono
// pixel formats, widths of 8 to 65536 in steps of 8, sensor widths up to 32768 seen from
// the right, line-scan frames of up to 8388607 lines whose length the image trigger
// programs, no Bayer stage, 16-bit gray output whose converters both processes address
// on DMA index 0.
#include "CraneEntryLists.h"
#include "CraneTables.h"
#include "GeometryBindings.h"
#include "LineTrigger.h"

namespace korv::crane {

namespace {
constexpr GeometryRowConstants kRows{.vantagePoint = &vantagePointList,
                                     .pixelFormat = &monoFormatList,
                                     .outputFormat = &grayFormatList,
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
    .minSensorWidth = 8,
    .minSensorHeight = 1,
    .minWidth = 8,
    .minHeight = 1,
    .widthStep = 8,
    .bayerStage = false,
    .dramBankCount = 2,
    .verticalRule = VerticalRule::LineScan,
    .orderKey = OrderKey::ReplacedValue,
    .reads = {.sensorWidth = kEveryPoint, .sensorHeight = kEveryPoint},
    .updaterReads = {.sensorHeight = kEveryPoint, .width = kBottomPoints},
};

const FormatTraits formatTraits{.processingBits = 16, .inputDma = 0};

}  // namespace korv::crane
