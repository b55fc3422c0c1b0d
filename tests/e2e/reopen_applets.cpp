// A host that opens and frees applets again and again, as one that reopens its board on
// every change of configuration or a test station that cycles applets: after the first
// round of each applet the process holds no more descriptors or handles and no more
// thread-local slots, whatever the number of rounds; and each open behaves as the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "TattlerApi.h"
#include "TestPlatform.h"
#include "ValueTypes.h"
#include "platform/Platform.h"

namespace {

namespace err = korv::err;
namespace test = korv::test;
using test::host;

constexpr uint32_t kBoard = 70;
// A few hundred rounds; under a sanitizer, where an open costs many times as much, enough
// to see a climb of one per round.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kRounds = 40;
#else
constexpr int kRounds = 300;
#endif
constexpr int32_t kWidth = 100;  // FG_WIDTH

struct Held {
    size_t handles;
    size_t slot;  // the lowest free thread-local slot
};

Held heldNow() { return {test::openHandleCount(), test::lowestFreeThreadSlot()}; }

// A refused get, which the applet logs at level 4: the relay lets that level through.
void logOnce(Fg_Struct* fg) {
    uint32_t value = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, 987654, &value, 0, korv::TypeUInt32), err::InvalidParameter);
}

// One round as a host makes it: open, a set, a message to the log relay, free.
void round(const std::string& applet, int k) {
    Fg_Struct* fg = host().Fg_Init(applet.c_str(), kBoard);
    ASSERT_NE(fg, nullptr) << applet << " in round " << k;
    const uint32_t width = k % 2 ? 1008 : 1024;
    EXPECT_EQ(host().Fg_setParameterWithType(fg, kWidth, &width, 0, korv::TypeUInt32), 0) << applet;
    logOnce(fg);
    EXPECT_EQ(host().Fg_FreeGrabber(fg), 0) << applet;
}

struct Cycle {
    const char* name;
    std::vector<std::string> applets;
};

void PrintTo(const Cycle& cycle, std::ostream* out) { *out << cycle.name; }

class ReopenApplets : public ::testing::TestWithParam<Cycle> {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        host().simhost_recordLog(0);
    }
    void TearDown() override { host().simhost_recordLog(1); }
};

TEST_P(ReopenApplets, RoundsAfterTheFirstTakeNothingForGood) {
    const std::vector<std::string>& applets = GetParam().applets;
    // The first round of each applet may take what its library keeps for the process.
    for (const std::string& applet : applets) ASSERT_NO_FATAL_FAILURE(round(applet, 0));
    const Held first = heldNow();
    ASSERT_NE(first.handles, SIZE_MAX);
    ASSERT_NE(first.slot, SIZE_MAX);
    for (int k = 1; k < kRounds; ++k)
        for (const std::string& applet : applets) ASSERT_NO_FATAL_FAILURE(round(applet, k));
    const Held last = heldNow();
    EXPECT_EQ(last.slot, first.slot) << "thread-local slots taken and never given back";
    EXPECT_EQ(last.handles, first.handles) << "descriptors or handles taken and never given back";
}

INSTANTIATE_TEST_SUITE_P(Hosts, ReopenApplets,
                         ::testing::Values(Cycle{"heron", {"heron"}}, Cycle{"three", {"heron", "dunlin", "egret"}}),
                         [](const ::testing::TestParamInfo<Cycle>& info) { return std::string(info.param.name); });

// The relay an applet bound, through a reference of the test's own that goes with this
// object, so that the rounds in the same program still see the relay unloaded with the
// last applet that held it.
class BoundRelay {
public:
    BoundRelay() : module(test::loadedModule(korv::platform::sharedLibraryFileName("tattler"))) {
        if (!module) return;
        using korv::platform::DynamicLibrary;
        clientCount = reinterpret_cast<size_t (*)()>(DynamicLibrary::symbol(module, "tattler_test_clientCount"));
        detachAll = reinterpret_cast<void (*)()>(DynamicLibrary::symbol(module, "tattler_test_detachAll"));
    }
    ~BoundRelay() { test::releaseModule(module); }
    BoundRelay(const BoundRelay&) = delete;
    BoundRelay& operator=(const BoundRelay&) = delete;
    bool reached() const { return clientCount && detachAll; }

    void* module;
    size_t (*clientCount)() = nullptr;
    void (*detachAll)() = nullptr;
};

