// What only egret shows, end to end through the stand-in host (the behaviour it shares
// with the other applets is tested by the shared suites over its facts): the processing
// curve of 14 input and 16 output bits at known entries, and configuration files of an
// applet without the lookup-table switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "FieldParameter.h"
#include "HostApi.h"
#include "ValueTypes.h"

namespace korv::test {
namespace {

using wrapper::FieldParameterElement;

constexpr int32_t kWidth = 100;
constexpr int32_t kLutEnable = 12030;
constexpr int32_t kInvert = 300005;
constexpr int32_t kRed = 300009;
constexpr int32_t kGreen = 300010;
constexpr int32_t kBlue = 300011;

std::string designName(uint32_t process, const std::string& suffix) {
    return "Device1_Process" + std::to_string(process) + "_" + suffix;
}

class Egret : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        fg = host().Fg_Init("egret", 0);
        ASSERT_NE(fg, nullptr);
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        for (const auto& file : files) std::filesystem::remove(file);
    }
    uint32_t entry(int32_t channel, uint32_t index, uint32_t dma) {
        FieldParameterElement e{0xdeadbeef, index};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, channel, &e, dma, TypeFieldElement), 0);
        return e.value;
    }
    uint32_t designEntry(uint32_t process, const char* table, uint32_t index) {
        return static_cast<uint32_t>(std::stoul(host().designValue(0, designName(process, table), index)));
    }
    uint32_t get(int32_t id, uint32_t dma = 0) {
        uint32_t value = 0xdeadbeef;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, TypeUInt32), 0) << id;
        return value;
    }
    std::string scratch(const std::string& stem) {
        files.push_back(tempPath(stem) + ".mcf");
        return files.back();
    }
    Fg_Struct* fg = nullptr;
    std::vector<std::string> files;
};

// The start-up tables (offset 0, gain 1, gamma 1) at entries worked out by hand: i / 16383
// scaled to 65535 and rounded; inverted, 65535 minus that. Every channel of both processes,
// in the cache and in the design.
TEST_F(Egret, ProcessingCurveAtKnownEntries) {
    struct Sample {
        uint32_t index, value;
    };
    const Sample samples[] = {{0, 0}, {1, 4}, {2, 8}, {8191, 32765}, {8192, 32770}, {16383, 65535}};
    for (uint32_t process : {0u, 1u}) {
        for (int32_t channel : {kRed, kGreen, kBlue})
            for (const Sample& s : samples) EXPECT_EQ(entry(channel, s.index, process), s.value) << s.index;
        for (const char* table : {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"})
            for (const Sample& s : samples) EXPECT_EQ(designEntry(process, table, s.index), s.value) << table;
    }
    const uint32_t invert = 1;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, kInvert, &invert, 1, TypeUInt32), 0);
    for (const Sample& s : samples) EXPECT_EQ(entry(kGreen, s.index, 1), 65535 - s.value) << s.index;
    EXPECT_EQ(entry(kGreen, 1, 0), 4u);
}

// A file saved by an applet without the switch has no FG_LUT_ENABLE line: egret cannot
// load it, and nothing of it reaches the applet or the design.
TEST_F(Egret, FileWithoutTheSwitchIsRefused) {
    const std::string path = scratch("egret");
    ASSERT_EQ(host().Fg_saveConfig(fg, path.c_str()), 0);
    std::string text = readFile(path);
    for (size_t at = text.find("FG_LUT_ENABLE=0;\r\n"); at != std::string::npos; at = text.find("FG_LUT_ENABLE=0;\r\n"))
        text.erase(at, 18);
    const size_t width = text.find("FG_WIDTH=1024;");
    ASSERT_NE(width, std::string::npos);
    text.replace(width, 14, "FG_WIDTH=2048;");
    const std::string edited = scratch("egret-without-switch");
    writeFile(edited, text);

    host().simhost_clearLog();
    EXPECT_EQ(host().Fg_loadConfig(fg, edited.c_str()), err::ConfigRejected);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(get(kWidth), 1024u);
    // With the line back the same file loads.
    writeFile(edited, readFile(path));
    EXPECT_EQ(host().Fg_loadConfig(fg, edited.c_str()), 0);
    EXPECT_EQ(get(kLutEnable, 1), 0u);
}

}  // namespace
}  // namespace korv::test
