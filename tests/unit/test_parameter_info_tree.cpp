// The parameter-information tree as the host walks it: raw record bytes, links,
// children arrays, refusals and ownership of texts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "ParameterInfoTree.h"

using namespace korv::wrapper;

namespace {

// Copies sizeof(T) bytes starting at a byte offset into the node with memcpy, so the test reads
// the record by raw offset, as the host does, and not through the struct's field names. Using
// memcpy also avoids alignment and aliasing trouble. The offsets passed in these tests are the
// layout being checked.
template <typename T>
T readAt(const ParameterInfoNode* node, size_t offset) {
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(node) + offset, sizeof(T));
    return value;
}

// Reads the pointer stored at that offset. Callers then compare the text it points to, or check
// that it is null.
const char* textAt(const ParameterInfoNode* node, size_t offset) { return readAt<const char*>(node, offset); }

// Each test gets a fresh two-port tree with one top-level category on port 0, and that category is
// the parent for the nodes the test adds.
class TreeTest : public ::testing::Test {
protected:
    // Two ports, so only 0 and 1 are valid. The refusal tests below expect -1 and 2 to be
    // rejected.
    ParameterInfoTree tree{2};
    ParameterInfoNode* cat = nullptr;
    // Tests that use cat assume this call succeeded. A refused addCategory returns null, so a
    // failure here shows up as a null dereference rather than a clean expectation failure.
    void SetUp() override { cat = tree.addCategory(0, nullptr, "Sensor Geometry"); }
};

// What the host reads at the fixed offsets of each node kind: every byte of the type
// part that the kind does not name must be zero.
struct RawCase {
    const char* name;
    std::function<ParameterInfoNode*(ParameterInfoTree&, ParameterInfoNode*)> build;
    uint32_t type;
    std::function<void(const ParameterInfoNode*)> check;
    // Holds pairs of half-open ranges. For example, {40, 52, 56, 60} marks bytes 40 to 51 and 56
    // to 59 as used by the kind. Every other byte from 40 to 79, here 52 to 55 and 60 to 79, must
    // then read zero.
    std::vector<size_t> namedBytes;  // byte ranges [first, last) of the type part, in pairs
};

