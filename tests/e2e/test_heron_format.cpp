// heron's output format and bit alignment, end to end through the stand-in host: the
// input each FG_FORMAT selects with its trash switches, the dynamic shift of each
// alignment, the custom shift's bounds, refused formats and failed writes. The inputs
// and the stage's maximum bits (16) come from the design metadata read at start-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace err = korv::err;
namespace test = korv::test;
using korv::TypeUInt32;
using test::host;

namespace {

using korv::test::ScopedCwd;

constexpr int32_t kFormat = 700;
constexpr int32_t kBitAlignment = 4010;
constexpr int32_t kCustomShift = 200396;
constexpr int32_t kPixelDepth = 4000;

constexpr uint32_t kCol24 = 2, kCol30 = 5, kCol36 = 7, kCol42 = 9, kCol48 = 6;
constexpr uint32_t kRight = 0, kLeft = 1, kCustom = 2;

class HeronFormat : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        host().simhost_clearLog();
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        host().simhost_clearSwitches();
    }
    void open() {
        if (fg) host().Fg_FreeGrabber(fg);
        fg = host().Fg_InitEx("heron", 0, 1);
        ASSERT_NE(fg, nullptr);
    }

    int32_t set(int32_t id, uint32_t value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeUInt32);
    }
    uint32_t get(int32_t id, uint32_t dma = 0) {
        uint32_t value = 0xdeadbeef;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, TypeUInt32), 0) << id;
        return value;
    }
    // Design writes since the last clear as "name=value" without the process prefix, a
    // refused one as "name!code".
    std::vector<std::string> writes(uint32_t process = 0) {
        const std::string prefix = "Device1_Process" + std::to_string(process) + "_";
        std::vector<std::string> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            const std::string name = e.name;
            EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
            EXPECT_EQ(e.dma, process) << name;
            EXPECT_EQ(e.type, TypeUInt32) << name;
            // A refused write shows its code instead of a value.
            out.push_back(name.substr(prefix.size()) +
                          (e.result == 0 ? "=" + std::string(e.value) : "!" + std::to_string(e.result)));
        }
        return out;
    }
    std::string design(const std::string& name, uint32_t process = 0) {
        return host().designValue(0, "Device1_Process" + std::to_string(process) + "_" + name);
    }
    uint32_t maximumOf(const char* name, int32_t port = 0) {
        const auto* node = test::findNode(host().Fg_getParameterInfo(fg, port), name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->uint32Limits.max : 0;
    }

    Fg_Struct* fg = nullptr;
};

// The writes that select an input: the four converters' trash switches (1 discards),
// the dynamic shift and the input.
std::vector<std::string> selection(const char* trash, uint32_t shift, uint32_t input) {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i)
        out.push_back("OutputFormat_Convert" + std::to_string(i) + "_VirtualTrash_EnableTrash_Value=" + trash[i]);
    out.push_back("OutputFormat_DynamicShift_Shift_Value=" + std::to_string(shift));
    out.push_back("OutputFormat_FG_FORMAT_SelectSource=" + std::to_string(input));
    return out;
}

// --- Format selection ------------------------------------------------------------------

TEST_F(HeronFormat, FormatSelectsItsInput) {
    open();
    struct Case {
        uint32_t format;
        const char* trash;  // inputs 0 to 3 have converters, input 4 (48 bits) none
        uint32_t leftShift;
        uint32_t input;
        uint32_t shiftMaximum;
    };
    const Case cases[] = {
        {kCol30, "1011", 6, 1, 9}, {kCol36, "1101", 4, 2, 11}, {kCol42, "1110", 2, 3, 13},
        {kCol48, "1111", 0, 4, 15}, {kCol24, "0111", 8, 0, 7},
    };
    for (uint32_t process : {0u, 1u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "format " << c.format << " process " << process);
            host().simhost_clearLog();
            ASSERT_EQ(set(kFormat, c.format, process), 0);
            EXPECT_EQ(get(kFormat, process), c.format);
            EXPECT_EQ(writes(process), selection(c.trash, c.leftShift, c.input));
            EXPECT_EQ(maximumOf("FG_CUSTOM_BIT_SHIFT_RIGHT", static_cast<int32_t>(process)), c.shiftMaximum);
        }
    }
}

