// The debug interface of every applet, end to end through the stand-in host. The
// debug points are the design's own (its Debug_ metadata): a point of type
// "InjectMonitor" injects and monitors, one of type "Inject" only injects.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSuite.h"

namespace korv::test {
namespace {

// The applet parameter names these tests set and read. Each call takes a port, and the applet
// routes it to the debug point selected on that port.
constexpr const char* kDebugFile = "FG_DEBUGFILE";
constexpr const char* kDebugSource = "FG_DEBUGSOURCE";
constexpr const char* kDebugInEnable = "FG_DEBUGINENABLE";
constexpr const char* kDebugInsert = "FG_DEBUGINSERT";
constexpr const char* kDebugOutEnable = "FG_DEBUGOUTENABLE";
constexpr const char* kDebugSourceName = "FG_DEBUGSOURCENAME";
constexpr const char* kDebugOutXPos = "FG_DEBUGOUTXPOS";
constexpr const char* kDebugOutYPos = "FG_DEBUGOUTYPOS";
constexpr const char* kDebugOutPixel = "FG_DEBUGOUTPIXEL";
constexpr const char* kDebugWritePixel = "FG_DEBUGWRITEPIXEL";
constexpr const char* kDebugWriteFlag = "FG_DEBUGWRITEFLAG";
constexpr const char* kDebugReady = "FG_DEBUGREADY";
constexpr const char* kDebugSaveConfig = "FG_DEBUGSAVECONFIG";

// Turns an unsigned port or process number into the signed form processPrefix takes. Design names
// are this prefix plus a leaf.
std::string prefix(uint32_t process) { return processPrefix(static_cast<int32_t>(process)); }

// One logged set access, cut down to the name, value text and type, so tests can compare the
// writes they expect.
struct Write {
    std::string name;
    std::string value;
    int32_t type;
};

class Debug : public AppletTest {
protected:
    // Start-up accesses are cleared from the log so each test sees only its own. Both points are
    // then looked up by type in process 0's metadata, which replaces the field defaults below.
    void SetUp() override {
        AppletTest::SetUp();
        ASSERT_NE(open(), nullptr);
        host().simhost_clearLog();
        kMonitorPoint = pointOfType("InjectMonitor");
        kInjectPoint = pointOfType("Inject");
    }
    // The design's debug metadata of a process.
    std::string meta(uint32_t process, const std::string& leaf) const {
        // Reads the design file, not the host's live values. For example, meta(0, "Debug_Entries")
        // is the point count that start-up saw, even after a test changes the host's copy.
        return designFile().value(prefix(process) + leaf);
    }
    // std::stoul throws if the design's count is not a number.
    uint32_t entries(uint32_t process = 0) const { return static_cast<uint32_t>(std::stoul(meta(process, "Debug_Entries"))); }
    // Linear scan that returns the first point of the given type. If none matches, it records a
    // non-fatal failure and returns 0, so the test runs on with point 0.
    uint32_t pointOfType(const std::string& type) const {
        for (uint32_t i = 0; i < entries(); ++i)
            if (meta(0, "Debug_Type" + std::to_string(i)) == type) return i;
        ADD_FAILURE() << "the design lists no debug point of type " << type;
        return 0;
    }
    // The design path of a point: its parameters are "<path>_" + leaf.
    std::string path(uint32_t point, uint32_t process = 0) const {
        // For example, if Debug_Path2 held "X", the point's leaves would be "X_OperationMode" and
        // "X_DebugFile", each behind the process prefix.
        return meta(process, "Debug_Path" + std::to_string(point)) + "_";
    }
    std::string pointName(uint32_t point, uint32_t process) const {
        return meta(process, "Debug_Name" + std::to_string(point));
    }
    // The write-pixel range comes from port 0's node. It is 0 when that node is missing.
    uint64_t largestPixel() {
        const auto* n = node(0, kDebugWritePixel);
        return n ? n->uint64Limits.max : 0;
    }
    // Only casts the port for AppletTest::node.
    const wrapper::ParameterInfoNode* node(uint32_t port, const char* name) {
        return AppletTest::node(static_cast<int32_t>(port), name);
    }
    // A failing ASSERT here returns only from this helper, not from the calling test.
    void select(uint32_t point, uint32_t process) { ASSERT_EQ(setU32(kDebugSource, point, process), 0); }
    // Keeps only set accesses, in the order the host logged them.
    static std::vector<Write> writes() {
        std::vector<Write> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) out.push_back({e.name, e.value, e.type});
        return out;
    }
    // Overwritten by SetUp with the design's real indices.
    uint32_t kMonitorPoint = 0;
    uint32_t kInjectPoint = 1;
};

// --- Source selection --------------------------------------------------------------------

TEST_P(Debug, SourceSelectionSwitchesOutputAccessAndName) {
    // One selection attempt and the state that must hold after it, whether it was accepted or
    // refused.
    struct Step {
        uint32_t value;
        int32_t code;
        uint32_t source;  // FG_DEBUGSOURCE afterwards
        uint32_t access;  // of FG_DEBUGOUTENABLE afterwards
    };
    // Refused values (the entry count itself, and 0xffffffff) leave the previous point selected.
    // The output-enable access follows that point: 7 for the monitoring point, 1 for the
    // inject-only point.
    const Step steps[] = {
        {kInjectPoint, 0, kInjectPoint, 1},
        {entries(), err::OutOfRange, kInjectPoint, 1},
        {kMonitorPoint, 0, kMonitorPoint, 7},
        {0xffffffff, err::OutOfRange, kMonitorPoint, 7},
        {kInjectPoint, 0, kInjectPoint, 1},
    };
    // Every port runs the same sequence, so each ends with the inject point selected.
    for (uint32_t p : ports()) {
        for (const Step& s : steps) {
            // The log is cleared per step so writes() covers that step alone.
            host().simhost_clearLog();
            EXPECT_EQ(setU32(kDebugSource, s.value, p), s.code) << s.value;
            EXPECT_EQ(getU32(kDebugSource, p), s.source);
            EXPECT_EQ(node(p, "FG_DEBUGOUTENABLE")->access, s.access) << s.value;
            // The source name comes from the metadata of the port's own process for whichever
            // point stays selected.
            EXPECT_EQ(getText(kDebugSourceName, p), pointName(s.source, p));
            // Selecting a point writes nothing to the design.
            EXPECT_TRUE(writes().empty());
        }
    }
    // Each port switches its own node.
    select(kMonitorPoint, 0);
    // Port 0 now selects the monitoring point, while the last port still holds the inject point
    // from the final step.
    EXPECT_EQ(node(0, "FG_DEBUGOUTENABLE")->access, 7u);
    if (lastPort() != 0) {
        EXPECT_EQ(node(lastPort(), "FG_DEBUGOUTENABLE")->access, 1u);
    }
}

TEST_P(Debug, SourceIsBoundedByTheDesignsEntryCount) {
    // The host's live copy of the count that the cases below rewrite.
    const std::string entriesName = prefix(0) + "Debug_Entries";
    const std::string startCount = std::to_string(entries());
    // One more than the applet's stated maximum, which must be refused whatever the design says.
    const std::string beyond = std::to_string(facts().debug->maxEntries + 1);
    // Keeps entries() below 9, so the "9" case asks for an index that the host's count allows but
    // start-up never read.
    ASSERT_LT(entries(), 9u);
    struct Case {
        const char* count;  // the design's text now
        uint32_t value;
        int32_t code;
    };
    // With a host count of "1", only index 0 passes. Zero, empty, non-numeric and negative counts
    // refuse even index 0. Restoring the start count lets the last point through again.
    const Case cases[] = {
        {"1", 0, 0},
        {"1", 1, err::OutOfRange},
        {"0", 0, err::OutOfRange},
        {"", 0, err::OutOfRange},
        {"x", 0, err::OutOfRange},
        {"-1", 0, err::OutOfRange},
        {startCount.c_str(), entries() - 1, 0},
        // Points that start-up did not read cannot be selected.
        {"9", entries(), err::OutOfRange},
        {beyond.c_str(), 0, err::OutOfRange},
    };
    // Each case rewrites the host's count before the select, so the applet has to read the count
    // anew on every set.
    for (const Case& c : cases) {
        ASSERT_EQ(host().simhost_setDesignValue(0, entriesName.c_str(), c.count), 0);
        EXPECT_EQ(setU32(kDebugSource, c.value, 0), c.code) << "count '" << c.count << "' value " << c.value;
    }
    // An unreadable count is no entry at all.
    host().simhost_failAccess(entriesName.c_str(), SimAccessGet, -99, 1);
    EXPECT_EQ(setU32(kDebugSource, 0, 0), err::OutOfRange);
    // Every case after the accepted entries()-1 was refused, so that selection is still in place.
    EXPECT_EQ(getU32(kDebugSource, 0), entries() - 1);
}

TEST_P(Debug, OutputPixelLimitFollowsTheSelectedPoint) {
    // The stand-in host describes a u32 design parameter with the full 32-bit range.
    for (uint32_t p : ports()) {
        // The inject-only point has no monitor, so its output pixel range is 0.
        select(kInjectPoint, p);
        EXPECT_EQ(node(p, "FG_DEBUGOUTPIXEL")->uint32Limits.max, 0u);
        // A refused select must not change the range of the point still selected.
        EXPECT_EQ(setU32(kDebugSource, 5, p), err::OutOfRange);
        EXPECT_EQ(node(p, "FG_DEBUGOUTPIXEL")->uint32Limits.max, 0u);
        select(kMonitorPoint, p);
        // The monitoring point takes the full unsigned 32-bit maximum.
        EXPECT_EQ(node(p, "FG_DEBUGOUTPIXEL")->uint32Limits.max, 4294967295u);
    }
    // Port 0 keeps the monitoring point from the loop while the last port switches, so the limits
    // are held per port.
    if (lastPort() != 0) {
        select(kInjectPoint, lastPort());
        EXPECT_EQ(node(0, "FG_DEBUGOUTPIXEL")->uint32Limits.max, 4294967295u);
        EXPECT_EQ(node(lastPort(), "FG_DEBUGOUTPIXEL")->uint32Limits.max, 0u);
    }
}

// --- Input and output enable -------------------------------------------------------------

TEST_P(Debug, EnableBitsShareTheOperationMode) {
    // The operation mode keeps the input enable in bit 0 and the output enable in bit 1, as the
    // getter checks below show.
    struct Step {
        const char* parameter;
        uint32_t value;
        uint32_t written;  // operation mode after the set
    };
    // Trace: out 1 gives 2, in 1 gives 3, in 0 gives 2, out 0 gives 0, in 1 gives 1, out 1 gives
    // 3. Each set changes its own bit and keeps the other.
    const Step steps[] = {
        {kDebugOutEnable, 1, 2},
        {kDebugInEnable, 1, 3},
        {kDebugInEnable, 0, 2},
        {kDebugOutEnable, 0, 0},
        {kDebugInEnable, 1, 1},
        {kDebugOutEnable, 1, 3},
    };
    for (uint32_t p : ports()) {
        select(kMonitorPoint, p);
        // The full design name of the monitoring point's mode on this port's process.
        const std::string mode = prefix(p) + path(kMonitorPoint, p) + "OperationMode";
        for (const Step& s : steps) {
            host().simhost_clearLog();
            ASSERT_EQ(setU32(s.parameter, s.value, p), 0);
            const auto w = writes();
            // Each enable set is exactly one write of the whole mode value.
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(w[0].name, mode);
            EXPECT_EQ(w[0].value, std::to_string(s.written));
            EXPECT_EQ(w[0].type, TypeUInt32);
            // The write goes to the DMA channel of the port that was set.
            EXPECT_EQ(host().log(SimAccessSet)[0].dma, p);
            EXPECT_EQ(getU32(kDebugInEnable, p), s.written & 1u);
            EXPECT_EQ(getU32(kDebugOutEnable, p), s.written >> 1);
        }
        // Refused values write nothing.
        host().simhost_clearLog();
        // Only 0 and 1 are accepted. Anything else is refused before any write.
        EXPECT_EQ(setU32(kDebugInEnable, 2, p), err::OutOfRange);
        EXPECT_EQ(setU32(kDebugOutEnable, 2, p), err::OutOfRange);
        EXPECT_TRUE(writes().empty());
    }
}

// The enables are read from the design on each get, not from what the applet last wrote.
TEST_P(Debug, EnableGettersReadTheDesign) {
    const uint32_t p = lastPort();
    select(kMonitorPoint, p);
    const std::string mode = prefix(p) + path(kMonitorPoint, p) + "OperationMode";
    // A value of 7 gives input 1 and output 1, so bits above bit 1 are ignored.
    for (uint32_t value : {0u, 1u, 2u, 3u, 7u}) {
        ASSERT_EQ(host().simhost_setDesignValue(0, mode.c_str(), std::to_string(value).c_str()), 0);
        EXPECT_EQ(getU32(kDebugInEnable, p), value & 1u);
        EXPECT_EQ(getU32(kDebugOutEnable, p), (value >> 1) & 1u);
    }
}

// The inject-only point has no monitor, so the output side is skipped entirely.
TEST_P(Debug, PointWithoutMonitorAnswersZeroWithoutReading) {
    select(kInjectPoint, 0);
    host().simhost_clearLog();
    // The set succeeds but writes nothing.
    ASSERT_EQ(setU32(kDebugOutEnable, 1, 0), 0);
    EXPECT_TRUE(writes().empty());
    for (const char* name : {kDebugOutEnable, kDebugOutXPos, kDebugOutYPos, kDebugOutPixel})
        EXPECT_EQ(getU32(name, 0), 0u) << name;
    // The full log is empty, so the output getters answer 0 without any design read.
    EXPECT_TRUE(host().log().empty());
    // The input enable still reaches the point, with the output bit clear.
    ASSERT_EQ(setU32(kDebugInEnable, 1, 0), 0);
    const auto w = writes();
    ASSERT_EQ(w.size(), 1u);
    // The mode written is "1": the earlier output-enable set left no bit behind.
    EXPECT_EQ(w[0].name, prefix(0) + path(kInjectPoint) + "OperationMode");
    EXPECT_EQ(w[0].value, "1");
}

TEST_P(Debug, MonitorValuesAndReadyComeFromThePoint) {
    struct Case {
        const char* parameter;
        const char* leaf;
        const char* value;
    };
    // Each monitor getter maps to one leaf under the point path. 4000000000 still fits the
    // unsigned 32-bit getter.
    const Case cases[] = {
        {kDebugOutXPos, "XPosition", "17"},
        {kDebugOutYPos, "YPosition", "9"},
        {kDebugOutPixel, "PixelValue", "4000000000"},
        {kDebugReady, "Inject_ReadyForInjection", "0"},
    };
    for (uint32_t p : ports()) {
        select(kMonitorPoint, p);
        for (const Case& c : cases) {
            const std::string name = prefix(p) + path(kMonitorPoint, p) + c.leaf;
            // The value is placed before the log is cleared, so only the getter's own read is
            // counted.
            ASSERT_EQ(host().simhost_setDesignValue(0, name.c_str(), c.value), 0);
            host().simhost_clearLog();
            EXPECT_EQ(std::to_string(getU32(c.parameter, p)), c.value) << c.leaf;
            const auto reads = host().log(SimAccessGet);
            // One getter, one design read, on the port's DMA channel.
            ASSERT_EQ(reads.size(), 1u);
            EXPECT_EQ(std::string(reads[0].name), name);
            EXPECT_EQ(reads[0].dma, p);
        }
        // Ready is read for a point without a monitor too.
        select(kInjectPoint, p);
        // The inject-only point still answers ready from the design.
        EXPECT_EQ(getU32(kDebugReady, p), 1u);
    }
}

// --- Injection ---------------------------------------------------------------------------

TEST_P(Debug, InjectionWritesInOrder) {
    // Each port runs one insert, then two pixel-and-flag pairs. The pixel is first set to the
    // largest value its node allows.
    for (uint32_t p : ports()) {
        select(kInjectPoint, p);
        const std::string point = prefix(p) + path(kInjectPoint, p);
        const uint64_t largest = largestPixel();
        host().simhost_clearLog();
        ASSERT_EQ(setU32(kDebugInsert, 1, p), 0);
        ASSERT_EQ(setU64(kDebugWritePixel, largest, p), 0);
        ASSERT_EQ(setU32(kDebugWriteFlag, 0, p), 0);
        ASSERT_EQ(setU64(kDebugWritePixel, 5, p), 0);
        ASSERT_EQ(setU32(kDebugWriteFlag, 1, p), 0);
        const auto w = writes();
        // Five sets give five writes, in the same order and with no extra writes.
        ASSERT_EQ(w.size(), 5u);
        const Write expected[] = {
            {point + "Insert", "1", TypeUInt32},
            {point + "Inject_WritePixel", std::to_string(largest), TypeUInt64},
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
        EXPECT_EQ(all[0].kind, SimAccessGet);
        EXPECT_EQ(std::string(all[0].name), point + "OperationMode");
        // Every access, reads included, goes to this port's DMA channel.
        for (const SimLogEntry& e : all) EXPECT_EQ(e.dma, p);

        // The getters answer the last values set: 5 for the pixel and 1 for both the flag and the
        // insert.
        EXPECT_EQ(getU64(kDebugWritePixel, p), 5u);
        EXPECT_EQ(getU32(kDebugWriteFlag, p), 1u);
        EXPECT_EQ(getU32(kDebugInsert, p), 1u);
    }
}

// Port 0 first gets a known flag of 1 and pixel of 7, so refused sets can be shown to leave them
// unchanged.
TEST_P(Debug, InjectionRefusesValuesOutsideTheirSets) {
    select(kInjectPoint, 0);
    ASSERT_EQ(setU32(kDebugWriteFlag, 1, 0), 0);
    ASSERT_EQ(setU64(kDebugWritePixel, 7), 0);
    const uint64_t largest = largestPixel();
    // There must be room above the largest pixel for the largest + 1 case.
    ASSERT_LT(largest, ~0ull);
    host().simhost_clearLog();
    // Both a value just past the node's maximum and the all-ones value are refused.
    for (uint64_t v : {uint64_t{largest + 1}, ~uint64_t{0}}) EXPECT_EQ(setU64(kDebugWritePixel, v), err::OutOfRange) << v;
    EXPECT_EQ(setU32(kDebugWriteFlag, 2, 0), err::OutOfRange);
    // Only 1 is accepted for insert, so 0 and 2 are both refused.
    EXPECT_EQ(setU32(kDebugInsert, 0, 0), err::OutOfRange);
    EXPECT_EQ(setU32(kDebugInsert, 2, 0), err::OutOfRange);
    // Refusals touch the design not at all, not even with reads.
    EXPECT_TRUE(host().log().empty());
    EXPECT_EQ(getU64(kDebugWritePixel), 7u);
    EXPECT_EQ(getU32(kDebugWriteFlag, 0), 1u);
}

// The flag is 1 before the cases, so a failed write of 0 must leave 1 behind.
TEST_P(Debug, FailedPointAccessIsNotAvailableAndRestoresTheCache) {
    select(kInjectPoint, 0);
    ASSERT_EQ(setU32(kDebugWriteFlag, 1, 0), 0);
    const std::string point = prefix(0) + path(kInjectPoint);
    struct Case {
        std::string design;
        int32_t kind;
        const char* parameter;
        uint32_t value;
    };
    // Each case fails one design access. The third fails the read of the mode that the insert
    // makes before it writes, and the insert is refused because of it.
    const Case cases[] = {
        {point + "Inject_WriteFlag", SimAccessSet, kDebugWriteFlag, 0},
        {point + "Insert", SimAccessSet, kDebugInsert, 1},
        {point + "OperationMode", SimAccessGet, kDebugInsert, 1},  // the insert reads the input enable
        {point + "OperationMode", SimAccessSet, kDebugInEnable, 1},
    };
    for (const Case& c : cases) {
        // Fails the named access, makes the set report NotAvailable, then clears the failure with
        // zero arguments before the next case.
        host().simhost_failAccess(c.design.c_str(), c.kind, -4711, 1);
        EXPECT_EQ(setU32(c.parameter, c.value, 0), err::NotAvailable) << c.design;
        host().simhost_failAccess(c.design.c_str(), 0, 0, 0);
    }
    // The failed flag write to 0 did not stick in the applet's cached value.
    EXPECT_EQ(getU32(kDebugWriteFlag, 0), 1u);
    // Getters too.
    host().simhost_failAccess((point + "Inject_ReadyForInjection").c_str(), SimAccessGet, -4711, 1);
    uint32_t value = 0;
    // The host entry point is called directly so its return code can be checked.
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kDebugReady), &value, 0, TypeUInt32), err::NotAvailable);
}

