// What only curlew shows of its lookup table, end to end through the stand-in host (the
// behaviour every table shares is tested by the shared suites over its facts): one gray
// table of 65536 entries, 16 bits in and 16 out, at entries worked out by hand, a gain
// up to 65536, and none of the switch, colour tables or white balance of its RGB twin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "FieldParameter.h"
#include "HostApi.h"
#include "ValueTypes.h"

namespace korv::test {
namespace {

using wrapper::FieldParameterRange;

constexpr uint32_t kBoard = 5;
constexpr int32_t kLutValue = 300001;
constexpr int32_t kGain = 300002;
constexpr int32_t kGamma = 300003;
constexpr int32_t kOffset = 300004;
constexpr int32_t kInvert = 300005;
constexpr uint32_t kEntries = 65536;
const std::string kTable = "Device1_Process0_LookupTable_LookupTable_LUTcontent";

class CurlewLut : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        host().simhost_clearSwitches();
        fg = host().Fg_Init("curlew", kBoard);
    }
    static void TearDownTestSuite() {
        if (fg) host().Fg_FreeGrabber(fg);
        fg = nullptr;
    }
    void SetUp() override { ASSERT_NE(fg, nullptr); }

    static std::vector<uint32_t> table(uint32_t first = 0, uint32_t count = kEntries) {
        std::vector<uint32_t> values(count, 0xdeadbeef);
        FieldParameterRange r{TypeUInt32, first, count, values.data()};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, kLutValue, &r, 0, TypeFieldRange), 0);
        return values;
    }
    static uint32_t designEntry(uint32_t index) {
        return static_cast<uint32_t>(std::stoul(host().designValue(kBoard, kTable, index)));
    }
    static int32_t setDouble(int32_t id, double value) {
        return host().Fg_setParameterWithType(fg, id, &value, 0, TypeDouble);
    }
    static double getDouble(int32_t id) {
        double value = -1;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, 0, TypeDouble), 0);
        return value;
    }
    static void setProcessing(double offset, double gain, double gamma, uint32_t invert) {
        ASSERT_EQ(setDouble(kOffset, offset), 0);
        ASSERT_EQ(setDouble(kGain, gain), 0);
        ASSERT_EQ(setDouble(kGamma, gamma), 0);
        ASSERT_EQ(host().Fg_setParameterWithType(fg, kInvert, &invert, 0, TypeUInt32), 0);
    }

    static Fg_Struct* fg;
};

Fg_Struct* CurlewLut::fg = nullptr;

struct Entry {
    uint32_t index, value;
};

// The start-up defaults compute the table once: every gray value maps to itself.
TEST_F(CurlewLut, StartUpTableIsTheIdentity) {
    setProcessing(0, 1, 1, 0);
    const auto entries = table();
    for (uint32_t i = 0; i < kEntries; ++i) ASSERT_EQ(entries[i], i) << i;
    for (uint32_t i : {0u, 1u, 32767u, 32768u, 65534u, 65535u}) EXPECT_EQ(designEntry(i), i) << i;
    EXPECT_EQ(table(100, 4), (std::vector<uint32_t>{100, 101, 102, 103}));
}

// Curves of the processing values at entries worked out by hand.
TEST_F(CurlewLut, ProcessingCurveAtKnownEntries) {
    struct Case {
        const char* what;
        double offset, gain, gamma;
        uint32_t invert;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"inverted", 0, 1, 1, 1, {{0, 65535}, {1, 65534}, {32768, 32767}, {65535, 0}}},
        {"gain 2", 0, 2, 1, 0, {{1, 2}, {32767, 65534}, {32768, 65535}, {65535, 65535}}},
        // Beyond the gain of the 14-bit tables: from entry 4 on every entry saturates.
        {"gain 20000", 0, 20000, 1, 0, {{0, 0}, {1, 20000}, {3, 60000}, {4, 65535}}},
        {"gain 65536", 0, 65536, 1, 0, {{0, 0}, {1, 65535}, {65535, 65535}}},
        {"gamma 2", 0, 1, 2, 0, {{1, 256}, {16384, 32768}, {65535, 65535}}},
        {"offset -0.25", -0.25, 1, 1, 0, {{0, 0}, {16383, 0}, {16385, 1}, {65535, 49151}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setProcessing(c.offset, c.gain, c.gamma, c.invert);
        const auto entries = table();
        for (const Entry& e : c.entries) {
            EXPECT_EQ(entries[e.index], e.value) << e.index;
            EXPECT_EQ(designEntry(e.index), e.value) << e.index;
        }
    }
    // The gain stops at 65536.
    ASSERT_EQ(setDouble(kGain, 65536.0), 0);
    EXPECT_EQ(setDouble(kGain, 65536.5), err::OutOfRange);
    EXPECT_EQ(getDouble(kGain), 65536.0);
    setProcessing(0, 1, 1, 0);
}

// The switch, the colour tables and the white balance of the RGB applet are unknown here.
TEST_F(CurlewLut, NoSwitchColourTablesOrWhiteBalance) {
    for (int32_t id : {12030, 300009, 300010, 300011, 13000, 13010, 13030}) {
        uint32_t value = 1;
        EXPECT_EQ(host().Fg_setParameterWithType(fg, id, &value, 0, TypeUInt32), err::InvalidParameter) << id;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, 0, TypeUInt32), err::InvalidParameter) << id;
    }
    EXPECT_EQ(table(0, 2), (std::vector<uint32_t>{0, 1}));
}

}  // namespace
}  // namespace korv::test
