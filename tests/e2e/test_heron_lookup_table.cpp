// heron's lookup tables, processing and white balance, end to end through the
// stand-in host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "FieldParameter.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace err = korv::err;
namespace test = korv::test;
using korv::wrapper::FieldParameterElement;
using korv::wrapper::FieldParameterRange;
using test::host;

namespace {

using korv::test::readFile;
using korv::test::writeFile;

constexpr int32_t kLutType = 110017;
constexpr int32_t kLutCustomFile = 300000;
constexpr int32_t kLutSaveFile = 110021;
constexpr int32_t kRed = 300009;
constexpr int32_t kGreen = 300010;
constexpr int32_t kBlue = 300011;
constexpr int32_t kOffset = 300004;
constexpr int32_t kGain = 300002;
constexpr int32_t kGamma = 300003;
constexpr int32_t kInvert = 300005;
constexpr uint32_t kSize = 16384;

// Links a channel's parameter id to the design name that receives its writes.
struct Channel {
    int32_t id;
    const char* design;  // after the process prefix
};
// The order R, G, B matters: tests compare design write logs entry by entry against this array.
constexpr Channel kChannels[] = {
    {kRed, "LookupTable_R_LUTcontent"},
    {kGreen, "LookupTable_G_LUTcontent"},
    {kBlue, "LookupTable_B_LUTcontent"},
};

// For example, designName(1, "LookupTable_G_LUTcontent") gives
// "Device1_Process1_LookupTable_G_LUTcontent".
std::string designName(uint32_t dma, const char* suffix) {
    return "Device1_Process" + std::to_string(dma) + "_" + suffix;
}

// The entry of the processing curve for 14 bits, by the formula.
uint32_t curve(uint32_t i, double offset, double gain, double gamma, int32_t invert) {
    // The index is scaled to 0..1, shifted by the offset, then multiplied by the gain. Example: i
    // = 8191 with offset 0 and gain 1 gives x ≈ 0.49997.
    const double x = (i / 16383.0 + offset) * gain;
    int64_t entry = 0;
    // A negative x keeps entry 0; only invert can then turn it into 16383.
    if (x >= 0) {
        // Gamma 0 uses an infinite exponent, so x < 1 gives 0 and x = 1 gives 16383. A negative
        // gamma gives pow(0, negative) = infinity at i = 0. With offset 0 and gain 1, that yields
        // 16383, as in the gamma -1 case.
        const double v = std::pow(x, gamma == 0 ? INFINITY : 1.0 / gamma) * 16383 + 0.5;
        // Values of 2^31 and above become 16383 before the cast, so an overflowing pow never
        // reaches the integer conversion.
        entry = v < 2147483648.0 ? static_cast<int64_t>(v) : 16383;
    }
    // Inversion happens before clamping. Example: gain 16384 and gamma 0.1 give entry 16393 at i =
    // 1. Inverted, that is -10, which the clamp turns into 0.
    if (invert == 1) entry = 16383 - entry;
    return static_cast<uint32_t>(std::clamp<int64_t>(entry, 0, 16383));
}

class HeronLut : public ::testing::Test {
protected:
    void SetUp() override {
        // Failure switches set by an earlier test are cleared before the grabber is initialised,
        // so initialisation cannot trip over them.
        host().simhost_clearSwitches();
        // Defaults skipped: the tables start all 0 in cache and design.
        fg = host().Fg_InitEx("heron", 0, 1);
        ASSERT_NE(fg, nullptr);
        // The access log is emptied after init, so each test sees only its own design accesses.
        host().simhost_clearLog();
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        host().simhost_clearSwitches();
        // Every scratch file registered through scratchFile is removed, including files of failed
        // tests.
        for (const auto& file : files) std::filesystem::remove(file);
    }

