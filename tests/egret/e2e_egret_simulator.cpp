// egret's camera simulator end to end: RGB lines of up to 393264 pixels (width plus
// line gap), rounded to whole buffer words, and the bounds of the rate modes.
#include "EgretE2e.h"

namespace korv::test::egret {
namespace {

constexpr int32_t kWidth = 30102;
constexpr int32_t kLineGap = 30105;
constexpr int32_t kSelectMode = 200328;
constexpr uint32_t kPixelFrequencyMode = 0, kLineRateMode = 1, kFrameRateMode = 2;

class EgretSimulator : public EgretTest {};

TEST_F(EgretSimulator, LineBoundsPerMode) {
    struct Case {
        uint32_t mode;
        uint32_t lineGap;  // set before, in pixel-frequency mode
        int32_t id;
        uint32_t value;
        int32_t code;
    };
    const Case cases[] = {
        {kPixelFrequencyMode, 0, kWidth, 393264, 0},
        {kPixelFrequencyMode, 0, kWidth, 393265, err::OutOfRange},
        {kPixelFrequencyMode, 8, kWidth, 393256, 0},
        {kPixelFrequencyMode, 8, kWidth, 393257, err::OutOfRange},
        {kPixelFrequencyMode, 0, kWidth, 0, err::OutOfRange},
        {kPixelFrequencyMode, 0, kLineGap, 393264 - 1024, 0},
        {kPixelFrequencyMode, 0, kLineGap, 393264 - 1023, err::OutOfRange},
        {kFrameRateMode, 0, kLineGap, 0, 0},
        {kFrameRateMode, 0, kLineGap, 1, err::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", gap " << c.lineGap << ": " << c.id << " = "
                                        << c.value);
        open();
        ASSERT_EQ(set(kSelectMode, kPixelFrequencyMode), 0);
        ASSERT_EQ(set(kLineGap, c.lineGap), 0);
        ASSERT_EQ(set(kSelectMode, c.mode), 0);
        const uint32_t before = get(c.id);
        host().simhost_clearLog();
        EXPECT_EQ(set(c.id, c.value), c.code);
        if (c.code != 0) {
            EXPECT_TRUE(writes().empty());
            EXPECT_EQ(get(c.id), before);
        }
    }
}

// The line goes to the design in words of 8 pixels: the whole line, then the width.
TEST_F(EgretSimulator, LineWritesInWords) {
    ASSERT_EQ(set(kSelectMode, kPixelFrequencyMode, 1), 0);
    struct Case {
        int32_t id;
        uint32_t value;
        std::vector<std::string> writes;
        uint32_t width, lineGap;  // read back
    };
    const Case cases[] = {
        {kWidth, 393264, {"CameraSimulator_Size_ImageWidth=49158", "CameraSimulator_LineGap_Number=49158"}, 393264, 0},
        {kWidth, 393260, {"CameraSimulator_Size_ImageWidth=49158", "CameraSimulator_LineGap_Number=49158"}, 393264, 0},
        {kWidth, 1001, {"CameraSimulator_Size_ImageWidth=126", "CameraSimulator_LineGap_Number=126"}, 1008, 0},
        {kLineGap, 9, {"CameraSimulator_Size_ImageWidth=128", "CameraSimulator_LineGap_Number=126"}, 1008, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " = " << c.value);
        host().simhost_clearLog();
        ASSERT_EQ(set(c.id, c.value, 1), 0);
        EXPECT_EQ(writes(1), c.writes);
        EXPECT_EQ(get(kWidth, 1), c.width);
        EXPECT_EQ(get(kLineGap, 1), c.lineGap);
    }
}

// In line-rate mode the line period bounds the width: with a period of 1000 ticks of 8 ns
// the simulator's pixel rate leaves 8000 pixels a line, 8 of them the line's overhead.
TEST_F(EgretSimulator, LineRateBoundsTheWidth) {
    ASSERT_EQ(set(kSelectMode, kLineRateMode), 0);
    setDesign("CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", "1000");
    ASSERT_EQ(set(kLineGap, 0), 0);  // its updater publishes the width bound
    EXPECT_EQ(maximumOf("FG_CAMERASIMULATOR_WIDTH"), 7992u);
    EXPECT_EQ(set(kWidth, 7993), err::OutOfRange);
    EXPECT_EQ(set(kWidth, 7992), 0);
    EXPECT_EQ(maximumOf("FG_CAMERASIMULATOR_LINE_GAP"), 0u);
}

TEST_F(EgretSimulator, TreeStartsAtTheRgbLine) {
    open(1);
    for (int32_t port : {0, 1}) {
        EXPECT_EQ(maximumOf("FG_CAMERASIMULATOR_WIDTH", port), 393264u);
        EXPECT_EQ(maximumOf("FG_CAMERASIMULATOR_LINE_GAP", port), 393264u);
    }
}

}  // namespace
}  // namespace korv::test::egret
