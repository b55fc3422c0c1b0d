// stork's fixed parameter-information rows and entry lists, checked against their own
// counts, against the registry, and at the edge values the host relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StorkEntryLists.h"
#include "StorkTables.h"

using namespace korv::stork;
using korv::applet::TreeNodeKind;
using korv::applet::TreeRow;

namespace {

// An empty path marks a top-level row and gives the bare display name; otherwise path and display
// name are joined by '/', so "Digital I/O" and "GPO" give "Digital I/O/GPO". Display names may
// contain '/' themselves ("Line Trigger / ExSync"), so full paths are compared whole and never
// split.
std::string fullPath(const TreeRow& row) {
    return *row.path ? std::string(row.path) + "/" + row.displayName : std::string(row.displayName);
}

// Every non-category row is a node. The result keeps tree order, so indexes into it follow the
// table.
std::vector<const TreeRow*> nodeRows() {
    std::vector<const TreeRow*> nodes;
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category) nodes.push_back(&row);
    return nodes;
}

// Finds the first node row with this parameter name. On a miss it records a non-fatal failure and
// returns a static empty category row, so the caller still has a row to read.
const TreeRow& node(const char* parameterName) {
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category && std::strcmp(row.parameterName, parameterName) == 0) return row;
    ADD_FAILURE() << "no node " << parameterName;
    static const TreeRow none{.kind = TreeNodeKind::Category, .path = "", .displayName = ""};
    return none;
}

// Linear search of parameters by id that returns nullptr when the id is absent; callers assert on
// the result before use.
const SdkParameter* parameter(int32_t id) {
    for (const auto& p : parameters)
        if (p.id == id) return &p;
    return nullptr;
}

// Returns entry values in list order, so comparisons check order as well as content.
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

// Reading through unsigned char makes bytes 0x80 and above compare as large values rather than
// negative ones.
bool isAscii(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p >= 0x80) return false;
    return true;
}

// A unit text made of one byte above 0x7F followed by 's'. TextsAreSingleByte exempts exactly this
// unit from the ASCII check and counts the nodes that use it.
const char micro[] = {static_cast<char>(0xB5), 's', 0};

}  // namespace

TEST(StorkTree, EveryRowHangsUnderACategoryCreatedBeforeIt) {
    // The set starts with the empty top-level path, and a category is added only when its row is
    // reached. A row naming a category created later therefore fails, which pins the table's order
    // and not just its contents.
    std::set<std::string> categories{""};
    for (const TreeRow& row : tree) {
        ASSERT_NE(row.path, nullptr);
        ASSERT_NE(row.displayName, nullptr);
        EXPECT_TRUE(categories.count(row.path)) << row.displayName << " under unknown " << row.path;
        if (row.kind == TreeNodeKind::Category) {
            EXPECT_TRUE(categories.insert(fullPath(row)).second) << "duplicate category " << fullPath(row);
        } else {
            EXPECT_STRNE(row.path, "") << row.displayName << " at top level";
        }
    }
    // tree holds 30 category rows and 158 node rows, 188 in all.
    EXPECT_EQ(categories.size(), 31u);  // 30 categories and the top level
    EXPECT_EQ(nodeRows().size(), 158u);
    EXPECT_EQ(tree.size(), 188u);
}

TEST(StorkTree, TopLevelCategoriesInOrder) {
    // children() lists rows in table order, so these 15 top-level categories must also keep this
    // order.
    EXPECT_EQ(children(""),
              (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Digital I/O",
                                        "+Line Trigger / ExSync", "+Image Trigger / Flash", "+Signal Analyzer",
                                        "+Overflow", "+Image Selector", "+White Balance", "+Lookup Table",
                                        "+Processing", "+Output Format", "+Camera Simulator", "+Miscellaneous"}));
}

TEST(StorkTree, NodesPerCategory) {
    // The per-category counts add up to 158, the node count. Categories with no direct nodes, such
    // as Digital I/O, must still appear with 0.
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
        // Indexing with fullPath alone creates the category's key at 0. Empty categories therefore
        // show up in actual, and the two maps can be compared whole.
        if (row.kind == TreeNodeKind::Category)
            actual[fullPath(row)];
        else
            ++actual[row.path];
    }
    EXPECT_EQ(actual, expected);
}

