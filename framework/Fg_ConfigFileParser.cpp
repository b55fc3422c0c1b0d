/*
 * Reads and writes the configuration file format: lines of key=value; grouped under bracketed
 * section lines, a header section first and then one section per port. The number helpers convert
 * between text and numbers through to_chars and from_chars, so no process locale is involved, and
 * they clamp rather than fail on out-of-range input. TextFile holds either a real file or an
 * in-memory text, writes every line end as CR LF, and can cache a readable file's text up to a
 * size limit. Fg_ConfigFileParser writes through it and answers lookups from per-section and
 * per-header-key caches, which every write and every change of the wanted keys discards.
 */
#include "Fg_ConfigFileParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>


namespace korv::wrapper {

// ---- Number texts

namespace {

template <typename T>
std::string formatInteger(T value) {
    // 32 bytes hold any 64-bit integer in decimal with its sign, so to_chars cannot run out of
    // room here.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

size_t skipSpace(std::string_view text, size_t i) {
    while (i < text.size() && isClassicSpace(text[i])) ++i;
    return i;
}

// Whether a decimal number that from_chars found out of range is too large (as
// opposed to too small): the position of its first significant digit decides.
bool decimalOverflows(std::string_view number) {
    size_t i = 0;
    int64_t exponent = 0;  // decimal exponent of the first significant digit, plus 1
    bool significant = false;
    bool afterPoint = false;
    // Example: "0.0012" leaves exponent at -2 (two zeros after the point before the 1) and "123.4"
    // gives 3; only the position of the first non-zero digit matters.
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
        } else if (isDigit(c)) {
            if (!significant && c != '0') significant = true;
            if (significant && !afterPoint) ++exponent;
            if (!significant && afterPoint) --exponent;
        } else {
            break;
        }
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
        int64_t e = 0;
        // Exponent digits are capped at 1000000 so a long run of them cannot overflow, and a value
        // that large already decides the sign. Example: "1e400" gives 1 + 400 = 401 > 0, too
        // large; "0.001e-400" gives -2 - 400, too small.
        for (; i < number.size() && isDigit(number[i]); ++i) e = std::min<int64_t>(e * 10 + (number[i] - '0'), 1000000);
        exponent += negative ? -e : e;
    }
    return exponent > 0;
}

}  // namespace

std::string formatInt32(int32_t value) { return formatInteger(value); }
std::string formatUInt64(uint64_t value) { return formatInteger(value); }
std::string formatInt64(int64_t value) { return formatInteger(value); }

std::string formatDouble(double value) {
    char buffer[40];
    // Twelve significant digits in general notation; 40 bytes hold the longest such text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
    std::string text(buffer, result.ptr);
    // The files carry the three-digit exponent of the platform they come from.
    const size_t e = text.find('e');
    // Example: "1e+20" has two exponent digits after the sign, so one zero is inserted to give
    // "1e+020"; "1.5e-300" is left alone.
    if (e != std::string::npos && e + 1 < text.size()) {
        const size_t digits = text.size() - (e + 2);
        if (digits < 3) text.insert(e + 2, 3 - digits, '0');
    }
    return text;
}

