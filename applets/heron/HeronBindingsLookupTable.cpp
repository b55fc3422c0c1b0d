// Placeholder until the family is bound.
#include "LookupTable.h"
#include "HeronTables.h"

namespace korv::heron {

const std::span<const ParameterBinding> lookupTableBindings;
const LookupTableTraits lookupTableTraits{};

}  // namespace korv::heron
