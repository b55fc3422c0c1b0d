#pragma once
// An applet's simulated design as the stand-in runtime reads it, for the table tests
// that check the applet's tables against the design. Header only: the test links the
// runtime (korv_framework_imports).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "DesignRuntime.h"
#include "bitrun_sim.h"

namespace korv::test {

struct SimulatedDesign {
    struct Parameter {
        int32_t type;
        int32_t access;
        uint32_t tableSize;
    };
    struct Register {
        int32_t width;
        bool writable;
    };

    // Loads sim/designs/<name>.design of the source tree; `loaded` false (with a failure
    // recorded) when the file is missing or the runtime refuses it.
    explicit SimulatedDesign(const std::string& name) {
        std::ifstream file(std::string(KORV_SOURCE_DIR) + "/sim/designs/" + name + ".design", std::ios::binary);
        if (!file) {
            ADD_FAILURE() << "no design file for " << name;
            return;
        }
        std::stringstream text;
        text << file.rdbuf();
        const std::string bytes = text.str();
        korv::DesignHandle handle = bitrun_loadMemory(bytes.data(), bytes.size(), 1);
        if (!handle) {
            ADD_FAILURE() << name << ".design refused: " << bitrun_sim_lastError();
            return;
        }
        designName = bitrun_sim_designName(handle);
        for (int32_t i = 0, n = bitrun_sim_parameterCount(handle); i < n; ++i) {
            BitrunSimParameter p{};
            if (bitrun_sim_parameter(handle, i, &p) != 0) continue;
            parameters[p.name] = {p.type, p.access, p.tableSize};
            initialValues[p.name] = p.initial ? p.initial : "";
        }
        for (int32_t i = 1, n = bitrun_registerCount(handle); i <= n; ++i) {
            const char* reg = bitrun_registerName(handle, i);
            const uint32_t id = bitrun_registerId(handle, reg);
            registers[reg] = {bitrun_registerWidth(handle, id), bitrun_registerWritable(handle, id) != 0};
        }
        for (int32_t i = 0; i < 64; ++i)
            if (const korv::DesignEventRecord* record = bitrun_eventRecord(handle, i)) {
                events[record->name] = record->kind;
                eventsByIndex[i] = record->name;
            }
        bitrun_release(handle);
        loaded = true;
    }

    bool has(const std::string& parameter) const { return parameters.count(parameter) != 0; }

    bool loaded = false;
    std::string designName;
    std::map<std::string, Parameter> parameters;
    std::map<std::string, Register> registers;
    std::map<std::string, std::string> initialValues;  // as written in the design (texts unquoted)
    std::map<std::string, int32_t> events;  // name -> kind
    std::map<int32_t, std::string> eventsByIndex;
};

}  // namespace korv::test