TEST_F(HeronFormat, FormatOutsideTheListIsRefused) {
    open();
    for (uint32_t format : {3u, 1u, 0u, 50u}) {
        host().simhost_clearLog();
        EXPECT_EQ(set(kFormat, format), err::OutOfRange) << format;
        EXPECT_EQ(get(kFormat), kCol24);
        EXPECT_TRUE(writes().empty());
    }
}

// --- Dynamic shift ---------------------------------------------------------------------

TEST_F(HeronFormat, DynamicShiftByAlignment) {
    struct Case {
        uint32_t format;
        uint32_t alignment;
        uint32_t customShift;
        const char* shift;
    };
    // The stage has 16 bits; right alignment counts inputs wider than 14 bits as 14.
    const Case cases[] = {
        {kCol48, kLeft, 0, "0"},   {kCol48, kRight, 0, "2"},  {kCol24, kLeft, 0, "8"},
        {kCol24, kRight, 0, "8"},  {kCol42, kRight, 0, "2"},  {kCol30, kLeft, 0, "6"},
        {kCol24, kCustom, 7, "15"}, {kCol24, kCustom, 0, "8"}, {kCol30, kCustom, 3, "9"},
        {kCol48, kCustom, 15, "15"}, {kCol48, kCustom, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " alignment " << c.alignment << " shift "
                                        << c.customShift);
        open();
        ASSERT_EQ(set(kFormat, c.format), 0);
        ASSERT_EQ(set(kBitAlignment, c.alignment), 0);
        if (c.alignment == kCustom) {
            ASSERT_EQ(set(kCustomShift, c.customShift), 0);
        }
        EXPECT_EQ(design("OutputFormat_DynamicShift_Shift_Value"), c.shift);
        // The other alignments ignore a custom shift left in the cache.
        if (c.alignment == kCustom && c.customShift != 0) {
            ASSERT_EQ(set(kBitAlignment, kLeft), 0);
            EXPECT_EQ(get(kCustomShift), c.customShift);
            EXPECT_NE(design("OutputFormat_DynamicShift_Shift_Value"), c.shift);
        }
    }
}

TEST_F(HeronFormat, AlignmentReappliesTheWholeFormat) {
    open();
    ASSERT_EQ(set(kFormat, kCol48), 0);
    host().simhost_clearLog();
    ASSERT_EQ(set(kBitAlignment, kRight), 0);
    EXPECT_EQ(writes(), selection("1111", 2, 4));
    EXPECT_EQ(get(kBitAlignment), kRight);
    EXPECT_EQ(set(kBitAlignment, 3), err::OutOfRange);
    EXPECT_EQ(get(kBitAlignment), kRight);
}

TEST_F(HeronFormat, CustomShiftBounds) {
    struct Case {
        uint32_t format;
        uint32_t largest;
    };
    const Case cases[] = {{kCol24, 7}, {kCol30, 9}, {kCol36, 11}, {kCol42, 13}, {kCol48, 15}};
    open();
    ASSERT_EQ(set(kBitAlignment, kCustom), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_EQ(set(kFormat, c.format), 0);
        ASSERT_EQ(set(kCustomShift, 0), 0);
        host().simhost_clearLog();
        EXPECT_EQ(set(kCustomShift, c.largest + 1), err::OutOfRange);
        EXPECT_TRUE(writes().empty());
        EXPECT_EQ(get(kCustomShift), 0u);
        ASSERT_EQ(set(kCustomShift, c.largest), 0);
        // The custom shift re-applies the format: shift + 16 - bits.
        EXPECT_EQ(design("OutputFormat_DynamicShift_Shift_Value"), "15");
        EXPECT_EQ(maximumOf("FG_CUSTOM_BIT_SHIFT_RIGHT"), c.largest);
    }
}

TEST_F(HeronFormat, PixelDepthIsFixed) {
    open();
    ASSERT_EQ(set(200368, 836), 0);  // 14-bit Bayer
    for (uint32_t process : {0u, 1u}) EXPECT_EQ(get(kPixelDepth, process), 14u);
    uint32_t value = 16;
    EXPECT_EQ(host().Fg_setParameterWithType(fg, kPixelDepth, &value, 0, TypeUInt32), err::HostFunctionMissing);
}

