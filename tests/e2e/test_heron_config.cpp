// heron's configuration files and start-up defaults, end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "ValueTypes.h"

namespace err = korv::err;
using korv::TypeDouble;
using korv::TypeText;
using korv::TypeUInt32;
using korv::test::host;

namespace {

using korv::test::readFile;
using korv::test::writeFile;

// The keys of a port section, in file order.
const std::vector<std::string> kKeys = {
    "FG_TIMEOUT", "FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGFILE", "FG_DEBUGOUTENABLE", "FG_PIXELFORMAT",
    "FG_CXP_TRIGGER_PACKET_MODE", "FG_VANTAGEPOINT", "FG_SENSORWIDTH", "FG_SENSORHEIGHT", "FG_WIDTH", "FG_HEIGHT",
    "FG_XOFFSET", "FG_YOFFSET", "FG_FORMAT", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT",
    "FG_CAMERASIMULATOR_ENABLE", "FG_CAMERASIMULATOR_WIDTH", "FG_CAMERASIMULATOR_LINE_GAP",
    "FG_CAMERASIMULATOR_HEIGHT", "FG_CAMERASIMULATOR_FRAME_GAP", "FG_CAMERASIMULATOR_PATTERN",
    "FG_CAMERASIMULATOR_PATTERN_OFFSET", "FG_CAMERASIMULATOR_ROLL", "FG_CAMERASIMULATOR_SELECT_MODE",
    "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", "FG_CAMERASIMULATOR_LINERATE", "FG_CAMERASIMULATOR_FRAMERATE",
    "FG_CAMERASIMULATOR_TRIGGER_MODE", "FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE",
    "FG_IMG_SELECT_PERIOD", "FG_IMG_SELECT", "FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE", "FG_PROCESSING_OFFSET",
    "FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_INVERT", "FG_SCALINGFACTOR_GREEN",
    "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_AREATRIGGERMODE", "FG_TRIGGERSTATE",
    "FG_TRIGGER_FRAMESPERSECOND", "FG_TRIGGERIN_DEBOUNCE", "FG_TRIGGERIN_SRC", "FG_TRIGGERIN_POLARITY",
    "FG_TRIGGERIN_DOWNSCALE", "FG_TRIGGERIN_DOWNSCALE_PHASE", "FG_TRIGGERIN_STATS_SOURCE",
    "FG_TRIGGERIN_STATS_POLARITY", "FG_TRIGGER_MULTIPLY_PULSES", "FG_TRIGGERQUEUE_MODE",
    "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD",
    "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE",
    "FG_TRIGGER_PULSEFORMGEN0_DELAY", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN1_DELAY", "FG_TRIGGER_PULSEFORMGEN1_WIDTH",
    "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE",
    "FG_TRIGGER_PULSEFORMGEN2_DELAY", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN3_DELAY", "FG_TRIGGER_PULSEFORMGEN3_WIDTH",
    "FG_TRIGGERCAMERA_OUT_SELECT", "FG_TRIGGERCAMERA_GPO0", "FG_TRIGGERCAMERA_GPO1", "FG_TRIGGERCAMERA_GPO2",
    "FG_TRIGGERCAMERA_GPO3", "FG_TRIGGERCAMERA_GPO4", "FG_TRIGGERCAMERA_GPO5", "FG_TRIGGERCAMERA_GPO6",
    "FG_TRIGGERCAMERA_GPO7", "FG_TRIGGEROUT_SELECT_GPO_0", "FG_TRIGGEROUT_SELECT_GPO_1",
    "FG_TRIGGEROUT_SELECT_GPO_2", "FG_TRIGGEROUT_SELECT_GPO_3", "FG_TRIGGEROUT_SELECT_GPO_4",
    "FG_TRIGGEROUT_SELECT_GPO_5", "FG_TRIGGEROUT_SELECT_GPO_6", "FG_TRIGGEROUT_SELECT_GPO_7",
    "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", "FG_TRIGGEROUT_STATS_SOURCE",
    "FG_TRIGGER_OUTPUT_EVENT_SELECT",
};

// Splits text at each CR LF pair into lines without the terminators. A final CR LF adds no empty
// entry because the loop stops once start reaches the end, so "a\r\nb\r\n" gives {"a","b"} and an
// empty text gives no lines. A lone LF is not a break and stays inside its line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

// Replaces only the first occurrence. If from is absent, the test records a non-fatal failure
// naming the missing text and gets the text back unchanged, so a case built on a pattern that no
// longer matches is reported instead of quietly testing the good file.
std::string replaceOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Reads a parameter as a 32-bit unsigned value. A failed read is recorded with its id and the
// function returns 0, so the later comparisons still run.
uint32_t getU32(Fg_Struct* fg, int32_t id, uint32_t dma) {
    uint32_t v = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &v, dma, TypeUInt32), 0) << id;
    return v;
}

