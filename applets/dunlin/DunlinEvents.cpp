// Standard event names bound to dunlin's design events: one block, the one camera's,
// which every one-camera line-scan applet has.
#include "DunlinTables.h"
#include "SingleCameraTables.h"

namespace korv::dunlin {

namespace {

constexpr std::span<const EventAlias> blocks[] = {applet::linescan_single::cameraEvents};

}  // namespace

const std::span<const std::span<const EventAlias>> eventAliasBlocks{blocks};

}  // namespace korv::dunlin
