// heron's camera simulators end to end: the three select modes and the rates they
// report, the design writes of each switch, the access of the mode-dependent nodes,
// geometry bounds and the limits the host shows, and what a refused value or a failed
// design write leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace err = korv::err;
namespace test = korv::test;
using korv::TypeDouble;
using korv::TypeInt32;
using korv::TypeUInt32;
using korv::wrapper::ParameterInfoNode;
using test::host;

namespace {

// The same ids serve both processes; the process is picked by the dma argument of each call.
constexpr int32_t kEnable = 30099;
constexpr int32_t kPassive = 30100;
constexpr int32_t kActive = 30101;
constexpr int32_t kWidth = 30102;
constexpr int32_t kLineGap = 30105;
constexpr int32_t kPixelFrequency = 30106;
constexpr int32_t kHeight = 200322;
constexpr int32_t kFrameGap = 200325;
constexpr int32_t kPattern = 200326;
constexpr int32_t kRoll = 200327;
constexpr int32_t kSelectMode = 200328;
constexpr int32_t kLineRate = 200329;
constexpr int32_t kFrameRate = 200352;
constexpr int32_t kTriggerMode = 200355;
constexpr int32_t kPatternOffset = 200356;

// The simulator's top pixel rate (set at start-up) and its clock period.
constexpr double kPixelRate = 999999999.9999999;
// One sequence tick lasts 8 ns, so n ticks per line give a line rate of 1/(n·8e-9) Hz: 12207 ticks
// give about 10240.03 Hz.
constexpr double kTick = 8e-9;
// NaN fails every comparison, so the setters below must refuse it explicitly rather than let it
// pass a range check.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One design write as the host logged it, the name after "Device1_Process<n>_CameraSimulator_".
struct Write {
    std::string leaf;
    std::string value;
    // The defaulted comparison lets whole vectors of writes be compared with EXPECT_EQ, and
    // operator<< prints them as leaf=value when they differ.
    bool operator==(const Write&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Write& w) { return out << w.leaf << "=" << w.value; }

// The limit a rate candidate leaves: only a candidate in [0, limit) lowers it.
uint32_t lowered(uint32_t limit, double candidate) {
    // For example, lowered(131088, 200000.0) keeps 131088, lowered(131088, 7992.7) gives 7992, and
    // a NaN candidate fails the >= 0 test and keeps the limit.
    return candidate >= 0 && candidate < limit ? static_cast<uint32_t>(candidate) : limit;
}

class HeronSimulator : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        // Boards are reset too, so design values written by an earlier test do not carry into this
        // one.
        host().simhost_resetBoards();
        fg = host().Fg_InitEx("heron", 0, 1);
        ASSERT_NE(fg, nullptr);
        // The log is cleared after creation, so writes() sees only what the test itself does.
        host().simhost_clearLog();
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        host().simhost_clearSwitches();
    }

