// egret's registry, id table, events and Info answers: counts, uniqueness and the rows
// where egret departs from the Bayer applet, where a slip of the pen would hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppletTableChecks.h"
#include "EgretTables.h"

using namespace korv::egret;
using namespace korv::test;

namespace {

// The simulated design as text lines split into words ("param NAME ...", "event NAME ...").
std::set<std::string> designItems(const char* item) {
    // The path comes from KORV_SOURCE_DIR. A file that fails to open is reported but not fatal:
    // the set comes back empty and every later name check fails on its own.
    std::ifstream file(std::string(KORV_SOURCE_DIR) + "/sim/designs/egret.design");
    EXPECT_TRUE(file.good());
    std::set<std::string> names;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string first, name;
        // Only lines whose first word equals `item` contribute, and only their second word. Lines
        // with fewer than two words are skipped, and repeated names collapse in the set.
        if (words >> first >> name && first == item) names.insert(name);
    }
    return names;
}

}  // namespace

TEST(EgretParameters, RegisteredRowsThenTheDescriptionQuery) {
    // 162 is also the count the end-to-end object test asserts from Fg_getNrOfParameter, so both
    // must change together.
    expectDescriptionQueryLast(parameters, 162);
}

TEST(EgretParameters, IdsAndNamesAreUniqueAndInTheSdkIdSpace) {
    expectUniqueNamesAndIds(parameters);
}

// The list index is what Fg_getParameterName answers; egret's list has one entry more
// than the Bayer applet's from the lookup-table switch on.
TEST(EgretParameters, ListIndexesOfTheEdgeRows) {
    // Each entry is list index, name and id. Rows 76 to 92 hold the lookup-table and white-balance
    // block, and 75 and 93 bracket it, so a row gained or lost before either shows up as a shifted
    // index.
    expectListIndexes(parameters, {
        {0, "FG_TIMEOUT", 600},
        {25, "FG_NR_OF_PROCESSES", 3070},
        {44, "FG_PIXELFORMAT", 200368},
        {49, "FG_WIDTH", 100},
        {75, "FG_IMG_SELECT", 25111},
        {76, "FG_LUT_ENABLE", 12030},
        {77, "FG_LUT_TYPE", 110017},
        {89, "FG_PROCESSING_INVERT", 300005},
        {90, "FG_SCALINGFACTOR_RED", 13000},
        {91, "FG_SCALINGFACTOR_BLUE", 13010},
        {92, "FG_SCALINGFACTOR_GREEN", 13030},
        {93, "FG_AREATRIGGERMODE", 300200},
        {95, "FG_TRIGGER_FRAMESPERSECOND", 90},
        {161, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
    });
}

TEST(EgretParameters, AccessMatchesTheDispatch) {
    // These six are the ids answered by the host. The end-to-end object test skips any parameter
    // it cannot find in the tree for the same reason.
    const std::set<int32_t> host = {601, 3050, 3060, 3080, 3090, 5210};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access == Access::Host; }), host);
    // 107 settable and 56 refused ids per process, the description query included.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access == Access::ReadWrite; }).size(), 107u);
    // The two counts split the rows by access, so with unique ids they add up to every row: 107 +
    // 56 = 163.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.access != Access::ReadWrite; }).size(), 56u);
    // The end-to-end lookup test reads FG_LUT_IN_BITS and FG_LUT_OUT_BITS back as 14 and 16; both
    // must stay read only.
    for (const char* name : {"FG_NR_OF_PROCESSES", "FG_PIXELDEPTH", "FG_LUT_IN_BITS", "FG_LUT_OUT_BITS",
                             "FG_LUT_IMPLEMENTATION_TYPE", "FG_DEBUGSOURCENAME", "FG_DMASTATUS"})
        EXPECT_EQ(findParameter(parameters, name)->access, Access::ReadOnly) << name;
    // FG_DEBUGSAVECONFIG stays settable even though the object test expects its write to fail with
    // FileAccess; the refusal comes from the missing file name, not from the access.
    for (const char* name : {"FG_LUT_ENABLE", "FG_LUT_SAVE_FILE", "FG_SCALINGFACTOR_BLUE", "FG_DEBUGSAVECONFIG"})
        EXPECT_EQ(findParameter(parameters, name)->access, Access::ReadWrite) << name;
}

