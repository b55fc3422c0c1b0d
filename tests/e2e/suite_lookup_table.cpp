// Lookup tables, processing and white balance of every applet, end to end through the
// stand-in host.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"
#include "FieldParameter.h"

namespace korv::test {
namespace {

using wrapper::FieldParameterElement;
using wrapper::FieldParameterRange;

constexpr const char* kLutType = "FG_LUT_TYPE";
constexpr const char* kLutCustomFile = "FG_LUT_CUSTOM_FILE";
constexpr const char* kLutSaveFile = "FG_LUT_SAVE_FILE";
constexpr const char* kOffset = "FG_PROCESSING_OFFSET";
constexpr const char* kGain = "FG_PROCESSING_GAIN";
constexpr const char* kGamma = "FG_PROCESSING_GAMMA";
constexpr const char* kInvert = "FG_PROCESSING_INVERT";

std::string designName(uint32_t dma, const char* suffix) { return processPrefix(static_cast<int32_t>(dma)) + suffix; }

class LutTest : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        // Defaults skipped: the tables start all 0 in cache and design.
        ASSERT_NE(open(), nullptr);
        host().simhost_clearLog();
    }
    void TearDown() override {
        AppletTest::TearDown();
        for (const auto& file : files) std::filesystem::remove(file);
    }

    const LookupTableFacts& lut() const { return *facts().lookupTable; }
    const LutChannelFact& channel(size_t k) const { return lut().channels[k]; }
    size_t channels() const { return lut().channels.size(); }
    uint32_t size() const { return lut().size; }
    uint32_t last() const { return lut().size - 1; }
    uint32_t outMax() const { return static_cast<uint32_t>((uint64_t{1} << lut().outBits) - 1); }

    // The entry of the processing curve by the formula: x = (i / (n - 1) + offset) * gain,
    // 0 for x < 0, else x^(1/gamma) scaled to the output range and rounded, inverted with
    // invert 1, clamped to the output range.
    uint32_t curve(uint32_t i, double offset, double gain, double gamma, int32_t invert) const {
        const double x = (i / static_cast<double>(last()) + offset) * gain;
        int64_t entry = 0;
        if (x >= 0) {
            const double v = std::pow(x, gamma == 0 ? INFINITY : 1.0 / gamma) * outMax() + 0.5;
            entry = v < 2147483648.0 ? static_cast<int64_t>(v) : outMax();
        }
        if (invert == 1) entry = int64_t{outMax()} - entry;
        return static_cast<uint32_t>(std::clamp<int64_t>(entry, 0, outMax()));
    }

    int32_t setElement(const char* parameter, uint32_t index, uint32_t value, uint32_t dma = 0) {
        FieldParameterElement e{value, index};
        return host().Fg_setParameterWithType(fg, id(parameter), &e, dma, TypeFieldElement);
    }
    uint32_t getElement(const char* parameter, uint32_t index, uint32_t dma = 0) {
        FieldParameterElement e{0xdeadbeef, index};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(parameter), &e, dma, TypeFieldElement), 0);
        return e.value;
    }
    int32_t setRange(const char* parameter, uint32_t valueType, uint32_t first, std::vector<uint32_t> values,
                     uint32_t dma = 0) {
        values.reserve(1);  // an empty run still points somewhere
        FieldParameterRange r{valueType, first, static_cast<uint32_t>(values.size()), values.data()};
        return host().Fg_setParameterWithType(fg, id(parameter), &r, dma, TypeFieldRange);
    }
    // The whole cached channel, read with one range get.
    std::vector<uint32_t> table(const char* parameter, uint32_t dma = 0) {
        std::vector<uint32_t> values(size(), 0xdeadbeef);
        FieldParameterRange r{TypeUInt32, 0, size(), values.data()};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(parameter), &r, dma, TypeFieldRange), 0);
        return values;
    }
    uint32_t designEntry(uint32_t dma, const char* suffix, uint32_t index) {
        return static_cast<uint32_t>(std::stoul(host().designValue(0, designName(dma, suffix), index)));
    }
    uint32_t nodeAccess(int32_t port, const char* name) {
        const auto* n = node(port, name);
        return n ? n->access : 0;
    }
    std::string scratchFile(const std::string& stem) {
        files.push_back(tempPath(stem) + ".lut");
        return files.back();
    }
    // Entries the checks sample: the ends and a few between.
    std::vector<uint32_t> samples() const {
        std::vector<uint32_t> out;
        for (uint32_t i : {0u, 1u, 2u, 100u, 4096u, 8191u, 12000u})
            if (i < last() - 1) out.push_back(i);
        out.push_back(last() - 1);
        out.push_back(last());
        return out;
    }
    std::vector<std::string> files;
};

// --- Entries -----------------------------------------------------------------------------

class LookupTable : public LutTest {};

TEST_P(LookupTable, ElementSetAndGet) {
    struct Case {
        uint32_t index, value;
        int32_t code;
    };
    const Case cases[] = {
        {0, 5, 0},
        {last(), outMax(), 0},
        {100, 0, 0},
        {last(), outMax() + 1, err::OutOfRange},
        {size(), 1, err::OutOfRange},
        {0xffffffffu, 1, err::OutOfRange},
    };
    for (uint32_t dma : ports()) {
        for (const LutChannelFact& ch : lut().channels) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << ch.design << " dma " << dma << " [" << c.index << "]=" << c.value);
                const uint32_t before = c.index < size() ? getElement(ch.parameter, c.index, dma) : 0;
                host().simhost_clearLog();
                EXPECT_EQ(setElement(ch.parameter, c.index, c.value, dma), c.code);
                const auto writes = host().log(SimAccessSet);
                if (c.code != 0) {
                    EXPECT_TRUE(writes.empty());
                    if (c.index < size()) {
                        EXPECT_EQ(getElement(ch.parameter, c.index, dma), before);
                    }
                    continue;
                }
                ASSERT_EQ(writes.size(), 1u);
                EXPECT_EQ(writes[0].name, designName(dma, ch.design));
                EXPECT_EQ(std::string(writes[0].value), "[" + std::to_string(c.index) + "]=" + std::to_string(c.value));
                EXPECT_EQ(writes[0].type, TypeFieldElement);
                EXPECT_EQ(writes[0].dma, dma);
                EXPECT_EQ(getElement(ch.parameter, c.index, dma), c.value);
                EXPECT_EQ(designEntry(dma, ch.design, c.index), c.value);
            }
        }
    }
    // Every process keeps its own tables.
    EXPECT_EQ(setElement(channel(0).parameter, 7, 77, 0), 0);
    for (uint32_t dma : ports())
        if (dma != 0) {
            EXPECT_EQ(getElement(channel(0).parameter, 7, dma), 0u);
        }
    // Element reads are bounded too.
    FieldParameterElement e{42, size()};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(channel(0).parameter), &e, 0, TypeFieldElement),
              err::InvalidParameter);
    EXPECT_EQ(e.value, 42u);
}

