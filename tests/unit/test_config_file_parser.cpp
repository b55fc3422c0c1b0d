// Configuration file: exact bytes written, lookups confined to their section,
// number texts independent of the process locale, failed writes reported.
#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <locale>
#include <random>
#include <sstream>
#include <string>

#include "Fg_ConfigFileParser.h"
#include "TestPlatform.h"

namespace fs = std::filesystem;
using korv::wrapper::Fg_ConfigFileParser;

namespace {

// A fresh directory per test under $KORV_TEST_TMP (or /tmp), removed afterwards.
class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("KORV_TEST_TMP");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::path(base != nullptr && *base != '\0' ? base : fs::temp_directory_path()) /
                korv::test::uniqueName("korv_cfg_" + std::string(info != nullptr ? info->name() : "x"));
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

// Reads the file byte for byte so that CR characters survive for the layout checks.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeAll(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// Puts a CR before every LF, so "a\nb" becomes "a\r\nb"; the expected texts are written with LF
// only.
std::string withCrlf(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

// printf's "%.12g" with its exponent widened to three digits.
std::string referenceDouble(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.12g", value);
    std::string text = buffer;
    const size_t e = text.find('e');
    // Pads the exponent after its sign to three digits: "1e+12" has two digits after e+, so one 0
    // is inserted to give "1e+012", while a three-digit exponent such as 1e+100 stays as it is.
    if (e != std::string::npos && text.size() - (e + 2) < 3) text.insert(e + 2, 3 - (text.size() - (e + 2)), '0');
    return text;
}

// Writes a file through the parser the way a save does.
void writeSample(const std::string& path) {
    // setSaveFile picks the target. The keys written before the first port section land in the
    // header section opened by writeConfigFileHeader, as SampleText shows.
    Fg_ConfigFileParser parser(nullptr, nullptr, true);
    ASSERT_TRUE(parser.setSaveFile(path.c_str()));
    parser.writeConfigFileHeader();
    parser.writeConfigFile("Hersteller", "Korvane");
    parser.writeConfigFile("Typ", "heron");
    parser.writeConfigFile("Version", "2.6");
    parser.writeConfigFileIntKey("LoadAppletId", 0);
    parser.writeConfigFileIntKey("AktivePort", 0);
    parser.writeConfigFilePortSection(0);
    parser.writeConfigFileIntKey("FG_WIDTH", 1024);
    parser.wrtiteConfigFileDoubleKey("FG_GAIN", 0.5);
    parser.writeConfigFile("FG_NAME", "");
    parser.writeConfigFilePortSection(1);
    parser.writeConfigFileIntKey("FG_WIDTH", -7);
    parser.wrtiteConfigFileDoubleKey("FG_GAIN", 1e12);
    parser.writeConfigFileUInt64Key("FG_BIG", uint64_t{18446744073709551615u});
    // The signed minimum goes through the same writer name and must come out with its minus sign,
    // as SampleText expects.
    parser.writeConfigFileUInt64Key("FG_SIGNED", int64_t{-9223372036854775807 - 1});
    EXPECT_TRUE(parser.close());
    EXPECT_FALSE(parser.writeFailed());
}

// The byte layout writeSample must produce before withCrlf. The header adds its section line, a
// blank line and ConfigFileVersion; each port section follows a blank line; texts are
// single-quoted and numbers are bare.
const char* const SampleText =
    "[Kamerasektion]\n"
    "\n"
    "ConfigFileVersion=2.0;\n"
    "Hersteller='Korvane';\n"
    "Typ='heron';\n"
    "Version='2.6';\n"
    "LoadAppletId=0;\n"
    "AktivePort=0;\n"
    "\n"
    "[Port A]\n"
    "FG_WIDTH=1024;\n"
    "FG_GAIN=0.5;\n"
    "FG_NAME='';\n"
    "\n"
    "[Port B]\n"
    "FG_WIDTH=-7;\n"
    "FG_GAIN=1e+012;\n"
    "FG_BIG=18446744073709551615;\n"
    "FG_SIGNED=-9223372036854775808;\n";

}  // namespace

TEST(ConfigFileParserFormat, WritesTheExactLayoutWithCrlf) {
    TempDir dir;
    const std::string path = dir.file("cam.mcf");
    writeSample(path);
    EXPECT_EQ(readAll(path), withCrlf(SampleText));
}

TEST(ConfigFileParserFormat, DoubleTexts) {
    struct Case {
        double value;
        const char* text;
    };
    // formatDouble keeps 12 significant digits and three exponent digits. 123456789012 fits as it
    // is, 1234567890123 needs 13 digits and switches to 1.23456789012e+012, and the sign of zero
    // is kept.
    const Case cases[] = {
        {0.5, "0.5"},          {100, "100"},
        {1.0 / 3, "0.333333333333"}, {1e12, "1e+012"},
        {0.00002, "2e-005"},   {0.1, "0.1"},
        {1e-5, "1e-005"},      {-0.25, "-0.25"},
        {0, "0"},              {-0.0, "-0"},
        {123456789012.0, "123456789012"}, {1234567890123.0, "1.23456789012e+012"},
        {1e100, "1e+100"},     {1e-300, "1e-300"},
        {0.0001, "0.0001"},    {1.7976931348623157e308, "1.79769313486e+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(korv::wrapper::formatDouble(c.value), c.text) << c.value;
}

TEST(ConfigFileParserFormat, DoubleTextsMatchPrintfOverRandomValues) {
    // Random bit patterns cover subnormals and extreme exponents as well as ordinary values; the
    // fixed seed makes failures repeatable, and infinities and NaN are skipped.
    std::mt19937_64 random(12345);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(korv::wrapper::formatDouble(value), referenceDouble(value)) << bits;
    }
}

TEST(ConfigFileParserFormat, NumbersStayCWithACommaLocale) {
    // A process locale whose decimal separator is a comma must not leak into the file.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "de_DE.ISO-8859-1"};
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* used = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            used = name;
            break;
        }
    }
    // When no candidate could be set, the locale is still the original, so skipping needs no
    // restore.
    if (used == nullptr) GTEST_SKIP() << "no locale with a comma decimal separator is installed";
    TempDir dir;
    const std::string path = dir.file("cam.mcf");
    writeSample(path);
    std::string text = readAll(path);
    double gain = 0;
    {
        Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
        EXPECT_EQ(reader.parseDoubleKeyFromPort(0, "FG_GAIN", &gain), 0);
    }
    // Restored before the checks so a failed check does not leave the comma locale in place for
    // later tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(text, withCrlf(SampleText));
    EXPECT_EQ(gain, 0.5);
}

