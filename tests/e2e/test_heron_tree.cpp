// heron's parameter information as the host walks it, and its GenApi XML.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "GenApiCheck.h"
#include "HostApi.h"
#include "NodeWalk.h"

namespace test = korv::test;
using korv::wrapper::ParameterInfoNode;
using test::host;

namespace {

class HeronTree : public ::testing::Test {
protected:
    void SetUp() override { host().simhost_clearSwitches(); }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
    }
    // Flags bit 0: no start-up defaults, so the nodes keep their built values.
    Fg_Struct* open(int32_t flags = 1) {
        fg = host().Fg_InitEx("heron", 0, flags);
        return fg;
    }
    const ParameterInfoNode* node(int32_t port, const char* name) {
        return test::findNode(host().Fg_getParameterInfo(fg, port), name);
    }
    std::string xml(int32_t port) {
        uint64_t size = 0;
        EXPECT_EQ(host().Fg_getParameterInfoXML(fg, port, nullptr, &size), 0);
        std::string text(size, '\0');
        EXPECT_EQ(host().Fg_getParameterInfoXML(fg, port, text.data(), &size), 0);
        text.resize(size ? size - 1 : 0);
        return text;
    }
    Fg_Struct* fg = nullptr;
};

const std::vector<std::pair<std::string, int>> kTopLevel = {
    {"CoaXPress", 2},     {"Sensor Geometry", 3}, {"ROI", 4},           {"Trigger", 69},
    {"Overflow", 2},      {"Image Selector", 2},  {"White Balance", 3}, {"Lookup Table", 9},
    {"Processing", 4},    {"Output Format", 4},   {"Camera Simulator", 15}, {"Miscellaneous", 37}};

int countParameters(const ParameterInfoNode& category) {
    int n = 0;
    for (int32_t i = 0; i < category.category.childCount; ++i) {
        const ParameterInfoNode* child = category.category.children[i];
        n += child->type == korv::wrapper::NodeTypeCategory ? countParameters(*child) : 1;
    }
    return n;
}

TEST_F(HeronTree, TopLevelCategoriesAndCounts) {
    ASSERT_NE(open(), nullptr);
    for (int32_t port = 0; port < 2; ++port) {
        const ParameterInfoNode* root = host().Fg_getParameterInfo(fg, port);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->newer, nullptr);
        std::vector<const ParameterInfoNode*> order;
        for (const ParameterInfoNode* c = root; c; c = c->older) order.insert(order.begin(), c);
        ASSERT_EQ(order.size(), kTopLevel.size());
        EXPECT_EQ(order.front()->older, nullptr);
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_STREQ(order[i]->displayName, kTopLevel[i].first.c_str());
            EXPECT_EQ(order[i]->depth, 0);
            EXPECT_EQ(order[i]->port, port);
            EXPECT_EQ(countParameters(*order[i]), kTopLevel[i].second) << kTopLevel[i].first;
            if (i + 1 < order.size()) {
                EXPECT_EQ(order[i]->newer, order[i + 1]);
            }
        }
        // Every node: indexes in order, one node per id, parent names of sub-categories.
        std::set<int32_t> ids;
        int nodes = 0;
        test::walkForest(root, [&](const ParameterInfoNode& n, const ParameterInfoNode* parent) {
            if (parent) {
                EXPECT_EQ(parent->category.children[n.index], &n);
                if (n.type == korv::wrapper::NodeTypeCategory) {
                    EXPECT_STREQ(n.parentName, parent->displayName);
                    EXPECT_EQ(n.depth, parent->depth + 1);
                }
            }
            if (n.type != korv::wrapper::NodeTypeCategory) {
                ++nodes;
                EXPECT_TRUE(ids.insert(n.id).second) << n.id;
                EXPECT_EQ(n.port, port);
                EXPECT_EQ(n.exposed, 1u);
            }
        });
        EXPECT_EQ(nodes, 154);
    }
}

