// heron's sensor geometry and region of interest, end to end through the stand-in
// host: setter bounds, the buffer writer, vantage points, the frame-buffer bound,
// dependent limits, the Bayer phase, the frame-buffer status and failed writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace err = korv::err;
namespace test = korv::test;
using korv::TypeInt32;
using korv::TypeUInt32;
using test::host;

namespace {

constexpr int32_t kWidth = 100;
constexpr int32_t kHeight = 200;
constexpr int32_t kXOffset = 300;
constexpr int32_t kYOffset = 400;
constexpr int32_t kSensorWidth = 200220;
constexpr int32_t kSensorHeight = 200221;
constexpr int32_t kVantagePoint = 300112;
constexpr int32_t kPixelFormat = 200368;
constexpr int32_t kFillLevel = 110086;
constexpr int32_t kOverflow = 110087;

using Sets = std::vector<std::pair<int32_t, uint32_t>>;

class HeronGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        host().simhost_clearLog();
        // Start-up defaults skipped: each test sets the state it needs.
        fg = host().Fg_InitEx("heron", 0, 1);
        ASSERT_NE(fg, nullptr);
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        host().simhost_clearSwitches();
    }

    // A fresh applet with the geometry defaults, for tables whose cases must not meet.
    void reopen() {
        host().Fg_FreeGrabber(fg);
        fg = host().Fg_InitEx("heron", 0, 1);
        ASSERT_NE(fg, nullptr);
        applyDefaults();
    }
    int32_t set(int32_t id, uint32_t value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeUInt32);
    }
    uint32_t get(int32_t id, uint32_t dma = 0) {
        uint32_t value = 0xdeadbeef;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, TypeUInt32), 0) << id;
        return value;
    }
    void setAll(const Sets& sets, uint32_t dma = 0) {
        for (auto [id, value] : sets) ASSERT_EQ(set(id, value, dma), 0) << id << " = " << value;
    }
    // The start-up defaults of the geometry, in their order.
    void applyDefaults(uint32_t dma = 0) {
        setAll({{kPixelFormat, 785}, {kVantagePoint, 0}, {kSensorWidth, 1024}, {kSensorHeight, 1024},
                {kWidth, 1024}, {kHeight, 1024}, {kXOffset, 0}, {kYOffset, 0}},
               dma);
    }
    // Design writes since the last clear, as "name=value" without the process prefix
    // (checked, with the DMA index), a refused one as "name!code".
    std::vector<std::string> writes(uint32_t process = 0) {
        const std::string prefix = "Device1_Process" + std::to_string(process) + "_";
        std::vector<std::string> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            std::string name = e.name;
            EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
            EXPECT_EQ(e.dma, process) << name;
            // A refused write shows its code instead of a value.
            out.push_back(name.substr(prefix.size()) +
                          (e.result == 0 ? "=" + std::string(e.value) : "!" + std::to_string(e.result)));
        }
        return out;
    }
    std::string design(const std::string& name, uint32_t process = 0) {
        return host().designValue(0, "Device1_Process" + std::to_string(process) + "_" + name);
    }
    void setDesign(const std::string& name, const std::string& value) {
        ASSERT_EQ(host().simhost_setDesignValue(0, ("Device1_Process0_" + name).c_str(), value.c_str()), 0) << name;
    }
    uint32_t maximumOf(const char* name, int32_t port = 0) {
        const auto* node = test::findNode(host().Fg_getParameterInfo(fg, port), name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->uint32Limits.max : 0;
    }

    Fg_Struct* fg = nullptr;
};

// The writer's sequence for the default geometry with Bayer order GR at offset 0.
const std::vector<std::string> kDefaultGeometryWrites = {
    "Buffer_0_SensorWidth=1024", "Buffer_0_SensorHeight=1", "Buffer_0_XMirror=0",     "Buffer_0_YMirror=0",
    "Buffer_0_PixelFormat=8",    "Buffer_0_XLength=1024",   "Buffer_0_XOffset=0",     "Buffer_0_YLength=1024",
    "Buffer_0_YOffset=0",        "Bayer_White_BayerInit=3", "Bayer_Bayer_BayerInit=3"};

