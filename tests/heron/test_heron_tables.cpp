// heron's constant tables: counts, uniqueness and the relations between rows that a
// slip of the pen would break.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "AppletTableChecks.h"
#include "HeronTables.h"

using namespace korv::heron;
using namespace korv::test;

// The same 161 is passed to expectDescriptionTexts in the Descriptions test, and 160 is the
// highest list index checked in ListIndexesOfTheEdgeRows, so these three numbers are kept in step
// when a row is added or removed.
TEST(HeronParameters, RegisteredRowsThenTheDescriptionQuery) {
    expectDescriptionQueryLast(parameters, 161);
}

TEST(HeronParameters, IdsAndNamesAreUniqueAndInTheSdkIdSpace) {
    expectUniqueNamesAndIds(parameters);
}

TEST(HeronParameters, ListIndexesOfTheEdgeRows) {
    // Each triple is list index, name and id, sampled at the edges rather than listed in full. The
    // ids are not in ascending order (24092 at index 6, 100 at index 49), so a row's list index
    // cannot be derived from its id.
    expectListIndexes(parameters, {
        {0, "FG_TIMEOUT", 600},
        {6, "FG_DMASTATUS", 24092},
        {25, "FG_NR_OF_PROCESSES", 3070},
        {49, "FG_WIDTH", 100},
        {94, "FG_TRIGGER_FRAMESPERSECOND", 90},
        {160, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    });
}

TEST(HeronParameters, AccessMatchesTheDispatch) {
    // This is set equality, so exactly these six ids carry Access::Host: one host row more or
    // fewer fails.
    const std::set<int32_t> host = {601, 3050, 3060, 3080, 3090, 5210};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access == Access::Host; }), host);
    // Every id refused by the set dispatch: 56, host-owned ones included.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access != Access::ReadWrite; }).size(), 56u);
    // Its id 3070 is not in the host set above, so this row is one of the 56 refused ids as a
    // read-only row, not as a host one.
    EXPECT_EQ(findParameter(parameters, "FG_NR_OF_PROCESSES")->access, Access::ReadOnly);  // answered by the applet
    EXPECT_EQ(findParameter(parameters, "FG_DMASTATUS")->access, Access::ReadOnly);
    EXPECT_EQ(findParameter(parameters, "FG_LUT_SAVE_FILE")->access, Access::ReadWrite);
    EXPECT_EQ(findParameter(parameters, "FG_DEBUGSOURCENAME")->access, Access::ReadOnly);
}

TEST(HeronParameters, ValueForms) {
    // Field, Text and Int64 are checked as whole id sets, but Double only by its count of 27. One
    // double row could therefore be replaced by another without this test failing; the spot checks
    // below pin three single rows.
    const std::set<int32_t> fields = {200350, 200351, 200353, 300009, 300010, 300011};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Field; }), fields);
    const std::set<int32_t> texts = {24010, 24011, 24108, 24114, 110021, 300000, 900000, 900006, 900013};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Text; }), texts);
    const std::set<int32_t> wide = {200349, 900010};  // FPGA DNA, debug write pixel
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Int64; }), wide);
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Double; }).size(), 27u);
    // Both integer forms occur, so each row has its own signedness: FG_WIDTH is UInt32 while
    // FG_PIXELFORMAT is Int32.
    EXPECT_EQ(findParameter(parameters, "FG_WIDTH")->form, ValueForm::UInt32);
    EXPECT_EQ(findParameter(parameters, "FG_PIXELFORMAT")->form, ValueForm::Int32);
    EXPECT_EQ(findParameter(parameters, "FG_TRIGGER_PULSEFORMGEN3_WIDTH")->form, ValueForm::Double);
}

