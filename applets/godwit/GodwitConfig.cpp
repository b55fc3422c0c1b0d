// godwit's configuration keys of its one port section ("[Port A]") and its start-up
// defaults.
#include "GodwitTables.h"
#include "LineScanConfigRows.h"
#include "RowBlocks.h"

namespace korv::godwit {

namespace {

using T = ConfigValueType;

constexpr ConfigKey whiteBalanceAndLutEnableKeys[] = {
    {13000, T::Double, true, true},  // FG_SCALINGFACTOR_RED
    {13010, T::Double, true, true},  // FG_SCALINGFACTOR_BLUE
    {13030, T::Double, true, true},  // FG_SCALINGFACTOR_GREEN
    {12030, T::Int, true, true},  // FG_LUT_ENABLE
};

// The save list, in file order.
constexpr auto kConfigKeys = joinRows(linescan::imageConfigKeys,
                                      whiteBalanceAndLutEnableKeys,
                                      linescan::lutAndTriggerConfigKeys);

constexpr DefaultValue firstDefaults[] = {
    {.id = 600, .value = 1000000},  // FG_TIMEOUT
    {.id = 900000, .value = 0, .text = ""},  // FG_DEBUGFILE
    {.id = 200368, .value = 1025},  // FG_PIXELFORMAT
};
constexpr DefaultValue formatDefault[] = {
    {.id = 700, .value = 2},  // FG_FORMAT
};
constexpr DefaultValue whiteBalanceAndLutEnableDefaults[] = {
    {.id = 13000, .value = 1.0},  // FG_SCALINGFACTOR_RED
    {.id = 13010, .value = 1.0},  // FG_SCALINGFACTOR_BLUE
    {.id = 13030, .value = 1.0},  // FG_SCALINGFACTOR_GREEN
    {.id = 12030, .value = 0},  // FG_LUT_ENABLE
};
constexpr DefaultValue cameraTriggerDefaults[] = {
    {.id = 200338, .value = 2000},  // FG_TRIGGERCAMERA_SOURCE
};

// The setter calls of the start-up, in call order.
constexpr auto kDefaults = joinRows(firstDefaults,
                                    linescan::geometryDefaults,
                                    formatDefault,
                                    linescan::outputAndSimulatorDefaults,
                                    whiteBalanceAndLutEnableDefaults,
                                    linescan::lutAndTriggerDefaults,
                                    cameraTriggerDefaults,
                                    linescan::signalRoutingDefaults<linescan::oneCameraGpoSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::godwit
