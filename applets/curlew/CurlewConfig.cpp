// curlew's configuration keys of its one port section (port A) and its start-up defaults.
#include "AreaConfig.h"
#include "CurlewTables.h"
#include "RowBlocks.h"

namespace korv::curlew {

namespace {

constexpr auto kConfigKeys = joinRows(area::imagePathConfigKeys, area::lutProcessingConfigKeys,
                                      area::areaTriggerConfigKeys);

// Timeout, debug file and pixel format.
constexpr DefaultValue leadingDefaults[] = {
    {.id = 600, .value = 1000000},  // FG_TIMEOUT
    {.id = 900000, .value = 0, .text = ""},  // FG_DEBUGFILE
    {.id = 200368, .value = 257},  // FG_PIXELFORMAT
};

// Output format.
constexpr DefaultValue formatDefaults[] = {
    {.id = 700, .value = 3},  // FG_FORMAT
};

// Lookup-table type.
constexpr DefaultValue lutDefaults[] = {
    {.id = 110017, .value = 3},  // FG_LUT_TYPE
};

constexpr auto kDefaults = joinRows(leadingDefaults, area::sensorGeometryDefaults, formatDefaults,
                                    area::outputAndSimulatorDefaults, lutDefaults,
                                    area::areaTriggerDefaults<area::oneCameraOutputSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::curlew
