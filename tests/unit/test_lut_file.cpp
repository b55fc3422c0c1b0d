// Lookup-table files: exact bytes written, rows matched exactly inside their own
// section, element counts capped before allocation, failed writes reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "LutFile.h"
#include "TestPlatform.h"

namespace fs = std::filesystem;
using korv::wrapper::LutChannel;
using korv::wrapper::LutFile;

namespace {

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("KORV_TEST_TMP");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::path(base != nullptr && *base != '\0' ? base : fs::temp_directory_path()) /
                korv::test::uniqueName("korv_lut_" + std::string(info != nullptr ? info->name() : "x"));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Binary mode keeps every CR byte, which the exact-layout checks depend on; a file that cannot be
// opened gives an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeAll(const std::string& path, const std::string& content) {
    // Binary mode writes the content byte for byte, so LF-only, CR LF and NUL cases reach the
    // reader unchanged.
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Builds a channel whose count always equals its number of values, so the writers see a consistent
// table; format and number keep their defaults.
LutChannel channel(int32_t id, std::vector<int32_t> values) {
    LutChannel c;
    c.id = id;
    c.nrOfElements = static_cast<uint32_t>(values.size());
    c.values = std::make_unique<int32_t[]>(values.size());
    std::copy(values.begin(), values.end(), c.values.get());
    return c;
}

std::vector<int32_t> valuesOf(const LutChannel& c) {
    // A channel without values reads as empty whatever its count says, which is how the tests
    // check that a read left no table.
    if (c.values == nullptr) return {};
    return std::vector<int32_t>(c.values.get(), c.values.get() + c.nrOfElements);
}

}  // namespace

// Each section is its name, a blank line, the four keys and one "index,value;" row per element.
// Sections are separated by two blank lines, with none after the last. An empty channel writes its
// keys with no rows, and format and number come from the channel.
TEST(LutFileWrite, ColourFileLayoutIsExact) {
    TempDir dir;
    const std::string path = dir.file("rgb.lut");
    LutChannel red = channel(0, {5, -1});
    LutChannel green = channel(1, {7});
    LutChannel blue = channel(2, {});
    blue.format = 3;
    blue.number = 9;
    LutFile file;
    EXPECT_EQ(file.writeRgb(path.c_str(), red, green, blue), 0);
    EXPECT_EQ(readAll(path),
              "# Lut data file v1.1\r\n\r\n"
              "[red]\r\n\r\nid=0;\r\nnrOfElements=2;\r\nformat=0;\r\nnumber=0;\r\n0,5;\r\n1,-1;\r\n"
              "\r\n\r\n"
              "[green]\r\n\r\nid=1;\r\nnrOfElements=1;\r\nformat=0;\r\nnumber=0;\r\n0,7;\r\n"
              "\r\n\r\n"
              "[blue]\r\n\r\nid=2;\r\nnrOfElements=0;\r\nformat=3;\r\nnumber=9;\r\n");
}

// The gray file has two more empty lines between the header and its only section.
TEST(LutFileWrite, GrayFileLayoutIsExact) {
    TempDir dir;
    const std::string path = dir.file("gray.lut");
    LutChannel gray = channel(3, {1, 2});
    LutFile file;
    EXPECT_EQ(file.writeGray(path.c_str(), gray), 0);
    EXPECT_EQ(readAll(path),
              "# Lut data file v1.1\r\n\r\n\r\n\r\n"
              "[gray]\r\n\r\nid=3;\r\nnrOfElements=2;\r\nformat=0;\r\nnumber=0;\r\n0,1;\r\n1,2;\r\n");
}

TEST(LutFileWrite, FullSizeRoundTrip) {
    TempDir dir;
    const std::string path = dir.file("full.lut");
    // A fixed seed keeps the run repeatable; raw generator output cast to int32_t also gives
    // negative values.
    std::mt19937 random(3);
    LutChannel written[3];
    for (int32_t c = 0; c < 3; ++c) {
        std::vector<int32_t> values(16384);
        for (int32_t& v : values) v = static_cast<int32_t>(random());
        written[c] = channel(c, values);
    }
    {
        // The writer goes out of scope before the bytes are read back.
        LutFile file;
        ASSERT_EQ(file.writeRgb(path.c_str(), written[0], written[1], written[2]), 0);
    }
    const std::string text = readAll(path);
    // Each section has 6 lines before its rows (name, blank, four keys) plus 16384 rows; the
    // header adds 2 lines and each of the two separators adds 2: 3 * 16390 + 2 + 4 = 49176.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 * (16384 + 6) + 2 + 4);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 3 * (16384 + 6) + 2 + 4);
    // The counts alone do not show pairing; each LF must directly follow a CR.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << i;
        }
    }
    LutChannel read[3];
    LutFile file;
    // The cap of 16384 equals the table length, so nothing is cut.
    ASSERT_EQ(file.readRgb(path.c_str(), read[0], read[1], read[2], 16384), 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(read[c].id, c);
        EXPECT_EQ(valuesOf(read[c]), valuesOf(written[c])) << c;
    }
}

