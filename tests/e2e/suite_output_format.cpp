// Output format and bit alignment of every applet, end to end through the stand-in
// host: the input each FG_FORMAT selects with its trash switches, the dynamic shift of
// each alignment, the custom shift's bounds, refused formats and failed writes. The
// inputs and the stage's maximum bits come from the design metadata read at start-up.
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"

namespace korv::test {
namespace {

constexpr const char* kFormat = "FG_FORMAT";
constexpr const char* kBitAlignment = "FG_BITALIGNMENT";
constexpr const char* kCustomShift = "FG_CUSTOM_BIT_SHIFT_RIGHT";
constexpr uint32_t kRight = 0, kLeft = 1, kCustom = 2;

constexpr const char* kShiftValue = "OutputFormat_DynamicShift_Shift_Value";
constexpr const char* kSelectSource = "OutputFormat_FG_FORMAT_SelectSource";
constexpr const char* kNoOfInputs = "OutputFormat_FG_FORMAT_NoOfInputs";

// The trash switch of an input's converter (Convert<i>, i the input's index).
std::string trashSwitch(size_t input) {
    return "OutputFormat_Convert" + std::to_string(input) + "_VirtualTrash_EnableTrash_Value";
}

class OutputFormat : public AppletTest {
protected:
    const OutputFormatFacts& of() const { return *facts().outputFormat; }
    const FormatInputFact& start() const { return of().formats[0]; }
    // A format whose right alignment shifts otherwise than its left, if there is one.
    const FormatInputFact& widest() const {
        auto spread = [](const FormatInputFact& f) { return int64_t{f.rightShift} - int64_t{f.leftShift}; };
        const FormatInputFact* best = &of().formats.back();
        for (const FormatInputFact& f : of().formats)
            if (spread(f) > spread(*best)) best = &f;
        return *best;
    }
    const FormatInputFact& byInput(uint32_t input) const {
        for (const FormatInputFact& f : of().formats)
            if (f.input == input) return f;
        ADD_FAILURE() << "no format of input " << input;
        return of().formats[0];
    }
    // The format of the design's last input that the applet offers, and the one before it.
    const FormatInputFact& lastOffered() const {
        const FormatInputFact* last = &of().formats[0];
        for (const FormatInputFact& f : of().formats)
            if (f.input > last->input) last = &f;
        return *last;
    }
    const FormatInputFact& beforeLastOffered() const {
        const FormatInputFact* best = nullptr;
        for (const FormatInputFact& f : of().formats)
            if (f.input < lastOffered().input && (!best || f.input > best->input)) best = &f;
        EXPECT_NE(best, nullptr);
        return best ? *best : of().formats[0];
    }

