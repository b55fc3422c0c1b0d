// plover's constant tables: counts, uniqueness, the relations between tables that a slip
// of the pen would break, and the simulated design they are resolved against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletTableChecks.h"
#include "PloverEntryLists.h"
#include "PloverTables.h"
#include "SimulatedDesign.h"

using namespace korv::plover;

using namespace korv::test;

// ---------------------------------------------------------------------------------
// Registry

TEST(PloverParameters, RegisteredRowsThenTheDescriptionQuery) { expectRegistryShape(parameters, 161); }

// Each pair pins the first row of a group in the 161-row registry. A row inserted or dropped
// anywhere shifts every later edge and fails here.
TEST(PloverParameters, ListIndexesOfTheGroupEdges) {
    const std::pair<size_t, const char*> cases[] = {
        {0, "FG_TIMEOUT"},          {9, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE"}, {24, "FG_TRANSFER_LEN"},
        {31, "FG_DEBUGSOURCE"},     {44, "FG_PIXELFORMAT"},                   {59, "FG_CAMERASIMULATOR_ENABLE"},
        {74, "FG_IMG_SELECT_PERIOD"}, {76, "FG_LUT_TYPE"},                    {89, "FG_SCALINGFACTOR_GREEN"},
        {92, "FG_AREATRIGGERMODE"}, {120, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE"}, {136, "FG_TRIGGERCAMERA_OUT_SELECT"},
        {160, "FG_TRIGGER_OUTPUT_EVENT_SELECT"},
    };
    // Names are compared as C strings, and the index is streamed so that a failure shows which
    // edge moved.
    for (const auto& [index, name] : cases) EXPECT_STREQ(parameters[index].name, name) << index;
}

// tallyAccessAndForms counts rows by access and by value form, and gathers the ids of the Host
// rows into a set.
TEST(PloverParameters, AccessAndFormsFollowTheDispatch) {
    auto [access, forms, host] = tallyAccessAndForms(parameters);
    // 103 setter cases and 3 field cases are writable; 56 cases refuse a set.
    EXPECT_EQ(access[Access::ReadWrite], 106);
    // ReadOnly and Host are checked only as a total, since both refuse a set. Which rows are Host
    // is pinned separately by id.
    EXPECT_EQ(access[Access::ReadOnly] + access[Access::Host], 56);
    // The ids are compared as std::set, so order does not matter, but any extra or missing Host id
    // fails.
    EXPECT_EQ(host, (std::set<int32_t>{601, 3050, 3060, 3080, 3090, 5210}));
    EXPECT_EQ(forms[ValueForm::Double], 27);
    EXPECT_EQ(forms[ValueForm::Int64], 2);
    EXPECT_EQ(forms[ValueForm::Text], 9);
    EXPECT_EQ(forms[ValueForm::Field], 6);
    // The spot checks tie single rows to their access or form. FG_DEBUGWRITEPIXEL is one of only
    // two Int64 rows.
    EXPECT_EQ(findParameter(parameters, "FG_NR_OF_PROCESSES")->access, Access::ReadOnly);  // answered by the applet
    EXPECT_EQ(findParameter(parameters, "FG_LUT_VALUE_BLUE")->access, Access::ReadWrite);
    EXPECT_EQ(findParameter(parameters, "FG_DEBUGWRITEPIXEL")->form, ValueForm::Int64);
    EXPECT_EQ(findParameter(parameters, "FG_SYSTEMMONITOR_CHANNEL_STATE")->form, ValueForm::Field);
}

TEST(PloverParameters, ConstructorValues) {
    const std::pair<const char*, double> cases[] = {
        {"FG_TIMEOUT", 1000000},
        {"FG_DEBUGINSERT", 1},
        {"FG_PIXELFORMAT", 785},
        {"FG_SENSORWIDTH", 1024},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 2},
        {"FG_CAMERASIMULATOR_FRAMERATE", 10.0},
        {"FG_CAMERASIMULATOR_LINERATE", 10240.0},
        {"FG_PROCESSING_OFFSET", 0.0},
        {"FG_PROCESSING_GAIN", 1.0},
        {"FG_TRIGGERSTATE", 2},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 2},
        {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 4.0},
        {"FG_TRIGGERCAMERA_GPO5", 4},
        {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 1},
    };
    // The name is streamed so that a failing case identifies its row.
    for (const auto& [name, value] : cases) EXPECT_EQ(findParameter(parameters, name)->initial, value) << name;
    // One camera: the board outputs start on its own generators and Vcc.
    const double outputs[] = {60, 61, 5, 5, 5, 5, 5, 5, 60, 61};
    // These ten rows are looked up by id rather than by name. The ids run consecutively from
    // 200384, and k is both the id offset and the index into outputs: id 200386 must start at 5.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(findParameter(parameters, 200384 + k)->initial, outputs[k]) << k;
}