// Classic C-locale white space: the space and the control characters from tab through carriage
// return.
bool isClassicSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Accumulation is capped at 2^31 so huge inputs cannot overflow: "-99999999999" becomes INT32_MIN
// and "3000000000" INT32_MAX. Reading stops at the first non-digit, and text without digits gives
// 0.
int32_t textToInt32(std::string_view text) {
    size_t i = skipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && isDigit(text[i]); ++i) value = std::min<int64_t>(value * 10 + (text[i] - '0'), limit);
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// Takes one sign itself so that a second sign ("+-1", "--1") yields 0.0, then parses decimal or 0x
// hexadecimal. Unparsable text gives 0.0, and out-of-range text gives HUGE_VAL or 0 with the sign
// applied.
double textToDouble(std::string_view text) {
    size_t i = skipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string_view rest = text.substr(i);
    if (rest.empty() || rest[0] == '+' || rest[0] == '-') return 0.0;

    double value = 0.0;
    // from_chars reads hex digits only without the 0x prefix, so the prefix is tested here and
    // stripped below. "0x" followed by neither a hex digit nor "." and a hex digit goes to the
    // decimal branch, which reads just the 0.
    const bool hexPrefix = rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
    const bool hexNumber = hexPrefix && (hexDigitValue(rest[2]) >= 0 ||
                                         (rest[2] == '.' && rest.size() > 3 && hexDigitValue(rest[3]) >= 0));
    if (hexNumber) {
        const std::string_view digits = rest.substr(2);
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::hex);
        if (result.ec == std::errc::result_out_of_range) {
            // A binary exponent decides; good enough for such numbers.
            const std::string_view matched(digits.data(), static_cast<size_t>(result.ptr - digits.data()));
            const size_t p = matched.find_first_of("pP");
            // Example: "0x1p-5000" gives 0.0 and "0x1p5000" gives HUGE_VAL.
            const bool small = p != std::string_view::npos && p + 1 < matched.size() && matched[p + 1] == '-';
            value = small ? 0.0 : HUGE_VAL;
        } else if (result.ec != std::errc()) {
            value = 0.0;
        }
    } else {
        const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range) {
            // Example: "1e400" gives HUGE_VAL and "1e-400" gives 0.0, as decided by
            // decimalOverflows.
            value = decimalOverflows(rest) ? HUGE_VAL : 0.0;
        } else if (result.ec != std::errc()) {
            value = 0.0;
        }
    }
    return negative ? -value : value;
}

namespace {

// Trims classic white space at both ends.
std::string_view trimClassicSpace(std::string_view text) {
    while (!text.empty() && isClassicSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isClassicSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Drops one leading "+" (from_chars takes none); false when a second sign follows it.
bool dropPlus(std::string_view& text) {
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    return !text.empty() && text.front() != '+' && text.front() != '-';
}

}  // namespace

// Succeeds only when the whole trimmed text is one base-10 integer in range: " 42 " and "+42" give
// 42, while "42x", "++4" and out-of-range text fail and leave value untouched.
bool exactInt64(std::string_view text, int64_t& value) {
    text = trimClassicSpace(text);
    if (!dropPlus(text) || text.empty()) return false;
    int64_t parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, 10);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

// Like exactInt64 for a double in general notation; from_chars takes neither a leading + nor a 0x
// prefix, so "+1.5" works only through dropPlus and "0x10" fails.
bool exactDouble(std::string_view text, double& value) {
    text = trimClassicSpace(text);
    if (!dropPlus(text) || text.empty()) return false;
    double parsed = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

// Accepts exactly one single-quoted text with no apostrophe inside: "'ab'" gives ab, "''" gives an
// empty text, and "'a'b'" fails.
bool exactText(std::string_view text, std::string& value) {
    text = trimClassicSpace(text);
    if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return false;
    const std::string_view inner = text.substr(1, text.size() - 2);
    if (inner.find('\'') != std::string_view::npos) return false;
    value.assign(inner);
    return true;
}

// At least one digit must follow the optional sign, or false is returned with value untouched. A
// minus wraps modulo 2^64 ("-5" gives 2^64 - 5), and a magnitude beyond 64 bits gives the maximum
// whatever the sign.
bool scanUInt64(std::string_view text, uint64_t& value) {
    size_t i = skipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !isDigit(text[i])) return false;
    uint64_t v = 0;
    bool overflow = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const auto digit = static_cast<uint64_t>(text[i] - '0');
        // Once overflow is seen v stops growing, but the loop still consumes the remaining digits.
        if (v > (std::numeric_limits<uint64_t>::max() - digit) / 10) overflow = true;
        else v = v * 10 + digit;
    }
    if (overflow) value = std::numeric_limits<uint64_t>::max();
    else value = negative ? uint64_t{0} - v : v;
    return true;
}

bool scanInt64(std::string_view text, int64_t& value) {
    size_t i = skipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !isDigit(text[i])) return false;
    // A leading 0 selects octal, and 0x with a hex digit selects hex: "012" gives 10, "0x1F" gives
    // 31, "09" gives 0 because 9 is no octal digit, and "0x" alone reads the 0 in octal.
    unsigned base = 10;
    if (text[i] == '0') {
        if (i + 2 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') && hexDigitValue(text[i + 2]) >= 0) {
            base = 16;
            i += 2;
        } else {
            base = 8;
        }
    }
    // Magnitude up to 2^63 (the size of INT64_MIN); larger clamps.
    constexpr uint64_t limit = uint64_t{1} << 63;
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
        // Saturates at 2^63, which maps to INT64_MIN when negative and INT64_MAX otherwise, so
        // "-9223372036854775808" comes out exact.
        if (v > (limit - static_cast<uint64_t>(digit)) / base) v = limit;
        else v = v * base + static_cast<uint64_t>(digit);
    }
    if (negative) {
        value = v >= limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(v);
    } else {
        value = v >= limit ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(v);
    }
    return true;
}