TEST_P(LookupTable, RangeSet) {
    const LutChannelFact& ch = channel(1 % channels());
    const uint32_t dma = lastPort();
    struct Case {
        const char* what;
        uint32_t valueType, first, count;
        uint32_t lastValue;
        int32_t code;
    };
    const Case cases[] = {
        {"fits the end", 2, size() - 384, 384, outMax(), 0},
        {"signed 32-bit values", 1, 0, 10, 9, 0},
        {"empty run", 2, 0, 0, 0, 0},
        {"one past the end", 2, size() - 384, 385, 1, err::OutOfRange},
        {"first past the end", 2, size(), 0, 0, err::OutOfRange},
        {"count above the table", 2, 0, size() + 1, 1, err::OutOfRange},
        {"first and count that wrap past the index space", 2, 0xffffffffu, 2, 1, err::OutOfRange},
        {"last value too large", 2, 0, size(), outMax() + 1, err::OutOfRange},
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
        for (uint32_t k = 0; k < c.count; ++k) values[k] = (c.first + k) % size();
        if (c.count) values.back() = c.lastValue;
        const auto before = table(ch.parameter, dma);
        host().simhost_clearLog();
        EXPECT_EQ(setRange(ch.parameter, c.valueType, c.first, values, dma), c.code);
        const auto writes = host().log(SimAccessSet);
        const auto after = table(ch.parameter, dma);
        if (c.code != 0) {
            EXPECT_EQ(after, before);
            // Refused by the applet: nothing reaches the design.
            if (c.code != err::UnsupportedType) {
                EXPECT_TRUE(writes.empty());
            }
            continue;
        }
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].name, designName(dma, ch.design));
        EXPECT_EQ(std::string(writes[0].value),
                  "[" + std::to_string(c.first) + ".." + std::to_string(c.first + c.count) + ")");
        EXPECT_EQ(writes[0].type, TypeFieldRange);
        EXPECT_EQ(writes[0].dma, dma);
        for (uint32_t k = 0; k < c.count; ++k) ASSERT_EQ(after[c.first + k], values[k]) << k;
        if (c.count) {
            EXPECT_EQ(designEntry(dma, ch.design, c.first + c.count - 1), c.lastValue);
        }
    }
    // A null array with entries is no record.
    FieldParameterRange r{2, 0, 4, nullptr};
    EXPECT_EQ(host().Fg_setParameterWithType(fg, id(ch.parameter), &r, dma, TypeFieldRange), err::OutOfRange);
}

TEST_P(LookupTable, RangeGet) {
    const char* parameter = channel(channels() - 1).parameter;
    ASSERT_EQ(setRange(parameter, 2, 0, {10, 11, 12, 13, 14, 15}), 0);
    ASSERT_EQ(setElement(parameter, last(), 99), 0);
    struct Case {
        const char* what;
        uint32_t valueType, first, count;
        int32_t code;
    };
    const Case cases[] = {
        {"whole table", 2, 0, size(), 0},
        {"signed", 1, 2, 3, 0},
        {"last entry", 2, last(), 1, 0},
        {"empty run", 2, 5, 0, 0},
        {"one past the end", 2, last(), 2, err::InvalidParameter},
        {"first past the end", 2, size(), 0, err::InvalidParameter},
        // 64-bit elements would read beyond the 32-bit table.
        {"64-bit integers", 3, 0, 4, err::InvalidParameter},
        {"doubles", 5, 0, 4, err::InvalidParameter},
        {"no type", 0, 0, 4, err::InvalidParameter},
        {"element code", 4098, 0, 4, err::InvalidParameter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint64_t> buffer(size() + 1, 0x5a5a5a5a5a5a5a5au);
        FieldParameterRange r{c.valueType, c.first, c.count, buffer.data()};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(parameter), &r, 0, TypeFieldRange), c.code);
        const auto* words = reinterpret_cast<const uint32_t*>(buffer.data());
        if (c.code != 0) {
            EXPECT_EQ(buffer[0], 0x5a5a5a5a5a5a5a5au);
            continue;
        }
        for (uint32_t k = 0; k < c.count; ++k) {
            const uint32_t i = c.first + k;
            ASSERT_EQ(words[k], i <= 5 ? 10 + i : i == last() ? 99u : 0u) << i;
        }
        EXPECT_EQ(words[c.count], 0x5a5a5a5au);  // nothing written past the run
    }
}

