// Custom lookup-table files as a hostile user meets them: a file that is not whole and
// well formed is refused with -5001 and leaves the tables, the design and the LUT type
// as they were; a file the applet wrote loads, and so does a whole shorter or longer table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "FieldParameter.h"
#include "HostApi.h"
#include "ValueTypes.h"
#include "hostile_support.h"
#include "simhost_test.h"

namespace err = korv::err;
namespace fs = std::filesystem;
namespace test = korv::test;
using korv::wrapper::FieldParameterElement;
using korv::wrapper::FieldParameterRange;
using test::host;
using test::readFile;
using test::writeFile;

namespace {

constexpr int32_t kLutTypeCustom = 0;
constexpr int32_t kLutTypeProcessing = 3;

std::string replaced(std::string text, const std::string& from, const std::string& to, size_t after = 0) {
    const size_t at = text.find(from, after);
    if (at == std::string::npos) return {};
    return text.replace(at, from.size(), to);
}

class HostileLut : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        fg = host().Fg_InitEx(GetParam().c_str(), 37, 0);
        ASSERT_NE(fg, nullptr);
        for (const char* name : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE", "FG_LUT_VALUE"}) {
            const int32_t id = host().Fg_getParameterIdByName(fg, name);
            if (id > 0) channels.push_back(id);
        }
        int32_t bits = 0;
        ASSERT_EQ(host().Fg_getParameterWithType(fg, id("FG_LUT_IN_BITS"), &bits, 0, korv::TypeInt32), 0);
        size = uint32_t{1} << bits;
        ASSERT_FALSE(channels.empty());
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        for (const auto& file : files) fs::remove(file);
    }
    int32_t id(const char* name) { return host().Fg_getParameterIdByName(fg, name); }
    int32_t setInt(const char* name, int32_t value) {
        return host().Fg_setParameterWithType(fg, id(name), &value, 0, korv::TypeInt32);
    }
    int32_t getInt(const char* name) {
        int32_t value = -1;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(name), &value, 0, korv::TypeInt32), 0);
        return value;
    }
    int32_t setText(const char* name, const std::string& text) {
        return host().Fg_setParameterWithType(fg, id(name), text.c_str(), 0, korv::TypeText);
    }
    std::string getText(const char* name) {
        char buffer[256] = "?";
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(name), buffer, 0, korv::TypeText), 0);
        return buffer;
    }
    std::vector<std::vector<uint32_t>> tables() {
        std::vector<std::vector<uint32_t>> all;
        for (int32_t channel : channels) {
            std::vector<uint32_t> values(size);
            FieldParameterRange range{korv::TypeUInt32, 0, size, values.data()};
            EXPECT_EQ(host().Fg_getParameterWithType(fg, channel, &range, 0, korv::TypeFieldRange), 0);
            all.push_back(std::move(values));
        }
        return all;
    }
    std::string scratch(const std::string& stem) {
        files.push_back(test::tempPath(stem) + ".lut");
        return files.back();
    }
    // Design writes of lookup-table contents that the host accepted since the log was cleared.
    size_t tableWrites() {
        size_t n = 0;
        for (const SimLogEntry& e : host().log(SimAccessSet))
            if (e.result == 0 && std::string(e.name).find("LUTcontent") != std::string::npos) ++n;
        return n;
    }

    Fg_Struct* fg = nullptr;
    std::vector<int32_t> channels;
    uint32_t size = 0;
    std::vector<std::string> files;
};

