// Configuration files and GenApi XML of the framework, through the test applet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "GenApiCheck.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace err = korv::err;
using korv::TypeDouble;
using korv::TypeText;
using korv::TypeUInt32;
using korv::test::host;

namespace {

using korv::test::readFile;
using korv::test::writeFile;

// Parameter ids for Fg_setParameterWithType; in saved files they appear as FG_WIDTH, FG_GAIN,
// FG_MODE and FG_LABEL, in this order within each port section.
constexpr int32_t IdWidth = 100;
constexpr int32_t IdGain = 30001;
constexpr int32_t IdMode = 30002;
constexpr int32_t IdLabel = 30003;

// Each test gets a freshly opened board 0 of the korvtest applet; a second board, when a test
// opens one, is kept in other so that TearDown frees it too.
class Applet : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        fg = host().Fg_Init("korvtest", 0);
        ASSERT_NE(fg, nullptr);
    }
    void TearDown() override {
        // Frees each handle that is non-null; other stays null unless a test sets it.
        for (Fg_Struct* h : {fg, other})
            if (h) host().Fg_FreeGrabber(h);
    }
    // Sets the four parameters of one DMA channel, which a save writes as Port A for 0 and Port B
    // for 1. A failing ASSERT here returns only from this helper, so the calling test keeps
    // running.
    void setValues(Fg_Struct* h, uint32_t dma, uint32_t width, double gain, int32_t mode, const char* label) {
        ASSERT_EQ(host().Fg_setParameterWithType(h, IdWidth, &width, dma, TypeUInt32), 0);
        ASSERT_EQ(host().Fg_setParameterWithType(h, IdGain, &gain, dma, TypeDouble), 0);
        ASSERT_EQ(host().Fg_setParameterWithType(h, IdMode, &mode, dma, TypeUInt32), 0);
        ASSERT_EQ(host().Fg_setParameterWithType(h, IdLabel, label, dma, TypeText), 0);
    }
    Fg_Struct* fg = nullptr;
    Fg_Struct* other = nullptr;
};

// Saves two ports with distinct values and compares the whole file byte for byte: CRLF line ends,
// a header section, then one section per port with text in apostrophes. The gain 10/3 must appear
// as 3.33333333333, twelve significant digits, and an empty label as ''.
TEST_F(Applet, SavedFileHasTheExactLayout) {
    setValues(fg, 0, 256, 0.5, 1, "left cam");
    setValues(fg, 1, 4096, 10.0 / 3.0, 0, "");
    const std::string path = korv::test::tempPath("layout") + ".mcf";
    ASSERT_EQ(host().Fg_saveConfig(fg, path.c_str()), 0);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), 0);
    EXPECT_EQ(readFile(path),
              "[Kamerasektion]\r\n"
              "\r\n"
              "ConfigFileVersion=2.0;\r\n"
              "Hersteller='Korvane';\r\n"
              "Typ='korvtest';\r\n"
              "Version='1.0';\r\n"
              "LoadAppletId=0;\r\n"
              "AktivePort=0;\r\n"
              "\r\n"
              "[Port A]\r\n"
              "FG_WIDTH=256;\r\n"
              "FG_GAIN=0.5;\r\n"
              "FG_MODE=1;\r\n"
              "FG_LABEL='left cam';\r\n"
              "\r\n"
              "[Port B]\r\n"
              "FG_WIDTH=4096;\r\n"
              "FG_GAIN=3.33333333333;\r\n"
              "FG_MODE=0;\r\n"
              "FG_LABEL='';\r\n");
}

// Values saved from board 0 must arrive on board 1, checked per port: the width from port 1
// (1536), and the gain and label from port 0.
TEST_F(Applet, SaveAndLoadRoundTripOnAnotherBoard) {
    setValues(fg, 0, 512, 2.25, 1, "a b");
    setValues(fg, 1, 1536, 7.75, 0, "right");
    const std::string path = korv::test::tempPath("roundtrip") + ".mcf";
    ASSERT_EQ(host().Fg_saveConfig(fg, path.c_str()), 0);

    // Stored in other so TearDown frees it.
    other = host().Fg_Init("korvtest", 1);
    ASSERT_NE(other, nullptr);
    host().simhost_clearLog();
    ASSERT_EQ(host().Fg_loadConfig(other, path.c_str()), 0);
    EXPECT_EQ(host().Fg_getLastErrorNumber(other), 0);
    uint32_t width = 0;
    double gain = 0;
    char label[256];
    ASSERT_EQ(host().Fg_getParameterWithType(other, IdWidth, &width, 1, TypeUInt32), 0);
    ASSERT_EQ(host().Fg_getParameterWithType(other, IdGain, &gain, 0, TypeDouble), 0);
    ASSERT_EQ(host().Fg_getParameterWithType(other, IdLabel, label, 0, TypeText), 0);
    EXPECT_EQ(width, 1536u);
    EXPECT_EQ(gain, 2.25);
    EXPECT_STREQ(label, "a b");
    // The port-1 width must also be what designValue reports under both indices 1 and 0.
    EXPECT_EQ(host().designValue(1, "Device1_Process1_Buffer_Width"), "1536");
    EXPECT_EQ(host().designValue(0, "Device1_Process1_Buffer_Width"), "1536");
}

