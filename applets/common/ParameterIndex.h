#pragma once
// Everything the engine keeps about one SDK parameter id, found in one look-up: its row
// of the definition's parameter table, its binding and its limit updater.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "ParameterBinding.h"

namespace korv::applet {

struct ParameterEntry {
    static constexpr uint32_t kNoRow = std::numeric_limits<uint32_t>::max();
    int32_t id = 0;
    uint32_t row = kNoRow;                     // row of the parameter table
    const ParameterBinding* binding = nullptr;
    UpdateFn updater = nullptr;                // recomputes the limits of this parameter's node
};

// Ids in open addressing with a multiplicative hash: ids of a definition are a few
// hundred numbers spread up to a million; a look-up is one multiply and, as a rule,
// one compare.
class ParameterIndex {
public:
    // The entry of `id`, created empty when it is not there yet (while building).
    ParameterEntry& add(int32_t id);

    const ParameterEntry* find(int32_t id) const {
        if (slots.empty()) return nullptr;
        const size_t mask = slots.size() - 1;
        for (size_t i = hashOf(id) & mask;; i = (i + 1) & mask) {
            const int32_t entry = slots[i];
            if (entry < 0) return nullptr;
            if (entries[static_cast<size_t>(entry)].id == id) return &entries[static_cast<size_t>(entry)];
        }
    }

private:
    static size_t hashOf(int32_t id) { return (static_cast<uint32_t>(id) * 0x9e3779b1u) >> 7; }
    void rehash(size_t slotCount);

    std::vector<ParameterEntry> entries;
    std::vector<int32_t> slots;  // entry index, -1 for a free slot
};

inline ParameterEntry& ParameterIndex::add(int32_t id) {
    if (const ParameterEntry* found = find(id)) return entries[static_cast<size_t>(found - entries.data())];
    // At most a quarter full: ids cluster, and a miss must end soon too.
    if (4 * (entries.size() + 1) > slots.size()) rehash(slots.empty() ? 256 : slots.size() * 2);
    entries.push_back(ParameterEntry{id});
    const size_t mask = slots.size() - 1;
    size_t i = hashOf(id) & mask;
    while (slots[i] >= 0) i = (i + 1) & mask;
    slots[i] = static_cast<int32_t>(entries.size() - 1);
    return entries.back();
}

inline void ParameterIndex::rehash(size_t slotCount) {
    slots.assign(slotCount, -1);
    const size_t mask = slotCount - 1;
    for (size_t e = 0; e < entries.size(); ++e) {
        size_t i = hashOf(entries[e].id) & mask;
        while (slots[i] >= 0) i = (i + 1) & mask;
        slots[i] = static_cast<int32_t>(e);
    }
}

}  // namespace korv::applet
