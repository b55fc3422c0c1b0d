#pragma once
// The applet object of every applet library: one class, driven by the library's
// applet definition. It holds the registry, the design-parameter ids, the value caches
// and everything else the applet needs while the host keeps it in its slot.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <typeinfo>
#include <vector>

#include "AppletDefinition.h"
#include "ConfigStore.h"
#include "FgGwWrapper.h"
#include "ProcessValueCache.h"
#include "templates/Locks.h"

namespace korv::applet {

// State of a behaviour family kept in the applet object beside the value caches (for
// example the trigger system's board-wide records); each family derives its own.
struct FamilyState {
    virtual ~FamilyState() = default;
};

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
    // Save and load run under the object's lock, like every set and get.
    int32_t saveConfig(host::Handle handle, const char* fileName) override;
    int32_t loadConfig(host::Handle handle, const char* fileName) override;
    // The setters rewrite limits and access bits of nodes: render under the same lock.
    int32_t getParameterInfoXML(void* slot, int32_t port, char* buffer, uint64_t* size) override;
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

    // The setter of parameter `id` for a process, with the frame every setter keeps:
    // validate, remember and cache the value, apply it, roll the cache back on a raised
    // code (raised again only with throwOnError), then update dependent limits.
    void callSetter(int32_t id, int32_t process, const SetValue& value, bool throwOnError);
    void runSetter(const SdkParameter& row, const ParameterBinding& binding, int32_t process, const SetValue& value,
                   bool throwOnError);
    // The getter of parameter `id` in its own form (texts: characters and NUL, at most
    // the text buffer's size). Raises its code.
    void callGetter(int32_t id, int32_t process, void* out, bool range = false);
    // Runs the limit updater of parameter `id` for a process; failures are dropped.
    void runLimitUpdater(int32_t id, int32_t process);

    // Cached values by parameter id.
    CachedValue& cached(int32_t process, int32_t id);
    int64_t cachedInteger(int32_t process, int32_t id) { return cached(process, id).integer; }
    double cachedDouble(int32_t process, int32_t id) { return cached(process, id).real; }
    std::vector<uint32_t>& lutChannel(int32_t process, int32_t channel) {
        return cache(process).lutChannels.at(static_cast<size_t>(channel));
    }
    std::array<int32_t, 10>& outputSelects() { return boardOutputSelects; }

    // Design parameters by name. The names of the id table use their resolved id; any
    // other name is resolved by the host at the call (-2031 when it does not know it).
    // Failures raise the host's code.
    std::string processName(int32_t process, std::string_view suffix) const;
    std::string triggerName(std::string_view suffix) const;
    void designSet(const std::string& name, const void* value, uint32_t dma, int32_t type);
    void designGet(const std::string& name, void* value, uint32_t dma, int32_t type);
    void designSetU32(const std::string& name, uint32_t value, uint32_t dma);
    uint32_t designGetU32(const std::string& name, uint32_t dma);
    double designGetDouble(const std::string& name, uint32_t dma);
    // A design text, cut to size - 1 characters.
    std::string designGetText(const std::string& name, uint32_t dma, size_t size = 256);
    // Slot of a name in the id table, or -1.
    int32_t slotOf(const std::string& name) const;
    // Slot of "Device1_Process<p>_" + suffix, or -1; remembered per suffix and process.
    int32_t processSlot(int32_t process, const char* suffix);

    // The node of parameter `id` on a port, or null.
    wrapper::ParameterInfoNode* node(int32_t port, int32_t id);
    // The entry list a process's parameter accepts.
    const EntryList* entriesOf(const ParameterBinding& binding, int32_t process) const;
    const ParameterBinding* bindingOf(int32_t id) const;

    // The family state of type T (default-constructed on first use), one per object.
    template <typename T>
    T& familyState() {
        auto& slot = familyStates[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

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

    // True while a failed configuration load puts the previous values back: the caches
    // already hold them, so routines write what is cached instead of reading files or
    // computing anew.
    bool restoringAfterFailedLoad() const { return restoring; }

private:
    struct ParameterSnapshot;
    ParameterSnapshot takeSnapshot();
    void restoreSnapshot(const ParameterSnapshot& snapshot);
    template <typename Route>
    int32_t lockedRoute(Route route);
    bool directRegisterId(int32_t id) const;
    bool directDesignId(int32_t id) const;
    void buildEventRegistry();
    void buildFixedTree(int32_t port);
    void buildDirectRegisterAccess(int32_t port);
    void buildDirectGwAccess(int32_t port);
    void writeText(const std::string& text, void* value, int32_t type);
    size_t rowIndex(const SdkParameter& row) const { return static_cast<size_t>(&row - definition.parameters.data()); }

    const AppletDefinition& definition;
    std::atomic<tools::logging::Logger*> appletLogger{nullptr};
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
    std::unordered_map<int32_t, size_t> rowOfId;
    std::unordered_map<int32_t, const ParameterBinding*> bindings;
    struct SuffixProcessHash {
        size_t operator()(const std::pair<const char*, int32_t>& key) const {
            return std::hash<const void*>()(key.first) ^ (static_cast<size_t>(key.second) << 1);
        }
    };
    std::unordered_map<std::pair<const char*, int32_t>, int32_t, SuffixProcessHash> processSlots;
    std::map<int32_t, UpdateFn> limitUpdaters;
    std::map<std::string, int32_t, std::less<>> slotByName;
    std::map<std::type_index, std::unique_ptr<FamilyState>> familyStates;
    std::set<int32_t> savedKeys;  // parameters the configuration file holds
    bool restoring = false;
    std::set<int32_t> directRegisterIds;
    std::set<int32_t> directDesignIds;
};

// The answer of Info for a definition (the built-in design image is the caller's).
int32_t answerInfo(const AppletDefinition& definition, const void* designImage, size_t designImageSize,
                   int32_t infoId, uint32_t index, uint32_t subIndex, void* value, const void** text);

}  // namespace korv::applet