TEST(LutFileWrite, FailuresAreReported) {
    TempDir dir;
    LutChannel red = channel(0, {1, 2, 3});
    LutChannel green = channel(1, {1});
    LutChannel blue = channel(2, {1});
    LutFile file;
    // A path whose parent directories do not exist cannot be opened, and writeRgb gives -1.
    EXPECT_EQ(file.writeRgb(dir.file("no/such/dir/x.lut").c_str(), red, green, blue), -1);
    // A channel that claims more values than it has is refused before the file is touched.
    LutChannel hollow;
    // values stays null while the count claims 4 entries.
    hollow.nrOfElements = 4;
    EXPECT_EQ(file.writeGray(dir.file("hollow.lut").c_str(), hollow), -1);
    EXPECT_FALSE(fs::exists(dir.file("hollow.lut")));
    const korv::test::FailingWriteTarget full(dir.file("full.lut"));
    // On a platform without a target that fails writes, the rest of the test is skipped rather
    // than failed.
    if (!full.available()) GTEST_SKIP() << "no device that fails writes";
    EXPECT_EQ(file.writeRgb(full.path().c_str(), red, green, blue), -1);
    // red, a three-value channel, doubles as the gray table.
    EXPECT_EQ(file.writeGray(full.path().c_str(), red), -1);
}

namespace {

// Builds a section with LF line ends and the two blank lines the writer puts after the rows.
std::string section(const std::string& name, const std::string& keys, const std::string& rows) {
    return "[" + name + "]\n\n" + keys + rows + "\n\n";
}

// The count is taken as text so that non-numeric and negative counts can be written.
std::string keys(int id, const std::string& count) {
    return "id=" + std::to_string(id) + ";\nnrOfElements=" + count + ";\nformat=0;\nnumber=0;\n";
}

}  // namespace

