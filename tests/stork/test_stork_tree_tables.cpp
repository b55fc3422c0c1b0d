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
#include "TreeTableChecks.h"

using namespace korv::stork;
using namespace korv::test;

namespace {

const TreeRow& node(const char* parameterName) { return korv::test::node(tree, parameterName); }
std::vector<const TreeRow*> nodeRows() { return korv::test::nodeRows(tree); }
std::vector<std::string> children(const std::string& path) { return korv::test::children(tree, path); }
const SdkParameter* parameter(int32_t id) { return findParameter(parameters, id); }

}  // namespace

TEST(StorkTree, EveryRowHangsUnderACategoryCreatedBeforeIt) {
    const TreeCounts counts = expectRowsUnderEarlierCategories(tree);
    EXPECT_EQ(counts.categories, 30u);
    EXPECT_EQ(counts.nodes, 158u);
    EXPECT_EQ(tree.size(), 188u);
}

TEST(StorkTree, TopLevelCategoriesInOrder) {
    EXPECT_EQ(children(""),
              (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Digital I/O",
                                        "+Line Trigger / ExSync", "+Image Trigger / Flash", "+Signal Analyzer",
                                        "+Overflow", "+Image Selector", "+White Balance", "+Lookup Table",
                                        "+Processing", "+Output Format", "+Camera Simulator", "+Miscellaneous"}));
}

TEST(StorkTree, NodesPerCategory) {
    // The shared blocks, then the applet's own white balance and lookup table.
    EXPECT_EQ(nodesPerCategory(tree),
              joinCategories({commonCategories, lineTriggerCategories, {{"White Balance", 3}, {"Lookup Table", 7}}}));
}

TEST(StorkTree, SubCategoriesComeWhereTheirParentListsThem) {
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
    ASSERT_EQ(gpo.size(), 21u);
    EXPECT_EQ(gpo[6], "GPO 3 Source");
    EXPECT_EQ(gpo[7], "GPO 3 Polarity");
    EXPECT_EQ(gpo[18], "Front GPO 1 Source");
    EXPECT_EQ(gpo[20], "Legacy Digital Output");
    const auto analyzer = children("Signal Analyzer");
    EXPECT_EQ(analyzer[6], "Signal Analyzer 1 Source");
    EXPECT_EQ(analyzer[13], "Signal Analyzer Clear");
    EXPECT_EQ(children("Lookup Table").front(), "+Applet Properties");
    EXPECT_EQ(children("Miscellaneous/Debug"),
              (std::vector<std::string>{"+Input", "+Output", "Debug Source", "Debug Source Name", "Debug Save Config"}));
}

