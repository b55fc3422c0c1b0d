// avocet's constant tables: counts, uniqueness, the relations between tables that a slip
// of the pen would break, and the simulated design they are resolved against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletTableChecks.h"
#include "AvocetEntryLists.h"
#include "AvocetTables.h"
#include "SimulatedDesign.h"

using namespace korv::avocet;

using namespace korv::test;

// ---------------------------------------------------------------------------------
// Registry

TEST(AvocetParameters, RegisteredRowsThenTheDescriptionQuery) { expectRegistryShape(parameters, 162); }

// Each case pins the row that must sit at a registry array index, so inserting or reordering a row
// moves every later edge and fails here. The index is streamed into the message so the moved edge
// is named.
TEST(AvocetParameters, ListIndexesOfTheGroupEdges) {
    const std::pair<size_t, const char*> cases[] = {
        {0, "FG_TIMEOUT"},           {24, "FG_TRANSFER_LEN"},        {44, "FG_PIXELFORMAT"},
        {76, "FG_LUT_ENABLE"},       {77, "FG_LUT_TYPE"},            {86, "FG_PROCESSING_OFFSET"},
        {90, "FG_SCALINGFACTOR_RED"}, {91, "FG_SCALINGFACTOR_BLUE"}, {92, "FG_SCALINGFACTOR_GREEN"},
        {93, "FG_AREATRIGGERMODE"},  {137, "FG_TRIGGERCAMERA_OUT_SELECT"}, {161, "FG_TRIGGER_OUTPUT_EVENT_SELECT"},
    };
    for (const auto& [index, name] : cases) EXPECT_STREQ(parameters[index].name, name) << index;
    // Checking the id of the row at 76 as well catches a row that has the right name but carries a
    // neighbour's id.
    EXPECT_EQ(parameters[76].id, 12030);
}

// tallyAccessAndForms returns counts per access kind, counts per value form and the set of ids
// whose access is Host. These are compared with the setter dispatch rather than recomputed from
// it.
TEST(AvocetParameters, AccessAndFormsFollowTheDispatch) {
    auto [access, forms, host] = tallyAccessAndForms(parameters);
    // 107 setter cases; 56 cases refuse a set.
    EXPECT_EQ(access[Access::ReadWrite], 107);
    // Read-only and host-owned rows are summed because both refuse a set. A row moved between
    // ReadWrite and ReadOnly keeps the total but fails both this count and the one above.
    EXPECT_EQ(access[Access::ReadOnly] + access[Access::Host], 56);
    // Compared as a set, so order is ignored but an extra or missing host id fails.
    EXPECT_EQ(host, (std::set<int32_t>{601, 3050, 3060, 3080, 3090, 5210}));
    // Only these four forms are counted. Rows of any other form are not checked here.
    EXPECT_EQ(forms[ValueForm::Double], 27);
    EXPECT_EQ(forms[ValueForm::Int64], 2);
    EXPECT_EQ(forms[ValueForm::Text], 9);
    EXPECT_EQ(forms[ValueForm::Field], 6);
    // Spot checks on single rows catch a swap that leaves the counts above unchanged, such as two
    // rows trading access kinds.
    EXPECT_EQ(findParameter(parameters, "FG_LUT_ENABLE")->access, Access::ReadWrite);
    EXPECT_EQ(findParameter(parameters, "FG_PIXELDEPTH")->access, Access::ReadOnly);
    EXPECT_EQ(findParameter(parameters, "FG_SCALINGFACTOR_BLUE")->form, ValueForm::Double);
}