TEST_F(HeronTree, SpotRows) {
    ASSERT_NE(open(), nullptr);
    const ParameterInfoNode* width = node(0, "FG_WIDTH");
    ASSERT_NE(width, nullptr);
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
    ASSERT_EQ(pixelFormat->enumeration.entryCount, 16);
    EXPECT_STREQ(pixelFormat->enumeration.entryNames[0], "BayerGR8");
    EXPECT_EQ(pixelFormat->enumeration.entryValues[0], 785);
    EXPECT_STREQ(pixelFormat->enumeration.entrySymbols[15], "BayerBG14");

    const ParameterInfoNode* gamma = node(0, "FG_PROCESSING_GAMMA");
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->type, korv::wrapper::NodeTypeDouble);
    EXPECT_EQ(gamma->doubleLimits.min, -1000.0);
    EXPECT_EQ(gamma->doubleLimits.max, 1000.0);
    EXPECT_EQ(gamma->doubleLimits.inc, 0x1p-52);

    const ParameterInfoNode* red = node(0, "FG_LUT_VALUE_RED");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->type, korv::wrapper::NodeTypeInt32Array);
    EXPECT_EQ(red->int32Array.elementCount, 16384);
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
    EXPECT_EQ(pixel->uint64Limits.max, 144115188075855871u);

    // The area trigger mode lists the synchronised mode on port 1 only.
    EXPECT_EQ(node(0, "FG_AREATRIGGERMODE")->enumeration.entryCount, 3);
    ASSERT_EQ(node(1, "FG_AREATRIGGERMODE")->enumeration.entryCount, 4);
    EXPECT_STREQ(node(1, "FG_AREATRIGGERMODE")->enumeration.entrySymbols[3], "ATM_SYNCHRONIZED");

    // Parameters the host answers itself have no node.
    for (const char* name : {"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS", "FG_DMA_PORT",
                             "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"})
        EXPECT_EQ(node(0, name), nullptr) << name;
}

TEST_F(HeronTree, XmlOfBothPortsLoadsInAGenApiParser) {
    ASSERT_NE(open(0), nullptr);
    for (int32_t port = 0; port < 2; ++port) {
        const std::string text = xml(port);
        const auto expected = test::expectedFeatures(host().Fg_getParameterInfo(fg, port));
        // Arrays and 64-bit nodes are not published: 154 less six arrays and two 64-bit nodes.
        EXPECT_EQ(expected.size(), 146u);
        EXPECT_EQ(test::checkGenApiXml(text, expected), std::vector<std::string>{}) << "port " << port;
        EXPECT_NE(text.find("<pFeature>SensorGeometry</pFeature>"), std::string::npos);
        EXPECT_NE(text.find("ModelName=\"heron\""), std::string::npos);
    }
}

TEST_F(HeronTree, DirectRegisterAccessCategory) {
    test::ScopedEnv dra("KORV_ENABLE_DRA", "on");
    ASSERT_NE(open(), nullptr);
    for (int32_t port = 0; port < 2; ++port) {
        const ParameterInfoNode* root = host().Fg_getParameterInfo(fg, port);
        ASSERT_STREQ(root->displayName, "Direct Register Access");
        ASSERT_EQ(root->category.childCount, 4);
        struct Expect {
            const char* display;
            const char* name;
            int32_t id;
            uint32_t type;
            uint64_t max;
            uint32_t access;
        };
        const Expect rows[] = {
            {"BoardControl (32)", "DRA_BoardControl", 1000016, korv::wrapper::NodeTypeInt32, 4294967295u, 7},
            {"FrameCounter (33)", "DRA_FrameCounter", 1000017, korv::wrapper::NodeTypeUInt64, 8589934591u, 1},
            {"Timestamp (64)", "DRA_Timestamp", 1000018, korv::wrapper::NodeTypeUInt64, ~uint64_t{0}, 7},
            {"GpioOutput (32)", "DRA_GpioOutput", 1000019, korv::wrapper::NodeTypeInt32, 4294967295u, 7},
        };
        for (int i = 0; i < 4; ++i) {
            const ParameterInfoNode* n = root->category.children[i];
            EXPECT_STREQ(n->displayName, rows[i].display);
            EXPECT_STREQ(n->parameterName, rows[i].name);
            EXPECT_EQ(n->id, rows[i].id);
            EXPECT_EQ(n->type, rows[i].type);
            EXPECT_EQ(n->access, rows[i].access);
            EXPECT_EQ(n->level, 1u);
            EXPECT_EQ(n->unit, nullptr);
            EXPECT_EQ(n->type == korv::wrapper::NodeTypeInt32 ? n->uint32Limits.max : n->uint64Limits.max, rows[i].max);
        }
        // Register nodes are not part of the XML; the rest still loads.
        const std::string text = xml(port);
        EXPECT_EQ(text.find("DRA_"), std::string::npos);
        EXPECT_EQ(test::checkGenApiXml(text, test::expectedFeatures(root)), std::vector<std::string>{});
    }
}

