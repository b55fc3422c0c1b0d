// ibis's debug interface.
#include "DebugInterfaceBindings.h"
#include "IbisEntryLists.h"
#include "IbisTables.h"

namespace korv::ibis {

namespace {
constexpr DebugEntryLists kLists{.onOff = &onOffList, .apply = &applyList, .writeFlag = &lineFrameList};
}  // namespace

const std::span<const ParameterBinding> debugBindings = debugInterfaceBindings<kLists>;
const std::span<const LimitUpdater> debugLimitUpdaters = debugInterfaceLimitUpdaters;
// A design whose description of itself cannot be read does not make an applet.
const DebugTraits debugTraits{.maxEntryCount = debugInterfaceTraits.maxEntryCount,
                              .metadataFailureEndsCreation = true};

}  // namespace korv::ibis
