// avocet's configuration keys of its one port section (port A) and its start-up defaults.
#include "AreaConfig.h"
#include "AvocetTables.h"
#include "RowBlocks.h"

namespace korv::avocet {

namespace {

constexpr auto kConfigKeys = joinRows(area::imagePathConfigKeys, area::rgbLutConfigKeys, area::areaTriggerConfigKeys);

constexpr auto kDefaults = joinRows(area::imagePathDefaults<area::rgbImageDefaults>, area::rgbLutDefaults,
                                    area::areaTriggerDefaults<area::oneCameraOutputSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::avocet