TEST(EgretParameters, ValueForms) {
    // 300009 to 300011 are the red, green and blue lookup tables that the end-to-end test
    // addresses element by element.
    const std::set<int32_t> fields = {200350, 200351, 200353, 300009, 300010, 300011};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Field; }), fields);
    // 300000 is the custom lookup-table file, set with setText in the end-to-end test.
    const std::set<int32_t> texts = {24010, 24011, 24108, 24114, 110021, 300000, 900000, 900006, 900013};
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Text; }), texts);
    const std::set<int32_t> wide = {200349, 900010};  // FPGA DNA, debug write pixel
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Int64; }), wide);
    // 19 settable doubles and 8 read-only ones (system monitor, input frequencies).
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) {
                  // The settable doubles include the three white-balance gains 13000, 13010 and
                  // 13030.
                  return p.form == ValueForm::Double && p.access == Access::ReadWrite;
              }).size(),
              19u);
    // 27 doubles in all, so 8 are read only.
    EXPECT_EQ(idsWhere(parameters, [](const SdkParameter& p) { return p.form == ValueForm::Double; }).size(), 27u);
    // The lookup switch is Int32, while the width is UInt32.
    EXPECT_EQ(findParameter(parameters, "FG_LUT_ENABLE")->form, ValueForm::Int32);
    EXPECT_EQ(findParameter(parameters, "FG_SCALINGFACTOR_GREEN")->form, ValueForm::Double);
    EXPECT_EQ(findParameter(parameters, "FG_WIDTH")->form, ValueForm::UInt32);
}

TEST(EgretParameters, ConstructorValues) {
    // Pairs of name and start value; integers and doubles are mixed in one list. FG_LUT_ENABLE 0
    // and FG_LUT_TYPE 3 are the same start values the object test reads back as ids 12030 and
    // 110017.
    expectConstructorValues(parameters, {
        {"FG_TIMEOUT", 1000000},
        {"FG_DEBUGINSERT", 1},
        {"FG_PIXELFORMAT", 1025},  // RGB8
        {"FG_SENSORWIDTH", 1024},
        {"FG_FORMAT", 2},
        {"FG_BITALIGNMENT", 1},
        {"FG_CAMERASIMULATOR_WIDTH", 1024},
        {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 40.0},
        {"FG_CAMERASIMULATOR_LINERATE", 10240.0},
        {"FG_LUT_ENABLE", 0},
        {"FG_LUT_TYPE", 3},
        {"FG_PROCESSING_GAIN", 1.0},
        {"FG_SCALINGFACTOR_RED", 1.0},
        {"FG_SCALINGFACTOR_BLUE", 1.0},
        {"FG_SCALINGFACTOR_GREEN", 1.0},
        {"FG_TRIGGERSTATE", 2},
        {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 2047},
        {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 4.0},
        {"FG_TRIGGERCAMERA_GPO3", 4},
        {"FG_TRIGGEROUT_SELECT_GPO_1", 61},
        {"FG_TRIGGEROUT_SELECT_FRONT_GPO_1", 64},
    });
    // Checked after the listed values, across the whole registry.
    expectOnlySettersHoldValues(parameters);
}

TEST(EgretParameters, Descriptions) {
    expectDescriptionTexts(parameters, 162);
    EXPECT_STREQ(findParameter(parameters, "FG_LUT_ENABLE")->description,
                 "Switch the LUT and processing functionality on or off.");
    EXPECT_STREQ(findParameter(parameters, "FG_SCALINGFACTOR_RED")->description,
                 "Red gain of the Rgb white balancing.");
    EXPECT_STREQ(findParameter(parameters, "FG_SCALINGFACTOR_BLUE")->description,
                 "Blue gain of the Rgb white balancing.");
    EXPECT_STREQ(findParameter(parameters, "FG_SCALINGFACTOR_GREEN")->description,
                 "Green gain of the Rgb white balancing.");
    // Only the length of this text is pinned: 241 characters.
    EXPECT_EQ(std::strlen(findParameter(parameters, "FG_VANTAGEPOINT")->description), 241u);
}

