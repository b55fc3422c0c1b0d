// egret's parameter-information rows, entry lists and configuration lists, checked
// against their own counts, the edge values the host relies on, and each other.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "EgretEntryLists.h"
#include "EgretTables.h"

using namespace korv::egret;
using korv::applet::TreeNodeKind;
using korv::applet::TreeRow;

namespace {

// Joins a row's path and display name with "/" into the key a category is known by, which is what
// its child rows carry in their path field; a top-level row (empty path) gives just its name, and
// a row at path "Trigger" named "Sequencer" gives "Trigger/Sequencer". Dereferences path, so it
// needs a non-null path.
std::string fullPath(const TreeRow& row) {
    return *row.path ? std::string(row.path) + "/" + row.displayName : std::string(row.displayName);
}

// Every non-category row in table order, as pointers into the static tree; the tests use it for
// node counts and for id and list checks.
std::vector<const TreeRow*> nodeRows() {
    std::vector<const TreeRow*> nodes;
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category) nodes.push_back(&row);
    return nodes;
}

// Linear search for the first node row whose parameter name matches; on a miss it records a
// non-fatal gtest failure and returns a static empty category row, so the calling test goes on and
// reports the missing name once.
const TreeRow& node(const char* parameterName) {
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category && std::strcmp(row.parameterName, parameterName) == 0) return row;
    ADD_FAILURE() << "no node " << parameterName;
    static const TreeRow none{.kind = TreeNodeKind::Category, .path = "", .displayName = ""};
    return none;
}

// Keeps entry order, so comparing the result to an expected vector checks both the values and the
// order they are offered in.
std::vector<int32_t> values(const EntryList& list) {
    std::vector<int32_t> v;
    for (const EnumEntry& e : list.entries) v.push_back(e.value);
    return v;
}

// Children of a category (by full path) in creation order: display names, categories marked "+".
std::vector<std::string> children(const std::string& path) {
    std::vector<std::string> out;
    // The path must equal the full path exactly, so only direct children are listed, never
    // grandchildren; the std::string comparison compares text, not pointers.
    for (const TreeRow& row : tree)
        if (row.path == path) out.push_back((row.kind == TreeNodeKind::Category ? "+" : "") + std::string(row.displayName));
    return out;
}

// A repeated id keeps the last parameter row, because the map slot is overwritten.
std::map<int32_t, const SdkParameter*> registry() {
    std::map<int32_t, const SdkParameter*> rows;
    for (const SdkParameter& p : parameters) rows[p.id] = &p;
    return rows;
}

// True as soon as any entry carries the value; an empty list gives false.
bool lists(const EntryList& list, int32_t value) {
    for (const EnumEntry& e : list.entries)
        if (e.value == value) return true;
    return false;
}

}  // namespace

TEST(EgretTree, EveryRowHangsUnderACategoryCreatedBeforeIt) {
    // Seeded with the empty path so top-level rows pass the lookup; categories are added as they
    // are met, so a row whose category comes later in the table fails, which is the "created
    // before" order.
    std::set<std::string> categories{""};
    size_t topLevel = 0;
    for (const TreeRow& row : tree) {
        // Fatal checks, because fullPath and the set lookups below need non-null strings.
        ASSERT_NE(row.path, nullptr);
        ASSERT_NE(row.displayName, nullptr);
        EXPECT_TRUE(categories.count(row.path)) << row.displayName << " under unknown " << row.path;
        if (row.kind == TreeNodeKind::Category) {
            // insert reports false on a second category with the same full path.
            EXPECT_TRUE(categories.insert(fullPath(row)).second) << "duplicate category " << fullPath(row);
            // The bool adds 0 or 1, counting categories whose own path is empty.
            topLevel += *row.path == '\0';
        } else {
            // Only categories may sit at the top level.
            EXPECT_STRNE(row.path, "") << row.displayName << " at top level";
        }
    }
    EXPECT_EQ(categories.size(), 31u);  // 30 categories and the top level
    EXPECT_EQ(topLevel, 12u);
    // 155 nodes plus the 30 categories give the 185 rows below.
    EXPECT_EQ(nodeRows().size(), 155u);
    EXPECT_EQ(tree.size(), 185u);
}

