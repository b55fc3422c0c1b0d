// Sensor geometry and region of interest of every applet, end to end through the
// stand-in host: setter bounds, the buffer writer, vantage points, the frame-buffer
// bound, dependent limits, the Bayer phase, the frame-buffer status and failed writes.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "AppletSuite.h"
#include "ObjectPicture.h"

namespace korv::test {
namespace {

using Sets = std::vector<std::pair<const char*, uint32_t>>;

constexpr const char* kWidth = "FG_WIDTH";
constexpr const char* kHeight = "FG_HEIGHT";
constexpr const char* kXOffset = "FG_XOFFSET";
constexpr const char* kYOffset = "FG_YOFFSET";
constexpr const char* kSensorWidth = "FG_SENSORWIDTH";
constexpr const char* kSensorHeight = "FG_SENSORHEIGHT";
constexpr const char* kVantagePoint = "FG_VANTAGEPOINT";
constexpr const char* kPixelFormat = "FG_PIXELFORMAT";

class Geometry : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        // Start-up defaults skipped: each test sets the state it needs.
        ASSERT_NE(open(), nullptr);
    }
    const GeometryFacts& g() const { return *facts().geometry; }
    const BufferDesign& names() const { return g().design; }

    int32_t set(const char* name, uint32_t value, uint32_t dma = 0) { return setU32(name, value, dma); }
    uint32_t get(const char* name, uint32_t dma = 0) { return getU32(name, dma); }
    void setAll(const Sets& sets, uint32_t dma = 0) {
        for (auto [name, value] : sets) ASSERT_EQ(set(name, value, dma), 0) << name << " = " << value;
    }
    // The start-up defaults of the geometry, in their order.
    void applyDefaults(uint32_t dma = 0) {
        const uint32_t s = g().start;
        setAll({{kPixelFormat, static_cast<uint32_t>(g().startPixelFormat)},
                {kVantagePoint, 0},
                {kSensorWidth, s},
                {kSensorHeight, s},
                {kWidth, s},
                {kHeight, s},
                {kXOffset, 0},
                {kYOffset, 0}},
               dma);
    }
    // The start geometry from whatever the last case left: the top-left vantage point
    // and the offsets first, which no frame buffer bounds, so that every later step is
    // allowed. The same object serves every case of a table.
    void reset() {
        setAll({{kVantagePoint, 0}, {kXOffset, 0}, {kYOffset, 0}});
        applyDefaults();
        host().simhost_clearLog();
    }
    // Design writes since the last clear, as "name=value" without the process prefix
    // (checked, with the DMA index), a refused one as "name!code".
    std::vector<std::string> writes(uint32_t process = 0) {
        const std::string prefix = processPrefix(static_cast<int32_t>(process));
        std::vector<std::string> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            EXPECT_EQ(std::string(e.name).rfind(prefix, 0), 0u) << e.name;
            EXPECT_EQ(e.dma, process) << e.name;
            out.push_back(writeText(e, prefix.size()));
        }
        return out;
    }
    static std::string w(const char* name, const std::string& value) { return std::string(name) + "=" + value; }
    static std::string w(const char* name, uint32_t value) { return w(name, std::to_string(value)); }
    bool lineScan() const { return g().frameWindow != nullptr; }
    // The buffer writer's sequence at the top-left vantage point: the sensor width written
    // is offset plus width, the sensor height 1, before the mirror flags or after them.
    std::vector<std::string> bufferWrites(const std::string& bits, uint32_t width, uint32_t xOffset = 0,
                                          bool sensorHeightFirst = true) const {
        const BufferDesign& d = names();
        std::vector<std::string> out = {w(d.sensorWidth, xOffset + width)};
        if (sensorHeightFirst) out.push_back(w(d.sensorHeight, 1u));
        out.push_back(w(d.xMirror, 0u));
        out.push_back(w(d.yMirror, 0u));
        if (!sensorHeightFirst) out.push_back(w(d.sensorHeight, 1u));
        for (const auto& e : {w(d.pixelFormat, bits), w(d.xLength, width), w(d.xOffset, xOffset),
                              w(d.yLength, g().start)})
            out.push_back(e);
        if (d.yOffset) out.push_back(w(d.yOffset, 0u));
        return out;
    }
    // The line-scan rule: what a vertical setter writes after the buffer (in the start-up
    // image-trigger mode the window is as long as the frame); nothing by the area rule.
    std::vector<std::string> frameWrites(uint32_t height, uint32_t yOffset) const {
        const FrameWindowDesign* f = g().frameWindow;
        if (!f) return {};
        return {w(f->offset, 0u), w(f->length, height), w(f->offset, yOffset), w(f->imageHeight, height)};
    }
    // Whether a setter other than the vantage point's writes the sensor height before the
    // mirror flags: its key is the value it replaced or the vantage point in force, and 0
    // and 1 put the sensor height first.
    bool sensorHeightFirst(uint32_t replaced, uint32_t vantagePoint = 0) const {
        return (g().replacedValueOrders ? replaced : vantagePoint) <= 1;
    }
    // Whether the setter of `name`, or the updater of its limit, asks for the design number
    // `leaf` at the vantage point; only the sensor width asks for the link.
    bool asks(const std::string& name, const std::string& leaf, uint32_t vantagePoint, bool updater) const {
        const GeometryReadFacts& r = updater ? g().updaterReads : g().reads;
        uint8_t points = 0;
        if (name == kSensorWidth) points = r.sensorWidth;
        else if (leaf == g().frameBuffer->parallelism) points = 0;
        else if (name == kSensorHeight) points = r.sensorHeight;
        else if (name == kWidth || name == kXOffset) points = r.width;
        else if (name == kHeight) points = r.height;
        else if (name == kYOffset) points = r.yOffset;
        return (points >> vantagePoint) & 1;
    }
    // Every read of a design number of process 0 fails with -77 until cleared.
    void failReads(const char* leaf, bool fail) {
        host().simhost_failAccess((processPrefix(0) + leaf).c_str(), SimAccessGet, fail ? -77 : 0, fail ? -1 : 0);
    }
    // Its Bayer phase writes, none without a Bayer phase.
    std::vector<std::string> phaseWrites(int32_t phase) const {
        std::vector<std::string> out;
        if (g().bayer)
            for (const char* name : g().bayer->phaseWrites) out.push_back(w(name, std::to_string(phase)));
        return out;
    }
    // The writes of the start-up geometry: the writer, then the phase.
    std::vector<std::string> defaultWrites() const {
        const PixelFormatFact& start = g().pixelFormats[0];
        auto out = bufferWrites(start.bits, g().start);
        for (const auto& p : phaseWrites(start.phase)) out.push_back(p);
        return out;
    }
};

