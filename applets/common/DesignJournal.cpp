/*
 * Implements KnownDesignValues, which tracks the design's values per (id, dma), and DesignJournal,
 * which saves values before a configuration load overwrites them. Plain values go into an
 * open-addressing table that grownSlot doubles; texts and field tables go into hash maps, each
 * table entry in 8 bytes with a known flag. note reads the old value from the host the first time
 * a parameter or entry is written, and every time for a range, falling back to KnownDesignValues
 * when the read fails. writeBack writes the entries back newest first and remembers each one the
 * host accepts. note records nothing until start has been called.
 */
#include "DesignJournal.h"

#include <bit>
#include <cstring>

#include "FieldParameter.h"
#include "ValueTypes.h"

namespace korv::applet {

using wrapper::FieldParameterElement;
using wrapper::FieldParameterRange;

namespace {

// Design texts are bounded (4095 characters).
constexpr size_t kTextBytes = 4096;

// Type codes from TypeInt64 to TypeDouble take 8 bytes; every other code takes 4.
size_t elementBytes(uint32_t valueType) { return valueType >= TypeInt64 && valueType <= TypeDouble ? 8 : 4; }

// Tables the applets write hold at most a few ten thousand entries; a run far beyond that
// is not kept.
constexpr uint64_t kMostTableEntries = uint64_t{1} << 24;

// Types match when equal, or when both are integer types of equal valueWidth. A double never
// matches an integer type.
bool sameKind(int32_t a, int32_t b) {
    const bool aInteger = a != TypeDouble, bInteger = b != TypeDouble;
    return a == b || (aInteger == bInteger && valueWidth(a) == valueWidth(b));
}

}  // namespace

const KnownDesignValues::Scalar* KnownDesignValues::findScalar(uint64_t k) const {
    if (scalars.empty()) return nullptr;
    const size_t mask = scalars.size() - 1;
    // Linear probing from the hash home. A free slot (type 0) ends the search; at most half the
    // slots are used, so one always exists.
    for (size_t i = home(k);; i = (i + 1) & mask) {
        const Scalar& s = scalars[i];
        if (s.type == 0) return nullptr;
        if (s.key == k) return &s;
    }
}

KnownDesignValues::Scalar* KnownDesignValues::grownSlot(uint64_t k) noexcept {
    try {
        // Doubles the slot count, starting at 256. Any failure returns null, so the value is
        // forgotten instead of raising.
        std::vector<Scalar> old(scalars.empty() ? 256 : 2 * scalars.size());
        old.swap(scalars);
        // The shift keeps the hash's top log2(size) bits; for example, 256 slots give a shift of
        // 56.
        shift = 64 - std::countr_zero(scalars.size());
        // The count is rebuilt, because scalarSlot counts each key as it is reinserted.
        used = 0;
        for (const Scalar& s : old)
            if (s.type != 0) *scalarSlot(s.key) = s;
    } catch (...) {
        return nullptr;
    }
    // After doubling, at most a quarter of the slots are used, so the new key is placed without
    // growing again.
    return scalarSlot(k);
}

void KnownDesignValues::rememberOther(int32_t id, uint32_t dma, int32_t type, const void* value) noexcept {
    const uint64_t k = key(id, dma);
    bool kept = false;
    try {
        kept = keepOther(k, type, value);
    } catch (...) {
    }
    // What could not be kept is no longer known.
    if (!kept) {
        // A failed keep also drops the text or table kept under the key, so a later recall cannot
        // return the value from before this write.
        texts.erase(k);
        tables.erase(k);
    }
}

bool KnownDesignValues::keepOther(uint64_t k, int32_t type, const void* value) {
    switch (type) {
    case TypeText:
        // Texts are cut at kTextBytes - 1 characters.
        texts[k].assign(static_cast<const char*>(value), strnlen(static_cast<const char*>(value), kTextBytes - 1));
        return true;
    case TypeFieldElement: {
        FieldParameterElement element;
        std::memcpy(&element, value, sizeof element);
        if (element.index >= kMostTableEntries) return false;
        Table& t = tables[k];
        // A table last written with the other width starts over empty, so 4-byte element writes
        // and 8-byte range values never mix.
        if (t.width != 4) t = Table{4, {}, {}};
        if (element.index >= t.values.size()) {
            // For example, a write to index 9 of an empty table gives 10 slots, with only slot 9
            // known.
            t.values.resize(size_t{element.index} + 1);
            t.known.resize(size_t{element.index} + 1);
        }
        t.values[element.index] = element.value;
        t.known[element.index] = true;
        return true;
    }
    case TypeFieldRange: {
        FieldParameterRange range;
        std::memcpy(&range, value, sizeof range);
        // The sum is taken in 64 bits so that firstIndex + count cannot wrap.
        const uint64_t end = uint64_t{range.firstIndex} + range.count;
        // Refuses element types outside TypeInt32 to TypeDouble, runs ending past 2^24 entries,
        // and a non-empty run without data.
        if (range.valueType < TypeInt32 || range.valueType > TypeDouble || end > kMostTableEntries ||
            (range.count > 0 && !range.values))
            return false;
        const uint32_t width = static_cast<uint32_t>(elementBytes(range.valueType));
        Table& t = tables[k];
        if (t.width != width) t = Table{width, {}, {}};
        if (end > t.values.size()) {
            t.values.resize(static_cast<size_t>(end));
            t.known.resize(static_cast<size_t>(end));
        }
        const auto* bytes = static_cast<const unsigned char*>(range.values);
        for (uint32_t i = 0; i < range.count; ++i) {
            uint64_t v = 0;
            // Each element is copied in its own width into the start of a zeroed 8-byte word.
            std::memcpy(&v, bytes + size_t{i} * width, width);
            t.values[range.firstIndex + i] = v;
            t.known[range.firstIndex + i] = true;
        }
        return true;
    }
    default:
        // Returning true erases nothing already kept under the key.
        return true;  // nothing of such a value is kept
    }
}

bool KnownDesignValues::recall(int32_t id, uint32_t dma, int32_t type, void* out, size_t size) const {
    if (const int width = valueWidth(type)) {
        const Scalar* s = findScalar(key(id, dma));
        // A recall needs at least the stored width in out.
        if (!s || !sameKind(s->type, type) || size < static_cast<size_t>(width)) return false;
        std::memcpy(out, &s->bits, static_cast<size_t>(width));
        return true;
    }
    if (type != TypeText) return false;
    const auto it = texts.find(key(id, dma));
    // The text must fit with its terminator: a size of 5 takes at most 4 characters.
    if (it == texts.end() || it->second.size() >= size) return false;
    std::memcpy(out, it->second.c_str(), it->second.size() + 1);
    return true;
}

bool KnownDesignValues::recallElement(int32_t id, uint32_t dma, uint32_t index, uint32_t& value) const {
    const auto it = tables.find(key(id, dma));
    // Single elements are recalled only from a 4-byte table, and only when that entry is known.
    if (it == tables.end() || it->second.width != 4 || index >= it->second.known.size() || !it->second.known[index])
        return false;
    value = static_cast<uint32_t>(it->second.values[index]);
    return true;
}

bool KnownDesignValues::recallRange(int32_t id, uint32_t dma, uint32_t valueType, uint32_t first, uint32_t count,
                                    void* out) const {
    const auto it = tables.find(key(id, dma));
    const size_t width = elementBytes(valueType);
    if (it == tables.end() || it->second.width != width) return false;
    const Table& t = it->second;
    // A false result from the loop below may leave out partly written.
    if (uint64_t{first} + count > t.known.size()) return false;
    auto* bytes = static_cast<unsigned char*>(out);
    for (uint32_t i = 0; i < count; ++i) {
        if (!t.known[first + i]) return false;
        std::memcpy(bytes + size_t{i} * width, &t.values[first + i], width);
    }
    return true;
}

void DesignJournal::start() {
    entries.clear();
    noted.clear();
    on = true;
}

void DesignJournal::stop() {
    on = false;
    entries.clear();
    noted.clear();
}

void DesignJournal::note(const HostDesignAccess& host, int32_t id, uint32_t dma, int32_t type, const void* value) {
    // Nothing is recorded while the journal is off, when the host has no get, or for a null value.
    if (!on || !host.get || !value) return;
    Entry entry;
    entry.id = id;
    entry.dma = dma;
    entry.type = type;
    // Non-table parameters use -1, so noted holds one mark per (id, dma) for them.
    int64_t key = -1;
    switch (type) {
    case TypeInt32: case TypeUInt32: case TypeInt64: case TypeUInt64: case TypeDouble:
        entry.bytes.assign(8, 0);
        break;
    case TypeText:
        entry.bytes.assign(kTextBytes, 0);
        break;
    case TypeFieldElement: {
        FieldParameterElement element;
        std::memcpy(&element, value, sizeof element);
        key = element.index;
        // The read asks for the entry being written, with the value field left at 0 for the host
        // to fill.
        const FieldParameterElement asked{0, element.index};
        entry.bytes.resize(sizeof asked);
        std::memcpy(entry.bytes.data(), &asked, sizeof asked);
        break;
    }
    case TypeFieldRange: {
        // Each run is kept as it stood: newest first, runs that overlap come back right.
        FieldParameterRange range;
        std::memcpy(&range, value, sizeof range);
        entry.valueType = range.valueType;
        entry.firstIndex = range.firstIndex;
        entry.count = range.count;
        entry.bytes.assign(size_t{range.count} * elementBytes(range.valueType), 0);
        FieldParameterRange asked{range.valueType, range.firstIndex, range.count, entry.bytes.data()};
        // Ranges bypass noted: every run is journaled, provided the host reads it or every entry
        // can be recalled.
        if (host.get(host.handle, id, &asked, dma, type) == 0 ||
            known.recallRange(id, dma, range.valueType, range.firstIndex, range.count, entry.bytes.data()))
            entries.push_back(std::move(entry));
        return;
    }
    default:
        return;
    }
    // Only the first write of a parameter or entry is journaled; a later one would capture a value
    // the load itself set.
    if (!noted.emplace(id, dma, key).second) return;
    // A non-zero result means the host did not give the value.
    if (host.get(host.handle, id, entry.bytes.data(), dma, type) != 0) {
        bool recalled = false;
        if (type == TypeFieldElement) {
            FieldParameterElement element{0, static_cast<uint32_t>(key)};
            recalled = known.recallElement(id, dma, element.index, element.value);
            std::memcpy(entry.bytes.data(), &element, sizeof element);
        } else {
            recalled = known.recall(id, dma, type, entry.bytes.data(), entry.bytes.size());
        }
        // A value that neither the host nor the known values give is not journaled.
        if (!recalled) return;
    }
    // A text entry is trimmed to its length plus the terminator.
    if (type == TypeText) entry.bytes.resize(strnlen(reinterpret_cast<const char*>(entry.bytes.data()), kTextBytes - 1) + 1);
    entries.push_back(std::move(entry));
}

void DesignJournal::writeBack(const HostDesignAccess& host) noexcept {
    // Reverse order writes the earliest entry last, so the value from before the load wins where
    // entries overlap.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Entry& e = *it;
        // A host without set ends the loop, and the entries are still cleared.
        if (!host.set) break;
        FieldParameterRange range{e.valueType, e.firstIndex, e.count, e.bytes.data()};
        const void* value = e.type == TypeFieldRange ? static_cast<const void*>(&range) : e.bytes.data();
        // Only values the host accepted update known, which keeps it in step with the design.
        if (host.set(host.handle, e.id, value, e.dma, e.type) == 0) known.remember(e.id, e.dma, e.type, value);
    }
    entries.clear();
    noted.clear();
}

}  // namespace korv::applet
