// The stand-in host's access log, seen through a slave handle on a small design: the
// text of an entry as the access left the value, a ring that keeps the latest entries
// and counts the ones that fell out, and recording that tests switch off and on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DesignRuntime.h"
#include "ErrorCodes.h"
#include "FieldParameter.h"
#include "HostApi.h"
#include "ValueTypes.h"
#include "platform/Platform.h"

namespace {

using korv::test::host;
namespace err = korv::err;

// Every entry in the first test is checked to carry this board number, because the slave handle is
// opened on this board's handle.
constexpr uint32_t kBoard = 7;

// Design text loaded from memory, one parameter per line. Each line gives the parameter's name,
// value type, access and start value. The tests depend on three of these: Fixed is the only line
// marked ro, so its start value 9 is what the refused write logs; Table is declared table:8, so
// the run [2..6) fits it; Unsigned starts at 7 and is overwritten before any check.
const char* const kDesign =
    "design logged\n"
    "param Unsigned u32 rw 7\n"
    "param Signed i32 rw -3\n"
    "param Wide u64 rw 0\n"
    "param Real double rw 0.1\n"
    "param Words text rw start\n"
    "param Table table:8 rw 5\n"
    "param Fixed u32 ro 9\n";

// A slave handle on the design above, as an applet opens one.
class AccessLog : public ::testing::Test {
protected:
    // The library is a function-local static, so it is loaded once and kept for every test in the
    // process, while each test loads and releases its own design.
    void SetUp() override {
        static korv::platform::DynamicLibrary bitrun(
            std::string(KORV_BIN_DIR) + "/" + korv::platform::sharedLibraryFileName("bitrun"), false, true);
        // Both entry points are looked up by name and cast to the declared function types. A
        // missing symbol fails the test before anything is opened, so TearDown never calls a null
        // release.
        auto loadMemory = reinterpret_cast<decltype(&bitrun_loadMemory)>(bitrun.symbol("bitrun_loadMemory"));
        ASSERT_NE(loadMemory, nullptr);
        release = reinterpret_cast<decltype(&bitrun_release)>(bitrun.symbol("bitrun_release"));
        ASSERT_NE(release, nullptr);
        // The length comes from strlen, so the loader gets the text without its terminating zero.
        design = loadMemory(kDesign, std::strlen(kDesign), 1);
        ASSERT_NE(design, nullptr);
        using InitFn = Fg_Struct* (*)(const char*, void*, void*, uint32_t);
        // The slave-aware init is taken straight from the host library, because it needs the
        // design pointer and no wrapper on host() offers that.
        auto init = reinterpret_cast<InitFn>(host().library->symbol("Fg_InitHandleSlaveAware"));
        ASSERT_NE(init, nullptr);
        // The handle is opened on kBoard's board handle with the design loaded above and flags 0,
        // so every access lands in that design.
        slave = init("logged.hap", host().simhost_boardHandle(kBoard), design, 0);
        ASSERT_NE(slave, nullptr);
        // Recording is switched on and the log is cleared as the last steps, so the log holds only
        // the test body's own accesses and index 0 is its first access.
        host().simhost_clearSwitches();
        host().simhost_recordLog(1);
        host().simhost_clearLog();
    }
    void TearDown() override {
        // Recording is switched back on here, so a test that stops on a failed assertion while
        // recording is off does not leave the next test unrecorded.
        host().simhost_recordLog(1);
        // The slave is freed before the design it uses is released.
        if (slave) host().Fg_FreeGrabber(slave);
        if (design) release(design);
    }

    // The name is resolved again on each call; an unknown name gives a negative answer, as the
    // unresolved-id case shows.
    int32_t id(const char* name) { return host().Fg_getParameterIdByName(slave, name); }
    int32_t set(const char* name, const void* value, int32_t type) {
        return host().Fg_setParameterWithType(slave, id(name), value, 0, type);
    }
    int32_t get(const char* name, void* value, int32_t type) {
        return host().Fg_getParameterWithType(slave, id(name), value, 0, type);
    }
    // Reads the newest entry, at count - 1. On an empty log that index is -1, which
    // simhost_logEntry refuses with -1, so the EXPECT fails instead of returning stale data.
    SimLogEntry last() {
        SimLogEntry e{};
        EXPECT_EQ(host().simhost_logEntry(host().simhost_logCount() - 1, &e), 0);
        return e;
    }