TEST_P(LookupTable, RefusedWriteRestoresTheEntries) {
    const LutChannelFact& ch = channel(0);
    ASSERT_EQ(setElement(ch.parameter, 3, 7), 0);
    ASSERT_EQ(setRange(ch.parameter, 2, 10, {1, 2, 3, 4}), 0);
    const std::string design = designName(0, ch.design);
    host().simhost_failAccess(design.c_str(), SimAccessSet, -99, 1);
    EXPECT_EQ(setElement(ch.parameter, 3, 9), -99);
    EXPECT_EQ(getElement(ch.parameter, 3), 7u);
    host().simhost_failAccess(design.c_str(), SimAccessSet, -98, 1);
    host().simhost_clearLog();
    EXPECT_EQ(setRange(ch.parameter, 2, 8, {5, 6, 7, 8, 9, 10}), -98);
    const auto entries = table(ch.parameter);
    EXPECT_EQ(std::vector<uint32_t>(entries.begin() + 8, entries.begin() + 14),
              (std::vector<uint32_t>{0, 0, 1, 2, 3, 4}));
    for (uint32_t i = 8; i < 14; ++i) EXPECT_EQ(designEntry(0, ch.design, i), entries[i]) << i;
    // Where the model says so, the old entries go back to the design too, in one run.
    const auto writes = host().log(SimAccessSet);
    ASSERT_EQ(writes.size(), lut().refusedRunRestoresDesign ? 2u : 1u);
    EXPECT_EQ(writes[0].result, -98);
    if (lut().refusedRunRestoresDesign) {
        EXPECT_EQ(writes[1].name, design);
        EXPECT_EQ(std::string(writes[1].value), "[8..14)");
        EXPECT_EQ(writes[1].type, TypeFieldRange);
        EXPECT_EQ(writes[1].result, 0);
    }
}

// A table the design refuses stays out of the cache too: the recomputed curve and the
// file's table alike, and the setter's own value is put back.
TEST_P(LookupTable, RefusedTableWriteKeepsTheCachedTables) {
    const LutChannelFact& first = channel(0);
    ASSERT_EQ(setDouble(kGain, 1.0), 0);  // the plain curve
    const auto plain = table(first.parameter);
    const std::string path = scratchFile(std::string(applet()) + "-refused");
    ASSERT_EQ(setElement(first.parameter, 1, 77), 0);
    ASSERT_EQ(setText(kLutSaveFile, path), 0);
    ASSERT_EQ(setElement(first.parameter, 1, plain[1]), 0);
    ASSERT_EQ(setText(kLutCustomFile, path), 0);
    const std::string design = designName(0, first.design);
    struct Case {
        const char* what;
        bool processing;  // a processing value, else the type custom with the file
        int32_t code;
    };
    const Case cases[] = {{"processing", true, -93}, {"custom file", false, -94}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host().simhost_failAccess(design.c_str(), SimAccessSet, c.code, 1);
        host().simhost_clearLog();
        if (c.processing) {
            EXPECT_EQ(setDouble(kGain, 0.5), c.code);
            EXPECT_EQ(getDouble(kGain), 1.0);
        } else {
            EXPECT_EQ(setInt(kLutType, lut().customType), c.code);
            EXPECT_EQ(getI32(kLutType), lut().processingType);
        }
        // The first table was refused: nothing written before it to put back.
        const auto writes = host().log(SimAccessSet);
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].result, c.code);
        EXPECT_EQ(table(first.parameter), plain);
        EXPECT_EQ(designEntry(0, first.design, 1), plain[1]);
        EXPECT_EQ(designEntry(0, first.design, last()), plain[last()]);
    }
}

// --- Processing --------------------------------------------------------------------------

TEST_P(LookupTable, ProcessingTableReachesTheDesign) {
    const double topGain = doubleMaximumOf(kGain);
    const bool sameBits = lut().inBits == lut().outBits;
    const uint32_t mid = size() / 2 - 1;
    using Spots = std::vector<std::pair<uint32_t, uint32_t>>;  // index, entry
    struct Case {
        double offset, gain, gamma;
        int32_t invert;
        Spots spots;
    };
    std::vector<Case> cases = {
        {0, 1, 1, 0, {{0, 0}, {last(), outMax()}}},
        {0, 1, 1, 1, {{0, outMax()}, {last(), 0}}},
        {-1, 1, 1, 0, {{0, 0}, {mid, 0}, {last(), 0}}},
        {0, topGain, 0.1, 0, {{0, 0}, {1, outMax()}, {last(), outMax()}}},
        {0, topGain, 0.1, 1, {{0, outMax()}, {1, 0}, {last(), 0}}},
        {0.25, 0.5, 2.2, 0, {}},
        {0, 1, 0, 0, {{0, 0}, {last() - 1, 0}, {last(), outMax()}}},
        {0, 1, -1, 0, {{0, outMax()}, {1, outMax()}, {last(), outMax()}}},
        {-0.5, 2, -1000, 1, {}},
    };
    // With as many bits out as in, the plain curve is the identity.
    if (sameBits) {
        cases[0].spots.insert(cases[0].spots.end(), {{1, 1}, {mid, mid}});
        cases[1].spots.push_back({1, outMax() - 1});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " gain " << c.gain << " gamma " << c.gamma
                                        << " invert " << c.invert);
        ASSERT_EQ(setDouble(kOffset, c.offset), 0);
        ASSERT_EQ(setDouble(kGain, c.gain), 0);
        ASSERT_EQ(setDouble(kGamma, c.gamma), 0);
        host().simhost_clearLog();
        ASSERT_EQ(setInt(kInvert, c.invert), 0);
        // One range write per channel, in the channels' order.
        const auto writes = host().log(SimAccessSet);
        ASSERT_EQ(writes.size(), channels());
        for (size_t k = 0; k < channels(); ++k) {
            EXPECT_EQ(writes[k].name, designName(0, channel(k).design));
            EXPECT_EQ(std::string(writes[k].value), "[0.." + std::to_string(size()) + ")");
            EXPECT_EQ(writes[k].type, TypeFieldRange);
            EXPECT_EQ(writes[k].dma, 0u);
        }
        for (const LutChannelFact& ch : lut().channels) {
            const auto entries = table(ch.parameter);
            for (uint32_t i : samples()) {
                ASSERT_EQ(entries[i], curve(i, c.offset, c.gain, c.gamma, c.invert)) << ch.design << " " << i;
                ASSERT_EQ(designEntry(0, ch.design, i), entries[i]) << ch.design << " " << i;
            }
            for (const auto& [index, entry] : c.spots) EXPECT_EQ(entries[index], entry) << index;
        }
    }
    EXPECT_EQ(getDouble(kOffset), -0.5);
    EXPECT_EQ(getDouble(kGamma), -1000.0);
    // The other processes were not touched.
    for (uint32_t dma : ports())
        if (dma != 0) {
            EXPECT_EQ(table(channel(0).parameter, dma), std::vector<uint32_t>(size(), 0));
        }
}

