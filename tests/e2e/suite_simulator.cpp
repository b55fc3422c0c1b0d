// The camera simulator of every applet end to end: the three select modes and the
// rates they report, the design writes of each switch, the access of the mode-dependent
// nodes, geometry bounds and the limits the host shows, and what a refused value or a
// failed design write leaves behind. Periods count the applet's clock ticks in
// 2000-tick sequences of buffer words; the clock, the pixels of a word, the top pixel
// rate and the line and frame limits are the applet's facts.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "ObjectPicture.h"

namespace korv::test {
namespace {

using wrapper::ParameterInfoNode;

constexpr const char* kEnable = "FG_CAMERASIMULATOR_ENABLE";
constexpr const char* kPassive = "FG_CAMERASIMULATOR_PASSIVE";
constexpr const char* kActive = "FG_CAMERASIMULATOR_ACTIVE";
constexpr const char* kWidth = "FG_CAMERASIMULATOR_WIDTH";
constexpr const char* kLineGap = "FG_CAMERASIMULATOR_LINE_GAP";
constexpr const char* kPixelFrequency = "FG_CAMERASIMULATOR_PIXEL_FREQUENCY";
constexpr const char* kHeight = "FG_CAMERASIMULATOR_HEIGHT";
constexpr const char* kFrameGap = "FG_CAMERASIMULATOR_FRAME_GAP";
constexpr const char* kPattern = "FG_CAMERASIMULATOR_PATTERN";
constexpr const char* kRoll = "FG_CAMERASIMULATOR_ROLL";
constexpr const char* kSelectMode = "FG_CAMERASIMULATOR_SELECT_MODE";
constexpr const char* kLineRate = "FG_CAMERASIMULATOR_LINERATE";
constexpr const char* kFrameRate = "FG_CAMERASIMULATOR_FRAMERATE";
constexpr const char* kTriggerMode = "FG_CAMERASIMULATOR_TRIGGER_MODE";
constexpr const char* kPatternOffset = "FG_CAMERASIMULATOR_PATTERN_OFFSET";

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One design write as the host logged it, the name after "Device1_Process<n>_CameraSimulator_".
struct Write {
    std::string leaf;
    std::string value;
    bool operator==(const Write&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Write& w) { return out << w.leaf << "=" << w.value; }

// The limit a rate candidate leaves: only a candidate in [0, limit) lowers it.
uint32_t lowered(uint32_t limit, double candidate) {
    return candidate >= 0 && candidate < limit ? static_cast<uint32_t>(candidate) : limit;
}

class CameraSimulator : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        host().simhost_resetBoards();
        ASSERT_NE(open(), nullptr);
        host().simhost_clearLog();
        const SimulatorFacts& f = *facts().simulator;
        kPixelRate = f.pixelRate;
        kTick = f.tick;
        kLine = f.maxLine;
        kFrame = f.maxFrame;
        kWord = f.pixelsPerWord;
    }

    static std::string prefix(uint32_t dma) { return processPrefix(static_cast<int32_t>(dma)) + "CameraSimulator_"; }
    std::string design(const std::string& leaf, uint32_t dma = 0) { return host().designValue(0, prefix(dma) + leaf); }
    // Pixels in buffer words, as the design counts a line.
    std::string words(uint32_t pixels) const { return std::to_string(pixels / kWord); }
    // Pixels rounded up to whole words, as the simulator stores a width or a gap.
    uint32_t whole(uint32_t pixels) const { return (pixels + kWord - 1) / kWord * kWord; }
    // Active words of a 2000-tick sequence for a pixel frequency in MHz (rounded half up),
    // and the pixel frequency that a number of active words gives.
    uint32_t activeWords(double megahertz) const {
        return static_cast<uint32_t>(megahertz * 1e6 * kSequence * kTick / kWord + 0.5);
    }
    double megahertzOf(uint32_t active) const { return active * static_cast<double>(kWord) / kSequence / kTick / 1e6; }
    // Ticks of one line when a frame rate is spread over `lines` lines (rounded half up).
    uint32_t lineTicks(double frameRate, uint32_t lines) const {
        return static_cast<uint32_t>(1.0 / (frameRate * kTick) / lines + 0.5);
    }
    // The design writes since the log was cleared; each must carry the process's DMA
    // index and type code 2.
    std::vector<Write> writes(uint32_t dma = 0) {
        std::vector<Write> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            std::string name = e.name;
            EXPECT_EQ(name.rfind(prefix(dma), 0), 0u) << name;
            EXPECT_EQ(e.dma, dma) << name;
            EXPECT_EQ(e.type, TypeUInt32) << name;
            out.push_back({name.substr(prefix(dma).size()), e.value});
        }
        return out;
    }
    uint32_t integerMax(const char* name, int32_t port = 0) { return maximumOf(name, port); }
    double doubleMax(const char* name, int32_t port = 0) { return doubleMaximumOf(name, port); }
    const ParameterInfoNode* node(int32_t port, const char* name) { return AppletTest::node(port, name); }

