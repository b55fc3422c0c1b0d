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

#include "DesignRuntime.h"
#include "IbisEntryLists.h"
#include "IbisTables.h"
#include "bitrun_sim.h"

using namespace korv::ibis;

namespace {

const SdkParameter* findParameter(const char* name) {
    for (const auto& p : parameters)
        if (std::strcmp(p.name, name) == 0) return &p;
    return nullptr;
}

const SdkParameter& parameterById(int32_t id) {
    for (const auto& p : parameters)
        if (p.id == id) return p;
    ADD_FAILURE() << "no parameter " << id;
    return parameters.back();
}

std::set<int32_t> idsWhere(bool (*pred)(const SdkParameter&)) {
    std::set<int32_t> ids;
    for (const auto& p : parameters)
        if (pred(p)) ids.insert(p.id);
    return ids;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
    return s;
}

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
    for (const TreeRow* row : nodeRows())
        if (std::strcmp(row->parameterName, parameterName) == 0) return *row;
    ADD_FAILURE() << "no node " << parameterName;
    static const TreeRow none{.kind = TreeNodeKind::Category, .path = "", .displayName = ""};
    return none;
}

std::vector<int32_t> values(const EntryList& list) {
    std::vector<int32_t> v;
    for (const EnumEntry& e : list.entries) v.push_back(e.value);
    return v;
}

// The simulated design as the design runtime loads it: parameter and event names.
struct LoadedDesign {
    std::set<std::string> params;
    std::set<std::string> events;
    std::vector<std::pair<int32_t, bool>> registers;  // width, writable
};

LoadedDesign loadDesign(const std::string& file) {
    LoadedDesign design;
    korv::DesignHandle handle = bitrun_loadFile(file.c_str(), 1878, 1);
    EXPECT_NE(handle, nullptr) << file << ": " << bitrun_sim_lastError();
    if (!handle) return design;
    BitrunSimParameter p{};
    for (int32_t i = 0; i < bitrun_sim_parameterCount(handle); ++i)
        if (bitrun_sim_parameter(handle, i, &p) == 0) design.params.insert(p.name);
    for (int32_t i = 0; i < 64; ++i)
        if (const auto* record = bitrun_eventRecord(handle, i)) design.events.insert(record->name);
    for (int32_t i = 1; i <= bitrun_registerCount(handle); ++i) {
        const uint32_t id = bitrun_registerId(handle, bitrun_registerName(handle, i));
        design.registers.emplace_back(bitrun_registerWidth(handle, id), bitrun_registerWritable(handle, id) != 0);
    }
    bitrun_release(handle);
    return design;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Registry

TEST(IbisParameters, RegisteredRowsThenTheDescriptionQuery) {
    ASSERT_EQ(parameters.size(), 158u);
    for (size_t i = 0; i < 157; ++i) EXPECT_TRUE(parameters[i].registered) << parameters[i].name;
    const auto& last = parameters.back();
    EXPECT_STREQ(last.name, "FG_PARAM_DESCR");
    EXPECT_EQ(last.id, 24114);
    EXPECT_FALSE(last.registered);
    EXPECT_EQ(last.access, Access::ReadOnly);

    std::set<int32_t> ids;
    std::set<std::string> names;
    for (const auto& p : parameters) {
        ASSERT_NE(p.name, nullptr);
        ASSERT_NE(p.description, nullptr) << p.name;
        EXPECT_TRUE(ids.insert(p.id).second) << "duplicate id " << p.id;
        EXPECT_TRUE(names.insert(p.name).second) << "duplicate name " << p.name;
        EXPECT_GT(p.id, 0) << p.name;
        EXPECT_LT(p.id, 1000000) << p.name;
    }
}

TEST(IbisParameters, ListIndexesAndTheGrayLookupTable) {
    struct Case {
        size_t index;
        const char* name;
        int32_t id;
    };
    const Case cases[] = {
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
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(parameters[c.index].name, c.name) << c.index;
        EXPECT_EQ(parameters[c.index].id, c.id) << c.name;
    }
    for (const char* colour : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE", "FG_SCALINGFACTOR_RED",
                               "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE"})
        EXPECT_EQ(findParameter(colour), nullptr) << colour;
}

