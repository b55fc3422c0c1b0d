#include "Geometry.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "ValueTypes.h"
#include "WriteBack.h"

namespace korv::applet {

namespace {

// What the cache held before the setter in progress stored its value: the geometry with
// the replaced value, and the Bayer order code in force (the routines change it last).
// The frame puts the cached value back after a failure; the routines use this to put
// the design back.
struct GeometrySnapshot {
    RoiGeometry geometry;
    int32_t orderCode = 0;
};

GeometrySnapshot snapshotBefore(const ParameterAccess& a) {
    GeometrySnapshot before{cachedGeometry(a.applet, a.process), a.applet.metadata(a.process).bayerPhase};
    const auto previous = static_cast<uint32_t>(a.previous->integer);
    RoiGeometry& g = before.geometry;
    switch (a.row.id) {
    case kIdVantagePoint: g.vantagePoint = previous; break;
    case kIdSensorWidth: g.sensorWidth = previous; break;
    case kIdSensorHeight: g.sensorHeight = previous; break;
    case kIdXOffset: g.xOffset = previous; break;
    case kIdWidth: g.width = previous; break;
    case kIdYOffset: g.yOffset = previous; break;
    case kIdHeight: g.height = previous; break;
    case kIdPixelFormat: g.pixelFormat = static_cast<int32_t>(a.previous->integer); break;
    default: break;
    }
    return before;
}

const GeometryTraits& traitsOf(FgGwWrapperImpl& applet) {
    const GeometryTraits* traits = applet.getDefinition().geometry;
    if (!traits) throw err::NotAvailable;
    return *traits;
}

// The family's design parameters, after the process prefix.
enum GeometryName : size_t {
    SensorWidth, SensorHeight, XMirror, YMirror, PixelFormat, XLength, XOffset, YLength, YOffset,
    BayerWhiteInit, BayerBayerInit, RamAddressWidth, RamDataWidth, Parallelism, OverflowOccurred,
    // The fill levels of the frame buffer's banks come last: an applet reads as many as it has.
    FillLevelBank0, FillLevelBank1, FillLevelBank2, FillLevelBank3, kGeometryNameCount
};
constexpr size_t kMaxDramBanks = kGeometryNameCount - FillLevelBank0;

constexpr const char* kGeometryNames[kGeometryNameCount] = {
    "Buffer_0_SensorWidth", "Buffer_0_SensorHeight", "Buffer_0_XMirror", "Buffer_0_YMirror",
    "Buffer_0_PixelFormat", "Buffer_0_XLength", "Buffer_0_XOffset", "Buffer_0_YLength", "Buffer_0_YOffset",
    "Bayer_White_BayerInit", "Bayer_Bayer_BayerInit", "Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    "Buffer_0_DRAM_DRAM_A_0_RamDataWidth", "Buffer_0_LinkPixelSpace_Parallelism", "Overflow_OverflowOccurred",
    "Buffer_0_DRAM_DRAM_A_0_FillLevel", "Buffer_0_DRAM_DRAM_A_1_FillLevel", "Buffer_0_DRAM_DRAM_A_2_FillLevel",
    "Buffer_0_DRAM_DRAM_A_3_FillLevel",
};

using GeometryParameters = std::array<DesignParameter, kGeometryNameCount>;

// What the family finds once per object: the cache rows that every set of the family
// and every limit it updates reads, and per process its design parameters.
struct GeometryState : FamilyStateOf<GeometryState> {
    bool rowsFound = false;
    uint32_t vantagePoint = 0, sensorWidth = 0, sensorHeight = 0, xOffset = 0, width = 0, yOffset = 0, height = 0,
             pixelFormat = 0;
    std::vector<GeometryParameters> parameters;
    std::vector<bool> resolved;
    // The cached geometry the limit updaters of one run share (see limitGeometry).
    uint64_t limitRun = UINT64_MAX;
    int32_t limitProcess = -1;
    RoiGeometry limitGeometry;
};

// Banks of the applet's frame buffer; a count the family cannot read is no frame buffer
// it knows.
size_t dramBanksOf(FgGwWrapperImpl& applet) {
    const uint32_t banks = traitsOf(applet).dramBankCount;
    if (banks == 0 || banks > kMaxDramBanks) throw err::NotAvailable;
    return banks;
}

const GeometryParameters& parametersOf(FgGwWrapperImpl& applet, int32_t process) {
    GeometryState& state = applet.familyState<GeometryState>();
    if (process < 0) throw err::InvalidParameter;
    const auto p = static_cast<size_t>(process);
    if (p >= state.parameters.size()) {
        state.parameters.resize(p + 1);
        state.resolved.resize(p + 1, false);
    }
    if (!state.resolved[p]) {
        // Banks the frame buffer lacks are not asked for.
        const size_t names = FillLevelBank0 + dramBanksOf(applet);
        for (size_t name = 0; name < names; ++name)
            state.parameters[p][name] = applet.processParameter(process, kGeometryNames[name]);
        state.resolved[p] = true;
    }
    return state.parameters[p];
}

// Every caller asks the design itself, the limit updaters too: each reads what its own
// rule names, each time it runs.
uint32_t readU32(FgGwWrapperImpl& applet, int32_t process, GeometryName name) {
    return applet.designGetU32(parametersOf(applet, process)[name], static_cast<uint32_t>(process));
}

void writeU32(FgGwWrapperImpl& applet, int32_t process, DesignParameter parameter, uint32_t value) {
    applet.designSetU32(parameter, value, static_cast<uint32_t>(process));
}

void writeI32(FgGwWrapperImpl& applet, int32_t process, DesignParameter parameter, int32_t value) {
    applet.designSet(parameter, &value, static_cast<uint32_t>(process), TypeInt32);
}

uint64_t saturatingProduct(uint64_t a, uint64_t b) {
    if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a) return std::numeric_limits<uint64_t>::max();
    return a * b;
}

uint32_t clampedDifference(uint32_t minuend, uint32_t subtrahend) {
    return minuend > subtrahend ? minuend - subtrahend : 0;
}

uint32_t toU32(uint64_t value) {
    return static_cast<uint32_t>(std::min<uint64_t>(value, std::numeric_limits<uint32_t>::max()));
}

bool lineScan(const GeometryTraits& traits) { return traits.verticalRule == VerticalRule::LineScan; }

// The order key of the buffer writes for the setter in progress: the given vantage point,
// or the value the setter replaced.
uint32_t orderKeyOf(const ParameterAccess& a, uint32_t vantagePointKey) {
    if (traitsOf(a.applet).orderKey == OrderKey::VantagePoint) return vantagePointKey;
    const int64_t replaced = a.previous->integer;
    return replaced < 0 ? std::numeric_limits<uint32_t>::max() : toU32(static_cast<uint64_t>(replaced));
}

bool readsAt(uint8_t points, uint32_t vantagePoint) { return vantagePoint < 4 && (points >> vantagePoint) & 1; }

// The vertical rules need no frame buffer, but where they are told to ask it they do: a
// read that fails fails them all the same.
void askFrameBuffer(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& g, uint8_t askedAt) {
    if (readsAt(askedAt, g.vantagePoint)) maxExtentForDram(applet, process, g.sensorWidth, bitsPerPixel(g.pixelFormat));
}

// The buffer writes of writeRoiGeometry, each through `writes`.
void writeRoi(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& g, uint32_t orderKey,
              uint32_t bitsPerComponent, DesignWrites& writes) {
    const bool right = rightVantagePoint(g.vantagePoint);
    const bool bottom = bottomVantagePoint(g.vantagePoint);
    const GeometryParameters& p = parametersOf(applet, process);
    auto u32 = [&](GeometryName name, uint32_t value) { writes([&] { writeU32(applet, process, p[name], value); }); };
    u32(SensorWidth, right ? g.sensorWidth : toU32(uint64_t{g.xOffset} + g.width));
    auto sensorHeight = [&] { u32(SensorHeight, bottom ? g.sensorHeight : 1); };
    auto mirrors = [&] {
        u32(XMirror, right ? 1 : 0);
        writes([&] { writeI32(applet, process, p[YMirror], bottom ? 1 : 0); });
    };
    // Coming from a top vantage point the sensor height goes first.
    if (orderKey == 0 || orderKey == 1) {
        sensorHeight();
        mirrors();
    } else {
        mirrors();
        sensorHeight();
    }
    u32(PixelFormat, bitsPerComponent);
    u32(XLength, g.width);
    u32(XOffset, g.xOffset);
    u32(YLength, g.height);
    // A line-scan buffer has no offset: the image trigger's window takes it.
    if (!lineScan(traitsOf(applet))) u32(YOffset, g.yOffset);
}

// The phase writes of updateBayerPhase, each through `writes`.
void writePhase(FgGwWrapperImpl& applet, int32_t process, int32_t orderCode, const RoiGeometry& g,
                DesignWrites& writes) {
    // Codes: 0 GB, 1 BG, 2 RG, 3 GR; bit 0 flips with one pixel across, bit 1 with one line down.
    int32_t code = orderCode;
    uint32_t hParity = g.xOffset & 1;
    uint32_t vParity = g.yOffset & 1;
    if (rightVantagePoint(g.vantagePoint)) {
        hParity = (g.sensorWidth - g.width - g.xOffset) & 1;  // only the lowest bit counts
        code ^= 1;
    }
    if (bottomVantagePoint(g.vantagePoint)) {
        vParity = (g.sensorHeight - g.height - g.yOffset) & 1;
        code ^= 2;
    }
    const int32_t phase = code >= 0 && code <= 3 ? code ^ static_cast<int32_t>(hParity ^ (vParity << 1)) : code;
    applet.metadata(process).bayerPhase = orderCode;
    const GeometryParameters& p = parametersOf(applet, process);
    writes([&] { writeI32(applet, process, p[BayerWhiteInit], phase); });
    writes([&] { writeI32(applet, process, p[BayerBayerInit], phase); });
}

// Puts the design back to the geometry the cache held before the failed setter, as far
// as the host lets it: every write is tried, a refused one does not stop the others.
// The setter's own code is what the caller gets.
void restoreDesign(FgGwWrapperImpl& applet, int32_t process, const GeometrySnapshot& before,
                   uint32_t vantagePointInDesign) {
    DesignWrites writes(true);
    try {
        writeRoi(applet, process, before.geometry, vantagePointInDesign, bitsPerComponent(before.geometry.pixelFormat),
                 writes);
        if (traitsOf(applet).bayerStage) writePhase(applet, process, before.orderCode, before.geometry, writes);
    } catch (...) {
        // Only a design the family cannot name, or memory that ran out, gets here.
    }
}

// Writes the cached geometry and its Bayer phase; a refused write restores the design.
void rewriteGeometry(const ParameterAccess& a, const RoiGeometry& geometry, uint32_t previousVantagePoint) {
    try {
        writeRoiGeometry(a.applet, a.process, geometry, orderKeyOf(a, previousVantagePoint),
                         bitsPerComponent(geometry.pixelFormat));
        if (traitsOf(a.applet).bayerStage)
            updateBayerPhase(a.applet, a.process, a.applet.metadata(a.process).bayerPhase, geometry);
    } catch (...) {
        // The writes change neither the cache nor the Bayer order: what was replaced is
        // taken only now that it is needed.
        undoQuietly([&] { restoreDesign(a.applet, a.process, snapshotBefore(a), geometry.vantagePoint); });
        throw;
    }
}

void setNodeMaximum(FgGwWrapperImpl& applet, int32_t process, int32_t id, uint32_t maximum) {
    wrapper::ParameterInfoNode* node = applet.node(process, id);
    if (node && (node->type == wrapper::NodeTypeInt32 || node->type == wrapper::NodeTypeSignedInt32))
        node->uint32Limits.max = maximum;
}

// The cached geometry as the limit updaters read it: the cache stays as it is while the
// updaters of one set run, so the first of them takes it for all. (It holds cached values
// only; what they ask the design, each asks for itself.)
RoiGeometry limitGeometry(FgGwWrapperImpl& applet, int32_t process) {
    GeometryState& state = applet.familyState<GeometryState>();
    if (state.limitRun != applet.limitRun() || state.limitProcess != process) {
        state.limitGeometry = cachedGeometry(applet, process);
        state.limitRun = applet.limitRun();
        state.limitProcess = process;
    }
    return state.limitGeometry;
}

// Limits follow the values as well as they can: a failed read leaves the node as it was.
template <typename Update>
void updateQuietly(Update update) {
    try {
        update();
    } catch (int32_t) {
    }
}

}  // namespace

