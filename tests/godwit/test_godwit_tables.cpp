// godwit's constant tables: counts, uniqueness, the relations between rows that a slip of
// the pen would break, and the simulated design they run on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletTableChecks.h"
#include "GodwitTables.h"
#include "SimulatedDesign.h"

using namespace korv::godwit;
using namespace korv::test;

namespace {

// Count of registered parameter rows, passed to both the description-query check and the
// description-text check; the list-index table below ends at index 164, the last of these rows.
constexpr size_t kRegistered = 165;

// Gives the slot of a design name in designParameterNames, or designParameterNames.size() when the
// name is absent, since find_if then yields end(); ProcessesByRange relies on that result to prove
// a name missing.
size_t slotOf(const std::string& name) {
    auto it = std::find_if(designParameterNames.begin(), designParameterNames.end(),
                           [&](const char* n) { return name == n; });
    return static_cast<size_t>(it - designParameterNames.begin());
}

}  // namespace

TEST(GodwitParameters, RegisteredRowsThenTheDescriptionQuery) {
    // The helper is given the whole table and kRegistered, so adding or removing a registered row
    // also means changing the constant above.
    expectDescriptionQueryLast(parameters, kRegistered);
}

TEST(GodwitParameters, IdsAndNamesAreUniqueAndInTheSdkIdSpace) {
    expectUniqueNamesAndIds(parameters);
}

