// godwit's fixed parameter-information rows and entry lists, checked against their own
// counts and the edge values the host relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GodwitEntryLists.h"
#include "GodwitTables.h"

using namespace korv::godwit;
using korv::applet::TreeNodeKind;
using korv::applet::TreeRow;

namespace {

// Category display names may hold a slash ("Digital I/O"), so paths are compared whole.
std::string fullPath(const TreeRow& row) {
    // Top-level rows have an empty path, so their full path is just the display name. Deeper rows
    // join path and name with "/": path "Digital I/O" and name "GPO" give "Digital I/O/GPO", the
    // key form NodesPerCategory uses.
    return *row.path ? std::string(row.path) + "/" + row.displayName : std::string(row.displayName);
}

// Collects pointers to every non-category row of tree in table order. Most tests walk this list
// instead of filtering categories out again.
std::vector<const TreeRow*> nodeRows() {
    std::vector<const TreeRow*> nodes;
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category) nodes.push_back(&row);
    return nodes;
}

// Linear search over non-category rows by parameterName; the first match wins. A missing name
// records a non-fatal failure and returns a static blank Category row, whose other fields are
// value-initialized, so the caller's own field checks still run and fail.
const TreeRow& node(const char* parameterName) {
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category && std::strcmp(row.parameterName, parameterName) == 0) return row;
    ADD_FAILURE() << "no node " << parameterName;
    static const TreeRow none{.kind = TreeNodeKind::Category, .path = "", .displayName = ""};
    return none;
}

// Keeps only the numeric values of a list's entries, in order, so tests compare value sequences
// regardless of display or symbol names.
std::vector<int32_t> values(const EntryList& list) {
    std::vector<int32_t> v;
    for (const EnumEntry& e : list.entries) v.push_back(e.value);
    return v;
}

// Children of a category (by full path) in creation order: display names, categories marked "+".
std::vector<std::string> children(const std::string& path) {
    std::vector<std::string> out;
    for (const TreeRow& row : tree)
        if (row.path == path) out.push_back((row.kind == TreeNodeKind::Category ? "+" : "") + std::string(row.displayName));
    return out;
}

// Reads the text as unsigned bytes so bytes of 0x80 and above are not sign-extended to negative
// values. Any such byte makes the text non-ASCII, and an empty text counts as ASCII.
bool isAscii(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p >= 0x80) return false;
    return true;
}

// Expected order of the top-level categories. Several names contain "/" themselves, which is why
// paths are built and compared whole.
const std::vector<std::string> kTopLevel = {
    "CoaXPress",      "Sensor Geometry", "ROI",          "Digital I/O",   "Line Trigger / ExSync",
    "Image Trigger / Flash", "Signal Analyzer", "Overflow", "Image Selector", "White Balance",
    "Lookup Table",   "Processing",      "Output Format", "Camera Simulator", "Miscellaneous"};

}  // namespace

// A single forward pass proves that parents come before children. The set holds only the
// categories seen so far, so a row whose category appears later in the table fails the membership
// check.
TEST(GodwitTree, EveryRowHangsUnderACategoryCreatedBeforeIt) {
    // Seeding the set with the empty path lets top-level rows pass the membership check.
    std::set<std::string> categories{""};
    for (const TreeRow& row : tree) {
        // ASSERT stops here on a null pointer, because the set lookup and fullPath below build
        // strings from these pointers.
        ASSERT_NE(row.path, nullptr);
        ASSERT_NE(row.displayName, nullptr);
        EXPECT_TRUE(categories.count(row.path)) << row.displayName << " under unknown " << row.path;
        if (row.kind == TreeNodeKind::Category) {
            // insert(...).second is false when the full path was already present, so two
            // categories with the same name under the same parent are reported.
            EXPECT_TRUE(categories.insert(fullPath(row)).second) << "duplicate category " << fullPath(row);
        } else {
            // Only categories may sit at the root; a parameter node with an empty path fails here.
            EXPECT_STRNE(row.path, "") << row.displayName << " at top level";
        }
    }
    EXPECT_EQ(categories.size(), 31u);  // 15 top-level and 15 sub-categories, and the top level
    // 31 set entries minus the root give 30 categories; 30 plus 158 nodes is the 188 rows checked
    // next.
    EXPECT_EQ(nodeRows().size(), 158u);
    EXPECT_EQ(tree.size(), 188u);
}