TEST_P(LookupTable, ProcessingValuesOutsideTheirRange) {
    struct Case {
        const char* name;
        double value;
    };
    std::vector<Case> refused, limits;
    for (const char* name : {kOffset, kGain, kGamma}) {
        const auto* n = node(0, name);
        ASSERT_NE(n, nullptr);
        const double min = n->doubleLimits.min, max = n->doubleLimits.max;
        refused.push_back({name, min - 1e-6 * std::max(1.0, std::fabs(min))});
        refused.push_back({name, max + 1e-6 * std::max(1.0, std::fabs(max))});
        limits.push_back({name, min});
        limits.push_back({name, max});
    }
    refused.push_back({kOffset, NAN});
    refused.push_back({kGain, INFINITY});
    for (const Case& c : refused) {
        const double before = getDouble(c.name);
        host().simhost_clearLog();
        EXPECT_EQ(setDouble(c.name, c.value), err::OutOfRange) << c.name << " " << c.value;
        EXPECT_EQ(getDouble(c.name), before);
        EXPECT_TRUE(host().log(SimAccessSet).empty());
    }
    EXPECT_EQ(setInt(kInvert, 2), err::OutOfRange);
    EXPECT_EQ(setInt(kInvert, -1), err::OutOfRange);
    EXPECT_EQ(getI32(kInvert), 0);
    // The limits themselves are accepted.
    for (const Case& c : limits) EXPECT_EQ(setDouble(c.name, c.value), 0) << c.name << " " << c.value;
}

TEST_P(LookupTable, LutTypeSwitchesTheSourceAndTheNodes) {
    const uint32_t port = lastPort();
    const auto p = static_cast<int32_t>(port);
    const char* processing[] = {kGain, kGamma, kOffset, kInvert};
    auto expectNodes = [&](int32_t onPort, bool custom) {
        EXPECT_EQ(nodeAccess(onPort, kLutCustomFile), custom ? 7u : 1u) << onPort;
        for (const char* name : processing) EXPECT_EQ(nodeAccess(onPort, name), custom ? 1u : 7u) << name << onPort;
    };
    // An applet with the stage's switch offers the processing values only with it on.
    if (lut().enableSwitch) {
        ASSERT_EQ(setInt(lut().enableSwitch, 1, port), 0);
    }
    // Custom with no file: nothing read, nothing written.
    host().simhost_clearLog();
    ASSERT_EQ(setInt(kLutType, lut().customType, port), 0);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    expectNodes(p, true);
    // The other ports keep the access the tree was built with.
    for (uint32_t other : ports())
        if (other != port) {
            EXPECT_EQ(nodeAccess(static_cast<int32_t>(other), kLutCustomFile), 7u);
            EXPECT_EQ(nodeAccess(static_cast<int32_t>(other), kGain), 7u);
        }
    // Processing values are only stored while the type is custom.
    ASSERT_EQ(setDouble(kGain, 2.0, port), 0);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(table(channel(0).parameter, port)[size() / 2 - 1], 0u);
    // Back to processing: the tables follow the stored gain.
    ASSERT_EQ(setInt(kLutType, lut().processingType, port), 0);
    EXPECT_EQ(host().log(SimAccessSet).size(), channels());
    const char* lastChannel = channel(channels() - 1).parameter;
    EXPECT_EQ(table(lastChannel, port)[4000], curve(4000, 0, 2, 1, 0));
    EXPECT_EQ(table(lastChannel, port)[size() / 2], outMax());
    expectNodes(p, false);
    EXPECT_EQ(getI32(kLutType, port), lut().processingType);
    // Neither value of the list: refused, nothing changed.
    EXPECT_EQ(setInt(kLutType, lut().refusedType, port), err::OutOfRange);
    EXPECT_EQ(getI32(kLutType, port), lut().processingType);

    // A failing switch keeps the type and the nodes.
    ASSERT_EQ(setText(kLutCustomFile, "/no/such/file.lut", port), 0);
    EXPECT_EQ(setInt(kLutType, lut().customType, port), err::FileType);
    EXPECT_EQ(getI32(kLutType, port), lut().processingType);
    expectNodes(p, false);
}

TEST_P(LookupTable, ConstantsAndReadOnlyRows) {
    EXPECT_EQ(getI32("FG_LUT_IMPLEMENTATION_TYPE"), lut().implementationType);
    EXPECT_EQ(getI32("FG_LUT_IN_BITS", lastPort()), lut().inBits);
    EXPECT_EQ(getI32("FG_LUT_OUT_BITS"), lut().outBits);
    EXPECT_EQ(setInt("FG_LUT_IN_BITS", 8), err::HostFunctionMissing);
    EXPECT_EQ(getI32(kLutType), lut().processingType);
    EXPECT_EQ(getDouble(kGain, lastPort()), 1.0);
}

// --- Files -------------------------------------------------------------------------------