TEST(StorkTree, SubCategoriesComeWhereTheirParentListsThem) {
    // In these categories the subcategories are created before the category's own nodes, so they
    // come first in children().
    EXPECT_EQ(children("Line Trigger / ExSync"),
              (std::vector<std::string>{"+Line Trigger Input", "+Shaft Encoder A/B Filter", "+ExSync Output",
                                        "Line Trigger Mode", "Exsync Enable"}));
    EXPECT_EQ(children("Line Trigger / ExSync/Line Trigger Input"),
              (std::vector<std::string>{"+Downscale", "Source A", "Input Polarity", "Debouncing Time"}));
    EXPECT_EQ(children("Image Trigger / Flash/Image Trigger Input"),
              (std::vector<std::string>{"+Flash", "+Software Trigger", "Source", "Polarity", "Gate Delay",
                                        "Debouncing Time", "Flash Delay->Image Trigger"}));
    EXPECT_EQ(children("Digital I/O"), (std::vector<std::string>{"+Camera", "+GPO", "+GPI", "+Event Source"}));
    // GPO k's source and polarity side by side, then the front outputs and the legacy output.
    const auto gpo = children("Digital I/O/GPO");
    // Eight GPOs give source/polarity pairs at 2k and 2k+1 (GPO 3 at 6 and 7) and fill 0–15. Front
    // GPO 0 takes 16–17, front GPO 1 takes 18–19 and the legacy output takes 20, making 21.
    ASSERT_EQ(gpo.size(), 21u);
    EXPECT_EQ(gpo[6], "GPO 3 Source");
    EXPECT_EQ(gpo[7], "GPO 3 Polarity");
    EXPECT_EQ(gpo[18], "Front GPO 1 Source");
    EXPECT_EQ(gpo[20], "Legacy Digital Output");
    const auto analyzer = children("Signal Analyzer");
    // Analyzer 0 takes the first six entries, so analyzer 1's source is at index 6. The clear
    // action closes the 14-node category at index 13.
    EXPECT_EQ(analyzer[6], "Signal Analyzer 1 Source");
    EXPECT_EQ(analyzer[13], "Signal Analyzer Clear");
    EXPECT_EQ(children("Lookup Table").front(), "+Applet Properties");
    EXPECT_EQ(children("Miscellaneous/Debug"),
              (std::vector<std::string>{"+Input", "+Output", "Debug Source", "Debug Source Name", "Debug Save Config"}));
}

TEST(StorkTree, NodesAreTheRegisteredParametersButTheHostAnsweredOnes) {
    std::set<int32_t> nodeIds;
    std::set<std::string> names;
    // Nodes must map one to one onto registered parameters by id and by name. Non-ReadWrite rows
    // carry exactly access 1, and ReadWrite rows must have bit 2 set.
    for (const TreeRow* row : nodeRows()) {
        ASSERT_NE(row->parameterName, nullptr) << row->displayName;
        EXPECT_TRUE(nodeIds.insert(row->id).second) << row->parameterName;
        EXPECT_TRUE(names.insert(row->parameterName).second) << row->parameterName;
        const SdkParameter* p = parameter(row->id);
        ASSERT_NE(p, nullptr) << row->parameterName;
        EXPECT_STREQ(p->name, row->parameterName);
        EXPECT_TRUE(p->registered) << p->name;
        // A read-only parameter is never offered for writing.
        if (p->access != Access::ReadWrite) {
            EXPECT_EQ(row->access, 1u) << p->name;
        } else {
            EXPECT_NE(row->access & 2u, 0u) << p->name;
        }
    }
    std::set<int32_t> withoutNode;
    for (const auto& p : parameters)
        if (p.registered && !nodeIds.count(p.id)) withoutNode.insert(p.id);
    // The seven registered parameters without a node are the six Access::Host ids from the
    // registry test plus 3070.
    EXPECT_EQ(withoutNode, (std::set<int32_t>{601, 3050, 3060, 3070, 3080, 3090, 5210}));
}