    int32_t set(const char* name, uint32_t value, uint32_t dma = 0) { return setU32(name, value, dma); }
    uint32_t get(const char* name, uint32_t dma = 0) { return getU32(name, dma); }
    // Design writes since the last clear as "name=value" without the process prefix, a
    // refused one as "name!code".
    std::vector<std::string> writes(uint32_t process = 0) {
        const std::string prefix = processPrefix(static_cast<int32_t>(process));
        std::vector<std::string> out;
        const bool ownDma = of().inputDma < 0;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            EXPECT_EQ(std::string(e.name).rfind(prefix, 0), 0u) << e.name;
            const bool trash = std::string(e.name).find("_VirtualTrash_") != std::string::npos;
            EXPECT_EQ(e.dma, trash && !ownDma ? static_cast<uint32_t>(of().inputDma) : process) << e.name;
            EXPECT_EQ(e.type, TypeUInt32) << e.name;
            out.push_back(writeText(e, prefix.size()));
        }
        return out;
    }
    // The writes that select an input: the converters' trash switches (1 discards), the
    // dynamic shift and the input.
    static std::vector<std::string> selection(const char* trash, uint32_t shift, uint32_t input) {
        std::vector<std::string> out;
        for (size_t i = 0; trash[i]; ++i)
            if (trash[i] != '-') out.push_back(trashSwitch(i) + "=" + trash[i]);
        out.push_back(std::string(kShiftValue) + "=" + std::to_string(shift));
        out.push_back(std::string(kSelectSource) + "=" + std::to_string(input));
        return out;
    }
    static std::vector<std::string> selection(const FormatInputFact& f, uint32_t shift) {
        return selection(f.trash, shift, f.input);
    }
};

// --- Format selection ------------------------------------------------------------------

TEST_P(OutputFormat, FormatSelectsItsInput) {
    ASSERT_NE(open(), nullptr);
    // Every format but the start one, then the start one: each set changes the input.
    std::vector<const FormatInputFact*> order;
    for (size_t i = 1; i < of().formats.size(); ++i) order.push_back(&of().formats[i]);
    order.push_back(&start());
    for (uint32_t process : ports()) {
        for (const FormatInputFact* c : order) {
            SCOPED_TRACE(testing::Message() << "format " << c->format << " process " << process);
            host().simhost_clearLog();
            ASSERT_EQ(set(kFormat, static_cast<uint32_t>(c->format), process), 0);
            EXPECT_EQ(get(kFormat, process), static_cast<uint32_t>(c->format));
            EXPECT_EQ(writes(process), selection(*c, c->leftShift));
            EXPECT_EQ(maximumOf(kCustomShift, static_cast<int32_t>(process)), c->shiftMaximum);
        }
    }
}

TEST_P(OutputFormat, FormatOutsideTheListIsRefused) {
    ASSERT_NE(open(), nullptr);
    for (int32_t format : of().refused) {
        host().simhost_clearLog();
        EXPECT_EQ(set(kFormat, static_cast<uint32_t>(format)), err::OutOfRange) << format;
        EXPECT_EQ(get(kFormat), static_cast<uint32_t>(start().format));
        EXPECT_TRUE(writes().empty());
    }
}

// --- Dynamic shift ---------------------------------------------------------------------

TEST_P(OutputFormat, DynamicShiftByAlignment) {
    struct Case {
        int32_t format;
        uint32_t alignment;
        uint32_t customShift;
        uint32_t shift;
    };
    // Left and right alignment of every format; a custom shift adds to the left one.
    std::vector<Case> cases;
    for (const FormatInputFact& f : of().formats) {
        cases.push_back({f.format, kLeft, 0, f.leftShift});
        cases.push_back({f.format, kRight, 0, f.rightShift});
        cases.push_back({f.format, kCustom, 0, f.leftShift});
        cases.push_back({f.format, kCustom, f.shiftMaximum, f.leftShift + f.shiftMaximum});
        if (f.shiftMaximum > 3) cases.push_back({f.format, kCustom, 3, f.leftShift + 3});
    }
    ASSERT_NE(open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " alignment " << c.alignment << " shift "
                                        << c.customShift);
        // The same object for every case: left alignment and no custom shift first.
        ASSERT_EQ(set(kBitAlignment, kLeft), 0);
        ASSERT_EQ(set(kCustomShift, 0), 0);
        ASSERT_EQ(set(kFormat, static_cast<uint32_t>(c.format)), 0);
        ASSERT_EQ(set(kBitAlignment, c.alignment), 0);
        if (c.alignment == kCustom) {
            ASSERT_EQ(set(kCustomShift, c.customShift), 0);
        }
        EXPECT_EQ(design(kShiftValue), std::to_string(c.shift));
        // The other alignments ignore a custom shift left in the cache.
        if (c.alignment == kCustom && c.customShift != 0) {
            ASSERT_EQ(set(kBitAlignment, kLeft), 0);
            EXPECT_EQ(get(kCustomShift), c.customShift);
            EXPECT_NE(design(kShiftValue), std::to_string(c.shift));
        }
    }
}

TEST_P(OutputFormat, AlignmentReappliesTheWholeFormat) {
    ASSERT_NE(open(), nullptr);
    const FormatInputFact& f = widest();
    ASSERT_EQ(set(kFormat, static_cast<uint32_t>(f.format)), 0);
    host().simhost_clearLog();
    ASSERT_EQ(set(kBitAlignment, kRight), 0);
    EXPECT_EQ(writes(), selection(f, f.rightShift));
    EXPECT_EQ(get(kBitAlignment), kRight);
    EXPECT_EQ(set(kBitAlignment, 3), err::OutOfRange);
    EXPECT_EQ(get(kBitAlignment), kRight);
}

TEST_P(OutputFormat, CustomShiftBounds) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(set(kBitAlignment, kCustom), 0);
    for (const FormatInputFact& c : of().formats) {
        SCOPED_TRACE(c.format);
        ASSERT_EQ(set(kFormat, static_cast<uint32_t>(c.format)), 0);
        ASSERT_EQ(set(kCustomShift, 0), 0);
        host().simhost_clearLog();
        EXPECT_EQ(set(kCustomShift, c.shiftMaximum + 1), err::OutOfRange);
        EXPECT_TRUE(writes().empty());
        EXPECT_EQ(get(kCustomShift), 0u);
        ASSERT_EQ(set(kCustomShift, c.shiftMaximum), 0);
        // The custom shift re-applies the format: the largest shift is the stage's top bit.
        EXPECT_EQ(design(kShiftValue), std::to_string(c.leftShift + c.shiftMaximum));
        EXPECT_EQ(maximumOf(kCustomShift), c.shiftMaximum);
    }
}

TEST_P(OutputFormat, PixelDepthIsFixed) {
    ASSERT_NE(open(), nullptr);
    // Whatever the camera delivers.
    if (const GeometryFacts* g = facts().geometry) {
        ASSERT_EQ(setU32("FG_PIXELFORMAT", static_cast<uint32_t>(g->pixelFormats.back().code)), 0);
    }
    for (uint32_t process : ports()) EXPECT_EQ(get("FG_PIXELDEPTH", process), of().pixelDepth);
    EXPECT_EQ(setU32("FG_PIXELDEPTH", 16), err::HostFunctionMissing);
}

