// heron's set path at steady state: once a design parameter has been used, sets and gets
// reach it by its remembered id, without asking the host for an id by name and, for the
// sets whose work is writes and limit updates, without allocating.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "TestPlatform.h"
#include "ValueTypes.h"

// Allocations of the whole process, counted while a test asks for it. A sanitizer keeps
// the allocation functions to itself: there the count is left out.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KORV_COUNTS_ALLOCATIONS 0
#else
#define KORV_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<bool> gCounting{false};
std::atomic<uint64_t> gAllocations{0};

[[maybe_unused]] void* allocate(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// A Windows DLL keeps an operator new of its own: there the modules' imports count.
#if KORV_COUNTS_ALLOCATIONS && !defined(_WIN32)
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

namespace err = korv::err;
namespace test = korv::test;
using test::host;

// Allocations made while `work` runs.
template <typename Work>
uint64_t allocationsOf(Work&& work) {
    gAllocations = 0;
    gCounting = true;
    work();
    gCounting = false;
    return gAllocations.load();
}

class HeronSetPath : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        fg = host().Fg_InitEx("heron", 0, 1);
        ASSERT_NE(fg, nullptr);
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        host().simhost_clearSwitches();
    }

    // Every registered parameter of both processes read and set back to what it read,
    // in the form its value takes; returns how many of the sets went through.
    int roundTrip() {
        int accepted = 0;
        for (int32_t i = 0; i < host().Fg_getNrOfParameter(fg); ++i) {
            const int32_t id = host().Fg_getParameterId(fg, i);
            for (uint32_t dma = 0; dma < 2; ++dma) {
                alignas(8) char value[4096] = {};
                int32_t type = korv::TypeDouble;
                if (host().Fg_getParameterWithType(fg, id, value, dma, type) != 0) type = korv::TypeInt64;
                if (type == korv::TypeInt64 && host().Fg_getParameterWithType(fg, id, value, dma, type) != 0)
                    type = korv::TypeText;
                if (type == korv::TypeText && host().Fg_getParameterWithType(fg, id, value, dma, type) != 0) continue;
                accepted += host().Fg_setParameterWithType(fg, id, value, dma, type) == 0;
            }
        }
        return accepted;
    }

    int32_t set(int32_t id, uint32_t value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, korv::TypeUInt32);
    }

    Fg_Struct* fg = nullptr;
};

TEST_F(HeronSetPath, SetsAndGetsAskForNoIdOnceTheNamesAreKnown) {
    ASSERT_GT(roundTrip(), 150);
    host().simhost_resetSlaveCallCount();
    EXPECT_GT(roundTrip(), 150);
    EXPECT_GT(host().simhost_slaveCallCount(), 300u);
    EXPECT_EQ(host().simhost_nameLookupCount(), 0u);
}

TEST_F(HeronSetPath, SetsOfWritesAndLimitUpdatesAllocateNothing) {
    if (!KORV_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are the sanitizer's";
    ASSERT_TRUE(test::countAllocationsOfEveryModule(gCounting, gAllocations));
    struct Toggle {
        const char* name;
        int32_t id;
        uint32_t values[2];
    };
    // Each with limit updaters of its own family, and one that makes a single write.
    const Toggle toggles[] = {
        {"FG_WIDTH", 100, {1024, 1016}},
        {"FG_HEIGHT", 200, {1024, 1000}},
        {"FG_XOFFSET", 300, {0, 8}},
        {"FG_VANTAGEPOINT", 300112, {0, 0}},
        {"FG_CXP_TRIGGER_PACKET_MODE", 200369, {0, 1}},
        {"FG_TRIGGERIN_DOWNSCALE", 300205, {1, 2}},
        {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, {1, 2}},
        {"FG_CAMERASIMULATOR_WIDTH", 30102, {1024, 512}},
        {"FG_FORMAT", 700, {2, 5}},
        {"FG_DEBUGSOURCE", 900001, {0, 1}},
    };
    for (const Toggle& t : toggles)
        for (uint32_t value : t.values) ASSERT_EQ(set(t.id, value), 0) << t.name;
    // The count sees the applet's own allocations: a long text is cached in a new buffer.
    const std::string file = "a file name longer than any short text";
    EXPECT_GT(allocationsOf([&] { host().Fg_setParameterWithType(fg, 300000, file.c_str(), 0, korv::TypeText); }), 0u);
    for (const Toggle& t : toggles) {
        int failures = 0;
        const uint64_t allocations = allocationsOf([&] {
            for (int i = 0; i < 50; ++i) failures += set(t.id, t.values[i & 1]) != 0;
        });
        EXPECT_EQ(failures, 0) << t.name;
        EXPECT_EQ(allocations, 0u) << t.name;
    }
}

// A design parameter the host does not know is asked for once: every use still goes to
// the host with the id it gave, and the debug interface reports the host's refusal as
// -2031.
TEST_F(HeronSetPath, AnUnknownNameIsAskedForOnce) {
    host().Fg_FreeGrabber(fg);
    fg = nullptr;
    test::AppletSandbox sandbox("heron");
    {
        std::istringstream in(test::readFile(std::string(KORV_BIN_DIR) + "/heron.hap"));
        std::string line, design;
        while (std::getline(in, line))
            if (line.find("Device1_Process0_DebugInput_Insert ") == std::string::npos) design += line + "\n";
        sandbox.write("heron.hap", design);
    }
    test::ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "");
    test::ScopedCwd cwd(sandbox.dir);
    fg = host().Fg_InitEx("heron", 0, 1);
    ASSERT_NE(fg, nullptr);
    constexpr int32_t kDebugSource = 900001;
    constexpr int32_t kDebugInsert = 900003;
    constexpr uint32_t kInjectPoint = 1;  // "DebugInput"
    constexpr int32_t kDebugInEnable = 900002;
    ASSERT_EQ(set(kDebugSource, kInjectPoint), 0);
    // The insert reads the point's mode first: that name is known from here on.
    uint32_t inEnable = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kDebugInEnable, &inEnable, 0, korv::TypeUInt32), 0);
    host().simhost_resetSlaveCallCount();
    host().simhost_clearLog();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(set(kDebugInsert, 1), err::NotAvailable);
    EXPECT_EQ(host().simhost_nameLookupCount(), 1u);
    int unknown = 0;
    for (const SimLogEntry& e : host().log(SimAccessSet)) {
        EXPECT_EQ(std::string(e.name).find("Insert"), std::string::npos) << e.name;
        if (e.name[0] != '#') continue;
        ++unknown;
        EXPECT_NE(e.result, 0) << e.name;
    }
    EXPECT_EQ(unknown, 3);
    // The same point's other names are there and are used.
    ASSERT_EQ(set(900011, 1), 0);  // FG_DEBUGWRITEFLAG
    EXPECT_EQ(host().log(SimAccessSet).back().name, std::string("Device1_Process0_DebugInput_Inject_WriteFlag"));
}

}  // namespace
