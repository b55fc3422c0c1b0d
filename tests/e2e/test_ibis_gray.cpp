// What only ibis shows, end to end through the stand-in host (the behaviour it shares
// with the other applets is tested by the shared suites over its facts): its one gray
// table of 14 input and 16 output bits, at entries worked out by hand, in the cache and
// in the design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldParameter.h"
#include "HostApi.h"
#include "ValueTypes.h"

namespace korv::test {
namespace {

using wrapper::FieldParameterRange;

constexpr int32_t kLutValue = 300001;
constexpr int32_t kGain = 300002;
constexpr int32_t kGamma = 300003;
constexpr int32_t kOffset = 300004;
constexpr int32_t kInvert = 300005;
constexpr uint32_t kEntries = 16384;

class Ibis : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        host().simhost_clearSwitches();
        fg = host().Fg_Init("ibis", 0);
    }
    static void TearDownTestSuite() {
        if (fg) host().Fg_FreeGrabber(fg);
        fg = nullptr;
    }
    void SetUp() override { ASSERT_NE(fg, nullptr); }

    static std::vector<uint32_t> table(uint32_t dma) {
        std::vector<uint32_t> values(kEntries, 0xdeadbeef);
        FieldParameterRange r{TypeUInt32, 0, kEntries, values.data()};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, kLutValue, &r, dma, TypeFieldRange), 0);
        return values;
    }
    static uint32_t designEntry(uint32_t process, uint32_t index) {
        const std::string name = "Device1_Process" + std::to_string(process) + "_LookupTable_LookupTable_LUTcontent";
        return static_cast<uint32_t>(std::stoul(host().designValue(0, name, index)));
    }
    static void setProcessing(double offset, double gain, double gamma, uint32_t invert, uint32_t dma) {
        ASSERT_EQ(host().Fg_setParameterWithType(fg, kOffset, &offset, dma, TypeDouble), 0);
        ASSERT_EQ(host().Fg_setParameterWithType(fg, kGain, &gain, dma, TypeDouble), 0);
        ASSERT_EQ(host().Fg_setParameterWithType(fg, kGamma, &gamma, dma, TypeDouble), 0);
        ASSERT_EQ(host().Fg_setParameterWithType(fg, kInvert, &invert, dma, TypeUInt32), 0);
    }

    static Fg_Struct* fg;
};

Fg_Struct* Ibis::fg = nullptr;

struct Entry {
    uint32_t index, value;
};

// The start-up defaults compute the table once: the plain ramp i * 65535 / 16383, rounded,
// in both processes and their designs.
TEST_F(Ibis, StartUpTableIsTheSixteenBitRamp) {
    const Entry ramp[] = {{0, 0}, {1, 4}, {2, 8}, {8191, 32765}, {8192, 32770}, {16382, 65531}, {16383, 65535}};
    for (uint32_t process : {0u, 1u}) {
        const auto entries = table(process);
        for (const Entry& e : ramp) {
            EXPECT_EQ(entries[e.index], e.value) << process << " " << e.index;
            EXPECT_EQ(designEntry(process, e.index), e.value) << process << " " << e.index;
        }
    }
}

// Curves of the processing values at entries worked out by hand.
TEST_F(Ibis, ProcessingCurveAtKnownEntries) {
    struct Case {
        const char* what;
        double offset, gain, gamma;
        uint32_t invert;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"inverted ramp", 0, 1, 1, 1, {{0, 65535}, {1, 65531}, {8192, 32765}, {16383, 0}}},
        {"gain 2", 0, 2, 1, 0, {{1, 8}, {8191, 65531}, {8192, 65535}, {16383, 65535}}},
        {"gamma 2", 0, 1, 2, 0, {{1, 512}, {4096, 32769}, {16383, 65535}}},
        {"offset -1", -1, 1, 1, 0, {{0, 0}, {8192, 0}, {16383, 0}}},
        {"plain ramp", 0, 1, 1, 0, {{2, 8}, {8191, 32765}, {16383, 65535}}},
    };
    const uint32_t process = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setProcessing(c.offset, c.gain, c.gamma, c.invert, process);
        const auto entries = table(process);
        for (const Entry& e : c.entries) {
            EXPECT_EQ(entries[e.index], e.value) << e.index;
            EXPECT_EQ(designEntry(process, e.index), e.value) << e.index;
        }
    }
    // Process 0 kept its ramp.
    EXPECT_EQ(table(0)[1], 4u);
}

}  // namespace
}  // namespace korv::test