    // Pixel-frequency mode, 1024 x 1024 at 40 MHz with the given gaps; every value the
    // tests rely on is set here rather than taken from the start-up state.
    void pixelFrequencyMode(int32_t lineGap = 0, int32_t frameGap = 0, uint32_t dma = 0) {
        ASSERT_EQ(setInt(kSelectMode, 0, dma), 0);
        ASSERT_EQ(setInt(kLineGap, 0, dma), 0);
        ASSERT_EQ(setInt(kFrameGap, 0, dma), 0);
        ASSERT_EQ(setInt(kWidth, 1024, dma), 0);
        ASSERT_EQ(setInt(kHeight, 1024, dma), 0);
        ASSERT_EQ(setInt(kLineGap, lineGap, dma), 0);
        ASSERT_EQ(setInt(kFrameGap, frameGap, dma), 0);
        // Last, so that the frame rate kept for a switch to frame-rate mode is this one.
        ASSERT_EQ(setDouble(kPixelFrequency, 40.0, dma), 0);
        host().simhost_clearLog();
    }

    // The simulator's top pixel rate (set at start-up), its clock period, the longest
    // line and frame, the pixels of a buffer word, the ticks of a pixel-frequency sequence.
    static constexpr uint32_t kSequence = 2000;
    double kPixelRate = 0;
    double kTick = 0;
    uint32_t kLine = 0;
    uint32_t kFrame = 0;
    uint32_t kWord = 0;
};

// --- Select modes ----------------------------------------------------------------------