// ---- TextFile

TextFile::~TextFile() { close(); }

// A throwaway fopen shows that the path can really be opened for reading; the error_code form
// keeps filesystem errors from throwing.
bool TextFile::canRead(const char* path) {
    if (path == nullptr) return false;
    // Only plain files: a directory cannot be opened on the format's home platform,
    // and a pipe or device would block or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    std::fclose(f);
    return true;
}

// Any open file or memory text is closed first. Write mode skips canRead because it may create the
// file, while Read and ReadWrite (rb+) need an existing plain file.
bool TextFile::open(const char* path, Mode mode) {
    close();
    if (path == nullptr) return false;
    const bool writeOnly = mode == Mode::Write;
    if (!writeOnly && !canRead(path)) return false;
    file_ = std::fopen(path, mode == Mode::Read ? "rb" : mode == Mode::ReadWrite ? "rb+" : "wb");
    if (file_ == nullptr) return false;
    memoryText_.clear();
    readable_ = !writeOnly;
    writeFailed_ = false;
    written_ = false;
    lastWasRead_ = false;
    return true;
}

// From here on, writes go to memoryText_. close keeps that text, so takeMemoryText can still take
// it afterwards and leaves it empty.
void TextFile::openInMemory() {
    close();
    inMemory_ = true;
    memoryText_.clear();
    writeFailed_ = false;
}

std::string TextFile::takeMemoryText() { return std::exchange(memoryText_, std::string()); }

bool TextFile::write(std::string_view text) {
    // Any write makes the cached text stale, in memory and in a file alike.
    cacheState_ = CacheState::Stale;
    if (inMemory_) {
        // Every LF becomes CR LF in memory as it does in the file: "a", LF, "b" is stored as "a",
        // CR LF, "b".
        for (size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n')) {
            memoryText_.append(text.substr(0, lf));
            memoryText_.append("\r\n");
            text.remove_prefix(lf + 1);
        }
        memoryText_.append(text);
        return true;
    }
    if (file_ == nullptr) {
        writeFailed_ = true;
        return false;
    }
    // Input followed by output needs a positioning call in between.
    if (lastWasRead_) {
        lastWasRead_ = false;
        if (std::fseek(file_, 0, SEEK_END) != 0) writeFailed_ = true;
    }
    written_ = true;
    bool ok = true;
    size_t start = 0;
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        const size_t end = lf == std::string_view::npos ? text.size() : lf;
        if (end > start && std::fwrite(text.data() + start, 1, end - start, file_) != end - start) ok = false;
        if (lf == std::string_view::npos) break;
        if (std::fwrite("\r\n", 1, 2, file_) != 2) ok = false;
        start = lf + 1;
    }
    // Each write is flushed at once so a failure shows up here, and the failure stays in
    // writeFailed_ until the next open.
    if (std::fflush(file_) != 0) ok = false;
    if (!ok) writeFailed_ = true;
    return ok;
}

// Reports whether any write failed since open, including a failure in the final flush or fclose;
// close does not clear writeFailed_.
bool TextFile::close() {
    cacheState_ = CacheState::Stale;
    cacheText_.clear();
    // shrink_to_fit gives back the cache memory, which can be up to CacheLimit.
    cacheText_.shrink_to_fit();
    if (file_ != nullptr) {
        const bool flushed = std::fflush(file_) == 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        // Only what was written can be lost.
        if ((!flushed || !closed) && written_) writeFailed_ = true;
    }
    inMemory_ = false;
    readable_ = false;
    written_ = false;
    lastWasRead_ = false;
    return !writeFailed_;
}

