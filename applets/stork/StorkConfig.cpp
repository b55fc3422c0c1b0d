// stork's configuration keys of a port section and its start-up defaults.
#include "StorkTables.h"
#include "LineScanConfigRows.h"
#include "RowBlocks.h"

namespace korv::stork {

namespace {

using T = ConfigValueType;

constexpr ConfigKey whiteBalanceAndLutEnableKeys[] = {
    {13000, T::Double, true, true},  // FG_SCALINGFACTOR_RED
    {13010, T::Double, true, true},  // FG_SCALINGFACTOR_BLUE
    {13030, T::Double, true, true},  // FG_SCALINGFACTOR_GREEN
    {12030, T::Int, true, true},  // FG_LUT_ENABLE
};

// The save list; pass 1 and pass 2 mark the keys a load reads back (the read-only and
// debug keys are written only).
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
    {.id = 200338, .value = 2000, .process = 0},  // FG_TRIGGERCAMERA_SOURCE
    {.id = 200338, .value = 2010, .process = 1},  // FG_TRIGGERCAMERA_SOURCE
};

// The setter calls of the start-up, in call order, for each process.
constexpr auto kDefaults = joinRows(firstDefaults,
                                    linescan::geometryDefaults,
                                    formatDefault,
                                    linescan::outputAndSimulatorDefaults,
                                    whiteBalanceAndLutEnableDefaults,
                                    linescan::lutAndTriggerDefaults,
                                    cameraTriggerDefaults,
                                    linescan::signalRoutingDefaults<linescan::twoCameraGpoSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::stork