TEST_F(TreeTest, RecordBytesPerNodeKind) {
    std::vector<RawCase> cases = {
        {"int32", [](auto& t, auto* p) { return t.addInt32(p, "W", "FG_W", 16, 4294967295u, 4, 7, 1, 1, "pixel", 100, 0); },
         NodeTypeInt32,
         [](const ParameterInfoNode* n) {
             // For int32 the builder's first three numbers land in order at 40, 44 and 48. The
             // case's range {40, 52} makes 52 to 79 zero.
             EXPECT_EQ(readAt<uint32_t>(n, 40), 16u);
             EXPECT_EQ(readAt<uint32_t>(n, 44), 4294967295u);
             EXPECT_EQ(readAt<uint32_t>(n, 48), 4u);
         },
         {40, 52}},
        {"signed", [](auto& t, auto* p) { return t.addSignedInt32(p, "S", "FG_S", -5, 5, 1, 7, 1, 1, nullptr, 101, 0); },
         NodeTypeSignedInt32,
         [](const ParameterInfoNode* n) {
             EXPECT_EQ(readAt<int32_t>(n, 40), -5);
             EXPECT_EQ(readAt<int32_t>(n, 44), 5);
             EXPECT_EQ(readAt<int32_t>(n, 48), 1);
         },
         {40, 52}},
        {"uint64", [](auto& t, auto* p) { return t.addUInt64(p, "U", "DRA_U", 0, ~0ull, 1, 7, 1, 1, nullptr, 1000001, 0); },
         NodeTypeUInt64,
         [](const ParameterInfoNode* n) {
             EXPECT_EQ(readAt<uint64_t>(n, 40), 0u);
             EXPECT_EQ(readAt<uint64_t>(n, 48), ~0ull);
             EXPECT_EQ(readAt<uint64_t>(n, 56), 1u);
         },
         {40, 64}},
        {"double", [](auto& t, auto* p) { return t.addDouble(p, "D", "FG_D", 0.048, 1.512, 0.024, 7, 1, 1, "\xb5s", 102, 0); },
         NodeTypeDouble,
         [](const ParameterInfoNode* n) {
             // Doubles compare exactly, because the stored bits must be the argument's bits. The
             // unit pointer at 112 is checked here and not in the common part, since most cases
             // pass no unit.
             EXPECT_EQ(readAt<double>(n, 40), 0.048);
             EXPECT_EQ(readAt<double>(n, 48), 1.512);
             EXPECT_EQ(readAt<double>(n, 56), 0.024);
             EXPECT_STREQ(textAt(n, 112), "\xb5s");
         },
         {40, 64}},
        {"int32 array", [](auto& t, auto* p) { return t.addInt32Array(p, "L", "FG_LUT", 16384, 0, 16383, 1, 7, 1, 1, nullptr, 103, 0); },
         NodeTypeInt32Array,
         [](const ParameterInfoNode* n) {
             // The array builder's arguments (16384, 0, 16383) come back at 40, 44 and 48 as 0,
             // 16383 and 16384. So min and max come first and the count third. Bytes 52 to 55 are
             // not in the named ranges and must stay zero.
             EXPECT_EQ(readAt<int32_t>(n, 40), 0);
             EXPECT_EQ(readAt<int32_t>(n, 44), 16383);
             EXPECT_EQ(readAt<int32_t>(n, 48), 16384);
             EXPECT_EQ(readAt<int32_t>(n, 52), 0);
             // The copy of min at 56 reads 0 here and -3 in the next case. This shows it follows
             // the argument and is not a fixed zero.
             EXPECT_EQ(readAt<int32_t>(n, 56), 0);  // copy of min
         },
         {40, 52, 56, 60}},
        {"int32 array min copy", [](auto& t, auto* p) { return t.addInt32Array(p, "L", "FG_L2", 4, -3, 9, 1, 7, 1, 1, nullptr, 104, 0); },
         NodeTypeInt32Array,
         [](const ParameterInfoNode* n) { EXPECT_EQ(readAt<int32_t>(n, 56), -3); },
         {40, 52, 56, 60}},
        {"double array", [](auto& t, auto* p) { return t.addDoubleArray(p, "G", "FG_G", 3, 0.5, 4.0, 0.0, 7, 1, 1, nullptr, 105, 0); },
         NodeTypeDoubleArray,
         [](const ParameterInfoNode* n) {
             EXPECT_EQ(readAt<double>(n, 40), 0.5);
             EXPECT_EQ(readAt<double>(n, 48), 4.0);
             // The double array keeps its count at 56, not at 48 like the int32 array, because its
             // min and max take 16 bytes.
             EXPECT_EQ(readAt<int32_t>(n, 56), 3);
             EXPECT_EQ(readAt<int32_t>(n, 60), 0);
             EXPECT_EQ(readAt<double>(n, 64), 0.5);  // copy of min
         },
         {40, 60, 64, 72}},
        {"string", [](auto& t, auto* p) { return t.addString(p, "F", "FG_F", "*.lut", 7, 1, 1, nullptr, 106, 0); },
         NodeTypeString,
         [](const ParameterInfoNode* n) { EXPECT_STREQ(textAt(n, 48), "*.lut"); },
         {48, 56}},
        {"string without filter", [](auto& t, auto* p) { return t.addString(p, "F", "FG_F2", nullptr, 1, 1, 1, nullptr, 107, 0); },
         NodeTypeString,
         [](const ParameterInfoNode* n) { EXPECT_EQ(textAt(n, 48), nullptr); },
         {48, 56}},
        {"field", [](auto& t, auto* p) { return t.addField(p, "X", "DGWA_X", 11, 22, 33, 7, 2, 1, nullptr, 2000005, 0); },
         NodeTypeField,
         [](const ParameterInfoNode* n) {
             EXPECT_EQ(readAt<uint64_t>(n, 40), 11u);
             EXPECT_EQ(readAt<uint64_t>(n, 48), 22u);
             EXPECT_EQ(readAt<uint64_t>(n, 56), 33u);
         },
         {40, 64}},
        {"enumeration", [](auto& t, auto* p) { return t.addEnum(p, "E", "FG_E", 2, 7, 1, 1, nullptr, 108, 0); },
         NodeTypeEnum,
         [](const ParameterInfoNode* n) {
             EXPECT_EQ(readAt<int32_t>(n, 40), 2);
             // The enumeration's three arrays hold entryCount slots each: names at 48, values at
             // 56, symbols at 72. Until setEnumEntry fills a slot, that slot is null or zero. The
             // pointer bytes 64 to 71 between values and symbols lie outside the named ranges and
             // must be zero.
             auto names = readAt<char**>(n, 48);
             auto values = readAt<int32_t*>(n, 56);
             auto symbols = readAt<char**>(n, 72);
             ASSERT_TRUE(names && values && symbols);
             for (int i = 0; i < 2; ++i) {
                 EXPECT_EQ(names[i], nullptr);
                 EXPECT_EQ(values[i], 0);
                 EXPECT_EQ(symbols[i], nullptr);
             }
         },
         {40, 44, 48, 64, 72, 80}},
    };

    // Every case adds to the same empty category, so the index written at offset 4 must run 0, 1,
    // 2, … in build order.
    int32_t index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParameterInfoNode* n = c.build(tree, cat);
        ASSERT_NE(n, nullptr);
        // These header fields are common to every kind: type at 0, child index at 4, display and
        // parameter name pointers at 8 and 16, the exposed flag at 32 and the id at 36.
        EXPECT_EQ(readAt<uint32_t>(n, 0), c.type);
        EXPECT_EQ(readAt<int32_t>(n, 4), index++);
        EXPECT_STREQ(textAt(n, 8), n->displayName);
        EXPECT_STREQ(textAt(n, 16), n->parameterName);
        EXPECT_EQ(readAt<uint32_t>(n, 32), 1u);  // exposed
        EXPECT_EQ(readAt<int32_t>(n, 36), n->id);
        // For a leaf, bytes 80 to 127 must be zero or null, except the unit pointer at 112. That
        // byte is left to the cases that set a unit.
        EXPECT_EQ(readAt<void*>(n, 80), nullptr);
        EXPECT_EQ(readAt<void*>(n, 88), nullptr);
        EXPECT_EQ(readAt<int32_t>(n, 96), 0);
        EXPECT_EQ(readAt<uint32_t>(n, 100), 0u);
        EXPECT_EQ(readAt<void*>(n, 104), nullptr);
        EXPECT_EQ(readAt<int32_t>(n, 120), 0);
        EXPECT_EQ(readAt<uint32_t>(n, 124), 0u);
        c.check(n);
        // Sweeps the whole type part. For "string" only 48 to 55 hold the filter pointer, so 40 to
        // 47 and 56 to 79 must all be zero.
        for (size_t offset = 40; offset < 80; ++offset) {
            bool named = false;
            // The r + 1 bound stops the loop at the last full pair. An odd trailing value would be
            // ignored.
            for (size_t r = 0; r + 1 < c.namedBytes.size(); r += 2) {
                named = named || (offset >= c.namedBytes[r] && offset < c.namedBytes[r + 1]);
            }
            if (!named) {
                EXPECT_EQ(readAt<unsigned char>(n, offset), 0) << "offset " << offset;
            }
        }
    }
    // All cases were added to cat, so its child count equals the number of nodes built.
    EXPECT_EQ(cat->category.childCount, index);
}

