// Placeholder until the family is bound.
#include "BoardStatus.h"
#include "HeronTables.h"

namespace korv::heron {

const std::span<const ParameterBinding> boardBindings;
const BoardTraits boardTraits{};

}  // namespace korv::heron