TEST(IbisParameters, AccessAndFormsMatchTheDispatch) {
    const std::set<int32_t> host = {601, 3050, 3060, 3080, 3090, 5210};
    EXPECT_EQ(idsWhere([](const SdkParameter& p) { return p.access == Access::Host; }), host);
    // 56 ids refused by the set dispatch (host-owned and the description query included), 102 with a setter.
    EXPECT_EQ(idsWhere([](const SdkParameter& p) { return p.access != Access::ReadWrite; }).size(), 56u);
    EXPECT_EQ(idsWhere([](const SdkParameter& p) { return p.access == Access::ReadWrite; }).size(), 102u);

    const std::set<int32_t> fields = {200350, 200351, 200353, 300001};
    EXPECT_EQ(idsWhere([](const SdkParameter& p) { return p.form == ValueForm::Field; }), fields);
    const std::set<int32_t> texts = {24010, 24011, 24108, 24114, 110021, 300000, 900000, 900006, 900013};
    EXPECT_EQ(idsWhere([](const SdkParameter& p) { return p.form == ValueForm::Text; }), texts);
    const std::set<int32_t> wide = {200349, 900010};
    EXPECT_EQ(idsWhere([](const SdkParameter& p) { return p.form == ValueForm::Int64; }), wide);
    // The setters that take doubles, then the read-only doubles of the monitor and statistics.
    const std::set<int32_t> doubles = {90,     30106,  200329, 200352, 300002, 300003, 300004, 300204, 300218,
                                       300219, 300222, 300223, 300226, 300227, 300230, 300231, 200341, 200342,
                                       200343, 200372, 200374, 300209, 300210, 300211};
    EXPECT_EQ(idsWhere([](const SdkParameter& p) { return p.form == ValueForm::Double; }), doubles);
    EXPECT_EQ(findParameter("FG_LUT_ENABLE")->form, ValueForm::Int32);
    EXPECT_EQ(findParameter("FG_LUT_ENABLE")->access, Access::ReadWrite);
}

TEST(IbisParameters, ConstructorValues) {
    struct Case {
        const char* name;
        double value;
    };
    const Case cases[] = {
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
    };
    for (const auto& c : cases) {
        const auto* p = findParameter(c.name);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->initial, c.value) << c.name;
    }
    for (const auto& p : parameters)
        if (p.access != Access::ReadWrite || p.form == ValueForm::Text || p.form == ValueForm::Field) {
            EXPECT_EQ(p.initial, 0.0) << p.name;
        }
}

TEST(IbisParameters, Descriptions) {
    EXPECT_STREQ(findParameter("FG_LUT_ENABLE")->description, "Switch the LUT and processing functionality on or off.");
    EXPECT_STREQ(findParameter("FG_LUT_VALUE")->description, "Field with LUT Values.");
    std::vector<std::string> empty;
    for (size_t i = 0; i < 157; ++i)
        if (*parameters[i].description == '\0') empty.push_back(parameters[i].name);
    EXPECT_EQ(empty, (std::vector<std::string>{"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS",
                                               "FG_NR_OF_CAMS", "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"}));
    EXPECT_EQ(std::strlen(findParameter("FG_VANTAGEPOINT")->description), 241u);
}

// ---------------------------------------------------------------------------------
// Design-parameter id table and the simulated design

TEST(IbisDesignNames, SlotOrder) {
    ASSERT_EQ(designParameterNames.size(), 253u);
    std::set<std::string> unique;
    for (const char* name : designParameterNames) {
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(unique.insert(name).second) << "duplicate " << name;
        EXPECT_EQ(std::string(name).rfind("Device1_Process", 0), 0u) << name;
    }
    struct Case {
        size_t slot;
        const char* name;
    };
    const Case cases[] = {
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
    };
    for (const auto& c : cases) EXPECT_STREQ(designParameterNames[c.slot], c.name) << c.slot;
    for (const char* name : designParameterNames) {
        EXPECT_EQ(std::string(name).find("Bayer"), std::string::npos) << name;
        EXPECT_EQ(std::string(name).find("_R_LUTcontent"), std::string::npos) << name;
    }
}