void TextFile::loadCache() {
    cacheText_.clear();
    // A file known to be too large is not read in at all, and one that fits is held at
    // its size: a growing string would hold up to three times the limit for a moment.
    long size = -1;
    // ftell after seeking to the end gives the size; a failed seek, no file or a write-only file
    // leaves -1, which counts as too large.
    if (file_ != nullptr && readable_ && std::fseek(file_, 0, SEEK_END) == 0) size = std::ftell(file_);
    bool tooLarge = size < 0 || static_cast<unsigned long>(size) > CacheLimit;
    if (!tooLarge) {
        cacheText_.reserve(static_cast<size_t>(size));
        streamNormalized([&](std::string_view data) {
            // The file may have grown since.
            if (cacheText_.size() + data.size() > CacheLimit) {
                tooLarge = true;
                return false;
            }
            cacheText_.append(data);
            return true;
        });
    }
    // A file that is too large or cannot be measured ends with an empty cache marked Streaming
    // instead of Loaded.
    if (tooLarge) {
        cacheText_.clear();
        cacheText_.shrink_to_fit();
        cacheState_ = CacheState::Streaming;
    } else {
        cacheState_ = CacheState::Loaded;
    }
}

// ---- Fg_ConfigFileParser

namespace {

// The text that failed text lookups store; parseNumberKey also treats any value containing it as
// missing.
constexpr const char* ErrorText = "Error";
// The header name with its line end. writeConfigFileHeader writes it, and header lookups use it;
// the line end makes the name have to end its line.
constexpr const char* HeaderSection = "[Kamerasektion]\n";
constexpr std::string_view HeaderName = "[Kamerasektion]";

std::string_view viewOf(const char* text) { return text == nullptr ? std::string_view() : std::string_view(text); }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The n-th (0-based) token of the text, tokens separated by any of the separators
// (strtok rules: runs of separators count as one, leading ones are skipped).
std::string_view tokenAt(std::string_view text, std::string_view separators, size_t n) {
    size_t pos = 0;
    for (size_t index = 0;; ++index) {
        pos = text.find_first_not_of(separators, pos);
        if (pos == std::string_view::npos) return {};
        size_t end = text.find_first_of(separators, pos);
        if (end == std::string_view::npos) end = text.size();
        if (index == n) return text.substr(pos, end - pos);
        pos = end;
    }
}

}  // namespace

// The letter is 0x41 plus the port, cut to 8 bits, so consecutive ports give consecutive letters,
// placed in brackets after "Port ".
std::string portSectionName(int32_t port) {
    const auto letter = static_cast<char>(static_cast<uint8_t>(0x41u + static_cast<uint32_t>(port)));
    std::string name = "[Port ";
    name += letter;
    name += ']';
    return name;
}

