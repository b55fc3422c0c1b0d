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
#include "TestPlatform.h"
#include "ValueTypes.h"
#include "simhost_test.h"
#include "hostile_support.h"

namespace err = korv::err;
namespace fs = std::filesystem;
namespace test = korv::test;
using test::host;
using test::readFile;
using test::writeFile;

namespace {

// Opens the applet under test on two boards. fg[0] is set and saved, fg[1] loads the saved files,
// and every scratch path is removed in TearDown.
class HostileConfig : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        for (uint32_t b = 0; b < 2; ++b) {
            // Boards 50 and 51 are separate, so both handles can be open at the same time.
            fg[b] = host().Fg_Init(GetParam().c_str(), 50 + b);
            ASSERT_NE(fg[b], nullptr);
        }
    }
    void TearDown() override {
        for (Fg_Struct* f : fg)
            if (f) host().Fg_FreeGrabber(f);
        // Each path that scratch() handed out is removed, whether or not a file was written there.
        for (const auto& file : files) fs::remove(file);
        host().simhost_clearSwitches();
    }
    std::string scratch(const std::string& stem, const std::string& extension = ".mcf") {
        // The path is recorded before it is returned, so TearDown cleans up even after a failed
        // assertion.
        files.push_back(test::tempPath(stem) + extension);
        return files.back();
    }
    std::string save(Fg_Struct* f, const std::string& stem = "saved") {
        const std::string path = scratch(stem);
        // EXPECT rather than ASSERT, so a failed save is reported and its path is still returned.
        EXPECT_EQ(host().Fg_saveConfig(f, path.c_str()), 0);
        return path;
    }
    // Keys of the first port section whose values are texts ('...').
    static std::vector<std::string> textKeys(const std::string& file) {
        std::vector<std::string> keys;
        // If "[Port B]" is absent, end is npos and substr clamps the length, so the rest of the
        // file is scanned.
        const size_t start = file.find("[Port A]");
        const size_t end = file.find("[Port B]");
        std::istringstream in(file.substr(start, end - start));
        // Matches only CRLF or LF lines of an upper-case key with a quoted value. The greedy .*
        // lets a value that holds quotes still match up to the final "';".
        static const std::regex textLine("^([A-Z0-9_]+)='.*';\r?$");
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_match(line, match, textLine)) keys.push_back(match[1]);
        return keys;
    }
    // The applet's camera ports: DMA indexes 0 .. ports - 1.
    uint32_t ports() const { return static_cast<uint32_t>(test::appletFacts(GetParam()).ports); }
    // Unsigned, so an applet with no ports would wrap to UINT32_MAX.
    uint32_t lastPort() const { return ports() - 1; }
    std::string getText(Fg_Struct* f, int32_t id, uint32_t port) {
        // 256 bytes hold a 255-character text plus its NUL, which is exactly the 255 'L' case.
        char buffer[256] = "?";
        EXPECT_EQ(host().Fg_getParameterWithType(f, id, buffer, port, korv::TypeText), 0);
        return buffer;
    }
    Fg_Struct* fg[2] = {nullptr, nullptr};
    std::vector<std::string> files;
};

TEST_P(HostileConfig, SavedTextsLoadBackAsSaved) {
    // Keys come from a save of fg[0], so only text parameters that appear in the Port A section
    // are exercised.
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
    // For each value, every text key is set on every port and then saved, loaded into fg[1] and
    // read back.
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 40));
        for (const std::string& key : keys) {
            const int32_t id = host().Fg_getParameterIdByName(fg[0], key.c_str());
            for (uint32_t port = 0; port < ports(); ++port) {
                // Other ports get the first 200 characters plus "+", so a loader that mixes up
                // sections shows up. 255 'L's become 200 'L's and "+", while "[Port B]" becomes
                // "[Port B]+".
                const std::string text = port == 0 ? value : value.substr(0, 200) + "+";
                ASSERT_EQ(host().Fg_setParameterWithType(fg[0], id, text.c_str(), port, korv::TypeText), 0) << key;
            }
        }
        const std::string path = save(fg[0]);
        ASSERT_EQ(host().Fg_loadConfig(fg[1], path.c_str()), 0);
        for (const std::string& key : keys) {
            const int32_t id = host().Fg_getParameterIdByName(fg[1], key.c_str());
            EXPECT_EQ(getText(fg[1], id, 0), value) << key;
            for (uint32_t port = 1; port < ports(); ++port)
                EXPECT_EQ(getText(fg[1], id, port), value.substr(0, 200) + "+") << key;
        }
        // Saving the loaded handle must reproduce the loaded file byte for byte.
        EXPECT_EQ(readFile(save(fg[1])), readFile(path));
    }
}