    int32_t setInt(int32_t id, int32_t value, uint32_t dma = 0) {
        // The host reads the value through the pointer, as the type tag says. The setters return
        // the host's code and leave checking to the caller.
        return host().Fg_setParameterWithType(fg, id, &value, dma, korv::TypeInt32);
    }
    int32_t setDouble(int32_t id, double value, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, korv::TypeDouble);
    }
    int32_t setText(int32_t id, const std::string& text, uint32_t dma = 0) {
        return host().Fg_setParameterWithType(fg, id, text.c_str(), dma, korv::TypeText);
    }
    int32_t getInt(int32_t id, uint32_t dma = 0) {
        // The -1 preset makes a get that writes nothing show up as a wrong value.
        int32_t value = -1;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, korv::TypeInt32), 0);
        return value;
    }
    double getDouble(int32_t id, uint32_t dma = 0) {
        double value = -1;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &value, dma, korv::TypeDouble), 0);
        return value;
    }
    std::string getText(int32_t id, uint32_t dma = 0) {
        // Text answers must fit in 256 bytes. The "?" preset shows when nothing was written.
        char buffer[256] = "?";
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, buffer, dma, korv::TypeText), 0);
        return buffer;
    }
    int32_t setElement(int32_t id, uint32_t index, uint32_t value, uint32_t dma = 0) {
        // The first field is the value and the second the index, so {value, index} matches the
        // declaration order.
        FieldParameterElement e{value, index};
        return host().Fg_setParameterWithType(fg, id, &e, dma, korv::TypeFieldElement);
    }
    uint32_t getElement(int32_t id, uint32_t index, uint32_t dma = 0) {
        // The 0xdeadbeef value is replaced only if the get really fills the element.
        FieldParameterElement e{0xdeadbeef, index};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &e, dma, korv::TypeFieldElement), 0);
        return e.value;
    }
    int32_t setRange(int32_t id, uint32_t valueType, uint32_t first, std::vector<uint32_t> values, uint32_t dma = 0) {
        values.reserve(1);  // an empty run still points somewhere
        // The value type is passed through unchecked, so tests can hand in codes the applet must
        // refuse. The count always equals the vector's size.
        FieldParameterRange r{valueType, first, static_cast<uint32_t>(values.size()), values.data()};
        return host().Fg_setParameterWithType(fg, id, &r, dma, korv::TypeFieldRange);
    }
    // The whole cached channel, read with one range get.
    std::vector<uint32_t> table(int32_t id, uint32_t dma = 0) {
        // Entries the get leaves untouched keep 0xdeadbeef, which no valid 14-bit entry can equal.
        std::vector<uint32_t> values(kSize, 0xdeadbeef);
        FieldParameterRange r{korv::TypeUInt32, 0, kSize, values.data()};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &r, dma, korv::TypeFieldRange), 0);
        return values;
    }
    uint32_t designEntry(uint32_t dma, const char* suffix, uint32_t index) {
        // The design reports entries as text. std::stoul throws if the text is not a number, which
        // fails the test.
        return static_cast<uint32_t>(std::stoul(host().designValue(0, designName(dma, suffix), index)));
    }
    uint32_t nodeAccess(int32_t port, const char* name) {
        // Searches the parameter tree of the given port. A missing node records a failure and
        // gives access 0.
        const auto* node = test::findNode(host().Fg_getParameterInfo(fg, port), name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->access : 0;
    }
    std::string scratchFile(const std::string& stem) {
        // Paths are remembered so TearDown deletes them. Each call with the same stem still gets
        // its own path from tempPath.
        files.push_back(test::tempPath(stem) + ".lut");
        return files.back();
    }
    // Fills the three channels of a process with distinct curves (processing, then a few
    // entries of green and blue changed).
    void distinctTables(uint32_t dma) {
        // Gamma 2, together with the gain of 1 and offset of 0 left after SetUp, rewrites all
        // three channels with the square-root curve. Red keeps that curve.
        ASSERT_EQ(setDouble(kGamma, 2.0, dma), 0);
        ASSERT_EQ(setElement(kGreen, 1, 4711, dma), 0);
        ASSERT_EQ(setRange(kBlue, korv::TypeUInt32, 16380, {1, 2, 3, 4}, dma), 0);
    }

    // This stays null if init fails, and TearDown frees the grabber only when it is set.
    Fg_Struct* fg = nullptr;
    std::vector<std::string> files;
};

// --- Entries -----------------------------------------------------------------------------

TEST_F(HeronLut, ElementSetAndGet) {
    struct Case {
        uint32_t index, value;
        int32_t code;
    };
    const Case cases[] = {
        {0, 5, 0}, {16383, 16383, 0}, {100, 0, 0}, {16383, 16384, err::OutOfRange}, {16384, 1, err::OutOfRange},
        {0xffffffffu, 1, err::OutOfRange},
    };
    for (uint32_t dma : {0u, 1u}) {
        for (const Channel& channel : kChannels) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << channel.design << " dma " << dma << " [" << c.index << "]=" << c.value);
                // Out-of-range indexes are not read beforehand, because element gets past the
                // table are refused, as the end of this test shows.
                const uint32_t before = c.index < kSize ? getElement(channel.id, c.index, dma) : 0;
                // The log is cleared after the read, so only the set's design write is counted.
                host().simhost_clearLog();
                EXPECT_EQ(setElement(channel.id, c.index, c.value, dma), c.code);
                const auto writes = host().log(SimAccessSet);
                if (c.code != 0) {
                    // A refused set reaches the design with no write, and the cached entry keeps
                    // its old value.
                    EXPECT_TRUE(writes.empty());
                    if (c.index < kSize) {
                        EXPECT_EQ(getElement(channel.id, c.index, dma), before);
                    }
                    continue;
                }
                ASSERT_EQ(writes.size(), 1u);
                EXPECT_EQ(writes[0].name, designName(dma, channel.design));
                // Element writes are logged as "[index]=value", for example "[16383]=16383".
                EXPECT_EQ(std::string(writes[0].value), "[" + std::to_string(c.index) + "]=" + std::to_string(c.value));
                EXPECT_EQ(writes[0].type, korv::TypeFieldElement);
                EXPECT_EQ(writes[0].dma, dma);
                EXPECT_EQ(getElement(channel.id, c.index, dma), c.value);
                EXPECT_EQ(designEntry(dma, channel.design, c.index), c.value);
            }
        }
    }
    // The other process keeps its own tables.
    EXPECT_EQ(setElement(kRed, 7, 77, 0), 0);
    // Entry 7 of process 1 is still the 0 left from SetUp, because the write went to process 0
    // only.
    EXPECT_EQ(getElement(kRed, 7, 1), 0u);
    // Element reads are bounded too.
    FieldParameterElement e{42, kSize};
    // Reads past the table are refused with InvalidParameter, not the OutOfRange that sets use,
    // and the element's value is left as passed.
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kRed, &e, 0, korv::TypeFieldElement), err::InvalidParameter);
    EXPECT_EQ(e.value, 42u);
}