TEST(GodwitTree, TopLevelCategoriesInOrder) {
    std::vector<std::string> expected;
    for (const auto& name : kTopLevel) expected.push_back("+" + name);
    // Holds only because the previous test forbids parameter nodes at the root, so every child of
    // "" is a category and carries the "+" mark.
    EXPECT_EQ(children(""), expected);
}

TEST(GodwitTree, NodesPerCategory) {
    // Direct parameter-node counts per category, keyed by full path; a zero such as "Digital I/O"
    // means the category holds only sub-categories. The 30 counts sum to 158, the total node count
    // from the first test.
    const std::map<std::string, size_t> expected{
        {"CoaXPress", 2},
        {"Sensor Geometry", 3},
        {"ROI", 4},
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
        {"Overflow", 2},
        {"Image Selector", 2},
        {"White Balance", 3},
        {"Lookup Table", 7},
        {"Lookup Table/Applet Properties", 3},
        {"Processing", 4},
        {"Output Format", 4},
        {"Camera Simulator", 15},
        {"Miscellaneous", 24},
        {"Miscellaneous/Debug", 3},
        {"Miscellaneous/Debug/Input", 6},
        {"Miscellaneous/Debug/Output", 4},
    };
    std::map<std::string, size_t> actual;
    for (const TreeRow& row : tree) {
        // The bare subscript inserts a zero count for every category. Empty categories therefore
        // still appear, and the map equality also checks the exact set of category paths, not just
        // the counts.
        if (row.kind == TreeNodeKind::Category)
            actual[fullPath(row)];
        else
            ++actual[row.path];
    }
    EXPECT_EQ(actual, expected);
}

// children keeps table order, so these lists pin each category's sub-categories (marked "+") ahead
// of its own nodes.
TEST(GodwitTree, SubCategoriesComeBeforeTheNodesOfTheirParent) {
    EXPECT_EQ(children("Digital I/O"), (std::vector<std::string>{"+Camera", "+GPO", "+GPI", "+Event Source"}));
    EXPECT_EQ(children("Line Trigger / ExSync"),
              (std::vector<std::string>{"+Line Trigger Input", "+Shaft Encoder A/B Filter", "+ExSync Output",
                                        "Line Trigger Mode", "Exsync Enable"}));
    EXPECT_EQ(children("Line Trigger / ExSync/Line Trigger Input"),
              (std::vector<std::string>{"+Downscale", "Source A", "Input Polarity", "Debouncing Time"}));
    EXPECT_EQ(children("Image Trigger / Flash/Image Trigger Input").front(), "+Flash");
    EXPECT_EQ(children("Image Trigger / Flash/Image Trigger Input")[1], "+Software Trigger");
    EXPECT_EQ(children("Image Trigger / Flash").front(), "+Image Trigger Input");
    EXPECT_EQ(children("Lookup Table").front(), "+Applet Properties");
    EXPECT_EQ(children("Miscellaneous/Debug"),
              (std::vector<std::string>{"+Input", "+Output", "Debug Source", "Debug Source Name", "Debug Save Config"}));
}

// Indices 0–15 are eight Source/Polarity pairs, GPO k at 2k and 2k+1, so GPO 3 Source is at 6 and
// its Polarity at 7. Indices 16–19 are the two front GPO pairs, and 20 is the legacy output.
TEST(GodwitTree, GposComeInPairsThenTheLegacyOutput) {
    const auto gpo = children("Digital I/O/GPO");
    ASSERT_EQ(gpo.size(), 21u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(gpo[2 * k], "GPO " + std::to_string(k) + " Source");
        EXPECT_EQ(gpo[2 * k + 1], "GPO " + std::to_string(k) + " Polarity");
    }
    EXPECT_EQ(gpo[16], "Front GPO 0 Source");
    EXPECT_EQ(gpo[19], "Front GPO 1 Polarity");
    EXPECT_EQ(gpo[20], "Legacy Digital Output");
}