// The file is opened only when the path names a readable .mcf file; readOnly picks rb, otherwise
// rb+, which never creates the file.
Fg_ConfigFileParser::Fg_ConfigFileParser(FILE* debugLog, const char* path, bool readOnly) : debugLog_(debugLog) {
    if (checkFileType(path) && checkFileExist(path)) {
        file_.open(path, readOnly ? TextFile::Mode::Read : TextFile::Mode::ReadWrite);
    }
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() { file_.close(); }

// ".mcf" may occur anywhere in the path, so "a.mcf.bak" also passes.
bool Fg_ConfigFileParser::checkFileType(const char* path) { return path != nullptr && contains(path, ".mcf"); }

bool Fg_ConfigFileParser::checkFileExist(const char* path) { return TextFile::canRead(path); }

// Cached lookups are dropped first because they describe the old file; Write mode creates the file
// or truncates it.
bool Fg_ConfigFileParser::setSaveFile(const char* path) {
    if (!checkFileType(path)) return false;
    forgetLookups();
    if (!file_.open(path, TextFile::Mode::Write)) {
        traceError("cannot open the configuration file for writing");
        return false;
    }
    return true;
}

void Fg_ConfigFileParser::setSaveMemory() {
    forgetLookups();
    file_.openInMemory();
}

bool Fg_ConfigFileParser::close() { return file_.close(); }

void Fg_ConfigFileParser::traceError(const char* message) {
    if (debugLog_ == nullptr) return;
    std::fprintf(debugLog_, "ostrixIV::Error >> %s;\n", message);
    std::fflush(debugLog_);
}

void Fg_ConfigFileParser::write(std::string_view text) {
    forgetLookups();  // what was read before no longer describes the file
    // Only the first failure of a file is traced, and later writes after it stay quiet.
    const bool failedBefore = file_.writeFailed();
    if (!file_.write(text) && !failedBefore) traceError("writing the configuration file failed");
}

void Fg_ConfigFileParser::writeConfigFileHeader() {
    write("[Kamerasektion]\n");
    write("\nConfigFileVersion=2.0;\n");
}

// Writes key='text'; ending with CR LF; a null key or text counts as empty.
void Fg_ConfigFileParser::writeConfigFile(const char* key, const char* text) {
    std::string line(viewOf(key));
    line += "='";
    line += viewOf(text);
    line += "';\n";
    write(line);
}

void Fg_ConfigFileParser::writeConfigFileValue(const char* key, const char* value) {
    std::string line(viewOf(key));
    line += '=';
    line += viewOf(value);
    line += ";\n";
    write(line);
}

void Fg_ConfigFileParser::writeConfigFileIntKey(const char* key, int32_t value) {
    writeConfigFileValue(key, formatInt32(value).c_str());
}

void Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, uint64_t value) {
    writeConfigFileValue(key, formatUInt64(value).c_str());
}

void Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, int64_t value) {
    writeConfigFileValue(key, formatInt64(value).c_str());
}

void Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* key, double value) {
    writeConfigFileValue(key, formatDouble(value).c_str());
}

// Puts the section name on its own line after an empty one.
void Fg_ConfigFileParser::writeConfigFilePortSection(int32_t port) {
    write("\n" + portSectionName(port) + "\n");
}

// Always returns 0 and only sets value, when it is non-null.
int32_t Fg_ConfigFileParser::getIntValue(const char* text, int32_t* value) {
    if (value != nullptr) *value = textToInt32(viewOf(text));
    return 0;
}

// Text without digits leaves *value unchanged.
int32_t Fg_ConfigFileParser::getIntValue(const char* text, uint64_t* value) {
    uint64_t scanned = 0;
    if (value != nullptr && scanUInt64(viewOf(text), scanned)) *value = scanned;
    return 0;
}

int32_t Fg_ConfigFileParser::getIntValue(const char* text, int64_t* value) {
    int64_t scanned = 0;
    if (value != nullptr && scanInt64(viewOf(text), scanned)) *value = scanned;
    return 0;
}

int32_t Fg_ConfigFileParser::getDoubleValue(const char* text, double* value) {
    if (value != nullptr) *value = textToDouble(viewOf(text));
    return 0;
}

// Takes the first line in the whole file that contains the key anywhere, whatever its section, and
// returns the line's second token at "=" and apostrophes: "Typ='abc';" gives abc. When nothing is
// found, out gets the error text and -8000 is returned.
int32_t Fg_ConfigFileParser::parseKeyFromLine(const char* key, std::string& out) {
    bool found = false;
    if (key != nullptr) {
        const std::string_view wanted(key);
        file_.forEachLine([&](const TextLine& line) {
            if (!contains(line.text, wanted)) return true;
            out.assign(tokenAt(line.text, "='", 1));
            found = true;
            return false;
        });
    }
    if (found) return 0;
    out = ErrorText;
    return -8000;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view withoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

// The line is the section's own: its bracketed name with blanks around it, and nothing
// else. A name given with its line end must end the line.
bool isSectionLine(std::string_view line, std::string_view name, bool endsLine) {
    // With endsLine, blanks after the name keep the line from matching, since only the leading
    // ones are stripped; without it, blanks on both sides are allowed.
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    line = withoutLeadingBlanks(line);
    if (!endsLine)
        while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    return line == name;
}

bool isHeaderSection(std::string_view section) {
    while (!section.empty() && (section.back() == '\n' || section.back() == '\r')) section.remove_suffix(1);
    return section == HeaderName;
}

}  // namespace