// The file with the line of `key` in a port's section replaced by key "=" line; empty
// when the file has no such key.
std::string withLine(const std::string& file, uint32_t port, const std::string& key, const std::string& line) {
    // Port 0 selects the Port A section and every other port selects Port B; the file must use
    // CRLF line ends.
    const size_t section = file.find(port == 0 ? "[Port A]\r\n" : "[Port B]\r\n");
    if (section == std::string::npos) return {};
    // The leading "\r\n" anchors the key at the start of a line, so FG_WIDTH does not match inside
    // a longer key ending in FG_WIDTH.
    const size_t at = file.find("\r\n" + key + "=", section);
    if (at == std::string::npos) return {};
    // The key's line must end in CRLF; otherwise end is npos and the final substr throws.
    const size_t end = file.find("\r\n", at + 2);
    // For example, "\r\nFG_WIDTH=1024;\r\n" with the line "512" becomes "\r\nFG_WIDTH=512\r\n".
    return file.substr(0, at + 2) + key + "=" + line + file.substr(end);
}

TEST_P(HostileConfig, DamagedValuesAreRefusedAndChangeNothing) {
    const std::string good = readFile(save(fg[0], "good"));
    // fg[1] first loads an unchanged save, so "before" is a state reached by loading, which each
    // refused load must leave as it is.
    ASSERT_EQ(host().Fg_loadConfig(fg[1], save(fg[0], "again").c_str()), 0);
    const std::string before = readFile(save(fg[1], "before"));
    struct Case {
        const char* key;
        const char* line;  // what follows "=" on the key's line
    };
    const Case cases[] = {
        // Values that loading only caches, outside their parameter's rule.
        {"FG_PROCESSING_GAIN", "nan;"}, {"FG_PROCESSING_GAIN", "inf;"}, {"FG_PROCESSING_GAIN", "-inf;"},
        {"FG_PROCESSING_GAIN", "65537;"}, {"FG_PROCESSING_GAIN", "-1;"}, {"FG_PROCESSING_GAIN", "1e999;"},
        {"FG_PROCESSING_GAMMA", "nan;"}, {"FG_PROCESSING_GAMMA", "1001;"}, {"FG_PROCESSING_OFFSET", "2;"},
        {"FG_PROCESSING_OFFSET", "-nan;"}, {"FG_PROCESSING_INVERT", "2;"}, {"FG_PROCESSING_INVERT", "-1;"},
        {"FG_LUT_CUSTOM_FILE", "'a;b';"}, {"FG_LUT_CUSTOM_FILE", "'it's';"}, {"FG_LUT_CUSTOM_FILE", "'abc;"},
        {"FG_LUT_CUSTOM_FILE", "abc;"}, {"FG_LUT_CUSTOM_FILE", ";"}, {"FG_LUT_CUSTOM_FILE", "'tab\there';"},
        {"FG_CAMERASIMULATOR_WIDTH", "0;"}, {"FG_CAMERASIMULATOR_WIDTH", "-5;"},
        {"FG_CAMERASIMULATOR_WIDTH", "999999;"}, {"FG_CAMERASIMULATOR_WIDTH", "4294967297;"},
        {"FG_CAMERASIMULATOR_LINE_GAP", "-1;"}, {"FG_CAMERASIMULATOR_LINE_GAP", "999999;"},
        {"FG_CAMERASIMULATOR_HEIGHT", "0;"}, {"FG_CAMERASIMULATOR_HEIGHT", "70000;"},
        {"FG_CAMERASIMULATOR_FRAME_GAP", "-3;"}, {"FG_CAMERASIMULATOR_FRAME_GAP", "70000;"},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "nan;"}, {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "5000;"},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "0;"}, {"FG_CAMERASIMULATOR_LINERATE", "nan;"},
        {"FG_CAMERASIMULATOR_LINERATE", "inf;"}, {"FG_CAMERASIMULATOR_LINERATE", "0;"},
        {"FG_CAMERASIMULATOR_LINERATE", "0.01;"}, {"FG_CAMERASIMULATOR_FRAMERATE", "nan;"},
        {"FG_CAMERASIMULATOR_FRAMERATE", "0;"}, {"FG_CAMERASIMULATOR_FRAMERATE", "-1;"},
        {"FG_CAMERASIMULATOR_FRAMERATE", "inf;"},
        // Empty, cut or trailing text: no value, not 0 or its first digits.
        {"FG_WIDTH", ";"}, {"FG_WIDTH", " ;"}, {"FG_WIDTH", "2,5;"}, {"FG_WIDTH", "512abc;"}, {"FG_WIDTH", "512"},
        {"FG_WIDTH", "512;junk"}, {"FG_WIDTH", "512;;"}, {"FG_WIDTH", "0x200;"}, {"FG_WIDTH", "+-512;"},
        {"FG_TIMEOUT", "1e3;"}, {"FG_TIMEOUT", "99999999999;"}, {"FG_SCALINGFACTOR_RED", "1,5;"},
        {"FG_SCALINGFACTOR_RED", "nan;"}, {"FG_SCALINGFACTOR_RED", ";"}, {"FG_DEBUGFILE", "'a"},
    };
    // Counts the cases whose key exists in this applet; the check after the loop fails if none
    // did.
    int tried = 0;
    for (const Case& c : cases) {
        for (uint32_t port = 0; port < ports(); ++port) {
            const std::string damaged = withLine(good, port, c.key, c.line);
            if (damaged.empty()) continue;  // not a key of this applet
            ++tried;
            const std::string path = scratch("damaged");
            writeFile(path, damaged);
            // Clearing the log first lets an empty set log prove that the refused load wrote
            // nothing to the design.
            host().simhost_clearLog();
            EXPECT_EQ(host().Fg_loadConfig(fg[1], path.c_str()), err::ConfigRejected) << c.key << "=" << c.line;
            EXPECT_EQ(host().Fg_getLastErrorNumber(fg[1]), err::ConfigRejected) << c.key;
            EXPECT_TRUE(host().log(SimAccessSet).empty()) << c.key << "=" << c.line << " reached the design";
            // A fresh save must equal "before", so the refused load changed no cached value
            // either.
            EXPECT_EQ(readFile(save(fg[1], "after")), before) << c.key << "=" << c.line;
        }
    }
    EXPECT_GT(tried, 0);
    // The values those keys had still load.
    const std::string path = scratch("undamaged");
    writeFile(path, good);
    // The undamaged file still loads, so each refusal above came from the damaged line alone.
    EXPECT_EQ(host().Fg_loadConfig(fg[1], path.c_str()), 0);
}

