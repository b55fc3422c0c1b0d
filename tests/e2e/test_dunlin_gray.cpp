// What only dunlin shows, end to end through the stand-in host (the behaviour it shares
// with godwit and the other applets is tested by the shared suites over its facts): the
// gray object without white balance or table switch, its one 65536-entry table written in
// runs, and configuration files of its colour sibling.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"
#include "FieldParameter.h"
#include "TattlerApi.h"

namespace korv::test {
namespace {

using wrapper::FieldParameterRange;

constexpr uint32_t kBoard = 32;
constexpr uint32_t kEntries = 65536;
constexpr const char* kTable = "Device1_Process0_LookupTable_LookupTable_LUTcontent";

class Dunlin : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        host().simhost_resetBoards();
        tattler().clear();
    }
    void TearDown() override {
        AppletTest::TearDown();
        for (const auto& file : files) std::filesystem::remove(file);
    }

    int32_t lutValue() { return id("FG_LUT_VALUE"); }
    int32_t setRun(uint32_t valueType, uint32_t first, uint32_t count, uint32_t* values) {
        FieldParameterRange r{valueType, first, count, values};
        return host().Fg_setParameterWithType(fg, lutValue(), &r, 0, TypeFieldRange);
    }
    std::vector<uint32_t> table() {
        std::vector<uint32_t> values(kEntries, 0xdeadbeef);
        FieldParameterRange r{TypeUInt32, 0, kEntries, values.data()};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, lutValue(), &r, 0, TypeFieldRange), 0);
        return values;
    }
    std::string scratchFile(const std::string& text) {
        files.push_back(tempPath("dunlin-colour") + ".mcf");
        std::ofstream(files.back(), std::ios::binary) << text;
        return files.back();
    }
    std::vector<std::string> files;
};

TEST_P(Dunlin, ConstructorValuesWithoutDefaults) {
    ASSERT_NE(open(kBoard, 1), nullptr);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(getI32("FG_PIXELFORMAT"), 257);  // Mono8
    EXPECT_EQ(getI32("FG_FORMAT"), 3);         // FG_GRAY
    EXPECT_EQ(getI32("FG_WIDTH"), 1024);
    EXPECT_EQ(table(), std::vector<uint32_t>(kEntries, 0));
}

// The colour sibling's white balance, table switch and three tables are no parameters of
// dunlin: refused by name and by id, logged as unknown, and nothing reaches the design.
TEST_P(Dunlin, ColourAndSwitchParametersAreUnknown) {
    ASSERT_NE(open(kBoard, 1), nullptr);
    struct Case {
        const char* name;
        int32_t id;
        int32_t type;
    };
    const Case cases[] = {
        {"FG_LUT_ENABLE", 12030, TypeUInt32},       {"FG_SCALINGFACTOR_RED", 13000, TypeDouble},
        {"FG_SCALINGFACTOR_BLUE", 13010, TypeDouble}, {"FG_SCALINGFACTOR_GREEN", 13030, TypeDouble},
        {"FG_LUT_VALUE_RED", 300009, TypeFieldElement}, {"FG_LUT_VALUE_GREEN", 300010, TypeFieldElement},
        {"FG_LUT_VALUE_BLUE", 300011, TypeFieldElement},
    };
    host().simhost_clearLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host().Fg_getParameterIdByName(fg, c.name), err::InvalidParameter);
        alignas(8) unsigned char value[16] = {1};
        EXPECT_EQ(host().Fg_setParameterWithType(fg, c.id, value, 0, c.type), err::InvalidParameter);
        EXPECT_EQ(host().Fg_getParameterWithType(fg, c.id, value, 0, c.type), err::InvalidParameter);
        for (const char* way : {"set", "get"}) {
            const std::string text =
                std::string("|trying to ") + way + " unknown SDK parameter '" + std::to_string(c.id) + "' on process 0!";
            const auto found = tattler().find(text);
            ASSERT_EQ(found.size(), 1u) << text;
            EXPECT_EQ(found[0].level, 4u);
        }
        EXPECT_EQ(findNode(host().Fg_getParameterInfo(fg, 0), c.name), nullptr);
    }
    EXPECT_TRUE(host().log(SimAccessSet).empty());
}

