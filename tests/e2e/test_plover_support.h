#pragma once
// A plover object on a simulated board of its own, and short ways to set, read and
// watch it through the stand-in host.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace korv::test::plover {

inline constexpr uint32_t kBoard = 6;

class PloverApplet : public ::testing::Test {
protected:
    // Start-up defaults on (flags 0) or off (flags 1).
    explicit PloverApplet(int32_t flags = 1) : flags(flags) {}

    void SetUp() override {
        host().simhost_clearSwitches();
        host().simhost_resetBoards();
        open();
        host().simhost_clearLog();
    }
    void TearDown() override {
        host().simhost_clearSwitches();
        if (fg) host().Fg_FreeGrabber(fg);
        fg = nullptr;
    }
    void open() {
        fg = host().Fg_InitEx("plover", kBoard, flags);
        ASSERT_NE(fg, nullptr);
    }
    // A fresh object on a fresh board, for cases that must not meet.
    void reopen() {
        host().Fg_FreeGrabber(fg);
        host().simhost_resetBoards();
        open();
        host().simhost_clearLog();
    }

    int32_t setInt(int32_t id, int64_t value, uint32_t dma = 0) {
        const int32_t v = static_cast<int32_t>(value);
        return host().Fg_setParameterWithType(fg, id, &v, dma, TypeInt32);
    }
    int32_t setDouble(int32_t id, double value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeDouble);
    }
    uint32_t getU32(int32_t id) {
        uint32_t v = 0xDEADBEEF;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &v, 0, TypeUInt32), 0) << id;
        return v;
    }
    double getDouble(int32_t id) {
        double v = -1;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &v, 0, TypeDouble), 0) << id;
        return v;
    }
    // A design value of the board ("" for an unknown name); `setDesign` changes it unlogged.
    std::string design(const std::string& name) { return host().designValue(kBoard, name); }
    void setDesign(const std::string& name, const std::string& value) {
        ASSERT_EQ(host().simhost_setDesignValue(kBoard, name.c_str(), value.c_str()), 0) << name;
    }
    // Design writes since the log was cleared, as "name=value" ("name!code" when refused).
    std::vector<std::string> writes() {
        std::vector<std::string> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            const std::string value = e.result == 0 ? "=" + std::string(e.value) : "!" + std::to_string(e.result);
            out.push_back(e.name + value);
        }
        return out;
    }
    const ParameterInfoNode* node(const char* name) {
        const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(fg, 0), name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }

    int32_t flags;
    Fg_Struct* fg = nullptr;
};

}  // namespace korv::test::plover