// The log relay as a fresh open finds it: an applet binds it for its first message and
// lets go of it as it is freed; the next open binds it again, also after the relay cut
// every binding in between.
TEST(ReopenedApplet, BindsTheLogRelayAsTheFirstOpenDid) {
    host().simhost_clearSwitches();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("open " + std::to_string(k));
        Fg_Struct* fg = host().Fg_Init("heron", kBoard);
        ASSERT_NE(fg, nullptr);
        logOnce(fg);
        BoundRelay relay;
        ASSERT_TRUE(relay.reached()) << "the applet did not load the relay";
        EXPECT_EQ(relay.clientCount(), 1u);
        if (k == 1) relay.detachAll();  // the relay lets go of every library while the applet is open
        EXPECT_EQ(host().Fg_FreeGrabber(fg), 0);
        EXPECT_EQ(relay.clientCount(), 0u);
    }
}

// Rounds of the race below: a library that does not wait for the callbacks on their way
// before it lets go of its logging (or is unloaded under them) failed natively within a
// hundred, under ThreadSanitizer in the first and under Wine mostly within a few hundred.
#if defined(__SANITIZE_THREAD__)
constexpr int kRaceRounds = 100;
#elif defined(__SANITIZE_ADDRESS__) || !defined(_WIN32)
constexpr int kRaceRounds = 300;
#else
constexpr int kRaceRounds = 1000;
#endif
constexpr const char* kHeronLogger = "korv.wrapper.heron";

// A relay that changes a logger's level on a thread of its own, from its copy of the
// bindings (so also after a library has let go of it), and now and then cuts every
// binding; it stops when the object goes.
class BusyRelay {
public:
    explicit BusyRelay(test::TattlerApi& relay) : relay_(relay) {
        // More threads than cores, so that a callback is often on its way, stopped between
        // the relay's copy of the bindings and the call, when the free comes.
        const uint32_t threads = std::max(3u, std::thread::hardware_concurrency() + 1);
        for (uint32_t t = 0; t < threads; ++t)
            threads_.emplace_back([this, t] {
                for (uint32_t k = 0; !stop_.load(std::memory_order_relaxed); ++k) {
                    relay_.setLevel(kHeronLogger, 3 + k % 2);  // both let level 4 through
                    if (t == 0 && k % 64 == 63) relay_.detachAll();
                    ++calls_;
                }
            });
    }
    ~BusyRelay() {
        stop_ = true;
        for (std::thread& thread : threads_) thread.join();
    }
    BusyRelay(const BusyRelay&) = delete;
    BusyRelay& operator=(const BusyRelay&) = delete;
    uint64_t calls() const { return calls_.load(); }

private:
    test::TattlerApi& relay_;
    std::atomic<bool> stop_{false};
    std::atomic<uint64_t> calls_{0};
    std::vector<std::thread> threads_;
};

size_t heronMessages(const test::TattlerApi& relay) { return relay.find("987654").size(); }

// The relay calls back at any moment: before, during and after the free of heron's last
// object (and the host's unload of heron after it), and during the next open. The host
// never comes down, a library let go of stays let go of, and a reopen logs and follows
// level changes as a first open does.
TEST(RelayCallingBack, AtAnyMomentOfOpenAndFreeLeavesTheHostStanding) {
    host().simhost_clearSwitches();
    test::TattlerApi& relay = test::tattler();
    {
        BusyRelay busy(relay);
        for (int k = 0; k < kRaceRounds; ++k) {
            Fg_Struct* fg = host().Fg_Init("heron", kBoard);
            ASSERT_NE(fg, nullptr) << "round " << k;
            logOnce(fg);
            ASSERT_EQ(host().Fg_FreeGrabber(fg), 0) << "round " << k;
            // A callback after the free binds nothing anew.
            ASSERT_EQ(relay.clientCount(), 0u) << "round " << k;
        }
        EXPECT_GT(busy.calls(), 0u);
    }
    relay.setLevel(kHeronLogger, 4);
    relay.detachAll();
    EXPECT_EQ(relay.clientCount(), 0u);

    Fg_Struct* fg = host().Fg_Init("heron", kBoard);
    ASSERT_NE(fg, nullptr);
    relay.clear();
    logOnce(fg);
    EXPECT_EQ(heronMessages(relay), 1u) << "the reopened applet's message did not reach the relay";
    EXPECT_EQ(relay.clientCount(), 1u);
    relay.setLevel(kHeronLogger, 5);  // above the message's level
    logOnce(fg);
    EXPECT_EQ(heronMessages(relay), 1u) << "the level change did not reach the live logger";
    relay.setLevel(kHeronLogger, 4);
    logOnce(fg);
    EXPECT_EQ(heronMessages(relay), 2u);
    EXPECT_EQ(host().Fg_FreeGrabber(fg), 0);
    EXPECT_EQ(relay.clientCount(), 0u);
}

}  // namespace
