/*
 * Tests the platform layer: finding an install root from a module path or the environment, loading
 * dynamic libraries, platform names, thread ids, getEnv and the tick arithmetic of the precise
 * delay. Table paths are written with '/' and passed through native() before being used or
 * compared, so the same tables serve both platforms. installRoot keeps its result for the whole
 * process, so it is tested only inside EXPECT_EXIT's child process. InstallRootEnvironment saves
 * the two root variables before each of its tests and puts them back afterwards. Each platform's
 * #if block also defines systemThreadId for the shared thread test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "TestPlatform.h"
#include "platform/Platform.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

namespace platform = korv::platform;
using korv::test::setEnv;

// The paths of the tables below are written with '/'; each platform reads them with
// its own separator.
std::string native(std::string path) {
    // Swaps each '/' in the copy; where the separator is already '/', the path comes back
    // unchanged.
    for (char& c : path) {
        if (c == '/') c = platform::pathSeparator();
    }
    return path;
}

// Takes string literals directly, because a const char* converts to both std::string and
// std::optional<std::string>, and the call would otherwise be ambiguous.
std::string native(const char* path) {
    return native(std::string(path));
}

// Passes nullopt through unchanged, so a "no root" expectation can still be compared after
// conversion.
std::optional<std::string> native(const std::optional<std::string>& path) {
    return path ? std::optional<std::string>(native(*path)) : std::nullopt;
}

// A library every process of this platform has loaded, and one of its functions.
#if defined(_WIN32)
constexpr const char* SystemLibrary = "msvcrt.dll";
#else
constexpr const char* SystemLibrary = "libc.so.6";
#endif

// The cases expect the nearest ancestor directory named bin, lib, lib64, dll or "hardware
// applets", in any letter case, and its parent becomes the root. For example,
// "/opt/korv/Dll/x/y/heron.so" walks up past y and x, matches Dll and gives "/opt/korv".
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
    // Streaming the module path names the failing row, because EXPECT_EQ alone would show only the
    // two roots.
    for (const Case& c : cases) {
        EXPECT_EQ(platform::deriveInstallRoot(native(c.modulePath)), native(c.root)) << c.modulePath;
    }
}

// Keeps the two root variables as they were around each test.
class InstallRootEnvironment : public ::testing::Test {
protected:
    // getEnv returns nullopt for an unset variable, so TearDown can leave a variable unset again
    // instead of setting it to an empty value.
    void SetUp() override {
        saved64_ = platform::getEnv("KORVDIR5_64");
        saved5_ = platform::getEnv("KORVDIR5");
    }
    void TearDown() override {
        restore("KORVDIR5_64", saved64_);
        restore("KORVDIR5", saved5_);
    }
    // Shares restore's rule: nullopt unsets the variable and a value sets it.
    static void set(const char* name, const std::optional<std::string>& value) { restore(name, value); }

private:
    static void restore(const char* name, const std::optional<std::string>& value) {
        setEnv(name, value ? value->c_str() : nullptr);
    }
    std::optional<std::string> saved64_;
    std::optional<std::string> saved5_;
};

// KORVDIR5_64 wins whenever it is set, even to an empty value. The cases show values cut to 1023
// characters before trailing separators are trimmed. For example, 1022 'a' plus 10 '/' is 1032
// characters, cut to 1022 'a' plus one '/', then trimmed to 1022 'a'.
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
        set("KORVDIR5_64", native(c.korvdir64));
        set("KORVDIR5", native(c.korvdir5));
        // The first value is cut to 40 characters in the message because one case is 1100
        // characters long.
        EXPECT_EQ(platform::installRootFromEnvironment(), native(c.root))
            << c.korvdir64.value_or("(unset)").substr(0, 40) << " / " << c.korvdir5.value_or("(unset)");
    }
}

// installRoot caches for the whole process, so it is checked in a child process.
TEST(InstallRootDeathTest, FallsBackToTheEnvironmentAndCachesOnlyAResult) {
    // If the program's own path already yields a root, the environment is never consulted and the
    // child's "no source" check cannot hold.
    if (platform::deriveInstallRoot(platform::ownModulePath())) {
        GTEST_SKIP() << "the test program lies inside an installation tree";
    }
    // The distinct exit codes 2, 3 and 4 show which step failed. The empty pattern accepts any
    // stderr output.
    EXPECT_EXIT(
        {
            setEnv("KORVDIR5_64", nullptr);
            setEnv("KORVDIR5", nullptr);
            if (platform::installRoot() != nullptr) {
                std::fputs("root found without any source\n", stderr);
                // _Exit ends the child at once, skipping atexit handlers and the test framework's
                // own teardown.
                std::_Exit(2);
            }
            setEnv("KORVDIR5", native("/from/korvdir5//").c_str());
            const char* root = platform::installRoot();
            if (root == nullptr || root != native("/from/korvdir5")) {
                std::fputs("failed lookup was cached or value not trimmed\n", stderr);
                std::_Exit(3);
            }
            setEnv("KORVDIR5_64", native("/other").c_str());
            if (platform::installRoot() != root || root != native("/from/korvdir5")) {
                std::fputs("resolved root changed\n", stderr);
                std::_Exit(4);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DynamicLibraryTest, BareNameFindsAModuleAlreadyInTheProcess) {
    platform::DynamicLibrary library(SystemLibrary, true, true);
    ASSERT_TRUE(library.isLoaded()) << library.errorMessage();
    EXPECT_EQ(library.loadError(), 0u);
    EXPECT_EQ(library.errorMessage(), "");
    EXPECT_NE(library.symbol("strlen"), nullptr);
    EXPECT_EQ(library.symbol("korv_no_such_symbol"), nullptr);
    // The static overload with a null handle gives null instead of looking anything up.
    EXPECT_EQ(platform::DynamicLibrary::symbol(nullptr, "strlen"), nullptr);
}

TEST(DynamicLibraryTest, FailedLoadKeepsTheSystemTextAndMayBeRetried) {
    // A path with a separator is taken as given, even for a module in the process.
    const std::string inProcessElsewhere = native("/korv-no-such-dir/") + SystemLibrary;
    // The second path names a library the process already holds, placed in a directory that does
    // not exist, so it must still fail.
    for (const std::string& path : {platform::sharedLibraryFileName("korv-no-such-module"), inProcessElsewhere}) {
        SCOPED_TRACE(path);
        platform::DynamicLibrary library(path, true, false);
        EXPECT_FALSE(library.isLoaded());
        // load() can be called again after a failure; it fails again and keeps a nonzero code with
        // its system text.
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
    // A null library name also gives null.
    EXPECT_EQ(platform::loadLibraryFromRoot(nullptr, "/korv-no-such-root"), nullptr);
}

// A library named by its path brings the libraries it needs from its own directory
// (the stand-in host needs the design runtime, which is not beside this program).
TEST(DynamicLibraryTest, PathLoadFindsTheLibrariesBesideTheModule) {
    const std::string path = std::string(KORV_BIN_DIR) + "/" + platform::sharedLibraryFileName("hostcore5");
    platform::DynamicLibrary library(path, true, true);
    ASSERT_TRUE(library.isLoaded()) << library.errorMessage();
    // Resolving Fg_Init shows that the library, and the libraries it needs, actually loaded.
    EXPECT_NE(library.symbol("Fg_Init"), nullptr);
}

TEST(DynamicLibraryTest, BareHandleFunctions) {
    platform::ModuleHandle handle = platform::loadModule(SystemLibrary);
    ASSERT_TRUE(platform::isModuleLoaded(handle));
    EXPECT_NE(platform::moduleSymbol(handle, "strlen"), nullptr);
    // unloadModule takes the handle by reference and sets it to null, as the next check confirms.
    EXPECT_EQ(platform::unloadModule(handle), 0);
    EXPECT_EQ(handle, nullptr);
    EXPECT_FALSE(platform::isModuleLoaded(handle));
    // Unloading an already-null handle still returns 0, while freeModule(nullptr) reports -1.
    EXPECT_EQ(platform::unloadModule(handle), 0);
    EXPECT_EQ(platform::freeModule(nullptr), -1);
    EXPECT_EQ(platform::loadModule(platform::sharedLibraryFileName("korv-no-such-module").c_str()), nullptr);
}

#if defined(_WIN32)

TEST(PlatformTest, NamesOfThisPlatform) {
    EXPECT_EQ(platform::pathSeparator(), '\\');
    EXPECT_EQ(platform::sharedLibraryFileName("hostcore5"), "hostcore5.dll");
    EXPECT_EQ(platform::pluginFileName("heron"), "heron.dll");
    EXPECT_EQ(platform::directoryOf("C:\\Korv\\bin\\heron.dll"), "C:\\Korv\\bin");
    // Windows accepts either separator, and the directory is cut at the last one of either kind.
    EXPECT_EQ(platform::directoryOf("C:/Korv/bin\\sub/heron.dll"), "C:/Korv/bin\\sub");
    EXPECT_EQ(platform::directoryOf("heron.dll"), "");
}

TEST(PlatformTest, OwnModulePathIsThisProgram) {
    const std::string path = platform::ownModulePath();
    ASSERT_FALSE(path.empty());
    char program[MAX_PATH];
    // GetModuleFileNameA returns the length without the terminator, so the string is built from
    // that exact length.
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(path, std::string(program, length));
    EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
}

uint32_t systemThreadId() {
    return static_cast<uint32_t>(GetCurrentThreadId());
}

#else

TEST(PlatformTest, NamesOfThisPlatform) {
    EXPECT_EQ(platform::pathSeparator(), '/');
    EXPECT_EQ(platform::sharedLibraryFileName("hostcore5"), "libhostcore5.so");
    EXPECT_EQ(platform::pluginFileName("heron"), "heron.so");
    EXPECT_EQ(platform::directoryOf("/opt/korv/bin/heron.so"), "/opt/korv/bin");
    // A file directly under '/' gives an empty directory, not "/".
    EXPECT_EQ(platform::directoryOf("/heron.so"), "");
    EXPECT_EQ(platform::directoryOf("heron.so"), "");
}

TEST(PlatformTest, OwnModulePathIsThisProgram) {
    const std::string path = platform::ownModulePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    // equivalent compares the file itself, so the check holds even when the two paths are spelled
    // differently.
    EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe")) << path;
}

uint32_t systemThreadId() {
    // gettid is the kernel's number for the thread, which the test expects currentThreadId to
    // match.
    return static_cast<uint32_t>(::syscall(SYS_gettid));
}

#endif

TEST(PlatformTest, ThreadIdIsTheSystemsNumberForEachThread) {
    const uint32_t self = platform::currentThreadId();
    EXPECT_EQ(self, systemThreadId());
    EXPECT_EQ(platform::currentThreadId(), self);
    uint32_t other = 0;
    // join finishes the thread before other is read. Starting other at 0 shows that the thread
    // really stored a value.
    std::thread([&] { other = platform::currentThreadId(); }).join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, self);
}

TEST(PlatformTest, GetEnvTellsUnsetFromEmpty) {
    setEnv("KORV_TEST_UNSET_VARIABLE", nullptr);
    EXPECT_EQ(platform::getEnv("KORV_TEST_UNSET_VARIABLE"), std::nullopt);
    setEnv("KORV_TEST_EMPTY_VARIABLE", "");
    EXPECT_EQ(platform::getEnv("KORV_TEST_EMPTY_VARIABLE"), std::string());
    // A 5000-character value must come back whole.
    setEnv("KORV_TEST_LONG_VARIABLE", std::string(5000, 'v').c_str());
    EXPECT_EQ(platform::getEnv("KORV_TEST_LONG_VARIABLE"), std::string(5000, 'v'));
    setEnv("KORV_TEST_EMPTY_VARIABLE", nullptr);
    setEnv("KORV_TEST_LONG_VARIABLE", nullptr);
}

// Nanoseconds are cut to whole microseconds first, then scaled by frequency / 1e6. For example,
// 1500 ns at 3579545 Hz becomes 1 µs, giving 3.579545 ticks, truncated to 3. At 10 MHz the same
// request gives 10 ticks, and 80 ns gives 0.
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
    // The remaining delay is left untouched, so the values 7 and 7 survive the call.
    EXPECT_EQ(platform::preciseDelay(&request, &remaining), 0);
    EXPECT_EQ(remaining.seconds, 7);
    EXPECT_EQ(remaining.nanoseconds, 7);
}

}  // namespace
