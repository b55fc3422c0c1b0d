// crane's constant tables: counts, uniqueness, the relations between tables and the rows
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
#include "CraneEntryLists.h"
#include "CraneTables.h"

using namespace korv::crane;

using namespace korv::test;

// ---------------------------------------------------------------------------------
// Registry

TEST(CraneParameters, RegisteredRowsThenTheDescriptionQuery) {
    // 160 registered rows come before the description query. Names and ids must be unique, and
    // idsWhere below relies on that because it returns sets.
    expectDescriptionQueryLast(parameters, 160);
    expectUniqueNamesAndIds(parameters);
}

TEST(CraneParameters, ListIndexes) {
    // Each triple is an index, a name and an id. Index 154 holds id 200439 and index 155 holds
    // 200438, so ids do not rise with the index, and position can only be checked by index.
    expectListIndexes(parameters, {
        {0, "FG_TIMEOUT", 600},
        {49, "FG_WIDTH", 100},
        {76, "FG_LUT_ENABLE", 12030},
        {81, "FG_LUT_VALUE", 300001},
        {87, "FG_PROCESSING_INVERT", 300005},
        {88, "FG_LINETRIGGERMODE", 8102},
        {101, "FG_LINEPERIODE", 96},
        {116, "FG_SENDSOFTWARETRIGGER", 8800},
        {121, "FG_TRIGGEROUT_GPO_0_POLARITY", 200410},
        {154, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439},
        {155, "FG_SIGNAL_ANALYZER_CLEAR", 200438},
        {159, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443},
    });
    // findParameter returns nullptr for a name not in the registry. These rows exist in the area
    // applet's table but must not appear in crane's.
    for (const char* absent : {"FG_LUT_VALUE_RED", "FG_SCALINGFACTOR_GREEN", "FG_AREATRIGGERMODE", "FG_TRIGGERSTATE",
                               "FG_TRIGGER_OUTPUT_EVENT_SELECT", "FG_TRIGGERCAMERA_GPO0"})
        EXPECT_EQ(findParameter(parameters, absent), nullptr) << absent;
}

TEST(CraneParameters, AccessAndFormsMatchTheDispatch) {
    const std::set<int32_t> host = {601, 3050, 3060, 3080, 3090, 5210};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access == Access::Host; }), host);
    // 55 read-only cases of the set dispatch (host-owned and the description query included), 106 setters.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access != Access::ReadWrite; }).size(), 55u);
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access == Access::ReadWrite; }).size(), 106u);

    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Field; }),
              (std::set<int32_t>{200350, 200351, 200353, 300001}));
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Text; }),
              (std::set<int32_t>{24010, 24011, 24108, 24114, 110021, 300000, 900000, 900006, 900013}));
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Int64; }),
              (std::set<int32_t>{200349, 900010, 200439}));
    // Setters that take doubles, then the read-only monitor values and analyzer periods.
    const std::set<int32_t> doubles = {96,     8900,   10030,  30106,  110063, 110064, 200329, 200352,
                                       300002, 300003, 300004, 200341, 200342, 200343, 200372, 200374,
                                       200422, 200423, 200424, 200432, 200433, 200434};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Double; }), doubles);
    EXPECT_EQ(findParameter(parameters, "FG_IMGTRIGGER_IS_BUSY")->access, Access::ReadOnly);
    EXPECT_EQ(findParameter(parameters, "FG_DIGIO_INPUT")->access, Access::ReadOnly);
    // FG_DIGIO_OUTPUT stays Int32 in the registry, while its tree node is SignedInt32 with a
    // minimum of -1.
    EXPECT_EQ(findParameter(parameters, "FG_DIGIO_OUTPUT")->form, ValueForm::Int32);  // -1 is a value
}