TEST_F(HeronLut, RangeSet) {
    struct Case {
        const char* what;
        uint32_t valueType, first, count;
        uint32_t lastValue;
        int32_t code;
    };
    const Case cases[] = {
        {"fits the end", 2, 16000, 384, 16383, 0},
        {"signed 32-bit values", 1, 0, 10, 9, 0},
        {"empty run", 2, 0, 0, 0, 0},
        {"one past the end", 2, 16000, 385, 1, err::OutOfRange},
        {"first past the end", 2, 16384, 0, 0, err::OutOfRange},
        {"count above the table", 2, 0, 16385, 1, err::OutOfRange},
        {"last value too large", 2, 0, 16384, 16384, err::OutOfRange},
        {"64-bit integers", 3, 0, 4, 1, err::InvalidParameter},
        {"unsigned 64-bit", 4, 0, 4, 1, err::InvalidParameter},
        {"doubles", 5, 0, 4, 1, err::InvalidParameter},
        {"no type", 0, 0, 4, 1, err::InvalidParameter},
        {"range code as value type", 4096, 0, 4, 1, err::InvalidParameter},
        // Accepted by the applet and handed on as it came; the stand-in design takes only
        // 1 and 2 in a range, so its refusal is what the caller sees.
        {"element code as value type", 4098, 0, 4, 1, err::UnsupportedType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> values(c.count);
        // The modulo keeps every value below 16384, so only lastValue decides whether values are
        // in range.
        for (uint32_t k = 0; k < c.count; ++k) values[k] = (c.first + k) % 16384;
        if (c.count) values.back() = c.lastValue;
        // Process 1's cache is captured before each attempt, so a refused run must leave it
        // unchanged in full.
        const auto before = table(kGreen, 1);
        host().simhost_clearLog();
        EXPECT_EQ(setRange(kGreen, c.valueType, c.first, values, 1), c.code);
        const auto writes = host().log(SimAccessSet);
        const auto after = table(kGreen, 1);
        if (c.code != 0) {
            EXPECT_EQ(after, before);
            // Refused by the applet: nothing reaches the design.
            if (c.code != err::UnsupportedType) {
                EXPECT_TRUE(writes.empty());
            }
            continue;
        }
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].name, designName(1, "LookupTable_G_LUTcontent"));
        // Range writes are logged as a half-open interval. For example, "fits the end" logs
        // "[16000..16384)". The empty run still counts as one write, logged "[0..0)".
        EXPECT_EQ(std::string(writes[0].value),
                  "[" + std::to_string(c.first) + ".." + std::to_string(c.first + c.count) + ")");
        EXPECT_EQ(writes[0].type, korv::TypeFieldRange);
        EXPECT_EQ(writes[0].dma, 1u);
        for (uint32_t k = 0; k < c.count; ++k) ASSERT_EQ(after[c.first + k], values[k]) << k;
        if (c.count) {
            EXPECT_EQ(designEntry(1, "LookupTable_G_LUTcontent", c.first + c.count - 1), c.lastValue);
        }
    }
    // A null array with entries is no record.
    FieldParameterRange r{2, 0, 4, nullptr};
    // The entry count is 4 but no array is given, and the set is refused with OutOfRange.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, kGreen, &r, 1, korv::TypeFieldRange), err::OutOfRange);
}