// Analyzer a, tail k sits at index 6a+k, so "Signal Analyzer 1 Min Period" is at 6·1+4 = 10.
// Indices 12 and 13 hold the two nodes the analyzers share.
TEST(GodwitTree, AnalyzerZeroThenAnalyzerOneThenTheSharedNodes) {
    const auto analyzer = children("Signal Analyzer");
    ASSERT_EQ(analyzer.size(), 14u);
    const char* tails[] = {"Source", "Polarity", "Current Period", "Max Period", "Min Period", "Pulse Count"};
    for (int a = 0; a < 2; ++a)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(analyzer[6 * a + k], "Signal Analyzer " + std::to_string(a) + " " + tails[k]);
    EXPECT_EQ(analyzer[12], "Signal Analyzer Pulse Count Difference");
    EXPECT_EQ(analyzer[13], "Signal Analyzer Clear");
    EXPECT_EQ(node("FG_SIGNAL_ANALYZER_1_PERIOD_MIN").id, 200434);
}

TEST(GodwitTree, IdsAndNamesAreUniqueAndRegistered) {
    // Maps each parameter id to its registered row. A repeated id keeps the last row, and the name
    // comparison below then catches a mismatch.
    std::map<int32_t, const SdkParameter*> registry;
    for (const SdkParameter& p : parameters) registry[p.id] = &p;
    std::set<int32_t> ids;
    // Each node needs a name, an id no other node uses, and a registry entry of the same id whose
    // name matches exactly.
    for (const TreeRow* row : nodeRows()) {
        ASSERT_NE(row->parameterName, nullptr) << row->displayName;
        EXPECT_TRUE(ids.insert(row->id).second) << row->parameterName;
        ASSERT_EQ(registry.count(row->id), 1u) << row->parameterName;
        EXPECT_STREQ(registry.at(row->id)->name, row->parameterName);
    }
    // Every registered parameter has a node but the seven the host answers itself.
    for (const SdkParameter& p : parameters) {
        // A registered parameter with Host access, or with id 3070, must have no node. Every other
        // registered parameter must have exactly one. Parameters that are not registered are not
        // checked either way.
        const bool hostAnswered = p.access == Access::Host || p.id == 3070;
        if (p.registered) {
            EXPECT_EQ(ids.count(p.id), hostAnswered ? 0u : 1u) << p.name;
        }
    }
}

TEST(GodwitTree, FieldsFitTheirKind) {
    // Parameter names whose nodes must carry access 3.
    const std::set<std::string> accessThree{"FG_SENSORWIDTH", "FG_SENSORHEIGHT",        "FG_VANTAGEPOINT",
                                            "FG_WIDTH",       "FG_HEIGHT",              "FG_XOFFSET",
                                            "FG_YOFFSET",     "FG_FORMAT",              "FG_LINE_DOWNSCALE",
                                            "FG_LINE_DOWNSCALEINIT", "FG_LINETRIGGERMODE", "FG_IMGTRIGGERGATEDELAY",
                                            "FG_STROBEPULSEDELAY", "FG_IMGTRIGGERMODE", "FG_IMGTRIGGER_ASYNC_HEIGHT"};
    for (const TreeRow* row : nodeRows()) {
        SCOPED_TRACE(row->parameterName);
        const bool isEnum = row->kind == TreeNodeKind::Enum;
        // Enum nodes, and only Enum nodes, point to an entry list, and that list may not be empty.
        EXPECT_EQ(row->entries != nullptr, isEnum);
        if (isEnum) {
            EXPECT_FALSE(row->entries->entries.empty());
        }
        EXPECT_EQ(row->entriesPort1, nullptr);  // one port
        // Only String nodes carry a file filter, and only array kinds carry a positive element
        // count.
        EXPECT_EQ(row->filter != nullptr, row->kind == TreeNodeKind::String);
        const bool isArray = row->kind == TreeNodeKind::Int32Array || row->kind == TreeNodeKind::DoubleArray;
        EXPECT_EQ(row->elementCount > 0, isArray);
        // Names in accessThree must have access 3. Any other row passes only with 1 or 7: a row
        // with access 1 is expected to be 1, and every other value is expected to be 7. A row
        // holding 5, for example, is compared with 7 and fails.
        EXPECT_EQ(row->access, accessThree.count(row->parameterName) ? 3u : row->access == 1 ? 1u : 7u);
        EXPECT_TRUE(row->level == 1 || row->level == 2);
        EXPECT_EQ(row->exposed, 1u);
        ASSERT_NE(row->unit, nullptr);  // the empty text where none is shown
        if (row->kind == TreeNodeKind::Int32 || row->kind == TreeNodeKind::Int32Array) {
            EXPECT_LE(row->imin, row->imax);
            // Integer kinds may not reach past the largest unsigned 32-bit value; the 64-bit kinds
            // are checked only in the edge-case test.
            EXPECT_LE(row->imax, 0xFFFFFFFFu);
        }
        if (row->kind == TreeNodeKind::Double || row->kind == TreeNodeKind::DoubleArray) {
            EXPECT_LE(row->dmin, row->dmax);
            EXPECT_GE(row->dinc, 0.0);
        }
    }
}