// --- Writer ----------------------------------------------------------------------------

TEST_P(Geometry, DefaultsWriteTheBufferOfTheirProcess) {
    for (uint32_t process : ports()) {
        applyDefaults(process);
        host().simhost_clearLog();
        ASSERT_EQ(set(kYOffset, 0, process), 0);
        auto expected = defaultWrites();
        for (const auto& f : frameWrites(g().start, 0)) expected.push_back(f);
        EXPECT_EQ(writes(process), expected) << "process " << process;
        // Every value goes with the type code of its design parameter (the mirror and
        // phase flags are signed).
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            const DesignParameter* p = designFile().parameter(e.name);
            ASSERT_NE(p, nullptr) << e.name;
            EXPECT_EQ(e.type, p->type == "i32" ? TypeInt32 : TypeUInt32) << e.name;
        }
    }
    EXPECT_EQ(get(kWidth, lastPort()), g().start);
}

// --- Setter bounds ---------------------------------------------------------------------

TEST_P(Geometry, TreeShowsTheLimits) {
    struct Case {
        const char* name;
        uint32_t min, max, inc;
    };
    const Case cases[] = {
        {kWidth, g().widthMin, g().horizontalLimit, g().widthStep},
        {kXOffset, 0, g().horizontalLimit - g().widthMin, g().widthStep},
        {kHeight, g().heightMin, g().verticalLimit, 1},
        {kSensorWidth, g().sensorWidthMin, g().sensorWidthMax, 1},
        {kSensorHeight, g().sensorHeightMin, g().sensorHeightMax, 1},
    };
    for (uint32_t port : ports()) {
        for (const Case& c : cases) {
            const auto* n = node(static_cast<int32_t>(port), c.name);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->uint32Limits.min, c.min) << c.name;
            EXPECT_EQ(n->uint32Limits.max, c.max) << c.name;
            EXPECT_EQ(n->uint32Limits.inc, c.inc) << c.name;
        }
    }
}

TEST_P(Geometry, SetterBounds) {
    const uint32_t s = g().start, step = g().widthStep, hl = g().horizontalLimit, vl = g().verticalLimit;
    // Offset plus height beyond the limit at a top vantage point: refused by the area rule,
    // free by the line-scan rule.
    const int32_t beyondTop = lineScan() ? 0 : err::OutOfRange;
    struct Case {
        Sets setup;
        const char* name;
        uint32_t value;
        int32_t code;
    };
    const Case cases[] = {
        {{}, kWidth, g().widthMin + step / 2, err::OffStep},
        {{}, kWidth, g().widthMin - step, err::OutOfRange},  // the minimum before the step
        {{}, kWidth, hl + step, err::OutOfRange},
        {{}, kWidth, hl, 0},
        {{{kXOffset, step}}, kWidth, hl, err::OutOfRange},
        {{}, kXOffset, step / 2, err::OffStep},
        {{{kWidth, g().widthMin}}, kXOffset, hl - g().widthMin, 0},
        {{{kWidth, g().widthMin}}, kXOffset, hl - g().widthMin + step, err::OutOfRange},
        {{}, kHeight, g().heightMin - 1, err::OutOfRange},
        {{}, kHeight, vl, 0},
        {{}, kHeight, vl + 1, err::OutOfRange},
        {{{kYOffset, 1}}, kHeight, vl, beyondTop},
        {{}, kYOffset, vl - s, 0},
        {{}, kYOffset, vl - s + 1, beyondTop},
        {{}, kYOffset, vl + 1, err::OutOfRange},
        {{}, kSensorWidth, g().sensorWidthMin - 1, err::OutOfRange},
        {{}, kSensorWidth, g().sensorWidthMax, 0},
        {{}, kSensorWidth, g().sensorWidthMax + 1, err::OutOfRange},
        {{{kVantagePoint, 1}}, kSensorWidth, g().rightSensorWidthMax, 0},
        {{{kVantagePoint, 1}}, kSensorWidth, g().rightSensorWidthMax + 1, err::OutOfRange},
        {{}, kSensorHeight, g().sensorHeightMin - 1, err::OutOfRange},
        {{}, kSensorHeight, g().sensorHeightMax, 0},
        {{}, kSensorHeight, g().sensorHeightMax + 1, err::OutOfRange},
        {{}, kVantagePoint, 4, err::OutOfRange},
        // Right and bottom vantage points hold the region inside the sensor.
        {{{kVantagePoint, 3}}, kWidth, s + step, err::OutOfRange},
        {{{kVantagePoint, 3}}, kXOffset, step, err::OutOfRange},
        {{{kVantagePoint, 3}}, kSensorWidth, s - step, err::OutOfRange},
        {{{kVantagePoint, 3}}, kSensorHeight, s - 4, err::OutOfRange},
        {{{kVantagePoint, 3}}, kHeight, s + 1, err::OutOfRange},
        {{{kVantagePoint, 3}, {kHeight, s - 4}}, kYOffset, 4, 0},
        {{{kVantagePoint, 3}, {kHeight, s - 4}}, kYOffset, 5, err::OutOfRange},
    };
    const size_t writerLength = defaultWrites().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " = " << c.value);
        reset();
        setAll(c.setup);
        const uint32_t before = get(c.name);
        host().simhost_clearLog();
        EXPECT_EQ(set(c.name, c.value), c.code);
        if (c.code != 0) {
            EXPECT_EQ(get(c.name), before);
            EXPECT_TRUE(writes().empty());
        } else {
            EXPECT_EQ(get(c.name), c.value);
            const bool vertical = std::string(c.name) == kHeight || std::string(c.name) == kYOffset;
            EXPECT_EQ(writes().size(), writerLength + (vertical ? frameWrites(0, 0).size() : 0));
        }
    }
}