template <typename Visit>
bool Fg_ConfigFileParser::forEachKeyOf(std::string_view section, Visit&& visit) {
    // A section starts at its own line and ends before the next line that begins with
    // "[" (after blanks).
    std::string_view name = section;
    bool endsLine = false;
    // Trailing CR and LF come off the name and are remembered in endsLine, which makes
    // isSectionLine stricter.
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) {
        name.remove_suffix(1);
        endsLine = true;
    }
    if (name.empty()) return false;
    bool inSection = false;
    file_.forEachLine([&](const TextLine& line) {
        const std::string_view text = line.text;
        if (!inSection) {
            // The section line itself must be complete, and every line before it is skipped.
            inSection = line.complete && isSectionLine(text, name, endsLine);
            return true;
        }
        // A key missing from its section must not be taken from the next one.
        const std::string_view bare = withoutLeadingBlanks(text);
        if (!bare.empty() && bare.front() == '[') return false;
        const size_t equals = text.find('=');
        // A line without "=" or starting with it holds no key; the key is everything before the
        // first "=", leading blanks included, and the value is everything after it.
        if (equals == std::string_view::npos || equals == 0) return true;
        return visit(text.substr(0, equals), text.substr(equals + 1), line.complete);
    });
    // True when the section line was found at all, even if the section held no keys.
    return inSection;
}

const Fg_ConfigFileParser::SectionIndex* Fg_ConfigFileParser::sectionIndex(std::string_view section) {
    // A lookup of an absent section is cached too, as a null entry, so each section is scanned
    // once until the next write, save target or indexOnly.
    auto cached = sectionIndexes_.find(section);
    if (cached != sectionIndexes_.end()) return cached->second.get();
    SectionIndex index;
    const bool found = forEachKeyOf(section, [&](std::string_view key, std::string_view value, bool complete) {
        // With indexOnly in force, only the wanted keys are indexed.
        if (restricted_ && wantedKeys_.find(key) == wantedKeys_.end()) return true;
        if (index.find(key) != index.end()) return true;  // the first line of a key counts
        index.emplace(std::string(key), IndexedValue{std::string(value), complete});
        return true;
    });
    auto& entry = sectionIndexes_[std::string(section)];
    if (found) entry = std::make_unique<SectionIndex>(std::move(index));
    return entry.get();
}

const Fg_ConfigFileParser::IndexedValue* Fg_ConfigFileParser::headerValue(std::string_view section,
                                                                           std::string_view key) {
    auto cached = headerValues_.find(key);
    if (cached == headerValues_.end()) {
        // Each key read from the header is looked for by itself: the header is read before
        // the loader names its keys, and may hold any number of others.
        std::optional<IndexedValue> value;
        if (!restricted_ || wantedKeys_.find(key) != wantedKeys_.end()) {
            forEachKeyOf(section, [&](std::string_view lineKey, std::string_view text, bool complete) {
                if (lineKey != key) return true;
                value = IndexedValue{std::string(text), complete};
                return false;
            });
        }
        // Absence is cached as an empty optional, so a missing header key is searched for only
        // once.
        cached = headerValues_.emplace(std::string(key), std::move(value)).first;
    }
    return cached->second ? &*cached->second : nullptr;
}

const Fg_ConfigFileParser::IndexedValue* Fg_ConfigFileParser::lookup(std::string_view section, std::string_view key) {
    if (isHeaderSection(section)) return headerValue(section, key);
    const SectionIndex* index = sectionIndex(section);
    if (index == nullptr) return nullptr;
    auto it = index->find(key);
    return it == index->end() ? nullptr : &it->second;
}

void Fg_ConfigFileParser::forgetLookups() {
    sectionIndexes_.clear();
    headerValues_.clear();
}