namespace {
// A C++ numeric facet with comma decimals and dot grouping in threes; if the writer or reader used
// the global C++ locale, 0.5 or 1e12 would not come out in the C form.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(ConfigFileParserFormat, NumbersStayCWithACommaGlobalCppLocale) {
    // The new locale takes ownership of the facet; the old global locale is kept so it can be
    // restored.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    TempDir dir;
    const std::string path = dir.file("cam.mcf");
    writeSample(path);
    double gain = 0;
    int32_t width = 0;
    {
        Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
        EXPECT_EQ(reader.parseDoubleKeyFromPort(1, "FG_GAIN", &gain), 0);
        EXPECT_EQ(reader.parseIntKeyFromPort(0, "FG_WIDTH", &width), 0);
    }
    std::locale::global(previous);
    EXPECT_EQ(readAll(path), withCrlf(SampleText));
    EXPECT_EQ(gain, 1e12);
    EXPECT_EQ(width, 1024);
}

TEST(ConfigFileParserNumbers, TextToDoubleBehavesLikeAtof) {
    // Covers leading blanks, trailing junk, hex floats, infinities, overflow to infinity,
    // underflow and a subnormal. memcmp compares bit patterns, so the sign of zero and every bit
    // must match strtod.
    const char* inputs[] = {"0.5",   "  -1.25e3xyz", "+7", "\t\n 42;", ".5", "5.", "1e", "1e+", "abc", "", "-",
                            "+-1",   "--1",         "1e-005", "1e+012", "0x1p3", "0X.8", "0x", "0xg", "inf",
                            "-infinity", "1e400", "-1e400", "1e-400", "1e-310", "12,5", "3.14;\n", " \v\f\r9"};
    for (const char* input : inputs) {
        char* end = nullptr;
        double expected = std::strtod(input, &end);
        // No number at all reads as plain zero; some C libraries give a negative zero there.
        if (end == input) expected = 0.0;
        const double actual = korv::wrapper::textToDouble(input);
        EXPECT_EQ(std::memcmp(&expected, &actual, sizeof actual), 0) << "'" << input << "': " << actual;
    }
    // NaN is checked on its own because its bit pattern is not compared.
    EXPECT_TRUE(std::isnan(korv::wrapper::textToDouble("nan")));
}