TEST(StorkTree, FieldsFitTheirKind) {
    // Which optional fields are set must agree with the row's kind: entries only on enums, a
    // filter only on strings, an element count only on arrays, and entriesPort1 on none.
    for (const TreeRow* row : nodeRows()) {
        SCOPED_TRACE(row->parameterName);
        const bool isEnum = row->kind == TreeNodeKind::Enum;
        EXPECT_EQ(row->entries != nullptr, isEnum);
        EXPECT_EQ(row->entriesPort1, nullptr);  // both ports list the same values
        EXPECT_EQ(row->filter != nullptr, row->kind == TreeNodeKind::String);
        const bool isArray = row->kind == TreeNodeKind::Int32Array || row->kind == TreeNodeKind::DoubleArray;
        EXPECT_EQ(row->elementCount > 0, isArray);
        EXPECT_TRUE(row->access == 1 || row->access == 3 || row->access == 7) << row->access;
        EXPECT_TRUE(row->level == 1 || row->level == 2);
        EXPECT_EQ(row->exposed, 1u);
        ASSERT_NE(row->unit, nullptr);  // the empty text where none is shown
        // imin and imax are stored as uint64_t for every integer kind. Unsigned kinds compare
        // directly and are capped at the 32-bit maximum. Signed kinds are cast back before
        // comparing, because a negative minimum stored this way exceeds any maximum when read as
        // unsigned.
        if (row->kind == TreeNodeKind::Int32 || row->kind == TreeNodeKind::Int32Array) {
            EXPECT_LE(row->imin, row->imax);
            EXPECT_LE(row->imax, 0xFFFFFFFFu);
        }
        if (row->kind == TreeNodeKind::SignedInt32) {
            EXPECT_LE(static_cast<int32_t>(row->imin), static_cast<int32_t>(row->imax));
        }
        if (row->kind == TreeNodeKind::Int64) {
            EXPECT_LE(static_cast<int64_t>(row->imin), static_cast<int64_t>(row->imax));
        }
        if (row->kind == TreeNodeKind::Double || row->kind == TreeNodeKind::DoubleArray) {
            EXPECT_LE(row->dmin, row->dmax);
            EXPECT_GE(row->dinc, 0.0);
        }
    }
}

// min and max are signed here and cast to uint64_t before comparison, so a negative minimum must
// be stored sign-extended. For example, -1 for FG_DIGIO_OUTPUT must read back as
// 0xFFFFFFFFFFFFFFFF, not 0xFFFFFFFF.
struct IntegerCase {
    const char* name;
    TreeNodeKind kind;
    int64_t min, max;
    uint64_t inc;
};

