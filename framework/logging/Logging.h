#pragma once
// The logging singleton of one library: binds the optional log relay once and hands
// out named loggers. Without a relay every name gives the default logger, whose
// threshold no message reaches, so nothing is ever formatted.
#include <cstdint>
#include <sstream>
#include <string_view>
#include <utility>

#include "logging/Logger.h"
#include "logging/RelayInterface.h"
#include "platform/Platform.h"
#include "templates/GuardedSingleton.h"

namespace korv::tools::logging {

class Logging : public GuardedSingleton<Logging> {
public:
    // The logger for a name; never null, lives until the library is unloaded or its last
    // applet object goes (LibraryUse).
    static Logger* getLogger(const char* name);
    // Passes one message to the relay when one is attached; drops it otherwise.
    static void log(uint64_t relayId, uint32_t level, const char* text, uint32_t value32, uint64_t value64);

    // The relay's callbacks, for the binding of now.
    static void onRelayDetached();
    // Destroys the logging object when its last applet object goes, or the library is
    // unloaded with none open (LibraryUse): the relay is let go of and the callbacks on
    // their way finish first, the loggers go with it, and the next use binds the relay
    // again as a fresh load would. Never at the end of the process, when a callback may
    // never finish.
    static void detachAtUnload();
    static void onRelayLevelChanged(uint64_t relayId, int32_t level);

    ~Logging() override;

    bool relayAttached() const;

private:
    friend class GuardedSingleton<Logging>;
    Logging();
    void init() override;
    // Calls the relay's detach once, when it is attached.
    void detachFromRelay();

    // What the relay is handed: a pair of callbacks for each of a ring of bindings, so that
    // a late callback for a binding that has gone (a detach above all) is not taken for one
    // of the binding that came after it.
    static std::pair<relay::DetachedCallback, relay::LevelChangedCallback> callbacksOfBinding(uint32_t binding);
    template <uint32_t Binding>
    static void onRelayDetachedFrom();
    template <uint32_t Binding>
    static void onRelayLevelChangedFrom(uint64_t relayId, int32_t level);
    static void relayDetachedFrom(uint32_t binding);
    static void relayLevelChangedFrom(uint32_t binding, uint64_t relayId, int32_t level);

    struct State;
    State* state_;
};

// Emits one message in the system's format, "thread-id=<id>|<message>", when the
// logger is enabled for the level; the text is built only then.
void logMessage(const Logger* logger, uint32_t level, std::string_view message);

}  // namespace korv::tools::logging

// Stream form of logMessage: the message expression is evaluated only when the
// logger is enabled, e.g. KORV_LOG(logger, 4, "unknown parameter " << id).
#define KORV_LOG(logger, level, message)                                                                \
    do {                                                                                                \
        const ::korv::tools::logging::Logger* korvLogger_ = (logger);                                   \
        const uint32_t korvLevel_ = (level);                                                            \
        if (korvLogger_ != nullptr && korvLogger_->isEnabled(korvLevel_)) {                             \
            std::ostringstream korvText_;                                                               \
            korvText_ << "thread-id=" << ::korv::platform::currentThreadId() << "|" << message;         \
            korvLogger_->log(korvLevel_, korvText_.str().c_str(), 0, 0);                                \
        }                                                                                               \
    } while (0)
