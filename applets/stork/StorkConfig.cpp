// stork's configuration keys of a port section and its start-up defaults.
#include "StorkTables.h"
#include "LineScanConfigRows.h"
#include "RowBlocks.h"

namespace korv::stork {

namespace {

// The save list; pass 1 and pass 2 mark the keys a load reads back (the read-only and
// debug keys are written only).
constexpr auto kConfigKeys = joinRows(linescan::imageConfigKeys,
                                      linescan::rgbLookupTableConfigKeys,
                                      linescan::lutAndTriggerConfigKeys);

// The setter calls of the start-up, in call order, for each process.
constexpr auto kDefaults = joinRows(linescan::imageDefaults<linescan::rgbImageFormats>,
                                    linescan::rgbLookupTableDefaults,
                                    linescan::lutAndTriggerDefaults,
                                    linescan::twoCameraTriggerDefaults,
                                    linescan::signalRoutingDefaults<linescan::twoCameraGpoSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::stork