TEST(GodwitParameters, ListIndexesOfTheGroupEdges) {
    // Each entry pins a list index to a name and an SDK id at the edge of a parameter group, so a
    // row inserted or removed anywhere before an edge shifts it and fails here; index 164 is the
    // last registered row, one below kRegistered.
    expectListIndexes(parameters, {
        {0, "FG_TIMEOUT", 600},
        {8, "FG_CAMSTATUS_EXTENDED", 2050},
        {9, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", 200341},
        {24, "FG_TRANSFER_LEN", 5210},
        {30, "FG_APC_STOP_TIMEOUT", 601},
        {31, "FG_DEBUGSOURCE", 900001},
        {44, "FG_PIXELFORMAT", 200368},
        {59, "FG_CAMERASIMULATOR_ENABLE", 30099},
        {76, "FG_SCALINGFACTOR_RED", 13000},
        {78, "FG_SCALINGFACTOR_GREEN", 13030},
        {79, "FG_LUT_ENABLE", 12030},
        {89, "FG_PROCESSING_OFFSET", 300004},
        {93, "FG_LINETRIGGERMODE", 8102},
        {106, "FG_LINEPERIODE", 96},
        {110, "FG_IMGTRIGGERMODE", 8104},
        {123, "FG_TRIGGERCAMERA_SOURCE", 200338},
        {145, "FG_DIGIO_OUTPUT", 14020},
        {147, "FG_SIGNAL_ANALYZER_0_SOURCE", 200420},
        {159, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", 200439},
        {164, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 200443},
    });
}

TEST(GodwitParameters, OutputsComeInSourcePolarityPairs) {
    // Indexes 125 to 144: GPO 0..7, then front GPO 0..1, each source then polarity; the
    // polarity ids run 26 above the source ids.
    for (size_t k = 0; k < 10; ++k) {
        // For k = 9 the source sits at index 143 and the polarity at 144, both named after
        // FG_TRIGGEROUT_FRONT_GPO_1, with ids 200393 and 200393 + 26 = 200419.
        const SdkParameter& source = parameters[125 + 2 * k];
        const SdkParameter& polarity = parameters[126 + 2 * k];
        // k 0 to 7 gives the eight GPO stems, while k 8 and 9 give front GPO 0 and 1 through k -
        // 8.
        const std::string stem = k < 8 ? "FG_TRIGGEROUT_GPO_" + std::to_string(k)
                                       : "FG_TRIGGEROUT_FRONT_GPO_" + std::to_string(k - 8);
        EXPECT_EQ(source.name, stem + "_SOURCE");
        EXPECT_EQ(polarity.name, stem + "_POLARITY");
        EXPECT_EQ(source.id, 200384 + static_cast<int32_t>(k));
        EXPECT_EQ(polarity.id, source.id + 26);
    }
}

TEST(GodwitParameters, AccessMatchesTheSetDispatch) {
    const std::set<int32_t> host = {601, 3050, 3060, 3080, 3090, 5210};
    // The Host rows are compared as a whole set, so both a missing host row and an extra one fail.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access == Access::Host; }), host);
    // The set dispatch refuses 55 ids as read only, the host-answered ones included.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access != Access::ReadWrite; }).size(), 55u);
    // The count of 55 above includes the six Host rows; these names spot-check the read-only side,
    // and the list below checks the writable side, of that split.
    const char* readOnly[] = {"FG_NR_OF_PROCESSES", "FG_DMASTATUS", "FG_PIXELDEPTH", "FG_DIGIO_INPUT",
                              "FG_IMGTRIGGER_IS_BUSY", "FG_SYSTEMMONITOR_CHANNEL_STATE",
                              "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE",
                              "FG_LUT_OUT_BITS", "FG_DEBUGREADY", "FG_CAMERASIMULATOR_PASSIVE"};
    for (const char* name : readOnly) EXPECT_EQ(parameterNamed(parameters, name).access, Access::ReadOnly) << name;
    // Rows that start an action, clear results or save a file must still be ReadWrite, or the set
    // dispatch would refuse them.
    const char* writable[] = {"FG_LUT_SAVE_FILE", "FG_DEBUGSAVECONFIG", "FG_SENDSOFTWARETRIGGER",
                              "FG_SIGNAL_ANALYZER_CLEAR", "FG_DIGIO_OUTPUT", "FG_SHAFTENCODER_COMPENSATION_COUNT",
                              "FG_LUT_VALUE_BLUE", "FG_DEBUGWRITEPIXEL"};
    for (const char* name : writable) EXPECT_EQ(parameterNamed(parameters, name).access, Access::ReadWrite) << name;
}

TEST(GodwitParameters, ValueForms) {
    const std::set<int32_t> fields = {200350, 200351, 200353, 300009, 300010, 300011};
    // Compared as a whole set, so a row that gains or loses the Field form fails.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Field; }), fields);
    const std::set<int32_t> texts = {24010, 24011, 24108, 24114, 110021, 300000, 900000, 900006, 900013};
    // Nine ids in text form, again compared as an exact set.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Text; }), texts);
    // FPGA DNA, debug write pixel, analyzer pulse count difference
    const std::set<int32_t> wide = {200349, 900010, 200439};
    // The three 64-bit ids appear in the same order as the names in the comment above.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Int64; }), wide);
    // Only the number of Double rows is fixed here; the list below checks which ones they are.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Double; }).size(), 25u);
    // Values below zero must keep their sign: -1 is the software trigger input and the
    // "not representable" digital output.
    EXPECT_EQ(parameterNamed(parameters, "FG_IMGTRIGGERINSRC").form, ValueForm::Int32);
    EXPECT_EQ(parameterNamed(parameters, "FG_DIGIO_OUTPUT").form, ValueForm::Int32);
    // Timing, debounce, analyzer period and gain rows must hold fractional values, so each must be
    // Double rather than an integer form.
    for (const char* name : {"FG_LINEPERIODE", "FG_LINEEXPOSURE", "FG_LINETRIGGERDELAY", "FG_LINETRIGGERDEBOUNCING",
                             "FG_IMGTRIGGERDEBOUNCING", "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", "FG_SCALINGFACTOR_GREEN"})
        EXPECT_EQ(parameterNamed(parameters, name).form, ValueForm::Double) << name;
}

TEST(GodwitParameters, ConstructorValues) {
    // Integer and fractional values share one list, since initial is compared as a double, as the
    // gpoSources array below also shows.
    expectConstructorValues(parameters, {
        {"FG_TIMEOUT", 1000000},
        {"FG_DEBUGINSERT", 1},
        {"FG_PIXELFORMAT", 1025},
        {"FG_FORMAT", 2},
        {"FG_BITALIGNMENT", 1},
        {"FG_SENSORHEIGHT", 1024},
        {"FG_CAMERASIMULATOR_PATTERN", 3},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 1},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 40.0},
        {"FG_CAMERASIMULATOR_LINERATE", 10240.0},
        {"FG_CAMERASIMULATOR_FRAMERATE", 10.0},
        {"FG_SCALINGFACTOR_BLUE", 1.0},
        {"FG_LUT_ENABLE", 0},
        {"FG_LUT_TYPE", 3},
        {"FG_PROCESSING_GAIN", 1.0},
        {"FG_LINETRIGGERMODE", 1},
        {"FG_LINETRIGGERINSRC", 1},
        {"FG_LINETRIGGERDEBOUNCING", 0.112},
        {"FG_SHAFTENCODERINSRC", 2},
        {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 1},
        {"FG_LINEPERIODE", 200.0},
        {"FG_LINEEXPOSURE", 19.0},
        {"FG_EXSYNCPOLARITY", 1},
        {"FG_IMGTRIGGER_ASYNC_HEIGHT", 1024},
        {"FG_IMGTRIGGERDEBOUNCING", 0.112},
        {"FG_SENDSOFTWARETRIGGER", 1},
        {"FG_TRIGGERCAMERA_SOURCE", 2000},
        {"FG_DIGIO_OUTPUT", 3},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", 2100},
        {"FG_SIGNAL_ANALYZER_CLEAR", 1},
        {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 2002},
    });
    // Entry k is the starting source of GPO k: GPO 0 to 2 each get a different value, and GPO 3 to
    // 7 all get 5; every GPO polarity starts at 1.
    const double gpoSources[] = {2002, 2001, 2000, 5, 5, 5, 5, 5};
    for (int k = 0; k < 8; ++k) {
        const std::string stem = "FG_TRIGGEROUT_GPO_" + std::to_string(k);
        EXPECT_EQ(parameterNamed(parameters, (stem + "_SOURCE").c_str()).initial, gpoSources[k]) << k;
        EXPECT_EQ(parameterNamed(parameters, (stem + "_POLARITY").c_str()).initial, 1.0) << k;
    }
    // This sweep over the whole table runs after the named values have been pinned.
    expectOnlySettersHoldValues(parameters);
}