// Same as getU32 for double parameters, returning 0.0 when the read fails.
double getDouble(Fg_Struct* fg, int32_t id, uint32_t dma) {
    double v = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &v, dma, TypeDouble), 0) << id;
    return v;
}

// Parameter ids passed to the host getters and setters. The same id is read per port through the
// dma argument.
constexpr int32_t kWidth = 100, kHeight = 200, kXOffset = 300, kTimeout = 600, kFormat = 700;
constexpr int32_t kTriggerMode = 300200, kFramesPerSecond = 90, kDebounce = 300204, kPulseDelay0 = 300218;
constexpr int32_t kPulseWidth0 = 300219, kSelectGpo0 = 200384, kLutType = 110017, kGamma = 300003;
constexpr int32_t kSimulatorSelectMode = 200328, kScalingRed = 13000, kDebugFile = 900000;

// Opens two boards, indices 20 and 21, for every test. fg[0] is board 20 and fg[1] is board 21,
// which is why the design checks below use those numbers.
class HeronConfig : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets the simulated host's switches before opening, so failures or hidden functions set
        // up by another test are not in effect at start-up.
        host().simhost_clearSwitches();
        for (uint32_t b = 0; b < 2; ++b) {
            fg[b] = host().Fg_Init("heron", 20 + b);
            // A failed open stops SetUp at that board. TearDown frees only the handles that are
            // set.
            ASSERT_NE(fg[b], nullptr);
        }
    }
    void TearDown() override {
        for (Fg_Struct* h : fg)
            if (h) host().Fg_FreeGrabber(h);
    }
    // A set of values that differ from the defaults on both ports.
    void setNonDefaults(Fg_Struct* h) {
        // Port 1 gets width 576 (512 + 64) and 26 frames per second (25 + 1), both different from
        // port 0, so a load that mixed the ports would show in the round-trip checks.
        for (uint32_t dma = 0; dma < 2; ++dma) {
            const uint32_t width = 512 + 64 * dma, height = 480, xOffset = 16, timeout = 77, format = 6;
            ASSERT_EQ(host().Fg_setParameterWithType(h, kWidth, &width, dma, TypeUInt32), 0);
            ASSERT_EQ(host().Fg_setParameterWithType(h, kHeight, &height, dma, TypeUInt32), 0);
            ASSERT_EQ(host().Fg_setParameterWithType(h, kXOffset, &xOffset, dma, TypeUInt32), 0);
            ASSERT_EQ(host().Fg_setParameterWithType(h, kTimeout, &timeout, dma, TypeUInt32), 0);
            ASSERT_EQ(host().Fg_setParameterWithType(h, kFormat, &format, dma, TypeUInt32), 0);
            const double fps = 25.0 + dma, red = 1.5, delay = 2.0, pulse = 10.0;
            ASSERT_EQ(host().Fg_setParameterWithType(h, kFramesPerSecond, &fps, dma, TypeDouble), 0);
            ASSERT_EQ(host().Fg_setParameterWithType(h, kScalingRed, &red, dma, TypeDouble), 0);
            ASSERT_EQ(host().Fg_setParameterWithType(h, kPulseDelay0, &delay, dma, TypeDouble), 0);
            ASSERT_EQ(host().Fg_setParameterWithType(h, kPulseWidth0, &pulse, dma, TypeDouble), 0);
            // Each port gets its own debug file name: left.dbg on port 0 and right.dbg on port 1.
            ASSERT_EQ(host().Fg_setParameterWithType(h, kDebugFile, dma ? "right.dbg" : "left.dbg", dma, TypeText), 0);
        }
        const uint32_t gpo = 54;  // CAM_B_PULSEGEN0, board-wide
        // Set through port 1. The round-trip test reads it back through port 0.
        ASSERT_EQ(host().Fg_setParameterWithType(h, kSelectGpo0, &gpo, 1, TypeUInt32), 0);
    }
    // Saves to a fresh temporary path with the .mcf extension, which the loader requires; a .cfg
    // name is refused with FileType below. A failed save is recorded, but the path is still
    // returned.
    std::string save(Fg_Struct* h, const std::string& stem = "heron") {
        const std::string path = korv::test::tempPath(stem) + ".mcf";
        EXPECT_EQ(host().Fg_saveConfig(h, path.c_str()), 0);
        return path;
    }
    Fg_Struct* fg[2] = {nullptr, nullptr};
};

