// The stand-in design runtime as the applets use it: loading designs from memory and
// from files, and what it tells about registers and events.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "DesignRuntime.h"
#include "HostApi.h"
#include "platform/Platform.h"

namespace {

// Resolves the design runtime's exported functions by name from the shared library in
// KORV_BIN_DIR, so every test reaches the runtime through plain function pointers.
struct Bitrun {
    Bitrun()
        : library(std::string(KORV_BIN_DIR) + "/" + korv::platform::sharedLibraryFileName("bitrun"), false, true) {
        loadMemory = fn<decltype(&bitrun_loadMemory)>("bitrun_loadMemory");
        loadFile = fn<decltype(&bitrun_loadFile)>("bitrun_loadFile");
        release = fn<decltype(&bitrun_release)>("bitrun_release");
        registerCount = fn<decltype(&bitrun_registerCount)>("bitrun_registerCount");
        registerName = fn<decltype(&bitrun_registerName)>("bitrun_registerName");
        registerId = fn<decltype(&bitrun_registerId)>("bitrun_registerId");
        registerWidth = fn<decltype(&bitrun_registerWidth)>("bitrun_registerWidth");
        registerWritable = fn<decltype(&bitrun_registerWritable)>("bitrun_registerWritable");
        eventRecord = fn<decltype(&bitrun_eventRecord)>("bitrun_eventRecord");
    }
    // Looks up one exported name and casts it to the pointer type of the matching declaration in
    // DesignRuntime.h; a missing symbol is recorded as a test failure that carries its name, and
    // the null pointer is returned as it is.
    template <typename F>
    F fn(const char* name) {
        auto f = reinterpret_cast<F>(library.symbol(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    // Passes the text's size along with its pointer, so bytes after an embedded NUL still reach
    // the parser, which the malformed case with a NUL inside a text value relies on.
    korv::DesignHandle load(const std::string& text) { return loadMemory(text.data(), text.size(), 1); }

    korv::platform::DynamicLibrary library;
    decltype(&bitrun_loadMemory) loadMemory;
    decltype(&bitrun_loadFile) loadFile;
    decltype(&bitrun_release) release;
    decltype(&bitrun_registerCount) registerCount;
    decltype(&bitrun_registerName) registerName;
    decltype(&bitrun_registerId) registerId;
    decltype(&bitrun_registerWidth) registerWidth;
    decltype(&bitrun_registerWritable) registerWritable;
    decltype(&bitrun_eventRecord) eventRecord;
};

TEST(DesignRuntime, DescribesRegistersAndEvents) {
    Bitrun b;
    auto design = b.load("design t\n"
                         "param A u32 rw 1\n"
                         "register R1 7 33 ro\n"
                         "register R2 9 64 rw\n"
                         "event E0 1\n"
                         "event E5 0 5\n");
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(b.registerCount(design), 2);
    // registerName counts positions from 1 up to registerCount, while registerId, registerWidth
    // and registerWritable work on the declared id: R1 sits at position 1 but has id 7 and width
    // 33.
    EXPECT_STREQ(b.registerName(design, 1), "R1");
    EXPECT_STREQ(b.registerName(design, 2), "R2");
    EXPECT_EQ(b.registerName(design, 0), nullptr);
    EXPECT_EQ(b.registerName(design, 3), nullptr);
    EXPECT_EQ(b.registerId(design, "R2"), 9u);
    EXPECT_EQ(b.registerWidth(design, 7), 33);
    EXPECT_EQ(b.registerWritable(design, 7), 0);
    EXPECT_EQ(b.registerWritable(design, 9), 1);
    // E0 gives no index and is found at slot 0, E5 names slot 5, so slot 1 stays empty and slot 64
    // lies past the table.
    const auto* e0 = b.eventRecord(design, 0);
    ASSERT_NE(e0, nullptr);
    // The applets read the name at byte 8 and the kind at byte 20.
    const char* name = nullptr;
    int32_t kind = 0;
    // memcpy reads each field at its byte offset without assuming a struct layout or alignment for
    // the returned record.
    std::memcpy(&name, reinterpret_cast<const char*>(e0) + 8, sizeof name);
    std::memcpy(&kind, reinterpret_cast<const char*>(e0) + 20, sizeof kind);
    EXPECT_STREQ(name, "E0");
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(b.eventRecord(design, 1), nullptr);
    ASSERT_NE(b.eventRecord(design, 5), nullptr);
    EXPECT_EQ(b.eventRecord(design, 64), nullptr);
    b.release(design);
}

TEST(DesignRuntime, MalformedImagesGiveNoHandle) {
    Bitrun b;
    const std::string cases[] = {
        "param A u32 rw\n",                     // no value
        "param A u32 rw x\n",                   // not a number
        "param A u32 rw 4294967296\n",          // does not fit
        "param A float rw 1\n",                 // unknown type
        "param A u32 rx 1\n",                   // unknown access
        "param A u32 rw 1\nparam A u32 rw 2\n", // duplicate
        "register R 0 32 rw\n",                 // id out of range
        "register R 1 129 rw\n",                // width out of range
        "register R 1 32 rw\nregister S 1 32 rw\n",
        "event E 1 64\n",                       // index out of range
        "event E 1 3\nevent F 1 3\n",
        "bogus line\n",
        std::string("param A text rw a\0b\n", 21),
        "param T table:0 rw 0\n",
        "param T text rw " + std::string(5000, 'x') + "\n",
    };
    // Only the first 60 characters go into a failure message, which keeps the 5000-character case
    // readable.
    for (const std::string& text : cases) EXPECT_EQ(b.load(text), nullptr) << text.substr(0, 60);
    // A null buffer is refused even when the size is not zero.
    EXPECT_EQ(b.loadMemory(nullptr, 10, 1), nullptr);
    EXPECT_EQ(b.loadFile("/no/such/file.hap", 1878, 1), nullptr);
    EXPECT_EQ(b.loadFile(nullptr, 1878, 1), nullptr);
    // Calls on a null handle answer nothing.
    EXPECT_EQ(b.registerCount(nullptr), 0);
    EXPECT_EQ(b.eventRecord(nullptr, 0), nullptr);
    EXPECT_EQ(b.registerWidth(nullptr, 1), 0);
}

TEST(DesignRuntime, LoadsTheSameFromFileAndMemory) {
    Bitrun b;
    const std::string path = korv::test::tempPath("design") + ".hap";
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // loadFile opens the path; the next write truncates and replaces the content.
    std::ofstream(path) << "# comment\n\nparam \"A\" u32 rw 1\n";
    EXPECT_EQ(b.loadFile(path.c_str(), 1878, 1), nullptr);  // a quoted name is no name
    // A quoted text value may hold a space and still loads, and only the register line adds to the
    // count.
    std::ofstream(path) << "param A text rw \"two words\"\nregister R 1 32 rw\n";
    auto design = b.loadFile(path.c_str(), 1878, 1);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(b.registerCount(design), 1);
    b.release(design);
}

}  // namespace
