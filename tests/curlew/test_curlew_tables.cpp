// curlew's constant tables: counts, uniqueness, the relations between tables that a slip
// of the pen would break, and the simulated design they are resolved against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletTableChecks.h"
#include "CurlewEntryLists.h"
#include "CurlewTables.h"
#include "SimulatedDesign.h"

using namespace korv::curlew;

using namespace korv::test;

// ---------------------------------------------------------------------------------
// Registry

TEST(CurlewParameters, RegisteredRowsThenTheDescriptionQuery) { expectRegistryShape(parameters, 156); }

// The index each name sits at is fixed, so a row that is added, dropped or moved inside any group
// shifts every later index and fails here. The index is streamed into the failure message so the
// first broken edge is easy to find.
TEST(CurlewParameters, ListIndexesOfTheGroupEdges) {
    const std::pair<size_t, const char*> cases[] = {
        {0, "FG_TIMEOUT"},           {24, "FG_TRANSFER_LEN"},      {44, "FG_PIXELFORMAT"},
        {76, "FG_LUT_TYPE"},         {80, "FG_LUT_VALUE"},         {83, "FG_PROCESSING_OFFSET"},
        {87, "FG_AREATRIGGERMODE"},  {131, "FG_TRIGGERCAMERA_OUT_SELECT"}, {155, "FG_TRIGGER_OUTPUT_EVENT_SELECT"},
    };
    for (const auto& [index, name] : cases) EXPECT_STREQ(parameters[index].name, name) << index;
    // Row 80 is located by index and then by id. A row that is right by name but carries another
    // id would still pass the previous loop, so this line catches it.
    EXPECT_EQ(parameters[80].id, 300001);
    // Not curlew's: one gray table, no enable, no white balance.
    for (int32_t id : {12030, 13000, 13010, 13030, 300009, 300010, 300011})
        EXPECT_EQ(findParameter(parameters, id), nullptr) << id;
}

TEST(CurlewParameters, AccessAndFormsFollowTheDispatch) {
    // One pass over the registry yields three results: counts per access, counts per value form,
    // and the set of ids whose access is Host.
    auto [access, forms, host] = tallyAccessAndForms(parameters);
    // 101 setter cases; 56 cases refuse a set.
    EXPECT_EQ(access[Access::ReadWrite], 101);
    // Only the sum of ReadOnly and Host rows is pinned here. The next line fixes the exact Host
    // ids, which leaves the ReadOnly count as this sum less six.
    EXPECT_EQ(access[Access::ReadOnly] + access[Access::Host], 56);
    EXPECT_EQ(host, (std::set<int32_t>{601, 3050, 3060, 3080, 3090, 5210}));
    // Only these four forms are counted. Any other form is free to take the remaining rows without
    // failing the test.
    EXPECT_EQ(forms[ValueForm::Double], 24);
    EXPECT_EQ(forms[ValueForm::Int64], 2);
    EXPECT_EQ(forms[ValueForm::Text], 9);
    EXPECT_EQ(forms[ValueForm::Field], 4);
    // The LUT value field is writable while its bit-depth row is not. A slip in either access
    // would change the setter and refusal counts above as well.
    EXPECT_EQ(findParameter(parameters, "FG_LUT_VALUE")->form, ValueForm::Field);
    EXPECT_EQ(findParameter(parameters, "FG_LUT_VALUE")->access, Access::ReadWrite);
    EXPECT_EQ(findParameter(parameters, "FG_LUT_IN_BITS")->access, Access::ReadOnly);
}

