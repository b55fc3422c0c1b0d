// stork's camera simulator at its largest frames: the frame-rate limit is formed without
// a 32-bit wrap and without a division by zero.
#include "test_stork_support.h"

namespace korv::test::stork {
namespace {

TEST_F(Stork, FrameRateLimitOfTheLargestFrames) {
    Fg_Struct* h = open(kBoard, 1);
    // Pixel-frequency mode bounds the line by its length only; the frame-rate setter checks
    // its limit in every mode.
    ASSERT_EQ(setInt(h, "FG_CAMERASIMULATOR_SELECT_MODE", 0, 0), 0);
    ASSERT_EQ(setInt(h, "FG_CAMERASIMULATOR_HEIGHT", 65536, 0), 0);
    struct Case {
        int32_t width;
        double accepted;  // 0: none
        double refused;
    };
    // (width + 8) x 65536 lines of a 1e9 pixel clock: 393272 x 65536 is beyond 32 bits
    // (a wrapped product would allow about 288 Hz); 65536 x 65536 is exactly 2^32.
    for (const Case& c : {Case{393264, 0.0, 0.1}, Case{65528, 0.2, 0.24}, Case{1024, 14.0, 15.0}}) {
        SCOPED_TRACE(c.width);
        ASSERT_EQ(setInt(h, "FG_CAMERASIMULATOR_WIDTH", c.width, 0), 0);
        if (c.accepted > 0) {
            EXPECT_EQ(setDouble(h, "FG_CAMERASIMULATOR_FRAMERATE", c.accepted, 0), 0);
        }
        EXPECT_EQ(setDouble(h, "FG_CAMERASIMULATOR_FRAMERATE", c.refused, 0), err::OutOfRange);
        EXPECT_EQ(setDouble(h, "FG_CAMERASIMULATOR_FRAMERATE", 1.0, 0), c.width == 1024 ? 0 : err::OutOfRange);
    }
    EXPECT_EQ(setDouble(h, "FG_CAMERASIMULATOR_FRAMERATE", 0.0999, 0), err::OutOfRange);
}

}  // namespace
}  // namespace korv::test::stork
