#pragma once
// The stand-in host's ordered log of design accesses: a ring of compact records that
// hold names and values in their own form. The text a test reads is built when it reads
// an entry; what the ring can no longer hold falls out and is counted.
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "simhost_test.h"

namespace korv::sim {

// How a record names what was accessed.
enum class LogName : uint8_t {
    Interned,   // `name` indexes the log's names (design parameters, registers)
    Decimal,    // `name` in decimal (host-owned ids, registers the board does not know)
    UnknownId,  // "#" + `name`
    Text,       // a text kept beside the records (file names)
};

// How a record holds the value shown with it.
enum class LogValue : uint8_t {
    None,      // ""
    Unsigned,  // a
    Signed,    // a as a signed 64-bit number
    Double,    // a holds the bits of a double, shown with 17 significant digits
    Text,      // a text kept beside the records
    Element,   // "[a]=b"
    Range,     // "[a..b)"
};

struct LogRecord {
    int32_t board = -1;
    int32_t kind = 0;
    uint32_t dma = 0;
    int32_t type = 0;
    int32_t result = 0;
    LogName nameKind = LogName::Decimal;
    LogValue valueKind = LogValue::None;
    int64_t name = 0;
    uint64_t a = 0;
    uint64_t b = 0;
};

class AccessLog {
public:
    // Records the ring holds; older ones fall out. Texts beside them (design texts, file
    // names) are kept for the latest kTextCapacity of them, cut as a log entry shows them.
    static constexpr size_t kCapacity = size_t{1} << 15;
    static constexpr size_t kTextCapacity = size_t{1} << 11;
    static constexpr size_t kTextSize = sizeof(SimLogEntry::value);

    // The index of a name in the log's names (the same name, the same index).
    int32_t intern(std::string_view name);

    bool recording() const { return recordingOn.load(std::memory_order_relaxed); }
    // Returns whether it recorded before.
    bool setRecording(bool on) { return recordingOn.exchange(on, std::memory_order_relaxed); }

    // Appends a record; `nameText` and `valueText` are kept for the kinds that need them.
    void append(LogRecord record, std::string_view nameText = {}, std::string_view valueText = {});

    size_t size() const;
    uint64_t dropped() const;
    // Entry i (0 the oldest held) in text form; false when out of range.
    bool entry(size_t index, SimLogEntry& out) const;
    void clear();

private:
    using Text = std::array<char, kTextSize>;
    uint64_t keepText(std::string_view text);
    void writeText(uint64_t sequence, char* out) const;
    void writeName(const LogRecord& record, char* out) const;
    void writeValue(const LogRecord& record, char* out) const;

    mutable std::mutex mutex;
    std::atomic<bool> recordingOn{true};
    std::vector<LogRecord> records;  // the ring, allocated on first use
    size_t start = 0;                // oldest record held
    size_t count = 0;
    uint64_t droppedRecords = 0;
    std::vector<Text> texts;         // ring of texts by sequence number
    uint64_t nextText = 0;
    std::deque<std::string> names;   // stable addresses: the index keys point into them
    std::unordered_map<std::string_view, int32_t> nameIndex;
};

// The one log of the host library.
AccessLog& accessLog();

}  // namespace korv::sim