// --- Vantage points --------------------------------------------------------------------

TEST_P(Geometry, VantagePointSwitchesMirrorsAndOrder) {
    applyDefaults();
    const BufferDesign& d = names();
    const uint32_t s = g().start;
    // From a top vantage point the sensor height goes before the mirror flags, else after.
    struct Case {
        uint32_t to;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {1, {w(d.sensorWidth, s), w(d.sensorHeight, 1u), w(d.xMirror, 1u), w(d.yMirror, 0u)}},
        {2, {w(d.sensorWidth, s), w(d.sensorHeight, s), w(d.xMirror, 0u), w(d.yMirror, 1u)}},
        {3, {w(d.sensorWidth, s), w(d.xMirror, 1u), w(d.yMirror, 1u), w(d.sensorHeight, s)}},
        {0, {w(d.sensorWidth, s), w(d.xMirror, 0u), w(d.yMirror, 0u), w(d.sensorHeight, 1u)}},
    };
    for (const Case& c : cases) {
        host().simhost_clearLog();
        ASSERT_EQ(set(kVantagePoint, c.to), 0) << c.to;
        const auto all = writes();
        ASSERT_GE(all.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 4), c.first) << "to " << c.to;
        EXPECT_EQ(get(kVantagePoint), c.to);
    }
    // Left: the sensor width written is offset plus width, whatever the sensor.
    setAll({{kWidth, 512}, {kXOffset, 64}});
    EXPECT_EQ(design(d.sensorWidth), "576");
}

TEST_P(Geometry, VantagePointRefusedWhenTheRegionLeavesTheSensor) {
    applyDefaults();
    setAll({{kXOffset, std::max<uint32_t>(8, g().widthStep)}});
    for (uint32_t to : {1u, 3u}) {
        host().simhost_clearLog();
        EXPECT_EQ(set(kVantagePoint, to), err::OutOfRange) << to;
        EXPECT_EQ(get(kVantagePoint), 0u);
        EXPECT_TRUE(writes().empty());
    }
    setAll({{kXOffset, 0}, {kYOffset, 8}});
    EXPECT_EQ(set(kVantagePoint, 2), err::OutOfRange);
    EXPECT_EQ(set(kVantagePoint, 1), 0);
}

// The other setters key the order of the sensor height and the mirror flags by the
// value they replaced or by the vantage point in force, as the applet has it.
TEST_P(Geometry, SettersOrderTheMirrorFlagsByTheirKey) {
    const BufferDesign& d = names();
    const uint32_t s = g().start, step = g().widthStep;
    struct Case {
        Sets setup;
        const char* name;
        uint32_t value;
    };
    const Case cases[] = {
        {{}, kWidth, s / 2},
        {{}, kXOffset, step},
        {{{kXOffset, step}, {kWidth, s / 2}}, kXOffset, 0},
        {{}, kSensorWidth, 2 * s},
        {{}, kSensorHeight, 2 * s},
        {{}, kHeight, g().heightMin},
        {{{kHeight, g().heightMin}}, kHeight, s},
        {{}, kYOffset, 1},
        {{{kYOffset, 1}}, kYOffset, 2},
        {{{kYOffset, 2}}, kYOffset, 0},
        {{}, kPixelFormat, static_cast<uint32_t>(g().pixelFormats.back().code)},
        {{{kVantagePoint, 1}}, kWidth, s - step},
        {{{kVantagePoint, 3}, {kWidth, s - step}}, kXOffset, step},
        {{{kVantagePoint, 3}, {kWidth, s - step}, {kXOffset, step}}, kXOffset, 0},
        {{{kHeight, s - 8}, {kVantagePoint, 2}}, kYOffset, 1},
        {{{kHeight, s - 8}, {kVantagePoint, 2}, {kYOffset, 1}}, kYOffset, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " = " << c.value << " after " << c.setup.size() << " sets");
        reset();
        setAll(c.setup);
        const uint32_t replaced = get(c.name);
        host().simhost_clearLog();
        ASSERT_EQ(set(c.name, c.value), 0);
        const uint32_t vp = get(kVantagePoint);
        const bool right = vp == 1 || vp == 3, bottom = vp >= 2;
        const std::string sensorHeight = w(d.sensorHeight, bottom ? get(kSensorHeight) : 1u);
        std::vector<std::string> expected = {
            w(d.sensorWidth, right ? get(kSensorWidth) : get(kXOffset) + get(kWidth))};
        if (sensorHeightFirst(replaced, vp)) expected.push_back(sensorHeight);
        expected.push_back(w(d.xMirror, right ? 1u : 0u));
        expected.push_back(w(d.yMirror, bottom ? 1u : 0u));
        if (!sensorHeightFirst(replaced, vp)) expected.push_back(sensorHeight);
        // The pixel format's setter writes its depth (and phase) before the writer.
        const auto all = writes();
        const auto first = std::find_if(all.begin(), all.end(), [&](const std::string& e) {
            return e.rfind(std::string(d.sensorWidth) + "=", 0) == 0;
        });
        ASSERT_GE(all.end() - first, 4);
        EXPECT_EQ(std::vector<std::string>(first, first + 4), expected) << "replaced " << replaced;
    }
}

