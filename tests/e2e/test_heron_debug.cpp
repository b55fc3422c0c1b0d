// heron's debug interface, end to end through the stand-in host. The design lists two
// debug points per process: 0 "DebugOutput" (injection and monitoring) and 1
// "DebugInput" (injection only).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace err = korv::err;
namespace test = korv::test;
using korv::TypeInt32;
using korv::TypeStringHandout;
using korv::TypeText;
using korv::TypeUInt32;
using korv::TypeUInt64;
using test::host;

namespace {

constexpr int32_t kDebugFile = 900000;
constexpr int32_t kDebugSource = 900001;
constexpr int32_t kDebugInEnable = 900002;
constexpr int32_t kDebugInsert = 900003;
constexpr int32_t kDebugOutEnable = 900004;
constexpr int32_t kDebugSourceName = 900006;
constexpr int32_t kDebugOutXPos = 900007;
constexpr int32_t kDebugOutYPos = 900008;
constexpr int32_t kDebugOutPixel = 900009;
constexpr int32_t kDebugWritePixel = 900010;
constexpr int32_t kDebugWriteFlag = 900011;
constexpr int32_t kDebugReady = 900012;
constexpr int32_t kDebugSaveConfig = 900013;

constexpr uint32_t kMonitorPoint = 0;  // DebugOutput
constexpr uint32_t kInjectPoint = 1;   // DebugInput

// Builds the design name prefix for one process, so prefix(1) is "Device1_Process1_". The tests
// pass the port number as the process.
std::string prefix(uint32_t process) { return "Device1_Process" + std::to_string(process) + "_"; }

// One logged design write, with its value as text and its value type.
struct Write {
    std::string name;
    std::string value;
    int32_t type;
};

// Each test opens board 0 with flag 1, so start-up does not write the defaults. It then empties
// the log so that only the test's own accesses are checked.
class HeronDebug : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        open();
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        // Switches are reset after the grabber is freed as well, so a failure or hidden function a
        // test set up does not reach the next test.
        host().simhost_clearSwitches();
    }
    void open() {
        // Also used to reopen the grabber after a test changes the host's switches.
        fg = host().Fg_InitEx("heron", 0, 1);
        ASSERT_NE(fg, nullptr);
        host().simhost_clearLog();
    }
    // Returns the status code instead of asserting, so tests can expect refusals.
    int32_t setU32(int32_t id, uint32_t value, uint32_t dma) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeUInt32);
    }
    int32_t setText(int32_t id, const std::string& text, uint32_t dma) {
        return host().Fg_setParameterWithType(fg, id, text.c_str(), dma, TypeText);
    }
    uint32_t getU32(int32_t id, uint32_t dma) {
        // Preset to a nonzero value so that a getter reporting success without writing cannot pass
        // a check for 0.
        uint32_t value = 0xdeadbeef;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, TypeUInt32), 0) << "id " << id;
        return value;
    }
    std::string getText(int32_t id, uint32_t dma) {
        char buffer[512];
        // The buffer is filled with 'x' so the check on its last byte shows the getter wrote no
        // further than 511 bytes. strnlen keeps the result within the buffer even if no terminator
        // was written.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, buffer, dma, TypeText), 0) << "id " << id;
        EXPECT_EQ(buffer[511], 'x');
        return std::string(buffer, strnlen(buffer, sizeof buffer));
    }
    // Looks up a parameter's info node by name in the port's parameter list. A missing name is
    // recorded and nullptr is returned.
    const korv::wrapper::ParameterInfoNode* node(uint32_t port, const char* name) {
        const auto* found = test::findNode(host().Fg_getParameterInfo(fg, static_cast<int32_t>(port)), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Selecting a debug point is asserted, because every later step depends on it.
    void select(uint32_t point, uint32_t process) { ASSERT_EQ(setU32(kDebugSource, point, process), 0); }
    // Keeps only set accesses and leaves reads out.
    static std::vector<Write> writes() {
        std::vector<Write> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) out.push_back({e.name, e.value, e.type});
        return out;
    }
    Fg_Struct* fg = nullptr;
};

