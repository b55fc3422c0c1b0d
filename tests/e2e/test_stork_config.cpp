// stork's configuration files: the board-wide trigger values in both port sections, the
// values read from the design, the signed 64-bit key, and a file back onto a board.
#include <string>
#include <vector>

#include "test_stork_support.h"

namespace korv::test::stork {
namespace {

// Finds the "[Port X]" header line ending in CRLF, then collects each following line until an
// empty line, the next "[" header or the end of the text. For "[Port A]\r\nK=1;\r\n\r\n" it
// returns {"K=1;"}. A missing header fails the test and gives an empty list.
std::vector<std::string> section(const std::string& text, const std::string& port) {
    std::vector<std::string> out;
    size_t at = text.find("[Port " + port + "]\r\n");
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return out;
    // The search starts at the header, so the first CRLF found is the header's own, and the
    // collection begins on the next line.
    at = text.find("\r\n", at) + 2;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        // Sections are separated by a blank line or by the next bracketed header, and either one
        // ends this section.
        if (line.empty() || line[0] == '[') break;
        out.push_back(line);
        at = end + 2;
    }
    return out;
}

// Exact whole-line match, so "FG_DIGIO_OUTPUT=2;" does not match a line that only contains that
// text.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

class StorkConfig : public Stork {
protected:
    // The stem keeps two saves in one test on separate paths, as in "first" and "second". A failed
    // save fails the test, but the path is still returned.
    std::string save(Fg_Struct* h, const std::string& stem = "stork") {
        const std::string path = tempPath(stem) + ".mcf";
        EXPECT_EQ(host().Fg_saveConfig(h, path.c_str()), 0);
        return path;
    }
};

// Board-wide values appear identically in both port sections, while the per-process values differ
// between port A and port B.
TEST_F(StorkConfig, BothSectionsCarryTheBoardsTriggerValues) {
    Fg_Struct* h = open();
    // The source is set only through DMA 1; the loop below expects it in port A's section as well.
    ASSERT_EQ(setInt(h, "FG_TRIGGEROUT_GPO_3_SOURCE", 4, 1), 0);  // GND through process 1
    ASSERT_EQ(host().simhost_setDesignValue(kBoard, "Device1_Process2_Trigger_Analyzer_Difference_Status",
                                            "8589934591"), 0);  // -1 in 33 bits
    ASSERT_EQ(host().simhost_setDesignValue(kBoard, "Device1_Process1_Trigger_Trigger_EncoderCompensationCount", "9"),
              0);
    const std::string text = readFile(save(h));
    const auto a = section(text, "A");
    const auto b = section(text, "B");
    // Both sections carry the same 114 lines, so neither port leaves out the board-wide keys.
    EXPECT_EQ(a.size(), 114u);
    EXPECT_EQ(b.size(), 114u);
    for (const auto* s : {&a, &b}) {
        EXPECT_TRUE(has(*s, "FG_TRIGGEROUT_GPO_3_SOURCE=4;"));
        EXPECT_TRUE(has(*s, "FG_DIGIO_OUTPUT=2;"));  // GPO 3 low, GPO 7 high
        EXPECT_TRUE(has(*s, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE=-1;"));
        EXPECT_TRUE(has(*s, "FG_LINEPERIODE=200;"));
        EXPECT_TRUE(has(*s, "FG_LUT_CUSTOM_FILE='';"));
    }
    // Each port keeps its own camera trigger, 2000 on port A and 2010 on port B.
    EXPECT_TRUE(has(a, "FG_TRIGGERCAMERA_SOURCE=2000;"));
    EXPECT_TRUE(has(b, "FG_TRIGGERCAMERA_SOURCE=2010;"));
    // Only Process1's design counter was set to 9, and only port B shows it, so port B reads the
    // count from process 1.
    EXPECT_TRUE(has(a, "FG_SHAFTENCODER_COMPENSATION_COUNT=0;"));
    EXPECT_TRUE(has(b, "FG_SHAFTENCODER_COMPENSATION_COUNT=9;"));  // what the design counts
}

// Values are set per DMA on one board, saved, and loaded onto the next board. Every write of the
// load must reach board kBoard + 1 and succeed. A second save must then match the first file byte
// for byte.
TEST_F(StorkConfig, RoundTripOntoAnotherBoard) {
    Fg_Struct* first = open(kBoard);
    Fg_Struct* second = open(kBoard + 1);
    for (uint32_t dma : {0u, 1u}) {
        ASSERT_EQ(setInt(first, "FG_LINETRIGGERMODE", 2, dma), 0);
        // Each port gets its own period (100.5 and 101.5), so a load that mixed up the two
        // sections would change the re-saved file.
        ASSERT_EQ(setDouble(first, "FG_LINEPERIODE", 100.5 + dma, dma), 0);
        ASSERT_EQ(setDouble(first, "FG_LINEEXPOSURE", 50.25, dma), 0);
        ASSERT_EQ(setInt(first, "FG_IMGTRIGGERMODE", 8, dma), 0);
        ASSERT_EQ(setInt(first, "FG_IMGTRIGGER_ASYNC_HEIGHT", 3000 + static_cast<int32_t>(dma), dma), 0);
        ASSERT_EQ(setInt(first, "FG_HEIGHT", 2000, dma), 0);
        ASSERT_EQ(setInt(first, "FG_SHAFTENCODERON", 1, dma), 0);
        ASSERT_EQ(setInt(first, "FG_SHAFTENCODER_COMPENSATION_COUNT", 40 + static_cast<int32_t>(dma), dma), 0);
    }
    // These three values are set on one port each; the load must carry them to the second board
    // from the file alone.
    ASSERT_EQ(setInt(first, "FG_TRIGGERCAMERA_SOURCE", 1011, 1), 0);
    ASSERT_EQ(setInt(first, "FG_SIGNAL_ANALYZER_0_SOURCE", 2113, 1), 0);
    ASSERT_EQ(setInt(first, "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 0, 0), 0);
    const std::string saved = save(first, "first");
    // Cleared so that the loop below sees only the writes of the load.
    host().simhost_clearLog();
    ASSERT_EQ(host().Fg_loadConfig(second, saved.c_str()), 0);
    for (const SimLogEntry& e : host().log(SimAccessSet)) {
        EXPECT_EQ(e.board, static_cast<int32_t>(kBoard + 1)) << e.name;
        EXPECT_EQ(e.result, 0) << e.name;
    }
    EXPECT_EQ(readFile(save(second, "second")), readFile(saved));
    EXPECT_EQ(getInt(second, "FG_SIGNAL_ANALYZER_0_SOURCE", 0), 2113);
    EXPECT_EQ(host().designValue(kBoard + 1, "Device1_Process1_Trigger_Trigger_YLength"), "3001");
    // 40 + 1 from DMA 1 reaches process 1's design counter on the second board.
    EXPECT_EQ(host().designValue(kBoard + 1, "Device1_Process1_Trigger_Trigger_EncoderCompensationCount"), "41");
    // The encoder's parameters are writable again where the file switched it on.
    EXPECT_EQ(node(second, 1, "FG_SHAFTENCODERMODE")->access, 7u);
}

// When the two sections disagree on a board-wide value, the load leaves both ports with port B's
// value.
TEST_F(StorkConfig, PortBDecidesTheBoardsValues) {
    Fg_Struct* h = open();
    std::string text = readFile(save(h));
    // Replaces the first occurrence of from at or after the port's header. A failed ASSERT here
    // returns only from the lambda, and the test goes on with the text unchanged.
    auto replaceIn = [&](const std::string& port, const std::string& from, const std::string& to) {
        const size_t start = text.find("[Port " + port + "]");
        const size_t at = text.find(from, start);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replaceIn("A", "FG_TRIGGEROUT_GPO_0_SOURCE=2002;", "FG_TRIGGEROUT_GPO_0_SOURCE=1001;");
    replaceIn("B", "FG_TRIGGEROUT_GPO_0_SOURCE=2002;", "FG_TRIGGEROUT_GPO_0_SOURCE=1011;");
    const std::string path = tempPath("edited") + ".mcf";
    writeFile(path, text);
    ASSERT_EQ(host().Fg_loadConfig(h, path.c_str()), 0);
    // Port A's edit to 1001 is overwritten: both DMA indices read port B's 1011.
    EXPECT_EQ(getInt(h, "FG_TRIGGEROUT_GPO_0_SOURCE", 0), 1011);
    EXPECT_EQ(getInt(h, "FG_TRIGGEROUT_GPO_0_SOURCE", 1), 1011);
    EXPECT_EQ(host().designValue(kBoard, "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select"),
              "22");
}

// A load that fails partway changes nothing: saving afterwards gives exactly the file saved before
// the load.
TEST_F(StorkConfig, RefusedValueLeavesTheObjectAsItWas) {
    Fg_Struct* h = open();
    const std::string good = readFile(save(h));
    std::string text = good;
    const size_t at = text.find("FG_LINEEXPOSURE=19;");
    ASSERT_NE(at, std::string::npos);
    // 19 is the length of "FG_LINEEXPOSURE=19;", so the whole line is swapped. The default period
    // is 200 (see the config test above), and 300 exceeds it.
    text.replace(at, 19, "FG_LINEEXPOSURE=300;");  // beyond the period in grabber mode
    const std::string path = tempPath("refused") + ".mcf";
    writeFile(path, text);
    EXPECT_NE(host().Fg_loadConfig(h, path.c_str()), 0);
    // Equality of the whole file covers every key of both sections, not only the exposure.
    EXPECT_EQ(readFile(save(h, "after")), good);
}

}  // namespace
}  // namespace korv::test::stork
