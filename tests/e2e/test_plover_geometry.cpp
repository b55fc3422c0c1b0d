// plover's region of interest against its 49152-pixel line and its four-bank frame
// buffer, and the fill level over the four banks.
#include <utility>

#include "test_plover_support.h"

namespace korv::test::plover {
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
constexpr int32_t kCamStatusExtended = 2050;

const std::string kBuffer = "Device1_Process0_Buffer_0_";
const std::string kDram = kBuffer + "DRAM_DRAM_A_";

using Sets = std::vector<std::pair<int32_t, int64_t>>;
using Design = std::vector<std::pair<std::string, std::string>>;

// A frame buffer whose four banks hold 2^19 x 64 bits each: for 8-bit pixels and a
// sensor height of 496 the capacity is 2^19 * 64 * 4 / 8 / (496 + 64 - 1) = 30012 pixels
// per line (two banks would give half).
const Design kSmallBuffer = {{kDram + "0_RamAddressWidth", "20"}, {kDram + "0_RamDataWidth", "64"}};
constexpr uint32_t kSmallBufferLine = 30012;

class PloverGeometry : public PloverApplet {
protected:
    void SetUp() override {
        PloverApplet::SetUp();
        applyDefaults();
    }
    void applyDefaults() {
        setAll({{kPixelFormat, 785}, {kVantagePoint, 0}, {kSensorWidth, 1024}, {kSensorHeight, 1024},
                {kWidth, 1024}, {kHeight, 1024}, {kXOffset, 0}, {kYOffset, 0}});
        host().simhost_clearLog();
    }
    void setAll(const Sets& sets) {
        for (auto [id, value] : sets) ASSERT_EQ(setInt(id, value), 0) << id << " = " << value;
    }
    void setDesignAll(const Design& design) {
        for (const auto& [name, value] : design) setDesign(name, value);
    }
};

TEST_F(PloverGeometry, SetterBoundsOfTheLineAndTheFrameBuffer) {
    struct Case {
        Design design;
        Sets setup;
        int32_t id;
        int64_t value;
        int32_t code;
    };
    const Sets bottomLeft = {{kSensorHeight, 496}, {kHeight, 496}, {kVantagePoint, 2}};
    const Case cases[] = {
        {{}, {}, kSensorWidth, 15, err::OutOfRange},
        {{}, {}, kSensorWidth, 16, 0},
        {{}, {}, kSensorWidth, 49152, 0},
        {{}, {}, kSensorWidth, 49153, err::OutOfRange},
        {{}, {}, kWidth, 49152, 0},
        {{}, {}, kWidth, 49160, err::OutOfRange},
        {{}, {}, kWidth, 20, err::OffStep},
        {{}, {}, kWidth, 12, err::OutOfRange},  // the range before the step
        {{}, {{kWidth, 16}}, kXOffset, 49136, 0},
        {{}, {{kWidth, 16}}, kXOffset, 49144, err::OutOfRange},
        {{}, {{kWidth, 16}, {kXOffset, 49136}}, kWidth, 24, err::OutOfRange},
        {{}, {{kWidth, 16}}, kXOffset, 4, err::OffStep},
        // Right vantage points keep the region inside the sensor.
        {{}, {{kWidth, 16}, {kSensorWidth, 1000}, {kVantagePoint, 1}}, kXOffset, 992, err::OutOfRange},
        {{}, {{kWidth, 16}, {kSensorWidth, 1000}, {kVantagePoint, 1}}, kXOffset, 984, 0},
        // Bottom vantage points: the four banks bound the line.
        {kSmallBuffer, bottomLeft, kSensorWidth, kSmallBufferLine, 0},
        {kSmallBuffer, bottomLeft, kSensorWidth, kSmallBufferLine + 12, err::OutOfRange},
        {kSmallBuffer, bottomLeft, kWidth, kSmallBufferLine - 4, 0},
        {kSmallBuffer, bottomLeft, kWidth, kSmallBufferLine + 4, err::OutOfRange},
        // An offset that fitted the line before the switch leaves no room for any width.
        {kSmallBuffer, {{kWidth, 16}, {kXOffset, 40000}, {kSensorHeight, 496}, {kHeight, 496}, {kVantagePoint, 2}},
         kWidth, 16, err::OutOfRange},
        // A vantage point whose region does not fit is refused.
        {{}, {{kSensorHeight, 496}}, kVantagePoint, 2, err::OutOfRange},
        // No groups of link pixels: refused instead of dividing by zero (top vantage points
        // do not need the frame buffer).
        {{{kBuffer + "LinkPixelSpace_Parallelism", "0"}}, bottomLeft, kSensorWidth, 1024, err::OutOfRange},
        {{{kBuffer + "LinkPixelSpace_Parallelism", "0"}}, {}, kSensorWidth, 1024, 0},
        // A data width whose sum with the height passes 32 bits still gives the line limit.
        {{{kDram + "0_RamDataWidth", "4294966273"}}, {{kVantagePoint, 2}}, kSensorWidth, 49152, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " = " << c.value);
        reopen();
        applyDefaults();
        setDesignAll(c.design);
        setAll(c.setup);
        const uint32_t before = getU32(c.id);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(c.id, c.value), c.code);
        EXPECT_EQ(getU32(c.id), c.code == 0 ? static_cast<uint32_t>(c.value) : before);
        if (c.code != 0) {
            EXPECT_EQ(writes(), std::vector<std::string>{});
        }
    }
}

