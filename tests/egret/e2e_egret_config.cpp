// egret's configuration files end to end: its key list (FG_LUT_ENABLE before
// FG_LUT_TYPE, the white balance red, blue, green) and a round trip of what egret adds.
#include <algorithm>
#include <filesystem>

#include "AppletSandbox.h"
#include "EgretE2e.h"

namespace korv::test::egret {
namespace {

constexpr int32_t kWidth = 100;
constexpr int32_t kPixelFormat = 200368;
constexpr int32_t kFormat = 700;
constexpr int32_t kLutEnable = 12030;
constexpr int32_t kScalingBlue = 13010;
constexpr int32_t kSimulatorWidth = 30102;

// The keys of one section, in file order.
std::vector<std::string> sectionKeys(const std::string& file, const std::string& section) {
    std::vector<std::string> keys;
    size_t at = file.find(section + "\r\n");
    if (at == std::string::npos) return keys;
    at += section.size() + 2;
    while (at < file.size() && file[at] != '[') {
        const size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end - at);
        if (const size_t eq = line.find('='); eq != std::string::npos) keys.push_back(line.substr(0, eq));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return keys;
}

std::string without(std::string text, const std::string& line) {
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line)) text.erase(at, line.size());
    return text;
}

class EgretConfig : public EgretTest {
protected:
    void TearDown() override {
        EgretTest::TearDown();
        for (const auto& file : files) std::filesystem::remove(file);
    }
    std::string save() {
        files.push_back(tempPath("egret") + ".mcf");
        EXPECT_EQ(host().Fg_saveConfig(fg, files.back().c_str()), 0);
        return files.back();
    }
    std::string scratch(const std::string& text) {
        files.push_back(tempPath("egret-edited") + ".mcf");
        writeFile(files.back(), text);
        return files.back();
    }
    std::vector<std::string> files;
};

TEST_F(EgretConfig, KeyListOfBothSections) {
    const std::string file = readFile(save());
    const auto portA = sectionKeys(file, "[Port A]");
    EXPECT_EQ(sectionKeys(file, "[Port B]"), portA);
    ASSERT_EQ(portA.size(), 95u);
    EXPECT_EQ(portA.front(), "FG_TIMEOUT");
    EXPECT_EQ(portA.back(), "FG_TRIGGER_OUTPUT_EVENT_SELECT");
    auto at = [&](const char* key) { return std::find(portA.begin(), portA.end(), key) - portA.begin(); };
    EXPECT_EQ(at("FG_LUT_ENABLE"), at("FG_IMG_SELECT") + 1);
    EXPECT_EQ(at("FG_LUT_TYPE"), at("FG_LUT_ENABLE") + 1);
    EXPECT_EQ(at("FG_SCALINGFACTOR_BLUE"), at("FG_SCALINGFACTOR_RED") + 1);
    EXPECT_EQ(at("FG_SCALINGFACTOR_GREEN"), at("FG_SCALINGFACTOR_BLUE") + 1);
    EXPECT_NE(file.find("Typ='egret';\r\nVersion='2.4';"), std::string::npos);
}

// What egret adds survives a save and a load on another applet object.
TEST_F(EgretConfig, RoundTrip) {
    ASSERT_EQ(set(kLutEnable, 1, 1), 0);
    ASSERT_EQ(set(kPixelFormat, 1028, 1), 0);
    ASSERT_EQ(set(kFormat, 9, 1), 0);
    ASSERT_EQ(set(kWidth, 4092, 0), 0);
    ASSERT_EQ(setDouble(kScalingBlue, 2.75, 1), 0);
    const std::string path = save();

    open();
    EXPECT_EQ(get(kLutEnable, 1), 0u);
    host().simhost_clearLog();
    ASSERT_EQ(host().Fg_loadConfig(fg, path.c_str()), 0);
    EXPECT_EQ(get(kLutEnable, 1), 1u);
    EXPECT_EQ(get(kLutEnable, 0), 0u);
    EXPECT_EQ(design("LookupTable_EnableLUT_Value", 1), "1");
    EXPECT_EQ(get(kPixelFormat, 1), 1028u);
    EXPECT_EQ(design("Buffer_0_PixelFormat", 1), "14");
    EXPECT_EQ(get(kFormat, 1), 9u);
    EXPECT_EQ(get(kWidth, 0), 4092u);
    EXPECT_EQ(getDouble(kScalingBlue, 1), 2.75);
    EXPECT_EQ(std::stod(design("WhiteBalance_White_BlueCoefficient", 1)), 2.75);
    // With the processing nodes of port 1 open for the enabled table.
    EXPECT_EQ(accessOf("FG_PROCESSING_GAIN", 1), 7u);
    EXPECT_EQ(accessOf("FG_PROCESSING_GAIN", 0), 1u);
}

// A file of an applet without the switch lacks FG_LUT_ENABLE: egret cannot load it, and
// nothing of it is applied.
TEST_F(EgretConfig, FileWithoutTheSwitchIsRefused) {
    const std::string saved = readFile(save());
    std::string edited = without(saved, "FG_LUT_ENABLE=0;\r\n");
    const size_t width = edited.find("FG_WIDTH=1024;");
    ASSERT_NE(width, std::string::npos);
    edited.replace(width, 14, "FG_WIDTH=2048;");
    const std::string path = scratch(edited);
    host().simhost_clearLog();
    EXPECT_EQ(host().Fg_loadConfig(fg, path.c_str()), -5000);
    EXPECT_EQ(get(kWidth), 1024u);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    // The simulator width is cached only: the load that fails leaves it alone too.
    EXPECT_EQ(get(kSimulatorWidth), 1024u);
}

}  // namespace
}  // namespace korv::test::egret