    int32_t setInt(int32_t id, int32_t value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeInt32);
    }
    int32_t setDouble(int32_t id, double value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeDouble);
    }
    uint32_t getU32(int32_t id, uint32_t dma = 0) {
        // Each getter starts from a preset value, so a get that returns 0 but writes nothing still
        // shows up as a wrong reading.
        uint32_t value = 0xdeadbeef;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, TypeUInt32), 0) << id;
        return value;
    }
    int32_t getI32(int32_t id, uint32_t dma = 0) {
        int32_t value = -12345;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, TypeInt32), 0) << id;
        return value;
    }
    double getDouble(int32_t id, uint32_t dma = 0) {
        double value = -1.0;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, TypeDouble), 0) << id;
        return value;
    }
    static std::string prefix(uint32_t dma) {
        // For dma 1 this gives "Device1_Process1_CameraSimulator_".
        return "Device1_Process" + std::to_string(dma) + "_CameraSimulator_";
    }
    // Reads the design's current value as text from board 0, whatever the log holds.
    std::string design(const std::string& leaf, uint32_t dma = 0) { return host().designValue(0, prefix(dma) + leaf); }
    // The design writes since the log was cleared; each must carry the process's DMA
    // index and type code 2.
    std::vector<Write> writes(uint32_t dma = 0) {
        std::vector<Write> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            std::string name = e.name;
            // rfind at position 0 tests that the name starts with the process's prefix.
            EXPECT_EQ(name.rfind(prefix(dma), 0), 0u) << name;
            EXPECT_EQ(e.dma, dma) << name;
            EXPECT_EQ(e.type, TypeUInt32) << name;
            out.push_back({name.substr(prefix(dma).size()), e.value});
        }
        return out;
    }
    // A missing node fails the EXPECT here and returns nullptr; integerMax and doubleMax then
    // report 0, and other callers ASSERT on it.
    const ParameterInfoNode* node(int32_t port, const char* name) {
        const ParameterInfoNode* n = test::findNode(host().Fg_getParameterInfo(fg, port), name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    uint32_t integerMax(const char* name, int32_t port = 0) {
        const ParameterInfoNode* n = node(port, name);
        return n ? n->uint32Limits.max : 0;
    }
    double doubleMax(const char* name, int32_t port = 0) {
        const ParameterInfoNode* n = node(port, name);
        return n ? n->doubleLimits.max : 0;
    }

    // Pixel-frequency mode, 1024 x 1024 at 40 MHz with the given gaps; every value the
    // tests rely on is set here rather than taken from the start-up state.
    void pixelFrequencyMode(int32_t lineGap = 0, int32_t frameGap = 0, uint32_t dma = 0) {
        // Both gaps are zeroed before the new width and height are set, so these never hit the
        // line or frame bound because of gaps left from an earlier case. Only then are the
        // requested gaps applied.
        ASSERT_EQ(setInt(kSelectMode, 0, dma), 0);
        ASSERT_EQ(setInt(kLineGap, 0, dma), 0);
        ASSERT_EQ(setInt(kFrameGap, 0, dma), 0);
        ASSERT_EQ(setInt(kWidth, 1024, dma), 0);
        ASSERT_EQ(setInt(kHeight, 1024, dma), 0);
        ASSERT_EQ(setInt(kLineGap, lineGap, dma), 0);
        ASSERT_EQ(setInt(kFrameGap, frameGap, dma), 0);
        // Last, so that the frame rate kept for a switch to frame-rate mode is this one.
        ASSERT_EQ(setDouble(kPixelFrequency, 40.0, dma), 0);
        // The log is cleared so each test's writes() sees only its own calls.
        host().simhost_clearLog();
    }

    Fg_Struct* fg = nullptr;
};

// --- Select modes ----------------------------------------------------------------------

// Each mode reached from 1024 x 1024 at 40 MHz: the rates read back follow the mode.
TEST_F(HeronSimulator, RatesReadBackPerSelectMode) {
    // 12207 ticks of 8 ns is 97.656 µs per line, about 10240.03 Hz, and the frame rate over 1024
    // lines is that figure divided by 1024.
    const double lineRateOfSl12207 = 1.0 / (12207 * kTick);
    struct Case {
        int32_t mode;
        double pixelFrequency, lineRate, frameRate;
        const char* sequenceLength;
    };
    // Mode 0 at 40 MHz gives 40e6/1024 = 39062.5 Hz per line and 39062.5/1024 ≈ 38.147 Hz per
    // frame. Modes 1 and 2 read back the top pixel rate kPixelRate in MHz.
    const Case cases[] = {
        {0, 40.0, 39062.5, 38.14697265625, "2000"},
        // The cached line rate 10240 Hz comes back through its 12207-tick period.
        {1, 999.9999999999999, lineRateOfSl12207, lineRateOfSl12207 / 1024, "12207"},
        // The frame rate of pixel-frequency mode carries over: 3200 ticks per line.
        {2, 999.9999999999999, 8 / (1024 * kTick), 1.0 / (3200.0 * 1024 * kTick), "3200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        pixelFrequencyMode();
        ASSERT_EQ(setInt(kSelectMode, c.mode), 0);
        EXPECT_EQ(getI32(kSelectMode), c.mode);
        EXPECT_DOUBLE_EQ(getDouble(kPixelFrequency), c.pixelFrequency);
        EXPECT_DOUBLE_EQ(getDouble(kLineRate), c.lineRate);
        EXPECT_DOUBLE_EQ(getDouble(kFrameRate), c.frameRate);
        EXPECT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), c.sequenceLength);
    }
}

