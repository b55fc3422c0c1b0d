// ibis's configuration keys of a port section and its start-up defaults.
#include "AreaConfig.h"
#include "IbisTables.h"
#include "RowBlocks.h"

namespace korv::ibis {

namespace {

using T = ConfigValueType;

// The lookup-table switch, ahead of its type.
constexpr ConfigKey lutSwitchKeys[] = {
    {12030, T::Int, true, true},  // FG_LUT_ENABLE
};

// id, value kind, stored by the first load pass, handed to the setter by the second
constexpr auto kConfigKeys = joinRows(area::imagePathConfigKeys, lutSwitchKeys, area::lutProcessingConfigKeys,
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

// Lookup-table switch and type.
constexpr DefaultValue lutDefaults[] = {
    {.id = 12030, .value = 0},  // FG_LUT_ENABLE
    {.id = 110017, .value = 3},  // FG_LUT_TYPE
};

// Process 0, then process 1, in this order: later setters check against earlier values.
constexpr auto kDefaults = joinRows(leadingDefaults, area::sensorGeometryDefaults, formatDefaults,
                                    area::outputAndSimulatorDefaults, lutDefaults,
                                    area::areaTriggerDefaults<area::twoCameraOutputSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::ibis
