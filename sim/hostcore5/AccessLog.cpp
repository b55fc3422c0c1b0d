/*
 * Keeps the host's access log as a fixed ring of compact LogRecord values under one mutex, and
 * turns a record into the text fields of a SimLogEntry only when a test reads an entry. Names are
 * interned once into a deque indexed by string_view. File names and design texts go into a smaller
 * ring of text slots, addressed by a running sequence number. When the record ring is full the
 * oldest record is overwritten and counted as dropped. A text whose slot has since been reused
 * shows as an empty field.
 */
#include "AccessLog.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace korv::sim {

namespace {

// Both text fields share this size, so copyField serves name and value alike.
constexpr size_t kFieldSize = sizeof(SimLogEntry::name);
static_assert(sizeof(SimLogEntry::value) == kFieldSize);

// Writes `text` into a field of an entry, cut to the field.
void copyField(char* out, std::string_view text) {
    // Cuts one byte short of the field so the terminator always fits: a field of N bytes keeps at
    // most N-1 characters.
    const size_t n = std::min(text.size(), kFieldSize - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

template <typename T>
void writeNumber(char* out, T number) {
    // Thirty-two bytes hold any 64-bit integer with its sign; if to_chars fails, the field is left
    // empty.
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    copyField(out, std::string_view(digits, ec == std::errc() ? static_cast<size_t>(end - digits) : 0));
}

}  // namespace

AccessLog& accessLog() {
    // Never destroyed: applets may still call in while the process ends.
    static AccessLog* log = new AccessLog;
    return *log;
}

// Looks up under the mutex and appends only unseen names, so one name always maps to one index;
// indexes count from 0 in order of first appearance.
int32_t AccessLog::intern(std::string_view name) {
    std::lock_guard lock(mutex);
    auto it = nameIndex.find(name);
    if (it != nameIndex.end()) return it->second;
    // The map key views the deque's own copy, not the caller's text; appending to a deque keeps
    // earlier elements in place, so earlier keys stay valid.
    const std::string& kept = names.emplace_back(name);
    const auto index = static_cast<int32_t>(names.size() - 1);
    nameIndex.emplace(std::string_view(kept), index);
    return index;
}

// Called only from append, which holds the mutex; the sequence grows without bound and its slot is
// the sequence modulo kTextCapacity, so text 2048 reuses the slot of text 0.
uint64_t AccessLog::keepText(std::string_view text) {
    if (texts.empty()) texts.resize(kTextCapacity);
    char* slot = texts[nextText % kTextCapacity].data();
    const size_t n = std::min(text.size(), kTextSize - 1);
    std::memcpy(slot, text.data(), n);
    slot[n] = '\0';
    return nextText++;
}

// Texts are stored first so that the record can carry their sequence numbers in name or a.
void AccessLog::append(LogRecord record, std::string_view nameText, std::string_view valueText) {
    std::lock_guard lock(mutex);
    if (record.nameKind == LogName::Text) record.name = static_cast<int64_t>(keepText(nameText));
    if (record.valueKind == LogValue::Text) record.a = keepText(valueText);
    if (records.empty()) records.resize(kCapacity);
    // Full ring: the new record takes the oldest one's slot and start moves on by one, so entries
    // stay ordered oldest first.
    if (count == kCapacity) {
        records[start] = record;
        start = (start + 1) % kCapacity;
        ++droppedRecords;
        return;
    }
    // The next free slot wraps past the end: start 32760 with count 10 writes slot 2.
    records[(start + count) % kCapacity] = record;
    ++count;
}

size_t AccessLog::size() const {
    std::lock_guard lock(mutex);
    return count;
}

uint64_t AccessLog::dropped() const {
    std::lock_guard lock(mutex);
    return droppedRecords;
}

// Interned names and the text ring with its counter are kept, so indexes already handed out still
// resolve.
void AccessLog::clear() {
    std::lock_guard lock(mutex);
    start = 0;
    count = 0;
    droppedRecords = 0;
}

// A sequence resolves only if it was issued and is among the latest kTextCapacity: with nextText
// 3000, sequences 952 to 2999 resolve and 951 shows empty.
void AccessLog::writeText(uint64_t sequence, char* out) const {
    // A text the ring of texts has reused since shows as nothing.
    if (sequence >= nextText || nextText - sequence > kTextCapacity) {
        out[0] = '\0';
        return;
    }
    copyField(out, texts[sequence % kTextCapacity].data());
}

void AccessLog::writeName(const LogRecord& r, char* out) const {
    switch (r.nameKind) {
    case LogName::Interned:
        // An index outside the names gives an empty name instead of reading past the deque.
        copyField(out, r.name >= 0 && static_cast<size_t>(r.name) < names.size() ? names[static_cast<size_t>(r.name)]
                                                                                  : std::string_view());
        return;
    case LogName::Decimal:
        writeNumber(out, r.name);
        return;
    case LogName::UnknownId:
        out[0] = '#';
        writeNumber(out + 1, r.name);
        return;
    case LogName::Text:
        writeText(static_cast<uint64_t>(r.name), out);
        return;
    }
    out[0] = '\0';
}

void AccessLog::writeValue(const LogRecord& r, char* out) const {
    char text[96];
    // None keeps this empty successful result, giving an empty field.
    std::to_chars_result written{text, std::errc()};
    switch (r.valueKind) {
    case LogValue::None:
        break;
    case LogValue::Unsigned:
        written = std::to_chars(text, text + sizeof text, r.a);
        break;
    case LogValue::Signed:
        written = std::to_chars(text, text + sizeof text, static_cast<int64_t>(r.a));
        break;
    case LogValue::Double: {
        double d;
        std::memcpy(&d, &r.a, sizeof d);
        written = std::to_chars(text, text + sizeof text, d, std::chars_format::general, 17);
        break;
    }
    case LogValue::Text:
        // Writes straight into the field and returns, skipping the copy at the end.
        writeText(r.a, out);
        return;
    case LogValue::Element:
    case LogValue::Range: {
        const bool element = r.valueKind == LogValue::Element;
        char* p = text;
        *p++ = '[';
        // With a 3 and b 7 this builds "[3]=7" for Element and "[3..7)" for Range.
        p = std::to_chars(p, text + sizeof text, r.a).ptr;
        if (element) {
            *p++ = ']';
            *p++ = '=';
        } else {
            *p++ = '.';
            *p++ = '.';
        }
        p = std::to_chars(p, text + sizeof text, r.b).ptr;
        if (!element) *p++ = ')';
        written.ptr = p;
        break;
    }
    }
    // A failed conversion leaves the field empty rather than partly written.
    copyField(out, written.ec == std::errc() ? std::string_view(text, static_cast<size_t>(written.ptr - text))
                                             : std::string_view());
}

bool AccessLog::entry(size_t index, SimLogEntry& out) const {
    std::lock_guard lock(mutex);
    if (index >= count) return false;
    const LogRecord& r = records[(start + index) % kCapacity];
    // Reset first so that fields not taken from the record read as zero.
    out = SimLogEntry{};
    out.board = r.board;
    out.kind = r.kind;
    out.dma = r.dma;
    out.type = r.type;
    out.result = r.result;
    writeName(r, out.name);
    writeValue(r, out.value);
    return true;
}

}  // namespace korv::sim