TEST(EgretTree, CategoriesInOrder) {
    // Order comes from the table, and "+" marks a category, so a category moved or turned into a
    // node fails here.
    EXPECT_EQ(children(""),
              (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Trigger", "+Overflow",
                                        "+Image Selector", "+White Balance", "+Lookup Table", "+Processing",
                                        "+Output Format", "+Camera Simulator", "+Miscellaneous"}));
    // Sub-categories come first, then the three nodes that hang directly under Trigger.
    EXPECT_EQ(children("Trigger"),
              (std::vector<std::string>{"+Trigger Input", "+Sequencer", "+Queue", "+Pulse Form Generator 0",
                                        "+Pulse Form Generator 1", "+Pulse Form Generator 2", "+Pulse Form Generator 3",
                                        "+Camera Out Signal Mapping", "+Digital Output", "+Output Event",
                                        "Area Trigger Mode", "Trigger State", "Frames/Sec"}));
    EXPECT_EQ(children("Trigger/Trigger Input"),
              (std::vector<std::string>{"+External", "+Software Trigger", "+Statistics"}));
    // Only the first child is pinned: the statistics sub-category leads the ten output nodes.
    EXPECT_EQ(children("Trigger/Digital Output").front(), "+Statistics");
    EXPECT_EQ(children("Miscellaneous/Debug"),
              (std::vector<std::string>{"+Input", "+Output", "Debug Source", "Debug Source Name", "Debug Save Config"}));
    // The lookup-table switch stands between the properties and the type.
    EXPECT_EQ(children("Lookup Table"),
              (std::vector<std::string>{"+Applet Properties", "Enabled", "Type", "Red LUT Values", "Green LUT Values",
                                        "Blue LUT Values", "Load File", "Save File"}));
    // Red, Blue, Green rather than red, green, blue; the configuration-key test below pins the
    // same order by id.
    EXPECT_EQ(children("White Balance"), (std::vector<std::string>{"Red Gain", "Blue Gain", "Green Gain"}));
}

TEST(EgretTree, NodesPerCategory) {
    // Summed, these counts give 155, the node total from the first test; the 30 keys are the 30
    // categories.
    const std::map<std::string, size_t> expected{
        {"CoaXPress", 2},
        {"Sensor Geometry", 3},
        {"ROI", 4},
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
        // operator[] inserts a zero count, so a category without direct nodes still appears
        // (Trigger Input expects 0), and a node under a path that is not a category adds an
        // unexpected key.
        if (row.kind == TreeNodeKind::Category)
            actual[fullPath(row)];
        else
            ++actual[row.path];
    }
    EXPECT_EQ(actual, expected);
}

TEST(EgretTree, FieldsFitTheirKind) {
    // These geometry parameters alone must carry access 3.
    const std::set<std::string> setOnceGeometry{"FG_SENSORWIDTH", "FG_SENSORHEIGHT", "FG_VANTAGEPOINT", "FG_WIDTH",
                                                "FG_HEIGHT",      "FG_XOFFSET",      "FG_YOFFSET",      "FG_FORMAT"};
    std::set<int32_t> ids;
    for (const TreeRow* row : nodeRows()) {
        SCOPED_TRACE(row->parameterName);
        // Node ids must be unique across the whole tree.
        EXPECT_TRUE(ids.insert(row->id).second);
        const bool isEnum = row->kind == TreeNodeKind::Enum;
        // An entry list exactly when the node is an enumeration.
        EXPECT_EQ(row->entries != nullptr, isEnum);
        // Only the area trigger mode has a separate list for port 1.
        EXPECT_EQ(row->entriesPort1 != nullptr, std::strcmp(row->parameterName, "FG_AREATRIGGERMODE") == 0);
        // A file filter exactly on string nodes; it may be empty text, as for the debug source
        // name.
        EXPECT_EQ(row->filter != nullptr, row->kind == TreeNodeKind::String);
        const bool isArray = row->kind == TreeNodeKind::Int32Array || row->kind == TreeNodeKind::DoubleArray;
        // A positive element count marks exactly the two array kinds.
        EXPECT_EQ(row->elementCount > 0, isArray);
        if (setOnceGeometry.count(row->parameterName)) {
            EXPECT_EQ(row->access, 3u);
        } else {
            // Access 1 is the value the consistency test below pairs with parameters that are not
            // ReadWrite.
            EXPECT_TRUE(row->access == 1 || row->access == 7) << row->access;
        }
        EXPECT_TRUE(row->level == 1 || row->level == 2);
        EXPECT_EQ(row->exposed, 1u);
        // Fatal, since later tests compare the unit text directly.
        ASSERT_NE(row->unit, nullptr);  // the empty text where none is shown
        if (row->kind == TreeNodeKind::Int32 || row->kind == TreeNodeKind::Int32Array) {
            EXPECT_LE(row->imin, row->imax);
            // Integer bounds must fit in 32 bits even though the field holds up to the 57-bit
            // values of the UInt64 rows.
            EXPECT_LE(row->imax, 0xFFFFFFFFu);
        }
        if (row->kind == TreeNodeKind::Double || row->kind == TreeNodeKind::DoubleArray) {
            EXPECT_LE(row->dmin, row->dmax);
            // A step of zero is allowed.
            EXPECT_GE(row->dinc, 0.0);
        }
    }
}

