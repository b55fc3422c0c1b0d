/*
 * Reads and writes lookup-table text files through the TextFile held in file_. The lenient path
 * (readChannel, readRgb) reopens the file for each channel and scans its pieces with
 * forEachPieceOf, taking keys by substring match and rows by index. The strict path
 * (readChannelsExactly) walks the lines once, builds one SectionRead per known section in a map,
 * and answers -2 to anything malformed. Writing builds the whole text in memory with rgbText or
 * grayText and only then hands it to platform::saveFile.
 */
#include "LutFile.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace korv::wrapper {

namespace {

// Has no line end of its own; rgbText writes the blank lines after it.
constexpr const char* Header = "# Lut data file v1.1";
// The lenient readers split a key from its value at either character, and a run of them counts as
// one.
constexpr const char* KeySeparators = "='";

// A null text becomes an empty view, so writers and readers treat null as "".
std::string_view viewOf(const char* text) { return text == nullptr ? std::string_view() : std::string_view(text); }

// A channel claiming no elements may have null values; one claiming, say, 4 needs an array, else
// the writers refuse it.
bool hasValues(const LutChannel& channel) { return channel.nrOfElements == 0 || channel.values != nullptr; }

}  // namespace

bool LutFile::fileExists(const char* path) { return TextFile::canRead(path); }

// A missing or unreadable path returns false before any open, leaving file_ closed.
bool LutFile::openForRead(const char* path, bool readOnly) {
    file_.close();
    if (!fileExists(path)) return false;
    return file_.open(path, readOnly ? TextFile::Mode::Read : TextFile::Mode::ReadWrite);
}

bool LutFile::openForWrite(const char* path) { return file_.open(path, TextFile::Mode::Write); }

void LutFile::writeText(const char* text) { file_.write(viewOf(text)); }

// For example writeLine("id", "3", "=") writes "id=3;" and a line feed.
void LutFile::writeLine(const char* first, const char* second, const char* separator) {
    std::string line(viewOf(first));
    line += viewOf(separator);
    line += viewOf(second);
    line += ";\n";
    file_.write(line);
}

void LutFile::writeIntKey(const char* key, int32_t value, const char* separator) {
    writeLine(key, formatInt32(value).c_str(), separator);
}

void LutFile::writeIntRow(uint32_t index, int32_t value, const char* separator) {
    writeLine(formatUInt64(index).c_str(), formatInt32(value).c_str(), separator);
}

// With a section, every piece up to and including the first one containing the name is skipped,
// and a later piece that starts a line with "[" ends the walk; a false from visit ends it too.
template <typename Visitor>
void LutFile::forEachPieceOf(const char* section, Visitor&& visit) {
    if (section == nullptr) {
        file_.forEachPiece(visit);
        return;
    }
    const std::string_view wanted(section);
    bool inSection = false;
    file_.forEachPiece([&](const TextPiece& piece) {
        if (!inSection) {
            inSection = piece.text.find(wanted) != std::string_view::npos;
            return true;
        }
        if (piece.startsLine && !piece.text.empty() && piece.text.front() == '[') return false;
        return visit(piece);
    });
}

// Key matching is by substring, and the first matching piece wins. Trace with key "nrOfElements"
// and separators "='": for "nrOfElements=4;" the first token ends at "=" (position 12), the second
// starts at 13 and runs to the end, so out is "4;" with its semicolon.
void LutFile::readHeaderValue(const char* key, std::string& out, const char* separators, const char* section) {
    bool found = false;
    if (key != nullptr) {
        const std::string_view wanted(key);
        const std::string_view seps = viewOf(separators);
        forEachPieceOf(section, [&](const TextPiece& piece) {
            if (piece.text.find(wanted) == std::string_view::npos) return true;
            // Second token, strtok style: runs of separators count as one.
            std::string_view text = piece.text;
            size_t pos = text.find_first_not_of(seps);
            pos = pos == std::string_view::npos ? text.size() : text.find_first_of(seps, pos);
            pos = pos == std::string_view::npos ? text.size() : text.find_first_not_of(seps, pos);
            // A matching piece with no second token gives an empty out but still counts as found.
            if (pos == std::string_view::npos || pos >= text.size()) {
                out.clear();
            } else {
                size_t end = text.find_first_of(seps, pos);
                if (end == std::string_view::npos) end = text.size();
                out.assign(text.substr(pos, end - pos));
            }
            found = true;
            return false;
        });
    }
    // A null key or no match gives "Error"; readIntKey treats that text as missing, so a value
    // spelled "Error" reads as missing too.
    if (!found) out = "Error";
}

