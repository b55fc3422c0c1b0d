// ibis's configuration keys of a port section and its start-up defaults.
#include "AreaConfig.h"
#include "IbisTables.h"
#include "RowBlocks.h"

namespace korv::ibis {

namespace {

// id, value kind, stored by the first load pass, handed to the setter by the second
constexpr auto kConfigKeys = joinRows(area::imagePathConfigKeys, area::lutSwitchConfigKeys,
                                      area::lutProcessingConfigKeys, area::areaTriggerConfigKeys);

// Process 0, then process 1, in this order: later setters check against earlier values.
constexpr auto kDefaults = joinRows(area::imagePathDefaults<area::grayImageDefaults>, area::lutSwitchDefaults,
                                    area::lutTypeDefaults, area::areaTriggerDefaults<area::twoCameraOutputSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::ibis