// --- Frame buffer ----------------------------------------------------------------------

TEST_P(Geometry, BottomVantagePointsAreBoundByTheFrameBuffer) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    const uint32_t step = g().widthStep, s = g().start;
    const uint32_t wide = static_cast<uint32_t>(fb.wideFormat);
    struct Case {
        Sets setup;
        const char* name;
        uint32_t value;
        int32_t code;
    };
    const Case cases[] = {
        {{{kVantagePoint, 2}}, kSensorWidth, fb.lineSensorWidth, 0},
        {{{kVantagePoint, 2}}, kSensorWidth, fb.lineSensorWidth + 1, err::OutOfRange},
        {{{kVantagePoint, 0}}, kSensorWidth, fb.line + step, 0},
        {{{kVantagePoint, 3}}, kSensorWidth, fb.line + step, err::OutOfRange},
        {{{kVantagePoint, 2}}, kWidth, fb.line / step * step, 0},
        {{{kVantagePoint, 2}}, kWidth, (fb.line / step + 1) * step, err::OutOfRange},
        {{{kVantagePoint, 2}, {kWidth, s}}, kXOffset, (fb.line - s) / step * step, 0},
        {{{kVantagePoint, 2}, {kWidth, s}}, kXOffset, ((fb.line - s) / step + 1) * step, err::OutOfRange},
        {{{kVantagePoint, 2}, {kPixelFormat, wide}}, kSensorWidth, fb.wideSensorWidth, 0},
        {{{kVantagePoint, 2}, {kPixelFormat, wide}}, kSensorWidth, fb.wideSensorWidth + step, err::OutOfRange},
        {{{kVantagePoint, 2}, {kPixelFormat, wide}}, kWidth, (fb.wideLine / step + 1) * step, err::OutOfRange},
        // Sensor height bound by the sensor width the same way.
        {{{kVantagePoint, 2}}, kSensorHeight, fb.line, 0},
        {{{kVantagePoint, 2}}, kSensorHeight, fb.line + 1, err::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " = " << c.value);
        reset();
        setAll(c.setup);
        EXPECT_EQ(set(c.name, c.value), c.code);
    }
}

// Numbers a design should never report must not end in a division by zero or a wrapped
// capacity: without capacity nothing fits, a huge one is bound by the fixed limits.
TEST_P(Geometry, UnusableFrameBufferNumbers) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    const uint32_t s = g().start, swMax = g().sensorWidthMax, shMax = g().sensorHeightMax;
    struct Case {
        const char* name;
        const char* value;
        uint32_t sensorWidth;
        int32_t sensorWidthCode;
        uint32_t sensorHeight;
        int32_t sensorHeightCode;
    };
    const Case cases[] = {
        {fb.parallelism, "0", s, err::OutOfRange, s, 0},
        {fb.dataWidth, "0", s, err::OutOfRange, s, err::OutOfRange},
        {fb.addressWidth, "0", s, err::OutOfRange, s, err::OutOfRange},
        {fb.addressWidth, "64", swMax, 0, shMax, 0},
        {fb.addressWidth, "200", swMax, 0, shMax, 0},
        // The capacity's divisor is a sum that must not wrap.
        {fb.dataWidth, "4294967295", fb.hugeSensorWidthMax + 1, err::OutOfRange, fb.hugeSensorHeightMax + 1,
         err::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " = " << c.value);
        reset();
        setDesign(c.name, c.value);
        ASSERT_EQ(set(kVantagePoint, 2), 0);
        EXPECT_EQ(set(kSensorWidth, c.sensorWidth), c.sensorWidthCode);
        EXPECT_EQ(set(kSensorHeight, c.sensorHeight), c.sensorHeightCode);
        if (c.sensorWidthCode == 0) {
            EXPECT_EQ(maximumOf(kSensorWidth), swMax);
            EXPECT_EQ(maximumOf(kSensorHeight), shMax);
        }
        if (&c == &cases[std::size(cases) - 1]) break;
        // The next case starts from the design's own numbers, as a new object would.
        setDesign(c.name, designFile().value(processPrefix(0) + c.name));
    }
    EXPECT_EQ(maximumOf(kSensorWidth), fb.hugeSensorWidthMax);
    EXPECT_EQ(maximumOf(kSensorHeight), fb.hugeSensorHeightMax);
}

TEST_P(Geometry, FailedFrameBufferReadRefusesBeforeCaching) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    applyDefaults();
    ASSERT_EQ(set(kVantagePoint, 2), 0);
    for (const char* suffix : {fb.parallelism, fb.dataWidth}) {
        const std::string name = processPrefix(0) + suffix;
        host().simhost_failAccess(name.c_str(), SimAccessGet, -77, 1);
        host().simhost_clearLog();
        EXPECT_EQ(set(kSensorWidth, 2 * g().start), -77) << name;
        EXPECT_EQ(get(kSensorWidth), g().start);
        EXPECT_TRUE(writes().empty());
    }
}

// --- Dependent limits ------------------------------------------------------------------