// Initial values are compared with EXPECT_EQ on doubles. This works because each expected literal,
// such as 40.0 or 1.0, is written the same way as in the table and is exact in binary.
TEST(AvocetParameters, ConstructorValues) {
    const std::pair<const char*, double> cases[] = {
        {"FG_PIXELFORMAT", 1025},  // RGB8
        {"FG_LUT_ENABLE", 0},
        {"FG_LUT_TYPE", 3},
        {"FG_DEBUGINSERT", 1},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 2},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 40.0},
        {"FG_SCALINGFACTOR_GREEN", 1.0},
        {"FG_TRIGGER_FRAMESPERSECOND", 8.0},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 2047},
        {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 4.0},
        {"FG_TRIGGERCAMERA_GPO0", 4},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(findParameter(parameters, name)->initial, value) << name;
    // outputs[k] is the initial value of id 200384 + k. Ids 200384 and 200385 expect 60 and 61,
    // ids 200386 to 200391 expect 5, and ids 200392 and 200393 again expect 60 and 61.
    const double outputs[] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};
    // findParameter is looked up here by id rather than by name.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(findParameter(parameters, 200384 + k)->initial, outputs[k]) << k;
}

TEST(AvocetParameters, Descriptions) {
    EXPECT_STREQ(findParameter(parameters, "FG_LUT_ENABLE")->description,
                 "Switch the LUT and processing functionality on or off.");
    // The three gains share only this phrase, so find checks a substring, and the text before it
    // may name a different colour in each row.
    for (const char* gain : {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN"})
        EXPECT_NE(std::string(findParameter(parameters, gain)->description).find("of the Rgb white balancing."),
                  std::string::npos)
            << gain;
    // Counts rows whose description is empty by testing the first character only.
    size_t empty = 0;
    // The bound 162 is the number of registered rows, so any row stored after them is not counted.
    for (size_t i = 0; i < 162; ++i) empty += *parameters[i].description == '\0' ? 1 : 0;
    EXPECT_EQ(empty, 7u);  // the parameters the host answers
    EXPECT_STREQ(findParameter(parameters, "FG_TRIGGEROUT_SELECT_GPO_3")->description,
                 "Select the output source for this GPO.");
}

// ---------------------------------------------------------------------------------
// Design-parameter id table

TEST(AvocetDesignNames, OneAcquisitionProcessAndItsTriggerBlock) {
    // ASSERT_NO_FATAL_FAILURE stops the test if the helper fails fatally, so the absence check
    // below never runs on a table whose shape is already wrong.
    ASSERT_NO_FATAL_FAILURE(expectOneCameraDesignNames(designParameterNames, 152, 21, 28, 66));
    // No design name may contain these fragments, so a name copied from another applet's table
    // fails here.
    expectNoDesignNameHolds(designParameterNames, {"Bayer", "Cam1"});
}

// Each slot index must hold exactly this name. Slot 20 still names Process0 and slot 21 already
// names Process1, so a row shifted across that border fails.
TEST(AvocetDesignNames, SlotsOfTheRgbPath) {
    expectSlotNames(designParameterNames, {
        {20, "Device1_Process0_LookupTable_B_LUTcontent"},
        {21, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode"},
        {44, "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism"},
        {49, "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel"},
        {62, "Device1_Process0_LookupTable_EnableLUT_Value"},
        {63, "Device1_Process0_WhiteBalance_White_RedCoefficient"},
        {64, "Device1_Process0_WhiteBalance_White_BlueCoefficient"},
        {65, "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
        {93, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale"},
        {108, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width"},
        {109, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_SelectTrigger_Select_Select_Value"},
        {127, "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value"},
        {146, "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert"},
        {151, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"},
    });
}

TEST(AvocetDesignNames, EveryNameIsInTheSimulatedDesign) {
    const SimulatedDesign design("avocet");
    // Asserting that the design loaded keeps the lookups below from running against an empty
    // design.
    ASSERT_TRUE(design.loaded);
    expectSimulatedDesignHolds(design, "avocet", designParameterNames, oneCameraAreaReadByName);
    // map::at throws for an absent name, and gtest reports the throw as a failure. 16384 equals
    // the elementCount checked later for the FG_LUT_VALUE_RED node.
    EXPECT_EQ(design.parameters.at("Device1_Process0_LookupTable_R_LUTcontent").tableSize, 16384u);
    // The slots the applet only reads.
    const std::set<size_t> readOnly = {9,  10, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                                       44, 45, 46, 47, 48, 49, 67, 70, 71, 77, 78, 81, 83, 84, 85, 148};
    // Slots listed here are checked against the design as read-only. The set is ordered, so it
    // reads in slot order.
    expectReadOnlySlots(design, designParameterNames, readOnly);
}

// ---------------------------------------------------------------------------------
// Events

TEST(AvocetEvents, OneBlockForTheOneCamera) {
    // The design is built inline, and nothing here checks that it loaded.
    expectOneCameraAreaEvents(eventAliasBlocks, SimulatedDesign("avocet"));
}

// ---------------------------------------------------------------------------------
// Info

TEST(AvocetInfo, OneRgbCameraPort) {
    // The second argument is 1 here and 2 in crane's test of the same helper.
    ASSERT_NO_FATAL_FAILURE(expectInfoRows(info, 1));
    EXPECT_EQ(infoAnswer(info, 848).value, 1);  // RGB
    for (int32_t id : {1045, 1792, 1872, 1888, 2816, 4608}) EXPECT_EQ(infoAnswer(info, id).value, 1) << id;
    EXPECT_EQ(infoAnswer(info, 4704).value, 10);
    // Name and version texts are compared exactly. The longer texts below are matched by
    // substring, so the text around the matched part may change.
    EXPECT_STREQ(infoAnswer(info, 4176).text, "avocet");
    EXPECT_STREQ(infoAnswer(info, 4192).text, "2.1.2.3");
    EXPECT_STREQ(infoAnswer(info, 4208).text, "2.1.2.3.20180718.091849");
    EXPECT_NE(std::string(infoAnswer(info, 4128).text).find("color=rgb"), std::string::npos);
    EXPECT_NE(std::string(infoAnswer(info, 4096).text).find("16 bit image processing"), std::string::npos);
    expectUuidAnswers(info);
}

// ---------------------------------------------------------------------------------
// Entry lists

TEST(AvocetEntryLists, CountsAndSymbols) {
    // ASSERT rather than EXPECT, because front and back are read below and need a non-empty
    // vector.
    ASSERT_EQ(entryLists.size(), 22u);
    // The helper returns the number of entry records across all lists and a map from each symbol
    // to its value.
    const EntryStats stats = expectEntryListsConsistent(entryLists, tree);
    EXPECT_EQ(stats.records, 109u);
    EXPECT_EQ(stats.symbols.size(), 105u);  // the enum symbols Info answers
    // No symbol may come from a mono or Bayer format or from a second camera port.
    for (const auto& [symbol, value] : stats.symbols) {
        EXPECT_FALSE(startsWith(symbol, "Bayer") || startsWith(symbol, "Mono") || startsWith(symbol, "CAM_B_"))
            << symbol;
    }
    // Single symbol values pin entries that the counts alone would not notice if renumbered.
    EXPECT_EQ(stats.symbols.at("RGB16"), 1029);
    EXPECT_EQ(stats.symbols.at("NOT_PULSEGEN3"), 9);
    EXPECT_STREQ(entryLists.front().name, "yesNoTable");
    // Checking the first and last list names catches a list appended or moved without changing the
    // count of 22.
    EXPECT_STREQ(entryLists.back().name, "pulseGeneratorTable");  // laid out after the output sources
    EXPECT_EQ(outputSourceList.entries.size(), 42u);
    EXPECT_EQ(rgbPixelFormatList.entries.size(), 5u);
}

// ---------------------------------------------------------------------------------
// Parameter-information tree

TEST(AvocetTree, EveryNodeIsARegistryParameter) {
    // The helper checks every node against the registry and returns the number of categories, the
    // number of nodes and a count per node kind.
    const TreeShape shape = expectTreeMatchesRegistry(tree, parameters);
    EXPECT_EQ(shape.categories, 30u);
    EXPECT_EQ(shape.nodes, 155u);
    using K = TreeNodeKind;
    // The kinds add up to the node count: 59 + 53 + 27 + 8 + 2 + 4 + 2 = 155.
    EXPECT_EQ(shape.kinds, (std::map<K, int>{{K::Enum, 59}, {K::Int32, 53}, {K::Double, 27}, {K::String, 8},
                                             {K::UInt64, 2}, {K::Int32Array, 4}, {K::DoubleArray, 2}}));
}

// nodesIn counts only nodes directly at a path. "Trigger" expects 3 while its sub-paths hold 54
// between them.
TEST(AvocetTree, NodesPerCategory) {
    const std::pair<const char*, size_t> cases[] = {
        {"CoaXPress", 2},
        {"Sensor Geometry", 3},
        {"ROI", 4},
        {"Trigger/Trigger Input/External", 7},
        {"Trigger/Trigger Input/Software Trigger", 3},
        {"Trigger/Trigger Input/Statistics", 8},
        {"Trigger/Sequencer", 1},
        {"Trigger/Queue", 4},
        {"Trigger/Pulse Form Generator 3", 4},
        {"Trigger/Camera Out Signal Mapping", 9},
        {"Trigger/Digital Output/Statistics", 7},
        {"Trigger/Digital Output", 10},
        {"Trigger/Output Event", 1},
        {"Trigger", 3},
        {"White Balance", 3},
        {"Lookup Table/Applet Properties", 3},
        {"Lookup Table", 7},
        {"Camera Simulator", 15},
        {"Miscellaneous/Debug/Input", 6},
        {"Miscellaneous/Debug/Output", 4},
        {"Miscellaneous/Debug", 3},
        {"Miscellaneous", 24},
    };
    for (const auto& [path, count] : cases) EXPECT_EQ(nodesIn(tree, path), count) << path;
    // Comparing vectors checks the order of the three gain nodes as well as their names.
    EXPECT_EQ(children(tree, "White Balance"), (std::vector<std::string>{"Red Gain", "Blue Gain", "Green Gain"}));
    EXPECT_EQ(children(tree, "Lookup Table")[1], "Enabled");
}

TEST(AvocetTree, LimitsOfTheRgbLine) {
    // Limits are kept as uint64_t so that the 57-bit maximum below fits.
    const struct {
        const char* name;
        uint64_t min, max, inc;
    } cases[] = {
        {"FG_SENSORWIDTH", 12, 65536, 1},
        {"FG_SENSORHEIGHT", 1, 65535, 1},
        {"FG_WIDTH", 12, 65536, 4},
        {"FG_XOFFSET", 0, 65524, 4},
        {"FG_HEIGHT", 1, 65535, 1},
        {"FG_DEBUGOUTXPOS", 12, 65536, 1},
        {"FG_DEBUGOUTYPOS", 1, 65535, 1},
        {"FG_CAMERASIMULATOR_WIDTH", 1, 393264, 1},
        {"FG_CAMERASIMULATOR_LINE_GAP", 0, 393264, 1},
        {"FG_CAMERASIMULATOR_ACTIVE", 1, 2000, 1},
        {"FG_LUT_VALUE_GREEN", 0, 65535, 1},
        {"FG_TRIGGERIN_DOWNSCALE_PHASE", 0, 4294967294u, 1},
        {"FG_DEBUGOUTPIXEL", 0, 0xFFFFFFFFu, 1},
        {"FG_SYSTEMMONITOR_FPGA_DNA", 0, (uint64_t{1} << 57) - 1, 0},
    };
    // SCOPED_TRACE tags every failure in this iteration with the parameter name. ASSERT_NE ends
    // the whole test at the first missing node rather than dereferencing null.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TreeRow* row = findNode(tree, c.name);
        ASSERT_NE(row, nullptr);
        // Offsets and sizes are tied together: FG_XOFFSET max 65524 plus FG_WIDTH min 12 gives
        // 65536, which is FG_WIDTH's max.
        EXPECT_EQ(row->imin, c.min);
        EXPECT_EQ(row->imax, c.max);
        EXPECT_EQ(row->iinc, c.inc);
    }
    // 16384 matches the tableSize of the design's R lookup table checked earlier.
    EXPECT_EQ(findNode(tree, "FG_LUT_VALUE_RED")->elementCount, 16384);
    // Entry lists are compared by address, so a node must point at this very list object, not at a
    // copy with the same entries.
    EXPECT_EQ(findNode(tree, "FG_PIXELFORMAT")->entries, &rgbPixelFormatList);
    EXPECT_EQ(findNode(tree, "FG_LUT_ENABLE")->entries, &onOffList);
    EXPECT_EQ(findNode(tree, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->dmax, 4000.0);  // lowered to 999.99... at start-up
    // Compared as std::string, so the unit must match byte for byte: the single byte 0xB5 followed
    // by 's'.
    EXPECT_EQ(findNode(tree, "FG_TRIGGER_PULSEFORMGEN2_DELAY")->unit, std::string("\xB5s"));
    // Counts nodes whose enum entries are the output source list, again by pointer identity.
    int outputNodes = 0;
    for (const TreeRow& row : tree)
        if (row.entries == &outputSourceList) ++outputNodes;
    EXPECT_EQ(outputNodes, 19);
}

// ---------------------------------------------------------------------------------
// Configuration keys and defaults

TEST(AvocetConfig, KeysOfPortA) {
    // ASSERT, since configKeys is indexed up to 43 below.
    ASSERT_EQ(configKeys.size(), 95u);
    const KeyCounts counts = expectConfigKeysMatchRegistry(configKeys, parameters);
    using T = ConfigValueType;
    // Saved keys by type add up to 74 + 19 + 2 = 95, one for each key. The cached and applied
    // counts are smaller subsets.
    EXPECT_EQ(counts.saved, (std::map<T, int>{{T::Int, 74}, {T::Double, 19}, {T::Text, 2}}));
    EXPECT_EQ(counts.cached, (std::map<T, int>{{T::Int, 67}, {T::Double, 19}, {T::Text, 2}}));
    EXPECT_EQ(counts.applied, (std::map<T, int>{{T::Int, 64}, {T::Double, 13}, {T::Text, 1}}));
    EXPECT_EQ(counts.neverRead, (std::vector<std::string>{"FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE",
                                                           "FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE"}));
    EXPECT_EQ(counts.appliedOnly, (std::vector<std::string>{"FG_AREATRIGGERMODE", "FG_TRIGGERSTATE"}));
    // Indexes pin the position of keys in the saved order, not just their presence.
    EXPECT_EQ(configKeys[34].id, 12030);  // FG_LUT_ENABLE, 35th key
    EXPECT_EQ(configKeys[41].id, 13000);  // the gains red, blue, green
    EXPECT_EQ(configKeys[43].id, 13030);
}

TEST(AvocetConfig, DefaultsAreTheReappliedKeysPlusThePulseCountClear) {
    // The 79 defaults must be one per key with pass2 set, plus the single id 300208 inserted
    // below, in key order.
    ASSERT_EQ(defaults.size(), 79u);
    std::vector<int32_t> expected;
    for (const ConfigKey& key : configKeys) {
        if (key.pass2) expected.push_back(key.id);
        // 300208 goes right after key 200399 whether or not that key has pass2, so a default moved
        // elsewhere in the list breaks the equality.
        if (key.id == 200399) expected.push_back(300208);  // after FG_TRIGGERIN_STATS_POLARITY
    }
    std::vector<int32_t> actual;
    for (const DefaultValue& d : defaults) actual.push_back(d.id);
    EXPECT_EQ(actual, expected);
    // The helper checks each default against the registry and its node's limits.
    expectDefaultsWithinNodes(defaults, parameters, tree);
}
