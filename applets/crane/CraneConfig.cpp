// crane's configuration keys of a port section and its start-up defaults.
#include "CraneTables.h"
#include "LineScanConfigRows.h"
#include "RowBlocks.h"

namespace korv::crane {

namespace {

using T = ConfigValueType;

constexpr ConfigKey lutEnableKeys[] = {
    {12030, T::Int, true, true},  // FG_LUT_ENABLE
};
constexpr DefaultValue lutEnableDefaults[] = {
    {.id = 12030, .value = 0},  // FG_LUT_ENABLE
};

// The save writes every key; the keys that no pass reads are written for information only.
constexpr auto kConfigKeys = joinRows(linescan::imageConfigKeys,
                                      lutEnableKeys,
                                      linescan::lutAndTriggerConfigKeys);

// Process 0, then process 1, in this order: later setters check against earlier values.
// The camera trigger starts on each camera's own ExSync.
constexpr auto kDefaults = joinRows(linescan::imageDefaults<linescan::grayImageFormats>,
                                    lutEnableDefaults,
                                    linescan::lutAndTriggerDefaults,
                                    linescan::twoCameraTriggerDefaults,
                                    linescan::signalRoutingDefaults<linescan::twoCameraGpoSources>);

}  // namespace

const std::span<const ConfigKey> configKeys = kConfigKeys;
const std::span<const DefaultValue> defaults = kDefaults;

}  // namespace korv::crane