TEST_P(LookupTable, SaveFileWritesTheFrameworkLayout) {
    // The first entry of the first channel, the second of the second (or the first), the
    // last of the last.
    const LutChannelFact& first = channel(0);
    const LutChannelFact& second = channel(1 % channels());
    const LutChannelFact& lastChannel = channel(channels() - 1);
    ASSERT_EQ(setElement(first.parameter, 0, 5), 0);
    ASSERT_EQ(setElement(second.parameter, 1, 7), 0);
    ASSERT_EQ(setElement(lastChannel.parameter, last(), outMax()), 0);
    const std::string path = scratchFile(std::string(applet()) + "-save");
    host().simhost_clearLog();
    ASSERT_EQ(setText(kLutSaveFile, path), 0);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(getText(kLutSaveFile), path);

    auto header = [&](size_t k) {
        return std::string(channel(k).section) + "\r\n\r\nid=" + std::to_string(channel(k).fileId) +
               ";\r\nnrOfElements=" + std::to_string(size()) + ";\r\nformat=0;\r\nnumber=0;\r\n";
    };
    const std::string file = readFile(path);
    const std::string secondEntry = channels() == 1 ? "7" : "0";
    // A one-channel file has three empty lines after its first line, a colour file one.
    const size_t leadLines = channels() == 1 ? 4 : 2;
    std::string lead;
    for (size_t k = 0; k < leadLines; ++k) lead += "\r\n";
    EXPECT_EQ(file.rfind("# Lut data file v1.1" + lead + header(0) + "0,5;\r\n1," + secondEntry + ";\r\n", 0), 0u);
    if (channels() > 1) {
        EXPECT_NE(file.find(std::to_string(last()) + ",0;\r\n\r\n\r\n" + header(1) + "0,0;\r\n1,7;\r\n"),
                  std::string::npos);
    }
    for (size_t k = 1; k < channels(); ++k)
        EXPECT_NE(file.find("\r\n\r\n" + std::string(channel(k).section) + "\r\n\r\nid=" +
                            std::to_string(channel(k).fileId) + ";\r\n"),
                  std::string::npos);
    EXPECT_TRUE(file.ends_with("\r\n" + std::to_string(last()) + "," + std::to_string(outMax()) + ";\r\n"));
    size_t lines = 0;
    for (size_t at = file.find("\r\n"); at != std::string::npos; at = file.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, channels() * (size() + 6) + leadLines + 2 * (channels() - 1));
    EXPECT_EQ(static_cast<size_t>(std::count(file.begin(), file.end(), '\n')), lines);  // every line ends in CR LF

    // A file that cannot be created: refused, the name stays as it was.
    EXPECT_EQ(setText(kLutSaveFile, "/no/such/dir/" + std::string(applet()) + ".lut"), err::FileAccess);
    EXPECT_EQ(getText(kLutSaveFile), path);
    // No name, no file.
    EXPECT_EQ(setText(kLutSaveFile, ""), 0);
    EXPECT_EQ(getText(kLutSaveFile), "");
}

// A file saved from one process loads into another: the type custom reads it into the
// cache and the design of every channel.
TEST_P(LookupTable, CustomFileLoadsIntoCacheAndDesign) {
    const uint32_t port = lastPort();
    // Distinct tables on process 0: the curve of gamma 2, a few entries of each channel changed.
    ASSERT_EQ(setDouble(kGamma, 2.0, 0), 0);
    for (uint32_t k = 0; k < channels(); ++k) {
        ASSERT_EQ(setElement(channel(k).parameter, 1, 4711 + k, 0), 0);
        ASSERT_EQ(setRange(channel(k).parameter, TypeUInt32, last() - 3, {1 + k, 2 + k, 3 + k, 4 + k}, 0), 0);
    }
    const std::string path = scratchFile(std::string(applet()) + "-roundtrip");
    ASSERT_EQ(setText(kLutSaveFile, path), 0);

    // While processing, the name is only stored (no existence test, no design write).
    host().simhost_clearLog();
    ASSERT_EQ(setText(kLutCustomFile, path, port), 0);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(getText(kLutCustomFile, port), path);
    // Switching to custom reads it and writes every channel of the process.
    ASSERT_EQ(setInt(kLutType, lut().customType, port), 0);
    const auto writes = host().log(SimAccessSet);
    ASSERT_EQ(writes.size(), channels());
    for (size_t k = 0; k < channels(); ++k) {
        EXPECT_EQ(writes[k].name, designName(port, channel(k).design));
        EXPECT_EQ(std::string(writes[k].value), "[0.." + std::to_string(size()) + ")");
        EXPECT_EQ(writes[k].dma, port);
    }
    for (uint32_t k = 0; k < channels(); ++k) {
        const LutChannelFact& ch = channel(k);
        const auto saved = table(ch.parameter, 0);
        const auto loaded = table(ch.parameter, port);
        EXPECT_EQ(loaded, saved) << ch.design;
        for (uint32_t i : {0u, 1u, 2u, 5000u, last() - 3, last()})
            EXPECT_EQ(designEntry(port, ch.design, i), saved[i]) << ch.design << " " << i;
        EXPECT_EQ(loaded[1], 4711 + k);
        EXPECT_EQ(loaded[last() - 2], 2 + k);
        EXPECT_EQ(loaded[2], curve(2, 0, 1, 2, 0));
    }

    // With the type custom, setting the name loads at once.
    ASSERT_EQ(setElement(channel(0).parameter, 0, 1, port), 0);
    host().simhost_clearLog();
    ASSERT_EQ(setText(kLutCustomFile, path, port), 0);
    EXPECT_EQ(host().log(SimAccessSet).size(), channels());
    EXPECT_EQ(getElement(channel(0).parameter, 0, port), 0u);
}