TEST_P(HostileConfig, ResultAndLastErrorAgree) {
    const std::string folder = scratch("folder");
    fs::create_directories(folder);
    // A named pipe at a scratch path; created() confirms that the platform made it.
    const test::PipeFile fifo(scratch("pipe"));
    ASSERT_TRUE(fifo.created());
    const std::string pipe = fifo.path();
    const std::string plain = scratch("plain", ".cfg");
    writeFile(plain, readFile(save(fg[0])));
    const std::string other = scratch("other");
    // A readable file naming an applet that does not exist is refused with ConfigRejected. The
    // path cases above, including a valid save under a .cfg name, get FileType.
    writeFile(other, "[Kamerasektion]\r\nHersteller='x';\r\nTyp='no such applet';\r\nAktivePort=0;\r\n");
    struct Case {
        const char* what;
        const char* path;
        int32_t code;
    };
    // Registered but never written, so the path names no file.
    const std::string missing = scratch("missing");
    // The c_str() pointers stay valid because the strings outlive the cases array.
    const Case cases[] = {
        {"missing", missing.c_str(), err::FileType},   {"directory", folder.c_str(), err::FileType},
        {"pipe", pipe.c_str(), err::FileType},         {"no .mcf", plain.c_str(), err::FileType},
        {"null", nullptr, err::FileType},              {"other applet", other.c_str(), err::ConfigRejected},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host().Fg_loadConfig(fg[1], c.path), c.code) << c.what;
        EXPECT_EQ(host().Fg_getLastErrorNumber(fg[1]), c.code) << c.what;
    }
    fs::remove(folder);
}

TEST_P(HostileConfig, SectionWithAMultitudeOfKeysLoads) {
    const int32_t timeout = host().Fg_getParameterIdByName(fg[0], "FG_TIMEOUT");
    const int32_t value = 4321;
    // The value goes on the last port, so reading it back proves parsing got past the junk; with
    // one port it sits in Port A after the junk.
    ASSERT_EQ(host().Fg_setParameterWithType(fg[0], timeout, &value, lastPort(), korv::TypeInt32), 0);
    std::string text = readFile(save(fg[0]));
    std::string junk;
    // Adds 300000 unknown keys, such as "FG_JUNK_7=7;\r\n".
    for (int i = 0; i < 300000; ++i) junk += "FG_JUNK_" + std::to_string(i) + "=" + std::to_string(i) + ";\r\n";
    const size_t portA = text.find("[Port A]\r\n");
    ASSERT_NE(portA, std::string::npos);
    // "[Port A]\r\n" is 10 characters, so the junk starts the section right after its header.
    text.insert(portA + 10, junk);
    const std::string path = scratch("many");
    writeFile(path, text);
    // The load must succeed, so unknown keys do not cause a refusal.
    ASSERT_EQ(host().Fg_loadConfig(fg[1], path.c_str()), 0);
    int32_t back = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg[1], timeout, &back, lastPort(), korv::TypeInt32), 0);
    EXPECT_EQ(back, value);
}

// One instance per applet from hostileApplets(), named by appletParamName.
INSTANTIATE_TEST_SUITE_P(Applets, HostileConfig, ::testing::ValuesIn(test::hostileApplets()), test::appletParamName);

}  // namespace
