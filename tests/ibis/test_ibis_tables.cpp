// ibis's constant tables: counts, uniqueness, the relations between tables and the rows
// where a slip of the pen would hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AppletTableChecks.h"
#include "IbisEntryLists.h"
#include "IbisTables.h"

using namespace korv::ibis;

using namespace korv::test;

// ---------------------------------------------------------------------------------
// Registry

TEST(IbisParameters, RegisteredRowsThenTheDescriptionQuery) {
    // ibis registers 157 rows against heron's 161. 156 is the highest list index checked below,
    // and the same 157 goes to expectDescriptionTexts.
    expectDescriptionQueryLast(parameters, 157);
    expectUniqueNamesAndIds(parameters);
}

TEST(IbisParameters, ListIndexesAndTheGrayLookupTable) {
    // The gray lookup table sits at indexes 76 to 83: the switch at 76, type at 77, values at 81
    // and save file at 83, with the processing offset following at 84.
    expectListIndexes(parameters, {
        {0, "FG_TIMEOUT", 600},
        {25, "FG_NR_OF_PROCESSES", 3070},
        {44, "FG_PIXELFORMAT", 200368},
        {76, "FG_LUT_ENABLE", 12030},
        {77, "FG_LUT_TYPE", 110017},
        {81, "FG_LUT_VALUE", 300001},
        {83, "FG_LUT_SAVE_FILE", 110021},
        {84, "FG_PROCESSING_OFFSET", 300004},
        {88, "FG_AREATRIGGERMODE", 300200},
        {156, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    });
    // findParameter must return nullptr for each of these names, so none of heron's per-colour
    // tables or scaling rows exists here.
    for (const char* colour : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE", "FG_SCALINGFACTOR_RED",
                               "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"})
        EXPECT_EQ(findParameter(parameters, colour), nullptr) << colour;
}

TEST(IbisParameters, AccessAndFormsMatchTheDispatch) {
    // These are the same six host ids as heron's.
    const std::set<int32_t> host = {601, 3050, 3060, 3080, 3090, 5210};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access == Access::Host; }), host);
    // 56 ids refused by the set dispatch (host-owned and the description query included), 102 with a setter.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access != Access::ReadWrite; }).size(), 56u);
    // 56 + 102 = 158 rows, one more than the 157 registered, which is the description query
    // counted among the 56.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access == Access::ReadWrite; }).size(), 102u);

    // There are four field ids against heron's six: 300001, FG_LUT_VALUE at index 81, takes the
    // place of heron's 300009 to 300011.
    const std::set<int32_t> fields = {200350, 200351, 200353, 300001};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Field; }), fields);
    const std::set<int32_t> texts = {24010, 24011, 24108, 24114, 110021, 300000, 900000, 900006, 900013};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Text; }), texts);
    const std::set<int32_t> wide = {200349, 900010};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Int64; }), wide);
    // The setters that take doubles, then the read-only doubles of the monitor and statistics.
    const std::set<int32_t> doubles = {90,     30106,  200329, 200352, 300002, 300003, 300004, 300204, 300218,
                                       300219, 300222, 300223, 300226, 300227, 300230, 300231, 200341, 200342,
                                       200343, 200372, 200374, 300209, 300210, 300211};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Double; }), doubles);
    // The lookup-table switch is a signed read-write integer.
    EXPECT_EQ(findParameter(parameters, "FG_LUT_ENABLE")->form, ValueForm::Int32);
    EXPECT_EQ(findParameter(parameters, "FG_LUT_ENABLE")->access, Access::ReadWrite);
}

TEST(IbisParameters, ConstructorValues) {
    expectConstructorValues(parameters, {
        {"FG_TIMEOUT", 1000000},
        {"FG_PIXELFORMAT", 257},  // Mono8
        {"FG_FORMAT", 3},         // FG_GRAY
        {"FG_BITALIGNMENT", 1},
        {"FG_LUT_ENABLE", 0},
        {"FG_LUT_TYPE", 3},
        {"FG_PROCESSING_GAIN", 1.0},
        {"FG_PROCESSING_OFFSET", 0.0},
        {"FG_CAMERASIMULATOR_LINERATE", 10240.0},
        {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 1},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 2047},
        {"FG_TRIGGEROUT_SELECT_GPO_5", 7},
        {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 64},
    });
    // Every row that is not read-write, and every read-write text or field row, must start at 0.0.
    // Only read-write numeric rows may carry the nonzero values listed above.
    for (const auto& p : parameters)
        if (p.access != Access::ReadWrite || p.form == ValueForm::Text || p.form == ValueForm::Field) {
            EXPECT_EQ(p.initial, 0.0) << p.name;
        }
}

