// The ExSync generator of each process: line-trigger mode and the writability it gives,
// period, exposure and delay with their published maxima, debouncing, the line-trigger
// input and the shaft encoder.
#include <cmath>
#include <limits>

#include "LineTriggerSuite.h"

namespace korv::test::linescan {
namespace {

constexpr int32_t GRABBER = 1, ASYNC = 2, ASYNC_GATED = 5, GRABBER_GATED = 6;
const char* const kLineInputs[] = {"FG_LINETRIGGERINSRC", "FG_LINETRIGGERINPOLARITY", "FG_LINETRIGGERDEBOUNCING",
                                   "FG_LINE_DOWNSCALE", "FG_LINE_DOWNSCALEINIT", "FG_SHAFTENCODERON"};
const char* const kEncoderNodes[] = {"FG_SHAFTENCODERMODE", "FG_SHAFTENCODERINSRC", "FG_SHAFTENCODERLEADING",
                                     "FG_SHAFTENCODER_COMPENSATION_ENABLE", "FG_SHAFTENCODER_COMPENSATION_COUNT"};

class LineScanLineTrigger : public LineScanTest {
protected:
    std::string trigger(uint32_t process, const std::string& leaf) const {
        return processName(process, "Trigger_Trigger_" + leaf);
    }
    // Parses the design's text with std::stod, which throws when the stored text is not a number.
    double designDouble(const std::string& name) { return std::stod(design(name)); }
    // Returns the node's published double maximum, or -1.0 when the port has no such node, so a
    // missing node fails the comparison rather than being dereferenced.
    double nodeMax(uint32_t port, const char* name) {
        const auto* n = node(port, name);
        return n ? n->doubleLimits.max : -1.0;
    }
    // Checks every listed parameter against one access value and streams the name, so a failure
    // shows which parameter differed.
    void expectAccess(uint32_t port, std::span<const char* const> names, uint32_t expected) {
        for (const char* name : names) EXPECT_EQ(access(port, name), expected) << name;
    }
};

// The access values below switch between 7 and 1 with the mode; the steps run in order, and each
// step's expectations depend on the steps before it.
TEST_P(LineScanLineTrigger, ModeDecidesWhoMayWriteTheInputs) {
    struct Step {
        const char* name;
        int32_t value;
        uint32_t inputs;   // access of the line-trigger input and the encoder switch
        uint32_t encoder;  // access of the encoder's own parameters
        int32_t design;    // LineTriggerMode after the step (-1: not written)
    };
    // The encoder's parameters follow the mode only while it is on.
    const Step steps[] = {
        {"FG_LINETRIGGERMODE", ASYNC, 7, 7, 1},       {"FG_SHAFTENCODERON", 1, 7, 7, -1},
        {"FG_LINETRIGGERMODE", GRABBER, 1, 1, 0},     {"FG_SHAFTENCODERON", 0, 1, 1, -1},
        {"FG_LINETRIGGERMODE", ASYNC, 7, 1, 1},       {"FG_SHAFTENCODERON", 1, 7, 7, -1},
        {"FG_LINETRIGGERMODE", GRABBER_GATED, 1, 1, 2}, {"FG_LINETRIGGERMODE", ASYNC_GATED, 7, 7, 3},
    };
    // The whole table is replayed on every process, so each process has to switch its own inputs
    // and write its own LineTriggerMode.
    for (uint32_t process = 0; process <= lastProcess(); ++process) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.name) + " = " + std::to_string(s.value) + " on " + std::to_string(process));
            ASSERT_EQ(setInt(s.name, s.value, process), 0);
            expectAccess(process, kLineInputs, s.inputs);
            expectAccess(process, kEncoderNodes, s.encoder);
            // Only mode steps carry a design value; the encoder-switch steps hold -1 and skip this
            // check.
            if (s.design >= 0) {
                EXPECT_EQ(design(trigger(process, "LineTriggerMode")), std::to_string(s.design));
            }
        }
    }
    clearLog();
    // Worked from the table: the design holds 0 for GRABBER, 1 for ASYNC, 2 for GRABBER_GATED and
    // 3 for ASYNC_GATED, so 0 and 3 are design values but not parameter values, and all five
    // listed values are refused.
    for (int32_t mode : {0, 3, 4, 7, -1}) EXPECT_EQ(setInt("FG_LINETRIGGERMODE", mode, 0), err::OutOfRange) << mode;
    // The log was cleared before the refused sets, so an empty log shows that validation happens
    // before any write.
    EXPECT_TRUE(writes(0).empty());
}