TEST(ConfigFileParserNumbers, DoubleRoundTripThroughText) {
    std::mt19937_64 random(99);
    // The text has only 12 digits, so the result is compared with strtod of that text, not with
    // the original value.
    for (int i = 0; i < 5000; ++i) {
        uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = korv::wrapper::formatDouble(value);
        ASSERT_EQ(korv::wrapper::textToDouble(text), std::strtod(text.c_str(), nullptr)) << text;
    }
}

TEST(ConfigFileParserNumbers, TextToInt32IsAtoiWithClamping) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // textToInt32 reads a leading decimal integer like atoi, stops at the first other character,
    // and clamps out-of-range values to the 32-bit limits: 2147483648 gives 2147483647 and
    // -2147483649 gives the minimum. A hex prefix, or a sign followed by a blank, reads as 0.
    const Case cases[] = {
        {"42", 42},           {"  -17;", -17},      {"+5", 5},
        {"12abc", 12},        {"abc", 0},           {"", 0},
        {"-", 0},             {"0x10", 0},          {"2147483647", 2147483647},
        {"2147483648", 2147483647},                 {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},           {"99999999999999999999999", 2147483647},
        {"\r\n7", 7},         {"1.9", 1},           {"- 3", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(korv::wrapper::textToInt32(c.text), c.value) << "'" << c.text << "'";
}

TEST(ConfigFileParserNumbers, SixtyFourBitScans) {
    struct UCase {
        const char* text;
        bool matches;
        uint64_t value;
    };
    // Unsigned scans read decimal only: "0x10" stops after the 0, "-1" wraps to the largest value,
    // and overflow clamps to that value. With no digit at all the output stays at 777.
    const UCase unsignedCases[] = {
        {"18446744073709551615", true, 18446744073709551615u},
        {"18446744073709551616", true, 18446744073709551615u},
        {"  12;", true, 12},
        {"-1", true, 18446744073709551615u},
        {"0x10", true, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"+", false, 0},
    };
    for (const UCase& c : unsignedCases) {
        uint64_t value = 777;
        // getIntValue returns 0 whether or not it found a number; only the output shows a match.
        EXPECT_EQ(Fg_ConfigFileParser::getIntValue(c.text, &value), 0);
        EXPECT_EQ(value, c.matches ? c.value : 777u) << "'" << c.text << "'";
    }
    struct SCase {
        const char* text;
        bool matches;
        int64_t value;
    };
    // Signed scans take the base from the prefix: 0x means hex and a leading 0 means octal, so 017
    // is 15 and 08 stops at 0. Values beyond 64 bits clamp to the limits.
    const SCase signedCases[] = {
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775807", true, INT64_MAX},
        {"9223372036854775808", true, INT64_MAX},
        {"-99999999999999999999", true, INT64_MIN},
        {"0x1F", true, 31},
        {"-0X10", true, -16},
        {"017", true, 15},
        {"08", true, 0},
        {"0x", true, 0},
        {"0xg", true, 0},
        {" 12", true, 12},
        {"x12", false, 0},
        {"", false, 0},
    };
    for (const SCase& c : signedCases) {
        int64_t value = 777;
        EXPECT_EQ(Fg_ConfigFileParser::getIntValue(c.text, &value), 0);
        EXPECT_EQ(value, c.matches ? c.value : 777) << "'" << c.text << "'";
    }
}

TEST(ConfigFileParserRead, RoundTripOfTheSample) {
    TempDir dir;
    const std::string path = dir.file("cam.mcf");
    writeSample(path);
    Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
    std::string text;
    // parseKeyFromLine strips the quotes of a quoted text.
    EXPECT_EQ(reader.parseKeyFromLine("Hersteller", text), 0);
    EXPECT_EQ(text, "Korvane");
    EXPECT_EQ(reader.parseKeyFromLine("Typ", text), 0);
    EXPECT_EQ(text, "heron");
    int32_t port = -1;
    EXPECT_EQ(reader.parseIntKeyFromHeader("AktivePort", &port), 0);
    EXPECT_EQ(port, 0);
    int32_t width = 0;
    EXPECT_EQ(reader.parseIntKeyFromPort(0, "FG_WIDTH", &width), 0);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(reader.parseIntKeyFromPort(1, "FG_WIDTH", &width), 0);
    EXPECT_EQ(width, -7);
    double gain = 0;
    EXPECT_EQ(reader.parseDoubleKeyFromPort(1, "FG_GAIN", &gain), 0);
    EXPECT_EQ(gain, 1e12);
    EXPECT_EQ(reader.parseKeyFromPort(0, "FG_NAME", text), 0);
    EXPECT_EQ(text, "");
    uint64_t big = 0;
    // Both 64-bit extremes must come back exactly.
    EXPECT_EQ(reader.parseUInt64KeyFromPort(1, "FG_BIG", &big), 0);
    EXPECT_EQ(big, 18446744073709551615u);
    int64_t low = 0;
    EXPECT_EQ(reader.parseInt64KeyFromPort(1, "FG_SIGNED", &low), 0);
    EXPECT_EQ(low, INT64_MIN);
    // A file opened for reading and writing reads the same.
    Fg_ConfigFileParser readWrite(nullptr, path.c_str(), false);
    EXPECT_EQ(readWrite.parseIntKeyFromPort(0, "FG_WIDTH", &width), 0);
    EXPECT_EQ(width, 1024);
}

namespace {

// A hand-written file with the awkward cases; written with LF only (the reader
// takes both line ends) except where a test says otherwise.
const std::string AwkwardFile = std::string(
    "[Kamerasektion]\n"
    "Hersteller='Korvane';\n"
    "Typ=heron;\n"
    "AktivePort=0;\n"
    "[Port A]\n"
    "FG_WIDTH_MAX=5;\n"
    " FG_HEIGHT=9;\n"
    "FG_TEXT='a;b';\n"
    "FG_EQ='a=b';\n"
    "FG_QUOTE='it''s';\n"
    "FG_OPEN=12\n"
    "FG_NONNUM=abc;\n"
    "FG_ERR='Error';\n"
    "FG_CRLF=3;\r\n"
    "FG_LONE=5\r;\n"
    "FG_NUL=1") + std::string(1, '\0') + "2;\n" +
    "FG_LONG='" + std::string(300, 'x') + "';\n" +
    "FG_AFTER_LONG=4;\n"
    "FG_EMPTY=;\n"
    "FG_BLANKVAL= 8 ;\n"
    "FG_NEG=-0.25;\n"
    "\n"
    "[Port B]\n"
    "FG_ONLY_B=77;\n"
    "FG_WIDTH=640;\n";

}  // namespace

TEST(ConfigFileParserRead, LookupRules) {
    TempDir dir;
    const std::string path = dir.file("odd.mcf");
    writeAll(path, AwkwardFile);
    Fg_ConfigFileParser reader(nullptr, path.c_str(), true);

    struct Case {
        int32_t port;
        const char* key;
        int32_t result;
        std::string value;
    };
    // Missing keys give -8000 and set the value to Error. A key matches only at the start of a
    // line, only as a whole name, and only within its own section. A value ends at the first ';',
    // '=', apostrophe or NUL byte; without any of them it runs to the end of the line, LF
    // included, and a lone CR stays part of it.
    const Case cases[] = {
        {0, "FG_ONLY_B", -8000, "Error"},   // missing from its own section: not taken from the next
        {1, "FG_ONLY_B", 0, "77"},
        {0, "FG_WIDTH", -8000, "Error"},    // FG_WIDTH_MAX is another key
        {1, "FG_WIDTH", 0, "640"},
        {0, "FG_HEIGHT", -8000, "Error"},   // a key line must start the line
        {0, "FG_TEXT", 0, "a"},             // cut at ';'
        {0, "FG_EQ", 0, "a"},               // cut at '='
        {0, "FG_QUOTE", 0, "it"},           // cut at the apostrophe
        {0, "FG_OPEN", 0, "12\n"},          // no closing ';': the rest of the line
        {0, "FG_CRLF", 0, "3"},
        {0, "FG_LONE", 0, "5\r"},           // a lone CR is kept
        {0, "FG_NUL", 0, "1"},              // the piece ends at a NUL byte
        {0, "FG_LONG", 0, std::string(300, 'x')},  // a long line is read whole
        {0, "FG_AFTER_LONG", 0, "4"},
        {0, "FG_EMPTY", 0, ""},
        {0, "FG_BLANKVAL", 0, " 8 "},
        {2, "FG_WIDTH", -8000, "Error"},    // no such section
    };
    for (const Case& c : cases) {
        std::string value = "untouched";
        EXPECT_EQ(reader.parseKeyFromPort(c.port, c.key, value), c.result) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }

    struct IntCase {
        const char* key;
        int32_t result;
        int32_t value;
    };
    // The integer lookup returns -1 and keeps the old value for a missing key or an Error value.
    // Otherwise it reads like atoi, so abc gives 0 and -0.25 gives 0.
    const IntCase intCases[] = {
        {"FG_NONNUM", 0, 0},   // no number: 0, like atoi
        {"FG_ERR", -1, 555},   // "Error" in the value counts as missing
        {"FG_ONLY_B", -1, 555},
        {"FG_BLANKVAL", 0, 8},
        {"FG_OPEN", 0, 12},
        {"FG_NEG", 0, 0},
    };
    for (const IntCase& c : intCases) {
        int32_t value = 555;
        EXPECT_EQ(reader.parseIntKeyFromPort(0, c.key, &value), c.result) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
    double negative = 0;
    EXPECT_EQ(reader.parseDoubleKeyFromPort(0, "FG_NEG", &negative), 0);
    EXPECT_EQ(negative, -0.25);

    // parseKeyFromLine keeps an unquoted value up to the end of its line but cuts a quoted one to
    // its text.
    std::string value;
    EXPECT_EQ(reader.parseKeyFromLine("Typ", value), 0);
    EXPECT_EQ(value, "heron;\n");  // the value form keeps ';' and the line end
    EXPECT_EQ(reader.parseKeyFromLine("Hersteller", value), 0);
    EXPECT_EQ(value, "Korvane");
    EXPECT_EQ(reader.parseKeyFromLine("NoSuchKey", value), -8000);
    EXPECT_EQ(value, "Error");
    // A null key gives -1 from the port lookups; a null section gives -8000 from parseKey.
    EXPECT_EQ(reader.parseKeyFromPort(0, nullptr, value), -1);
    int32_t number = 0;
    EXPECT_EQ(reader.parseIntKeyFromPort(0, nullptr, &number), -1);
    EXPECT_EQ(reader.parseKey(nullptr, "FG_WIDTH", value), -8000);
}

TEST(ConfigFileParserRead, HeaderLookups) {
    TempDir dir;
    const std::string path = dir.file("h.mcf");
    struct Case {
        const char* what;
        std::string content;
        int32_t result;  // of the AktivePort lookup; its value is 3 when found
    };
    // Each case expects either 0 with value 3, or -1 with the old 9 kept. The header key must
    // start a line and match as a whole name, and its first occurrence wins. A key found only in a
    // port section is not a header key, and the header may follow port sections.
    const Case cases[] = {
        {"the header", "[Kamerasektion]\r\nAktivePort=3;\r\n[Port A]\r\nFG_WIDTH=1;\r\n", 0},
        // The header's name is looked for with its line end.
        {"a blank after the header's name", "[Kamerasektion] \nAktivePort=3;\n[Port A]\nFG_WIDTH=1;\n", -1},
        {"a blank before the header's name", " [Kamerasektion]\nAktivePort=3;\n", 0},
        {"the first line of the key counts", "[Kamerasektion]\nAktivePort=3;\nAktivePort=4;\n", 0},
        {"a key with a longer name", "[Kamerasektion]\nAktivePortX=4;\nAktivePort=3;\n", 0},
        {"the key after a blank", "[Kamerasektion]\n AktivePort=3;\n", -1},
        {"the key in a port section only", "[Kamerasektion]\nTyp='heron';\n[Port A]\nAktivePort=3;\n", -1},
        {"the header after a port section", "[Port A]\nAktivePort=4;\n[Kamerasektion]\nAktivePort=3;\n", 0},
        {"no header", "[Port A]\nAktivePort=3;\n", -1},
    };
    for (const Case& c : cases) {
        writeAll(path, c.content);
        // Each file is read both with a full index and with one limited to two keys, and each
        // lookup runs twice, so a repeated lookup must give the same answer.
        for (bool restricted : {false, true}) {
            Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
            // A restricted reader finds only the keys it names, in the header too.
            if (restricted) reader.indexOnly({"AktivePort", "FG_WIDTH"});
            for (int pass = 0; pass < 2; ++pass) {
                int32_t port = 9;
                EXPECT_EQ(reader.parseIntKeyFromHeader("AktivePort", &port), c.result) << c.what;
                EXPECT_EQ(port, c.result == 0 ? 3 : 9) << c.what;
            }
        }
    }
    // Restricted to other keys, the header's key is not found.
    writeAll(path, cases[0].content);
    Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
    int32_t port = 9;
    EXPECT_EQ(reader.parseIntKeyFromHeader("AktivePort", &port), 0);
    // Narrowing the index after a lookup still hides the header key on the next lookup, while
    // FG_WIDTH stays found.
    reader.indexOnly({"FG_WIDTH"});
    EXPECT_EQ(reader.parseIntKeyFromHeader("AktivePort", &port), -1);
    EXPECT_EQ(reader.parseIntKeyFromPort(0, "FG_WIDTH", &port), 0);
    EXPECT_EQ(port, 1);
}

TEST(ConfigFileParserRead, HostileFilesGiveMissingKeys) {
    TempDir dir;
    // 200000 pseudo-random bytes from a fixed seed, so every run builds the same content.
    const std::string binary = [] {
        std::string s;
        std::mt19937 random(7);
        for (int i = 0; i < 200000; ++i) s += static_cast<char>(random() & 0xFF);
        return s;
    }();
    struct Case {
        const char* name;
        std::string content;
    };
    // The explicit length of 22 keeps the NUL and the bytes after it in the string; that line then
    // starts with NUL, so FG_WIDTH is not at a line start.
    const Case cases[] = {
        {"empty", ""},
        {"no line end", "[Port A]"},
        {"only sections", "[Port A]\n[Port B]\n"},
        {"nul bytes", std::string("[Port A]\n\0FG_WIDTH=1;\n", 22)},
        {"huge line", "[Port A]\n" + std::string(1000000, 'F') + "\n"},
        {"random bytes", binary},
        {"truncated", "[Port A]\nFG_WID"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("hostile.mcf");
        writeAll(path, c.content);
        Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
        int32_t value = 31;
        // The integer lookup misses with -1 and keeps 31; the line lookup misses with -8000.
        EXPECT_EQ(reader.parseIntKeyFromPort(0, "FG_WIDTH", &value), -1) << c.name;
        EXPECT_EQ(value, 31) << c.name;
        std::string text;
        EXPECT_EQ(reader.parseKeyFromLine("FG_WIDTH=", text), -8000) << c.name;
    }
}

TEST(ConfigFileParserRead, LongLinesAreNeverSplitIntoLines) {
    // The part of a long line after 255 characters is no line of its own: a key that
    // starts exactly at character 256 of a line is not found.
    TempDir dir;
    const std::string path = dir.file("long.mcf");
    writeAll(path, "[Port A]\n" + std::string(255, 'y') + "FG_X=6;\n");
    Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
    int32_t value = 0;
    EXPECT_EQ(reader.parseIntKeyFromPort(0, "FG_X", &value), -1);
    EXPECT_EQ(value, 0);
}

TEST(ConfigFileParserRead, OversizedFileIsStreamed) {
    // Beyond the in-memory limit the file is scanned from disk; the answers are the same.
    TempDir dir;
    const std::string path = dir.file("big.mcf");
    {
        std::ofstream out(path, std::ios::binary);
        out << "[Kamerasektion]\nAktivePort=0;\n[Port A]\n";
        // Each filler line is 254 bytes, and enough are written to pass TextFile::CacheLimit, so
        // the reader must scan the file from disk.
        const std::string filler = "FG_FILLER='" + std::string(240, 'z') + "';\n";
        for (size_t written = 0; written <= korv::wrapper::TextFile::CacheLimit; written += filler.size()) out << filler;
        out << "FG_LAST=3;\n[Port B]\nFG_LAST=4;\n";
    }
    Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
    int32_t value = 0;
    // Port B is asked first, so the later lookup for port A must reach an earlier part of the file
    // again.
    EXPECT_EQ(reader.parseIntKeyFromPort(1, "FG_LAST", &value), 0);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(reader.parseIntKeyFromPort(0, "FG_LAST", &value), 0);
    EXPECT_EQ(value, 3);
}

TEST(ConfigFileParserFiles, FileTypeAndExistence) {
    TempDir dir;
    struct Case {
        const char* path;
        bool type;
    };
    // The cases accept names that hold .mcf in lower case, even with more text after it, and
    // refuse upper case or no extension.
    const Case cases[] = {{"cam.mcf", true}, {"cam.MCF", false}, {"cam.mcf.bak", true}, {"cam", false}, {"x.mcfg", true}};
    for (const Case& c : cases) EXPECT_EQ(Fg_ConfigFileParser::checkFileType(c.path), c.type) << c.path;
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileType(nullptr));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(nullptr));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(dir.file("missing.mcf").c_str()));
    // A directory with the right name is not a file and counts as absent.
    fs::create_directories(dir.file("folder.mcf"));
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(dir.file("folder.mcf").c_str()));
    // A pipe or a device would block or never end: not a configuration file.
    const korv::test::PipeFile pipe(dir.file("pipe.mcf"));
    ASSERT_TRUE(pipe.created());
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(pipe.path().c_str()));
    Fg_ConfigFileParser onPipe(nullptr, pipe.path().c_str(), true);
    EXPECT_FALSE(onPipe.isOpen());
    EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(korv::test::deviceFileName()));

    Fg_ConfigFileParser parser(nullptr, nullptr, true);
    // setSaveFile refuses a wrong type, a path whose directory does not exist, and null.
    EXPECT_FALSE(parser.setSaveFile(dir.file("cam.MCF").c_str()));
    EXPECT_FALSE(parser.setSaveFile(dir.file("no/such/dir/cam.mcf").c_str()));
    EXPECT_FALSE(parser.setSaveFile(nullptr));
    // A wrong type is never opened, even when the file exists.
    writeAll(dir.file("cam.txt"), SampleText);
    Fg_ConfigFileParser wrongType(nullptr, dir.file("cam.txt").c_str(), true);
    EXPECT_FALSE(wrongType.isOpen());
    std::string value;
    EXPECT_EQ(wrongType.parseKeyFromLine("Typ", value), -8000);
}