TEST(CurlewParameters, ConstructorValues) {
    // The names are looked up rather than indexed, so these cases keep passing when rows move. The
    // values are compared as doubles.
    const std::pair<const char*, double> cases[] = {
        {"FG_PIXELFORMAT", 257},  // Mono8
        {"FG_FORMAT", 3},         // FG_GRAY
        {"FG_LUT_TYPE", 3},
        {"FG_PROCESSING_GAIN", 1.0},
        {"FG_DEBUGINSERT", 1},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 2},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 40.0},
        {"FG_TRIGGER_FRAMESPERSECOND", 8.0},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 2047},
        {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 4.0},
        {"FG_TRIGGERCAMERA_GPO0", 4},
    };
    // EXPECT_EQ on doubles is an exact comparison, so an initial of 40.0 must be stored as exactly
    // 40.0 and not as a nearby value.
    for (const auto& [name, value] : cases) EXPECT_EQ(findParameter(parameters, name)->initial, value) << name;
    const double outputs[] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};
    // The ten ids from 200384 to 200393 are checked in order, with outputs[k] belonging to id
    // 200384 + k. For example, k = 8 checks that id 200392 starts at 60.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(findParameter(parameters, 200384 + k)->initial, outputs[k]) << k;
}

TEST(CurlewParameters, Descriptions) {
    EXPECT_STREQ(findParameter(parameters, "FG_LUT_VALUE")->description, "Field with LUT Values.");
    size_t empty = 0;
    // A description counts as empty when its first character is the terminator. Rows 0 to 155 are
    // read directly by index.
    for (size_t i = 0; i < 156; ++i) empty += *parameters[i].description == '\0' ? 1 : 0;
    EXPECT_EQ(empty, 7u);  // the parameters the host answers
    EXPECT_STREQ(findParameter(parameters, "FG_LUT_TYPE")->description,
                 "Enables the LUT to be load with custom values or use the applet's processor.");
}

// ---------------------------------------------------------------------------------
// Design-parameter id table

TEST(CurlewDesignNames, OneAcquisitionProcessAndItsTriggerBlock) {
    // The helper runs under ASSERT_NO_FATAL_FAILURE, so a table of the wrong shape ends the test
    // before the exclusion check runs on it.
    ASSERT_NO_FATAL_FAILURE(expectOneCameraDesignNames(designParameterNames, 146, 19, 26, 60));
    // No design name may hold any of these fragments. The fragments are the colour, enable and
    // second-camera pieces that the gray path does not have.
    expectNoDesignNameHolds(designParameterNames,
                            {"Bayer", "WhiteBalance", "EnableLUT", "_R_LUT", "_G_LUT", "_B_LUT", "Cam1"});
}

