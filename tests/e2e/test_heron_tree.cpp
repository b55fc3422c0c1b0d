// Spot rows of heron's parameter information as the host walks it; the shape every
// applet shares is the AppletTree suite.
#include <gtest/gtest.h>

#include <string>

#include "HostApi.h"
#include "NodeWalk.h"

namespace test = korv::test;
using korv::wrapper::ParameterInfoNode;
using test::host;

namespace {

// Each test opens heron on the shared host and frees it in TearDown, so a grabber never outlives
// its test.
class HeronTree : public ::testing::Test {
protected:
    void SetUp() override { host().simhost_clearSwitches(); }
    void TearDown() override {
        // fg stays null when open() was not called or Fg_InitEx failed, and only a non-null
        // grabber is freed.
        if (fg) host().Fg_FreeGrabber(fg);
    }
    // Flags bit 0: no start-up defaults, so the nodes keep their built values.
    Fg_Struct* open(int32_t flags = 1) {
        fg = host().Fg_InitEx("heron", 0, flags);
        return fg;
    }
    // Looks the named node up in that port's parameter information; each test checks the result
    // against nullptr before reading it.
    const ParameterInfoNode* node(int32_t port, const char* name) {
        return test::findNode(host().Fg_getParameterInfo(fg, port), name);
    }
    Fg_Struct* fg = nullptr;
};

TEST_F(HeronTree, SpotRows) {
    ASSERT_NE(open(), nullptr);
    const ParameterInfoNode* width = node(0, "FG_WIDTH");
    ASSERT_NE(width, nullptr);
    // Width is an Int32 node, yet its limits are read through uint32Limits.
    EXPECT_EQ(width->type, korv::wrapper::NodeTypeInt32);
    EXPECT_STREQ(width->displayName, "Width");
    EXPECT_EQ(width->id, 100);
    EXPECT_EQ(width->uint32Limits.min, 16u);
    EXPECT_EQ(width->uint32Limits.max, 16384u);
    EXPECT_EQ(width->uint32Limits.inc, 8u);
    EXPECT_EQ(width->access, 3u);
    EXPECT_EQ(width->level, 2u);
    EXPECT_STREQ(width->unit, "pixel");

    const ParameterInfoNode* pixelFormat = node(1, "FG_PIXELFORMAT");
    ASSERT_NE(pixelFormat, nullptr);
    EXPECT_EQ(pixelFormat->type, korv::wrapper::NodeTypeEnum);
    // ASSERT rather than EXPECT, because the lines after it read entry 0 and entry 15, which exist
    // only when there are 16 entries.
    ASSERT_EQ(pixelFormat->enumeration.entryCount, 16);
    EXPECT_STREQ(pixelFormat->enumeration.entryNames[0], "BayerGR8");
    EXPECT_EQ(pixelFormat->enumeration.entryValues[0], 785);
    EXPECT_STREQ(pixelFormat->enumeration.entrySymbols[15], "BayerBG14");

    const ParameterInfoNode* gamma = node(0, "FG_PROCESSING_GAMMA");
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->type, korv::wrapper::NodeTypeDouble);
    EXPECT_EQ(gamma->doubleLimits.min, -1000.0);
    EXPECT_EQ(gamma->doubleLimits.max, 1000.0);
    // The hex literal 0x1p-52 is exactly 2^-52, so the step is compared bit for bit.
    EXPECT_EQ(gamma->doubleLimits.inc, 0x1p-52);

    const ParameterInfoNode* red = node(0, "FG_LUT_VALUE_RED");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->type, korv::wrapper::NodeTypeInt32Array);
    EXPECT_EQ(red->int32Array.elementCount, 16384);
    // The max is one below the element count: 16384 − 1 = 16383.
    EXPECT_EQ(red->int32Array.max, 16383);

    const ParameterInfoNode* file = node(0, "FG_LUT_CUSTOM_FILE");
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->string.filter, "*.lut");

    const ParameterInfoNode* debounce = node(1, "FG_TRIGGERIN_DEBOUNCE");
    ASSERT_NE(debounce, nullptr);
    EXPECT_STREQ(debounce->unit, "\xB5s");
    EXPECT_EQ(debounce->doubleLimits.inc, 0.024);

    const ParameterInfoNode* pixel = node(1, "FG_DEBUGWRITEPIXEL");
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel->type, korv::wrapper::NodeTypeUInt64);
    // 144115188075855871 is 2^57 − 1, the largest value 57 bits can hold.
    EXPECT_EQ(pixel->uint64Limits.max, 144115188075855871u);

    // The area trigger mode lists the synchronised mode on port 1 only.
    EXPECT_EQ(node(0, "FG_AREATRIGGERMODE")->enumeration.entryCount, 3);
    // ASSERT because the next line reads entrySymbols[3], which needs at least four entries.
    ASSERT_EQ(node(1, "FG_AREATRIGGERMODE")->enumeration.entryCount, 4);
    EXPECT_STREQ(node(1, "FG_AREATRIGGERMODE")->enumeration.entrySymbols[3], "ATM_SYNCHRONIZED");
}

}  // namespace