// Saves board 20 with its start-up defaults and checks the exact line structure, then checks a few
// default lines in the form the file writes them.
TEST_F(HeronConfig, SavedFileHasTheLayout) {
    const std::vector<std::string> l = lines(readFile(save(fg[0])));
    const std::string text = readFile(save(fg[0]));
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");  // every line ends with CR LF
    // Eight header lines, plus, for each of the two ports, one blank line, the section line and
    // one line per key in kKeys.
    ASSERT_EQ(l.size(), 8u + 2 * (2 + kKeys.size()));
    const std::vector<std::string> header = {"[Kamerasektion]", "", "ConfigFileVersion=2.0;", "Hersteller='Korvane';",
                                             "Typ='heron';", "Version='2.6';", "LoadAppletId=0;", "AktivePort=0;"};
    for (size_t i = 0; i < header.size(); ++i) EXPECT_EQ(l[i], header[i]);
    size_t at = header.size();
    // Each port section is preceded by a blank line, and its keys must appear in kKeys order.
    for (const char* section : {"[Port A]", "[Port B]"}) {
        EXPECT_EQ(l[at++], "");
        EXPECT_EQ(l[at++], section);
        for (const std::string& key : kKeys) {
            // Matching the key together with its "=" keeps a key from passing as the prefix of a
            // longer one, such as FG_TRIGGERIN_DOWNSCALE against FG_TRIGGERIN_DOWNSCALE_PHASE.
            EXPECT_EQ(l[at].substr(0, key.size() + 1), key + "=") << section;
            ++at;
        }
    }
    // Defaults written in the file's number forms.
    for (const char* line : {"FG_TIMEOUT=1000000;", "FG_PIXELFORMAT=785;", "FG_TRIGGER_FRAMESPERSECOND=8;",
                             "FG_TRIGGERIN_DEBOUNCE=1.008;", "FG_TRIGGER_PULSEFORMGEN0_DELAY=0.008;",
                             "FG_TRIGGER_PULSEFORMGEN0_WIDTH=4;", "FG_DEBUGFILE='';", "FG_TRIGGEROUT_SELECT_GPO_0=60;",
                             "FG_TRIGGEROUT_SELECT_FRONT_GPO_1=64;"})
        EXPECT_NE(text.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
}

// Saves non-default values from board 20, loads the file into board 21 and requires board 21 to
// save a byte-identical file.
TEST_F(HeronConfig, RoundTripOntoAnotherBoard) {
    setNonDefaults(fg[0]);
    const std::string first = save(fg[0], "first");
    // Clearing the log here leaves only the load's accesses for the board check below.
    host().simhost_clearLog();
    ASSERT_EQ(host().Fg_loadConfig(fg[1], first.c_str()), 0);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg[1]), 0);
    // Every key reads back equal: the second board saves the same file.
    const std::string second = save(fg[1], "second");
    EXPECT_EQ(readFile(second), readFile(first));
    // Port 1's width as set by setNonDefaults: 512 + 64 * 1.
    EXPECT_EQ(getU32(fg[1], kWidth, 1), 576u);
    EXPECT_EQ(getDouble(fg[1], kFramesPerSecond, 1), 26.0);
    // Written through port 1 and read through port 0. Both see 54 because the value is board-wide.
    EXPECT_EQ(getU32(fg[1], kSelectGpo0, 0), 54u);
    // The load reached the second board's design, not the first's.
    for (const SimLogEntry& e : host().log(SimAccessSet)) EXPECT_EQ(e.board, 21) << e.name;
    // Port 1's width lands in Process1's buffer on board 21 as the text "576".
    EXPECT_EQ(host().designValue(21, "Device1_Process1_Buffer_0_XLength"), "576");
}