// A switch writes the clock mode, the geometry with the cached gaps, then lets the
// mode's rate setter write its period and drop the gaps it does not use.
TEST_F(HeronSimulator, DesignWritesOfEachModeSwitch) {
    struct Case {
        int32_t from, to;
        uint32_t dma;
        std::vector<Write> writes;
    };
    const std::vector<Case> cases = {
        {0, 1, 1,
         {{"ControlPixelClock_Mode", "1"},
          {"Size_ImageWidth", "130"},
          {"LineGap_Number", "128"},
          {"Size_ImageHeight", "1034"},
          {"FrameGap_Number", "1024"},
          {"PixelFrequency_SequenceLength_ImageWidth", "12207"},
          {"PixelFrequency_ActivePixel_Number", "1"},
          {"Size_ImageWidth", "128"},
          {"LineGap_Number", "128"}}},
        // 40 MHz over (1024 + 16) x (1024 + 10) pixels, spread over 1024 lines: 3282 ticks each.
        {0, 2, 0,
         {{"ControlPixelClock_Mode", "1"},
          {"Size_ImageWidth", "130"},
          {"LineGap_Number", "128"},
          {"Size_ImageHeight", "1034"},
          {"FrameGap_Number", "1024"},
          {"PixelFrequency_SequenceLength_ImageWidth", "3282"},
          {"PixelFrequency_ActivePixel_Number", "1"},
          {"Size_ImageWidth", "128"},
          {"LineGap_Number", "128"},
          {"Size_ImageHeight", "1024"},
          {"FrameGap_Number", "1024"}}},
        {2, 0, 0,
         {{"ControlPixelClock_Mode", "0"},
          {"Size_ImageWidth", "130"},
          {"LineGap_Number", "128"},
          {"Size_ImageHeight", "1034"},
          {"FrameGap_Number", "1024"},
          {"PixelFrequency_ActivePixel_Number", "80"},
          {"PixelFrequency_RepeatPat_Divisor", "25"},
          {"PixelFrequency_SequenceLength_ImageWidth", "2000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        pixelFrequencyMode(16, 10, c.dma);
        // A start mode other than 0 is reached first; the log is then cleared, so only the switch
        // under test is compared.
        if (c.from != 0) {
            ASSERT_EQ(setInt(kSelectMode, c.from, c.dma), 0);
        }
        host().simhost_clearLog();
        ASSERT_EQ(setInt(kSelectMode, c.to, c.dma), 0);
        EXPECT_EQ(writes(c.dma), c.writes);
    }
}

TEST_F(HeronSimulator, SelectModeSwitchesNodeAccessOnItsPort) {
    const char* const names[] = {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "FG_CAMERASIMULATOR_LINERATE",
                                 "FG_CAMERASIMULATOR_FRAMERATE", "FG_CAMERASIMULATOR_LINE_GAP",
                                 "FG_CAMERASIMULATOR_FRAME_GAP"};
    struct Case {
        int32_t mode;
        uint32_t access[5];
    };
    // Access values follow the order of names. The cases run 1, 2, 0, so each switch leaves the
    // mode of the case before it.
    const Case cases[] = {{1, {1, 7, 1, 1, 7}}, {2, {1, 1, 7, 1, 1}}, {0, {7, 1, 1, 7, 7}}};
    pixelFrequencyMode(0, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(setInt(kSelectMode, c.mode, 1), 0);
        for (size_t i = 0; i < 5; ++i) {
            const ParameterInfoNode* n = node(1, names[i]);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->access, c.access[i]) << names[i];
            // The other process's nodes stay as they were built.
            EXPECT_EQ(node(0, names[i])->access, 7u) << names[i];
        }
    }
}

// Switching to frame-rate mode carries the frame rate over; one below 0.1 Hz cannot
// be set, so the switch fails and the mode stays, while the access is already switched.
TEST_F(HeronSimulator, SwitchToFrameRateModeWithTooLowFrameRateFails) {
    pixelFrequencyMode();
    // 131088 is a whole line with no gap, and 65536 a whole frame.
    ASSERT_EQ(setInt(kWidth, 131088), 0);
    ASSERT_EQ(setInt(kHeight, 65536), 0);
    ASSERT_EQ(setDouble(kPixelFrequency, 0.3), 0);
    // 0.3 MHz is kept as 0.5 MHz, one active word, so the frame rate is 0.5e6/(131088·65536) ≈
    // 5.8e-5 Hz.
    EXPECT_NEAR(getDouble(kFrameRate), 0.5e6 / (131088.0 * 65536), 1e-12);
    EXPECT_EQ(setInt(kSelectMode, 2), err::OutOfRange);
    EXPECT_EQ(getI32(kSelectMode), 0);
    EXPECT_EQ(node(0, "FG_CAMERASIMULATOR_FRAMERATE")->access, 7u);
    EXPECT_EQ(node(0, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->access, 1u);
    EXPECT_DOUBLE_EQ(getDouble(kPixelFrequency), 0.5);
}

// --- Rates -----------------------------------------------------------------------------

TEST_F(HeronSimulator, PixelFrequencyWritesActiveWordsAndDivisor) {
    struct Case {
        double megahertz;
        int32_t result;
        const char* active;
        const char* divisor;
        uint32_t passive;
    };
    // The active words are MHz·2 rounded to the nearest whole word, the divisor is 2000 divided by
    // the active words, and the passive words are 2000 minus the active words. For example, 40 MHz
    // gives 80, 25 and 1920; 0.3 MHz gives 0.6 → 1, 2000 and 1999; 0.2 MHz gives 0.4 → 0, which is
    // refused. Reading back returns the active words/2 MHz.
    const Case cases[] = {
        {40.0, 0, "80", "25", 1920},
        {0.3, 0, "1", "2000", 1999},
        {1000.0, 0, "2000", "1", 0},
        // No active word, or more than the 2000-tick sequence holds: the divisor would be 0.
        {0.2, err::OutOfRange, nullptr, nullptr, 0},
        {1000.5, err::OutOfRange, nullptr, nullptr, 0},
        {4000.0, err::OutOfRange, nullptr, nullptr, 0},
        {-1.0, err::OutOfRange, nullptr, nullptr, 0},
        {kNaN, err::OutOfRange, nullptr, nullptr, 0},
        {std::numeric_limits<double>::infinity(), err::OutOfRange, nullptr, nullptr, 0},
    };
    pixelFrequencyMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megahertz);
        // Each case starts from 40 MHz, so a refused value must leave exactly 40 MHz and no
        // writes.
        ASSERT_EQ(setDouble(kPixelFrequency, 40.0), 0);
        host().simhost_clearLog();
        EXPECT_EQ(setDouble(kPixelFrequency, c.megahertz), c.result);
        if (c.result != 0) {
            EXPECT_TRUE(writes().empty());
            EXPECT_DOUBLE_EQ(getDouble(kPixelFrequency), 40.0);
            continue;
        }
        EXPECT_EQ(writes(), (std::vector<Write>{{"PixelFrequency_ActivePixel_Number", c.active},
                                                {"PixelFrequency_RepeatPat_Divisor", c.divisor},
                                                {"PixelFrequency_SequenceLength_ImageWidth", "2000"}}));
        EXPECT_EQ(getU32(kActive), std::stoul(c.active));
        EXPECT_EQ(getU32(kPassive), c.passive);
        EXPECT_DOUBLE_EQ(getDouble(kPixelFrequency), std::stoul(c.active) / 2.0);
    }
}

TEST_F(HeronSimulator, ActiveAndPassivePartsPerMode) {
    pixelFrequencyMode();
    // In pixel-frequency mode the 80 active and 1920 passive words add up to the 2000-tick
    // sequence; the other modes report 0 for both.
    EXPECT_EQ(getU32(kActive), 80u);
    EXPECT_EQ(getI32(kPassive), 1920);
    for (int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(setInt(kSelectMode, mode), 0);
        EXPECT_EQ(getU32(kActive), 0u);
        EXPECT_EQ(getI32(kPassive), 0);
    }
    // Read-only: refused without a design write.
    host().simhost_clearLog();
    EXPECT_EQ(setInt(kActive, 5), err::HostFunctionMissing);
    EXPECT_EQ(setInt(kPassive, 5), err::HostFunctionMissing);
    EXPECT_TRUE(writes().empty());
}

TEST_F(HeronSimulator, LineRateSetsThePeriodAndDropsTheLineGap) {
    pixelFrequencyMode(16);
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    host().simhost_clearLog();
    // 1/(10240·8e-9) = 12207.03 ticks, written as 12207. The width is then rewritten as 1024/8 =
    // 128 words, with no gap.
    ASSERT_EQ(setDouble(kLineRate, 10240.0), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{{"PixelFrequency_SequenceLength_ImageWidth", "12207"},
                                            {"PixelFrequency_ActivePixel_Number", "1"},
                                            {"Size_ImageWidth", "128"},
                                            {"LineGap_Number", "128"}}));
    EXPECT_DOUBLE_EQ(getDouble(kLineRate), 1.0 / (12207 * kTick));
    EXPECT_EQ(getU32(kLineGap), 0u);
    // The bound is the top pixel rate over the line plus one word.
    const double top = kPixelRate / 1032;
    EXPECT_EQ(setDouble(kLineRate, top), 0);
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_LINERATE"), top);
    host().simhost_clearLog();
    // Values just above the bound, 0.09 Hz and NaN are all refused before any design write.
    for (double refused : {top * (1 + 1e-12), 0.09, kNaN}) {
        EXPECT_EQ(setDouble(kLineRate, refused), err::OutOfRange) << refused;
    }
    EXPECT_TRUE(writes().empty());
}

