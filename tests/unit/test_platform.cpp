#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/Platform.h"

namespace {

namespace platform = korv::platform;

TEST(InstallRootTest, WalkFindsTheNearestInstallationDirectory) {
    struct Case {
        const char* modulePath;
        std::optional<std::string> root;
    };
    const Case cases[] = {
        {"/Vision/Runtime/bin/heron.so", "/Vision/Runtime"},
        {"/X/Hardware Applets/card/heron.so", "/X"},
        {"/opt/hardware APPLETS/heron.so", "/opt"},
        {"/bin/lib/heron.so", "/bin"},  // nearest match wins
        {"/opt/korv/LiB64/heron.so", "/opt/korv"},
        {"/opt/korv/Dll/x/y/heron.so", "/opt/korv"},
        {"/a//bin///heron.so", "/a"},
        // A match directly below the root directory gives the root directory itself.
        {"/BIN/heron.so", "/"},
        {"//lib/heron.so", "/"},
        {"/a/heron.so", std::nullopt},
        {"/binary/libs/heron.so", std::nullopt},  // whole components only
        {"/opt/korv/lib", std::nullopt},          // the module's own name is no directory
        {"/heron.so", std::nullopt},
        {"heron.so", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::deriveInstallRoot(c.modulePath), c.root) << c.modulePath;
    }
}

// Keeps the two root variables as they were around each test.
class InstallRootEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        saved64_ = platform::getEnv("KORVDIR5_64");
        saved5_ = platform::getEnv("KORVDIR5");
    }
    void TearDown() override {
        restore("KORVDIR5_64", saved64_);
        restore("KORVDIR5", saved5_);
    }
    static void set(const char* name, const std::optional<std::string>& value) { restore(name, value); }

private:
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> saved64_;
    std::optional<std::string> saved5_;
};

TEST_F(InstallRootEnvironment, EnvironmentFallbackPrefersKorvdir5_64AndTrimsTheValue) {
    struct Case {
        std::optional<std::string> korvdir64;
        std::optional<std::string> korvdir5;
        std::optional<std::string> root;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {"/r64//", "/r5", "/r64"},
        {std::nullopt, "/r5/", "/r5"},
        {"///", std::nullopt, "/"},  // never the first character
        {"", "/r5", ""},             // set but empty still counts
        {std::string(1100, 'a'), std::nullopt, std::string(1023, 'a')},
        // Cut first, then trimmed.
        {std::string(1022, 'a') + std::string(10, '/'), std::nullopt, std::string(1022, 'a')},
    };
    for (const Case& c : cases) {
        set("KORVDIR5_64", c.korvdir64);
        set("KORVDIR5", c.korvdir5);
        EXPECT_EQ(platform::installRootFromEnvironment(), c.root)
            << c.korvdir64.value_or("(unset)").substr(0, 40) << " / " << c.korvdir5.value_or("(unset)");
    }
}