TEST(CraneParameters, ConstructorValues) {
    // Each name's initial value must equal the given number exactly. The doubles 0.112, 200.0 and
    // 19.0 must be written as in the table.
    expectConstructorValues(parameters, {
        {"FG_PIXELFORMAT", 257},
        {"FG_FORMAT", 3},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 1},  // line rate
        {"FG_LUT_TYPE", 3},
        {"FG_LINETRIGGERMODE", 1},
        {"FG_LINETRIGGERINSRC", 1},
        {"FG_LINETRIGGERDEBOUNCING", 0.112},
        {"FG_SHAFTENCODERINSRC", 2},
        {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 1},
        {"FG_LINEPERIODE", 200.0},
        {"FG_LINEEXPOSURE", 19.0},
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", 1024},
        {"FG_IMGTRIGGERDEBOUNCING", 0.112},
        {"FG_SENDSOFTWARETRIGGER", 1},
        {"FG_TRIGGERCAMERA_SOURCE", 2000},  // process 0's value
        {"FG_TRIGGEROUT_GPO_0_SOURCE", 2002},
        {"FG_TRIGGEROUT_GPO_3_SOURCE", 5},
        {"FG_TRIGGEROUT_GPO_6_SOURCE", 2010},
        {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 2001},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", 2100},
        {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 2002},
        {"FG_TRIGGEROUT_GPO_5_POLARITY", 1},
        {"FG_DIGIO_OUTPUT", 3},
        {"FG_SIGNAL_ANALYZER_CLEAR", 1},
    });
    // Every row that refuses a set, or holds text or a field, must start at 0.0. Only numeric
    // read-write rows may carry a nonzero initial value.
    for (const auto& p : parameters)
        if (p.access != Access::ReadWrite || p.form == ValueForm::Text || p.form == ValueForm::Field) {
            EXPECT_EQ(p.initial, 0.0) << p.name;
        }
}

TEST(CraneParameters, Descriptions) {
    // The helper checks every description and returns the row with the longest text.
    const SdkParameter* longest = expectDescriptionTexts(parameters, 160);
    EXPECT_STREQ(longest->name, "FG_SHAFTENCODER_COMPENSATION_ENABLE");
    EXPECT_EQ(std::strlen(longest->description), 880u);
    // STREQ is exact, so the trailing space is part of the expected text.
    EXPECT_STREQ(findParameter(parameters, "FG_SIGNAL_ANALYZER_CLEAR")->description, "Clear all measurement results. ");
    EXPECT_STREQ(findParameter(parameters, "FG_LUT_VALUE")->description, "Field with LUT Values.");
    const std::string softwareTrigger = findParameter(parameters, "FG_SENDSOFTWARETRIGGER")->description;
    // rfind with position 0 only looks for a match at the start, which makes this a starts-with
    // test.
    EXPECT_EQ(softwareTrigger.rfind("Generates a software trigger", 0), 0u);
    // The texts repeat analyzer 0's for analyzer 1 as written.
    EXPECT_STREQ(findParameter(parameters, "FG_SIGNAL_ANALYZER_1_SOURCE")->description,
                 "Select the signal source analyzer module 0");
    EXPECT_STREQ(findParameter(parameters, "FG_TRIGGERCAMERA_SOURCE")->description,
                 "Select the camera trigger source signal");
}

// ---------------------------------------------------------------------------------
// Design-parameter id table and the simulated design