// Stricter than parseKey: -8000 when the key or its section is missing, -1 when the line is
// incomplete or its value, after trailing white space, does not end in ";". Example: "  12 ;  "
// gives "  12 ".
int32_t Fg_ConfigFileParser::parseExactValueFromPort(int32_t port, const char* key, std::string& value) {
    if (key == nullptr) return -8000;
    const IndexedValue* found = lookup(portSectionName(port), key);
    if (found == nullptr) return -8000;
    if (!found->complete) return -1;
    std::string_view text = found->text;
    while (!text.empty() && isClassicSpace(text.back())) text.remove_suffix(1);
    if (text.empty() || text.back() != ';') return -1;
    text.remove_suffix(1);
    value.assign(text);
    return 0;
}

// Limits later indexing to these keys and drops the caches, which may hold others.
void Fg_ConfigFileParser::indexOnly(std::vector<std::string> keys) {
    restricted_ = true;
    wantedKeys_ = std::set<std::string, std::less<>>(std::make_move_iterator(keys.begin()),
                                                     std::make_move_iterator(keys.end()));
    forgetLookups();
}

int32_t Fg_ConfigFileParser::parseKey(const char* section, const char* key, std::string& out) {
    if (section != nullptr && key != nullptr) {
        if (const IndexedValue* found = lookup(section, key)) {
            // The value's first token at "=", ";" and apostrophe; a value that is only the
            // line end is empty.
            const std::string_view token = tokenAt(found->text, "=;'", 0);
            // Example: "'abc';" gives abc and " 12;" gives " 12", with the blank kept because it
            // is no separator.
            if (!token.empty() && token.front() != '\r' && token.front() != '\n') out.assign(token);
            else out.clear();
            return 0;
        }
    }
    out = ErrorText;
    return -8000;
}

template <typename T>
int32_t Fg_ConfigFileParser::parseNumberKey(const char* section, const char* key, T* value) {
    std::string text;
    // The result of parseKey is not checked: a missing key shows as the error text in text, which
    // also rejects a stored value containing it.
    parseKey(section, key, text);
    if (value == nullptr || contains(text, ErrorText)) return -1;
    // The number is read leniently: "12abc" gives 12, and text without digits gives 0 for int32_t
    // and double but leaves *value unchanged for the 64-bit forms; 0 is returned either way.
    if constexpr (std::is_same_v<T, double>) getDoubleValue(text.c_str(), value);
    else getIntValue(text.c_str(), value);
    return 0;
}

int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, int32_t* value) {
    return parseNumberKey(section, key, value);
}

int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, uint64_t* value) {
    return parseNumberKey(section, key, value);
}

int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, int64_t* value) {
    return parseNumberKey(section, key, value);
}

int32_t Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double* value) {
    return parseNumberKey(section, key, value);
}

int32_t Fg_ConfigFileParser::parseIntKeyFromHeader(const char* key, int32_t* value) {
    return parseIntKey(HeaderSection, key, value);
}

int32_t Fg_ConfigFileParser::parseIntKeyFromPort(int32_t port, const char* key, int32_t* value) {
    if (key == nullptr) return -1;
    return parseIntKey(portSectionName(port).c_str(), key, value);
}

int32_t Fg_ConfigFileParser::parseUInt64KeyFromPort(int32_t port, const char* key, uint64_t* value) {
    if (key == nullptr) return -1;
    return parseIntKey(portSectionName(port).c_str(), key, value);
}

int32_t Fg_ConfigFileParser::parseInt64KeyFromPort(int32_t port, const char* key, int64_t* value) {
    if (key == nullptr) return -1;
    return parseIntKey(portSectionName(port).c_str(), key, value);
}

int32_t Fg_ConfigFileParser::parseDoubleKeyFromPort(int32_t port, const char* key, double* value) {
    if (key == nullptr) return -1;
    return parseDoubleKey(portSectionName(port).c_str(), key, value);
}

int32_t Fg_ConfigFileParser::parseKeyFromPort(int32_t port, const char* key, std::string& out) {
    // A null key returns -1 with out untouched, where parseKey would store the error text and
    // return -8000.
    if (key == nullptr) return -1;
    return parseKey(portSectionName(port).c_str(), key, out);
}

}  // namespace korv::wrapper