TEST_P(LineScanLineTrigger, ExposureAndDelayStayWithinThePeriod) {
    // The highest process is used so that process 0, when it is a different process, stays
    // untouched for the comparison at the end.
    const uint32_t p = lastProcess();
    ASSERT_EQ(setInt("FG_LINETRIGGERMODE", GRABBER, p), 0);
    ASSERT_EQ(setDouble("FG_LINEPERIODE", 200.0, p), 0);
    // With GRABBER the period bounds both times: after a period of 200, exposure and delay both
    // publish 200 as their maximum.
    EXPECT_DOUBLE_EQ(nodeMax(p, "FG_LINEEXPOSURE"), 200.0);
    EXPECT_DOUBLE_EQ(nodeMax(p, "FG_LINETRIGGERDELAY"), 200.0);
    EXPECT_EQ(setDouble("FG_LINEEXPOSURE", 200.0, p), 0);
    // 200 is accepted at the boundary and 200.001 is refused; 0.511 is refused as too short, not
    // as too long.
    EXPECT_EQ(setDouble("FG_LINEEXPOSURE", 200.001, p), err::OutOfRange);
    EXPECT_EQ(setDouble("FG_LINEEXPOSURE", 0.511, p), err::OutOfRange);
    EXPECT_EQ(setDouble("FG_LINETRIGGERDELAY", 200.0, p), 0);
    EXPECT_EQ(setDouble("FG_LINETRIGGERDELAY", 200.001, p), err::OutOfRange);
    EXPECT_EQ(setDouble("FG_LINETRIGGERDELAY", -0.001, p), err::OutOfRange);
    // The external modes allow the generator's longest pulse.
    ASSERT_EQ(setInt("FG_LINETRIGGERMODE", ASYNC, p), 0);
    // With ASYNC the exposure limit no longer follows the period of 200; it is 1048.568, which is
    // accepted, while 1048.569 is refused.
    EXPECT_DOUBLE_EQ(nodeMax(p, "FG_LINEEXPOSURE"), 1048.568);
    EXPECT_EQ(setDouble("FG_LINEEXPOSURE", 1048.568, p), 0);
    EXPECT_EQ(setDouble("FG_LINEEXPOSURE", 1048.569, p), err::OutOfRange);

    // A shorter period narrows the published maxima; the values stored stay.
    ASSERT_EQ(setInt("FG_LINETRIGGERMODE", GRABBER, p), 0);
    ASSERT_EQ(setDouble("FG_LINEEXPOSURE", 150.0, p), 0);
    clearLog();
    ASSERT_EQ(setDouble("FG_LINEPERIODE", 100.0, p), 0);
    // Shortening the period from 200 to 100 writes a single word; the exposure of 150, now above
    // the new maximum of 100, is neither clipped nor rewritten, as the next two checks confirm.
    EXPECT_EQ(writes(p).size(), 1u);
    EXPECT_DOUBLE_EQ(getDouble("FG_LINEEXPOSURE", p), 150.0);
    EXPECT_DOUBLE_EQ(designDouble(trigger(p, "ExsyncExposure")), 150.0);
    EXPECT_DOUBLE_EQ(nodeMax(p, "FG_LINEEXPOSURE"), 100.0);
    EXPECT_DOUBLE_EQ(nodeMax(p, "FG_LINETRIGGERDELAY"), 100.0);
    // The other process keeps its own (the tree's start).
    if (p > 0) {
        // Process 0 still publishes 1048.0 while the last process publishes 100, so maxima are
        // kept per process.
        EXPECT_DOUBLE_EQ(nodeMax(0, "FG_LINEEXPOSURE"), 1048.0);
        EXPECT_DOUBLE_EQ(getDouble("FG_LINEPERIODE", 0), 200.0);
    }
}