TEST_F(HeronLut, RangeGet) {
    // Blue on process 0 now holds 10..15 at entries 0..5 and 99 at 16383, with 0 everywhere else.
    // The check below follows this pattern.
    ASSERT_EQ(setRange(kBlue, 2, 0, {10, 11, 12, 13, 14, 15}), 0);
    ASSERT_EQ(setElement(kBlue, 16383, 99), 0);
    struct Case {
        const char* what;
        uint32_t valueType, first, count;
        int32_t code;
    };
    const Case cases[] = {
        {"whole table", 2, 0, 16384, 0},
        {"signed", 1, 2, 3, 0},
        {"last entry", 2, 16383, 1, 0},
        {"empty run", 2, 5, 0, 0},
        {"one past the end", 2, 16383, 2, err::InvalidParameter},
        {"first past the end", 2, 16384, 0, err::InvalidParameter},
        // 64-bit elements would read beyond the 32-bit table.
        {"64-bit integers", 3, 0, 4, err::InvalidParameter},
        {"doubles", 5, 0, 4, err::InvalidParameter},
        {"no type", 0, 0, 4, err::InvalidParameter},
        {"element code", 4098, 0, 4, err::InvalidParameter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One 64-bit word more than the table has entries. A whole-table read of 32-bit values
        // fills only half the buffer, so the words just past any run can still be checked.
        std::vector<uint64_t> buffer(kSize + 1, 0x5a5a5a5a5a5a5a5au);
        FieldParameterRange r{c.valueType, c.first, c.count, buffer.data()};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, kBlue, &r, 0, korv::TypeFieldRange), c.code);
        // Only 32-bit value types are accepted, so the results are read as packed 32-bit words.
        const auto* words = reinterpret_cast<const uint32_t*>(buffer.data());
        if (c.code != 0) {
            // A refused read must not have touched even the first word. The empty run leaves it
            // alone as well, because its word 0 is checked against the pattern too.
            EXPECT_EQ(buffer[0], 0x5a5a5a5a5a5a5a5au);
            continue;
        }
        for (uint32_t k = 0; k < c.count; ++k) {
            const uint32_t i = c.first + k;
            // For example, entry 3 must read 13 and entry 16383 must read 99.
            ASSERT_EQ(words[k], i <= 5 ? 10 + i : i == 16383 ? 99u : 0u) << i;
        }
        EXPECT_EQ(words[c.count], 0x5a5a5a5au);  // nothing written past the run
    }
}

TEST_F(HeronLut, RefusedWriteRestoresTheEntries) {
    ASSERT_EQ(setElement(kRed, 3, 7), 0);
    ASSERT_EQ(setRange(kRed, 2, 10, {1, 2, 3, 4}), 0);
    const std::string design = designName(0, "LookupTable_R_LUTcontent");
    // Makes a set of the red design fail with -99. The applet returns that code unchanged.
    host().simhost_failAccess(design.c_str(), SimAccessSet, -99, 1);
    EXPECT_EQ(setElement(kRed, 3, 9), -99);
    EXPECT_EQ(getElement(kRed, 3), 7u);
    host().simhost_failAccess(design.c_str(), SimAccessSet, -98, 1);
    EXPECT_EQ(setRange(kRed, 2, 8, {5, 6, 7, 8, 9, 10}), -98);
    const auto entries = table(kRed);
    // Entries 8 and 9 were never written, and 10..13 still hold 1..4. The refused run over 8..13
    // left nothing behind in the cache.
    EXPECT_EQ(std::vector<uint32_t>(entries.begin() + 8, entries.begin() + 14),
              (std::vector<uint32_t>{0, 0, 1, 2, 3, 4}));
    // The design also keeps the old entry 10, so cache and design agree after the refusal.
    EXPECT_EQ(designEntry(0, "LookupTable_R_LUTcontent", 10), 1u);
}

// --- Processing --------------------------------------------------------------------------

TEST_F(HeronLut, ProcessingTableReachesTheDesign) {
    struct Case {
        double offset, gain, gamma;
        int32_t invert;
        std::vector<std::pair<uint32_t, uint32_t>> spots;  // index, entry
    };
    const Case cases[] = {
        {0, 1, 1, 0, {{0, 0}, {1, 1}, {8191, 8191}, {16383, 16383}}},
        {0, 1, 1, 1, {{0, 16383}, {1, 16382}, {16383, 0}}},
        {-1, 1, 1, 0, {{0, 0}, {8191, 0}, {16383, 0}}},
        {0, 16384, 0.1, 0, {{0, 0}, {1, 16383}, {16383, 16383}}},
        {0, 16384, 0.1, 1, {{0, 16383}, {1, 0}, {16383, 0}}},
        {0.25, 0.5, 2.2, 0, {}},
        {0, 1, 0, 0, {{0, 0}, {16382, 0}, {16383, 16383}}},
        {0, 1, -1, 0, {{0, 16383}, {1, 16383}, {16383, 16383}}},
        {-0.5, 2, -1000, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " gain " << c.gain << " gamma " << c.gamma
                                        << " invert " << c.invert);
        // Each of these sets also rewrites the tables. The log is cleared after them, so only the
        // writes caused by the invert set are counted.
        ASSERT_EQ(setDouble(kOffset, c.offset), 0);
        ASSERT_EQ(setDouble(kGain, c.gain), 0);
        ASSERT_EQ(setDouble(kGamma, c.gamma), 0);
        host().simhost_clearLog();
        ASSERT_EQ(setInt(kInvert, c.invert), 0);
        // One range write per channel, in the order R, G, B.
        const auto writes = host().log(SimAccessSet);
        ASSERT_EQ(writes.size(), 3u);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(writes[k].name, designName(0, kChannels[k].design));
            // A processing write always covers the whole table, never just the changed entries.
            EXPECT_EQ(std::string(writes[k].value), "[0..16384)");
            EXPECT_EQ(writes[k].type, korv::TypeFieldRange);
            EXPECT_EQ(writes[k].dma, 0u);
        }
        for (const Channel& channel : kChannels) {
            const auto entries = table(channel.id);
            for (uint32_t i : {0u, 1u, 2u, 100u, 4096u, 8191u, 12000u, 16382u, 16383u}) {
                // Sample indexes must match both the formula and the design, so cache and design
                // carry the same curve.
                ASSERT_EQ(entries[i], curve(i, c.offset, c.gain, c.gamma, c.invert)) << channel.design << " " << i;
                ASSERT_EQ(designEntry(0, channel.design, i), entries[i]) << channel.design << " " << i;
            }
            for (const auto& [index, entry] : c.spots) EXPECT_EQ(entries[index], entry) << index;
        }
    }
    // The last case's values remain cached after the loop.
    EXPECT_EQ(getDouble(kOffset), -0.5);
    EXPECT_EQ(getDouble(kGamma), -1000.0);
    // Process 1 was not touched.
    EXPECT_EQ(table(kRed, 1), std::vector<uint32_t>(kSize, 0));
}