TEST_P(LookupTable, UnusableCustomFilesChangeNothing) {
    const LutChannelFact& first = channel(0);
    ASSERT_EQ(setDouble(kGain, 1.0), 0);
    const uint32_t entryOne = curve(1, 0, 1, 1, 0);
    // The first channel's section with `count` rows, each value 1 but the last one.
    auto rows = [&](uint32_t count, const std::string& lastValue) {
        std::string text = "# Lut data file v1.1\r\n\r\n" + std::string(first.section) +
                           "\r\n\r\nid=0;\r\nnrOfElements=" + std::to_string(count) + ";\r\nformat=0;\r\nnumber=0;\r\n";
        for (uint32_t i = 0; i + 1 < count; ++i) text += std::to_string(i) + ",1;\r\n";
        return text + std::to_string(count - 1) + "," + lastValue + ";\r\n";
    };
    struct Case {
        const char* what;
        std::string content;  // empty: no file
        int32_t code;
    };
    const Case cases[] = {
        {"missing file", "", err::FileType},
        {"value above the entry range", rows(2, std::to_string(outMax() + 1)), err::FileAccess},
        {"negative value", rows(1, "-1"), err::FileAccess},
        // Rows beyond the table are held to the same range.
        {"negative value past the table's end", rows(size() + 1, "-5"), err::FileAccess},
        {"value above the entry range past the table's end", rows(size() + 1, std::to_string(outMax() + 1)),
         err::FileAccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = scratchFile(std::string(applet()) + "-bad");
        if (!c.content.empty()) writeFile(path, c.content);
        ASSERT_EQ(setText(kLutCustomFile, path), 0);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(kLutType, lut().customType), c.code);
        EXPECT_TRUE(host().log(SimAccessSet).empty());
        EXPECT_EQ(getI32(kLutType), lut().processingType);
        EXPECT_EQ(table(first.parameter)[1], entryOne);
        EXPECT_EQ(designEntry(0, first.design, 1), entryOne);
        // Already custom: the name is refused and the previous one kept.
        ASSERT_EQ(setText(kLutCustomFile, ""), 0);
        ASSERT_EQ(setInt(kLutType, lut().customType), 0);
        EXPECT_EQ(setText(kLutCustomFile, path), c.code);
        EXPECT_EQ(getText(kLutCustomFile), "");
        EXPECT_EQ(table(first.parameter)[1], entryOne);
        ASSERT_EQ(setInt(kLutType, lut().processingType), 0);
    }
}

// A file another writer produced: another header version, comments, other keys, sections
// that are no table and the table's keys again after the rows. Its tables load as the applet's own file would; the
// same file with a row's value past the table's end out of range is refused.
TEST_P(LookupTable, FilesWrittenElsewhereLoad) {
    const uint32_t port = lastPort();
    for (uint32_t k = 0; k < channels(); ++k) {
        ASSERT_EQ(setElement(channel(k).parameter, 1, 4711 + k, 0), 0);
        ASSERT_EQ(setElement(channel(k).parameter, last(), 17 + k, 0), 0);
    }
    const std::string own = scratchFile(std::string(applet()) + "-own");
    ASSERT_EQ(setText(kLutSaveFile, own), 0);
    std::string text = readFile(own);
    auto replaceEvery = [](std::string content, const std::string& from, const std::string& to) {
        for (size_t at = content.find(from); at != std::string::npos; at = content.find(from, at + to.size()))
            content.replace(at, from.size(), to);
        return content;
    };
    text = replaceEvery(text, "# Lut data file v1.1", "# Lut data file v1.0\r\n# exported by hand");
    text = replaceEvery(text, "\r\n1,", "\r\n# entry 1, then the rest\r\n1,");
    text = replaceEvery(text, "number=0;\r\n", "number=0;\r\ngamma=0.45;\r\n");
    // After the last row of every section: the table's keys again, and one of its own.
    const std::string lastRow = "\r\n" + std::to_string(last()) + ",";
    for (size_t at = text.find(lastRow); at != std::string::npos; at = text.find(lastRow, at + 1)) {
        const size_t end = text.find("\r\n", at + 2);
        text.insert(end + 2, "nrOfElements=" + std::to_string(size()) + ";\r\nformat=0;\r\ncreated=today;\r\n");
    }
    // Sections that are no table, before and after the tables, with rows and keys of their own.
    const size_t firstSection = text.find(channel(0).section);
    ASSERT_NE(firstSection, std::string::npos);
    text.insert(firstSection, "[info]\r\ncreator=someone;\r\nnrOfElements=2;\r\n0,99;\r\n1,98;\r\n\r\n");
    text += "\r\n[checksum]\r\n0,12345;\r\nid=7;\r\n";
    const std::string path = scratchFile(std::string(applet()) + "-elsewhere");
    writeFile(path, text);
    ASSERT_EQ(setText(kLutCustomFile, path, port), 0);
    host().simhost_clearLog();
    ASSERT_EQ(setInt(kLutType, lut().customType, port), 0);
    EXPECT_EQ(host().log(SimAccessSet).size(), channels());
    for (uint32_t k = 0; k < channels(); ++k) {
        EXPECT_EQ(table(channel(k).parameter, port), table(channel(k).parameter, 0)) << channel(k).design;
        EXPECT_EQ(designEntry(port, channel(k).design, 1), 4711 + k);
        EXPECT_EQ(designEntry(port, channel(k).design, last()), 17 + k);
    }

    // One row more than the table, its value out of range: refused, nothing changes.
    ASSERT_EQ(setInt(kLutType, lut().processingType, port), 0);
    const auto before = table(channel(0).parameter, port);
    std::string longer = replaceEvery(text, "nrOfElements=" + std::to_string(size()) + ";",
                                      "nrOfElements=" + std::to_string(size() + 1) + ";");
    longer = replaceEvery(longer, "\r\nnrOfElements=" + std::to_string(size() + 1) + ";\r\nformat=0;\r\ncreated",
                          "\r\n" + std::to_string(size()) + ",-5;\r\ncreated");
    ASSERT_NE(longer.find("," + std::to_string(-5) + ";"), std::string::npos);
    writeFile(path, longer);
    host().simhost_clearLog();
    EXPECT_EQ(setInt(kLutType, lut().customType, port), err::FileAccess);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(table(channel(0).parameter, port), before);
    // The same rows past the end with a value in range load.
    writeFile(path, replaceEvery(longer, std::to_string(size()) + ",-5;", std::to_string(size()) + ",5;"));
    EXPECT_EQ(setInt(kLutType, lut().customType, port), 0);
    EXPECT_EQ(table(channel(0).parameter, port), table(channel(0).parameter, 0));
}

KORV_APPLET_SUITE(LookupTable, appletsWith(&AppletFacts::lookupTable));

// --- The stage's switch ----------------------------------------------------------------------