// The limit updaters of a set read the frame buffer's numbers anew: a read that fails
// leaves only its own node as it was, and the next updater asks again and follows the
// design as it is now.
TEST_P(Geometry, UpdatersOfASetReadTheFrameBufferAnew) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    const std::string addressWidth = designFile().value(processPrefix(0) + fb.addressWidth);
    reset();
    ASSERT_EQ(set(kVantagePoint, 2), 0);
    const uint32_t sensorWidthBefore = maximumOf(kSensorWidth), widthBefore = maximumOf(kWidth);
    // Half the buffer from now on; the first read of the next set fails.
    setDesign(fb.addressWidth, std::to_string(std::stoul(addressWidth) - 1));
    host().simhost_failAccess((processPrefix(0) + fb.addressWidth).c_str(), SimAccessGet, -77, 1);
    // The vantage point's setter reads nothing itself; the sensor width's updater asks first.
    EXPECT_EQ(set(kVantagePoint, 2), 0);
    EXPECT_EQ(maximumOf(kSensorWidth), sensorWidthBefore);
    const uint32_t widthAfter = maximumOf(kWidth);
    EXPECT_LT(widthAfter, widthBefore);
    // Every updater reads again on the next set.
    EXPECT_EQ(set(kVantagePoint, 2), 0);
    EXPECT_EQ(maximumOf(kWidth), widthAfter);
    EXPECT_LT(maximumOf(kSensorWidth), sensorWidthBefore);
    setDesign(fb.addressWidth, addressWidth);
    EXPECT_EQ(set(kVantagePoint, 2), 0);
    EXPECT_EQ(maximumOf(kSensorWidth), sensorWidthBefore);
    EXPECT_EQ(maximumOf(kWidth), widthBefore);
}

// Each setter asks for the link and the frame buffer at the vantage points its applet
// names, also where they bound nothing: a read that fails there refuses the set with the
// host's code before anything changes; elsewhere the set goes through.
TEST_P(Geometry, SettersAskTheDesignAtTheirVantagePoints) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    const uint32_t s = g().start, step = g().widthStep;
    // Values each setter accepts at every vantage point from the start geometry.
    const std::pair<const char*, uint32_t> sets[] = {{kSensorWidth, s + step}, {kSensorHeight, s + 1},
                                                     {kWidth, s - step},       {kXOffset, 0},
                                                     {kHeight, s - 1},         {kYOffset, 0}};
    for (uint32_t vantagePoint = 0; vantagePoint < 4; ++vantagePoint) {
        for (const char* leaf : {fb.parallelism, fb.addressWidth, fb.dataWidth}) {
            for (auto [name, value] : sets) {
                SCOPED_TRACE(testing::Message() << name << " at vantage point " << vantagePoint << ", " << leaf
                                                << " unreadable");
                reset();
                ASSERT_EQ(set(kVantagePoint, vantagePoint), 0);
                const uint32_t before = get(name);
                failReads(leaf, true);
                host().simhost_clearLog();
                const bool asked = asks(name, leaf, vantagePoint, false);
                EXPECT_EQ(set(name, value), asked ? -77 : 0);
                failReads(leaf, false);
                EXPECT_EQ(get(name), asked ? before : value);
                EXPECT_EQ(writes().empty(), asked);
            }
        }
    }
}

// An updater that asks for a number it cannot read keeps the maximum it published, at the
// vantage points where its applet's updater asks, whatever the setters do; elsewhere it
// publishes the new point's maximum. Each point is reached from one whose maxima all
// differ from its own. The vantage point's own setter asks for nothing.
TEST_P(Geometry, UpdaterKeepsItsMaximumWhenAReadFails) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    const char* nodes[] = {kSensorWidth, kSensorHeight, kWidth, kXOffset, kHeight, kYOffset};
    auto maxima = [&] {
        std::vector<uint32_t> out;
        for (const char* n : nodes) out.push_back(maximumOf(n));
        return out;
    };
    for (uint32_t to = 0; to < 4; ++to) {
        const uint32_t from = to >= 2 ? 0 : 2;
        for (const char* leaf : {fb.parallelism, fb.addressWidth, fb.dataWidth}) {
            SCOPED_TRACE(testing::Message() << "from " << from << " to " << to << ", " << leaf << " unreadable");
            reset();
            ASSERT_EQ(set(kVantagePoint, to), 0);
            const std::vector<uint32_t> there = maxima();
            ASSERT_EQ(set(kVantagePoint, from), 0);
            const std::vector<uint32_t> before = maxima();
            failReads(leaf, true);
            EXPECT_EQ(set(kVantagePoint, to), 0);
            failReads(leaf, false);
            EXPECT_EQ(get(kVantagePoint), to);
            for (size_t i = 0; i < std::size(nodes); ++i) {
                ASSERT_NE(before[i], there[i]) << nodes[i];
                EXPECT_EQ(maximumOf(nodes[i]), asks(nodes[i], leaf, to, true) ? before[i] : there[i])
                    << nodes[i];
            }
        }
    }
}

