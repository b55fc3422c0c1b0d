// plover's one camera port: one acquisition process behind DMA index 0, the trigger
// block as design process 1 reached with DMA index 0 too, and nothing for a second port.
#include <cstring>
#include <fstream>
#include <sstream>

#include "test_plover_support.h"

namespace korv::test::plover {
namespace {

constexpr int32_t kWidth = 100;
constexpr int32_t kAppletId = 24010;
constexpr int32_t kNrOfProcesses = 3070;
constexpr int32_t kNrOfDmas = 3050;
constexpr int32_t kTriggerMode = 300200;
constexpr int32_t kTriggerState = 300201;

class PloverPorts : public PloverApplet {};

class PloverStartUp : public PloverApplet {
protected:
    PloverStartUp() : PloverApplet(0) {}
};

TEST_F(PloverPorts, OnlyDmaIndexZeroHasAProcess) {
    // Every parameter kind of a second port is refused before any design access.
    uint32_t value = 1024;
    double real = 10.0;
    char text[256] = {};
    for (uint32_t dma : {1u, 2u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(dma);
        host().simhost_clearLog();
        EXPECT_EQ(host().Fg_setParameterWithType(fg, kWidth, &value, dma, TypeUInt32), err::InvalidParameter);
        EXPECT_EQ(host().Fg_getParameterWithType(fg, kWidth, &value, dma, TypeUInt32), err::InvalidParameter);
        EXPECT_EQ(host().Fg_setParameterWithType(fg, 30106, &real, dma, TypeDouble), err::InvalidParameter);
        EXPECT_EQ(host().Fg_getParameterWithType(fg, kAppletId, text, dma, TypeText), err::InvalidParameter);
        EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::InvalidParameter);
        EXPECT_EQ(host().simhost_logCount(), 0);
    }
    // The number of processes is answered for any index.
    for (uint32_t dma : {0u, 7u, 0xFFFFFFFFu}) {
        int32_t processes = 0;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, kNrOfProcesses, &processes, dma, TypeInt32), 0);
        EXPECT_EQ(processes, 1);
    }
    // The host counts the acquisition processes the same way: the trigger block has no DMA.
    int32_t dmas = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kNrOfDmas, &dmas, 0, TypeInt32), 0);
    EXPECT_EQ(dmas, 1);
}

TEST_F(PloverPorts, AcquisitionRunsOnDmaIndexZeroOnly) {
    EXPECT_EQ(host().Fg_AcquireEx(fg, 1, 10, 0, nullptr), err::InvalidParameter);
    ASSERT_EQ(host().Fg_AcquireEx(fg, 0, 10, 0, nullptr), 0);
    EXPECT_EQ(host().Fg_getLastPicNumberEx(fg, 0, nullptr), 10);
    EXPECT_EQ(host().Fg_getLastPicNumberEx(fg, 1, nullptr), err::InvalidParameter);
    EXPECT_EQ(host().Fg_stopAcquireEx(fg, 1, nullptr, 0), err::InvalidParameter);
    EXPECT_EQ(host().Fg_stopAcquireEx(fg, 0, nullptr, 0), 0);
}

TEST_F(PloverPorts, AHandedOutTextIsReturnedOnItsOwnIndexOnly) {
    char* text = nullptr;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kAppletId, &text, 0, TypeStringHandout), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kAppletId, text, 1, TypeStringHandout),
              err::InvalidParameter);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kAppletId, text, 0, TypeStringHandout), 0);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kAppletId, text, 0, TypeStringHandout),
              err::InvalidParameter);
}