// --- Source selection --------------------------------------------------------------------

TEST_F(HeronDebug, SourceSelectionSwitchesOutputAccessAndName) {
    // Each step sets the source, then checks the resulting source, the access value of
    // FG_DEBUGOUTENABLE and the source name.
    struct Step {
        uint32_t value;
        int32_t code;
        uint32_t source;  // FG_DEBUGSOURCE afterwards
        uint32_t access;  // of FG_DEBUGOUTENABLE afterwards
        const char* name;
    };
    // Refused values, here 2 and 0xffffffff, leave the previous point, its access value and its
    // name in place.
    const Step steps[] = {
        {kInjectPoint, 0, 1, 1, "Camera Input"},
        {2, err::OutOfRange, 1, 1, "Camera Input"},
        {kMonitorPoint, 0, 0, 7, "Output Monitor"},
        {0xffffffff, err::OutOfRange, 0, 7, "Output Monitor"},
        {kInjectPoint, 0, 1, 1, "Camera Input"},
    };
    for (uint32_t p : {0u, 1u}) {
        // Port 0 names begin with "Cam A " and port 1 names with "Cam B ".
        const std::string camera = p == 0 ? "Cam A " : "Cam B ";
        for (const Step& s : steps) {
            host().simhost_clearLog();
            EXPECT_EQ(setU32(kDebugSource, s.value, p), s.code) << s.value;
            EXPECT_EQ(getU32(kDebugSource, p), s.source);
            EXPECT_EQ(node(p, "FG_DEBUGOUTENABLE")->access, s.access) << s.value;
            EXPECT_EQ(getText(kDebugSourceName, p), camera + s.name);
            // Selecting a point writes nothing to the design.
            EXPECT_TRUE(writes().empty());
        }
    }
    // Each port switches its own node.
    select(kMonitorPoint, 0);
    // After the monitor is selected on port 0 only, port 1 still shows the access value of its
    // input point, which the loop selected last.
    EXPECT_EQ(node(0, "FG_DEBUGOUTENABLE")->access, 7u);
    EXPECT_EQ(node(1, "FG_DEBUGOUTENABLE")->access, 1u);
}

// Debug_Entries is rewritten as text before each set, to show how the count bounds the source
// value.
TEST_F(HeronDebug, SourceIsBoundedByTheDesignsEntryCount) {
    const std::string entries = prefix(0) + "Debug_Entries";
    struct Case {
        const char* count;  // the design's text now
        uint32_t value;
        int32_t code;
    };
    // A count of 1 admits only point 0. Counts of 0, empty, non-numeric or negative admit none. A
    // count of 2 admits point 1.
    const Case cases[] = {
        {"1", 0, 0},
        {"1", 1, err::OutOfRange},
        {"0", 0, err::OutOfRange},
        {"", 0, err::OutOfRange},
        {"x", 0, err::OutOfRange},
        {"-1", 0, err::OutOfRange},
        {"2", 1, 0},
        // Points that start-up did not read cannot be selected.
        {"9", 2, err::OutOfRange},
        {"17", 0, err::OutOfRange},
    };
    for (const Case& c : cases) {
        // Written on board 0, the board the fixture opened.
        ASSERT_EQ(host().simhost_setDesignValue(0, entries.c_str(), c.count), 0);
        EXPECT_EQ(setU32(kDebugSource, c.value, 0), c.code) << "count '" << c.count << "' value " << c.value;
    }
    // An unreadable count is no entry at all.
    host().simhost_failAccess(entries.c_str(), SimAccessGet, -99, 1);
    // With the count read failing, even point 0 is refused.
    EXPECT_EQ(setU32(kDebugSource, 0, 0), err::OutOfRange);
    // The source is still 1 from the last accepted case, count "2" with value 1, because every
    // later set was refused.
    EXPECT_EQ(getU32(kDebugSource, 0), 1u);
}