RoiGeometry cachedGeometry(FgGwWrapperImpl& applet, int32_t process) {
    GeometryState& rows = applet.familyState<GeometryState>();
    if (!rows.rowsFound) {
        rows.vantagePoint = applet.rowOf(kIdVantagePoint);
        rows.sensorWidth = applet.rowOf(kIdSensorWidth);
        rows.sensorHeight = applet.rowOf(kIdSensorHeight);
        rows.xOffset = applet.rowOf(kIdXOffset);
        rows.width = applet.rowOf(kIdWidth);
        rows.yOffset = applet.rowOf(kIdYOffset);
        rows.height = applet.rowOf(kIdHeight);
        rows.pixelFormat = applet.rowOf(kIdPixelFormat);
        rows.rowsFound = true;
    }
    const std::vector<CachedValue>& values = applet.cache(process).values;
    auto u32 = [&](uint32_t row) { return static_cast<uint32_t>(values[row].integer); };
    RoiGeometry g;
    g.vantagePoint = u32(rows.vantagePoint);
    g.sensorWidth = u32(rows.sensorWidth);
    g.sensorHeight = u32(rows.sensorHeight);
    g.xOffset = u32(rows.xOffset);
    g.width = u32(rows.width);
    g.yOffset = u32(rows.yOffset);
    g.height = u32(rows.height);
    g.pixelFormat = static_cast<int32_t>(values[rows.pixelFormat].integer);
    return g;
}

