#pragma once
// A simulated design file of sim/designs, loaded through the stand-in design runtime, so
// that a table test can hold an applet's names against the design it runs on.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "DesignRuntime.h"
#include "bitrun_sim.h"

namespace korv::testing {

struct SimulatedDesign {
    std::map<std::string, int32_t> parameterTypes;  // name -> BitrunSimParamType
    std::map<std::string, std::string> initialValues;
    std::map<std::string, int32_t> eventKinds;       // name -> kind
    std::map<int32_t, std::string> eventsByIndex;    // consecutive indexes from 0, as the registry counts
    std::map<std::string, std::pair<int32_t, bool>> registers;  // name -> width, writable
    bool loaded = false;
};

inline SimulatedDesign loadSimulatedDesign(const std::string& applet) {
    SimulatedDesign d;
    const std::string path = std::string(KORV_SOURCE_DIR) + "/sim/designs/" + applet + ".design";
    DesignHandle h = bitrun_loadFile(path.c_str(), 1878, 1);
    EXPECT_NE(h, nullptr) << path << ": " << bitrun_sim_lastError();
    if (!h) return d;
    d.loaded = true;
    EXPECT_STREQ(bitrun_sim_designName(h), applet.c_str());
    const int32_t count = bitrun_sim_parameterCount(h);
    for (int32_t i = 0; i < count; ++i) {
        BitrunSimParameter p{};
        if (bitrun_sim_parameter(h, i, &p) != 0) continue;
        d.parameterTypes[p.name] = p.type;
        d.initialValues[p.name] = p.initial ? p.initial : "";
    }
    for (int32_t i = 0; i < 64; ++i) {
        const DesignEventRecord* e = bitrun_eventRecord(h, i);
        if (!e) break;
        d.eventsByIndex[i] = e->name;
        d.eventKinds[e->name] = e->kind;
    }
    const int32_t registers = bitrun_registerCount(h);
    for (int32_t i = 1; i <= registers; ++i) {
        const char* name = bitrun_registerName(h, i);
        if (!name) continue;
        const uint32_t id = bitrun_registerId(h, name);
        d.registers[name] = {bitrun_registerWidth(h, id), bitrun_registerWritable(h, id) != 0};
    }
    bitrun_release(h);
    return d;
}

}  // namespace korv::testing
