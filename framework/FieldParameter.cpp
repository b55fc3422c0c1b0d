/*
 * Copies one entry, or a run of entries, between the fixed-layout records and a caller's table.
 * Each range copy first calls fits, which checks that the record's element width matches the
 * table's and that the run lies inside the table. Only then are the elements copied one by one
 * with memcpy. The public overloads only pick the template by the table's element type.
 */
#include "FieldParameter.h"

#include <cstring>

namespace korv::wrapper {

namespace {

// Element width in bytes that valueType gives; 0 for a type that copies nothing.
size_t elementWidth(uint32_t valueType) {
    // Maps valueType to a width: 1 and 2 give 4 bytes, 3 to 5 give 8. So valueType 5 against a
    // double table passes, since 8 equals sizeof(double).
    switch (valueType) {
    case 1:
    case 2: return 4;
    case 3:
    case 4:
    case 5: return 8;
    default: return 0;
    }
}

// Whether the run lies inside a table of tableSize elements of width elementSize.
bool fits(const FieldParameterRange* range, size_t tableSize, size_t elementSize) {
    // Adding in 64 bits keeps the end from wrapping: firstIndex 0xFFFFFFFF with count 2 is
    // compared as 4294967297, not 1. A null values pointer passes only for an empty run.
    return range != nullptr && elementWidth(range->valueType) == elementSize &&
           uint64_t{range->firstIndex} + range->count <= tableSize && (range->count == 0 || range->values != nullptr);
}

template <typename T>
void copyIn(std::span<T> table, const FieldParameterRange* range) {
    if (!fits(range, table.size(), sizeof(T))) return;
    // Copying through bytes with memcpy lets values point at any alignment and moves each bit
    // pattern unchanged.
    const auto* source = static_cast<const unsigned char*>(range->values);
    for (uint32_t i = 0; i < range->count; ++i) {
        std::memcpy(&table[range->firstIndex + i], source + size_t{i} * sizeof(T), sizeof(T));
    }
}

template <typename T>
void copyOut(std::span<const T> table, const FieldParameterRange* range) {
    if (!fits(range, table.size(), sizeof(T))) return;
    auto* target = static_cast<unsigned char*>(range->values);
    for (uint32_t i = 0; i < range->count; ++i) {
        std::memcpy(target + size_t{i} * sizeof(T), &table[range->firstIndex + i], sizeof(T));
    }
}

}  // namespace

void setFieldElement(std::span<uint32_t> table, const FieldParameterElement* element) {
    // A null record or an index past the table's end leaves both untouched.
    if (element == nullptr || element->index >= table.size()) return;
    table[element->index] = element->value;
}

void getFieldElement(std::span<const uint32_t> table, FieldParameterElement* element) {
    if (element == nullptr || element->index >= table.size()) return;
    element->value = table[element->index];
}

void setFieldRange(std::span<uint32_t> table, const FieldParameterRange* range) { copyIn(table, range); }
void setFieldRange(std::span<uint64_t> table, const FieldParameterRange* range) { copyIn(table, range); }
void setFieldRange(std::span<double> table, const FieldParameterRange* range) { copyIn(table, range); }
void getFieldRange(std::span<const uint32_t> table, const FieldParameterRange* range) { copyOut(table, range); }
void getFieldRange(std::span<const uint64_t> table, const FieldParameterRange* range) { copyOut(table, range); }
void getFieldRange(std::span<const double> table, const FieldParameterRange* range) { copyOut(table, range); }

}  // namespace korv::wrapper
