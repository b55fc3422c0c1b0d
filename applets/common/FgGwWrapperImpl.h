#pragma once
// The applet object of every applet library: one class, driven by the library's
// applet definition. It holds the registry, the design-parameter ids, the value caches
// and everything else the applet needs while the host keeps it in its slot.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppletDefinition.h"
#include "ConfigStore.h"
#include "FgGwWrapper.h"
#include "ProcessValueCache.h"
#include "templates/Locks.h"

namespace korv::applet {

class FgGwWrapperImpl : public wrapper::FgGwWrapper {
public:
    // The body of Std_entry: creates, binds and fills the object, or destroys what was
    // built and returns null with the code in *error (when error is not null).
    static FgGwWrapperImpl* create(const AppletDefinition& definition, void* boardHandle, int32_t* error,
                                   uint32_t flags, const void* builtInImage, size_t builtInImageSize);

    explicit FgGwWrapperImpl(const AppletDefinition& definition);
    ~FgGwWrapperImpl() override;

    tools::logging::Logger* getLogger() override;
    bool loadAppletConfig(wrapper::Fg_ConfigFileParser& reader) override;
    bool saveAppletConfig(wrapper::Fg_ConfigFileParser& writer) override;
    int32_t processChannelToDma(int32_t process, int32_t channel) override;
    int32_t mapDmaToFormat(uint32_t dma) override;
    int32_t setDmaAlignment(uint32_t dma, int32_t alignment) override;
    int32_t getDmaAlignment(uint32_t dma) override;
    void buildParameterInfo() override;
    int32_t setParameterWithType(int32_t id, const void* value, uint32_t dma, int32_t type) override;
    int32_t getParameterWithType(int32_t id, void* value, uint32_t dma, int32_t type) override;
    int32_t freeParameterStringWithType(int32_t id, void* text, uint32_t dma, int32_t type) override;
    int32_t getParameterIdByName(const char* name) override;
    const char* getParameterName(int32_t index) override;
    int32_t getParameterId(int32_t index) override;
    int32_t getNrOfParameter() override;
    uint64_t getEventMask(const char* name) override;
    const char* getEventName(uint64_t mask) override;
    const char* vendorName() override { return definition.identity.vendorName; }
    const char* appletName() override { return definition.identity.appletName; }
    const char* wrapperVersion() override { return definition.identity.wrapperVersion; }
    int32_t loadAppletId() override { return definition.identity.loadAppletId; }

    // Creation steps after the host binding.
    void buildParameterRegistry();
    void resolveGwParameterIds();
    void readDesignMetadata();
    void applyDefaults();

    // The process of a DMA index; raises -2070 for an index without one.
    int32_t processOfDma(int32_t dma) const;

    // Design-parameter accessors: the id of `slot`, the host-side handle, the value, the
    // DMA index and the type code. A slot the host did not resolve is never sent: -2031.
    // Failures are raised when throwOnFailure is set, else returned.
    int32_t gwSet(int32_t slot, const void* value, uint32_t dma, int32_t type, bool throwOnFailure);
    int32_t gwGet(int32_t slot, void* value, uint32_t dma, int32_t type, bool throwOnFailure);

    // SDK parameter dispatch, under the object's lock.
    void setStandardParameter(int32_t id, const void* value, uint32_t dma, int32_t type);
    void getStandardParameter(int32_t id, void* value, uint32_t dma, int32_t type);

    const AppletDefinition& getDefinition() const { return definition; }
    const std::vector<int32_t>& getGwParameterIdTable() const { return gwParameterIdTable; }
    ProcessValueCache& cache(int32_t process) { return processValues.at(static_cast<size_t>(process)); }
    DesignMetadata& metadata(int32_t process) { return designMetadata.at(static_cast<size_t>(process)); }
    const std::map<int32_t, std::map<int32_t, wrapper::ParameterInfoNode*>>& getParameterInfoNodes() const {
        return parameterInfoNodes;
    }
    bool directRegisterAccessEnabled() const { return directRegisterAccess; }
    const std::string& getModuleName() const { return moduleName; }
    const std::map<std::string, int32_t>& getGwParameterIds() const { return gwParameterIds; }
    // Row of the parameter table for an id, or null.
    const SdkParameter* parameterRow(int32_t id) const;

    // Texts handed out with type code 22: copies `text` into a new buffer, records it and
    // writes its address through `value`.
    void handOutString(const std::string& text, void* value);

private:
    bool directRegisterId(int32_t id) const;
    bool directDesignId(int32_t id) const;
    void buildEventRegistry();
    void buildFixedTree(int32_t port);
    void buildDirectRegisterAccess(int32_t port);
    void buildDirectGwAccess(int32_t port);
    void writeText(const std::string& text, void* value, int32_t type);

    const AppletDefinition& definition;
    tools::logging::Logger* appletLogger = nullptr;
    templates::platform::CriticalSection wrapperLock;
    wrapper::ConfigStore configStore;
    std::string moduleName;
    std::set<char*> handedOutStrings;
    std::unique_ptr<char[]> stringResultBuffer;
    const uint32_t constantZero = 0;
    const uint32_t constantOne = 1;
    std::vector<int32_t> gwParameterIdTable;
    std::vector<ProcessValueCache> processValues;
    std::map<int32_t, int32_t> dmaToProcess;
    std::map<std::string, int32_t> parameterIds;
    std::map<std::string, int32_t> gwParameterIds;
    std::map<int32_t, std::string> parameterNames;
    std::vector<std::map<std::string, std::string>> parameterDescriptions;
    std::map<std::string, uint64_t> eventMasks;
    std::map<uint64_t, std::string> eventNames;
    std::vector<DesignMetadata> designMetadata;
    std::array<int32_t, 10> boardOutputSelects{};
    std::map<int32_t, size_t> rowOfId;
    std::set<int32_t> directRegisterIds;
    std::set<int32_t> directDesignIds;
};

// The answer of Info for a definition (the built-in design image is the caller's).
int32_t answerInfo(const AppletDefinition& definition, const void* designImage, size_t designImageSize,
                   int32_t infoId, uint32_t index, uint32_t subIndex, void* value, const void** text);

}  // namespace korv::applet