TEST_F(HeronSimulator, FrameRateSetsThePeriodPerLineAndDropsBothGaps) {
    pixelFrequencyMode(16, 10);
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    host().simhost_clearLog();
    // 10 Hz over 1024 lines is 97.656 µs per line, or 12207 ticks; both gaps are dropped from the
    // rewritten geometry.
    ASSERT_EQ(setDouble(kFrameRate, 10.0), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{{"PixelFrequency_SequenceLength_ImageWidth", "12207"},
                                            {"PixelFrequency_ActivePixel_Number", "1"},
                                            {"Size_ImageWidth", "128"},
                                            {"LineGap_Number", "128"},
                                            {"Size_ImageHeight", "1024"},
                                            {"FrameGap_Number", "1024"}}));
    EXPECT_DOUBLE_EQ(getDouble(kFrameRate), 1.0 / (12207.0 * 1024 * kTick));
    EXPECT_EQ(getU32(kLineGap), 0u);
    EXPECT_EQ(getU32(kFrameGap), 0u);
    host().simhost_clearLog();
    EXPECT_EQ(setDouble(kFrameRate, 0.09), err::OutOfRange);
    EXPECT_EQ(setDouble(kFrameRate, kNaN), err::OutOfRange);
    EXPECT_TRUE(writes().empty());

    // A new height in frame-rate mode sets the period per line again.
    ASSERT_EQ(setInt(kHeight, 512), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{{"Size_ImageHeight", "512"},
                                            {"FrameGap_Number", "512"},
                                            {"PixelFrequency_SequenceLength_ImageWidth", "24414"},
                                            {"PixelFrequency_ActivePixel_Number", "1"},
                                            {"Size_ImageWidth", "128"},
                                            {"LineGap_Number", "128"},
                                            {"Size_ImageHeight", "512"},
                                            {"FrameGap_Number", "512"}}));
    EXPECT_EQ(getU32(kHeight), 512u);
    EXPECT_NEAR(getDouble(kFrameRate), 10.0, 1e-3);
}

