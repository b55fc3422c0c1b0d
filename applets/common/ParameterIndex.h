#pragma once
// Everything the engine keeps about one SDK parameter id, found in one look-up: its row
// of the definition's parameter table, its binding and its limit updater.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "ParameterBinding.h"
#include "ParameterInfoNode.h"

namespace korv::applet {

struct ParameterEntry {
    static constexpr uint32_t kNoRow = std::numeric_limits<uint32_t>::max();
    int32_t id = 0;
    uint32_t row = kNoRow;                     // row of the parameter table
    const ParameterBinding* binding = nullptr;
    UpdateFn updater = nullptr;                // recomputes the limits of this parameter's node
    std::span<const UpdateFn> dependents;      // the updaters of the binding's `updates` that exist
    // The parameter's node on the first ports, once the tree stands (null: none there).
    static constexpr size_t kNodePorts = 4;
    std::array<wrapper::ParameterInfoNode*, kNodePorts> nodes{};
    // For a binding that writes its `design` parameter: that parameter's id on the first
    // processes, once a set has resolved it (0: not yet).
    std::array<int32_t, kNodePorts> designIds{};
};

// The entries in open addressing with a multiplicative hash: the ids of a definition are
// a few hundred numbers spread up to a million; a look-up is a multiply and, as a rule,
// one compare in the slot the hash names.
class ParameterIndex {
public:
    // The entry of `id`, added empty when it is not there yet (while building).
    ParameterEntry& add(int32_t id);
    ParameterEntry* findMutable(int32_t id) { return const_cast<ParameterEntry*>(find(id)); }

    const ParameterEntry* find(int32_t id) const {
        for (size_t i = hashOf(id) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (!slot.used) return nullptr;
            if (slot.entry.id == id) return &slot.entry;
        }
    }

private:
    struct Slot {
        ParameterEntry entry;
        bool used = false;
    };

    static size_t hashOf(int32_t id) { return (static_cast<uint32_t>(id) * 0x9e3779b1u) >> 7; }
    void grow();

    // At most half full, so that a miss ends soon too.
    std::vector<Slot> slots = std::vector<Slot>(256);
    size_t mask = 255;  // slots.size() - 1
    size_t count = 0;
};

inline ParameterEntry& ParameterIndex::add(int32_t id) {
    if (2 * (count + 1) > slots.size()) grow();
    for (size_t i = hashOf(id) & mask;; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (slot.used && slot.entry.id != id) continue;
        if (!slot.used) {
            slot.used = true;
            slot.entry.id = id;
            ++count;
        }
        return slot.entry;
    }
}

inline void ParameterIndex::grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    mask = slots.size() - 1;
    count = 0;
    for (const Slot& slot : old)
        if (slot.used) add(slot.entry.id) = slot.entry;
}

}  // namespace korv::applet
