// Info of every applet, read from the library without an applet object.
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AppletSuite.h"

namespace korv::test {
namespace {

// The id under which info() reads a symbol text through its value pointer and answers that
// symbol's value. symbol() uses it.
constexpr int32_t kEnumSymbol = 4352;

class AppletInfo : public AppletTest {
protected:
    // Each applet gets one AppletLibrary, cached in a function-static map and shared by every test
    // and thread of the suite. The mutex covers both the lookup and the first construction, so
    // concurrent first calls still build only one library per applet.
    AppletLibrary& library() {
        static std::mutex lock;
        static std::map<std::string, std::unique_ptr<AppletLibrary>> libraries;
        std::lock_guard<std::mutex> guard(lock);
        auto& slot = libraries[applet()];
        if (!slot) slot = std::make_unique<AppletLibrary>(applet());
        return *slot;
    }
    // value and text are optional pointers defaulting to null, so info(id) asks only for the
    // return code.
    int32_t info(int32_t id, uint32_t index = 0, uint32_t sub = 0, void* value = nullptr,
                 const void** text = nullptr) {
        return library().info(id, index, sub, value, text);
    }
    std::string infoText(int32_t id) {
        const void* text = nullptr;
        // The call itself must succeed. A null text becomes an empty string, so a missing answer
        // fails the comparison instead of crashing.
        EXPECT_EQ(info(id, 0, 0, nullptr, &text), 0) << id;
        return text ? static_cast<const char*>(text) : "";
    }
    // The const_cast is needed only because the value parameter is void*. The answer is the
    // symbol's value or err::InvalidParameter.
    int32_t symbol(const char* text) { return info(kEnumSymbol, 0, 0, const_cast<char*>(text)); }
};

TEST_P(AppletInfo, FixedNumbers) {
    // Each listed id is asked with index 0 and sub 0 and must return its fixed result.
    for (const InfoNumber& n : facts().info.numbers) EXPECT_EQ(info(n.id), n.result) << n.id;
}

TEST_P(AppletInfo, Texts) {
    for (const InfoText& t : facts().info.texts) EXPECT_EQ(infoText(t.id), t.text) << t.id;
    EXPECT_EQ(infoText(4176), applet());
    // rfind(prefix, 0) == 0 is a starts-with test: the text must begin with the listed description
    // start.
    EXPECT_EQ(infoText(4096).rfind(facts().info.descriptionStart, 0), 0u);
}

TEST_P(AppletInfo, BlobsAreSizeAndAddress) {
    uint64_t size = 0;
    const void* address = nullptr;
    // Id 1042 writes a 64-bit size into value and an address into text. The size must equal the
    // size of the applet's .hap file on disk.
    ASSERT_EQ(info(1042, 0, 0, &size, &address), 0);
    EXPECT_EQ(size, std::filesystem::file_size(std::string(KORV_BIN_DIR) + "/" + applet() + ".hap"));
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(std::memcmp(address, "#", 1), 0);  // the simulated design is text

    uint64_t iconSize = 0;
    const void* icon = nullptr;
    ASSERT_EQ(info(1041, 0, 0, &iconSize, &icon), 0);
    uint64_t again = 0;
    const void* iconAgain = nullptr;
    // Index 3 and sub 7 change nothing: the same size comes back, and the same address is handed
    // out.
    ASSERT_EQ(info(1041, 3, 7, &again, &iconAgain), 0);
    EXPECT_GT(iconSize, 0u);
    EXPECT_EQ(again, iconSize);
    EXPECT_EQ(iconAgain, icon);
    // With both outputs null, the call still succeeds.
    EXPECT_EQ(info(1042, 0, 0, nullptr, nullptr), 0);
}

TEST_P(AppletInfo, Zero32WritesExactly32Bits) {
    // Starting from all ones shows which bits id 2304 writes. The expected result has only the low
    // 32 bits cleared.
    uint64_t cell = ~uint64_t{0};
    EXPECT_EQ(info(2304, 0, 0, &cell), 0);
    EXPECT_EQ(cell, 0xffffffff00000000u);
}

TEST_P(AppletInfo, PerIndexAnswers) {
    for (const InfoPerIndex& p : facts().info.perIndex) {
        SCOPED_TRACE(p.id);
        const uint32_t count = static_cast<uint32_t>(p.count);
        // Identity ids answer the index itself and refuse a nonzero sub. Other ids answer one
        // value for every index and ignore sub, even 9. Both kinds refuse an index equal to count.
        if (p.identity) {
            for (uint32_t i = 0; i < count; ++i) EXPECT_EQ(info(p.id, i, 0), static_cast<int32_t>(i));
            EXPECT_EQ(info(p.id, 0, 1), err::InvalidParameter);
            EXPECT_EQ(info(p.id, count, 0), err::InvalidParameter);
        } else {
            for (uint32_t i = 0; i < count; ++i) EXPECT_EQ(info(p.id, i), p.value);
            EXPECT_EQ(info(p.id, count - 1, 9), p.value);
            EXPECT_EQ(info(p.id, count), err::InvalidParameter);
        }
    }
}

TEST_P(AppletInfo, EnumSymbols) {
    for (const InfoSymbol& s : facts().info.symbols) EXPECT_EQ(symbol(s.symbol), s.value) << s.symbol;
    for (const char* s : facts().info.absentSymbols) EXPECT_EQ(symbol(s), err::InvalidParameter) << s;
    ASSERT_FALSE(facts().info.symbols.empty());
    // Only exact spellings match. The lower-cased first symbol, the first symbol with a trailing
    // space, and a null value are each refused.
    std::string lower = facts().info.symbols[0].symbol;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(symbol(lower.c_str()), err::InvalidParameter);
    EXPECT_EQ(symbol((std::string(facts().info.symbols[0].symbol) + " ").c_str()), err::InvalidParameter);
    EXPECT_EQ(info(kEnumSymbol, 0, 0, nullptr), err::InvalidParameter);
}

// Every symbol the parameter information lists answers its value (one entry per value,
// so a symbol that two lists give different values would show up here).
TEST_P(AppletInfo, TreeSymbolsAnswerTheirValues) {
    // open() provides fg, whose parameter trees are walked below.
    ASSERT_NE(open(), nullptr);
    for (uint32_t port : ports()) {
        walkForest(host().Fg_getParameterInfo(fg, static_cast<int32_t>(port)),
                   [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
                       // Only enum nodes carry symbols, and entries with a null symbol are
                       // skipped.
                       if (n.type != wrapper::NodeTypeEnum) return;
                       for (int32_t i = 0; i < n.enumeration.entryCount; ++i) {
                           const char* s = n.enumeration.entrySymbols[i];
                           if (s) {
                               EXPECT_EQ(symbol(s), n.enumeration.entryValues[i]) << n.parameterName << " " << s;
                           }
                       }
                   });
    }
}

TEST_P(AppletInfo, SymbolTableBuiltOnceUnderConcurrentFirstQueries) {
    const auto& symbols = facts().info.symbols;
    ASSERT_FALSE(symbols.empty());
    std::vector<std::thread> threads;
    // -1 marks a slot that no thread has filled.
    std::vector<int32_t> results(8, -1);
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = symbol(symbols[i % symbols.size()].symbol); });
    for (auto& t : threads) t.join();
    for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i], symbols[i % symbols.size()].value);
}