// installRoot caches for the whole process, so it is checked in a child process.
TEST(InstallRootDeathTest, FallsBackToTheEnvironmentAndCachesOnlyAResult) {
    if (platform::deriveInstallRoot(platform::ownModulePath())) {
        GTEST_SKIP() << "the test program lies inside an installation tree";
    }
    EXPECT_EXIT(
        {
            ::unsetenv("KORVDIR5_64");
            ::unsetenv("KORVDIR5");
            if (platform::installRoot() != nullptr) {
                std::fputs("root found without any source\n", stderr);
                std::_Exit(2);
            }
            ::setenv("KORVDIR5", "/from/korvdir5//", 1);
            const char* root = platform::installRoot();
            if (root == nullptr || std::strcmp(root, "/from/korvdir5") != 0) {
                std::fputs("failed lookup was cached or value not trimmed\n", stderr);
                std::_Exit(3);
            }
            ::setenv("KORVDIR5_64", "/other", 1);
            if (platform::installRoot() != root || std::strcmp(root, "/from/korvdir5") != 0) {
                std::fputs("resolved root changed\n", stderr);
                std::_Exit(4);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DynamicLibraryTest, BareNameFindsAModuleAlreadyInTheProcess) {
    platform::DynamicLibrary library("libc.so.6", true, true);
    ASSERT_TRUE(library.isLoaded()) << library.errorMessage();
    EXPECT_EQ(library.loadError(), 0u);
    EXPECT_EQ(library.errorMessage(), "");
    EXPECT_NE(library.symbol("strlen"), nullptr);
    EXPECT_EQ(library.symbol("korv_no_such_symbol"), nullptr);
    EXPECT_EQ(platform::DynamicLibrary::symbol(nullptr, "strlen"), nullptr);
}

TEST(DynamicLibraryTest, FailedLoadKeepsTheSystemTextAndMayBeRetried) {
    // A path with a separator is taken as given, even for a module in the process.
    for (const char* path : {"libkorv-no-such-module.so", "/korv-no-such-dir/libc.so.6"}) {
        SCOPED_TRACE(path);
        platform::DynamicLibrary library(path, true, false);
        EXPECT_FALSE(library.isLoaded());
        library.load();
        EXPECT_FALSE(library.isLoaded());
        EXPECT_NE(library.loadError(), 0u);
        EXPECT_FALSE(library.errorMessage().empty());
        EXPECT_EQ(library.errorText(), library.errorMessage());
        library.load();
        EXPECT_FALSE(library.isLoaded());
        EXPECT_NE(library.loadError(), 0u);
    }
}

TEST(DynamicLibraryTest, LoadFromRootOfAMissingLibraryGivesNothing) {
    EXPECT_EQ(platform::loadLibraryFromRoot("korv-no-such-library", "/korv-no-such-root"), nullptr);
    EXPECT_EQ(platform::loadLibraryFromRoot(nullptr, "/korv-no-such-root"), nullptr);
}

TEST(DynamicLibraryTest, BareHandleFunctions) {
    platform::ModuleHandle handle = platform::loadModule("libc.so.6");
    ASSERT_TRUE(platform::isModuleLoaded(handle));
    EXPECT_NE(platform::moduleSymbol(handle, "strlen"), nullptr);
    EXPECT_EQ(platform::unloadModule(handle), 0);
    EXPECT_EQ(handle, nullptr);
    EXPECT_FALSE(platform::isModuleLoaded(handle));
    EXPECT_EQ(platform::unloadModule(handle), 0);
    EXPECT_EQ(platform::freeModule(nullptr), -1);
    EXPECT_EQ(platform::loadModule("libkorv-no-such-module.so"), nullptr);
}

TEST(PlatformTest, NamesOfThisPlatform) {
    EXPECT_EQ(platform::pathSeparator(), '/');
    EXPECT_EQ(platform::sharedLibraryFileName("hostcore5"), "libhostcore5.so");
}

TEST(PlatformTest, OwnModulePathIsThisProgram) {
    const std::string path = platform::ownModulePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe")) << path;
}

TEST(PlatformTest, ThreadIdIsTheSystemsNumberForEachThread) {
    const uint32_t self = platform::currentThreadId();
    EXPECT_EQ(self, static_cast<uint32_t>(::syscall(SYS_gettid)));
    EXPECT_EQ(platform::currentThreadId(), self);
    uint32_t other = 0;
    std::thread([&] { other = platform::currentThreadId(); }).join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, self);
}

TEST(PlatformTest, GetEnvTellsUnsetFromEmpty) {
    ::unsetenv("KORV_TEST_UNSET_VARIABLE");
    EXPECT_EQ(platform::getEnv("KORV_TEST_UNSET_VARIABLE"), std::nullopt);
    ::setenv("KORV_TEST_EMPTY_VARIABLE", "", 1);
    EXPECT_EQ(platform::getEnv("KORV_TEST_EMPTY_VARIABLE"), std::string());
    ::unsetenv("KORV_TEST_EMPTY_VARIABLE");
}

TEST(PreciseDelayTest, TicksCutNanosecondsToWholeMicrosecondsFirst) {
    struct Case {
        int64_t frequency;
        platform::Delay request;
        int64_t ticks;
    };
    const Case cases[] = {
        {1000000000, {0, 80}, 0},
        {1000000000, {0, 999}, 0},
        {1000000000, {0, 1500}, 1000},
        {1000000000, {0, 999999999}, 999999000},
        {1000000000, {2, 5000000}, 2005000000},
        {10000000, {0, 1500}, 10},
        {3579545, {0, 1500}, 3},  // truncated to whole ticks
        {3579545, {1, 0}, 3579545},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::preciseDelayTicks(c.frequency, c.request), c.ticks)
            << c.frequency << " " << c.request.seconds << "s " << c.request.nanoseconds << "ns";
    }
}

TEST(PreciseDelayTest, ReturnsZeroAndIgnoresTheSecondPointer) {
    const platform::Delay request{0, 80};
    EXPECT_EQ(platform::preciseDelay(&request, nullptr), 0);
    platform::Delay remaining{7, 7};
    EXPECT_EQ(platform::preciseDelay(&request, &remaining), 0);
    EXPECT_EQ(remaining.seconds, 7);
    EXPECT_EQ(remaining.nanoseconds, 7);
}

}  // namespace
