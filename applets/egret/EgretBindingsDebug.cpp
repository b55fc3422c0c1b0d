// egret's debug interface.
#include "DebugInterfaceBindings.h"
#include "EgretEntryLists.h"
#include "EgretTables.h"

namespace korv::egret {

namespace {
// The shared debug rows take egret's lists; its write flag list is writeFlagList.
constexpr DebugEntryLists kLists{.onOff = &onOffList, .apply = &applyList, .writeFlag = &writeFlagList};
}  // namespace

// Both spans reuse the shared debug tables; only the lists above are egret's.
const std::span<const ParameterBinding> debugBindings = debugInterfaceBindings<kLists>;
const std::span<const LimitUpdater> debugLimitUpdaters = debugInterfaceLimitUpdaters;
const DebugTraits debugTraits{.maxEntryCount = 16};

}  // namespace korv::egret
