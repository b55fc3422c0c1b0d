// heron's Info answers, read from the library without an applet object.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"

namespace err = korv::err;

namespace {

// Created on first use and never deleted, so the same library object serves every test in the
// process, and no destructor runs for it at exit. The function-local static makes that first
// construction happen once even if several threads call here together.
korv::test::AppletLibrary& heron() {
    static auto* library = new korv::test::AppletLibrary("heron");
    return *library;
}

// With the defaults, the query asks for index 0 and sub 0 and passes no value or text cell. For
// number ids the return value is the answer itself; otherwise it is 0 or an error code.
int32_t info(int32_t id, uint32_t index = 0, uint32_t sub = 0, void* value = nullptr, const void** text = nullptr) {
    return heron().info(id, index, sub, value, text);
}

// The query must return 0. The text cell it fills is read as a NUL-terminated string. A null
// pointer becomes an empty string, so a failing id still gives a value the caller can compare, and
// the failed expectation names the id.
std::string infoText(int32_t id) {
    const void* text = nullptr;
    EXPECT_EQ(info(id, 0, 0, nullptr, &text), 0) << id;
    return text ? static_cast<const char*>(text) : "";
}

TEST(HeronInfo, FixedNumbers) {
    // Each pair is an id and the number the query returns directly, with no value or text cell
    // passed.
    const std::pair<int32_t, int32_t> answers[] = {
        {848, 0}, {1040, 0}, {1045, 1}, {1792, 2}, {1872, 2}, {1888, 2}, {2048, 131073}, {2160, 0}, {2176, 1878},
        {2192, 0}, {2560, 0}, {2816, 1}, {3072, 0}, {3328, 0}, {4608, 2}};
    for (auto [id, result] : answers) EXPECT_EQ(info(id), result) << id;
}

TEST(HeronInfo, Texts) {
    EXPECT_EQ(infoText(1043), "4afc0022-1a08-4cc7-9e44-11e0e0a971f7");
    EXPECT_EQ(infoText(1044), "872fb6bf-c14d-4b95-b113-8dd97e5d3add");
    EXPECT_EQ(infoText(4112), "GrabSuite:Area");
    EXPECT_EQ(infoText(4128),
              "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cxp,lag=1");
    EXPECT_EQ(infoText(4176), "heron");
    EXPECT_EQ(infoText(4192), "2.1.2.6");
    EXPECT_EQ(infoText(4208), "2.1.2.6.20180718.080255");
    // The comparison with rfind(…, 0) is 0 only when the text starts with that prefix, so the rest
    // of the text may vary.
    EXPECT_EQ(infoText(4096).rfind("GrabSuite with support of RapidDMA technology, 14 bit image processing", 0), 0u);
}

// For blob ids, the value cell receives a 64-bit size and the text cell receives the start address
// of the bytes.
TEST(HeronInfo, BlobsAreSizeAndAddress) {
    uint64_t size = 0;
    const void* address = nullptr;
    ASSERT_EQ(info(1042, 0, 0, &size, &address), 0);
    // The size must match the applet file on disk exactly, not just be nonzero.
    EXPECT_EQ(size, std::filesystem::file_size(std::string(KORV_BIN_DIR) + "/heron.hap"));
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(std::memcmp(address, "#", 1), 0);  // the simulated design is text

    uint64_t iconSize = 0;
    const void* icon = nullptr;
    ASSERT_EQ(info(1041, 0, 0, &iconSize, &icon), 0);
    uint64_t again = 0;
    const void* iconAgain = nullptr;
    // Index and sub do not matter for the icon. A second query with 3 and 7 must give the same
    // size and the very same pointer.
    ASSERT_EQ(info(1041, 3, 7, &again, &iconAgain), 0);
    EXPECT_GT(iconSize, 0u);
    EXPECT_EQ(again, iconSize);
    EXPECT_EQ(iconAgain, icon);
    // Asking for a blob without any cells is still answered with 0.
    EXPECT_EQ(info(1042, 0, 0, nullptr, nullptr), 0);
}

TEST(HeronInfo, Zero32WritesExactly32Bits) {
    // The cell starts with every bit set. On a little-endian layout, the expected result means
    // only the first 32 bits were cleared and the upper half was left alone.
    uint64_t cell = ~uint64_t{0};
    EXPECT_EQ(info(2304, 0, 0, &cell), 0);
    EXPECT_EQ(cell, 0xffffffff00000000u);
}

TEST(HeronInfo, PerIndexAnswers) {
    // For these ids, indexes 0 and 1 both answer 1 whatever the sub (9 here), and index 2 is
    // already refused.
    for (int32_t id : {4624, 4640, 4688}) {
        EXPECT_EQ(info(id, 0), 1);
        EXPECT_EQ(info(id, 1, 9), 1);
        EXPECT_EQ(info(id, 2), err::InvalidParameter);
    }
    // For these two ids, index 1 answers 1 and index 0 answers 0. Index 0 with sub 1 is refused,
    // and so is index 2.
    for (int32_t id : {4656, 4672}) {
        EXPECT_EQ(info(id, 1, 0), 1);
        EXPECT_EQ(info(id, 0, 0), 0);
        EXPECT_EQ(info(id, 0, 1), err::InvalidParameter);
        EXPECT_EQ(info(id, 2, 0), err::InvalidParameter);
    }
    EXPECT_EQ(info(4704, 0), 10);
    EXPECT_EQ(info(4704, 1), 10);
    EXPECT_EQ(info(4704, 2), err::InvalidParameter);
}

TEST(HeronInfo, EnumSymbols) {
    // For id 4352, the value cell carries the symbol name as a C string, and the return value is
    // that symbol's number. The const_cast only fits the void* parameter.
    auto symbol = [](const char* text) { return info(4352, 0, 0, const_cast<char*>(text)); };
    EXPECT_EQ(symbol("ATM_SYNCHRONIZED"), 3);
    EXPECT_EQ(symbol("FG_NO"), 0);
    EXPECT_EQ(symbol("BayerBG14"), 836);
    EXPECT_EQ(symbol("CAM_B_NOT_PULSEGEN3"), 67);
    EXPECT_EQ(symbol("NOT_BYPASS_FRONT_GPI_3"), 43);
    // Lookup is exact: a change of case or a trailing space makes the name unknown.
    EXPECT_EQ(symbol("atm_synchronized"), err::InvalidParameter);
    EXPECT_EQ(symbol("FG_NO "), err::InvalidParameter);
    EXPECT_EQ(info(4352, 0, 0, nullptr), err::InvalidParameter);
}

TEST(HeronInfo, SymbolTableBuiltOnceUnderConcurrentFirstQueries) {
    // Eight threads send their first symbol lookups at the same moment. Every result must be 3, so
    // no lookup may read a table that is still being filled.
    std::vector<std::thread> threads;
    std::vector<int32_t> results(8, -1);
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = info(4352, 0, 0, const_cast<char*>("LUT_TYPE_PROCESSING")); });
    for (auto& t : threads) t.join();
    for (int32_t r : results) EXPECT_EQ(r, 3);
}