// Checks that FG_DEBUGOUTPIXEL's maximum is 0 while the input point is selected and the full range
// while the monitor point is selected.
TEST_F(HeronDebug, OutputPixelLimitFollowsTheSelectedPoint) {
    // The stand-in host describes a u32 design parameter with the full 32-bit range.
    for (uint32_t p : {0u, 1u}) {
        select(kInjectPoint, p);
        EXPECT_EQ(node(p, "FG_DEBUGOUTPIXEL")->uint32Limits.max, 0u);
        // A refused selection keeps the limit of the current point.
        EXPECT_EQ(setU32(kDebugSource, 5, p), err::OutOfRange);
        EXPECT_EQ(node(p, "FG_DEBUGOUTPIXEL")->uint32Limits.max, 0u);
        select(kMonitorPoint, p);
        EXPECT_EQ(node(p, "FG_DEBUGOUTPIXEL")->uint32Limits.max, 4294967295u);
    }
    select(kInjectPoint, 1);
    // Selecting on port 1 does not change port 0's limit, which still reflects the monitor
    // selected in the loop.
    EXPECT_EQ(node(0, "FG_DEBUGOUTPIXEL")->uint32Limits.max, 4294967295u);
    EXPECT_EQ(node(1, "FG_DEBUGOUTPIXEL")->uint32Limits.max, 0u);
}

// --- Input and output enable -------------------------------------------------------------

TEST_F(HeronDebug, EnableBitsShareTheOperationMode) {
    // Both enables write the whole operation mode, bit 0 for input and bit 1 for output, and keep
    // the other bit as it was.
    struct Step {
        int32_t id;
        uint32_t value;
        uint32_t written;  // operation mode after the set
    };
    // Traced from 0: output on gives 2, input on gives 3, input off gives 2, output off gives 0,
    // input on gives 1, output on gives 3.
    const Step steps[] = {
        {kDebugOutEnable, 1, 2},
        {kDebugInEnable, 1, 3},
        {kDebugInEnable, 0, 2},
        {kDebugOutEnable, 0, 0},
        {kDebugInEnable, 1, 1},
        {kDebugOutEnable, 1, 3},
    };
    for (uint32_t p : {0u, 1u}) {
        select(kMonitorPoint, p);
        const std::string mode = prefix(p) + "DebugOutput_OperationMode";
        for (const Step& s : steps) {
            host().simhost_clearLog();
            ASSERT_EQ(setU32(s.id, s.value, p), 0);
            const auto w = writes();
            // Each set writes the operation mode exactly once, as a 32-bit unsigned value.
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(w[0].name, mode);
            EXPECT_EQ(w[0].value, std::to_string(s.written));
            EXPECT_EQ(w[0].type, TypeUInt32);
            // The write goes out on the port's own dma.
            EXPECT_EQ(host().log(SimAccessSet)[0].dma, p);
            // The getters split the mode back into its two bits.
            EXPECT_EQ(getU32(kDebugInEnable, p), s.written & 1u);
            EXPECT_EQ(getU32(kDebugOutEnable, p), s.written >> 1);
        }
        // Refused values write nothing.
        host().simhost_clearLog();
        // Only 0 and 1 are accepted for either enable.
        EXPECT_EQ(setU32(kDebugInEnable, 2, p), err::OutOfRange);
        EXPECT_EQ(setU32(kDebugOutEnable, 2, p), err::OutOfRange);
        EXPECT_TRUE(writes().empty());
    }
}