TEST_P(LineScanLineTrigger, TimesAreCheckedBeforeAnyWrite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const char* const times[] = {"FG_LINEPERIODE", "FG_LINEEXPOSURE", "FG_LINETRIGGERDELAY",
                                 "FG_LINETRIGGERDEBOUNCING", "FG_IMGTRIGGERDEBOUNCING"};
    for (const char* name : times) {
        const double before = getDouble(name, 0);
        clearLog();
        // Every time parameter refuses NaN, both infinities, any negative value down to -1e-300,
        // and the oversized 1e300.
        for (double bad : {nan, inf, -inf, -1.0, 1e300, -1e-300}) EXPECT_EQ(setDouble(name, bad, 0), err::OutOfRange)
            << name << " " << bad;
        EXPECT_TRUE(writes(0).empty()) << name;
        // No write reached the design and the read value equals the one taken before the refusals.
        EXPECT_EQ(getDouble(name, 0), before) << name;
    }
    // The period accepts 0.512 through 2097.144 inclusive; one step of 0.001 past either end is
    // refused.
    EXPECT_EQ(setDouble("FG_LINEPERIODE", 0.511, 0), err::OutOfRange);
    EXPECT_EQ(setDouble("FG_LINEPERIODE", 2097.145, 0), err::OutOfRange);
    EXPECT_EQ(setDouble("FG_LINEPERIODE", 0.512, 0), 0);
    EXPECT_EQ(setDouble("FG_LINEPERIODE", 2097.144, 0), 0);
    // Integers in the place of a double are refused, not read in another width.
    const int32_t integer = 100;
    // A 32-bit integer passed where a double is expected is refused with UnsupportedType, so its
    // bytes are never read as a double.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, id("FG_LINEPERIODE"), &integer, 0, TypeInt32), err::UnsupportedType);
}

TEST_P(LineScanLineTrigger, DebouncingSetsTheBoardPrescaler) {
    struct Case {
        double microseconds;
        int32_t prescale;  // 24 ns periods, rounded half up
    };
    // Worked examples: 0.112 is 112 ns, and 112/24 ≈ 4.67 rounds to 5; 30 is 30000/24 = 1250
    // exactly; 0.008 is a third of a period and rounds to 0; 1.0 gives 41.67, which rounds to 42.
    const Case cases[] = {
        {0.112, 5}, {30.0, 1250}, {0.008, 0}, {1.0, 42},
        // Exact half periods round up: 0.036 us is 1.5 periods.
        {0.012, 1}, {0.036, 2}, {0.06, 3}, {0.084, 4}, {0.18, 8}, {0.3, 13}, {0.612, 26}, {1.188, 50},
        {29.964, 1249}, {29.988, 1250},
    };
    for (uint32_t process = 0; process <= lastProcess(); ++process) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.microseconds);
            clearLog();
            ASSERT_EQ(setDouble("FG_LINETRIGGERDEBOUNCING", c.microseconds, process), 0);
            const auto log = writes(process);
            // Each accepted value writes exactly two words in this order: the process's
            // LineTrgDebouncingTime, then the prescaler, whose name from blockName carries no
            // process.
            ASSERT_EQ(log.size(), 2u);
            // Only the name up to '=' is compared; the debouncing value written to the design is
            // not checked here.
            EXPECT_EQ(log[0].substr(0, log[0].find('=')), trigger(process, "LineTrgDebouncingTime"));
            EXPECT_EQ(log[1], w(blockName("Inputs_Debounce8_Prescale_Period"), c.prescale));
        }
    }
    // The accepted range is 0.008 to 30; 0.007 and 30.001 are refused.
    for (double bad : {0.007, 30.001}) EXPECT_EQ(setDouble("FG_LINETRIGGERDEBOUNCING", bad, 0), err::OutOfRange);
    // The image trigger's debouncing leaves the board's prescaler alone.
    clearLog();
    ASSERT_EQ(setDouble("FG_IMGTRIGGERDEBOUNCING", 0.5, 0), 0);
    const auto log = writes(0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(0, log[0].find('=')), trigger(0, "ImgTrgDebouncingTime"));
}

TEST_P(LineScanLineTrigger, RefusedPrescalerLeavesTheDebouncingAsItWas) {
    ASSERT_EQ(setDouble("FG_LINETRIGGERDEBOUNCING", 1.0, 0), 0);
    // The next set of the prescaler fails once with -2031, and the setter returns that code
    // unchanged.
    host().simhost_failAccess(blockName("Inputs_Debounce8_Prescale_Period").c_str(), SimAccessSet, -2031, 1);
    EXPECT_EQ(setDouble("FG_LINETRIGGERDEBOUNCING", 2.0, 0), -2031);
    // The prescaler is written after LineTrgDebouncingTime, so the earlier word has to be put
    // back: both the read value and the design word are still 1.0.
    EXPECT_DOUBLE_EQ(getDouble("FG_LINETRIGGERDEBOUNCING", 0), 1.0);
    EXPECT_DOUBLE_EQ(designDouble(trigger(0, "LineTrgDebouncingTime")), 1.0);
}

