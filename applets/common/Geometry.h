#pragma once
// Sensor geometry and region of interest of the area applets: the vantage point, the
// sensor size, the region inside it, the frame-buffer capacity that bounds them at the
// bottom vantage points, the writer of the design's buffer parameters, the Bayer phase
// (applets with a Bayer stage) and the frame-buffer status. Per-applet numbers come
// from GeometryTraits.
#include <cstdint>

#include "AppletDefinition.h"
#include "ParameterBinding.h"

namespace korv::applet {

class FgGwWrapperImpl;

// How the lines of a frame relate to the sensor.
enum class VerticalRule : uint8_t {
    // Area scan: offset + height stay within the sensor height at the bottom vantage
    // points and within the vertical limit at the top ones; the buffer takes the offset.
    Area,
    // Line scan: only the bottom vantage points tie offset + height to the sensor height
    // (the frame-buffer bound); at the top ones height and offset each reach the vertical
    // limit. The buffer has no offset (the image trigger cuts the frame).
    LineScan,
};

// What orders the buffer writes of a setter (see writeRoiGeometry).
enum class OrderKey : uint8_t {
    // The vantage point: the one replaced in its own setter, the one in force in the others.
    VantagePoint,
    // The value the setter replaced, whichever parameter it sets.
    ReplacedValue,
};

// Sets of vantage points, bit n for point n.
inline constexpr uint8_t kNoPoint = 0;
inline constexpr uint8_t kBottomLeftPoint = 1u << 2;
inline constexpr uint8_t kBottomPoints = (1u << 2) | (1u << 3);
inline constexpr uint8_t kEveryPoint = 0xf;

// The vantage points at which a setter asks the design for the link parallelism and the
// frame buffer's capacity; wherever its bound needs them it asks in any case. Where they
// bound nothing they are still asked: a failed read refuses the set with the host's code.
struct DesignReads {
    uint8_t sensorWidth = kBottomPoints;   // the link and the frame buffer
    uint8_t sensorHeight = kBottomPoints;  // the frame buffer
    uint8_t width = kBottomLeftPoint;      // FG_WIDTH and FG_XOFFSET: the frame buffer
    uint8_t height = kNoPoint;             // FG_HEIGHT (the setter only): the frame buffer
    uint8_t yOffset = kNoPoint;            // FG_YOFFSET (the setter only): the frame buffer
};

// The same for the limit updaters, which ask on their own terms, whatever the setters do,
// each for itself every time it runs: a failed read leaves the node's maximum as it was.
// The defaults are the reference applet's: its sensor-width maximum is worked out from
// the link and the frame buffer at every vantage point; its height and Y-offset updaters
// ask nothing.
struct UpdaterReads {
    uint8_t sensorWidth = kEveryPoint;     // the link and the frame buffer
    uint8_t sensorHeight = kBottomPoints;  // the frame buffer
    uint8_t width = kBottomLeftPoint;      // FG_WIDTH and FG_XOFFSET: the frame buffer
    uint8_t height = kNoPoint;             // FG_HEIGHT: the frame buffer, which bounds nothing
    uint8_t yOffset = kNoPoint;            // FG_YOFFSET: the frame buffer, which bounds nothing
};

struct GeometryTraits {
    uint32_t horizontalLimit;  // offset + width at the left vantage points; largest sensor width there
    uint32_t rightSensorWidthLimit;  // largest sensor width at the right vantage points
    uint32_t verticalLimit;    // offset + height at the top vantage points; largest sensor height
    uint32_t minSensorWidth;
    uint32_t minSensorHeight;
    uint32_t minWidth;
    uint32_t minHeight;
    uint32_t widthStep;  // FG_WIDTH and FG_XOFFSET; a value off the step raises -7080
    // A Bayer stage follows the buffer: its phase is rewritten with the region, and the
    // pixel formats carry the colour order.
    bool bayerStage;
    // Banks of the frame buffer: each holds the bank-0 geometry (RamAddressWidth,
    // RamDataWidth), and FG_FILLLEVEL reports the fullest of them.
    uint32_t dramBankCount;
    VerticalRule verticalRule = VerticalRule::Area;
    OrderKey orderKey = OrderKey::VantagePoint;
    DesignReads reads{};
    UpdaterReads updaterReads{};
};

// SDK ids of the family.
inline constexpr int32_t kIdWidth = 100;
inline constexpr int32_t kIdHeight = 200;
inline constexpr int32_t kIdXOffset = 300;
inline constexpr int32_t kIdYOffset = 400;
inline constexpr int32_t kIdSensorWidth = 200220;
inline constexpr int32_t kIdSensorHeight = 200221;
inline constexpr int32_t kIdVantagePoint = 300112;
inline constexpr int32_t kIdPixelFormat = 200368;

// Right vantage points mirror horizontally, bottom ones vertically.
constexpr bool rightVantagePoint(uint32_t vantagePoint) { return vantagePoint == 1 || vantagePoint == 3; }
constexpr bool bottomVantagePoint(uint32_t vantagePoint) { return vantagePoint == 2 || vantagePoint == 3; }

// The geometry of a process as the writer and the Bayer phase need it.
struct RoiGeometry {
    uint32_t vantagePoint = 0;
    uint32_t sensorWidth = 0;
    uint32_t sensorHeight = 0;
    uint32_t xOffset = 0;
    uint32_t width = 0;
    uint32_t yOffset = 0;
    uint32_t height = 0;
    int32_t pixelFormat = 0;
};

RoiGeometry cachedGeometry(FgGwWrapperImpl& applet, int32_t process);

// Bits per component and colour flag of a pixel-format code; both outputs stay as they
// are for a code it does not know, so callers preset them.
void pixelFormatBits(int32_t code, uint32_t& bitsOut, uint32_t& isRgbOut);
uint32_t bitsPerComponent(int32_t pixelFormat);  // 0 for an unknown code
uint32_t bitsPerPixel(int32_t pixelFormat);      // components times bits; 0 for an unknown code

// Fit rules: the width or height, or -6000 when offset and length do not fit.
uint32_t checkWidth(const GeometryTraits& traits, uint32_t vantagePoint, uint32_t sensorWidth, uint32_t xOffset,
                    uint32_t width);
uint32_t checkHeight(const GeometryTraits& traits, uint32_t vantagePoint, uint32_t sensorHeight, uint32_t yOffset,
                     uint32_t height);

// How far the image may extend along one axis when the other extends `otherExtent`,
// by the capacity of the process's frame buffer (all of its banks). Raises the host's code of a failed
// read, and -6000 when the design's numbers give no capacity to divide (no bits per
// pixel, a divisor of 0). Large capacities saturate at the 32-bit maximum.
uint32_t maxExtentForDram(FgGwWrapperImpl& applet, int32_t process, uint32_t otherExtent, uint32_t bitsPerPixel);

// The largest sensor width, sensor height, offset + width and offset + height that the
// process's current vantage point, sensor and frame buffer allow. They read the design
// where the bound needs it and at the vantage points of `askedAt` (a DesignReads or
// UpdaterReads set), where a failed read fails them all the same.
uint32_t sensorWidthLimit(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& geometry, uint8_t askedAt);
uint32_t sensorHeightLimit(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& geometry, uint8_t askedAt);
uint32_t widthLimit(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& geometry, uint8_t askedAt);
uint32_t heightLimit(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& geometry);

// Writes the buffer parameters of the process (nine; eight without the y offset of a
// line-scan design); the first refused write ends it with the host's code. The mirror
// flags go before the sensor height unless the order key is 0 or 1: what the applet's
// OrderKey names.
void writeRoiGeometry(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& geometry, uint32_t orderKey,
                      uint32_t bitsPerComponent);

// The geometry the cache held before the setter in progress stored its value, and the
// design put back to it as far as the host lets it (for setters that write more after
// the geometry and must undo it): every write is tried, a refused one does not stop the
// others, and nothing is raised.
RoiGeometry replacedGeometry(const ParameterAccess& a);
void restoreReplacedGeometry(const ParameterAccess& a);

// Stores the Bayer order code of the process and writes the phase that the order has at
// the first pixel of the region to both Bayer stages.
void updateBayerPhase(FgGwWrapperImpl& applet, int32_t process, int32_t orderCode, const RoiGeometry& geometry);

// Routines of the rows.
void checkSensorWidthBounds(const ParameterAccess& a, const SetValue& v);
void checkSensorHeightBounds(const ParameterAccess& a, const SetValue& v);
void checkWidthBounds(const ParameterAccess& a, const SetValue& v);
void checkXOffsetBounds(const ParameterAccess& a, const SetValue& v);
void checkHeightBounds(const ParameterAccess& a, const SetValue& v);
void checkYOffsetBounds(const ParameterAccess& a, const SetValue& v);
void applyVantagePoint(const ParameterAccess& a, const SetValue& v);
void applyHorizontalGeometry(const ParameterAccess& a, const SetValue& v);  // sensor width, width, x offset
void applyVerticalGeometry(const ParameterAccess& a, const SetValue& v);    // sensor height, height, y offset
// The pixel format: its bits per component to the buffer, the colour order to the
// Bayer stage when there is one, then the whole region (-2075 for a code the routine
// cannot decode; the row's entry list keeps such codes out).
void applyPixelFormat(const ParameterAccess& a, const SetValue& v);
void getFillLevel(const ParameterAccess& a, void* out, bool range);

// Dependent limits (maximum of the parameter's node on the process's port).
void updateLimits_FG_SENSORWIDTH(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_SENSORHEIGHT(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_WIDTH(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_HEIGHT(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_XOFFSET(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_YOFFSET(FgGwWrapperImpl& applet, int32_t process);

}  // namespace korv::applet
