// dunlin's parameter-information rows and entry lists: godwit's with the differences of a
// gray applet, and nothing else changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DunlinEntryLists.h"
#include "DunlinTables.h"
#include "GodwitEntryLists.h"
#include "GodwitTables.h"

using namespace korv::applet;
namespace dunlin = korv::dunlin;
namespace godwit = korv::godwit;

namespace {

std::string fullPath(const TreeRow& row) {
    return *row.path ? std::string(row.path) + "/" + row.displayName : std::string(row.displayName);
}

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

std::vector<std::string> children(std::span<const TreeRow> rows, const std::string& path) {
    std::vector<std::string> out;
    for (const TreeRow& row : rows)
        if (row.path == path) out.push_back((row.kind == TreeNodeKind::Category ? "+" : "") + std::string(row.displayName));
    return out;
}

std::vector<int32_t> values(const EntryList& list) {
    std::vector<int32_t> v;
    for (const EnumEntry& e : list.entries) v.push_back(e.value);
    return v;
}

}  // namespace

TEST(DunlinTree, Counts) {
    const auto nodes = nodesByName(dunlin::tree);
    EXPECT_EQ(nodes.size(), 152u);
    EXPECT_EQ(categoryPaths(dunlin::tree).size(), 29u);  // 14 top-level, 15 sub-categories
    EXPECT_EQ(dunlin::tree.size(), 181u);
    std::vector<std::string> top;
    for (const auto& c : children(dunlin::tree, "")) top.push_back(c);
    EXPECT_EQ(top, (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Digital I/O",
                                             "+Line Trigger / ExSync", "+Image Trigger / Flash", "+Signal Analyzer",
                                             "+Overflow", "+Image Selector", "+Lookup Table", "+Processing",
                                             "+Output Format", "+Camera Simulator", "+Miscellaneous"}));
    EXPECT_EQ(children(dunlin::tree, "Lookup Table"),
              (std::vector<std::string>{"+Applet Properties", "Type", "LUT Values", "Load File", "Save File"}));
}

TEST(DunlinTree, GodwitsRowsButTheGrayDifferences) {
    // Categories: godwit's without "White Balance", in the same order.
    std::vector<std::string> godwitCategories;
    for (const auto& path : categoryPaths(godwit::tree))
        if (path != "White Balance") godwitCategories.push_back(path);
    EXPECT_EQ(categoryPaths(dunlin::tree), godwitCategories);

    const auto d = nodesByName(dunlin::tree);
    const auto g = nodesByName(godwit::tree);
    for (const char* gone : {"FG_LUT_ENABLE", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN",
                             "FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"})
        EXPECT_EQ(d.count(gone), 0u) << gone;
    // Node order within every category is godwit's, the replaced table aside.
    for (const auto& path : categoryPaths(dunlin::tree)) {
        std::vector<std::string> expected;
        for (const auto& c : children(godwit::tree, path))
            if (c != "Enabled" && c != "Green LUT Values" && c != "Blue LUT Values")
                expected.push_back(c == "Red LUT Values" ? "LUT Values" : c);
        EXPECT_EQ(children(dunlin::tree, path), expected) << path;
    }

    struct Change {
        const char* name;
        uint64_t imin, imax, iinc;
        double dmax;
    };
    const Change changes[] = {
        {"FG_SENSORWIDTH", 16, 65536, 1, 0},      {"FG_WIDTH", 16, 65536, 16, 0},
        {"FG_XOFFSET", 0, 65520, 16, 0},           {"FG_CAMERASIMULATOR_WIDTH", 1, 131088, 1, 0},
        {"FG_CAMERASIMULATOR_LINE_GAP", 0, 131088, 1, 0}, {"FG_DEBUGOUTXPOS", 16, 65536, 1, 0},
        {"FG_PROCESSING_GAIN", 0, 0, 0, 65536.0},
    };
    std::set<std::string> changed{"FG_PIXELFORMAT", "FG_FORMAT", "FG_LUT_VALUE"};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        changed.insert(c.name);
        const TreeRow& row = *d.at(c.name);
        if (row.kind == TreeNodeKind::Double) {
            EXPECT_EQ(row.dmax, c.dmax);
        } else {
            EXPECT_EQ(row.imin, c.imin);
            EXPECT_EQ(row.imax, c.imax);
            EXPECT_EQ(row.iinc, c.iinc);
        }
    }
    // Every other node equals godwit's field by field (entry arrays by content).
    for (const auto& [name, row] : d) {
        if (changed.count(name)) continue;
        SCOPED_TRACE(name);
        ASSERT_EQ(g.count(name), 1u);
        const TreeRow& o = *g.at(name);
        EXPECT_EQ(row->kind, o.kind);
        EXPECT_STREQ(row->path, o.path);
        EXPECT_STREQ(row->displayName, o.displayName);
        EXPECT_EQ(row->id, o.id);
        EXPECT_EQ(row->imin, o.imin);
        EXPECT_EQ(row->imax, o.imax);
        EXPECT_EQ(row->iinc, o.iinc);
        EXPECT_EQ(row->dmin, o.dmin);
        EXPECT_EQ(row->dmax, o.dmax);
        EXPECT_EQ(row->dinc, o.dinc);
        EXPECT_EQ(row->elementCount, o.elementCount);
        EXPECT_EQ(row->access, o.access);
        EXPECT_EQ(row->level, o.level);
        EXPECT_STREQ(row->unit, o.unit);
        EXPECT_EQ(row->filter == nullptr, o.filter == nullptr);
        EXPECT_EQ(row->entries == nullptr, o.entries == nullptr);
        if (row->entries && o.entries) {
            EXPECT_EQ(row->entries->entries.data(), o.entries->entries.data());
        }
    }
    const TreeRow& lut = *d.at("FG_LUT_VALUE");
    EXPECT_EQ(lut.kind, TreeNodeKind::Int32Array);
    EXPECT_EQ(lut.id, 300001);
    EXPECT_EQ(lut.elementCount, 65536);
    EXPECT_EQ(lut.imax, 65535u);
    EXPECT_EQ(values(*d.at("FG_FORMAT")->entries), (std::vector<int32_t>{3, 21, 22, 23, 1}));
    EXPECT_EQ(values(*d.at("FG_PIXELFORMAT")->entries), (std::vector<int32_t>{257, 258, 259, 260, 261}));
}

