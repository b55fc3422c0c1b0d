// Standard event names bound to the design events of ibis, one block per camera in the order the
// registry processes them.
#include "AreaEvents.h"
#include "IbisTables.h"

namespace korv::ibis {

const std::span<const std::span<const EventAlias>> eventAliasBlocks{area::twoCameraEventAliasBlocks};

}  // namespace korv::ibis