// --- Refused and failed writes ---------------------------------------------------------

// A design whose output stage lacks 48-bit colour: the format is refused before any
// trash switch is touched, and everything stays as it was.
TEST_F(HeronFormat, FormatTheDesignLacks) {
    test::AppletSandbox sandbox("heron");
    std::string image;
    {
        std::ifstream in(sandbox.dir + "/heron.hap", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        image = s.str();
    }
    const std::string from = "param Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs text ro 5";
    ASSERT_NE(image.find(from), std::string::npos);
    image.replace(image.find(from), from.size(), "param Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs text ro 4");
    sandbox.write("heron.hap", image);
    test::ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "1");
    ScopedCwd cwd(sandbox.dir);
    open();

    ASSERT_EQ(set(kFormat, kCol42), 0);
    host().simhost_clearLog();
    EXPECT_EQ(set(kFormat, kCol48), err::OutOfRange);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(get(kFormat), kCol42);
    EXPECT_EQ(design("OutputFormat_FG_FORMAT_SelectSource"), "3");
    // Process 1's design has it.
    EXPECT_EQ(set(kFormat, kCol48, 1), 0);
}

// A write refused after others were made: the cached values go back, and so does the
// output stage, written again with the previous setting.
TEST_F(HeronFormat, FailedWriteRestoresTheOutputStage) {
    const std::string select = "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource";
    open();
    ASSERT_EQ(set(kFormat, kCol24), 0);

    host().simhost_failAccess(select.c_str(), SimAccessSet, -95, 1);
    host().simhost_clearLog();
    EXPECT_EQ(set(kFormat, kCol30), -95);
    EXPECT_EQ(get(kFormat), kCol24);
    std::vector<std::string> expected = selection("1011", 6, 1);
    expected.back() = "OutputFormat_FG_FORMAT_SelectSource!-95";
    for (const std::string& w : selection("0111", 8, 0)) expected.push_back(w);
    EXPECT_EQ(writes(), expected);

    // Nested: the alignment re-applies the format; its failure restores the alignment's shift.
    ASSERT_EQ(set(kFormat, kCol48), 0);
    host().simhost_failAccess(select.c_str(), SimAccessSet, -94, 1);
    host().simhost_clearLog();
    EXPECT_EQ(set(kBitAlignment, kRight), -94);
    EXPECT_EQ(get(kBitAlignment), kLeft);
    expected = selection("1111", 2, 4);
    expected.back() = "OutputFormat_FG_FORMAT_SelectSource!-94";
    for (const std::string& w : selection("1111", 0, 4)) expected.push_back(w);
    EXPECT_EQ(writes(), expected);

    // Two levels deep: custom shift -> alignment -> format.
    ASSERT_EQ(set(kFormat, kCol24), 0);
    ASSERT_EQ(set(kBitAlignment, kCustom), 0);
    host().simhost_failAccess(select.c_str(), SimAccessSet, -93, 1);
    EXPECT_EQ(set(kCustomShift, 7), -93);
    EXPECT_EQ(get(kCustomShift), 0u);
    EXPECT_EQ(get(kBitAlignment), kCustom);
    EXPECT_EQ(design("OutputFormat_DynamicShift_Shift_Value"), "8");
    EXPECT_EQ(design("OutputFormat_FG_FORMAT_SelectSource"), "0");
}

TEST_F(HeronFormat, RefusedTrashSwitch) {
    open();
    ASSERT_EQ(set(kFormat, kCol24), 0);
    host().simhost_failAccess("Device1_Process0_OutputFormat_Convert1_VirtualTrash_EnableTrash_Value", SimAccessSet,
                              -90, 1);
    EXPECT_EQ(set(kFormat, kCol30), err::NotAvailable);
    EXPECT_EQ(get(kFormat), kCol24);
    EXPECT_EQ(design("OutputFormat_Convert0_VirtualTrash_EnableTrash_Value"), "0");
    EXPECT_EQ(design("OutputFormat_Convert1_VirtualTrash_EnableTrash_Value"), "1");
    EXPECT_EQ(design("OutputFormat_DynamicShift_Shift_Value"), "8");
}

}  // namespace