TEST(IbisParameters, Descriptions) {
    EXPECT_STREQ(findParameter(parameters, "FG_LUT_ENABLE")->description,
                 "Switch the LUT and processing functionality on or off.");
    EXPECT_STREQ(findParameter(parameters, "FG_LUT_VALUE")->description, "Field with LUT Values.");
    // The returned row is not used here; the 241-character FG_VANTAGEPOINT text is checked by name
    // on the next line.
    expectDescriptionTexts(parameters, 157);
    EXPECT_EQ(std::strlen(findParameter(parameters, "FG_VANTAGEPOINT")->description), 241u);
}

// ---------------------------------------------------------------------------------
// Design-parameter id table and the simulated design

TEST(IbisDesignNames, SlotOrder) {
    // There are 253 slots, 12 fewer than heron's 265, and the asserted size guards the indexed
    // names below.
    ASSERT_NO_FATAL_FAILURE(expectDesignNamesUnique(designParameterNames, 253));
    // Each pair is a slot index and its full name. The two processes' LUT content slots, 18 and
    // 45, are 27 apart, and slots 103 and 104 are their enable slots.
    expectSlotNames(designParameterNames, {
        {17, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"},
        {18, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
        {45, "Device1_Process1_LookupTable_LookupTable_LUTcontent"},
        {47, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
        {71, "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism"},
        {103, "Device1_Process0_LookupTable_EnableLUT_Value"},
        {104, "Device1_Process1_LookupTable_EnableLUT_Value"},
        {105, "Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number"},
        {159, "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width"},
        {245, "Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status"},
        {252, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select"},
    });
    // No slot name may contain either substring.
    expectNoDesignNameHolds(designParameterNames, {"Bayer", "_R_LUTcontent"});
}

TEST(IbisDesignNames, Process1RepeatsProcess0AndCamera1AddsTheSlaveMode) {
    // Slot 47, pinned above as camera 1's slave-mode select, is the third number passed here, as
    // heron's 55 is.
    expectProcess1RepeatsProcess0(designParameterNames, 19, 27);
    expectCamera1TriggerCommands(designParameterNames, 19, 46, 47);
}

TEST(IbisDesign, HoldsEveryNameOfTheIdTableAndEveryAliasedEvent) {
    // "ibis" is also the text the 4176 Info query answers below.
    expectDesignHoldsTheTables("ibis", designParameterNames, eventAliasBlocks);
}

// ---------------------------------------------------------------------------------
// Events and Info

TEST(IbisEvents, TwoBlocksSharingTheInputRows) {
    ASSERT_EQ(eventAliasBlocks.size(), 2u);
    const auto& cam0 = eventAliasBlocks[0];
    const auto& cam1 = eventAliasBlocks[1];
    ASSERT_EQ(cam0.size(), 32u);
    ASSERT_EQ(cam1.size(), 32u);
    std::set<std::string> standard;
    for (size_t i = 0; i < 32; ++i) {
        standard.insert(cam0[i].standardName);
        standard.insert(cam1[i].standardName);
        const bool shared = i >= 3 && i <= 26;  // rows 4 to 27
        // One expectation covers both cases: the design names are equal exactly when the row is
        // shared. Standard names are not compared row by row; they are held only to the total of
        // 40 below.
        EXPECT_EQ(std::strcmp(cam0[i].designName, cam1[i].designName) == 0, shared) << i;
        if (!shared) {
            EXPECT_EQ(std::string(cam0[i].designName).find("Cam1"), std::string::npos) << i;
            EXPECT_EQ(std::string(cam1[i].designName).find("Cam0"), std::string::npos) << i;
        }
    }
    EXPECT_EQ(standard.size(), 40u);
    EXPECT_STREQ(cam1[0].standardName, "FG_OVERFLOW_CAM1");
    EXPECT_STREQ(cam1[0].designName, "Device1_Process1_Overflow_Overflow");
    // Row 9 is shared, so camera 1's row 9 names the same Pin3 event.
    EXPECT_STREQ(cam0[9].designName, "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3");
    EXPECT_STREQ(cam0[31].standardName, "FG_TRIGGER_OUTPUT_CAM0");
}

TEST(IbisInfo, Answers) {
    ASSERT_NO_FATAL_FAILURE(expectInfoRows(info, 2));
    // 4704 answers 9 with a count of 2, where heron answers 10.
    EXPECT_EQ(infoAnswer(info, 4704).value, 9);
    EXPECT_EQ(infoAnswer(info, 4704).count, 2);
    EXPECT_EQ(infoAnswer(info, 4608).value, 2);
    EXPECT_EQ(infoAnswer(info, 2176).value, 1878);
    EXPECT_STREQ(infoAnswer(info, 4176).text, "ibis");
    EXPECT_STREQ(infoAnswer(info, 4208).text, "2.1.2.6.20180718.080432");
    // Only a substring is required of the 4128 and 4096 texts, so the text around it is not fixed.
    EXPECT_NE(std::string(infoAnswer(info, 4128).text).find("color=gray"), std::string::npos);
    EXPECT_NE(std::string(infoAnswer(info, 4096).text).find("CoaXPress Gray area scan"), std::string::npos);
    expectUuidAnswers(info);
}

// ---------------------------------------------------------------------------------
// Entry lists

TEST(IbisEntryLists, CountsAndSymbols) {
    // Arrays are told apart by the address of their first entry. With 23 lists and 23 distinct
    // addresses, no two lists here share an array.
    std::set<const EnumEntry*> arrays;
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
    for (const EntryList& list : entryLists) {
        arrays.insert(list.entries.data());
        for (const EnumEntry& e : list.entries) {
            ++records;
            // emplace keeps the first value seen for a symbol, and a later list giving another
            // value fails below. Since 121 records collapse to 114 symbols, 7 records repeat a
            // symbol already seen.
            auto [it, added] = symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName << " differs between lists";
        }
    }
    EXPECT_EQ(entryLists.size(), 23u);
    EXPECT_EQ(arrays.size(), 23u);
    EXPECT_EQ(records, 121u);
    EXPECT_EQ(symbols.size(), 114u);  // the symbols Info answers
    // FG_GRAY16 1, FG_GRAY 3 and FG_GRAY14 23 are among FG_FORMAT's entry values 3, 21, 22, 23 and
    // 1 checked in the tree test.
    const std::map<std::string, int32_t> spot = {{"FG_GRAY16", 1},        {"FG_GRAY", 3},   {"FG_GRAY14", 23},
                                                 {"Mono12", 259},         {"Mono16", 261},  {"ATM_SYNCHRONIZED", 3},
                                                 {"NOT_BYPASS_GPI_7", 27}, {"PULSEGEN3", 3}, {"LUT_TYPE_CUSTOM", 0}};
    for (const auto& [name, value] : spot) EXPECT_EQ(symbols.at(name), value) << name;
    // Keys are compared exactly, so the lower-case fg_gray must be absent even though FG_GRAY is
    // present.
    for (const char* absent : {"BayerRG8", "FG_COL24", "fg_gray"}) EXPECT_EQ(symbols.count(absent), 0u) << absent;
}

// ---------------------------------------------------------------------------------
// Parameter-information tree

TEST(IbisTree, ShapeAndCategories) {
    // The set is seeded with "" so top-level rows, whose path is empty, pass the parent check.
    std::set<std::string> categories{""};
    std::map<std::string, size_t> perCategory;
    for (const TreeRow& row : tree) {
        ASSERT_NE(row.path, nullptr);
        // A row's parent must already be in the set when the row is reached, so each category must
        // precede everything under it.
        EXPECT_TRUE(categories.count(row.path)) << row.displayName << " under unknown " << row.path;
        if (row.kind == TreeNodeKind::Category) {
            // The category's full path is registered for its children. The bare perCategory lookup
            // creates a zero entry, so a category with no direct nodes, such as Trigger/Trigger
            // Input, still appears with 0.
            EXPECT_TRUE(categories.insert(fullPath(row)).second) << "duplicate category " << fullPath(row);
            perCategory[fullPath(row)];
        } else {
            ++perCategory[row.path];
        }
    }
    // 179 rows are 29 categories plus 150 nodes.
    EXPECT_EQ(tree.size(), 179u);
    EXPECT_EQ(categories.size(), 30u);  // 29 categories and the top level
    EXPECT_EQ(nodeRows(tree).size(), 150u);

    std::vector<std::string> top;
    for (const TreeRow& row : tree)
        if (row.kind == TreeNodeKind::Category && !*row.path) top.push_back(row.displayName);
    // These are heron's top-level categories without White Balance, in the same order.
    EXPECT_EQ(top, (std::vector<std::string>{"CoaXPress", "Sensor Geometry", "ROI", "Trigger", "Overflow",
                                             "Image Selector", "Lookup Table", "Processing", "Output Format",
                                             "Camera Simulator", "Miscellaneous"}));
    // There are 29 keys, one per category, and their direct counts sum to the 150 nodes. Map
    // equality fails on a missing, extra or miscounted category.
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
        {"Lookup Table", 5},
        {"Lookup Table/Applet Properties", 3},
        {"Processing", 4},
        {"Output Format", 4},
        {"Camera Simulator", 15},
        {"Miscellaneous", 24},
        {"Miscellaneous/Debug", 3},
        {"Miscellaneous/Debug/Input", 6},
        {"Miscellaneous/Debug/Output", 4},
    };
    EXPECT_EQ(perCategory, expected);
}

TEST(IbisTree, EveryRegisteredParameterButTheHostsHasOneNode) {
    std::set<int32_t> withNode;
    for (const TreeRow* row : nodeRows(tree)) {
        ASSERT_NE(row->parameterName, nullptr) << row->displayName;
        // parameterById ties each node to a registry row by id, and the two names must agree.
        EXPECT_STREQ(parameterById(parameters, row->id).name, row->parameterName);
        EXPECT_TRUE(withNode.insert(row->id).second) << row->parameterName;
        // A node has an entry list exactly when it is an Enum. Only id 300200, FG_AREATRIGGERMODE
        // at index 88, also has a port-1 list.
        EXPECT_EQ(row->entries != nullptr, row->kind == TreeNodeKind::Enum) << row->parameterName;
        EXPECT_EQ(row->entriesPort1 != nullptr, row->id == 300200) << row->parameterName;
        EXPECT_EQ(row->exposed, 1u);
        ASSERT_NE(row->unit, nullptr) << row->parameterName;
    }
    for (const auto& p : parameters)
        if (p.registered && p.access != Access::Host && p.id != 3070) {
            EXPECT_EQ(withNode.count(p.id), 1u) << p.name;
        }
}

TEST(IbisTree, LimitsAtTheEdges) {
    // The geometry ranges are wider than heron's. The x-offset maximum 65528 is 65536 − 8, the
    // y-offset maximum 65534 is 65535 − 1, and the debug positions reuse the width and height
    // ranges.
    expectIntegerLimits(tree, {
        {"FG_SENSORWIDTH", TreeNodeKind::Int32, 8, 65536, 1},
        {"FG_SENSORHEIGHT", TreeNodeKind::Int32, 1, 65535, 1},
        {"FG_WIDTH", TreeNodeKind::Int32, 8, 65536, 8},
        {"FG_HEIGHT", TreeNodeKind::Int32, 1, 65535, 1},
        {"FG_XOFFSET", TreeNodeKind::Int32, 0, 65528, 8},
        {"FG_YOFFSET", TreeNodeKind::Int32, 0, 65534, 1},
        {"FG_TRIGGERIN_DOWNSCALE_PHASE", TreeNodeKind::Int32, 0, 4294967294u, 1},
        {"FG_DEBUGOUTPIXEL", TreeNodeKind::Int32, 0, 0xFFFFFFFFu, 1},
        {"FG_DEBUGOUTXPOS", TreeNodeKind::Int32, 8, 65536, 1},
        {"FG_DEBUGOUTYPOS", TreeNodeKind::Int32, 1, 65535, 1},
        {"FG_CAMERASIMULATOR_ACTIVE", TreeNodeKind::Int32, 1, 2000, 1},
        {"FG_CAMERASIMULATOR_PASSIVE", TreeNodeKind::Int32, 1, 2000, 1},
        {"FG_CUSTOM_BIT_SHIFT_RIGHT", TreeNodeKind::Int32, 0, 15, 1},
        {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", TreeNodeKind::Int32, 0, 2040, 1},
        {"FG_LUT_VALUE", TreeNodeKind::Int32Array, 0, 65535, 1},
        {"FG_DEBUGWRITEPIXEL", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 1},
        {"FG_SYSTEMMONITOR_FPGA_DNA", TreeNodeKind::UInt64, 0, (uint64_t{1} << 57) - 1, 0},
    });
    // The gray table is one 16384-element array valued up to 65535, where heron's three colour
    // arrays stop at 16383.
    EXPECT_EQ(node(tree, "FG_LUT_VALUE").elementCount, 16384);
    EXPECT_STREQ(node(tree, "FG_LUT_VALUE").displayName, "LUT Values");
    EXPECT_STREQ(node(tree, "FG_LUT_ENABLE").displayName, "Enabled");
    EXPECT_STREQ(node(tree, "FG_LUT_ENABLE").path, "Lookup Table");
    EXPECT_EQ(node(tree, "FG_TRIGGER_FRAMESPERSECOND").dmin, 1.0 / (4294967296.0 * 8 * 1e-9));
    // 0x1p-52 is 2^-52, the value heron writes as 2.220446049250313e-16.
    EXPECT_EQ(node(tree, "FG_PROCESSING_GAIN").dinc, 0x1p-52);
    EXPECT_EQ(node(tree, "FG_TRIGGER_PULSEFORMGEN3_WIDTH").dmax, 68000000.0);
    // The expected unit is built byte by byte: the single byte 0xB5 followed by 's' and a
    // terminator, so the stored unit must hold that one-byte form.
    const char micro[] = {static_cast<char>(0xB5), 's', 0};
    EXPECT_STREQ(node(tree, "FG_TRIGGER_PULSEFORMGEN1_DELAY").unit, micro);
    EXPECT_STREQ(node(tree, "FG_DEBUGSAVECONFIG").filter, "*.mcf");
}

TEST(IbisTree, EnumerationsListTheGrayArrays) {
    // These are five pixel formats, 257 to 261. The 257 default set in ConstructorValues and in
    // defaults[2] is the first of them.
    EXPECT_EQ(values(*node(tree, "FG_PIXELFORMAT").entries), (std::vector<int32_t>{257, 258, 259, 260, 261}));
    EXPECT_EQ(values(*node(tree, "FG_FORMAT").entries), (std::vector<int32_t>{3, 21, 22, 23, 1}));
    EXPECT_EQ(values(*node(tree, "FG_AREATRIGGERMODE").entries), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(values(*node(tree, "FG_AREATRIGGERMODE").entriesPort1), (std::vector<int32_t>{1, 2, 4, 3}));
    // The comparison is by pointer: the switch uses the shared on/off list itself.
    EXPECT_EQ(node(tree, "FG_LUT_ENABLE").entries, &onOffList);
    EXPECT_EQ(values(*node(tree, "FG_CAMERASIMULATOR_TRIGGER_MODE").entries), (std::vector<int32_t>{0, 8, 9}));
    size_t outputNodes = 0;
    // Adding the bool counts 1 for each node whose entries is outputSourceList.
    for (const TreeRow* row : nodeRows(tree)) outputNodes += row->entries == &outputSourceList;
    EXPECT_EQ(outputNodes, 19u);
    // In the mono table, every entry's display text equals its symbol text.
    for (const EnumEntry& e : monoPixelFormatTable) EXPECT_STREQ(e.displayName, e.symbolName);
}

// ---------------------------------------------------------------------------------
// Configuration keys and defaults

TEST(IbisConfig, KeysAndPasses) {
    // 92 keys = 74 Int + 16 Double + 2 Text, so no Int64 key is left even though the switch
    // accepts that type.
    ASSERT_EQ(configKeys.size(), 92u);
    std::map<ConfigValueType, size_t> kinds;
    size_t pass1 = 0, pass2 = 0;
    std::set<int32_t> seen;
    for (const ConfigKey& key : configKeys) {
        const SdkParameter& p = parameterById(parameters, key.id);
        EXPECT_TRUE(seen.insert(key.id).second) << p.name;
        ++kinds[key.type];
        pass1 += key.pass1;
        pass2 += key.pass2;
        // Each key's type must agree with the registry row's form; Int accepts both Int32 and
        // UInt32.
        switch (key.type) {
        case ConfigValueType::Int:
            EXPECT_TRUE(p.form == ValueForm::Int32 || p.form == ValueForm::UInt32) << p.name;
            break;
        case ConfigValueType::Double: EXPECT_EQ(p.form, ValueForm::Double) << p.name; break;
        case ConfigValueType::Text: EXPECT_EQ(p.form, ValueForm::Text) << p.name; break;
        case ConfigValueType::Int64: EXPECT_EQ(p.form, ValueForm::Int64) << p.name; break;
        }
        // A key used in the second pass must be read-write; keys used only in the first pass are
        // not checked for access.
        if (key.pass2) {
            EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        }
    }
    EXPECT_EQ(kinds[ConfigValueType::Int], 74u);
    EXPECT_EQ(kinds[ConfigValueType::Double], 16u);
    EXPECT_EQ(kinds[ConfigValueType::Text], 2u);
    // 85 + 75 = 160 against 92 keys, so at least 68 keys are used in both passes.
    EXPECT_EQ(pass1, 85u);
    EXPECT_EQ(pass2, 75u);
    // The lookup-table switch stands between the image selector and the lookup-table type.
    EXPECT_EQ(configKeys[34].id, 12030);
    // Besides sitting at position 34, the switch is used in both passes, with 25111 before it and
    // FG_LUT_TYPE 110017 after it.
    EXPECT_TRUE(configKeys[34].pass1 && configKeys[34].pass2);
    EXPECT_EQ(configKeys[33].id, 25111);
    EXPECT_EQ(configKeys[35].id, 110017);
    EXPECT_EQ(configKeys.back().id, 300242);
}

TEST(IbisConfig, DefaultsInCallOrder) {
    // 76 defaults; each must name a read-write row, carry process −1 and appear only once.
    ASSERT_EQ(defaults.size(), 76u);
    std::map<int32_t, size_t> position;
    for (size_t i = 0; i < defaults.size(); ++i) {
        const DefaultValue& d = defaults[i];
        const SdkParameter& p = parameterById(parameters, d.id);
        EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        EXPECT_EQ(d.process, -1) << p.name;
        EXPECT_TRUE(position.emplace(d.id, i).second) << p.name;
        // An enumerated default is one of the entries its node lists.
        for (const TreeRow* row : nodeRows(tree))
            if (row->id == d.id && row->entries) {
                // d.value is cast to int32_t before the search, so a fractional default would be
                // compared truncated.
                const auto v = values(*row->entries);
                EXPECT_NE(std::find(v.begin(), v.end(), static_cast<int32_t>(d.value)), v.end()) << p.name;
            }
    }
    // 200368 is FG_PIXELFORMAT (index 44), and its default 257 is the first mono format listed by
    // its node.
    EXPECT_EQ(defaults[2].id, 200368);
    EXPECT_EQ(defaults[2].value, 257);
    EXPECT_EQ(defaults[11].id, 700);
    EXPECT_EQ(defaults[11].value, 3);
    // Simulator trigger mode, then the lookup-table switch, then its type; the mode before the state.
    EXPECT_LT(position.at(200355), position.at(12030));
    // The + 1 makes the lookup-table type come immediately after the switch, as configKeys 34 and
    // 35 do.
    EXPECT_EQ(position.at(12030) + 1, position.at(110017));
    EXPECT_LT(position.at(300200), position.at(300201));
    // No processing row gets a default, including 300001 (FG_LUT_VALUE) and 300004
    // (FG_PROCESSING_OFFSET) from the list indexes.
    for (int32_t processing : {300002, 300003, 300004, 300005, 300000, 300001})
        EXPECT_EQ(position.count(processing), 0u) << processing;
    EXPECT_STREQ(defaults[1].text, "");
    // Both configKeys and defaults end with 300242, FG_TRIGGER_OUTPUT_EVENT_SELECT.
    EXPECT_EQ(defaults.back().id, 300242);
}
