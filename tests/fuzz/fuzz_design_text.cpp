// Fuzz target of the simulated design's text reader: any bytes as a design. The reader
// never crashes, refuses with a reason, and what it accepts keeps the format's rules.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "DesignImage.h"
#include "fuzz_support.h"

// Either the reader refuses and fills the error text, or every parameter, register and event it
// accepted is held against the format's bounds; any broken rule aborts through KORV_FUZZ_CHECK,
// and the function returns 0 on every path that does not abort.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto image = korv::sim::parseDesign(std::string_view(reinterpret_cast<const char*>(data), size), error);
    // A refusal must carry a reason, and nothing else of the image is examined.
    if (!image) {
        KORV_FUZZ_CHECK(!error.empty());
        return 0;
    }
    KORV_FUZZ_CHECK(!image->parameters.empty());
    std::set<std::string> names;
    int32_t id = 0;
    for (const auto& p : image->parameters) {
        // The pre-increment makes the first row expect id 1, then 2, 3 and so on, so a gap or a
        // repeated id aborts.
        KORV_FUZZ_CHECK(p.id == ++id);
        KORV_FUZZ_CHECK(!p.name.empty() && p.name.size() <= 255);
        // insert returns false in second for a name already seen, so duplicate names abort.
        KORV_FUZZ_CHECK(names.insert(p.name).second);
        KORV_FUZZ_CHECK(p.initial.find('\n') == std::string::npos);
        KORV_FUZZ_CHECK(p.initial.size() <= BitrunMaxTextLength);
        // Only table-typed parameters have their size bounded, to between 1 and 2^20 entries.
        if (p.type == BitrunTable) KORV_FUZZ_CHECK(p.tableSize >= 1 && p.tableSize <= (1u << 20));
    }
    std::set<uint32_t> registerIds;
    for (const auto& r : image->registers) {
        KORV_FUZZ_CHECK(r.id >= 1 && r.id <= 999999 && registerIds.insert(r.id).second);
        KORV_FUZZ_CHECK(r.width >= 1 && r.width <= 128);
    }
    for (const auto& [index, record] : image->events) {
        KORV_FUZZ_CHECK(index >= 0 && index <= 63);
        KORV_FUZZ_CHECK(record.name != nullptr && *record.name != '\0');
        // Each event is keyed by an index in 0..63, and its record's eventId must equal that same
        // index.
        KORV_FUZZ_CHECK(record.eventId == static_cast<uint64_t>(index));
    }
    return 0;
}
