// heron's configuration keys of a port section and its start-up defaults.
#include "AreaConfig.h"
#include "HeronTables.h"
#include "RowBlocks.h"

namespace korv::heron {

namespace {

constexpr auto kConfigKeys = joinRows(area::imagePathConfigKeys, area::bayerLutConfigKeys,
                                      area::areaTriggerConfigKeys);

constexpr auto kDefaults = joinRows(area::imagePathDefaults<area::bayerImageDefaults>, area::bayerLutDefaults,
                                    area::areaTriggerDefaults<area::twoCameraOutputSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::heron