TEST_P(HostileLut, DamagedFilesAreRefusedAndChangeNothing) {
    // Distinct tables, written by the applet itself.
    for (size_t k = 0; k < channels.size(); ++k) {
        FieldParameterElement element{static_cast<uint32_t>(7 + k), 5};
        ASSERT_EQ(host().Fg_setParameterWithType(fg, channels[k], &element, 0, korv::TypeFieldElement), 0);
    }
    const std::string own = scratch("own");
    ASSERT_EQ(setText("FG_LUT_SAVE_FILE", own), 0);
    const auto saved = tables();
    const std::string good = readFile(own);
    ASSERT_FALSE(good.empty());
    // Processing tables that differ from the file's.
    const double gain = 0.5;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, id("FG_PROCESSING_GAIN"), &gain, 0, korv::TypeDouble), 0);
    const auto before = tables();
    ASSERT_NE(before, saved);

    const size_t firstSection = good.find("\r\n[");
    const size_t lastSection = good.rfind("\r\n[");
    const std::string count = "nrOfElements=" + std::to_string(size) + ";";
    const std::string random = [] {
        std::mt19937 generator(9);
        std::string bytes;
        for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(generator() & 0xFF);
        return bytes;
    }();
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"random bytes", random},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut in the last row", good.substr(0, good.size() - 4)},
        {"last section missing", good.substr(0, lastSection + 2)},
        {"no section line", replaced(good, good.substr(firstSection + 2, good.find("\r\n", firstSection + 2) -
                                                                              firstSection - 2), "")},
        {"count missing", replaced(good, count + "\r\n", "")},
        {"count one less", replaced(good, count, "nrOfElements=" + std::to_string(size - 1) + ";")},
        {"count one more", replaced(good, count, "nrOfElements=" + std::to_string(size + 1) + ";")},
        {"count zero", replaced(good, count, "nrOfElements=0;")},
        {"count not a number", replaced(good, count, "nrOfElements=all;")},
        {"row missing", replaced(good, "\r\n5,", "\r\nx", firstSection)},
        {"row repeated", replaced(good, "\r\n6,", "\r\n5,7;\r\n6,", firstSection)},
        {"row not a number", replaced(good, "\r\n5,", "\r\n5,x", firstSection)},
        {"row with trailing text", replaced(good, ";\r\n6,", ";x\r\n6,", firstSection)},
        {"rows swapped", replaced(good, "\r\n5,", "\r\n6,", firstSection)},
        {"row beyond the count", good + "\r\n" + std::to_string(size) + ",0;\r\n"},
        {"section repeated", good + good.substr(lastSection)},
        // Rows under a section that is no table belong to none.
        {"rows moved under another section", replaced(good, "\r\n5,", "\r\n[alpha]\r\n5,", lastSection)},
        {"NUL in a row", replaced(good, "\r\n5,", std::string("\r\n5\0,", 5), firstSection)},
        {"lone carriage returns", [&] {
             std::string text = good;
             for (char& c : text)
                 if (c == '\n') c = ' ';
             return text;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.content.empty() && std::string(c.what) != "empty");
        const std::string path = scratch("damaged");
        writeFile(path, c.content);
        // Switching to the file: refused, the type stays processing.
        ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", path), 0);
        host().simhost_clearLog();
        EXPECT_EQ(setInt("FG_LUT_TYPE", kLutTypeCustom), err::FileAccess);
        EXPECT_EQ(getInt("FG_LUT_TYPE"), kLutTypeProcessing);
        EXPECT_EQ(tableWrites(), 0u);
        EXPECT_EQ(tables(), before);
        // Naming the file while custom: refused, the name and tables stay.
        ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", ""), 0);
        ASSERT_EQ(setInt("FG_LUT_TYPE", kLutTypeCustom), 0);
        host().simhost_clearLog();
        EXPECT_EQ(setText("FG_LUT_CUSTOM_FILE", path), err::FileAccess);
        EXPECT_EQ(getText("FG_LUT_CUSTOM_FILE"), "");
        EXPECT_EQ(tableWrites(), 0u);
        EXPECT_EQ(tables(), before);
        ASSERT_EQ(setInt("FG_LUT_TYPE", kLutTypeProcessing), 0);
    }

    // The applet's own file loads as saved.
    ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", own), 0);
    ASSERT_EQ(setInt("FG_LUT_TYPE", kLutTypeCustom), 0);
    EXPECT_EQ(tables(), saved);
}

// A whole file of fewer rows than the table changes those entries only; one of more rows
// (a colour file of 20480 rows into 16384-entry tables) gives the table its first rows,
// whatever the rows beyond it hold.
TEST_P(HostileLut, WholeFilesOfOtherLengthsLoadTheirFirstRows) {
    const double gain = 0.5;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, id("FG_PROCESSING_GAIN"), &gain, 0, korv::TypeDouble), 0);
    const auto before = tables();
    const std::string own = scratch("own");
    ASSERT_EQ(setText("FG_LUT_SAVE_FILE", own), 0);
    const std::string full = readFile(own);
    for (const uint32_t rows : {100u, size + size / 4}) {
        SCOPED_TRACE(rows);
        const uint32_t taken = std::min(rows, size);
        // Every section with `rows` rows and its count saying so; entries 50 and the last
        // one taken get values of their own, rows beyond the table a value in range of
        // their own (a value out of range there refuses the file, as in any row).
        std::string text;
        size_t section = 0;
        size_t at = 0;
        auto endSection = [&] {
            for (uint32_t i = size; i < rows; ++i) text += std::to_string(i) + ",3;\r\n";
        };
        while (at < full.size()) {
            size_t end = full.find("\r\n", at);
            end = end == std::string::npos ? full.size() : end + 2;
            std::string line = full.substr(at, end - at);
            at = end;
            if (line.rfind("[", 0) == 0 && section++ > 0) endSection();
            const size_t comma = line.find(',');
            if (comma != std::string::npos) {
                const uint32_t index = static_cast<uint32_t>(std::stoul(line.substr(0, comma)));
                if (index >= rows) continue;
                if (index == 50) line = "50," + std::to_string(1000 + section) + ";\r\n";
                if (index == taken - 1) line = std::to_string(index) + "," + std::to_string(2000 + section) + ";\r\n";
            }
            text += line.rfind("nrOfElements=", 0) == 0 ? "nrOfElements=" + std::to_string(rows) + ";\r\n" : line;
        }
        endSection();
        ASSERT_EQ(section, channels.size());
        const std::string path = scratch("length");
        writeFile(path, text);
        ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", path), 0);
        host().simhost_clearLog();
        ASSERT_EQ(setInt("FG_LUT_TYPE", kLutTypeCustom), 0);
        EXPECT_EQ(tableWrites(), channels.size());
        const auto after = tables();
        for (size_t k = 0; k < channels.size(); ++k) {
            std::vector<uint32_t> expected = before[k];
            expected[50] = static_cast<uint32_t>(1001 + k);
            expected[taken - 1] = static_cast<uint32_t>(2001 + k);
            EXPECT_EQ(after[k], expected) << k;
        }
        ASSERT_EQ(setInt("FG_LUT_TYPE", kLutTypeProcessing), 0);
        ASSERT_EQ(tables(), before);
    }
}

