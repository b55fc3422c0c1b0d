/*
 * Parses the line-based text of a simulated design into a DesignImage. Each line that is neither
 * blank nor a comment starts with a kind word (design, param, register, event) and continues with
 * blank-separated fields. The helpers trim blanks and split fields off in place, and a number must
 * fill its whole field. Sets of names and ids built during the pass reject duplicates. Any bad
 * line stops the parse with null and an error that starts with the line number.
 */
#include "DesignImage.h"

#include <charconv>
#include <set>

namespace korv::sim {
namespace {

// Newline is not a blank, because lines are split on '\n' before this runs; '\r' counts as a
// blank, so CRLF endings are trimmed away.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Next blank-separated field; removes it from s.
std::string_view nextField(std::string_view& s) {
    s = trim(s);
    size_t end = 0;
    while (end < s.size() && !isBlank(s[end])) ++end;
    std::string_view field = s.substr(0, end);
    s.remove_prefix(end);
    return field;
}

template <typename T>
bool parseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// A table value is read as 64 bits and then held to 32 bits: "4294967296" passes for u64 but fails
// for table.
bool validNumber(BitrunSimParamType type, std::string_view v) {
    switch (type) {
    case BitrunU32: { uint32_t x; return parseNumber(v, x); }
    case BitrunI32: { int32_t x; return parseNumber(v, x); }
    case BitrunU64: case BitrunTable: {
        uint64_t x;
        if (!parseNumber(v, x)) return false;
        return type == BitrunU64 || x <= 0xffffffffu;
    }
    case BitrunI64: { int64_t x; return parseNumber(v, x); }
    case BitrunDouble: { double x; return parseNumber(v, x); }
    case BitrunText: return true;
    }
    return false;
}

// Rejects space, control bytes, '#' and '"'; bytes of 0x80 and above pass because the test casts
// to unsigned char.
bool isName(std::string_view s) {
    if (s.empty() || s.size() > 255) return false;
    for (char c : s) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '#' || c == '"') return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<DesignImage> parseDesign(std::string_view text, std::string& error) {
    auto image = std::make_unique<DesignImage>();
    std::set<std::string, std::less<>> names;
    std::set<uint32_t> registerIds;
    std::set<std::string, std::less<>> registerNames;
    // An event without an index takes the one after the previous event's: "event a 1 5" then
    // "event b 2" gives b index 6.
    int32_t nextEventIndex = 0;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return nullptr;
    };
    // Strings are handed out through c_str(), where an embedded NUL would cut a text value short,
    // so the whole text is refused up front.
    if (text.find('\0') != std::string_view::npos) {
        error = "NUL byte in design";
        return nullptr;
    }
    while (!text.empty()) {
        ++lineNo;
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // A last line without '\n' consumes the rest; a final '\n' ends the loop without counting
        // an empty extra line.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        std::string_view rest = trim(line);
        // Only a '#' at the start of a trimmed line makes a comment; a '#' later on, as in a text
        // value, is kept.
        if (rest.empty() || rest.front() == '#') continue;
        std::string_view kind = nextField(rest);
        if (kind == "design") {
            std::string_view name = nextField(rest);
            if (!isName(name) || !trim(rest).empty()) return fail("bad design line");
            // A later design line replaces an earlier one; bitrun_loadFile compares this name with
            // the file's stem.
            image->designName = name;
        } else if (kind == "param") {
            DesignParameter p;
            std::string_view name = nextField(rest);
            std::string_view type = nextField(rest);
            std::string_view access = nextField(rest);
            if (!isName(name)) return fail("bad parameter name");
            if (names.count(name)) return fail("duplicate parameter " + std::string(name));
            if (type == "u32") p.type = BitrunU32;
            else if (type == "i32") p.type = BitrunI32;
            else if (type == "u64") p.type = BitrunU64;
            else if (type == "i64") p.type = BitrunI64;
            else if (type == "double") p.type = BitrunDouble;
            else if (type == "text") p.type = BitrunText;
            else if (type.substr(0, 6) == "table:") {
                p.type = BitrunTable;
                // The size after "table:" must lie between 1 and 1048576, so "table:" alone and
                // "table:0" both fail.
                if (!parseNumber(type.substr(6), p.tableSize) || p.tableSize == 0 || p.tableSize > (1u << 20))
                    return fail("bad table size");
            } else return fail("bad parameter type");
            if (access == "rw") p.access = BitrunReadWrite;
            else if (access == "ro") p.access = BitrunReadOnly;
            else if (access == "wo") p.access = BitrunWriteOnly;
            else return fail("bad access");
            // The value is the whole rest of the line, so a text value may contain blanks; quotes
            // are stripped only when they stand at both ends, and the length limit applies after
            // stripping.
            std::string_view value = trim(rest);
            if (p.type == BitrunText) {
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                    value = value.substr(1, value.size() - 2);
                if (value.size() > BitrunMaxTextLength) return fail("text too long");
            } else if (!validNumber(p.type, value)) {
                return fail("bad value for " + std::string(name));
            }
            p.name = name;
            p.initial = value;
            // Ids are 1-based positions in file order, the index used by bitrun_sim_parameter plus
            // one.
            p.id = static_cast<int32_t>(image->parameters.size() + 1);
            names.insert(p.name);
            image->parameters.push_back(std::move(p));
        } else if (kind == "register") {
            DesignRegister r;
            std::string_view name = nextField(rest);
            std::string_view id = nextField(rest);
            std::string_view width = nextField(rest);
            std::string_view access = nextField(rest);
            if (!isName(name) || registerNames.count(name)) return fail("bad or duplicate register name");
            // Ids start at 1 because bitrun_registerId returns 0 for a name it cannot find.
            if (!parseNumber(id, r.id) || r.id < 1 || r.id > 999999 || registerIds.count(r.id))
                return fail("bad or duplicate register id");
            if (!parseNumber(width, r.width) || r.width < 1 || r.width > 128) return fail("bad register width");
            if (access == "rw") r.writable = true;
            else if (access == "ro") r.writable = false;
            else return fail("bad register access");
            if (!trim(rest).empty()) return fail("trailing text");
            r.name = name;
            registerNames.insert(r.name);
            registerIds.insert(r.id);
            image->registers.push_back(std::move(r));
        } else if (kind == "event") {
            std::string_view name = nextField(rest);
            std::string_view kindText = nextField(rest);
            std::string_view indexText = nextField(rest);
            int32_t eventKind = 0;
            int32_t index = nextEventIndex;
            if (!isName(name) || !parseNumber(kindText, eventKind)) return fail("bad event");
            if (!indexText.empty() && !parseNumber(indexText, index)) return fail("bad event index");
            if (index < 0 || index > 63 || image->events.count(index)) return fail("bad or duplicate event index");
            if (!trim(rest).empty()) return fail("trailing text");
            // Each name lives in its own heap string, so record.name keeps pointing at it when
            // eventNames grows.
            image->eventNames.push_back(std::make_unique<std::string>(name));
            DesignEventRecord record{};
            record.eventId = static_cast<uint64_t>(index);
            record.name = image->eventNames.back()->c_str();
            record.kind = eventKind;
            image->events[index] = record;
            nextEventIndex = index + 1;
        } else {
            return fail("unknown item '" + std::string(kind) + "'");
        }
    }
    // An empty or comment-only text is no design: an applet opened on it would find none
    // of its parameters.
    if (image->parameters.empty()) {
        // This error has no line prefix, since it concerns the text as a whole.
        error = "no design parameters";
        return nullptr;
    }
    return image;
}

}  // namespace korv::sim
