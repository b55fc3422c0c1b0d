// stork's constant tables: counts, uniqueness and the relations between rows that a
// slip of the pen would break; and the simulated design against the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DesignRuntime.h"
#include "AppletTableChecks.h"
#include "StorkTables.h"
#include "bitrun_sim.h"

using namespace korv::stork;
using namespace korv::test;

namespace {

// The slots of the id table that stork only reads (no setter uses them).
std::set<size_t> readOnlySlots() {
    // Seven single slots plus the inclusive runs 46–59, 62–69, 194–197 and 200–204 (14, 8, 4 and 5
    // slots) give 38 slots. StorkDesign only requires these slots not to be write-only, while
    // every other slot must not be read-only, so adding a slot here relaxes that check for it.
    std::set<size_t> slots{8, 9, 31, 32, 147, 148, 191};
    for (size_t k = 46; k <= 59; ++k) slots.insert(k);
    for (size_t k = 62; k <= 69; ++k) slots.insert(k);
    for (size_t k = 194; k <= 197; ++k) slots.insert(k);
    for (size_t k = 200; k <= 204; ++k) slots.insert(k);
    return slots;
}

}  // namespace

// The 165 here is the same row count the Descriptions test passes to expectDescriptionTexts, so
// growing the table means changing both tests.
TEST(StorkParameters, RegisteredRowsThenTheDescriptionQuery) {
    expectDescriptionQueryLast(parameters, 165);
}

TEST(StorkParameters, IdsAndNamesAreUniqueAndInTheSdkIdSpace) {
    expectUniqueNamesAndIds(parameters);
}

// Each triple ties a position in parameters to the name and id expected there, so a row inserted
// or dropped before one of these edges shifts it and fails. Positions 159 and 160 hold ids 200439
// and then 200438, so the list is in registration order, not id order.
TEST(StorkParameters, ListIndexesOfTheGroupEdges) {
    expectListIndexes(parameters, {
        {0, "FG_TIMEOUT", 600},
        {23, "FG_SYSTEMMONITOR_CHANNEL_STATE", 200353},
        {30, "FG_APC_STOP_TIMEOUT", 601},
        {44, "FG_PIXELFORMAT", 200368},
        {76, "FG_SCALINGFACTOR_RED", 13000},
        {78, "FG_SCALINGFACTOR_GREEN", 13030},
        {79, "FG_LUT_ENABLE", 12030},
        {93, "FG_LINETRIGGERMODE", 8102},
        {106, "FG_LINEPERIODE", 96},
        {122, "FG_SETSOFTWARETRIGGER", 8801},
        {123, "FG_TRIGGERCAMERA_SOURCE", 200338},
        {144, "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 200419},
        {146, "FG_DIGIO_INPUT", 14010},
        {159, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439},
        {160, "FG_SIGNAL_ANALYZER_CLEAR", 200438},
        {164, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443},
    });
}

// Source and polarity ids keep the same offset k from their bases; for example, k = 3 gives 200387
// and 200413.
TEST(StorkParameters, OutputSelectorsPairSourceAndPolarityIds) {
    // GPO k: source 200384 + k and polarity 200410 + k, registered side by side.
    for (int k = 0; k < 8; ++k) {
        const std::string gpo = "FG_TRIGGEROUT_GPO_" + std::to_string(k);
        const SdkParameter* source = findParameter(parameters, (gpo + "_SOURCE").c_str());
        ASSERT_NE(source, nullptr) << k;
        EXPECT_EQ(source->id, 200384 + k);
        // source + 1 is the next row of the contiguous parameters table, so this also checks that
        // each polarity is registered directly after its source. The ASSERT above keeps this
        // pointer arithmetic off a null result.
        EXPECT_EQ((source + 1)->id, 200410 + k);
        EXPECT_EQ(std::string((source + 1)->name), gpo + "_POLARITY");
    }
    // The front output continues the same pattern at offset 9: 200384 + 9 = 200393 and 200410 + 9
    // = 200419.
    EXPECT_EQ(findParameter(parameters, "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE")->id, 200393);
    EXPECT_EQ(findParameter(parameters, "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY")->id, 200419);
    EXPECT_EQ(findParameter(parameters, "FG_SIGNAL_ANALYZER_1_PULSE_COUNT")->id, 200435);
}

TEST(StorkParameters, AccessMatchesTheSetDispatch) {
    // Exactly these six ids have Access::Host. StorkTree's node check expects the same six ids,
    // plus 3070, to have no tree node.
    const std::set<int32_t> host = {601, 3050, 3060, 3080, 3090, 5210};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access == Access::Host; }), host);
    // Every id the set dispatch refuses as read only: 55, the host-owned ones included.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access != Access::ReadWrite; }).size(), 55u);
    // Counters, monitors, inputs and the simulator's active count must all be ReadOnly.
    for (const char* name : {"FG_NR_OF_PROCESSES", "FG_DIGIO_INPUT", "FG_IMGTRIGGER_IS_BUSY",
                             "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE",
                             "FG_CAMERASIMULATOR_ACTIVE", "FG_DEBUGSOURCENAME"})
        EXPECT_EQ(findParameter(parameters, name)->access, Access::ReadOnly) << name;
    // Action parameters such as the analyzer clear and the software trigger must stay ReadWrite,
    // because the set dispatch refuses any other access as read only.
    for (const char* name : {"FG_SHAFTENCODER_COMPENSATION_COUNT", "FG_DIGIO_OUTPUT", "FG_SIGNAL_ANALYZER_CLEAR",
                             "FG_SENDSOFTWARETRIGGER", "FG_LUT_SAVE_FILE", "FG_LUT_ENABLE"})
        EXPECT_EQ(findParameter(parameters, name)->access, Access::ReadWrite) << name;
}

