#pragma once
// Per applet object: the connection to the host library and the design image.
#include <atomic>
#include <cstdint>
#include <memory>

#include "DesignRuntime.h"
#include "HostFunctionTable.h"
#include "ParameterInfoTree.h"
#include "platform/Platform.h"

namespace korv::wrapper {

// The object's last error: one 32-bit code, written by any thread, last store wins.
class LastError {
public:
    int32_t set(int32_t code) {
        code_.store(code, std::memory_order_relaxed);
        return code;
    }
    int32_t get() const { return code_.load(std::memory_order_relaxed); }

private:
    std::atomic<int32_t> code_{0};
};

struct HostBinding {
    explicit HostBinding(int32_t portCount);
    ~HostBinding();
    HostBinding(const HostBinding&) = delete;
    HostBinding& operator=(const HostBinding&) = delete;

    std::unique_ptr<HostFunctionTable> functionTable;
    host::Handle hostHandle = nullptr;
    void* boardHandle = nullptr;
    DesignHandle hapHandle = nullptr;
    std::unique_ptr<platform::DynamicLibrary> hostModule;
    host::FnInitHandleSlaveAware fgInitHandleSlaveAware = nullptr;
    host::FnInitHandle fgInitHandle = nullptr;
    host::FnGetParameterIdByName fgGetParameterIdByName = nullptr;
    host::FnGetLastErrorNumber fgGetLastErrorNumber = nullptr;
    std::unique_ptr<ParameterInfoTree> parameterInfoTree;
    LastError lastError;
};

// Board and design-image handles of the latest successful host initialisation in the
// process, for Info. A non-null argument replaces the value; both return the value.
void* globalBoardHandle(void* handle);
void* globalHapHandle(void* handle);

}  // namespace korv::wrapper