// --- Writer ----------------------------------------------------------------------------

TEST_F(HeronGeometry, DefaultsWriteTheBufferOfTheirProcess) {
    for (uint32_t process : {0u, 1u}) {
        applyDefaults(process);
        host().simhost_clearLog();
        ASSERT_EQ(set(kYOffset, 0, process), 0);
        EXPECT_EQ(writes(process), kDefaultGeometryWrites) << "process " << process;
        // The mirror and phase flags are signed 32-bit, the rest unsigned.
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            const std::string name = e.name;
            const bool signedFlag = name.find("YMirror") != std::string::npos || name.find("BayerInit") != std::string::npos;
            EXPECT_EQ(e.type, signedFlag ? TypeInt32 : TypeUInt32) << name;
        }
    }
    EXPECT_EQ(get(kWidth, 1), 1024u);
}

// --- Setter bounds ---------------------------------------------------------------------

TEST_F(HeronGeometry, SetterBounds) {
    struct Case {
        Sets setup;
        int32_t id;
        uint32_t value;
        int32_t code;
    };
    const Case cases[] = {
        {{}, kWidth, 20, err::OffStep},
        {{}, kWidth, 8, err::OutOfRange},  // the minimum before the step
        {{}, kWidth, 16392, err::OutOfRange},
        {{}, kWidth, 16384, 0},
        {{{kXOffset, 8}}, kWidth, 16384, err::OutOfRange},
        {{}, kXOffset, 4, err::OffStep},
        {{{kWidth, 16}}, kXOffset, 16368, 0},
        {{{kWidth, 16}}, kXOffset, 16376, err::OutOfRange},
        {{}, kHeight, 3, err::OutOfRange},
        {{}, kHeight, 65535, 0},
        {{{kYOffset, 1}}, kHeight, 65535, err::OutOfRange},
        {{}, kYOffset, 64511, 0},
        {{}, kYOffset, 64512, err::OutOfRange},
        {{}, kSensorWidth, 15, err::OutOfRange},
        {{}, kSensorWidth, 16384, 0},
        {{}, kSensorWidth, 16385, err::OutOfRange},
        {{}, kSensorHeight, 3, err::OutOfRange},
        {{}, kSensorHeight, 65535, 0},
        {{}, kSensorHeight, 65536, err::OutOfRange},
        {{}, kVantagePoint, 4, err::OutOfRange},
        // Right and bottom vantage points hold the region inside the sensor.
        {{{kVantagePoint, 3}}, kWidth, 1032, err::OutOfRange},
        {{{kVantagePoint, 3}}, kXOffset, 8, err::OutOfRange},
        {{{kVantagePoint, 3}}, kSensorWidth, 1016, err::OutOfRange},
        {{{kVantagePoint, 3}}, kSensorHeight, 1020, err::OutOfRange},
        {{{kVantagePoint, 3}}, kHeight, 1025, err::OutOfRange},
        {{{kVantagePoint, 3}, {kHeight, 1020}}, kYOffset, 4, 0},
        {{{kVantagePoint, 3}, {kHeight, 1020}}, kYOffset, 5, err::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " = " << c.value);
        reopen();
        setAll(c.setup);
        const uint32_t before = get(c.id);
        host().simhost_clearLog();
        EXPECT_EQ(set(c.id, c.value), c.code);
        if (c.code != 0) {
            EXPECT_EQ(get(c.id), before);
            EXPECT_TRUE(writes().empty());
        } else {
            EXPECT_EQ(get(c.id), c.value);
            EXPECT_EQ(writes().size(), kDefaultGeometryWrites.size());
        }
    }
}

// --- Vantage points --------------------------------------------------------------------