    decltype(&bitrun_release) release = nullptr;
    void* design = nullptr;
    Fg_Struct* slave = nullptr;
};

// What an entry shows is what the access left, whatever happens to the value later.
TEST_F(AccessLog, EntriesShowTheValueAsTheAccessLeftIt) {
    // 4000000000 lies above the largest int32, so the logged text shows the value was printed as
    // unsigned.
    const uint32_t u = 4000000000u;
    const int32_t negative = -17;
    const uint64_t wide = 18446744073709551615ull;
    const double third = 1.0 / 3.0;
    // 300 characters, more than the 255 that an entry keeps.
    const std::string longText(300, 'w');
    // Element value 77 at index 3, logged as "[3]=77".
    korv::wrapper::FieldParameterElement element{77, 3};
    uint32_t runValues[4] = {1, 2, 3, 4};
    // A run from 2 with count 4 is logged as the half-open span [2..6), whose end is first +
    // count.
    korv::wrapper::FieldParameterRange range{korv::TypeUInt32, 2, 4, runValues};
    // -1 given as Int32 to an unsigned parameter is refused, so the entry shows the 4000000000
    // still in place.
    const int32_t refused = -1;
    struct Case {
        const char* what;
        int32_t kind;
        std::string name;
        std::string value;
        int32_t result;
    };
    std::vector<Case> expected;

    ASSERT_EQ(set("Unsigned", &u, korv::TypeUInt32), 0);
    expected.push_back({"unsigned", SimAccessSet, "Unsigned", "4000000000", 0});
    ASSERT_EQ(set("Signed", &negative, korv::TypeInt32), 0);
    expected.push_back({"signed", SimAccessSet, "Signed", "-17", 0});
    ASSERT_EQ(set("Wide", &wide, korv::TypeUInt64), 0);
    expected.push_back({"64 bits", SimAccessSet, "Wide", "18446744073709551615", 0});
    ASSERT_EQ(set("Real", &third, korv::TypeDouble), 0);
    // The double is logged with 17 significant digits, enough to tell 1/3 apart from its
    // neighbours.
    expected.push_back({"double", SimAccessSet, "Real", "0.33333333333333331", 0});
    ASSERT_EQ(set("Words", "first", korv::TypeText), 0);
    expected.push_back({"text", SimAccessSet, "Words", "first", 0});
    ASSERT_EQ(set("Words", longText.c_str(), korv::TypeText), 0);
    expected.push_back({"long text, cut", SimAccessSet, "Words", std::string(255, 'w'), 0});
    ASSERT_EQ(set("Table", &element, korv::TypeFieldElement), 0);
    expected.push_back({"element", SimAccessSet, "Table", "[3]=77", 0});
    ASSERT_EQ(set("Table", &range, korv::TypeFieldRange), 0);
    expected.push_back({"range", SimAccessSet, "Table", "[2..6)", 0});
    // A refused write shows the value it left in place.
    ASSERT_EQ(set("Unsigned", &refused, korv::TypeInt32), err::OutOfRange);
    expected.push_back({"refused write", SimAccessSet, "Unsigned", "4000000000", err::OutOfRange});
    // The write to the read-only parameter is refused, and the entry shows its start value 9.
    ASSERT_EQ(set("Fixed", &u, korv::TypeUInt32), err::NotAvailable);
    expected.push_back({"read-only", SimAccessSet, "Fixed", "9", err::NotAvailable});
    uint32_t read = 0;
    // Reading the table as a plain UInt32 fails, and a failed read logs an empty value.
    ASSERT_EQ(get("Table", &read, korv::TypeUInt32), err::UnsupportedType);
    expected.push_back({"failed read", SimAccessGet, "Table", "", err::UnsupportedType});
    char text[4096] = {};
    ASSERT_EQ(get("Words", text, korv::TypeText), 0);
    // The read gives back the 255 characters that were kept, not the 300 that were written.
    expected.push_back({"text read", SimAccessGet, "Words", std::string(255, 'w'), 0});
    // The host's own parameters by their id, and an id it does not know.
    const uint32_t timeout = 4321;
    // Id 600 is one of the host's own parameters and is logged by its bare number. An unknown id
    // such as 99999 is logged with a leading '#'.
    ASSERT_EQ(host().Fg_setParameterWithType(slave, 600, &timeout, 0, korv::TypeUInt32), 0);
    expected.push_back({"host-owned", SimAccessSet, "600", "4321", 0});
    ASSERT_EQ(host().Fg_setParameterWithType(slave, 99999, &timeout, 0, korv::TypeUInt32), err::InvalidParameter);
    expected.push_back({"unknown id", SimAccessSet, "#99999", "", err::InvalidParameter});
    // Ids of names it did not resolve (0, or its own negative answer) are no ids either.
    const int32_t unresolved = id("NoSuchParameter");
    ASSERT_LT(unresolved, 0);
    ASSERT_EQ(host().Fg_setParameterWithType(slave, unresolved, &timeout, 0, korv::TypeUInt32), err::InvalidParameter);
    expected.push_back({"unresolved id", SimAccessSet, "#" + std::to_string(unresolved), "", err::InvalidParameter});
    ASSERT_EQ(host().Fg_getParameterWithType(slave, 0, &read, 0, korv::TypeUInt32), err::InvalidParameter);
    expected.push_back({"id 0", SimAccessGet, "#0", "", err::InvalidParameter});
    // Later changes do not reach the entries already made.
    ASSERT_EQ(set("Words", "second", korv::TypeText), 0);
    ASSERT_EQ(set("Real", &third, korv::TypeDouble), 0);

    const std::vector<SimLogEntry> log = host().log();
    ASSERT_EQ(log.size(), expected.size() + 2);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(log[i].board, static_cast<int32_t>(kBoard));
        EXPECT_EQ(log[i].kind, expected[i].kind);
        EXPECT_EQ(std::string(log[i].name), expected[i].name);
        EXPECT_EQ(std::string(log[i].value), expected[i].value);
        EXPECT_EQ(log[i].result, expected[i].result);
    }
    EXPECT_STREQ(log[expected.size()].value, "second");
}

