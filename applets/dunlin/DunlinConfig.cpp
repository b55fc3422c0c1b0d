// dunlin's configuration keys of its one port section ("[Port A]") and its start-up
// defaults: godwit's without the white balance and the LUT enable.
#include "DunlinTables.h"
#include "LineScanConfigRows.h"
#include "RowBlocks.h"

namespace korv::dunlin {

namespace {

// The save list, in file order.
constexpr auto kConfigKeys = joinRows(linescan::imageConfigKeys,
                                      linescan::lutAndTriggerConfigKeys);

// The setter calls of the start-up, in call order.
constexpr auto kDefaults = joinRows(linescan::imageDefaults<linescan::grayImageFormats>,
                                    linescan::lutAndTriggerDefaults,
                                    linescan::oneCameraTriggerDefaults,
                                    linescan::signalRoutingDefaults<linescan::oneCameraGpoSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::dunlin
