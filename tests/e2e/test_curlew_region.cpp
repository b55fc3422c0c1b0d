// What only curlew shows of its region of interest, end to end through the stand-in host
// (the rules it shares with the other applets are tested by the shared suites over its
// facts): widths and X offsets in steps of 16 from 16 pixels on, checked against the
// line first and the step second, and the bottom vantage points, where the frame buffer
// bounds the width and the X offset as it is and only the sensor width in whole groups
// of the link.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "ValueTypes.h"

namespace korv::test {
namespace {

constexpr uint32_t kBoard = 4;
constexpr int32_t kWidth = 100;
constexpr int32_t kXOffset = 300;
constexpr int32_t kSensorWidth = 200220;
constexpr int32_t kSensorHeight = 200221;
constexpr int32_t kVantagePoint = 300112;
constexpr int32_t kPixelFormat = 200368;

const std::string kBuffer = "Device1_Process0_Buffer_0_";

// Four banks of 2^18 words of 512 bits hold floor(floor(2^29 / 8) / 1535) = 43719 Mono8
// pixels a line at a sensor height of 1024: 43712 in steps of 16. With a link of 1000
// pixels the sensor width stops at 43000; width and X offset do not care.
constexpr uint32_t kLine = 43719;
constexpr const char* kCoarseLink = "1000";

using Sets = std::vector<std::pair<int32_t, uint32_t>>;

class CurlewRegion : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        host().simhost_clearSwitches();
        host().simhost_resetBoards();
        fg = host().Fg_InitEx("curlew", kBoard, 1);
    }
    static void TearDownTestSuite() {
        if (fg) host().Fg_FreeGrabber(fg);
        fg = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(fg, nullptr);
        setDesign(kBuffer + "LinkPixelSpace_Parallelism", "16");
        setDesign(kBuffer + "DRAM_DRAM_A_0_RamAddressWidth", "19");
    }
    static int32_t set(int32_t id, uint32_t value) {
        return host().Fg_setParameterWithType(fg, id, &value, 0, TypeUInt32);
    }
    static uint32_t get(int32_t id) {
        uint32_t value = 0xDEADBEEF;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, 0, TypeUInt32), 0) << id;
        return value;
    }
    static void setAll(const Sets& sets) {
        for (auto [id, value] : sets) ASSERT_EQ(set(id, value), 0) << id << " = " << value;
    }
    // The start geometry from whatever the last case left.
    static void reset() {
        setAll({{kVantagePoint, 0}, {kXOffset, 0}, {kPixelFormat, 257}, {kWidth, 1024}, {kSensorWidth, 1024},
                {kSensorHeight, 1024}});
    }
    static void setDesign(const std::string& name, const std::string& value) {
        ASSERT_EQ(host().simhost_setDesignValue(kBoard, name.c_str(), value.c_str()), 0) << name;
    }

    static Fg_Struct* fg;
};

Fg_Struct* CurlewRegion::fg = nullptr;