// The enable getters decode whatever the design holds now.
TEST_F(HeronDebug, EnableGettersReadTheDesign) {
    select(kMonitorPoint, 1);
    const std::string mode = prefix(1) + "DebugOutput_OperationMode";
    // 7 shows that higher bits are ignored: input reads 1 and output reads (7 >> 1) & 1 = 1.
    for (uint32_t value : {0u, 1u, 2u, 3u, 7u}) {
        ASSERT_EQ(host().simhost_setDesignValue(0, mode.c_str(), std::to_string(value).c_str()), 0);
        EXPECT_EQ(getU32(kDebugInEnable, 1), value & 1u);
        EXPECT_EQ(getU32(kDebugOutEnable, 1), (value >> 1) & 1u);
    }
}

// With the input point selected, the output enable and monitor values are answered without
// touching the design.
TEST_F(HeronDebug, PointWithoutMonitorAnswersZeroWithoutReading) {
    select(kInjectPoint, 0);
    host().simhost_clearLog();
    // Setting the output enable succeeds but writes nothing.
    ASSERT_EQ(setU32(kDebugOutEnable, 1, 0), 0);
    EXPECT_TRUE(writes().empty());
    for (int32_t id : {kDebugOutEnable, kDebugOutXPos, kDebugOutYPos, kDebugOutPixel}) EXPECT_EQ(getU32(id, 0), 0u);
    // The whole log, reads included, stays empty.
    EXPECT_TRUE(host().log().empty());
    // The input enable still reaches the point, with the output bit clear.
    ASSERT_EQ(setU32(kDebugInEnable, 1, 0), 0);
    const auto w = writes();
    ASSERT_EQ(w.size(), 1u);
    // The mode goes to DebugInput, and the value 1 carries the input bit alone.
    EXPECT_EQ(w[0].name, prefix(0) + "DebugInput_OperationMode");
    EXPECT_EQ(w[0].value, "1");
}

// Each monitor value and the ready flag is read straight from the selected point's design value,
// once per get.
TEST_F(HeronDebug, MonitorValuesAndReadyComeFromThePoint) {
    struct Case {
        int32_t id;
        const char* suffix;
        const char* value;
    };
    // 4000000000 lies above the signed 32-bit maximum, showing that the full unsigned range passes
    // through.
    const Case cases[] = {
        {kDebugOutXPos, "DebugOutput_XPosition", "17"},
        {kDebugOutYPos, "DebugOutput_YPosition", "9"},
        {kDebugOutPixel, "DebugOutput_PixelValue", "4000000000"},
        {kDebugReady, "DebugOutput_Inject_ReadyForInjection", "0"},
    };
    for (uint32_t p : {0u, 1u}) {
        select(kMonitorPoint, p);
        for (const Case& c : cases) {
            ASSERT_EQ(host().simhost_setDesignValue(0, (prefix(p) + c.suffix).c_str(), c.value), 0);
            host().simhost_clearLog();
            EXPECT_EQ(std::to_string(getU32(c.id, p)), c.value) << c.suffix;
            const auto reads = host().log(SimAccessGet);
            // Exactly one design read per get, on the port's dma.
            ASSERT_EQ(reads.size(), 1u);
            EXPECT_EQ(std::string(reads[0].name), prefix(p) + c.suffix);
            EXPECT_EQ(reads[0].dma, p);
        }
        // Ready is read for a point without a monitor too.
        select(kInjectPoint, p);
        // The output point's ready was just set to 0, so reading 1 here shows the value comes from
        // the input point.
        EXPECT_EQ(getU32(kDebugReady, p), 1u);
    }
}

// --- Injection ---------------------------------------------------------------------------

