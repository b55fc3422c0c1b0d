// dunlin's constant tables. dunlin is godwit with a gray pixel path: every table is
// checked for its own counts and edges, and against godwit's for what must stay alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DunlinTables.h"
#include "GodwitOutputMapping.h"
#include "GodwitTables.h"
#include "SimulatedDesign.h"

using namespace korv::applet;
namespace dunlin = korv::dunlin;
namespace godwit = korv::godwit;

namespace {

constexpr size_t kRegistered = 159;

// Names godwit has and dunlin has not, and the one dunlin has instead.
const std::set<std::string> kColourOnly = {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN",
                                           "FG_LUT_ENABLE",        "FG_LUT_VALUE_RED",      "FG_LUT_VALUE_GREEN",
                                           "FG_LUT_VALUE_BLUE"};

const SdkParameter* find(std::span<const SdkParameter> rows, const std::string& name) {
    for (const auto& p : rows)
        if (name == p.name) return &p;
    return nullptr;
}

const SdkParameter& parameter(const char* name) {
    const SdkParameter* p = find(dunlin::parameters, name);
    if (!p) {
        ADD_FAILURE() << "no parameter " << name;
        static const SdkParameter none{0, "", ValueForm::Int32, Access::ReadOnly, false, 0, ""};
        return none;
    }
    return *p;
}

}  // namespace

