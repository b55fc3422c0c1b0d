// dunlin's debug interface.
#include "DebugInterfaceBindings.h"
#include "DunlinEntryLists.h"
#include "DunlinTables.h"

namespace korv::dunlin {

namespace {
// The shared debug rows take dunlin's lists; the write flag uses debugWriteFlagList, where egret's
// uses writeFlagList.
constexpr DebugEntryLists kLists{.onOff = &onOffList, .apply = &applyList, .writeFlag = &debugWriteFlagList};
}  // namespace

// Both spans view the shared debug tables unchanged; only the entry lists above are dunlin's own.
const std::span<const ParameterBinding> debugBindings = debugInterfaceBindings<kLists>;
const std::span<const LimitUpdater> debugLimitUpdaters = debugInterfaceLimitUpdaters;
const DebugTraits debugTraits{.maxEntryCount = 16};

}  // namespace korv::dunlin
