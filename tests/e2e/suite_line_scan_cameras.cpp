// The two-camera line-scan applets: the values each camera's process starts with, the
// start-up defaults on their way to the design, and configuration files that carry the
// board's trigger values in both port sections.
#include <cstring>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "LineTriggerSuite.h"

namespace korv::test::linescan {
namespace {

// The lines of a port section of a saved file.
std::vector<std::string> section(const std::string& text, const std::string& port) {
    std::vector<std::string> out;
    // The header must end in CRLF. The search does not check that the port name is followed by
    // ']', so port "A" does not also match "AB".
    size_t at = text.find("[Port " + port + "]\r\n");
    EXPECT_NE(at, std::string::npos) << port;
    // A missing section fails through the EXPECT above and yields no lines.
    if (at == std::string::npos) return out;
    // +2 skips the header's CRLF, so collection starts at the first key line.
    at = text.find("\r\n", at) + 2;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        // A blank line or the next section header ends the section.
        if (line.empty() || line[0] == '[') break;
        out.push_back(line);
        at = end + 2;
    }
    return out;
}

// Only whole lines match, so "X=1;" does not match "X=10;".
bool has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

class LineScanCameras : public LineScanTest {
protected:
    void TearDown() override {
        // The second board exists only if openSecond ran. It is released here, so a test that
        // stops at a failed assertion still frees it.
        if (second) host().Fg_FreeGrabber(second);
        LineScanTest::TearDown();
    }
    std::string save(Fg_Struct* h, const std::string& stem) {
        const std::string path = tempPath(stem) + ".mcf";
        // The path is returned even when saving fails, so a later readFile shows the failure
        // instead of the test stopping here.
        EXPECT_EQ(host().Fg_saveConfig(h, path.c_str()), 0);
        return path;
    }
    // Another board with the same applet, start-up defaults applied.
    Fg_Struct* openSecond(uint32_t boardIndex) {
        // The handle is stored before it is checked, so TearDown can free it whatever happens
        // next.
        second = host().Fg_Init(applet(), boardIndex);
        EXPECT_NE(second, nullptr);
        return second;
    }
    Fg_Struct* second = nullptr;
};

TEST_P(LineScanCameras, ProcessesStartWithTheirOwnCameraTrigger) {
    // Flags 1 opens through open(0, 1) and flags 0 through openWithDefaults(0). Both paths must
    // give each camera's process its own trigger source.
    for (int32_t flags : {1, 0}) {
        SCOPED_TRACE(flags);
        ASSERT_NE(flags ? open(0, 1) : openWithDefaults(0), nullptr);
        EXPECT_EQ(getSigned("FG_TRIGGERCAMERA_SOURCE", 0), 2000);  // camera 0's ExSync
        EXPECT_EQ(getSigned("FG_TRIGGERCAMERA_SOURCE", 1), 2010);  // camera 1's
        // The board's outputs start as the constructor has them, on both processes.
        for (uint32_t dma : ports()) {
            EXPECT_EQ(getSigned("FG_TRIGGEROUT_GPO_4_SOURCE", dma), 2012);
            EXPECT_EQ(getSigned("FG_SIGNAL_ANALYZER_1_SOURCE", dma), 2100);
            EXPECT_EQ(getSigned("FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", dma), 2002);
            EXPECT_EQ(getSigned("FG_DIGIO_OUTPUT", dma), 3);
        }
    }
}

TEST_P(LineScanCameras, DefaultsReachTheDesign) {
    // Clearing the log first means only the writes made by this open are checked below.
    clearLog();
    ASSERT_NE(openWithDefaults(0), nullptr);
    // No default is refused on its way.
    for (const SimLogEntry& e : host().log(SimAccessSet)) EXPECT_EQ(e.result, 0) << e.name << "=" << e.value;
    for (uint32_t p : ports()) {
        // processName gives each process its own design names, so every default is checked once
        // per port.
        EXPECT_EQ(design(processName(p, "Trigger_Trigger_YLength")), "1024");
        EXPECT_EQ(design(processName(p, "ImageHeight_ImageHeight")), "1024");
        EXPECT_EQ(design(processName(p, "Trigger_Trigger_EncoderABMode")), "0");
        EXPECT_EQ(design(processName(p, "Trigger_Trigger_LineTrgInSourceA")), "0");
        EXPECT_EQ(design(processName(p, "Trigger_InputSignal_LineTrgInSourceA_Input_Select")), "1");
        EXPECT_EQ(design(processName(p, "Trigger_Trigger_ExsyncPolarity")), "0");
        // The mode is applied before the encoder: the encoder's parameters end read only,
        // and the published maxima follow the period.
        EXPECT_EQ(access(p, "FG_SHAFTENCODERON"), 1u);
        EXPECT_EQ(access(p, "FG_SHAFTENCODERMODE"), 1u);
        EXPECT_EQ(access(p, "FG_IMGTRIGGERINSRC"), 1u);
        EXPECT_DOUBLE_EQ(node(p, "FG_LINEEXPOSURE")->doubleLimits.max, 200.0);
        EXPECT_DOUBLE_EQ(node(p, "FG_LINETRIGGERDELAY")->doubleLimits.max, 200.0);
        EXPECT_DOUBLE_EQ(node(p, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")->doubleLimits.max,
                         facts().simulator->pixelFrequencyMax);
    }
    // blockName values are board-level blocks, checked once rather than per port.
    EXPECT_EQ(design(blockName("OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select")), "1");
    EXPECT_EQ(design(blockName("OutputMapping_CamTrigger1_SelectTrigger_SelectSignal_Select")), "6");
    EXPECT_EQ(design(blockName("OutputMapping_SelectGPO_Select3_Polarity_Invert")), "1");  // VCC
    EXPECT_EQ(design(blockName("Inputs_Debounce8_Prescale_Period")), "5");
    // The analyzers are cleared by both processes.
    int pulses = 0;
    for (const SimLogEntry& e : host().log(SimAccessSet))
        if (blockName("Analyzer_Clear_Value") == e.name) pulses += std::strcmp(e.value, "1") == 0;
    EXPECT_EQ(pulses, 2);
}

TEST_P(LineScanCameras, BothSectionsCarryTheBoardsTriggerValues) {
    // Set through process 1, this board-wide value must still appear in both the A and the B
    // section.
    ASSERT_EQ(setInt("FG_TRIGGEROUT_GPO_3_SOURCE", 4, 1), 0);  // GND through process 1
    setDesign(blockName("Analyzer_Difference_Status"), "8589934591");  // -1 in 33 bits
    // The design value is changed only in process 1's block, so only section B reports 9 and
    // section A keeps 0.
    setDesign(processName(1, "Trigger_Trigger_EncoderCompensationCount"), "9");
    const std::string text = readFile(save(fg, applet()));
    const auto a = section(text, "A");
    const auto b = section(text, "B");
    // Each section must hold exactly one line per configured key, no more and no fewer.
    EXPECT_EQ(a.size(), facts().config->keys.size());
    EXPECT_EQ(b.size(), facts().config->keys.size());
    for (const auto* s : {&a, &b}) {
        EXPECT_TRUE(has(*s, "FG_TRIGGEROUT_GPO_3_SOURCE=4;"));
        EXPECT_TRUE(has(*s, "FG_DIGIO_OUTPUT=2;"));  // GPO 3 low, GPO 7 high
        EXPECT_TRUE(has(*s, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE=-1;"));
        EXPECT_TRUE(has(*s, "FG_LINEPERIODE=200;"));
        EXPECT_TRUE(has(*s, "FG_LINETRIGGERDEBOUNCING=0.112;"));
        EXPECT_TRUE(has(*s, "FG_LUT_CUSTOM_FILE='';"));
        EXPECT_TRUE(has(*s, "FG_TRIGGEROUT_GPO_0_SOURCE=2002;"));
    }
    EXPECT_TRUE(has(a, "FG_TRIGGERCAMERA_SOURCE=2000;"));
    EXPECT_TRUE(has(b, "FG_TRIGGERCAMERA_SOURCE=2010;"));
    EXPECT_TRUE(has(a, "FG_SHAFTENCODER_COMPENSATION_COUNT=0;"));
    EXPECT_TRUE(has(b, "FG_SHAFTENCODER_COMPENSATION_COUNT=9;"));  // what the design counts
}

TEST_P(LineScanCameras, RoundTripOntoAnotherBoard) {
    ASSERT_NE(openWithDefaults(0), nullptr);
    // The second board uses the same applet on board index 1, so its log entries can be told apart
    // by board number.
    Fg_Struct* other = openSecond(1);
    ASSERT_NE(other, nullptr);
    for (uint32_t dma : ports()) {
        ASSERT_EQ(setInt("FG_LINETRIGGERMODE", 2, dma), 0);
        // Values that depend on the port expose crossed sections after loading. Port 0 gets period
        // 100.5, async height 3000 and count 40; port 1 gets 101.5, 3001 and 41.
        ASSERT_EQ(setDouble("FG_LINEPERIODE", 100.5 + dma, dma), 0);
        ASSERT_EQ(setDouble("FG_LINEEXPOSURE", 50.25, dma), 0);
        ASSERT_EQ(setInt("FG_IMGTRIGGERMODE", 8, dma), 0);
        ASSERT_EQ(setInt("FG_IMGTRIGGER_ASYNC_HEIGHT", 3000 + static_cast<int32_t>(dma), dma), 0);
        ASSERT_EQ(setInt("FG_HEIGHT", 2000, dma), 0);
        ASSERT_EQ(setInt("FG_SHAFTENCODERON", 1, dma), 0);
        ASSERT_EQ(setInt("FG_SHAFTENCODER_COMPENSATION_COUNT", 40 + static_cast<int32_t>(dma), dma), 0);
    }
    ASSERT_EQ(setInt("FG_TRIGGERCAMERA_SOURCE", 1011, 1), 0);
    ASSERT_EQ(setInt("FG_SIGNAL_ANALYZER_0_SOURCE", 2113, 1), 0);
    ASSERT_EQ(setInt("FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", kLow, 0), 0);
    const std::string saved = save(fg, "first");
    clearLog();
    // With the log cleared just before, every design write logged by the load must go to board 1
    // and succeed.
    ASSERT_EQ(host().Fg_loadConfig(other, saved.c_str()), 0);
    for (const SimLogEntry& e : host().log(SimAccessSet)) {
        EXPECT_EQ(e.board, 1) << e.name;
        EXPECT_EQ(e.result, 0) << e.name;
    }
    // Saving the loaded board must reproduce the first file byte for byte.
    EXPECT_EQ(readFile(save(other, "second")), readFile(saved));
    int32_t source = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(other, id("FG_SIGNAL_ANALYZER_0_SOURCE"), &source, 0, TypeInt32), 0);
    EXPECT_EQ(source, 2113);
    // 3001 is port 1's FG_IMGTRIGGER_ASYNC_HEIGHT (3000 + 1), reaching the design's trigger
    // YLength. 41 is port 1's compensation count (40 + 1).
    EXPECT_EQ(host().designValue(1, processName(1, "Trigger_Trigger_YLength")), "3001");
    EXPECT_EQ(host().designValue(1, processName(1, "Trigger_Trigger_EncoderCompensationCount")), "41");
    // The encoder's parameters are writable again where the file switched it on.
    const auto* mode = findNode(host().Fg_getParameterInfo(other, 1), "FG_SHAFTENCODERMODE");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->access, 7u);
}

TEST_P(LineScanCameras, PortBDecidesTheBoardsValues) {
    std::string text = readFile(save(fg, applet()));
    auto replaceIn = [&](const std::string& port, const std::string& from, const std::string& to) {
        const size_t start = text.find("[Port " + port + "]");
        // The search starts at the section header, so each edit lands in the first matching line
        // of its own section.
        const size_t at = text.find(from, start);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // Section A says 1001 and section B says 1011. After loading, both ports must read 1011, so
    // B's value decides this board-wide parameter.
    replaceIn("A", "FG_TRIGGEROUT_GPO_0_SOURCE=2002;", "FG_TRIGGEROUT_GPO_0_SOURCE=1001;");
    replaceIn("B", "FG_TRIGGEROUT_GPO_0_SOURCE=2002;", "FG_TRIGGEROUT_GPO_0_SOURCE=1011;");
    const std::string path = tempPath("edited") + ".mcf";
    writeFile(path, text);
    ASSERT_EQ(host().Fg_loadConfig(fg, path.c_str()), 0);
    EXPECT_EQ(getSigned("FG_TRIGGEROUT_GPO_0_SOURCE", 0), 1011);
    EXPECT_EQ(getSigned("FG_TRIGGEROUT_GPO_0_SOURCE", 1), 1011);
    EXPECT_EQ(design(blockName("OutputMapping_SelectGPO_Select0_SelectSignal_Select")), "22");
}

TEST_P(LineScanCameras, RefusedValueLeavesTheObjectAsItWas) {
    ASSERT_NE(openWithDefaults(0), nullptr);
    const std::string good = readFile(save(fg, applet()));
    std::string text = good;
    // The key text "FG_LINEEXPOSURE=19;" is 19 characters long (15 for the name plus 4 for
    // "=19;"), which is the length replaced below.
    const size_t at = text.find("FG_LINEEXPOSURE=19;");
    ASSERT_NE(at, std::string::npos);
    // Beyond the exposure's bound at any line period (an exposure above the period alone
    // is a state that sets reach, and loads).
    text.replace(at, 19, "FG_LINEEXPOSURE=1100;");
    const std::string path = tempPath("refused") + ".mcf";
    writeFile(path, text);
    // The load must fail. Saving again must then reproduce the file from before the load exactly,
    // so no value from the refused file was kept.
    EXPECT_NE(host().Fg_loadConfig(fg, path.c_str()), 0);
    EXPECT_EQ(readFile(save(fg, "after")), good);
}

KORV_APPLET_SUITE(LineScanCameras, appletsWhere([](const AppletFacts& f) {
                      // The suite runs only for applets that have a line trigger, two ports and
                      // configuration facts.
                      return f.lineTrigger && f.ports == 2 && f.config;
                  }));

}  // namespace
}  // namespace korv::test::linescan
