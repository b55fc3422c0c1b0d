// heron's configuration keys of a port section and its start-up defaults.
#include "AreaConfig.h"
#include "HeronTables.h"
#include "RowBlocks.h"

namespace korv::heron {

namespace {

using T = ConfigValueType;

// White balance.
constexpr ConfigKey whiteBalanceKeys[] = {
    {13030, T::Double, true, true},  // FG_SCALINGFACTOR_GREEN
    {13000, T::Double, true, true},  // FG_SCALINGFACTOR_RED
    {13010, T::Double, true, true},  // FG_SCALINGFACTOR_BLUE
};

constexpr auto kConfigKeys = joinRows(area::imagePathConfigKeys, area::lutProcessingConfigKeys, whiteBalanceKeys,
                                      area::areaTriggerConfigKeys);

// Timeout, debug file and pixel format.
constexpr DefaultValue leadingDefaults[] = {
    {.id = 600, .value = 1000000},  // FG_TIMEOUT
    {.id = 900000, .value = 0, .text = ""},  // FG_DEBUGFILE
    {.id = 200368, .value = 785},  // FG_PIXELFORMAT
};

// Output format.
constexpr DefaultValue formatDefaults[] = {
    {.id = 700, .value = 2},  // FG_FORMAT
};

// Lookup-table type and white balance.
constexpr DefaultValue lutAndWhiteBalanceDefaults[] = {
    {.id = 110017, .value = 3},  // FG_LUT_TYPE
    {.id = 13030, .value = 1.0},  // FG_SCALINGFACTOR_GREEN
    {.id = 13000, .value = 1.0},  // FG_SCALINGFACTOR_RED
    {.id = 13010, .value = 1.0},  // FG_SCALINGFACTOR_BLUE
};

constexpr auto kDefaults = joinRows(leadingDefaults, area::sensorGeometryDefaults, formatDefaults,
                                    area::outputAndSimulatorDefaults, lutAndWhiteBalanceDefaults,
                                    area::areaTriggerDefaults<area::twoCameraOutputSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::heron