// Each mode reached from 1024 x 1024 at 40 MHz: the rates read back follow the mode.
TEST_P(CameraSimulator, RatesReadBackPerSelectMode) {
    const double lineRateOfSl12207 = 1.0 / (12207 * kTick);
    // 40 MHz as whole active words (40 MHz at 8 pixels a word), over lines of 1024 pixels
    // as whole words.
    const double megahertz = megahertzOf(activeWords(40.0));
    const double width = whole(1024);
    const double lineRate = megahertz * 1e6 / width;
    // The frame rate of pixel-frequency mode carries over (3200 ticks per line at 8 pixels a word).
    const uint32_t ticks = lineTicks(lineRate / 1024, 1024);
    struct Case {
        int32_t mode;
        double pixelFrequency, lineRate, frameRate;
        std::string sequenceLength;
    };
    const Case cases[] = {
        {0, megahertz, lineRate, lineRate / 1024, "2000"},
        // The cached line rate 10240 Hz comes back through its 12207-tick period.
        {1, facts().simulator->pixelFrequencyMax, lineRateOfSl12207, lineRateOfSl12207 / 1024, "12207"},
        {2, facts().simulator->pixelFrequencyMax, kWord / (width * kTick), 1.0 / (ticks * 1024.0 * kTick),
         std::to_string(ticks)},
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
TEST_P(CameraSimulator, DesignWritesOfEachModeSwitch) {
    struct Case {
        int32_t from, to;
        uint32_t dma;
        std::vector<Write> writes;
    };
    const uint32_t width = whole(1024), line = whole(1024) + whole(16);
    const uint32_t active = activeWords(40.0);
    // 40 MHz over (1024 + 16) x (1024 + 10) pixels, spread over 1024 lines (3282 ticks
    // each at 8 pixels a word).
    const double frameRate = megahertzOf(active) * 1e6 / (static_cast<double>(line) * (1024 + 10));
    const std::vector<Case> cases = {
        {0, 1, lastPort(),
         {{"ControlPixelClock_Mode", "1"},
          {"Size_ImageWidth", words(line)},
          {"LineGap_Number", words(width)},
          {"Size_ImageHeight", "1034"},
          {"FrameGap_Number", "1024"},
          {"PixelFrequency_SequenceLength_ImageWidth", "12207"},
          {"PixelFrequency_ActivePixel_Number", "1"},
          {"Size_ImageWidth", words(width)},
          {"LineGap_Number", words(width)}}},
        {0, 2, 0,
         {{"ControlPixelClock_Mode", "1"},
          {"Size_ImageWidth", words(line)},
          {"LineGap_Number", words(width)},
          {"Size_ImageHeight", "1034"},
          {"FrameGap_Number", "1024"},
          {"PixelFrequency_SequenceLength_ImageWidth", std::to_string(lineTicks(frameRate, 1024))},
          {"PixelFrequency_ActivePixel_Number", "1"},
          {"Size_ImageWidth", words(width)},
          {"LineGap_Number", words(width)},
          {"Size_ImageHeight", "1024"},
          {"FrameGap_Number", "1024"}}},
        {2, 0, 0,
         {{"ControlPixelClock_Mode", "0"},
          {"Size_ImageWidth", words(line)},
          {"LineGap_Number", words(width)},
          {"Size_ImageHeight", "1034"},
          {"FrameGap_Number", "1024"},
          {"PixelFrequency_ActivePixel_Number", std::to_string(active)},
          {"PixelFrequency_RepeatPat_Divisor", std::to_string(kSequence / active)},
          {"PixelFrequency_SequenceLength_ImageWidth", "2000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        pixelFrequencyMode(16, 10, c.dma);
        if (c.from != 0) {
            ASSERT_EQ(setInt(kSelectMode, c.from, c.dma), 0);
        }
        host().simhost_clearLog();
        ASSERT_EQ(setInt(kSelectMode, c.to, c.dma), 0);
        EXPECT_EQ(writes(c.dma), c.writes);
    }
}

TEST_P(CameraSimulator, SelectModeSwitchesNodeAccessOnItsPort) {
    const char* const names[] = {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "FG_CAMERASIMULATOR_LINERATE",
                                 "FG_CAMERASIMULATOR_FRAMERATE", "FG_CAMERASIMULATOR_LINE_GAP",
                                 "FG_CAMERASIMULATOR_FRAME_GAP"};
    struct Case {
        int32_t mode;
        uint32_t access[5];
    };
    const Case cases[] = {{1, {1, 7, 1, 1, 7}}, {2, {1, 1, 7, 1, 1}}, {0, {7, 1, 1, 7, 7}}};
    const uint32_t p = lastPort();
    pixelFrequencyMode(0, 0, p);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(setInt(kSelectMode, c.mode, p), 0);
        for (size_t i = 0; i < 5; ++i) {
            const ParameterInfoNode* n = node(static_cast<int32_t>(p), names[i]);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->access, c.access[i]) << names[i];
            // The other processes' nodes stay as they were built.
            for (uint32_t other : ports())
                if (other != p) {
                    EXPECT_EQ(node(static_cast<int32_t>(other), names[i])->access, 7u) << names[i];
                }
        }
    }
}

TEST_P(CameraSimulator, PixelFrequencyNodeMaximum) {
    for (uint32_t port : ports())
        EXPECT_EQ(doubleMax("FG_CAMERASIMULATOR_PIXEL_FREQUENCY", static_cast<int32_t>(port)),
                  facts().simulator->pixelFrequencyMax)
            << port;
}

// Switching to frame-rate mode carries the frame rate over; one below 0.1 Hz cannot
// be set, so the switch fails and the mode stays, and so does the access of its nodes.
TEST_P(CameraSimulator, SwitchToFrameRateModeWithTooLowFrameRateFails) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kWidth, static_cast<int32_t>(kLine)), 0);
    ASSERT_EQ(setInt(kHeight, static_cast<int32_t>(kFrame)), 0);
    // One active word in a sequence: the slowest pixel frequency there is.
    const double slowest = megahertzOf(1);
    ASSERT_EQ(setDouble(kPixelFrequency, slowest * 0.6), 0);
    EXPECT_NEAR(getDouble(kFrameRate), slowest * 1e6 / (static_cast<double>(kLine) * kFrame), 1e-12);
    EXPECT_EQ(setInt(kSelectMode, 2), err::OutOfRange);
    EXPECT_EQ(getI32(kSelectMode), 0);
    EXPECT_EQ(node(0, "FG_CAMERASIMULATOR_FRAMERATE")->access, 1u);
    EXPECT_EQ(node(0, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->access, 7u);
    EXPECT_DOUBLE_EQ(getDouble(kPixelFrequency), slowest);
}

// A refused switch, whether the rate of the new mode is out of bounds or the host refuses
// one of its writes, leaves everything the caller sees as it was: every parameter of
// every port, every node's access and limits, every design value.
TEST_P(CameraSimulator, RefusedSwitchLeavesTheWholeObjectAsItWas) {
    struct Case {
        const char* what;
        int32_t from;
        int32_t to;
        const char* refused;  // the write the host refuses; null: the new mode's rate is out of bounds
    };
    const Case cases[] = {
        {"the widest line, to frame-rate mode", 0, 2, nullptr},
        {"to line-rate mode", 0, 1, "ControlPixelClock_Mode"},
        {"to frame-rate mode", 0, 2, "ControlPixelClock_Mode"},
        {"back to pixel-frequency mode", 1, 0, "ControlPixelClock_Mode"},
        {"from frame-rate to line-rate mode", 2, 1, "Size_ImageWidth"},
        {"to frame-rate mode, at its rate", 1, 2, "PixelFrequency_SequenceLength_ImageWidth"},
        {"to pixel-frequency mode, at its rate", 2, 0, "PixelFrequency_ActivePixel_Number"},
    };
    for (uint32_t port : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on port " + std::to_string(port));
            if (c.refused) {
                pixelFrequencyMode(0, 0, port);
                ASSERT_EQ(setInt(kSelectMode, c.from, port), 0);
            } else {
                // The frame rate the switch carries over is the one the mode's own rate gave
                // before the line became the widest: too fast for it.
                ASSERT_NE(openWithDefaults(), nullptr);
                ASSERT_EQ(setInt(kSelectMode, c.from, port), 0);
                ASSERT_EQ(setInt(kWidth, integerMax(kWidth, static_cast<int32_t>(port)), port), 0);
            }
            const ObjectPicture before = pictureOf(fg, board, ports(), designFile());
            if (c.refused) host().simhost_failAccess((prefix(port) + c.refused).c_str(), SimAccessSet, -77, 1);
            EXPECT_EQ(setInt(kSelectMode, c.to, port), c.refused ? -77 : err::OutOfRange);
            host().simhost_clearSwitches();
            EXPECT_EQ(before.differencesTo(pictureOf(fg, board, ports(), designFile())), std::vector<std::string>{});
        }
    }
}