// Limits are stored as uint64_t to match the node's integer fields. A negative minimum is
// therefore written as the uint64_t with the same bits, as for FG_DIGIO_OUTPUT's -1.
struct IntegerCase {
    const char* name;
    TreeNodeKind kind;
    uint64_t min, max, inc;
};

TEST(GodwitTree, IntegerLimitsAtTheEdges) {
    // Exact expected kind, min, max and step per node. A zero step appears for
    // FG_SYSTEMMONITOR_FPGA_DNA, and FG_LUT_IN_BITS expects all three fields to be zero.
    const IntegerCase cases[] = {
        {"FG_SENSORWIDTH", TreeNodeKind::Int32, 12, 65536, 1},
        {"FG_SENSORHEIGHT", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_WIDTH", TreeNodeKind::Int32, 12, 65536, 4},
        {"FG_XOFFSET", TreeNodeKind::Int32, 0, 65524, 4},
        {"FG_YOFFSET", TreeNodeKind::Int32, 0, 8388606, 1},
        {"FG_DIGIO_OUTPUT", TreeNodeKind::SignedInt32, static_cast<uint64_t>(int64_t{-1}), 3, 1},
        {"FG_DIGIO_INPUT", TreeNodeKind::Int32, 0, 4095, 1},
        {"FG_SHAFTENCODER_COMPENSATION_COUNT", TreeNodeKind::Int32, 0, 1048575, 1},
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", TreeNodeKind::Int32, 1, 16777216, 1},
        {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", TreeNodeKind::Int32, 0, 0xFFFFFFFFu, 1},
        {"FG_DEBUGOUTPIXEL", TreeNodeKind::Int32, 0, 0xFFFFFFFFu, 1},
        {"FG_DEBUGOUTXPOS", TreeNodeKind::Int32, 12, 65536, 1},
        {"FG_DEBUGWRITEPIXEL", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 1},
        {"FG_SYSTEMMONITOR_FPGA_DNA", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 0},
        {"FG_CAMERASIMULATOR_WIDTH", TreeNodeKind::Int32, 1, 393264, 1},
        {"FG_CAMERASIMULATOR_LINE_GAP", TreeNodeKind::Int32, 0, 393264, 1},
        {"FG_CAMERASIMULATOR_ACTIVE", TreeNodeKind::Int32, 1, 2000, 1},
        {"FG_TIMEOUT", TreeNodeKind::Int32, 2, 2147483646u, 1},
        {"FG_LUT_IN_BITS", TreeNodeKind::Int32, 0, 0, 0},
        {"FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", TreeNodeKind::Int32, 0, 15, 0},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TreeRow& row = node(c.name);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.imin, c.min);
        EXPECT_EQ(row.imax, c.max);
        EXPECT_EQ(row.iinc, c.inc);
    }
    // A field node of the host, signed 64-bit: -2^32 .. 2^32 - 1, step 1.
    const TreeRow& difference = node("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE");
    EXPECT_EQ(difference.kind, TreeNodeKind::Int64);
    // Casting imin to int64_t reads its stored bits as signed, so the negative minimum can be
    // compared as a negative number.
    EXPECT_EQ(static_cast<int64_t>(difference.imin), -4294967296);
    EXPECT_EQ(difference.imax, 4294967295u);
    EXPECT_EQ(difference.iinc, 1u);
}

TEST(GodwitTree, DoubleLimits) {
    struct Case {
        const char* name;
        double min, max, inc;
    };
    // The limits are compared with EXPECT_EQ, not with a tolerance, so each table literal must
    // give the identical double. A value written as 0.008 and one computed as 1/125 could differ.
    const Case cases[] = {
        {"FG_LINETRIGGERDEBOUNCING", 0.008, 30.0, 0.008},
        {"FG_IMGTRIGGERDEBOUNCING", 0.008, 30.0, 0.008},
        {"FG_LINEPERIODE", 0.512, 2097.144, 0.008},
        {"FG_LINEEXPOSURE", 0.512, 1048.0, 0.008},
        {"FG_LINETRIGGERDELAY", 0.0, 1048.568, 0.008},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 0.008, 34359738.36, 0.008},
        {"FG_SCALINGFACTOR_GREEN", 0.0, 3.9990234375, 0.0009765625},
        {"FG_PROCESSING_GAIN", 0.0, 16384.0, 2.220446049250313e-16},
        {"FG_PROCESSING_OFFSET", -1.0, 1.0, 2.220446049250313e-16},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 0.0, 4000.0, 2.220446049250313e-16},
        {"FG_CAMERASIMULATOR_FRAMERATE", 0.1, 10000000.0, 2.220446049250313e-16},
        {"FG_SYSTEMMONITOR_FPGA_VCC_INT", -1000.0, 1000.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TreeRow& row = node(c.name);
        EXPECT_EQ(row.kind, TreeNodeKind::Double);
        EXPECT_EQ(row.dmin, c.min);
        EXPECT_EQ(row.dmax, c.max);
        EXPECT_EQ(row.dinc, c.inc);
    }
}