// Pixels per frame pass 2^32 at 131080 x 65536: the frame-rate bound and the maximum
// the host shows are taken without 32-bit overflow.
TEST_F(HeronSimulator, FrameRateBoundOfTheLargestFrame) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kWidth, 131080), 0);
    ASSERT_EQ(setInt(kHeight, 65536), 0);
    // 131088·65536 ≈ 8.59e9 pixels, which is more than 2^32. The top frame rate is about 0.116 Hz,
    // so 0.2 Hz is refused and 0.1 Hz is accepted.
    const double top = kPixelRate / (131088.0 * 65536.0);
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_FRAMERATE"), top);
    EXPECT_EQ(setDouble(kFrameRate, 0.2), err::OutOfRange);
    EXPECT_EQ(setDouble(kFrameRate, 0.1), 0);
}

// --- Geometry --------------------------------------------------------------------------

TEST_F(HeronSimulator, GeometryBoundsAndRounding) {
    struct Case {
        const char* what;
        int32_t mode, lineGap, frameGap;
        int32_t id, value, result;
        uint32_t readBack;  // for accepted values
    };
    // The width rounds up to a multiple of 8, and width plus line gap may not exceed 131088. With
    // a gap of 8, 131081 rounds to 131088, which gives 131096 and is refused. Height plus frame
    // gap may not exceed 65536. Mode 1 refuses any frame gap, and mode 2 refuses both gaps.
    const Case cases[] = {
        {"width rounds up to a word", 0, 0, 0, kWidth, 1, 0, 8},
        {"width 1020", 0, 0, 0, kWidth, 1020, 0, 1024},
        {"width 0", 0, 0, 0, kWidth, 0, err::OutOfRange, 0},
        {"whole line", 0, 0, 0, kWidth, 131088, 0, 131088},
        {"line too long", 0, 0, 0, kWidth, 131089, err::OutOfRange, 0},
        {"line with gap", 0, 8, 0, kWidth, 131080, 0, 131080},
        {"line with gap too long", 0, 8, 0, kWidth, 131081, err::OutOfRange, 0},
        {"gap of a whole line", 0, 0, 0, kLineGap, 131088 - 1024, 0, 130064},
        {"gap too long", 0, 0, 0, kLineGap, 131088 - 1023, err::OutOfRange, 0},
        {"negative width", 0, 0, 0, kWidth, -1, err::OutOfRange, 0},
        {"whole frame", 0, 0, 0, kHeight, 65536, 0, 65536},
        {"frame with gap too long", 0, 0, 1, kHeight, 65536, err::OutOfRange, 0},
        {"height 0", 0, 0, 0, kHeight, 0, err::OutOfRange, 0},
        {"frame gap", 0, 0, 0, kFrameGap, 65536 - 1024, 0, 64512},
        {"frame gap too long", 0, 0, 0, kFrameGap, 65536 - 1023, err::OutOfRange, 0},
        {"frame gap in line-rate mode", 1, 0, 0, kFrameGap, 1, err::OutOfRange, 0},
        {"no frame gap in line-rate mode", 1, 0, 0, kFrameGap, 0, 0, 0},
        {"frame gap in frame-rate mode", 2, 0, 0, kFrameGap, 1, err::OutOfRange, 0},
        {"line gap in frame-rate mode", 2, 0, 0, kLineGap, 1, err::OutOfRange, 0},
        {"no line gap in frame-rate mode", 2, 0, 0, kLineGap, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pixelFrequencyMode(c.lineGap, c.frameGap);
        if (c.mode != 0) {
            ASSERT_EQ(setInt(kSelectMode, c.mode), 0);
        }
        // The value before the set is kept, so a refused set can be shown to change neither the
        // reading nor the design.
        const uint32_t before = getU32(c.id);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(c.id, c.value), c.result);
        if (c.result == 0) {
            EXPECT_EQ(getU32(c.id), c.readBack);
        } else {
            EXPECT_EQ(getU32(c.id), before);
            EXPECT_TRUE(writes().empty());
        }
    }
}