// The source buffers are overwritten after the call while the node still shows the old texts. This
// proves the builder keeps its own copies and holds no caller pointers.
TEST_F(TreeTest, SharedFieldsAreOwnedCopies) {
    char display[] = "Sensor Width";
    char name[] = "FG_SENSORWIDTH";
    char unit[] = "pixel";
    ParameterInfoNode* n = tree.addInt32(cat, display, name, 1, 2, 1, 3, 2, 1, unit, 110, 0);
    ASSERT_NE(n, nullptr);
    display[0] = name[0] = unit[0] = 'X';
    EXPECT_STREQ(n->displayName, "Sensor Width");
    EXPECT_STREQ(n->parameterName, "FG_SENSORWIDTH");
    EXPECT_STREQ(n->unit, "pixel");
    // The access argument (3) lands at 24 and the argument after it (2) at 28. The id 110 lands at
    // 36.
    EXPECT_EQ(readAt<uint32_t>(n, 24), 3u);
    EXPECT_EQ(readAt<uint32_t>(n, 28), 2u);
    EXPECT_EQ(readAt<int32_t>(n, 36), 110);

    // A null unit stays null; it does not become an empty string.
    ParameterInfoNode* noUnit = tree.addInt32(cat, "H", "FG_H", 1, 2, 1, 1, 1, 1, nullptr, 111, 0);
    EXPECT_EQ(noUnit->unit, nullptr);
}

