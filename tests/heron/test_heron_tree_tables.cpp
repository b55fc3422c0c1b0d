// heron's fixed parameter-information rows and entry lists, checked against their own
// counts and the edge values the host relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HeronEntryLists.h"
#include "HeronTables.h"
#include "TreeTableChecks.h"

using namespace korv::heron;
using namespace korv::test;

namespace {

// These wrappers bind the shared korv::test helpers to heron's tree, so the tests below pass only
// a parameter name or a path.
const TreeRow& node(const char* parameterName) { return korv::test::node(tree, parameterName); }
std::vector<const TreeRow*> nodeRows() { return korv::test::nodeRows(tree); }
std::vector<std::string> children(const std::string& path) { return korv::test::children(tree, path); }

}  // namespace

TEST(HeronTree, EveryRowHangsUnderACategoryCreatedBeforeIt) {
    // The helper returns the counts it found. Since 30 categories and 154 nodes add up to the 184
    // rows, every row is one or the other.
    const TreeCounts counts = expectRowsUnderEarlierCategories(tree);
    EXPECT_EQ(counts.categories, 30u);
    EXPECT_EQ(counts.nodes, 154u);
    EXPECT_EQ(tree.size(), 184u);
}

TEST(HeronTree, TopLevelCategoriesInOrder) {
    // In children's result a leading '+' marks a category and a bare name marks a node, as the
    // mixed Trigger list below shows. The comparison is by vector, so order counts.
    EXPECT_EQ(children(""),
              (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Trigger", "+Overflow",
                                        "+Image Selector", "+White Balance", "+Lookup Table", "+Processing",
                                        "+Output Format", "+Camera Simulator", "+Miscellaneous"}));
}

TEST(HeronTree, NodesPerCategory) {
    // The shared blocks, then the applet's own white balance and lookup table.
    EXPECT_EQ(nodesPerCategory(tree),
              joinCategories({commonCategories, areaTriggerCategories, {{"White Balance", 3}, {"Lookup Table", 6}}}));

    // Per top-level category, sub-categories included.
    std::map<std::string, size_t> topLevel;
    // The key is the path up to its first '/', so a node under "Trigger/Queue" counts toward
    // "Trigger". For a path with no '/', find returns npos and substr keeps the whole path.
    for (const TreeRow* row : nodeRows()) ++topLevel[std::string(row->path).substr(0, std::string(row->path).find('/'))];
    // These top-level totals include every sub-category, unlike the direct counts compared above.
    EXPECT_EQ(topLevel["Trigger"], 69u);
    EXPECT_EQ(topLevel["Miscellaneous"], 37u);
}

TEST(HeronTree, SubCategoriesComeBeforeTheNodesOfTheirParent) {
    // All ten '+' sub-categories come before the three plain nodes, which is the order this test's
    // name requires.
    EXPECT_EQ(children("Trigger"),
              (std::vector<std::string>{"+Trigger Input", "+Sequencer", "+Queue", "+Pulse Form Generator 0",
                                        "+Pulse Form Generator 1", "+Pulse Form Generator 2", "+Pulse Form Generator 3",
                                        "+Camera Out Signal Mapping", "+Digital Output", "+Output Event",
                                        "Area Trigger Mode", "Trigger State", "Frames/Sec"}));
    EXPECT_EQ(children("Trigger/Trigger Input"),
              (std::vector<std::string>{"+External", "+Software Trigger", "+Statistics"}));
    EXPECT_EQ(children("Trigger/Digital Output").front(), "+Statistics");
    EXPECT_EQ(children("Lookup Table").front(), "+Applet Properties");
    // The 7 children are the Applet Properties category plus the 6 direct Lookup Table nodes
    // counted in NodesPerCategory.
    EXPECT_EQ(children("Lookup Table").size(), 7u);
    EXPECT_EQ(children("Miscellaneous").front(), "+Debug");
    EXPECT_EQ(children("Miscellaneous/Debug"),
              (std::vector<std::string>{"+Input", "+Output", "Debug Source", "Debug Source Name", "Debug Save Config"}));
    // A node may share its category's display name: the first child of Output Format is a node
    // also called Output Format, without the '+'.
    EXPECT_EQ(children("Output Format").front(), "Output Format");
}

