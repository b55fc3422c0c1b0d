// godwit's object and start-up: the constructor values, the start-up defaults on their
// way to the one acquisition process and to the trigger block of process 1, and the
// one-camera signal routing.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "AppletSuite.h"

namespace korv::test {
namespace {

constexpr uint32_t kBoard = 31;

class Godwit : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        host().simhost_resetBoards();
    }
    std::string block(const std::string& suffix) const { return "Device1_Process1_Trigger_" + suffix; }
};

TEST_P(Godwit, ConstructorValuesWithoutDefaults) {
    ASSERT_NE(open(kBoard, 1), nullptr);
    // No setter ran: nothing was written to the design.
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    struct Case {
        const char* name;
        int32_t value;
    };
    const Case cases[] = {
        {"FG_WIDTH", 1024},
        {"FG_FORMAT", 2},
        {"FG_PIXELFORMAT", 1025},
        {"FG_TRIGGERCAMERA_SOURCE", 2000},
        {"FG_TRIGGERCAMERA_POLARITY", 1},
        {"FG_TRIGGEROUT_GPO_0_SOURCE", 2002},
        {"FG_TRIGGEROUT_GPO_1_SOURCE", 2001},
        {"FG_TRIGGEROUT_GPO_2_SOURCE", 2000},
        {"FG_TRIGGEROUT_GPO_4_SOURCE", 5},
        {"FG_TRIGGEROUT_GPO_7_SOURCE", 5},
        {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 2001},
        {"FG_SIGNAL_ANALYZER_1_SOURCE", 2100},
        {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 2002},
        {"FG_DIGIO_OUTPUT", 3},  // read back from GPO 3 and GPO 7
        {"FG_LINETRIGGERMODE", 1},
        {"FG_SHAFTENCODERINSRC", 2},
        {"FG_CAMERASIMULATOR_SELECT_MODE", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(getI32(c.name), c.value) << c.name;
}

TEST_P(Godwit, StartUpDefaultsReachTheDesign) {
    ASSERT_NE(openWithDefaults(kBoard), nullptr);
    // No default is refused on its way, and every write is made on DMA index 0.
    int32_t clears = 0;
    std::set<std::string> written;
    for (const SimLogEntry& e : host().log(SimAccessSet)) {
        written.insert(e.name);
        EXPECT_EQ(e.result, 0) << e.name << "=" << e.value;
        EXPECT_EQ(e.dma, 0u) << e.name;
        EXPECT_EQ(std::strstr(e.name, "Device1_Process2"), nullptr) << e.name;
        EXPECT_EQ(std::strstr(e.name, "CamTrigger1"), nullptr) << e.name;
        if (block("Analyzer_Clear_Value") == e.name) clears += std::strcmp(e.value, "1") == 0;
    }
    EXPECT_EQ(clears, 1);  // one process clears the analyzers once
    struct Case {
        std::string name;
        const char* value;
    };
    const Case cases[] = {
        {"Device1_Process0_Trigger_Trigger_YLength", "1024"},
        {"Device1_Process0_ImageHeight_ImageHeight", "1024"},
        {"Device1_Process0_Trigger_Trigger_EncoderABMode", "0"},
        {"Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select", "1"},
        {"Device1_Process0_Trigger_Trigger_ExsyncPolarity", "0"},
        {"Device1_Process0_LookupTable_EnableLUT_Value", "0"},
        {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", "0"},
        {block("Inputs_Debounce8_Prescale_Period"), "5"},  // 0.112 us in 24 ns periods
        {block("OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select"), "1"},  // ExSync
        {block("OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert"), "0"},
        {block("OutputMapping_SelectGPO_Select0_SelectSignal_Select"), "3"},  // flash
        {block("OutputMapping_SelectGPO_Select3_SelectSignal_Select"), "0"},  // VCC
        {block("OutputMapping_SelectGPO_Select3_Polarity_Invert"), "1"},
        {block("OutputMapping_SelectGPO_Select7_Polarity_Invert"), "1"},
        {block("OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select"), "2"},  // ExSync2
        {block("Analyzer_Analyzer1_Select_SelectSignal_Select"), "33"},  // line transfer start
        {block("Events_SelectCustomSignalEvent1_SelectSignal_Select"), "3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(written.count(c.name), 1u) << c.name;  // written, not the design's start value
        EXPECT_EQ(designNamed(c.name), c.value) << c.name;
    }
    EXPECT_EQ(getI32("FG_DIGIO_OUTPUT"), 3);
    // The mode is applied before the encoder: the encoder's parameters end read only, and
    // the published maxima follow the period; the pixel frequency shows the clock's.
    EXPECT_EQ(node(0, "FG_SHAFTENCODERON")->access, 1u);
    EXPECT_EQ(node(0, "FG_SHAFTENCODERMODE")->access, 1u);
    EXPECT_EQ(node(0, "FG_IMGTRIGGERINSRC")->access, 1u);
    EXPECT_EQ(node(0, "FG_PROCESSING_GAIN")->access, 1u);  // the tables are switched off
    EXPECT_DOUBLE_EQ(node(0, "FG_LINEEXPOSURE")->doubleLimits.max, 200.0);
    EXPECT_DOUBLE_EQ(node(0, "FG_LINETRIGGERDELAY")->doubleLimits.max, 200.0);
    EXPECT_DOUBLE_EQ(node(0, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->doubleLimits.max, 999.9999999999999);
    EXPECT_EQ(node(0, "FG_SENSORWIDTH")->uint32Limits.max, 65536u);
}

TEST_P(Godwit, OneCameraRoutesOnlyItsOwnSignals) {
    ASSERT_NE(open(kBoard, 1), nullptr);
    // A second camera's signals are no source anywhere; the first camera's are.
    const char* sources[] = {"FG_TRIGGERCAMERA_SOURCE", "FG_TRIGGEROUT_GPO_0_SOURCE",
                             "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", "FG_SIGNAL_ANALYZER_0_SOURCE",
                             "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE"};
    host().simhost_clearLog();
    for (const char* name : sources) {
        for (int32_t code : {2010, 2011, 2012, 2017, 2018, 2110, 2113})
            EXPECT_EQ(setInt(name, code), err::OutOfRange) << name << " " << code;
    }
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    ASSERT_EQ(setInt("FG_TRIGGERCAMERA_POLARITY", 0), 0);
    ASSERT_EQ(setInt("FG_TRIGGERCAMERA_SOURCE", 2002), 0);  // flash, low active
    EXPECT_EQ(designNamed(block("OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select")), "3");
    EXPECT_EQ(designNamed(block("OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert")), "1");
    // A second DMA index reaches no process.
    EXPECT_EQ(setInt("FG_TRIGGERCAMERA_SOURCE", 2000, 1), err::InvalidParameter);
    EXPECT_EQ(getI32("FG_TRIGGERCAMERA_SOURCE"), 2002);
}

INSTANTIATE_TEST_SUITE_P(Applet, Godwit, ::testing::Values(&appletFacts("godwit")), appletTestName);

}  // namespace
}  // namespace korv::test