TEST(ConfigFileParserFiles, FailedWritesAreReported) {
    TempDir dir;
    // A target where every write fails; without one the test cannot run.
    const korv::test::FailingWriteTarget full(dir.file("full.mcf"));
    if (!full.available()) GTEST_SKIP() << "no device that fails writes";
    const std::string path = full.path();
    FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    {
        // The first constructor argument is the debug log the failure is traced to.
        Fg_ConfigFileParser parser(log, nullptr, true);
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        parser.writeConfigFileHeader();
        parser.writeConfigFileIntKey("AktivePort", 0);
        // The failure shows right after the writes, before close.
        EXPECT_TRUE(parser.writeFailed());
        EXPECT_FALSE(parser.close());
        EXPECT_TRUE(parser.writeFailed());  // sticky
    }
    // The failure is traced once to the debug log.
    std::rewind(log);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, log), nullptr);
    EXPECT_EQ(std::string(line).rfind("ostrixIV::Error >> ", 0), 0u);
    EXPECT_EQ(std::fgets(line, sizeof line, log), nullptr);
    std::fclose(log);

    // Writing without a file is a failure too.
    Fg_ConfigFileParser noFile(nullptr, nullptr, true);
    noFile.writeConfigFileHeader();
    EXPECT_TRUE(noFile.writeFailed());
    EXPECT_FALSE(noFile.close());
}

TEST(ConfigFileParserFiles, PortSectionNames) {
    // The section letter is 'A' plus the port, so 25 gives Z and -1 gives @, the character just
    // before A.
    EXPECT_EQ(korv::wrapper::portSectionName(0), "[Port A]");
    EXPECT_EQ(korv::wrapper::portSectionName(1), "[Port B]");
    EXPECT_EQ(korv::wrapper::portSectionName(25), "[Port Z]");
    EXPECT_EQ(korv::wrapper::portSectionName(-1), "[Port @]");
}

TEST(ConfigFileParserFiles, TextsWithLineFeedsAreWrittenWithCrlf) {
    TempDir dir;
    const std::string path = dir.file("t.mcf");
    {
        Fg_ConfigFileParser parser(nullptr, nullptr, true);
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        // The LF inside the text becomes CR LF in the file, and writeConfigFileValue writes its
        // value without quotes.
        parser.writeConfigFile("K", "a\nb");
        parser.writeConfigFileValue("V", "1");
        EXPECT_TRUE(parser.close());
    }
    EXPECT_EQ(readAll(path), "K='a\r\nb';\r\nV=1;\r\n");
}