// A top-level category carries a display name only. Its parameter name, unit and parent name are
// null, and its access, exposed flag, depth and child count are zero.
TEST_F(TreeTest, CategoryRecord) {
    EXPECT_EQ(cat->type, NodeTypeCategory);
    EXPECT_EQ(cat->parameterName, nullptr);
    EXPECT_EQ(cat->access, 0u);
    EXPECT_EQ(cat->exposed, 0u);
    EXPECT_EQ(cat->unit, nullptr);
    EXPECT_EQ(cat->parentName, nullptr);
    EXPECT_EQ(cat->depth, 0);
    EXPECT_EQ(cat->category.childCount, 0);

    // Depth grows by one per level. parentName is a separate copy of the parent's display name
    // (the pointers differ), so it does not depend on the parent's storage.
    ParameterInfoNode* sub = tree.addCategory(0, cat, "Statistics");
    ParameterInfoNode* subsub = tree.addCategory(0, sub, "Deep");
    ASSERT_NE(subsub, nullptr);
    EXPECT_EQ(sub->depth, 1);
    EXPECT_EQ(subsub->depth, 2);
    EXPECT_STREQ(sub->parentName, "Sensor Geometry");
    EXPECT_NE(sub->parentName, cat->displayName);
    EXPECT_STREQ(subsub->parentName, "Statistics");
    // Subcategories are not linked into the older/newer list. That list exists only for top-level
    // categories.
    EXPECT_EQ(sub->older, nullptr);
    EXPECT_EQ(sub->newer, nullptr);
    EXPECT_EQ(tree.getRoot(0), cat);

    // setParameterName may be called again; each call replaces the name set before.
    tree.setParameterName(sub, "HostCategory");
    EXPECT_STREQ(sub->parameterName, "HostCategory");
    tree.setParameterName(sub, "Other");
    EXPECT_STREQ(sub->parameterName, "Other");
}

// A port's top-level categories form a doubly linked list from oldest to newest, and getRoot
// returns the newest. After A, B, C the root is C, with C->older pointing to B and A->older null.
// Every top-level category has index 0 and records its port.
TEST(Tree, RootIsNewestTopLevelCategory) {
    ParameterInfoTree tree(2);
    ParameterInfoNode* a = tree.addCategory(1, nullptr, "A");
    ParameterInfoNode* b = tree.addCategory(1, nullptr, "B");
    ParameterInfoNode* c = tree.addCategory(1, nullptr, "C");
    EXPECT_EQ(tree.getRoot(1), c);
    EXPECT_EQ(c->older, b);
    EXPECT_EQ(b->older, a);
    EXPECT_EQ(a->older, nullptr);
    EXPECT_EQ(a->newer, b);
    EXPECT_EQ(b->newer, c);
    EXPECT_EQ(c->newer, nullptr);
    EXPECT_EQ(a->index, 0);
    EXPECT_EQ(c->index, 0);
    EXPECT_EQ(c->port, 1);
    EXPECT_EQ(tree.getRoot(0), nullptr);
}

