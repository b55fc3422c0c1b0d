// The signal analyzers: read-outs of the trigger block, the signed difference of their
// pulse counts, and the clear pulse.
#include "AppletSandbox.h"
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
        // Analyzer words carry no process in their name, so every process reads the same design
        // word.
        setDesign(blockName(c.design), c.value);
        for (uint32_t p = 0; p <= lastProcess(); ++p) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(p));
            clearLog();
            if (c.isDouble) {
                EXPECT_DOUBLE_EQ(getDouble(c.name, p), c.expected);
            } else {
                uint32_t v = 0;
                // The pulse count is read through the typed getter as unsigned 32-bit, so
                // 4000000000, beyond the int32_t range, arrives intact.
                ASSERT_EQ(host().Fg_getParameterWithType(fg, id(c.name), &v, p, TypeUInt32), 0);
                EXPECT_EQ(v, static_cast<uint32_t>(c.expected));
            }
            const auto reads = host().log(SimAccessGet);
            // Each read issues exactly one get, on the analyzer word, with its dma field equal to
            // the process.
            ASSERT_EQ(reads.size(), 1u);
            EXPECT_EQ(reads[0].name, blockName(c.design));
            EXPECT_EQ(reads[0].dma, p);
            EXPECT_EQ(setInt(c.name, 0, p), err::HostFunctionMissing);  // read only
        }
    }
    // A refused get returns its code, -2031, through the typed getter.
    host().simhost_failAccess(blockName("Analyzer_Analyzer1_PeriodMax").c_str(), SimAccessGet, -2031, 1);
    double v = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id("FG_SIGNAL_ANALYZER_1_PERIOD_MAX"), &v, 0, TypeDouble), -2031);
}

TEST_P(LineScanSignalAnalyzer, DifferenceIsSignedIn33Bits) {
    struct Case {
        const char* raw;
        int64_t expected;
    };
    // Worked examples: the raw value is read as 33-bit two's complement. 8589934591 = 2^33−1 gives
    // -1, 4294967296 = 2^32 gives -2^32, 2^32−1 stays positive, and 8589934592 = 2^33 has none of
    // the low 33 bits set, so it gives 0.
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

TEST_P(LineScanSignalAnalyzer, DifferenceNodeCarriesItsSignedLimitsAsWords) {
    for (uint32_t port = 0; port <= lastProcess(); ++port) {
        const auto* difference = node(port, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE");
        ASSERT_NE(difference, nullptr);
        EXPECT_EQ(difference->type, wrapper::NodeTypeField);
        // The first word holds the minimum, -2^32, as the bits of a signed 64-bit value; the
        // second holds the maximum, 2^32−1.
        EXPECT_EQ(static_cast<int64_t>(difference->field.fieldWords[0]), -4294967296);
        EXPECT_EQ(difference->field.fieldWords[1], 4294967295u);
        EXPECT_EQ(difference->field.fieldWords[2], 1u);
        EXPECT_EQ(difference->access, 1u);
    }
}

TEST_P(LineScanSignalAnalyzer, SavedDifferenceIsASigned64BitKey) {
    // The most negative difference needs all 64 bits of the key.
    setDesign(blockName("Analyzer_Difference_Status"), "4294967296");
    const std::string path = tempPath(std::string(applet()) + "-difference") + ".mcf";
    ASSERT_EQ(host().Fg_saveConfig(fg, path.c_str()), 0);
    const std::string text = readFile(path);
    size_t at = 0;
    int32_t keys = 0;
    // The search string begins with "\r\n", so keys match only at a line start; each line is
    // compared up to the next "\r\n", and at moves two characters on so the next search starts
    // past this match.
    while ((at = text.find("\r\nFG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE=", at)) != std::string::npos) {
        EXPECT_EQ(text.substr(at, text.find("\r\n", at + 2) - at),
                  "\r\nFG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE=-4294967296;");
        ++keys;
        at += 2;
    }
    // One key per port section, so lastProcess()+1 keys in all.
    EXPECT_EQ(keys, static_cast<int32_t>(lastProcess()) + 1);  // one per port section
    // Written only: a load reads no difference back.
    EXPECT_EQ(host().Fg_loadConfig(fg, path.c_str()), 0);
}

TEST_P(LineScanSignalAnalyzer, ClearIsAPulse) {
    for (uint32_t p = 0; p <= lastProcess(); ++p) {
        clearLog();
        ASSERT_EQ(setInt("FG_SIGNAL_ANALYZER_CLEAR", 1, p), 0);
        // A clear writes 1 and then 0 to the same word, and the parameter reads back 1 afterwards.
        EXPECT_EQ(writes(p), (std::vector<std::string>{w(blockName("Analyzer_Clear_Value"), 1),
                                                       w(blockName("Analyzer_Clear_Value"), 0)}));
        EXPECT_EQ(getSigned("FG_SIGNAL_ANALYZER_CLEAR", p), 1);
    }
    clearLog();
    // Only 1 is accepted; 0, 2 and -1 are refused without any write.
    for (int32_t bad : {0, 2, -1}) EXPECT_EQ(setInt("FG_SIGNAL_ANALYZER_CLEAR", bad, 0), err::OutOfRange);
    EXPECT_TRUE(writes(0).empty());
}

KORV_APPLET_SUITE(LineScanSignalAnalyzer, lineScanApplets());

}  // namespace
}  // namespace korv::test::linescan