TEST_F(HeronGeometry, VantagePointSwitchesMirrorsAndOrder) {
    applyDefaults();
    // From a top vantage point the sensor height goes before the mirror flags, else after.
    struct Case {
        uint32_t to;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {1, {"Buffer_0_SensorWidth=1024", "Buffer_0_SensorHeight=1", "Buffer_0_XMirror=1", "Buffer_0_YMirror=0"}},
        {2, {"Buffer_0_SensorWidth=1024", "Buffer_0_SensorHeight=1024", "Buffer_0_XMirror=0", "Buffer_0_YMirror=1"}},
        {3, {"Buffer_0_SensorWidth=1024", "Buffer_0_XMirror=1", "Buffer_0_YMirror=1", "Buffer_0_SensorHeight=1024"}},
        {0, {"Buffer_0_SensorWidth=1024", "Buffer_0_XMirror=0", "Buffer_0_YMirror=0", "Buffer_0_SensorHeight=1"}},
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
    EXPECT_EQ(design("Buffer_0_SensorWidth"), "576");
}

TEST_F(HeronGeometry, VantagePointRefusedWhenTheRegionLeavesTheSensor) {
    applyDefaults();
    setAll({{kXOffset, 8}});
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

// --- Frame buffer ----------------------------------------------------------------------

// The simulated frame buffer: 2^17 words of 512 bits, link parallelism 8. For a sensor
// height of 1024 and 8 bits per pixel it holds floor(2^26 / 8 / 1535) = 5464 pixels a
// line; at 14 bits floor(floor(2^26 / 14) / 1535) = 3122, 3120 in whole link groups.
TEST_F(HeronGeometry, BottomVantagePointsAreBoundByTheFrameBuffer) {
    struct Case {
        Sets setup;
        int32_t id;
        uint32_t value;
        int32_t code;
    };
    const Case cases[] = {
        {{{kVantagePoint, 2}}, kSensorWidth, 5464, 0},
        {{{kVantagePoint, 2}}, kSensorWidth, 5465, err::OutOfRange},
        {{{kVantagePoint, 0}}, kSensorWidth, 5472, 0},
        {{{kVantagePoint, 3}}, kSensorWidth, 5472, err::OutOfRange},
        {{{kVantagePoint, 2}}, kWidth, 5464, 0},
        {{{kVantagePoint, 2}}, kWidth, 5472, err::OutOfRange},
        {{{kVantagePoint, 2}, {kWidth, 1024}}, kXOffset, 4440, 0},
        {{{kVantagePoint, 2}, {kWidth, 1024}}, kXOffset, 4448, err::OutOfRange},
        {{{kVantagePoint, 2}, {kPixelFormat, 788}}, kSensorWidth, 3120, 0},
        {{{kVantagePoint, 2}, {kPixelFormat, 788}}, kSensorWidth, 3128, err::OutOfRange},
        {{{kVantagePoint, 2}, {kPixelFormat, 788}}, kWidth, 3128, err::OutOfRange},
        // Sensor height bound by the sensor width the same way.
        {{{kVantagePoint, 2}}, kSensorHeight, 5464, 0},
        {{{kVantagePoint, 2}}, kSensorHeight, 5465, err::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " = " << c.value);
        reopen();
        setAll(c.setup);
        EXPECT_EQ(set(c.id, c.value), c.code);
    }
}

// Numbers a design should never report must not end in a division by zero or a wrapped
// capacity: without capacity nothing fits, a huge one is bound by the fixed limits.
TEST_F(HeronGeometry, UnusableFrameBufferNumbers) {
    struct Case {
        const char* name;
        const char* value;
        uint32_t sensorWidth;
        int32_t sensorWidthCode;
        uint32_t sensorHeight;
        int32_t sensorHeightCode;
    };
    const Case cases[] = {
        {"Buffer_0_LinkPixelSpace_Parallelism", "0", 1024, err::OutOfRange, 1024, 0},
        {"Buffer_0_DRAM_DRAM_A_0_RamDataWidth", "0", 1024, err::OutOfRange, 1024, err::OutOfRange},
        {"Buffer_0_DRAM_DRAM_A_0_RamAddressWidth", "0", 1024, err::OutOfRange, 1024, err::OutOfRange},
        {"Buffer_0_DRAM_DRAM_A_0_RamAddressWidth", "64", 16384, 0, 65535, 0},
        {"Buffer_0_DRAM_DRAM_A_0_RamAddressWidth", "200", 16384, 0, 65535, 0},
        // floor(2^17 * (2^32 - 1) / 8 / (1024 + 2^32 - 2)) = 16383: the sum must not wrap.
        {"Buffer_0_DRAM_DRAM_A_0_RamDataWidth", "4294967295", 16384, err::OutOfRange, 16384, err::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " = " << c.value);
        reopen();
        setDesign(c.name, c.value);
        ASSERT_EQ(set(kVantagePoint, 2), 0);
        EXPECT_EQ(set(kSensorWidth, c.sensorWidth), c.sensorWidthCode);
        EXPECT_EQ(set(kSensorHeight, c.sensorHeight), c.sensorHeightCode);
        if (c.sensorWidthCode == 0) {
            EXPECT_EQ(maximumOf("FG_SENSORWIDTH"), 16384u);
            EXPECT_EQ(maximumOf("FG_SENSORHEIGHT"), 65535u);
        }
    }
    EXPECT_EQ(maximumOf("FG_SENSORWIDTH"), 16376u);
    EXPECT_EQ(maximumOf("FG_SENSORHEIGHT"), 16383u);
}

TEST_F(HeronGeometry, FailedFrameBufferReadRefusesBeforeCaching) {
    applyDefaults();
    ASSERT_EQ(set(kVantagePoint, 2), 0);
    for (const char* name : {"Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism",
                             "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth"}) {
        host().simhost_failAccess(name, SimAccessGet, -77, 1);
        host().simhost_clearLog();
        EXPECT_EQ(set(kSensorWidth, 2048), -77) << name;
        EXPECT_EQ(get(kSensorWidth), 1024u);
        EXPECT_TRUE(writes().empty());
    }
}

// --- Dependent limits ------------------------------------------------------------------

TEST_F(HeronGeometry, LimitsFollowTheGeometry) {
    struct Case {
        Sets setup;
        std::vector<std::pair<const char*, uint32_t>> maxima;
    };
    const Case cases[] = {
        {{{kXOffset, 16}, {kWidth, 512}, {kYOffset, 5}, {kHeight, 100}},
         {{"FG_WIDTH", 16368},
          {"FG_XOFFSET", 15872},
          {"FG_HEIGHT", 65530},
          {"FG_YOFFSET", 65435},
          {"FG_SENSORWIDTH", 16384},
          {"FG_SENSORHEIGHT", 65535}}},
        {{{kXOffset, 16}, {kWidth, 512}, {kYOffset, 5}, {kHeight, 100}, {kVantagePoint, 3}},
         {{"FG_WIDTH", 1008}, {"FG_XOFFSET", 512}, {"FG_HEIGHT", 1019}, {"FG_YOFFSET", 924}}},
        {{{kXOffset, 16}, {kVantagePoint, 2}, {kWidth, 512}},
         {{"FG_WIDTH", 5448}, {"FG_XOFFSET", 4952}, {"FG_SENSORWIDTH", 5464}, {"FG_SENSORHEIGHT", 5464}}},
        {{{kVantagePoint, 2}, {kPixelFormat, 788}}, {{"FG_SENSORWIDTH", 3120}, {"FG_WIDTH", 3122}}},
        // The offset lies beyond the frame buffer after a larger sensor height (floor(2^23 /
        // 2559) = 3278): no room left rather than a wrapped limit, and no width fits.
        {{{kVantagePoint, 2}, {kWidth, 1024}, {kXOffset, 4096}, {kSensorHeight, 2048}},
         {{"FG_WIDTH", 0}, {"FG_XOFFSET", 2254}}},
    };
    for (const Case& c : cases) {
        reopen();
        setAll(c.setup);
        for (auto [name, maximum] : c.maxima) EXPECT_EQ(maximumOf(name), maximum) << name;
        // The setter refuses what the limit rules out.
        const uint32_t beyond = maximumOf("FG_WIDTH") + 8;
        EXPECT_EQ(set(kWidth, beyond), err::OutOfRange) << beyond;
    }
    EXPECT_EQ(set(kWidth, 16), err::OutOfRange);
    // Process 1's nodes are its own.
    EXPECT_EQ(maximumOf("FG_WIDTH", 1), 16384u);
}

TEST_F(HeronGeometry, FrameBufferExampleLimits) {
    // 2^20 words of 512 bits, 12 bits per pixel: floor(floor(2^29 / 12) / 4607) = 9711.
    setDesign("Buffer_0_DRAM_DRAM_A_0_RamAddressWidth", "20");
    applyDefaults();
    setAll({{kPixelFormat, 787}, {kVantagePoint, 2}, {kSensorHeight, 4096}, {kSensorWidth, 4096}});
    EXPECT_EQ(maximumOf("FG_SENSORWIDTH"), 9704u);
    EXPECT_EQ(maximumOf("FG_SENSORHEIGHT"), 9711u);
}

// --- Pixel format and Bayer phase ------------------------------------------------------

TEST_F(HeronGeometry, PixelFormat) {
    struct Case {
        uint32_t code;
        int32_t result;
        const char* bits;
        const char* phase;  // Bayer order at offset 0, top-left
    };
    const Case cases[] = {
        {785, 0, "8", "3"},   {801, 0, "8", "2"},   {817, 0, "8", "0"},  {833, 0, "8", "1"},
        {786, 0, "10", "3"},  {803, 0, "12", "2"},  {820, 0, "14", "0"}, {836, 0, "14", "1"},
        {257, err::OutOfRange, nullptr, nullptr},   {789, err::OutOfRange, nullptr, nullptr},
        {1025, err::OutOfRange, nullptr, nullptr},  {0, err::OutOfRange, nullptr, nullptr},
    };
    applyDefaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const uint32_t before = get(kPixelFormat);
        host().simhost_clearLog();
        EXPECT_EQ(set(kPixelFormat, c.code), c.result);
        if (c.result != 0) {
            EXPECT_EQ(get(kPixelFormat), before);
            EXPECT_TRUE(writes().empty());
            continue;
        }
        EXPECT_EQ(get(kPixelFormat), c.code);
        const std::string bits = std::string("Buffer_0_PixelFormat=") + c.bits;
        const std::string white = std::string("Bayer_White_BayerInit=") + c.phase;
        const std::string bayer = std::string("Bayer_Bayer_BayerInit=") + c.phase;
        EXPECT_EQ(writes(), (std::vector<std::string>{
                                bits, white, bayer, "Buffer_0_SensorWidth=1024", "Buffer_0_SensorHeight=1",
                                "Buffer_0_XMirror=0", "Buffer_0_YMirror=0", bits, "Buffer_0_XLength=1024",
                                "Buffer_0_XOffset=0", "Buffer_0_YLength=1024", "Buffer_0_YOffset=0"}));
    }
}

TEST_F(HeronGeometry, BayerPhaseFollowsTheRegion) {
    struct Case {
        Sets sets;
        const char* phase;
    };
    const Case cases[] = {
        {{{kPixelFormat, 801}, {kYOffset, 1}}, "0"},
        {{{kPixelFormat, 801}, {kYOffset, 2}}, "2"},
        {{{kPixelFormat, 785}, {kXOffset, 8}}, "3"},
        // Right side: the parity of what lies right of the region, and the order flipped.
        {{{kPixelFormat, 785}, {kSensorWidth, 1025}, {kWidth, 1000}, {kXOffset, 16}, {kVantagePoint, 1}}, "3"},
        {{{kPixelFormat, 785}, {kSensorWidth, 1024}, {kWidth, 1000}, {kXOffset, 16}, {kVantagePoint, 1}}, "2"},
        // Bottom side: the same for the lines below.
        {{{kPixelFormat, 817}, {kHeight, 1000}, {kYOffset, 23}, {kVantagePoint, 2}}, "0"},
        {{{kPixelFormat, 817}, {kHeight, 1000}, {kYOffset, 24}, {kVantagePoint, 2}}, "2"},
    };
    for (const Case& c : cases) {
        reopen();
        setAll(c.sets);
        EXPECT_EQ(design("Bayer_White_BayerInit"), c.phase);
        EXPECT_EQ(design("Bayer_Bayer_BayerInit"), c.phase);
    }
}

// --- Frame-buffer status ---------------------------------------------------------------

TEST_F(HeronGeometry, FillLevelAndOverflow) {
    struct Case {
        const char* overflow;
        const char* bank0;
        const char* bank1;
        uint32_t fillLevel;
    };
    const Case cases[] = {
        {"1", "5", "7", 100}, {"0", "30", "70", 70}, {"0", "90", "20", 90}, {"0", "4294967295", "3", 4294967295u},
        {"2", "1", "2", 2},
    };
    for (const Case& c : cases) {
        setDesign("Overflow_OverflowOccurred", c.overflow);
        setDesign("Buffer_0_DRAM_DRAM_A_0_FillLevel", c.bank0);
        setDesign("Buffer_0_DRAM_DRAM_A_1_FillLevel", c.bank1);
        EXPECT_EQ(get(kFillLevel), c.fillLevel) << c.overflow << " " << c.bank0 << " " << c.bank1;
        EXPECT_EQ(get(kOverflow), static_cast<uint32_t>(std::stoul(c.overflow)));
    }
    uint32_t value = 0;
    host().simhost_failAccess("Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel", SimAccessGet, -77, 1);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kFillLevel, &value, 0, TypeUInt32), -77);
    host().simhost_failAccess("Device1_Process1_Overflow_OverflowOccurred", SimAccessGet, -78, 1);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kOverflow, &value, 1, TypeUInt32), -78);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kFillLevel, &value, 1, TypeUInt32), 0);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, kFillLevel, &value, 0, TypeUInt32), err::HostFunctionMissing);
}

