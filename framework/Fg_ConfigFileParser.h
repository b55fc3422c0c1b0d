#pragma once
// The configuration file (".mcf") of an applet: a header section and one section per
// camera port, key lines "key=value;" or "key='text';", every line ended by CR LF.
//
// Also the text-file plumbing shared with LutFile: the CR LF writer with a sticky
// failure flag, the reader that hands out the file in pieces of at most 255
// characters, and locale-independent number texts. The writer may write to memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korv::wrapper {

// ---- Number texts. Never touch the process's locale: "." is always the decimal point.

// "%d", "%I64u", "%I64i".
std::string formatInt32(int32_t value);
std::string formatUInt64(uint64_t value);
std::string formatInt64(int64_t value);
// "%.*g" with precision 12 and an exponent of at least three digits: "0.5", "100",
// "0.333333333333", "1e+012", "2e-005".
std::string formatDouble(double value);

// The classic "C" space class: blank and 0x09..0x0D.
bool isClassicSpace(char c);

// atoi on "C" text: leading space, optional sign, decimal digits; 0 when there are
// none. Out-of-range values are clamped to INT32_MIN / INT32_MAX.
int32_t textToInt32(std::string_view text);
// atof on "C" text: leading space, optional sign, then a decimal number with optional
// exponent, a hexadecimal number ("0x"), "inf" or "nan"; stops at the first character
// that does not fit; 0 when nothing fits. Overflow gives +-HUGE_VAL, underflow 0.
double textToDouble(std::string_view text);
// "%I64u" scan: leading space, optional sign, decimal digits (at least one). False,
// and value unchanged, when nothing matches. Too large values clamp to UINT64_MAX;
// a "-" negates modulo 2^64 (as strtoull does).
bool scanUInt64(std::string_view text, uint64_t& value);
// "%I64i" scan: as above with base detection: "0x"/"0X" hexadecimal, a leading "0"
// octal, else decimal. Out-of-range values clamp to INT64_MIN / INT64_MAX.
bool scanInt64(std::string_view text, int64_t& value);

// Exact readers of a value text as the writers here produce it; blanks around the value
// are allowed, anything else makes the text no value of the kind (false, value unchanged).
// A decimal integer with an optional sign, within the 64-bit range.
bool exactInt64(std::string_view text, int64_t& value);
// A decimal number, optionally with a fraction and an exponent ("0.5", "-2", "1e+012");
// "inf" and "nan" are read as such, so the caller decides about them.
bool exactDouble(std::string_view text, double& value);
// A text in apostrophes, holding no apostrophe itself.
bool exactText(std::string_view text, std::string& value);

// ---- Text files of the framework.

// One piece of a text file as the format's piece reader sees it: at most 255
// characters, ending after a line feed or at the length limit, a carriage return
// before a line feed dropped. `text` stops at the first NUL byte of the piece (the C
// string the format was defined on); `startsLine` tells whether the piece begins a line.
struct TextPiece {
    std::string_view text;
    bool startsLine;
};

// One whole line: its characters and its line feed (none on a last line without one), a
// carriage return before the line feed dropped, cut at the first NUL byte. `complete`
// is false only for a line longer than TextFile::LineLimit of a file too large to be
// held in memory: then `text` is its beginning.
struct TextLine {
    std::string_view text;
    bool complete;
};

class TextFile {
public:
    static constexpr size_t PieceLength = 255;
    // Files up to this size are read into memory once; larger ones are streamed.
    static constexpr size_t CacheLimit = size_t{16} << 20;
    // Longest line kept whole when a file is streamed.
    static constexpr size_t LineLimit = size_t{64} << 10;

    enum class Mode { Read, ReadWrite, Write };

    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // True when the path names something that can be opened for reading and is no
    // directory (opening a directory fails on the systems the format comes from).
    static bool canRead(const char* path);

    // Closes a file still held, then opens the path (binary: line ends are ours).
    // A successful open clears the write-failure flag.
    bool open(const char* path, Mode mode);
    // Closes a file still held; the writes that follow collect in memory, for
    // takeMemoryText. Nothing can be read back.
    void openInMemory();
    bool isOpen() const { return file_ != nullptr || inMemory_; }

