#pragma once
// Design-parameter ids remembered per applet object. A routine names a design parameter
// by a key; the first use builds the name and resolves it, every later use finds the id
// by the key alone, without building a name or asking the host.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korv::applet {

class FgGwWrapperImpl;

// A design parameter as the host knows it. An id of 0 or below is a name the host did
// not resolve; an access still goes to the host, whose answer is the result.
struct DesignParameter {
    int32_t id = 0;
    bool resolved() const { return id > 0; }
};

// Room for one design name while it is written. A name that does not fit is no name.
class DesignNameBuffer {
public:
    DesignNameBuffer& append(std::string_view text);
    DesignNameBuffer& append(int64_t number);
    // `pattern` with every '#' replaced by `number`.
    DesignNameBuffer& appendPattern(std::string_view pattern, int64_t number);
    bool fits() const { return !overflow; }
    const char* c_str() const { return text; }

private:
    static constexpr size_t kCapacity = 512;
    char text[kCapacity] = {};
    size_t length = 0;
    bool overflow = false;
};

struct DesignKey;
// Writes the name that `key` stands for.
using DesignNameFn = void (*)(FgGwWrapperImpl&, const DesignKey&, DesignNameBuffer&);

// What names a design parameter: the routine that writes the name and what it writes
// it from. Texts are static (their addresses tell them apart), so equal keys always
// name the same parameter.
struct DesignKey {
    DesignNameFn name = nullptr;
    const char* text = nullptr;  // a static text of the name
    const char* leaf = nullptr;  // a second static text, or null
    int32_t process = 0;         // process or camera the name is built for
    int32_t number = -1;         // a number within the name, or -1

    bool operator==(const DesignKey&) const = default;
};

// Keys and their ids, in open addressing: a look-up is a hash and, as a rule, one compare.
class RememberedDesignIds {
public:
    RememberedDesignIds();

    // The id remembered for `key`, or null.
    const int32_t* find(const DesignKey& key) const {
        const size_t mask = slots.size() - 1;
        for (size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (!slot.used) return nullptr;
            if (slot.key == key) return &slot.id;
        }
    }
    void remember(const DesignKey& key, int32_t id);
    size_t size() const { return count; }

private:
    struct Slot {
        DesignKey key;
        int32_t id = 0;
        bool used = false;
    };

    // The texts tell most keys apart; the routine only seldom (it is compared all the same).
    static size_t hashOf(const DesignKey& key) {
        const uint64_t h = reinterpret_cast<uintptr_t>(key.text) * 0x9e3779b97f4a7c15ull +
                           reinterpret_cast<uintptr_t>(key.leaf) * 0xc2b2ae3d27d4eb4full +
                           (static_cast<uint64_t>(static_cast<uint32_t>(key.process)) << 32 |
                            static_cast<uint32_t>(key.number)) *
                               0x165667b19e3779f9ull;
        return static_cast<size_t>(h >> 40);
    }

    std::vector<Slot> slots;
    size_t count = 0;
};

}  // namespace korv::applet