TEST(DunlinParameters, RegisteredRowsThenTheDescriptionQuery) {
    ASSERT_EQ(dunlin::parameters.size(), kRegistered + 1);
    for (size_t i = 0; i < kRegistered; ++i) EXPECT_TRUE(dunlin::parameters[i].registered) << dunlin::parameters[i].name;
    EXPECT_STREQ(dunlin::parameters.back().name, "FG_PARAM_DESCR");
    EXPECT_FALSE(dunlin::parameters.back().registered);
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (const auto& p : dunlin::parameters) {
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

TEST(DunlinParameters, GodwitsRowsButTheColourOnes) {
    // The shared names keep godwit's relative order, id, form, access and description;
    // only the pixel and output formats start elsewhere.
    std::vector<std::string> shared;
    for (const auto& p : godwit::parameters)
        if (!kColourOnly.count(p.name)) shared.push_back(p.name);
    std::vector<std::string> mine;
    for (const auto& p : dunlin::parameters)
        if (std::strcmp(p.name, "FG_LUT_VALUE") != 0) mine.push_back(p.name);
    EXPECT_EQ(mine, shared);
    for (const auto& p : dunlin::parameters) {
        const SdkParameter* g = find(godwit::parameters, p.name);
        if (!g) continue;
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.id, g->id);
        EXPECT_EQ(p.form, g->form);
        EXPECT_EQ(p.access, g->access);
        EXPECT_EQ(p.registered, g->registered);
        EXPECT_STREQ(p.description, g->description);
        const std::string name = p.name;
        if (name == "FG_PIXELFORMAT") {
            EXPECT_EQ(p.initial, 257.0);  // Mono8
        } else if (name == "FG_FORMAT") {
            EXPECT_EQ(p.initial, 3.0);  // FG_GRAY
        } else {
            EXPECT_EQ(p.initial, g->initial);
        }
    }
    const SdkParameter& lut = parameter("FG_LUT_VALUE");
    EXPECT_EQ(lut.form, ValueForm::Field);
    EXPECT_EQ(lut.access, Access::ReadWrite);
    EXPECT_STREQ(lut.description, "Field with LUT Values.");
    EXPECT_STREQ(parameter("FG_PROCESSING_GAIN").description,
                 "Gain correction value. Available when LUT functionality is enabled.");
    size_t readOnly = 0;
    for (const auto& p : dunlin::parameters) readOnly += p.access != Access::ReadWrite;
    EXPECT_EQ(readOnly, 55u);  // the same read-only ids as godwit
}

TEST(DunlinDesignNames, GodwitsSlotsWithOneTableAndNoWhiteBalance) {
    ASSERT_EQ(dunlin::designParameterNames.size(), 128u);
    const auto& d = dunlin::designParameterNames;
    const auto& g = godwit::designParameterNames;
    for (size_t slot = 0; slot <= 16; ++slot) EXPECT_STREQ(d[slot], g[slot]) << slot;
    for (size_t slot = 18; slot <= 53; ++slot) EXPECT_STREQ(d[slot], g[slot + 2]) << slot;
    for (size_t slot = 54; slot <= 127; ++slot) EXPECT_STREQ(d[slot], g[slot + 6]) << slot;
    EXPECT_STREQ(d[17], "Device1_Process0_LookupTable_LookupTable_LUTcontent");
    EXPECT_STREQ(d[42], "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource");
    EXPECT_STREQ(d[60], "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period");
    EXPECT_STREQ(d[68], "Device1_Process0_Trigger_Trigger_EncoderCompensationCount");
    EXPECT_STREQ(d[77], "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy");
    for (const char* name : d) {
        const std::string n = name;
        EXPECT_EQ(n.find("WhiteBalance"), std::string::npos) << n;
        EXPECT_EQ(n.find("EnableLUT"), std::string::npos) << n;
        EXPECT_EQ(n.find("_R_LUTcontent"), std::string::npos) << n;
    }
}

TEST(DunlinOutputMapping, GodwitsSelectorsResolveInDunlin) {
    for (const godwit::OutputSelector& s : godwit::outputSelectors_single) {
        SCOPED_TRACE(s.stem);
        const std::string prefix = std::string(godwit::kSelectorPrefix) + s.stem;
        for (const std::string& name : {prefix + godwit::kSelectSuffix, prefix + godwit::kInvertSuffix})
            EXPECT_NE(std::find_if(dunlin::designParameterNames.begin(), dunlin::designParameterNames.end(),
                                   [&](const char* n) { return name == n; }),
                      dunlin::designParameterNames.end())
                << name;
        for (int32_t id : {s.sourceId, s.polarityId}) {
            const auto row = std::find_if(dunlin::parameters.begin(), dunlin::parameters.end(),
                                          [id](const SdkParameter& p) { return p.id == id; });
            ASSERT_NE(row, dunlin::parameters.end()) << id;
            EXPECT_EQ(row->access, Access::ReadWrite) << row->name;
        }
    }
}

TEST(DunlinEvents, GodwitsRows) {
    ASSERT_EQ(dunlin::eventAliasBlocks.size(), 1u);
    ASSERT_EQ(dunlin::eventAliasBlocks[0].size(), godwit::eventAliasBlocks[0].size());
    for (size_t i = 0; i < dunlin::eventAliasBlocks[0].size(); ++i) {
        EXPECT_STREQ(dunlin::eventAliasBlocks[0][i].standardName, godwit::eventAliasBlocks[0][i].standardName) << i;
        EXPECT_STREQ(dunlin::eventAliasBlocks[0][i].designName, godwit::eventAliasBlocks[0][i].designName) << i;
    }
}

TEST(DunlinInfo, GodwitsAnswersButTheIdentity) {
    ASSERT_EQ(dunlin::info.size(), godwit::info.size());
    const std::set<int32_t> ownAnswer = {848, 1043, 1044, 4096, 4128, 4176, 4208, 4704};
    for (size_t i = 0; i < dunlin::info.size(); ++i) {
        const InfoAnswer& d = dunlin::info[i];
        const InfoAnswer& g = godwit::info[i];
        SCOPED_TRACE(d.id);
        EXPECT_EQ(d.id, g.id);
        EXPECT_EQ(d.kind, g.kind);
        EXPECT_EQ(d.count, g.count);
        if (ownAnswer.count(d.id)) {
            EXPECT_TRUE(d.value != g.value || (d.text && g.text && std::strcmp(d.text, g.text) != 0));
        } else {
            EXPECT_EQ(d.value, g.value);
            EXPECT_EQ(d.text == nullptr, g.text == nullptr);
            if (d.text && g.text) {
                EXPECT_STREQ(d.text, g.text);
            }
        }
    }
    auto answer = [](int32_t id) {
        return *std::find_if(dunlin::info.begin(), dunlin::info.end(), [id](const InfoAnswer& a) { return a.id == id; });
    };
    EXPECT_EQ(answer(848).value, 0);
    EXPECT_EQ(answer(4704).value, 9);
    EXPECT_STREQ(answer(4176).text, "dunlin");
    EXPECT_STREQ(answer(4208).text, "2.1.2.5.20180718.091941");
    EXPECT_STREQ(answer(1043).text, "41fdc57a-dac6-4ede-957d-01a5ec0b4f85");
    EXPECT_STREQ(answer(1044).text, "c989e590-0aaf-4bd4-b315-e683fe489b24");
    EXPECT_STREQ(answer(4128).text,
                 "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=2");
    const std::string description = answer(4096).text;
    EXPECT_EQ(description.size(), 221u);
    EXPECT_NE(description.find("lookup table for one CoaXPress Gray line scan camera with 2 ports (25 Gbps)"),
              std::string::npos);
}

TEST(DunlinConfig, GodwitsKeysWithoutTheColourOnes) {
    std::vector<const ConfigKey*> expected;
    for (const ConfigKey& key : godwit::configKeys) {
        bool colour = false;
        for (const auto& p : godwit::parameters)
            if (p.id == key.id) colour = kColourOnly.count(p.name) > 0;
        if (!colour) expected.push_back(&key);
    }
    ASSERT_EQ(dunlin::configKeys.size(), 110u);
    ASSERT_EQ(expected.size(), dunlin::configKeys.size());
    size_t pass1 = 0, pass2 = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const ConfigKey& d = dunlin::configKeys[i];
        EXPECT_EQ(d.id, expected[i]->id) << i;
        EXPECT_EQ(d.type, expected[i]->type) << i;
        EXPECT_EQ(d.pass1, expected[i]->pass1) << i;
        EXPECT_EQ(d.pass2, expected[i]->pass2) << i;
        pass1 += d.pass1;
        pass2 += d.pass2;
    }
    EXPECT_EQ(pass1, 95u);
    EXPECT_EQ(pass2, 83u);
    EXPECT_EQ(dunlin::configKeys[34].id, 110017);  // FG_LUT_TYPE at position 35
    EXPECT_EQ(dunlin::configKeys[35].id, 300000);  // FG_LUT_CUSTOM_FILE at position 36
}