TEST(GodwitTree, ArraysAndStrings) {
    for (const char* lut : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"}) {
        const TreeRow& row = node(lut);
        EXPECT_EQ(row.kind, TreeNodeKind::Int32Array);
        // Each LUT channel holds 16384 elements.
        EXPECT_EQ(row.elementCount, 16384);
        EXPECT_EQ(row.imax, 65535u);  // 16 output bits
    }
    for (const char* channel : {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE"}) {
        EXPECT_EQ(node(channel).kind, TreeNodeKind::DoubleArray);
        EXPECT_EQ(node(channel).elementCount, 2);
        // Both system-monitor channel arrays have two elements and a minimum of -100000.
        EXPECT_EQ(node(channel).dmin, -100000.0);
    }
    EXPECT_EQ(node("FG_SYSTEMMONITOR_CHANNEL_STATE").kind, TreeNodeKind::Int32Array);
    EXPECT_EQ(node("FG_SYSTEMMONITOR_CHANNEL_STATE").imax, 100000u);
    EXPECT_STREQ(node("FG_LUT_CUSTOM_FILE").filter, "*.lut");
    EXPECT_STREQ(node("FG_DEBUGSAVECONFIG").filter, "*.mcf");
    EXPECT_STREQ(node("FG_HAP_FILE").filter, "*.hap");
    // An empty filter is still a non-null pointer, which FieldsFitTheirKind requires of every
    // String node.
    EXPECT_STREQ(node("FG_APPLET_BUILD_TIME").filter, "");
}

TEST(GodwitTree, TextsAreSingleByte) {
    // The one non-ASCII unit allowed: byte 0xB5 followed by 's', NUL-terminated. Rows using it are
    // gathered and compared as a set.
    const char micro[] = {static_cast<char>(0xB5), 's', 0};
    std::set<std::string> microUnits;
    for (const TreeRow* row : nodeRows()) {
        EXPECT_TRUE(isAscii(row->displayName)) << row->parameterName;
        // Units exactly equal to micro skip the ASCII check; every other unit and every display
        // name must be pure ASCII.
        if (std::strcmp(row->unit, micro) == 0) {
            microUnits.insert(row->parameterName);
        } else {
            EXPECT_TRUE(isAscii(row->unit)) << row->parameterName;
        }
    }
    // The analyzers' pulse counts and difference carry the unit of their periods.
    const std::set<std::string> expected{
        "FG_LINETRIGGERDEBOUNCING", "FG_LINEPERIODE", "FG_LINEEXPOSURE", "FG_LINETRIGGERDELAY",
        "FG_IMGTRIGGERDEBOUNCING", "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", "FG_SIGNAL_ANALYZER_0_PERIOD_MAX",
        "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT",
        "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", "FG_SIGNAL_ANALYZER_1_PULSE_COUNT",
        "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"};
    EXPECT_EQ(microUnits, expected);
    EXPECT_STREQ(node("FG_LINE_DOWNSCALE").unit, "pulses");
    EXPECT_STREQ(node("FG_STROBEPULSEDELAY").unit, "lines");
    EXPECT_STREQ(node("FG_FILLLEVEL").unit, "%");
    EXPECT_STREQ(node("FG_SYSTEMMONITOR_FPGA_TEMPERATURE").displayName, "FGPA Temperature");
    EXPECT_STREQ(node("FG_LINETRIGGERDELAY").displayName, "Delay->Exsync");
}

TEST(GodwitTree, EnumerationsListTheirArrays) {
    // The values must appear in the listed order, not just as a set, because values() keeps table
    // order.
    EXPECT_EQ(values(*node("FG_FORMAT").entries), (std::vector<int32_t>{2, 5, 7, 9, 6}));
    EXPECT_EQ(values(*node("FG_LINETRIGGERMODE").entries), (std::vector<int32_t>{1, 2, 6, 5}));
    EXPECT_EQ(values(*node("FG_IMGTRIGGERMODE").entries), (std::vector<int32_t>{0, 2, 8, 5, 6}));
    EXPECT_EQ(values(*node("FG_LINETRIGGERINPOLARITY").entries), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(values(*node("FG_EXSYNCPOLARITY").entries), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(values(*node("FG_PIXELFORMAT").entries), (std::vector<int32_t>{1025, 1026, 1027, 1028, 1029}));
    // Both nodes must point to the same EntryList object; equal contents in separate objects would
    // fail.
    EXPECT_EQ(node("FG_SHAFTENCODERINSRC").entries, node("FG_LINETRIGGERINSRC").entries);
    const auto image = values(*node("FG_IMGTRIGGERINSRC").entries);
    ASSERT_EQ(image.size(), 13u);
    // The image trigger source list is the line trigger source list, 12 values, plus one trailing
    // entry of -1, for 13 in all.
    EXPECT_EQ(std::vector<int32_t>(image.begin(), image.end() - 1), values(*node("FG_LINETRIGGERINSRC").entries));
    EXPECT_EQ(image.back(), -1);
    // Each action node offers the single value 1.
    for (const char* action : {"FG_SENDSOFTWARETRIGGER", "FG_SIGNAL_ANALYZER_CLEAR", "FG_DEBUGINSERT"})
        EXPECT_EQ(values(*node(action).entries), (std::vector<int32_t>{1})) << action;

    // Sources: camera trigger, GPOs and front GPOs from the output list; analyzers and
    // custom events from the analyzer list; every polarity from the signal polarities.
    std::map<const EntryList*, int> uses;
    // Counts how many nodes point to each shared list object, comparing by address.
    for (const TreeRow* row : nodeRows())
        if (row->entries) ++uses[row->entries];
    EXPECT_EQ(uses[&lineOutputSourceList], 11);
    EXPECT_EQ(uses[&lineAnalyzerSourceList], 4);
    EXPECT_EQ(uses[&signalPolarityList], 18);  // 15 selectors, ExSync, flash, software trigger state
    EXPECT_EQ(uses[&onOffList], 11);
}

TEST(GodwitEntryLists, CountsArraysRecordsAndSymbols) {
    std::set<const EnumEntry*> arrays;
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
    for (const EntryList& list : entryLists) {
        // Each list must own its entries array: two lists sharing one array have the same data()
        // pointer and fail here.
        EXPECT_TRUE(arrays.insert(list.entries.data()).second) << list.name;
        for (const EnumEntry& e : list.entries) {
            ++records;
            ASSERT_NE(e.displayName, nullptr);
            ASSERT_NE(e.symbolName, nullptr);
            EXPECT_TRUE(isAscii(e.displayName)) << e.symbolName;
            // emplace keeps the first value seen for a symbol, so it->second compares that first
            // value with every later occurrence. On the first occurrence it simply equals itself.
            auto [it, added] = symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName << " differs between lists";
        }
    }
    // 128 records reduce to 95 distinct symbols, so 33 records reuse a symbol already seen, and
    // each reuse must carry the same value.
    EXPECT_EQ(arrays.size(), 26u);
    EXPECT_EQ(records, 128u);
    EXPECT_EQ(symbols.size(), 95u);
    const std::map<std::string, int32_t> spot{{"TRGINSOFTWARE", -1},        {"FG_COL48", 6},
                                              {"ASYNC_GATED_MULTIFRAME", 6}, {"GRABBER_CONTROLLED_GATED", 6},
                                              {"FG_SIGNAL_CAM0_FRAME_END", 2103}, {"FG_SIGNAL_FRONT_GPI_3", 1111},
                                              {"HIGH_ON_ZERO_LOW", 1},       {"FG_LOW", 0},
                                              {"RGB16", 1029},               {"LUT_IMPLEMENTATION_KNEELUT", 1}};
    for (const auto& [symbol, value] : spot) EXPECT_EQ(symbols.at(symbol), value) << symbol;
    EXPECT_EQ(symbols.count("FG_COL24"), 1u);
    // A count of zero pins that this symbol appears in none of the lists.
    EXPECT_EQ(symbols.count("FG_SIGNAL_CAM1_EXSYNC"), 0u);
}

// Pins the order in which entryLists holds its lists, by name.
TEST(GodwitEntryLists, OrderOfTheSymbolTable) {
    std::vector<std::string> names;
    for (const EntryList& list : entryLists) names.push_back(list.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "yesNoTable", "onOffTable", "applyTable", "debugWriteFlagTable", "pixelFormatTable",
                  "cxpTriggerPacketModeTable", "vantagePointTable", "formatTable", "bitAlignmentTable",
                  "simulatorSourceTable", "simulatorPatternTable", "simulatorSelectModeTable",
                  "simulatorTriggerModeTable", "lutTypeTable", "lutImplementationTable", "lineTriggerModeTable",
                  "triggerInputSourceTable", "inputPolarityTable", "shaftEncoderModeTable", "shaftEncoderLeadingTable",
                  "signalPolarityTable", "imageTriggerModeTable", "imageTriggerBusyTable",
                  "imageTriggerInputSourceTable", "lineOutputSourceTable_single", "lineAnalyzerSourceTable_single"}));
}

// Lists are matched by their entries array pointer, not by EntryList address. Since the used count
// equals the 26 arrays counted earlier, every array serves at least one tree node.
TEST(GodwitEntryLists, EveryTreeListIsAmongTheEntryLists) {
    std::set<const EntryList*> lists;
    for (const EntryList& list : entryLists) lists.insert(&list);
    std::set<const EnumEntry*> arrays;
    for (const EntryList& list : entryLists) arrays.insert(list.entries.data());
    std::set<const EnumEntry*> used;
    for (const TreeRow* row : nodeRows()) {
        if (!row->entries) continue;
        used.insert(row->entries->entries.data());
        EXPECT_TRUE(arrays.count(row->entries->entries.data())) << row->parameterName;
    }
    EXPECT_EQ(used.size(), 26u);  // every array serves at least one node
}
