#pragma once
// The rows of sensor geometry, region of interest, pixel format and output format of the
// applets. What differs between applets is data: the entry lists the rows accept
// (the applet's own arrays, which its tree lists), the pixel depth it reports, and the
// numbers of GeometryTraits and FormatTraits.
#include "Geometry.h"
#include "OutputFormat.h"
#include "ParameterBinding.h"

namespace korv::applet {

struct GeometryRowConstants {
    const EntryList* vantagePoint;
    const EntryList* pixelFormat;
    const EntryList* outputFormat;
    const EntryList* bitAlignment;
    int64_t pixelDepth;  // FG_PIXELDEPTH
    // What FG_HEIGHT and FG_YOFFSET write after their checks: the region, and in a
    // line-scan applet the frame length of its image trigger as well.
    ApplyFn verticalRegion = applyVerticalGeometry;
};

namespace geometry {

inline constexpr int32_t kIdPixelDepth = 4000;
inline constexpr int32_t kIdFillLevel = 110086;
inline constexpr int32_t kIdOverflow = 110087;

// Parameters whose limits each setter refreshes after success, in order.
inline constexpr int32_t kAfterVantagePoint[] = {kIdSensorWidth, kIdSensorHeight, kIdWidth,
                                                 kIdHeight,      kIdXOffset,      kIdYOffset};
inline constexpr int32_t kAfterSensorWidth[] = {kIdSensorHeight, kIdWidth, kIdHeight, kIdXOffset, kIdYOffset};
inline constexpr int32_t kAfterSensorHeight[] = {kIdSensorWidth, kIdWidth, kIdHeight, kIdXOffset, kIdYOffset};
inline constexpr int32_t kAfterWidth[] = {kIdSensorWidth, kIdSensorHeight, kIdHeight, kIdXOffset, kIdYOffset};
inline constexpr int32_t kAfterHeight[] = {kIdWidth, kIdXOffset, kIdYOffset};
inline constexpr int32_t kAfterXOffset[] = {kIdSensorWidth, kIdSensorHeight, kIdWidth};
inline constexpr int32_t kAfterYOffset[] = {kIdSensorHeight, kIdHeight};
inline constexpr int32_t kAfterPixelFormat[] = {kIdSensorWidth, kIdSensorHeight, kIdWidth,
                                                kIdHeight,      kIdXOffset,      kIdYOffset};
inline constexpr int32_t kAfterFormat[] = {kIdCustomBitShiftRight};

template <const GeometryRowConstants& c>
inline constexpr ParameterBinding areaGeometryBindings[] = {
    {.id = kIdVantagePoint, .apply = applyVantagePoint, .check = checkLimits, .entries = c.vantagePoint,
     .updates = kAfterVantagePoint},
    {.id = kIdSensorWidth, .apply = applyHorizontalGeometry, .check = checkSensorWidthBounds,
     .updates = kAfterSensorWidth},
    {.id = kIdSensorHeight, .apply = applyVerticalGeometry, .check = checkSensorHeightBounds,
     .updates = kAfterSensorHeight},
    {.id = kIdWidth, .apply = applyHorizontalGeometry, .check = checkWidthBounds, .updates = kAfterWidth},
    {.id = kIdHeight, .apply = c.verticalRegion, .check = checkHeightBounds, .updates = kAfterHeight},
    {.id = kIdXOffset, .apply = applyHorizontalGeometry, .check = checkXOffsetBounds, .updates = kAfterXOffset},
    {.id = kIdYOffset, .apply = c.verticalRegion, .check = checkYOffsetBounds, .updates = kAfterYOffset},
    {.id = kIdFillLevel, .get = getFillLevel},
    {.id = kIdOverflow, .get = getDesignValue, .design = "Overflow_OverflowOccurred"},
    {.id = kIdPixelFormat, .apply = applyPixelFormat, .check = checkLimits, .entries = c.pixelFormat,
     .updates = kAfterPixelFormat},
    {.id = kIdFormat, .apply = applyOutputFormat, .check = checkOutputFormat, .entries = c.outputFormat,
     .updates = kAfterFormat},
    {.id = kIdBitAlignment, .apply = applyBitAlignment, .check = checkBitAlignment, .entries = c.bitAlignment},
    {.id = kIdCustomBitShiftRight, .apply = applyCustomBitShift, .check = checkCustomBitShift},
    {.id = kIdPixelDepth, .get = getConstant, .constant = c.pixelDepth},
};

inline constexpr LimitUpdater areaGeometryLimitUpdaters[] = {
    {kIdSensorWidth, updateLimits_FG_SENSORWIDTH},
    {kIdSensorHeight, updateLimits_FG_SENSORHEIGHT},
    {kIdWidth, updateLimits_FG_WIDTH},
    {kIdHeight, updateLimits_FG_HEIGHT},
    {kIdXOffset, updateLimits_FG_XOFFSET},
    {kIdYOffset, updateLimits_FG_YOFFSET},
    {kIdCustomBitShiftRight, updateLimits_FG_CUSTOM_BIT_SHIFT_RIGHT},
};

}  // namespace geometry

using geometry::areaGeometryBindings;
using geometry::areaGeometryLimitUpdaters;

}  // namespace korv::applet