// Expected kind and integer limits of one named node; the limits are unsigned 64-bit, so a 32-bit
// pattern such as -2 is written as 4294967294.
struct IntegerCase {
    const char* name;
    TreeNodeKind kind;
    uint64_t min, max, inc;
};

TEST(EgretTree, IntegerLimitsAtTheEdges) {
    // The x-offset maximum 65524 is the sensor width maximum 65536 minus the minimum width 12, and
    // the y-offset maximum 65534 is 65535 minus the minimum height 1; width and x offset both step
    // by 4.
    const IntegerCase cases[] = {
        {"FG_SENSORWIDTH", TreeNodeKind::Int32, 12, 65536, 1},
        {"FG_SENSORHEIGHT", TreeNodeKind::Int32, 1, 65535, 1},
        {"FG_WIDTH", TreeNodeKind::Int32, 12, 65536, 4},
        {"FG_HEIGHT", TreeNodeKind::Int32, 1, 65535, 1},
        {"FG_XOFFSET", TreeNodeKind::Int32, 0, 65524, 4},
        {"FG_YOFFSET", TreeNodeKind::Int32, 0, 65534, 1},
        {"FG_DEBUGOUTXPOS", TreeNodeKind::Int32, 12, 65536, 1},
        {"FG_DEBUGOUTYPOS", TreeNodeKind::Int32, 1, 65535, 1},
        {"FG_CAMERASIMULATOR_WIDTH", TreeNodeKind::Int32, 1, 393264, 1},
        {"FG_CAMERASIMULATOR_LINE_GAP", TreeNodeKind::Int32, 0, 393264, 1},
        {"FG_CAMERASIMULATOR_HEIGHT", TreeNodeKind::Int32, 1, 65536, 1},
        {"FG_CAMERASIMULATOR_ACTIVE", TreeNodeKind::Int32, 1, 2000, 1},
        {"FG_CAMERASIMULATOR_PASSIVE", TreeNodeKind::Int32, 1, 2000, 1},
        {"FG_CUSTOM_BIT_SHIFT_RIGHT", TreeNodeKind::Int32, 0, 15, 1},
        {"FG_DEBUGWRITEPIXEL", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 1},
        {"FG_SYSTEMMONITOR_FPGA_DNA", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 0},
        {"FG_TRIGGERIN_DOWNSCALE_PHASE", TreeNodeKind::Int32, 0, 4294967294u, 1},  // -2 as 32 bits
        {"FG_DEBUGOUTPIXEL", TreeNodeKind::Int32, 0, 0xFFFFFFFFu, 1},
        {"FG_TIMEOUT", TreeNodeKind::Int32, 2, 2147483646u, 1},
        {"FG_LUT_IN_BITS", TreeNodeKind::Int32, 0, 0, 0},
        {"FG_LUT_OUT_BITS", TreeNodeKind::Int32, 0, 0, 0},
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
    // Steps other than 0 and 1 only where the region is stepped.
    for (const TreeRow* row : nodeRows()) {
        // Arrays are skipped; only scalar integer kinds are held to steps of 0 or 1.
        if (row->kind != TreeNodeKind::Int32 && row->kind != TreeNodeKind::UInt64) continue;
        const bool stepped = !std::strcmp(row->parameterName, "FG_WIDTH") || !std::strcmp(row->parameterName, "FG_XOFFSET");
        if (!stepped) {
            EXPECT_LE(row->iinc, 1u) << row->parameterName;
        }
    }
}

TEST(EgretTree, DoublesArraysAndStrings) {
    const TreeRow& fps = node("FG_TRIGGER_FRAMESPERSECOND");
    // Exact equality on doubles, so the table must hold these values bit for bit.
    EXPECT_EQ(fps.dmin, 0.0291038304567337);
    EXPECT_EQ(fps.dmax, 12500000.0);
    EXPECT_EQ(fps.dinc, 2.220446049250313e-16);
    for (const char* gain : {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN"}) {
        // 4 - 1/1024 is 3.9990234375 and the step is 1/1024; both are exact binary fractions, so
        // EXPECT_EQ compares them without rounding.
        EXPECT_EQ(node(gain).dmax, 4.0 - 1.0 / 1024) << gain;
        EXPECT_EQ(node(gain).dinc, 1.0 / 1024) << gain;
    }
    EXPECT_EQ(node("FG_CAMERASIMULATOR_PIXEL_FREQUENCY").dmax, 4000.0);
    EXPECT_EQ(node("FG_PROCESSING_OFFSET").dmin, -1.0);
    EXPECT_EQ(node("FG_PROCESSING_GAMMA").dmin, -1000.0);
    for (const char* lut : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"}) {
        const TreeRow& row = node(lut);
        EXPECT_EQ(row.kind, TreeNodeKind::Int32Array) << lut;
        // Each colour table carries 16384 values, each from 0 to 65535.
        EXPECT_EQ(row.elementCount, 16384) << lut;
        EXPECT_EQ(row.imax, 65535u) << lut;  // 16 output bits
        EXPECT_EQ(row.iinc, 1u) << lut;
    }
    EXPECT_EQ(node("FG_SYSTEMMONITOR_CHANNEL_VOLTAGE").kind, TreeNodeKind::DoubleArray);
    EXPECT_EQ(node("FG_SYSTEMMONITOR_CHANNEL_STATE").kind, TreeNodeKind::Int32Array);
    EXPECT_EQ(node("FG_SYSTEMMONITOR_CHANNEL_STATE").imax, 100000u);
    EXPECT_STREQ(node("FG_LUT_CUSTOM_FILE").filter, "*.lut");
    EXPECT_STREQ(node("FG_DEBUGSAVECONFIG").filter, "*.mcf");
    EXPECT_STREQ(node("FG_HAP_FILE").filter, "*.hap");
    EXPECT_STREQ(node("FG_DEBUGSOURCENAME").filter, "");
    // The unit is compared as the single byte 0xB5 followed by "s", not as a multi-byte UTF-8
    // sequence.
    const char micro[] = {static_cast<char>(0xB5), 's', 0};
    EXPECT_STREQ(node("FG_TRIGGER_PULSEFORMGEN3_DELAY").unit, micro);
    EXPECT_STREQ(node("FG_SYSTEMMONITOR_FPGA_VCC_BRAM").displayName, "FGPA Vcc BRAM");
}

TEST(EgretTree, EnumerationsListTheirArrays) {
    // values() keeps order, so each expectation fixes the order of the choices as well as the set.
    EXPECT_EQ(values(*node("FG_PIXELFORMAT").entries), (std::vector<int32_t>{1025, 1026, 1027, 1028, 1029}));
    EXPECT_EQ(values(*node("FG_FORMAT").entries), (std::vector<int32_t>{2, 5, 7, 9, 6}));
    EXPECT_EQ(values(*node("FG_LUT_ENABLE").entries), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(values(*node("FG_LUT_TYPE").entries), (std::vector<int32_t>{3, 0}));
    const TreeRow& mode = node("FG_AREATRIGGERMODE");
    EXPECT_EQ(values(*mode.entries), (std::vector<int32_t>{1, 2, 4}));
    // The port-1 list is the port-0 list with value 3 appended.
    EXPECT_EQ(values(*mode.entriesPort1), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_EQ(values(*node("FG_TRIGGERIN_SRC").entries), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19}));
    // Compared by address: these nodes must use the shared list object itself, not a copy.
    EXPECT_EQ(node("FG_TRIGGERIN_STATS_POLARITY").entries, &activeLevelList);
    EXPECT_EQ(node("FG_DEBUGWRITEFLAG").entries, &writeFlagList);

    int outputNodes = 0;
    // Counts nodes that point at the shared output-source list; the bool adds 0 or 1.
    for (const TreeRow* row : nodeRows()) outputNodes += row->entries == &outputSourceList;
    EXPECT_EQ(outputNodes, 19);
    const auto& outputs = outputSourceList.entries;
    // Fatal, because the checks below index up to position 27 and the back.
    ASSERT_EQ(outputs.size(), 50u);
    EXPECT_STREQ(outputs.front().displayName, "Vcc");
    EXPECT_EQ(outputs[10].value, 54);  // Cam B Pulse Generator 0
    EXPECT_STREQ(outputs[27].displayName, "Not Bypass GPI 4 (not available on Tessel)");
    EXPECT_STREQ(outputs.back().symbolName, "NOT_PULSEGEN3");
    EXPECT_EQ(outputs.back().value, 9);
}

// Info 4352 answers from these lists: 171 pairs over 114 symbols.
TEST(EgretEntryLists, CountsArraysRecordsAndSymbols) {
    // Keyed by the array's data pointer, so two list objects over the same array count once: 24
    // lists but 23 arrays, since the output-source table is listed twice.
    std::set<const EnumEntry*> arrays;
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
    for (const EntryList& list : entryLists) {
        arrays.insert(list.entries.data());
        for (const EnumEntry& e : list.entries) {
            ++records;
            ASSERT_NE(e.displayName, nullptr);
            ASSERT_NE(e.symbolName, nullptr);
            // Display names must stay below 256 characters.
            EXPECT_LT(std::strlen(e.displayName), 256u) << e.symbolName;
            // emplace keeps the first value seen for a symbol, so the next check fails when
            // another list gives the same symbol a different value.
            auto [it, added] = symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName << " differs between lists";
        }
    }
    EXPECT_EQ(entryLists.size(), 24u);
    EXPECT_EQ(arrays.size(), 23u);
    EXPECT_EQ(records, 171u);
    EXPECT_EQ(symbols.size(), 114u);
    struct Case {
        const char* symbol;
        int32_t value;
    };
    const Case cases[] = {{"FG_COL48", 6},  {"RGB12", 1027},         {"ATM_SYNCHRONIZED", 3}, {"FG_ENDOFFRAME", 1},
                          {"LOW_ACTIVE", 1}, {"TRGINSRC_FRONT_GPI_3", 19}, {"CAM_B_NOT_PULSEGEN2", 66},
                          {"LUT_TYPE_PROCESSING", 3}, {"RISING_EDGE_TRIGGERS_LINE", 8}};
    for (const Case& c : cases) {
        ASSERT_TRUE(symbols.count(c.symbol)) << c.symbol;
        EXPECT_EQ(symbols.at(c.symbol), c.value) << c.symbol;
    }
    // This pixel-format symbol must not be offered by any list.
    EXPECT_FALSE(symbols.count("BayerGR8"));
    // Collects the distinct list objects nodes point at, and requires each to cover an array from
    // entryLists.
    std::set<const EntryList*> used;
    for (const TreeRow* row : nodeRows())
        for (const EntryList* list : {row->entries, row->entriesPort1})
            if (list) {
                used.insert(list);
                EXPECT_TRUE(arrays.count(list->entries.data())) << row->parameterName;
            }
    EXPECT_EQ(used.size(), 23u);  // every array serves at least one node
}

TEST(EgretEntryLists, OrderAndNames) {
    std::vector<std::string> names;
    // The output-source table appears twice, which is why lists outnumber arrays by one.
    for (const EntryList& list : entryLists) names.push_back(list.name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "yesNoEntries", "onOffEntries", "applyEntries", "rgbPixelFormatEntries",
                         "cxpTriggerPacketModeEntries", "vantagePointEntries", "triggerInputSourceEntries",
                         "activeLevelEntries", "busyFlagEntries", "pulseGeneratorEntries", "areaTriggerModeEntries",
                         "areaTriggerModeSyncEntries", "triggerStateEntries", "lutImplementationEntries",
                         "lutTypeEntries", "colourFormatEntries", "bitAlignmentEntries", "imageSourceEntries",
                         "simulatorPatternEntries", "simulatorSpeedModeEntries", "simulatorTriggerModeEntries",
                         "writeFlagEntries", "outputSourceTable", "outputSourceTable"}));
}

