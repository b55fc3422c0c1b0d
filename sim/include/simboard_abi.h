#pragma once
// The board handle that the stand-in host gives an applet points at a simulated
// board whose first member is this record; the stand-in register library reaches the
// board's registers through it without linking the host.
#include <cstdint>

extern "C" {

enum { SimBoardMagic = 0x4b425244 };

struct SimBoardAbi {
    uint32_t magic;
    int32_t (*writeRegister)(void* board, uint32_t registerId, uint64_t value);
    int32_t (*readRegister)(void* board, uint32_t registerId, uint64_t* value);
};
}