// --- Debug file --------------------------------------------------------------------------

TEST_P(Debug, DebugFileGoesToThePointAndIsReadBackFromIt) {
    // On each port the file name goes to the monitoring point's own DebugFile leaf as text.
    for (uint32_t p : ports()) {
        select(kMonitorPoint, p);
        const std::string design = prefix(p) + path(kMonitorPoint, p) + "DebugFile";
        host().simhost_clearLog();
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
        // The handout form gives an allocated string, which is handed back through the matching
        // free call.
        char* handed = nullptr;
        ASSERT_EQ(host().Fg_getParameterWithType(fg, id(kDebugFile), &handed, p, TypeStringHandout), 0);
        EXPECT_STREQ(handed, "other.raw");
        EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, id(kDebugFile), handed, p, TypeStringHandout), 0);
        // The other point has its own file.
        select(kInjectPoint, p);
        ASSERT_EQ(setText(kDebugFile, "in.raw", p), 0);
        EXPECT_EQ(host().designValue(0, prefix(p) + path(kInjectPoint, p) + "DebugFile"), "in.raw");
        EXPECT_EQ(host().designValue(0, design), "other.raw");
    }
}

TEST_P(Debug, DebugFileTextsStayWithin255Characters) {
    select(kInjectPoint, 0);
    const std::string design = prefix(0) + path(kInjectPoint) + "DebugFile";
    // 255 characters are accepted and written to the design unchanged.
    EXPECT_EQ(setText(kDebugFile, std::string(255, 'f'), 0), 0);
    EXPECT_EQ(host().designValue(0, design), std::string(255, 'f'));
    host().simhost_clearLog();
    // 256 characters are refused with no write.
    EXPECT_EQ(setText(kDebugFile, std::string(256, 'g'), 0), err::OutOfRange);
    EXPECT_TRUE(writes().empty());
    // A longer design text is cut for the caller's buffer.
    ASSERT_EQ(host().simhost_setDesignValue(0, design.c_str(), std::string(400, 'h').c_str()), 0);
    EXPECT_EQ(getText(kDebugFile, 0), std::string(255, 'h'));
}