TEST(StorkTree, IntegerLimitsAtTheEdges) {
    // Dependent limits follow the sizes: FG_YOFFSET's 8388606 is 8388607 − 1 and FG_XOFFSET's
    // 65524 is 65536 − 12, each the largest size less the smallest one. FG_WIDTH and FG_XOFFSET
    // both step by 4.
    const IntegerCase cases[] = {
        // Line-scan heights reach 2^23 - 1 lines.
        {"FG_SENSORHEIGHT", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_HEIGHT", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_YOFFSET", TreeNodeKind::Int32, 0, 8388606, 1},
        {"FG_DEBUGOUTYPOS", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_SENSORWIDTH", TreeNodeKind::Int32, 12, 65536, 1},
        {"FG_WIDTH", TreeNodeKind::Int32, 12, 65536, 4},
        {"FG_XOFFSET", TreeNodeKind::Int32, 0, 65524, 4},
        {"FG_DEBUGOUTXPOS", TreeNodeKind::Int32, 12, 65536, 1},
        {"FG_DIGIO_OUTPUT", TreeNodeKind::SignedInt32, -1, 3, 1},
        {"FG_DIGIO_INPUT", TreeNodeKind::Int32, 0, 4095, 1},
        {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", TreeNodeKind::Int32, 0, 4294967295, 1},
        {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", TreeNodeKind::Int64, -4294967296, 4294967295, 1},
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", TreeNodeKind::Int32, 1, 16777216, 1},
        {"FG_IMGTRIGGERGATEDELAY", TreeNodeKind::Int32, 0, 65535, 1},
        {"FG_STROBEPULSEDELAY", TreeNodeKind::Int32, 0, 65535, 1},
        {"FG_SHAFTENCODER_COMPENSATION_COUNT", TreeNodeKind::Int32, 0, 1048575, 1},
        {"FG_LINE_DOWNSCALE", TreeNodeKind::Int32, 1, 255, 1},
        {"FG_LINE_DOWNSCALEINIT", TreeNodeKind::Int32, 1, 255, 1},
        {"FG_IMG_SELECT_PERIOD", TreeNodeKind::Int32, 1, 256, 1},
        {"FG_CAMERASIMULATOR_WIDTH", TreeNodeKind::Int32, 1, 393264, 1},
        {"FG_CAMERASIMULATOR_ACTIVE", TreeNodeKind::Int32, 1, 2000, 1},
        {"FG_LUT_VALUE_BLUE", TreeNodeKind::Int32Array, 0, 65535, 1},
        {"FG_DEBUGWRITEPIXEL", TreeNodeKind::UInt64, 0, (int64_t{1} << 57) - 1, 1},
        {"FG_SYSTEMMONITOR_FPGA_DNA", TreeNodeKind::UInt64, 0, (int64_t{1} << 57) - 1, 0},
        {"FG_DEBUGOUTPIXEL", TreeNodeKind::Int32, 0, 4294967295, 1},
        {"FG_TIMEOUT", TreeNodeKind::Int32, 2, 2147483646, 1},
        {"FG_LUT_OUT_BITS", TreeNodeKind::Int32, 0, 0, 0},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TreeRow& row = node(c.name);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.imin, static_cast<uint64_t>(c.min));
        EXPECT_EQ(row.imax, static_cast<uint64_t>(c.max));
        EXPECT_EQ(row.iinc, c.inc);
    }
    // The array length is checked on the red table, while the blue entry above covers the element
    // limits.
    EXPECT_EQ(node("FG_LUT_VALUE_RED").elementCount, 16384);
}

struct DoubleCase {
    const char* name;
    double min, max, inc;
};

TEST(StorkTree, DoubleLimits) {
    // step52 is 2^-52, the double epsilon, used as the increment of the freely set doubles. All
    // comparisons are exact, so each literal must equal the stored constant bit for bit.
    const double step52 = 2.220446049250313e-16;
    // The timing limits are whole multiples of the 0.008 step: 0.512 = 64 × 0.008, 1048.568 =
    // 131071 × 0.008, 2097.144 = 262143 × 0.008 and 34359738.36 = 4294967295 × 0.008. The value
    // 4.0 − 1/1024 = 3.9990234375 is exact in binary.
    const DoubleCase cases[] = {
        {"FG_LINEPERIODE", 0.512, 2097.144, 0.008},
        {"FG_LINEEXPOSURE", 0.512, 1048, 0.008},  // not the delay's 1048.568
        {"FG_LINETRIGGERDELAY", 0, 1048.568, 0.008},
        {"FG_LINETRIGGERDEBOUNCING", 0.008, 30, 0.008},
        {"FG_IMGTRIGGERDEBOUNCING", 0.008, 30, 0.008},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", 0.008, 34359738.36, 0.008},
        {"FG_SCALINGFACTOR_GREEN", 0, 4.0 - 1.0 / 1024, 1.0 / 1024},
        {"FG_PROCESSING_GAMMA", -1000, 1000, step52},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 0, 4000, step52},
        {"FG_CAMERASIMULATOR_FRAMERATE", 0.1, 10000000, step52},
        {"FG_SYSTEMMONITOR_FPGA_VCC_INT", -1000, 1000, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", -100000, 100000, 0},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TreeRow& row = node(c.name);
        EXPECT_EQ(row.dmin, c.min);
        EXPECT_EQ(row.dmax, c.max);
        EXPECT_EQ(row.dinc, c.inc);
    }
}

TEST(StorkTree, AccessOfTheSetOnceAndTheDependentNodes) {
    // Read and write without the host flag: geometry, format, the two trigger modes and the
    // integer inputs of the line-scan trigger.
    std::set<std::string> threes;
    // Exactly these 15 nodes have access 3. FieldsFitTheirKind allows only 1, 3 and 7, and
    // writable rows need bit 2, so every other writable node carries 7.
    for (const TreeRow* row : nodeRows())
        if (row->access == 3) threes.insert(row->parameterName);
    EXPECT_EQ(threes, (std::set<std::string>{"FG_VANTAGEPOINT", "FG_SENSORWIDTH", "FG_SENSORHEIGHT", "FG_WIDTH",
                                             "FG_HEIGHT", "FG_XOFFSET", "FG_YOFFSET", "FG_FORMAT",
                                             "FG_LINETRIGGERMODE", "FG_LINE_DOWNSCALE", "FG_LINE_DOWNSCALEINIT",
                                             "FG_IMGTRIGGERMODE", "FG_IMGTRIGGER_ASYNC_HEIGHT",
                                             "FG_IMGTRIGGERGATEDELAY", "FG_STROBEPULSEDELAY"}));
    // These three nodes sit at level 2; FieldsFitTheirKind limits every node to level 1 or 2.
    EXPECT_EQ(node("FG_LINEEXPOSURE").level, 2u);
    EXPECT_EQ(node("FG_LINETRIGGERDELAY").level, 2u);
    EXPECT_EQ(node("FG_DEBUGOUTPIXEL").level, 2u);
}

TEST(StorkTree, TextsAreSingleByte) {
    std::vector<std::string> microUnits;
    for (const TreeRow* row : nodeRows()) {
        EXPECT_TRUE(isAscii(row->displayName)) << row->parameterName;
        // The unit must equal micro byte for byte; every other unit, and every display name, must
        // be plain ASCII.
        if (std::strcmp(row->unit, micro) == 0) {
            microUnits.push_back(row->parameterName);
        } else {
            EXPECT_TRUE(isAscii(row->unit)) << row->parameterName;
        }
    }
    // Debouncing, line timing, analyzer periods; and, as the host shows them, the pulse counts.
    EXPECT_EQ(microUnits.size(), 14u);
    EXPECT_STREQ(node("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE").unit, micro);
    EXPECT_STREQ(node("FG_SIGNAL_ANALYZER_1_PULSE_COUNT").unit, micro);
    EXPECT_STREQ(node("FG_IMGTRIGGER_ASYNC_HEIGHT").unit, "lines");
    EXPECT_STREQ(node("FG_FILLLEVEL").unit, "%");
    EXPECT_STREQ(node("FG_SYSTEMMONITOR_FPGA_VCC_BRAM").displayName, "FGPA Vcc BRAM");
    EXPECT_STREQ(node("FG_SYSTEMMONITOR_FPGA_DNA").displayName, "FPGA DNA");
    EXPECT_STREQ(node("FG_LUT_SAVE_FILE").filter, "*.lut");
    EXPECT_STREQ(node("FG_HAP_FILE").filter, "*.hap");
    EXPECT_STREQ(node("FG_DEBUGSAVECONFIG").filter, "*.mcf");
    EXPECT_STREQ(node("FG_APPLET_ID").filter, "");
}

TEST(StorkTree, EnumerationsListTheirArrays) {
    // Entry values are compared in list order. The image trigger list is the line trigger list
    // with -1 appended.
    EXPECT_EQ(values(*node("FG_IMGTRIGGERINSRC").entries),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, -1}));
    EXPECT_EQ(values(*node("FG_LINETRIGGERINSRC").entries),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19}));
    // This is pointer equality: the shaft encoder and line trigger nodes share one EntryList
    // object, not two equal ones.
    EXPECT_EQ(node("FG_SHAFTENCODERINSRC").entries, node("FG_LINETRIGGERINSRC").entries);
    EXPECT_EQ(values(*node("FG_LINETRIGGERMODE").entries), (std::vector<int32_t>{1, 2, 6, 5}));
    EXPECT_EQ(values(*node("FG_IMGTRIGGERMODE").entries), (std::vector<int32_t>{0, 2, 8, 5, 6}));
    EXPECT_EQ(values(*node("FG_PIXELFORMAT").entries), (std::vector<int32_t>{1025, 1026, 1027, 1028, 1029}));
    EXPECT_EQ(values(*node("FG_BITALIGNMENT").entries), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(values(*node("FG_FORMAT").entries), (std::vector<int32_t>{2, 5, 7, 9, 6}));
    // Each action node points at the shared applyList.
    for (const char* action : {"FG_SENDSOFTWARETRIGGER", "FG_SIGNAL_ANALYZER_CLEAR", "FG_DEBUGINSERT"})
        EXPECT_EQ(node(action).entries, &applyList) << action;
    // "Low Active" means 1 for an input and 0 for an output level.
    EXPECT_STREQ(node("FG_LINETRIGGERINPOLARITY").entries->entries[0].displayName, "Low Active");
    EXPECT_EQ(node("FG_LINETRIGGERINPOLARITY").entries->entries[0].value, 1);
    EXPECT_STREQ(node("FG_EXSYNCPOLARITY").entries->entries[0].displayName, "Low Active");
    EXPECT_EQ(node("FG_EXSYNCPOLARITY").entries->entries[0].value, 0);

    // Output selectors take the 24 output sources, analyzers and custom events 32.
    int outputs = 0, analyzers = 0, levels = 0;
    // Lists are recognized by address, so a node pointing to a copy of signalSourceList would not
    // be counted.
    for (const TreeRow* row : nodeRows()) {
        const std::string name = row->parameterName;
        if (row->entries == &signalSourceList) {
            ++outputs;
            EXPECT_TRUE(name.ends_with("_SOURCE")) << name;
        }
        if (row->entries == &analyzerSignalSourceList) {
            ++analyzers;
            EXPECT_TRUE(name.ends_with("_SOURCE")) << name;
        }
        if (row->entries == &lowHighList) ++levels;
    }
    EXPECT_EQ(outputs, 11);
    EXPECT_EQ(analyzers, 4);
    EXPECT_EQ(levels, 18);
}

