// curlew's configuration keys of its one port section (port A) and its start-up defaults.
#include "AreaConfig.h"
#include "CurlewTables.h"
#include "RowBlocks.h"

namespace korv::curlew {

namespace {

constexpr auto kConfigKeys = joinRows(area::imagePathConfigKeys, area::lutProcessingConfigKeys,
                                      area::areaTriggerConfigKeys);

constexpr auto kDefaults = joinRows(area::imagePathDefaults<area::grayImageDefaults>, area::lutTypeDefaults,
                                    area::areaTriggerDefaults<area::oneCameraOutputSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::curlew
