#pragma once
// The exchange between the framework's Logging and the optional log relay library.
// The relay exports one data record, logging_dispatcher_descriptor, whose first two
// pointer-sized fields are attach and detach. Results of relay functions are ignored.
#include <cstddef>
#include <cstdint>

namespace korv::tools::logging::relay {

// Callbacks the framework hands to the relay.
using DetachedCallback = void (*)();
using LevelChangedCallback = void (*)(uint64_t relayId, int32_t level);

// Functions the relay stores into the framework's slots during attach.
// getLogger: name, id preset to 0, level preset to 0; the relay fills both.
using GetLoggerFunction = int32_t (*)(const char* name, uint64_t* relayId, uint32_t* level);
// log: relay id, level, text (valid during the call only), two values (0 here).
using LogFunction = int32_t (*)(uint64_t relayId, uint32_t level, const char* text, uint32_t value32,
                                uint64_t value64);

using AttachFunction = int32_t (*)(void* context, DetachedCallback onDetached, LevelChangedCallback onLevelChanged,
                                   GetLoggerFunction* getLoggerSlot, LogFunction* logSlot);
using DetachFunction = int32_t (*)(void* context);

struct Descriptor {
    AttachFunction attach;
    DetachFunction detach;
};

static_assert(sizeof(AttachFunction) == sizeof(void*) && sizeof(DetachFunction) == sizeof(void*));
static_assert(offsetof(Descriptor, detach) == sizeof(void*));

// Name of the relay's data export and stem of its library file.
inline constexpr const char* DescriptorSymbol = "logging_dispatcher_descriptor";
inline constexpr const char* RelayLibraryName = "tattler";

}  // namespace korv::tools::logging::relay