TEST_F(HeronTree, DirectGwAccessCopiesTheHostsCategoryPath) {
    test::AppletSandbox sandbox("heron");
    sandbox.write("inspect.conf",
                  "[heron]\n"
                  "Device1_Process0_Buffer_0_SensorWidth=yes\n"
                  "Device1_Process0_Buffer_0_SensorHeight=yes\n"
                  "Device1_Process1_Buffer_0_XMirror=yes\n"
                  "Device1_Process0_LookupTable_R_LUTcontent=yes\n");
    test::ScopedEnv dir("KORV_SIM_APPLET_DIR", sandbox.dir.c_str());
    ASSERT_NE(open(), nullptr);
    for (int32_t port = 0; port < 2; ++port) {
        const ParameterInfoNode* root = host().Fg_getParameterInfo(fg, port);
        ASSERT_STREQ(root->displayName, "Direct GW Access");
        // Two host categories per design parameter (process, block); shared copies.
        ASSERT_EQ(root->category.childCount, 2);
        const ParameterInfoNode* p0 = root->category.children[0];
        EXPECT_STREQ(p0->displayName, "Process0");
        EXPECT_STREQ(p0->parameterName, "Process0");
        ASSERT_EQ(p0->category.childCount, 1);
        const ParameterInfoNode* buffer = p0->category.children[0];
        EXPECT_STREQ(buffer->displayName, "Buffer");
        EXPECT_STREQ(buffer->parentName, "Process0");
        ASSERT_EQ(buffer->category.childCount, 2);
        const ParameterInfoNode* height = buffer->category.children[0];
        EXPECT_STREQ(height->parameterName, "DGWA_Device1_Process0_Buffer_0_SensorHeight");
        EXPECT_EQ(height->type, korv::wrapper::NodeTypeInt32);
        EXPECT_GT(height->id, 2000000);
        EXPECT_STREQ(buffer->category.children[1]->parameterName, "DGWA_Device1_Process0_Buffer_0_SensorWidth");
        EXPECT_STREQ(root->category.children[1]->displayName, "Process1");
        // The lookup table is an array in the host's tree and is not copied.
        EXPECT_EQ(test::findNode(root, "DGWA_Device1_Process0_LookupTable_R_LUTcontent"), nullptr);
        EXPECT_EQ(test::checkGenApiXml(xml(port), test::expectedFeatures(root)), std::vector<std::string>{});
    }
}

TEST_F(HeronTree, DirectGwAccessWithoutHostTree) {
    test::AppletSandbox sandbox("heron");
    sandbox.write("inspect.conf", "[heron]\nDevice1_Process0_Buffer_0_SensorWidth=1\n");
    test::ScopedEnv dir("KORV_SIM_APPLET_DIR", sandbox.dir.c_str());
    host().simhost_hideFunction("Fg_getParameterInfo", 1);
    ASSERT_NE(open(), nullptr);
    // The export needs the host function too; the tree exists all the same.
    EXPECT_EQ(host().Fg_getParameterInfo(fg, 0), nullptr);
    EXPECT_EQ(host().Fg_getParameterInfoXML(fg, 0, nullptr, nullptr), korv::err::InvalidParameter);
    uint64_t size = 0;
    EXPECT_EQ(host().Fg_getParameterInfoXML(fg, 0, nullptr, &size), 0);
}

}  // namespace
