#pragma once
// The parameter-information record that the host walks after Fg_getParameterInfo.
// The host reads it field by field and its own tree comes in the same form, so the
// layout below is fixed: 128 bytes, little-endian, 64-bit pointers. Texts are
// NUL-terminated 8-bit Windows Latin-1 strings.
#include <cstddef>
#include <cstdint>

namespace korv::wrapper {

// Values of ParameterInfoNode::type. Codes 2, 4 and 10 are never produced here.
enum ParameterInfoNodeType : uint32_t {
    NodeTypeCategory = 0,
    NodeTypeInt32 = 1,         // 32-bit integer, unsigned limits
    NodeTypeEnum = 3,
    NodeTypeString = 5,
    NodeTypeDouble = 6,
    NodeTypeInt32Array = 7,
    NodeTypeDoubleArray = 8,
    NodeTypeUInt64 = 9,
    NodeTypeSignedInt32 = 11,  // 32-bit integer, signed limits
    NodeTypeField = 12,
};

// Bits of ParameterInfoNode::access; bit value 4 goes to the host uninterpreted.
inline constexpr uint32_t AccessRead = 1;
inline constexpr uint32_t AccessWrite = 2;

struct ParameterInfoNode;

// Type parts: the 40 bytes at offset 40. Bytes a type does not name stay zero.
struct CategoryPart {
    int32_t childCount;
    uint32_t reserved0;
    ParameterInfoNode** children;  // childCount pointers in index order; owned array, nodes not owned
    int32_t nextIndex;
    uint32_t reserved1;
    uint64_t reserved2[2];
};

struct UInt32LimitsPart {  // type 1
    uint32_t min;
    uint32_t max;
    uint32_t inc;
    uint32_t reserved[7];
};

struct Int32LimitsPart {  // type 11
    int32_t min;
    int32_t max;
    int32_t inc;
    int32_t reserved[7];
};

struct EnumPart {  // type 3
    int32_t entryCount;
    uint32_t reserved0;
    char** entryNames;     // owned array of owned texts
    int32_t* entryValues;  // owned array
    uint64_t reserved1;
    char** entrySymbols;   // owned array of owned texts; an element may be null
};

struct StringPart {  // type 5
    uint64_t reserved0;
    char* filter;  // owned file-name filter ("*.lut") or null
    uint64_t reserved1[3];
};

struct DoubleLimitsPart {  // type 6
    double min;
    double max;
    double inc;
    uint64_t reserved[2];
};

struct Int32ArrayPart {  // type 7
    int32_t min;
    int32_t max;
    int32_t elementCount;
    int32_t reserved0;
    int32_t last;  // the builders store a copy of min here
    int32_t reserved1[5];
};

struct DoubleArrayPart {  // type 8
    double min;
    double max;
    int32_t elementCount;
    int32_t reserved0;
    double last;  // the builders store a copy of min here
    uint64_t reserved1;
};

struct UInt64LimitsPart {  // type 9
    uint64_t min;
    uint64_t max;
    uint64_t inc;
    uint64_t reserved[2];
};

struct FieldPart {  // type 12: words taken over from the host's tree, meaning unknown here
    uint64_t fieldWords[3];
    uint64_t reserved[2];
};

struct ParameterInfoNode {
    uint32_t type;
    int32_t index;          // position in the parent's children; 0 for a top-level category
    char* displayName;
    char* parameterName;    // null in a category unless the applet sets one
    uint32_t access;
    uint32_t level;
    uint32_t exposed;       // 0: not published
    int32_t id;
    union {
        CategoryPart category;
        UInt32LimitsPart uint32Limits;
        EnumPart enumeration;
        StringPart string;
        DoubleLimitsPart doubleLimits;
        Int32ArrayPart int32Array;
        DoubleArrayPart doubleArray;
        UInt64LimitsPart uint64Limits;
        Int32LimitsPart int32Limits;
        FieldPart field;
        unsigned char typePart[40];
    };
    ParameterInfoNode* older;  // top-level categories: the one added before, or null
    ParameterInfoNode* newer;  // top-level categories: the one added after, or null
    int32_t depth;             // categories: 0 at top level
    uint32_t reserved0;
    char* parentName;          // child categories: copy of the parent's displayName
    char* unit;
    int32_t port;
    uint32_t reserved1;
};

static_assert(sizeof(void*) == 8, "the node record assumes 64-bit pointers");
static_assert(sizeof(double) == 8);
static_assert(sizeof(ParameterInfoNode) == 128);
static_assert(offsetof(ParameterInfoNode, type) == 0);
static_assert(offsetof(ParameterInfoNode, index) == 4);
static_assert(offsetof(ParameterInfoNode, displayName) == 8);
static_assert(offsetof(ParameterInfoNode, parameterName) == 16);
static_assert(offsetof(ParameterInfoNode, access) == 24);
static_assert(offsetof(ParameterInfoNode, level) == 28);
static_assert(offsetof(ParameterInfoNode, exposed) == 32);
static_assert(offsetof(ParameterInfoNode, id) == 36);
static_assert(offsetof(ParameterInfoNode, typePart) == 40);
static_assert(offsetof(ParameterInfoNode, older) == 80);
static_assert(offsetof(ParameterInfoNode, newer) == 88);
static_assert(offsetof(ParameterInfoNode, depth) == 96);
static_assert(offsetof(ParameterInfoNode, parentName) == 104);
static_assert(offsetof(ParameterInfoNode, unit) == 112);
static_assert(offsetof(ParameterInfoNode, port) == 120);

// Type parts, as offsets from the start of the record (40 + offset within the part).
static_assert(sizeof(CategoryPart) == 40 && sizeof(UInt32LimitsPart) == 40 && sizeof(Int32LimitsPart) == 40 &&
              sizeof(EnumPart) == 40 && sizeof(StringPart) == 40 && sizeof(DoubleLimitsPart) == 40 &&
              sizeof(Int32ArrayPart) == 40 && sizeof(DoubleArrayPart) == 40 && sizeof(UInt64LimitsPart) == 40 &&
              sizeof(FieldPart) == 40);
static_assert(40 + offsetof(CategoryPart, childCount) == 40);
static_assert(40 + offsetof(CategoryPart, children) == 48);
static_assert(40 + offsetof(CategoryPart, nextIndex) == 56);
static_assert(40 + offsetof(UInt32LimitsPart, min) == 40);
static_assert(40 + offsetof(UInt32LimitsPart, max) == 44);
static_assert(40 + offsetof(UInt32LimitsPart, inc) == 48);
static_assert(40 + offsetof(Int32LimitsPart, min) == 40);
static_assert(40 + offsetof(Int32LimitsPart, max) == 44);
static_assert(40 + offsetof(Int32LimitsPart, inc) == 48);
static_assert(40 + offsetof(EnumPart, entryCount) == 40);
static_assert(40 + offsetof(EnumPart, entryNames) == 48);
static_assert(40 + offsetof(EnumPart, entryValues) == 56);
static_assert(40 + offsetof(EnumPart, entrySymbols) == 72);
static_assert(40 + offsetof(StringPart, filter) == 48);
static_assert(40 + offsetof(DoubleLimitsPart, min) == 40);
static_assert(40 + offsetof(DoubleLimitsPart, max) == 48);
static_assert(40 + offsetof(DoubleLimitsPart, inc) == 56);
static_assert(40 + offsetof(Int32ArrayPart, min) == 40);
static_assert(40 + offsetof(Int32ArrayPart, max) == 44);
static_assert(40 + offsetof(Int32ArrayPart, elementCount) == 48);
static_assert(40 + offsetof(Int32ArrayPart, reserved0) == 52);
static_assert(40 + offsetof(Int32ArrayPart, last) == 56);
static_assert(40 + offsetof(DoubleArrayPart, min) == 40);
static_assert(40 + offsetof(DoubleArrayPart, max) == 48);
static_assert(40 + offsetof(DoubleArrayPart, elementCount) == 56);
static_assert(40 + offsetof(DoubleArrayPart, reserved0) == 60);
static_assert(40 + offsetof(DoubleArrayPart, last) == 64);
static_assert(40 + offsetof(UInt64LimitsPart, min) == 40);
static_assert(40 + offsetof(UInt64LimitsPart, max) == 48);
static_assert(40 + offsetof(UInt64LimitsPart, inc) == 56);
static_assert(40 + offsetof(FieldPart, fieldWords) == 40);

// One allowed value of an enumerated SDK parameter, as the applet definitions list them.
struct EnumEntry {
    const char* displayName;  // "Yes"
    int32_t value;            // 1
    const char* symbolName;   // "FG_YES"
};

}  // namespace korv::wrapper
