#pragma once
// The current value of every SDK parameter of one process, and the values read from
// the design at start-up.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "AppletDefinition.h"

namespace korv::applet {

// One cached value; the parameter's form says which member holds it.
struct CachedValue {
    int64_t integer = 0;
    double real = 0.0;
    std::string text;
};

struct ProcessValueCache {
    // By row of the definition's parameter table.
    std::vector<CachedValue> values;
    // Lookup-table channels (red, green, blue; gray applets use the first).
    std::vector<std::vector<uint32_t>> lutChannels;

    // Every value at its constructor value.
    void reset(std::span<const SdkParameter> parameters, size_t lutChannelCount, size_t lutSize);
};

struct DebugEntry {
    int32_t type = 0;  // 0 "Inject", 1 "InjectMonitor"
    char name[128] = {};
    char path[128] = {};
};

struct OutputFormatInput {
    int32_t format = 0;
    int32_t bits = 0;
    bool hasConverter = false;
    int32_t trashEnableId = 0;
};

// Read from the design at start-up; the parameter code reads it afterwards.
struct DesignMetadata {
    int32_t debugEntryCount = 0;
    std::array<DebugEntry, 16> debugEntries{};
    int32_t outputFormatInputCount = 0;
    int32_t outputFormatMaxBits = 0;
    std::array<OutputFormatInput, 16> outputFormatInputs{};
    int32_t simulatorWidth = 0;
    int32_t simulatorLineGap = 0;
    int32_t simulatorHeight = 0;
    int32_t simulatorFrameGap = 0;
    double simulatorPixelRateLimit = 0.0;
    double simulatorFrameRate = 0.0;
    int32_t bayerPhase = 0;
};

}  // namespace korv::applet