TEST(StorkTree, NodesAreTheRegisteredParametersButTheHostAnsweredOnes) {
    const std::set<int32_t> nodeIds = expectNodesAreTheRegisteredParameters(tree, parameters);
    std::set<std::string> names;
    for (const TreeRow* row : nodeRows()) {
        ASSERT_NE(row->parameterName, nullptr) << row->displayName;
        EXPECT_TRUE(names.insert(row->parameterName).second) << row->parameterName;
        const SdkParameter* p = parameter(row->id);
        ASSERT_NE(p, nullptr) << row->parameterName;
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
    EXPECT_EQ(withoutNode, (std::set<int32_t>{601, 3050, 3060, 3070, 3080, 3090, 5210}));
}

TEST(StorkTree, FieldsFitTheirKind) {
    for (const TreeRow* row : nodeRows()) {
        expectNodeFitsItsKind(*row);
        SCOPED_TRACE(row->parameterName);
        EXPECT_EQ(row->entriesPort1, nullptr);  // both ports list the same values
        EXPECT_TRUE(row->access == 1 || row->access == 3 || row->access == 7) << row->access;
    }
}

TEST(StorkTree, IntegerLimitsAtTheEdges) {
    // Negative limits stand as their 64-bit two's complement.
    expectIntegerLimits(tree, {
        // Line-scan heights reach 2^23 - 1 lines.
        {"FG_SENSORHEIGHT", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_HEIGHT", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_YOFFSET", TreeNodeKind::Int32, 0, 8388606, 1},
        {"FG_DEBUGOUTYPOS", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_SENSORWIDTH", TreeNodeKind::Int32, 12, 65536, 1},
        {"FG_WIDTH", TreeNodeKind::Int32, 12, 65536, 4},
        {"FG_XOFFSET", TreeNodeKind::Int32, 0, 65524, 4},
        {"FG_DEBUGOUTXPOS", TreeNodeKind::Int32, 12, 65536, 1},
        {"FG_DIGIO_OUTPUT", TreeNodeKind::SignedInt32, static_cast<uint64_t>(int64_t{-1}), 3, 1},
        {"FG_DIGIO_INPUT", TreeNodeKind::Int32, 0, 4095, 1},
        {"FG_SIGNAL_ANALYZER_0_PULSE_COUNT", TreeNodeKind::Int32, 0, 4294967295, 1},
        {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", TreeNodeKind::Int64, static_cast<uint64_t>(int64_t{-4294967296}),
         4294967295, 1},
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
        {"FG_DEBUGWRITEPIXEL", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 1},
        {"FG_SYSTEMMONITOR_FPGA_DNA", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 0},
        {"FG_DEBUGOUTPIXEL", TreeNodeKind::Int32, 0, 4294967295, 1},
        {"FG_TIMEOUT", TreeNodeKind::Int32, 2, 2147483646, 1},
        {"FG_LUT_OUT_BITS", TreeNodeKind::Int32, 0, 0, 0},
    });
    EXPECT_EQ(node("FG_LUT_VALUE_RED").elementCount, 16384);
}

TEST(StorkTree, DoubleLimits) {
    const double step52 = 2.220446049250313e-16;
    const TreeNodeKind real = TreeNodeKind::Double;
    expectDoubleLimits(tree, {
        {"FG_LINEPERIODE", real, 0.512, 2097.144, 0.008},
        {"FG_LINEEXPOSURE", real, 0.512, 1048, 0.008},  // not the delay's 1048.568
        {"FG_LINETRIGGERDELAY", real, 0, 1048.568, 0.008},
        {"FG_LINETRIGGERDEBOUNCING", real, 0.008, 30, 0.008},
        {"FG_IMGTRIGGERDEBOUNCING", real, 0.008, 30, 0.008},
        {"FG_SIGNAL_ANALYZER_1_PERIOD_MAX", real, 0.008, 34359738.36, 0.008},
        {"FG_SCALINGFACTOR_GREEN", real, 0, 4.0 - 1.0 / 1024, 1.0 / 1024},
        {"FG_PROCESSING_GAMMA", real, -1000, 1000, step52},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", real, 0, 4000, step52},
        {"FG_CAMERASIMULATOR_FRAMERATE", real, 0.1, 10000000, step52},
        {"FG_SYSTEMMONITOR_FPGA_VCC_INT", real, -1000, 1000, 0},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", TreeNodeKind::DoubleArray, -100000, 100000, 0},
    });
}

TEST(StorkTree, AccessOfTheSetOnceAndTheDependentNodes) {
    // Read and write without the host flag: geometry, format, the two trigger modes and the
    // integer inputs of the line-scan trigger.
    std::set<std::string> threes;
    for (const TreeRow* row : nodeRows())
        if (row->access == 3) threes.insert(row->parameterName);
    EXPECT_EQ(threes, (std::set<std::string>{"FG_VANTAGEPOINT", "FG_SENSORWIDTH", "FG_SENSORHEIGHT", "FG_WIDTH",
                                             "FG_HEIGHT", "FG_XOFFSET", "FG_YOFFSET", "FG_FORMAT",
                                             "FG_LINETRIGGERMODE", "FG_LINE_DOWNSCALE", "FG_LINE_DOWNSCALEINIT",
                                             "FG_IMGTRIGGERMODE", "FG_IMGTRIGGER_ASYNC_HEIGHT",
                                             "FG_IMGTRIGGERGATEDELAY", "FG_STROBEPULSEDELAY"}));
    EXPECT_EQ(node("FG_LINEEXPOSURE").level, 2u);
    EXPECT_EQ(node("FG_LINETRIGGERDELAY").level, 2u);
    EXPECT_EQ(node("FG_DEBUGOUTPIXEL").level, 2u);
}

TEST(StorkTree, TextsAreSingleByte) {
    const auto microUnits = expectSingleByteTexts(tree);
    // Debouncing, line timing, analyzer periods; and, as the host shows them, the pulse counts.
    EXPECT_EQ(microUnits.size(), 14u);
    EXPECT_STREQ(node("FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE").unit, microseconds);
    EXPECT_STREQ(node("FG_SIGNAL_ANALYZER_1_PULSE_COUNT").unit, microseconds);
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
    EXPECT_EQ(values(*node("FG_IMGTRIGGERINSRC").entries),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, -1}));
    EXPECT_EQ(values(*node("FG_LINETRIGGERINSRC").entries),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19}));
    EXPECT_EQ(node("FG_SHAFTENCODERINSRC").entries, node("FG_LINETRIGGERINSRC").entries);
    EXPECT_EQ(values(*node("FG_LINETRIGGERMODE").entries), (std::vector<int32_t>{1, 2, 6, 5}));
    EXPECT_EQ(values(*node("FG_IMGTRIGGERMODE").entries), (std::vector<int32_t>{0, 2, 8, 5, 6}));
    EXPECT_EQ(values(*node("FG_PIXELFORMAT").entries), (std::vector<int32_t>{1025, 1026, 1027, 1028, 1029}));
    EXPECT_EQ(values(*node("FG_BITALIGNMENT").entries), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(values(*node("FG_FORMAT").entries), (std::vector<int32_t>{2, 5, 7, 9, 6}));
    for (const char* action : {"FG_SENDSOFTWARETRIGGER", "FG_SIGNAL_ANALYZER_CLEAR", "FG_DEBUGINSERT"})
        EXPECT_EQ(node(action).entries, &applyList) << action;
    // "Low Active" means 1 for an input and 0 for an output level.
    EXPECT_STREQ(node("FG_LINETRIGGERINPOLARITY").entries->entries[0].displayName, "Low Active");
    EXPECT_EQ(node("FG_LINETRIGGERINPOLARITY").entries->entries[0].value, 1);
    EXPECT_STREQ(node("FG_EXSYNCPOLARITY").entries->entries[0].displayName, "Low Active");
    EXPECT_EQ(node("FG_EXSYNCPOLARITY").entries->entries[0].value, 0);

    // Output selectors take the 24 output sources, analyzers and custom events 32.
    int outputs = 0, analyzers = 0, levels = 0;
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
    EXPECT_STREQ(imageTriggerInputSourceList.entries.back().symbolName, "TRGINSOFTWARE");
}