TEST(CraneDesignNames, SlotOrder) {
    // 200 slots, each holding a distinct name.
    ASSERT_NO_FATAL_FAILURE(expectDesignNamesUnique(designParameterNames, 200));
    // No slot may name an area trigger block.
    expectNoDesignNameHolds(designParameterNames, {"TriggerCam"});  // no area trigger
    expectSlotNames(designParameterNames, {
        {0, "Device1_Process0_Buffer_0_SensorWidth"},
        {17, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
        {20, "Device1_Process0_ImageHeight_ImageHeight"},
        {42, "Device1_Process0_AppletProperties_AppletUid"},
        {58, "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism"},
        {90, "Device1_Process0_LookupTable_EnableLUT_Value"},
        {103, "Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period"},
        {122, "Device1_Process1_Trigger_Trigger_ExsyncPeriod"},
        {157, "Device1_Process2_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select"},
        {194, "Device1_Process2_Trigger_Analyzer_Difference_Status"},
        {199, "Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert"},
    });
}

// Both arguments are 21: the start of process 1's block and the length of the repeated run.
TEST(CraneDesignNames, ProcessTwins) {
    // Slots 0-20 and 21-41 are the two processes' blocks.
    expectProcess1RepeatsProcess0(designParameterNames, 21, 21);
    // From slot 56 to 156 every process-0 name has its process-1 twin later, within three slots.
    for (size_t k = 56; k <= 156; ++k) {
        const std::string name = designParameterNames[k];
        // A name that does not start with the process-0 prefix, such as a Process2 trigger slot,
        // needs no twin.
        if (name.rfind("Device1_Process0_", 0) != 0) continue;
        const std::string twin = replaceAll(name, "Device1_Process0_", "Device1_Process1_");
        bool found = false;
        // The window is slots k+1 to k+3, cut at 156. At k = 155 only slot 156 is searched, and at
        // k = 156 the window is empty, so a process-0 name there would fail.
        for (size_t j = k + 1; j <= std::min<size_t>(k + 3, 156); ++j) found |= twin == designParameterNames[j];
        EXPECT_TRUE(found) << name;
    }
}

TEST(CraneDesign, HoldsEveryNameOfTheIdTableAndEveryAliasedEvent) {
    // The helper takes the design name and checks both the id table and every aliased event
    // against that design.
    expectDesignHoldsTheTables("crane", designParameterNames, eventAliasBlocks);
}

// ---------------------------------------------------------------------------------
// Events and Info

TEST(CraneEvents, TwoBlocksSharingTheInputAndCustomRows) {
    // ASSERTs guard the fixed-index reads of cam0 and cam1 in the loop and below.
    ASSERT_EQ(eventAliasBlocks.size(), 2u);
    const auto& cam0 = eventAliasBlocks[0];
    const auto& cam1 = eventAliasBlocks[1];
    ASSERT_EQ(cam0.size(), 31u);
    ASSERT_EQ(cam1.size(), 31u);
    std::set<std::string> standard;
    for (size_t i = 0; i < 31; ++i) {
        standard.insert(cam0[i].standardName);
        standard.insert(cam1[i].standardName);
        // Only the rows at indexes 0 and 25 to 28 belong to one camera. All other rows must be
        // identical in both blocks, in their design names and in their standard names.
        const bool own = i == 0 || (i >= 25 && i <= 28);  // rows 1 and 26 to 29
        EXPECT_EQ(std::strcmp(cam0[i].designName, cam1[i].designName) != 0, own) << i;
        EXPECT_EQ(std::strcmp(cam0[i].standardName, cam1[i].standardName) != 0, own) << i;
        if (own) {
            // Each camera's own rows must not mention the other camera, which catches a row copied
            // from one block into the other without being renamed.
            EXPECT_EQ(std::string(cam0[i].designName).find("Cam1"), std::string::npos) << i;
            EXPECT_EQ(std::string(cam1[i].designName).find("Cam0"), std::string::npos) << i;
        }
    }
    // 26 shared rows plus 5 own rows per camera give 26 + 5 + 5 = 36 distinct standard names. This
    // holds only if no name repeats within a block.
    EXPECT_EQ(standard.size(), 36u);
    // Row 1 is shared and comes from the Process2 trigger block, not from either camera's process.
    EXPECT_STREQ(cam0[1].designName, "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin0");
    EXPECT_STREQ(cam1[0].designName, "Device1_Process1_Overflow_Overflow");
    EXPECT_STREQ(cam1[28].standardName, "FG_END_OF_LINE_CAM_PORT_1");
    EXPECT_STREQ(cam0[30].designName, "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1");
}

TEST(CraneInfo, Answers) {
    // The helper is given 2 here and 1 in the one-camera applet's test.
    ASSERT_NO_FATAL_FAILURE(expectInfoRows(info, 2));
    EXPECT_EQ(infoAnswer(info, 2816).value, 0);  // the area applets answer 1
    EXPECT_EQ(infoAnswer(info, 848).value, 0);
    EXPECT_EQ(infoAnswer(info, 4704).value, 9);
    EXPECT_EQ(infoAnswer(info, 4608).value, 2);
    // Exact texts for the name and build strings. The longer texts are matched by substring.
    EXPECT_STREQ(infoAnswer(info, 4112).text, "GrabSuite:Line");
    EXPECT_STREQ(infoAnswer(info, 4176).text, "crane");
    EXPECT_STREQ(infoAnswer(info, 4208).text, "2.1.2.6.20180718.080740");
    EXPECT_NE(std::string(infoAnswer(info, 4128).text).find("sensortype=line,color=gray"), std::string::npos);
    EXPECT_NE(std::string(infoAnswer(info, 4096).text)
                  .find("Gray line scan camera with 2 ports (25 Gbps)"), std::string::npos);
    expectUuidAnswers(info);
}

// ---------------------------------------------------------------------------------
// Entry lists

TEST(CraneEntryLists, CountsAndSymbols) {
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
    std::set<std::string> names;
    // Every list name must be new.
    for (const EntryList& list : entryLists) {
        EXPECT_TRUE(names.insert(list.name).second) << list.name;
        for (const EnumEntry& e : list.entries) {
            ++records;
            // emplace keeps the first value seen for a symbol. If a later list reuses the symbol
            // with another value, the comparison against it->second fails.
            auto [it, added] = symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName << " differs between lists";
        }
    }
    EXPECT_EQ(entryLists.size(), 26u);
    // 142 records hold only 104 distinct symbols, because lists share symbols with equal values.
    EXPECT_EQ(records, 142u);
    EXPECT_EQ(symbols.size(), 104u);  // the symbols Info answers
    const std::map<std::string, int32_t> spot = {
        {"TRGINSOFTWARE", -1},    {"FG_SIGNAL_FRONT_GPI_3", 1111}, {"ASYNC_TRIGGER", 2},
        {"ASYNC_GATED", 5},       {"GRABBER_CONTROLLED_GATED", 6}, {"HIGH_ON_ZERO_LOW", 1},
        {"FG_LOW", 0},            {"FG_SIGNAL_CAM1_FRAME_END", 2113}, {"FILTER_X4", 3},
        {"FG_GRAY16", 1},         {"Mono16", 261}};
    // map::at throws on a missing symbol, and gtest reports that as a failure.
    for (const auto& [name, value] : spot) EXPECT_EQ(symbols.at(name), value) << name;
    // Symbols of the area, color and pulse-generator applets must not leak into crane's lists.
    for (const char* absent : {"FG_COL24", "ATM_SOFTWARE", "PULSEGEN0", "fg_yes"})
        EXPECT_EQ(symbols.count(absent), 0u) << absent;
    // The image-trigger sources are the line-trigger sources and the software trigger.
    const auto line = values(triggerInputSourceList);
    auto image = values(imageTriggerInputSourceList);
    // 13 image sources: the 12 line-trigger sources in the same order, then TRGINSOFTWARE with
    // value -1.
    ASSERT_EQ(image.size(), 13u);
    EXPECT_EQ(image.back(), -1);
    image.pop_back();
    EXPECT_EQ(image, line);
    // Value 2000 is also FG_TRIGGERCAMERA_SOURCE's initial value and process 0's default for id
    // 200338.
    EXPECT_EQ(lineOutputSourceTable[2].value, 2000);
    EXPECT_EQ(signalSourceList.entries.size(), 32u);
}

// ---------------------------------------------------------------------------------
// Parameter-information tree

TEST(CraneTree, ShapeAndCategories) {
    // Seeded with "" so that top-level rows, whose path is empty, pass the membership check.
    std::set<std::string> categories{""};
    std::vector<std::string> top;
    for (const TreeRow& row : tree) {
        ASSERT_NE(row.path, nullptr);
        // A category's full path is added only when its row is reached, so every row must come
        // after the category it sits in.
        EXPECT_TRUE(categories.count(row.path)) << row.displayName << " under unknown " << row.path;
        if (row.kind != TreeNodeKind::Category) continue;
        EXPECT_TRUE(categories.insert(fullPath(row)).second) << "duplicate category " << fullPath(row);
        // An empty path marks a top-level category, and its name is kept in table order.
        if (!*row.path) top.push_back(row.displayName);
    }
    // 182 rows are the 29 categories plus the 153 node rows: 29 + 153 = 182.
    EXPECT_EQ(tree.size(), 182u);
    EXPECT_EQ(categories.size(), 30u);  // 29 categories and the top level
    EXPECT_EQ(nodeRows(tree).size(), 153u);
    EXPECT_EQ(top, (std::vector<std::string>{"CoaXPress", "Sensor Geometry", "ROI", "Digital I/O",
                                             "Line Trigger / ExSync", "Image Trigger / Flash", "Signal Analyzer",
                                             "Overflow", "Image Selector", "Lookup Table", "Processing",
                                             "Output Format", "Camera Simulator", "Miscellaneous"}));
    // Nodes under each top-level category, its sub-categories included. Names hold '/', so
    // the path is matched by prefix, not split.
    const std::map<std::string, size_t> expected{
        {"CoaXPress", 2},     {"Sensor Geometry", 3},        {"ROI", 4},
        {"Digital I/O", 28},  {"Line Trigger / ExSync", 17}, {"Image Trigger / Flash", 13},
        {"Signal Analyzer", 14}, {"Overflow", 2},            {"Image Selector", 2},
        {"Lookup Table", 8},  {"Processing", 4},             {"Output Format", 4},
        {"Camera Simulator", 15}, {"Miscellaneous", 37}};
    std::map<std::string, size_t> actual;
    // Comparing std::string with the row's path compares text. The t + "/" prefix stops "Line
    // Trigger / ExSync/Line Trigger Input/Downscale" from being split at the '/' inside the name.
    for (const TreeRow* row : nodeRows(tree))
        for (const std::string& t : top)
            if (row->path == t || std::string(row->path).rfind(t + "/", 0) == 0) ++actual[t];
    // The expected counts add up to 153, so every node lies under exactly one top-level category.
    EXPECT_EQ(actual, expected);
}

TEST(CraneTree, EveryRegisteredParameterButTheHostsHasOneNode) {
    std::set<int32_t> withNode;
    for (const TreeRow* row : nodeRows(tree)) {
        ASSERT_NE(row->parameterName, nullptr) << row->displayName;
        // parameterById resolves the node's id, and the registry name at that id must be the
        // node's parameterName.
        EXPECT_STREQ(parameterById(parameters, row->id).name, row->parameterName);
        EXPECT_TRUE(withNode.insert(row->id).second) << row->parameterName;
        // A node has an entry list exactly when its kind is Enum.
        EXPECT_EQ(row->entries != nullptr, row->kind == TreeNodeKind::Enum) << row->parameterName;
        EXPECT_EQ(row->entriesPort1, nullptr) << row->parameterName;  // both ports alike
        EXPECT_TRUE(row->access == 1 || row->access == 3 || row->access == 7) << row->parameterName;
        ASSERT_NE(row->unit, nullptr) << row->parameterName;
    }
    // Every registered row except the six host-owned ids and id 3070 must have a node, and the
    // insert above ensures it has only one.
    for (const auto& p : parameters)
        if (p.registered && p.access != Access::Host && p.id != 3070) {
            EXPECT_EQ(withNode.count(p.id), 1u) << p.name;
        }
}

TEST(CraneTree, LimitsAtTheEdges) {
    // Signed limits are stored as uint64_t through a cast from int64_t, so -1 becomes its
    // two's-complement bit pattern. The minimum of FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE is
    // -4294967296.
    expectIntegerLimits(tree, {
        {"FG_SENSORWIDTH", TreeNodeKind::Int32, 8, 65536, 1},
        {"FG_SENSORHEIGHT", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_HEIGHT", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_YOFFSET", TreeNodeKind::Int32, 0, 8388606, 1},
        {"FG_XOFFSET", TreeNodeKind::Int32, 0, 65528, 8},
        {"FG_DEBUGOUTYPOS", TreeNodeKind::Int32, 1, 8388607, 1},
        {"FG_DIGIO_OUTPUT", TreeNodeKind::SignedInt32, static_cast<uint64_t>(int64_t{-1}), 3, 1},
        {"FG_DIGIO_INPUT", TreeNodeKind::Int32, 0, 4095, 1},
        {"FG_LINE_DOWNSCALEINIT", TreeNodeKind::Int32, 1, 255, 1},
        {"FG_SHAFTENCODER_COMPENSATION_COUNT", TreeNodeKind::Int32, 0, 1048575, 1},
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", TreeNodeKind::Int32, 1, 16777216, 1},
        {"FG_SIGNAL_ANALYZER_1_PULSE_COUNT", TreeNodeKind::Int32, 0, 0xFFFFFFFFu, 1},
        {"FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", TreeNodeKind::Int64,
         static_cast<uint64_t>(int64_t{-4294967296}), 4294967295u, 1},
        {"FG_DEBUGOUTPIXEL", TreeNodeKind::Int32, 0, 0xFFFFFFFFu, 1},
        {"FG_LUT_VALUE", TreeNodeKind::Int32Array, 0, 65535, 1},
    });
    // Offsets follow the sizes: FG_XOFFSET max 65528 plus FG_SENSORWIDTH min 8 gives 65536, and
    // FG_YOFFSET max 8388606 plus FG_HEIGHT min 1 gives 8388607.
    struct DoubleCase {
        const char* name;
        double min, max, inc;
    };
    // The bounds are whole steps of 0.008. 2097.144 is 262143 × 0.008, 1048.568 is 131071 × 0.008,
    // and 34359738.36 is 4294967295 × 0.008.
    const DoubleCase doubles[] = {
        {"FG_LINEPERIODE", 0.512, 2097.144, 0.008},
        {"FG_LINEEXPOSURE", 0.512, 1048, 0.008},
        {"FG_LINETRIGGERDELAY", 0, 1048.568, 0.008},
        {"FG_LINETRIGGERDEBOUNCING", 0.008, 30, 0.008},
        {"FG_SIGNAL_ANALYZER_0_PERIOD_MAX", 0.008, 34359738.36, 0.008},
        {"FG_CAMERASIMULATOR_LINERATE", 0.1, 10000000, 0x1p-52},
    };
    for (const DoubleCase& c : doubles) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(node(tree, c.name).kind, TreeNodeKind::Double);
        // Exact comparison, so each literal must be spelled as in the tree. 0x1p-52 is the hex
        // float 2^-52 and is exact.
        EXPECT_EQ(node(tree, c.name).dmin, c.min);
        EXPECT_EQ(node(tree, c.name).dmax, c.max);
        EXPECT_EQ(node(tree, c.name).dinc, c.inc);
    }
    // The unit is built as the byte 0xB5, then 's', then a terminator, so STREQ compares the same
    // bytes as the tree row.
    const char micro[] = {static_cast<char>(0xB5), 's', 0};
    EXPECT_STREQ(node(tree, "FG_LINEEXPOSURE").unit, micro);
    EXPECT_STREQ(node(tree, "FG_SIGNAL_ANALYZER_0_PULSE_COUNT").unit, micro);  // as the texts give it
    EXPECT_EQ(node(tree, "FG_LINEEXPOSURE").level, 2u);
    EXPECT_EQ(node(tree, "FG_LINETRIGGERMODE").access, 3u);
    EXPECT_STREQ(node(tree, "FG_LINE_DOWNSCALE").path, "Line Trigger / ExSync/Line Trigger Input/Downscale");
    EXPECT_STREQ(node(tree, "FG_DIGIO_OUTPUT").displayName, "Legacy Digital Output");
}