// The loop gathers every row among indexes 0 to 160 whose description is empty. The exact list
// below therefore catches both a lost description and a newly filled one. Every FG_DEBUG row must
// carry the same fixed text.
TEST(PloverParameters, Descriptions) {
    std::vector<std::string> empty;
    for (size_t i = 0; i < 161; ++i) {
        const auto& p = parameters[i];
        if (*p.description == '\0') empty.push_back(p.name);
        if (startsWith(p.name, "FG_DEBUG")) {
            EXPECT_STREQ(p.description, "Debug-Interface, Internal Use ONLY.") << p.name;
        }
    }
    EXPECT_EQ(empty, (std::vector<std::string>{"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                                               "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"}));
    // The long description is compared whole, including the missing space after "ROI.". The table
    // text must match character for character.
    EXPECT_STREQ(findParameter(parameters, "FG_YOFFSET")->description,
                 "Y-offset of the acquisition ROI.If VantagePoint is set to BottomLeft or BottomRight the Height + "
                 "YOffset must be smaller than the SensorHeight.");
    EXPECT_STREQ(findParameter(parameters, "FG_TRIGGEROUT_SELECT_FRONT_GPO_1")->description,
                 "Select the output source for this Front GPO.");
    // The two rows must hold the same description text. EXPECT_STREQ compares contents, not
    // pointers.
    EXPECT_STREQ(findParameter(parameters, "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE")->description,
                 findParameter(parameters, "FG_TRIGGERIN_DOWNSCALE_PHASE")->description);
}

// ---------------------------------------------------------------------------------
// Design-parameter id table

TEST(PloverDesignNames, OneAcquisitionProcessAndItsTriggerBlock) {
    // The helper checks the table's shape against the given counts. ASSERT_NO_FATAL_FAILURE ends
    // the test if the helper failed fatally, so the name check below runs only on a table of the
    // right shape.
    ASSERT_NO_FATAL_FAILURE(expectOneCameraDesignNames(designParameterNames, 153, 23, 30, 67));
    // No entry may contain Cam1. The slot names below use only TriggerCam0.
    expectNoDesignNameHolds(designParameterNames, {"Cam1"});
}

// Single slots pin where repeated blocks sit. The last slot, 152, is the final name of the 153.
TEST(PloverDesignNames, SlotsOfTheRepeatedBlocks) {
    expectSlotNames(designParameterNames, {
        {3, "Device1_Process0_Buffer_0_YMirror"},
        {11, "Device1_Process0_OutputFormat_DynamicShift_Shift_Value"},
        {23, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode"},
        {46, "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism"},
        {52, "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"},
        {64, "Device1_Process0_Bayer_White_GreenCoefficient"},
        {67, "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number"},
        {110, "Device1_Process1_Trigger_TriggerOutput_CameraControl0_SelectTrigger_Select_Select_Value"},
        {152, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"},
    });
    // Slots 48 to 51 are the four DRAM fill levels, with the bank number in the name. For example,
    // bank 2 sits at slot 50 and ends in "_DRAM_A_2_FillLevel".
    for (int bank = 0; bank < 4; ++bank)
        EXPECT_EQ(designParameterNames[48 + bank],
                  "Device1_Process0_Buffer_0_DRAM_DRAM_A_" + std::to_string(bank) + "_FillLevel");
    const char* generatorParts[] = {"Downscale_Downscale", "Downscale_SelectedPulse", "Delay_Delay_Width", "Width_Width"};
    // Four generators of four parts each fill slots 94 to 109. Part i of generator g sits at 94 +
    // 4g + i, so generator 2's Delay_Delay_Width is at 94 + 8 + 2 = 104.
    for (int g = 0; g < 4; ++g)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(designParameterNames[94 + 4 * g + i],
                      "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator" + std::to_string(g) +
                          "_" + generatorParts[i]);
    // Each multiplexer output takes two slots, value first and then polarity. The eight
    // CameraControl outputs start at 112 and the eight SelectOutput outputs at 128. The front
    // block starts at 144 and ends at 147.
    const std::pair<size_t, std::string> multiplexers[] = {
        {112, "CameraControl0_Select"}, {128, "SelectOutput_Select"}, {144, "SelectFrontOutput_Select"}};
    for (const auto& [first, block] : multiplexers) {
        // Only the front block has two outputs. The other two blocks have eight each, so each
        // spans 16 slots and the next block begins right after it.
        const int count = first == 144 ? 2 : 8;
        for (int k = 0; k < count; ++k) {
            const std::string base = "Device1_Process1_Trigger_TriggerOutput_" + block + std::to_string(k) + "_";
            EXPECT_EQ(designParameterNames[first + 2 * k], base + "Select_Select_Value");
            EXPECT_EQ(designParameterNames[first + 2 * k + 1], base + "Polarity_Invert");
        }
    }
}

// The simulated design is loaded under the applet's name. The assertion stops the test before any
// lookup runs on a design that failed to load.
TEST(PloverDesignNames, EveryNameIsInTheSimulatedDesign) {
    const SimulatedDesign design("plover");
    ASSERT_TRUE(design.loaded);
    // What the start-up reads by name: debug points and output-format inputs.
    const char* const readByName[] = {"Device1_Process0_Debug_Entries",
                                      "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs",
                                      "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits",
                                      "Device1_Process0_OutputFormat_FG_FORMAT_Input0",
                                      "Device1_Process0_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value"};
    // The helper must find every table name in the design, together with the names that start-up
    // reads directly.
    expectSimulatedDesignHolds(design, "plover", designParameterNames, readByName);
    // The green lookup table holds 16384 entries. That is the same count the tree gives as
    // FG_LUT_VALUE_BLUE's element count.
    EXPECT_EQ(design.parameters.at("Device1_Process0_LookupTable_G_LUTcontent").tableSize, 16384u);
    // Registers of 32, 33 and 64 bits, one of them read only.
    std::set<int32_t> widths;
    int readOnly = 0;
    for (const auto& [name, reg] : design.registers) {
        widths.insert(reg.width);
        readOnly += reg.writable ? 0 : 1;
    }
    EXPECT_TRUE(widths.count(32) && widths.count(33) && widths.count(64));
    EXPECT_GE(readOnly, 1);
}

// ---------------------------------------------------------------------------------
// Events

TEST(PloverEvents, OneBlockForTheOneCamera) {
    const SimulatedDesign sim("plover");
    // The helper checks the one alias block, of 32 entries, against the simulated design's events.
    // If it fails fatally, the test stops before block is indexed.
    ASSERT_NO_FATAL_FAILURE(expectOneCameraEventBlock(eventAliasBlocks, 32, sim));
    const auto& block = eventAliasBlocks[0];
    std::set<std::string> design;
    // Design names must be unique within the block, because insert's second member is false on a
    // repeat. No standard name may contain CAM1.
    for (const EventAlias& alias : block) {
        EXPECT_TRUE(design.insert(alias.designName).second) << alias.designName;
        EXPECT_EQ(std::string(alias.standardName).find("CAM1"), std::string::npos);
    }
    EXPECT_STREQ(block[0].designName, "Device1_Process0_Overflow_Overflow");
    EXPECT_STREQ(block[3].standardName, "FG_TRIGGER_INPUT0_RISING");
    EXPECT_STREQ(block[20].designName,
                 "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0");
    EXPECT_STREQ(block[31].standardName, "FG_TRIGGER_OUTPUT_CAM0");

    // At least two distinct event kinds must occur among the design's events.
    std::set<int32_t> kinds;
    for (const auto& [name, kind] : sim.events) kinds.insert(kind);
    EXPECT_GE(kinds.size(), 2u);
}

// ---------------------------------------------------------------------------------
// Info

TEST(PloverInfo, OneCameraPort) {
    ASSERT_NO_FATAL_FAILURE(expectInfoRows(info, 1));
    // Info answers are looked up by id. The streamed id names any failing row.
    for (int32_t id : {1045, 1792, 1872, 1888, 2816, 4608}) EXPECT_EQ(infoAnswer(info, id).value, 1) << id;
    EXPECT_EQ(infoAnswer(info, 848).value, 0);
    EXPECT_EQ(infoAnswer(info, 2176).value, 1878);
    EXPECT_EQ(infoAnswer(info, 2048).value, 0x20001);
    EXPECT_EQ(infoAnswer(info, 4704).value, 10);
    // Texts are compared exactly, with two exceptions. For 4128, "type=single" need only appear
    // somewhere. For 1044, only a length of 36 characters is required.
    EXPECT_STREQ(infoAnswer(info, 4176).text, "plover");
    EXPECT_STREQ(infoAnswer(info, 4192).text, "2.1.2.5");
    EXPECT_STREQ(infoAnswer(info, 4208).text, "2.1.2.5.20180718.091704");
    EXPECT_NE(std::string(infoAnswer(info, 4128).text).find("type=single"), std::string::npos);
    EXPECT_STREQ(infoAnswer(info, 1043).text, "33a52dc8-9ba8-4ab6-8bd2-80e338beca60");
    EXPECT_EQ(std::strlen(infoAnswer(info, 1044).text), 36u);
}

// ---------------------------------------------------------------------------------
// Entry lists

TEST(PloverEntryLists, CountsAndSymbols) {
    // The helper checks all 22 lists against the tree. It returns 120 records but only 116
    // symbols, because symbols are kept by name.
    ASSERT_EQ(entryLists.size(), 22u);
    const EntryStats stats = expectEntryListsConsistent(entryLists, tree);
    EXPECT_EQ(stats.records, 120u);
    EXPECT_EQ(stats.symbols.size(), 116u);  // the enum symbols Info answers
    // No symbol may begin with CAM_B_, and none may be ATM_SYNCHRONIZED.
    for (const auto& [symbol, value] : stats.symbols) {
        EXPECT_FALSE(startsWith(symbol, "CAM_B_")) << symbol;
        EXPECT_NE(symbol, "ATM_SYNCHRONIZED");
    }
    // Each at() call throws if the symbol is absent, so these lines also prove that the symbols
    // exist.
    EXPECT_EQ(stats.symbols.at("BayerBG14"), 836);
    EXPECT_EQ(stats.symbols.at("TRGINSRC_FRONT_GPI_3"), 19);
    EXPECT_EQ(stats.symbols.at("CAM_A_NOT_PULSEGEN3"), 63);
    EXPECT_EQ(stats.symbols.at("FG_COL48"), 6);
}

TEST(PloverEntryLists, OutputSourcesOfOneCamera) {
    // The cases fix both text and value at chosen rows. Row 0 is "Vcc" with value 5, and row 34 is
    // "Pulse Generator 0" with value 0, so row order and value do not follow each other.
    const auto& rows = outputSourceList.entries;
    ASSERT_EQ(rows.size(), 42u);
    const struct {
        size_t row;
        const char* text;
        int32_t value;
    } cases[] = {{0, "Vcc", 5},
                 {1, "Gnd", 4},
                 {9, "Not Cam A Pulse Generator 3", 63},
                 {10, "Bypass GPI 0", 10},
                 {25, "Not Bypass GPI 7 (not available on Tessel)", 27},
                 {33, "Not Bypass Front-GPI 3", 43},
                 {34, "Pulse Generator 0", 0},
                 {41, "Not Pulse Generator 3", 9}};
    for (const auto& c : cases) {
        EXPECT_STREQ(rows[c.row].displayName, c.text) << c.row;
        EXPECT_EQ(rows[c.row].value, c.value) << c.row;
    }
    // Values 54 to 57 and 64 to 67 may occur in no row. A failure streams the offending row's
    // symbol.
    for (const EnumEntry& e : rows) EXPECT_FALSE(e.value >= 54 && e.value <= 57) << e.symbolName;
    for (const EnumEntry& e : rows) EXPECT_FALSE(e.value >= 64 && e.value <= 67) << e.symbolName;
}

// ---------------------------------------------------------------------------------
// Parameter-information tree

TEST(PloverTree, EveryNodeIsARegistryParameter) {
    // The helper matches each tree node to a registry parameter and returns its counts. 30
    // categories plus 154 nodes make the 184 rows.
    const TreeShape shape = expectTreeMatchesRegistry(tree, parameters);
    EXPECT_EQ(shape.categories, 30u);
    EXPECT_EQ(shape.nodes, 154u);
    EXPECT_EQ(tree.size(), 184u);
}

TEST(PloverTree, ShapeOfTheOnePort) {
    // Children come back in tree order. All names at the root carry a leading +, and "Trigger" is
    // then addressed without it.
    EXPECT_EQ(children(tree, ""),
              (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Trigger", "+Overflow",
                                        "+Image Selector", "+White Balance", "+Lookup Table", "+Processing",
                                        "+Output Format", "+Camera Simulator", "+Miscellaneous"}));
    // The assertion makes sure that indexes 9 and 10 exist before they are read.
    const auto trigger = children(tree, "Trigger");
    ASSERT_EQ(trigger.size(), 13u);
    EXPECT_EQ(trigger[9], "+Output Event");
    EXPECT_EQ(trigger[10], "Area Trigger Mode");
    // Deeper children are reached by a slash-separated path.
    EXPECT_EQ(children(tree, "Trigger/Digital Output")[1], "Output GPO 0");
}

// Each case gives a node's integer minimum, maximum and increment. 49136 is 49152 minus the
// smallest width, 16. 4294967294 is 2^32 − 2, the −2 of the comment read as unsigned 32-bit. (1 <<
// 57) − 1 is the largest 57-bit value.
TEST(PloverTree, LimitsOfTheFortyNineThousandPixelLine) {
    const struct {
        const char* name;
        uint64_t min, max, inc;
    } cases[] = {
        {"FG_SENSORWIDTH", 16, 49152, 1},
        {"FG_WIDTH", 16, 49152, 8},
        {"FG_XOFFSET", 0, 49136, 8},
        {"FG_DEBUGOUTXPOS", 16, 49152, 1},
        {"FG_SENSORHEIGHT", 4, 65535, 1},
        {"FG_YOFFSET", 0, 65534, 1},
        {"FG_TRIGGERIN_DOWNSCALE_PHASE", 0, 4294967294u, 1},  // -2 until the downscale sets it
        {"FG_DEBUGOUTPIXEL", 0, 0xFFFFFFFFu, 1},
        {"FG_DEBUGWRITEPIXEL", 0, (uint64_t{1} << 57) - 1, 1},
        {"FG_CAMERASIMULATOR_WIDTH", 1, 131088, 1},
        {"FG_LUT_VALUE_RED", 0, 16383, 1},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE tags each failure with the node's name. ASSERT_NE ends the test on a
        // missing node before row is dereferenced.
        SCOPED_TRACE(c.name);
        const TreeRow* row = findNode(tree, c.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->imin, c.min);
        EXPECT_EQ(row->imax, c.max);
        EXPECT_EQ(row->iinc, c.inc);
    }
    EXPECT_EQ(findNode(tree, "FG_LUT_VALUE_BLUE")->elementCount, 16384);
    // Double limits are compared with EXPECT_EQ, so the table values must match bit for bit. The
    // increment 0.0009765625 is exactly 1/1024.
    EXPECT_EQ(findNode(tree, "FG_TRIGGER_FRAMESPERSECOND")->dmin, 0.0291038304567337);
    EXPECT_EQ(findNode(tree, "FG_TRIGGER_FRAMESPERSECOND")->dmax, 12500000.0);
    EXPECT_EQ(findNode(tree, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->dmax, 4000.0);  // lowered to 1500 at start-up
    EXPECT_EQ(findNode(tree, "FG_SCALINGFACTOR_BLUE")->dinc, 0.0009765625);
    // The unit is compared as its exact bytes, including the escaped one.
    EXPECT_EQ(findNode(tree, "FG_TRIGGERIN_DEBOUNCE")->unit, std::string("\xB5s"));
}

TEST(PloverTree, EnumerationsListTheirArrays) {
    // Enumeration nodes point at shared list objects, so the lists are checked by address. Only
    // the area trigger mode list is checked by its size.
    EXPECT_EQ(findNode(tree, "FG_PIXELFORMAT")->entries, &bayerFormatList);
    EXPECT_EQ(findNode(tree, "FG_CXP_TRIGGER_PACKET_MODE")->entries, &cxpPacketModeList);
    EXPECT_EQ(findNode(tree, "FG_SOFTWARETRIGGER_IS_BUSY")->entries, &busyFlagList);
    EXPECT_EQ(findNode(tree, "FG_AREATRIGGERMODE")->entries->entries.size(), 3u);
    EXPECT_EQ(findNode(tree, "FG_TRIGGEROUT_STATS_SOURCE")->entries, &pulseGeneratorList);
    // Every node that uses the output-source list points at the one object, so counting by address
    // finds them all.
    int outputNodes = 0;
    for (const TreeRow& row : tree)
        if (row.entries == &outputSourceList) ++outputNodes;
    EXPECT_EQ(outputNodes, 19);  // nine camera mappings, ten board selects
}

// ---------------------------------------------------------------------------------
// Configuration keys and defaults

TEST(PloverConfig, KeysOfPortA) {
    // The helper checks the 94 keys against the registry and tallies them by value type for each
    // use.
    ASSERT_EQ(configKeys.size(), 94u);
    const KeyCounts counts = expectConfigKeysMatchRegistry(configKeys, parameters);
    using T = ConfigValueType;
    // Saved keys total 73 + 19 + 2 = 94, every key. Cached keys total 87 and applied keys 77.
    EXPECT_EQ(counts.saved, (std::map<T, int>{{T::Int, 73}, {T::Double, 19}, {T::Text, 2}}));
    EXPECT_EQ(counts.cached, (std::map<T, int>{{T::Int, 66}, {T::Double, 19}, {T::Text, 2}}));
    EXPECT_EQ(counts.applied, (std::map<T, int>{{T::Int, 63}, {T::Double, 13}, {T::Text, 1}}));
    // Both name lists are compared in order, so a reordering in configKeys fails too.
    EXPECT_EQ(counts.neverRead, (std::vector<std::string>{"FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE",
                                                           "FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE"}));
    EXPECT_EQ(counts.appliedOnly, (std::vector<std::string>{"FG_AREATRIGGERMODE", "FG_TRIGGERSTATE"}));
}

TEST(PloverConfig, DefaultsAreTheReappliedKeysPlusThePulseCountClear) {
    // 78 defaults are one more than the keys marked pass2, the extra being 300208. That leaves 77
    // keys with pass2, as many as the applied total above.
    ASSERT_EQ(defaults.size(), 78u);
    std::vector<int32_t> expected;
    for (const ConfigKey& key : configKeys) {
        if (key.pass2) expected.push_back(key.id);
        // 300208 is inserted right after key 200399, whether or not that key has pass2. Its place
        // in defaults therefore follows 200399's place in configKeys.
        if (key.id == 200399) expected.push_back(300208);  // after FG_TRIGGERIN_STATS_POLARITY
    }
    std::vector<int32_t> actual;
    for (const DefaultValue& d : defaults) actual.push_back(d.id);
    EXPECT_EQ(actual, expected);
    // Once the order matches, the helper checks the defaults against the registry and the tree.
    expectDefaultsWithinNodes(defaults, parameters, tree);
}
