// Configuration files as a hostile user meets them: saved texts that look like file
// syntax, damaged files, values the parameters refuse. A file either loads as saved or
// is refused and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "ValueTypes.h"
#include "hostile_support.h"

namespace err = korv::err;
namespace fs = std::filesystem;
namespace test = korv::test;
using test::host;
using test::readFile;
using test::writeFile;

namespace {

class HostileConfig : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        for (uint32_t b = 0; b < 2; ++b) {
            fg[b] = host().Fg_Init(GetParam().c_str(), 50 + b);
            ASSERT_NE(fg[b], nullptr);
        }
    }
    void TearDown() override {
        for (Fg_Struct* f : fg)
            if (f) host().Fg_FreeGrabber(f);
        for (const auto& file : files) fs::remove(file);
        host().simhost_clearSwitches();
    }
    std::string scratch(const std::string& stem, const std::string& extension = ".mcf") {
        files.push_back(test::tempPath(stem) + extension);
        return files.back();
    }
    std::string save(Fg_Struct* f, const std::string& stem = "saved") {
        const std::string path = scratch(stem);
        EXPECT_EQ(host().Fg_saveConfig(f, path.c_str()), 0);
        return path;
    }
    // Keys of the first port section whose values are texts ('...').
    static std::vector<std::string> textKeys(const std::string& file) {
        std::vector<std::string> keys;
        const size_t start = file.find("[Port A]");
        const size_t end = file.find("[Port B]");
        std::istringstream in(file.substr(start, end - start));
        static const std::regex textLine("^([A-Z0-9_]+)='.*';\r?$");
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_match(line, match, textLine)) keys.push_back(match[1]);
        return keys;
    }
    std::string getText(Fg_Struct* f, int32_t id, uint32_t port) {
        char buffer[256] = "?";
        EXPECT_EQ(host().Fg_getParameterWithType(f, id, buffer, port, korv::TypeText), 0);
        return buffer;
    }
    Fg_Struct* fg[2] = {nullptr, nullptr};
    std::vector<std::string> files;
};

TEST_P(HostileConfig, SavedTextsLoadBackAsSaved) {
    const std::vector<std::string> keys = textKeys(readFile(save(fg[0])));
    ASSERT_FALSE(keys.empty());
    // Texts a setter accepts that once came back cut or opened a section.
    const std::string values[] = {
        std::string(255, 'L'),
        "C:\\images\\" + std::string(230, 'p') + ".raw",
        "[Port B]",
        "[Port A]",
        "[Kamerasektion]",
        " [Port B]",
        "[Port C]",
        "AktivePort",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 40));
        for (const std::string& key : keys) {
            const int32_t id = host().Fg_getParameterIdByName(fg[0], key.c_str());
            for (uint32_t port = 0; port < 2; ++port) {
                const std::string text = port == 0 ? value : value.substr(0, 200) + "+";
                ASSERT_EQ(host().Fg_setParameterWithType(fg[0], id, text.c_str(), port, korv::TypeText), 0) << key;
            }
        }
        const std::string path = save(fg[0]);
        ASSERT_EQ(host().Fg_loadConfig(fg[1], path.c_str()), 0);
        for (const std::string& key : keys) {
            const int32_t id = host().Fg_getParameterIdByName(fg[1], key.c_str());
            EXPECT_EQ(getText(fg[1], id, 0), value) << key;
            EXPECT_EQ(getText(fg[1], id, 1), value.substr(0, 200) + "+") << key;
        }
        EXPECT_EQ(readFile(save(fg[1])), readFile(path));
    }
}

TEST_P(HostileConfig, SectionWithAMultitudeOfKeysLoads) {
    const int32_t timeout = host().Fg_getParameterIdByName(fg[0], "FG_TIMEOUT");
    const int32_t value = 4321;
    ASSERT_EQ(host().Fg_setParameterWithType(fg[0], timeout, &value, 1, korv::TypeInt32), 0);
    std::string text = readFile(save(fg[0]));
    std::string junk;
    for (int i = 0; i < 300000; ++i) junk += "FG_JUNK_" + std::to_string(i) + "=" + std::to_string(i) + ";\r\n";
    const size_t portA = text.find("[Port A]\r\n");
    ASSERT_NE(portA, std::string::npos);
    text.insert(portA + 10, junk);
    const std::string path = scratch("many");
    writeFile(path, text);
    ASSERT_EQ(host().Fg_loadConfig(fg[1], path.c_str()), 0);
    int32_t back = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg[1], timeout, &back, 1, korv::TypeInt32), 0);
    EXPECT_EQ(back, value);
}

INSTANTIATE_TEST_SUITE_P(Applets, HostileConfig, ::testing::ValuesIn(test::hostileApplets()), test::appletParamName);

}  // namespace
