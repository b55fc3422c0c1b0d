#pragma once
// A named logger handed out by Logging: its relay id, its threshold and the threads
// on which it is muted.
#include <cstdint>

namespace korv::tools::logging {

class Logger {
public:
    // Threshold of a logger that no relay configured: above every level in use.
    static constexpr uint32_t DefaultThreshold = 7;

    Logger();
    Logger(uint64_t relayId, uint32_t threshold);
    virtual ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // Level at or above the threshold, and the calling thread not muted.
    bool isEnabled(uint32_t level) const;
    // Passes the text on to the relay under this logger's id; does not test the level.
    void log(uint32_t level, const char* text, uint32_t value32 = 0, uint64_t value64 = 0) const;
    void setLevel(uint32_t level);
    // Mutes (false) or unmutes (true) the logger on the calling thread; returns
    // whether the thread was enabled before.
    bool setThreadEnabled(bool enable);

    uint64_t relayId() const;
    uint32_t threshold() const;

private:
    struct State;
    State* state_;
};

Logger* createLogger(uint64_t relayId, uint32_t level);
void deleteLogger(Logger* logger);

}  // namespace korv::tools::logging