// --- Rates -----------------------------------------------------------------------------

TEST_P(CameraSimulator, PixelFrequencyWritesActiveWordsAndDivisor) {
    struct Case {
        double megahertz;
        int32_t result;
        uint32_t active;  // for accepted values: the active words, the divisor 2000 / active
    };
    // One word's worth of MHz (0.5 at 8 pixels a word); the published maximum fills the sequence.
    const double word = megahertzOf(1);
    const double top = facts().simulator->pixelFrequencyMax;
    const Case cases[] = {
        {40.0, 0, activeWords(40.0)},
        {word * 0.6, 0, 1},
        {top, 0, 2000},
        // No active word, or more than the 2000-tick sequence holds: the divisor would be 0.
        {word * 0.4, err::OutOfRange, 0},
        {top + word, err::OutOfRange, 0},
        {4000.0, err::OutOfRange, 0},
        {-1.0, err::OutOfRange, 0},
        {kNaN, err::OutOfRange, 0},
        {std::numeric_limits<double>::infinity(), err::OutOfRange, 0},
    };
    pixelFrequencyMode();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.megahertz);
        ASSERT_EQ(setDouble(kPixelFrequency, 40.0), 0);
        host().simhost_clearLog();
        EXPECT_EQ(setDouble(kPixelFrequency, c.megahertz), c.result);
        if (c.result != 0) {
            EXPECT_TRUE(writes().empty());
            EXPECT_DOUBLE_EQ(getDouble(kPixelFrequency), megahertzOf(activeWords(40.0)));
            continue;
        }
        EXPECT_EQ(writes(), (std::vector<Write>{{"PixelFrequency_ActivePixel_Number", std::to_string(c.active)},
                                                {"PixelFrequency_RepeatPat_Divisor", std::to_string(kSequence / c.active)},
                                                {"PixelFrequency_SequenceLength_ImageWidth", "2000"}}));
        EXPECT_EQ(getU32(kActive), c.active);
        EXPECT_EQ(getU32(kPassive), kSequence - c.active);
        EXPECT_DOUBLE_EQ(getDouble(kPixelFrequency), megahertzOf(c.active));
    }
}

