// Standard event names bound to avocet's design events: one block for the one camera, in
// the order the registry processes them. The trigger block is design process 1.
#include "AreaEvents.h"
#include "AvocetTables.h"

namespace korv::avocet {

const std::span<const std::span<const EventAlias>> eventAliasBlocks{area::oneCameraEventAliasBlocks};

}  // namespace korv::avocet
