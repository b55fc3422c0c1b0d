// Hostile timing: saves of several applet objects to one configuration file at the same
// moment (every save that reports success leaves a whole file that loads, and no
// temporary file is left behind), and opens of one board racing each other (one owner).
// Run under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "HostApi.h"
#include "ValueTypes.h"
#include "hostile_support.h"

namespace fs = std::filesystem;
namespace test = korv::test;
using test::host;

namespace {

// Runs once per applet name from hostileApplets, named by appletParamName.
class ConcurrentSaves : public ::testing::TestWithParam<std::string> {};

TEST_P(ConcurrentSaves, SavesToOnePathEachWriteAWholeFile) {
    const fs::path dir = test::tempPath("saves");
    fs::create_directories(dir);
    const std::string path = (dir / "same.mcf").string();
    constexpr int kSavers = 3;
    std::vector<Fg_Struct*> fg;
    for (uint32_t board = 0; board < kSavers; ++board) {
        // Each saver is its own object on its own board, 40 to 42, since one board takes one
        // owner.
        fg.push_back(host().Fg_InitEx(GetParam().c_str(), 40 + board, 0));
        ASSERT_NE(fg.back(), nullptr);
    }
    constexpr int kRounds = 60;
    int failedSaves = 0;
    int unloadable = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Fresh each round: every thread counts itself in and spins until all three have, so the
        // saves start together.
        std::atomic<int> ready{0};
        // A slot left at -1 would count as a failed save.
        std::vector<int32_t> results(kSavers, -1);
        std::vector<std::thread> threads;
        for (int t = 0; t < kSavers; ++t)
            threads.emplace_back([&, t] {
                ++ready;
                while (ready.load() < kSavers) std::this_thread::yield();
                results[static_cast<size_t>(t)] = host().Fg_saveConfig(fg[static_cast<size_t>(t)], path.c_str());
            });
        for (auto& thread : threads) thread.join();
        for (int32_t result : results) failedSaves += result != 0;
        // Loading after every round checks that the saves left a whole file, whichever of them
        // finished last.
        unloadable += host().Fg_loadConfig(fg[0], path.c_str()) != 0;
    }
    EXPECT_EQ(failedSaves, 0);
    EXPECT_EQ(unloadable, 0);
    // Only the target is left in the directory.
    std::vector<std::string> left;
    // A temporary file left by any save would appear here beside same.mcf.
    for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"same.mcf"});
    // Objects are freed before the directory is removed.
    for (Fg_Struct* f : fg) host().Fg_FreeGrabber(f);
    fs::remove_all(dir);
}

class RacingOpens : public ::testing::TestWithParam<std::string> {};

TEST_P(RacingOpens, OneBoardGetsOneOwner) {
    // Six threads released together open board 31, and exactly one may get an object.
    constexpr int kThreads = 6;
    constexpr uint32_t kBoard = 31;
    std::vector<Fg_Struct*> got(kThreads, nullptr);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Same start gate as the saves, so the opens overlap.
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            got[static_cast<size_t>(t)] = host().Fg_InitEx(GetParam().c_str(), kBoard, 1);
        });
    for (auto& thread : threads) thread.join();
    int owners = 0;
    // Every object that did open is freed, so the board is not left owned.
    for (Fg_Struct* fg : got) {
        if (!fg) continue;
        ++owners;
        host().Fg_FreeGrabber(fg);
    }
    EXPECT_EQ(owners, 1);
}

// Both suites run over every applet row.
INSTANTIATE_TEST_SUITE_P(Applets, RacingOpens, ::testing::ValuesIn(test::hostileApplets()), test::appletParamName);

INSTANTIATE_TEST_SUITE_P(Applets, ConcurrentSaves, ::testing::ValuesIn(test::hostileApplets()),
                         test::appletParamName);

}  // namespace