TEST(StorkParameters, ValueForms) {
    // Each set must match exactly, so moving a parameter into or out of the Field, Text or Int64
    // form fails here even if the counts stay equal.
    const std::set<int32_t> fields = {200350, 200351, 200353, 300009, 300010, 300011};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Field; }), fields);
    const std::set<int32_t> texts = {24010, 24011, 24108, 24114, 110021, 300000, 900000, 900006, 900013};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Text; }), texts);
    // FPGA DNA, debug write pixel, and the signed 64-bit pulse-count difference.
    const std::set<int32_t> wide = {200349, 900010, 200439};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Int64; }), wide);
    // 14 settable doubles and 11 read-only ones (system monitor, analyzer periods).
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Double; }).size(), 25u);
    // The 25 doubles counted above, less these 14 settable ones, leave the 11 non-ReadWrite
    // doubles.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) {
                  return p.form == ValueForm::Double && p.access == Access::ReadWrite;
              }).size(),
              14u);
    for (const char* name : {"FG_LINEPERIODE", "FG_LINEEXPOSURE", "FG_LINETRIGGERDELAY", "FG_LINETRIGGERDEBOUNCING",
                             "FG_IMGTRIGGERDEBOUNCING", "FG_SCALINGFACTOR_BLUE"})
        EXPECT_EQ(findParameter(parameters, name)->form, ValueForm::Double) << name;
    // FG_SENSORHEIGHT is unsigned. FG_DIGIO_OUTPUT needs a signed form because its range starts at
    // -1; its tree node is SignedInt32 with limits -1 to 3.
    EXPECT_EQ(findParameter(parameters, "FG_SENSORHEIGHT")->form, ValueForm::UInt32);
    EXPECT_EQ(findParameter(parameters, "FG_DIGIO_OUTPUT")->form, ValueForm::Int32);  // -1 .. 3
}

