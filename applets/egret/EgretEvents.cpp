// Standard event names bound to egret's design events, one block per camera in the order the
// registry processes them.
#include "AreaEvents.h"
#include "EgretTables.h"

namespace korv::egret {

const std::span<const std::span<const EventAlias>> eventAliasBlocks{area::twoCameraEventAliasBlocks};

}  // namespace korv::egret
