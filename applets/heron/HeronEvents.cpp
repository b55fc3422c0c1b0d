// Standard event names bound to heron's design events, one block per camera in the order the
// registry processes them.
#include "AreaEvents.h"
#include "HeronTables.h"

namespace korv::heron {

const std::span<const std::span<const EventAlias>> eventAliasBlocks{area::twoCameraEventAliasBlocks};

}  // namespace korv::heron
