#include "logging/Logging.h"

#include <atomic>
#include <map>
#include <memory>

#include "logging/RelayInterface.h"
#include "templates/Locks.h"

namespace korv::tools::logging {

using templates::platform::ReadWriteLock;
using templates::platform::ReadWriteLockGuard;

struct Logging::State {
    Logger defaultLogger;
    relay::GetLoggerFunction relayGetLogger = nullptr;
    relay::LogFunction relayLog = nullptr;
    // Cleared by the relay's detach callback on any thread, read by every log call.
    std::atomic<const relay::Descriptor*> relayDescriptor{nullptr};
    std::map<uint64_t, Logger*> loggers;
    std::unique_ptr<korv::platform::DynamicLibrary> relayLibrary;
    ReadWriteLock registryLock;
};

Logging::Logging() : state_(new State) {}

Logging::~Logging() {
    for (auto& entry : state_->loggers) {
        deleteLogger(entry.second);
    }
    state_->loggers.clear();
    const relay::Descriptor* descriptor = state_->relayDescriptor.exchange(nullptr);
    if (descriptor != nullptr && descriptor->detach != nullptr) {
        descriptor->detach(this);
    }
    state_->relayLibrary.reset();
    delete state_;
}

void Logging::init() {
    state_->relayLibrary.reset(korv::platform::loadLibraryFromRoot(relay::RelayLibraryName, nullptr));
    if (!state_->relayLibrary) {
        return;
    }
    const auto* descriptor = static_cast<const relay::Descriptor*>(state_->relayLibrary->symbol(relay::DescriptorSymbol));
    if (descriptor == nullptr || descriptor->attach == nullptr) {
        // The module stays loaded: the object does not free it.
        state_->relayLibrary.reset();
        return;
    }
    state_->relayDescriptor.store(descriptor, std::memory_order_release);
    descriptor->attach(this, &Logging::onRelayDetached, &Logging::onRelayLevelChanged, &state_->relayGetLogger,
                       &state_->relayLog);
}

bool Logging::relayAttached() const {
    return state_->relayDescriptor.load(std::memory_order_acquire) != nullptr;
}

Logger* Logging::getLogger(const char* name) {
    State& state = *instance()->state_;
    if (state.relayDescriptor.load(std::memory_order_acquire) == nullptr || state.relayGetLogger == nullptr) {
        return &state.defaultLogger;
    }
    uint64_t relayId = 0;
    uint32_t level = 0;
    state.relayGetLogger(name != nullptr ? name : "", &relayId, &level);

    ReadWriteLockGuard guard(&state.registryLock, ReadWriteLockGuard::Exclusive);
    auto found = state.loggers.find(relayId);
    if (found != state.loggers.end()) {
        return found->second;  // names that share an id share the logger and its level
    }
    Logger* logger = createLogger(relayId, level);
    state.loggers.emplace(relayId, logger);
    return logger;
}

void Logging::log(uint64_t relayId, uint32_t level, const char* text, uint32_t value32, uint64_t value64) {
    State& state = *instance()->state_;
    if (state.relayDescriptor.load(std::memory_order_acquire) == nullptr || state.relayLog == nullptr) {
        return;
    }
    state.relayLog(relayId, level, text, value32, value64);
}

// The relay's callbacks never make a logging object: one that has gone (its library's
// last applet object freed) is not brought back by them.
void Logging::onRelayDetached() {
    if (Logging* logging = existingInstance())
        logging->state_->relayDescriptor.store(nullptr, std::memory_order_release);
}

void Logging::onRelayLevelChanged(uint64_t relayId, int32_t level) {
    Logging* logging = existingInstance();
    if (!logging) return;
    State& state = *logging->state_;
    ReadWriteLockGuard guard(&state.registryLock, ReadWriteLockGuard::Shared);
    auto found = state.loggers.find(relayId);
    if (found != state.loggers.end()) {
        found->second->setLevel(static_cast<uint32_t>(level));
    }
}

void Logging::detachAtUnload() {
    // ~Logging detaches from the relay and frees the loggers.
    delete releaseInstance();
}

namespace {
// Destroyed when the library is unloaded (or the process ends).
struct RelayUnloadGuard {
    ~RelayUnloadGuard() { Logging::detachAtUnload(); }
} relayUnloadGuard;
}  // namespace

void logMessage(const Logger* logger, uint32_t level, std::string_view message) {
    KORV_LOG(logger, level, message);
}

}  // namespace korv::tools::logging