TEST(StorkEntryLists, AnalyzerSourcesAreTheOutputSourcesPlusTheTransferSignals) {
    ASSERT_EQ(signalSourceList.entries.size(), 24u);
    ASSERT_EQ(analyzerSignalSourceList.entries.size(), 32u);
    std::vector<int32_t> extra;
    // next walks signalSourceList while the analyzer list is scanned; an entry matching the value
    // at next consumes it, and anything else is extra. next reaching 24 proves all output sources
    // appear in the same relative order, and the 32 − 24 = 8 extras must be exactly the listed
    // values.
    size_t next = 0;
    for (const EnumEntry& e : analyzerSignalSourceList.entries) {
        if (next < signalSourceList.entries.size() && e.value == signalSourceList.entries[next].value) {
            EXPECT_STREQ(e.displayName, signalSourceList.entries[next].displayName);
            ++next;
        } else {
            extra.push_back(e.value);
        }
    }
    EXPECT_EQ(next, 24u);  // in the same relative order
    EXPECT_EQ(extra, (std::vector<int32_t>{2100, 2101, 2102, 2103, 2110, 2111, 2112, 2113}));
    EXPECT_EQ(imageTriggerInputSourceList.entries.size(), triggerInputSourceList.entries.size() + 1);
    // TRGINSOFTWARE is the appended last entry; the symbol cases below require its value to be -1,
    // the extra value of the image trigger list.
    EXPECT_STREQ(imageTriggerInputSourceList.entries.back().symbolName, "TRGINSOFTWARE");
}