TEST(DunlinConfig, DefaultsFollowTheAppliedKeysAndMatchTheConstructor) {
    std::vector<int32_t> applied;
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
        if (p->form == ValueForm::Text) {
            EXPECT_STREQ(d.text, "") << p->name;
        } else {
            EXPECT_EQ(d.value, p->initial) << p->name;
        }
    }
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
    const int inputs = std::stoi(design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs"));
    for (int i = 0; i < inputs; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_Input" + n).rfind("FG_GRAY", 0), 0u);
        const bool flagged = design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_InputFlag" + n) == "1";
        EXPECT_EQ(design.parameters.count("Device1_Process0_OutputFormat_Convert" + n +
                                              "_VirtualTrash_EnableTrash_Value"),
                  flagged ? 1u : 0u);
    }
    const int entries = std::stoi(design.initialValues.at("Device1_Process0_Debug_Entries"));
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
    EXPECT_EQ(design.eventsByIndex.rbegin()->first + 1, static_cast<int32_t>(design.eventsByIndex.size()));
    std::set<int32_t> widths;
    bool readOnly = false;
    for (const auto& [name, reg] : design.registers) {
        widths.insert(reg.width);
        readOnly |= !reg.writable;
    }
    EXPECT_TRUE(widths.count(32) && widths.count(33) && widths.count(64));
    EXPECT_TRUE(readOnly);
}