TEST_F(PloverGeometry, NodeMaximaFollowTheLineAndTheBanks) {
    ASSERT_EQ(setInt(kWidth, 16), 0);
    ASSERT_EQ(setInt(kXOffset, 48000), 0);
    EXPECT_EQ(node("FG_WIDTH")->uint32Limits.max, 1152u);
    EXPECT_EQ(node("FG_XOFFSET")->uint32Limits.max, 49136u);
    EXPECT_EQ(node("FG_SENSORWIDTH")->uint32Limits.max, 49152u);

    reopen();
    applyDefaults();
    setDesignAll(kSmallBuffer);
    setAll({{kSensorHeight, 496}, {kHeight, 496}, {kVantagePoint, 2}});
    EXPECT_EQ(node("FG_SENSORWIDTH")->uint32Limits.max, kSmallBufferLine);
    EXPECT_EQ(node("FG_WIDTH")->uint32Limits.max, kSmallBufferLine);
    EXPECT_EQ(node("FG_XOFFSET")->uint32Limits.max, kSmallBufferLine - 1024);
    // An offset beyond the limit leaves no room rather than a wrapped maximum.
    setAll({{kVantagePoint, 0}, {kWidth, 16}, {kXOffset, 40000}, {kVantagePoint, 2}});
    EXPECT_EQ(node("FG_WIDTH")->uint32Limits.max, 0u);
}

TEST_F(PloverGeometry, FillLevelIsTheFullestOfFourBanks) {
    struct Case {
        const char* overflow;
        std::vector<const char*> banks;
        uint32_t level;
        uint32_t camStatus;  // FG_CAMSTATUS_EXTENDED built on the level, 0: not looked at
    };
    const Case cases[] = {
        {"1", {"10", "70", "30", "50"}, 100, 0xE1},
        {"0", {"10", "70", "30", "50"}, 70, 0x81},
        {"2", {"10", "70", "30", "50"}, 70, 0},  // only 1 counts as an overflow
        {"0", {"5", "6", "7", "90"}, 90, 0xC1},  // the last bank counts too
        {"0", {"1", "4000000000", "3", "2"}, 4000000000u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        setDesign("Device1_Process0_Overflow_OverflowOccurred", c.overflow);
        for (size_t bank = 0; bank < 4; ++bank) setDesign(kDram + std::to_string(bank) + "_FillLevel", c.banks[bank]);
        EXPECT_EQ(getU32(kFillLevel), c.level);
        if (c.camStatus != 0) {
            EXPECT_EQ(getU32(kCamStatusExtended), c.camStatus);
        }
    }
    // A bank that cannot be read fails the query with the host's code.
    setDesign("Device1_Process0_Overflow_OverflowOccurred", "0");
    host().simhost_failAccess((kDram + "3_FillLevel").c_str(), SimAccessGet, err::NotAvailable, -1);
    uint32_t level = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kFillLevel, &level, 0, TypeUInt32), err::NotAvailable);
}

}  // namespace
}  // namespace korv::test::plover
