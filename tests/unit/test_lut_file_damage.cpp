// Lookup-table files read exactly: a file that is not whole and well formed is refused
// as a whole; what the writers produce is read back unchanged.
#include <gtest/gtest.h>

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

// Returns a new unique .lut path in KORV_TEST_TMP, or in the system temporary directory when that
// variable is unset or empty, creating the directory first; the file itself is not created.
std::string scratchPath() {
    const char* base = std::getenv("KORV_TEST_TMP");
    const fs::path dir = base != nullptr && *base != '\0' ? base : fs::temp_directory_path();
    fs::create_directories(dir);
    return (dir / (korv::test::uniqueName("korv_lutdamage") + ".lut")).string();
}

std::string readAll(const std::string& path) {
    // Binary mode preserves the CR bytes, so the written CR LF file can be turned into its LF
    // form.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Builds a channel whose count matches its values exactly; the exact reader's results are compared
// against tables built this way.
LutChannel channel(int32_t id, std::vector<int32_t> values) {
    LutChannel c;
    c.id = id;
    c.nrOfElements = static_cast<uint32_t>(values.size());
    c.values = std::make_unique<int32_t[]>(values.size());
    std::copy(values.begin(), values.end(), c.values.get());
    return c;
}

std::vector<int32_t> valuesOf(const LutChannel& c) {
    // A channel with no values reads as empty regardless of its count.
    return c.values ? std::vector<int32_t>(c.values.get(), c.values.get() + c.nrOfElements) : std::vector<int32_t>{};
}

// Section names in the order the output channels are filled: out[0] red, out[1] green, out[2]
// blue.
const char* const kRgb[] = {"[red]", "[green]", "[blue]"};

// Reads the three colour channels of a file written with `content`.
int32_t readRgb(const std::string& content, LutChannel (&out)[3], uint32_t maxElements = 16) {
    const std::string path = scratchPath();
    // The temporary stream is flushed and closed at the end of this statement, before the file is
    // read.
    std::ofstream(path, std::ios::binary) << content;
    // readChannelsExactly takes parallel arrays of targets and section names; their order decides
    // which section fills which channel.
    LutChannel* targets[] = {&out[0], &out[1], &out[2]};
    int32_t result = 0;
    {
        LutFile file;  // holds the file it read until it goes: an open file cannot be removed everywhere
        // The tests expect 0 for a read, -1 when the file is missing and -2 when its content is
        // refused.
        result = file.readChannelsExactly(path.c_str(), targets, kRgb, maxElements);
    }
    fs::remove(path);
    return result;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced. When the pattern is absent the test records a
    // failure, so a mistyped case cannot pass quietly as the unchanged file.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(LutFileDamage, WrittenFilesReadBackExactly) {
    const std::string path = scratchPath();
    // The values include -1, 16383 and 2147483647, which int32_t entries hold exactly; four
    // entries stay under the default cap of 16.
    LutChannel red = channel(0, {0, 5, 16383, 7});
    LutChannel green = channel(1, {1, 2, 3, 4});
    LutChannel blue = channel(2, {-1, 9, 8, 2147483647});
    {
        LutFile file;
        ASSERT_EQ(file.writeRgb(path.c_str(), red, green, blue), 0);
    }
    const std::string crlf = readAll(path);
    fs::remove(path);
    std::string lf;
    // Dropping every CR gives the same file with LF line ends.
    for (char c : crlf)
        if (c != '\r') lf += c;
    // Four forms must read the same: the bytes as written, LF only, blanks around red's row value
    // 5, and the LF form without its final line end, so a last row with no newline after it still
    // counts.
    for (const std::string& content : {crlf, lf, replaced(lf, "5;\n", "  5 ;\n"), lf.substr(0, lf.size() - 1)}) {
        LutChannel read[3];
        ASSERT_EQ(readRgb(content, read), 0) << content.substr(0, 60);
        EXPECT_EQ(valuesOf(read[0]), valuesOf(red));
        EXPECT_EQ(valuesOf(read[1]), valuesOf(green));
        EXPECT_EQ(valuesOf(read[2]), valuesOf(blue));
        // The id key is read back as well as the rows.
        EXPECT_EQ(read[2].id, 2);
    }
    // A one-channel file reads as its gray section.
    const std::string grayPath = scratchPath();
    LutChannel gray = channel(3, {4, 3});
    {
        LutFile file;
        ASSERT_EQ(file.writeGray(grayPath.c_str(), gray), 0);
    }
    LutChannel read;
    LutChannel* target[] = {&read};
    const char* const section[] = {"[gray]"};
    {
        LutFile file;
        // A one-name array reads a file from writeGray by its [gray] section.
        EXPECT_EQ(file.readChannelsExactly(grayPath.c_str(), target, section, 16), 0);
    }
    EXPECT_EQ(valuesOf(read), (std::vector<int32_t>{4, 3}));
    fs::remove(grayPath);
}

TEST(LutFileDamage, DamagedFilesAreRefusedWhole) {
    const std::string header = "# Lut data file v1.1\n\n";
    auto section = [](const std::string& name, const std::string& body) { return name + "\n\n" + body + "\n\n"; };
    const std::string keys = "id=0;\nnrOfElements=3;\nformat=0;\nnumber=0;\n";
    const std::string rows = "0,10;\n1,11;\n2,12;\n";
    // In the intact file every section has a count of 3 and rows 0 to 2, and all of them use id 0.
    const std::string good =
        header + section("[red]", keys + rows) + section("[green]", keys + rows) + section("[blue]", keys + rows);
    LutChannel check[3];
    // The intact file must read, so each refusal below comes from the single change its case
    // makes.
    ASSERT_EQ(readRgb(good, check), 0);
    // 3000 bytes from a fixed seed keep the random cases the same on every run.
    const std::string random = [] {
        std::mt19937 generator(5);
        std::string bytes;
        for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(generator() & 0xFF);
        return bytes;
    }();
    struct Case {
        const char* what;
        std::string content;
    };
    // A missing, repeated or decorated section name is refused. So is a row or key placed under
    // another section, and any count that differs from the rows present. A key repeated with a new
    // value, or a count after the rows that disagrees with them, is refused too. Rows must run 0,
    // 1, 2 once each and in order. A value must be a whole number that fits 32 bits, with nothing
    // after its semicolon, and a number of 300 is refused.
    const Case cases[] = {
        {"empty", ""},
        {"random bytes", random},
        {"random bytes after the header", header + random},
        {"cut in a row", good.substr(0, good.size() - 6)},
        {"cut after a section", good.substr(0, good.find("[blue]"))},
        {"cut inside the header", good.substr(0, 10)},
        {"section missing", replaced(good, "[green]", "[gray]")},
        {"section repeated", good + section("[red]", keys + rows)},
        // A table's rows and keys come from its own section only.
        {"a table's last row in another section", replaced(good, "1,11;\n2,12;\n\n\n[green]", "1,11;\n[info]\n2,12;\n\n\n[green]")},
        {"a table's keys in another section", replaced(good, "[red]\n\nid=0;\nnrOfElements=3;", "[info]\nid=0;\nnrOfElements=3;\n[red]\n\n")},
        {"section name with text", replaced(good, "[red]\n", "[red] x\n")},
        {"count missing", replaced(good, "nrOfElements=3;\n", "")},
        {"count too small", replaced(good, "nrOfElements=3;", "nrOfElements=2;")},
        {"count too large", replaced(good, "nrOfElements=3;", "nrOfElements=4;")},
        {"count zero", replaced(good, "nrOfElements=3;", "nrOfElements=0;")},
        {"count negative", replaced(good, "nrOfElements=3;", "nrOfElements=-3;")},
        {"count far above the rows", replaced(good, "nrOfElements=3;", "nrOfElements=99999;")},
        {"count not a number", replaced(good, "nrOfElements=3;", "nrOfElements=three;")},
        {"count with trailing text", replaced(good, "nrOfElements=3;", "nrOfElements=3x;")},
        {"count twice, another value", replaced(good, "format=0;", "nrOfElements=4;")},
        {"a key again after the rows, another value", replaced(good, "2,12;\n", "2,12;\nformat=1;\n")},
        {"count after the rows, below them",
         replaced(good, "nrOfElements=3;\nformat=0;\nnumber=0;\n0,10;\n1,11;\n2,12;",
                  "format=0;\nnumber=0;\n0,10;\n1,11;\n2,12;\nnrOfElements=2;")},
        {"a table key before the first section", replaced(good, "\n\n[red]", "\nid=0;\n[red]")},
        {"a row before the first section", replaced(good, "\n\n[red]", "\n0,10;\n[red]")},
        {"a table key cut", replaced(good, "format=0;", "format=0")},
        {"number too large", replaced(good, "number=0;", "number=300;")},
        {"row missing", replaced(good, "1,11;\n", "")},
        {"row repeated", replaced(good, "1,11;\n", "1,11;\n1,11;\n")},
        {"rows out of order", replaced(good, "0,10;\n1,11;\n", "1,11;\n0,10;\n")},
        {"row beyond the count", replaced(good, "2,12;\n", "2,12;\n3,13;\n")},
        {"row value not a number", replaced(good, "1,11;", "1,abc;")},
        {"row value empty", replaced(good, "1,11;", "1,;")},
        {"row value with a comma", replaced(good, "1,11;", "1,1,1;")},
        {"row without its end", replaced(good, "1,11;", "1,11")},
        {"row with trailing text", replaced(good, "1,11;", "1,11;x")},
        {"row value too large", replaced(good, "1,11;", "1,4294967296;")},
        {"row index negative", replaced(good, "0,10;", "-0,10;\n")},
        {"row index 11 for 1", replaced(good, "1,11;", "11,11;")},
        {"NUL inside a row", replaced(good, "1,11;", std::string("1,1\0" "1;", 6))},
        {"NUL after a row", replaced(good, "1,11;\n", std::string("1,11;\0junk\n", 11))},
    };
    // Every target must come back empty, read[0] included although it held a one-value table
    // before the call, so a refused file leaves no part of its tables behind.
    for (const Case& c : cases) {
        LutChannel read[3];
        read[0] = channel(0, {99});
        // -2 marks refused content, apart from the -1 given for a missing file.
        EXPECT_EQ(readRgb(c.content, read), -2) << c.what;
        for (const LutChannel& r : read) {
            EXPECT_EQ(r.values, nullptr) << c.what;
            EXPECT_EQ(r.nrOfElements, 0u) << c.what;
        }
    }
    LutChannel read[3];
    LutChannel* targets[] = {&read[0], &read[1], &read[2]};
    LutFile file;
    // The path with "-none" appended names no file, which gives -1 rather than -2.
    EXPECT_EQ(file.readChannelsExactly((scratchPath() + "-none").c_str(), targets, kRgb, 16), -1);
}

// A whole section with more rows than the table gives the table's first rows; the rows
// beyond are read as strictly as the others but not kept.
TEST(LutFileDamage, LongerSectionsGiveTheirFirstRows) {
    const std::string header = "# Lut data file v1.1\n\n";
    // The section builder takes its count as text, and every section has id 0.
    auto section = [](const std::string& name, const std::string& count, const std::string& rows) {
        return name + "\n\nid=0;\nnrOfElements=" + count + ";\nformat=0;\nnumber=0;\n" + rows + "\n\n";
    };
    const std::string rows = "0,10;\n1,11;\n2,12;\n3,2147483647;\n4,-5;\n";
    const std::string good = header + section("[red]", "5", rows) + section("[green]", "3", "0,1;\n1,2;\n2,3;\n") +
                             section("[blue]", "2", "0,7;\n1,8;\n");
    LutChannel read[3];
    // With a cap of 3, red's 5 rows give its first 3 and green's 3 give all 3. Blue's count of 2
    // gives 2 entries, not 3, so each table holds the smaller of its count and the cap.
    ASSERT_EQ(readRgb(good, read, 3), 0);
    EXPECT_EQ(valuesOf(read[0]), (std::vector<int32_t>{10, 11, 12}));
    EXPECT_EQ(valuesOf(read[1]), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(valuesOf(read[2]), (std::vector<int32_t>{7, 8}));
    // Damage beyond the table still refuses the file.
    const std::string cases[] = {
        replaced(good, "4,-5;\n", ""),                // cut
        replaced(good, "3,2147483647;\n", ""),        // a row missing
        replaced(good, "4,-5;", "4,x;"),               // a row that is no number
        replaced(good, "4,-5;", "4,-5;\n5,0;"),        // a row beyond its own count
        replaced(good, "4,-5;", "4,2147483648;"),      // a value no entry holds
    };
    // Each change lies in red's rows 3 and 4, beyond the 3 kept. The changes are a missing last
    // row, a missing row 3, a row value that is no number, a row 5 past the count of 5, and
    // 2147483648, one above the largest int32_t.
    for (const std::string& content : cases) {
        LutChannel refused[3];
        EXPECT_EQ(readRgb(content, refused, 3), -2) << content;
        // Only red is checked for emptiness here.
        EXPECT_EQ(refused[0].values, nullptr);
    }
}

// What another writer may put around the tables is passed over: the header line of any
// version or none, comments, other keys and text lines, the table's keys again or after
// the rows. The tables themselves read the same.
TEST(LutFileDamage, FilesWrittenElsewhereAreRead) {
    const std::string header = "# Lut data file v1.1\n\n";
    // Every table has 3 rows, number 7 and the id it is given; row 1 holds 11 plus the id, so red,
    // green and blue differ in one row.
    auto section = [](const std::string& name, int32_t id) {
        return name + "\n\nid=" + std::to_string(id) + ";\nnrOfElements=3;\nformat=0;\nnumber=7;\n" +
               "0,10;\n1," + std::to_string(11 + id) + ";\n2,12;\n\n\n";
    };
    const std::string good = header + section("[red]", 0) + section("[green]", 1) + section("[blue]", 2);
    struct Case {
        const char* what;
        std::string content;
    };
    // These are all ignored: any header or none, text before the header, and comment lines
    // starting with #, even when they hold a row or a key. So are text lines among the rows, keys
    // the reader does not use, and the table's keys repeated with the same values or given after
    // the rows. Blanks and tabs around a section name, sections with other names anywhere, an
    // empty section name and CR LF line ends are passed over too.
    const Case cases[] = {
        {"as written", good},
        {"another header version", replaced(good, "v1.1", "v1.0")},
        {"another header", replaced(good, "# Lut data file v1.1", "# KneeLut data file v1.0")},
        {"no header", good.substr(header.size())},
        {"text before the header", "written by hand\n" + good},
        {"text before the first section", replaced(good, "\n\n[red]", "\nstray\n[red]")},
        {"comment lines", replaced(replaced(replaced(good, "[red]\n", "# red\n[red]\n# keys:\n"), "1,11;\n",
                                            "1,11;\n  # a row\n"),
                                   "2,12;\n\n\n[blue]", "2,12;\n#\n[blue]")},
        {"a comment holding a row and a key", replaced(good, "1,12;\n", "1,12;\n# 2,99; nrOfElements=9;\n")},
        {"a text line between the rows", replaced(good, "1,11;\n", "1,11;\nwhat\n")},
        {"other keys", replaced(replaced(good, "format=0;", "colour=0;\nformat=0;"), "2,12;\n\n\n[green]",
                                "2,12;\ngain=1.5;\nchecksum=ab12\n\n\n[green]")},
        {"the table's keys again after the rows",
         replaced(good, "2,12;\n\n\n[green]", "2,12;\nid=0;\nformat=0;\n\n\n[green]")},
        {"the table's keys after the rows",
         replaced(good, "nrOfElements=3;\nformat=0;\nnumber=7;\n0,10;\n1,11;\n2,12;\n",
                  "0,10;\n1,11;\n2,12;\nnrOfElements=3;\nformat=0;\nnumber=7;\n")},
        {"other keys before the first section", replaced(good, "\n\n[red]", "\ncreator=someone;\n[red]")},
        {"blanks around section lines", replaced(good, "[green]\n", "  [green] \t\n")},
        // Sections that are no table, with whatever they hold, before, between and after the tables.
        {"another section first", replaced(good, "\n\n[red]", "\n[info]\ncreator=someone;\nid=9;\nnrOfElements=1;\n0,99;\n\n[red]")},
        {"another section between", replaced(good, "2,12;\n\n\n[green]", "2,12;\n\n[alpha]\n0,1;\n1,2;\nnumber=3;\n\n[green]")},
        {"another section last", good + "[info]\nnrOfElements=5;\n0,1;\n3,4;\ntext\n"},
        {"an unnamed section", good + "[]\n0,1;\n"},
        {"CR LF line ends", [&] {
             std::string crlf;
             // Each LF becomes CR LF, including those of the blank separator lines.
             for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }()},
    };
    for (const Case& c : cases) {
        LutChannel read[3];
        ASSERT_EQ(readRgb(c.content, read), 0) << c.what;
        for (int32_t k = 0; k < 3; ++k) {
            // Row 1 must be 11 + k, so a row taken from a neighbouring section would show as a
            // wrong value.
            EXPECT_EQ(valuesOf(read[k]), (std::vector<int32_t>{10, 11 + k, 12})) << c.what << " " << k;
            EXPECT_EQ(read[k].id, k) << c.what;
            // number 7 comes through for every table, also where the keys appear again or after
            // the rows.
            EXPECT_EQ(read[k].number, 7) << c.what;
        }
    }
}

// The values of the sections read must fit the range given, in every row, the rows beyond
// the table included; sections not read are not held to it.
TEST(LutFileDamage, RowValuesMustFitTheRangeInEveryRow) {
    auto section = [](const std::string& name, const std::string& rows, int32_t count) {
        return name + "\n\nid=0;\nnrOfElements=" + std::to_string(count) + ";\nformat=0;\nnumber=0;\n" + rows + "\n\n";
    };
    // gray has 3 rows but is read into 2 entries, so row 2 lies beyond the table yet still has to
    // fit the range.
    const std::string gray = section("[gray]", "0,0;\n1,4095;\n2,7;\n", 3);
    struct Case {
        const char* what;
        std::string content;
        int32_t result;  // read as [gray] into 2 entries, values 0 to 4095
    };
    const Case cases[] = {
        {"every value in range", gray, 0},
        {"a kept row below the range", replaced(gray, "1,4095;", "1,-5;"), -2},
        {"a kept row above the range", replaced(gray, "1,4095;", "1,4096;"), -2},
        {"a row beyond the table below the range", replaced(gray, "2,7;", "2,-5;"), -2},
        {"a row beyond the table above the range", replaced(gray, "2,7;", "2,4096;"), -2},
        {"a section not read out of range", gray + section("[red]", "0,-5;\n", 1), 0},
    };
    const char* const name[] = {"[gray]"};
    // Each case is written once and read twice, with the range and without it.
    for (const Case& c : cases) {
        const std::string path = scratchPath();
        std::ofstream(path, std::ios::binary) << c.content;
        for (bool ranged : {true, false}) {
            LutChannel read;
            LutChannel* target[] = {&read};
            LutFile file;
            // The ranged call passes 0 and 4095 as the lowest and highest allowed value after the
            // cap of 2.
            const int32_t result = ranged ? file.readChannelsExactly(path.c_str(), target, name, 2, 0, 4095)
                                          : file.readChannelsExactly(path.c_str(), target, name, 2);
            // Without a range every 32-bit value is one.
            EXPECT_EQ(result, ranged ? c.result : 0) << c.what;
            // A read keeps 2 of the 3 rows; a refused file leaves the count at 0.
            EXPECT_EQ(read.nrOfElements, result == 0 ? 2u : 0u) << c.what;
        }
        // The file is removed only after both reads.
        fs::remove(path);
    }
}