// In a two-port tree, out-of-range ports (-1, 2, INT32_MIN, INT32_MAX) and valid ports with no
// category both give null. A zero-port tree also refuses addCategory.
TEST(Tree, NoRootForInvalidOrEmptyPort) {
    ParameterInfoTree tree(2);
    for (int32_t port : {-1, 2, 0, 1, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(tree.getRoot(port), nullptr) << port;
    }
    ParameterInfoTree none(0);
    EXPECT_EQ(none.getRoot(0), nullptr);
    EXPECT_EQ(none.addCategory(0, nullptr, "A"), nullptr);
}

// Categories and leaves share the parent's nextIndex. So children[i] is the i-th node added,
// whatever its kind: the category added second has index 1.
TEST_F(TreeTest, ChildrenStayInIndexOrder) {
    ParameterInfoNode* first = tree.addInt32(cat, "A", "FG_A", 0, 1, 1, 7, 1, 1, nullptr, 1, 0);
    ParameterInfoNode* sub = tree.addCategory(0, cat, "Sub");
    ParameterInfoNode* third = tree.addDouble(cat, "C", "FG_C", 0, 1, 0, 7, 1, 1, nullptr, 3, 0);
    EXPECT_EQ(third->index, 2);
    EXPECT_EQ(cat->category.childCount, 3);
    EXPECT_EQ(cat->category.nextIndex, 3);
    EXPECT_EQ(cat->category.children[0], first);
    EXPECT_EQ(cat->category.children[1], sub);
    EXPECT_EQ(cat->category.children[2], third);

    // A long category: the array keeps every earlier child as it grows.
    for (int32_t i = 3; i < 300; ++i) {
        std::string name = "FG_P" + std::to_string(i);
        ASSERT_NE(tree.addInt32(cat, "P", name.c_str(), 0, 1, 1, 7, 1, 1, nullptr, i, 0), nullptr);
    }
    ASSERT_EQ(cat->category.childCount, 300);
    EXPECT_EQ(cat->category.nextIndex, 300);
    for (int32_t i = 0; i < 300; ++i) {
        ASSERT_EQ(cat->category.children[i]->index, i);
    }
    EXPECT_STREQ(cat->category.children[299]->parameterName, "FG_P299");
    EXPECT_EQ(cat->category.children[1], sub);
}

// Each refused call must return null and change nothing. Afterwards cat still holds only the enum
// e, and both roots are unchanged.
TEST_F(TreeTest, RefusedBuildersChangeNothing) {
    ParameterInfoNode* e = tree.addEnum(cat, "E", "FG_E", 1, 7, 1, 1, nullptr, 1, 0);
    ParameterInfoNode* other = tree.addCategory(1, nullptr, "Port 1");
    // This separate one-port tree is frozen after one category. It must then refuse both a leaf
    // under that category and a new top-level category.
    ParameterInfoTree frozenTree(1);
    ParameterInfoNode* frozenCat = frozenTree.addCategory(0, nullptr, "F");
    frozenTree.freezePort(0);

    struct Case {
        const char* what;
        std::function<ParameterInfoNode*()> build;
    };
    std::vector<Case> cases = {
        {"null parent", [&] { return tree.addInt32(nullptr, "X", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 9, 0); }},
        {"enum parent", [&] { return tree.addInt32(e, "X", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 9, 0); }},
        {"enum parent of category", [&] { return tree.addCategory(0, e, "X"); }},
        {"port -1", [&] { return tree.addDouble(cat, "X", "FG_X", 0, 1, 0, 7, 1, 1, nullptr, 9, -1); }},
        {"port count", [&] { return tree.addString(cat, "X", "FG_X", nullptr, 7, 1, 1, nullptr, 9, 2); }},
        {"top level port count", [&] { return tree.addCategory(2, nullptr, "X"); }},
        {"parent of other port", [&] { return tree.addInt32(other, "X", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 9, 0); }},
        {"category under other port", [&] { return tree.addCategory(0, other, "X"); }},
        {"negative entry count", [&] { return tree.addEnum(cat, "X", "FG_X", -1, 7, 1, 1, nullptr, 9, 0); }},
        {"frozen port", [&] { return frozenTree.addField(frozenCat, "X", "FG_X", 1, 2, 3, 7, 1, 1, nullptr, 9, 0); }},
        {"frozen top level", [&] { return frozenTree.addCategory(0, nullptr, "X"); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.build(), nullptr) << c.what;
    }
    EXPECT_EQ(cat->category.childCount, 1);
    EXPECT_EQ(other->category.childCount, 0);
    EXPECT_EQ(frozenCat->category.childCount, 0);
    EXPECT_EQ(tree.getRoot(0), cat);
    EXPECT_EQ(tree.getRoot(1), other);
    EXPECT_EQ(frozenTree.getRoot(0), frozenCat);
}

// clearPort drops port 0's nodes and lifts its freeze, while port 1 keeps its root. A category
// added after clearing starts a new list, with no older link to the freed nodes.
TEST(Tree, ClearPortEmptiesAndUnfreezes) {
    ParameterInfoTree tree(2);
    ParameterInfoNode* c = tree.addCategory(0, nullptr, "A");
    ParameterInfoNode* e = tree.addEnum(c, "E", "FG_E", 2, 7, 1, 1, "u", 1, 0);
    tree.setEnumEntry(e, 0, "Yes", 1, "FG_YES");
    tree.addCategory(0, c, "Sub");
    ParameterInfoNode* keep = tree.addCategory(1, nullptr, "B");
    tree.freezePort(0);
    EXPECT_EQ(tree.addCategory(0, nullptr, "X"), nullptr);

    tree.clearPort(0);
    EXPECT_EQ(tree.getRoot(0), nullptr);
    EXPECT_EQ(tree.getRoot(1), keep);
    ParameterInfoNode* again = tree.addCategory(0, nullptr, "Again");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->older, nullptr);

    // clearPort, releasePortNodes and freezePort ignore out-of-range ports; port 0's root is
    // unchanged afterwards.
    tree.clearPort(-1);
    tree.clearPort(2);
    tree.releasePortNodes(5);
    tree.freezePort(7);
    EXPECT_EQ(tree.getRoot(0), again);
}

// releasePortNodes removes the root but keeps the freeze, so a new category is refused until
// clearPort lifts it.
TEST(Tree, ReleasedPortHasNoRootAndStaysFrozen) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* c = tree.addCategory(0, nullptr, "A");
    tree.addInt32(c, "W", "FG_W", 0, 1, 1, 7, 1, 1, nullptr, 1, 0);
    tree.freezePort(0);
    tree.releasePortNodes(0);
    EXPECT_EQ(tree.getRoot(0), nullptr);  // never a freed node
    EXPECT_EQ(tree.addCategory(0, nullptr, "B"), nullptr);
    tree.clearPort(0);
    EXPECT_NE(tree.addCategory(0, nullptr, "B"), nullptr);
}

