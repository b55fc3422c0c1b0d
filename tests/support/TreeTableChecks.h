#pragma once
// The checks the per-applet tree-table tests share: the tree's layout under its
// categories, each node's fields against its kind, limits by table, single-byte texts,
// the entry lists' tallies, and the nodes against the registry.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "AppletTableChecks.h"

namespace korv::test {

struct TreeCounts {
    size_t categories = 0;  // without the top level
    size_t topLevel = 0;    // categories at the top level
    size_t nodes = 0;
};

// Every row under a category created before it, each category once, and no node at the
// top level.
inline TreeCounts expectRowsUnderEarlierCategories(std::span<const TreeRow> tree) {
    TreeCounts counts;
    std::set<std::string> categories{""};
    for (const TreeRow& row : tree) {
        if (!row.path || !row.displayName) {
            ADD_FAILURE() << "a row without path or display name";
            continue;
        }
        EXPECT_TRUE(categories.count(row.path)) << row.displayName << " under unknown " << row.path;
        if (row.kind == TreeNodeKind::Category) {
            EXPECT_TRUE(categories.insert(fullPath(row)).second) << "duplicate category " << fullPath(row);
            ++counts.categories;
            counts.topLevel += *row.path == '\0';
        } else {
            ++counts.nodes;
            EXPECT_STRNE(row.path, "") << row.displayName << " at top level";
        }
    }
    return counts;
}

// Nodes directly in each category, by full path; empty categories included.
inline std::map<std::string, size_t> nodesPerCategory(std::span<const TreeRow> tree) {
    std::map<std::string, size_t> counts;
    for (const TreeRow& row : tree) {
        if (row.kind == TreeNodeKind::Category)
            counts[fullPath(row)];
        else
            ++counts[row.path];
    }
    return counts;
}

// Nodes directly in each category, by full path.
using CategoryNodes = std::map<std::string, size_t>;

// The categories of every applet's tree but those of its trigger, white balance and
// lookup table.
inline const CategoryNodes commonCategories{
    {"CoaXPress", 2},
    {"Sensor Geometry", 3},
    {"ROI", 4},
    {"Overflow", 2},
    {"Image Selector", 2},
    {"Lookup Table/Applet Properties", 3},
    {"Processing", 4},
    {"Output Format", 4},
    {"Camera Simulator", 15},
    {"Miscellaneous", 24},
    {"Miscellaneous/Debug", 3},
    {"Miscellaneous/Debug/Input", 6},
    {"Miscellaneous/Debug/Output", 4},
};

// The area trigger's categories.
inline const CategoryNodes areaTriggerCategories{
    {"Trigger", 3},
    {"Trigger/Trigger Input", 0},
    {"Trigger/Trigger Input/External", 7},
    {"Trigger/Trigger Input/Software Trigger", 3},
    {"Trigger/Trigger Input/Statistics", 8},
    {"Trigger/Sequencer", 1},
    {"Trigger/Queue", 4},
    {"Trigger/Pulse Form Generator 0", 4},
    {"Trigger/Pulse Form Generator 1", 4},
    {"Trigger/Pulse Form Generator 2", 4},
    {"Trigger/Pulse Form Generator 3", 4},
    {"Trigger/Camera Out Signal Mapping", 9},
    {"Trigger/Digital Output", 10},
    {"Trigger/Digital Output/Statistics", 7},
    {"Trigger/Output Event", 1},
};

// The line-scan trigger's categories.
inline const CategoryNodes lineTriggerCategories{
    {"Digital I/O", 0},
    {"Digital I/O/Camera", 2},
    {"Digital I/O/GPO", 21},
    {"Digital I/O/GPI", 1},
    {"Digital I/O/Event Source", 4},
    {"Line Trigger / ExSync", 2},
    {"Line Trigger / ExSync/Line Trigger Input", 3},
    {"Line Trigger / ExSync/Line Trigger Input/Downscale", 2},
    {"Line Trigger / ExSync/Shaft Encoder A/B Filter", 6},
    {"Line Trigger / ExSync/ExSync Output", 4},
    {"Image Trigger / Flash", 5},
    {"Image Trigger / Flash/Image Trigger Input", 5},
    {"Image Trigger / Flash/Image Trigger Input/Flash", 1},
    {"Image Trigger / Flash/Image Trigger Input/Software Trigger", 2},
    {"Signal Analyzer", 14},
};

// An applet's categories: the blocks it shares and its own, none named twice.
inline CategoryNodes joinCategories(std::initializer_list<CategoryNodes> blocks) {
    CategoryNodes all;
    for (const CategoryNodes& block : blocks)
        for (const auto& [path, count] : block) EXPECT_TRUE(all.emplace(path, count).second) << path << " twice";
    return all;
}

// A node's fields fit its kind: lists for enumerations only, filters for strings only,
// element counts for arrays only, a level of 1 or 2, shown, a unit text (empty where
// none is shown) and ordered limits. Access and second-port lists are the applet's.
inline void expectNodeFitsItsKind(const TreeRow& row) {
    SCOPED_TRACE(row.parameterName);
    EXPECT_EQ(row.entries != nullptr, row.kind == TreeNodeKind::Enum);
    if (row.entries) {
        EXPECT_FALSE(row.entries->entries.empty());
    }
    EXPECT_EQ(row.filter != nullptr, row.kind == TreeNodeKind::String);
    const bool isArray = row.kind == TreeNodeKind::Int32Array || row.kind == TreeNodeKind::DoubleArray;
    EXPECT_EQ(row.elementCount > 0, isArray);
    EXPECT_TRUE(row.level == 1 || row.level == 2);
    EXPECT_EQ(row.exposed, 1u);
    EXPECT_NE(row.unit, nullptr);
    switch (row.kind) {
    case TreeNodeKind::Int32:
    case TreeNodeKind::Int32Array:
        EXPECT_LE(row.imin, row.imax);
        EXPECT_LE(row.imax, 0xFFFFFFFFu);
        if (row.kind == TreeNodeKind::Int32Array) {
            EXPECT_LE(row.imax, 0x7FFFFFFFu);
        }
        break;
    case TreeNodeKind::UInt64: EXPECT_LE(row.imin, row.imax); break;
    case TreeNodeKind::SignedInt32:
        EXPECT_LE(static_cast<int32_t>(row.imin), static_cast<int32_t>(row.imax));
        break;
    case TreeNodeKind::Int64: EXPECT_LE(static_cast<int64_t>(row.imin), static_cast<int64_t>(row.imax)); break;
    case TreeNodeKind::Double:
    case TreeNodeKind::DoubleArray:
        EXPECT_LE(row.dmin, row.dmax);
        EXPECT_GE(row.dinc, 0.0);
        break;
    default: break;
    }
}

// A node's kind and floating-point limits.
struct DoubleLimits {
    const char* name;
    TreeNodeKind kind;
    double min, max, inc;
};

inline void expectDoubleLimits(std::span<const TreeRow> tree, std::initializer_list<DoubleLimits> rows) {
    for (const DoubleLimits& c : rows) {
        SCOPED_TRACE(c.name);
        const TreeRow& row = node(tree, c.name);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.dmin, c.min);
        EXPECT_EQ(row.dmax, c.max);
        EXPECT_EQ(row.dinc, c.inc);
    }
}

