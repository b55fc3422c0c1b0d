// A module in the relay's place that keeps every binding it was given, also after its
// detach, and calls back for any of them when the test says so: a relay whose callbacks
// come late, from an old copy of its bindings. Every name is one logger, id 1, level 4.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Export.h"
#include "logging/RelayInterface.h"

namespace {

using namespace korv::tools::logging::relay;

struct Binding {
    DetachedCallback onDetached;
    LevelChangedCallback onLevelChanged;
};

// The test calls from one thread.
std::vector<Binding> bindings;
uint32_t detaches = 0;

int32_t getLogger(const char*, uint64_t* relayId, uint32_t* level) {
    *relayId = 1;
    *level = 4;
    return 0;
}

int32_t log(uint64_t, uint32_t, const char*, uint32_t, uint64_t) { return 0; }

int32_t attach(void*, DetachedCallback onDetached, LevelChangedCallback onLevelChanged, GetLoggerFunction* getLoggerSlot,
               LogFunction* logSlot) {
    *getLoggerSlot = &getLogger;
    *logSlot = &log;
    bindings.push_back({onDetached, onLevelChanged});
    return 0;
}

int32_t detach(void*) {
    ++detaches;
    return 0;
}

}  // namespace

extern "C" KORV_EXPORT const Descriptor logging_dispatcher_descriptor = {&attach, &detach};

extern "C" {

// Bindings made so far, and detach calls received.
KORV_EXPORT size_t late_relay_bindings() { return bindings.size(); }
KORV_EXPORT uint32_t late_relay_detaches() { return detaches; }
// Calls back for binding `index` (in the order of attach).
KORV_EXPORT void late_relay_detached(size_t index) { bindings.at(index).onDetached(); }
KORV_EXPORT void late_relay_levelChanged(size_t index, uint64_t relayId, int32_t level) {
    bindings.at(index).onLevelChanged(relayId, level);
}
}
