// stork's object and start-up: the values each process starts with, the defaults on their
// way to the design, and the few answers in which stork differs from the area applets.
#include <cstring>

#include "test_stork_support.h"

namespace korv::test::stork {
namespace {

TEST_F(Stork, ProcessesStartWithTheirOwnCameraTrigger) {
    for (int32_t flags : {0, 1}) {
        SCOPED_TRACE(flags);
        Fg_Struct* h = open(kBoard + static_cast<uint32_t>(flags), flags);
        EXPECT_EQ(getInt(h, "FG_TRIGGERCAMERA_SOURCE", 0), 2000);  // camera 0's ExSync
        EXPECT_EQ(getInt(h, "FG_TRIGGERCAMERA_SOURCE", 1), 2010);  // camera 1's
        // The board's outputs start as the constructor has them, on both processes.
        for (uint32_t dma : {0u, 1u}) {
            EXPECT_EQ(getInt(h, "FG_TRIGGEROUT_GPO_4_SOURCE", dma), 2012);
            EXPECT_EQ(getInt(h, "FG_SIGNAL_ANALYZER_1_SOURCE", dma), 2100);
            EXPECT_EQ(getInt(h, "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", dma), 2002);
            EXPECT_EQ(getInt(h, "FG_DIGIO_OUTPUT", dma), 3);
        }
    }
}

TEST_F(Stork, DefaultsReachTheDesign) {
    host().simhost_clearLog();
    Fg_Struct* h = open();
    // No default is refused on its way.
    for (const SimLogEntry& e : host().log(SimAccessSet)) EXPECT_EQ(e.result, 0) << e.name << "=" << e.value;
    for (uint32_t p : {0u, 1u}) {
        const std::string process = "Device1_Process" + std::to_string(p) + "_";
        EXPECT_EQ(host().designValue(kBoard, process + "Trigger_Trigger_YLength"), "1024");
        EXPECT_EQ(host().designValue(kBoard, process + "ImageHeight_ImageHeight"), "1024");
        EXPECT_EQ(host().designValue(kBoard, process + "Trigger_Trigger_EncoderABMode"), "0");
        EXPECT_EQ(host().designValue(kBoard, process + "Trigger_Trigger_LineTrgInSourceA"), "0");
        EXPECT_EQ(host().designValue(kBoard, process + "Trigger_InputSignal_LineTrgInSourceA_Input_Select"), "1");
        EXPECT_EQ(host().designValue(kBoard, process + "Trigger_Trigger_ExsyncPolarity"), "0");
        // The mode is applied before the encoder: the encoder's parameters end read only,
        // and the published maxima follow the period.
        EXPECT_EQ(node(h, p, "FG_SHAFTENCODERON")->access, 1u);
        EXPECT_EQ(node(h, p, "FG_SHAFTENCODERMODE")->access, 1u);
        EXPECT_EQ(node(h, p, "FG_IMGTRIGGERINSRC")->access, 1u);
        EXPECT_DOUBLE_EQ(node(h, p, "FG_LINEEXPOSURE")->doubleLimits.max, 200.0);
        EXPECT_DOUBLE_EQ(node(h, p, "FG_LINETRIGGERDELAY")->doubleLimits.max, 200.0);
        EXPECT_DOUBLE_EQ(node(h, p, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->doubleLimits.max, 999.9999999999999);
    }
    const std::string block = "Device1_Process2_Trigger_";
    EXPECT_EQ(host().designValue(kBoard, block + "OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select"), "1");
    EXPECT_EQ(host().designValue(kBoard, block + "OutputMapping_CamTrigger1_SelectTrigger_SelectSignal_Select"), "6");
    EXPECT_EQ(host().designValue(kBoard, block + "OutputMapping_SelectGPO_Select3_Polarity_Invert"), "1");  // VCC
    EXPECT_EQ(host().designValue(kBoard, block + "Inputs_Debounce8_Prescale_Period"), "5");
    // The analyzers are cleared by both processes.
    int pulses = 0;
    for (const SimLogEntry& e : host().log(SimAccessSet))
        if (std::strcmp(e.name, (block + "Analyzer_Clear_Value").c_str()) == 0) pulses += std::strcmp(e.value, "1") == 0;
    EXPECT_EQ(pulses, 2);
}

}  // namespace
}  // namespace korv::test::stork
