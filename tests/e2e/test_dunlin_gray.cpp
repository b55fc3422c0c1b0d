// What only dunlin shows, end to end through the stand-in host (the behaviour it shares
// with godwit and the other applets is tested by the shared suites over its facts): the
// gray object without white balance or table switch, its one 65536-entry table written in
// runs, and configuration files of its colour sibling.
#include <algorithm>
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

// Runs of the one table. A run is checked whole (place, value type, every value, in that
// order) before anything is cached or written, and its place cannot wrap past the index
// space; an accepted run reaches the design in one host call; a run the design refuses
// leaves the cache as it was and is written back with its old entries.
TEST_P(Dunlin, TableRuns) {
    ASSERT_NE(open(kBoard, 1), nullptr);
    constexpr uint32_t kKeep = 0xffffffffu;  // the run's own last value
    struct Case {
        const char* what;
        uint32_t valueType, first, count;
        uint32_t lastValue;  // replaces the run's last value unless kKeep
        int32_t failures;    // design writes the host refuses with -97
        int32_t code;
        size_t writes;  // design writes seen
    };
    const Case cases[] = {
        {"whole table", TypeUInt32, 0, kEntries, kKeep, 0, 0, 1},
        {"last entry at the top value", TypeUInt32, kEntries - 1, 1, 0xffff, 0, 0, 1},
        {"signed values", TypeInt32, 100, 3, 7, 0, 0, 1},
        {"empty run still written", TypeUInt32, 0, 0, kKeep, 0, 0, 1},
        {"last entry and one more", TypeUInt32, kEntries - 1, 2, kKeep, 0, err::OutOfRange, 0},
        {"first index past the table", TypeUInt32, kEntries, 1, kKeep, 0, err::OutOfRange, 0},
        {"count above the table", TypeUInt32, 0, kEntries + 1, kKeep, 0, err::OutOfRange, 0},
        {"first index that wraps with the count", TypeUInt32, 0xffffffffu, 2, kKeep, 0, err::OutOfRange, 0},
        {"count that wraps with the first index", TypeUInt32, 2, 0xffffffffu, kKeep, 0, err::OutOfRange, 0},
        {"both at the top", TypeUInt32, 0xffffffffu, 0xffffffffu, kKeep, 0, err::OutOfRange, 0},
        {"last value above 0xFFFF", TypeUInt32, 10, 20, 0x10000, 0, err::OutOfRange, 0},
        {"a negative signed value", TypeInt32, 0, kEntries, 0xfffffffeu, 0, err::OutOfRange, 0},
        {"64-bit values", TypeInt64, 0, 4, kKeep, 0, err::InvalidParameter, 0},
        {"doubles", TypeDouble, 0, 4, kKeep, 0, err::InvalidParameter, 0},
        {"the range code as value type", TypeFieldRange, 0, 4, kKeep, 0, err::InvalidParameter, 0},
        // The first failing check decides.
        {"bad place before bad value type", TypeInt64, kEntries - 1, 2, kKeep, 0, err::OutOfRange, 0},
        {"bad value type before bad value", TypeDouble, 0, 4, 0x10000, 0, err::InvalidParameter, 0},
        // Refused by the design: the old entries go back to the cache and the design.
        {"design refuses", TypeUInt32, 1000, 500, kKeep, 1, -97, 2},
        {"design refuses the whole table", TypeUInt32, 0, kEntries, kKeep, 1, -97, 2},
        {"design refuses the old entries too", TypeUInt32, kEntries - 8, 8, kKeep, 2, -97, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = table();
        // Every value of a run differs from the entry it replaces. The array holds one
        // table: a refused run must not read past it.
        std::vector<uint32_t> values(kEntries);
        for (uint32_t k = 0; k < kEntries; ++k) {
            const uint64_t i = uint64_t{c.first} + k;
            values[k] = i < kEntries ? (before[i] + 1) & 0xffff : k;
        }
        if (c.lastValue != kKeep && c.count > 0) values[std::min(c.count, kEntries) - 1] = c.lastValue;
        if (c.failures) host().simhost_failAccess(kTable, SimAccessSet, -97, c.failures);
        host().simhost_clearLog();
        EXPECT_EQ(setRun(c.valueType, c.first, c.count, values.data()), c.code);
        host().simhost_failAccess(kTable, SimAccessSet, 0, 0);
        const auto writes = host().log(SimAccessSet);
        const auto after = table();
        ASSERT_EQ(writes.size(), c.writes);
        const std::string run = "[" + std::to_string(c.first) + ".." + std::to_string(c.first + c.count) + ")";
        for (const SimLogEntry& w : writes) {
            EXPECT_EQ(w.name, std::string(kTable));
            EXPECT_EQ(std::string(w.value), run);
            EXPECT_EQ(w.type, TypeFieldRange);
            EXPECT_EQ(w.dma, 0u);
        }
        if (c.code != 0) {
            EXPECT_EQ(after, before);
            if (c.writes) {
                EXPECT_EQ(writes[0].result, c.code);
                EXPECT_EQ(writes[1].result, c.failures > 1 ? c.code : 0);
                for (uint32_t i : {c.first, c.first + c.count - 1})
                    EXPECT_EQ(host().designValue(kBoard, kTable, i), std::to_string(before[i])) << i;
            }
            continue;
        }
        for (uint32_t i = 0; i < kEntries; ++i) {
            const bool inRun = i >= c.first && i - c.first < c.count;
            ASSERT_EQ(after[i], inRun ? values[i - c.first] : before[i]) << i;
        }
        if (c.count) {
            EXPECT_EQ(host().designValue(kBoard, kTable, c.first), std::to_string(values[0]));
            EXPECT_EQ(host().designValue(kBoard, kTable, c.first + c.count - 1), std::to_string(values[c.count - 1]));
        }
    }
    // A null array with entries is no run; without entries it is an empty one.
    host().simhost_clearLog();
    EXPECT_EQ(setRun(TypeUInt32, 0, 4, nullptr), err::OutOfRange);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
}

// A whole table written in one run saves to a file of 65536 rows; a configuration that
// names that file brings the table to another board's cache and design in one write.
TEST_P(Dunlin, WholeTableThroughFiles) {
    ASSERT_NE(open(kBoard, 1), nullptr);
    std::vector<uint32_t> values(kEntries);
    for (uint32_t i = 0; i < kEntries; ++i) values[i] = (i * 7919u) & 0xffff;
    ASSERT_EQ(setRun(TypeUInt32, 0, kEntries, values.data()), 0);
    files.push_back(tempPath("dunlin-table") + ".lut");
    const std::string lutFile = files.back();
    ASSERT_EQ(setText("FG_LUT_SAVE_FILE", lutFile), 0);
    const std::string text = readFile(lutFile);
    EXPECT_NE(text.find("[gray]\r\n\r\nid=3;\r\nnrOfElements=65536;\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1,7919;\r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n65535," + std::to_string(values.back()) + ";\r\n"));
    ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", lutFile), 0);
    ASSERT_EQ(setInt("FG_LUT_TYPE", 0), 0);  // LUT_TYPE_CUSTOM
    files.push_back(tempPath("dunlin-table") + ".mcf");
    const std::string config = files.back();
    ASSERT_EQ(host().Fg_saveConfig(fg, config.c_str()), 0);

    ASSERT_NE(openWithDefaults(kBoard + 1), nullptr);
    ASSERT_NE(table(), values);
    host().simhost_clearLog();
    ASSERT_EQ(host().Fg_loadConfig(fg, config.c_str()), 0);
    std::vector<std::string> tableWrites;
    for (const SimLogEntry& e : host().log(SimAccessSet))
        if (std::string(e.name) == kTable) tableWrites.push_back(e.value);
    EXPECT_EQ(tableWrites, std::vector<std::string>{"[0..65536)"});
    EXPECT_EQ(table(), values);
    for (uint32_t i : {0u, 1u, 4096u, 65534u, 65535u})
        EXPECT_EQ(host().designValue(kBoard + 1, kTable, i), std::to_string(values[i])) << i;
    EXPECT_EQ(getI32("FG_LUT_TYPE"), 0);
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
