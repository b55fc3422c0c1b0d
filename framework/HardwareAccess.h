#pragma once
// The register library: direct reads and writes of board registers by id.
#include <cstdint>

#include "Export.h"

extern "C" {
// 0 on success, else the library's own code.
KORV_IMPORT int32_t korv_hw_writeRegister(void* boardHandle, uint32_t registerId, uint64_t value);   // 12
KORV_IMPORT int32_t korv_hw_readRegister(void* boardHandle, uint32_t registerId, uint64_t* value);   // 13
}
