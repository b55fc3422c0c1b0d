// heron's start-up step that reads the design's description of itself, end to end
// through the stand-in host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "TattlerApi.h"
#include "ValueTypes.h"

namespace err = korv::err;
namespace test = korv::test;
using test::host;

namespace {

using korv::test::readFile;
using korv::test::ScopedCwd;

// The design with the text parameter `name` given `value` (null: the parameter left out).
std::string withText(const std::string& design, const std::string& name, const char* value) {
    // Copies the design line by line. A line that begins with "param <name> " is replaced by a
    // "text ro" line carrying the value, or dropped when the value is null. The trailing space
    // keeps, for example, Debug_Name1 from also matching a longer name that starts the same way.
    // Every other line is copied with a newline restored.
    std::istringstream in(design);
    std::string line, out;
    bool found = false;
    while (std::getline(in, line)) {
        // rfind with start position 0 only tests whether the line begins with the prefix; it never
        // searches further into the line.
        if (line.rfind("param " + name + " ", 0) == 0) {
            found = true;
            if (value) out += "param " + name + " text ro " + value + "\n";
            continue;
        }
        out += line + "\n";
    }
    // A name that is missing from the design is reported as a failure, but the design is still
    // returned unchanged, so the case goes on.
    EXPECT_TRUE(found) << name;
    return out;
}

// Metadata accesses are recognised only by substring. Any name containing "_Debug_" or
// "_OutputFormat_FG_FORMAT_" counts, whichever process it belongs to.
bool isMetadataName(const std::string& name) {
    return name.find("_Debug_") != std::string::npos || name.find("_OutputFormat_FG_FORMAT_") != std::string::npos;
}

// Keeps the host's get log in its own order and keeps duplicates, so comparing with a vector
// checks both the order and how often each text was read.
std::vector<std::string> metadataReads() {
    std::vector<std::string> names;
    for (const SimLogEntry& e : host().log(SimAccessGet))
        if (isMetadataName(e.name)) names.push_back(e.name);
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Whole entries are kept, not just names, so the tests can check the value, dma and type of each
// trigger write.
std::vector<SimLogEntry> triggerWrites() {
    std::vector<SimLogEntry> writes;
    for (const SimLogEntry& e : host().log(SimAccessSet))
        if (std::string(e.name).find("_Trigger_TriggerCam") != std::string::npos) writes.push_back(e);
    return writes;
}

class HeronMetadata : public ::testing::Test {
protected:
    // Clearing the switches, the host log and the tattler first means each test sees only its own
    // accesses and reports.
    void SetUp() override {
        host().simhost_clearSwitches();
        host().simhost_clearLog();
        test::tattler().clear();
    }
    void TearDown() override {
        // Frees a grabber the test left open. The switches are cleared afterwards so that an
        // access failure set up by one test cannot reach the next.
        close();
        host().simhost_clearSwitches();
    }
    Fg_Struct* open() {
        // The handle is kept in fg so that close() and TearDown can free it.
        fg = host().Fg_InitEx("heron", 0, 1);
        return fg;
    }
    void close() {
        if (fg) host().Fg_FreeGrabber(fg);
        // Resetting fg to null makes a second close(), such as the one in TearDown after a test
        // closed explicitly, do nothing.
        fg = nullptr;
    }
    // Opens heron on a design read from the sandbox instead of the built-in one.
    Fg_Struct* openWithDesign(const test::AppletSandbox& sandbox, const std::string& design) {
        // The design is written to heron.hap in the sandbox. The environment variable and the
        // working directory are set only for the rest of this call, because both scoped objects
        // restore them on return. The log and tattler are cleared just before opening, so accesses
        // from an earlier case in the loop do not count. open() overwrites fg, so the caller
        // closes between calls.
        sandbox.write("heron.hap", design);
        test::ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "");
        ScopedCwd cwd(sandbox.dir);
        host().simhost_clearLog();
        test::tattler().clear();
        return open();
    }
    Fg_Struct* fg = nullptr;
};

TEST_F(HeronMetadata, DesignTextsAreReadInOrder) {
    ASSERT_NE(open(), nullptr);
    // Builds the expected read order for process 0 and then process 1: Entries; Name, Type and
    // Path for point 0 and then point 1; NoOfInputs; MaxBits; then Input and InputFlag for inputs
    // 0 to 4. That is 1 + 6 + 2 + 10 = 19 names per process, 38 in all.
    std::vector<std::string> expected;
    for (int p : {0, 1}) {
        const std::string prefix = "Device1_Process" + std::to_string(p) + "_";
        expected.push_back(prefix + "Debug_Entries");
        for (int i : {0, 1})
            for (const char* leaf : {"Debug_Name", "Debug_Type", "Debug_Path"})
                expected.push_back(prefix + leaf + std::to_string(i));
        expected.push_back(prefix + "OutputFormat_FG_FORMAT_NoOfInputs");
        expected.push_back(prefix + "OutputFormat_FG_FORMAT_MaxBits");
        for (int i = 0; i < 5; ++i) {
            expected.push_back(prefix + "OutputFormat_FG_FORMAT_Input" + std::to_string(i));
            expected.push_back(prefix + "OutputFormat_FG_FORMAT_InputFlag" + std::to_string(i));
        }
    }
    EXPECT_EQ(metadataReads(), expected);
    // Every metadata read must be a text read that succeeds. Process1 names are read on dma 1 and
    // Process0 names on dma 0.
    for (const SimLogEntry& e : host().log(SimAccessGet)) {
        if (!isMetadataName(e.name)) continue;
        EXPECT_EQ(e.type, korv::TypeText) << e.name;
        EXPECT_EQ(e.dma, std::string(e.name).rfind("Device1_Process1_", 0) == 0 ? 1u : 0u) << e.name;
        EXPECT_EQ(e.result, 0) << e.name;
    }
    EXPECT_TRUE(test::tattler().find("cannot read design metadata").empty());
}

TEST_F(HeronMetadata, TriggerGeneratorsAreLeftIdle) {
    ASSERT_NE(open(), nullptr);
    struct Write {
        const char* name;
        const char* value;
        uint32_t dma;
    };
    // Each camera is held in clear (1), has its queue pulse cleared, and is released (0), which
    // gives three writes per camera. Camera N is written on dma N.
    const Write expected[] = {
        {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode", "1", 0},
        {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", "1", 0},
        {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode", "0", 0},
        {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode", "1", 1},
        {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", "1", 1},
        {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode", "0", 1},
    };
    const auto writes = triggerWrites();
    // ASSERT rather than EXPECT, so the indexing below never runs past either array.
    ASSERT_EQ(writes.size(), std::size(expected));
    for (size_t k = 0; k < writes.size(); ++k) {
        EXPECT_STREQ(writes[k].name, expected[k].name) << k;
        EXPECT_STREQ(writes[k].value, expected[k].value) << k;
        EXPECT_EQ(writes[k].dma, expected[k].dma) << k;
        EXPECT_EQ(writes[k].type, korv::TypeUInt32) << k;
    }
    // Nothing else is written while the applet is created without its defaults.
    EXPECT_EQ(host().log(SimAccessSet).size(), writes.size());
}

TEST_F(HeronMetadata, PixelFrequencyNodeMaximum) {
    ASSERT_NE(open(), nullptr);
    for (int32_t port : {0, 1}) {
        const auto* node = test::findNode(host().Fg_getParameterInfo(fg, port), "FG_CAMERASIMULATOR_PIXEL_FREQUENCY");
        ASSERT_NE(node, nullptr) << port;
        // std::nextafter(1000.0, 0.0) is the largest double below 1000. The second check pins the
        // same value as the literal 999.9999999999999 on both ports.
        EXPECT_EQ(node->doubleLimits.max, std::nextafter(1000.0, 0.0)) << port;
        EXPECT_EQ(node->doubleLimits.max, 999.9999999999999) << port;
    }
}

TEST_F(HeronMetadata, BoardOutputSelectsStartValues) {
    ASSERT_NE(open(), nullptr);
    // ids and expected are paired by index, and each pair is checked on dma 0 and on dma 1, which
    // makes 20 reads.
    const int32_t ids[] = {200384, 200385, 200386, 200387, 200388, 200389, 200390, 200391, 200392, 200393};
    const int32_t expected[] = {60, 61, 5, 5, 6, 7, 5, 5, 60, 64};
    int32_t probe = 0;
    // Only InvalidParameter on the first id leads to a skip. Any other result goes on, and each
    // read below must then return 0.
    if (host().Fg_getParameterWithType(fg, ids[0], &probe, 0, korv::TypeInt32) == err::InvalidParameter)
        GTEST_SKIP() << "the output-select getters are not bound in this build";
    for (uint32_t dma : {0u, 1u}) {
        for (size_t k = 0; k < std::size(ids); ++k) {
            // The value starts at -1 so that a getter which leaves it untouched shows up as a
            // mismatch.
            int32_t value = -1;
            ASSERT_EQ(host().Fg_getParameterWithType(fg, ids[k], &value, dma, korv::TypeInt32), 0) << ids[k];
            EXPECT_EQ(value, expected[k]) << ids[k] << " dma " << dma;
        }
    }
}

// A design text that cannot be read or does not say what it must ends only the block
// it belongs to, is reported once at level 4, and the applet is created all the same.
TEST_F(HeronMetadata, MalformedTextsEndTheirBlock) {
    test::AppletSandbox sandbox("heron");
    // The sandbox's design is read once. Each case edits a fresh copy of it with withText, so the
    // edits never pile up across cases.
    const std::string design = readFile(sandbox.dir + "/heron.hap");
    // 128 characters, used below as a path that must be refused.
    const std::string longPath = std::string(128, 'P');
    struct Case {
        const char* what;
        const char* name;
        const char* value;  // null: left out of the design
        // notRead lists texts that must not be read after the bad one, showing its block ended.
        // stillRead lists texts that must still be read, showing later blocks and processes go on.
        // For example, Entries "x" for process 0 stops Debug_Name0 but still reads process 0's
        // NoOfInputs and process 1's Debug_Path1.
        std::vector<std::string> notRead;
        std::vector<std::string> stillRead;
    };
    const Case cases[] = {
        {"count not a number", "Device1_Process0_Debug_Entries", "x",
         {"Device1_Process0_Debug_Name0"},
         {"Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "Device1_Process1_Debug_Path1"}},
        {"count beyond the slots", "Device1_Process0_Debug_Entries", "17", {"Device1_Process0_Debug_Name0"}, {}},
        {"count with a blank", "Device1_Process0_Debug_Entries", "\"2 \"", {"Device1_Process0_Debug_Name0"}, {}},
        {"empty count", "Device1_Process1_Debug_Entries", "\"\"", {"Device1_Process1_Debug_Name0"},
         {"Device1_Process1_OutputFormat_FG_FORMAT_InputFlag4"}},
        {"count missing", "Device1_Process1_Debug_Entries", nullptr, {"Device1_Process1_Debug_Name0"},
         {"Device1_Process1_OutputFormat_FG_FORMAT_NoOfInputs"}},
        {"type in another case", "Device1_Process0_Debug_Type1", "inject", {"Device1_Process0_Debug_Path1"},
         {"Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "Device1_Process1_Debug_Entries"}},
        {"type missing", "Device1_Process0_Debug_Type0", nullptr, {"Device1_Process0_Debug_Path0"}, {}},
        {"path longer than its field", "Device1_Process0_Debug_Path0", longPath.c_str(),
         {"Device1_Process0_Debug_Name1"}, {"Device1_Process0_OutputFormat_FG_FORMAT_MaxBits"}},
        {"input count beyond the slots", "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "99",
         {"Device1_Process0_OutputFormat_FG_FORMAT_MaxBits"}, {"Device1_Process1_Debug_Entries"}},
        {"maximum bits not a number", "Device1_Process1_OutputFormat_FG_FORMAT_MaxBits", "1x",
         {"Device1_Process1_OutputFormat_FG_FORMAT_Input0"}, {}},
        {"maximum bits zero", "Device1_Process1_OutputFormat_FG_FORMAT_MaxBits", "00",
         {"Device1_Process1_OutputFormat_FG_FORMAT_Input0"}, {}},
        {"unknown output format", "Device1_Process0_OutputFormat_FG_FORMAT_Input2", "FG_GRAY8",
         {"Device1_Process0_OutputFormat_FG_FORMAT_InputFlag2", "Device1_Process0_OutputFormat_FG_FORMAT_Input3"},
         {"Device1_Process1_OutputFormat_FG_FORMAT_Input2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openWithDesign(sandbox, withText(design, c.name, c.value)), nullptr);
        const auto reported = test::tattler().find("cannot read design metadata");
        // Exactly one report is expected, and its text must end with "|cannot read design
        // metadata: '" followed by the edited parameter's name.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].level, 4u);
        EXPECT_EQ(reported[0].logger, "korv.wrapper.heron");
        EXPECT_TRUE(reported[0].text.ends_with(std::string("|cannot read design metadata: '") + c.name + "'"))
            << reported[0].text;
        const auto reads = metadataReads();
        for (const auto& name : c.notRead) EXPECT_FALSE(contains(reads, name)) << name;
        for (const auto& name : c.stillRead) EXPECT_TRUE(contains(reads, name)) << name;
        // The rest of the start-up step went on.
        EXPECT_EQ(triggerWrites().size(), 6u);
        const auto* node = test::findNode(host().Fg_getParameterInfo(fg, 1), "FG_CAMERASIMULATOR_PIXEL_FREQUENCY");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->doubleLimits.max, 999.9999999999999);
        // The applet works.
        double factor = 2.0;
        EXPECT_EQ(host().Fg_setParameterWithType(fg, 13000, &factor, 1, korv::TypeDouble), 0);
        // Closed in each pass so the next openWithDesign starts with fg null.
        close();
    }
}

TEST_F(HeronMetadata, AcceptedTextForms) {
    test::AppletSandbox sandbox("heron");
    const std::string design = readFile(sandbox.dir + "/heron.hap");
    // A name longer than its field is cut, never written past it.
    const std::string longName = "\"" + std::string(300, 'N') + " x\"";
    struct Case {
        const char* what;
        const char* name;
        std::string value;
        std::vector<std::string> notRead;
    };
    // Edge forms that must be accepted without a report. A zero count must skip the block it
    // counts, so its first entry is never read.
    const Case cases[] = {
        {"maximum bits with a leading zero", "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "08", {}},
        {"maximum bits of one digit", "Device1_Process1_OutputFormat_FG_FORMAT_MaxBits", "8", {}},
        {"flag beginning with 1", "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag0", "10", {}},
        {"empty flag", "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag1", "\"\"", {}},
        {"long display name", "Device1_Process1_Debug_Name0", longName, {}},
        {"no debug points", "Device1_Process0_Debug_Entries", "0", {"Device1_Process0_Debug_Name0"}},
        {"no inputs", "Device1_Process1_OutputFormat_FG_FORMAT_NoOfInputs", "0",
         {"Device1_Process1_OutputFormat_FG_FORMAT_Input0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openWithDesign(sandbox, withText(design, c.name, c.value.c_str())), nullptr);
        EXPECT_TRUE(test::tattler().find("cannot read design metadata").empty());
        const auto reads = metadataReads();
        for (const auto& name : c.notRead) EXPECT_FALSE(contains(reads, name)) << name;
        // Process 1's MaxBits comes late in the read order, so reading it shows the pass carried
        // on through process 1 in every case.
        EXPECT_TRUE(contains(reads, "Device1_Process1_OutputFormat_FG_FORMAT_MaxBits"));
        close();
    }
}

// What was read, as the debug interface and the output format use it: only entries
// read completely count, and a name is cut to its field.
TEST_F(HeronMetadata, TablesHoldWhatWasReadCompletely) {
    constexpr int32_t kFormat = 700, kDebugSource = 900001, kDebugSourceName = 900006;
    test::AppletSandbox sandbox("heron");
    std::string design = readFile(sandbox.dir + "/heron.hap");
    // Three edits: an unknown format at input 2 of process 0, an unknown debug type at point 1 of
    // process 0, and a 200-character name for point 0 of process 1.
    design = withText(design, "Device1_Process0_OutputFormat_FG_FORMAT_Input2", "FG_GRAY8");
    design = withText(design, "Device1_Process0_Debug_Type1", "inject");
    design = withText(design, "Device1_Process1_Debug_Name0", ("\"" + std::string(200, 'N') + "\"").c_str());
    ASSERT_NE(openWithDesign(sandbox, design), nullptr);
    char name[256] = "";
    // The first get serves as a probe. InvalidParameter means these ids are not bound, and the
    // test is skipped.
    if (host().Fg_getParameterWithType(fg, kDebugSourceName, name, 0, korv::TypeText) == err::InvalidParameter)
        GTEST_SKIP() << "the debug and format parameters are not bound in this build";
    // Passes the value's address and returns the host's result code unchanged.
    auto setInt = [&](int32_t id, int32_t value, uint32_t dma) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, korv::TypeInt32);
    };
    // Process 0: debug point 1 and inputs 2 to 4 were not read completely.
    EXPECT_EQ(setInt(kDebugSource, 0, 0), 0);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kDebugSourceName, name, 0, korv::TypeText), 0);
    EXPECT_STREQ(name, "Cam A Output Monitor");
    // Point 1 of process 0 was not read completely, so selecting it on dma 0 is refused, while
    // point 0 is accepted.
    EXPECT_EQ(setInt(kDebugSource, 1, 0), err::OutOfRange);
    EXPECT_EQ(setInt(kFormat, 5, 0), 0);     // FG_COL30, input 1
    EXPECT_EQ(setInt(kFormat, 7, 0), err::OutOfRange);  // FG_COL36, input 2
    EXPECT_EQ(setInt(kFormat, 6, 0), err::OutOfRange);  // FG_COL48, input 4
    // Process 1 read everything; its long name is cut to 127 characters.
    EXPECT_EQ(setInt(kDebugSource, 1, 1), 0);
    EXPECT_EQ(setInt(kDebugSource, 0, 1), 0);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kDebugSourceName, name, 1, korv::TypeText), 0);
    // The 200 'N's come back as 127.
    EXPECT_EQ(std::string(name), std::string(127, 'N'));
    EXPECT_EQ(setInt(kFormat, 6, 1), 0);
}

TEST_F(HeronMetadata, RefusedIdleWriteIsReported) {
    // Makes the ClearQueuePulse write for camera 0 fail with -93, before the applet is opened.
    host().simhost_failAccess("Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", SimAccessSet,
                              -93, 1);
    ASSERT_NE(open(), nullptr);
    // The refusal must be reported exactly once, at level 4.
    const auto reported = test::tattler().find("|cannot leave the trigger of camera 0 idle");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].level, 4u);
    // Camera 0 stays held in clear; camera 1 and process 1 are still brought up.
    const auto writes = triggerWrites();
    // One of the six writes is missing. Camera 0's clear mode still reading "1" shows that the
    // missing write is its release to 0, while camera 1 still gets all three of its writes.
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(host().designValue(0, "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode"), "1");
    EXPECT_EQ(host().designValue(0, "Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode"), "0");
    // Process 1's last metadata text is still read, so the refused write did not stop the rest of
    // start-up.
    EXPECT_TRUE(contains(metadataReads(), "Device1_Process1_OutputFormat_FG_FORMAT_InputFlag4"));
}

}  // namespace
