// Damaged design images read from NAME.hap: creation fails with -100 for an image that
// is empty, not a plain file, malformed or another design's, and the board stays free.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "TestPlatform.h"
#include "hostile_support.h"

namespace err = korv::err;
namespace fs = std::filesystem;
namespace test = korv::test;
using test::host;

namespace {

// A call that waits for the pipe is released after this long, so taking this long is
// the sign of the wait; anything shorter, however busy the machine, is not.
constexpr auto kRescueAfter = std::chrono::seconds(20);

constexpr uint32_t kBoard = 33;

std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes;
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(random() & 0xFF);
    return bytes;
}

class HostileDesign : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        dir = test::tempPath("design");
        fs::create_directories(dir);
        own = test::readFile(std::string(KORV_BIN_DIR) + "/" + GetParam() + ".hap");
        ASSERT_FALSE(own.empty());
        other = test::readFile(std::string(KORV_BIN_DIR) + "/" + (GetParam() == "korvtest" ? "heron" : "korvtest") +
                               ".hap");
        ASSERT_FALSE(other.empty());
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::string hapPath() const { return dir + "/" + GetParam() + ".hap"; }
    // Opens the applet with its design read from the scratch directory.
    Fg_Struct* open() {
        test::ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "1");
        test::ScopedCwd cwd(dir);
        return host().Fg_InitEx(GetParam().c_str(), kBoard, 1);
    }
    void expectRefused(const std::string& what) {
        Fg_Struct* fg = open();
        EXPECT_EQ(fg, nullptr) << what;
        EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), err::InitFailed) << what;
        if (fg) host().Fg_FreeGrabber(fg);
    }
    std::string dir;
    std::string own;
    std::string other;
};

TEST_P(HostileDesign, DamagedImagesAreRefused) {
    std::string renamed = own;
    const std::string line = "design " + GetParam() + "\n";
    ASSERT_NE(renamed.find(line), std::string::npos);
    renamed.replace(renamed.find(line), line.size(), GetParam() == "egret" ? "design heron\n" : "design egret\n");
    const size_t param = own.find("\nparam ");
    ASSERT_NE(param, std::string::npos);
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"empty", ""},
        {"comment only", "# a design\n\n   \n\t# nothing else\n"},
        {"blank lines", "\n\r\n \n"},
        {"only its name", line},
        {"another applet's design", other},
        {"its own design naming another", renamed},
        {"random bytes", randomBytes(4096, 11)},
        {"cut inside a line", own.substr(0, param + 12)},
        {"a NUL byte", own.substr(0, param) + std::string(1, '\0') + own.substr(param)},
        {"unknown item", own + "wire A B\n"},
    };
    for (const Case& c : cases) {
        test::writeFile(hapPath(), c.content);
        expectRefused(c.what);
    }
    fs::remove(hapPath());
    expectRefused("missing");
    fs::create_directories(hapPath());
    expectRefused("a directory");
    fs::remove(hapPath());

    // The board was never taken: the applet's own design opens on it.
    test::writeFile(hapPath(), own);
    Fg_Struct* fg = open();
    ASSERT_NE(fg, nullptr);
    host().Fg_FreeGrabber(fg);
}

TEST_P(HostileDesign, PipeIsNotWaitedFor) {
    if (!test::pipesLiveInDirectories()) GTEST_SKIP() << "no pipe can stand in a directory as NAME.hap here";
    test::PipeFile fifo(hapPath());
    ASSERT_TRUE(fifo.created());
    // Should the open wait for a writer, this one comes after a while and ends it.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread rescue([&] {
        std::unique_lock lock(mutex);
        if (done.wait_for(lock, kRescueAfter, [&] { return finished; })) return;
        fifo.releaseWaiters();
    });
    const auto start = std::chrono::steady_clock::now();
    expectRefused("a pipe");
    const auto waited = std::chrono::steady_clock::now() - start;
    {
        std::lock_guard lock(mutex);
        finished = true;
    }
    done.notify_one();
    rescue.join();
    EXPECT_LT(waited, kRescueAfter);
}

INSTANTIATE_TEST_SUITE_P(Applets, HostileDesign, ::testing::ValuesIn(test::hostileApplets()), test::appletParamName);

}  // namespace
