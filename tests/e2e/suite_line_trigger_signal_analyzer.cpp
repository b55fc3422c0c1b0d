// The signal analyzers: read-outs of the trigger block, the signed difference of their
// pulse counts, and the clear pulse.
#include "LineTriggerSuite.h"

namespace korv::test::linescan {
namespace {

class LineScanSignalAnalyzer : public LineScanTest {};

TEST_P(LineScanSignalAnalyzer, ReadOutsAreTheBoardsOwn) {
    struct Case {
        const char* name;
        const char* design;  // after the trigger block's prefix
        const char* value;
        double expected;
        bool isDouble;
    };
    const Case cases[] = {
        {"FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", "Analyzer_Analyzer0_PeriodCurrent", "12.5", 12.5, true},
        {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", "Analyzer_Analyzer0_PeriodMax", "100.25", 100.25, true},
        {"FG_SIGNAL_ANALYZER_0_PERIOD_MIN", "Analyzer_Analyzer0_PeriodMin", "0.008", 0.008, true},
        {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", "Analyzer_Analyzer0_PulseCountSignal_Status", "4000000000", 4e9, false},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", "Analyzer_Analyzer1_PeriodCurrent", "7", 7.0, true},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", "Analyzer_Analyzer1_PeriodMax", "9.5", 9.5, true},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_MIN", "Analyzer_Analyzer1_PeriodMin", "1.5", 1.5, true},
        {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", "Analyzer_Analyzer1_PulseCountSignal_Status", "17", 17.0, false},
    };
    for (const Case& c : cases) {
        setDesign(blockName(c.design), c.value);
        for (uint32_t p = 0; p <= lastProcess(); ++p) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(p));
            clearLog();
            if (c.isDouble) {
                EXPECT_DOUBLE_EQ(getDouble(c.name, p), c.expected);
            } else {
                uint32_t v = 0;
                ASSERT_EQ(host().Fg_getParameterWithType(fg, id(c.name), &v, p, TypeUInt32), 0);
                EXPECT_EQ(v, static_cast<uint32_t>(c.expected));
            }
            const auto reads = host().log(SimAccessGet);
            ASSERT_EQ(reads.size(), 1u);
            EXPECT_EQ(reads[0].name, blockName(c.design));
            EXPECT_EQ(reads[0].dma, p);
            EXPECT_EQ(setInt(c.name, 0, p), err::HostFunctionMissing);  // read only
        }
    }
    host().simhost_failAccess(blockName("Analyzer_Analyzer1_PeriodMax").c_str(), SimAccessGet, -2031, 1);
    double v = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id("FG_SIGNAL_ANALYZER_1_PERIOD_MAX"), &v, 0, TypeDouble), -2031);
}

TEST_P(LineScanSignalAnalyzer, DifferenceIsSignedIn33Bits) {
    struct Case {
        const char* raw;
        int64_t expected;
    };
    const Case cases[] = {
        {"8589934591", -1},          // all 33 bits
        {"4294967296", -4294967296}, // bit 32 alone
        {"4294967295", 4294967295},
        {"0", 0},
        {"5", 5},
        {"8589934592", 0},           // beyond 33 bits: not the analyzers'
    };
    for (const Case& c : cases) {
        setDesign(blockName("Analyzer_Difference_Status"), c.raw);
        for (uint32_t p = 0; p <= lastProcess(); ++p) EXPECT_EQ(getInt64("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", p),
                                                                c.expected) << c.raw;
    }
}

TEST_P(LineScanSignalAnalyzer, ClearIsAPulse) {
    for (uint32_t p = 0; p <= lastProcess(); ++p) {
        clearLog();
        ASSERT_EQ(setInt("FG_SIGNAL_ANALYZER_CLEAR", 1, p), 0);
        EXPECT_EQ(writes(p), (std::vector<std::string>{w(blockName("Analyzer_Clear_Value"), 1),
                                                       w(blockName("Analyzer_Clear_Value"), 0)}));
        EXPECT_EQ(getSigned("FG_SIGNAL_ANALYZER_CLEAR", p), 1);
    }
    clearLog();
    for (int32_t bad : {0, 2, -1}) EXPECT_EQ(setInt("FG_SIGNAL_ANALYZER_CLEAR", bad, 0), err::OutOfRange);
    EXPECT_TRUE(writes(0).empty());
}

KORV_APPLET_SUITE(LineScanSignalAnalyzer, lineScanApplets());

}  // namespace
}  // namespace korv::test::linescan