TEST(StorkParameters, ConstructorValues) {
    // Each pair names a parameter and the value it starts at.
    // StorkConfig.DefaultsAreTheConstructorValues compares the defaults table against these same
    // initial values, so a change must be made in both places.
    expectConstructorValues(parameters, {
        {"FG_TIMEOUT", 1000000},
        {"FG_PIXELFORMAT", 1025},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 1},
        {"FG_LUT_ENABLE", 0},
        {"FG_LUT_TYPE", 3},
        {"FG_LINETRIGGERMODE", 1},
        {"FG_LINETRIGGERINSRC", 1},
        {"FG_LINETRIGGERDEBOUNCING", 0.112},
        {"FG_SHAFTENCODERON", 0},
        {"FG_SHAFTENCODERINSRC", 2},
        {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 1},
        {"FG_LINEPERIODE", 200.0},
        {"FG_LINEEXPOSURE", 19.0},
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", 1024},
        {"FG_FLASH_POLARITY", 1},
        {"FG_SENDSOFTWARETRIGGER", 1},
        {"FG_SETSOFTWARETRIGGER", 0},
        {"FG_TRIGGERCAMERA_SOURCE", 2000},  // process 0's; process 1 starts at 2010
        {"FG_DIGIO_OUTPUT", 3},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", 2100},
        {"FG_SIGNAL_ANALYZER_CLEAR", 1},
        {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 2002},
        {"FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 1},
    });
    // GPO 0–2 start at 2002, 2001 and 2000, and GPO 4–6 start at the same sources plus 10,
    // matching the 2000/2010 split of the camera trigger source between processes. GPO 3 and GPO 7
    // both start at 5.
    const double gpoSources[] = {2002, 2001, 2000, 5, 2012, 2011, 2010, 5};
    for (int k = 0; k < 8; ++k) {
        const std::string gpo = "FG_TRIGGEROUT_GPO_" + std::to_string(k);
        EXPECT_EQ(findParameter(parameters, (gpo + "_SOURCE").c_str())->initial, gpoSources[k]) << k;
        EXPECT_EQ(findParameter(parameters, (gpo + "_POLARITY").c_str())->initial, 1.0) << k;
    }
    expectOnlySettersHoldValues(parameters);
}

TEST(StorkParameters, Descriptions) {
    const SdkParameter* longest = expectDescriptionTexts(parameters, 165);
    EXPECT_STREQ(longest->name, "FG_SHAFTENCODER_COMPENSATION_ENABLE");
    EXPECT_EQ(std::strlen(longest->description), 880u);
    // The trailing space is part of the stored text. EXPECT_STREQ compares every byte, so trimming
    // the space fails.
    EXPECT_STREQ(findParameter(parameters, "FG_SIGNAL_ANALYZER_CLEAR")->description, "Clear all measurement results. ");
    // Analyzer 1's selector texts speak of module 0, as analyzer 0's do.
    EXPECT_STREQ(findParameter(parameters, "FG_SIGNAL_ANALYZER_1_SOURCE")->description,
                 findParameter(parameters, "FG_SIGNAL_ANALYZER_0_SOURCE")->description);
    EXPECT_STREQ(findParameter(parameters, "FG_SIGNAL_ANALYZER_1_POLARITY")->description,
                 "Select the signal analyzer module 0 polarity");
    EXPECT_STREQ(findParameter(parameters, "FG_SCALINGFACTOR_GREEN")->description,
                 "Green gain of the Rgb white balancing.");
}