// Edits port B's width in a saved default file and checks that only port B and its design value
// change.
TEST_F(HeronConfig, HandEditedValueIsApplied) {
    const std::string path = save(fg[0]);
    std::string text = readFile(path);
    text = replaceOnce(text, "[Port B]\r\nFG_TIMEOUT=1000000;", "[Port B]\r\nFG_TIMEOUT=1000000;");
    // Searching from the [Port B] header skips port A's identical FG_WIDTH line.
    const size_t portB = text.find("[Port B]");
    const size_t width = text.find("FG_WIDTH=1024;", portB);
    ASSERT_NE(width, std::string::npos);
    // 14 is the length of "FG_WIDTH=1024;", so exactly that entry is replaced.
    text.replace(width, 14, "FG_WIDTH=800;");
    writeFile(path, text);
    ASSERT_EQ(host().Fg_loadConfig(fg[1], path.c_str()), 0);
    EXPECT_EQ(getU32(fg[1], kWidth, 1), 800u);
    // Port A keeps the default 1024 from its unedited section.
    EXPECT_EQ(getU32(fg[1], kWidth, 0), 1024u);
    EXPECT_EQ(host().designValue(21, "Device1_Process1_Buffer_0_XLength"), "800");
}

// Board 21 holds non-default values, and every bad file is built from a default save of board 20.
// Any partial application of a bad file would therefore change board 21's next save.
TEST_F(HeronConfig, BadFilesLeaveTheObjectUnchanged) {
    setNonDefaults(fg[1]);
    const std::string good = readFile(save(fg[0]));
    // Each variant is the good file with one replacement, written to its own temporary .mcf path.
    auto variant = [&](const std::string& from, const std::string& to) {
        const std::string path = korv::test::tempPath("bad") + ".mcf";
        writeFile(path, replaceOnce(good, from, to));
        return path;
    };
    // Same content as the good file but with a .cfg name, so only the name differs from a loadable
    // file.
    const std::string plain = korv::test::tempPath("plain") + ".cfg";
    writeFile(plain, good);
    struct Case {
        const char* name;
        std::string path;
        int32_t code;
    };
    // A missing file and a wrong extension fail with FileType. Every fault in the content fails
    // with ConfigRejected.
    const Case cases[] = {
        {"missing file", korv::test::tempPath("missing") + ".mcf", err::FileType},
        {"name without .mcf", plain, err::FileType},
        {"missing key", variant("FG_TRIGGERIN_SRC=0;\r\n", ""), err::ConfigRejected},
        {"value out of range", variant("FG_WIDTH=1024;", "FG_WIDTH=20000;"), err::ConfigRejected},
        {"value off its step", variant("FG_XOFFSET=0;", "FG_XOFFSET=3;"), err::ConfigRejected},
        {"non-numeric text", variant("FG_HEIGHT=1024;", "FG_HEIGHT=abc;"), err::ConfigRejected},
        {"enumeration outside its list", variant("FG_FORMAT=2;", "FG_FORMAT=3;"), err::ConfigRejected},
        {"truncated", variant("FG_TRIGGEROUT_STATS_SOURCE", "FG_TRIGGEROUT_ST"), err::ConfigRejected},
        {"other applet", variant("Typ='heron';", "Typ='egret';"), err::ConfigRejected},
    };
    // Snapshots of the saved file and of a design value taken before any bad load, compared after
    // each case.
    const std::string before = readFile(save(fg[1], "before"));
    const std::string designBefore = host().designValue(21, "Device1_Process0_Buffer_0_XLength");
    for (const Case& c : cases) {
        EXPECT_EQ(host().Fg_loadConfig(fg[1], c.path.c_str()), c.code) << c.name;
        // The last error number must match the code returned by the load.
        EXPECT_EQ(host().Fg_getLastErrorNumber(fg[1]), c.code) << c.name;
        EXPECT_EQ(readFile(save(fg[1], "after")), before) << c.name;
        EXPECT_EQ(host().designValue(21, "Device1_Process0_Buffer_0_XLength"), designBefore) << c.name;
    }
}

