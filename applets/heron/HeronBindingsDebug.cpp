// Placeholder until the family is bound.
#include "DebugInterface.h"
#include "HeronTables.h"

namespace korv::heron {

const std::span<const ParameterBinding> debugBindings;
const std::span<const LimitUpdater> debugLimitUpdaters;
const DebugTraits debugTraits{};

}  // namespace korv::heron
