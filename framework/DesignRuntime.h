#pragma once
// The design runtime: loads the FPGA design image and describes its registers and
// events. The applet imports these nine functions; the names stand for the runtime's
// ordinals (given beside each).
#include <cstddef>
#include <cstdint>

#include "Export.h"

namespace korv {

// Event record of the design runtime. Only two fields are read: the name at byte 8
// and the kind at byte 20 (kind 1: the event is offered under its own name).
struct DesignEventRecord {
    uint64_t eventId;   // 0
    const char* name;   // 8
    uint32_t flags;     // 16
    int32_t kind;       // 20
    uint64_t reserved;  // 24
};
static_assert(offsetof(DesignEventRecord, name) == 8);
static_assert(offsetof(DesignEventRecord, kind) == 20);
static_assert(sizeof(DesignEventRecord) == 32);

using DesignHandle = void*;

}  // namespace korv

// Exported by the runtime itself, imported by everything else.
#if defined(bitrun_EXPORTS)
#define BITRUN_API KORV_EXPORT
#else
#define BITRUN_API KORV_IMPORT
#endif

extern "C" {
BITRUN_API korv::DesignHandle bitrun_loadFile(const char* fileName, int32_t appletId, int32_t flags);  // 37
BITRUN_API korv::DesignHandle bitrun_loadMemory(const void* image, uint64_t size, int32_t flags);      // 143
BITRUN_API void bitrun_release(korv::DesignHandle handle);                                             // 38
BITRUN_API int32_t bitrun_registerCount(korv::DesignHandle handle);                                     // 42
BITRUN_API const char* bitrun_registerName(korv::DesignHandle handle, int32_t index);                  // 43
BITRUN_API uint32_t bitrun_registerId(korv::DesignHandle handle, const char* name);                   // 45
BITRUN_API int32_t bitrun_registerWidth(korv::DesignHandle handle, uint32_t registerId);              // 46
BITRUN_API int32_t bitrun_registerWritable(korv::DesignHandle handle, uint32_t registerId);           // 49
BITRUN_API const korv::DesignEventRecord* bitrun_eventRecord(korv::DesignHandle handle, int32_t index); // 150
}