// --- Save configuration ------------------------------------------------------------------

TEST_P(Debug, SaveConfigWritesTheHostsFile) {
    const uint32_t p = lastPort();
    // The file lives in a temporary path and is removed at the end of the test.
    const std::string file = tempPath("debug-save") + ".mcf";
    ASSERT_EQ(setText(kDebugSaveConfig, file, p), 0);
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    in.close();  // an open file cannot be removed everywhere
    // The saved configuration holds the saving port's entry count.
    EXPECT_NE(content.str().find(prefix(p) + "Debug_Entries="), std::string::npos);
    EXPECT_EQ(getText(kDebugSaveConfig, p), file);
    // Only the port that saved reports a path. The other ports answer empty.
    for (uint32_t other : ports())
        if (other != p) {
            EXPECT_EQ(getText(kDebugSaveConfig, other), "");
        }
    char* handed = nullptr;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, id(kDebugSaveConfig), &handed, p, TypeStringHandout), 0);
    EXPECT_EQ(std::string(handed), file);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, id(kDebugSaveConfig), handed, p, TypeStringHandout), 0);
    std::filesystem::remove(file);
}

TEST_P(Debug, SaveConfigReportsAFileThatCannotBeWritten) {
    // A file saved with success first, so the failed save can be shown to keep this path.
    const std::string good = tempPath("debug-save-good") + ".mcf";
    ASSERT_EQ(setText(kDebugSaveConfig, good, 0), 0);
    const std::string bad = tempPath("no-such-dir") + "/x.mcf";
    // A directory that does not exist makes the save fail with FileAccess.
    EXPECT_EQ(setText(kDebugSaveConfig, bad, 0), err::FileAccess);
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_EQ(getText(kDebugSaveConfig, 0), good);
    std::filesystem::remove(good);
}