int32_t LutFile::readIntKey(const char* key, int32_t* out, const char* separators, const char* section) {
    std::string text;
    readHeaderValue(key, text, separators, section);
    const bool missing = text == "Error";
    if (out != nullptr) *out = missing ? 0 : textToInt32(text);
    return missing ? -1 : 0;
}

// A null entries, zero count, null section or empty separator does nothing, which leaves every
// entry as the caller had it.
void LutFile::readIntRows(int32_t* entries, uint32_t count, const char* separator, const char* section) {
    if (entries == nullptr || count == 0 || section == nullptr) return;
    const std::string_view seps = viewOf(separator);
    if (seps.empty()) return;
    // Rows already taken: the first row of an index wins.
    std::vector<bool> taken(count, false);
    forEachPieceOf(section, [&](const TextPiece& piece) {
        const std::string_view text = piece.text;
        // The index field: blanks, decimal digits, blanks, then the separator.
        size_t i = text.find_first_not_of(" \t");
        if (i == std::string_view::npos || text[i] < '0' || text[i] > '9') return true;
        uint64_t index = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            // Capping each step at count keeps the index from overflowing: with count 4, "12345"
            // goes 1, then 4, and stays 4, which the test below rejects.
            index = std::min<uint64_t>(index * 10 + static_cast<uint64_t>(text[i] - '0'), uint64_t{count});
        }
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        // With separator ",", "3 , 7;" is taken as index 3; "3x,7;" is passed over.
        if (i >= text.size() || seps.find(text[i]) == std::string_view::npos) return true;
        if (index >= count || taken[index]) return true;
        // The value is the next token after the separator(s).
        const size_t valueStart = text.find_first_not_of(seps, i);
        std::string_view value;
        if (valueStart != std::string_view::npos) {
            size_t end = text.find_first_of(seps, valueStart);
            if (end == std::string_view::npos) end = text.size();
            value = text.substr(valueStart, end - valueStart);
        }
        entries[index] = textToInt32(value);
        taken[index] = true;
        return true;
    });
}

// Resets the channel first, so any -1 leaves it empty. The keys id and nrOfElements are read
// before the allocation and the other keys after it. Example: nrOfElements=-5 gives a table of 0
// entries, and 4096 with maxElements 1024 gives 1024.
int32_t LutFile::readChannel(const char* path, LutChannel& channel, const char* section, uint32_t maxElements) {
    channel.values.reset();
    channel.nrOfElements = 0;
    if (!openForRead(path, true)) return -1;

    int32_t id = 0;
    int32_t elements = 0;
    int32_t format = 0;
    int32_t number = 0;
    // The keys of each channel come from its own section.
    readIntKey("id", &id, KeySeparators, section);
    readIntKey("nrOfElements", &elements, KeySeparators, section);
    const uint32_t count = elements <= 0 ? 0u : std::min(static_cast<uint32_t>(elements), maxElements);

    // The () zero-fills the table, so entries without a row read 0; a count of 0 still allocates
    // an empty array.
    std::unique_ptr<int32_t[]> values(new (std::nothrow) int32_t[count]());
    if (values == nullptr) return -1;

    readIntKey("format", &format, KeySeparators, section);
    readIntKey("number", &number, KeySeparators, section);
    readIntRows(values.get(), count, ",", section);

    channel.id = id;
    channel.format = format;
    // Keeps the low 8 bits only: 300 becomes 44.
    channel.number = static_cast<uint8_t>(number);
    channel.values = std::move(values);
    channel.nrOfElements = count;
    return 0;
}

// On a failure the channels read before it keep their tables and the later ones are left
// untouched.
int32_t LutFile::readRgb(const char* path, LutChannel& red, LutChannel& green, LutChannel& blue,
                         uint32_t maxElements) {
    int32_t result = readChannel(path, red, "[red]", maxElements);
    if (result == 0) result = readChannel(path, green, "[green]", maxElements);
    if (result == 0) result = readChannel(path, blue, "[blue]", maxElements);
    return result;
}

