// Standard event names bound to stork's design events, one block per camera in the order the
// registry processes them.
#include "StorkTables.h"
#include "TwoCameraTables.h"

namespace korv::stork {

const std::span<const std::span<const EventAlias>> eventAliasBlocks{applet::linescan_two::cameraEventBlocks};

}  // namespace korv::stork
