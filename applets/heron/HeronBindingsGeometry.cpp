// Placeholder until the family is bound.
#include "Geometry.h"
#include "OutputFormat.h"
#include "HeronTables.h"

namespace korv::heron {

const std::span<const ParameterBinding> geometryBindings;
const std::span<const LimitUpdater> geometryLimitUpdaters;
const GeometryTraits geometryTraits{};
const FormatTraits formatTraits{};

}  // namespace korv::heron
