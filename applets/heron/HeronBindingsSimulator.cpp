// Placeholder until the family is bound.
#include "CameraSimulator.h"
#include "HeronTables.h"

namespace korv::heron {

const std::span<const ParameterBinding> simulatorBindings;
const std::span<const LimitUpdater> simulatorLimitUpdaters;
const SimulatorTraits simulatorTraits{};

}  // namespace korv::heron