TEST_F(HeronDebug, InjectionWritesInOrder) {
    // Sets insert, then alternates pixel and flag writes, and checks that the design saw them in
    // that order under the DebugInput names.
    for (uint32_t p : {0u, 1u}) {
        select(kInjectPoint, p);
        const std::string point = prefix(p) + "DebugInput_";
        host().simhost_clearLog();
        uint64_t pixel = 144115188075855871ull;  // the largest, 2^57 - 1
        ASSERT_EQ(setU32(kDebugInsert, 1, p), 0);
        // The pixel goes out as a 64-bit value. The first one is the largest accepted.
        ASSERT_EQ(host().Fg_setParameterWithType(fg, kDebugWritePixel, &pixel, p, TypeUInt64), 0);
        ASSERT_EQ(setU32(kDebugWriteFlag, 0, p), 0);
        pixel = 5;
        ASSERT_EQ(host().Fg_setParameterWithType(fg, kDebugWritePixel, &pixel, p, TypeUInt64), 0);
        ASSERT_EQ(setU32(kDebugWriteFlag, 1, p), 0);
        const auto w = writes();
        // Five writes, one per set, in call order.
        ASSERT_EQ(w.size(), 5u);
        const Write expected[] = {
            {point + "Insert", "1", TypeUInt32},
            {point + "Inject_WritePixel", "144115188075855871", TypeUInt64},
            {point + "Inject_WriteFlag", "0", TypeUInt32},
            {point + "Inject_WritePixel", "5", TypeUInt64},
            {point + "Inject_WriteFlag", "1", TypeUInt32},
        };
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].name, expected[i].name) << i;
            EXPECT_EQ(w[i].value, expected[i].value) << i;
            EXPECT_EQ(w[i].type, expected[i].type) << i;
        }
        // The insert reads the input enable before it writes.
        const auto all = host().log();
        ASSERT_GE(all.size(), 2u);
        // The first access is the read of DebugInput's operation mode, made before the insert
        // writes.
        EXPECT_EQ(all[0].kind, SimAccessGet);
        EXPECT_EQ(std::string(all[0].name), point + "OperationMode");
        for (const SimLogEntry& e : all) EXPECT_EQ(e.dma, p);

        // The getters answer the last values set: pixel 5, flag 1 and insert 1.
        uint64_t back = 0;
        ASSERT_EQ(host().Fg_getParameterWithType(fg, kDebugWritePixel, &back, p, TypeUInt64), 0);
        EXPECT_EQ(back, 5u);
        EXPECT_EQ(getU32(kDebugWriteFlag, p), 1u);
        EXPECT_EQ(getU32(kDebugInsert, p), 1u);
    }
}

// Out-of-set values are refused before any design access and leave the cached values as they were.
TEST_F(HeronDebug, InjectionRefusesValuesOutsideTheirSets) {
    select(kInjectPoint, 0);
    ASSERT_EQ(setU32(kDebugWriteFlag, 1, 0), 0);
    uint64_t pixel = 7;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, kDebugWritePixel, &pixel, 0, TypeUInt64), 0);
    host().simhost_clearLog();
    // 2^57 is one above the largest pixel, and all ones is far beyond it.
    const uint64_t tooLarge[] = {144115188075855872ull, ~0ull};
    for (uint64_t v : tooLarge)
        EXPECT_EQ(host().Fg_setParameterWithType(fg, kDebugWritePixel, &v, 0, TypeUInt64), err::OutOfRange) << v;
    EXPECT_EQ(setU32(kDebugWriteFlag, 2, 0), err::OutOfRange);
    // Insert accepts only 1.
    EXPECT_EQ(setU32(kDebugInsert, 0, 0), err::OutOfRange);
    EXPECT_EQ(setU32(kDebugInsert, 2, 0), err::OutOfRange);
    // Neither reads nor writes reach the design.
    EXPECT_TRUE(host().log().empty());
    uint64_t back = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kDebugWritePixel, &back, 0, TypeUInt64), 0);
    // The pixel and flag still hold the 7 and 1 set before the refusals.
    EXPECT_EQ(back, 7u);
    EXPECT_EQ(getU32(kDebugWriteFlag, 0), 1u);
}

