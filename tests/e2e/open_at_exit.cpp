// A host that ends with an applet object still open while the log relay calls back on
// threads of its own: it opens heron, has it log once and returns from main while the
// relay's threads change levels without pause. With "cuts", one of those threads first
// cuts every binding now and then while the host frees and opens heron again, and stops
// cutting before the last open, which then stays bound to the end. Whatever the threads
// are doing at the end, the process must end at once with status 0. A status other than
// 0 names the step before the end that went wrong.
//
// With "alone-handler" or "alone-threads" heron comes from an installation folder without
// the relay, so it logs nowhere. After a first round that unloads it, the host opens it
// again and goes on calling it as the process ends: from an exit handler registered before
// the open, which then frees it, or from threads of its own that still call when main
// returns.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "TattlerApi.h"
#include "TestPlatform.h"
#include "ValueTypes.h"
#include "platform/Platform.h"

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

// Waits, bounded by clock time, until done() holds.
template <typename Done>
bool waitUntil(std::chrono::steady_clock::time_point deadline, Done done) {
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// Threads that make one call after another until the process ends, more of them than
// cores, so that at the end some are stopped anywhere. Their counts are made for the
// process and never freed: the threads touch nothing that goes before the end.
struct BusyThreads {
    uint32_t count = std::max(3u, std::thread::hardware_concurrency() + 1);
    std::atomic<uint64_t>* calls = new std::atomic<uint64_t>[count]();

    // call(thread, k) is the thread's k-th call.
    template <typename Call>
    static BusyThreads start(Call call) {
        BusyThreads threads;
        for (uint32_t t = 0; t < threads.count; ++t) {
            std::thread([t, call, calls = threads.calls] {
                for (uint64_t k = 0;; ++k) {
                    call(t, k);
                    calls[t].fetch_add(1);
                }
            }).detach();
        }
        return threads;
    }
    uint64_t callsOf(uint32_t t) const { return calls[t].load(); }
    bool allAtLeast(uint64_t n) const {
        for (uint32_t t = 0; t < count; ++t)
            if (callsOf(t) < n) return false;
        return true;
    }
};

void endingLine(const char* how) {
    std::printf("ending with heron open, %s\n", how);
    std::fflush(stdout);
}

// Ends the process at once with a status that names what went wrong, from wherever the
// end of the process has got to.
[[noreturn]] void failAtEnd(const char* what, int status) {
    std::puts(what);
    std::fflush(stdout);
    std::_Exit(status);
}

}  // namespace

// The object open at the end, where a host keeps its handle.
Fg_Struct* heronAtEnd = nullptr;

namespace {

// Registered before heron is loaded, so it runs after heron's static objects have gone.
void callHeronAtExit() {
    korv::test::HostApi& host = korv::test::host();
    if (!logOnce(host, heronAtEnd)) failAtEnd("heron refused the exit handler's get otherwise", 20);
    if (host.Fg_FreeGrabber(heronAtEnd) != 0) failAtEnd("heron was not freed in the exit handler", 21);
}

int endWithoutRelay(bool hostThreads) {
    // Loaded first, as a host's own library is.
    korv::test::HostApi& host = korv::test::host();
    if (!hostThreads) std::atexit(callHeronAtExit);
    // Removed as main returns; what is loaded from it stays.
    korv::test::AppletSandbox install("heron", /*withHost=*/true, /*withRelay=*/false);
    korv::test::setEnv("KORV_SIM_APPLET_DIR", install.dir.c_str());
    auto loaded = [](const std::string& file) {
        void* module = korv::test::loadedModule(file);
        korv::test::releaseModule(module);
        return module != nullptr;
    };
    auto openAndLog = [&host] {
        Fg_Struct* fg = host.Fg_Init("heron", kBoard);
        return fg != nullptr && logOnce(host, fg) ? fg : nullptr;
    };
    // A first round unloads heron, which never bound a relay, and lets go of its logging;
    // the open that stays to the end loads it afresh.
    Fg_Struct* first = openAndLog();
    if (first == nullptr || host.Fg_FreeGrabber(first) != 0) {
        std::puts("heron's first round failed");
        return 2;
    }
    if (loaded(korv::platform::pluginFileName("heron"))) {
        std::puts("heron stayed loaded after its free");
        return 10;
    }
    Fg_Struct* fg = openAndLog();
    if (fg == nullptr) {
        std::puts("heron did not open again");
        return 3;
    }
    if (loaded(korv::platform::sharedLibraryFileName("tattler"))) {
        std::puts("the relay was loaded");
        return 9;
    }
    heronAtEnd = fg;
    if (!hostThreads) {
        endingLine("called from an exit handler, without the relay");
        return 0;
    }

    const BusyThreads threads = BusyThreads::start([](uint32_t, uint64_t) {
        if (!logOnce(korv::test::host(), heronAtEnd)) failAtEnd("heron refused a thread's get otherwise", 22);
    });
    if (!waitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(20),
                   [&] { return threads.allAtLeast(kCallsEach); })) {
        std::puts("the host threads did not get under way");
        return 4;
    }
    endingLine("called from host threads, without the relay");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string form = argc > 1 ? argv[1] : "";
    if (form == "alone-handler" || form == "alone-threads") return endWithoutRelay(form == "alone-threads");
    const bool cuts = form == "cuts";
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

    // Some are stopped inside a callback or in the relay's lock at the end.
    auto* cutting = new std::atomic<bool>(false);
    void (*setLevel)(const char*, uint32_t) = relay.setLevel;
    void (*detachAll)() = relay.detachAll;
    const BusyThreads threads = BusyThreads::start([cutting, setLevel, detachAll](uint32_t t, uint64_t k) {
        setLevel(kHeronLogger, static_cast<uint32_t>(3 + k % 2));
        if (t == 0 && k % 64 == 63 && cutting->load()) detachAll();
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto waitFor = [&](auto done) { return waitUntil(deadline, done); };
    if (!waitFor([&] { return threads.allAtLeast(kCallsEach); })) {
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
        const uint64_t seen = threads.callsOf(0);
        if (!waitFor([&] { return threads.callsOf(0) >= seen + 2; })) {
            std::puts("the cutting thread did not go on");
            return 6;
        }
        const size_t before = heronMessages();
        if (!reopen() || heronMessages() != before + 1) {
            std::puts("heron's last open did not reach the relay");
            return 7;
        }
        if (!waitFor([&] { return threads.allAtLeast(seen + kCallsEach); })) {
            std::puts("the relay threads stopped");
            return 8;
        }
    }
    heronAtEnd = fg;
    endingLine(cuts ? "relay threads calling back after cuts and reopens" : "relay threads calling back");
    return 0;
}
