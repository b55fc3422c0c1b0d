// What only avocet shows, end to end through the stand-in host (the behaviour it shares
// with the other applets is tested by the shared suites over its facts): its sensor
// width, bound by 65536 at the left vantage points, 49152 at the right ones and the
// frame buffer of four banks at the bottom ones, whichever is smallest.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace korv::test {
namespace {

constexpr uint32_t kBoard = 3;
constexpr int32_t kWidth = 100;
constexpr int32_t kXOffset = 300;
constexpr int32_t kSensorWidth = 200220;
constexpr int32_t kSensorHeight = 200221;
constexpr int32_t kVantagePoint = 300112;
constexpr int32_t kPixelFormat = 200368;

const std::string kBuffer = "Device1_Process0_Buffer_0_";

// With an address width of 21 the four banks hold 2^20 words of 512 bits, 2^31 bits:
// for a sensor height of 1024 and RGB8 (24 bits) a line of
// floor(floor(2^31 / 24) / 1535) = 58292 pixels, 58288 in groups of the link's 8 pixels:
// between the two fixed bounds. At a sensor height of 2048 floor(89478485 / 2559) = 34966,
// 34960 in groups; at RGB16 floor(floor(2^31 / 48) / 1535) = 29146, 29144 in groups.
constexpr const char* kAddressWidth = "21";
constexpr uint32_t kLine = 58288;
constexpr uint32_t kDoubleHeightLine = 34960;
constexpr uint32_t kWideLine = 29144;

using Sets = std::vector<std::pair<int32_t, uint32_t>>;

class AvocetSensorWidth : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        host().simhost_resetBoards();
        fg = host().Fg_InitEx("avocet", kBoard, 1);
        ASSERT_NE(fg, nullptr);
        setDesign(kBuffer + "DRAM_DRAM_A_0_RamAddressWidth", kAddressWidth);
    }
    void TearDown() override {
        host().simhost_clearSwitches();
        if (fg) host().Fg_FreeGrabber(fg);
    }
    int32_t set(int32_t id, uint32_t value) { return host().Fg_setParameterWithType(fg, id, &value, 0, TypeUInt32); }
    uint32_t get(int32_t id) {
        uint32_t value = 0xDEADBEEF;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, 0, TypeUInt32), 0) << id;
        return value;
    }
    void setAll(const Sets& sets) {
        for (auto [id, value] : sets) ASSERT_EQ(set(id, value), 0) << id << " = " << value;
    }
    // The start geometry from whatever the last case left.
    void reset() {
        setAll({{kVantagePoint, 0}, {kXOffset, 0}, {kPixelFormat, 1025}, {kSensorWidth, 1024},
                {kSensorHeight, 1024}, {kWidth, 1024}});
        host().simhost_clearLog();
    }
    void setDesign(const std::string& name, const std::string& value) {
        ASSERT_EQ(host().simhost_setDesignValue(kBoard, name.c_str(), value.c_str()), 0) << name;
    }
    uint32_t sensorWidthMaximum() {
        const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(fg, 0), "FG_SENSORWIDTH");
        EXPECT_NE(n, nullptr);
        return n ? n->uint32Limits.max : 0;
    }

    Fg_Struct* fg = nullptr;
};

TEST_F(AvocetSensorWidth, BoundsOfEachVantagePoint) {
    struct Case {
        Sets setup;
        uint32_t value;
        int32_t code;
        const char* designWidth;  // the sensor width the design receives
    };
    const Case cases[] = {
        {{}, 11, err::OutOfRange, nullptr},
        {{{kWidth, 12}}, 12, 0, "12"},
        {{{kWidth, 12}}, 13, 0, "12"},  // no step; the left points write offset + width
        {{}, 65536, 0, "1024"},
        {{}, 65537, err::OutOfRange, nullptr},
        // Left vantage points do not hold the region inside the sensor.
        {{}, 512, 0, "1024"},
        {{{kVantagePoint, 1}}, 49152, 0, "49152"},
        {{{kVantagePoint, 1}}, 49153, err::OutOfRange, nullptr},
        {{{kVantagePoint, 1}}, 1020, err::OutOfRange, nullptr},  // below offset + width
        {{{kWidth, 1008}, {kXOffset, 16}, {kVantagePoint, 1}}, 1024, 0, "1024"},
        {{{kVantagePoint, 2}}, kLine, 0, "1024"},
        {{{kVantagePoint, 2}}, kLine + 1, err::OutOfRange, nullptr},
        {{{kVantagePoint, 3}}, 49152, 0, "49152"},  // the frame buffer would allow more
        {{{kVantagePoint, 3}}, 49153, err::OutOfRange, nullptr},
        {{{kSensorHeight, 2048}, {kVantagePoint, 2}}, kDoubleHeightLine, 0, "1024"},
        {{{kSensorHeight, 2048}, {kVantagePoint, 2}}, kDoubleHeightLine + 1, err::OutOfRange, nullptr},
        {{{kPixelFormat, 1029}, {kVantagePoint, 2}}, kWideLine, 0, "1024"},
        {{{kPixelFormat, 1029}, {kVantagePoint, 3}}, kWideLine + 1, err::OutOfRange, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sensor width " << c.value << " after " << c.setup.size() << " sets");
        reset();
        setAll(c.setup);
        const uint32_t before = get(kSensorWidth);
        host().simhost_clearLog();
        EXPECT_EQ(set(kSensorWidth, c.value), c.code);
        EXPECT_EQ(get(kSensorWidth), c.code == 0 ? c.value : before);
        if (c.code == 0) {
            EXPECT_EQ(host().designValue(kBoard, kBuffer + "SensorWidth"), c.designWidth);
        } else {
            EXPECT_TRUE(host().log(SimAccessSet).empty());
        }
    }
}

// The node shows the bound of the vantage point in force; the setter itself leaves its
// own node alone.
TEST_F(AvocetSensorWidth, NodeMaximumFollowsTheVantagePoint) {
    const std::pair<uint32_t, uint32_t> cases[] = {{1, 49152}, {2, kLine}, {3, 49152}, {0, 65536}};
    for (auto [vantagePoint, maximum] : cases) {
        ASSERT_EQ(set(kVantagePoint, vantagePoint), 0);
        EXPECT_EQ(sensorWidthMaximum(), maximum) << vantagePoint;
    }
    ASSERT_EQ(set(kVantagePoint, 2), 0);
    setDesign(kBuffer + "DRAM_DRAM_A_0_RamAddressWidth", "20");
    ASSERT_EQ(set(kSensorWidth, 2000), 0);
    EXPECT_EQ(sensorWidthMaximum(), kLine);
    ASSERT_EQ(set(kSensorHeight, 1024), 0);  // another setter refreshes it
    EXPECT_EQ(sensorWidthMaximum(), kLine / 2 / 8 * 8);
}

}  // namespace
}  // namespace korv::test
