#pragma once
// Type codes that travel with every parameter value.
#include <cstdint>

namespace korv {

enum ValueType : int32_t {
    TypeInt32 = 1,
    TypeUInt32 = 2,
    TypeInt64 = 3,
    TypeUInt64 = 4,
    TypeDouble = 5,
    TypeText = 6,             // text into the caller's buffer
    TypeStringHandout = 22,   // text handed out as a new buffer, returned with the free call
    TypeFieldRange = 4096,    // FieldParameterRange record
    TypeFieldElement = 4098,  // FieldParameterElement record
};

// Width in bytes of a plain value of the code; 0 for texts, records and unknown codes.
constexpr int valueWidth(int32_t type) {
    switch (type) {
    case TypeInt32: case TypeUInt32: return 4;
    case TypeInt64: case TypeUInt64: case TypeDouble: return 8;
    default: return 0;
    }
}

}  // namespace korv
