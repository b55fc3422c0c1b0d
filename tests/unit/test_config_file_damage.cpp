// The configuration reader against damaged and oversized files: whole lines, sections
// only at their own line, only the keys asked for indexed, values read exactly.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Fg_ConfigFileParser.h"
#include "TestPlatform.h"

namespace fs = std::filesystem;
using korv::wrapper::Fg_ConfigFileParser;

namespace {

// Writes the given bytes unchanged (binary mode, so line ends are not translated) to a uniquely
// named .mcf file under KORV_TEST_TMP or the system temp directory. The file is deleted on
// destruction, and a failed removal is ignored.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& content) {
        const char* base = std::getenv("KORV_TEST_TMP");
        const fs::path dir = base != nullptr && *base != '\0' ? base : fs::temp_directory_path();
        fs::create_directories(dir);
        path_ = (dir / (korv::test::uniqueName("korv_cfgdamage") + ".mcf")).string();
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~ScratchFile() {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};

}  // namespace

// 200000 filler keys would make a full index costly. With the index limited to FG_WIDTH and
// AktivePort, K7 is missing in both ports even though both sections hold it, while the named keys
// still resolve per section and in the header.
TEST(ConfigFileDamage, OnlyTheKeysAskedForAreIndexed) {
    std::string content = "[Kamerasektion]\nAktivePort=0;\n[Port A]\n";
    for (int i = 0; i < 200000; ++i) content += "K" + std::to_string(i) + "=" + std::to_string(i) + ";\n";
    content += "FG_WIDTH=5;\n[Port B]\nK7=1;\nFG_WIDTH=6;\n";
    ScratchFile file(content);
    Fg_ConfigFileParser reader(nullptr, file.path(), true);
    reader.indexOnly({"FG_WIDTH", "AktivePort"});
    int32_t value = 0;
    EXPECT_EQ(reader.parseIntKeyFromPort(0, "FG_WIDTH", &value), 0);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(reader.parseIntKeyFromPort(1, "FG_WIDTH", &value), 0);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(reader.parseIntKeyFromHeader("AktivePort", &value), 0);
    std::string text;
    // -8000 is what a text lookup returns for a key it cannot find.
    EXPECT_EQ(reader.parseKeyFromPort(0, "K7", text), -8000);
    EXPECT_EQ(reader.parseKeyFromPort(1, "K7", text), -8000);
}

TEST(ConfigFileDamage, SectionsStartOnlyAtTheirOwnLine) {
    struct Case {
        const char* what;
        std::string content;
        int32_t portA, portB;  // FG_WIDTH of each port; -1: not found
    };
    // A section name counts only when it is the line's whole text, with blanks and a CR around it
    // allowed; inside a value, after other text, or past character 255 of a line it is ordinary
    // text. In the character-256 case the line stays in Port A, so the FG_WIDTH=2 below it belongs
    // to port 0.
    const Case cases[] = {
        {"name inside a value", "[Port A]\nFG_X='[Port B]';\nFG_WIDTH=1;\n[Port B]\nFG_WIDTH=2;\n", 1, 2},
        {"name inside a value, no own section", "[Port A]\nFG_X='[Port B]';\nFG_WIDTH=1;\n", 1, -1},
        {"name with blanks inside a value", "[Port A]\nFG_X= [Port B] ;\nFG_WIDTH=1;\n", 1, -1},
        {"name after a blank", "[Port A]\nFG_WIDTH=1;\n [Port B]\nFG_WIDTH=2;\n", 1, 2},
        {"name before blanks", "[Port A] \t\nFG_WIDTH=1;\n[Port B] \nFG_WIDTH=2;\n", 1, 2},
        {"name with blanks around it and CR LF", "\t[Port A] \r\nFG_WIDTH=1;\r\n  [Port B]  \r\nFG_WIDTH=2;\r\n", 1, 2},
        {"a blank-led name ends the section before", "[Port A]\n [Port B]\nFG_WIDTH=2;\n", -1, 2},
        {"name with text after it", "[Port A]\nFG_WIDTH=1;\n[Port B] x\nFG_WIDTH=2;\n", 1, -1},
        {"name with text before it", "[Port A]\nFG_WIDTH=1;\nx [Port B]\nFG_WIDTH=2;\n", 1, -1},
        {"name with CR LF", "[Port A]\r\nFG_WIDTH=1;\r\n[Port B]\r\nFG_WIDTH=2;\r\n", 1, 2},
        {"name at character 256 of a line", "[Port A]\n" + std::string(255, 'y') + "[Port B]\nFG_WIDTH=2;\n", 2, -1},
        {"key at character 256 of a line", "[Port A]\n" + std::string(255, 'y') + "FG_WIDTH=2;\n", -1, -1},
        {"section ends at the next bracket line", "[Port A]\n[Other]\nFG_WIDTH=1;\n", -1, -1},
    };
    for (const Case& c : cases) {
        ScratchFile file(c.content);
        Fg_ConfigFileParser reader(nullptr, file.path(), true);
        const int32_t expected[2] = {c.portA, c.portB};
        for (int32_t port = 0; port < 2; ++port) {
            // Starting at -1 means a missed lookup leaves a value equal to the expected -1.
            int32_t value = -1;
            const int32_t result = reader.parseIntKeyFromPort(port, "FG_WIDTH", &value);
            EXPECT_EQ(result, expected[port] < 0 ? -1 : 0) << c.what << " port " << port;
            EXPECT_EQ(value, expected[port]) << c.what << " port " << port;
        }
    }
}