inline bool isAscii(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p >= 0x80) return false;
    return true;
}

// Microseconds in the host's single-byte code page.
inline constexpr char microseconds[] = {static_cast<char>(0xB5), 's', 0};

// Display names and units in ASCII, but for the unit of microseconds; returns the nodes
// with that unit, in tree order.
inline std::vector<std::string> expectSingleByteTexts(std::span<const TreeRow> tree) {
    std::vector<std::string> microUnits;
    for (const TreeRow* row : nodeRows(tree)) {
        EXPECT_TRUE(isAscii(row->displayName)) << row->parameterName;
        if (std::strcmp(row->unit, microseconds) == 0) {
            microUnits.push_back(row->parameterName);
        } else {
            EXPECT_TRUE(isAscii(row->unit)) << row->parameterName;
        }
    }
    return microUnits;
}

struct EntryListTally {
    std::set<const EnumEntry*> arrays;  // the distinct entry arrays
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
};

// Entries with texts, display names in ASCII and shorter than 256 bytes, and a repeated
// symbol with the same value in every list.
inline EntryListTally tallyEntryLists(std::span<const EntryList> lists) {
    EntryListTally tally;
    for (const EntryList& list : lists) {
        tally.arrays.insert(list.entries.data());
        for (const EnumEntry& e : list.entries) {
            ++tally.records;
            if (!e.displayName || !e.symbolName) {
                ADD_FAILURE() << list.name << " has an entry without texts";
                continue;
            }
            EXPECT_TRUE(isAscii(e.displayName)) << e.symbolName;
            EXPECT_LT(std::strlen(e.displayName), 256u) << e.symbolName;
            auto [it, added] = tally.symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName << " differs between lists";
        }
    }
    return tally;
}

struct NodeLists {
    std::set<const EntryList*> lists;
    std::set<const EnumEntry*> arrays;
};

// Every list a node offers (on either port) is among the entry lists; returns the lists
// and arrays in use.
inline NodeLists expectNodeListsAmongEntryLists(std::span<const TreeRow> tree, std::span<const EntryList> lists) {
    std::set<const EnumEntry*> known;
    for (const EntryList& list : lists) known.insert(list.entries.data());
    NodeLists used;
    for (const TreeRow* row : nodeRows(tree))
        for (const EntryList* list : {row->entries, row->entriesPort1}) {
            if (!list) continue;
            used.lists.insert(list);
            used.arrays.insert(list->entries.data());
            EXPECT_TRUE(known.count(list->entries.data())) << row->parameterName;
        }
    return used;
}

// Every node a registered parameter of its name, once; every registered parameter a node
// but those the host answers and FG_NR_OF_PROCESSES. Returns the nodes' ids.
inline std::set<int32_t> expectNodesAreTheRegisteredParameters(std::span<const TreeRow> tree,
                                                               std::span<const SdkParameter> parameters) {
    std::set<int32_t> ids;
    for (const TreeRow* row : nodeRows(tree)) {
        if (!row->parameterName) {
            ADD_FAILURE() << row->displayName << " without a parameter name";
            continue;
        }
        EXPECT_TRUE(ids.insert(row->id).second) << row->parameterName;
        const SdkParameter* p = findParameter(parameters, row->id);
        if (!p) {
            ADD_FAILURE() << "no parameter for " << row->parameterName;
            continue;
        }
        EXPECT_STREQ(p->name, row->parameterName);
        EXPECT_TRUE(p->registered) << p->name;
    }
    for (const SdkParameter& p : parameters) {
        const bool answeredHere = p.registered && p.access != Access::Host && p.id != 3070;
        EXPECT_EQ(ids.count(p.id), answeredHere ? 1u : 0u) << p.name;
    }
    return ids;
}

}  // namespace korv::test