TEST(HeronParameters, ConstructorValues) {
    // Each pair names a row and the value it starts with. The list mixes integers such as 785 with
    // doubles such as 40.0, and the loop below compares initial against doubles.
    expectConstructorValues(parameters, {
        {"FG_TIMEOUT", 1000000},
        {"FG_DEBUGINSERT", 1},
        {"FG_PIXELFORMAT", 785},
        {"FG_SENSORHEIGHT", 1024},
        {"FG_FORMAT", 2},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 2},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 40.0},
        {"FG_CAMERASIMULATOR_LINERATE", 10240.0},
        {"FG_LUT_TYPE", 3},
        {"FG_PROCESSING_GAMMA", 1.0},
        {"FG_TRIGGER_FRAMESPERSECOND", 8.0},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 2047},
        {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 4.0},
        {"FG_TRIGGERCAMERA_GPO7", 4},
        {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 0},
    });
    // These are the starting sources of the ten trigger outputs, paired by index with outputNames:
    // GPO 0 starts at 60, GPO 4 at 6 and the front GPO 1 at 64. The loop runs over outputs' size,
    // so the two arrays must keep the same length and order.
    const double outputs[] = {60, 61, 5, 5, 6, 7, 5, 5, 60, 64};
    const char* outputNames[] = {"FG_TRIGGEROUT_SELECT_GPO_0", "FG_TRIGGEROUT_SELECT_GPO_1",
                                 "FG_TRIGGEROUT_SELECT_GPO_2", "FG_TRIGGEROUT_SELECT_GPO_3",
                                 "FG_TRIGGEROUT_SELECT_GPO_4", "FG_TRIGGEROUT_SELECT_GPO_5",
                                 "FG_TRIGGEROUT_SELECT_GPO_6", "FG_TRIGGEROUT_SELECT_GPO_7",
                                 "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1"};
    // The row name is streamed into each failure, so a wrong output is reported by name instead of
    // by loop index.
    for (size_t i = 0; i < std::size(outputs); ++i)
        EXPECT_EQ(findParameter(parameters, outputNames[i])->initial, outputs[i]) << outputNames[i];
    expectOnlySettersHoldValues(parameters);
}

