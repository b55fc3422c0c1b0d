// Field records: copies between a record and a table, confined to the table.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include "FieldParameter.h"

using namespace korv::wrapper;

namespace {

// Holds 100 to 107, so entry i reads 100 + i, and index 5 gives the 105 checked below.
std::array<uint32_t, 8> table32() {
    std::array<uint32_t, 8> t{};
    std::iota(t.begin(), t.end(), 100u);
    return t;
}

}  // namespace

// An element names one slot. Index 8 lies past the eight-entry table, so set writes nothing and
// get leaves value at 7, and a null record changes nothing at all.
TEST(FieldParameter, ElementCopies) {
    auto table = table32();
    FieldParameterElement element{0xDEADBEEFu, 3};
    setFieldElement(table, &element);
    EXPECT_EQ(table[3], 0xDEADBEEFu);
    element.value = 0;
    element.index = 5;
    getFieldElement(table, &element);
    EXPECT_EQ(element.value, 105u);
    // get then set with the same record leaves the table as it was
    const auto before = table;
    getFieldElement(table, &element);
    setFieldElement(table, &element);
    EXPECT_EQ(table, before);
    // outside the table, or no record: nothing happens
    element = {7, 8};
    setFieldElement(table, &element);
    getFieldElement(table, &element);
    EXPECT_EQ(element.value, 7u);
    setFieldElement(table, nullptr);
    getFieldElement(table, nullptr);
    EXPECT_EQ(table, before);
}

// On a 32-bit table, only types 1 and 2 copy, while 3 and 5 belong to wider tables. A run must
// fit: 6 + 3 = 9 is past 8 entries, and 0xFFFFFFFF + 2 wraps to 1 in 32 bits, yet it must still be
// refused.
TEST(FieldParameter, RangeCopiesOf32BitTables) {
    struct Case {
        const char* name;
        uint32_t valueType;
        uint32_t firstIndex;
        uint32_t count;
        bool copies;
    };
    const Case cases[] = {
        {"type 1", 1, 2, 3, true},
        {"type 2 whole table", 2, 0, 8, true},
        {"count 0", 1, 4, 0, false},
        {"type 0", 0, 0, 2, false},
        {"type 6", 6, 0, 2, false},
        {"type 4096", 4096, 0, 2, false},
        {"64-bit type on a 32-bit table", 3, 0, 2, false},
        {"double type on a 32-bit table", 5, 0, 2, false},
        {"run past the end", 1, 6, 3, false},
        {"index wrapping in 32 bits", 1, 0xFFFFFFFFu, 2, false},
    };
    for (const Case& c : cases) {
        // Sixteen values from 1 up, more than any count here, so a source never runs short.
        std::vector<uint32_t> source(16);
        std::iota(source.begin(), source.end(), 1u);
        auto table = table32();
        const auto original = table;
        FieldParameterRange range{c.valueType, c.firstIndex, c.count, source.data()};
        setFieldRange(table, &range);
        auto expected = original;
        if (c.copies) std::copy_n(source.begin(), c.count, expected.begin() + c.firstIndex);
        EXPECT_EQ(table, expected) << c.name;

        // The filler makes any slot written by a refused copy show up as a mismatch.
        std::vector<uint32_t> target(16, 0xAAAAAAAAu);
        range.values = target.data();
        getFieldRange(std::span<const uint32_t>(original), &range);
        std::vector<uint32_t> expectedTarget(16, 0xAAAAAAAAu);
        if (c.copies) std::copy_n(original.begin() + c.firstIndex, c.count, expectedTarget.begin());
        EXPECT_EQ(target, expectedTarget) << c.name;
    }
    // An empty table with a null record must simply return.
    setFieldRange(std::span<uint32_t>(), nullptr);
}

// Type 5 moves the raw bits of doubles, so memcmp is used for the check, because -0.0 compares
// equal to 0.0 and NaN never compares equal to itself. Type 4 reads a 64-bit table, and a 32-bit
// type there copies nothing.
TEST(FieldParameter, RangeOfDoublesCopiesBitPatterns) {
    std::array<double, 4> table{1.0, 2.0, 3.0, 4.0};
    std::array<double, 2> source{-0.0, std::numeric_limits<double>::quiet_NaN()};
    FieldParameterRange range{5, 1, 2, source.data()};
    setFieldRange(table, &range);
    EXPECT_EQ(std::memcmp(&table[1], source.data(), sizeof source), 0);
    EXPECT_EQ(table[0], 1.0);
    EXPECT_EQ(table[3], 4.0);

    std::array<uint64_t, 3> wide{1, 2, 3};
    std::array<uint64_t, 3> out{};
    FieldParameterRange get{4, 0, 3, out.data()};
    getFieldRange(std::span<const uint64_t>(wide), &get);
    EXPECT_EQ(out, wide);
    FieldParameterRange narrow{1, 0, 3, out.data()};  // 32-bit type on a 64-bit table
    out.fill(0);
    getFieldRange(std::span<const uint64_t>(wide), &narrow);
    EXPECT_EQ(out, (std::array<uint64_t, 3>{}));
}
