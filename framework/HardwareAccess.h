#pragma once
// The register library: direct reads and writes of board registers by id.
#include <cstdint>

#include "Export.h"

// Exported by the register library itself, imported by everything else.
#if defined(korv_hw_EXPORTS)
#define KORV_HW_API KORV_EXPORT
#else
#define KORV_HW_API KORV_IMPORT
#endif

extern "C" {
// 0 on success, else the library's own code.
KORV_HW_API int32_t korv_hw_writeRegister(void* boardHandle, uint32_t registerId, uint64_t value);   // 12
KORV_HW_API int32_t korv_hw_readRegister(void* boardHandle, uint32_t registerId, uint64_t* value);   // 13
}