// ---------------------------------------------------------------------------------
// Pixel formats and the frame buffer

void pixelFormatBits(int32_t code, uint32_t& bitsOut, uint32_t& isRgbOut) {
    switch (code) {
    case 257: case 785: case 801: case 817: case 833: bitsOut = 8; isRgbOut = 0; return;
    case 258: case 786: case 802: case 818: case 834: bitsOut = 10; isRgbOut = 0; return;
    case 259: case 787: case 803: case 819: case 835: bitsOut = 12; isRgbOut = 0; return;
    case 260: case 788: case 804: case 820: case 836: bitsOut = 14; isRgbOut = 0; return;
    case 261: bitsOut = 16; isRgbOut = 0; return;
    case 1025: bitsOut = 8; isRgbOut = 1; return;
    case 1026: bitsOut = 10; isRgbOut = 1; return;
    case 1027: bitsOut = 12; isRgbOut = 1; return;
    case 1028: bitsOut = 14; isRgbOut = 1; return;
    case 1029: bitsOut = 16; isRgbOut = 1; return;
    default: return;
    }
}

uint32_t bitsPerComponent(int32_t pixelFormat) {
    uint32_t bits = 0, isRgb = 0;
    pixelFormatBits(pixelFormat, bits, isRgb);
    return bits;
}

