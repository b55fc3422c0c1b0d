// stork's sensor geometry, region of interest and output format: a line-scan frame of up
// to 8388607 lines whose length the image trigger programs.
#include "Geometry.h"
#include "LineTrigger.h"
#include "OutputFormat.h"
#include "StorkEntryLists.h"
#include "StorkTables.h"

namespace korv::stork {

namespace {

// Parameters whose limits each setter refreshes after success, in order.
constexpr int32_t kAfterVantagePoint[] = {kIdSensorWidth, kIdSensorHeight, kIdWidth,
                                          kIdHeight,      kIdXOffset,      kIdYOffset};
constexpr int32_t kAfterSensorWidth[] = {kIdSensorHeight, kIdWidth, kIdHeight, kIdXOffset, kIdYOffset};
constexpr int32_t kAfterSensorHeight[] = {kIdSensorWidth, kIdWidth, kIdHeight, kIdXOffset, kIdYOffset};
constexpr int32_t kAfterWidth[] = {kIdSensorWidth, kIdSensorHeight, kIdHeight, kIdXOffset, kIdYOffset};
constexpr int32_t kAfterHeight[] = {kIdWidth, kIdXOffset, kIdYOffset};
constexpr int32_t kAfterXOffset[] = {kIdSensorWidth, kIdSensorHeight, kIdWidth};
constexpr int32_t kAfterYOffset[] = {kIdSensorHeight, kIdHeight};
constexpr int32_t kAfterFormat[] = {kIdCustomBitShiftRight};

const ParameterBinding kBindings[] = {
    {.id = kIdVantagePoint, .apply = applyVantagePoint, .check = checkLimits, .entries = &vantagePointList,
     .updates = kAfterVantagePoint},
    {.id = kIdSensorWidth, .apply = applyHorizontalGeometry, .check = checkSensorWidthBounds,
     .updates = kAfterSensorWidth},
    {.id = kIdSensorHeight, .apply = applyVerticalGeometry, .check = checkSensorHeightBounds,
     .updates = kAfterSensorHeight},
    {.id = kIdWidth, .apply = applyHorizontalGeometry, .check = checkWidthBounds, .updates = kAfterWidth},
    {.id = kIdHeight, .apply = applyLineScanVerticalGeometry, .check = checkHeightBounds, .updates = kAfterHeight},
    {.id = kIdXOffset, .apply = applyHorizontalGeometry, .check = checkXOffsetBounds, .updates = kAfterXOffset},
    {.id = kIdYOffset, .apply = applyLineScanVerticalGeometry, .check = checkYOffsetBounds, .updates = kAfterYOffset},
    {.id = 110086, .get = getFillLevel},                                          // FG_FILLLEVEL
    {.id = 110087, .get = getDesignValue, .design = "Overflow_OverflowOccurred"},  // FG_OVERFLOW
    {.id = kIdFormat, .apply = applyOutputFormat, .check = checkOutputFormat, .entries = &colorFormatList,
     .updates = kAfterFormat},
    {.id = kIdBitAlignment, .apply = applyBitAlignment, .check = checkBitAlignment, .entries = &bitAlignmentList},
    {.id = kIdCustomBitShiftRight, .apply = applyCustomBitShift, .check = checkCustomBitShift},
    {.id = 4000, .get = getConstant, .constant = 16},  // FG_PIXELDEPTH
};

const LimitUpdater kLimitUpdaters[] = {
    {kIdSensorWidth, updateLimits_FG_SENSORWIDTH},
    {kIdSensorHeight, updateLimits_FG_SENSORHEIGHT},
    {kIdWidth, updateLimits_FG_WIDTH},
    {kIdHeight, updateLimits_FG_HEIGHT},
    {kIdXOffset, updateLimits_FG_XOFFSET},
    {kIdYOffset, updateLimits_FG_YOFFSET},
    {kIdCustomBitShiftRight, updateLimits_FG_CUSTOM_BIT_SHIFT_RIGHT},
};

}  // namespace

const std::span<const ParameterBinding> geometryBindings = kBindings;
const std::span<const LimitUpdater> geometryLimitUpdaters = kLimitUpdaters;

const GeometryTraits geometryTraits{
    .horizontalLimit = 65536,
    .verticalLimit = 8388607,
    .minSensorWidth = 12,
    .minSensorHeight = 1,
    .minWidth = 12,
    .minHeight = 1,
    .widthStep = 4,
    .verticalRule = VerticalRule::LineScan,
    .bayerPhase = false,
};

// The inputs' flags and trash switches of both processes go through DMA index 0.
const FormatTraits formatTraits{.processingBits = 16, .inputDma = 0};

}  // namespace korv::stork