TEST_P(AppletInfo, UnknownIds) {
    // Ids outside the table, negative ones included, answer NotSupported rather than
    // InvalidParameter.
    EXPECT_EQ(info(5000), err::NotSupported);
    EXPECT_EQ(info(-1), err::NotSupported);
}

TEST_P(AppletInfo, HandlesOfTheLastInitialisation) {
    // The handle starts at 1, so reading null afterwards shows that the call really wrote the
    // cell.
    void* handle = reinterpret_cast<void*>(1);
    ASSERT_EQ(info(4144, 0, 0, &handle), 0);
    // Before any initialisation in this library the handle is null.
    if (handle == nullptr) {
        ASSERT_NE(openWithDefaults(6), nullptr);
        ASSERT_EQ(info(4144, 0, 0, &handle), 0);
        void* hap = nullptr;
        ASSERT_EQ(info(4160, 0, 0, &hap), 0);
        // The handle and hap pointer were read before close(). The comparison below needs only the
        // handle the host recorded for board 6.
        close();
        // The library the host loaded is another copy only when paths differ; here they
        // are the same, so the cells are shared.
        EXPECT_EQ(handle, host().simhost_boardHandle(6));
        EXPECT_NE(hap, nullptr);
    }
}

KORV_APPLET_SUITE(AppletInfo, applets());

}  // namespace
}  // namespace korv::test