uint32_t bitsPerPixel(int32_t pixelFormat) {
    uint32_t bits = 0, isRgb = 0;
    pixelFormatBits(pixelFormat, bits, isRgb);
    return isRgb ? bits * 3 : bits;
}

uint32_t maxExtentForDram(FgGwWrapperImpl& applet, int32_t process, uint32_t otherExtent, uint32_t bitsPerPixel) {
    const uint32_t addressWidth = readU32(applet, process, RamAddressWidth);
    const uint32_t dataWidth = readU32(applet, process, RamDataWidth);
    // Each bank holds 2^addressWidth / 2 words of dataWidth bits.
    const uint64_t halfWords = addressWidth == 0   ? 0
                               : addressWidth > 64 ? std::numeric_limits<uint64_t>::max()
                                                   : uint64_t{1} << (addressWidth - 1);
    const uint64_t capacityBits = saturatingProduct(saturatingProduct(halfWords, dataWidth), dramBanksOf(applet));
    // Divided by otherExtent + dataWidth - 1, formed without wrap-around.
    const uint64_t divisorPlusOne = uint64_t{otherExtent} + dataWidth;
    if (bitsPerPixel == 0 || divisorPlusOne <= 1) throw err::OutOfRange;
    return toU32(capacityBits / bitsPerPixel / (divisorPlusOne - 1));
}

