// Standard event names bound to the design events of crane, one block per camera in the order
// the registry processes them.
#include "CraneTables.h"
#include "TwoCameraTables.h"

namespace korv::crane {

const std::span<const std::span<const EventAlias>> eventAliasBlocks{applet::linescan_two::cameraEventBlocks};

}  // namespace korv::crane