TEST(StorkDesignNames, SlotOrder) {
    // ASSERT_NO_FATAL_FAILURE ends the test if the uniqueness check fails fatally, since the slot
    // lookups below would then mean nothing. 210 names means slots 0 to 209, so 209 is the last
    // edge.
    ASSERT_NO_FATAL_FAILURE(expectDesignNamesUnique(designParameterNames, 210));
    expectSlotNames(designParameterNames, {
        {0, "Device1_Process0_Buffer_0_SensorWidth"},
        {22, "Device1_Process0_ImageHeight_ImageHeight"},
        {46, "Device1_Process0_AppletProperties_AppletUid"},
        {59, "Device1_Process0_BoardStatus_FpgaDNA"},
        {101, "Device1_Process1_LookupTable_EnableLUT_Value"},
        {113, "Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period"},
        {140, "Device1_Process0_Trigger_Trigger_MaxGatedHeight"},
        {167, "Device1_Process2_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select"},
        {190, "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert"},
        {204, "Device1_Process2_Trigger_Analyzer_Difference_Status"},
        {209, "Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert"},
    });
}

// Slots 0–22 are process 0, and slots 23–45 repeat them for process 1 with only the prefix
// changed. For example, k = 22 maps Device1_Process0_ImageHeight_ImageHeight at slot 22 to
// Device1_Process1_ImageHeight_ImageHeight at slot 45.
TEST(StorkDesignNames, Process1BlockRepeatsProcess0) {
    for (size_t k = 0; k <= 22; ++k) {
        const std::string p0 = designParameterNames[k];
        // rfind(prefix, 0) == 0 is a starts-with test. The ASSERT stops the loop at the first slot
        // outside the process-0 block, before offset 23 is applied.
        ASSERT_EQ(p0.rfind("Device1_Process0_", 0), 0u) << k;
        EXPECT_EQ(designParameterNames[23 + k], replaceAll(p0, "Device1_Process0_", "Device1_Process1_")) << k;
    }
    // In the line-trigger blocks every process-0 name has its process-1 twin.
    std::set<std::string> all(designParameterNames.begin(), designParameterNames.end());
    // Unlike the block above, the twin here only has to exist somewhere in the table, not at a
    // fixed offset.
    for (size_t k = 102; k <= 166; ++k) {
        const std::string name = designParameterNames[k];
        if (name.rfind("Device1_Process0_", 0) == 0) {
            EXPECT_TRUE(all.count(replaceAll(name, "Device1_Process0_", "Device1_Process1_"))) << name;
        }
    }
}

// k runs 167, 169, …, 189, so the 12 pairs cover slots 167–190. Slot 190 is the inversion bit of
// the pair that starts at 189.
TEST(StorkDesignNames, SelectorPairsOfTheTriggerProcess) {
    // Every selector is a select value followed by its inversion bit.
    for (size_t k = 167; k <= 190; k += 2) {
        const std::string select = designParameterNames[k];
        ASSERT_NE(select.find("_SelectSignal_Select"), std::string::npos) << k;
        EXPECT_EQ(designParameterNames[k + 1], replaceAll(select, "_SelectSignal_Select", "_Polarity_Invert")) << k;
    }
    // Slots 198–203 repeat slots 192–197 for the second analyzer; for example, slot 198 is slot
    // 192 with Analyzer0 replaced by Analyzer1.
    for (size_t k = 198; k <= 203; ++k)
        EXPECT_EQ(designParameterNames[k], replaceAll(designParameterNames[k - 6], "Analyzer0", "Analyzer1")) << k;
}

