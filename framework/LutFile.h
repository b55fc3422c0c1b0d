#pragma once
// Lookup-table files: "# Lut data file v1.1", then per channel a section ("[red]",
// "[green]", "[blue]" or "[gray]"), the keys id, nrOfElements, format and number
// ("key=value;") and one row "index,value;" per entry; every line ended by CR LF.
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Fg_ConfigFileParser.h"

namespace korv::wrapper {

// One table as the file describes it.
struct LutChannel {
    // The entries; on reading, LutFile replaces the array with one of exactly
    // nrOfElements entries.
    std::unique_ptr<int32_t[]> values;
    int32_t id = 0;
    uint32_t nrOfElements = 0;
    int32_t format = 0;
    uint8_t number = 0;
};

class LutFile {
public:
    LutFile() = default;
    ~LutFile() = default;
    LutFile(const LutFile&) = delete;
    LutFile& operator=(const LutFile&) = delete;

    static bool fileExists(const char* path);
    // Closes a file still held first.
    bool openForRead(const char* path, bool readOnly);
    bool openForWrite(const char* path);

    // Writers: flushed at once; a failure sets writeFailed().
    void writeText(const char* text);
    // first, separator, second, ";" and a line end.
    void writeLine(const char* first, const char* second, const char* separator);
    void writeIntKey(const char* key, int32_t value, const char* separator);
    void writeIntRow(uint32_t index, int32_t value, const char* separator);
    bool writeFailed() const { return file_.writeFailed(); }

    // Second token (at any of the separators) of the first piece that contains the
    // key; "Error" when there is none. With a section name, only the lines between
    // the first piece naming the section and the next line beginning with "[" count;
    // with null, the whole file.
    void readHeaderValue(const char* key, std::string& out, const char* separators, const char* section = nullptr);
    // The value as a decimal number (0 when missing); -1 when the key is missing, else 0.
    int32_t readIntKey(const char* key, int32_t* out, const char* separators, const char* section = nullptr);
    // Fills entries[i] for every row "i<separator>value" of the section with i below
    // count; the first row of an index wins, entries without a row are left alone.
    void readIntRows(int32_t* entries, uint32_t count, const char* separator, const char* section);

    // Reads one channel from its section. The element count of the file is capped at
    // maxElements (and a negative one read as 0) before the table is allocated, and
    // channel.nrOfElements is set to the size of the new table. 0, or -1 when the
    // file cannot be opened or the table not allocated (then values is null and
    // nrOfElements 0).
    int32_t readChannel(const char* path, LutChannel& channel, const char* section, uint32_t maxElements);
    // The channels "[red]", "[green]", "[blue]"; stops at the first failure.
    int32_t readRgb(const char* path, LutChannel& red, LutChannel& green, LutChannel& blue, uint32_t maxElements);

    // Reads the channels named by `sections` from a file whose tables must be whole and
    // well formed, into channels[k] for sections[k]:
    // - a section line ("[red]", "[green]", "[blue]" or "[gray]", alone on its line) starts
    //   a section; each appears once, and every section asked for is there; any other line
    //   that begins with "[" starts a section that is no table, whose lines are passed over;
    // - a section holds the keys id, nrOfElements, format and number ("key=value;",
    //   decimal; nrOfElements at least 1, number from 0 to 255; a key given again must
    //   give the same value) and the rows "index,value;" with the indexes 0 to
    //   nrOfElements - 1 in order and decimal values, from minValue to maxValue in the
    //   sections asked for, the rows beyond maxElements included;
    // - empty lines, comments ("#", the header line among them, whatever its version),
    //   other keys and other text lines are passed over; a line that starts like a row
    //   is one; blanks around keys and numbers are allowed.
    // 0 with the channels filled: the rows of a section, or its first maxElements rows
    // when it holds more (nrOfElements is then maxElements); -1 when the file cannot be
    // opened; -2 when it is damaged. On failure the channels are left empty.
    int32_t readChannelsExactly(const char* path, std::span<LutChannel* const> channels,
                                std::span<const char* const> sections, uint32_t maxElements,
                                int32_t minValue = INT32_MIN, int32_t maxValue = INT32_MAX);

    // Write a colour or a one-channel ("[gray]") file through platform::saveFile, so that a
    // failed write leaves an old file as it was. 0, or -1 when a channel has fewer values
    // than it claims or the save fails.
    int32_t writeRgb(const char* path, const LutChannel& red, const LutChannel& green, const LutChannel& blue);
    int32_t writeGray(const char* path, const LutChannel& gray);

private:
    // The whole text of such a file, made in memory; nullopt when a channel has fewer
    // values than it claims.
    std::optional<std::string> rgbText(const LutChannel& red, const LutChannel& green, const LutChannel& blue);
    std::optional<std::string> grayText(const LutChannel& gray);
    void writeChannel(const char* section, const LutChannel& channel);
    // Visits the pieces of the section (or of the whole file when section is null)
    // after the first piece naming it, up to the next line that begins with "[".
    template <typename Visitor>
    void forEachPieceOf(const char* section, Visitor&& visit);

    TextFile file_;
};

}  // namespace korv::wrapper
