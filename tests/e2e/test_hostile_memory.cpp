// Memory that runs out part-way through a configuration load (a file that switches to a
// large custom lookup table, say): the load is refused with -5000 and every value the
// caller reads, every node's limits and access and every design value stay as they were.
// Memory that runs out part-way through a save: the user's file stays as it was, and no
// descriptor is left open. Memory that runs out part-way through a set: the set fails and
// leaves every value, node and design value as a refused set does.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "FailingAllocations.h"
#include "FieldParameter.h"
#include "HostApi.h"
#include "NodeValues.h"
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

// A node's lowest and highest value (an entry list's too).
std::vector<test::NodeValue> extremesOf(const test::ParameterInfoNode& n) {
    test::NodeValue low, high;
    switch (n.type) {
    case korv::wrapper::NodeTypeInt32:
        low.integer = n.uint32Limits.min;
        high.integer = n.uint32Limits.max;
        break;
    case korv::wrapper::NodeTypeSignedInt32:
        low.integer = n.int32Limits.min;
        high.integer = n.int32Limits.max;
        break;
    case korv::wrapper::NodeTypeUInt64:
        low.integer = static_cast<int64_t>(std::min<uint64_t>(n.uint64Limits.min, INT64_MAX));
        high.integer = static_cast<int64_t>(std::min<uint64_t>(n.uint64Limits.max, INT64_MAX));
        break;
    case korv::wrapper::NodeTypeDouble:
        low.real = high.real = true;
        low.number = n.doubleLimits.min;
        high.number = n.doubleLimits.max;
        break;
    case korv::wrapper::NodeTypeEnum: {
        if (n.enumeration.entryCount == 0) return {};
        const int32_t* values = n.enumeration.entryValues;
        low.integer = *std::min_element(values, values + n.enumeration.entryCount);
        high.integer = *std::max_element(values, values + n.enumeration.entryCount);
        break;
    }
    default:
        return {};
    }
    return {low, high};
}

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

// A set that runs out of memory from each of its allocations on, the first one first,
// until it gets all it asks for: each time it ran out it failed, with the whole object as
// it was. `set` makes the set; `undo` brings the object back once it has succeeded. The
// points at which memory ran out are added to `points`.
template <typename Set, typename Undo>
void expectEveryFailurePointRefused(const std::function<test::ObjectPicture()>& picture, Set set, Undo undo,
                                    int& points) {
    const test::ObjectPicture before = picture();
    for (int64_t point = 0;; ++point) {
        SCOPED_TRACE("memory runs out after " + std::to_string(point) + " allocations");
        const uint64_t asked = gAllocations.load();
        gAllocationsLeft = point;
        const int32_t result = set();
        gAllocationsLeft = -1;
        if (gAllocations.load() - asked <= static_cast<uint64_t>(point)) {
            // Memory did not run out: the set's own answer.
            if (result == 0) undo();
            return;
        }
        ++points;
        // The code is the setter's where memory ran out in it, the host's where in the host.
        EXPECT_NE(result, 0);
        const std::vector<std::string> changed = before.differencesTo(picture());
        EXPECT_EQ(changed, std::vector<std::string>{});
        if (result == 0 || !changed.empty()) {
            undo();
            return;  // one picture of the fault is enough
        }
    }
}

