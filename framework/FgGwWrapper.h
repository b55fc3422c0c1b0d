#pragma once
// The abstract applet class. Each applet library derives one class from it, creates
// one object per board in Std_entry and hands it to the host, which passes it back to
// every export through its slot. The exports reach the applet only through the
// virtual operations below, in this order.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "HostBinding.h"
#include "HostInterface.h"
#include "LibraryUse.h"
#include "ParameterInfoNode.h"
#include "logging/Logger.h"

namespace korv::wrapper {

class Fg_ConfigFileParser;

// Counted among the library's objects (LibraryUse) from before its first member is built
// to after its last is gone.
class FgGwWrapper : private LibraryUse {
public:
    explicit FgGwWrapper(int32_t portCount);

    // 0
    virtual tools::logging::Logger* getLogger();
    // 1, 2: the applet's own keys of the configuration file
    virtual bool loadAppletConfig(Fg_ConfigFileParser& reader) = 0;
    virtual bool saveAppletConfig(Fg_ConfigFileParser& writer) = 0;
    // 3 to 6: DMA mapping, without callers
    virtual int32_t processChannelToDma(int32_t process, int32_t channel) = 0;
    virtual int32_t mapDmaToFormat(uint32_t dma) = 0;
    virtual int32_t setDmaAlignment(uint32_t dma, int32_t alignment) = 0;
    virtual int32_t getDmaAlignment(uint32_t dma) = 0;
    // 7
    virtual ~FgGwWrapper();
    // 8
    virtual void buildParameterInfo() = 0;
    // 9 to 11: parameter access
    virtual int32_t setParameterWithType(int32_t id, const void* value, uint32_t dma, int32_t type) = 0;
    virtual int32_t getParameterWithType(int32_t id, void* value, uint32_t dma, int32_t type) = 0;
    virtual int32_t freeParameterStringWithType(int32_t id, void* text, uint32_t dma, int32_t type) = 0;
    // 12 to 15: registry queries
    virtual int32_t getParameterIdByName(const char* name) = 0;
    virtual const char* getParameterName(int32_t index) = 0;
    virtual int32_t getParameterId(int32_t index) = 0;
    virtual int32_t getNrOfParameter() = 0;
    // 16, 17: configuration file
    virtual int32_t saveConfig(host::Handle handle, const char* fileName);
    virtual int32_t loadConfig(host::Handle handle, const char* fileName);
    // 18
    virtual int32_t getParameterInfoXML(void* slot, int32_t port, char* buffer, uint64_t* size);
    // 19 to 27: shading, unsupported in every applet
    virtual void* allocShading(int32_t set, int32_t port, int32_t reserved);
    virtual int32_t freeShading(void* shading, int32_t a, int32_t b);
    virtual int32_t shadSetSubValueLine(void* shading, int32_t a, int32_t b, float value);
    virtual int32_t shadSetMultValueLine(void* shading, int32_t a, int32_t b, float value);
    virtual int32_t shadSetFixedPatternNoiseLine(void* shading, int32_t a, int32_t b, int32_t value);
    virtual int32_t shadGetMaxLine(void* shading, int32_t a, int32_t b);
    virtual int32_t shadGetAccess(void* shading, int32_t a, int32_t b);
    virtual int32_t shadFreeAccess(void* shading, int32_t a, int32_t b);
    virtual int32_t shadWriteActLine(void* shading, int32_t a, int32_t b);
    // 28, 29: events
    virtual uint64_t getEventMask(const char* name);
    virtual const char* getEventName(uint64_t mask);
    // 30 to 33: identity
    virtual const char* vendorName() = 0;
    virtual const char* appletName() = 0;
    virtual const char* wrapperVersion() = 0;
    virtual int32_t loadAppletId() = 0;

    FgGwWrapper(const FgGwWrapper&) = delete;
    FgGwWrapper& operator=(const FgGwWrapper&) = delete;

    // Host binding.
    int32_t loadHostLibrary(const char* libraryName);
    int32_t initHandle(const char* designFile, void* boardHandle, DesignHandle hapHandle, uint32_t flags);
    void setHandles(void* boardHandle, DesignHandle hapHandle);
    const HostFunctionTable& getHostFunctionTable() const { return *hostBinding->functionTable; }
    host::Handle getHostHandle() const { return hostBinding->hostHandle; }
    void* getBoardHandle() const { return hostBinding->boardHandle; }
    DesignHandle getHapHandle() const { return hostBinding->hapHandle; }
    ParameterInfoTree* getParameterInfoTree() const { return hostBinding->parameterInfoTree.get(); }
    ParameterInfoNode* getParameterInfoRoot(int32_t port) const;
    LastError* getLastErrorCell() { return &hostBinding->lastError; }
    int32_t getLastError() const { return hostBinding->lastError.get(); }
    int32_t setLastError(int32_t code) { return hostBinding->lastError.set(code); }

    // Forwarders: the host-side handle first, the rest unchanged. Except for the id
    // lookup (-12 without function or handle) they test neither the entry nor the
    // handle; callers that may meet a missing one test it first.
    int32_t hostGetParameterIdByName(const char* name);
    int32_t hostSetParameterWithType(int32_t id, const void* value, uint32_t dma, int32_t type);
    int32_t hostGetParameterWithType(int32_t id, void* value, uint32_t dma, int32_t type);
    int32_t hostFreeParameterStringWithType(int32_t id, void* text, uint32_t dma, int32_t type);
    ParameterInfoNode* hostGetParameterInfo();
    // The host offers the function at `position` and the host-side handle is open.
    bool hostReady(HostFunctionTable::Position position) const {
        return getHostFunctionTable().has(position) && getHostHandle();
    }
    // The host's error number for the host-side handle, or -12 without function or handle.
    int32_t hostGetLastErrorNumber();

    // Messages go to the logger of operation 0; the text is built only when enabled.
    template <typename MakeMessage>
    void log(uint32_t level, MakeMessage&& makeMessage) {
        tools::logging::Logger* logger = getLogger();
        if (logger && logger->isEnabled(level)) emit(logger, level, makeMessage());
    }

protected:
    std::map<int32_t, std::map<int32_t, ParameterInfoNode*>> parameterInfoNodes;
    bool directRegisterAccess = false;

private:
    static void emit(tools::logging::Logger* logger, uint32_t level, const std::string& message);

    std::atomic<tools::logging::Logger*> logger{nullptr};
    std::unique_ptr<HostBinding> hostBinding;
};

}  // namespace korv::wrapper