TEST_P(CameraSimulator, ActiveAndPassivePartsPerMode) {
    pixelFrequencyMode();
    EXPECT_EQ(getU32(kActive), activeWords(40.0));
    EXPECT_EQ(getU32(kPassive), kSequence - activeWords(40.0));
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

TEST_P(CameraSimulator, LineRateSetsThePeriodAndDropsTheLineGap) {
    pixelFrequencyMode(16);
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    host().simhost_clearLog();
    ASSERT_EQ(setDouble(kLineRate, 10240.0), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{{"PixelFrequency_SequenceLength_ImageWidth", "12207"},
                                            {"PixelFrequency_ActivePixel_Number", "1"},
                                            {"Size_ImageWidth", words(whole(1024))},
                                            {"LineGap_Number", words(whole(1024))}}));
    EXPECT_DOUBLE_EQ(getDouble(kLineRate), 1.0 / (12207 * kTick));
    EXPECT_EQ(getU32(kLineGap), 0u);
    // The bound is the top pixel rate over the line plus one word.
    const double top = kPixelRate / (whole(1024) + kWord);
    EXPECT_EQ(setDouble(kLineRate, top), 0);
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_LINERATE"), top);
    host().simhost_clearLog();
    for (double refused : {top * (1 + 1e-12), 0.09, kNaN}) {
        EXPECT_EQ(setDouble(kLineRate, refused), err::OutOfRange) << refused;
    }
    EXPECT_TRUE(writes().empty());
}

TEST_P(CameraSimulator, FrameRateSetsThePeriodPerLineAndDropsBothGaps) {
    pixelFrequencyMode(16, 10);
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    host().simhost_clearLog();
    ASSERT_EQ(setDouble(kFrameRate, 10.0), 0);
    EXPECT_EQ(writes(), (std::vector<Write>{{"PixelFrequency_SequenceLength_ImageWidth", "12207"},
                                            {"PixelFrequency_ActivePixel_Number", "1"},
                                            {"Size_ImageWidth", words(whole(1024))},
                                            {"LineGap_Number", words(whole(1024))},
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
                                            {"Size_ImageWidth", words(whole(1024))},
                                            {"LineGap_Number", words(whole(1024))},
                                            {"Size_ImageHeight", "512"},
                                            {"FrameGap_Number", "512"}}));
    EXPECT_EQ(getU32(kHeight), 512u);
    EXPECT_NEAR(getDouble(kFrameRate), 10.0, 1e-3);
}

// Pixels per frame pass 2^32 with the longest line and frame: the frame-rate bound and
// the maximum the host shows are taken without 32-bit overflow.
TEST_P(CameraSimulator, FrameRateBoundOfTheLargestFrame) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kWidth, static_cast<int32_t>(kLine - kWord)), 0);
    ASSERT_EQ(setInt(kHeight, static_cast<int32_t>(kFrame)), 0);
    ASSERT_GT(static_cast<double>(kLine) * kFrame, 4294967296.0);
    const double top = kPixelRate / (static_cast<double>(kLine) * kFrame);
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_FRAMERATE"), top);
    for (double rate : {0.2, 0.1}) EXPECT_EQ(setDouble(kFrameRate, rate), rate <= top ? 0 : err::OutOfRange) << rate;
}

// --- Geometry --------------------------------------------------------------------------

