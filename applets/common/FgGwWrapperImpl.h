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
#include <vector>

#include "AppletDefinition.h"
#include "ConfigStore.h"
#include "DesignJournal.h"
#include "ErrorCodes.h"
#include "FgGwWrapper.h"
#include "NodeJournal.h"
#include "ParameterIndex.h"
#include "ProcessValueCache.h"
#include "RememberedDesignIds.h"
#include "ValueTypes.h"
#include "templates/Locks.h"

namespace korv::applet {

// State of a behaviour family kept in the applet object beside the value caches (for
// example the trigger system's board-wide records); each family derives its own, through
// FamilyStateOf, so that a refused configuration load can put a copy back.
struct FamilyState {
    virtual ~FamilyState() = default;
    virtual std::unique_ptr<FamilyState> clone() const = 0;
};

template <typename T>
struct FamilyStateOf : FamilyState {
    std::unique_ptr<FamilyState> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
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
    int32_t processOfDma(int32_t dma) const {
        if (dma >= 0 && static_cast<size_t>(dma) < processOfDmaIndex.size()) {
            const int32_t process = processOfDmaIndex[static_cast<size_t>(dma)];
            if (process >= 0) return process;
        }
        return processOfOtherDma(dma);
    }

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
    // The same for every parameter in a binding's `updates`, in order.
    void runLimitUpdaters(const ParameterBinding& binding, int32_t process);
    // Changes before every run of limit updaters. Updaters change node limits only, so
    // within one run the cache stays as it is and they may share what they read of it.
    uint64_t limitRun() const { return limitRunNumber; }

    // Cached values by parameter id; -2070 for an id without a row.
    CachedValue& cached(int32_t process, int32_t id) { return cache(process).values.at(rowOf(id)); }
    // The row of the parameter table that caches parameter `id`; -2070 for none.
    uint32_t rowOf(int32_t id) const {
        const ParameterEntry* entry = parameterIndex.find(id);
        if (!entry || entry->row == ParameterEntry::kNoRow) throw err::InvalidParameter;
        return entry->row;
    }
    int64_t cachedInteger(int32_t process, int32_t id) { return cached(process, id).integer; }
    double cachedDouble(int32_t process, int32_t id) { return cached(process, id).real; }
    std::vector<uint32_t>& lutChannel(int32_t process, int32_t channel) {
        return cache(process).lutChannels.at(static_cast<size_t>(channel));
    }
    // The board-wide record: one value per entry of the definition's
    // boardSelectParameters, the same for every process.
    std::vector<int32_t>& outputSelects() { return boardOutputSelects; }
    // The record's value of a board-wide parameter, or null for another parameter.
    int32_t* boardSelect(int32_t id);

    // Design parameters. A routine names one by a key; the name is built and resolved on
    // the key's first use (the id table's id, else the host's) and the id remembered for
    // the object's life, so that no later access builds a name or asks the host for an id.
    DesignParameter designParameter(const DesignKey& key) {
        if (const int32_t* id = rememberedIds.find(key)) return DesignParameter{*id};
        return rememberDesignParameter(key);
    }
    // "Device1_Process<process>_" + suffix, and the number after it when there is one;
    // `suffix` is a static text.
    DesignParameter processParameter(int32_t process, const char* suffix, int32_t number = -1) {
        return designParameter(DesignKey{&writeProcessName, suffix, nullptr, process, number});
    }
    // A full name resolved now, not remembered (the reads of start-up).
    DesignParameter resolveDesignName(const char* name);