class LookupTableSwitch : public LutTest {
protected:
    const char* enable() const { return lut().enableSwitch; }
    void expectProcessingAccess(int32_t port, uint32_t access) {
        for (const char* name : {kGain, kGamma, kOffset, kInvert}) EXPECT_EQ(nodeAccess(port, name), access) << name;
    }
};

// After the start-up defaults (switch off, then the processing type) every node of the
// tables' sources is read only; from there the access follows whichever of the two
// setters ran last.
TEST_P(LookupTableSwitch, AccessFollowsTypeAndSwitch) {
    ASSERT_NE(openWithDefaults(), nullptr);
    for (uint32_t port : ports()) {
        expectProcessingAccess(static_cast<int32_t>(port), 1);
        EXPECT_EQ(nodeAccess(static_cast<int32_t>(port), kLutCustomFile), 1u);
    }
    const uint32_t port = lastPort();
    struct Step {
        const char* name;
        int32_t value;
        uint32_t processing;  // access of the four processing nodes afterwards
        uint32_t customFile;
    };
    const Step steps[] = {
        {enable(), 1, 7, 1},
        {kLutType, lut().customType, 1, 7},
        {enable(), 0, 1, 7},
        {enable(), 1, 1, 7},
        {kLutType, lut().processingType, 7, 1},
        {enable(), 0, 1, 1},
        {kLutType, lut().processingType, 1, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.name << " = " << s.value);
        ASSERT_EQ(setInt(s.name, s.value, port), 0);
        expectProcessingAccess(static_cast<int32_t>(port), s.processing);
        EXPECT_EQ(nodeAccess(static_cast<int32_t>(port), kLutCustomFile), s.customFile);
        for (uint32_t other : ports())
            if (other != port) expectProcessingAccess(static_cast<int32_t>(other), 1);
    }
}

TEST_P(LookupTableSwitch, SwitchWritesTheDesign) {
    for (uint32_t process : ports()) {
        host().simhost_clearLog();
        ASSERT_EQ(setInt(enable(), 1, process), 0);
        const auto writes = host().log(SimAccessSet);
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].name, designName(process, lut().enableDesign));
        EXPECT_EQ(std::string(writes[0].value), "1");
        EXPECT_EQ(writes[0].dma, process);
        EXPECT_EQ(writes[0].type, TypeUInt32);
        EXPECT_EQ(getI32(enable(), process), 1);
    }
    // Only on and off.
    host().simhost_clearLog();
    EXPECT_EQ(setInt(enable(), 2, lastPort()), err::OutOfRange);
    EXPECT_EQ(setInt(enable(), -1, lastPort()), err::OutOfRange);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(getI32(enable(), lastPort()), 1);
    // The tables are computed and written whatever the switch says.
    ASSERT_EQ(setInt(enable(), 0), 0);
    host().simhost_clearLog();
    ASSERT_EQ(setInt(kLutType, lut().processingType), 0);
    EXPECT_EQ(host().log(SimAccessSet).size(), channels());
}

// A refused switch write leaves the switch, its design value and the access of the
// processing nodes as they were.
TEST_P(LookupTableSwitch, RefusedSwitchWrite) {
    ASSERT_EQ(setInt(kLutType, lut().processingType), 0);
    for (const int32_t from : {0, 1}) {
        SCOPED_TRACE(from);
        ASSERT_EQ(setInt(enable(), from), 0);
        const uint32_t access = nodeAccess(0, kGain);
        host().simhost_failAccess(designName(0, lut().enableDesign).c_str(), SimAccessSet, -2031, 1);
        EXPECT_EQ(setInt(enable(), 1 - from), -2031);
        host().simhost_clearSwitches();
        EXPECT_EQ(getI32(enable()), from);
        EXPECT_EQ(host().designValue(0, designName(0, lut().enableDesign)), std::to_string(from));
        expectProcessingAccess(0, access);
    }
}

KORV_APPLET_SUITE(LookupTableSwitch,
                  appletsWhere([](const AppletFacts& f) { return f.lookupTable && f.lookupTable->enableSwitch; }));

// --- Several channels ----------------------------------------------------------------------

class ColourLookupTable : public LutTest {
protected:
    const char* red() const { return channel(0).parameter; }
    const char* green() const { return channel(1).parameter; }
    const char* blue() const { return channel(2).parameter; }
    // Fills the three channels of a process with distinct curves (processing, then a few
    // entries of green and blue changed).
    void distinctTables(uint32_t dma) {
        ASSERT_EQ(setDouble(kGamma, 2.0, dma), 0);
        ASSERT_EQ(setElement(green(), 1, 4711, dma), 0);
        ASSERT_EQ(setRange(blue(), TypeUInt32, last() - 3, {1, 2, 3, 4}, dma), 0);
    }
};

TEST_P(ColourLookupTable, RefusedProcessingWriteKeepsTablesAndDesignTogether) {
    ASSERT_EQ(setDouble(kGain, 1.0), 0);  // the plain curve everywhere
    host().simhost_failAccess(designName(0, channel(1).design).c_str(), SimAccessSet, -97, 1);
    host().simhost_clearLog();
    EXPECT_EQ(setDouble(kGain, 0.5), -97);
    EXPECT_EQ(getDouble(kGain), 1.0);
    // Red was written with the new curve and is given the cached one back; blue never saw it.
    const auto writes = host().log(SimAccessSet);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].name, designName(0, channel(0).design));
    EXPECT_EQ(writes[1].name, designName(0, channel(1).design));
    EXPECT_EQ(writes[1].result, -97);
    EXPECT_EQ(writes[2].name, designName(0, channel(0).design));
    for (const LutChannelFact& ch : lut().channels) {
        EXPECT_EQ(table(ch.parameter)[last()], outMax()) << ch.design;
        EXPECT_EQ(designEntry(0, ch.design, last()), outMax()) << ch.design;
    }
}