TEST(StorkEntryLists, CountsArraysRecordsAndSymbols) {
    std::set<const EnumEntry*> arrays;
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
    for (const EntryList& list : entryLists) {
        // data() addresses identify backing arrays, so 26 distinct addresses for 26 lists means no
        // two lists share one.
        arrays.insert(list.entries.data());
        for (const EnumEntry& e : list.entries) {
            ++records;
            ASSERT_NE(e.displayName, nullptr);
            ASSERT_NE(e.symbolName, nullptr);
            EXPECT_TRUE(isAscii(e.displayName)) << e.symbolName;
            EXPECT_LT(std::strlen(e.displayName), 256u);
            // emplace keeps the first value for a symbol and returns the existing entry on a
            // repeat, so a symbol listed again with another value fails. The 142 records reduce to
            // 104 distinct symbols.
            auto [it, added] = symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName << " differs between lists";
        }
    }
    EXPECT_EQ(entryLists.size(), 26u);
    EXPECT_EQ(arrays.size(), 26u);
    EXPECT_EQ(records, 142u);
    // Info's constant-name table: one entry per symbol.
    EXPECT_EQ(symbols.size(), 104u);
    struct Case {
        const char* symbol;
        int32_t value;
    };
    // Distinct symbols may share a value, as ASYNC_GATED_MULTIFRAME and GRABBER_CONTROLLED_GATED
    // both give 6; uniqueness is by name only.
    for (const Case& c : {Case{"TRGINSOFTWARE", -1}, {"FG_SIGNAL_CAM1_FRAME_END", 2113}, {"FG_SIGNAL_GPI_7", 1071},
                          Case{"FG_SIGNAL_FRONT_GPI_0", 1081}, {"HIGH_ON_ZERO_LOW", 1}, {"FG_LOW", 0},
                          Case{"ASYNC_GATED_MULTIFRAME", 6}, {"GRABBER_CONTROLLED_GATED", 6}, {"FILTER_X4", 3},
                          Case{"RGB16", 1029}, {"FG_YES", 1}}) {
        ASSERT_TRUE(symbols.count(c.symbol)) << c.symbol;
        EXPECT_EQ(symbols.at(c.symbol), c.value) << c.symbol;
    }
}