    // Writes the text with every "\n" as "\r\n" and flushes. False, and the sticky
    // failure flag set, when there is no file or the write or flush fails.
    bool write(std::string_view text);
    // Flushes and closes a held file. False when that or any earlier write failed.
    bool close();
    bool writeFailed() const { return writeFailed_; }
    // What was written in memory since openInMemory, also after close; left empty.
    std::string takeMemoryText();

    // Calls visit(const TextPiece&) for the pieces of the file from its start until
    // it returns false.
    template <typename Visitor>
    void forEachPiece(Visitor&& visit);
    // Calls visit(const TextLine&) for the lines of the file from its start until it
    // returns false.
    template <typename Visitor>
    void forEachLine(Visitor&& visit);

private:
    // The file with carriage returns before line feeds dropped: read into memory once
    // and scanned from there; an oversized file is streamed from disk at every call.
    void loadCache();
    // Calls take(std::string_view) with the normalised text, chunk by chunk, from the
    // start of the file; stops when take returns false.
    template <typename Take>
    void streamNormalized(Take&& take);

    FILE* file_ = nullptr;
    bool inMemory_ = false;
    std::string memoryText_;
    bool readable_ = false;
    bool writeFailed_ = false;
    bool written_ = false;
    bool lastWasRead_ = false;
    enum class CacheState { Stale, Loaded, Streaming };
    CacheState cacheState_ = CacheState::Stale;
    std::string cacheText_;
};

// Cuts normalised text into pieces; fed in chunks. emit(TextPiece) returns false to stop.
class PieceSplitter {
public:
    // False when emit asked to stop.
    template <typename Emit>
    bool feed(std::string_view data, Emit&& emit) {
        for (char c : data) {
            buffer_[length_++] = c;
            if ((c == '\n' || length_ == TextFile::PieceLength) && !emitPiece(emit)) return false;
        }
        return true;
    }
    template <typename Emit>
    void finish(Emit&& emit) {
        if (length_ > 0) emitPiece(emit);
    }

private:
    template <typename Emit>
    bool emitPiece(Emit& emit) {
        std::string_view raw(buffer_, length_);
        const bool endsLine = raw.back() == '\n';
        const size_t nul = raw.find('\0');
        const TextPiece piece{nul == std::string_view::npos ? raw : raw.substr(0, nul), atLineStart_};
        atLineStart_ = endsLine;
        length_ = 0;
        return emit(piece);
    }

    char buffer_[TextFile::PieceLength];
    size_t length_ = 0;
    bool atLineStart_ = true;
};

// Cuts normalised text into lines; fed in chunks. A line longer than the limit is
// delivered once, incomplete, with its first `limit` characters.
class LineSplitter {
public:
    explicit LineSplitter(size_t limit) : limit_(limit) {}
    template <typename Emit>
    bool feed(std::string_view data, Emit&& emit) {
        while (!data.empty()) {
            const size_t lf = data.find('\n');
            const std::string_view part = data.substr(0, lf == std::string_view::npos ? data.size() : lf + 1);
            data.remove_prefix(part.size());
            if (!overlong_) {
                const size_t room = limit_ - line_.size();
                line_.append(part.substr(0, room));
                if (part.size() > room) overlong_ = true;
            }
            if (lf != std::string_view::npos && !emitLine(emit)) return false;
        }
        return true;
    }
    template <typename Emit>
    void finish(Emit&& emit) {
        if (!line_.empty() || overlong_) emitLine(emit);
    }

private:
    template <typename Emit>
    bool emitLine(Emit& emit) {
        std::string_view text(line_);
        const size_t nul = text.find('\0');
        if (nul != std::string_view::npos) text = text.substr(0, nul);
        const bool keep = emit(TextLine{text, !overlong_});
        line_.clear();
        overlong_ = false;
        return keep;
    }

    size_t limit_;
    std::string line_;
    bool overlong_ = false;
};

