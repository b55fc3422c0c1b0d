/*
 * Builds and takes down the per-object host binding, and keeps the latest board and design-image
 * handles in process-wide atomics that a null argument only reads.
 */
#include "HostBinding.h"

namespace korv::wrapper {

HostBinding::HostBinding(int32_t portCount)
    : functionTable(std::make_unique<HostFunctionTable>()),
      parameterInfoTree(std::make_unique<ParameterInfoTree>(portCount)) {}

HostBinding::~HostBinding() {
    hostModule.reset();  // frees the host library (this object's reference only)
    if (hapHandle) bitrun_release(hapHandle);
}

namespace {
std::atomic<void*> boardCell{nullptr};
std::atomic<void*> hapCell{nullptr};
}  // namespace

void* globalBoardHandle(void* handle) {
    // A null argument leaves the cell as it is, so the call returns the last non-null handle
    // stored.
    if (handle) boardCell.store(handle);
    return boardCell.load();
}

void* globalHapHandle(void* handle) {
    if (handle) hapCell.store(handle);
    return hapCell.load();
}

}  // namespace korv::wrapper
