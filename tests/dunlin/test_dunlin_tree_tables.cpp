// dunlin's parameter-information rows on their own; that they are godwit's with the
// differences of a gray applet is checked beside the other definitions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DunlinEntryLists.h"
#include "DunlinTables.h"

using namespace korv::applet;
namespace dunlin = korv::dunlin;

namespace {

// Top-level rows have an empty path and use the display name alone; otherwise the path and name
// are joined with '/'.
std::string fullPath(const TreeRow& row) {
    return *row.path ? std::string(row.path) + "/" + row.displayName : std::string(row.displayName);
}

// Non-category rows keyed by parameter name; a repeated name would collapse into one entry.
std::map<std::string, const TreeRow*> nodesByName(std::span<const TreeRow> rows) {
    std::map<std::string, const TreeRow*> out;
    for (const TreeRow& row : rows)
        if (row.kind != TreeNodeKind::Category) out[row.parameterName] = &row;
    return out;
}

std::vector<std::string> categoryPaths(std::span<const TreeRow> rows) {
    std::vector<std::string> out;
    for (const TreeRow& row : rows)
        if (row.kind == TreeNodeKind::Category) out.push_back(fullPath(row));
    return out;
}

// Children in table order, with sub-categories marked by a leading '+'; passing "" lists the top
// level.
std::vector<std::string> children(std::span<const TreeRow> rows, const std::string& path) {
    std::vector<std::string> out;
    for (const TreeRow& row : rows)
        if (row.path == path) out.push_back((row.kind == TreeNodeKind::Category ? "+" : "") + std::string(row.displayName));
    return out;
}

}  // namespace

TEST(DunlinTree, Counts) {
    const auto nodes = nodesByName(dunlin::tree);
    // 152 named nodes plus 29 categories make all 181 rows, so no two nodes share a parameter
    // name.
    EXPECT_EQ(nodes.size(), 152u);
    EXPECT_EQ(categoryPaths(dunlin::tree).size(), 29u);  // 14 top-level, 15 sub-categories
    EXPECT_EQ(dunlin::tree.size(), 181u);
    std::vector<std::string> top;
    for (const auto& c : children(dunlin::tree, "")) top.push_back(c);
    EXPECT_EQ(top, (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Digital I/O",
                                             "+Line Trigger / ExSync", "+Image Trigger / Flash", "+Signal Analyzer",
                                             "+Overflow", "+Image Selector", "+Lookup Table", "+Processing",
                                             "+Output Format", "+Camera Simulator", "+Miscellaneous"}));
    // A sub-category comes first, then the single "LUT Values" table in place of per-colour
    // tables.
    EXPECT_EQ(children(dunlin::tree, "Lookup Table"),
              (std::vector<std::string>{"+Applet Properties", "Type", "LUT Values", "Load File", "Save File"}));
}

TEST(DunlinTree, EveryNodeIsARegisteredParameter) {
    std::map<int32_t, const SdkParameter*> registry;
    for (const SdkParameter& p : dunlin::parameters) registry[p.id] = &p;
    std::set<int32_t> ids;
    for (const auto& [name, row] : nodesByName(dunlin::tree)) {
        ASSERT_EQ(registry.count(row->id), 1u) << name;
        // The name a node is keyed by must be the registered name for its id, and no id may appear
        // twice.
        EXPECT_EQ(name, registry.at(row->id)->name);
        EXPECT_TRUE(ids.insert(row->id).second) << name;
    }
    for (const SdkParameter& p : dunlin::parameters) {
        if (p.registered) {
            // Each registered parameter appears in the tree exactly once. Host-access parameters
            // and id 3070 must not appear at all.
            EXPECT_EQ(ids.count(p.id), p.access == Access::Host || p.id == 3070 ? 0u : 1u) << p.name;
        }
    }
}