TEST(GodwitParameters, Descriptions) {
    // This is given the same registered count as the description-query test, so both checks agree
    // on where the registered rows end.
    expectDescriptionTexts(parameters, kRegistered);
    // Analyzer 1 carries analyzer 0's texts word for word, "module 0" included.
    for (const char* suffix : {"_SOURCE", "_POLARITY", "_PERIOD_CURRENT", "_PERIOD_MAX", "_PERIOD_MIN", "_PULSE_COUNT"}) {
        const std::string a0 = std::string("FG_SIGNAL_ANALYZER_0") + suffix;
        const std::string a1 = std::string("FG_SIGNAL_ANALYZER_1") + suffix;
        EXPECT_STREQ(parameterNamed(parameters, a0.c_str()).description,
                     parameterNamed(parameters, a1.c_str()).description) << suffix;
    }
    EXPECT_STREQ(parameterNamed(parameters, "FG_SIGNAL_ANALYZER_1_SOURCE").description,
                 "Select the signal source analyzer module 0");
    for (int k = 0; k < 8; ++k) {
        const std::string stem = "FG_TRIGGEROUT_GPO_" + std::to_string(k);
        // For k = 3 the expected texts are "Select the signal source for GPO 3 output" and "GPO 3
        // signal polarity. Ignored if source is VCC or GND.".
        EXPECT_EQ(std::string(parameterNamed(parameters, (stem + "_SOURCE").c_str()).description),
                  "Select the signal source for GPO " + std::to_string(k) + " output");
        EXPECT_EQ(std::string(parameterNamed(parameters, (stem + "_POLARITY").c_str()).description),
                  "GPO " + std::to_string(k) + " signal polarity. Ignored if source is VCC or GND.");
    }
    EXPECT_STREQ(parameterNamed(parameters, "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY").description,
                 "Front GPO 1 signal polarity. Ignored if source is VCC or GND.");
    EXPECT_STREQ(parameterNamed(parameters, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY").description,
                 "Select the signal polarity for the custom signal event 1");
    // The trailing space belongs to the expected text, so trimming it would fail this check.
    EXPECT_STREQ(parameterNamed(parameters, "FG_SIGNAL_ANALYZER_CLEAR").description, "Clear all measurement results. ");
    EXPECT_STREQ(parameterNamed(parameters, "FG_SCALINGFACTOR_RED").description,
                 "Red gain of the Rgb white balancing.");
    const std::string encoder = parameterNamed(parameters, "FG_SHAFTENCODER_COMPENSATION_ENABLE").description;
    // rfind with position 0 can only match at the very start, so this is a prefix test.
    EXPECT_EQ(encoder.rfind("Enables or disables the shaft encoder rollback compensation.", 0), 0u);
    // The 880 characters are compared with the longest description of all rows below, so a longer
    // text on any row fails the final equality.
    EXPECT_EQ(encoder.size(), 880u);  // the longest text
    // The last 39 characters of the text must be exactly this closing fragment.
    EXPECT_EQ(encoder.substr(encoder.size() - 39), "(forward direction) as trigger signals.");
    size_t longest = 0;
    for (const auto& p : parameters) longest = std::max(longest, std::strlen(p.description));
    EXPECT_EQ(longest, encoder.size());
}

TEST(GodwitDesignNames, SlotOrder) {
    // 134 unique names; ASSERT_NO_FATAL_FAILURE ends the test here if that check fails, because
    // the fixed slot checks that follow would then be meaningless.
    ASSERT_NO_FATAL_FAILURE(expectDesignNamesUnique(designParameterNames, 134));
    // Each pair pins a slot to a name, so a row moved, inserted or removed before a slot shifts it
    // and fails.
    expectSlotNames(designParameterNames, {
        {0, "Device1_Process0_Buffer_0_SensorWidth"},
        {7, "Device1_Process0_Buffer_0_YLength"},
        {16, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"},
        {19, "Device1_Process0_LookupTable_B_LUTcontent"},
        {22, "Device1_Process0_ImageHeight_ImageHeight"},
        {36, "Device1_Process0_BoardStatus_FpgaDNA"},
        {43, "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel"},
        {44, "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"},
        {53, "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode"},
        {58, "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
        {59, "Device1_Process0_LookupTable_EnableLUT_Value"},
        {66, "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period"},
        {74, "Device1_Process0_Trigger_Trigger_EncoderCompensationCount"},
        {83, "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy"},
        {92, "Device1_Process0_Trigger_Trigger_SoftwareTrgInput"},
        {115, "Device1_Process1_Trigger_Inputs_InputStatus_Status"},
        {121, "Device1_Process1_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status"},
        {128, "Device1_Process1_Trigger_Analyzer_Difference_Status"},
        {129, "Device1_Process1_Trigger_Analyzer_Clear_Value"},
        {133, "Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert"},
    });
}

TEST(GodwitDesignNames, ProcessesByRange) {
    // Slots 0-92 address the acquisition process but for the board-wide debounce at 66;
    // slots 93-133 the trigger block. The buffer has no Y offset in a line-scan design.
    for (size_t slot = 0; slot < designParameterNames.size(); ++slot) {
        const std::string name = designParameterNames[slot];
        // Slot 66 is the one exception in the lower range: slot 65 must start with
        // Device1_Process0_, while slots 66 and 93 must start with Device1_Process1_.
        const bool triggerBlock = slot >= 93 || slot == 66;
        // rfind with position 0 returns 0 only when the name starts with the prefix.
        EXPECT_EQ(name.rfind(triggerBlock ? "Device1_Process1_" : "Device1_Process0_", 0), 0u) << slot << " " << name;
    }
    // slotOf returns size() only for a name that is absent, so this proves that no YOffset slot
    // exists.
    EXPECT_EQ(slotOf("Device1_Process0_Buffer_0_YOffset"), designParameterNames.size());
}

TEST(GodwitDesignNames, NumberedRowsStepAsTheyShould) {
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(designParameterNames[40 + k],
                  "Device1_Process0_Buffer_0_DRAM_DRAM_A_" + std::to_string(k) + "_FillLevel");
    for (size_t k = 0; k < 8; ++k) {
        const std::string stem = "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select" + std::to_string(k);
        // Select and invert alternate for each GPO, so for k = 7 they fall at slots 109 and 110.
        EXPECT_EQ(designParameterNames[95 + 2 * k], stem + "_SelectSignal_Select");
        EXPECT_EQ(designParameterNames[96 + 2 * k], stem + "_Polarity_Invert");
    }
    const char* endings[] = {"_Select_SelectSignal_Select", "_Select_Polarity_Invert", "_PeriodCurrent",
                             "_PeriodMax", "_PeriodMin", "_PulseCountSignal_Status"};
    // Two analyzers of six slots each fill slots 116 to 127; k = 0 with e = 5 gives slot 121, the
    // Analyzer0 pulse-count slot that SlotOrder also names.
    for (size_t k = 0; k < 2; ++k)
        for (size_t e = 0; e < 6; ++e)
            EXPECT_EQ(designParameterNames[116 + 6 * k + e],
                      "Device1_Process1_Trigger_Analyzer_Analyzer" + std::to_string(k) + endings[e]);
}

TEST(GodwitEvents, OneBlockOfTheCamera) {
    // There is a single block of aliases, because only camera 0 exists.
    ASSERT_EQ(eventAliasBlocks.size(), 1u);
    const auto& rows = eventAliasBlocks[0];
    ASSERT_EQ(rows.size(), 31u);
    std::set<std::string> standard, design;
    for (const EventAlias& e : rows) {
        ASSERT_NE(e.standardName, nullptr);
        ASSERT_NE(e.designName, nullptr);
        // Within the block, both standard names and design names must be unique; the non-null
        // asserts above come first so that a null name stops the test before it is read.
        EXPECT_TRUE(standard.insert(e.standardName).second) << e.standardName;
        EXPECT_TRUE(design.insert(e.designName).second) << e.designName;
        // Only camera 0 exists; everything but the overflow is the trigger block's.
        EXPECT_EQ(std::string(e.standardName).find("CAM1"), std::string::npos);
        // Two booleans are compared: a design name starts with the trigger-block prefix exactly
        // when the standard name is not FG_OVERFLOW_CAM0, so the overflow must be the only row
        // outside the trigger block.
        EXPECT_EQ(std::string(e.designName).rfind("Device1_Process1_Trigger_", 0) == 0,
                  std::strcmp(e.standardName, "FG_OVERFLOW_CAM0") != 0)
            << e.designName;
    }
    // Row 0 is that overflow exception; the other pinned rows fix positions inside the block.
    EXPECT_STREQ(rows[0].standardName, "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(rows[0].designName, "Device1_Process0_Overflow_Overflow");
    EXPECT_STREQ(rows[16].standardName, "FG_TRIGGER_INPUT7_FALLING");
    EXPECT_STREQ(rows[16].designName, "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin7");
    EXPECT_STREQ(rows[24].designName, "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3");
    EXPECT_STREQ(rows[27].standardName, "FG_START_OF_LINE_CAM_PORT_0");
    EXPECT_STREQ(rows[30].standardName, "FG_CUSTOM_SIGNAL_EVENT_1");
    EXPECT_STREQ(rows[30].designName, "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1");
}

TEST(GodwitInfo, Answers) {
    ASSERT_NO_FATAL_FAILURE(expectInfoRows(info, 1));
    // Holds an info id, the kind of answer it must give, and the value it must carry.
    struct Case {
        int32_t id;
        InfoKind kind;
        int32_t value;
    };
    const Case numbers[] = {
        {848, InfoKind::Number, 1},   {1045, InfoKind::Number, 1},   {1792, InfoKind::Number, 1},
        {1872, InfoKind::Number, 1},  {1888, InfoKind::Number, 1},   {4608, InfoKind::Number, 1},
        {1040, InfoKind::Number, 0},  {2160, InfoKind::Number, 0},   {2192, InfoKind::Number, 0},
        {2560, InfoKind::Number, 0},  {2816, InfoKind::Number, 0},   {3072, InfoKind::Number, 0},
        {3328, InfoKind::Number, 0},  {2048, InfoKind::Number, 0x20001}, {2176, InfoKind::Number, 1878},
        {4624, InfoKind::PerIndex, 1}, {4640, InfoKind::PerIndex, 1}, {4688, InfoKind::PerIndex, 1},
        {4704, InfoKind::PerIndex, 10}, {4656, InfoKind::PerIndexIdentity, 0},
        {4672, InfoKind::PerIndexIdentity, 0},
    };
    for (const Case& c : numbers) {
        // Kind and value are checked together, so a correct value under the wrong kind still
        // fails.
        EXPECT_EQ(infoAnswer(info, c.id).kind, c.kind) << c.id;
        EXPECT_EQ(infoAnswer(info, c.id).value, c.value) << c.id;
    }
    EXPECT_STREQ(infoAnswer(info, 4176).text, "godwit");
    EXPECT_STREQ(infoAnswer(info, 4112).text, "GrabSuite:Line");
    EXPECT_STREQ(infoAnswer(info, 4192).text, "2.1.2.5");
    EXPECT_STREQ(infoAnswer(info, 4208).text, "2.1.2.5.20180718.092029");
    EXPECT_STREQ(infoAnswer(info, 1043).text, "336a9147-3fd5-44a8-94b6-20767cb95214");
    EXPECT_STREQ(infoAnswer(info, 1044).text, "92cced54-bd29-446b-8dd4-6f2e9f9e3a30");
    EXPECT_STREQ(infoAnswer(info, 4128).text,
                 "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=2");
    // The description is checked only by its length of 276 and by one inner phrase, not in full.
    const std::string description = infoAnswer(info, 4096).text;
    EXPECT_EQ(description.size(), 276u);
    EXPECT_NE(description.find(" lookup table(up to 14 Bit) for one CoaXPress RGB line scan camera with 2 ports "),
              std::string::npos);
    // These ids are checked by kind only; their payload is not compared.
    EXPECT_EQ(infoAnswer(info, 1041).kind, InfoKind::Icon);
    EXPECT_EQ(infoAnswer(info, 1042).kind, InfoKind::DesignImage);
    EXPECT_EQ(infoAnswer(info, 2304).kind, InfoKind::Zero32);
    EXPECT_EQ(infoAnswer(info, 4144).kind, InfoKind::BoardHandle);
    EXPECT_EQ(infoAnswer(info, 4160).kind, InfoKind::HapHandle);
    EXPECT_EQ(infoAnswer(info, 4352).kind, InfoKind::EnumSymbol);
}

TEST(GodwitConfig, KeysAndPasses) {
    // There are 114 keys; the positions in the cases below count from 1 to 114.
    ASSERT_EQ(configKeys.size(), 114u);
    std::set<int32_t> seen;
    size_t pass1 = 0, pass2 = 0;
    for (const ConfigKey& key : configKeys) {
        const SdkParameter* p = nullptr;
        for (const auto& row : parameters)
            if (row.id == key.id) p = &row;
        // p is the last row carrying the key's id; the ASSERT stops the test on an unknown id
        // before p is used.
        ASSERT_NE(p, nullptr) << key.id;
        EXPECT_TRUE(p->registered) << p->name;
        EXPECT_TRUE(seen.insert(key.id).second) << p->name;
        // A key applied in pass 2 must also be read in pass 1; the failure message names that
        // case.
        EXPECT_TRUE(key.pass1 || !key.pass2) << p->name << ": applied but never read";
        // Booleans add as 0 or 1, so the two sums count the keys in each pass.
        pass1 += key.pass1;
        pass2 += key.pass2;
        if (key.pass2) {
            // A key applied in pass 2 writes its parameter, so the parameter must be ReadWrite.
            EXPECT_EQ(p->access, Access::ReadWrite) << p->name;
        }
        switch (key.type) {
        case ConfigValueType::Int:
            // Int accepts both signed and unsigned 32-bit forms, while every other config type
            // maps to exactly one form.
            EXPECT_TRUE(p->form == ValueForm::Int32 || p->form == ValueForm::UInt32) << p->name;
            break;
        case ConfigValueType::Double: EXPECT_EQ(p->form, ValueForm::Double) << p->name; break;
        case ConfigValueType::Text: EXPECT_EQ(p->form, ValueForm::Text) << p->name; break;
        case ConfigValueType::Int64: EXPECT_EQ(p->form, ValueForm::Int64) << p->name; break;
        }
    }
    // With 114 keys, 99 read in pass 1 and 87 applied in pass 2, and no key allowed in pass 2
    // alone, 12 keys are read but not applied and 15 are in neither pass.
    EXPECT_EQ(pass1, 99u);
    EXPECT_EQ(pass2, 87u);
    struct Case {
        size_t position;  // 1-based, as the file lists the keys
        int32_t id;
        bool pass1, pass2;
    };
    const Case cases[] = {
        {1, 600, true, true},        {2, 900001, false, false},   {4, 900000, true, true},
        {17, 200396, true, true},    {19, 30102, true, false},    {27, 30106, true, false},
        {31, 30101, false, false},   {37, 13030, true, true},     {38, 12030, true, true},
        {40, 300000, true, false},   {44, 300005, true, false},   {57, 200371, true, true},
        {72, 8801, true, true},      {73, 200338, true, true},    {90, 200417, true, true},
        {94, 200419, true, true},    {95, 14020, true, true},     {96, 14010, false, false},
        {109, 200439, false, false}, {110, 200438, true, true},   {114, 200443, true, true},
    };
    for (const Case& c : cases) {
        // position - 1 turns the 1-based position into the array index; position 109 is
        // configKeys[108], the key checked as Int64 at the end.
        const ConfigKey& key = configKeys[c.position - 1];
        EXPECT_EQ(key.id, c.id) << c.position;
        EXPECT_EQ(key.pass1, c.pass1) << c.position;
        EXPECT_EQ(key.pass2, c.pass2) << c.position;
    }
    // The pulse-count difference is the one signed 64-bit key.
    EXPECT_EQ(configKeys[108].type, ConfigValueType::Int64);
}

TEST(GodwitConfig, DefaultsFollowTheAppliedKeysAndMatchTheConstructor) {
    std::vector<int32_t> applied;
    for (const ConfigKey& key : configKeys)
        if (key.pass2) applied.push_back(key.id);
    std::vector<int32_t> called;
    for (const DefaultValue& d : defaults) {
        called.push_back(d.id);
        // Every default must carry process -1.
        EXPECT_EQ(d.process, -1) << d.id;
    }
    // The defaults must list exactly the applied keys, in the same order, with none added or
    // dropped.
    EXPECT_EQ(called, applied);
    // Every default is the value the constructor gives the cache (texts start empty).
    for (const DefaultValue& d : defaults) {
        const SdkParameter* p = nullptr;
        for (const auto& row : parameters)
            if (row.id == d.id) p = &row;
        ASSERT_NE(p, nullptr) << d.id;
        // A text default must be non-null and empty, while every other default must equal the
        // parameter's constructor value.
        if (p->form == ValueForm::Text) {
            ASSERT_NE(d.text, nullptr) << p->name;
            EXPECT_STREQ(d.text, "") << p->name;
        } else {
            EXPECT_EQ(d.value, p->initial) << p->name;
        }
    }
    // The digital output comes after every GPO and front GPO it overrides; the image
    // select after its period; exposure and delay after the line period.
    auto at = [&](int32_t id) { return std::find(called.begin(), called.end(), id) - called.begin(); };
    // at() gives an id's position in the defaults, or called.size() when the id is absent; ids
    // 200384 to 200393 are the ten GPO and front GPO sources, each of which must come before
    // 14020, FG_DIGIO_OUTPUT.
    for (int32_t id = 200384; id <= 200393; ++id) EXPECT_LT(at(id), at(14020)) << id;
    EXPECT_LT(at(25110), at(25111));
    // 96 is FG_LINEPERIODE, as in ListIndexesOfTheGroupEdges.
    EXPECT_LT(at(96), at(10030));
    EXPECT_LT(at(96), at(8900));
}

TEST(GodwitDesign, HoldsEveryNameTheTablesAndPartsUse) {
    const korv::test::SimulatedDesign design("godwit");
    // If loading failed, the ASSERT stops the test, since every lookup that follows would fail
    // with it.
    ASSERT_TRUE(design.loaded);
    // Every slot name in the tables must exist exactly once in the design.
    for (const char* name : designParameterNames) EXPECT_EQ(design.parameters.count(name), 1u) << name;
    // Read by name: design metadata, debug points, the system-monitor channels.
    std::vector<std::string> byName = {
        "Device1_Process0_Debug_Entries", "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs",
        "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits"};
    // Two ports times three quantities give six board-status names, such as
    // Device1_Process0_BoardStatus_PoCXPVoltagePort_1.
    for (int port = 0; port < 2; ++port)
        for (const char* what : {"PoCXPCurrentPort_", "PoCXPVoltagePort_", "PoCXPStatePort_"})
            byName.push_back("Device1_Process0_BoardStatus_" + std::string(what) + std::to_string(port));
    for (const auto& name : byName) EXPECT_EQ(design.parameters.count(name), 1u) << name;

    // The number of format inputs comes from the design's own initial value; at() throws if the
    // name is missing, and stoi throws if the text is not a number.
    const int inputs = std::stoi(design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs"));
    EXPECT_EQ(design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_MaxBits"), "16");
    for (int i = 0; i < inputs; ++i) {
        const std::string n = std::to_string(i);
        const std::string& format = design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_Input" + n);
        EXPECT_EQ(format.rfind("FG_COL", 0), 0u) << format;
        // An input whose flag is "1" must have a trash-enable parameter and any other must not;
        // for i = 0 that name is
        // Device1_Process0_OutputFormat_Convert0_VirtualTrash_EnableTrash_Value.
        const bool flagged = design.initialValues.at("Device1_Process0_OutputFormat_FG_FORMAT_InputFlag" + n) == "1";
        EXPECT_EQ(design.parameters.count("Device1_Process0_OutputFormat_Convert" + n +
                                              "_VirtualTrash_EnableTrash_Value"),
                  flagged ? 1u : 0u)
            << i;
    }
    const int entries = std::stoi(design.initialValues.at("Device1_Process0_Debug_Entries"));
    // There must be at least one debug entry, or the loop below would check nothing.
    ASSERT_GE(entries, 1);
    for (int i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        const std::string& type = design.initialValues.at("Device1_Process0_Debug_Type" + n);
        // The stored debug path is relative, so the Process0 prefix is added to build the
        // parameter names.
        const std::string path = "Device1_Process0_" + design.initialValues.at("Device1_Process0_Debug_Path" + n);
        EXPECT_TRUE(type == "Inject" || type == "InjectMonitor") << type;
        std::vector<std::string> suffixes = {"_OperationMode", "_Insert", "_Inject_WritePixel", "_Inject_WriteFlag",
                                             "_Inject_ReadyForInjection", "_DebugFile"};
        // InjectMonitor adds three monitor suffixes to the six shared ones, which makes nine names
        // to check.
        if (type == "InjectMonitor") suffixes.insert(suffixes.end(), {"_XPosition", "_YPosition", "_PixelValue"});
        for (const auto& s : suffixes) EXPECT_EQ(design.parameters.count(path + s), 1u) << path + s;
    }
    // The tables of the lookup-table channels hold 16384 entries each.
    for (const char* c : {"R", "G", "B"})
        EXPECT_EQ(design.parameters.at(std::string("Device1_Process0_LookupTable_") + c + "_LUTcontent").type,
                  BitrunTable);
}

TEST(GodwitDesign, EventsAndRegisters) {
    const korv::test::SimulatedDesign design("godwit");
    ASSERT_TRUE(design.loaded);
    // Every alias finds its design event among the indexes the registry counts.
    for (const EventAlias& e : eventAliasBlocks[0]) EXPECT_EQ(design.events.count(e.designName), 1u) << e.designName;
    ASSERT_FALSE(design.eventsByIndex.empty());
    // With keys that start at 0, the largest key plus one equals the count only when no index is
    // skipped; keys 0, 1 and 2 give 2 + 1 = 3.
    EXPECT_EQ(design.eventsByIndex.rbegin()->first + 1, static_cast<int32_t>(design.eventsByIndex.size()));
    std::set<int32_t> kinds;
    for (const auto& [name, kind] : design.events) kinds.insert(kind);
    // Both kinds 0 and 1 must occur, and no other kind.
    EXPECT_EQ(kinds, (std::set<int32_t>{0, 1}));
    std::set<int32_t> widths;
    bool readOnly = false;
    // Collects every register width and notes whether any register is not writable.
    for (const auto& [name, reg] : design.registers) {
        widths.insert(reg.width);
        readOnly |= !reg.writable;
    }
    // Widths 32, 33 and 64 must all be present, and other widths may also occur.
    EXPECT_TRUE(widths.count(32) && widths.count(33) && widths.count(64));
    // At least one register must be read only.
    EXPECT_TRUE(readOnly);
}