TEST(CraneTree, EnumerationsListTheirTables) {
    // Each of the three apply parameters must point at the very same applyList object.
    for (const char* apply : {"FG_SENDSOFTWARETRIGGER", "FG_SIGNAL_ANALYZER_CLEAR", "FG_DEBUGINSERT"})
        EXPECT_EQ(node(tree, apply).entries, &applyList) << apply;
    EXPECT_EQ(node(tree, "FG_IMGTRIGGERINSRC").entries, &imageTriggerInputSourceList);
    EXPECT_EQ(node(tree, "FG_SHAFTENCODERINSRC").entries, &triggerInputSourceList);
    EXPECT_EQ(node(tree, "FG_TRIGGERCAMERA_SOURCE").entries, &lineOutputSourceList);
    EXPECT_EQ(node(tree, "FG_SIGNAL_ANALYZER_1_SOURCE").entries, &signalSourceList);
    // values lists the entries in table order, so the order of the modes is checked as well as the
    // modes themselves.
    EXPECT_EQ(values(*node(tree, "FG_LINETRIGGERMODE").entries), (std::vector<int32_t>{1, 2, 6, 5}));
    EXPECT_EQ(values(*node(tree, "FG_IMGTRIGGERMODE").entries), (std::vector<int32_t>{0, 2, 8, 5, 6}));
    EXPECT_EQ(values(*node(tree, "FG_FORMAT").entries), (std::vector<int32_t>{3, 21, 22, 23, 1}));
    size_t polarities = 0, outputs = 0;
    for (const TreeRow* row : nodeRows(tree)) {
        // Each comparison is a bool, and adding it counts one for every node pointing at that
        // list.
        polarities += row->entries == &lowHighList;
        outputs += row->entries == &lineOutputSourceList;
    }
    EXPECT_EQ(polarities, 18u);  // camera, 10 outputs, 2 analyzers, 2 events, ExSync, flash, software state
    EXPECT_EQ(outputs, 11u);
    // Every list serves at least one node.
    std::set<const EntryList*> used;
    for (const TreeRow* row : nodeRows(tree))
        if (row->entries) used.insert(row->entries);
    // used holds distinct list addresses, so its size equals the list count only when each list in
    // entryLists is pointed at by some node.
    EXPECT_EQ(used.size(), entryLists.size());
}