TEST_F(HeronSimulator, GeometryWrites) {
    pixelFrequencyMode(16, 10);
    ASSERT_EQ(setInt(kWidth, 1001), 0);
    // The line gap rounds up to a word as well, so 3 reads back as 8.
    ASSERT_EQ(setInt(kLineGap, 3), 0);
    ASSERT_EQ(setInt(kHeight, 600), 0);
    ASSERT_EQ(setInt(kFrameGap, 7), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{{"Size_ImageWidth", "128"},  // (1008 + 16) / 8
                                            {"LineGap_Number", "126"},
                                            {"Size_ImageWidth", "127"},  // (1008 + 8) / 8
                                            {"LineGap_Number", "126"},
                                            {"Size_ImageHeight", "610"},
                                            {"FrameGap_Number", "600"},
                                            {"Size_ImageHeight", "607"},
                                            {"FrameGap_Number", "600"}}));
    EXPECT_EQ(getU32(kWidth), 1008u);
    EXPECT_EQ(getU32(kLineGap), 8u);
    EXPECT_EQ(getU32(kHeight), 600u);
    EXPECT_EQ(getU32(kFrameGap), 7u);
}

// --- Limits the host shows -------------------------------------------------------------

TEST_F(HeronSimulator, LimitsFollowTheGeometry) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kLineGap, 16), 0);
    // The width maximum is the line minus the gap: 131088 − 16 = 131072.
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_WIDTH"), 131072u);
    ASSERT_EQ(setInt(kWidth, 2000), 0);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_LINE_GAP"), 131088u - 2000);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_HEIGHT"), 65536u);
    // The rate bounds use the width plus one word, 2000 + 8 = 2008, not the 16-pixel gap. The
    // frame-rate bound uses the height without the frame gap.
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_LINERATE"), kPixelRate / 2008);
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_FRAMERATE"), kPixelRate / (2008.0 * 1024));
    ASSERT_EQ(setInt(kHeight, 1000), 0);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_FRAME_GAP"), 64536u);
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_FRAMERATE"), kPixelRate / (2008.0 * 1000));
    ASSERT_EQ(setInt(kFrameGap, 100), 0);
    // With a frame gap of 100 the height maximum drops to 65536 − 100.
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_HEIGHT"), 65436u);
    // Process 1's nodes are its own.
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_HEIGHT", 1), 65536u);
}

