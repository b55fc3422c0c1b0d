// heron's sensor geometry, region of interest, pixel format and output format.
#include "GeometryBindings.h"
#include "HeronEntryLists.h"
#include "HeronTables.h"

namespace korv::heron {

namespace {
// The shared area geometry rows take heron's Bayer pixel formats and colour output formats from
// here; pixelDepth 14 agrees with processingBits 14 in formatTraits below.
constexpr GeometryRowConstants kRows{.vantagePoint = &vantagePointList,
                                     .pixelFormat = &bayerPixelFormatList,
                                     .outputFormat = &colorFormatList,
                                     .bitAlignment = &bitAlignmentList,
                                     .pixelDepth = 14};
}  // namespace

// Binding and updater sets are the shared area-scan ones; kRows and the two traits objects are all
// that heron supplies.
const std::span<const ParameterBinding> geometryBindings = areaGeometryBindings<kRows>;
const std::span<const LimitUpdater> geometryLimitUpdaters = areaGeometryLimitUpdaters;

// Widths 16 to 16384 in steps of 8 and heights 4 to 65535; heron's tree rows repeat these limits,
// so a change here must be made there too.
const GeometryTraits geometryTraits{
    .horizontalLimit = 16384,
    .rightSensorWidthLimit = 16384,
    .verticalLimit = 65535,
    .minSensorWidth = 16,
    .minSensorHeight = 4,
    .minWidth = 16,
    .minHeight = 4,
    .widthStep = 8,
    .bayerStage = true,
    .dramBankCount = 2,
};

const FormatTraits formatTraits{.processingBits = 14};

}  // namespace korv::heron
