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

using namespace korv::heron;
using korv::applet::TreeNodeKind;
using korv::applet::TreeRow;

namespace {

std::string fullPath(const TreeRow& row) {
    return *row.path ? std::string(row.path) + "/" + row.displayName : std::string(row.displayName);
}

std::vector<const TreeRow*> nodeRows() {
    std::vector<const TreeRow*> nodes;
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category) nodes.push_back(&row);
    return nodes;
}

const TreeRow& node(const char* parameterName) {
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category && std::strcmp(row.parameterName, parameterName) == 0) return row;
    ADD_FAILURE() << "no node " << parameterName;
    static const TreeRow none{.kind = TreeNodeKind::Category, .path = "", .displayName = ""};
    return none;
}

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

bool isAscii(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (*p >= 0x80) return false;
    return true;
}

}  // namespace

TEST(HeronTree, EveryRowHangsUnderACategoryCreatedBeforeIt) {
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
    EXPECT_EQ(categories.size(), 31u);  // 30 categories and the top level
    EXPECT_EQ(nodeRows().size(), 154u);
    EXPECT_EQ(tree.size(), 184u);
}

TEST(HeronTree, TopLevelCategoriesInOrder) {
    EXPECT_EQ(children(""),
              (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Trigger", "+Overflow",
                                        "+Image Selector", "+White Balance", "+Lookup Table", "+Processing",
                                        "+Output Format", "+Camera Simulator", "+Miscellaneous"}));
}

TEST(HeronTree, NodesPerCategory) {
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
        {"Lookup Table", 6},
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
        if (row.kind == TreeNodeKind::Category)
            actual[fullPath(row)];
        else
            ++actual[row.path];
    }
    EXPECT_EQ(actual, expected);

    // Per top-level category, sub-categories included.
    std::map<std::string, size_t> topLevel;
    for (const TreeRow* row : nodeRows()) ++topLevel[std::string(row->path).substr(0, std::string(row->path).find('/'))];
    EXPECT_EQ(topLevel["Trigger"], 69u);
    EXPECT_EQ(topLevel["Miscellaneous"], 37u);
}

TEST(HeronTree, SubCategoriesComeBeforeTheNodesOfTheirParent) {
    EXPECT_EQ(children("Trigger"),
              (std::vector<std::string>{"+Trigger Input", "+Sequencer", "+Queue", "+Pulse Form Generator 0",
                                        "+Pulse Form Generator 1", "+Pulse Form Generator 2", "+Pulse Form Generator 3",
                                        "+Camera Out Signal Mapping", "+Digital Output", "+Output Event",
                                        "Area Trigger Mode", "Trigger State", "Frames/Sec"}));
    EXPECT_EQ(children("Trigger/Trigger Input"),
              (std::vector<std::string>{"+External", "+Software Trigger", "+Statistics"}));
    EXPECT_EQ(children("Trigger/Digital Output").front(), "+Statistics");
    EXPECT_EQ(children("Lookup Table").front(), "+Applet Properties");
    EXPECT_EQ(children("Lookup Table").size(), 7u);
    EXPECT_EQ(children("Miscellaneous").front(), "+Debug");
    EXPECT_EQ(children("Miscellaneous/Debug"),
              (std::vector<std::string>{"+Input", "+Output", "Debug Source", "Debug Source Name", "Debug Save Config"}));
    EXPECT_EQ(children("Output Format").front(), "Output Format");
}