TEST(HeronTree, IdsAndNamesAreUnique) {
    std::set<int32_t> ids;
    std::set<std::string> names;
    // A null name is asserted first because the set inserts and trace strings below build
    // std::string from it.
    for (const TreeRow* row : nodeRows()) {
        ASSERT_NE(row->parameterName, nullptr) << row->displayName;
        EXPECT_GT(row->id, 0) << row->parameterName;
        EXPECT_TRUE(ids.insert(row->id).second) << row->parameterName;
        EXPECT_TRUE(names.insert(row->parameterName).second) << row->parameterName;
    }
    // None of these seven names may have a node in the tree at all.
    for (const char* hostAnswered : {"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                                     "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"})
        EXPECT_FALSE(names.count(hostAnswered)) << hostAnswered;
}

TEST(HeronTree, FieldsFitTheirKind) {
    // These eight geometry rows are the only ones expected to have access 3; every other node must
    // have access 1 or 7.
    const std::set<std::string> setOnceGeometry{"FG_SENSORWIDTH", "FG_SENSORHEIGHT", "FG_VANTAGEPOINT", "FG_WIDTH",
                                                "FG_HEIGHT",      "FG_XOFFSET",      "FG_YOFFSET",      "FG_FORMAT"};
    for (const TreeRow* row : nodeRows()) {
        expectNodeFitsItsKind(*row);
        // The trace is placed after expectNodeFitsItsKind, so that helper's failures are not
        // tagged with the name, while the checks below it are.
        SCOPED_TRACE(row->parameterName);
        // The check works both ways: any other node with a port-1 list fails, and so does
        // FG_AREATRIGGERMODE without one.
        EXPECT_EQ(row->entriesPort1 != nullptr, std::strcmp(row->parameterName, "FG_AREATRIGGERMODE") == 0);
        if (setOnceGeometry.count(row->parameterName)) {
            EXPECT_EQ(row->access, 3u);
        } else {
            EXPECT_TRUE(row->access == 1 || row->access == 7) << row->access;
        }
    }
}

TEST(HeronTree, IntegerStepsAreOneOrZeroButForTheRegionWidthAndOffset) {
    for (const TreeRow* row : nodeRows()) {
        if (row->kind != TreeNodeKind::Int32 && row->kind != TreeNodeKind::UInt64) continue;
        // strcmp returns 0 on a match, so the ! turns a match into true.
        const bool stepEight = !std::strcmp(row->parameterName, "FG_WIDTH") || !std::strcmp(row->parameterName, "FG_XOFFSET");
        if (stepEight) {
            // Width and x-offset step by 8. IntegerLimitsAtTheEdges pins their ranges, and the
            // x-offset maximum 16368 plus the minimum width 16 gives the maximum width 16384.
            EXPECT_EQ(row->iinc, 8u) << row->parameterName;
        } else {
            // Every other integer step is 0 or 1; the limits list below shows 0 on rows such as
            // FG_SYSTEMMONITOR_FPGA_DNA.
            EXPECT_LE(row->iinc, 1u) << row->parameterName;
        }
    }
}

TEST(HeronTree, IntegerLimitsAtTheEdges) {
    // Each entry is name, kind, minimum, maximum and step. The 64-bit rows top out at 2^57 − 1 =
    // 144115188075855871. Maxima such as 4294967294 and 0xFFFFFFFF are written unsigned even for
    // Int32 rows, and rows such as FG_DMASTATUS are pinned to 0..0 with step 0.
    expectIntegerLimits(tree, {
        {"FG_DEBUGWRITEPIXEL", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 1},
        {"FG_SYSTEMMONITOR_FPGA_DNA", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 0},
        {"FG_TRIGGERIN_DOWNSCALE_PHASE", TreeNodeKind::Int32, 0, 4294967294u, 1},
        {"FG_TRIGGERIN_DOWNSCALE", TreeNodeKind::Int32, 1, 2147483647u, 1},
        {"FG_DEBUGOUTPIXEL", TreeNodeKind::Int32, 0, 0xFFFFFFFFu, 1},
        {"FG_TIMEOUT", TreeNodeKind::Int32, 2, 2147483646u, 1},
        {"FG_SENDSOFTWARETRIGGER", TreeNodeKind::Int32, 1, 1, 1},
        {"FG_LUT_IN_BITS", TreeNodeKind::Int32, 0, 0, 0},
        {"FG_LUT_OUT_BITS", TreeNodeKind::Int32, 0, 0, 0},
        {"FG_APPLET_VERSION", TreeNodeKind::Int32, 0, 0, 0},
        {"FG_APPLET_REVISION", TreeNodeKind::Int32, 0, 0, 0},
        {"FG_DMASTATUS", TreeNodeKind::Int32, 0, 0, 0},
        {"FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", TreeNodeKind::Int32, 0, 15, 0},
        {"FG_WIDTH", TreeNodeKind::Int32, 16, 16384, 8},
        {"FG_XOFFSET", TreeNodeKind::Int32, 0, 16368, 8},
        {"FG_CAMERASIMULATOR_WIDTH", TreeNodeKind::Int32, 1, 131088, 1},
        {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", TreeNodeKind::Int32, 0, 6, 1},
    });
}

TEST(HeronTree, DoubleLimits) {
    const TreeRow& fps = node("FG_TRIGGER_FRAMESPERSECOND");
    // The expressions are written out so the doubles compare exactly under EXPECT_EQ. The minimum
    // is 1/(4294967296 × 8e-9), about 0.0291, and the maximum is 1/(80e-9) = 12,500,000.
    EXPECT_EQ(fps.dmin, 1.0 / (4294967296.0 * 8 * 1e-9));
    EXPECT_EQ(fps.dmax, 1.0 / (10 * 8 * 1e-9));
    // 2.220446049250313e-16 is 2^-52, the increment ibis writes as 0x1p-52 for its processing
    // gain.
    EXPECT_EQ(fps.dinc, 2.220446049250313e-16);
    const TreeRow& gain = node("FG_SCALINGFACTOR_RED");
    // The gain steps by 1/1024, so its top, 4 − 1/1024 = 3.9990234375, is the last step below 4.
    EXPECT_EQ(gain.dmax, 4.0 - 1.0 / 1024);
    EXPECT_EQ(gain.dinc, 1.0 / 1024);
    // The debounce minimum of 0.048 is exactly two of its 0.024 steps.
    EXPECT_EQ(node("FG_TRIGGERIN_DEBOUNCE").dmin, 0.048);
    EXPECT_EQ(node("FG_TRIGGERIN_DEBOUNCE").dinc, 0.024);
    EXPECT_EQ(node("FG_TRIGGER_PULSEFORMGEN2_WIDTH").dmin, 1.0);
    EXPECT_EQ(node("FG_TRIGGER_PULSEFORMGEN2_WIDTH").dmax, 68000000.0);
    EXPECT_EQ(node("FG_CAMERASIMULATOR_PIXEL_FREQUENCY").dmax, 4000.0);
    // The increment here is exactly 0.0, like the 0 integer steps noted above.
    EXPECT_EQ(node("FG_SYSTEMMONITOR_FPGA_VCC_INT").dinc, 0.0);
}

TEST(HeronTree, ArraysAndStrings) {
    for (const char* lut : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"}) {
        const TreeRow& row = node(lut);
        EXPECT_EQ(row.kind, TreeNodeKind::Int32Array);
        // Each colour table holds 16384 elements valued 0 to 16383, so the maximum is the element
        // count minus one.
        EXPECT_EQ(row.elementCount, 16384);
        EXPECT_EQ(row.imin, 0u);
        EXPECT_EQ(row.imax, 16383u);
    }
    for (const char* channel : {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE"}) {
        EXPECT_EQ(node(channel).kind, TreeNodeKind::DoubleArray);
        EXPECT_EQ(node(channel).elementCount, 2);
        EXPECT_EQ(node(channel).dmin, -100000.0);
    }
    EXPECT_EQ(node("FG_SYSTEMMONITOR_CHANNEL_STATE").elementCount, 2);
    EXPECT_STREQ(node("FG_LUT_CUSTOM_FILE").filter, "*.lut");
    EXPECT_STREQ(node("FG_LUT_SAVE_FILE").filter, "*.lut");
    EXPECT_STREQ(node("FG_DEBUGSAVECONFIG").filter, "*.mcf");
    EXPECT_STREQ(node("FG_HAP_FILE").filter, "*.hap");
    // EXPECT_STREQ treats a null pointer and "" as different, so this requires the filter to be an
    // empty string, not null.
    EXPECT_STREQ(node("FG_DEBUGFILE").filter, "");
}

TEST(HeronTree, TextsAreSingleByte) {
    for (const char* name : {"FG_TRIGGERIN_DEBOUNCE", "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN3_WIDTH"})
        EXPECT_STREQ(node(name).unit, microseconds) << name;
    EXPECT_EQ(expectSingleByteTexts(tree).size(), 9u);
    EXPECT_STREQ(node("FG_SYSTEMMONITOR_FPGA_TEMPERATURE").displayName, "FGPA Temperature");
    EXPECT_STREQ(node("FG_CAMERASIMULATOR_PATTERN_OFFSET").unit, "pixel value");
    // The unit must likewise be an empty string; a null unit would fail this check.
    EXPECT_STREQ(node("FG_PIXELFORMAT").unit, "");
}

TEST(HeronTree, PulseFormGeneratorsStepTheirIdsByFour) {
    // Each generator owns four consecutive ids starting at 300216 + 4g. For example, generator 2's
    // DELAY is 300218 + 8 = 300226, which is among ibis's double ids.
    for (int g = 0; g < 4; ++g) {
        const std::string prefix = "FG_TRIGGER_PULSEFORMGEN" + std::to_string(g);
        const std::string path = "Trigger/Pulse Form Generator " + std::to_string(g);
        EXPECT_EQ(node((prefix + "_DOWNSCALE").c_str()).id, 300216 + 4 * g);
        EXPECT_EQ(node((prefix + "_DOWNSCALE_PHASE").c_str()).id, 300217 + 4 * g);
        EXPECT_EQ(node((prefix + "_DELAY").c_str()).id, 300218 + 4 * g);
        EXPECT_EQ(node((prefix + "_WIDTH").c_str()).id, 300219 + 4 * g);
        EXPECT_STREQ(node((prefix + "_WIDTH").c_str()).path, path.c_str());
    }
}

TEST(HeronTree, EnumerationsListTheirArrays) {
    const TreeRow& mode = node("FG_AREATRIGGERMODE");
    // values returns entries in table order, so order is checked. The port-1 list is port 0's 1,
    // 2, 4 with 3 appended, ending in ATM_SYNCHRONIZED, which the tally below maps to 3.
    EXPECT_EQ(values(*mode.entries), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(values(*mode.entriesPort1), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_STREQ(mode.entriesPort1->entries.back().symbolName, "ATM_SYNCHRONIZED");
    // The values are unsorted (1, 0, 2), so they must appear in exactly this order.
    EXPECT_EQ(values(*node("FG_BITALIGNMENT").entries), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(values(*node("FG_FORMAT").entries), (std::vector<int32_t>{2, 5, 7, 9, 6}));
    EXPECT_EQ(values(*node("FG_TRIGGERIN_SRC").entries),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19}));
    // The comparison is by pointer: both nodes must point to one list object, not to two lists
    // with equal contents.
    EXPECT_EQ(node("FG_TRIGGERIN_STATS_SOURCE").entries, node("FG_TRIGGERIN_SRC").entries);
    EXPECT_EQ(node("FG_PIXELFORMAT").entries->entries.size(), 16u);
    EXPECT_EQ(node("FG_PIXELFORMAT").entries->entries[4].value, 801);  // RG8 after the GR group

    int outputNodes = 0;
    for (const TreeRow* row : nodeRows()) {
        // Nodes are matched by the address of outputSourceList, so a node pointing to an equal
        // copy would not be counted.
        if (row->entries != &outputSourceList) continue;
        ++outputNodes;
        // 17 and 21 are the lengths of "FG_TRIGGERCAMERA_" and "FG_TRIGGEROUT_SELECT_", so each
        // strncmp is a prefix test.
        EXPECT_TRUE(std::strncmp(row->parameterName, "FG_TRIGGERCAMERA_", 17) == 0 ||
                    std::strncmp(row->parameterName, "FG_TRIGGEROUT_SELECT_", 21) == 0)
            << row->parameterName;
    }
    EXPECT_EQ(outputNodes, 19);
    const auto& outputs = outputSourceList.entries;
    // The size is asserted before outputs[27] and back() are read.
    ASSERT_EQ(outputs.size(), 50u);
    EXPECT_STREQ(outputs.front().displayName, "Vcc");
    EXPECT_EQ(outputs.front().value, 5);
    EXPECT_STREQ(outputs[1].displayName, "Gnd");
    EXPECT_EQ(outputs[1].value, 4);
    // Values are not positions: entry 27 holds value 24, and the last entry holds 9.
    EXPECT_STREQ(outputs[27].displayName, "Not Bypass GPI 4 (not available on Tessel)");
    EXPECT_EQ(outputs[27].value, 24);
    EXPECT_STREQ(outputs.back().displayName, "Not Pulse Generator 3");
    EXPECT_EQ(outputs.back().value, 9);
}

TEST(HeronEntryLists, CountsArraysRecordsAndSymbols) {
    // The tally gives 23 distinct arrays, 182 records across all lists and 125 distinct symbols,
    // each symbol with a single value.
    const EntryListTally tally = tallyEntryLists(entryLists);
    const auto& symbols = tally.symbols;
    EXPECT_EQ(tally.arrays.size(), 23u);
    EXPECT_EQ(tally.records, 182u);
    EXPECT_EQ(symbols.size(), 125u);
    EXPECT_EQ(symbols.at("ATM_SYNCHRONIZED"), 3);
    EXPECT_EQ(symbols.at("FG_NO"), 0);
    EXPECT_EQ(symbols.at("PULSEGEN3"), 3);
    EXPECT_EQ(symbols.at("RISING_EDGE_TRIGGERS_FRAME"), 9);
}

TEST(HeronEntryLists, OrderAndNames) {
    std::vector<std::string> names;
    for (const EntryList& list : entryLists) names.push_back(list.name);
    // There are 24 names against the 23 arrays counted above, and outputSourceTable appears twice.
    // The vector comparison fixes order as well as the names.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "yesNoTable", "onOffTable", "applyTable", "bayerPixelFormatTable", "cxpTriggerPacketModeTable",
                         "vantagePointTable", "colorFormatTable", "bitAlignmentTable", "imageSourceTable",
                         "simulatorPatternTable", "simulatorSpeedModeTable", "simulatorTriggerModeTable",
                         "lutTypeTable", "lutImplementationTable", "triggerInputSourceTable", "polarityTable",
                         "softwareTriggerBusyTable", "pulseGeneratorTable", "areaTriggerModeTable",
                         "areaTriggerModeSyncTable", "triggerStateTable", "outputSourceTable", "outputSourceTable",
                         "lineFrameTable"}));
}

TEST(HeronEntryLists, EveryTreeListIsAmongTheEntryLists) {
    // The 23 lists reached from the tree match the 23 arrays tallied above.
    EXPECT_EQ(expectNodeListsAmongEntryLists(tree, entryLists).lists.size(), 23u);  // every array serves a node
}