// Port 0's design tables, in the order of the channels: read through the host's store.
// Every 97th entry from entry 3 on (the one changed by hand).
std::vector<std::vector<uint32_t>> designTables(uint32_t board, const std::vector<std::string>& names, uint32_t size) {
    std::vector<std::vector<uint32_t>> all;
    for (const std::string& name : names) {
        std::vector<uint32_t> values;
        for (uint32_t i = 3; i < size; i += 97) values.push_back(static_cast<uint32_t>(std::stoul(host().designValue(board, name, i))));
        all.push_back(std::move(values));
    }
    return all;
}

std::vector<std::vector<uint32_t>> sampled(const std::vector<std::vector<uint32_t>>& tables) {
    std::vector<std::vector<uint32_t>> all;
    for (const auto& table : tables) {
        std::vector<uint32_t> values;
        for (size_t i = 3; i < table.size(); i += 97) values.push_back(table[i]);
        all.push_back(std::move(values));
    }
    return all;
}

TEST_P(HostileLut, FailedConfigurationLoadRestoresTheReplacedTables) {
    // Files A and B with different tables.
    const std::string fileA = scratch("a");
    const std::string fileB = scratch("b");
    for (const auto& [gain, file] : {std::pair{0.25, fileA}, std::pair{0.75, fileB}}) {
        ASSERT_EQ(host().Fg_setParameterWithType(fg, id("FG_PROCESSING_GAIN"), &gain, 0, korv::TypeDouble), 0);
        ASSERT_EQ(setText("FG_LUT_SAVE_FILE", file), 0);
    }
    const std::string contentB = readFile(fileB);

    // A configuration asking for A's tables, with a last key that its setter refuses.
    ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", fileA), 0);
    host().simhost_clearLog();
    ASSERT_EQ(setInt("FG_LUT_TYPE", kLutTypeCustom), 0);
    std::vector<std::string> names;  // the design's tables of port 0, in channel order
    for (const SimLogEntry& e : host().log(SimAccessSet)) names.push_back(e.name);
    ASSERT_EQ(names.size(), channels.size());
    const std::string config = test::tempPath("config") + ".mcf";
    files.push_back(config);
    ASSERT_EQ(host().Fg_saveConfig(fg, config.c_str()), 0);
    std::string text = readFile(config);
    text = text.substr(0, text.rfind("=", text.rfind(";\r\n"))) + "=-2147483648;\r\n";
    writeFile(config, text);

    // Once with B gone from disk, once with B's file changed since it was loaded.
    for (bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "file gone" : "file changed");
        // In use: B's tables, one entry changed by hand.
        writeFile(fileB, contentB);
        ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", fileB), 0);
        FieldParameterElement element{4242, 3};
        ASSERT_EQ(host().Fg_setParameterWithType(fg, channels[0], &element, 0, korv::TypeFieldElement), 0);
        const auto before = tables();
        ASSERT_EQ(designTables(37, names, size), sampled(before));
        if (gone) fs::remove(fileB);
        else writeFile(fileB, readFile(fileA));

        EXPECT_EQ(host().Fg_loadConfig(fg, config.c_str()), err::ConfigRejected);
        EXPECT_EQ(getInt("FG_LUT_TYPE"), kLutTypeCustom);
        EXPECT_EQ(getText("FG_LUT_CUSTOM_FILE"), fileB);
        EXPECT_EQ(tables(), before);
        EXPECT_EQ(designTables(37, names, size), sampled(before));
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, HostileLut, ::testing::ValuesIn(test::hostileApplets()), test::appletParamName);

}  // namespace