TEST(HeronTree, IdsAndNamesAreUnique) {
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (const TreeRow* row : nodeRows()) {
        ASSERT_NE(row->parameterName, nullptr) << row->displayName;
        EXPECT_GT(row->id, 0) << row->parameterName;
        EXPECT_TRUE(ids.insert(row->id).second) << row->parameterName;
        EXPECT_TRUE(names.insert(row->parameterName).second) << row->parameterName;
    }
    for (const char* hostAnswered : {"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                                     "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"})
        EXPECT_FALSE(names.count(hostAnswered)) << hostAnswered;
}

TEST(HeronTree, FieldsFitTheirKind) {
    const std::set<std::string> setOnceGeometry{"FG_SENSORWIDTH", "FG_SENSORHEIGHT", "FG_VANTAGEPOINT", "FG_WIDTH",
                                                "FG_HEIGHT",      "FG_XOFFSET",      "FG_YOFFSET",      "FG_FORMAT"};
    for (const TreeRow* row : nodeRows()) {
        SCOPED_TRACE(row->parameterName);
        const bool isEnum = row->kind == TreeNodeKind::Enum;
        EXPECT_EQ(row->entries != nullptr, isEnum);
        if (isEnum) {
            EXPECT_FALSE(row->entries->entries.empty());
        }
        EXPECT_EQ(row->entriesPort1 != nullptr, std::strcmp(row->parameterName, "FG_AREATRIGGERMODE") == 0);
        EXPECT_EQ(row->filter != nullptr, row->kind == TreeNodeKind::String);
        const bool isArray = row->kind == TreeNodeKind::Int32Array || row->kind == TreeNodeKind::DoubleArray;
        EXPECT_EQ(row->elementCount > 0, isArray);
        if (setOnceGeometry.count(row->parameterName)) {
            EXPECT_EQ(row->access, 3u);
        } else {
            EXPECT_TRUE(row->access == 1 || row->access == 7) << row->access;
        }
        EXPECT_TRUE(row->level == 1 || row->level == 2);
        EXPECT_EQ(row->exposed, 1u);
        // Every node carries a unit text, the empty one where none is shown.
        ASSERT_NE(row->unit, nullptr);
        if (row->kind == TreeNodeKind::Int32 || row->kind == TreeNodeKind::Int32Array) {
            EXPECT_LE(row->imin, row->imax);
            EXPECT_LE(row->imax, 0xFFFFFFFFu);
        }
        if (row->kind == TreeNodeKind::Int32Array) {
            EXPECT_LE(row->imax, 0x7FFFFFFFu);
        }
        if (row->kind == TreeNodeKind::UInt64) {
            EXPECT_LE(row->imin, row->imax);
        }
        if (row->kind == TreeNodeKind::Double || row->kind == TreeNodeKind::DoubleArray) {
            EXPECT_LE(row->dmin, row->dmax);
            EXPECT_GE(row->dinc, 0.0);
        }
    }
}

TEST(HeronTree, IntegerStepsAreOneOrZeroButForTheRegionWidthAndOffset) {
    for (const TreeRow* row : nodeRows()) {
        if (row->kind != TreeNodeKind::Int32 && row->kind != TreeNodeKind::UInt64) continue;
        const bool stepEight = !std::strcmp(row->parameterName, "FG_WIDTH") || !std::strcmp(row->parameterName, "FG_XOFFSET");
        if (stepEight) {
            EXPECT_EQ(row->iinc, 8u) << row->parameterName;
        } else {
            EXPECT_LE(row->iinc, 1u) << row->parameterName;
        }
    }
}

struct IntegerCase {
    const char* name;
    TreeNodeKind kind;
    uint64_t min, max, inc;
};

TEST(HeronTree, IntegerLimitsAtTheEdges) {
    const IntegerCase cases[] = {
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
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TreeRow& row = node(c.name);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.imin, c.min);
        EXPECT_EQ(row.imax, c.max);
        EXPECT_EQ(row.iinc, c.inc);
    }
}

TEST(HeronTree, DoubleLimits) {
    const TreeRow& fps = node("FG_TRIGGER_FRAMESPERSECOND");
    EXPECT_EQ(fps.dmin, 1.0 / (4294967296.0 * 8 * 1e-9));
    EXPECT_EQ(fps.dmax, 1.0 / (10 * 8 * 1e-9));
    EXPECT_EQ(fps.dinc, 2.220446049250313e-16);
    const TreeRow& gain = node("FG_SCALINGFACTOR_RED");
    EXPECT_EQ(gain.dmax, 4.0 - 1.0 / 1024);
    EXPECT_EQ(gain.dinc, 1.0 / 1024);
    EXPECT_EQ(node("FG_TRIGGERIN_DEBOUNCE").dmin, 0.048);
    EXPECT_EQ(node("FG_TRIGGERIN_DEBOUNCE").dinc, 0.024);
    EXPECT_EQ(node("FG_TRIGGER_PULSEFORMGEN2_WIDTH").dmin, 1.0);
    EXPECT_EQ(node("FG_TRIGGER_PULSEFORMGEN2_WIDTH").dmax, 68000000.0);
    EXPECT_EQ(node("FG_CAMERASIMULATOR_PIXEL_FREQUENCY").dmax, 4000.0);
    EXPECT_EQ(node("FG_SYSTEMMONITOR_FPGA_VCC_INT").dinc, 0.0);
}

TEST(HeronTree, ArraysAndStrings) {
    for (const char* lut : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"}) {
        const TreeRow& row = node(lut);
        EXPECT_EQ(row.kind, TreeNodeKind::Int32Array);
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
    EXPECT_STREQ(node("FG_DEBUGFILE").filter, "");
}

TEST(HeronTree, TextsAreSingleByte) {
    const char micro[] = {static_cast<char>(0xB5), 's', 0};
    for (const char* name : {"FG_TRIGGERIN_DEBOUNCE", "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN3_WIDTH"})
        EXPECT_STREQ(node(name).unit, micro) << name;
    int microUnits = 0;
    for (const TreeRow* row : nodeRows()) {
        EXPECT_TRUE(isAscii(row->displayName)) << row->parameterName;
        if (std::strcmp(row->unit, micro) == 0) {
            ++microUnits;
        } else {
            EXPECT_TRUE(isAscii(row->unit)) << row->parameterName;
        }
    }
    EXPECT_EQ(microUnits, 9);
    EXPECT_STREQ(node("FG_SYSTEMMONITOR_FPGA_TEMPERATURE").displayName, "FGPA Temperature");
    EXPECT_STREQ(node("FG_CAMERASIMULATOR_PATTERN_OFFSET").unit, "pixel value");
    EXPECT_STREQ(node("FG_PIXELFORMAT").unit, "");
}

TEST(HeronTree, PulseFormGeneratorsStepTheirIdsByFour) {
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
    EXPECT_EQ(values(*mode.entries), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(values(*mode.entriesPort1), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_STREQ(mode.entriesPort1->entries.back().symbolName, "ATM_SYNCHRONIZED");
    EXPECT_EQ(values(*node("FG_BITALIGNMENT").entries), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(values(*node("FG_FORMAT").entries), (std::vector<int32_t>{2, 5, 7, 9, 6}));
    EXPECT_EQ(values(*node("FG_TRIGGERIN_SRC").entries),
              (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19}));
    EXPECT_EQ(node("FG_TRIGGERIN_STATS_SOURCE").entries, node("FG_TRIGGERIN_SRC").entries);
    EXPECT_EQ(node("FG_PIXELFORMAT").entries->entries.size(), 16u);
    EXPECT_EQ(node("FG_PIXELFORMAT").entries->entries[4].value, 801);  // RG8 after the GR group

    int outputNodes = 0;
    for (const TreeRow* row : nodeRows()) {
        if (row->entries != &outputSourceList) continue;
        ++outputNodes;
        EXPECT_TRUE(std::strncmp(row->parameterName, "FG_TRIGGERCAMERA_", 17) == 0 ||
                    std::strncmp(row->parameterName, "FG_TRIGGEROUT_SELECT_", 21) == 0)
            << row->parameterName;
    }
    EXPECT_EQ(outputNodes, 19);
    const auto& outputs = outputSourceList.entries;
    ASSERT_EQ(outputs.size(), 50u);
    EXPECT_STREQ(outputs.front().displayName, "Vcc");
    EXPECT_EQ(outputs.front().value, 5);
    EXPECT_STREQ(outputs[1].displayName, "Gnd");
    EXPECT_EQ(outputs[1].value, 4);
    EXPECT_STREQ(outputs[27].displayName, "Not Bypass GPI 4 (not available on Tessel)");
    EXPECT_EQ(outputs[27].value, 24);
    EXPECT_STREQ(outputs.back().displayName, "Not Pulse Generator 3");
    EXPECT_EQ(outputs.back().value, 9);
}

TEST(HeronEntryLists, CountsArraysRecordsAndSymbols) {
    std::set<const EnumEntry*> arrays;
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
    for (const EntryList& list : entryLists) {
        arrays.insert(list.entries.data());
        for (const EnumEntry& e : list.entries) {
            ++records;
            ASSERT_NE(e.displayName, nullptr);
            ASSERT_NE(e.symbolName, nullptr);
            EXPECT_TRUE(isAscii(e.displayName)) << e.symbolName;
            auto [it, added] = symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName << " differs between lists";
        }
    }
    EXPECT_EQ(arrays.size(), 23u);
    EXPECT_EQ(records, 182u);
    EXPECT_EQ(symbols.size(), 125u);
    EXPECT_EQ(symbols.at("ATM_SYNCHRONIZED"), 3);
    EXPECT_EQ(symbols.at("FG_NO"), 0);
    EXPECT_EQ(symbols.at("PULSEGEN3"), 3);
    EXPECT_EQ(symbols.at("RISING_EDGE_TRIGGERS_FRAME"), 9);
}

TEST(HeronEntryLists, OrderAndNames) {
    std::vector<std::string> names;
    for (const EntryList& list : entryLists) names.push_back(list.name);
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
    std::set<const EnumEntry*> arrays;
    for (const EntryList& list : entryLists) arrays.insert(list.entries.data());
    std::set<const EntryList*> used;
    for (const TreeRow* row : nodeRows()) {
        for (const EntryList* list : {row->entries, row->entriesPort1}) {
            if (!list) continue;
            used.insert(list);
            EXPECT_TRUE(arrays.count(list->entries.data())) << row->parameterName;
        }
    }
    EXPECT_EQ(used.size(), 23u);  // every array serves at least one node
}
