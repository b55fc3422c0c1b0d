// Memory that runs out part-way through saveFile, from each of its allocations on: the save
// fails with the old file byte for byte, nothing left beside it and every descriptor or
// handle it opened closed. In the process itself, so that it runs under Wine as well (the
// framework is linked into this program, so its allocations are this program's).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "FailingAllocations.h"
#include "TestPlatform.h"
#include "platform/Platform.h"

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif


namespace {

namespace fs = std::filesystem;
namespace platform = korv::platform;

// The descriptors or handles this process holds open.
size_t openHandles() {
#if defined(_WIN32)
    // GetProcessHandleCount tells 0 under Wine; the system's list of handles is kept there
    // too. Its short process numbers suffice here.
    using Query = LONG(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
    static const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    struct Entry {
        USHORT process;
        USHORT creatorBackTrace;
        UCHAR objectType;
        UCHAR attributes;
        USHORT handle;
        PVOID object;
        ULONG access;
    };
    constexpr ULONG SystemHandleInformation = 16;
    constexpr LONG InfoLengthMismatch = static_cast<LONG>(0xC0000004);
    if (query == nullptr) return SIZE_MAX;
    std::vector<char> buffer(size_t{1} << 16);
    for (;;) {
        ULONG needed = 0;
        const LONG status = query(SystemHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed);
        if (status == InfoLengthMismatch) {
            buffer.resize(std::max<size_t>(buffer.size() * 2, needed));
            continue;
        }
        if (status != 0) return SIZE_MAX;
        break;
    }
    ULONG count = 0;
    std::memcpy(&count, buffer.data(), sizeof count);
    const auto self = static_cast<USHORT>(GetCurrentProcessId());
    size_t mine = 0;
    for (ULONG i = 0; i < count; ++i) {
        Entry entry{};
        std::memcpy(&entry, buffer.data() + sizeof(ULONG_PTR) + i * sizeof(Entry), sizeof entry);
        if (entry.process == self) ++mine;
    }
    return mine;
#else
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
#endif
}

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
            const size_t handles = openHandles();
            bool saved = false;
            gAllocationsLeft = point;
            try {
                saved = platform::saveFile(name.c_str(), newText);
            } catch (const std::bad_alloc&) {
            }
            gAllocationsLeft = -1;
            if (saved) break;
            const bool whole = korv::test::readFile(path.string()) == oldText;
            const bool closed = openHandles() == handles;
            std::vector<std::string> left;
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.path().filename().string().find(".part") != std::string::npos)
                    left.push_back(entry.path().filename().string());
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
