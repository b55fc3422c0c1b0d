#pragma once
// A line-scan applet opened on a simulated board, and short forms of what the suites
// set, read and look for in the design.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "LineScanFacts.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace korv::test::linescan {

inline constexpr uint32_t kBoard = 7;

// Values of the level lists.
inline constexpr int32_t kLow = 0, kHigh = 1;

class LineScanTest : public ::testing::TestWithParam<const LineScanFacts*> {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        host().simhost_resetBoards();
        // The constructor's values in the cache: what a test needs it sets.
        fg = host().Fg_InitEx(facts().applet, kBoard, 1);
        ASSERT_NE(fg, nullptr);
        host().simhost_clearLog();
    }
    void TearDown() override {
        host().simhost_clearSwitches();
        if (fg) host().Fg_FreeGrabber(fg);
    }

    const LineScanFacts& facts() const { return *GetParam(); }
    uint32_t lastProcess() const { return static_cast<uint32_t>(facts().processes - 1); }

    int32_t id(const char* name) const {
        const int32_t found = host().Fg_getParameterIdByName(fg, name);
        EXPECT_GT(found, 0) << name;
        return found;
    }
    int32_t setInt(const char* name, int64_t value, uint32_t dma = 0) {
        const int32_t v = static_cast<int32_t>(value);
        return host().Fg_setParameterWithType(fg, id(name), &v, dma, TypeInt32);
    }
    int32_t setDouble(const char* name, double value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id(name), &value, dma, TypeDouble);
    }
    int32_t getSigned(const char* name, uint32_t dma = 0) {
        int32_t v = 0x5A5A5A5A;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(name), &v, dma, TypeInt32), 0) << name;
        return v;
    }
    int64_t getInt64(const char* name, uint32_t dma = 0) {
        int64_t v = 0x5A5A5A5A;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(name), &v, dma, TypeInt64), 0) << name;
        return v;
    }
    double getDouble(const char* name, uint32_t dma = 0) {
        double v = -1.0;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(name), &v, dma, TypeDouble), 0) << name;
        return v;
    }

    // Design names: of a process, and of the trigger block.
    std::string processName(uint32_t process, const std::string& suffix) const {
        return "Device1_Process" + std::to_string(process) + "_" + suffix;
    }
    std::string blockName(const std::string& suffix) const {
        return "Device1_Process" + std::to_string(facts().triggerProcess) + "_Trigger_" + suffix;
    }
    std::string design(const std::string& fullName) const { return host().designValue(kBoard, fullName); }
    void setDesign(const std::string& fullName, const std::string& value) {
        ASSERT_EQ(host().simhost_setDesignValue(kBoard, fullName.c_str(), value.c_str()), 0) << fullName;
    }

    // Design writes since the last clear as "name=value" ("name=!" for a refused one),
    // each checked for the DMA index of the process on whose behalf it was made.
    std::vector<std::string> writes(uint32_t dma) {
        std::vector<std::string> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            EXPECT_EQ(e.dma, dma) << e.name;
            out.push_back(std::string(e.name) + "=" + (e.result ? std::string("!") : std::string(e.value)));
        }
        return out;
    }
    void clearLog() { host().simhost_clearLog(); }

    const wrapper::ParameterInfoNode* node(uint32_t port, const char* name) {
        const auto* n = findNode(host().Fg_getParameterInfo(fg, static_cast<int32_t>(port)), name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    uint32_t access(uint32_t port, const char* name) {
        const auto* n = node(port, name);
        return n ? n->access : 0;
    }

    Fg_Struct* fg = nullptr;
};

// "name=value" of a full design name.
inline std::string w(const std::string& name, int64_t value) { return name + "=" + std::to_string(value); }

}  // namespace korv::test::linescan