TEST_P(LineScanLineTrigger, PlainValuesAndTheirRanges) {
    struct Case {
        const char* name;
        int32_t value;
        const char* leaf;  // after "Trigger_Trigger_"; null: refused
        int32_t written;
    };
    const Case cases[] = {
        {"FG_EXSYNCON", 0, "ExsyncEnable", 0},
        {"FG_EXSYNCON", 1, "ExsyncEnable", 1},
        {"FG_EXSYNCON", 2, nullptr, 0},
        {"FG_EXSYNCPOLARITY", kLow, "ExsyncPolarity", 1},  // the design inverts
        {"FG_EXSYNCPOLARITY", kHigh, "ExsyncPolarity", 0},
        {"FG_LINETRIGGERINPOLARITY", 1, "LineTrgInPolarity", 1},
        {"FG_LINETRIGGERINPOLARITY", 0, "LineTrgInPolarity", 0},
        {"FG_LINETRIGGERINPOLARITY", 2, nullptr, 0},
        {"FG_LINE_DOWNSCALE", 1, "LineTrgDownscaler", 1},
        {"FG_LINE_DOWNSCALE", 255, "LineTrgDownscaler", 255},
        {"FG_LINE_DOWNSCALE", 0, nullptr, 0},
        {"FG_LINE_DOWNSCALE", 256, nullptr, 0},
        {"FG_LINE_DOWNSCALE", -1, nullptr, 0},
        {"FG_LINE_DOWNSCALEINIT", 1, "LineTrgPhase", 1},
        {"FG_LINE_DOWNSCALEINIT", 255, "LineTrgPhase", 255},
        {"FG_LINE_DOWNSCALEINIT", 0, nullptr, 0},
        {"FG_LINE_DOWNSCALEINIT", 256, nullptr, 0},
        {"FG_SHAFTENCODERLEADING", 1, "EncoderABLead", 1},
        {"FG_SHAFTENCODERLEADING", 2, nullptr, 0},
        {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 0, "EncoderCompensation", 0},
        {"FG_SHAFTENCODER_COMPENSATION_COUNT", 1048575, "EncoderCompensationCount", 1048575},
        {"FG_SHAFTENCODER_COMPENSATION_COUNT", 1048576, nullptr, 0},
        {"FG_SHAFTENCODER_COMPENSATION_COUNT", -1, nullptr, 0},
    };
    const uint32_t p = lastProcess();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.value));
        clearLog();
        // A case with a null leaf must be refused with OutOfRange and must write nothing.
        if (!c.leaf) {
            EXPECT_EQ(setInt(c.name, c.value, p), err::OutOfRange);
            EXPECT_TRUE(writes(p).empty());
            continue;
        }
        ASSERT_EQ(setInt(c.name, c.value, p), 0);
        // An accepted value writes exactly one word, the case's leaf, with the written value,
        // which differs from the value set for the inverted polarities.
        EXPECT_EQ(writes(p), (std::vector<std::string>{w(trigger(p, c.leaf), c.written)}));
    }
    // The compensation count reads what the design has reached.
    setDesign(trigger(p, "EncoderCompensationCount"), "77");
    // The getter returns the design's 77 rather than the 1048575 set above.
    EXPECT_EQ(getSigned("FG_SHAFTENCODER_COMPENSATION_COUNT", p), 77);
}