// --- Failed writes ---------------------------------------------------------------------

// A write refused in the middle restores the cached value and writes the previous
// geometry again, so that design and cache agree.
TEST_F(HeronGeometry, FailedWriteRestoresCacheAndDesign) {
    applyDefaults();
    host().simhost_failAccess("Device1_Process0_Buffer_0_XOffset", SimAccessSet, -99, 1);
    host().simhost_clearLog();
    EXPECT_EQ(set(kWidth, 512), -99);
    EXPECT_EQ(get(kWidth), 1024u);
    std::vector<std::string> expected = {"Buffer_0_SensorWidth=512", "Buffer_0_SensorHeight=1",
                                         "Buffer_0_XMirror=0",       "Buffer_0_YMirror=0",
                                         "Buffer_0_PixelFormat=8",   "Buffer_0_XLength=512",
                                         "Buffer_0_XOffset!-99"};
    expected.insert(expected.end(), kDefaultGeometryWrites.begin(), kDefaultGeometryWrites.end());
    EXPECT_EQ(writes(), expected);

    // A refused phase write: the region and the phase go back.
    host().simhost_failAccess("Device1_Process0_Bayer_Bayer_BayerInit", SimAccessSet, -98, 1);
    EXPECT_EQ(set(kXOffset, 8), -98);
    EXPECT_EQ(get(kXOffset), 0u);
    EXPECT_EQ(design("Buffer_0_XOffset"), "0");
    EXPECT_EQ(design("Buffer_0_SensorWidth"), "1024");
    EXPECT_EQ(design("Bayer_White_BayerInit"), "3");

    // A refused pixel-format write: format, depth and Bayer order go back.
    host().simhost_failAccess("Device1_Process0_Buffer_0_YLength", SimAccessSet, -97, 1);
    EXPECT_EQ(set(kPixelFormat, 818), -97);
    EXPECT_EQ(get(kPixelFormat), 785u);
    EXPECT_EQ(design("Buffer_0_PixelFormat"), "8");
    EXPECT_EQ(design("Bayer_White_BayerInit"), "3");
    EXPECT_EQ(design("Bayer_Bayer_BayerInit"), "3");
    // Later geometry changes go on from GR's order, not the refused one's.
    ASSERT_EQ(set(kYOffset, 1), 0);
    EXPECT_EQ(design("Bayer_Bayer_BayerInit"), "1");

    // A refused vantage point keeps its mirror flags.
    setAll({{kYOffset, 0}});
    host().simhost_failAccess("Device1_Process0_Buffer_0_PixelFormat", SimAccessSet, -96, 1);
    EXPECT_EQ(set(kVantagePoint, 3), -96);
    EXPECT_EQ(get(kVantagePoint), 0u);
    EXPECT_EQ(design("Buffer_0_XMirror"), "0");
    EXPECT_EQ(design("Buffer_0_YMirror"), "0");
    EXPECT_EQ(design("Buffer_0_SensorHeight"), "1");
}

}  // namespace