// Each write stores its own loop index. With a capacity of C and C + 100 writes, the first 100
// fall out, entry 0 shows 100 and the newest entry shows C + 99.
TEST_F(AccessLog, TheRingKeepsTheLatestEntriesAndCountsTheOthers) {
    const int32_t capacity = host().simhost_logCapacity();
    ASSERT_GT(capacity, 1000);
    // A few MB at most: entries are compact, their texts are made when read.
    EXPECT_LE(capacity, 1 << 16);
    const int32_t extra = 100;
    for (uint32_t i = 0; i < static_cast<uint32_t>(capacity + extra); ++i)
        ASSERT_EQ(set("Unsigned", &i, korv::TypeUInt32), 0);
    EXPECT_EQ(host().simhost_logCount(), capacity);
    EXPECT_EQ(host().simhost_logDropped(), static_cast<uint64_t>(extra));
    SimLogEntry first{};
    ASSERT_EQ(host().simhost_logEntry(0, &first), 0);
    EXPECT_EQ(std::string(first.value), std::to_string(extra));
    EXPECT_EQ(std::string(last().value), std::to_string(capacity + extra - 1));
    SimLogEntry beyond{};
    // Indexes outside [0, count) answer -1, both at count and below zero.
    EXPECT_EQ(host().simhost_logEntry(capacity, &beyond), -1);
    EXPECT_EQ(host().simhost_logEntry(-1, &beyond), -1);
    // Clearing resets the dropped counter as well as the entries.
    host().simhost_clearLog();
    EXPECT_EQ(host().simhost_logCount(), 0);
    EXPECT_EQ(host().simhost_logDropped(), 0u);
}

// simhost_recordLog returns the previous setting: 1 when recording is switched off, 0 when it is
// switched back on.
TEST_F(AccessLog, RecordingCanBeSwitchedOff) {
    const uint32_t one = 1, two = 2;
    ASSERT_EQ(set("Unsigned", &one, korv::TypeUInt32), 0);
    EXPECT_EQ(host().simhost_recordLog(0), 1);
    // Accesses still happen; they are not recorded, and nothing falls out either.
    ASSERT_EQ(set("Unsigned", &two, korv::TypeUInt32), 0);
    ASSERT_EQ(set("Words", "unseen", korv::TypeText), 0);
    // Only the first write is in the log, and the dropped counter stays 0, so accesses made while
    // recording is off are not counted as dropped.
    EXPECT_EQ(host().simhost_logCount(), 1);
    EXPECT_EQ(host().simhost_logDropped(), 0u);
    // The design still took the unrecorded write.
    EXPECT_EQ(host().designValue(kBoard, "Unsigned"), "2");
    EXPECT_EQ(host().simhost_recordLog(1), 0);
    ASSERT_EQ(set("Unsigned", &one, korv::TypeUInt32), 0);
    EXPECT_EQ(host().simhost_logCount(), 2);
    EXPECT_STREQ(last().value, "1");
}

}  // namespace