uint32_t sensorWidthLimit(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& g, uint8_t askedAt) {
    const GeometryTraits& traits = traitsOf(applet);
    const uint32_t limit =
        rightVantagePoint(g.vantagePoint) ? traits.rightSensorWidthLimit : traits.horizontalLimit;
    if (!bottomVantagePoint(g.vantagePoint)) {
        // Asked where they bound nothing: a read that fails fails all the same.
        if (readsAt(askedAt, g.vantagePoint)) {
            readU32(applet, process, Parallelism);
            maxExtentForDram(applet, process, g.sensorHeight, bitsPerPixel(g.pixelFormat));
        }
        return limit;
    }
    const uint32_t parallelism = readU32(applet, process, Parallelism);
    const uint32_t extent = maxExtentForDram(applet, process, g.sensorHeight, bitsPerPixel(g.pixelFormat));
    // Lines of the frame buffer hold whole groups of pixels of the link.
    if (parallelism == 0) throw err::OutOfRange;
    return std::min(limit, extent - extent % parallelism);
}

uint32_t sensorHeightLimit(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& g, uint8_t askedAt) {
    const GeometryTraits& traits = traitsOf(applet);
    if (!bottomVantagePoint(g.vantagePoint)) {
        if (readsAt(askedAt, g.vantagePoint))
            maxExtentForDram(applet, process, g.sensorWidth, bitsPerPixel(g.pixelFormat));
        return traits.verticalLimit;
    }
    const uint32_t buffer = maxExtentForDram(applet, process, g.sensorWidth, bitsPerPixel(g.pixelFormat));
    return std::min(traits.verticalLimit, buffer);
}

uint32_t widthLimit(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& g, uint8_t askedAt) {
    const GeometryTraits& traits = traitsOf(applet);
    // Bottom-left: the image is read back from the frame buffer, which bounds it too.
    if (g.vantagePoint == 2)
        return std::min(traits.horizontalLimit,
                        maxExtentForDram(applet, process, g.sensorHeight, bitsPerPixel(g.pixelFormat)));
    if (readsAt(askedAt, g.vantagePoint))
        maxExtentForDram(applet, process, g.sensorHeight, bitsPerPixel(g.pixelFormat));
    return rightVantagePoint(g.vantagePoint) ? g.sensorWidth : traits.horizontalLimit;
}

uint32_t heightLimit(FgGwWrapperImpl& applet, int32_t, const RoiGeometry& g) {
    return bottomVantagePoint(g.vantagePoint) ? g.sensorHeight : traitsOf(applet).verticalLimit;
}

// ---------------------------------------------------------------------------------
// Fit rules, writer, Bayer phase

uint32_t checkWidth(const GeometryTraits& traits, uint32_t vantagePoint, uint32_t sensorWidth, uint32_t xOffset,
                    uint32_t width) {
    const uint32_t limit = rightVantagePoint(vantagePoint) ? sensorWidth : traits.horizontalLimit;
    if (uint64_t{xOffset} + width > limit) throw err::OutOfRange;
    return width;
}

uint32_t checkHeight(const GeometryTraits& traits, uint32_t vantagePoint, uint32_t sensorHeight, uint32_t yOffset,
                     uint32_t height) {
    // Line scan: the top vantage points leave offset and height free of each other.
    if (lineScan(traits) && !bottomVantagePoint(vantagePoint)) return height;
    const uint32_t limit = bottomVantagePoint(vantagePoint) ? sensorHeight : traits.verticalLimit;
    if (uint64_t{yOffset} + height > limit) throw err::OutOfRange;
    return height;
}

void writeRoiGeometry(FgGwWrapperImpl& applet, int32_t process, const RoiGeometry& g, uint32_t orderKey,
                      uint32_t bitsPerComponent) {
    DesignWrites writes(false);
    writeRoi(applet, process, g, orderKey, bitsPerComponent, writes);
}

void updateBayerPhase(FgGwWrapperImpl& applet, int32_t process, int32_t orderCode, const RoiGeometry& g) {
    DesignWrites writes(false);
    writePhase(applet, process, orderCode, g, writes);
}

// ---------------------------------------------------------------------------------
// Setters

void checkSensorWidthBounds(const ParameterAccess& a, const SetValue& v) {
    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    if (v.integer < traitsOf(a.applet).minSensorWidth) throw err::OutOfRange;
    if (v.integer > sensorWidthLimit(a.applet, a.process, g, traitsOf(a.applet).reads.sensorWidth))
        throw err::OutOfRange;
}

