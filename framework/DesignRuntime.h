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

extern "C" {
KORV_IMPORT korv::DesignHandle bitrun_loadFile(const char* fileName, int32_t appletId, int32_t flags);  // 37
KORV_IMPORT korv::DesignHandle bitrun_loadMemory(const void* image, uint64_t size, int32_t flags);      // 143
KORV_IMPORT void bitrun_release(korv::DesignHandle handle);                                             // 38
KORV_IMPORT int32_t bitrun_registerCount(korv::DesignHandle handle);                                     // 42
KORV_IMPORT const char* bitrun_registerName(korv::DesignHandle handle, int32_t index);                  // 43
KORV_IMPORT uint32_t bitrun_registerId(korv::DesignHandle handle, const char* name);                   // 45
KORV_IMPORT int32_t bitrun_registerWidth(korv::DesignHandle handle, uint32_t registerId);              // 46
KORV_IMPORT int32_t bitrun_registerWritable(korv::DesignHandle handle, uint32_t registerId);           // 49
KORV_IMPORT const korv::DesignEventRecord* bitrun_eventRecord(korv::DesignHandle handle, int32_t index); // 150
}