    // Accesses of a design parameter. The id goes to the host as it stands, also one the
    // host did not resolve (0 or below): the host's answer is the result. Failures raise
    // the host's code.
    void designSet(DesignParameter parameter, const void* value, uint32_t dma, int32_t type) {
        if (!value) throw err::InvalidParameter;
        if (!hostDesign.set) throw err::HostFunctionMissing;
        if (designJournal.recording()) [[unlikely]]
            designJournal.note(hostDesign, parameter.id, dma, type, value);
        if (const int32_t code = hostDesign.set(hostDesign.handle, parameter.id, value, dma, type)) throw code;
        knownDesign.remember(parameter.id, dma, type, value);
    }
    void designGet(DesignParameter parameter, void* value, uint32_t dma, int32_t type) {
        if (!value) throw err::InvalidParameter;
        if (!hostDesign.get) throw err::HostFunctionMissing;
        if (const int32_t code = hostDesign.get(hostDesign.handle, parameter.id, value, dma, type)) throw code;
        knownDesign.remember(parameter.id, dma, type, value);
    }
    // Takes the host's design-parameter set and get once the host is bound.
    void bindHostDesignAccess();
    // A write to the host by its own id, past designSet (a parameter the host owns, a trash
    // switch, direct design access): the load's journal and what the object knows of the
    // design follow it all the same. The host's code is the result.
    int32_t hostWrite(int32_t id, const void* value, uint32_t dma, int32_t type) {
        if (designJournal.recording()) designJournal.note(hostDesign, id, dma, type, value);
        const int32_t code = hostSetParameterWithType(id, value, dma, type);
        if (code == 0) knownDesign.remember(id, dma, type, value);
        return code;
    }
    void designSetU32(DesignParameter parameter, uint32_t value, uint32_t dma) {
        designSet(parameter, &value, dma, TypeUInt32);
    }
    uint32_t designGetU32(DesignParameter parameter, uint32_t dma) {
        uint32_t value = 0;
        designGet(parameter, &value, dma, TypeUInt32);
        return value;
    }
    double designGetDouble(DesignParameter parameter, uint32_t dma) {
        double value = 0;
        designGet(parameter, &value, dma, TypeDouble);
        return value;
    }
    // A design text, cut to size - 1 characters (0: whole).
    std::string designGetText(DesignParameter parameter, uint32_t dma, size_t size = 256);

    // The node of parameter `id` on a port, or null. While a set runs, what the node shows
    // is noted first, so that the set puts it back if it fails.
    wrapper::ParameterInfoNode* node(int32_t port, int32_t id);
    // The entry list a process's parameter accepts.
    const EntryList* entriesOf(const ParameterBinding& binding, int32_t process) const;
    const ParameterBinding* bindingOf(int32_t id) const;