TEST_F(HeronSimulator, LimitsFollowTheSelectMode) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_LINE_GAP"), 0u);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_FRAME_GAP"), 0u);
    // 3200 ticks per line at the full pixel rate.
    const double frameRate = 1.0 / (3200.0 * 1024 * kTick);
    // At 3200 ticks per line the top pixel rate fills 25600 pixels, so the width maximum is 25600
    // − 8 = 25592. The height maximum is 26214400/1032 ≈ 25401.
    const uint32_t widthMax = lowered(131088, kPixelRate / (1024 * frameRate) - 8);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_WIDTH"), widthMax);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_HEIGHT"), lowered(65536, kPixelRate / (1032 * frameRate)));
    EXPECT_EQ(setInt(kWidth, static_cast<int32_t>(widthMax) + 1), err::OutOfRange);
    EXPECT_EQ(setInt(kWidth, static_cast<int32_t>(widthMax)), 0);

    // Line-rate mode with 1000 ticks per line: the top pixel rate fills 8000 pixels.
    ASSERT_EQ(setInt(kWidth, 1024), 0);
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    // 1/(125000·8e-9) = 1000 ticks, which the top pixel rate fills with 8000 pixels. The width
    // maximum is 8000 − 8 = 7992, and the line-gap maximum is 8000 − 1024 − 8 = 6968.
    ASSERT_EQ(setDouble(kLineRate, 125000.0), 0);
    ASSERT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), "1000");
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_WIDTH"), 7992u);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_LINE_GAP"), 8000u - 1024 - 8);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_FRAME_GAP"), 0u);
    EXPECT_EQ(setInt(kWidth, 7993), err::OutOfRange);
    EXPECT_EQ(setInt(kLineGap, 6969), err::OutOfRange);
    EXPECT_EQ(setInt(kLineGap, 6968), 0);
}

// A slow line rate makes the rate candidate exceed 2^32 pixels; it must not wrap
// around into a tiny width limit.
TEST_F(HeronSimulator, SlowLineRateLeavesTheWholeLine) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    // 536870914 ticks at the top pixel rate are about 4294967312 pixels, just above 2^32 =
    // 4294967296. Wrapped to 32 bits this would leave a width limit near zero.
    ASSERT_EQ(setDouble(kLineRate, 1.0 / (536870914.0 * kTick)), 0);
    ASSERT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), "536870914");
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_WIDTH"), 131088u);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_LINE_GAP"), 131088u - 1024);
    EXPECT_EQ(setInt(kWidth, 100000), 0);
}

// --- Simple parameters -----------------------------------------------------------------

TEST_F(HeronSimulator, PatternRollEnableAndTriggerModeWrites) {
    struct Case {
        int32_t id, value;
        std::vector<Write> writes;
    };
    const std::vector<Case> cases = {
        {kEnable, 1, {{"Enable_SelectSource", "1"}}},
        {kEnable, 0, {{"Enable_SelectSource", "0"}}},
        {kPattern, 1, {{"EnableX_Enable_Value", "1"}, {"Y_Divisor", "1"}}},
        {kPattern, 2, {{"EnableX_Enable_Value", "0"}, {"Y_Divisor", "256"}}},
        {kPattern, 3, {{"EnableX_Enable_Value", "1"}, {"Y_Divisor", "256"}}},
        {kPatternOffset, 255, {{"Offset_Value", "255"}}},
        {kRoll, 1, {{"Frame_Divisor", "256"}}},
        {kRoll, 0, {{"Frame_Divisor", "1"}}},
        {kTriggerMode, 0, {{"TriggerValve_FreeRun_Select", "1"}, {"TriggerValve_TriggerValve_Mode", "2"}}},
        {kTriggerMode, 8, {{"TriggerValve_FreeRun_Select", "0"}, {"TriggerValve_TriggerValve_Mode", "1"}}},
        {kTriggerMode, 9, {{"TriggerValve_FreeRun_Select", "0"}, {"TriggerValve_TriggerValve_Mode", "2"}}},
    };
    // The same table runs on both processes; writes(dma) checks that every write carries that
    // process's prefix and index.
    for (uint32_t dma : {0u, 1u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + "=" + std::to_string(c.value) + " on " + std::to_string(dma));
            host().simhost_clearLog();
            ASSERT_EQ(setInt(c.id, c.value, dma), 0);
            EXPECT_EQ(writes(dma), c.writes);
            EXPECT_EQ(getI32(c.id, dma), c.value);
        }
    }
}