TEST(HeronInfo, UnknownIds) {
    // Unknown ids, including negative ones, give NotSupported rather than InvalidParameter.
    EXPECT_EQ(info(5000), err::NotSupported);
    EXPECT_EQ(info(-1), err::NotSupported);
}

TEST(HeronInfo, HandlesOfTheLastInitialisation) {
    // The cell starts non-null, so the branch below runs only when the query actually wrote a null
    // handle.
    void* board = reinterpret_cast<void*>(1);
    ASSERT_EQ(info(4144, 0, 0, &board), 0);
    // Before any initialisation in this library the handle is null.
    if (board == nullptr) {
        auto& host = korv::test::host();
        // Initialises board 6 through the host, so the library records a board and design handle.
        Fg_Struct* fg = host.Fg_Init("heron", 6);
        ASSERT_NE(fg, nullptr);
        ASSERT_EQ(info(4144, 0, 0, &board), 0);
        void* hap = nullptr;
        ASSERT_EQ(info(4160, 0, 0, &hap), 0);
        host.Fg_FreeGrabber(fg);
        // The library the host loaded is another copy only when paths differ; here they
        // are the same, so the cells are shared.
        EXPECT_EQ(board, host.simhost_boardHandle(6));
        EXPECT_NE(hap, nullptr);
    }
}

}  // namespace