// Slots 18/19 and 59/60 are both pinned. A shift in the offset is therefore caught on either side
// of each boundary where the numbering drops.
TEST(CurlewDesignNames, SlotsOfTheGrayPath) {
    // avocet's slots less 2 from slot 19 on and less 6 from slot 60 on.
    expectSlotNames(designParameterNames, {
        {17, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"},
        {18, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
        {19, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode"},
        {42, "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism"},
        {47, "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel"},
        {59, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"},
        {60, "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number"},
        {87, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale"},
        {103, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_SelectTrigger_Select_Select_Value"},
        {145, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"},
    });
}

TEST(CurlewDesignNames, EveryNameIsInTheSimulatedDesign) {
    const SimulatedDesign design("curlew");
    // Every later lookup reads the loaded design. A design that failed to load stops the test here
    // instead of failing on each name.
    ASSERT_TRUE(design.loaded);
    expectSimulatedDesignHolds(design, "curlew", designParameterNames, oneCameraAreaReadByName);
    // The LUT content table must hold 65536 entries, the same count the tree gives FG_LUT_VALUE as
    // its element count.
    EXPECT_EQ(design.parameters.at("Device1_Process0_LookupTable_LookupTable_LUTcontent").tableSize, 65536u);
    // The slots the applet only reads.
    const std::set<size_t> readOnly = {9,  10, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                                       42, 43, 44, 45, 46, 47, 61, 64, 65, 71, 72, 75, 77, 78, 79, 142};
    // Each slot in the set must be one the design marks read-only. The helper checks this against
    // the design.
    expectReadOnlySlots(design, designParameterNames, readOnly);
}

// ---------------------------------------------------------------------------------
// Events

TEST(CurlewEvents, OneBlockForTheOneCamera) {
    // The design is built in place from its name for this single check.
    expectOneCameraAreaEvents(eventAliasBlocks, SimulatedDesign("curlew"));
}

// ---------------------------------------------------------------------------------
// Info

TEST(CurlewInfo, OneGrayCameraPort) {
    // The rows are checked for a port count of one before any single answer is read.
    ASSERT_NO_FATAL_FAILURE(expectInfoRows(info, 1));
    EXPECT_EQ(infoAnswer(info, 848).value, 0);  // not RGB
    // Each of these six ids must answer exactly 1. The failing id is streamed with the message.
    for (int32_t id : {1045, 1792, 1872, 1888, 2816, 4608}) EXPECT_EQ(infoAnswer(info, id).value, 1) << id;
    EXPECT_EQ(infoAnswer(info, 4704).value, 9);
    EXPECT_STREQ(infoAnswer(info, 4176).text, "curlew");
    EXPECT_STREQ(infoAnswer(info, 4192).text, "2.1.2.5");
    EXPECT_STREQ(infoAnswer(info, 4208).text, "2.1.2.5.20180718.091758");
    // Only a substring is required, so other text around it in the answer does not matter.
    EXPECT_NE(std::string(infoAnswer(info, 4128).text).find("color=gray"), std::string::npos);
    EXPECT_NE(std::string(infoAnswer(info, 4096).text).find("Gray area scan camera"), std::string::npos);
    expectUuidAnswers(info);
}

// ---------------------------------------------------------------------------------
// Entry lists

TEST(CurlewEntryLists, CountsAndSymbols) {
    // The count is asserted first, so the consistency helper never walks a list of the wrong
    // length.
    ASSERT_EQ(entryLists.size(), 22u);
    const EntryStats stats = expectEntryListsConsistent(entryLists, tree);
    // There are 109 records but 105 symbols. Because symbols is keyed by name, a name that appears
    // in more than one list counts only once.
    EXPECT_EQ(stats.records, 109u);
    EXPECT_EQ(stats.symbols.size(), 105u);  // the enum symbols Info answers
    for (const auto& [symbol, value] : stats.symbols) {
        // No symbol may start with a Bayer, RGB or second-camera prefix.
        EXPECT_FALSE(startsWith(symbol, "Bayer") || startsWith(symbol, "RGB") || startsWith(symbol, "CAM_B_"))
            << symbol;
    }
    EXPECT_EQ(stats.symbols.at("Mono16"), 261);
    EXPECT_EQ(stats.symbols.at("FG_GRAY16"), 1);
    EXPECT_EQ(stats.symbols.at("FG_GRAY"), 3);
    // FG_COL24 must be absent entirely, not just present with some other value.
    EXPECT_EQ(stats.symbols.count("FG_COL24"), 0u);
    EXPECT_EQ(stats.symbols.at("NOT_PULSEGEN0"), 6);
    EXPECT_STREQ(entryLists.front().name, "yesNoTable");
    EXPECT_STREQ(entryLists.back().name, "pulseGeneratorTable");  // laid out after the output sources
    // The size of each list is fixed. An entry added to a shared list would change every node that
    // points at it.
    EXPECT_EQ(outputSourceList.entries.size(), 42u);
    EXPECT_EQ(monoPixelFormatList.entries.size(), 5u);
    EXPECT_EQ(grayFormatList.entries.size(), 5u);
    // Index 4 is the last of the five gray formats.
    EXPECT_STREQ(grayFormatList.entries[4].displayName, "Gray 16bit");
}

// ---------------------------------------------------------------------------------
// Parameter-information tree

TEST(CurlewTree, EveryNodeIsARegistryParameter) {
    // The helper checks every tree node against the registry and returns the shape it counted.
    const TreeShape shape = expectTreeMatchesRegistry(tree, parameters);
    EXPECT_EQ(shape.categories, 29u);
    // The per-kind counts below add up to the node total: 58 + 53 + 24 + 8 + 2 + 2 + 2 = 149.
    // Categories are counted separately.
    EXPECT_EQ(shape.nodes, 149u);
    using K = TreeNodeKind;
    EXPECT_EQ(shape.kinds, (std::map<K, int>{{K::Enum, 58}, {K::Int32, 53}, {K::Double, 24}, {K::String, 8},
                                             {K::UInt64, 2}, {K::Int32Array, 2}, {K::DoubleArray, 2}}));
    // The empty path lists the top-level entries in table order. A leading '+' marks a category.
    EXPECT_EQ(children(tree, ""),
              (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Trigger", "+Overflow",
                                        "+Image Selector", "+Lookup Table", "+Processing", "+Output Format",
                                        "+Camera Simulator", "+Miscellaneous"}));
}

TEST(CurlewTree, NodesPerCategory) {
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
        {"Lookup Table/Applet Properties", 3},
        {"Lookup Table", 4},
        {"Camera Simulator", 15},
        {"Miscellaneous/Debug/Input", 6},
        {"Miscellaneous/Debug/Output", 4},
        {"Miscellaneous/Debug", 3},
        {"Miscellaneous", 24},
    };
    // The counts are of nodes placed directly at a path. "Trigger" holds 3 even though its
    // subcategories together hold many more.
    for (const auto& [path, count] : cases) EXPECT_EQ(nodesIn(tree, path), count) << path;
    // Children come in table order. The subcategory is listed first and is marked with '+',
    // followed by the node display names.
    EXPECT_EQ(children(tree, "Lookup Table"),
              (std::vector<std::string>{"+Applet Properties", "Type", "LUT Values", "Load File", "Save File"}));
}

TEST(CurlewTree, LimitsOfTheGrayLine) {
    const struct {
        const char* name;
        // All three limits are compared as uint64_t. This lets values such as 2^57 − 1 and
        // 4294967294 be written exactly.
        uint64_t min, max, inc;
    } cases[] = {
        {"FG_SENSORWIDTH", 16, 65536, 1},
        {"FG_SENSORHEIGHT", 1, 65535, 1},
        {"FG_WIDTH", 16, 65536, 16},
        {"FG_XOFFSET", 0, 65520, 16},
        {"FG_HEIGHT", 1, 65535, 1},
        {"FG_DEBUGOUTXPOS", 16, 65536, 1},
        {"FG_DEBUGOUTYPOS", 1, 65535, 1},
        {"FG_CAMERASIMULATOR_WIDTH", 1, 131088, 1},
        {"FG_CAMERASIMULATOR_LINE_GAP", 0, 131088, 1},
        {"FG_CAMERASIMULATOR_PASSIVE", 1, 2000, 1},
        {"FG_LUT_VALUE", 0, 65535, 1},
        {"FG_TRIGGERIN_DOWNSCALE_PHASE", 0, 4294967294u, 1},
        {"FG_DEBUGOUTPIXEL", 0, 0xFFFFFFFFu, 1},
        {"FG_DEBUGWRITEPIXEL", 0, (uint64_t{1} << 57) - 1, 1},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE tags each failure with the node name, so the three comparisons below do not
        // need to stream it themselves.
        SCOPED_TRACE(c.name);
        const TreeRow* row = findNode(tree, c.name);
        // A missing node ends the whole test at this point, before the null row is dereferenced.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->imin, c.min);
        EXPECT_EQ(row->imax, c.max);
        // The ROI steps work out so that the largest offset plus the smallest width fits the
        // largest width: 65520 + 16 = 65536.
        EXPECT_EQ(row->iinc, c.inc);
    }
    // This element count matches the 65536-entry design table checked for the LUT content slot.
    EXPECT_EQ(findNode(tree, "FG_LUT_VALUE")->elementCount, 65536);
    // The node must point at this very list object. A copy holding equal entries would fail.
    EXPECT_EQ(findNode(tree, "FG_PIXELFORMAT")->entries, &monoPixelFormatList);
    EXPECT_EQ(findNode(tree, "FG_FORMAT")->entries, &grayFormatList);
    EXPECT_EQ(findNode(tree, "FG_PROCESSING_GAIN")->dmax, 65536.0);
    EXPECT_EQ(findNode(tree, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->dmax, 4000.0);  // lowered to 1500 at start-up
    // The unit is compared byte for byte as the byte 0xB5 followed by 's'. Any multibyte spelling
    // of the same sign would not be equal.
    EXPECT_EQ(findNode(tree, "FG_TRIGGER_PULSEFORMGEN2_DELAY")->unit, std::string("\xB5s"));
    int outputNodes = 0;
    for (const TreeRow& row : tree)
        if (row.entries == &outputSourceList) ++outputNodes;
    // Nodes are counted by the address of the list they share, not by the content of their
    // entries.
    EXPECT_EQ(outputNodes, 19);
}

// ---------------------------------------------------------------------------------
// Configuration keys and defaults

TEST(CurlewConfig, KeysOfPortA) {
    ASSERT_EQ(configKeys.size(), 91u);
    // The helper checks each key against the registry and then sorts the keys into the groups
    // compared below.
    const KeyCounts counts = expectConfigKeysMatchRegistry(configKeys, parameters);
    using T = ConfigValueType;
    // Saved keys cover all 91 keys: 73 + 16 + 2 = 91. Cached keys total 84 and applied keys total
    // 74.
    EXPECT_EQ(counts.saved, (std::map<T, int>{{T::Int, 73}, {T::Double, 16}, {T::Text, 2}}));
    EXPECT_EQ(counts.cached, (std::map<T, int>{{T::Int, 66}, {T::Double, 16}, {T::Text, 2}}));
    EXPECT_EQ(counts.applied, (std::map<T, int>{{T::Int, 63}, {T::Double, 10}, {T::Text, 1}}));
    // Both lists are compared in order, so reordering the config keys changes the result even when
    // the members stay the same.
    EXPECT_EQ(counts.neverRead, (std::vector<std::string>{"FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE",
                                                           "FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE"}));
    EXPECT_EQ(counts.appliedOnly, (std::vector<std::string>{"FG_AREATRIGGERMODE", "FG_TRIGGERSTATE"}));
    EXPECT_EQ(configKeys[34].id, 110017);  // FG_LUT_TYPE follows FG_IMG_SELECT
    EXPECT_EQ(configKeys[40].id, 300200);  // FG_AREATRIGGERMODE follows FG_PROCESSING_INVERT
}

TEST(CurlewConfig, DefaultsAreTheReappliedKeysPlusThePulseCountClear) {
    // The expected count is 75 ids: one for each key with pass2 set, plus the one id inserted
    // below.
    ASSERT_EQ(defaults.size(), 75u);
    std::vector<int32_t> expected;
    for (const ConfigKey& key : configKeys) {
        // Following config-key order makes the defaults mirror the key order exactly, not just the
        // set of ids.
        if (key.pass2) expected.push_back(key.id);
        // The id 300208 is pushed whenever key 200399 is reached, whether or not that key has
        // pass2. It therefore lands immediately after it.
        if (key.id == 200399) expected.push_back(300208);  // after FG_TRIGGERIN_STATS_POLARITY
    }
    std::vector<int32_t> actual;
    for (const DefaultValue& d : defaults) actual.push_back(d.id);
    EXPECT_EQ(actual, expected);
    // Each default's value is then checked against its registry row and tree node.
    expectDefaultsWithinNodes(defaults, parameters, tree);
}