    // The family state of type T (default-constructed on first use), one per object,
    // found by the key its type got as the library loaded.
    template <typename T>
    T& familyState() {
        const size_t key = familyKey<T>;
        if (key < familyStates.size() && familyStates[key]) return static_cast<T&>(*familyStates[key]);
        return static_cast<T&>(addFamilyState(key, std::make_unique<T>()));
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

    // True while a configuration load brings the file's values into effect: routines that
    // otherwise keep a value in effect take the one the file put into the cache.
    bool loadingConfiguration() const { return loading; }

private:
    struct ParameterSnapshot;
    // The port sections of a configuration file brought into effect, all or nothing.
    bool loadPortSections(wrapper::Fg_ConfigFileParser& reader);
    ParameterSnapshot takeSnapshot();
    static ParameterSnapshot copyOf(const ParameterSnapshot& snapshot);
    void restoreSnapshot(ParameterSnapshot&& snapshot) noexcept;
    // Ids above these reach registers (with direct register access on) and the host's
    // design parameters.
    static constexpr int32_t kDirectRegisterBase = 1000000;
    static constexpr int32_t kDirectDesignBase = 2000000;
    bool directRoute(int32_t id) const {
        return id > kDirectDesignBase || (directRegisterAccess && id > kDirectRegisterBase);
    }
    int32_t setDirectParameter(int32_t id, const void* value, uint32_t dma, int32_t type);
    int32_t getDirectParameter(int32_t id, void* value, uint32_t dma, int32_t type);
    // The design parameter `key` of the store's section when the store enables it and the
    // host knows it: its host id plus the offset of direct design access; else 0.
    int32_t enabledDesignParameter(const std::string& section, const std::string& key);
    // Set and get hold the object's lock for their whole route; a code raised on the route
    // becomes the result and the last error.
    template <typename Route>
    int32_t lockedRoute(Route route) {
        int32_t result = 0;
        try {
            templates::platform::CriticalSectionGuard guard(&wrapperLock);
            try {
                result = route();
            } catch (int32_t code) {
                result = code;
            }
        } catch (...) {
            result = err::NotAvailable;
        }
        return setLastError(result);
    }
    int32_t processOfOtherDma(int32_t dma) const;
    void setStandard(int32_t id, const void* value, uint32_t dma, int32_t type);
    // The frame of runSetter; `entry` is the parameter's index entry when the caller has it,
    // `processChecked` that the process is one of the applet's and `entry` given.
    void setterFrame(ParameterEntry* entry, const SdkParameter& row, const ParameterBinding& binding, int32_t process,
                     const SetValue& value, bool throwOnError, bool processChecked);
    [[noreturn]] void refuseSet(int32_t id, int32_t process, const SdkParameter* row, int32_t code);
    void setIntegerFrame(ParameterEntry& entry, const SdkParameter& row, const ParameterBinding& binding,
                         int32_t process, int64_t value);
    void applyDesignValueOf(ParameterEntry& entry, const ParameterBinding& binding, int32_t process, int64_t value);
    void buildEventRegistry();
    void buildFixedTree(int32_t port);
    void buildDirectRegisterAccess(int32_t port);
    void buildDirectGwAccess(int32_t port);
    void writeText(const std::string& text, void* value, int32_t type);
    size_t rowIndex(const SdkParameter& row) const { return static_cast<size_t>(&row - definition.parameters.data()); }
    // Each family type's place among the family states, handed out as the library loads.
    static size_t nextFamilyKey();
    template <typename T>
    static inline const size_t familyKey = nextFamilyKey();
    void runQuietly(UpdateFn update, int32_t process);
    FamilyState& addFamilyState(size_t key, std::unique_ptr<FamilyState> state);
    DesignParameter rememberDesignParameter(const DesignKey& key);
    static void writeProcessName(FgGwWrapperImpl& applet, const DesignKey& key, DesignNameBuffer& name);
    void indexNodes();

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
    std::vector<int32_t> processOfDmaIndex;  // the same for small DMA indexes, -1 for none
    std::map<std::string, int32_t> parameterIds;
    std::map<std::string, int32_t> gwParameterIds;
    std::map<int32_t, std::string> parameterNames;
    std::vector<std::map<std::string, std::string>> parameterDescriptions;
    std::map<std::string, uint64_t> eventMasks;
    std::map<uint64_t, std::string> eventNames;
    std::vector<DesignMetadata> designMetadata;
    std::vector<int32_t> boardOutputSelects;
    ParameterIndex parameterIndex;            // row, binding, updaters and nodes by id
    std::vector<UpdateFn> dependentUpdaters;  // the entries' `dependents`, one run per binding
    bool nodesIndexed = false;                // the entries hold their nodes
    uint64_t limitRunNumber = 0;
    HostDesignAccess hostDesign;
    KnownDesignValues knownDesign;            // what the object wrote to or read from the design
    DesignJournal designJournal{knownDesign};  // recording while a configuration load runs
    NodeJournal nodeJournal;                   // the nodes the running set changed
    std::map<std::string, int32_t, std::less<>> slotByName;
    RememberedDesignIds rememberedIds;  // beside the id table: the ids of the names routines used
    std::vector<std::unique_ptr<FamilyState>> familyStates;  // by family key
    std::set<int32_t> savedKeys;  // parameters the configuration file holds
    bool loading = false;
    // The caller's buffer for a parameter description must hold the longest one.
    size_t descriptionBufferSize = 1;
};

// The answer of Info for a definition (the built-in design image is the caller's).
int32_t answerInfo(const AppletDefinition& definition, const void* designImage, size_t designImageSize,
                   int32_t infoId, uint32_t index, uint32_t subIndex, void* value, const void** text);

}  // namespace korv::applet