TEST(ConfigFileDamage, LongTextValuesComeBackWhole) {
    // The lengths sit just below, at and far beyond 255 characters. The FG_WIDTH line that follows
    // must still be read as its own line, so no part of a long value spills into another line.
    for (size_t length : {240u, 241u, 255u, 1000u, 100000u}) {
        const std::string value(length, 't');
        ScratchFile file("[Port A]\nFG_TEXT='" + value + "';\nFG_WIDTH=3;\n");
        Fg_ConfigFileParser reader(nullptr, file.path(), true);
        std::string text;
        EXPECT_EQ(reader.parseKeyFromPort(0, "FG_TEXT", text), 0) << length;
        EXPECT_EQ(text, value) << length;
        int32_t width = 0;
        EXPECT_EQ(reader.parseIntKeyFromPort(0, "FG_WIDTH", &width), 0);
        EXPECT_EQ(width, 3);
    }
}

TEST(ConfigFileDamage, ValuesAreReadExactly) {
    using korv::wrapper::exactDouble;
    using korv::wrapper::exactInt64;
    using korv::wrapper::exactText;
    struct IntCase {
        const char* text;
        bool ok;
        int64_t value;
    };
    // exactInt64 accepts one decimal number with an optional sign and blanks around it. A comma,
    // trailing text, hex, an exponent, two signs or two numbers fail, and 9223372036854775807 is
    // the largest accepted value, one more fails.
    const IntCase ints[] = {
        {"512", true, 512}, {" -7 ", true, -7}, {"+3", true, 3}, {"", false, 0}, {" ", false, 0},
        {"2,5", false, 0}, {"512abc", false, 0}, {"0x200", false, 0}, {"+-1", false, 0}, {"--1", false, 0},
        {"1e3", false, 0}, {"9223372036854775807", true, INT64_MAX}, {"9223372036854775808", false, 0},
        {"-", false, 0}, {"1 2", false, 0},
    };
    for (const IntCase& c : ints) {
        // A failed parse must leave the output at 99.
        int64_t value = 99;
        EXPECT_EQ(exactInt64(c.text, value), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(value, c.ok ? c.value : 99) << "'" << c.text << "'";
    }
    struct DoubleCase {
        const char* text;
        bool ok;
        double value;
    };
    // exactDouble wants the whole text to be one decimal number; 1e999 overflows and fails, and a
    // comma separator fails too.
    const DoubleCase doubles[] = {
        {"0.5", true, 0.5}, {"1e+012", true, 1e12}, {"2e-005", true, 2e-5}, {"-0.25", true, -0.25},
        {"+4", true, 4}, {"1,5", false, 0}, {"1.5x", false, 0}, {"", false, 0}, {"0x10", false, 0},
        {"1e999", false, 0}, {". ", false, 0},
    };
    for (const DoubleCase& c : doubles) {
        double value = 99;
        EXPECT_EQ(exactDouble(c.text, value), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(value, c.ok ? c.value : 99) << "'" << c.text << "'";
    }
    double special = 0;
    EXPECT_TRUE(exactDouble("nan", special));  // the caller refuses it
    EXPECT_TRUE(std::isnan(special));
    struct TextCase {
        const char* text;
        bool ok;
        const char* value;
    };
    // A text must be one single-quoted string, with blanks allowed outside the quotes. An inner
    // apostrophe or a missing quote fails and keeps the old value.
    const TextCase texts[] = {
        {"'abc'", true, "abc"}, {"''", true, ""}, {" 'a b' ", true, "a b"}, {"abc", false, ""}, {"'abc", false, ""},
        {"'", false, ""},       {"'it's'", false, ""}, {"", false, ""},
    };
    for (const TextCase& c : texts) {
        std::string value = "untouched";
        EXPECT_EQ(exactText(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : "untouched") << c.text;
    }
}

// The exact lookup wants the value to run to a closing ';' at the end of the line, with blanks and
// a CR after it allowed: FG_B without ';' and FG_C with x after it give -1. Quotes stay in the
// value, an empty value is valid, the last line needs no line end, and a key from another section
// or a missing section gives -8000.
TEST(ConfigFileDamage, ExactLookupsRefuseCutLines) {
    ScratchFile file("[Port A]\nFG_A=5;\nFG_B=5\nFG_C=5;x\nFG_D=5; \r\nFG_E=;\nFG_F='t';\n[Port B]\nFG_G=1;");
    Fg_ConfigFileParser reader(nullptr, file.path(), true);
    struct Case {
        int32_t port;
        const char* key;
        int32_t result;
        const char* value;
    };
    const Case cases[] = {
        {0, "FG_A", 0, "5"},  {0, "FG_B", -1, ""},  {0, "FG_C", -1, ""},     {0, "FG_D", 0, "5"},
        {0, "FG_E", 0, ""},   {0, "FG_F", 0, "'t'"}, {0, "FG_G", -8000, ""}, {1, "FG_G", 0, "1"},
        {2, "FG_A", -8000, ""},
    };
    for (const Case& c : cases) {
        std::string value;
        EXPECT_EQ(reader.parseExactValueFromPort(c.port, c.key, value), c.result) << c.key;
        if (c.result == 0) {
            EXPECT_EQ(value, c.value) << c.key;
        }
    }
}

TEST(ConfigFileDamage, LineEndsAcrossReadChunks) {
    // The file is read in chunks of 16384 bytes: a CR LF split between two chunks is one
    // line end, a lone CR at a chunk's end stays a character.
    for (size_t split : {16383u, 16384u, 32767u}) {
        // For split 16383 the header is 18 bytes and the pad 16363, plus the closing two, so
        // content is exactly 16383 bytes. The CR is then the last byte of the first chunk and the
        // LF the first byte of the next; for 16384 both start the second chunk, and for 32767 the
        // CR ends the second chunk.
        std::string content = "[Port A]\r\nFG_PAD='";
        content += std::string(split - content.size() - 2, 'p');
        content += "';";  // ends just before `split`
        std::string crlf = content + "\r\nFG_WIDTH=4;\r\n";
        ASSERT_EQ(crlf[split], '\r');
        // Here the CR has no LF after it, so FG_X=1; stays on the pad's line and only FG_WIDTH=5
        // starts a new line.
        std::string lone = content + "\rFG_X=1;\nFG_WIDTH=5;\n";
        for (const auto& [text, width] : {std::pair{crlf, 4}, std::pair{lone, 5}}) {
            ScratchFile file(text);
            Fg_ConfigFileParser reader(nullptr, file.path(), true);
            int32_t value = 0;
            EXPECT_EQ(reader.parseIntKeyFromPort(0, "FG_WIDTH", &value), 0) << split;
            EXPECT_EQ(value, width) << split;
            // The pad's line holds the lone CR and what follows it.
            std::string raw;
            EXPECT_EQ(reader.parseExactValueFromPort(0, "FG_PAD", raw), 0) << split;
            EXPECT_EQ(raw.find('\r') != std::string::npos, width == 5) << split;
        }
    }
}
