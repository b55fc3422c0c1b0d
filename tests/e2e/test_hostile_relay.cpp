// TATTLER_FILE naming something other than a plain file: the log relay does not wait
// for it and the application goes on; a plain file still receives the messages.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "TestPlatform.h"
#include "ValueTypes.h"
#include "hostile_support.h"

namespace err = korv::err;
namespace fs = std::filesystem;
namespace test = korv::test;
using test::host;

namespace {

// A call that waits for the pipe is released after this long, so taking this long is
// the sign of the wait; anything shorter, however busy the machine, is not.
constexpr auto kRescueAfter = std::chrono::seconds(20);

class HostileRelay : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        dir = test::tempPath("relay");
        fs::create_directories(dir);
        fg = host().Fg_InitEx(GetParam().c_str(), 35, 1);
        ASSERT_NE(fg, nullptr);
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    // A refused get of an unknown id: logged at level 4, which the relay lets through.
    void logOnce() {
        uint32_t value = 0;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, 987654, &value, 0, korv::TypeUInt32), err::InvalidParameter);
    }
    std::string dir;
    Fg_Struct* fg = nullptr;
};

TEST_P(HostileRelay, OnlyPlainFilesReceiveMessages) {
    // Should the relay open the pipe and wait, this reader would release it; a write
    // after the reader is gone must not end the test program.
    test::ignoreBrokenPipes();
    test::PipeFile fifo(dir + "/pipe");
    ASSERT_TRUE(fifo.created());
    const std::string pipe = fifo.path();
    fs::create_directories(dir + "/folder");
    for (const std::string& target : {pipe, dir + "/folder", std::string(test::deviceFileName())}) {
        test::ScopedEnv file("TATTLER_FILE", target.c_str());
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::thread rescue([&] {
            std::unique_lock lock(mutex);
            if (done.wait_for(lock, kRescueAfter, [&] { return finished; })) return;
            fifo.releaseWaiters();
        });
        const auto start = std::chrono::steady_clock::now();
        logOnce();
        logOnce();
        const auto waited = std::chrono::steady_clock::now() - start;
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        done.notify_one();
        rescue.join();
        EXPECT_LT(waited, kRescueAfter) << target;
    }
    // With a reader on the pipe nothing arrives either: the relay writes plain files only.
    ASSERT_TRUE(fifo.openReader());
    {
        test::ScopedEnv file("TATTLER_FILE", pipe.c_str());
        logOnce();
    }
    EXPECT_FALSE(fifo.hasData());

    const std::string plain = dir + "/log.txt";
    test::ScopedEnv file("TATTLER_FILE", plain.c_str());
    logOnce();
    EXPECT_NE(test::readFile(plain).find("trying to get unknown SDK parameter '987654'"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Applets, HostileRelay, ::testing::ValuesIn(test::hostileApplets()), test::appletParamName);

}  // namespace