// Each limit updater asks the design for itself every time it runs, nothing shared
// with the updaters before it: the link (the sensor width's only) and then the frame
// buffer's address and data widths, at the vantage points its applet names. The reads
// after a setter's last write are those of its updaters, in their order (plover, vantage
// point 0 -> 2: 13 reads).
TEST_P(Geometry, EachUpdaterReadsForItself) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    const uint32_t s = g().start, step = g().widthStep;
    const auto otherFormat = static_cast<uint32_t>(g().pixelFormats.back().code);
    const std::vector<const char*> all = {kSensorWidth, kSensorHeight, kWidth, kHeight, kXOffset, kYOffset};
    struct Case {
        const char* name;
        uint32_t value;  // accepted at every vantage point from the start geometry
        std::vector<const char*> updaters;  // the limits the setter refreshes, in order
    };
    const Case cases[] = {
        {kVantagePoint, 0, all},  // the value: the vantage point of the round
        {kPixelFormat, otherFormat, all},
        {kSensorWidth, s + step, {kSensorHeight, kWidth, kHeight, kXOffset, kYOffset}},
        {kSensorHeight, s + 1, {kSensorWidth, kWidth, kHeight, kXOffset, kYOffset}},
        {kWidth, s - step, {kSensorWidth, kSensorHeight, kHeight, kXOffset, kYOffset}},
        {kHeight, s - 1, {kWidth, kXOffset, kYOffset}},
        {kXOffset, 0, {kSensorWidth, kSensorHeight, kWidth}},
        {kYOffset, 0, {kSensorHeight, kHeight}},
    };
    for (uint32_t vantagePoint = 0; vantagePoint < 4; ++vantagePoint) {
        for (const Case& c : cases) {
            const bool ownPoint = std::string(c.name) == kVantagePoint;
            // The vantage point's own setter comes from the other side (top or bottom).
            const uint32_t from = ownPoint ? (vantagePoint + 2) % 4 : vantagePoint;
            for (uint32_t process : ownPoint ? ports() : std::vector<uint32_t>{0}) {
                SCOPED_TRACE(testing::Message() << c.name << " at vantage point " << vantagePoint << ", process "
                                                << process);
                reset();
                if (process != 0) applyDefaults(process);
                ASSERT_EQ(set(kVantagePoint, from, process), 0);
                host().simhost_clearLog();
                ASSERT_EQ(set(c.name, ownPoint ? vantagePoint : c.value, process), 0);
                std::vector<std::string> expected;
                for (const char* updater : c.updaters) {
                    if (asks(updater, fb.parallelism, vantagePoint, true)) expected.push_back(fb.parallelism);
                    if (asks(updater, fb.addressWidth, vantagePoint, true)) {
                        expected.push_back(fb.addressWidth);
                        expected.push_back(fb.dataWidth);
                    }
                }
                // What the log holds after the setter's last write.
                const std::vector<SimLogEntry> log = host().log();
                auto last = std::find_if(log.rbegin(), log.rend(),
                                         [](const SimLogEntry& e) { return e.kind == SimAccessSet; });
                ASSERT_NE(last, log.rend());
                const std::string prefix = processPrefix(static_cast<int32_t>(process));
                std::vector<std::string> reads;
                for (auto e = last.base(); e != log.end(); ++e) {
                    ASSERT_EQ(e->kind, SimAccessGet) << e->name;
                    ASSERT_EQ(std::string(e->name).rfind(prefix, 0), 0u) << e->name;
                    EXPECT_EQ(e->dma, process) << e->name;
                    EXPECT_EQ(e->result, 0) << e->name;
                    reads.push_back(e->name + prefix.size());
                }
                EXPECT_EQ(reads, expected);
            }
        }
    }
}

TEST_P(Geometry, LimitsFollowTheGeometry) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    const uint32_t s = g().start, step = g().widthStep, hl = g().horizontalLimit, vl = g().verticalLimit;
    // An offset just beyond what a line holds at twice the sensor height.
    const uint32_t farOffset = (fb.doubleHeightLine / step + 1) * step;
    struct Case {
        Sets setup;
        std::vector<std::pair<const char*, uint32_t>> maxima;
    };
    const Case cases[] = {
        {{{kXOffset, 16}, {kWidth, 512}, {kYOffset, 5}, {kHeight, 100}},
         {{kWidth, hl - 16},
          {kXOffset, hl - 512},
          {kHeight, lineScan() ? vl : vl - 5},
          {kYOffset, lineScan() ? vl : vl - 100},
          {kSensorWidth, g().sensorWidthMax},
          {kSensorHeight, g().sensorHeightMax}}},
        {{{kVantagePoint, 1}}, {{kSensorWidth, g().rightSensorWidthMax}, {kWidth, s}, {kXOffset, 0}}},
        {{{kXOffset, 16}, {kWidth, 512}, {kYOffset, 5}, {kHeight, 100}, {kVantagePoint, 3}},
         {{kWidth, s - 16}, {kXOffset, s - 512}, {kHeight, s - 5}, {kYOffset, s - 100}}},
        {{{kXOffset, 16}, {kVantagePoint, 2}, {kWidth, 512}},
         {{kWidth, fb.line - 16},
          {kXOffset, fb.line - 512},
          {kSensorWidth, fb.lineSensorWidth},
          {kSensorHeight, fb.line}}},
        {{{kVantagePoint, 2}, {kPixelFormat, static_cast<uint32_t>(fb.wideFormat)}},
         {{kSensorWidth, fb.wideSensorWidth}, {kWidth, fb.wideLine}}},
        // The offset lies beyond the frame buffer after a larger sensor height: no room
        // left rather than a wrapped limit, and no width fits.
        {{{kVantagePoint, 2}, {kWidth, s}, {kXOffset, farOffset}, {kSensorHeight, 2 * s}},
         {{kWidth, 0}, {kXOffset, fb.doubleHeightLine - s}}},
    };
    for (const Case& c : cases) {
        reset();
        setAll(c.setup);
        for (auto [name, maximum] : c.maxima) EXPECT_EQ(maximumOf(name), maximum) << name;
        // The setter refuses what the limit rules out.
        const uint32_t beyond = maximumOf(kWidth) + step;
        EXPECT_EQ(set(kWidth, beyond), err::OutOfRange) << beyond;
    }
    EXPECT_EQ(set(kWidth, g().widthMin), err::OutOfRange);
    // Every port's nodes are its own.
    for (uint32_t port : ports())
        if (port != 0) {
            EXPECT_EQ(maximumOf(kWidth, static_cast<int32_t>(port)), hl);
        }
}

TEST_P(Geometry, FrameBufferExampleLimits) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    setDesign(fb.addressWidth, fb.largeAddressWidth);
    applyDefaults();
    setAll({{kPixelFormat, static_cast<uint32_t>(fb.largeFormat)},
            {kVantagePoint, 2},
            {kSensorHeight, fb.largeSize},
            {kSensorWidth, fb.largeSize}});
    EXPECT_EQ(maximumOf(kSensorWidth), fb.largeSensorWidthMax);
    EXPECT_EQ(maximumOf(kSensorHeight), fb.largeSensorHeightMax);
}

// --- Pixel format ----------------------------------------------------------------------