// An enumeration with zero entries refuses every index. For a sized one, setEnumEntry copies both
// the display text and the symbol, as the overwritten buffers show.
TEST_F(TreeTest, EnumEntries) {
    ParameterInfoNode* empty = tree.addEnum(cat, "E0", "FG_E0", 0, 7, 1, 1, nullptr, 1, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->enumeration.entryCount, 0);
    EXPECT_EQ(tree.setEnumEntry(empty, 0, "X", 1, "FG_X"), korv::err::InvalidParameter);

    ParameterInfoNode* e = tree.addEnum(cat, "E", "FG_E", 2, 7, 1, 1, nullptr, 2, 0);
    char display[] = "Yes";
    char symbol[] = "FG_YES";
    EXPECT_EQ(tree.setEnumEntry(e, 1, display, 1, symbol), 0);
    display[0] = symbol[0] = 'X';
    EXPECT_STREQ(e->enumeration.entryNames[1], "Yes");
    EXPECT_STREQ(e->enumeration.entrySymbols[1], "FG_YES");
    EXPECT_EQ(e->enumeration.entryValues[1], 1);
    EXPECT_EQ(e->enumeration.entryNames[0], nullptr);

    // Again for the same entry, without symbol: it replaces the entry and drops the old symbol.
    EXPECT_EQ(tree.setEnumEntry(e, 1, "No", -4, nullptr), 0);
    EXPECT_STREQ(e->enumeration.entryNames[1], "No");
    EXPECT_EQ(e->enumeration.entryValues[1], -4);
    EXPECT_EQ(e->enumeration.entrySymbols[1], nullptr);

    ParameterInfoNode* integer = tree.addInt32(cat, "I", "FG_I", 0, 1, 1, 7, 1, 1, nullptr, 3, 0);
    // Indices outside [0, entryCount) are refused, as is any node that is not an enumeration,
    // including null. The refusal leaves the integer's limits untouched.
    for (int32_t index : {-1, 2}) {
        EXPECT_EQ(tree.setEnumEntry(e, index, "X", 1, "FG_X"), korv::err::InvalidParameter) << index;
    }
    EXPECT_EQ(tree.setEnumEntry(integer, 0, "X", 1, "FG_X"), korv::err::InvalidParameter);
    EXPECT_EQ(tree.setEnumEntry(nullptr, 0, "X", 1, "FG_X"), korv::err::InvalidParameter);
    EXPECT_EQ(integer->uint32Limits.max, 1u);
}

// setEnumEntries fills the entries in list order and cuts a 300-character name to 255 characters.
// A list longer than the entry count is refused before anything is written, so small's first name
// stays null.
TEST_F(TreeTest, EnumEntriesFromAnEntryList) {
    std::string longName(300, 'n');
    const EnumEntry list[] = {{"Yes", 1, "FG_YES"}, {longName.c_str(), 0, "FG_NO"}, {"Unnamed", 2, nullptr}};
    ParameterInfoNode* e = tree.addEnum(cat, "E", "FG_E", 3, 7, 1, 1, nullptr, 1, 0);
    ASSERT_EQ(tree.setEnumEntries(e, list, 3), 0);
    EXPECT_STREQ(e->enumeration.entryNames[0], "Yes");
    EXPECT_EQ(std::string(e->enumeration.entryNames[1]), std::string(255, 'n'));
    EXPECT_EQ(e->enumeration.entryValues[2], 2);
    EXPECT_STREQ(e->enumeration.entrySymbols[1], "FG_NO");
    EXPECT_EQ(e->enumeration.entrySymbols[2], nullptr);

    ParameterInfoNode* small = tree.addEnum(cat, "S", "FG_S", 2, 7, 1, 1, nullptr, 2, 0);
    EXPECT_EQ(tree.setEnumEntries(small, list, 3), korv::err::InvalidParameter);
    EXPECT_EQ(small->enumeration.entryNames[0], nullptr);
}

}  // namespace