TEST_F(HeronLut, ProcessingValuesOutsideTheirRange) {
    struct Case {
        int32_t id;
        double value;
    };
    const Case cases[] = {
        {kOffset, -1.0000001}, {kOffset, 1.0000001}, {kGain, -0.001},   {kGain, 16384.001},
        {kGamma, -1000.001},   {kGamma, 1000.001},   {kOffset, NAN},    {kGain, INFINITY},
    };
    for (const Case& c : cases) {
        const double before = getDouble(c.id);
        host().simhost_clearLog();
        // A refused value leaves the cached value and the design as they were.
        EXPECT_EQ(setDouble(c.id, c.value), err::OutOfRange) << c.id << " " << c.value;
        EXPECT_EQ(getDouble(c.id), before);
        EXPECT_TRUE(host().log(SimAccessSet).empty());
    }
    // Invert accepts only 0 and 1.
    EXPECT_EQ(setInt(kInvert, 2), err::OutOfRange);
    EXPECT_EQ(setInt(kInvert, -1), err::OutOfRange);
    EXPECT_EQ(getInt(kInvert), 0);
    // The limits themselves are accepted.
    for (const Case& c : {Case{kOffset, -1}, Case{kOffset, 1}, Case{kGain, 0}, Case{kGain, 16384},
                          Case{kGamma, -1000}, Case{kGamma, 1000}})
        EXPECT_EQ(setDouble(c.id, c.value), 0) << c.id << " " << c.value;
}

TEST_F(HeronLut, RefusedProcessingWriteKeepsTablesAndDesignTogether) {
    // After this, entry 16383 is 16383 in every channel. A gain of 0.5 would give (0.5 × 16383) +
    // 0.5 = 8192 there.
    ASSERT_EQ(setDouble(kGain, 1.0), 0);  // identity everywhere
    host().simhost_failAccess(designName(0, "LookupTable_G_LUTcontent").c_str(), SimAccessSet, -97, 1);
    host().simhost_clearLog();
    EXPECT_EQ(setDouble(kGain, 0.5), -97);
    EXPECT_EQ(getDouble(kGain), 1.0);
    // Red was written with the new curve and is given the cached one back; blue never saw it.
    const auto writes = host().log(SimAccessSet);
    // The log holds the red write with the new curve, the refused green write, and then red
    // written again from the cache. Blue is never written.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].name, designName(0, "LookupTable_R_LUTcontent"));
    EXPECT_EQ(writes[1].name, designName(0, "LookupTable_G_LUTcontent"));
    EXPECT_EQ(writes[1].result, -97);
    EXPECT_EQ(writes[2].name, designName(0, "LookupTable_R_LUTcontent"));
    for (const Channel& channel : kChannels) {
        // The old identity value at 16383 shows that no channel kept the half-gain curve in either
        // place.
        EXPECT_EQ(table(channel.id)[16383], 16383u) << channel.design;
        EXPECT_EQ(designEntry(0, channel.design, 16383), 16383u) << channel.design;
    }
}

