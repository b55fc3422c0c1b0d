/*
 * Implements Logger by keeping its relay id, threshold and muted-thread set in a heap State that
 * the constructors create and the destructor frees. isEnabled checks the level against the atomic
 * threshold first and only then locks to look up the calling thread; log forwards to Logging::log
 * without checking the level.
 */
#include "logging/Logger.h"

#include <atomic>
#include <set>

#include "logging/Logging.h"
#include "platform/Platform.h"
#include "templates/Locks.h"

namespace korv::tools::logging {

using templates::platform::RecursiveMutex;
using templates::platform::RecursiveMutexGuard;

struct Logger::State {
    State(uint64_t id, uint32_t level) : relayId(id), threshold(level) {}

    const uint64_t relayId;
    RecursiveMutex mutex;
    // Ids from platform::currentThreadId; a thread missing from the set may log.
    std::set<uint32_t> mutedThreads;
    // Written by relay level changes, read by isEnabled without a lock.
    std::atomic<uint32_t> threshold;
};

Logger::Logger() : state_(new State(0, DefaultThreshold)) {}

Logger::Logger(uint64_t relayId, uint32_t threshold) : state_(new State(relayId, threshold)) {}

Logger::~Logger() {
    delete state_;
}

bool Logger::isEnabled(uint32_t level) const {
    // Checked without the lock: a level below the threshold returns at once, so with threshold 7 a
    // level-6 message is rejected.
    if (level < state_->threshold.load(std::memory_order_relaxed)) {
        return false;
    }
    RecursiveMutexGuard guard(&state_->mutex);
    return state_->mutedThreads.count(korv::platform::currentThreadId()) == 0;
}

void Logger::log(uint32_t level, const char* text, uint32_t value32, uint64_t value64) const {
    Logging::log(state_->relayId, level, text, value32, value64);
}

void Logger::setLevel(uint32_t level) {
    state_->threshold.store(level, std::memory_order_relaxed);
}

bool Logger::setThreadEnabled(bool enable) {
    RecursiveMutexGuard guard(&state_->mutex);
    const uint32_t thread = korv::platform::currentThreadId();
    // Read before the change, so muting an already muted thread returns false and leaves the set
    // as it was.
    const bool wasEnabled = state_->mutedThreads.count(thread) == 0;
    if (enable) {
        state_->mutedThreads.erase(thread);
    } else {
        state_->mutedThreads.insert(thread);
    }
    return wasEnabled;
}

uint64_t Logger::relayId() const {
    return state_->relayId;
}

uint32_t Logger::threshold() const {
    return state_->threshold.load(std::memory_order_relaxed);
}

Logger* createLogger(uint64_t relayId, uint32_t level) {
    return new Logger(relayId, level);
}

void deleteLogger(Logger* logger) {
    delete logger;
}

}  // namespace korv::tools::logging