void checkSensorHeightBounds(const ParameterAccess& a, const SetValue& v) {
    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    if (v.integer < traitsOf(a.applet).minSensorHeight) throw err::OutOfRange;
    if (v.integer > sensorHeightLimit(a.applet, a.process, g, traitsOf(a.applet).reads.sensorHeight))
        throw err::OutOfRange;
}

void checkWidthBounds(const ParameterAccess& a, const SetValue& v) {
    const GeometryTraits& traits = traitsOf(a.applet);
    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    if (v.integer < traits.minWidth) throw err::OutOfRange;
    if (g.xOffset + v.integer > widthLimit(a.applet, a.process, g, traits.reads.width)) throw err::OutOfRange;
    if (traits.widthStep > 1 && v.integer % traits.widthStep != 0) throw err::OffStep;
}

void checkXOffsetBounds(const ParameterAccess& a, const SetValue& v) {
    const GeometryTraits& traits = traitsOf(a.applet);
    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    if (v.integer < 0) throw err::OutOfRange;
    if (g.width + v.integer > widthLimit(a.applet, a.process, g, traits.reads.width)) throw err::OutOfRange;
    if (traits.widthStep > 1 && v.integer % traits.widthStep != 0) throw err::OffStep;
}

void checkHeightBounds(const ParameterAccess& a, const SetValue& v) {
    const GeometryTraits& traits = traitsOf(a.applet);
    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    if (v.integer < traits.minHeight) throw err::OutOfRange;
    askFrameBuffer(a.applet, a.process, g, traits.reads.height);
    // The offset takes no part at the top vantage points of a line-scan design.
    const int64_t offset = lineScan(traits) && !bottomVantagePoint(g.vantagePoint) ? 0 : g.yOffset;
    if (offset + v.integer > heightLimit(a.applet, a.process, g)) throw err::OutOfRange;
}

void checkYOffsetBounds(const ParameterAccess& a, const SetValue& v) {
    const GeometryTraits& traits = traitsOf(a.applet);
    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    if (v.integer < 0) throw err::OutOfRange;
    askFrameBuffer(a.applet, a.process, g, traits.reads.yOffset);
    const int64_t height = lineScan(traits) && !bottomVantagePoint(g.vantagePoint) ? 0 : g.height;
    if (height + v.integer > heightLimit(a.applet, a.process, g)) throw err::OutOfRange;
}

void applyVantagePoint(const ParameterAccess& a, const SetValue&) {
    const GeometryTraits& traits = traitsOf(a.applet);
    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    checkWidth(traits, g.vantagePoint, g.sensorWidth, g.xOffset, g.width);
    checkHeight(traits, g.vantagePoint, g.sensorHeight, g.yOffset, g.height);
    // The mirror flags change here only; the writer orders them by the point they leave.
    rewriteGeometry(a, g, static_cast<uint32_t>(a.previous->integer));
}

void applyHorizontalGeometry(const ParameterAccess& a, const SetValue&) {
    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    checkWidth(traitsOf(a.applet), g.vantagePoint, g.sensorWidth, g.xOffset, g.width);
    rewriteGeometry(a, g, g.vantagePoint);
}

void applyVerticalGeometry(const ParameterAccess& a, const SetValue&) {
    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    checkHeight(traitsOf(a.applet), g.vantagePoint, g.sensorHeight, g.yOffset, g.height);
    rewriteGeometry(a, g, g.vantagePoint);
}

namespace {

// Bayer order code of a CoaXPress Bayer pixel format (family 3 in bits 8 to 15, order in
// bits 4 to 7): 0 GB, 1 BG, 2 RG, 3 GR; -2075 for any other code.
int32_t bayerOrderCode(int32_t pixelFormat) {
    const auto code = static_cast<uint32_t>(pixelFormat);
    if (((code >> 8) & 0xff) != 3) throw err::InvalidPort;
    static constexpr int32_t orderCodes[] = {-1, 3, 2, 0, 1};  // GR, RG, GB, BG
    const uint32_t order = (code >> 4) & 0xf;
    if (order < 1 || order > 4) throw err::InvalidPort;
    return orderCodes[order];
}

}  // namespace

