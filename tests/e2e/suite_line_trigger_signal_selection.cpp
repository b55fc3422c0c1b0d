// Signal selectors of the line-scan trigger system: every code to its select value and
// invert bit, the board-wide pairs, and the digital I/O on GPO 3 and GPO 7.
#include <algorithm>

#include "LineTriggerSuite.h"
#include "ObjectPicture.h"

namespace korv::test::linescan {
namespace {

// One row per selector parameter: the names of its source and polarity parameters, the stem of its
// design words, whether the board holds one value for every process, and which code list validates
// it.
struct Selector {
    const char* source;
    const char* polarity;
    const char* stem;  // after the trigger block's prefix; '#' is the process's camera
    // True for every row but the camera trigger, which belongs to its process;
    // EachSelectorWritesItsOwnPair and BoardSelectorsAreOneForBothProcesses rely on this split.
    bool board;
    // Chooses between lineTrigger().analyzerSources and lineTrigger().outputSources in listOf, so
    // it decides which codes a source accepts and which are refused.
    bool analyzerList;
};

// Tests pick rows by position (0 camera trigger, 3 GPO 2, 4 GPO 3, 5 GPO 4, 8 GPO 7, 12 analyzer
// 1), so inserting or reordering rows silently changes what they check.
const Selector kSelectors[] = {
    {"FG_TRIGGERCAMERA_SOURCE", "FG_TRIGGERCAMERA_POLARITY", "OutputMapping_CamTrigger#_SelectTrigger_", false,
     false},
    {"FG_TRIGGEROUT_GPO_0_SOURCE", "FG_TRIGGEROUT_GPO_0_POLARITY", "OutputMapping_SelectGPO_Select0_", true, false},
    {"FG_TRIGGEROUT_GPO_1_SOURCE", "FG_TRIGGEROUT_GPO_1_POLARITY", "OutputMapping_SelectGPO_Select1_", true, false},
    {"FG_TRIGGEROUT_GPO_2_SOURCE", "FG_TRIGGEROUT_GPO_2_POLARITY", "OutputMapping_SelectGPO_Select2_", true, false},
    {"FG_TRIGGEROUT_GPO_3_SOURCE", "FG_TRIGGEROUT_GPO_3_POLARITY", "OutputMapping_SelectGPO_Select3_", true, false},
    {"FG_TRIGGEROUT_GPO_4_SOURCE", "FG_TRIGGEROUT_GPO_4_POLARITY", "OutputMapping_SelectGPO_Select4_", true, false},
    {"FG_TRIGGEROUT_GPO_5_SOURCE", "FG_TRIGGEROUT_GPO_5_POLARITY", "OutputMapping_SelectGPO_Select5_", true, false},
    {"FG_TRIGGEROUT_GPO_6_SOURCE", "FG_TRIGGEROUT_GPO_6_POLARITY", "OutputMapping_SelectGPO_Select6_", true, false},
    {"FG_TRIGGEROUT_GPO_7_SOURCE", "FG_TRIGGEROUT_GPO_7_POLARITY", "OutputMapping_SelectGPO_Select7_", true, false},
    {"FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY",
     "OutputMapping_SelectFrontGPO_Select0_", true, false},
    {"FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY",
     "OutputMapping_SelectFrontGPO_Select1_", true, false},
    {"FG_SIGNAL_ANALYZER_0_SOURCE", "FG_SIGNAL_ANALYZER_0_POLARITY", "Analyzer_Analyzer0_Select_", true, true},
    {"FG_SIGNAL_ANALYZER_1_SOURCE", "FG_SIGNAL_ANALYZER_1_POLARITY", "Analyzer_Analyzer1_Select_", true, true},
    {"FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", "Events_SelectCustomSignalEvent0_", true,
     true},
    {"FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", "Events_SelectCustomSignalEvent1_", true,
     true},
};

// A signal source that is no constant level; with either polarity the tests expect it to select
// 24.
constexpr int32_t kGpi3 = 1031;
// Constant levels: a source set to one of them writes a fixed invert bit whatever the polarity,
// and the digital output drives GPO 3 and GPO 7 with these two codes.
constexpr int32_t kGnd = 4, kVcc = 5;

class LineScanSignalSelection : public LineScanTest {
protected:
    // The select word's design name: the stem with the process put in, the suffix appended, then
    // the block's prefix added by blockName.
    std::string selectName(const Selector& s, uint32_t process) const {
        return blockName(withCamera(s.stem, process) + "SelectSignal_Select");
    }
    std::string invertName(const Selector& s, uint32_t process) const {
        return blockName(withCamera(s.stem, process) + "Polarity_Invert");
    }
    // Replaces each '#' with the decimal process number, e.g. the camera stem on process 1 becomes
    // "OutputMapping_CamTrigger1_SelectTrigger_"; stems without '#' come back unchanged, so board
    // selectors name the same words on every process.
    static std::string withCamera(const std::string& stem, uint32_t process) {
        std::string out;
        for (char c : stem) out += c == '#' ? std::to_string(process) : std::string(1, c);
        return out;
    }
    // The span views a list held by lineTrigger(), so it stays valid only as long as that object
    // does.
    std::span<const int32_t> listOf(const Selector& s) const {
        return s.analyzerList ? lineTrigger().analyzerSources : lineTrigger().outputSources;
    }
};

TEST_P(LineScanSignalSelection, EveryCodeSelectsItsSignal) {
    // One selector of each list and the camera trigger of the last process, every code of
    // its list with both polarities.
    for (const Selector* s : {&kSelectors[0], &kSelectors[5], &kSelectors[12]}) {
        // Board selectors are driven through process 0, the camera trigger through the last
        // process so that the '#' substitution is exercised.
        const uint32_t process = s->board ? 0 : lastProcess();
        for (const int32_t polarity : {kLow, kHigh}) {
            // The polarity is set before the sources so that each source set below produces the
            // full pair with this polarity.
            ASSERT_EQ(setInt(s->polarity, polarity, process), 0);
            for (const int32_t code : listOf(*s)) {
                SCOPED_TRACE(std::string(s->source) + " = " + std::to_string(code) + ", polarity " +
                             std::to_string(polarity));
                // Cleared per code so writes() holds only the pair from the next source set.
                clearLog();
                ASSERT_EQ(setInt(s->source, code, process), 0);
                // Ground and supply are constant levels whatever the polarity.
                const int32_t invert = code == kGnd ? 0 : code == kVcc ? 1 : polarity == kLow ? 1 : 0;
                // Exactly two writes, select first, then invert.
                EXPECT_EQ(writes(process), (std::vector<std::string>{w(selectName(*s, process), expectedSelect(code)),
                                                                     w(invertName(*s, process), invert)}));
                EXPECT_EQ(getSigned(s->source, process), code);
            }
        }
    }
}

TEST_P(LineScanSignalSelection, CodesOutsideTheirListAreRefused) {
    for (const Selector& s : kSelectors) {
        SCOPED_TRACE(s.source);
        const auto list = listOf(s);
        // Fixed codes the tests treat as invalid for every list, extended below with the family's
        // codes this selector's list does not contain.
        std::vector<int32_t> outside = {0, 3, 6, 1000, 1002, 2003, 2009, 2104, 2114, -1, 1121};
        // Every code of the family that this list lacks: the other list's, and a second
        // camera's where the design has one camera only.
        for (const SignalCode& c : kSignalCodes)
            if (std::find(list.begin(), list.end(), c.code) == list.end()) outside.push_back(c.code);
        const int32_t before = getSigned(s.source, 0);
        clearLog();
        // Every refusal must be OutOfRange, streamed with the code so a failure names it.
        for (int32_t code : outside) EXPECT_EQ(setInt(s.source, code, 0), err::OutOfRange) << code;
        for (int32_t polarity : {-1, 2, 4}) EXPECT_EQ(setInt(s.polarity, polarity, 0), err::OutOfRange) << polarity;
        // Refused values reach no design word, and the cached source read back below is unchanged.
        EXPECT_TRUE(writes(0).empty());
        EXPECT_EQ(getSigned(s.source, 0), before);
    }
}

TEST_P(LineScanSignalSelection, EachSelectorWritesItsOwnPair) {
    for (const Selector& s : kSelectors) {
        for (uint32_t process = 0; process <= lastProcess(); ++process) {
            SCOPED_TRACE(std::string(s.source) + " on process " + std::to_string(process));
            ASSERT_EQ(setInt(s.polarity, kHigh, process), 0);
            clearLog();
            // With polarity kHigh, kGpi3 gives select 24 and invert 0; the polarity set that
            // follows rewrites both words, keeping select 24 and setting invert 1.
            ASSERT_EQ(setInt(s.source, kGpi3, process), 0);
            EXPECT_EQ(writes(process), (std::vector<std::string>{w(selectName(s, process), 24),
                                                                 w(invertName(s, process), 0)}));
            clearLog();
            ASSERT_EQ(setInt(s.polarity, kLow, process), 0);
            EXPECT_EQ(writes(process), (std::vector<std::string>{w(selectName(s, process), 24),
                                                                 w(invertName(s, process), 1)}));
        }
    }
}

TEST_P(LineScanSignalSelection, BoardSelectorsAreOneForBothProcesses) {
    const Selector& gpo2 = kSelectors[3];
    const uint32_t other = lastProcess();
    // Set through the last process and read back through process 0: a board selector has one value
    // for all processes.
    ASSERT_EQ(setInt(gpo2.source, kGpi3, other), 0);
    ASSERT_EQ(setInt(gpo2.polarity, kHigh, other), 0);
    EXPECT_EQ(getSigned(gpo2.source, 0), kGpi3);
    // A polarity set through process 0 combines with the source the board has.
    clearLog();
    ASSERT_EQ(setInt(gpo2.polarity, kLow, 0), 0);
    EXPECT_EQ(writes(0), (std::vector<std::string>{w(selectName(gpo2, 0), 24), w(invertName(gpo2, 0), 1)}));
    // The polarity set through process 0 is visible through the other process as well.
    EXPECT_EQ(getSigned(gpo2.polarity, other), kLow);

    // Camera triggers belong to their process.
    const Selector& camera = kSelectors[0];
    ASSERT_EQ(setInt(camera.source, kVcc, 0), 0);
    // Starts at 1, so with a single process only the read through process 0 below is checked.
    for (uint32_t process = 1; process <= lastProcess(); ++process) EXPECT_NE(getSigned(camera.source, process), kVcc);
    EXPECT_EQ(getSigned(camera.source, 0), kVcc);
}

TEST_P(LineScanSignalSelection, SelectAndInvertChangeTogether) {
    for (const Selector* s : {&kSelectors[0], &kSelectors[5]}) {
        SCOPED_TRACE(s->source);
        ASSERT_EQ(setInt(s->polarity, kHigh, 0), 0);
        ASSERT_EQ(setInt(s->source, 2001, 0), 0);  // Cam0 ExSync2, select 2
        // The invert write of the next source set is made to fail with -2031; the select word,
        // cache and return code show whether the pair changed as a unit.
        host().simhost_failAccess(invertName(*s, 0).c_str(), SimAccessSet, -2031, 1);
        EXPECT_EQ(setInt(s->source, 1081, 0), -2031);  // front GPI 0, select 29
        EXPECT_EQ(design(selectName(*s, 0)), "2");
        EXPECT_EQ(design(invertName(*s, 0)), "0");
        EXPECT_EQ(getSigned(s->source, 0), 2001);
        // A refused select changes nothing either.
        host().simhost_failAccess(selectName(*s, 0).c_str(), SimAccessSet, -2031, 1);
        EXPECT_EQ(setInt(s->polarity, kLow, 0), -2031);
        EXPECT_EQ(design(invertName(*s, 0)), "0");
        EXPECT_EQ(getSigned(s->polarity, 0), kHigh);
    }
}

// Bit 0 of FG_DIGIO_OUTPUT drives GPO 3 and bit 1 drives GPO 7; e.g. value 2 puts GPO 3 on ground
// and GPO 7 on supply.
TEST_P(LineScanSignalSelection, DigitalOutputDrivesGpo3AndGpo7) {
    const Selector& gpo3 = kSelectors[4];
    const Selector& gpo7 = kSelectors[8];
    struct Case {
        int32_t value, gpo3, gpo7;
    };
    for (const Case& c : {Case{0, kGnd, kGnd}, Case{1, kVcc, kGnd}, Case{2, kGnd, kVcc}, Case{3, kVcc, kVcc}}) {
        SCOPED_TRACE(c.value);
        // Set through the last process, then checked through every process, since both GPOs are
        // board selectors.
        ASSERT_EQ(setInt("FG_DIGIO_OUTPUT", c.value, lastProcess()), 0);
        for (uint32_t process = 0; process <= lastProcess(); ++process) {
            EXPECT_EQ(getSigned(gpo3.source, process), c.gpo3);
            EXPECT_EQ(getSigned(gpo7.source, process), c.gpo7);
            EXPECT_EQ(getSigned("FG_DIGIO_OUTPUT", process), c.value);
        }
        EXPECT_EQ(design(invertName(gpo3, 0)), c.gpo3 == kVcc ? "1" : "0");
        EXPECT_EQ(design(invertName(gpo7, 0)), c.gpo7 == kVcc ? "1" : "0");
    }
    // -1 leaves the outputs; the read-back is the outputs' state, not the value set.
    clearLog();
    // Accepted without any design write; the read-back of 3 comes from the supply levels the last
    // case left on both outputs.
    ASSERT_EQ(setInt("FG_DIGIO_OUTPUT", -1, 0), 0);
    EXPECT_TRUE(writes(0).empty());
    EXPECT_EQ(getSigned("FG_DIGIO_OUTPUT", 0), 3);
    for (int32_t value : {-2, 4, 1000}) EXPECT_EQ(setInt("FG_DIGIO_OUTPUT", value, 0), err::OutOfRange);
    // A signal on GPO 3 is no level.
    ASSERT_EQ(setInt(gpo3.source, 1001, lastProcess()), 0);
    for (uint32_t process = 0; process <= lastProcess(); ++process)
        EXPECT_EQ(getSigned("FG_DIGIO_OUTPUT", process), -1);
}

TEST_P(LineScanSignalSelection, RefusedDigitalOutputLeavesTheWholeObjectAsItWas) {
    const Selector& gpo3 = kSelectors[4];
    const Selector& gpo7 = kSelectors[8];
    // GPO 3's pair as another set left it (through the last process, so that the board's
    // pair and each process's cache differ), then a digital output through `process` whose
    // GPO 7 select write the host refuses.
    struct Case {
        const char* what;
        int32_t gpo3Source, gpo3Polarity;
        int32_t output;
        bool fromLastProcess;
    };
    const Case cases[] = {
        {"ground to supply", kGnd, kHigh, 1, false},
        {"supply to ground", kVcc, kLow, 2, false},
        {"a signal, low active, to supply", kGpi3, kLow, 3, false},
        {"a signal, high active, to ground", kGpi3, kHigh, 0, true},
        {"ground to ground", kGnd, kLow, 0, true},
    };
    for (const Case& c : cases) {
        const uint32_t process = c.fromLastProcess ? lastProcess() : 0;
        SCOPED_TRACE(std::string(c.what) + " through process " + std::to_string(process));
        ASSERT_EQ(setInt(gpo3.polarity, c.gpo3Polarity, lastProcess()), 0);
        ASSERT_EQ(setInt(gpo3.source, c.gpo3Source, lastProcess()), 0);
        ASSERT_EQ(setInt(gpo7.source, kVcc, 0), 0);
        // Snapshot of the whole object (cache, board and design) so that any leftover change from
        // the refused set shows up as a difference.
        const ObjectPicture before = pictureOf(fg, board, ports(), designFile());
        clearLog();
        // Only the GPO 7 select write is refused, so any GPO 3 words the output set has already
        // written must be put back.
        host().simhost_failAccess(selectName(gpo7, process).c_str(), SimAccessSet, -2031, 1);
        EXPECT_EQ(setInt("FG_DIGIO_OUTPUT", c.output, process), -2031);
        EXPECT_EQ(before.differencesTo(pictureOf(fg, board, ports(), designFile())), std::vector<std::string>{});
        // GPO 3's words are written back only where its set changed them.
        const auto written = host().log(SimAccessSet);
        const auto gpo3Writes = std::count_if(written.begin(), written.end(), [&](const SimLogEntry& e) {
            return std::string(e.name).find("SelectGPO_Select3_") != std::string::npos;
        });
        // Example: "ground to supply" with output 1 needs GPO 3 on kVcc, which differs from kGnd,
        // so its pair is written and then written back (more than two writes); "ground to ground"
        // needs no change to GPO 3, so two writes or fewer.
        EXPECT_EQ(gpo3Writes > 2, c.gpo3Source != (c.output & 1 ? kVcc : kGnd)) << gpo3Writes << " writes";
        // Clears the failure setup so that the next case's preparing sets are not refused.
        host().simhost_clearSwitches();
    }
}

TEST_P(LineScanSignalSelection, DigitalInputReadsThePins) {
    setDesign(blockName("Inputs_InputStatus_Status"), "2748");  // 0xABC
    for (uint32_t process = 0; process <= lastProcess(); ++process) {
        clearLog();
        EXPECT_EQ(getSigned("FG_DIGIO_INPUT", process), 0xABC);
        const auto reads = host().log(SimAccessGet);
        // Exactly one design read per get, issued on the process's own DMA index.
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].dma, process);
    }
    // The input has no setter: a set returns HostFunctionMissing.
    EXPECT_EQ(setInt("FG_DIGIO_INPUT", 1, 0), err::HostFunctionMissing);  // read only
}

// Runs every test above once for each applet that lineScanApplets() lists.
KORV_APPLET_SUITE(LineScanSignalSelection, lineScanApplets());

}  // namespace
}  // namespace korv::test::linescan