template <typename Take>
void TextFile::streamNormalized(Take&& take) {
    if (file_ == nullptr || !readable_) return;
    if (std::fseek(file_, 0, SEEK_SET) != 0) return;
    lastWasRead_ = true;
    char chunk[16384];
    std::string normal;
    bool pendingCr = false;
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file_);
        normal.clear();
        std::string_view rest(chunk, got);
        if (pendingCr && !rest.empty()) {
            pendingCr = false;
            if (rest.front() != '\n') normal += '\r';
        }
        // Runs without a carriage return are copied whole.
        for (size_t cr = rest.find('\r'); cr != std::string_view::npos; cr = rest.find('\r')) {
            normal.append(rest.substr(0, cr));
            rest.remove_prefix(cr + 1);
            if (rest.empty()) {
                pendingCr = true;
            } else if (rest.front() != '\n') {
                normal += '\r';
            }
        }
        normal.append(rest);
        if (!normal.empty() && !take(std::string_view(normal))) return;
        if (got < sizeof chunk) break;  // end of file or a read error: the rest is lost
    }
    if (pendingCr) take(std::string_view("\r", 1));
}

template <typename Visitor>
void TextFile::forEachPiece(Visitor&& visit) {
    if (cacheState_ == CacheState::Stale) loadCache();
    PieceSplitter splitter;
    bool going = true;
    if (cacheState_ == CacheState::Streaming) {
        streamNormalized([&](std::string_view data) { return going = splitter.feed(data, visit); });
    } else {
        going = splitter.feed(cacheText_, visit);
    }
    if (going) splitter.finish(visit);
}

template <typename Visitor>
void TextFile::forEachLine(Visitor&& visit) {
    if (cacheState_ == CacheState::Stale) loadCache();
    if (cacheState_ == CacheState::Streaming) {
        LineSplitter splitter(LineLimit);
        bool going = true;
        streamNormalized([&](std::string_view data) { return going = splitter.feed(data, visit); });
        if (going) splitter.finish(visit);
        return;
    }
    std::string_view rest(cacheText_);
    while (!rest.empty()) {
        const size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf == std::string_view::npos ? rest.size() : lf + 1);
        rest.remove_prefix(line.size());
        const size_t nul = line.find('\0');
        if (nul != std::string_view::npos) line = line.substr(0, nul);
        if (!visit(TextLine{line, true})) return;
    }
}

// "[Port ", the letter 'A' + port (as an 8-bit character), "]".
std::string portSectionName(int32_t port);

class Fg_ConfigFileParser {
public:
    // Opens the path when it passes checkFileType and checkFileExist: for reading, or
    // for reading and writing when readOnly is false. debugLog may be null (no trace).
    Fg_ConfigFileParser(FILE* debugLog, const char* path, bool readOnly);
    ~Fg_ConfigFileParser();
    Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;

    // Contains ".mcf" anywhere (case-sensitive); false for null.
    static bool checkFileType(const char* path);
    static bool checkFileExist(const char* path);

    // Opens the path for writing (created or emptied); false for a wrong type or
    // when it cannot be opened.
    bool setSaveFile(const char* path);
    // Writes to memory instead of a file, for takeText once closed.
    void setSaveMemory();
    bool isOpen() const { return file_.isOpen(); }

    // Writers; every write is flushed. A failed write (or no file) sets writeFailed().
    void writeConfigFileHeader();
    void writeConfigFile(const char* key, const char* text);        // key='text';
    void writeConfigFileValue(const char* key, const char* value);  // key=value;
    void writeConfigFileIntKey(const char* key, int32_t value);
    void writeConfigFileUInt64Key(const char* key, uint64_t value);
    void writeConfigFileUInt64Key(const char* key, int64_t value);
    void wrtiteConfigFileDoubleKey(const char* key, double value);
    void writeConfigFilePortSection(int32_t port);

    // Sticky: some write to the file failed, or a write was made without a file.
    bool writeFailed() const { return file_.writeFailed(); }
    // Flushes and closes the file; false when that or any earlier write failed. The
    // destructor closes too, but cannot report.
    bool close();
    // The text written since setSaveMemory, line ends as a file holds them.
    std::string takeText() { return file_.takeMemoryText(); }