TEST_P(LineScanLineTrigger, InputSourcesSelectAPin) {
    struct Case {
        const char* name;
        int32_t value;
        const char* kind;    // after "Trigger_Trigger_"
        int32_t kindValue;
        const char* select;  // after "Trigger_InputSignal_"
        int32_t pin;
    };
    // Worked from the cases: line-trigger sources 16 and 19 select pins 8 and 11, encoder source
    // 17 selects pin 9, and 7 selects pin 7. The kind word is 0 for the line trigger and 1 for the
    // encoder; for the image trigger it is 4 with -1 and 2 otherwise.
    const Case cases[] = {
        {"FG_LINETRIGGERINSRC", 16, "LineTrgInSourceA", 0, "LineTrgInSourceA_Input_Select", 8},
        {"FG_LINETRIGGERINSRC", 7, "LineTrgInSourceA", 0, "LineTrgInSourceA_Input_Select", 7},
        {"FG_LINETRIGGERINSRC", 19, "LineTrgInSourceA", 0, "LineTrgInSourceA_Input_Select", 11},
        {"FG_SHAFTENCODERINSRC", 7, "LineTrgInSourceB", 1, "LineTrgInSourceB_Input_Select", 7},
        {"FG_SHAFTENCODERINSRC", 17, "LineTrgInSourceB", 1, "LineTrgInSourceB_Input_Select", 9},
        {"FG_IMGTRIGGERINSRC", -1, "ImgTrgInSource", 4, "ImgTrgInSource_Input_Select", 0},
        {"FG_IMGTRIGGERINSRC", 19, "ImgTrgInSource", 2, "ImgTrgInSource_Input_Select", 11},
        {"FG_IMGTRIGGERINSRC", 0, "ImgTrgInSource", 2, "ImgTrgInSource_Input_Select", 0},
    };
    for (uint32_t p = 0; p <= lastProcess(); ++p) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.value));
            clearLog();
            ASSERT_EQ(setInt(c.name, c.value, p), 0);
            // Every accepted set writes two words: the kind first, then the pin.
            EXPECT_EQ(writes(p), (std::vector<std::string>{
                                     w(trigger(p, c.kind), c.kindValue),
                                     w(processName(p, std::string("Trigger_InputSignal_") + c.select), c.pin)}));
        }
    }
    clearLog();
    for (int32_t bad : {8, 15, 20, -2}) EXPECT_EQ(setInt("FG_LINETRIGGERINSRC", bad, 0), err::OutOfRange) << bad;
    EXPECT_EQ(setInt("FG_LINETRIGGERINSRC", -1, 0), err::OutOfRange);  // software is the image trigger's only
    EXPECT_TRUE(writes(0).empty());
    // Kind and pin change together.
    ASSERT_EQ(setInt("FG_IMGTRIGGERINSRC", 3, 0), 0);
    // Only the pin write fails, and it comes after the kind write.
    host().simhost_failAccess(processName(0, "Trigger_InputSignal_ImgTrgInSource_Input_Select").c_str(),
                              SimAccessSet, -2031, 1);
    EXPECT_EQ(setInt("FG_IMGTRIGGERINSRC", -1, 0), -2031);
    // The kind word written for -1, which would have been 4, is back at 2, and the parameter still
    // reads 3.
    EXPECT_EQ(design(trigger(0, "ImgTrgInSource")), "2");
    EXPECT_EQ(getSigned("FG_IMGTRIGGERINSRC", 0), 3);
}

TEST_P(LineScanLineTrigger, ShaftEncoderModeWaitsForTheEncoder) {
    const uint32_t p = lastProcess();
    // With the encoder off, the mode below can be stored without reaching the design.
    ASSERT_EQ(setInt("FG_SHAFTENCODERON", 0, p), 0);
    clearLog();
    ASSERT_EQ(setInt("FG_SHAFTENCODERMODE", 3, p), 0);  // FILTER_X4
    EXPECT_TRUE(writes(p).empty());
    ASSERT_EQ(setInt("FG_SHAFTENCODERON", 1, p), 0);
    // Turning the encoder on writes the stored mode 3 to EncoderABMode.
    EXPECT_EQ(writes(p), (std::vector<std::string>{w(trigger(p, "EncoderABMode"), 3)}));
    clearLog();
    ASSERT_EQ(setInt("FG_SHAFTENCODERMODE", 2, p), 0);
    EXPECT_EQ(writes(p), (std::vector<std::string>{w(trigger(p, "EncoderABMode"), 2)}));
    clearLog();
    ASSERT_EQ(setInt("FG_SHAFTENCODERON", 0, p), 0);
    // Turning the encoder off writes 0 to EncoderABMode; as a parameter value, 0 is refused, and
    // so is 4.
    EXPECT_EQ(writes(p), (std::vector<std::string>{w(trigger(p, "EncoderABMode"), 0)}));
    for (int32_t bad : {0, 4}) EXPECT_EQ(setInt("FG_SHAFTENCODERMODE", bad, p), err::OutOfRange);
    EXPECT_EQ(setInt("FG_SHAFTENCODERON", 2, p), err::OutOfRange);
}

KORV_APPLET_SUITE(LineScanLineTrigger, lineScanApplets());

}  // namespace
}  // namespace korv::test::linescan
