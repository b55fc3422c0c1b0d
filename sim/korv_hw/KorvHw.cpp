// Stand-in register library: register reads and writes on the simulated board.
#include "HardwareAccess.h"
#include "simboard_abi.h"

namespace {
// The library's own codes.
constexpr int32_t kBadBoard = -1;

const SimBoardAbi* board(void* handle) {
    auto* abi = static_cast<const SimBoardAbi*>(handle);
    return abi && abi->magic == SimBoardMagic ? abi : nullptr;
}
}  // namespace

extern "C" {

KORV_EXPORT int32_t korv_hw_writeRegister(void* boardHandle, uint32_t registerId, uint64_t value) {
    const auto* abi = board(boardHandle);
    return abi ? abi->writeRegister(boardHandle, registerId, value) : kBadBoard;
}

KORV_EXPORT int32_t korv_hw_readRegister(void* boardHandle, uint32_t registerId, uint64_t* value) {
    const auto* abi = board(boardHandle);
    if (!abi || !value) return kBadBoard;
    return abi->readRegister(boardHandle, registerId, value);
}
}