TEST_F(PloverPorts, OneParameterTreeAndOneGenApiDescription) {
    EXPECT_NE(host().Fg_getParameterInfo(fg, 0), nullptr);
    EXPECT_EQ(host().Fg_getParameterInfo(fg, 1), nullptr);
    uint64_t size = 0;
    EXPECT_EQ(host().Fg_getParameterInfoXML(fg, 1, nullptr, &size), err::InvalidPort);
    ASSERT_EQ(host().Fg_getParameterInfoXML(fg, 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(host().Fg_getParameterInfoXML(fg, 0, xml.data(), &size), 0);
    xml.resize(size - 1);
    const auto expected = expectedFeatures(host().Fg_getParameterInfo(fg, 0));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(checkGenApiXml(xml, expected), std::vector<std::string>{});
}

TEST_F(PloverPorts, TriggerBlockIsDesignProcessOneOnDmaIndexZero) {
    ASSERT_EQ(setInt(kTriggerMode, 4), 0);  // software trigger
    ASSERT_EQ(setInt(kTriggerState, 0), 0);
    const std::vector<SimLogEntry> log = host().log(SimAccessSet);
    ASSERT_FALSE(log.empty());
    for (const SimLogEntry& e : log) {
        EXPECT_EQ(std::string(e.name).rfind("Device1_Process1_Trigger_", 0), 0u) << e.name;
        EXPECT_EQ(e.dma, 0u) << e.name;
        EXPECT_EQ(e.result, 0) << e.name;
    }
}

TEST_F(PloverPorts, ConfigurationFileHoldsPortAOnly) {
    constexpr int32_t kGpo2 = 200386;
    ASSERT_EQ(setInt(kGpo2, 1), 0);  // PULSEGEN1, the board's CAM_A_PULSEGEN1
    const std::string file = tempPath("plover") + ".mcf";
    ASSERT_EQ(host().Fg_saveConfig(fg, file.c_str()), 0);
    std::ifstream in(file, std::ios::binary);  // the line ends as written
    std::stringstream text;
    text << in.rdbuf();
    in.close();  // an open file cannot be removed everywhere
    const std::string saved = text.str();
    EXPECT_NE(saved.find("[Port A]"), std::string::npos);
    EXPECT_EQ(saved.find("[Port B]"), std::string::npos);
    size_t keys = 0;
    for (size_t at = saved.find("[Port A]"); (at = saved.find(";\r\n", at + 1)) != std::string::npos;) ++keys;
    EXPECT_EQ(keys, 94u);
    // Board outputs are saved with their board-wide code and come back with it.
    EXPECT_NE(saved.find("FG_TRIGGEROUT_SELECT_GPO_2=51;"), std::string::npos);
    ASSERT_EQ(setInt(kGpo2, 5), 0);
    EXPECT_EQ(host().Fg_loadConfig(fg, file.c_str()), 0);
    EXPECT_EQ(getU32(kGpo2), 51u);
    std::remove(file.c_str());
}

// With its defaults applied, plover touches only its own two design processes, always
// on DMA index 0, and finds every design parameter it names.
TEST_F(PloverStartUp, EveryDesignAccessIsProcessZeroOrTheTriggerBlockOnDmaZero) {
    host().Fg_FreeGrabber(fg);
    host().simhost_resetBoards();
    host().simhost_clearLog();
    open();
    const std::vector<SimLogEntry> log = host().log();
    ASSERT_GT(log.size(), 100u);
    size_t triggerWrites = 0;
    for (const SimLogEntry& e : log) {
        const std::string name = e.name;
        // The host's own parameters (the image time-out) are logged by their id.
        const bool hostOwned = name.find_first_not_of("0123456789") == std::string::npos;
        if ((e.kind != SimAccessSet && e.kind != SimAccessGet) || hostOwned) continue;
        const bool trigger = name.rfind("Device1_Process1_Trigger_", 0) == 0;
        EXPECT_TRUE(trigger || name.rfind("Device1_Process0_", 0) == 0) << name;
        EXPECT_EQ(e.dma, 0u) << name;
        EXPECT_EQ(e.result, 0) << name;
        if (trigger && e.kind == SimAccessSet) ++triggerWrites;
    }
    EXPECT_GT(triggerWrites, 0u);
    EXPECT_EQ(getU32(kWidth), 1024u);
    EXPECT_EQ(getU32(200368), 785u);  // FG_PIXELFORMAT BayerGR8
    EXPECT_EQ(getU32(700), 2u);       // FG_FORMAT FG_COL24
    EXPECT_EQ(getU32(200384), 60u);   // FG_TRIGGEROUT_SELECT_GPO_0 CAM_A_NOT_PULSEGEN0
}

}  // namespace
}  // namespace korv::test::plover