// Each of these texts contains a line break, single quote, semicolon, equals sign or tab, and each
// is refused with OutOfRange before it can reach a saved file.
TEST_F(HeronConfig, TextsTheFileCannotCarryAreRefused) {
    for (const char* text : {"a\nb", "it's", "a;b", "k=v", "tab\there"})
        EXPECT_EQ(host().Fg_setParameterWithType(fg[0], kDebugFile, text, 0, TypeText), err::OutOfRange) << text;
    // Backslashes and a space are accepted and survive a save on board 20 and a load on board 21
    // unchanged.
    ASSERT_EQ(host().Fg_setParameterWithType(fg[0], kDebugFile, "C:\\debug\\in put.raw", 0, TypeText), 0);
    const std::string path = save(fg[0]);
    ASSERT_EQ(host().Fg_loadConfig(fg[1], path.c_str()), 0);
    char back[256] = {};
    ASSERT_EQ(host().Fg_getParameterWithType(fg[1], kDebugFile, back, 0, TypeText), 0);
    EXPECT_STREQ(back, "C:\\debug\\in put.raw");
}

// Makes one design read fail during the save and expects FileAccess, with the earlier file content
// kept.
TEST_F(HeronConfig, SaveReportsAKeyItCannotRead) {
    const std::string path = korv::test::tempPath("unreadable") + ".mcf";
    writeFile(path, "an older file\r\n");
    // The failing read is the design value behind a debounce setting, so the save cannot read
    // every key it writes.
    host().simhost_failAccess("Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", SimAccessGet, -4242, -1);
    EXPECT_EQ(host().Fg_saveConfig(fg[0], path.c_str()), err::FileAccess);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg[0]), err::FileAccess);
    // Nothing that would fail to load is left behind, and the old file is untouched.
    EXPECT_EQ(readFile(path), "an older file\r\n");
}