// The reference file comes from a board with default values, so the strings each case edits must
// be in it, such as FG_WIDTH=1024 under each port and an empty FG_LABEL in Port A; EXPECT_NE flags
// any that is not.
TEST_F(Applet, LoadRefusesBadFiles) {
    const std::string good = korv::test::tempPath("good") + ".mcf";
    ASSERT_EQ(host().Fg_saveConfig(fg, good.c_str()), 0);
    const std::string text = readFile(good);
    // Writes a copy of the good file under a new .mcf name, with the first occurrence of from
    // replaced by to.
    auto variant = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        const size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) changed.replace(at, from.size(), to);
        const std::string path = korv::test::tempPath("bad") + ".mcf";
        writeFile(path, changed);
        return path;
    };
    struct Case {
        std::string name;
        std::string path;
        int32_t result;
    };
    // The truncated case joins the Port A label line to the keys of Port B and drops the Port B
    // header; the header blank case adds a trailing space after the section name.
    const Case cases[] = {
        {"missing file", korv::test::tempPath("missing") + ".mcf", err::FileType},
        {"no .mcf in the name", variant("", ""), err::FileType},
        {"other applet", variant("Typ='korvtest'", "Typ='heron'"), err::ConfigRejected},
        {"type without apostrophes", variant("Typ='korvtest';", "Typ=korvtest;"), err::ConfigRejected},
        {"no vendor", variant("Hersteller", "Maker"), err::ConfigRejected},
        {"header blank", variant("[Kamerasektion]", "[Kamerasektion] "), err::ConfigRejected},
        {"key missing in its own section", variant("[Port A]\r\nFG_WIDTH=1024;\r\n", "[Port A]\r\n"),
         err::ConfigRejected},
        {"value refused", variant("[Port B]\r\nFG_WIDTH=1024;", "[Port B]\r\nFG_WIDTH=1000;"), err::ConfigRejected},
        {"truncated", variant("FG_LABEL='';\r\n\r\n[Port B]", "FG_LA"), err::ConfigRejected},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        // variant("", "") only copies the good file unchanged, so this case swaps in a .cfg copy
        // of the same text, and the refusal then rests on the name alone.
        if (c.name == "no .mcf in the name") {
            path = korv::test::tempPath("plain") + ".cfg";
            writeFile(path, text);
        }
        EXPECT_EQ(host().Fg_loadConfig(fg, path.c_str()), c.result) << c.name;
        EXPECT_EQ(host().Fg_getLastErrorNumber(fg), c.result) << c.name;
    }
    EXPECT_EQ(host().Fg_loadConfig(fg, nullptr), err::FileType);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::FileType);
}

// Names that must be refused with FileAccess: an upper-case .MCF, a directory whose name ends in
// .mcf, a file in a folder that does not exist, and a null name.
TEST_F(Applet, SaveRefusesBadNames) {
    const std::string dir = korv::test::tempPath("dir") + ".mcf";
    std::filesystem::create_directories(dir);
    for (const std::string& path : {korv::test::tempPath("cam") + ".MCF", dir, dir + "/missing/x.mcf"}) {
        EXPECT_EQ(host().Fg_saveConfig(fg, path.c_str()), err::FileAccess) << path;
        EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::FileAccess);
    }
    EXPECT_EQ(host().Fg_saveConfig(fg, nullptr), err::FileAccess);
    // The file type is looked for anywhere in the name.
    EXPECT_EQ(host().Fg_saveConfig(fg, (korv::test::tempPath("cam") + ".mcf.bak").c_str()), 0);
}

// Size negotiation: a null buffer yields the full length, including the terminating NUL. A smaller
// size, full - 1 or 0, is refused with BufferTooSmall and left as it was; exactly full succeeds.
TEST_F(Applet, XmlBufferProtocol) {
    uint64_t size = 0;
    ASSERT_EQ(host().Fg_getParameterInfoXML(fg, 0, nullptr, &size), 0);
    ASSERT_GT(size, 1u);
    const uint64_t full = size;
    std::string buffer(full, 'x');
    size = full - 1;
    EXPECT_EQ(host().Fg_getParameterInfoXML(fg, 0, buffer.data(), &size), err::BufferTooSmall);
    EXPECT_EQ(size, full - 1);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::BufferTooSmall);
    size = 0;
    EXPECT_EQ(host().Fg_getParameterInfoXML(fg, 0, buffer.data(), &size), err::BufferTooSmall);
    size = full;
    ASSERT_EQ(host().Fg_getParameterInfoXML(fg, 0, buffer.data(), &size), 0);
    EXPECT_EQ(size, full);
    EXPECT_EQ(buffer[full - 1], '\0');
    EXPECT_EQ(buffer.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>"), 0u);
    // Port 2 lies past the two ports used here, so it is refused even for a size query.
    EXPECT_EQ(host().Fg_getParameterInfoXML(fg, 2, nullptr, &size), err::InvalidPort);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::InvalidPort);
}

// For both ports, the XML must describe exactly the four features that Fg_getParameterInfo lists,
// as checkGenApiXml judges them; an empty list of complaints passes.
TEST_F(Applet, XmlOfEveryPortLoadsInAGenApiParser) {
    for (int32_t port = 0; port < 2; ++port) {
        uint64_t size = 0;
        ASSERT_EQ(host().Fg_getParameterInfoXML(fg, port, nullptr, &size), 0);
        std::string xml(size, '\0');
        ASSERT_EQ(host().Fg_getParameterInfoXML(fg, port, xml.data(), &size), 0);
        // Drops the terminating NUL counted in size.
        xml.resize(size - 1);
        const auto expected = korv::test::expectedFeatures(host().Fg_getParameterInfo(fg, port));
        EXPECT_EQ(expected.size(), 4u);
        EXPECT_EQ(korv::test::checkGenApiXml(xml, expected), std::vector<std::string>{}) << "port " << port;
        // The category tag is matched literally, including the two spaces before its closing
        // bracket.
        EXPECT_NE(xml.find("<Category Name='MiscMore'  >"), std::string::npos);
    }
}

}  // namespace