TEST(EgretDesignNames, SlotOrder) {
    // A count or uniqueness failure ends the test here, because every slot position checked below
    // would be meaningless after it.
    ASSERT_NO_FATAL_FAILURE(expectDesignNamesUnique(designParameterNames, 263));
    expectNoDesignNameHolds(designParameterNames, {"Bayer"});  // no Bayer stage
    // The slots shown line up with an offset of 29: slot 11 and slot 40 carry the same shift name
    // for processes 0 and 1, as do slots 20 and 49 for the B table (18 is R, so B is two slots
    // on).
    expectSlotNames(designParameterNames, {
        {0, "Device1_Process0_Buffer_0_SensorWidth"},
        {11, "Device1_Process0_OutputFormat_DynamicShift_Shift_Value"},
        {18, "Device1_Process0_LookupTable_R_LUTcontent"},
        {21, "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode"},
        {40, "Device1_Process1_OutputFormat_DynamicShift_Shift_Value"},
        {49, "Device1_Process1_LookupTable_B_LUTcontent"},
        {51, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
        {59, "Device1_Process0_AppletProperties_AppletUid"},
        {73, "Device1_Process0_Camera_Camera_TxTriggerPacketMode"},
        {74, "Device1_Process1_Camera_Camera_TxTriggerPacketMode"},
        {75, "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism"},
        {77, "Device1_Process0_Overflow_OverflowOccurred"},
        {80, "Device1_Process1_Overflow_OverflowOccurred"},
        {107, "Device1_Process0_LookupTable_EnableLUT_Value"},
        {108, "Device1_Process1_LookupTable_EnableLUT_Value"},
        {109, "Device1_Process0_WhiteBalance_White_RedCoefficient"},
        {112, "Device1_Process1_WhiteBalance_White_BlueCoefficient"},
        {114, "Device1_Process1_WhiteBalance_White_GreenCoefficient"},
        {117, "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status"},
        {151, "Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value"},
        {165, "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale"},
        {172, "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width"},
        {173, "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale"},
        {201, "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value"},
        {203, "Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Select_Select_Value"},
        {205, "Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value"},
        {233, "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value"},
        {234, "Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert"},
        {255, "Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status"},
        {262, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select"},
    });
}

TEST(EgretDesignNames, Process1RepeatsProcess0) {
    // The arguments 21 and 29 match the slots above: process 0's run starts at 0 and ends before
    // slot 21, and process 1's copy lies 29 slots later.
    expectProcess1RepeatsProcess0(designParameterNames, 21, 29);
}

TEST(EgretDesignNames, Camera1TriggerCommandsAreCamera0sPlusSlaveMode) {
    expectCamera1TriggerCommands(designParameterNames, 21, 50, 51);
    // Slot 51 is camera 1's slave-mode select. Its camera 0 form must appear nowhere, which marks
    // slave mode as camera 1's alone.
    const auto camera0Form = replaceAll(designParameterNames[51], "TriggerCam1_", "TriggerCam0_");
    EXPECT_EQ(std::count(designParameterNames.begin(), designParameterNames.end(), camera0Form), 0);
}

// Pairs lay each name out for process (or camera) 0 and then 1; blocks all names of 0 first.
TEST(EgretDesignNames, PairsAndBlocksAlternateTheProcesses) {
    // Tries the three substitutions in order, and the first whose camera 0 part occurs wins. A
    // name with no camera 0 part returns a text that no design name equals, so the expectation
    // fails.
    auto twinOf = [](std::string name) {
        for (const auto& [zero, one] : {std::pair{"Process0_", "Process1_"}, std::pair{"Cam0", "Cam1"},
                                       std::pair{"CameraControl0_", "CameraControl1_"}}) {
            if (name.find(zero) != std::string::npos) return replaceAll(name, zero, one);
        }
        return std::string("(no camera 0 name)");
    };
    struct Run {
        size_t first, last;
        size_t names;  // names per process: 1 for pairs
    };
    // Each run's length must be a multiple of twice its names per process. For example, {77, 82,
    // 3} is one group in which slots 80 to 82 must be the twins of 77 to 79, as the Overflow names
    // at 77 and 80 show. {73, 76, 1} gives groups 73 and 75. Slots outside every run, such as 117,
    // 120 to 122 and 233 to 252, go unchecked.
    const Run runs[] = {{73, 76, 1},   {77, 82, 3},    {83, 86, 1},    {87, 90, 2},    {91, 98, 1},
                        {99, 102, 2},  {103, 114, 1},  {115, 116, 1},  {118, 119, 1},  {123, 132, 1},
                        {133, 136, 2}, {137, 152, 1},  {153, 156, 2},  {157, 160, 2},  {161, 196, 1},
                        {197, 232, 2}, {253, 262, 1}};
    for (const Run& run : runs) {
        // The group start moves by one process-0 block plus its twin block.
        for (size_t group = run.first; group <= run.last; group += 2 * run.names) {
            for (size_t k = 0; k < run.names; ++k)
                EXPECT_EQ(designParameterNames[group + run.names + k], twinOf(designParameterNames[group + k]))
                    << group + k;
        }
    }
}

TEST(EgretEvents, TwoBlocksSharingTheInputRows) {
    ASSERT_EQ(eventAliasBlocks.size(), 2u);
    const auto& cam0 = eventAliasBlocks[0];
    const auto& cam1 = eventAliasBlocks[1];
    // Both blocks must hold exactly 32 rows before they are indexed up to 31.
    ASSERT_EQ(cam0.size(), 32u);
    ASSERT_EQ(cam1.size(), 32u);
    std::set<std::string> standard;
    for (size_t i = 0; i < 32; ++i) {
        ASSERT_NE(cam0[i].standardName, nullptr);
        ASSERT_NE(cam1[i].standardName, nullptr);
        standard.insert(cam0[i].standardName);
        standard.insert(cam1[i].standardName);
        // Indexes 3 to 26 give 24 shared rows.
        const bool shared = i >= 3 && i <= 26;  // rows 4 to 27
        if (shared) {
            EXPECT_STREQ(cam0[i].standardName, cam1[i].standardName) << i;
            EXPECT_STREQ(cam0[i].designName, cam1[i].designName) << i;
        } else {
            // Unshared rows must differ only by camera: CAM0 becomes CAM1 and PORT_0 becomes
            // PORT_1 in the standard name, and Process0 becomes Process1 and Cam0 becomes Cam1 in
            // the design name.
            EXPECT_EQ(replaceAll(replaceAll(cam0[i].standardName, "CAM0", "CAM1"), "PORT_0", "PORT_1"),
                      cam1[i].standardName)
                << i;
            EXPECT_EQ(replaceAll(replaceAll(cam0[i].designName, "Process0", "Process1"), "Cam0", "Cam1"),
                      cam1[i].designName)
                << i;
        }
    }
    // 24 shared names plus 8 of each camera's own: 24 + 8 + 8 = 40.
    EXPECT_EQ(standard.size(), 40u);
    EXPECT_STREQ(cam0[0].standardName, "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(cam0[0].designName, "Device1_Process0_Overflow_Overflow");
    EXPECT_STREQ(cam0[9].standardName, "FG_TRIGGER_INPUT3_RISING");
    EXPECT_STREQ(cam0[26].designName, "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3");
    EXPECT_STREQ(cam1[28].standardName, "FG_MISSING_CAM1_FRAME_RESPONSE");
    EXPECT_STREQ(cam1[31].designName, "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent");
}

TEST(EgretInfo, Answers) {
    // Stops the test if the row checks fail, since each infoAnswer lookup below depends on them.
    ASSERT_NO_FATAL_FAILURE(expectInfoRows(info, 2));
    struct Case {
        int32_t id;
        InfoKind kind;
        int32_t value;
    };
    const Case cases[] = {
        {848, InfoKind::Number, 1},  // the Bayer applet answers 0
        {1040, InfoKind::Number, 0},
        {1045, InfoKind::Number, 1},
        {1888, InfoKind::Number, 2},
        {2048, InfoKind::Number, 131073},
        {2176, InfoKind::Number, 1878},
        {2304, InfoKind::Zero32, 0},
        {2816, InfoKind::Number, 1},
        {4352, InfoKind::EnumSymbol, 0},
        {4608, InfoKind::Number, 2},
        {4640, InfoKind::PerIndex, 1},
        {4656, InfoKind::PerIndexIdentity, 0},
        {4672, InfoKind::PerIndexIdentity, 0},
        {4704, InfoKind::PerIndex, 10},
    };
    for (const Case& c : cases) {
        // Each case checks both the kind of answer and its value.
        EXPECT_EQ(infoAnswer(info, c.id).kind, c.kind) << c.id;
        EXPECT_EQ(infoAnswer(info, c.id).value, c.value) << c.id;
    }
    EXPECT_STREQ(infoAnswer(info, 4176).text, "egret");
    EXPECT_STREQ(infoAnswer(info, 4112).text, "GrabSuite:Area");
    EXPECT_STREQ(infoAnswer(info, 4192).text, "2.1.2.4");
    EXPECT_STREQ(infoAnswer(info, 4208).text, "2.1.2.4.20180718.080603");
    EXPECT_STREQ(infoAnswer(info, 4128).text,
                 "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cxp,lag=1");
    // Only the two phrases are required; the rest of the description is free.
    const std::string description = infoAnswer(info, 4096).text;
    EXPECT_NE(description.find("16 bit image processing"), std::string::npos);
    EXPECT_NE(description.find("CoaXPress RGB area scan camera with 2 ports (25 Gbps)"), std::string::npos);
    // Only the lengths are pinned, both 36 characters, and the two texts must differ.
    EXPECT_EQ(std::strlen(infoAnswer(info, 1043).text), 36u);
    EXPECT_EQ(std::strlen(infoAnswer(info, 1044).text), 36u);
    EXPECT_STRNE(infoAnswer(info, 1043).text, infoAnswer(info, 1044).text);
}

// The simulated design must offer what the applet resolves and reads by name.
TEST(EgretDesignFile, OffersEveryNameTheAppletResolves) {
    const std::set<std::string> params = designItems("param");
    // Every resolved design name must be declared with a "param" line in the design file.
    for (const char* name : designParameterNames) EXPECT_TRUE(params.count(name)) << name;
    // Names read outside the slot list, per process, must exist as well.
    for (const char* process : {"Device1_Process0_", "Device1_Process1_"}) {
        for (const char* suffix :
             {"Debug_Entries", "Debug_Name0", "Debug_Type0", "Debug_Path0", "OutputFormat_FG_FORMAT_NoOfInputs",
              "OutputFormat_FG_FORMAT_MaxBits", "OutputFormat_FG_FORMAT_Input0", "OutputFormat_FG_FORMAT_InputFlag0",
              "OutputFormat_Convert0_VirtualTrash_EnableTrash_Value"})
            EXPECT_TRUE(params.count(std::string(process) + suffix)) << process << suffix;
    }
    const std::set<std::string> events = designItems("event");
    // Each event alias's design name must appear as an "event" line.
    for (const auto& block : eventAliasBlocks)
        for (const EventAlias& alias : block) EXPECT_TRUE(events.count(alias.designName)) << alias.designName;
    // At most 64 distinct event names.
    EXPECT_LE(events.size(), 64u);
}
