#pragma once
// What the stand-in design runtime offers beyond the applet's nine imports: the
// design parameters of a loaded design, which the stand-in host reads to build its
// simulated board. Test and demo infrastructure only.
#include <cstdint>

#include "DesignRuntime.h"

extern "C" {

enum BitrunSimParamType : int32_t {
    BitrunU32 = 0,
    BitrunI32 = 1,
    BitrunU64 = 2,
    BitrunI64 = 3,
    BitrunDouble = 4,
    BitrunText = 5,
    BitrunTable = 6,   // array of unsigned 32-bit entries
};

enum BitrunSimAccess : int32_t {
    BitrunReadWrite = 3,
    BitrunReadOnly = 1,
    BitrunWriteOnly = 2,
};

struct BitrunSimParameter {
    const char* name;
    int32_t id;
    int32_t type;          // BitrunSimParamType
    int32_t access;        // BitrunSimAccess
    uint32_t tableSize;    // entries of a table parameter
    const char* initial;   // initial value as written in the design (text values unquoted)
};

// Longest text value a design parameter may hold, without its NUL.
enum { BitrunMaxTextLength = 4095 };

BITRUN_API int32_t bitrun_sim_parameterCount(korv::DesignHandle handle);
// 0 and the record for index 0 .. count-1; -1 otherwise.
BITRUN_API int32_t bitrun_sim_parameter(korv::DesignHandle handle, int32_t index, BitrunSimParameter* out);
// Name the design gives itself ("design NAME" line), or "".
BITRUN_API const char* bitrun_sim_designName(korv::DesignHandle handle);
// Reason of the last failed load ("" after a success).
BITRUN_API const char* bitrun_sim_lastError();
}
