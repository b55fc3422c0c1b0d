#pragma once
// The design values a configuration load overwrites, each with what it held before the
// load's first write to it. A refused load writes them back, newest first: whatever the
// setters wrote on the way (registers that only one mode writes included), the design
// ends as it was.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "HostInterface.h"
#include "ValueTypes.h"

namespace korv::applet {

// The host's design-parameter set and get on the host-side handle; null where the host
// lacks the function or gave no handle.
struct HostDesignAccess {
    host::FnSetParameterWithType set = nullptr;
    host::FnGetParameterWithType get = nullptr;
    host::Handle handle = nullptr;
};

// What this object last wrote to each design value, or read from it: the design's value as
// far as the object knows it. A journal whose read of a value fails takes it from here, so
// that words the design cannot give back (or not at that moment) still go back.
class KnownDesignValues {
public:
    // After a write the host took or a read it answered. Never raises: a value that cannot
    // be kept is forgotten.
    void remember(int32_t id, uint32_t dma, int32_t type, const void* value) noexcept {
        if (const int width = valueWidth(type)) [[likely]] {
            if (Scalar* s = scalarSlot(key(id, dma))) {
                s->type = type;
                s->bits = 0;
                std::memcpy(&s->bits, value, static_cast<size_t>(width));
            }
            return;
        }
        rememberOther(id, dma, type, value);
    }
    // A plain value or text as a read of type `type` would give it into `out` (`size`
    // bytes); false when the object has not seen it.
    bool recall(int32_t id, uint32_t dma, int32_t type, void* out, size_t size) const;
    // One table entry, or a run of `count` entries of `valueType` into `out`; false unless
    // every one is known.
    bool recallElement(int32_t id, uint32_t dma, uint32_t index, uint32_t& value) const;
    bool recallRange(int32_t id, uint32_t dma, uint32_t valueType, uint32_t first, uint32_t count, void* out) const;

private:
    // Plain values in open addressing: every set and every design read passes here, so a
    // look-up is a multiply and, as a rule, one compare. Slots with type 0 are free.
    struct Scalar {
        uint64_t key = 0;
        int32_t type = 0;
        uint64_t bits = 0;
    };
    // A table's entries, each in 8 bytes, and which of them are known.
    struct Table {
        uint32_t width = 0;  // bytes per entry as last written: 4 or 8
        std::vector<uint64_t> values;
        std::vector<bool> known;
    };
    static uint64_t key(int32_t id, uint32_t dma) { return uint64_t{static_cast<uint32_t>(id)} << 32 | dma; }
    size_t home(uint64_t k) const { return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> shift); }
    // The slot of `k`, taken when it is new; null when no room can be made.
    Scalar* scalarSlot(uint64_t k) noexcept {
        if (!scalars.empty()) {
            const size_t mask = scalars.size() - 1;
            for (size_t i = home(k);; i = (i + 1) & mask) {
                Scalar& s = scalars[i];
                if (s.type != 0 && s.key == k) return &s;
                if (s.type == 0) {
                    if (2 * (used + 1) > scalars.size()) break;
                    ++used;
                    s.key = k;
                    return &s;
                }
            }
        }
        return grownSlot(k);
    }
    const Scalar* findScalar(uint64_t k) const;
    Scalar* grownSlot(uint64_t k) noexcept;
    void rememberOther(int32_t id, uint32_t dma, int32_t type, const void* value) noexcept;
    // False for a value that cannot be kept (a run past any table); may raise bad_alloc.
    bool keepOther(uint64_t k, int32_t type, const void* value);
    std::vector<Scalar> scalars;  // a power of two of slots, at most half of them used
    size_t used = 0;
    int shift = 64;
    std::unordered_map<uint64_t, std::string> texts;
    std::unordered_map<uint64_t, Table> tables;
};

class DesignJournal {
public:
    explicit DesignJournal(KnownDesignValues& known) : known(known) {}

    bool recording() const { return on; }
    // Starts an empty journal.
    void start();
    // Ends it and forgets what it holds.
    void stop();
    // Before a write of `value` (type code `type`) to design parameter `id` on `dma`: the
    // value it replaces, read from the design on the first write of the parameter (of the
    // entry, for a table). A value the design does not give is taken from what the object
    // knows of it; one neither gives is not kept.
    void note(const HostDesignAccess& host, int32_t id, uint32_t dma, int32_t type, const void* value);
    // Writes every kept value back, newest first; a refused one does not stop the others.
    // The journal is empty afterwards and goes on recording as before. Never raises.
    void writeBack(const HostDesignAccess& host) noexcept;

private:
    KnownDesignValues& known;
    struct Entry {
        int32_t id = 0;
        uint32_t dma = 0;
        int32_t type = 0;
        uint32_t valueType = 0;    // ranges: the element type
        uint32_t firstIndex = 0;   // ranges: the first entry; elements: the entry
        uint32_t count = 0;        // ranges: the entries
        std::vector<unsigned char> bytes;  // the value as the host gave it
    };
    bool on = false;
    std::vector<Entry> entries;
    // Parameters (and table entries) already noted: (id, dma, entry or -1).
    std::set<std::tuple<int32_t, uint32_t, int64_t>> noted;
};

}  // namespace korv::applet
