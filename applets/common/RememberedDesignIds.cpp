/*
 * Builds design-parameter names in a fixed buffer and keeps the ids resolved for them in an
 * open-addressing table. DesignNameBuffer appends text and decimal numbers, and its patterns put
 * the number in place of each '#'. Once a part does not fit, the overflow flag stays set and every
 * later append is ignored. remember doubles the slot vector before the table would be more than
 * half full and inserts the old entries again. It then probes linearly from the key's hash and
 * overwrites the slot of an equal key.
 */
#include "RememberedDesignIds.h"

#include <charconv>
#include <cstring>

namespace korv::applet {

namespace {
// The table doubles when half full; most applets use a few dozen names on their paths.
constexpr size_t kInitialSlots = 128;
}  // namespace

DesignNameBuffer& DesignNameBuffer::append(std::string_view part) {
    // The test uses >= so one byte stays free for the '\0'; with length 510, a 2-byte part is
    // refused.
    if (overflow || part.size() >= kCapacity - length) {
        overflow = true;
        return *this;
    }
    std::memcpy(text + length, part.data(), part.size());
    length += part.size();
    text[length] = '\0';
    return *this;
}

DesignNameBuffer& DesignNameBuffer::append(int64_t number) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    // A failed conversion appends an empty part, which leaves the name unchanged.
    return append(std::string_view(digits, ec == std::errc() ? static_cast<size_t>(end - digits) : 0));
}

DesignNameBuffer& DesignNameBuffer::appendPattern(std::string_view pattern, int64_t number) {
    for (size_t hash = pattern.find('#'); hash != std::string_view::npos; hash = pattern.find('#')) {
        append(pattern.substr(0, hash)).append(number);
        pattern.remove_prefix(hash + 1);
    }
    return append(pattern);
}

RememberedDesignIds::RememberedDesignIds() : slots(kInitialSlots) {}

void RememberedDesignIds::remember(const DesignKey& key, int32_t id) {
    // At most half full, so that a look-up ends soon on a free slot.
    if (2 * (count + 1) > slots.size()) {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        // The recursive remember calls below count each used slot again.
        count = 0;
        for (const Slot& slot : old)
            if (slot.used) remember(slot.key, slot.id);
    }
    // The mask only works because the slot count stays a power of two: 128, then each doubling.
    const size_t mask = slots.size() - 1;
    for (size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        Slot& slot = slots[i];
        if (slot.used && !(slot.key == key)) continue;
        // An equal key keeps its slot and the count; only a free slot adds one.
        if (!slot.used) ++count;
        slot = Slot{key, id, true};
        return;
    }
}

}  // namespace korv::applet
