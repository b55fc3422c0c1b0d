// crane's debug interface.
#include "CraneEntryLists.h"
#include "CraneTables.h"
#include "DebugInterfaceBindings.h"

namespace korv::crane {

namespace {
// crane's debug bindings use the shared on/off and apply lists, and lineFrameList serves as their
// write flag.
constexpr DebugEntryLists kLists{.onOff = &onOffList, .apply = &applyList, .writeFlag = &lineFrameList};
}  // namespace

const std::span<const ParameterBinding> debugBindings = debugInterfaceBindings<kLists>;
const std::span<const LimitUpdater> debugLimitUpdaters = debugInterfaceLimitUpdaters;
// crane's debug interface takes at most 16 entries.
const DebugTraits debugTraits{.maxEntryCount = 16};

}  // namespace korv::crane