// Checks the start-up defaults on both ports of board 20, through the getters and in its design.
TEST_F(HeronConfig, DefaultsReachCachesAndDesign) {
    for (uint32_t dma = 0; dma < 2; ++dma) {
        EXPECT_EQ(getU32(fg[0], kTimeout, dma), 1000000u);
        EXPECT_EQ(getU32(fg[0], kWidth, dma), 1024u);
        EXPECT_EQ(getU32(fg[0], kFormat, dma), 2u);
        EXPECT_EQ(getU32(fg[0], kTriggerMode, dma), 1u);
        EXPECT_EQ(getU32(fg[0], kLutType, dma), 3u);
        EXPECT_EQ(getU32(fg[0], kSimulatorSelectMode, dma), 2u);
        EXPECT_EQ(getDouble(fg[0], kFramesPerSecond, dma), 8.0);
        // Compared with a tolerance because 1.008 and 0.008 are not exact in binary floating
        // point, while 8, 4 and 1 are compared exactly.
        EXPECT_NEAR(getDouble(fg[0], kDebounce, dma), 1.008, 1e-12);
        EXPECT_NEAR(getDouble(fg[0], kPulseDelay0, dma), 0.008, 1e-12);
        EXPECT_EQ(getDouble(fg[0], kPulseWidth0, dma), 4.0);
        EXPECT_EQ(getDouble(fg[0], kGamma, dma), 1.0);
    }
    // The design received the writes: geometry, output format, the time-out in the host.
    EXPECT_EQ(host().designValue(20, "Device1_Process1_Buffer_0_XLength"), "1024");
    EXPECT_EQ(host().designValue(20, "Device1_Process0_Buffer_0_PixelFormat"), "8");
    EXPECT_EQ(host().designValue(20, "Device1_Process0_Buffer_0_SensorHeight"), "1");
}

// Opens board 22 with flag 1 and checks that start-up writes only trigger-related design values.
TEST_F(HeronConfig, FlagBitZeroSkipsTheDefaults) {
    // Cleared before the open so that the log holds only this start-up's accesses.
    host().simhost_clearLog();
    Fg_Struct* quiet = host().Fg_InitEx("heron", 22, 1);
    ASSERT_NE(quiet, nullptr);
    for (const SimLogEntry& e : host().log(SimAccessSet)) {
        // Only the start-up step that leaves the trigger generators idle writes.
        EXPECT_NE(std::string(e.name).find("_Trigger_"), std::string::npos) << e.name;
    }
    // The getter still answers the default width even though the defaults were not written to the
    // design.
    EXPECT_EQ(getU32(quiet, kWidth, 0), 1024u);
    EXPECT_EQ(getU32(quiet, 200368, 1), 785u);
    // Freed here because the fixture frees only fg[0] and fg[1].
    host().Fg_FreeGrabber(quiet);
}

// Two threads each change port 0's width on their own board 50 times and read it back at once. A
// mix-up between the boards would show as a failed set or a wrong read-back.
TEST_F(HeronConfig, TwoBoardsOnTwoThreadsStayIndependent) {
    std::vector<std::thread> threads;
    // Each thread counts only into its own slot, indexed by b, so no counter is shared.
    int failures[2] = {0, 0};
    for (int b = 0; b < 2; ++b) {
        threads.emplace_back([&, b] {
            for (int i = 0; i < 50; ++i) {
                // Board 0 writes 256, 264, and so on up to 648, and board 1 writes 768, 776, and
                // so on. The two ranges never overlap.
                const uint32_t width = 256 + 8 * static_cast<uint32_t>(i) + 512 * static_cast<uint32_t>(b);
                if (host().Fg_setParameterWithType(fg[b], kWidth, &width, 0, TypeUInt32) != 0) ++failures[b];
                uint32_t back = 0;
                host().Fg_getParameterWithType(fg[b], kWidth, &back, 0, TypeUInt32);
                if (back != width) ++failures[b];
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures[0], 0);
    EXPECT_EQ(failures[1], 0);
    // The last iteration, i = 49, leaves 256 + 392 = 648 on board 20 and 768 + 392 = 1160 on board
    // 21.
    EXPECT_EQ(getU32(fg[0], kWidth, 0), 256u + 8 * 49);
    EXPECT_EQ(getU32(fg[1], kWidth, 0), 768u + 8 * 49);
    // Port 0's width reaches Process0's buffer as decimal text.
    EXPECT_EQ(host().designValue(20, "Device1_Process0_Buffer_0_XLength"), std::to_string(256 + 8 * 49));
    EXPECT_EQ(host().designValue(21, "Device1_Process0_Buffer_0_XLength"), std::to_string(768 + 8 * 49));
}

}  // namespace