TEST(EgretConsistency, TreeNodesBelongToRegisteredParameters) {
    const auto rows = registry();
    std::set<int32_t> withNode;
    for (const TreeRow* row : nodeRows()) {
        // Fatal, because the next line reads the parameter through at().
        ASSERT_EQ(rows.count(row->id), 1u) << row->parameterName;
        const SdkParameter& p = *rows.at(row->id);
        EXPECT_STREQ(p.name, row->parameterName);
        withNode.insert(row->id);
        // A node offered as writable belongs to a settable parameter, and back.
        EXPECT_EQ(row->access != 1, p.access == Access::ReadWrite) << p.name;
        // The value a settable enumeration starts with is one it lists.
        if (row->kind == TreeNodeKind::Enum && p.access == Access::ReadWrite) {
            // The parameter's initial value is narrowed to 32 bits before it is looked up in the
            // node's list.
            EXPECT_TRUE(lists(*row->entries, static_cast<int32_t>(p.initial))) << p.name;
        }
    }
    for (const auto& [id, p] : rows) {
        // Unregistered parameters, host-access parameters and id 3070 must have no node; every
        // other parameter must have exactly one.
        const bool answeredElsewhere = !p->registered || p->access == Access::Host || id == 3070;
        EXPECT_EQ(withNode.count(id), answeredElsewhere ? 0u : 1u) << p->name;
    }
}