// Runs of the one table: the whole table is one host call, and a run that would wrap
// past the end of the index space is refused before anything is cached or written.
TEST_P(Dunlin, TableRunsOfTheWholeIndexSpace) {
    ASSERT_NE(open(kBoard, 1), nullptr);
    std::vector<uint32_t> ramp(kEntries);
    for (uint32_t i = 0; i < kEntries; ++i) ramp[i] = kEntries - 1 - i;
    struct Case {
        const char* what;
        uint32_t first, count;
        int32_t code;
    };
    const Case cases[] = {
        {"whole table", 0, kEntries, 0},
        {"last entry", kEntries - 1, 1, 0},
        {"last entry and one more", kEntries - 1, 2, err::OutOfRange},
        {"first index that wraps with the count", 0xffffffffu, 2, err::OutOfRange},
        {"count that wraps with the first index", 2, 0xffffffffu, err::OutOfRange},
        {"both at the top", 0xffffffffu, 0xffffffffu, err::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = table();
        host().simhost_clearLog();
        // The values array holds the whole table: a refused run must not read it at all.
        EXPECT_EQ(setRun(TypeUInt32, c.first, c.count, ramp.data()), c.code);
        const auto writes = host().log(SimAccessSet);
        if (c.code != 0) {
            EXPECT_TRUE(writes.empty());
            EXPECT_EQ(table(), before);
            continue;
        }
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].name, std::string(kTable));
        EXPECT_EQ(std::string(writes[0].value),
                  "[" + std::to_string(c.first) + ".." + std::to_string(c.first + c.count) + ")");
        const auto after = table();
        for (uint32_t k = 0; k < c.count; ++k) ASSERT_EQ(after[c.first + k], ramp[k]) << k;
        EXPECT_EQ(host().designValue(kBoard, kTable, c.first + c.count - 1), std::to_string(ramp[c.count - 1]));
    }
}

// A file saved by the colour sibling (or edited by hand) may carry keys dunlin does not
// have: they are ignored. A colour pixel format in the file is refused by the setter, and
// the load with it, rather than left in the cache beside a design that never took it.
TEST_P(Dunlin, ColourKeysAndFormatsInAFile) {
    ASSERT_NE(openWithDefaults(kBoard), nullptr);
    const std::string saved = tempPath("dunlin-own") + ".mcf";
    files.push_back(saved);
    ASSERT_EQ(host().Fg_saveConfig(fg, saved.c_str()), 0);
    const std::string own = readFile(saved);
    EXPECT_EQ(own.find("FG_SCALINGFACTOR"), std::string::npos);
    EXPECT_EQ(own.find("FG_LUT_ENABLE"), std::string::npos);
    auto edited = [&](bool colourFormat) {
        std::string text = own;
        const std::string port = "[Port A]\r\n";
        text.insert(text.find(port) + port.size(),
                    "FG_SCALINGFACTOR_RED=2.5;\r\nFG_SCALINGFACTOR_BLUE=1.5;\r\nFG_SCALINGFACTOR_GREEN=1;\r\n"
                    "FG_LUT_ENABLE=1;\r\n");
        text.replace(text.find("FG_WIDTH=1024;"), 14, "FG_WIDTH=512;");
        if (colourFormat) text.replace(text.find("FG_PIXELFORMAT=257;"), 19, "FG_PIXELFORMAT=1025;");
        return scratchFile(text);
    };
    struct Case {
        bool colourFormat;
        int32_t code;
        int32_t width;
    };
    for (const Case& c : {Case{true, err::ConfigRejected, 1024}, Case{false, 0, 512}}) {
        SCOPED_TRACE(c.colourFormat ? "colour pixel format" : "colour keys only");
        const std::string path = edited(c.colourFormat);
        host().simhost_clearLog();
        EXPECT_EQ(host().Fg_loadConfig(fg, path.c_str()), c.code);
        EXPECT_EQ(getI32("FG_WIDTH"), c.width);
        EXPECT_EQ(getI32("FG_PIXELFORMAT"), 257);
        EXPECT_EQ(design("Buffer_0_PixelFormat"), "8");
        EXPECT_EQ(design("Buffer_0_XLength"), std::to_string(c.width));
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            EXPECT_EQ(std::string(e.name).find("WhiteBalance"), std::string::npos) << e.name;
            EXPECT_EQ(std::string(e.name).find("EnableLUT"), std::string::npos) << e.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Applet, Dunlin, ::testing::Values(&appletFacts("dunlin")), appletTestName);

}  // namespace
}  // namespace korv::test