TEST(DunlinTree, EveryNodeIsARegisteredParameter) {
    std::map<int32_t, const SdkParameter*> registry;
    for (const SdkParameter& p : dunlin::parameters) registry[p.id] = &p;
    std::set<int32_t> ids;
    for (const auto& [name, row] : nodesByName(dunlin::tree)) {
        ASSERT_EQ(registry.count(row->id), 1u) << name;
        EXPECT_EQ(name, registry.at(row->id)->name);
        EXPECT_TRUE(ids.insert(row->id).second) << name;
    }
    for (const SdkParameter& p : dunlin::parameters) {
        if (p.registered) {
            EXPECT_EQ(ids.count(p.id), p.access == Access::Host || p.id == 3070 ? 0u : 1u) << p.name;
        }
    }
}

TEST(DunlinEntryLists, GodwitsListsWithTheGrayFormatsInPlace) {
    ASSERT_EQ(dunlin::entryLists.size(), godwit::entryLists.size());
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
    for (size_t i = 0; i < dunlin::entryLists.size(); ++i) {
        const EntryList& d = dunlin::entryLists[i];
        const EntryList& g = godwit::entryLists[i];
        EXPECT_STREQ(d.name, g.name) << i;
        const bool own = std::strcmp(d.name, "pixelFormatTable") == 0 || std::strcmp(d.name, "formatTable") == 0;
        EXPECT_EQ(d.entries.data() == g.entries.data(), !own) << d.name;
        for (const EnumEntry& e : d.entries) {
            ++records;
            auto [it, added] = symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName;
        }
    }
    EXPECT_EQ(records, 128u);
    EXPECT_EQ(symbols.size(), 95u);
    EXPECT_EQ(symbols.at("FG_GRAY"), 3);
    EXPECT_EQ(symbols.at("FG_GRAY16"), 1);
    EXPECT_EQ(symbols.at("Mono10"), 258);
    EXPECT_EQ(symbols.at("TRGINSOFTWARE"), -1);
    EXPECT_EQ(symbols.count("FG_COL24"), 0u);
    EXPECT_EQ(symbols.count("RGB8"), 0u);
    EXPECT_STREQ(dunlin::formatTable[4].displayName, "Gray 16bit");
    EXPECT_STREQ(dunlin::pixelFormatTable[0].displayName, "Mono8");
}