// ---------------------------------------------------------------------------------
// Configuration keys and defaults

TEST(CraneConfig, SaveListAndLoadPasses) {
    // ASSERT, since keys up to index 106 and the last key are read below.
    ASSERT_EQ(configKeys.size(), 111u);
    std::map<ConfigValueType, size_t> pass1Kinds, pass2Kinds;
    size_t saveOnly = 0;
    std::set<int32_t> seen;
    for (const ConfigKey& key : configKeys) {
        const SdkParameter& p = parameterById(parameters, key.id);
        // parameterById resolves each key, and the set rejects a key listed twice.
        EXPECT_TRUE(seen.insert(key.id).second) << p.name;
        EXPECT_FALSE(key.pass2 && !key.pass1) << p.name;  // what pass 2 applies, pass 1 has read
        if (key.pass1) ++pass1Kinds[key.type];
        if (key.pass2) ++pass2Kinds[key.type];
        // Save-only keys are those without pass1: 111 keys less the 83 + 11 + 2 = 96 pass-1 keys
        // leaves 15.
        saveOnly += !key.pass1;
        // A key's stored type must fit its registry form. Int accepts both 32-bit forms.
        switch (key.type) {
        case ConfigValueType::Int:
            EXPECT_TRUE(p.form == ValueForm::Int32 || p.form == ValueForm::UInt32) << p.name;
            break;
        case ConfigValueType::Double: EXPECT_EQ(p.form, ValueForm::Double) << p.name; break;
        case ConfigValueType::Text: EXPECT_EQ(p.form, ValueForm::Text) << p.name; break;
        case ConfigValueType::Int64: EXPECT_EQ(p.form, ValueForm::Int64) << p.name; break;
        }
        // Only settable rows may be applied in pass 2.
        if (key.pass2) {
            EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        }
    }
    // No Int64 key appears in either pass map, so the Int64 key 200439 is saved but never read
    // back.
    EXPECT_EQ(pass1Kinds, (std::map<ConfigValueType, size_t>{
                              {ConfigValueType::Int, 83}, {ConfigValueType::Double, 11}, {ConfigValueType::Text, 2}}));
    EXPECT_EQ(pass2Kinds, (std::map<ConfigValueType, size_t>{
                              {ConfigValueType::Int, 78}, {ConfigValueType::Double, 5}, {ConfigValueType::Text, 1}}));
    EXPECT_EQ(saveOnly, 15u);
    EXPECT_EQ(configKeys[1].id, 900001);  // FG_DEBUGSOURCE right after FG_TIMEOUT, saved only
    EXPECT_FALSE(configKeys[1].pass1);
    EXPECT_EQ(configKeys[105].id, 200439);  // the pulse-count difference before the clear, signed 64-bit
    EXPECT_EQ(configKeys[105].type, ConfigValueType::Int64);
    EXPECT_EQ(configKeys[106].id, 200438);
    EXPECT_EQ(configKeys.back().id, 200443);
}

