// egret's image geometry end to end: the RGB bounds (widths 12 to 65536 in steps of 4,
// a sensor-width cap of 32768 at the right vantage points, heights from 1), the buffer
// writes without a Bayer stage, the RGB pixel formats and the limits the tree shows.
#include <utility>

#include "EgretE2e.h"

namespace korv::test::egret {
namespace {

constexpr int32_t kWidth = 100;
constexpr int32_t kHeight = 200;
constexpr int32_t kXOffset = 300;
constexpr int32_t kYOffset = 400;
constexpr int32_t kSensorWidth = 200220;
constexpr int32_t kSensorHeight = 200221;
constexpr int32_t kVantagePoint = 300112;
constexpr int32_t kPixelFormat = 200368;

using Sets = std::vector<std::pair<int32_t, uint32_t>>;

// The buffer writes of the start geometry (1024 x 1024 at the top left, RGB8).
const std::vector<std::string> kStartWrites = {
    "Buffer_0_SensorWidth=1024", "Buffer_0_SensorHeight=1", "Buffer_0_XMirror=0",   "Buffer_0_YMirror=0",
    "Buffer_0_PixelFormat=8",    "Buffer_0_XLength=1024",   "Buffer_0_XOffset=0",   "Buffer_0_YLength=1024",
    "Buffer_0_YOffset=0"};

// The frame buffer of egret's design (RamDataWidth 512, RamAddressWidth 20) holds
// 14573 RGB8 pixels in a line of a 1024-line frame; the link delivers 4 pixels at once.
constexpr uint32_t kBufferLine = 14573;
constexpr uint32_t kBufferSensorWidth = 14572;

class EgretGeometry : public EgretTest {
protected:
    void setAll(const Sets& sets, uint32_t dma = 0) {
        for (auto [id, value] : sets) ASSERT_EQ(set(id, value, dma), 0) << id << " = " << value;
    }
};

TEST_F(EgretGeometry, SetterBounds) {
    struct Case {
        Sets setup;
        int32_t id;
        uint32_t value;
        int32_t code;
    };
    const Case cases[] = {
        // Width and X offset: minimum 12, step 4, and the bound comes before the step.
        {{}, kWidth, 8, err::OutOfRange},
        {{}, kWidth, 14, err::OffStep},
        {{}, kWidth, 12, 0},
        {{}, kWidth, 65536, 0},
        {{}, kWidth, 65538, err::OutOfRange},
        {{{kXOffset, 4}}, kWidth, 65536, err::OutOfRange},
        {{{kWidth, 12}}, kXOffset, 65524, 0},
        {{{kWidth, 12}}, kXOffset, 65528, err::OutOfRange},
        {{}, kXOffset, 2, err::OffStep},
        // Sensor width: 65536 at the left vantage points, 32768 at the right ones.
        {{}, kSensorWidth, 11, err::OutOfRange},
        {{}, kSensorWidth, 12, 0},
        {{}, kSensorWidth, 65536, 0},
        {{}, kSensorWidth, 65537, err::OutOfRange},
        {{{kVantagePoint, 1}}, kSensorWidth, 32768, 0},
        {{{kVantagePoint, 1}}, kSensorWidth, 32769, err::OutOfRange},
        {{{kVantagePoint, 1}}, kWidth, 1028, err::OutOfRange},
        // At the bottom vantage points the frame buffer bounds the line: whole link
        // groups for the sensor width, every pixel for the region.
        {{{kVantagePoint, 2}}, kSensorWidth, kBufferSensorWidth, 0},
        {{{kVantagePoint, 2}}, kSensorWidth, kBufferSensorWidth + 4, err::OutOfRange},
        {{{kVantagePoint, 3}}, kSensorWidth, kBufferSensorWidth + 4, err::OutOfRange},
        {{{kVantagePoint, 2}}, kWidth, kBufferLine - 1, 0},
        {{{kVantagePoint, 2}}, kWidth, kBufferLine + 3, err::OutOfRange},
        // Heights from 1; at the top Y + H reaches 65535 and no more.
        {{}, kSensorHeight, 0, err::OutOfRange},
        {{}, kSensorHeight, 1, 0},
        {{}, kSensorHeight, 65535, 0},
        {{}, kSensorHeight, 65536, err::OutOfRange},
        {{}, kHeight, 0, err::OutOfRange},
        {{}, kHeight, 1, 0},
        {{}, kHeight, 65535, 0},
        {{{kYOffset, 1}}, kHeight, 65535, err::OutOfRange},
        {{}, kYOffset, 64511, 0},
        {{}, kYOffset, 64512, err::OutOfRange},
        // A bottom vantage point must hold the region inside the sensor.
        {{{kSensorHeight, 512}}, kVantagePoint, 2, err::OutOfRange},
        {{}, kVantagePoint, 4, err::OutOfRange},
        // Only the RGB formats: neither Bayer nor mono codes.
        {{}, kPixelFormat, 785, err::OutOfRange},
        {{}, kPixelFormat, 257, err::OutOfRange},
        {{}, kPixelFormat, 1030, err::OutOfRange},
        {{}, kPixelFormat, 1029, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " = " << c.value);
        open();
        setAll(c.setup);
        const uint32_t before = get(c.id);
        host().simhost_clearLog();
        EXPECT_EQ(set(c.id, c.value), c.code);
        if (c.code != 0) {
            EXPECT_EQ(get(c.id), before);
            EXPECT_TRUE(writes().empty());
        } else {
            EXPECT_EQ(get(c.id), c.value);
        }
    }
}

// The buffer writer of every geometry setter, and the pixel-format setter's own first
// write; no Bayer stage is ever written.
TEST_F(EgretGeometry, BufferWritesWithoutABayerStage) {
    for (uint32_t process : {0u, 1u}) {
        SCOPED_TRACE(process);
        host().simhost_clearLog();
        ASSERT_EQ(set(kYOffset, 0, process), 0);
        EXPECT_EQ(writes(process), kStartWrites);

        host().simhost_clearLog();
        ASSERT_EQ(set(kPixelFormat, 1029, process), 0);
        std::vector<std::string> expected = {"Buffer_0_PixelFormat=16"};
        for (const std::string& w : kStartWrites)
            expected.push_back(w == "Buffer_0_PixelFormat=8" ? "Buffer_0_PixelFormat=16" : w);
        EXPECT_EQ(writes(process), expected);
    }
    // The other RGB formats write their bits per component.
    for (auto [code, bits] : {std::pair{1025u, "8"}, {1026u, "10"}, {1027u, "12"}, {1028u, "14"}}) {
        ASSERT_EQ(set(kPixelFormat, code), 0);
        EXPECT_EQ(design("Buffer_0_PixelFormat"), bits) << code;
    }
}

// The maximum each updater publishes (the Part's examples; the frame-buffer values of
// egret's design).
TEST_F(EgretGeometry, LimitsTheTreeShows) {
    struct Case {
        Sets setup;
        const char* name;
        uint32_t maximum;
    };
    const Case cases[] = {
        {{}, "FG_SENSORWIDTH", 65536},
        {{{kVantagePoint, 1}}, "FG_SENSORWIDTH", 32768},
        {{{kVantagePoint, 2}}, "FG_SENSORWIDTH", kBufferSensorWidth},
        {{{kVantagePoint, 3}}, "FG_SENSORWIDTH", kBufferSensorWidth},
        {{{kXOffset, 100}}, "FG_WIDTH", 65436},
        {{{kWidth, 1000}, {kXOffset, 100}}, "FG_XOFFSET", 64536},
        {{{kVantagePoint, 1}, {kSensorWidth, 2048}, {kXOffset, 8}}, "FG_WIDTH", 2040},
        {{{kVantagePoint, 2}}, "FG_WIDTH", kBufferLine},
        {{{kHeight, 1000}}, "FG_YOFFSET", 64535},
        {{{kVantagePoint, 3}, {kHeight, 1000}}, "FG_YOFFSET", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " after " << c.setup.size() << " sets");
        open();
        const uint32_t otherPort = maximumOf(c.name, 1);
        setAll(c.setup);
        EXPECT_EQ(maximumOf(c.name), c.maximum);
        EXPECT_EQ(maximumOf(c.name, 1), otherPort);
    }
}

// A design that reports no link parallelism gives no sensor-width bound at the bottom
// vantage points: refused, never a division by zero.
TEST_F(EgretGeometry, ParallelismZeroRefusesTheBottomSensorWidth) {
    ASSERT_EQ(set(kVantagePoint, 2), 0);
    setDesign("Buffer_0_LinkPixelSpace_Parallelism", "0");
    host().simhost_clearLog();
    EXPECT_EQ(set(kSensorWidth, 1024), err::OutOfRange);
    EXPECT_TRUE(writes().empty());
    // The top vantage points do not need it.
    ASSERT_EQ(set(kVantagePoint, 0), 0);
    EXPECT_EQ(set(kSensorWidth, 2048), 0);
}

}  // namespace
}  // namespace korv::test::egret