TEST(IbisDesignNames, Process1RepeatsProcess0AndCamera1AddsTheSlaveMode) {
    for (size_t k = 0; k <= 18; ++k) {
        const std::string p0 = designParameterNames[k];
        ASSERT_EQ(p0.rfind("Device1_Process0_", 0), 0u) << k;
        EXPECT_EQ(designParameterNames[27 + k], replaceAll(p0, "Device1_Process0_", "Device1_Process1_")) << k;
    }
    std::vector<std::string> camera1;
    for (size_t k = 46; k <= 54; ++k)
        if (k != 47) camera1.push_back(designParameterNames[k]);
    for (size_t k = 0; k < 8; ++k)
        EXPECT_EQ(camera1[k], replaceAll(replaceAll(designParameterNames[19 + k], "TriggerCam0_", "TriggerCam1_"),
                                         "_Cam0_", "_Cam1_"))
            << 19 + k;
}

TEST(IbisDesign, HoldsEveryNameOfTheIdTableAndEveryAliasedEvent) {
    const LoadedDesign design = loadDesign(std::string(KORV_SOURCE_DIR) + "/sim/designs/ibis.design");
    for (const char* name : designParameterNames) EXPECT_TRUE(design.params.count(name)) << name;
    for (const auto& block : eventAliasBlocks)
        for (const EventAlias& alias : block) EXPECT_TRUE(design.events.count(alias.designName)) << alias.designName;
    // Registers of 32, 33 and 64 bits, one of them read only.
    std::set<int32_t> widths;
    bool readOnly = false;
    for (const auto& [width, writable] : design.registers) {
        widths.insert(width);
        readOnly |= !writable;
    }
    EXPECT_TRUE(widths.count(32) && widths.count(33) && widths.count(64));
    EXPECT_TRUE(readOnly);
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
        EXPECT_EQ(std::strcmp(cam0[i].designName, cam1[i].designName) == 0, shared) << i;
        if (!shared) {
            EXPECT_EQ(std::string(cam0[i].designName).find("Cam1"), std::string::npos) << i;
            EXPECT_EQ(std::string(cam1[i].designName).find("Cam0"), std::string::npos) << i;
        }
    }
    EXPECT_EQ(standard.size(), 40u);
    EXPECT_STREQ(cam1[0].standardName, "FG_OVERFLOW_CAM1");
    EXPECT_STREQ(cam1[0].designName, "Device1_Process1_Overflow_Overflow");
    EXPECT_STREQ(cam0[9].designName, "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3");
    EXPECT_STREQ(cam0[31].standardName, "FG_TRIGGER_OUTPUT_CAM0");
}

TEST(IbisInfo, Answers) {
    ASSERT_EQ(info.size(), 35u);
    std::set<int32_t> ids;
    for (const auto& a : info) EXPECT_TRUE(ids.insert(a.id).second) << "duplicate info id " << a.id;
    auto answer = [](int32_t id) {
        return *std::find_if(info.begin(), info.end(), [id](const InfoAnswer& a) { return a.id == id; });
    };
    EXPECT_EQ(answer(4704).value, 9);
    EXPECT_EQ(answer(4704).count, 2);
    EXPECT_EQ(answer(4608).value, 2);
    EXPECT_EQ(answer(2176).value, 1878);
    EXPECT_STREQ(answer(4176).text, "ibis");
    EXPECT_STREQ(answer(4208).text, "2.1.2.6.20180718.080432");
    EXPECT_NE(std::string(answer(4128).text).find("color=gray"), std::string::npos);
    EXPECT_NE(std::string(answer(4096).text).find("CoaXPress Gray area scan"), std::string::npos);
    for (int32_t id : {1043, 1044}) {
        const std::string uuid = answer(id).text;
        ASSERT_EQ(uuid.size(), 36u) << id;
        for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(uuid[i], '-') << id;
    }
}

// ---------------------------------------------------------------------------------
// Entry lists

