// Memory that runs out part-way through a configuration load (a file that switches to a
// large custom lookup table, say): the load is refused with -5000 and every value the
// caller reads, every node's limits and access and every design value stay as they were.
// Memory that runs out part-way through a save: the user's file stays as it was, and no
// descriptor is left open.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "FailingAllocations.h"
#include "FieldParameter.h"
#include "HostApi.h"
#include "ObjectPicture.h"
#include "ValueTypes.h"
#include "hostile_support.h"

// A Windows DLL carries an operator new of its own: there, as under a sanitizer, the
// failures cannot reach the applet and the test is skipped.
#if KORV_REPLACES_OPERATOR_NEW && !defined(_WIN32)
#define KORV_INJECTS_ALLOCATION_FAILURES 1
#else
#define KORV_INJECTS_ALLOCATION_FAILURES 0
#endif

namespace {

namespace err = korv::err;
namespace test = korv::test;
using test::host;

constexpr uint32_t kTargetBoard = 52;
constexpr uint32_t kSourceBoard = 53;
constexpr uint32_t kTrialBoard = 54;
constexpr int kFailurePoints = 24;

class HostileMemory : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!KORV_INJECTS_ALLOCATION_FAILURES) GTEST_SKIP() << "allocations are not the test's to fail here";
        host().simhost_clearSwitches();
        for (const test::AppletFacts* f : test::applets())
            if (GetParam() == f->name)
                for (int32_t p = 0; p < f->ports; ++p) ports.push_back(static_cast<uint32_t>(p));
        ASSERT_FALSE(ports.empty());
    }
    void TearDown() override {
        gAllocationsLeft = -1;
        for (Fg_Struct* fg : {target, source, trial})
            if (fg) host().Fg_FreeGrabber(fg);
    }
    const char* applet() const { return GetParam().c_str(); }
    int32_t set(Fg_Struct* fg, const char* name, const void* value, int32_t type, uint32_t port = 0) {
        const int32_t id = host().Fg_getParameterIdByName(fg, name);
        return id > 0 ? host().Fg_setParameterWithType(fg, id, value, port, type) : err::InvalidParameter;
    }
    int32_t setInt(Fg_Struct* fg, const char* name, int32_t value, uint32_t port = 0) {
        return set(fg, name, &value, korv::TypeInt32, port);
    }
    int32_t setDouble(Fg_Struct* fg, const char* name, double value, uint32_t port = 0) {
        return set(fg, name, &value, korv::TypeDouble, port);
    }
    // The state the load starts from: another width and processing gain on every port.
    Fg_Struct* openTarget(uint32_t board) {
        Fg_Struct* fg = host().Fg_Init(applet(), board);
        EXPECT_NE(fg, nullptr);
        if (!fg) return nullptr;
        for (uint32_t port : ports) {
            setDouble(fg, "FG_PROCESSING_GAIN", 2.0, port);
            setInt(fg, "FG_WIDTH", 512, port);
        }
        return fg;
    }
    test::ObjectPicture picture(Fg_Struct* fg, uint32_t board) {
        return test::pictureOf(fg, board, ports, test::DesignFile::of(applet()));
    }

    std::vector<uint32_t> ports;
    Fg_Struct* target = nullptr;
    Fg_Struct* source = nullptr;
    Fg_Struct* trial = nullptr;
};