// A failing design access makes the set fail with NotAvailable, and the cached value goes back to
// what it was before.
TEST_F(HeronDebug, FailedPointAccessIsNotAvailableAndRestoresTheCache) {
    select(kInjectPoint, 0);
    ASSERT_EQ(setU32(kDebugWriteFlag, 1, 0), 0);
    const std::string point = prefix(0) + "DebugInput_";
    struct Case {
        std::string design;
        int32_t kind;
        int32_t id;
        uint32_t value;
    };
    const Case cases[] = {
        {point + "Inject_WriteFlag", SimAccessSet, kDebugWriteFlag, 0},
        {point + "Insert", SimAccessSet, kDebugInsert, 1},
        {point + "OperationMode", SimAccessGet, kDebugInsert, 1},  // the insert reads the input enable
        {point + "OperationMode", SimAccessSet, kDebugInEnable, 1},
    };
    for (const Case& c : cases) {
        host().simhost_failAccess(c.design.c_str(), c.kind, -4711, 1);
        EXPECT_EQ(setU32(c.id, c.value, 0), err::NotAvailable) << c.design;
        // The injected failure is removed with zeros before the next case, so each case fails only
        // its own access.
        host().simhost_failAccess(c.design.c_str(), 0, 0, 0);
    }
    // The flag write of 0 failed, so the cache went back to the 1 set at the start.
    EXPECT_EQ(getU32(kDebugWriteFlag, 0), 1u);
    // Getters too.
    host().simhost_failAccess((point + "Inject_ReadyForInjection").c_str(), SimAccessGet, -4711, 1);
    uint32_t value = 0;
    // A failed read of the ready flag makes the getter return NotAvailable as well.
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kDebugReady, &value, 0, TypeUInt32), err::NotAvailable);
}

// --- Debug file --------------------------------------------------------------------------

TEST_F(HeronDebug, DebugFileGoesToThePointAndIsReadBackFromIt) {
    // The debug file is written to and read from the selected point's DebugFile value, and each
    // point keeps its own.
    for (uint32_t p : {0u, 1u}) {
        select(kMonitorPoint, p);
        const std::string design = prefix(p) + "DebugOutput_DebugFile";
        host().simhost_clearLog();
        // One text-typed write to DebugOutput_DebugFile.
        ASSERT_EQ(setText(kDebugFile, "frames/capture.raw", p), 0);
        const auto w = writes();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].name, design);
        EXPECT_EQ(w[0].value, "frames/capture.raw");
        EXPECT_EQ(w[0].type, TypeText);
        EXPECT_EQ(getText(kDebugFile, p), "frames/capture.raw");
        // The getter answers what the design holds now.
        ASSERT_EQ(host().simhost_setDesignValue(0, design.c_str(), "other.raw"), 0);
        EXPECT_EQ(getText(kDebugFile, p), "other.raw");
        // A handed-out string must be given back through Fg_freeParameterStringWithType.
        char* handed = nullptr;
        ASSERT_EQ(host().Fg_getParameterWithType(fg, kDebugFile, &handed, p, TypeStringHandout), 0);
        EXPECT_STREQ(handed, "other.raw");
        EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kDebugFile, handed, p, TypeStringHandout), 0);
        // The other point has its own file.
        select(kInjectPoint, p);
        ASSERT_EQ(setText(kDebugFile, "in.raw", p), 0);
        EXPECT_EQ(host().designValue(0, prefix(p) + "DebugInput_DebugFile"), "in.raw");
        // Setting the input point's file leaves the output point's file unchanged.
        EXPECT_EQ(host().designValue(0, design), "other.raw");
    }
}

