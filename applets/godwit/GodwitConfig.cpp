// godwit's configuration keys of its one port section ("[Port A]") and its start-up
// defaults.
#include "GodwitTables.h"
#include "LineScanConfigRows.h"
#include "RowBlocks.h"

namespace korv::godwit {

namespace {

// The save list, in file order.
constexpr auto kConfigKeys = joinRows(linescan::imageConfigKeys,
                                      linescan::rgbLookupTableConfigKeys,
                                      linescan::lutAndTriggerConfigKeys);

// The setter calls of the start-up, in call order.
constexpr auto kDefaults = joinRows(linescan::imageDefaults<linescan::rgbImageFormats>,
                                    linescan::rgbLookupTableDefaults,
                                    linescan::lutAndTriggerDefaults,
                                    linescan::oneCameraTriggerDefaults,
                                    linescan::signalRoutingDefaults<linescan::oneCameraGpoSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::godwit
