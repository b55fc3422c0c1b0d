#include "logging/Logging.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <utility>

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
    uint32_t binding = 0;  // which of the relay's callbacks this object handed it
};

namespace {

// Bindings that the relay's callbacks tell apart. A callback for a binding that has gone is
// taken for the one of now only after this many bindings have come and gone in between.
constexpr uint32_t RelayBindings = 64;

// Where the relay's callbacks find the logging object. The relay may call back at any
// moment, on any thread, also from its own copy of the bindings after detach returned:
// the gate is static storage with nothing to destroy, so a late callback finds it (the
// library stays loaded once it has handed the relay its callbacks) and in it no object.
struct RelayGate {
    std::atomic<Logging*> open[RelayBindings]{};  // the object of each binding while it lasts
    std::atomic<uint32_t> made{0};               // bindings made so far
    std::atomic<uint32_t> inFlight{0};           // callbacks that may be using an object
};
constinit RelayGate gate;

// The binding made last (none yet: a slot that is closed).
uint32_t latestBinding() {
    return (gate.made.load(std::memory_order_acquire) - 1) % RelayBindings;
}

// A callback's hold on the object of its binding while it uses it; null when there is none.
class CallbackHold {
public:
    explicit CallbackHold(uint32_t binding) {
        std::atomic<Logging*>& open = gate.open[binding % RelayBindings];
        // A callback that comes once the gate is closed is never counted, so the wait for
        // those in flight cannot be drawn out by new ones.
        if (open.load(std::memory_order_acquire) == nullptr) return;
        gate.inFlight.fetch_add(1, std::memory_order_seq_cst);
        counted_ = true;
        logging_ = open.load(std::memory_order_seq_cst);
    }
    ~CallbackHold() {
        if (counted_) gate.inFlight.fetch_sub(1, std::memory_order_release);
    }
    CallbackHold(const CallbackHold&) = delete;
    CallbackHold& operator=(const CallbackHold&) = delete;
    Logging* logging() const { return logging_; }

private:
    Logging* logging_ = nullptr;
    bool counted_ = false;
};

}  // namespace

Logging::Logging() : state_(new State) {}

Logging::~Logging() {
    // Cut from the relay before the loggers go, which a callback may still be reaching for.
    detachFromRelay();
    {
        ReadWriteLockGuard guard(&state_->registryLock, ReadWriteLockGuard::Exclusive);
        for (auto& entry : state_->loggers) {
            deleteLogger(entry.second);
        }
        state_->loggers.clear();
    }
    state_->relayLibrary.reset();
    delete state_;
}

void Logging::detachFromRelay() {
    const relay::Descriptor* descriptor = state_->relayDescriptor.exchange(nullptr);
    if (descriptor != nullptr && descriptor->detach != nullptr) {
        descriptor->detach(this);
    }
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
    // A late callback must never meet unmapped code: the library stays loaded from here on,
    // or binds no relay.
    if (!korv::platform::keepOwnModuleLoaded()) {
        state_->relayLibrary.reset();
        return;
    }
    state_->relayDescriptor.store(descriptor, std::memory_order_release);
    // Open before attach: the relay may call back before attach returns.
    state_->binding = gate.made.load(std::memory_order_relaxed) % RelayBindings;
    gate.open[state_->binding].store(this, std::memory_order_seq_cst);
    gate.made.fetch_add(1, std::memory_order_release);
    const auto [onDetached, onLevelChanged] = callbacksOfBinding(state_->binding);
    descriptor->attach(this, onDetached, onLevelChanged, &state_->relayGetLogger, &state_->relayLog);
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

// The relay's callbacks reach the object only through the gate: they never make one, and
// one that is going is not freed under them.
void Logging::relayDetachedFrom(uint32_t binding) {
    CallbackHold hold(binding);
    if (Logging* logging = hold.logging()) logging->state_->relayDescriptor.store(nullptr, std::memory_order_release);
}

void Logging::relayLevelChangedFrom(uint32_t binding, uint64_t relayId, int32_t level) {
    CallbackHold hold(binding);
    Logging* logging = hold.logging();
    if (!logging) return;
    State& state = *logging->state_;
    ReadWriteLockGuard guard(&state.registryLock, ReadWriteLockGuard::Shared);
    auto found = state.loggers.find(relayId);
    if (found != state.loggers.end()) {
        found->second->setLevel(static_cast<uint32_t>(level));
    }
}

void Logging::onRelayDetached() {
    relayDetachedFrom(latestBinding());
}

void Logging::onRelayLevelChanged(uint64_t relayId, int32_t level) {
    relayLevelChangedFrom(latestBinding(), relayId, level);
}

template <uint32_t Binding>
void Logging::onRelayDetachedFrom() {
    relayDetachedFrom(Binding);
}

template <uint32_t Binding>
void Logging::onRelayLevelChangedFrom(uint64_t relayId, int32_t level) {
    relayLevelChangedFrom(Binding, relayId, level);
}

std::pair<relay::DetachedCallback, relay::LevelChangedCallback> Logging::callbacksOfBinding(uint32_t binding) {
    static constexpr auto callbacks = []<uint32_t... B>(std::integer_sequence<uint32_t, B...>) {
        return std::array{std::pair<relay::DetachedCallback, relay::LevelChangedCallback>{
            &Logging::onRelayDetachedFrom<B>, &Logging::onRelayLevelChangedFrom<B>}...};
    }(std::make_integer_sequence<uint32_t, RelayBindings>{});
    return callbacks[binding];
}

void Logging::detachAtUnload() {
    Logging* logging = releaseInstance();
    if (logging == nullptr) return;
    // No callback takes hold of it from here on; the relay lets go of it, and then calls
    // back at most from a copy, which finds the gate closed; those that took hold before
    // finish before it goes.
    Logging* open = logging;
    gate.open[logging->state_->binding].compare_exchange_strong(open, nullptr, std::memory_order_seq_cst);
    logging->detachFromRelay();
    while (gate.inFlight.load(std::memory_order_seq_cst) != 0) std::this_thread::yield();
    delete logging;
}

void logMessage(const Logger* logger, uint32_t level, std::string_view message) {
    KORV_LOG(logger, level, message);
}

}  // namespace korv::tools::logging
