#pragma once
// A parsed simulated design: parameters, registers and events.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DesignRuntime.h"
#include "bitrun_sim.h"

namespace korv::sim {

struct DesignParameter {
    std::string name;
    int32_t id = 0;
    BitrunSimParamType type = BitrunU32;
    BitrunSimAccess access = BitrunReadWrite;
    uint32_t tableSize = 0;
    std::string initial;
};

struct DesignRegister {
    std::string name;
    uint32_t id = 0;
    int32_t width = 32;
    bool writable = true;
};

struct DesignImage {
    std::string designName;
    std::vector<DesignParameter> parameters;
    std::vector<DesignRegister> registers;
    // Event records by index; names point into eventNames, which never reallocates.
    std::map<int32_t, DesignEventRecord> events;
    std::vector<std::unique_ptr<std::string>> eventNames;
};

// Parses the text of a design; nullopt with a reason when it is malformed.
std::unique_ptr<DesignImage> parseDesign(std::string_view text, std::string& error);

}  // namespace korv::sim