TEST_P(Debug, SaveConfigWithoutTheHostsSaveFunction) {
    // The applet is closed before the host function is hidden and reopened after, so the new open
    // sees a host without Fg_saveConfig.
    close();
    ASSERT_EQ(host().simhost_hideFunction("Fg_saveConfig", 1), 0);
    ASSERT_NE(open(), nullptr);
    const std::string file = tempPath("debug-save-missing") + ".mcf";
    // Without the function the save is refused, no file appears and no path is kept.
    EXPECT_EQ(setText(kDebugSaveConfig, file, 0), err::HostFunctionMissing);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(getText(kDebugSaveConfig, 0), "");
}

TEST_P(Debug, ReadOnlyDebugParametersRefuseSet) {
    // Each of these parameters is read-only, so a set answers HostFunctionMissing.
    for (const char* name : {kDebugSourceName, kDebugOutXPos, kDebugOutYPos, kDebugOutPixel, kDebugReady})
        EXPECT_EQ(setInt(name, 1), err::HostFunctionMissing) << name;
    // The log was last cleared in SetUp, so no refused set wrote anything.
    EXPECT_TRUE(writes().empty());
}

// Runs the Debug tests for each applet whose facts are selected by the debug member.
KORV_APPLET_SUITE(Debug, appletsWith(&AppletFacts::debug));

}  // namespace
}  // namespace korv::test
