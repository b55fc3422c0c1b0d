#pragma once
// The design values a configuration load overwrites, each with what it held before the
// load's first write to it. A refused load writes them back, newest first: whatever the
// setters wrote on the way (registers that only one mode writes included), the design
// ends as it was.
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "HostInterface.h"

namespace korv::applet {

// The host's design-parameter set and get on the host-side handle; null where the host
// lacks the function or gave no handle.
struct HostDesignAccess {
    host::FnSetParameterWithType set = nullptr;
    host::FnGetParameterWithType get = nullptr;
    host::Handle handle = nullptr;
};

class DesignJournal {
public:
    bool recording() const { return on; }
    // Starts an empty journal.
    void start();
    // Ends it and forgets what it holds.
    void stop();
    // Before a write of `value` (type code `type`) to design parameter `id` on `dma`: the
    // value it replaces, read from the design on the first write of the parameter (of the
    // entry, for a table). A value the design does not give is not kept.
    void note(const HostDesignAccess& host, int32_t id, uint32_t dma, int32_t type, const void* value);
    // Writes every kept value back, newest first; a refused one does not stop the others.
    // The journal is empty afterwards and goes on recording as before.
    void writeBack(const HostDesignAccess& host);

private:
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
