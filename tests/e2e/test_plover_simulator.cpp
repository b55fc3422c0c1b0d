// plover's camera simulator: 12 pixels per buffer word, a clock of 1.5e9 pixels per
// second, and the requests its arithmetic cannot serve refused instead of dividing by
// zero or wrapping.
#include <cmath>

#include "test_plover_support.h"

namespace korv::test::plover {
namespace {

constexpr int32_t kWidth = 30102;
constexpr int32_t kLineGap = 30105;
constexpr int32_t kPixelFrequency = 30106;
constexpr int32_t kHeight = 200322;
constexpr int32_t kSelectMode = 200328;
constexpr int32_t kLineRate = 200329;
constexpr int32_t kFrameRate = 200352;

constexpr double kPixelClock = 1.5e9;
const std::string kSimulator = "Device1_Process0_CameraSimulator_";

class PloverSimulator : public PloverApplet {
protected:
    PloverSimulator() : PloverApplet(0) {}

    std::string simulator(const std::string& leaf) { return design(kSimulator + leaf); }
    double frameRateMax() { return node("FG_CAMERASIMULATOR_FRAMERATE")->doubleLimits.max; }
};

TEST_F(PloverSimulator, LinesAreWholeWordsOfTwelvePixels) {
    struct Case {
        int32_t width, gap;
        int32_t code;
        uint32_t words, widthWords;  // Size_ImageWidth, LineGap_Number
    };
    const Case cases[] = {
        {1000, 0, 0, 84, 84},
        {1000, 5, 0, 85, 84},
        {131088, 0, 0, 10924, 10924},
        {131080, 12, err::OutOfRange, 0, 0},  // rounded to 131088 + 12
    };
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ASSERT_EQ(setInt(kLineGap, 0), 0);
        ASSERT_EQ(setInt(kWidth, c.width), 0);
        EXPECT_EQ(setInt(kLineGap, c.gap), c.code);
        if (c.code != 0) continue;
        EXPECT_EQ(getU32(kWidth), (static_cast<uint32_t>(c.width) + 11) / 12 * 12);
        EXPECT_EQ(getU32(kLineGap), (static_cast<uint32_t>(c.gap) + 11) / 12 * 12);
        EXPECT_EQ(simulator("Size_ImageWidth"), std::to_string(c.words));
        EXPECT_EQ(simulator("LineGap_Number"), std::to_string(c.widthWords));
    }
}

TEST_F(PloverSimulator, PixelFrequencyInTwelvePixelWords) {
    struct Case {
        double megahertz;
        int32_t code;
        uint32_t active, divisor;
        double reported;
    };
    const Case cases[] = {
        {40.0, 0, 53, 37, 39.75},
        {0.375, 0, 1, 2000, 0.75},
        {1500.0, 0, 2000, 1, 1500.0},
        // No active word, or more than the sequence holds, would make the divisor 0.
        {0.3, err::OutOfRange, 0, 0, 0},
        {1500.5, err::OutOfRange, 0, 0, 0},
        {4000.0, err::OutOfRange, 0, 0, 0},
        {4000.5, err::OutOfRange, 0, 0, 0},
        {-1.0, err::OutOfRange, 0, 0, 0},
    };
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megahertz);
        ASSERT_EQ(setDouble(kPixelFrequency, 40.0), 0);
        host().simhost_clearLog();
        EXPECT_EQ(setDouble(kPixelFrequency, c.megahertz), c.code);
        if (c.code != 0) {
            EXPECT_EQ(writes(), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(simulator("PixelFrequency_ActivePixel_Number"), std::to_string(c.active));
        EXPECT_EQ(simulator("PixelFrequency_RepeatPat_Divisor"), std::to_string(c.divisor));
        EXPECT_EQ(simulator("PixelFrequency_SequenceLength_ImageWidth"), "2000");
        EXPECT_DOUBLE_EQ(getDouble(kPixelFrequency), c.reported);
    }
    // Outside pixel-frequency mode the published maximum is reported, as the node shows it.
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    EXPECT_EQ(getDouble(kPixelFrequency), 1500.0);
    EXPECT_EQ(node("FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->doubleLimits.max, 1500.0);
}

TEST_F(PloverSimulator, FrameRateIsBoundByTheClockPerPixelAndLine) {
    // Start-up: 1024 pixels rounded to 1032, 1024 lines, 10 Hz in frame-rate mode.
    EXPECT_EQ(getU32(kWidth), 1032u);
    EXPECT_EQ(simulator("PixelFrequency_SequenceLength_ImageWidth"), "12207");
    EXPECT_EQ(simulator("PixelFrequency_ActivePixel_Number"), "1");
    EXPECT_NEAR(getDouble(kFrameRate), 10.0000256, 1e-7);
    // The height setter refreshes the frame-rate maximum.
    ASSERT_EQ(setInt(kHeight, 1024), 0);
    const double limit = kPixelClock / ((1032.0 + 12.0) * 1024.0);
    EXPECT_DOUBLE_EQ(frameRateMax(), limit);
    EXPECT_EQ(setDouble(kFrameRate, limit * 1.0001), err::OutOfRange);
    EXPECT_EQ(setDouble(kFrameRate, 0.0999), err::OutOfRange);
    EXPECT_EQ(setDouble(kFrameRate, 0.1), 0);
    EXPECT_EQ(setDouble(kFrameRate, limit * 0.999), 0);
    // In line-rate mode a line costs its width plus one word of the same clock.
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    ASSERT_EQ(setInt(kWidth, 1032), 0);
    const double lineLimit = kPixelClock / (1032.0 + 12.0);
    EXPECT_DOUBLE_EQ(node("FG_CAMERASIMULATOR_LINERATE")->doubleLimits.max, lineLimit);
    EXPECT_EQ(setDouble(kLineRate, lineLimit * 1.001), err::OutOfRange);
    EXPECT_EQ(setDouble(kLineRate, lineLimit * 0.999), 0);
}

TEST_F(PloverSimulator, LargeFramesDoNotWrapTheFrameRateLimit) {
    // 131088 pixels by 40000 lines pass 2^32 pixels: the limit is 0.286 Hz, where a
    // 32-bit product would allow 1.58 Hz.
    ASSERT_EQ(setInt(kHeight, 40000), 0);
    ASSERT_EQ(setDouble(kFrameRate, 0.1), 0);
    ASSERT_EQ(setInt(kWidth, 131076), 0);
    const double limit = kPixelClock / ((131076.0 + 12.0) * 40000.0);
    EXPECT_DOUBLE_EQ(frameRateMax(), limit);
    EXPECT_EQ(setDouble(kFrameRate, 1.0), err::OutOfRange);
    EXPECT_EQ(setDouble(kFrameRate, 0.2), 0);
}

}  // namespace
}  // namespace korv::test::plover
