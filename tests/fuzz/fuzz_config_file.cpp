// Fuzz target of the configuration-file reader: any bytes as a file. The reader never
// crashes, exact lookups give only whole values, restricting the index changes no
// answer for the keys kept (in the header too), and a text the setters accept comes back
// as it was written.
#include <cstdint>
#include <string>
#include <string_view>

#include "Fg_ConfigFileParser.h"
#include "fuzz_support.h"

using korv::wrapper::Fg_ConfigFileParser;

namespace {

// Besides real keys, a one-letter key and an empty key probe edge cases; entries 0 and 3 are the
// keys kept when the index is restricted, entry 1 one that is left out.
constexpr const char* kKeys[] = {"FG_WIDTH", "FG_TIMEOUT", "FG_PROCESSING_GAIN", "FG_DEBUGFILE", "FG_LUT_CUSTOM_FILE",
                                 "X", ""};

// What a port's exact lookup of a key answers, as one text.
std::string exactAnswer(Fg_ConfigFileParser& reader, int32_t port, const char* key) {
    std::string raw;
    // A nonzero result becomes the whole answer as its number, so error codes are compared as
    // well, such as -8000 below.
    const int32_t result = reader.parseExactValueFromPort(port, key, raw);
    if (result != 0) return std::to_string(result);
    KORV_FUZZ_CHECK(raw.find('\n') == std::string::npos);
    int64_t integer = 0;
    double real = 0;
    std::string text;
    // The raw text plus a marker for each reading that succeeds, so two answers match only when
    // the raw text and every interpretation agree; a raw value read as integer N and as double
    // gives "=raw iN d".
    std::string answer = "=" + raw;
    if (korv::wrapper::exactInt64(raw, integer)) answer += " i" + std::to_string(integer);
    if (korv::wrapper::exactDouble(raw, real)) answer += " d";
    if (korv::wrapper::exactText(raw, text)) {
        KORV_FUZZ_CHECK(text.find('\'') == std::string::npos);
        answer += " t" + text;
    }
    return answer;
}

// A text the configuration file can carry: what the text setters accept.
bool storable(std::string_view text) {
    // Texts longer than 255 characters are rejected.
    if (text.size() > 255) return false;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters, DEL, the quote, ';' and '=' are rejected.
        if (u < 0x20 || u == 0x7f || c == '\'' || c == ';' || c == '=') return false;
    }
    return true;
}

// Writes a header and two port sections, each holding the text and the port number, then reads
// them back; the inner scope closes the writer before the reader opens the file.
void roundTrip(std::string_view text) {
    const std::string path = korv::fuzz::scratchPath("-trip.mcf");
    {
        Fg_ConfigFileParser writer(nullptr, nullptr, false);
        KORV_FUZZ_CHECK(writer.setSaveFile(path.c_str()));
        const std::string value(text);
        writer.writeConfigFileHeader();
        writer.writeConfigFile("Typ", value.c_str());
        writer.writeConfigFileIntKey("AktivePort", 0);
        for (int32_t port = 0; port < 2; ++port) {
            writer.writeConfigFilePortSection(port);
            writer.writeConfigFile("FG_TEXT", value.c_str());
            writer.writeConfigFileIntKey("FG_PORT", port);
        }
        KORV_FUZZ_CHECK(writer.close());
    }
    Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
    for (int32_t port = 0; port < 2; ++port) {
        std::string raw;
        KORV_FUZZ_CHECK(reader.parseExactValueFromPort(port, "FG_TEXT", raw) == 0);
        std::string back;
        KORV_FUZZ_CHECK(korv::wrapper::exactText(raw, back));
        KORV_FUZZ_CHECK(back == text);
        KORV_FUZZ_CHECK(reader.parseExactValueFromPort(port, "FG_PORT", raw) == 0);
        int64_t number = -1;
        // Each port must read its own number, so values from the two sections are never mixed.
        KORV_FUZZ_CHECK(korv::wrapper::exactInt64(raw, number) && number == port);
    }
    int32_t active = -1;
    // The header key must still read 0 after the port sections.
    KORV_FUZZ_CHECK(reader.parseIntKeyFromHeader("AktivePort", &active) == 0 && active == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = korv::fuzz::scratchPath(".mcf");
    KORV_FUZZ_CHECK(korv::fuzz::writeBytes(path, data, size));
    // Answers for ports 0 to 2 and every key, recorded on the full index to compare against later.
    std::string answers[3][std::size(kKeys)];
    int32_t headerAnswer = 0;
    int32_t headerValue = 0;
    {
        // The scope destroys this reader before the restricted one opens the same file.
        Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
        std::string text;
        // Results are ignored; these calls only have to return without crashing.
        reader.parseKeyFromLine("Hersteller", text);
        reader.parseKeyFromLine("Typ", text);
        int32_t integer = 0;
        // The header result and value are kept so the restricted index must reproduce both.
        headerAnswer = reader.parseIntKeyFromHeader("AktivePort", &integer);
        headerValue = integer;
        for (int32_t port = 0; port < 3; ++port) {
            for (size_t k = 0; k < std::size(kKeys); ++k) {
                const char* key = kKeys[k];
                uint64_t unsigned64 = 0;
                int64_t signed64 = 0;
                double real = 0;
                // The typed readers' results are ignored; any input must just not crash them.
                reader.parseIntKeyFromPort(port, key, &integer);
                reader.parseUInt64KeyFromPort(port, key, &unsigned64);
                reader.parseInt64KeyFromPort(port, key, &signed64);
                reader.parseDoubleKeyFromPort(port, key, &real);
                reader.parseKeyFromPort(port, key, text);
                answers[port][k] = exactAnswer(reader, port, key);
            }
        }
    }
    {
        // Only the keys asked for are indexed; they answer as before.
        Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
        // Indexes only the width, the debug file and the header key.
        reader.indexOnly({kKeys[0], kKeys[3], "AktivePort"});
        int32_t integer = 0;
        KORV_FUZZ_CHECK(reader.parseIntKeyFromHeader("AktivePort", &integer) == headerAnswer);
        KORV_FUZZ_CHECK(integer == headerValue);
        for (int32_t port = 0; port < 3; ++port) {
            KORV_FUZZ_CHECK(exactAnswer(reader, port, kKeys[0]) == answers[port][0]);
            KORV_FUZZ_CHECK(exactAnswer(reader, port, kKeys[3]) == answers[port][3]);
            // A key left out of the index must answer -8000 on every port, whatever the file
            // holds.
            KORV_FUZZ_CHECK(exactAnswer(reader, port, kKeys[1]) == "-8000");
        }
    }
    // The first line of the input as a text value.
    std::string_view first(reinterpret_cast<const char*>(data), size);
    // find returns npos when there is no newline, and substr then keeps the whole input.
    first = first.substr(0, first.find('\n'));
    // Only texts the setters accept are written back and must come back unchanged.
    if (storable(first)) roundTrip(first);
    return 0;
}
