// plover's sensor geometry, region of interest, pixel format and output format: lines of
// up to 49152 pixels and a frame buffer of four banks.
#include "Geometry.h"
#include "PloverEntryLists.h"
#include "PloverTables.h"
#include "OutputFormat.h"

namespace korv::plover {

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
constexpr int32_t kAfterPixelFormat[] = {kIdSensorWidth, kIdSensorHeight, kIdWidth,
                                         kIdHeight,      kIdXOffset,      kIdYOffset};
constexpr int32_t kAfterFormat[] = {kIdCustomBitShiftRight};

const ParameterBinding kBindings[] = {
    {.id = kIdVantagePoint, .apply = applyVantagePoint, .check = checkLimits, .entries = &vantagePointList,
     .updates = kAfterVantagePoint},
    {.id = kIdSensorWidth, .apply = applyHorizontalGeometry, .check = checkSensorWidthBounds,
     .updates = kAfterSensorWidth},
    {.id = kIdSensorHeight, .apply = applyVerticalGeometry, .check = checkSensorHeightBounds,
     .updates = kAfterSensorHeight},
    {.id = kIdWidth, .apply = applyHorizontalGeometry, .check = checkWidthBounds, .updates = kAfterWidth},
    {.id = kIdHeight, .apply = applyVerticalGeometry, .check = checkHeightBounds, .updates = kAfterHeight},
    {.id = kIdXOffset, .apply = applyHorizontalGeometry, .check = checkXOffsetBounds, .updates = kAfterXOffset},
    {.id = kIdYOffset, .apply = applyVerticalGeometry, .check = checkYOffsetBounds, .updates = kAfterYOffset},
    {.id = 110086, .get = getFillLevel},                                          // FG_FILLLEVEL
    {.id = 110087, .get = getDesignValue, .design = "Overflow_OverflowOccurred"},  // FG_OVERFLOW
    {.id = kIdPixelFormat, .apply = applyPixelFormat, .check = checkLimits, .entries = &bayerFormatList,
     .updates = kAfterPixelFormat},
    {.id = kIdFormat, .apply = applyOutputFormat, .check = checkOutputFormat, .entries = &colorFormatList,
     .updates = kAfterFormat},
    {.id = kIdBitAlignment, .apply = applyBitAlignment, .check = checkBitAlignment, .entries = &bitAlignmentList},
    {.id = kIdCustomBitShiftRight, .apply = applyCustomBitShift, .check = checkCustomBitShift},
    {.id = 4000, .get = getConstant, .constant = 14},  // FG_PIXELDEPTH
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
    .horizontalLimit = 49152,
    .verticalLimit = 65535,
    .minSensorWidth = 16,
    .minSensorHeight = 4,
    .minWidth = 16,
    .minHeight = 4,
    .widthStep = 8,
    .dramBankCount = 4,
};

const FormatTraits formatTraits{.processingBits = 14};

}  // namespace korv::plover