    static int32_t getIntValue(const char* text, int32_t* value);
    static int32_t getIntValue(const char* text, uint64_t* value);
    static int32_t getIntValue(const char* text, int64_t* value);
    static int32_t getDoubleValue(const char* text, double* value);

    // Value of the first line that contains the key anywhere: the second token at
    // "=" and apostrophe. 0, or -8000 with out = "Error".
    int32_t parseKeyFromLine(const char* key, std::string& out);
    // Value of the first line beginning with key "=" inside the section that starts
    // at the line that is the section's name with blanks around it (no blanks after a
    // name given with its line end) and ends before the next line that begins with "["
    // after blanks. Lines are read whole, however long. 0, or -8000 with out = "Error".
    int32_t parseKey(const char* section, const char* key, std::string& out);
    // -1 (value unchanged) when the key is missing or its value contains "Error".
    int32_t parseIntKey(const char* section, const char* key, int32_t* value);
    int32_t parseIntKey(const char* section, const char* key, uint64_t* value);
    int32_t parseIntKey(const char* section, const char* key, int64_t* value);
    int32_t parseDoubleKey(const char* section, const char* key, double* value);
    int32_t parseIntKeyFromHeader(const char* key, int32_t* value);

    // The value of a port's key read exactly: its line must be whole and end with ";"
    // (blanks after it allowed); value receives what stands between "=" and that ";".
    // 0; -8000 when the key is missing; -1 when its line is cut, too long to be kept
    // whole or has other text after the ";".
    int32_t parseExactValueFromPort(int32_t port, const char* key, std::string& value);

    // Restricts the section lookups to these keys: the others are neither indexed nor
    // found, so a section of any number of keys costs no more than the keys asked for.
    // The header section keeps only the keys read from it, restricted or not.
    void indexOnly(std::vector<std::string> keys);

    // -1 for a null key; otherwise as the section forms with portSectionName(port).
    int32_t parseIntKeyFromPort(int32_t port, const char* key, int32_t* value);
    int32_t parseUInt64KeyFromPort(int32_t port, const char* key, uint64_t* value);
    int32_t parseInt64KeyFromPort(int32_t port, const char* key, int64_t* value);
    int32_t parseDoubleKeyFromPort(int32_t port, const char* key, double* value);
    int32_t parseKeyFromPort(int32_t port, const char* key, std::string& out);

private:
    void write(std::string_view text);
    void traceError(const char* message);
    template <typename T>
    int32_t parseNumberKey(const char* section, const char* key, T* value);

    // The keys of one section, each with the rest of its first line after "=": built by
    // one scan the first time the section is asked for, so a load reads the file once.
    struct IndexedValue {
        std::string text;  // up to and with the line end
        bool complete;     // false: the line was too long to be kept whole
    };
    using SectionIndex = std::map<std::string, IndexedValue, std::less<>>;
    // Calls visit(key, rest of the line after "=", complete) for the key lines of the
    // section until it returns false; false when the file has no such section.
    template <typename Visit>
    bool forEachKeyOf(std::string_view section, Visit&& visit);
    const SectionIndex* sectionIndex(std::string_view section);
    // A key of the header section, looked up and kept by itself.
    const IndexedValue* headerValue(std::string_view section, std::string_view key);
    // The first line of the key in the section; null when there is none.
    const IndexedValue* lookup(std::string_view section, std::string_view key);
    void forgetLookups();

    TextFile file_;
    FILE* debugLog_;
    // Null for a section the file lacks, so that it is not looked for again.
    std::map<std::string, std::unique_ptr<SectionIndex>, std::less<>> sectionIndexes_;
    // The header keys looked up so far; empty for one the header lacks.
    std::map<std::string, std::optional<IndexedValue>, std::less<>> headerValues_;
    bool restricted_ = false;
    std::set<std::string, std::less<>> wantedKeys_;
};

}  // namespace korv::wrapper
