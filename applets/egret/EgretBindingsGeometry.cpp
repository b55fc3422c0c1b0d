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
};

const FormatTraits formatTraits{.processingBits = 16};

}  // namespace korv::egret