TEST_F(HeronSimulator, RefusedValuesChangeNothing) {
    struct Case {
        int32_t id, value;
    };
    // Each refused value must leave both the reading and the host's set log unchanged; for the
    // trigger mode, 1 and 10 are refused while 0, 8 and 9 are accepted above.
    const Case cases[] = {
        {kEnable, 2},        {kEnable, -1},        {kPattern, 0},      {kPattern, 4},
        {kPatternOffset, 256}, {kPatternOffset, -1}, {kRoll, 2},       {kTriggerMode, 1},
        {kTriggerMode, 10},  {kSelectMode, 3},     {kSelectMode, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "=" + std::to_string(c.value));
        const int32_t before = getI32(c.id);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(c.id, c.value), err::OutOfRange);
        EXPECT_EQ(getI32(c.id), before);
        EXPECT_TRUE(host().log(SimAccessSet).empty());
    }
}

// --- Failed design writes ----------------------------------------------------------------

TEST_F(HeronSimulator, FailedDesignWriteRestoresTheCachedValue) {
    struct Case {
        const char* what;
        int32_t id, value;
        const char* failing;
        const char* firstWrite;  // written before the failure, and kept
        const char* firstValue;
    };
    // Each case fails the second design write of its set, or the only write for enable. The
    // earlier write stays in the design, while the cached value the getter returns goes back to
    // the old one.
    const Case cases[] = {
        {"pattern", kPattern, 1, "Y_Divisor", "EnableX_Enable_Value", "1"},
        {"trigger mode", kTriggerMode, 8, "TriggerValve_TriggerValve_Mode", "TriggerValve_FreeRun_Select", "0"},
        {"height", kHeight, 1000, "FrameGap_Number", "Size_ImageHeight", "1000"},
        {"enable", kEnable, 1, "Enable_SelectSource", "Enable_SelectSource", "0"},
        {"select mode", kSelectMode, 1, "PixelFrequency_SequenceLength_ImageWidth", "ControlPixelClock_Mode", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pixelFrequencyMode();
        const int32_t before = getI32(c.id);
        // Each case clears the switches afterwards, so an armed failure never reaches the next
        // case.
        host().simhost_failAccess((prefix(0) + c.failing).c_str(), SimAccessSet, -77, 1);
        EXPECT_EQ(setInt(c.id, c.value), -77);
        EXPECT_EQ(getI32(c.id), before);
        EXPECT_EQ(design(c.firstWrite), c.firstValue);
        host().simhost_clearSwitches();
    }
    // The select mode kept pixel-frequency mode, the access flags show line-rate mode.
    EXPECT_EQ(getI32(kSelectMode), 0);
    EXPECT_EQ(node(0, "FG_CAMERASIMULATOR_LINERATE")->access, 7u);
}

// A rate's getter reads the design, which keeps the write made before the failure;
// the cached rate, which a mode switch re-applies, is the old one.
TEST_F(HeronSimulator, FailedRateWriteRestoresTheCachedRate) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    // 1/(20000·8e-9) = 6250 ticks are written before the ActivePixel write fails with -77.
    host().simhost_failAccess((prefix(0) + "PixelFrequency_ActivePixel_Number").c_str(), SimAccessSet, -77, 1);
    EXPECT_EQ(setDouble(kLineRate, 20000.0), -77);
    EXPECT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), "6250");
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    // The switch away and back re-applies the cached rate of 10240 Hz, which is 12207 ticks, not
    // the failed 20000 Hz.
    EXPECT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), "12207");
}

}  // namespace
