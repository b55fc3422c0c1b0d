// The parameter information of every applet as the host walks it, and its GenApi XML.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"
#include "GenApiCheck.h"
#include "ParameterInfoBuilderXML.h"

namespace korv::test {
namespace {

using wrapper::ParameterInfoNode;

class AppletTree : public AppletTest {
protected:
    // Queries the XML twice: the first call with a null buffer only reports the size, the second
    // fills a string of that size. The reported size counts a trailing terminator, which the
    // resize drops; for example, a size of 120 leaves 119 characters, and a size of 0 leaves an
    // empty string.
    std::string xml(int32_t port) {
        uint64_t size = 0;
        EXPECT_EQ(host().Fg_getParameterInfoXML(fg, port, nullptr, &size), 0);
        std::string text(size, '\0');
        EXPECT_EQ(host().Fg_getParameterInfoXML(fg, port, text.data(), &size), 0);
        text.resize(size ? size - 1 : 0);
        return text;
    }
    // The block of a process's design name: the word after "Device1_Process<n>_".
    static std::string blockOf(const std::string& name) {
        // Starts one past the first '_' after "Process" and stops at the next '_'. For example,
        // "Device1_Process0_Buffer_0_X" gives "Buffer".
        const size_t start = name.find('_', name.find("Process")) + 1;
        return name.substr(start, name.find('_', start) - start);
    }
};

// Counts the non-category nodes under a category, descending into sub-categories; a category
// itself adds nothing.
int countParameters(const ParameterInfoNode& category) {
    int n = 0;
    for (int32_t i = 0; i < category.category.childCount; ++i) {
        const ParameterInfoNode* child = category.category.children[i];
        n += child->type == wrapper::NodeTypeCategory ? countParameters(*child) : 1;
    }
    return n;
}

// Fg_getParameterInfo returns the newest top-level category, so the walk follows its older links
// and compares the chain, oldest first, with the applet's facts.
TEST_P(AppletTree, TopLevelCategoriesAndCounts) {
    // No start-up defaults, so the nodes keep their built values.
    ASSERT_NE(open(), nullptr);
    const auto& topLevel = facts().tree.topLevel;
    for (int32_t port = 0; port < facts().ports; ++port) {
        const ParameterInfoNode* root = host().Fg_getParameterInfo(fg, port);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->newer, nullptr);
        std::vector<const ParameterInfoNode*> order;
        // Inserting at the front reverses the walk, so order[0] is the end of the chain, whose
        // older link is null.
        for (const ParameterInfoNode* c = root; c; c = c->older) order.insert(order.begin(), c);
        ASSERT_EQ(order.size(), topLevel.size());
        EXPECT_EQ(order.front()->older, nullptr);
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_STREQ(order[i]->displayName, topLevel[i].name);
            EXPECT_EQ(order[i]->depth, 0);
            EXPECT_EQ(order[i]->port, port);
            EXPECT_EQ(countParameters(*order[i]), topLevel[i].parameters) << topLevel[i].name;
            // Each newer link must point at the next category; the last one is the root, whose
            // newer link was checked to be null above.
            if (i + 1 < order.size()) {
                EXPECT_EQ(order[i]->newer, order[i + 1]);
            }
        }
        // Every node: indexes in order, one node per id, parent names of sub-categories.
        std::set<int32_t> ids;
        int nodes = 0;
        // The callback receives each node and its parent, and the parent is null for top-level
        // categories.
        walkForest(root, [&](const ParameterInfoNode& n, const ParameterInfoNode* parent) {
            if (parent) {
                // A node's index must be its own slot in its parent's children.
                EXPECT_EQ(parent->category.children[n.index], &n);
                if (n.type == wrapper::NodeTypeCategory) {
                    EXPECT_STREQ(n.parentName, parent->displayName);
                    EXPECT_EQ(n.depth, parent->depth + 1);
                }
            }
            // Only parameter nodes count toward the node total and must have unique ids; the set
            // is rebuilt for every port.
            if (n.type != wrapper::NodeTypeCategory) {
                ++nodes;
                EXPECT_TRUE(ids.insert(n.id).second) << n.id;
                EXPECT_EQ(n.port, port);
                EXPECT_EQ(n.exposed, 1u);
            }
        });
        EXPECT_EQ(nodes, facts().tree.nodes);
    }
}

