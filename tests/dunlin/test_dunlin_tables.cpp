// dunlin's constant tables, each checked for its own counts and edges, and against the
// line-scan trigger family's one-camera tables it shares. What must stay alike with
// godwit's tables is checked beside the other definitions (tests/definitions).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DunlinTables.h"
#include "LineTrigger.h"
#include "SimulatedDesign.h"
#include "SingleCameraTables.h"

using namespace korv::applet;
namespace dunlin = korv::dunlin;

namespace {

// Number of rows that must be registered, all placed before the final row.
constexpr size_t kRegistered = 159;

}  // namespace

TEST(DunlinParameters, RegisteredRowsThenTheDescriptionQuery) {
    // The registered rows are followed by exactly one unregistered row, the description query.
    ASSERT_EQ(dunlin::parameters.size(), kRegistered + 1);
    for (size_t i = 0; i < kRegistered; ++i) EXPECT_TRUE(dunlin::parameters[i].registered) << dunlin::parameters[i].name;
    EXPECT_STREQ(dunlin::parameters.back().name, "FG_PARAM_DESCR");
    EXPECT_FALSE(dunlin::parameters.back().registered);
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (const auto& p : dunlin::parameters) {
        // insert(...).second is false on a repeat, so both ids and names must be unique.
        EXPECT_TRUE(ids.insert(p.id).second) << p.id;
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
    }
}