TEST_P(Geometry, PixelFormat) {
    applyDefaults();
    const BufferDesign& d = names();
    for (const PixelFormatFact& c : g().pixelFormats) {
        SCOPED_TRACE(c.code);
        const uint32_t replaced = get(kPixelFormat);
        host().simhost_clearLog();
        ASSERT_EQ(set(kPixelFormat, static_cast<uint32_t>(c.code)), 0);
        EXPECT_EQ(get(kPixelFormat), static_cast<uint32_t>(c.code));
        // The depth, the phase, then the writer with the new depth.
        std::vector<std::string> expected = {w(d.pixelFormat, c.bits)};
        for (const auto& p : phaseWrites(c.phase)) expected.push_back(p);
        for (const auto& b : bufferWrites(c.bits, g().start, 0, sensorHeightFirst(replaced))) expected.push_back(b);
        EXPECT_EQ(writes(), expected);
    }
    for (int32_t code : g().refusedPixelFormats) {
        SCOPED_TRACE(code);
        const uint32_t before = get(kPixelFormat);
        host().simhost_clearLog();
        EXPECT_EQ(set(kPixelFormat, static_cast<uint32_t>(code)), err::OutOfRange);
        EXPECT_EQ(get(kPixelFormat), before);
        EXPECT_TRUE(writes().empty());
    }
}

// --- Frame-buffer status ---------------------------------------------------------------

TEST_P(Geometry, FillLevelAndOverflow) {
    const FrameBufferFacts& fb = *g().frameBuffer;
    struct Case {
        const char* overflow;
        const char* bank0;
        const char* bank1;  // the further banks hold 0
        uint32_t fillLevel;
    };
    const Case cases[] = {
        {"1", "5", "7", 100}, {"0", "30", "70", 70}, {"0", "90", "20", 90}, {"0", "4294967295", "3", 4294967295u},
        {"2", "1", "2", 2},
    };
    for (size_t bank = 2; bank < fb.fillLevels.size(); ++bank) setDesign(fb.fillLevels[bank], "0");
    for (const Case& c : cases) {
        setDesign(fb.overflow, c.overflow);
        setDesign(fb.fillLevels[0], c.bank0);
        setDesign(fb.fillLevels[1], c.bank1);
        EXPECT_EQ(get("FG_FILLLEVEL"), c.fillLevel) << c.overflow << " " << c.bank0 << " " << c.bank1;
        EXPECT_EQ(get("FG_OVERFLOW"), static_cast<uint32_t>(std::stoul(c.overflow)));
    }
    uint32_t value = 0;
    const int32_t fillLevel = id("FG_FILLLEVEL");
    const std::string lastBank = processPrefix(0) + fb.fillLevels.back();
    host().simhost_failAccess(lastBank.c_str(), SimAccessGet, -77, 1);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, fillLevel, &value, 0, TypeUInt32), -77);
    const std::string overflow = processPrefix(static_cast<int32_t>(lastPort())) + fb.overflow;
    host().simhost_failAccess(overflow.c_str(), SimAccessGet, -78, 1);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id("FG_OVERFLOW"), &value, lastPort(), TypeUInt32), -78);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, fillLevel, &value, lastPort(), TypeUInt32), 0);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, fillLevel, &value, 0, TypeUInt32), err::HostFunctionMissing);
}

// --- Failed writes ---------------------------------------------------------------------

// A write refused in the middle restores the cached value and writes the previous
// geometry again, so that design and cache agree.
TEST_P(Geometry, FailedWriteRestoresCacheAndDesign) {
    const BufferDesign& d = names();
    const PixelFormatFact& start = g().pixelFormats[0];
    applyDefaults();
    host().simhost_failAccess((processPrefix(0) + d.xOffset).c_str(), SimAccessSet, -99, 1);
    host().simhost_clearLog();
    EXPECT_EQ(set(kWidth, 512), -99);
    EXPECT_EQ(get(kWidth), g().start);
    // The set writes in its key's order, the restore in the order of the vantage point in
    // force.
    std::vector<std::string> expected = bufferWrites(start.bits, 512, 0, sensorHeightFirst(g().start));
    expected.resize(6);
    expected.push_back(std::string(d.xOffset) + "!-99");
    for (const auto& e : defaultWrites()) expected.push_back(e);
    EXPECT_EQ(writes(), expected);

    // A refused pixel-format write: the format and the depth go back.
    const PixelFormatFact& other = g().pixelFormats.back();
    host().simhost_failAccess((processPrefix(0) + d.yLength).c_str(), SimAccessSet, -97, 1);
    EXPECT_EQ(set(kPixelFormat, static_cast<uint32_t>(other.code)), -97);
    EXPECT_EQ(get(kPixelFormat), static_cast<uint32_t>(start.code));
    EXPECT_EQ(design(d.pixelFormat), start.bits);

    // A refused vantage point keeps its mirror flags.
    host().simhost_failAccess((processPrefix(0) + d.pixelFormat).c_str(), SimAccessSet, -96, 1);
    EXPECT_EQ(set(kVantagePoint, 3), -96);
    EXPECT_EQ(get(kVantagePoint), 0u);
    EXPECT_EQ(design(d.xMirror), "0");
    EXPECT_EQ(design(d.yMirror), "0");
    EXPECT_EQ(design(d.sensorHeight), "1");
}