TEST_P(CameraSimulator, GeometryBoundsAndRounding) {
    struct Case {
        const char* what;
        int32_t mode, lineGap, frameGap;
        const char* id;
        int32_t value, result;
        uint32_t readBack;  // for accepted values
    };
    const int32_t line = static_cast<int32_t>(kLine), frame = static_cast<int32_t>(kFrame);
    const int32_t word = static_cast<int32_t>(kWord);
    const int32_t width = static_cast<int32_t>(whole(1024));  // the width in force
    const Case cases[] = {
        {"width rounds up to a word", 0, 0, 0, kWidth, 1, 0, kWord},
        {"width 1020", 0, 0, 0, kWidth, 1020, 0, (1020 + kWord - 1) / kWord * kWord},
        {"width 0", 0, 0, 0, kWidth, 0, err::OutOfRange, 0},
        {"whole line", 0, 0, 0, kWidth, line, 0, kLine},
        {"line too long", 0, 0, 0, kWidth, line + 1, err::OutOfRange, 0},
        {"line with gap", 0, word, 0, kWidth, line - word, 0, kLine - kWord},
        {"line with gap too long", 0, word, 0, kWidth, line - word + 1, err::OutOfRange, 0},
        {"gap of a whole line", 0, 0, 0, kLineGap, line - width, 0, kLine - whole(1024)},
        {"gap too long", 0, 0, 0, kLineGap, line - width + 1, err::OutOfRange, 0},
        {"negative width", 0, 0, 0, kWidth, -1, err::OutOfRange, 0},
        {"whole frame", 0, 0, 0, kHeight, frame, 0, kFrame},
        {"frame with gap too long", 0, 0, 1, kHeight, frame, err::OutOfRange, 0},
        {"height 0", 0, 0, 0, kHeight, 0, err::OutOfRange, 0},
        {"frame gap", 0, 0, 0, kFrameGap, frame - 1024, 0, kFrame - 1024},
        {"frame gap too long", 0, 0, 0, kFrameGap, frame - 1023, err::OutOfRange, 0},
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

TEST_P(CameraSimulator, GeometryWrites) {
    pixelFrequencyMode(16, 10);
    ASSERT_EQ(setInt(kWidth, 1001), 0);
    ASSERT_EQ(setInt(kLineGap, 3), 0);
    ASSERT_EQ(setInt(kHeight, 600), 0);
    ASSERT_EQ(setInt(kFrameGap, 7), 0);
    const uint32_t width = whole(1001);
    EXPECT_EQ(writes(), (std::vector<Write>{{"Size_ImageWidth", words(width + whole(16))},
                                            {"LineGap_Number", words(width)},
                                            {"Size_ImageWidth", words(width + whole(3))},
                                            {"LineGap_Number", words(width)},
                                            {"Size_ImageHeight", "610"},
                                            {"FrameGap_Number", "600"},
                                            {"Size_ImageHeight", "607"},
                                            {"FrameGap_Number", "600"}}));
    EXPECT_EQ(getU32(kWidth), width);
    EXPECT_EQ(getU32(kLineGap), whole(3));
    EXPECT_EQ(getU32(kHeight), 600u);
    EXPECT_EQ(getU32(kFrameGap), 7u);
}

// --- Limits the host shows -------------------------------------------------------------

TEST_P(CameraSimulator, LimitsFollowTheGeometry) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kLineGap, 16), 0);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_WIDTH"), kLine - whole(16));
    ASSERT_EQ(setInt(kWidth, 2000), 0);
    const double width = whole(2000);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_LINE_GAP"), kLine - whole(2000));
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_HEIGHT"), kFrame);
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_LINERATE"), kPixelRate / (width + kWord));
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_FRAMERATE"), kPixelRate / ((width + kWord) * 1024));
    ASSERT_EQ(setInt(kHeight, 1000), 0);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_FRAME_GAP"), kFrame - 1000);
    EXPECT_DOUBLE_EQ(doubleMax("FG_CAMERASIMULATOR_FRAMERATE"), kPixelRate / ((width + kWord) * 1000));
    ASSERT_EQ(setInt(kFrameGap, 100), 0);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_HEIGHT"), kFrame - 100);
    // Every port's nodes are its own.
    for (uint32_t port : ports())
        if (port != 0) {
            EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_HEIGHT", static_cast<int32_t>(port)), kFrame);
        }
}

TEST_P(CameraSimulator, LimitsFollowTheSelectMode) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kSelectMode, 2), 0);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_LINE_GAP"), 0u);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_FRAME_GAP"), 0u);
    // The frame rate of pixel-frequency mode in whole ticks per line (3200 at 8 pixels a word).
    const double width = whole(1024);
    const uint32_t ticks = lineTicks(megahertzOf(activeWords(40.0)) * 1e6 / (width * 1024), 1024);
    const double frameRate = 1.0 / (ticks * 1024.0 * kTick);
    const uint32_t widthMax = lowered(kLine, kPixelRate / (1024 * frameRate) - kWord);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_WIDTH"), widthMax);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_HEIGHT"), lowered(kFrame, kPixelRate / ((width + kWord) * frameRate)));
    EXPECT_EQ(setInt(kWidth, static_cast<int32_t>(widthMax) + 1), err::OutOfRange);
    EXPECT_EQ(setInt(kWidth, static_cast<int32_t>(widthMax)), 0);

    // Line-rate mode with 1000 ticks per line: the top pixel rate fills the line (8000
    // pixels at 1e9 pixels a second) less one word.
    ASSERT_EQ(setInt(kWidth, 1024), 0);
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    ASSERT_EQ(setDouble(kLineRate, 125000.0), 0);
    ASSERT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), "1000");
    const double filled = kPixelRate / (1.0 / (1000 * kTick));
    const uint32_t lineWidthMax = lowered(kLine, filled - kWord);
    const uint32_t gapMax = lowered(kLine - whole(1024), filled - whole(1024) - kWord);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_WIDTH"), lineWidthMax);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_LINE_GAP"), gapMax);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_FRAME_GAP"), 0u);
    EXPECT_EQ(setInt(kWidth, static_cast<int32_t>(lineWidthMax + 1)), err::OutOfRange);
    EXPECT_EQ(setInt(kLineGap, static_cast<int32_t>(gapMax + 1)), err::OutOfRange);
    EXPECT_EQ(setInt(kLineGap, static_cast<int32_t>(gapMax)), 0);
}