// None of these names may appear as a node on any port.
TEST_P(AppletTree, HostAnsweredParametersHaveNoNode) {
    ASSERT_NE(open(), nullptr);
    for (int32_t port = 0; port < facts().ports; ++port) {
        const ParameterInfoNode* root = host().Fg_getParameterInfo(fg, port);
        for (const char* name : {"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                                 "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"})
            EXPECT_EQ(findNode(root, name), nullptr) << name;
    }
}

// The GenApi XML of every port, loaded by Aravis' GenICam parser: every published
// feature found with its kind, limits and entries.
TEST_P(AppletTree, XmlOfEveryPortLoadsInAGenApiParser) {
    ASSERT_NE(open(0, 0), nullptr);
    for (int32_t port = 0; port < facts().ports; ++port) {
        const std::string text = xml(port);
        // The expected features are derived from the tree itself; checkGenApiXml returns its
        // findings, and an empty list means the XML matched.
        const auto expected = expectedFeatures(host().Fg_getParameterInfo(fg, port));
        // Arrays and 64-bit nodes are not published.
        EXPECT_EQ(expected.size(), static_cast<size_t>(facts().tree.published));
        EXPECT_EQ(checkGenApiXml(text, expected), std::vector<std::string>{}) << "port " << port;
        // Every category that holds parameters of its own is a feature of the root; one
        // with sub-categories only ("Digital I/O") is not.
        walkForest(host().Fg_getParameterInfo(fg, port), [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
            if (n.type != wrapper::NodeTypeCategory) return;
            // A category counts as having its own parameters when any non-null child is not a
            // category; its pFeature entry must appear exactly when that holds.
            bool ownParameters = false;
            for (int32_t i = 0; i < n.category.childCount; ++i)
                ownParameters |= n.category.children[i] && n.category.children[i]->type != wrapper::NodeTypeCategory;
            const std::string feature = "<pFeature>" + wrapper::sanitizeGenApiName(n.displayName) + "</pFeature>";
            EXPECT_EQ(text.find(feature) != std::string::npos, ownParameters) << n.displayName;
        });
        // The XML must carry the applet's name as its ModelName attribute.
        EXPECT_NE(text.find("ModelName=\"" + std::string(applet()) + "\""), std::string::npos);
    }
}

// With KORV_ENABLE_DRA on, the newest top-level category must be "Direct Register Access", holding
// one child per design register in the design file's order.
TEST_P(AppletTree, DirectRegisterAccessCategory) {
    ScopedEnv dra("KORV_ENABLE_DRA", "on");
    ASSERT_NE(open(), nullptr);
    const auto& registers = designFile().registers;
    for (int32_t port = 0; port < facts().ports; ++port) {
        const ParameterInfoNode* root = host().Fg_getParameterInfo(fg, port);
        ASSERT_STREQ(root->displayName, "Direct Register Access");
        ASSERT_EQ(root->category.childCount, static_cast<int32_t>(registers.size()));
        for (size_t i = 0; i < registers.size(); ++i) {
            const DesignRegister& r = registers[i];
            const ParameterInfoNode* n = root->category.children[i];
            const bool narrow = r.width <= 32;
            // The branch avoids shifting by 64 or more; otherwise the limit is 2^width - 1, for
            // example 4095 for a 12-bit register.
            const uint64_t max = r.width >= 64 ? ~uint64_t{0} : (uint64_t{1} << r.width) - 1;
            EXPECT_EQ(std::string(n->displayName), r.name + " (" + std::to_string(r.width) + ")");
            EXPECT_EQ(std::string(n->parameterName), "DRA_" + r.name);
            // Register ids are offset by 1000000, so register id 7 becomes node id 1000007.
            EXPECT_EQ(n->id, 1000000 + static_cast<int32_t>(r.id));
            // Registers of up to 32 bits become Int32 nodes with 32-bit limits; wider ones become
            // UInt64 nodes with 64-bit limits.
            EXPECT_EQ(n->type, narrow ? wrapper::NodeTypeInt32 : wrapper::NodeTypeUInt64);
            // Writable registers must carry access 7 and read-only ones access 1.
            EXPECT_EQ(n->access, r.writable ? 7u : 1u);
            EXPECT_EQ(n->level, 1u);
            EXPECT_EQ(n->unit, nullptr);
            EXPECT_EQ(narrow ? n->uint32Limits.max : n->uint64Limits.max, max) << r.name;
        }
        // Register nodes are not part of the XML; the rest still loads.
        const std::string text = xml(port);
        EXPECT_EQ(text.find("DRA_"), std::string::npos);
        EXPECT_EQ(checkGenApiXml(text, expectedFeatures(root)), std::vector<std::string>{});
    }
}

// The design parameters named in an inspect.conf in a sandboxed applet directory become a "Direct
// GW Access" category, whose process and block categories are built from the parameter names.
TEST_P(AppletTree, DirectGwAccessCopiesTheHostsCategoryPath) {
    // Two 32-bit parameters of one block of process 0, one of process 1 when the design
    // has that process, and a table, which is not offered.
    const auto& parameters = designFile().parameters;
    const DesignParameter* first = nullptr;
    const DesignParameter* second = nullptr;
    const DesignParameter* otherProcess = nullptr;
    const DesignParameter* table = nullptr;
    for (const DesignParameter& p : parameters) {
        // rfind at position 0 is a starts-with test against the process prefix.
        const bool zero = p.name.rfind(processPrefix(0), 0) == 0;
        // The table is picked before the u32 filter, since tables are not of that type.
        if (zero && p.isTable() && !table) table = &p;
        if (p.type != "u32") continue;
        // Second must share first's block. A process-0 u32 from another block falls through to the
        // process-1 check and is skipped.
        if (zero && !first) first = &p;
        else if (zero && !second && blockOf(p.name) == blockOf(first->name)) second = &p;
        else if (!otherProcess && p.name.rfind(processPrefix(1), 0) == 0) otherProcess = &p;
    }
    ASSERT_TRUE(first && second);
    // The conf holds a section named after the applet, then one name=yes line per chosen
    // parameter.
    std::string conf = "[" + std::string(applet()) + "]\n" + first->name + "=yes\n" + second->name + "=yes\n";
    if (otherProcess) conf += otherProcess->name + "=yes\n";
    if (table) conf += table->name + "=yes\n";
    AppletSandbox sandbox(applet());
    sandbox.write("inspect.conf", conf);
    ScopedEnv dir("KORV_SIM_APPLET_DIR", sandbox.dir.c_str());
    ASSERT_NE(open(), nullptr);
    // Leaves are expected in name order, so the lower name must be the block's first child.
    const std::string low = std::min(first->name, second->name);
    const std::string high = std::max(first->name, second->name);
    for (int32_t port = 0; port < facts().ports; ++port) {
        const ParameterInfoNode* root = host().Fg_getParameterInfo(fg, port);
        ASSERT_STREQ(root->displayName, "Direct GW Access");
        // Two host categories per design parameter (process, block); shared copies.
        ASSERT_EQ(root->category.childCount, otherProcess ? 2 : 1);
        const ParameterInfoNode* p0 = root->category.children[0];
        EXPECT_STREQ(p0->displayName, "Process0");
        EXPECT_STREQ(p0->parameterName, "Process0");
        ASSERT_EQ(p0->category.childCount, 1);
        const ParameterInfoNode* block = p0->category.children[0];
        EXPECT_EQ(std::string(block->displayName), blockOf(first->name));
        EXPECT_STREQ(block->parentName, "Process0");
        ASSERT_EQ(block->category.childCount, 2);
        const ParameterInfoNode* leaf = block->category.children[0];
        EXPECT_EQ(std::string(leaf->parameterName), "DGWA_" + low);
        EXPECT_EQ(leaf->type, wrapper::NodeTypeInt32);
        // Leaf ids must lie above 2000000.
        EXPECT_GT(leaf->id, 2000000);
        EXPECT_EQ(std::string(block->category.children[1]->parameterName), "DGWA_" + high);
        if (otherProcess) {
            EXPECT_STREQ(root->category.children[1]->displayName, "Process1");
        }
        if (table) {
            // A table named in the conf gets no leaf.
            EXPECT_EQ(findNode(root, "DGWA_" + table->name), nullptr);
        }
        EXPECT_EQ(checkGenApiXml(xml(port), expectedFeatures(root)), std::vector<std::string>{});
    }
}

// Fg_getParameterInfo is hidden from the host before the applet opens, so the category is built
// without copying a host tree.
TEST_P(AppletTree, DirectGwAccessWithoutHostTree) {
    const DesignParameter* opened = nullptr;
    for (const DesignParameter& p : designFile().parameters)
        if (!opened && p.name.rfind(processPrefix(0), 0) == 0 && p.type == "u32") opened = &p;
    ASSERT_NE(opened, nullptr);
    AppletSandbox sandbox(applet());
    // This conf uses "=1" instead of "=yes" as the value that opens a parameter.
    sandbox.write("inspect.conf", "[" + std::string(applet()) + "]\n" + opened->name + "=1\n");
    ScopedEnv dir("KORV_SIM_APPLET_DIR", sandbox.dir.c_str());
    host().simhost_hideFunction("Fg_getParameterInfo", 1);
    ASSERT_NE(open(), nullptr);
    // The export needs the host function too; the tree exists all the same.
    EXPECT_EQ(host().Fg_getParameterInfo(fg, 0), nullptr);
    // With a null size pointer the XML call fails with InvalidParameter, while a size query still
    // succeeds.
    EXPECT_EQ(host().Fg_getParameterInfoXML(fg, 0, nullptr, nullptr), err::InvalidParameter);
    uint64_t size = 0;
    EXPECT_EQ(host().Fg_getParameterInfoXML(fg, 0, nullptr, &size), 0);
}

// Instantiates every AppletTree test once for each applet returned by applets().
KORV_APPLET_SUITE(AppletTree, applets());

}  // namespace
}  // namespace korv::test