TEST(CraneConfig, DefaultsAreThePassTwoListPerProcess) {
    std::vector<int32_t> pass2;
    for (const ConfigKey& key : configKeys)
        if (key.pass2) pass2.push_back(key.id);
    for (int32_t process : {0, 1}) {
        std::vector<int32_t> calls;
        // A default with a negative process applies to both processes. Otherwise it applies only
        // to the process it names.
        for (const DefaultValue& d : defaults)
            if (d.process < 0 || d.process == process) calls.push_back(d.id);
        // For each process, the defaults it receives must be the pass-2 ids in pass-2 order.
        EXPECT_EQ(calls, pass2) << process;
    }
    // Pass 2 holds 78 + 5 + 1 = 84 ids. Id 200338 appears once per process, which gives 84 - 1 + 2
    // = 85 defaults.
    EXPECT_EQ(defaults.size(), 85u);
    for (const DefaultValue& d : defaults) {
        const SdkParameter& p = parameterById(parameters, d.id);
        EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        // Only id 200338 carries a process number. Every other default has process -1.
        EXPECT_EQ(d.process != -1, d.id == 200338) << p.name;
        for (const TreeRow* row : nodeRows(tree))
            if (row->id == d.id && row->entries) {
                const auto v = values(*row->entries);
                EXPECT_NE(std::find(v.begin(), v.end(), static_cast<int32_t>(d.value)), v.end()) << p.name;
            }
    }
    // Returns the first default that matches the id and the process. -12345.0 is returned when
    // none matches, and no expected value below equals it.
    auto valueOf = [](int32_t id, int32_t process) {
        for (const DefaultValue& d : defaults)
            if (d.id == id && (d.process < 0 || d.process == process)) return d.value;
        return -12345.0;
    };
    // The two processes get different camera sources: 2000 for process 0 and 2010 for process 1.
    EXPECT_EQ(valueOf(200338, 0), 2000);
    EXPECT_EQ(valueOf(200338, 1), 2010);
    EXPECT_EQ(valueOf(200328, 1), 1);  // line-rate mode
    EXPECT_EQ(valueOf(96, 0), 200.0);
    EXPECT_EQ(valueOf(10030, 0), 19.0);
    EXPECT_EQ(valueOf(110063, 1), 0.112);
    EXPECT_EQ(valueOf(200430, 1), 2100);
    EXPECT_EQ(valueOf(14020, 0), 3);
}
