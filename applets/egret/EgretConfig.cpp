// egret's configuration keys of a port section and its start-up defaults.
#include "AreaConfig.h"
#include "EgretTables.h"
#include "RowBlocks.h"

namespace korv::egret {

namespace {

// id, value kind, read in pass 1 (cached), read in pass 2 (set)
constexpr auto kConfigKeys = joinRows(area::imagePathConfigKeys, area::rgbLutConfigKeys, area::areaTriggerConfigKeys);

// Setter calls made for each process in turn, in this order.
constexpr auto kDefaults = joinRows(area::imagePathDefaults<area::rgbImageDefaults>, area::rgbLutDefaults,
                                    area::areaTriggerDefaults<area::twoCameraOutputSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::egret
