// A host that ends with an applet object still open while the log relay calls back on
// threads of its own: it opens heron, has it log once and returns from main while the
// relay's threads change levels without pause. With "cuts", one of those threads first
// cuts every binding now and then while the host frees and opens heron again, and stops
// cutting before the last open, which then stays bound to the end. Whatever the threads
// are doing at the end, the process must end at once with status 0. A status other than
// 0 names the step before the end that went wrong.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "TattlerApi.h"
#include "ValueTypes.h"

namespace {

constexpr uint32_t kBoard = 71;
constexpr const char* kHeronLogger = "korv.wrapper.heron";
constexpr uint64_t kCallsEach = 1000;  // each relay thread's calls before the end
constexpr int kReopens = 20;

// A refused get, which heron logs at level 4.
bool logOnce(korv::test::HostApi& host, Fg_Struct* fg) {
    uint32_t value = 0;
    return host.Fg_getParameterWithType(fg, 987654, &value, 0, korv::TypeUInt32) == korv::err::InvalidParameter;
}

}  // namespace

// The object open at the end, where a host keeps its handle.
Fg_Struct* heronAtEnd = nullptr;

int main(int argc, char** argv) {
    const bool cuts = argc > 1 && std::strcmp(argv[1], "cuts") == 0;
    // Both stay for the process, as a host's handles do.
    korv::test::HostApi& host = korv::test::host();
    korv::test::TattlerApi& relay = korv::test::tattler();

    auto heronMessages = [&relay] { return relay.find("987654").size(); };
    Fg_Struct* fg = host.Fg_Init("heron", kBoard);
    if (fg == nullptr) {
        std::puts("heron did not open");
        return 2;
    }
    if (!logOnce(host, fg) || heronMessages() != 1) {
        std::puts("heron's message did not reach the relay");
        return 3;
    }

    // More threads than cores, so that at the end some are stopped inside a callback or in
    // the relay's lock. They run until the process ends and touch nothing that goes before.
    const uint32_t threads = std::max(3u, std::thread::hardware_concurrency() + 1);
    auto* calls = new std::atomic<uint64_t>[threads]();
    auto* cutting = new std::atomic<bool>(false);
    void (*setLevel)(const char*, uint32_t) = relay.setLevel;
    void (*detachAll)() = relay.detachAll;
    for (uint32_t t = 0; t < threads; ++t) {
        std::thread([t, calls, cutting, setLevel, detachAll] {
            for (uint64_t k = 0;; ++k) {
                setLevel(kHeronLogger, static_cast<uint32_t>(3 + k % 2));
                if (t == 0 && k % 64 == 63 && cutting->load()) detachAll();
                calls[t].fetch_add(1);
            }
        }).detach();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto callsOf = [&](uint32_t t) { return calls[t].load(); };
    auto allAtLeast = [&](uint64_t n) {
        for (uint32_t t = 0; t < threads; ++t)
            if (callsOf(t) < n) return false;
        return true;
    };
    auto waitFor = [&](auto done) {
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    };
    if (!waitFor([&] { return allAtLeast(kCallsEach); })) {
        std::puts("the relay threads did not get under way");
        return 4;
    }

    if (cuts) {
        auto reopen = [&] {
            return host.Fg_FreeGrabber(fg) == 0 && (fg = host.Fg_Init("heron", kBoard)) != nullptr && logOnce(host, fg);
        };
        // Each open binds the relay anew, which the cutting thread cuts again sooner or later.
        cutting->store(true);
        for (int k = 0; k < kReopens; ++k) {
            if (!reopen()) {
                std::puts("heron did not open again");
                return 5;
            }
        }
        // The last open stays bound: no cut begins once the cutting thread has gone round
        // after the switch.
        cutting->store(false);
        const uint64_t seen = callsOf(0);
        if (!waitFor([&] { return callsOf(0) >= seen + 2; })) {
            std::puts("the cutting thread did not go on");
            return 6;
        }
        const size_t before = heronMessages();
        if (!reopen() || heronMessages() != before + 1) {
            std::puts("heron's last open did not reach the relay");
            return 7;
        }
        if (!waitFor([&] { return allAtLeast(seen + kCallsEach); })) {
            std::puts("the relay threads stopped");
            return 8;
        }
    }
    heronAtEnd = fg;
    std::printf("ending with heron open, %u relay threads calling back%s\n", threads,
                cuts ? " after cuts and reopens" : "");
    std::fflush(stdout);
    return 0;
}
