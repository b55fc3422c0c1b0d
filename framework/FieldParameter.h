#pragma once
// Records through which an application reaches one entry or a run of entries of a
// table parameter, and the copies between such a record and a table. The records
// cross the library boundary unchanged: their layout is fixed.
#include <cstddef>
#include <cstdint>
#include <span>

namespace korv::wrapper {

// One entry.
struct FieldParameterElement {
    uint32_t value;
    uint32_t index;
};
static_assert(sizeof(FieldParameterElement) == 8);
static_assert(offsetof(FieldParameterElement, value) == 0);
static_assert(offsetof(FieldParameterElement, index) == 4);

// A run of entries. valueType: 1 and 2 for 32-bit elements, 3, 4 and 5 for 64-bit
// ones (5: doubles); values points at count elements of that width.
struct FieldParameterRange {
    uint32_t valueType;
    uint32_t firstIndex;
    uint32_t count;
    void* values;
};
static_assert(offsetof(FieldParameterRange, valueType) == 0);
static_assert(offsetof(FieldParameterRange, firstIndex) == 4);
static_assert(offsetof(FieldParameterRange, count) == 8);
static_assert(sizeof(void*) != 8 || offsetof(FieldParameterRange, values) == 16);
static_assert(sizeof(void*) != 8 || sizeof(FieldParameterRange) == 24);

// Copies between a record and a table. A null record does nothing. The table is
// given with its length: an index or a run that does not lie inside it, and a range
// whose element width (valueType) is not the table's, copy nothing. Elements are
// copied as bit patterns, in ascending index order.
void setFieldElement(std::span<uint32_t> table, const FieldParameterElement* element);
void getFieldElement(std::span<const uint32_t> table, FieldParameterElement* element);

void setFieldRange(std::span<uint32_t> table, const FieldParameterRange* range);
void setFieldRange(std::span<uint64_t> table, const FieldParameterRange* range);
void setFieldRange(std::span<double> table, const FieldParameterRange* range);
void getFieldRange(std::span<const uint32_t> table, const FieldParameterRange* range);
void getFieldRange(std::span<const uint64_t> table, const FieldParameterRange* range);
void getFieldRange(std::span<const double> table, const FieldParameterRange* range);

}  // namespace korv::wrapper