TEST(IbisEntryLists, CountsAndSymbols) {
    std::set<const EnumEntry*> arrays;
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
    for (const EntryList& list : entryLists) {
        arrays.insert(list.entries.data());
        for (const EnumEntry& e : list.entries) {
            ++records;
            auto [it, added] = symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName << " differs between lists";
        }
    }
    EXPECT_EQ(entryLists.size(), 23u);
    EXPECT_EQ(arrays.size(), 23u);
    EXPECT_EQ(records, 121u);
    EXPECT_EQ(symbols.size(), 114u);  // the symbols Info answers
    const std::map<std::string, int32_t> spot = {{"FG_GRAY16", 1},        {"FG_GRAY", 3},   {"FG_GRAY14", 23},
                                                 {"Mono12", 259},         {"Mono16", 261},  {"ATM_SYNCHRONIZED", 3},
                                                 {"NOT_BYPASS_GPI_7", 27}, {"PULSEGEN3", 3}, {"LUT_TYPE_CUSTOM", 0}};
    for (const auto& [name, value] : spot) EXPECT_EQ(symbols.at(name), value) << name;
    for (const char* absent : {"BayerRG8", "FG_COL24", "fg_gray"}) EXPECT_EQ(symbols.count(absent), 0u) << absent;
}

// ---------------------------------------------------------------------------------
// Parameter-information tree

TEST(IbisTree, ShapeAndCategories) {
    std::set<std::string> categories{""};
    std::map<std::string, size_t> perCategory;
    for (const TreeRow& row : tree) {
        ASSERT_NE(row.path, nullptr);
        EXPECT_TRUE(categories.count(row.path)) << row.displayName << " under unknown " << row.path;
        if (row.kind == TreeNodeKind::Category) {
            EXPECT_TRUE(categories.insert(fullPath(row)).second) << "duplicate category " << fullPath(row);
            perCategory[fullPath(row)];
        } else {
            ++perCategory[row.path];
        }
    }
    EXPECT_EQ(tree.size(), 179u);
    EXPECT_EQ(categories.size(), 30u);  // 29 categories and the top level
    EXPECT_EQ(nodeRows().size(), 150u);

    std::vector<std::string> top;
    for (const TreeRow& row : tree)
        if (row.kind == TreeNodeKind::Category && !*row.path) top.push_back(row.displayName);
    EXPECT_EQ(top, (std::vector<std::string>{"CoaXPress", "Sensor Geometry", "ROI", "Trigger", "Overflow",
                                             "Image Selector", "Lookup Table", "Processing", "Output Format",
                                             "Camera Simulator", "Miscellaneous"}));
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
    for (const TreeRow* row : nodeRows()) {
        ASSERT_NE(row->parameterName, nullptr) << row->displayName;
        EXPECT_STREQ(parameterById(row->id).name, row->parameterName);
        EXPECT_TRUE(withNode.insert(row->id).second) << row->parameterName;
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
    struct Case {
        const char* name;
        TreeNodeKind kind;
        uint64_t min, max, inc;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TreeRow& row = node(c.name);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.imin, c.min);
        EXPECT_EQ(row.imax, c.max);
        EXPECT_EQ(row.iinc, c.inc);
    }
    EXPECT_EQ(node("FG_LUT_VALUE").elementCount, 16384);
    EXPECT_STREQ(node("FG_LUT_VALUE").displayName, "LUT Values");
    EXPECT_STREQ(node("FG_LUT_ENABLE").displayName, "Enabled");
    EXPECT_STREQ(node("FG_LUT_ENABLE").path, "Lookup Table");
    EXPECT_EQ(node("FG_TRIGGER_FRAMESPERSECOND").dmin, 1.0 / (4294967296.0 * 8 * 1e-9));
    EXPECT_EQ(node("FG_PROCESSING_GAIN").dinc, 0x1p-52);
    EXPECT_EQ(node("FG_TRIGGER_PULSEFORMGEN3_WIDTH").dmax, 68000000.0);
    const char micro[] = {static_cast<char>(0xB5), 's', 0};
    EXPECT_STREQ(node("FG_TRIGGER_PULSEFORMGEN1_DELAY").unit, micro);
    EXPECT_STREQ(node("FG_DEBUGSAVECONFIG").filter, "*.mcf");
}

