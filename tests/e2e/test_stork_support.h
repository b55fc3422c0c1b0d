/*
 * Fixture for stork applets on simulated boards through the host's Fg_ calls. open() clears
 * switches, initializes "stork" on a board with flags and records the handle, and TearDown frees
 * every recorded handle. Parameters are addressed by name: each setter and getter first looks up
 * the id, then passes a typed value on a DMA index. node() returns a port's parameter-tree entry.
 */
#pragma once
// stork opened on simulated boards through the stand-in host.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace korv::test::stork {

// Tests use kBoard and kBoard + 1 when two boards must be open at once.
inline constexpr uint32_t kBoard = 30;

class Stork : public ::testing::Test {
protected:
    // Switches are cleared first, then each non-null handle is freed; a failed open() still pushes
    // its null handle, which is skipped here.
    void TearDown() override {
        host().simhost_clearSwitches();
        for (Fg_Struct* h : handles)
            if (h) host().Fg_FreeGrabber(h);
    }
    Fg_Struct* open(uint32_t board = kBoard, int32_t flags = 0) {
        host().simhost_clearSwitches();
        Fg_Struct* h = host().Fg_InitEx("stork", board, flags);
        EXPECT_NE(h, nullptr);
        handles.push_back(h);
        return h;
    }
    // An unknown name fails the test here, but its id is still returned and passed on to the
    // setter or getter.
    int32_t id(Fg_Struct* h, const char* name) {
        const int32_t found = host().Fg_getParameterIdByName(h, name);
        EXPECT_GT(found, 0) << name;
        return found;
    }
    int32_t setInt(Fg_Struct* h, const char* name, int32_t value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(h, id(h, name), &value, dma, TypeInt32);
    }
    int32_t setDouble(Fg_Struct* h, const char* name, double value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(h, id(h, name), &value, dma, TypeDouble);
    }
    int32_t getInt(Fg_Struct* h, const char* name, uint32_t dma = 0) {
        // A sentinel, so a failed get that leaves the value untouched shows up in the returned
        // value.
        int32_t v = 0x5A5A5A5A;
        EXPECT_EQ(host().Fg_getParameterWithType(h, id(h, name), &v, dma, TypeInt32), 0) << name;
        return v;
    }
    double getDouble(Fg_Struct* h, const char* name, uint32_t dma = 0) {
        double v = -1;
        EXPECT_EQ(host().Fg_getParameterWithType(h, id(h, name), &v, dma, TypeDouble), 0) << name;
        return v;
    }
    const wrapper::ParameterInfoNode* node(Fg_Struct* h, uint32_t port, const char* name) {
        const auto* n = findNode(host().Fg_getParameterInfo(h, static_cast<int32_t>(port)), name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    std::vector<Fg_Struct*> handles;
};

}  // namespace korv::test::stork