// 255 characters is the longest debug file name accepted.
TEST_F(HeronDebug, DebugFileTextsStayWithin255Characters) {
    select(kInjectPoint, 0);
    const std::string design = prefix(0) + "DebugInput_DebugFile";
    EXPECT_EQ(setText(kDebugFile, std::string(255, 'f'), 0), 0);
    EXPECT_EQ(host().designValue(0, design), std::string(255, 'f'));
    host().simhost_clearLog();
    // 256 characters are refused, with no design write.
    EXPECT_EQ(setText(kDebugFile, std::string(256, 'g'), 0), err::OutOfRange);
    EXPECT_TRUE(writes().empty());
    // A longer design text is cut for the caller's buffer.
    ASSERT_EQ(host().simhost_setDesignValue(0, design.c_str(), std::string(400, 'h').c_str()), 0);
    // The 400-character design text comes back as 255 characters, and getText's sentinel check
    // shows nothing was written beyond its buffer.
    EXPECT_EQ(getText(kDebugFile, 0), std::string(255, 'h'));
}

// --- Save configuration ------------------------------------------------------------------

TEST_F(HeronDebug, SaveConfigWritesTheHostsFile) {
    // Setting kDebugSaveConfig on port 1 makes the host save the configuration to that path, and
    // the path is kept per port.
    const std::string path = test::tempPath("debug-save") + ".mcf";
    ASSERT_EQ(setText(kDebugSaveConfig, path, 1), 0);
    ASSERT_TRUE(std::filesystem::exists(path));
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    in.close();  // an open file cannot be removed everywhere
    // The file carries the design's Debug_Entries value for Process1.
    EXPECT_NE(content.str().find("Device1_Process1_Debug_Entries="), std::string::npos);
    EXPECT_EQ(getText(kDebugSaveConfig, 1), path);
    // Port 0 was never set, so its path reads empty.
    EXPECT_EQ(getText(kDebugSaveConfig, 0), "");
    char* handed = nullptr;
    // The handed-out copy is freed through the matching free call.
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kDebugSaveConfig, &handed, 1, TypeStringHandout), 0);
    EXPECT_EQ(std::string(handed), path);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kDebugSaveConfig, handed, 1, TypeStringHandout), 0);
    std::filesystem::remove(path);
}

// A path in a directory that does not exist fails with FileAccess, creates nothing and leaves the
// earlier saved path as the answer.
TEST_F(HeronDebug, SaveConfigReportsAFileThatCannotBeWritten) {
    const std::string good = test::tempPath("debug-save-good") + ".mcf";
    ASSERT_EQ(setText(kDebugSaveConfig, good, 0), 0);
    const std::string bad = test::tempPath("no-such-dir") + "/x.mcf";
    EXPECT_EQ(setText(kDebugSaveConfig, bad, 0), err::FileAccess);
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_EQ(getText(kDebugSaveConfig, 0), good);
    std::filesystem::remove(good);
}

TEST_F(HeronDebug, SaveConfigWithoutTheHostsSaveFunction) {
    // The grabber is freed and reopened after hiding, so the hide is in effect from the applet's
    // start.
    host().Fg_FreeGrabber(fg);
    fg = nullptr;
    ASSERT_EQ(host().simhost_hideFunction("Fg_saveConfig", 1), 0);
    open();
    const std::string path = test::tempPath("debug-save-missing") + ".mcf";
    // Without the host's save function, the set fails with HostFunctionMissing and no file is
    // written.
    EXPECT_EQ(setText(kDebugSaveConfig, path, 0), err::HostFunctionMissing);
    EXPECT_FALSE(std::filesystem::exists(path));
    // The path stays empty after the failed save.
    EXPECT_EQ(getText(kDebugSaveConfig, 0), "");
}

// Setting any of these read-only ids fails with HostFunctionMissing and writes nothing to the
// design.
TEST_F(HeronDebug, ReadOnlyDebugParametersRefuseSet) {
    for (int32_t id : {kDebugSourceName, kDebugOutXPos, kDebugOutYPos, kDebugOutPixel, kDebugReady}) {
        uint32_t value = 1;
        EXPECT_EQ(host().Fg_setParameterWithType(fg, id, &value, 0, TypeInt32), err::HostFunctionMissing) << id;
    }
    EXPECT_TRUE(writes().empty());
}

}  // namespace