// A slow line rate makes the rate candidate exceed 2^32 pixels; it must not wrap
// around into a tiny width limit.
TEST_P(CameraSimulator, SlowLineRateLeavesTheWholeLine) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    ASSERT_EQ(setDouble(kLineRate, 1.0 / (536870914.0 * kTick)), 0);
    ASSERT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), "536870914");
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_WIDTH"), kLine);
    EXPECT_EQ(integerMax("FG_CAMERASIMULATOR_LINE_GAP"), kLine - whole(1024));
    EXPECT_EQ(setInt(kWidth, 100000), 0);
}

// --- Simple parameters -----------------------------------------------------------------

TEST_P(CameraSimulator, PatternRollEnableAndTriggerModeWrites) {
    struct Case {
        const char* id;
        int32_t value;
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
    for (uint32_t dma : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.id) + "=" + std::to_string(c.value) + " on " + std::to_string(dma));
            host().simhost_clearLog();
            ASSERT_EQ(setInt(c.id, c.value, dma), 0);
            EXPECT_EQ(writes(dma), c.writes);
            EXPECT_EQ(getI32(c.id, dma), c.value);
        }
    }
}

TEST_P(CameraSimulator, RefusedValuesChangeNothing) {
    struct Case {
        const char* id;
        int32_t value;
    };
    const Case cases[] = {
        {kEnable, 2},        {kEnable, -1},        {kPattern, 0},      {kPattern, 4},
        {kPatternOffset, 256}, {kPatternOffset, -1}, {kRoll, 2},       {kTriggerMode, 1},
        {kTriggerMode, 10},  {kSelectMode, 3},     {kSelectMode, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "=" + std::to_string(c.value));
        const int32_t before = getI32(c.id);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(c.id, c.value), err::OutOfRange);
        EXPECT_EQ(getI32(c.id), before);
        EXPECT_TRUE(host().log(SimAccessSet).empty());
    }
}

// --- Failed design writes ----------------------------------------------------------------

// Every simulator word of a process as the design holds it.
std::vector<Write> simulatorWords(const std::string& prefix) {
    static const char* const kLeaves[] = {
        "Enable_SelectSource", "EnableX_Enable_Value", "Y_Divisor", "Offset_Value", "Frame_Divisor",
        "TriggerValve_FreeRun_Select", "TriggerValve_TriggerValve_Mode", "ControlPixelClock_Mode",
        "Size_ImageWidth", "LineGap_Number", "Size_ImageHeight", "FrameGap_Number",
        "PixelFrequency_ActivePixel_Number", "PixelFrequency_SequenceLength_ImageWidth",
        "PixelFrequency_RepeatPat_Divisor",
    };
    std::vector<Write> words;
    for (const char* leaf : kLeaves) words.push_back({leaf, host().designValue(0, prefix + leaf)});
    return words;
}

// A refused write: the host's code comes back, the parameter reads as before, and the
// words written before the refused one are written back.
TEST_P(CameraSimulator, FailedDesignWriteRestoresCacheAndDesign) {
    struct Case {
        const char* what;
        const char* id;
        double value;
        bool real;
        const char* failing;
        int32_t mode = 0;  // the select mode the set is made in
    };
    const Case cases[] = {
        {"pattern", kPattern, 1, false, "Y_Divisor"},
        {"trigger mode", kTriggerMode, 8, false, "TriggerValve_TriggerValve_Mode"},
        {"width", kWidth, 1032, false, "Size_ImageWidth"},
        {"width", kWidth, 1032, false, "LineGap_Number"},
        {"line gap", kLineGap, 64, false, "LineGap_Number"},
        {"height", kHeight, 1000, false, "FrameGap_Number"},
        {"frame gap", kFrameGap, 8, false, "FrameGap_Number"},
        {"enable", kEnable, 1, false, "Enable_SelectSource"},
        {"select mode", kSelectMode, 1, false, "PixelFrequency_SequenceLength_ImageWidth"},
        {"select mode", kSelectMode, 2, false, "FrameGap_Number"},
        {"pixel frequency", kPixelFrequency, 100.0, true, "PixelFrequency_SequenceLength_ImageWidth"},
        {"line rate", kLineRate, 20000.0, true, "LineGap_Number", 1},
        {"frame rate", kFrameRate, 20.0, true, "Size_ImageHeight", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " with " + c.failing + " refused");
        pixelFrequencyMode(16, 4);
        if (c.mode != 0) {
            ASSERT_EQ(setInt(kSelectMode, c.mode), 0);
        }
        const bool integer = !c.real;
        const double before = integer ? getI32(c.id) : getDouble(c.id);
        const std::vector<Write> words = simulatorWords(prefix(0));
        host().simhost_failAccess((prefix(0) + c.failing).c_str(), SimAccessSet, -77, 1);
        EXPECT_EQ(integer ? setInt(c.id, static_cast<int64_t>(c.value)) : setDouble(c.id, c.value), -77);
        host().simhost_clearSwitches();
        EXPECT_EQ(integer ? getI32(c.id) : getDouble(c.id), before);
        EXPECT_EQ(simulatorWords(prefix(0)), words);
        if (c.mode != 0) continue;
        // The geometry in force is the old one too: the gaps still count.
        EXPECT_EQ(getU32(kWidth), whole(1024));
        EXPECT_EQ(getU32(kLineGap), whole(16));
        EXPECT_EQ(getU32(kFrameGap), 4u);
        // A refused select mode keeps pixel-frequency mode and the access of its nodes.
        if (c.id == kSelectMode) {
            EXPECT_EQ(node(0, c.value == 1 ? kLineRate : kFrameRate)->access, 1u);
            EXPECT_EQ(node(0, kPixelFrequency)->access, 7u);
        }
    }
}