TEST_P(HostileMemory, LoadThatRunsOutOfMemoryChangesNothing) {
    // The file: a narrower image, a lower gain and, where the applet has lookup tables, a
    // custom table of its own size read from a file.
    source = host().Fg_Init(applet(), kSourceBoard);
    ASSERT_NE(source, nullptr);
    const std::string lut = test::tempPath(std::string(applet()) + "-memory") + ".lut";
    for (uint32_t port : ports) {
        ASSERT_EQ(setInt(source, "FG_WIDTH", 256, port), 0);
        setDouble(source, "FG_PROCESSING_GAIN", 0.5, port);
        if (set(source, "FG_LUT_SAVE_FILE", lut.c_str(), korv::TypeText, port) == 0) {
            ASSERT_EQ(set(source, "FG_LUT_CUSTOM_FILE", lut.c_str(), korv::TypeText, port), 0);
            ASSERT_EQ(setInt(source, "FG_LUT_TYPE", 0, port), 0);
        }
    }
    const std::string path = test::tempPath(std::string(applet()) + "-memory") + ".mcf";
    ASSERT_EQ(host().Fg_saveConfig(source, path.c_str()), 0);

    // How many allocations a load that succeeds makes.
    trial = openTarget(kTrialBoard);
    ASSERT_NE(trial, nullptr);
    gAllocations = 0;
    ASSERT_EQ(host().Fg_loadConfig(trial, path.c_str()), 0);
    const uint64_t total = gAllocations.load();
    ASSERT_GT(total, 0u);

    target = openTarget(kTargetBoard);
    ASSERT_NE(target, nullptr);
    test::ObjectPicture before = picture(target, kTargetBoard);
    // Memory runs out at the first allocations, then at points spread over the load.
    std::mt19937_64 random(GetParam().size() * 131u + total);
    int refused = 0;
    for (int k = 0; k < kFailurePoints; ++k) {
        const int64_t point = k < 8 ? k : static_cast<int64_t>(random() % total);
        SCOPED_TRACE("memory runs out after " + std::to_string(point) + " of " + std::to_string(total) +
                     " allocations");
        gAllocationsLeft = point;
        const int32_t result = host().Fg_loadConfig(target, path.c_str());
        gAllocationsLeft = -1;
        EXPECT_EQ(host().Fg_getLastErrorNumber(target), result);
        if (result == 0) {
            // What failed was not needed (a value the object keeps only to know it): the
            // file is in effect. The next point starts from the state before it again.
            host().Fg_FreeGrabber(target);
            target = openTarget(kTargetBoard);
            ASSERT_NE(target, nullptr);
            before = picture(target, kTargetBoard);
            continue;
        }
        ++refused;
        EXPECT_EQ(result, err::ConfigRejected);
        EXPECT_EQ(before.differencesTo(picture(target, kTargetBoard)), std::vector<std::string>{});
    }
    EXPECT_GT(refused, kFailurePoints / 2);
    std::remove(lut.c_str());
    std::remove(path.c_str());
}

// The descriptors this process holds open.
TEST_P(HostileMemory, SaveThatRunsOutOfMemoryKeepsTheFileAndClosesEverything) {
    namespace fs = std::filesystem;
    source = host().Fg_Init(applet(), kSourceBoard);
    ASSERT_NE(source, nullptr);
    const int32_t lutSaveFile = host().Fg_getParameterIdByName(source, "FG_LUT_SAVE_FILE");
    const std::string oldText = "an older file\r\n";
    struct Case {
        const char* what;
        bool lut;         // a lookup-table file, else a configuration file
        bool secondName;  // a hard link: the save goes in place
    };
    const Case cases[] = {
        {"configuration", false, false},
        {"configuration with a second name", false, true},
        {"lookup table", true, false},
        {"lookup table with a second name", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.lut && lutSaveFile <= 0) continue;
        const fs::path folder = test::tempPath(std::string(applet()) + "-save-memory");
        fs::create_directories(folder);
        const fs::path path = folder / (c.lut ? "cam.lut" : "cam.mcf");
        const fs::path reference = folder / (c.lut ? "reference.lut" : "reference.mcf");
        // The name is made before memory runs out: only the save's own allocations fail.
        auto save = [&](const std::string& to) {
            return c.lut ? host().Fg_setParameterWithType(source, lutSaveFile, to.c_str(), 0, korv::TypeText)
                         : host().Fg_saveConfig(source, to.c_str());
        };
        // Whatever a first save sets up for good is there before the count.
        ASSERT_EQ(save(reference.string()), 0);
        const std::string expected = test::readFile(reference.string());
        fs::remove(reference);
        test::writeFile(path.string(), oldText);
        if (c.secondName) fs::create_hard_link(path, folder / "other name");

        const std::string name = path.string();
        int64_t point = 0;
        for (;; ++point) {
            SCOPED_TRACE("memory runs out after " + std::to_string(point) + " allocations");
            const size_t descriptors = test::openHandleCount();
            gAllocationsLeft = point;
            const int32_t result = save(name);
            gAllocationsLeft = -1;
            if (result == 0) break;
            const bool whole = test::readFile(path.string()) == oldText;
            const bool closed = test::openHandleCount() == descriptors;
            const std::vector<std::string> left = test::partFiles(folder.string());
            if (!c.lut) {
                EXPECT_EQ(result, err::FileAccess);
            }
            EXPECT_TRUE(whole);
            EXPECT_TRUE(closed) << "a descriptor stayed open";
            EXPECT_EQ(left, std::vector<std::string>{});
            if (!whole || !closed || !left.empty()) break;
            ASSERT_LT(point, 100000) << "the save never succeeds";
        }
        EXPECT_GT(point, 0);
        EXPECT_EQ(test::readFile(path.string()), expected);
        if (c.secondName) {
            EXPECT_EQ(test::readFile((folder / "other name").string()), expected);
        }
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, HostileMemory, ::testing::ValuesIn(test::hostileApplets()), test::appletParamName);

}  // namespace