void applyPixelFormat(const ParameterAccess& a, const SetValue& v) {
    const bool bayer = traitsOf(a.applet).bayerStage;
    const auto code = static_cast<int32_t>(v.integer);
    const uint32_t bits = bitsPerComponent(code);
    if (bits == 0) throw err::InvalidPort;
    const int32_t orderCode = bayer ? bayerOrderCode(code) : 0;

    const RoiGeometry g = cachedGeometry(a.applet, a.process);
    const GeometrySnapshot before = snapshotBefore(a);
    try {
        writeU32(a.applet, a.process, parametersOf(a.applet, a.process)[PixelFormat], bits);
        if (bayer) updateBayerPhase(a.applet, a.process, orderCode, g);
        writeRoiGeometry(a.applet, a.process, g, orderKeyOf(a, g.vantagePoint), bits);
    } catch (...) {
        restoreDesign(a.applet, a.process, before, g.vantagePoint);
        throw;
    }
}

RoiGeometry replacedGeometry(const ParameterAccess& a) { return snapshotBefore(a).geometry; }

void restoreReplacedGeometry(const ParameterAccess& a) {
    restoreDesign(a.applet, a.process, snapshotBefore(a), cachedGeometry(a.applet, a.process).vantagePoint);
}

// ---------------------------------------------------------------------------------
// Getters

void getFillLevel(const ParameterAccess& a, void* out, bool) {
    uint32_t level = 100;
    if (readU32(a.applet, a.process, OverflowOccurred) != 1) {
        level = 0;
        for (size_t bank = 0; bank < dramBanksOf(a.applet); ++bank)
            level = std::max(level, readU32(a.applet, a.process, static_cast<GeometryName>(FillLevelBank0 + bank)));
    }
    std::memcpy(out, &level, 4);
}

// ---------------------------------------------------------------------------------
// Dependent limits

void updateLimits_FG_SENSORWIDTH(FgGwWrapperImpl& applet, int32_t process) {
    updateQuietly([&] {
        setNodeMaximum(applet, process, kIdSensorWidth,
                       sensorWidthLimit(applet, process, limitGeometry(applet, process),
                                        traitsOf(applet).updaterReads.sensorWidth));
    });
}

void updateLimits_FG_SENSORHEIGHT(FgGwWrapperImpl& applet, int32_t process) {
    updateQuietly([&] {
        setNodeMaximum(applet, process, kIdSensorHeight,
                       sensorHeightLimit(applet, process, limitGeometry(applet, process),
                                         traitsOf(applet).updaterReads.sensorHeight));
    });
}

// The differences stop at 0: a region that no longer fits leaves no room, not 4 billion.
void updateLimits_FG_WIDTH(FgGwWrapperImpl& applet, int32_t process) {
    updateQuietly([&] {
        const RoiGeometry g = limitGeometry(applet, process);
        const uint32_t limit = widthLimit(applet, process, g, traitsOf(applet).updaterReads.width);
        setNodeMaximum(applet, process, kIdWidth, clampedDifference(limit, g.xOffset));
    });
}

void updateLimits_FG_HEIGHT(FgGwWrapperImpl& applet, int32_t process) {
    updateQuietly([&] {
        const RoiGeometry g = limitGeometry(applet, process);
        askFrameBuffer(applet, process, g, traitsOf(applet).updaterReads.height);
        const bool free = lineScan(traitsOf(applet)) && !bottomVantagePoint(g.vantagePoint);
        setNodeMaximum(applet, process, kIdHeight,
                       clampedDifference(heightLimit(applet, process, g), free ? 0 : g.yOffset));
    });
}

void updateLimits_FG_XOFFSET(FgGwWrapperImpl& applet, int32_t process) {
    updateQuietly([&] {
        const RoiGeometry g = limitGeometry(applet, process);
        const uint32_t limit = widthLimit(applet, process, g, traitsOf(applet).updaterReads.width);
        setNodeMaximum(applet, process, kIdXOffset, clampedDifference(limit, g.width));
    });
}

void updateLimits_FG_YOFFSET(FgGwWrapperImpl& applet, int32_t process) {
    updateQuietly([&] {
        const RoiGeometry g = limitGeometry(applet, process);
        askFrameBuffer(applet, process, g, traitsOf(applet).updaterReads.yOffset);
        const bool free = lineScan(traitsOf(applet)) && !bottomVantagePoint(g.vantagePoint);
        setNodeMaximum(applet, process, kIdYOffset,
                       clampedDifference(heightLimit(applet, process, g), free ? 0 : g.height));
    });
}

}  // namespace korv::applet