// Rows 1–24, 29 and 30 (26 rows) are the same in both blocks, and rows 0 and 25–28 (5 rows) differ
// per camera. Each name set therefore holds 26 + 2 × 5 = 36 names, the count checked below.
TEST(StorkEvents, TwoBlocksSharingInputAndCustomRows) {
    ASSERT_EQ(eventAliasBlocks.size(), 2u);
    const auto& cam0 = eventAliasBlocks[0];
    const auto& cam1 = eventAliasBlocks[1];
    ASSERT_EQ(cam0.size(), 31u);
    ASSERT_EQ(cam1.size(), 31u);
    std::set<std::string> standard;
    std::set<std::string> design;
    for (size_t i = 0; i < 31; ++i) {
        ASSERT_NE(cam0[i].standardName, nullptr);
        ASSERT_NE(cam1[i].standardName, nullptr);
        standard.insert(cam0[i].standardName);
        standard.insert(cam1[i].standardName);
        design.insert(cam0[i].designName);
        design.insert(cam1[i].designName);
        const bool shared = (i >= 1 && i <= 24) || i >= 29;  // rows 2 to 25, 30 and 31
        if (shared) {
            EXPECT_STREQ(cam0[i].standardName, cam1[i].standardName) << i;
            EXPECT_STREQ(cam0[i].designName, cam1[i].designName) << i;
        } else {
            // replaceAll swaps every '0'. A per-camera name may therefore carry the digit 0 only
            // where camera 1 has 1, as in FG_OVERFLOW_CAM0 becoming FG_OVERFLOW_CAM1.
            EXPECT_EQ(replaceAll(cam0[i].standardName, "0", "1"), cam1[i].standardName) << i;
            EXPECT_EQ(replaceAll(cam0[i].designName, "0", "1"), cam1[i].designName) << i;
        }
    }
    EXPECT_EQ(standard.size(), 36u);
    EXPECT_EQ(design.size(), 36u);
    EXPECT_STREQ(cam0[0].standardName, "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(cam0[6].designName, "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin2");
    EXPECT_STREQ(cam1[27].standardName, "FG_START_OF_LINE_CAM_PORT_1");
    EXPECT_STREQ(cam1[27].designName, "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineStart");
    EXPECT_STREQ(cam1[30].standardName, "FG_CUSTOM_SIGNAL_EVENT_1");
}

TEST(StorkInfo, Answers) {
    // Info rows must pass the generic row checks first. The loop then requires a zero count on
    // every row whose kind is neither of the two per-index kinds.
    ASSERT_NO_FATAL_FAILURE(expectInfoRows(info, 2));
    for (const auto& a : info) {
        if (a.kind != InfoKind::PerIndex && a.kind != InfoKind::PerIndexIdentity) {
            EXPECT_EQ(a.count, 0) << a.id;
        }
    }
    struct NumberCase {
        int32_t id;
        int32_t value;
    };
    // The 1878 expected for id 2176 is the same number StorkDesign passes to bitrun_loadFile.
    for (const NumberCase& c : {NumberCase{848, 1}, {1045, 1}, {2048, 0x20001}, {2176, 1878}, {2816, 0},
                                NumberCase{4608, 2}, {4704, 10}}) {
        EXPECT_EQ(infoAnswer(info, c.id).value, c.value) << c.id;
    }
    // Ids 4672 and 2304 are checked by kind rather than by value: 4672 answers per index and 2304
    // answers with Zero32.
    EXPECT_EQ(infoAnswer(info, 4672).kind, InfoKind::PerIndexIdentity);
    EXPECT_EQ(infoAnswer(info, 2304).kind, InfoKind::Zero32);
    EXPECT_STREQ(infoAnswer(info, 4176).text, "stork");
    EXPECT_STREQ(infoAnswer(info, 4112).text, "GrabSuite:Line");
    EXPECT_STREQ(infoAnswer(info, 4208).text, "2.1.2.6.20180718.080900");
    EXPECT_NE(std::string(infoAnswer(info, 4128).text).find("sensortype=line,color=rgb"), std::string::npos);
    EXPECT_EQ(std::strlen(infoAnswer(info, 1043).text), 36u);
    EXPECT_EQ(std::strlen(infoAnswer(info, 1044).text), 36u);
}

TEST(StorkConfig, SaveListAndItsLoadFlags) {
    // There are 114 keys: 99 are loaded and 15 are save-only, the 15 names listed below. Of the 99
    // loaded keys, 87 are also applied.
    ASSERT_EQ(configKeys.size(), 114u);
    std::set<int32_t> ids;
    size_t loaded = 0, applied = 0, doubles = 0;
    std::vector<std::string> saveOnly;
    for (const ConfigKey& key : configKeys) {
        // insert().second is false for an id already seen, so each key id may appear only once.
        EXPECT_TRUE(ids.insert(key.id).second) << key.id;
        const SdkParameter* p = findParameter(parameters, key.id);
        ASSERT_NE(p, nullptr) << key.id;
        EXPECT_TRUE(p->registered) << p->name;
        EXPECT_FALSE(key.pass2 && !key.pass1) << p->name;  // what is applied was stored first
        if (key.pass1) ++loaded;
        if (key.pass2) ++applied;
        // saveOnly keeps list order, so the vector comparison below also checks the order of the
        // save-only keys.
        if (!key.pass1) saveOnly.push_back(p->name);
        if (key.pass1) {
            EXPECT_EQ(p->access, Access::ReadWrite) << p->name;  // nothing read only is loaded
        }
        // The key's value type follows the parameter's form.
        switch (key.type) {
        // Int keys accept either 32-bit integer form, while Double, Text and Int64 keys need the
        // matching form exactly.
        case ConfigValueType::Double: ++doubles; EXPECT_EQ(p->form, ValueForm::Double) << p->name; break;
        case ConfigValueType::Text: EXPECT_EQ(p->form, ValueForm::Text) << p->name; break;
        case ConfigValueType::Int:
            EXPECT_TRUE(p->form == ValueForm::Int32 || p->form == ValueForm::UInt32) << p->name;
            break;
        case ConfigValueType::Int64: EXPECT_EQ(p->form, ValueForm::Int64) << p->name; break;
        }
    }
    EXPECT_EQ(loaded, 99u);
    EXPECT_EQ(applied, 87u);
    // There are 20 double keys against 25 double parameters, and the key ids are unique, so five
    // doubles are never saved.
    EXPECT_EQ(doubles, 20u);
    EXPECT_EQ(saveOnly, (std::vector<std::string>{
                            "FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE", "FG_CAMERASIMULATOR_ACTIVE",
                            "FG_CAMERASIMULATOR_PASSIVE", "FG_DIGIO_INPUT", "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT",
                            "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", "FG_SIGNAL_ANALYZER_0_PERIOD_MIN",
                            "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT",
                            "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", "FG_SIGNAL_ANALYZER_1_PERIOD_MIN",
                            "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE"}));
    EXPECT_STREQ(findParameter(parameters, configKeys.front().id)->name, "FG_TIMEOUT");
    EXPECT_STREQ(findParameter(parameters, configKeys.back().id)->name, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY");
}

TEST(StorkConfig, DefaultsCallTheAppliedKeysInListOrder) {
    // Per process, the defaults are the applied keys of the load list, in the same order.
    for (int32_t process : {0, 1}) {
        // Rows with a negative process apply to both processes. Filtering per process must
        // reproduce the applied keys id for id and in the same order.
        std::vector<int32_t> calls;
        for (const DefaultValue& d : defaults)
            if (d.process < 0 || d.process == process) calls.push_back(d.id);
        std::vector<int32_t> appliedKeys;
        for (const ConfigKey& key : configKeys)
            if (key.pass2) appliedKeys.push_back(key.id);
        EXPECT_EQ(calls, appliedKeys) << process;
    }
    // Only the camera trigger source differs between the processes.
    std::map<int32_t, double> perProcess[2];
    for (const DefaultValue& d : defaults) {
        // Every process-specific default must be the camera trigger source 200338. at() below
        // throws if a process lacks its row, and gtest reports the throw as a failure.
        if (d.process < 0) continue;
        EXPECT_EQ(d.id, 200338);
        perProcess[d.process][d.id] = d.value;
    }
    EXPECT_EQ(perProcess[0].at(200338), 2000.0);
    EXPECT_EQ(perProcess[1].at(200338), 2010.0);
}

TEST(StorkConfig, DefaultsAreTheConstructorValues) {
    // Two Parts state these values independently: the defaults and the cache's start.
    for (const DefaultValue& d : defaults) {
        // Process 1's row holds 2010 while the parameter starts at 2000, so only the shared rows
        // and the process-0 rows are compared.
        if (d.process == 1) continue;
        const SdkParameter* p = findParameter(parameters, d.id);
        ASSERT_NE(p, nullptr) << d.id;
        if (p->form == ValueForm::Text) {
            // This ASSERT keeps EXPECT_STREQ from comparing a null text.
            ASSERT_NE(d.text, nullptr) << p->name;
            EXPECT_STREQ(d.text, "") << p->name;
        } else {
            EXPECT_EQ(d.value, p->initial) << p->name;
        }
    }
}

// The simulated design, read as the design runtime reads it.
class StorkDesign : public ::testing::Test {
protected:
    // This runs once for all StorkDesign tests. An ASSERT failure here returns early and leaves
    // handle null or the maps partly filled, which is why each test asserts handle first.
    static void SetUpTestSuite() {
        const std::string file = std::string(KORV_SOURCE_DIR) + "/sim/designs/stork.design";
        handle = bitrun_loadFile(file.c_str(), 1878, 1);
        ASSERT_NE(handle, nullptr) << bitrun_sim_lastError();
        for (int32_t i = 0; i < bitrun_sim_parameterCount(handle); ++i) {
            BitrunSimParameter p{};
            ASSERT_EQ(bitrun_sim_parameter(handle, i, &p), 0);
            // params maps each design parameter name to its access value for the slot test.
            params[p.name] = p.access;
        }
        // Event indexes 0–63 are probed and null records are skipped, so events holds only the
        // records the design returns within that range.
        for (int32_t i = 0; i < 64; ++i)
            if (const auto* e = bitrun_eventRecord(handle, i)) events[e->name] = e->kind;
    }
    static void TearDownTestSuite() {
        // Releases the single handle after the last test and clears it, so a second release cannot
        // follow.
        if (handle) bitrun_release(handle);
        handle = nullptr;
    }
    // static inline members are shared by every test of the fixture and are filled once in
    // SetUpTestSuite.
    static inline korv::DesignHandle handle = nullptr;
    static inline std::map<std::string, int32_t> params;
    static inline std::map<std::string, int32_t> events;
};

TEST_F(StorkDesign, HoldsEveryNameOfTheIdTableWithTheAccessItsUsersNeed) {
    ASSERT_NE(handle, nullptr);
    EXPECT_STREQ(bitrun_sim_designName(handle), "stork");
    const std::set<size_t> readOnly = readOnlySlots();
    for (size_t slot = 0; slot < designParameterNames.size(); ++slot) {
        const auto it = params.find(designParameterNames[slot]);
        ASSERT_NE(it, params.end()) << "slot " << slot << ": " << designParameterNames[slot];
        // Read-only slots only need to be readable, so they must not be write-only. All other
        // slots have a setter, so they must not be read-only.
        if (readOnly.count(slot)) {
            EXPECT_NE(it->second, BitrunWriteOnly) << designParameterNames[slot];
        } else {
            // Every other slot has a setter.
            EXPECT_NE(it->second, BitrunReadOnly) << designParameterNames[slot];
        }
    }
}

TEST_F(StorkDesign, DeclaresTheEventOfEveryAliasRow) {
    ASSERT_NE(handle, nullptr);
    // Every alias row of both blocks must name an event that the design declares.
    for (const auto& block : eventAliasBlocks)
        for (const EventAlias& row : block) EXPECT_TRUE(events.count(row.designName)) << row.designName;
    // Some events are also offered under their design names, some are not.
    std::set<int32_t> kinds;
    for (const auto& [name, kind] : events) kinds.insert(kind);
    // The kinds seen must be exactly 0 and 1: both kinds occur and no other kind does.
    EXPECT_EQ(kinds, (std::set<int32_t>{0, 1}));
}