TEST_P(HostileMemory, SetThatRunsOutOfMemoryChangesNothing) {
    namespace fs = std::filesystem;
    target = openTarget(kTargetBoard);
    ASSERT_NE(target, nullptr);
    const fs::path folder = test::tempPath(std::string(applet()) + "-set-memory");
    fs::create_directories(folder);
    const std::string table = (folder / "table.lut").string();
    const std::string saved = (folder / "saved.lut").string();
    const std::string design = (folder / "design.mcf").string();
    const std::string oldText = "an older file\r\n";
    // Ids looked up now: a look-up while memory runs out would fail on its own.
    auto idOf = [&](const char* name) { return host().Fg_getParameterIdByName(target, name); };
    const int32_t saveFile = idOf("FG_LUT_SAVE_FILE"), customFile = idOf("FG_LUT_CUSTOM_FILE");
    const int32_t lutType = idOf("FG_LUT_TYPE"), debugSave = idOf("FG_DEBUGSAVECONFIG");
    ASSERT_GT(debugSave, 0);
    auto text = [&](int32_t id, const std::string& value, uint32_t port) {
        return host().Fg_setParameterWithType(target, id, value.c_str(), port, korv::TypeText);
    };
    auto integer = [&](int32_t id, int32_t value, uint32_t port) {
        return host().Fg_setParameterWithType(target, id, &value, port, korv::TypeInt32);
    };
    // A table of the applet's own to load, a little off the start-up one.
    const bool lookupTable = saveFile > 0 && text(saveFile, table, 0) == 0;
    if (lookupTable) {
        std::string content = test::readFile(table);
        const size_t first = content.find_first_of("0123456789", content.find('\n'));
        ASSERT_NE(first, std::string::npos);
        content[first] = content[first] == '1' ? '2' : '1';
        test::writeFile(table, content);
    }
    struct Case {
        const char* what;
        bool needsTable;
        std::function<int32_t(uint32_t)> set;
        std::function<void(uint32_t)> undo;
        std::string file;  // a file of ours the set writes: as it was after a refused set
    };
    const Case cases[] = {
        {"a table saved over an older file", true, [&](uint32_t port) { return text(saveFile, saved, port); },
         [&](uint32_t port) {
             EXPECT_EQ(text(saveFile, "", port), 0);
             test::writeFile(saved, oldText);
         },
         saved},
        {"the design's configuration saved by the host", false,
         [&](uint32_t port) { return text(debugSave, design, port); },
         [&](uint32_t port) { EXPECT_EQ(text(debugSave, "", port), err::FileAccess); }, ""},
        // The file is named while the computed tables are in use, which reads nothing.
        {"the custom table, its file named", true, [&](uint32_t port) { return integer(lutType, 0, port); },
         [&](uint32_t port) { EXPECT_EQ(integer(lutType, 3, port), 0); }, ""},
    };
    for (uint32_t port : ports) {
        if (lookupTable) {
            ASSERT_EQ(integer(lutType, 3, port), 0);
            ASSERT_EQ(text(customFile, table, port), 0);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on port " + std::to_string(port));
            if (c.needsTable && !lookupTable) continue;
            test::writeFile(saved, oldText);
            int points = 0;
            expectEveryFailurePointRefused(
                [&] {
                    test::ObjectPicture p = picture(target, kTargetBoard);
                    if (!c.file.empty()) p.lines.push_back("file: " + test::readFile(c.file));
                    return p;
                },
                [&] { return c.set(port); }, [&] { c.undo(port); }, points);
            EXPECT_GT(points, 0) << "the set allocates nothing";
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Every writable number and entry of every port, at its minimum and its maximum, with
// memory running out from each allocation of the set on. Most of these sets allocate
// nothing once the object has been read whole; those that do must change nothing.
TEST_P(HostileMemory, EverySetThatRunsOutOfMemoryChangesNothing) {
    target = openTarget(kTargetBoard);
    ASSERT_NE(target, nullptr);
    int points = 0;
    for (uint32_t port : ports) {
        std::vector<std::string> names;
        test::walkForest(host().Fg_getParameterInfo(target, static_cast<int32_t>(port)),
                         [&](const test::ParameterInfoNode& n, const test::ParameterInfoNode*) {
                             const bool number = n.type == korv::wrapper::NodeTypeInt32 ||
                                                 n.type == korv::wrapper::NodeTypeSignedInt32 ||
                                                 n.type == korv::wrapper::NodeTypeUInt64 ||
                                                 n.type == korv::wrapper::NodeTypeDouble ||
                                                 n.type == korv::wrapper::NodeTypeEnum;
                             if (number && n.parameterName && (n.access & 2)) names.push_back(n.parameterName);
                         });
        for (const std::string& name : names) {
            const test::ParameterInfoNode* found =
                test::findNode(host().Fg_getParameterInfo(target, static_cast<int32_t>(port)), name);
            ASSERT_NE(found, nullptr);
            const test::ParameterInfoNode node = *found;
            test::NodeValue start;
            if (!test::getNodeValue(target, node, port, start)) continue;
            for (const test::NodeValue& value : extremesOf(node)) {
                SCOPED_TRACE(name + " = " + value.shown() + " on port " + std::to_string(port));
                expectEveryFailurePointRefused([&] { return picture(target, kTargetBoard); },
                                               [&] { return test::setNodeValue(target, node, value, port); },
                                               [&] { test::setNodeValue(target, node, start, port); }, points);
            }
        }
    }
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