TEST(EgretConsistency, ConfigurationKeys) {
    const auto rows = registry();
    std::set<int32_t> seen;
    size_t pass1 = 0, pass2 = 0;
    std::map<ConfigValueType, size_t> kinds;
    for (const ConfigKey& key : configKeys) {
        ASSERT_EQ(rows.count(key.id), 1u) << key.id;
        const SdkParameter& p = *rows.at(key.id);
        // A configuration key may appear only once.
        EXPECT_TRUE(seen.insert(key.id).second) << p.name;
        ++kinds[key.type];
        pass1 += key.pass1;
        pass2 += key.pass2;
        // The stored value type must match the parameter's form; Int accepts both signed and
        // unsigned 32-bit forms.
        switch (key.type) {
        case ConfigValueType::Int:
            EXPECT_TRUE(p.form == ValueForm::Int32 || p.form == ValueForm::UInt32) << p.name;
            break;
        case ConfigValueType::Double: EXPECT_EQ(p.form, ValueForm::Double) << p.name; break;
        case ConfigValueType::Text: EXPECT_EQ(p.form, ValueForm::Text) << p.name; break;
        case ConfigValueType::Int64: EXPECT_EQ(p.form, ValueForm::Int64) << p.name; break;
        }
        // A key used in either pass must be settable.
        if (key.pass1 || key.pass2) {
            EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        }
    }
    EXPECT_EQ(configKeys.size(), 95u);
    EXPECT_EQ(pass1, 88u);
    EXPECT_EQ(pass2, 78u);
    // 74 Int, 2 Text and 19 Double keys make all 95, so no Int64 key is expected.
    EXPECT_EQ(kinds[ConfigValueType::Int], 74u);
    EXPECT_EQ(kinds[ConfigValueType::Text], 2u);
    EXPECT_EQ(kinds[ConfigValueType::Double], 19u);

    // Returns the size when the id is absent, so the adjacency checks fail on a missing id and the
    // ASSERT below stops before indexing.
    auto indexOf = [](int32_t id) {
        for (size_t i = 0; i < configKeys.size(); ++i)
            if (configKeys[i].id == id) return i;
        return configKeys.size();
    };
    // The LUT type must follow the LUT enable directly, at positions 34 and 35.
    EXPECT_EQ(indexOf(12030) + 1, indexOf(110017));  // FG_LUT_ENABLE right before FG_LUT_TYPE
    EXPECT_EQ(indexOf(12030), 34u);
    EXPECT_LT(indexOf(13000), indexOf(13010));  // red, blue, green
    EXPECT_LT(indexOf(13010), indexOf(13030));
    struct Case {
        int32_t id;
        bool pass1, pass2;
    };
    const Case marks[] = {
        {900001, false, false},  // FG_DEBUGSOURCE: saved only
        {30101, false, false},   // FG_CAMERASIMULATOR_ACTIVE: saved only
        {30102, true, false},    // FG_CAMERASIMULATOR_WIDTH: cached only
        {300000, true, false},   // FG_LUT_CUSTOM_FILE: cached only
        {300005, true, false},   // FG_PROCESSING_INVERT: cached only
        {300200, false, true},   // FG_AREATRIGGERMODE: set only
        {300201, false, true},   // FG_TRIGGERSTATE: set only
        {12030, true, true},     // FG_LUT_ENABLE
        {900000, true, true},    // FG_DEBUGFILE
    };
    for (const Case& c : marks) {
        // Fatal, since the next two lines index configKeys with this position.
        ASSERT_LT(indexOf(c.id), configKeys.size()) << c.id;
        EXPECT_EQ(configKeys[indexOf(c.id)].pass1, c.pass1) << c.id;
        EXPECT_EQ(configKeys[indexOf(c.id)].pass2, c.pass2) << c.id;
    }
    // The list is bounded by ids 600 and 300242.
    EXPECT_EQ(configKeys.front().id, 600);
    EXPECT_EQ(configKeys.back().id, 300242);
}

