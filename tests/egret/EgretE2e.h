/*
 * Fixture that opens the egret applet on simulated board 0 in SetUp and frees it in TearDown,
 * clearing the host's switches at both ends. open() swaps in a fresh applet object and empties the
 * access log, so writes() reports only what the test itself caused. Parameters are set and read by
 * numeric id on a DMA index. design() and setDesign() read and change design values named by a
 * suffix under a process prefix. node(), maximumOf() and accessOf() look up a port's parameter
 * tree by node name.
 */
#pragma once
// An egret applet on simulated board 0 through the stand-in host, with the small
// helpers egret's own end-to-end tests share.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace korv::test::egret {

// Example: process 1 with suffix "Buffer_0_PixelFormat" gives
// "Device1_Process1_Buffer_0_PixelFormat"; an empty suffix gives the bare prefix that writes()
// strips.
inline std::string designName(uint32_t process, const std::string& suffix) {
    return "Device1_Process" + std::to_string(process) + "_" + suffix;
}

class EgretTest : public ::testing::Test {
protected:
    // Switches are cleared before open() so that the applet's start-up runs with none set.
    void SetUp() override {
        host().simhost_clearSwitches();
        open();
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        fg = nullptr;
        host().simhost_clearSwitches();
    }

    // A fresh applet; flags bit 0 skips the start-up defaults. The log starts empty.
    void open(int32_t flags = 0) {
        // Any earlier object is freed first, so at most one egret object is open and fg always
        // names the latest one.
        if (fg) host().Fg_FreeGrabber(fg);
        fg = host().Fg_InitEx("egret", 0, flags);
        ASSERT_NE(fg, nullptr);
        // The start-up writes are cleared here, so tests compare writes() against their own sets
        // only.
        host().simhost_clearLog();
    }

    int32_t set(int32_t id, uint32_t value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeUInt32);
    }
    int32_t setDouble(int32_t id, double value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeDouble);
    }
    int32_t setText(int32_t id, const std::string& text, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, text.c_str(), dma, TypeText);
    }
    uint32_t get(int32_t id, uint32_t dma = 0) {
        // A sentinel, so a failed get that leaves the value untouched is easy to spot in the
        // failure output.
        uint32_t value = 0xdeadbeef;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, TypeUInt32), 0) << id;
        return value;
    }
    double getDouble(int32_t id, uint32_t dma = 0) {
        double value = -1;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, TypeDouble), 0) << id;
        return value;
    }

    // Design writes since the last clear, as "name=value" after the process prefix (the
    // DMA index checked against the process), a refused one as "name!code".
    std::vector<std::string> writes(uint32_t process = 0) {
        // For process 0 this is "Device1_Process0_"; every logged name must begin with it.
        const std::string prefix = designName(process, "");
        std::vector<std::string> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            const std::string name = e.name;
            // rfind with position 0 matches only at the start, so this checks for a prefix and not
            // for an occurrence anywhere in the name.
            EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
            // Each process is written through its own DMA index, so a write to process 1 must
            // carry dma 1.
            EXPECT_EQ(e.dma, process) << name;
            // A logged value 0 gives "Buffer_0_XOffset=0"; a refused access keeps its error code
            // after "!" in place of the value.
            out.push_back(name.substr(prefix.size()) +
                          (e.result == 0 ? "=" + std::string(e.value) : "!" + std::to_string(e.result)));
        }
        return out;
    }
    std::string design(const std::string& suffix, uint32_t process = 0, uint32_t index = 0) {
        return host().designValue(0, designName(process, suffix), index);
    }
    void setDesign(const std::string& suffix, const std::string& value, uint32_t process = 0) {
        // A fatal failure here leaves only this helper; the calling test keeps running with the
        // design value unchanged.
        ASSERT_EQ(host().simhost_setDesignValue(0, designName(process, suffix).c_str(), value.c_str()), 0) << suffix;
    }

    const ParameterInfoNode* node(const char* name, int32_t port = 0) {
        const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(fg, port), name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    uint32_t maximumOf(const char* name, int32_t port = 0) {
        const ParameterInfoNode* n = node(name, port);
        // A missing node has already failed through node(); 0 is returned, so the caller's
        // comparison fails too rather than dereferencing null.
        return n ? n->uint32Limits.max : 0;
    }
    uint32_t accessOf(const char* name, int32_t port = 0) {
        const ParameterInfoNode* n = node(name, port);
        return n ? n->access : 0;
    }

    // Null between tests and before the first open(), which is why TearDown and open() check it
    // before freeing.
    Fg_Struct* fg = nullptr;
};

}  // namespace korv::test::egret