TEST_F(HeronLut, LutTypeSwitchesTheSourceAndTheNodes) {
    const char* processing[] = {"FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_OFFSET",
                                "FG_PROCESSING_INVERT"};
    auto expectNodes = [&](int32_t port, bool custom) {
        // Custom gives the file node access 7 and the processing nodes 1; processing gives the
        // reverse.
        EXPECT_EQ(nodeAccess(port, "FG_LUT_CUSTOM_FILE"), custom ? 7u : 1u) << port;
        for (const char* name : processing) EXPECT_EQ(nodeAccess(port, name), custom ? 1u : 7u) << name << port;
    };
    // Custom with no file: nothing read, nothing written.
    host().simhost_clearLog();
    // Type 0 is custom. Process 1 has no file name yet, so the switch loads nothing.
    ASSERT_EQ(setInt(kLutType, 0, 1), 0);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    expectNodes(1, true);
    // Port 0 keeps the access the tree was built with.
    EXPECT_EQ(nodeAccess(0, "FG_LUT_CUSTOM_FILE"), 7u);
    EXPECT_EQ(nodeAccess(0, "FG_PROCESSING_GAIN"), 7u);
    // Processing values are only stored while the type is custom.
    ASSERT_EQ(setDouble(kGain, 2.0, 1), 0);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(table(kRed, 1)[8191], 0u);
    // Back to processing: the tables follow the stored gain.
    ASSERT_EQ(setInt(kLutType, 3, 1), 0);
    EXPECT_EQ(host().log(SimAccessSet).size(), 3u);
    EXPECT_EQ(table(kBlue, 1)[4000], curve(4000, 0, 2, 1, 0));
    EXPECT_EQ(table(kBlue, 1)[8192], 16383u);
    expectNodes(1, false);
    EXPECT_EQ(getInt(kLutType, 1), 3);
    // Neither value of the list: refused, nothing changed.
    EXPECT_EQ(setInt(kLutType, 1, 1), err::OutOfRange);
    EXPECT_EQ(getInt(kLutType, 1), 3);

    // A failing switch keeps the type and the nodes.
    ASSERT_EQ(setText(kLutCustomFile, "/no/such/file.lut", 1), 0);
    EXPECT_EQ(setInt(kLutType, 0, 1), err::FileType);
    EXPECT_EQ(getInt(kLutType, 1), 3);
    expectNodes(1, false);
}

// --- White balance -----------------------------------------------------------------------

TEST_F(HeronLut, WhiteBalanceCoefficients) {
    struct Case {
        int32_t id;
        const char* design;
        double value;
        int32_t code;
    };
    const Case cases[] = {
        {13000, "Bayer_White_RedCoefficient", 1.5, 0},
        {13030, "Bayer_White_GreenCoefficient", 3.9990234375, 0},
        {13010, "Bayer_White_BlueCoefficient", 0.0, 0},
        {13010, "Bayer_White_BlueCoefficient", 3.9990234376, err::OutOfRange},
        {13000, "Bayer_White_RedCoefficient", -0.001, err::OutOfRange},
        {13030, "Bayer_White_GreenCoefficient", NAN, err::OutOfRange},
    };
    for (uint32_t dma : {0u, 1u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.design << " " << c.value << " dma " << dma);
            const double before = getDouble(c.id, dma);
            host().simhost_clearLog();
            EXPECT_EQ(setDouble(c.id, c.value, dma), c.code);
            const auto writes = host().log(SimAccessSet);
            if (c.code != 0) {
                EXPECT_TRUE(writes.empty());
                EXPECT_EQ(getDouble(c.id, dma), before);
                continue;
            }
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(writes[0].name, designName(dma, c.design));
            // The coefficient goes to the design as a double, and the design's text form must
            // parse back to exactly the value set.
            EXPECT_EQ(writes[0].type, korv::TypeDouble);
            EXPECT_EQ(writes[0].dma, dma);
            EXPECT_EQ(std::stod(host().designValue(0, designName(dma, c.design))), c.value);
            EXPECT_EQ(getDouble(c.id, dma), c.value);
        }
    }
    // A refused write leaves the cached factor as it was.
    host().simhost_failAccess("Device1_Process1_Bayer_White_RedCoefficient", SimAccessSet, -96, 1);
    EXPECT_EQ(setDouble(13000, 2.0, 1), -96);
    EXPECT_EQ(getDouble(13000, 1), 1.5);
}

TEST_F(HeronLut, ConstantsAndReadOnlyRows) {
    EXPECT_EQ(getInt(300006), 0);
    EXPECT_EQ(getInt(300007, 1), 14);
    EXPECT_EQ(getInt(300008), 14);
    // Setting this row fails with HostFunctionMissing, while reading it works.
    EXPECT_EQ(setInt(300007, 8), err::HostFunctionMissing);
    // The LUT type starts at 3, processing. Gain and the white balance coefficients start at 1.0
    // on process 1 too.
    EXPECT_EQ(getInt(kLutType), 3);
    EXPECT_EQ(getDouble(kGain, 1), 1.0);
    EXPECT_EQ(getDouble(13030, 1), 1.0);
}

// --- Files -------------------------------------------------------------------------------