TEST(EgretConsistency, Defaults) {
    const auto rows = registry();
    std::map<int32_t, const TreeRow*> nodes;
    // Node lookup by id for the enumeration check below.
    for (const TreeRow* row : nodeRows()) nodes[row->id] = row;
    std::set<int32_t> seen;
    for (const DefaultValue& d : defaults) {
        ASSERT_EQ(rows.count(d.id), 1u) << d.id;
        const SdkParameter& p = *rows.at(d.id);
        EXPECT_TRUE(seen.insert(d.id).second) << p.name;
        EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        // Each default applies to process -1.
        EXPECT_EQ(d.process, -1) << p.name;
        // Text defaults, and only they, carry text.
        EXPECT_EQ(d.text != nullptr, p.form == ValueForm::Text) << p.name;
        // A default writes what the constructor put in the cache.
        EXPECT_EQ(d.value, p.initial) << p.name;
        // at() throws std::out_of_range when a default has no tree node, which gtest reports as a
        // test failure.
        const TreeRow* row = nodes.at(d.id);
        if (row->kind == TreeNodeKind::Enum) {
            // A default for an enumeration must be one of the values the node lists.
            EXPECT_TRUE(lists(*row->entries, static_cast<int32_t>(d.value))) << p.name;
        }
    }
    EXPECT_EQ(defaults.size(), 79u);
    // The other 28 settable parameters keep their constructor values.
    size_t settable = 0;
    for (const auto& [id, p] : rows) settable += p->access == Access::ReadWrite;
    // With 79 defaults, 107 parameters are ReadWrite in all.
    EXPECT_EQ(settable - defaults.size(), 28u);
    // Returns the size when the id is absent, like indexOf above.
    auto position = [](int32_t id) {
        for (size_t i = 0; i < defaults.size(); ++i)
            if (defaults[i].id == id) return i;
        return defaults.size();
    };
    // Orders the setters rely on.
    EXPECT_EQ(position(200368), 2u);                   // pixel format before the geometry
    // The pixel format must come before id 200220.
    EXPECT_LT(position(200368), position(200220));
    EXPECT_EQ(position(12030) + 1, position(110017));  // LUT enable, then LUT type
    EXPECT_EQ(position(300200) + 1, position(300201));  // trigger mode, then state
    EXPECT_EQ(position(13000), 24u);
    // Positions 24 and 26 leave a single slot between these two ids.
    EXPECT_EQ(position(13030), 26u);
    EXPECT_EQ(defaults.back().id, 300242);
}