TEST(LutFileRead, SectionsAndRows) {
    const std::string header = "# Lut data file v1.1\n\n";
    const std::string rows4 = "0,10;\n1,11;\n2,12;\n3,13;\n";
    struct Case {
        const char* name;
        std::string content;
        std::vector<int32_t> red, green, blue;
    };
    // This reader returns 0 in every case. Rows indexed beyond a section's count are ignored,
    // 4294967296 included, which does not wrap to 0. Of duplicate rows the first wins. Blanks
    // around numbers are passed over, and "2,,5" gives 5. A value that is no number leaves its
    // entry 0. A NUL ends a row's value, so "0,7\08" gives 7, and the row after a NUL is not read.
    // A 400-digit value saturates to 2147483647. A bad, negative or missing count leaves the table
    // empty.
    const Case cases[] = {
        {"plain", header + section("red", keys(0, "4"), rows4) + section("green", keys(1, "2"), "0,1;\n1,2;\n") +
                      section("blue", keys(2, "1"), "0,-3;\n"),
         {10, 11, 12, 13}, {1, 2}, {-3}},
        {"crlf",
         "# Lut data file v1.1\r\n\r\n[red]\r\n\r\nid=0;\r\nnrOfElements=2;\r\nformat=0;\r\nnumber=0;\r\n0,4;\r\n1,5;\r\n",
         {4, 5}, {}, {}},
        {"blue missing", header + section("red", keys(0, "4"), rows4) + section("green", keys(1, "4"), rows4),
         {10, 11, 12, 13}, {10, 11, 12, 13}, {}},
        // Each section's own keys count: green is 2 long although red says 4.
        {"own keys", header + section("red", keys(0, "4"), rows4) + section("green", keys(1, "2"), rows4),
         {10, 11, 12, 13}, {10, 11}, {}},
        // A missing row stays 0; row 11 is not row 1, and the next section's rows are not used.
        {"missing row", header + section("red", keys(0, "4"), "0,10;\n2,12;\n11,99;\n") +
                            section("green", keys(1, "4"), "1,21;\n3,23;\n"),
         {10, 0, 12, 0}, {0, 21, 0, 23}, {}},
        {"blanks", header + section("red", keys(0, "3"), "0,1;\n 1 ,  77 ;\n2,,5;\n"), {1, 77, 5}, {}, {}},
        {"out of order and duplicates", header + section("red", keys(0, "3"), "2,30;\n0,10;\n2,99;\n1,20;\n"),
         {10, 20, 30}, {}, {}},
        {"rows beyond the count", header + section("red", keys(0, "2"), "0,1;\n1,2;\n2,3;\n4294967296,4;\n"), {1, 2},
         {}, {}},
        {"non-numeric", header + section("red", keys(0, "2"), "0,abc;\nx,5;\n1,-;\n"), {0, 0}, {}, {}},
        {"non-numeric count", header + section("red", keys(0, "many"), rows4), {}, {}, {}},
        {"negative count", header + section("red", keys(0, "-5"), rows4), {}, {}, {}},
        {"missing count", header + "[red]\n0,1;\n", {}, {}, {}},
        {"empty file", "", {}, {}, {}},
        {"nul in rows", header + section("red", keys(0, "2"), std::string("0,7") + '\0' + "8;\n" + '\0' + "1,9;\n"), {7, 0},
         {}, {}},
        {"long row line", header + section("red", keys(0, "2"), "0," + std::string(400, '5') + ";\n1,3;\n"),
         {2147483647, 3}, {}, {}},
    };
    TempDir dir;
    // The same file name is rewritten for each case, and a new LutFile and fresh channels keep the
    // cases apart.
    for (const Case& c : cases) {
        const std::string path = dir.file("case.lut");
        writeAll(path, c.content);
        LutChannel red, green, blue;
        LutFile file;
        EXPECT_EQ(file.readRgb(path.c_str(), red, green, blue, 16384), 0) << c.name;
        EXPECT_EQ(valuesOf(red), c.red) << c.name;
        EXPECT_EQ(valuesOf(green), c.green) << c.name;
        EXPECT_EQ(valuesOf(blue), c.blue) << c.name;
        // Only red's count is compared; it must equal the expected number of values, so an empty
        // expectation also demands a count of 0.
        EXPECT_EQ(red.nrOfElements, c.red.size()) << c.name;
    }
}

// Counts above the cap, among them 4294967295 and a 20-digit number beyond 64 bits, give exactly
// 16384 entries instead of a failure.
TEST(LutFileRead, ElementCountIsCappedBeforeAllocation) {
    TempDir dir;
    const std::string path = dir.file("huge.lut");
    for (const char* count : {"4294967295", "2147483647", "99999999999999999999", "16385"}) {
        // This file has no header and no blank lines, and readChannel reads it by naming one
        // section.
        writeAll(path, "[gray]\nid=3;\nnrOfElements=" + std::string(count) + ";\nformat=0;\nnumber=300;\n0,5;\n");
        LutChannel gray;
        LutFile file;
        EXPECT_EQ(file.readChannel(path.c_str(), gray, "[gray]", 16384), 0) << count;
        EXPECT_EQ(gray.nrOfElements, 16384u) << count;
        ASSERT_NE(gray.values, nullptr);
        EXPECT_EQ(gray.values[0], 5);
        // Only row 0 is present, so the last entry, index 16383, stays 0.
        EXPECT_EQ(gray.values[16383], 0);
        // A number of 300 is kept as 300 % 256 = 44.
        EXPECT_EQ(gray.number, 300 % 256);
    }
}

TEST(LutFileRead, MissingFileLeavesNoTable) {
    TempDir dir;
    LutChannel red = channel(0, {1, 2});
    LutChannel green, blue;
    LutFile file;
    // fileExists is false for a missing path, for a null pointer and for the platform's device
    // name.
    EXPECT_FALSE(LutFile::fileExists(dir.file("none.lut").c_str()));
    EXPECT_FALSE(LutFile::fileExists(nullptr));
    EXPECT_FALSE(LutFile::fileExists(korv::test::deviceFileName()));
    // A failed read still clears red's earlier two-value table, leaving null values and a count of
    // 0.
    EXPECT_EQ(file.readRgb(dir.file("none.lut").c_str(), red, green, blue, 16384), -1);
    EXPECT_EQ(red.values, nullptr);
    EXPECT_EQ(red.nrOfElements, 0u);
    fs::create_directories(dir.file("folder.lut"));
    // A directory named like a lut file cannot be read as one and also gives -1.
    EXPECT_EQ(file.readChannel(dir.file("folder.lut").c_str(), red, "[red]", 16384), -1);
}