TEST_F(HeronLut, SaveFileWritesTheFrameworkLayout) {
    ASSERT_EQ(setElement(kRed, 0, 5), 0);
    ASSERT_EQ(setElement(kGreen, 1, 7), 0);
    ASSERT_EQ(setElement(kBlue, 16383, 16383), 0);
    const std::string path = scratchFile("heron-save");
    host().simhost_clearLog();
    // Setting the save name writes the file at once from the cache, without any design access.
    ASSERT_EQ(setText(kLutSaveFile, path), 0);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(getText(kLutSaveFile), path);

    const std::string file = readFile(path);
    // Each section is a bracketed channel name and a blank line, then id, nrOfElements, format and
    // number lines, then one "index,value;" line per entry.
    EXPECT_EQ(file.rfind("# Lut data file v1.1\r\n\r\n[red]\r\n\r\nid=0;\r\nnrOfElements=16384;\r\nformat=0;\r\n"
                         "number=0;\r\n0,5;\r\n1,0;\r\n",
                         0),
              0u);
    // Sections are separated by two empty lines, so green's header follows the last red entry
    // after "\r\n\r\n\r\n".
    EXPECT_NE(file.find("16383,0;\r\n\r\n\r\n[green]\r\n\r\nid=1;\r\nnrOfElements=16384;\r\nformat=0;\r\nnumber=0;\r\n"
                        "0,0;\r\n1,7;\r\n"),
              std::string::npos);
    EXPECT_NE(file.find("\r\n\r\n[blue]\r\n\r\nid=2;\r\n"), std::string::npos);
    EXPECT_TRUE(file.ends_with("\r\n16383,16383;\r\n"));
    size_t lines = 0;
    for (size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + 2)) ++lines;
    // Each section has 16384 entry lines plus 6 header lines. Add the two file header lines and
    // the two double separators: 3 × 16390 + 2 + 4 = 49176.
    EXPECT_EQ(lines, 3u * (16384 + 6) + 2 + 4);
    EXPECT_EQ(static_cast<size_t>(std::count(file.begin(), file.end(), '\n')), lines);  // every line ends in CR LF

    // A file that cannot be created: refused, the name stays as it was.
    EXPECT_EQ(setText(kLutSaveFile, "/no/such/dir/heron.lut"), err::FileAccess);
    EXPECT_EQ(getText(kLutSaveFile), path);
    // No name, no file.
    EXPECT_EQ(setText(kLutSaveFile, ""), 0);
    EXPECT_EQ(getText(kLutSaveFile), "");
}

TEST_F(HeronLut, CustomFileLoadsIntoCacheAndDesign) {
    // The process 0 tables are saved and then loaded into process 1, so the round trip shows up as
    // equal tables across the processes.
    distinctTables(0);
    const std::string path = scratchFile("heron-roundtrip");
    ASSERT_EQ(setText(kLutSaveFile, path), 0);

    // While processing, the name is only stored (no existence test, no design write).
    host().simhost_clearLog();
    ASSERT_EQ(setText(kLutCustomFile, path, 1), 0);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(getText(kLutCustomFile, 1), path);
    // Switching to custom reads it and writes R, G, B for process 1.
    ASSERT_EQ(setInt(kLutType, 0, 1), 0);
    const auto writes = host().log(SimAccessSet);
    ASSERT_EQ(writes.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(writes[k].name, designName(1, kChannels[k].design));
        EXPECT_EQ(std::string(writes[k].value), "[0..16384)");
        EXPECT_EQ(writes[k].dma, 1u);
    }
    for (const Channel& channel : kChannels) {
        const auto saved = table(channel.id, 0);
        // After loading, process 1's cache equals process 0's, channel by channel, and the design
        // holds the same entries.
        EXPECT_EQ(table(channel.id, 1), saved) << channel.design;
        for (uint32_t i : {0u, 1u, 2u, 5000u, 16380u, 16383u})
            EXPECT_EQ(designEntry(1, channel.design, i), saved[i]) << channel.design << " " << i;
    }
    EXPECT_EQ(table(kGreen, 1)[1], 4711u);
    EXPECT_EQ(table(kBlue, 1)[16381], 2u);
    // Red kept the gamma-2 curve, while green and blue carry the changed entries.
    EXPECT_EQ(table(kRed, 1)[16381], curve(16381, 0, 1, 2, 0));

    // With the type custom, setting the name loads at once.
    ASSERT_EQ(setElement(kRed, 0, 1, 1), 0);
    host().simhost_clearLog();
    ASSERT_EQ(setText(kLutCustomFile, path, 1), 0);
    EXPECT_EQ(host().log(SimAccessSet).size(), 3u);
    EXPECT_EQ(getElement(kRed, 0, 1), 0u);
}

