// plover's configuration keys of its one port section (port A) and its start-up defaults.
#include "AreaConfig.h"
#include "PloverTables.h"
#include "RowBlocks.h"

namespace korv::plover {

namespace {

constexpr auto kConfigKeys = joinRows(area::imagePathConfigKeys, area::bayerLutConfigKeys,
                                      area::areaTriggerConfigKeys);

constexpr auto kDefaults = joinRows(area::imagePathDefaults<area::bayerImageDefaults>, area::bayerLutDefaults,
                                    area::areaTriggerDefaults<area::oneCameraOutputSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::plover