TEST(DunlinParameters, ListIndexes) {
    struct Case {
        size_t index;
        const char* name;
        int32_t id;
    };
    // Positions are zero-based indexes into dunlin::parameters and pin where each name sits in the
    // list.
    const Case cases[] = {
        {0, "FG_TIMEOUT", 600},           {75, "FG_IMG_SELECT", 25111},       {76, "FG_LUT_TYPE", 110017},
        {79, "FG_LUT_OUT_BITS", 300008},  {80, "FG_LUT_VALUE", 300001},       {81, "FG_LUT_CUSTOM_FILE", 300000},
        {86, "FG_PROCESSING_INVERT", 300005}, {87, "FG_LINETRIGGERMODE", 8102},
        {158, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(dunlin::parameters[c.index].name, c.name) << c.index;
        EXPECT_EQ(dunlin::parameters[c.index].id, c.id) << c.name;
    }
}

TEST(DunlinOutputMapping, TheFamilysSelectorsResolveInDunlin) {
    for (const SignalSelector& s : lineScanSelectors) {
        // One camera: '#' is camera 0.
        std::string stem;
        // Each '#' in the stem becomes "0", the only camera, e.g. a stem "Out#_" becomes "Out0_".
        for (const char* c = s.stem; *c; ++c) stem += *c == '#' ? std::string("0") : std::string(1, *c);
        SCOPED_TRACE(stem);
        const std::string prefix = "Device1_Process1_Trigger_" + stem;
        // Both the selector and the polarity design names must be present in designParameterNames.
        for (const std::string& name : {prefix + "SelectSignal_Select", prefix + "Polarity_Invert"})
            EXPECT_NE(std::find_if(dunlin::designParameterNames.begin(), dunlin::designParameterNames.end(),
                                   [&](const char* n) { return name == n; }),
                      dunlin::designParameterNames.end())
                << name;
        // The selector's source and polarity ids must name read-write dunlin parameters.
        for (int32_t id : {s.source, s.polarity}) {
            const auto row = std::find_if(dunlin::parameters.begin(), dunlin::parameters.end(),
                                          [id](const SdkParameter& p) { return p.id == id; });
            ASSERT_NE(row, dunlin::parameters.end()) << id;
            EXPECT_EQ(row->access, Access::ReadWrite) << row->name;
        }
    }
}

TEST(DunlinEvents, TheOneCameraBlock) {
    ASSERT_EQ(dunlin::eventAliasBlocks.size(), 1u);
    // Pointer identity: the block must be the shared one-camera event array itself, not a copy.
    EXPECT_EQ(dunlin::eventAliasBlocks[0].data(), linescan_single::cameraEvents);
    EXPECT_EQ(dunlin::eventAliasBlocks[0].size(), 31u);
}

TEST(DunlinConfig, DefaultsFollowTheAppliedKeysAndMatchTheConstructor) {
    std::vector<int32_t> applied;
    // Ids of keys applied in the second pass, in config order; the defaults must list exactly
    // these, in the same order.
    for (const ConfigKey& key : dunlin::configKeys)
        if (key.pass2) applied.push_back(key.id);
    std::vector<int32_t> called;
    for (const DefaultValue& d : dunlin::defaults) called.push_back(d.id);
    EXPECT_EQ(called, applied);
    for (const DefaultValue& d : dunlin::defaults) {
        const SdkParameter* p = nullptr;
        for (const auto& row : dunlin::parameters)
            if (row.id == d.id) p = &row;
        ASSERT_NE(p, nullptr) << d.id;
        // A Text parameter's default must be the empty text. Any other default must equal the
        // parameter's initial value.
        if (p->form == ValueForm::Text) {
            EXPECT_STREQ(d.text, "") << p->name;
        } else {
            EXPECT_EQ(d.value, p->initial) << p->name;
        }
    }
    // Every id passed must be among the defaults, since the find_if result is dereferenced
    // unchecked.
    auto value = [](int32_t id) {
        return std::find_if(dunlin::defaults.begin(), dunlin::defaults.end(),
                            [id](const DefaultValue& d) { return d.id == id; })
            ->value;
    };
    EXPECT_EQ(value(200368), 257.0);  // FG_PIXELFORMAT Mono8
    EXPECT_EQ(value(700), 3.0);       // FG_FORMAT FG_GRAY
    EXPECT_EQ(value(110017), 3.0);    // FG_LUT_TYPE processing
}

TEST(DunlinDesign, HoldsEveryNameTheTablesAndPartsUse) {
    const korv::test::SimulatedDesign design("dunlin");
    ASSERT_TRUE(design.loaded);
    for (const char* name : dunlin::designParameterNames) EXPECT_EQ(design.parameters.count(name), 1u) << name;
    EXPECT_EQ(design.parameters.at("Device1_Process0_LookupTable_LookupTable_LUTcontent").type, BitrunTable);
    // The number of format inputs comes from the design's own initial values. rfind("FG_GRAY", 0)
    // == 0 tests that each input's value begins with FG_GRAY.
    const int inputs = std::stoi(design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs"));
    for (int i = 0; i < inputs; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_Input" + n).rfind("FG_GRAY", 0), 0u);
        // An input's trash-enable parameter must exist exactly when its flag is "1".
        const bool flagged = design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_InputFlag" + n) == "1";
        EXPECT_EQ(design.parameters.count("Device1_Process0_OutputFormat_Convert" + n +
                                              "_VirtualTrash_EnableTrash_Value"),
                  flagged ? 1u : 0u);
    }
    const int entries = std::stoi(design.initialValues.at("Device1_Process0_Debug_Entries"));
    // Each debug entry's path, prefixed with the process, must carry all five debug parameters.
    for (int i = 0; i < entries; ++i) {
        const std::string path =
            "Device1_Process0_" + design.initialValues.at("Device1_Process0_Debug_Path" + std::to_string(i));
        for (const char* s : {"_OperationMode", "_Insert", "_Inject_WritePixel", "_Inject_WriteFlag", "_DebugFile"})
            EXPECT_EQ(design.parameters.count(path + s), 1u) << path + s;
    }
    for (int port = 0; port < 2; ++port)
        EXPECT_EQ(design.parameters.count("Device1_Process0_BoardStatus_PoCXPCurrentPort_" + std::to_string(port)),
                  1u);
    for (const EventAlias& e : dunlin::eventAliasBlocks[0]) EXPECT_EQ(design.events.count(e.designName), 1u) << e.designName;
    // With events keyed by index in a map, the largest index plus one must equal the count, e.g.
    // 10 events need indexes up to 9.
    EXPECT_EQ(design.eventsByIndex.rbegin()->first + 1, static_cast<int32_t>(design.eventsByIndex.size()));
    std::set<int32_t> widths;
    bool readOnly = false;
    // Widths 32, 33 and 64 must all occur, and at least one register must be read-only.
    for (const auto& [name, reg] : design.registers) {
        widths.insert(reg.width);
        readOnly |= !reg.writable;
    }
    EXPECT_TRUE(widths.count(32) && widths.count(33) && widths.count(64));
    EXPECT_TRUE(readOnly);
}