TEST(HeronParameters, Descriptions) {
    // The helper returns a row, and that row is expected to be FG_VANTAGEPOINT with a
    // 241-character description; ibis checks the same 241 on its own row by name.
    const SdkParameter* longest = expectDescriptionTexts(parameters, 161);
    EXPECT_STREQ(longest->name, "FG_VANTAGEPOINT");
    EXPECT_EQ(std::strlen(longest->description), 241u);
    // Rows that share a text: the phase of the input downscaler and of every pulse-form generator.
    EXPECT_STREQ(findParameter(parameters, "FG_TRIGGERIN_DOWNSCALE_PHASE")->description,
                 findParameter(parameters, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE")->description);
}

TEST(HeronDesignNames, SlotOrder) {
    // ASSERT_NO_FATAL_FAILURE ends the test if the helper fails fatally. That keeps the reads of
    // slot 0 and slot 264 from running against a table that did not pass the 265 check.
    ASSERT_NO_FATAL_FAILURE(expectDesignNamesUnique(designParameterNames, 265));
    EXPECT_STREQ(designParameterNames[0], "Device1_Process0_Buffer_0_SensorWidth");
    EXPECT_STREQ(designParameterNames[264], "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select");
}

TEST(HeronDesignNames, Process1RepeatsProcess0) {
    // The helper receives 23 and 31 as they stand; ibis passes 19 and 27 to it, a gap of 8 in both
    // applets.
    expectProcess1RepeatsProcess0(designParameterNames, 23, 31);
}

TEST(HeronDesignNames, Camera1TriggerCommandsAreCamera0sPlusSlaveMode) {
    // Slot 55 is the third number passed, and the next lines pin it as camera 1's slave-mode
    // select; ibis passes 19, 46 and 47 and pins slot 47 to the same name.
    expectCamera1TriggerCommands(designParameterNames, 23, 54, 55);
    const std::string extra = designParameterNames[55];
    EXPECT_EQ(extra, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select");
    // replaceAll rewrites the camera-1 name into its camera-0 spelling. Zero matches for that
    // spelling mean camera 0 has no slave-mode slot, so the extra slot belongs to camera 1 alone.
    const auto camera0Form = replaceAll(extra, "TriggerCam1_", "TriggerCam0_");
    EXPECT_EQ(std::count(designParameterNames.begin(), designParameterNames.end(), camera0Form), 0);
}

TEST(HeronEvents, TwoBlocksSharingTheInputRows) {
    ASSERT_EQ(eventAliasBlocks.size(), 2u);
    const auto& cam0 = eventAliasBlocks[0];
    const auto& cam1 = eventAliasBlocks[1];
    // Both sizes are asserted so the loop's fixed indexes 0 to 31 never run past a shorter block.
    ASSERT_EQ(cam0.size(), 32u);
    ASSERT_EQ(cam1.size(), 32u);
    std::set<std::string> standard;
    for (size_t i = 0; i < 32; ++i) {
        ASSERT_NE(cam0[i].standardName, nullptr);
        ASSERT_NE(cam1[i].standardName, nullptr);
        standard.insert(cam0[i].standardName);
        standard.insert(cam1[i].standardName);
        // Indexes 3 through 26 give 24 shared rows, which leaves 8 camera-specific rows per block
        // (0 to 2 and 27 to 31). That is how the total of distinct standard names after the loop
        // comes to 24 + 8 + 8 = 40.
        const bool shared = i >= 3 && i <= 26;  // positions 4 to 27
        if (shared) {
            EXPECT_STREQ(cam0[i].standardName, cam1[i].standardName) << i;
            EXPECT_STREQ(cam0[i].designName, cam1[i].designName) << i;
        } else {
            EXPECT_STRNE(cam0[i].standardName, cam1[i].standardName) << i;
            EXPECT_STRNE(cam0[i].designName, cam1[i].designName) << i;
            // Each camera's own rows name that camera's design events only.
            EXPECT_EQ(std::string(cam0[i].designName).find("Cam1"), std::string::npos) << i;
            EXPECT_EQ(std::string(cam1[i].designName).find("Cam0"), std::string::npos) << i;
            // Beyond the camera names, own rows also keep to their process: camera 0 never names
            // Process1 and camera 1 never names Process0, as the overflow rows at index 0 show
            // below.
            EXPECT_EQ(std::string(cam0[i].designName).find("Process1"), std::string::npos) << i;
            EXPECT_EQ(std::string(cam1[i].designName).find("Process0"), std::string::npos) << i;
        }
    }
    EXPECT_EQ(standard.size(), 40u);
    EXPECT_STREQ(cam0[0].standardName, "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(cam0[0].designName, "Device1_Process0_Overflow_Overflow");
    EXPECT_STREQ(cam1[0].designName, "Device1_Process1_Overflow_Overflow");
    // Index 9 lies in the shared range, so camera 1's row 9 carries the same
    // FG_TRIGGER_INPUT3_RISING name.
    EXPECT_STREQ(cam0[9].standardName, "FG_TRIGGER_INPUT3_RISING");
    EXPECT_STREQ(cam1[31].standardName, "FG_TRIGGER_OUTPUT_CAM1");
}

TEST(HeronInfo, Answers) {
    // The row check runs under ASSERT_NO_FATAL_FAILURE, so the lookups by numeric query id below
    // are not reached if it fails fatally.
    ASSERT_NO_FATAL_FAILURE(expectInfoRows(info, 2));
    EXPECT_EQ(infoAnswer(info, 4608).value, 2);
    EXPECT_EQ(infoAnswer(info, 2176).value, 1878);
    EXPECT_EQ(infoAnswer(info, 2048).value, 131073);
    EXPECT_EQ(infoAnswer(info, 4704).value, 10);
    // For 4656 only the kind, PerIndexIdentity, is fixed, not a value.
    EXPECT_EQ(infoAnswer(info, 4656).kind, InfoKind::PerIndexIdentity);
    EXPECT_STREQ(infoAnswer(info, 4176).text, "heron");
    EXPECT_STREQ(infoAnswer(info, 4208).text, "2.1.2.6.20180718.080255");
    // The 1043 and 1044 answers are held to their length of 36 only, not to their content.
    EXPECT_EQ(std::strlen(infoAnswer(info, 1043).text), 36u);
    EXPECT_EQ(std::strlen(infoAnswer(info, 1044).text), 36u);
}
