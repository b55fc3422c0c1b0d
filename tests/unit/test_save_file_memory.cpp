// Memory that runs out part-way through saveFile, from each of its allocations on: the save
// fails with the old file byte for byte, nothing left beside it and every descriptor or
// handle it opened closed. In the process itself, so that it runs under Wine as well (the
// framework is linked into this program, so its allocations are this program's).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "FailingAllocations.h"
#include "TestPlatform.h"
#include "platform/Platform.h"

namespace {

namespace fs = std::filesystem;
namespace platform = korv::platform;

TEST(SaveFileMemory, RunningOutOfMemoryLeavesTheFileAndClosesEverything) {
    if (!KORV_REPLACES_OPERATOR_NEW) GTEST_SKIP() << "allocations are not the test's to fail here";
    const fs::path root = korv::test::tempPath("korv_save_memory");
    const std::string oldText = "an older file\r\n";
    const std::string newText(2000, 'n');
    fs::create_directories(root);
    // Whatever a first save and a first exception set up for good (a system module they
    // load) is there before the count.
    ASSERT_TRUE(platform::saveFile((root / "first.mcf").string().c_str(), newText));
    try {
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "written in place" : "written beside");
        const fs::path dir = root / (secondName ? "in place" : "beside");
        fs::create_directories(dir);
        const fs::path path = dir / "cam.mcf";
        korv::test::writeFile(path.string(), oldText);
        if (secondName) fs::create_hard_link(path, dir / "other name.mcf");
        const std::string name = path.string();
        int64_t point = 0;
        for (;; ++point) {
            SCOPED_TRACE("memory runs out after " + std::to_string(point) + " allocations");
            const size_t handles = korv::test::openHandleCount();
            bool saved = false;
            gAllocationsLeft = point;
            try {
                saved = platform::saveFile(name.c_str(), newText);
            } catch (const std::bad_alloc&) {
            }
            gAllocationsLeft = -1;
            if (saved) break;
            const bool whole = korv::test::readFile(path.string()) == oldText;
            const bool closed = korv::test::openHandleCount() == handles;
            const std::vector<std::string> left = korv::test::partFiles(dir.string());
            EXPECT_TRUE(whole);
            EXPECT_TRUE(closed) << "a descriptor or handle stayed open";
            EXPECT_EQ(left, std::vector<std::string>{});
            if (!whole || !closed || !left.empty()) break;
            ASSERT_LT(point, 10000) << "the save never succeeds";
        }
        EXPECT_GT(point, 0);
        EXPECT_EQ(korv::test::readFile(path.string()), newText);
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

}  // namespace