TEST_F(CurlewRegion, BoundsAndStepsOfTheHorizontalRegion) {
    struct Case {
        const char* what;
        Sets setup;
        int32_t id;
        uint32_t value;
        int32_t code;
    };
    const Case cases[] = {
        {"sensor width below 16", {}, kSensorWidth, 15, err::OutOfRange},
        {"sensor width 16", {{kWidth, 16}}, kSensorWidth, 16, 0},
        {"sensor width off the width step", {{kWidth, 16}}, kSensorWidth, 17, 0},
        {"sensor width at the right line", {{kVantagePoint, 1}}, kSensorWidth, 49152, 0},
        {"sensor width beyond the right line", {{kVantagePoint, 1}}, kSensorWidth, 49153, err::OutOfRange},
        // The range comes before the step.
        {"width below 16 and off the step", {}, kWidth, 8, err::OutOfRange},
        {"width off the step", {}, kWidth, 24, err::OffStep},
        {"width on the step", {}, kWidth, 32, 0},
        {"width up to the line", {{kWidth, 16}, {kXOffset, 64}}, kWidth, 65472, 0},
        {"width beyond the line", {{kWidth, 16}, {kXOffset, 64}}, kWidth, 65488, err::OutOfRange},
        {"width beyond the line and off the step", {{kWidth, 16}, {kXOffset, 64}}, kWidth, 65480,
         err::OutOfRange},
        {"width up to the sensor", {{kSensorWidth, 4096}, {kWidth, 16}, {kXOffset, 96}, {kVantagePoint, 1}}, kWidth,
         4000, 0},
        {"width beyond the sensor", {{kSensorWidth, 4096}, {kWidth, 16}, {kXOffset, 96}, {kVantagePoint, 1}},
         kWidth, 4016, err::OutOfRange},
        {"X offset 0", {}, kXOffset, 0, 0},
        {"X offset off the step", {}, kXOffset, 8, err::OffStep},
        {"X offset up to the line", {}, kXOffset, 64512, 0},
        {"X offset beyond the line", {}, kXOffset, 64528, err::OutOfRange},
        {"X offset beyond the line and off the step", {}, kXOffset, 64520, err::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        setAll(c.setup);
        const uint32_t before = get(c.id);
        host().simhost_clearLog();
        EXPECT_EQ(set(c.id, c.value), c.code);
        EXPECT_EQ(get(c.id), c.code == 0 ? c.value : before);
        if (c.code != 0) {
            EXPECT_TRUE(host().log(SimAccessSet).empty());
        }
    }
}

TEST_F(CurlewRegion, BottomVantagePointsAndTheLinkGroups) {
    struct Case {
        const char* what;
        Sets setup;
        int32_t id;
        uint32_t value;
        int32_t code;
    };
    const Case cases[] = {
        {"sensor width in whole link groups", {{kVantagePoint, 2}}, kSensorWidth, 43000, 0},
        {"sensor width beyond the last link group", {{kVantagePoint, 2}}, kSensorWidth, 43001, err::OutOfRange},
        {"width up to the frame buffer", {{kVantagePoint, 2}}, kWidth, kLine / 16 * 16, 0},
        {"width beyond the frame buffer", {{kVantagePoint, 2}}, kWidth, kLine / 16 * 16 + 16, err::OutOfRange},
        {"X offset up to the frame buffer", {{kVantagePoint, 2}}, kXOffset, (kLine - 1024) / 16 * 16, 0},
        {"X offset beyond the frame buffer", {{kVantagePoint, 2}}, kXOffset, (kLine - 1024) / 16 * 16 + 16,
         err::OutOfRange},
        // Bottom right: the sensor is the bound, wherever the frame buffer ends.
        {"width up to the sensor", {{kWidth, 16}, {kVantagePoint, 3}}, kWidth, 1024, 0},
        {"sensor width in whole link groups at bottom right", {{kVantagePoint, 3}}, kSensorWidth, 43000, 0},
        {"sensor width beyond them at bottom right", {{kVantagePoint, 3}}, kSensorWidth, 43001, err::OutOfRange},
    };
    setDesign(kBuffer + "LinkPixelSpace_Parallelism", kCoarseLink);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        setAll(c.setup);
        EXPECT_EQ(set(c.id, c.value), c.code);
    }
    // A frame buffer smaller than the sensor does not bound the width at bottom right; at
    // bottom left it does.
    reset();
    setDesign(kBuffer + "DRAM_DRAM_A_0_RamAddressWidth", "13");  // 683 pixels a line
    setAll({{kWidth, 16}, {kVantagePoint, 3}});
    EXPECT_EQ(set(kWidth, 1024), 0);
    EXPECT_EQ(set(kVantagePoint, 2), 0);
    EXPECT_EQ(set(kWidth, 1008), err::OutOfRange);
}

}  // namespace
}  // namespace korv::test