// A write refused twice in a row: in the set, then again when the set puts the design
// back. The write-back goes on past it, so every design value is as before the set, and
// the set's result is the code of the first refusal. Each word a setter writes in turn,
// on every port, from the top-left start and from a bottom-right region inside the sensor.
TEST_P(Geometry, WriteBackTriesEveryWrite) {
    const uint32_t s = g().start, step = g().widthStep;
    const auto otherFormat = static_cast<uint32_t>(g().pixelFormats.back().code);
    struct Start {
        const char* what;
        Sets sets;
    };
    const Start starts[] = {
        {"top-left", {}},
        {"bottom-right", {{kWidth, s - 2 * step}, {kXOffset, step}, {kHeight, s - 4}, {kYOffset, 2}, {kVantagePoint, 3}}},
    };
    const std::pair<const char*, uint32_t> sets[] = {
        {kVantagePoint, 1}, {kPixelFormat, otherFormat}, {kSensorWidth, s + step}, {kSensorHeight, s + 1},
        {kWidth, s - 3 * step}, {kHeight, s - 5}, {kXOffset, 2 * step}, {kYOffset, 1},
    };
    auto designValues = [&] { return writableDesignValues(board, designFile()); };
    // The start geometry of the port, then the start's own sets.
    auto startFrom = [&](const Start& start, uint32_t process) {
        setAll({{kVantagePoint, 0}, {kXOffset, 0}, {kYOffset, 0}}, process);
        applyDefaults(process);
        setAll(start.sets, process);
    };
    constexpr int32_t kRefused = -55;
    for (uint32_t process : ports()) {
        for (const Start& start : starts) {
            for (auto [name, value] : sets) {
                // The words the set writes when the host takes them all.
                startFrom(start, process);
                host().simhost_clearLog();
                ASSERT_EQ(set(name, value, process), 0) << name << " from " << start.what << " on " << process;
                std::vector<std::string> words;
                for (const SimLogEntry& e : host().log(SimAccessSet))
                    if (std::find(words.begin(), words.end(), e.name) == words.end()) words.push_back(e.name);
                ASSERT_FALSE(words.empty());
                for (const std::string& word : words) {
                    SCOPED_TRACE(testing::Message() << name << " = " << value << " from " << start.what << ", "
                                                    << word << " refused twice");
                    startFrom(start, process);
                    const uint32_t before = get(name, process);
                    const auto designBefore = designValues();
                    host().simhost_failAccess(word.c_str(), SimAccessSet, kRefused, 2);
                    EXPECT_EQ(set(name, value, process), kRefused);
                    host().simhost_clearSwitches();
                    EXPECT_EQ(get(name, process), before);
                    const auto designAfter = designValues();
                    for (size_t i = 0; i < designBefore.size(); ++i)
                        EXPECT_EQ(designAfter[i].second, designBefore[i].second) << designBefore[i].first;
                }
            }
        }
    }
}

KORV_APPLET_SUITE(Geometry, appletsWith(&AppletFacts::geometry));

// --- Bayer phase -------------------------------------------------------------------------

class BayerGeometry : public Geometry {
protected:
    const char* whitePhase() const { return g().bayer->phaseWrites[0]; }
    const char* bayerPhase() const { return g().bayer->phaseWrites[1]; }
};

// With the codes of the Bayer formats: 785 GR, 801 RG, 817 GB.
TEST_P(BayerGeometry, PhaseFollowsTheRegion) {
    const uint32_t s = g().start;
    struct Case {
        Sets sets;
        const char* phase;
    };
    const Case cases[] = {
        {{{kPixelFormat, 801}, {kYOffset, 1}}, "0"},
        {{{kPixelFormat, 801}, {kYOffset, 2}}, "2"},
        {{{kPixelFormat, 785}, {kXOffset, 8}}, "3"},
        // Right side: the parity of what lies right of the region, and the order flipped.
        {{{kPixelFormat, 785}, {kSensorWidth, s + 1}, {kWidth, s - 24}, {kXOffset, 16}, {kVantagePoint, 1}}, "3"},
        {{{kPixelFormat, 785}, {kSensorWidth, s}, {kWidth, s - 24}, {kXOffset, 16}, {kVantagePoint, 1}}, "2"},
        // Bottom side: the same for the lines below.
        {{{kPixelFormat, 817}, {kHeight, s - 24}, {kYOffset, 23}, {kVantagePoint, 2}}, "0"},
        {{{kPixelFormat, 817}, {kHeight, s - 24}, {kYOffset, 24}, {kVantagePoint, 2}}, "2"},
    };
    for (const Case& c : cases) {
        reset();
        setAll(c.sets);
        EXPECT_EQ(design(whitePhase()), c.phase);
        EXPECT_EQ(design(bayerPhase()), c.phase);
    }
}

TEST_P(BayerGeometry, FailedWritesRestoreTheOrder) {
    const PixelFormatFact& start = g().pixelFormats[0];
    const std::string startPhase = std::to_string(start.phase);
    applyDefaults();
    // A refused phase write: the region and the phase go back.
    host().simhost_failAccess((processPrefix(0) + bayerPhase()).c_str(), SimAccessSet, -98, 1);
    EXPECT_EQ(set(kXOffset, 8), -98);
    EXPECT_EQ(get(kXOffset), 0u);
    EXPECT_EQ(design(names().xOffset), "0");
    EXPECT_EQ(design(names().sensorWidth), std::to_string(g().start));
    EXPECT_EQ(design(whitePhase()), startPhase);

    // A refused pixel-format write: format, depth and Bayer order go back (818 is GB in
    // another depth, so the order would change with it).
    host().simhost_failAccess((processPrefix(0) + names().yLength).c_str(), SimAccessSet, -97, 1);
    EXPECT_EQ(set(kPixelFormat, 818), -97);
    EXPECT_EQ(get(kPixelFormat), static_cast<uint32_t>(start.code));
    EXPECT_EQ(design(names().pixelFormat), start.bits);
    EXPECT_EQ(design(whitePhase()), startPhase);
    EXPECT_EQ(design(bayerPhase()), startPhase);
    // Later geometry changes go on from the start order, not the refused one's: one line
    // down turns GR (3) into BG (1).
    ASSERT_EQ(set(kYOffset, 1), 0);
    EXPECT_EQ(design(bayerPhase()), "1");
}

KORV_APPLET_SUITE(BayerGeometry,
                  appletsWhere([](const AppletFacts& f) { return f.geometry && f.geometry->bayer; }));

}  // namespace
}  // namespace korv::test