// A rate set outside its own select mode, and a line gap where the mode counts none, are
// kept for their mode: the simulator goes on at the pace and with the line of the mode in
// force, which the rates read back as before; the switch to the rate's mode brings it in.
TEST_P(CameraSimulator, RatesAndGapsOutsideTheirModeAreKeptForIt) {
    struct Case {
        const char* what;
        int32_t mode;       // the mode the set is made in
        const char* id;
        double value;
        int32_t ownMode;    // the mode that brings it into effect
    };
    const Case cases[] = {
        {"line rate in pixel-frequency mode", 0, kLineRate, 5000.0, 1},
        {"frame rate in pixel-frequency mode", 0, kFrameRate, 5.0, 2},
        {"pixel frequency in line-rate mode", 1, kPixelFrequency, 20.0, 0},
        {"frame rate in line-rate mode", 1, kFrameRate, 3.0, 2},
        {"pixel frequency in frame-rate mode", 2, kPixelFrequency, 20.0, 0},
        {"line rate in frame-rate mode", 2, kLineRate, 0.1, 1},
        {"line gap in line-rate mode", 1, kLineGap, 24.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pixelFrequencyMode();
        ASSERT_EQ(setInt(kSelectMode, c.mode), 0);
        const std::vector<Write> words = simulatorWords(prefix(0));
        const double lineRate = getDouble(kLineRate), frameRate = getDouble(kFrameRate);
        const bool gap = c.id == kLineGap;
        ASSERT_EQ(gap ? setInt(c.id, static_cast<int64_t>(c.value)) : setDouble(c.id, c.value), 0);
        EXPECT_EQ(simulatorWords(prefix(0)), words);
        EXPECT_EQ(getDouble(kLineRate), lineRate);
        EXPECT_EQ(getDouble(kFrameRate), frameRate);
        EXPECT_EQ(getU32(kLineGap), 0u);
        ASSERT_EQ(setInt(kSelectMode, c.ownMode), 0);
        switch (c.ownMode) {
        case 0:
            if (gap) {
                EXPECT_EQ(getU32(kLineGap), whole(24));
            } else {
                EXPECT_EQ(design("PixelFrequency_ActivePixel_Number"), std::to_string(activeWords(c.value)));
            }
            break;
        case 1:
            EXPECT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"),
                      std::to_string(static_cast<uint32_t>(1.0 / (c.value * kTick) + 0.5)));
            break;
        default:
            EXPECT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), std::to_string(lineTicks(c.value, 1024)));
            break;
        }
    }
}

// A refused rate write leaves the rate words as they were, so that the next switch to the
// mode re-applies the cached rate on the old period.
TEST_P(CameraSimulator, FailedRateWriteRestoresTheRate) {
    pixelFrequencyMode();
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    const std::string period = design("PixelFrequency_SequenceLength_ImageWidth");
    const double rate = getDouble(kLineRate);
    host().simhost_failAccess((prefix(0) + "PixelFrequency_ActivePixel_Number").c_str(), SimAccessSet, -77, 1);
    EXPECT_EQ(setDouble(kLineRate, 20000.0), -77);
    EXPECT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), period);
    EXPECT_EQ(getDouble(kLineRate), rate);
    ASSERT_EQ(setInt(kSelectMode, 0), 0);
    ASSERT_EQ(setInt(kSelectMode, 1), 0);
    EXPECT_EQ(design("PixelFrequency_SequenceLength_ImageWidth"), period);
}

KORV_APPLET_SUITE(CameraSimulator, appletsWith(&AppletFacts::simulator));

}  // namespace
}  // namespace korv::test