TEST(IbisTree, EnumerationsListTheGrayArrays) {
    EXPECT_EQ(values(*node("FG_PIXELFORMAT").entries), (std::vector<int32_t>{257, 258, 259, 260, 261}));
    EXPECT_EQ(values(*node("FG_FORMAT").entries), (std::vector<int32_t>{3, 21, 22, 23, 1}));
    EXPECT_EQ(values(*node("FG_AREATRIGGERMODE").entries), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(values(*node("FG_AREATRIGGERMODE").entriesPort1), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_EQ(node("FG_LUT_ENABLE").entries, &onOffList);
    EXPECT_EQ(values(*node("FG_CAMERASIMULATOR_TRIGGER_MODE").entries), (std::vector<int32_t>{0, 8, 9}));
    size_t outputNodes = 0;
    for (const TreeRow* row : nodeRows()) outputNodes += row->entries == &outputSourceList;
    EXPECT_EQ(outputNodes, 19u);
    for (const EnumEntry& e : monoPixelFormatTable) EXPECT_STREQ(e.displayName, e.symbolName);
}

// ---------------------------------------------------------------------------------
// Configuration keys and defaults

TEST(IbisConfig, KeysAndPasses) {
    ASSERT_EQ(configKeys.size(), 92u);
    std::map<ConfigValueType, size_t> kinds;
    size_t pass1 = 0, pass2 = 0;
    std::set<int32_t> seen;
    for (const ConfigKey& key : configKeys) {
        const SdkParameter& p = parameterById(key.id);
        EXPECT_TRUE(seen.insert(key.id).second) << p.name;
        ++kinds[key.type];
        pass1 += key.pass1;
        pass2 += key.pass2;
        switch (key.type) {
        case ConfigValueType::Int:
            EXPECT_TRUE(p.form == ValueForm::Int32 || p.form == ValueForm::UInt32) << p.name;
            break;
        case ConfigValueType::Double: EXPECT_EQ(p.form, ValueForm::Double) << p.name; break;
        case ConfigValueType::Text: EXPECT_EQ(p.form, ValueForm::Text) << p.name; break;
        case ConfigValueType::Int64: EXPECT_EQ(p.form, ValueForm::Int64) << p.name; break;
        }
        if (key.pass2) {
            EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        }
    }
    EXPECT_EQ(kinds[ConfigValueType::Int], 74u);
    EXPECT_EQ(kinds[ConfigValueType::Double], 16u);
    EXPECT_EQ(kinds[ConfigValueType::Text], 2u);
    EXPECT_EQ(pass1, 85u);
    EXPECT_EQ(pass2, 75u);
    // The lookup-table switch stands between the image selector and the lookup-table type.
    EXPECT_EQ(configKeys[34].id, 12030);
    EXPECT_TRUE(configKeys[34].pass1 && configKeys[34].pass2);
    EXPECT_EQ(configKeys[33].id, 25111);
    EXPECT_EQ(configKeys[35].id, 110017);
    EXPECT_EQ(configKeys.back().id, 300242);
}

TEST(IbisConfig, DefaultsInCallOrder) {
    ASSERT_EQ(defaults.size(), 76u);
    std::map<int32_t, size_t> position;
    for (size_t i = 0; i < defaults.size(); ++i) {
        const DefaultValue& d = defaults[i];
        const SdkParameter& p = parameterById(d.id);
        EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        EXPECT_EQ(d.process, -1) << p.name;
        EXPECT_TRUE(position.emplace(d.id, i).second) << p.name;
        // An enumerated default is one of the entries its node lists.
        for (const TreeRow* row : nodeRows())
            if (row->id == d.id && row->entries) {
                const auto v = values(*row->entries);
                EXPECT_NE(std::find(v.begin(), v.end(), static_cast<int32_t>(d.value)), v.end()) << p.name;
            }
    }
    EXPECT_EQ(defaults[2].id, 200368);
    EXPECT_EQ(defaults[2].value, 257);
    EXPECT_EQ(defaults[11].id, 700);
    EXPECT_EQ(defaults[11].value, 3);
    // Simulator trigger mode, then the lookup-table switch, then its type; the mode before the state.
    EXPECT_LT(position.at(200355), position.at(12030));
    EXPECT_EQ(position.at(12030) + 1, position.at(110017));
    EXPECT_LT(position.at(300200), position.at(300201));
    for (int32_t processing : {300002, 300003, 300004, 300005, 300000, 300001})
        EXPECT_EQ(position.count(processing), 0u) << processing;
    EXPECT_STREQ(defaults[1].text, "");
    EXPECT_EQ(defaults.back().id, 300242);
}