TEST_F(HeronLut, FileWithMissingRowsOrSectionsIsRefused) {
    ASSERT_EQ(setDouble(kGain, 1.0), 0);  // identity in every channel
    const std::string path = scratchFile("heron-short");
    std::string text =
        "# Lut data file v1.1\r\n\r\n[red]\r\n\r\nid=0;\r\nnrOfElements=100;\r\nformat=0;\r\nnumber=0;\r\n";
    for (int i = 0; i < 100; ++i) text += std::to_string(i) + "," + std::to_string(1000 + i) + ";\r\n";
    text += "\r\n\r\n[green]\r\n\r\nid=1;\r\nnrOfElements=3;\r\nformat=0;\r\nnumber=0;\r\n0,1;\r\n2,3;\r\n";
    writeFile(path, text);  // no blue section at all
    ASSERT_EQ(setText(kLutCustomFile, path), 0);
    // The incomplete file is refused with FileAccess, and the type stays processing.
    EXPECT_EQ(setInt(kLutType, 0), err::FileAccess);
    // Nothing of it reaches the tables: no black entries where the file has none.
    const auto red = table(kRed);
    // Red keeps the identity curve, so the file's 1000 at entry 0 and the missing entries at 100
    // and up never arrive.
    EXPECT_EQ(red[0], 0u);
    EXPECT_EQ(red[100], 100u);
    EXPECT_EQ(red[16383], 16383u);
    EXPECT_EQ(table(kBlue)[8000], 8000u);
    EXPECT_EQ(designEntry(0, "LookupTable_R_LUTcontent", 16383), 16383u);
    EXPECT_EQ(designEntry(0, "LookupTable_B_LUTcontent", 8000), 8000u);
}

TEST_F(HeronLut, UnusableCustomFilesChangeNothing) {
    ASSERT_EQ(setDouble(kGain, 1.0), 0);
    const std::string header =
        "# Lut data file v1.1\r\n\r\n[red]\r\n\r\nid=0;\r\nnrOfElements=4;\r\nformat=0;\r\nnumber=0;\r\n";
    struct Case {
        const char* what;
        const char* content;  // null: no file
        int32_t code;
    };
    const Case cases[] = {
        {"missing file", nullptr, err::FileType},
        {"value above the entry range", "0,1;\r\n1,16384;\r\n", err::FileAccess},
        {"negative value", "0,-1;\r\n", err::FileAccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = scratchFile("heron-bad");
        // A null content writes no file, so the path names a file that does not exist.
        if (c.content) writeFile(path, header + c.content);
        ASSERT_EQ(setText(kLutCustomFile, path), 0);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(kLutType, 0), c.code);
        EXPECT_TRUE(host().log(SimAccessSet).empty());
        EXPECT_EQ(getInt(kLutType), 3);
        // Entry 1 of the identity curve is unchanged in the cache and the design.
        EXPECT_EQ(table(kRed)[1], 1u);
        EXPECT_EQ(designEntry(0, "LookupTable_R_LUTcontent", 1), 1u);
        // Already custom: the name is refused and the previous one kept.
        ASSERT_EQ(setText(kLutCustomFile, ""), 0);
        ASSERT_EQ(setInt(kLutType, 0), 0);
        // With the type already custom, the name is loaded at once. The refusal returns the same
        // code and keeps the empty name.
        EXPECT_EQ(setText(kLutCustomFile, path), c.code);
        EXPECT_EQ(getText(kLutCustomFile), "");
        EXPECT_EQ(table(kRed)[1], 1u);
        // Switching back to processing restores the identity tables for the next case.
        ASSERT_EQ(setInt(kLutType, 3), 0);
    }
}

TEST_F(HeronLut, RefusedDesignWriteWhileLoadingKeepsTheOldTables) {
    ASSERT_EQ(setDouble(kGain, 1.0), 0);
    // Process 1 gets distinct tables and saves them. Process 0 then loads that file while its
    // identity tables are still cached.
    distinctTables(1);
    const std::string path = scratchFile("heron-partial");
    ASSERT_EQ(setText(kLutSaveFile, path, 1), 0);
    ASSERT_EQ(setText(kLutCustomFile, path), 0);
    // Only the blue write of process 0 fails, after red and green have already taken the file's
    // tables.
    host().simhost_failAccess(designName(0, "LookupTable_B_LUTcontent").c_str(), SimAccessSet, -95, 1);
    host().simhost_clearLog();
    EXPECT_EQ(setInt(kLutType, 0), -95);
    EXPECT_EQ(getInt(kLutType), 3);
    // R and G were written from the file, then given back the cached tables.
    const auto writes = host().log(SimAccessSet);
    // The five writes are R and G from the file, the refused B, and then R and G restored from the
    // cache.
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(writes[2].result, -95);
    EXPECT_EQ(writes[3].name, designName(0, "LookupTable_R_LUTcontent"));
    EXPECT_EQ(writes[4].name, designName(0, "LookupTable_G_LUTcontent"));
    // Green entry 1 is the identity value 1 again in cache and design, not the file's 4711.
    EXPECT_EQ(table(kGreen)[1], 1u);
    EXPECT_EQ(designEntry(0, "LookupTable_G_LUTcontent", 1), 1u);
    EXPECT_EQ(designEntry(0, "LookupTable_R_LUTcontent", 100), 100u);
    EXPECT_EQ(nodeAccess(0, "FG_LUT_CUSTOM_FILE"), 7u);  // as the tree was built
}

}  // namespace