namespace {

// Only these names start a table in the strict reader; any other "[" line starts a section that is
// passed over.
constexpr const char* KnownSections[] = {"[red]", "[green]", "[blue]", "[gray]"};

std::string_view trimLine(std::string_view text) {
    while (!text.empty() && isClassicSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isClassicSpace(text.back())) text.remove_suffix(1);
    return text;
}

// "first<separator>second;" with blanks allowed around both parts.
bool splitEntry(std::string_view line, char separator, std::string_view& first, std::string_view& second) {
    if (line.empty() || line.back() != ';') return false;
    line.remove_suffix(1);
    const size_t at = line.find(separator);
    if (at == std::string_view::npos) return false;
    first = trimLine(line.substr(0, at));
    second = line.substr(at + 1);
    return !first.empty();
}

// Narrows through exactInt64 and refuses anything outside int32, such as "2147483648".
bool exactInt32(std::string_view text, int32_t& value) {
    int64_t wide = 0;
    if (!exactInt64(text, wide) || wide < INT32_MIN || wide > INT32_MAX) return false;
    value = static_cast<int32_t>(wide);
    return true;
}

// One section as it is read.
struct SectionRead {
    int32_t keys[4] = {0, 0, 0, 0};  // id, nrOfElements, format, number
    bool seen[4] = {false, false, false, false};
    bool asked = false;  // a section the caller reads: its values must fit the range
    // Counts every row of the section, including those beyond maxElements that rows does not keep.
    int64_t rowCount = 0;
    std::vector<int32_t> rows;  // the first maxElements of them
};

constexpr const char* KeyNames[] = {"id", "nrOfElements", "format", "number"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A row starts with its index: a digit, or a sign before one (refused below).
bool looksLikeRow(std::string_view text) {
    if (text.empty()) return false;
    if (isDigit(text.front())) return true;
    return (text.front() == '-' || text.front() == '+') && text.size() > 1 && isDigit(text[1]);
}

}  // namespace

// The channels are reset before the argument checks, so even a -2 for mismatched spans leaves them
// empty; a null channel returns -2 before the ones after it are reset.
int32_t LutFile::readChannelsExactly(const char* path, std::span<LutChannel* const> channels,
                                     std::span<const char* const> sections, uint32_t maxElements,
                                     int32_t minValue, int32_t maxValue) {
    for (LutChannel* channel : channels) {
        if (channel == nullptr) return -2;
        channel->values.reset();
        channel->nrOfElements = 0;
    }
    if (channels.size() != sections.size()) return -2;
    for (const char* name : sections)
        if (name == nullptr) return -2;
    if (!openForRead(path, true)) return -1;

    // std::less<> lets count and find take a string_view without building a string.
    std::map<std::string, SectionRead, std::less<>> read;
    SectionRead* current = nullptr;
    // In a section that is no table ("[info]", say): its lines are passed over.
    bool otherSection = false;
    bool damaged = false;
    bool unterminated = false;  // the previous line had no line feed: it ended at a NUL
    file_.forEachLine([&](const TextLine& line) {
        // Assigning true and returning its negation both marks damage and stops the walk; any line
        // after one without a line feed is damage.
        if (!line.complete || unterminated) return !(damaged = true);
        std::string_view text = line.text;
        if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
        else unterminated = true;
        text = trimLine(text);
        // Empty lines and comments (the header line is one, whatever its version) say
        // nothing about the tables.
        if (text.empty() || text.front() == '#') return true;
        // A bracket line ends the current section; a known name met a second time is damage.
        if (text.front() == '[') {
            const auto known = std::find_if(std::begin(KnownSections), std::end(KnownSections),
                                            [&](const char* name) { return text == name; });
            otherSection = known == std::end(KnownSections);
            current = nullptr;
            if (otherSection) return true;
            if (read.count(text) != 0) return !(damaged = true);
            current = &read[std::string(text)];
            // Only sections asked for have their row values checked against minValue and maxValue.
            current->asked = std::any_of(sections.begin(), sections.end(),
                                         [&](const char* name) { return text == name; });
            return true;
        }
        if (otherSection) return true;
        std::string_view first;
        std::string_view second;
        // A signed index gets here and then fails the digits-only test.
        if (looksLikeRow(text)) {
            int64_t index = 0;
            int32_t value = 0;
            // An index is digits only.
            if (current == nullptr || !splitEntry(text, ',', first, second) ||
                first.find_first_not_of("0123456789") != std::string_view::npos || !exactInt64(first, index) ||
                !exactInt32(second, value))
                return !(damaged = true);
            // Each index once and in order, none beyond the count; every value of a section
            // read must fit the tables, the rows beyond them too.
            if (index != current->rowCount || (current->seen[1] && index >= current->keys[1]) ||
                (current->asked && (value < minValue || value > maxValue)))
                return !(damaged = true);
            // With nrOfElements=3, rows 0, 1 and 2 pass; a row 3 or a skipped index is damage.
            ++current->rowCount;
            // A longer section is read whole, but only the rows the table holds are kept.
            if (index < static_cast<int64_t>(maxElements)) current->rows.push_back(value);
            return true;
        }
        const size_t equals = text.find('=');
        // Other lines, and keys that are not the table's, are passed over.
        if (equals == std::string_view::npos) return true;
        // The key is trimmed and must match exactly, so "ID=1;" is passed over.
        const auto key = std::find(std::begin(KeyNames), std::end(KeyNames), trimLine(text.substr(0, equals)));
        if (key == std::end(KeyNames)) return true;
        // The table's keys belong to a section, given whole and decimal; one given again
        // (after the rows, say) must say the same.
        const size_t k = static_cast<size_t>(key - std::begin(KeyNames));
        // A listed key outside any table section, without a trailing ";", or with a value that is
        // not an exact int32 is damage.
        int32_t value = 0;
        if (current == nullptr || !splitEntry(text, '=', first, second) || !exactInt32(second, value))
            return !(damaged = true);
        // The same value given again passes; a different one is damage.
        if (current->seen[k]) return !(damaged = value != current->keys[k]);
        // nrOfElements may follow the rows but cannot be below the rows already seen; number must
        // fit the uint8_t it is later cast to.
        if ((k == 1 && (value < 1 || value < current->rowCount)) || (k == 3 && (value < 0 || value > 255)))
            return !(damaged = true);
        current->seen[k] = true;
        current->keys[k] = value;
        return true;
    });
    // Every table section read, asked for or not, must declare nrOfElements and hold exactly that
    // many rows: nrOfElements=4 with 3 rows gives -2.
    if (damaged) return -2;
    for (const auto& [name, section] : read)
        if (!section.seen[1] || section.rowCount != section.keys[1]) return -2;
    for (const char* name : sections)
        if (read.count(std::string_view(name)) == 0) return -2;
    for (size_t k = 0; k < channels.size(); ++k) {
        // The check above guarantees that find succeeds here.
        SectionRead& section = read.find(std::string_view(sections[k]))->second;
        LutChannel& channel = *channels[k];
        // The table holds min(rowCount, maxElements) entries: 4096 rows with maxElements 1024 give
        // 1024.
        channel.values.reset(new (std::nothrow) int32_t[section.rows.size()]);
        // A failed allocation empties every channel, the ones already filled included.
        if (channel.values == nullptr) {
            for (LutChannel* filled : channels) {
                filled->values.reset();
                filled->nrOfElements = 0;
            }
            return -1;
        }
        std::copy(section.rows.begin(), section.rows.end(), channel.values.get());
        channel.nrOfElements = static_cast<uint32_t>(section.rows.size());
        channel.id = section.keys[0];
        channel.format = section.keys[2];
        channel.number = static_cast<uint8_t>(section.keys[3]);
    }
    return 0;
}

// The keys are always written; the rows stop at the first failed write, and values must hold
// nrOfElements entries.
void LutFile::writeChannel(const char* section, const LutChannel& channel) {
    writeText(section);
    writeText("\n\n");
    writeIntKey("id", channel.id, "=");
    writeIntKey("nrOfElements", static_cast<int32_t>(channel.nrOfElements), "=");
    writeIntKey("format", channel.format, "=");
    writeIntKey("number", channel.number, "=");
    for (uint32_t i = 0; i < channel.nrOfElements && !file_.writeFailed(); ++i) {
        writeIntRow(i, channel.values[i], ",");
    }
}

// The three sections follow the header, separated by blank lines.
std::optional<std::string> LutFile::rgbText(const LutChannel& red, const LutChannel& green, const LutChannel& blue) {
    if (!hasValues(red) || !hasValues(green) || !hasValues(blue)) return std::nullopt;
    file_.openInMemory();
    writeText(Header);
    writeText("\n\n");
    writeChannel("[red]", red);
    writeText("\n\n");
    writeChannel("[green]", green);
    writeText("\n\n");
    writeChannel("[blue]", blue);
    // Closed before the text is taken.
    file_.close();
    return file_.takeMemoryText();
}

std::optional<std::string> LutFile::grayText(const LutChannel& gray) {
    if (!hasValues(gray)) return std::nullopt;
    file_.openInMemory();
    writeText("# Lut data file v1.1\n\n");
    writeText("\n\n");
    writeChannel("[gray]", gray);
    file_.close();
    return file_.takeMemoryText();
}

// The text is built first; a null path or a failed save gives -1 and writes nothing.
int32_t LutFile::writeRgb(const char* path, const LutChannel& red, const LutChannel& green, const LutChannel& blue) {
    const std::optional<std::string> text = rgbText(red, green, blue);
    return text && path != nullptr && platform::saveFile(path, *text) ? 0 : -1;
}

int32_t LutFile::writeGray(const char* path, const LutChannel& gray) {
    const std::optional<std::string> text = grayText(gray);
    return text && path != nullptr && platform::saveFile(path, *text) ? 0 : -1;
}

}  // namespace korv::wrapper
