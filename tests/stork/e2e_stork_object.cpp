// stork's object and start-up: the values each process starts with, the defaults on their
// way to the design, and the few answers in which stork differs from the area applets.
#include <cstring>

#include "e2e_stork_support.h"

namespace korv::test::stork {
namespace {

// Each open flag is tried on its own board, kBoard + flags. getInt's last argument is the dma
// index, so both cameras' trigger sources are read on each board.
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
    // Clearing the log first leaves only the accesses made by open. Every logged set is then a
    // start-up write, and each one needs result 0.
    host().simhost_clearLog();
    Fg_Struct* h = open();
    // No default is refused on its way.
    for (const SimLogEntry& e : host().log(SimAccessSet)) EXPECT_EQ(e.result, 0) << e.name << "=" << e.value;
    for (uint32_t p : {0u, 1u}) {
        // Design names are built from the process number, for example
        // "Device1_Process1_Trigger_Trigger_YLength".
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
        // EXPECT_DOUBLE_EQ compares these maxima within four units in the last place.
        EXPECT_DOUBLE_EQ(node(h, p, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->doubleLimits.max, 999.9999999999999);
    }
    // Names under Device1_Process2_Trigger_ are checked once, not once per process.
    const std::string block = "Device1_Process2_Trigger_";
    EXPECT_EQ(host().designValue(kBoard, block + "OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select"), "1");
    EXPECT_EQ(host().designValue(kBoard, block + "OutputMapping_CamTrigger1_SelectTrigger_SelectSignal_Select"), "6");
    EXPECT_EQ(host().designValue(kBoard, block + "OutputMapping_SelectGPO_Select3_Polarity_Invert"), "1");  // VCC
    EXPECT_EQ(host().designValue(kBoard, block + "Inputs_Debounce8_Prescale_Period"), "5");
    // The analyzers are cleared by both processes.
    int pulses = 0;
    // Only sets whose value is exactly "1" on the analyzer clear name are counted. A write of 0 to
    // that name adds nothing.
    for (const SimLogEntry& e : host().log(SimAccessSet))
        if (std::strcmp(e.name, (block + "Analyzer_Clear_Value").c_str()) == 0) pulses += std::strcmp(e.value, "1") == 0;
    EXPECT_EQ(pulses, 2);
}

// After an open with flag 1, every logged read of a Process1 name must use dma 1, except the
// output-format input flags, which must use dma 0. rfind with position 0 serves as a prefix test.
TEST_F(Stork, OutputFormatFlagsAreReadThroughDmaZero) {
    host().simhost_clearLog();
    open(kBoard, 1);
    int flags = 0;
    for (const SimLogEntry& e : host().log(SimAccessGet)) {
        const std::string name = e.name;
        // Reads under other prefixes are skipped, so only Process1 names count toward the five
        // flags.
        if (name.rfind("Device1_Process1_", 0) != 0) continue;
        const bool flag = name.find("_FG_FORMAT_InputFlag") != std::string::npos;
        flags += flag;
        EXPECT_EQ(e.dma, flag ? 0u : 1u) << name;
    }
    EXPECT_EQ(flags, 5);
}

// The design value is set directly in the simulation, and the getter must return it through either
// dma. Values 0 and 1 pass through.
TEST_F(Stork, AlternativeBoardDetectionAsTheDesignHasIt) {
    Fg_Struct* h = open(kBoard, 1);
    const char* name = "Device1_Process0_BoardStatus_AlternativeBoardDetection";
    for (uint32_t dma : {0u, 1u}) {
        ASSERT_EQ(host().simhost_setDesignValue(kBoard, name, "0"), 0);
        EXPECT_EQ(getInt(h, "FG_ALTERNATIVE_BOARD_DETECTION", dma), 0);
        ASSERT_EQ(host().simhost_setDesignValue(kBoard, name, "1"), 0);
        EXPECT_EQ(getInt(h, "FG_ALTERNATIVE_BOARD_DETECTION", dma), 1);
    }
    // Value 2 is outside the two answers, and the get must then fail with NotAvailable.
    ASSERT_EQ(host().simhost_setDesignValue(kBoard, name, "2"), 0);
    int32_t v = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(h, id(h, "FG_ALTERNATIVE_BOARD_DETECTION"), &v, 0, TypeInt32),
              err::NotAvailable);
}

TEST_F(Stork, LongestDescriptionComesWhole) {
    Fg_Struct* h = open(kBoard, 1);
    char buffer[1024] = "FG_SHAFTENCODER_COMPENSATION_ENABLE";
    // The buffer goes in holding a parameter name and comes back holding the answer. The answer
    // through dma 1 is 880 characters long and fits the 1024-byte buffer.
    ASSERT_EQ(host().Fg_getParameterWithType(h, 24114, buffer, 1, TypeText), 0);
    EXPECT_EQ(std::strlen(buffer), 880u);
    std::strcpy(buffer, "FG_TRANSFER_LEN");
    // Asked through dma 0 for FG_TRANSFER_LEN, the answer is an empty string.
    ASSERT_EQ(host().Fg_getParameterWithType(h, 24114, buffer, 0, TypeText), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(Stork, TrashSwitchesOfBothProcessesGoThroughDmaZero) {
    Fg_Struct* h = open(kBoard, 1);
    // The log is cleared after open, so only the writes made by the FG_FORMAT set are examined.
    host().simhost_clearLog();
    ASSERT_EQ(setInt(h, "FG_FORMAT", 5, 1), 0);  // FG_COL30
    int trash = 0;
    // Every logged write must use dma 1, except the four VirtualTrash switches, which use dma 0.
    for (const SimLogEntry& e : host().log(SimAccessSet)) {
        const bool isTrash = std::string(e.name).find("VirtualTrash") != std::string::npos;
        trash += isTrash;
        EXPECT_EQ(e.dma, isTrash ? 0u : 1u) << e.name;
    }
    EXPECT_EQ(trash, 4);
    EXPECT_EQ(host().designValue(kBoard, "Device1_Process1_OutputFormat_Convert1_VirtualTrash_EnableTrash_Value"), "0");
    EXPECT_EQ(host().designValue(kBoard, "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource"), "1");
}

TEST_F(Stork, ImageSelectStaysBelowItsPeriod) {
    Fg_Struct* h = open(kBoard, 1);
    // FG_IMG_SELECT must stay below its period. With period 1 only 0 fits, so 1 is refused and the
    // value stays 0.
    EXPECT_EQ(setInt(h, "FG_IMG_SELECT", 1, 0), err::OutOfRange);  // period 1
    EXPECT_EQ(getInt(h, "FG_IMG_SELECT", 0), 0);
    // With period 256, 255 is accepted and 256 is refused.
    ASSERT_EQ(setInt(h, "FG_IMG_SELECT_PERIOD", 256, 0), 0);
    EXPECT_EQ(setInt(h, "FG_IMG_SELECT", 255, 0), 0);
    EXPECT_EQ(setInt(h, "FG_IMG_SELECT", 256, 0), err::OutOfRange);
    // The value set through dma 0 leaves dma 1 at 0, while Process0's phase in the design holds
    // 255.
    EXPECT_EQ(getInt(h, "FG_IMG_SELECT", 1), 0);
    EXPECT_EQ(host().designValue(kBoard, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number"), "255");
}

}  // namespace
}  // namespace korv::test::stork