TEST(StorkEntryLists, EveryListServesANode) {
    std::set<const EntryList*> used;
    for (const TreeRow* row : nodeRows())
        if (row->entries) used.insert(row->entries);
    for (const EntryList& list : entryLists) {
        bool found = false;
        // A list counts as served when some node's list has the same backing array. Since the
        // arrays are all distinct, this matches each list to its own object.
        for (const EntryList* u : used) found = found || u->entries.data() == list.entries.data();
        EXPECT_TRUE(found) << list.name;
    }
    // 26 distinct lists in use among node rows means every list in entryLists is reached.
    EXPECT_EQ(used.size(), 26u);
}

TEST(StorkStartValues, FitTheirNodes) {
    // Constructor values and defaults must be values the node offers.
    auto fits = [](const TreeRow& row, double value) {
        // Enums need an exact entry value, unsigned integers need a value in range and on the
        // step, signed integers and doubles need only the range, and other kinds pass unchecked.
        switch (row.kind) {
        case TreeNodeKind::Enum:
            for (const EnumEntry& e : row.entries->entries)
                if (e.value == value) return true;
            return false;
        case TreeNodeKind::Int32:
        case TreeNodeKind::UInt64:
            // An iinc of 0 or 1 skips the modulo, which also avoids dividing by zero for a step of
            // 0. With FG_WIDTH's step of 4, 1026 fails because 1026 % 4 is 2.
            return value >= static_cast<double>(row.imin) && value <= static_cast<double>(row.imax) &&
                   (row.iinc <= 1 || static_cast<uint64_t>(value) % row.iinc == 0);
        case TreeNodeKind::SignedInt32:
            return value >= static_cast<int32_t>(row.imin) && value <= static_cast<int32_t>(row.imax);
        case TreeNodeKind::Double:
            return value >= row.dmin && value <= row.dmax;
        default:
            return true;
        }
    };
    for (const SdkParameter& p : parameters) {
        // Only settable scalar parameters are checked. Read-only and host parameters are skipped,
        // as are the text and field forms.
        if (p.access != Access::ReadWrite || p.form == ValueForm::Text || p.form == ValueForm::Field) continue;
        EXPECT_TRUE(fits(node(p.name), p.initial)) << p.name << " starts at " << p.initial;
    }
    // Defaults of both processes are checked, so process 1's 2010 must also be an offered camera
    // trigger source.
    for (const DefaultValue& d : defaults) {
        const SdkParameter* p = parameter(d.id);
        ASSERT_NE(p, nullptr) << d.id;
        // Text defaults carry no number to fit.
        if (p->form == ValueForm::Text) continue;
        EXPECT_TRUE(fits(node(p->name), d.value)) << p->name << " defaults to " << d.value;
    }
}
