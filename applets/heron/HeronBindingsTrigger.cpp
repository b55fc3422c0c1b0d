// Placeholder until the family is bound.
#include "AreaTrigger.h"
#include "HeronTables.h"

namespace korv::heron {

const std::span<const ParameterBinding> triggerBindings;
const std::span<const LimitUpdater> triggerLimitUpdaters;
const TriggerTraits triggerTraits{};

}  // namespace korv::heron