// --- Refused and failed writes ---------------------------------------------------------

// A design whose output stage ends before the last input the applet offers: the format is
// refused before any trash switch is touched, and everything stays as it was.
TEST_P(OutputFormat, FormatTheDesignLacks) {
    const std::string image = std::string(applet()) + ".hap";
    AppletSandbox sandbox(applet());
    std::string text = readFile(sandbox.dir + "/" + image);
    const FormatInputFact& kept = beforeLastOffered();
    const FormatInputFact& lacking = lastOffered();
    const std::string from = "param " + processPrefix(0) + kNoOfInputs + " text ro ";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    const size_t value = at + from.size();
    text.replace(value, text.find('\n', value) - value, std::to_string(lacking.input));
    sandbox.write(image, text);
    ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "1");
    ScopedCwd cwd(sandbox.dir);
    ASSERT_NE(open(), nullptr);

    ASSERT_EQ(set(kFormat, static_cast<uint32_t>(kept.format)), 0);
    host().simhost_clearLog();
    EXPECT_EQ(set(kFormat, static_cast<uint32_t>(lacking.format)), err::OutOfRange);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(kFormat), static_cast<uint32_t>(kept.format));
    EXPECT_EQ(design(kSelectSource), std::to_string(kept.input));
    // The other processes' designs have it.
    for (uint32_t process : ports())
        if (process != 0) {
            EXPECT_EQ(set(kFormat, static_cast<uint32_t>(lacking.format), process), 0);
        }
}

// A write refused after others were made: the cached values go back, and so does the
// output stage, written again with the previous setting.
TEST_P(OutputFormat, FailedWriteRestoresTheOutputStage) {
    const std::string select = processPrefix(0) + kSelectSource;
    const FormatInputFact& second = of().formats[1];
    const FormatInputFact& wide = widest();
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(set(kFormat, static_cast<uint32_t>(start().format)), 0);

    host().simhost_failAccess(select.c_str(), SimAccessSet, -95, 1);
    host().simhost_clearLog();
    EXPECT_EQ(set(kFormat, static_cast<uint32_t>(second.format)), -95);
    EXPECT_EQ(get(kFormat), static_cast<uint32_t>(start().format));
    std::vector<std::string> expected = selection(second, second.leftShift);
    expected.back() = std::string(kSelectSource) + "!-95";
    for (const std::string& w : selection(start(), start().leftShift)) expected.push_back(w);
    EXPECT_EQ(writes(), expected);

    // Nested: the alignment re-applies the format; its failure restores the alignment's shift.
    ASSERT_EQ(set(kFormat, static_cast<uint32_t>(wide.format)), 0);
    host().simhost_failAccess(select.c_str(), SimAccessSet, -94, 1);
    host().simhost_clearLog();
    EXPECT_EQ(set(kBitAlignment, kRight), -94);
    EXPECT_EQ(get(kBitAlignment), kLeft);
    expected = selection(wide, wide.rightShift);
    expected.back() = std::string(kSelectSource) + "!-94";
    for (const std::string& w : selection(wide, wide.leftShift)) expected.push_back(w);
    EXPECT_EQ(writes(), expected);

    // Two levels deep: custom shift -> alignment -> format.
    ASSERT_EQ(set(kFormat, static_cast<uint32_t>(start().format)), 0);
    ASSERT_EQ(set(kBitAlignment, kCustom), 0);
    host().simhost_failAccess(select.c_str(), SimAccessSet, -93, 1);
    EXPECT_EQ(set(kCustomShift, start().shiftMaximum), -93);
    EXPECT_EQ(get(kCustomShift), 0u);
    EXPECT_EQ(get(kBitAlignment), kCustom);
    EXPECT_EQ(design(kShiftValue), std::to_string(start().leftShift));
    EXPECT_EQ(design(kSelectSource), std::to_string(start().input));
}

TEST_P(OutputFormat, RefusedTrashSwitch) {
    const FormatInputFact& second = of().formats[1];
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(set(kFormat, static_cast<uint32_t>(start().format)), 0);
    // The converter of the input the new format needs refuses to be switched on.
    host().simhost_failAccess((processPrefix(0) + trashSwitch(second.input)).c_str(), SimAccessSet, -90, 1);
    EXPECT_EQ(set(kFormat, static_cast<uint32_t>(second.format)), err::NotAvailable);
    EXPECT_EQ(get(kFormat), static_cast<uint32_t>(start().format));
    EXPECT_EQ(design(trashSwitch(start().input)), "0");
    EXPECT_EQ(design(trashSwitch(second.input)), "1");
    EXPECT_EQ(design(kShiftValue), std::to_string(start().leftShift));
}

KORV_APPLET_SUITE(OutputFormat, appletsWith(&AppletFacts::outputFormat));

}  // namespace
}  // namespace korv::test