TEST_P(ColourLookupTable, FileWithMissingRowsOrSectionsIsRefused) {
    ASSERT_EQ(setDouble(kGain, 1.0), 0);  // the plain curve in every channel
    const std::string path = scratchFile(std::string(applet()) + "-short");
    std::string text = "# Lut data file v1.1\r\n\r\n" + std::string(channel(0).section) +
                       "\r\n\r\nid=0;\r\nnrOfElements=100;\r\nformat=0;\r\nnumber=0;\r\n";
    for (int i = 0; i < 100; ++i) text += std::to_string(i) + "," + std::to_string(1000 + i) + ";\r\n";
    text += "\r\n\r\n" + std::string(channel(1).section) +
            "\r\n\r\nid=1;\r\nnrOfElements=3;\r\nformat=0;\r\nnumber=0;\r\n0,1;\r\n2,3;\r\n";
    writeFile(path, text);  // no section of the third channel at all
    ASSERT_EQ(setText(kLutCustomFile, path), 0);
    EXPECT_EQ(setInt(kLutType, lut().customType), err::FileAccess);
    // Nothing of it reaches the tables: no black entries where the file has none.
    auto plain = [&](uint32_t i) { return curve(i, 0.0, 1.0, 1.0, 0); };
    const auto r = table(red());
    EXPECT_EQ(r[0], plain(0));
    EXPECT_EQ(r[100], plain(100));
    EXPECT_EQ(r[last()], plain(last()));
    EXPECT_EQ(table(blue())[size() / 2], plain(size() / 2));
    EXPECT_EQ(designEntry(0, channel(0).design, last()), plain(last()));
    EXPECT_EQ(designEntry(0, channel(2).design, size() / 2), plain(size() / 2));
}

TEST_P(ColourLookupTable, RefusedDesignWriteWhileLoadingKeepsTheOldTables) {
    const uint32_t port = lastPort();
    ASSERT_EQ(setDouble(kGain, 1.0), 0);
    distinctTables(port);
    const std::string path = scratchFile(std::string(applet()) + "-partial");
    ASSERT_EQ(setText(kLutSaveFile, path, port), 0);
    // Port 0 computes the plain curve again, also where it is the port just saved.
    ASSERT_EQ(setDouble(kGamma, 1.0), 0);
    ASSERT_EQ(setText(kLutCustomFile, path), 0);
    host().simhost_failAccess(designName(0, channel(2).design).c_str(), SimAccessSet, -95, 1);
    host().simhost_clearLog();
    EXPECT_EQ(setInt(kLutType, lut().customType), -95);
    EXPECT_EQ(getI32(kLutType), lut().processingType);
    // Red and green were written from the file, then given back the cached tables.
    const auto writes = host().log(SimAccessSet);
    ASSERT_EQ(writes.size(), 5u);
    EXPECT_EQ(writes[2].result, -95);
    EXPECT_EQ(writes[3].name, designName(0, channel(0).design));
    EXPECT_EQ(writes[4].name, designName(0, channel(1).design));
    EXPECT_EQ(table(green())[1], curve(1, 0, 1, 1, 0));
    EXPECT_EQ(designEntry(0, channel(1).design, 1), curve(1, 0, 1, 1, 0));
    EXPECT_EQ(designEntry(0, channel(0).design, 100), curve(100, 0, 1, 1, 0));
    EXPECT_EQ(nodeAccess(0, kLutCustomFile), 7u);  // as the tree was built
}

KORV_APPLET_SUITE(ColourLookupTable,
                  appletsWhere([](const AppletFacts& f) { return f.lookupTable && f.lookupTable->channels.size() == 3; }));

// --- White balance -----------------------------------------------------------------------

class WhiteBalance : public LutTest {
protected:
    const WhiteBalanceFacts& wb() const { return *facts().whiteBalance; }
};

TEST_P(WhiteBalance, Coefficients) {
    const auto& k = wb().coefficients;
    struct Case {
        const WhiteBalanceFact& coefficient;
        double value;
        int32_t code;
    };
    const Case cases[] = {
        {k[0], 1.5, 0},
        {k[1], wb().maximum, 0},
        {k[2], 0.0, 0},
        {k[2], wb().maximum + 1e-10, err::OutOfRange},
        {k[0], -0.001, err::OutOfRange},
        {k[1], NAN, err::OutOfRange},
    };
    for (uint32_t dma : ports()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.coefficient.design << " " << c.value << " dma " << dma);
            const double before = getDouble(c.coefficient.parameter, dma);
            host().simhost_clearLog();
            EXPECT_EQ(setDouble(c.coefficient.parameter, c.value, dma), c.code);
            const auto writes = host().log(SimAccessSet);
            if (c.code != 0) {
                EXPECT_TRUE(writes.empty());
                EXPECT_EQ(getDouble(c.coefficient.parameter, dma), before);
                continue;
            }
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(writes[0].name, designName(dma, c.coefficient.design));
            EXPECT_EQ(writes[0].type, TypeDouble);
            EXPECT_EQ(writes[0].dma, dma);
            EXPECT_EQ(std::stod(host().designValue(0, designName(dma, c.coefficient.design))), c.value);
            EXPECT_EQ(getDouble(c.coefficient.parameter, dma), c.value);
        }
    }
    // A refused write leaves the cached factor as it was.
    host().simhost_failAccess(designName(lastPort(), k[0].design).c_str(), SimAccessSet, -96, 1);
    EXPECT_EQ(setDouble(k[0].parameter, 2.0, lastPort()), -96);
    EXPECT_EQ(getDouble(k[0].parameter, lastPort()), 1.5);
}

TEST_P(WhiteBalance, CoefficientsStartAtOne) {
    for (uint32_t dma : ports())
        for (const WhiteBalanceFact& c : wb().coefficients) EXPECT_EQ(getDouble(c.parameter, dma), 1.0) << c.parameter;
}

KORV_APPLET_SUITE(WhiteBalance, appletsWith(&AppletFacts::whiteBalance));

}  // namespace
}  // namespace korv::test