TEST(StorkEntryLists, CountsArraysRecordsAndSymbols) {
    const EntryListTally tally = tallyEntryLists(entryLists);
    const auto& symbols = tally.symbols;
    EXPECT_EQ(entryLists.size(), 26u);
    EXPECT_EQ(tally.arrays.size(), 26u);
    EXPECT_EQ(tally.records, 142u);
    // Info's constant-name table: one entry per symbol.
    EXPECT_EQ(symbols.size(), 104u);
    struct Case {
        const char* symbol;
        int32_t value;
    };
    for (const Case& c : {Case{"TRGINSOFTWARE", -1}, {"FG_SIGNAL_CAM1_FRAME_END", 2113}, {"FG_SIGNAL_GPI_7", 1071},
                          Case{"FG_SIGNAL_FRONT_GPI_0", 1081}, {"HIGH_ON_ZERO_LOW", 1}, {"FG_LOW", 0},
                          Case{"ASYNC_GATED_MULTIFRAME", 6}, {"GRABBER_CONTROLLED_GATED", 6}, {"FILTER_X4", 3},
                          Case{"RGB16", 1029}, {"FG_YES", 1}}) {
        ASSERT_TRUE(symbols.count(c.symbol)) << c.symbol;
        EXPECT_EQ(symbols.at(c.symbol), c.value) << c.symbol;
    }
}

TEST(StorkEntryLists, EveryListServesANode) {
    const NodeLists used = expectNodeListsAmongEntryLists(tree, entryLists);
    for (const EntryList& list : entryLists) EXPECT_TRUE(used.arrays.count(list.entries.data())) << list.name;
    EXPECT_EQ(used.lists.size(), 26u);
}

TEST(StorkStartValues, FitTheirNodes) {
    // Constructor values and defaults must be values the node offers.
    auto fits = [](const TreeRow& row, double value) {
        switch (row.kind) {
        case TreeNodeKind::Enum:
            for (const EnumEntry& e : row.entries->entries)
                if (e.value == value) return true;
            return false;
        case TreeNodeKind::Int32:
        case TreeNodeKind::UInt64:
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
        if (p.access != Access::ReadWrite || p.form == ValueForm::Text || p.form == ValueForm::Field) continue;
        EXPECT_TRUE(fits(node(p.name), p.initial)) << p.name << " starts at " << p.initial;
    }
    for (const DefaultValue& d : defaults) {
        const SdkParameter* p = parameter(d.id);
        ASSERT_NE(p, nullptr) << d.id;
        if (p->form == ValueForm::Text) continue;
        EXPECT_TRUE(fits(node(p->name), d.value)) << p->name << " defaults to " << d.value;
    }
}
