/*
 * Creates the applet and answers its parameter, event and text calls. `create` loads the host
 * library and the design image, initialises the handle, then builds the name registry, host ids,
 * parameter info and design metadata, and finally applies defaults; each step runs after the one
 * before it. The constructor turns the definition into lookup structures: a per-id index of rows,
 * bindings and limit updaters, and one span of dependent updaters per binding. The registry gives
 * out SDK ids as they are, register ids offset by `kDirectRegisterBase` under `DRA_` names, and
 * host design-parameter ids offset by `kDirectDesignBase` under `DGWA_` names. The routing
 * functions turn those offset ids back into host or register calls. Texts handed to callers are
 * tracked in `handedOutStrings` until they are freed or the object is destroyed.
 */
#include "FgGwWrapperImpl.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>

#include "DesignRuntime.h"
#include "ErrorCodes.h"
#include "HardwareAccess.h"
#include "ValueTypes.h"
#include "logging/Logging.h"
#include "platform/Platform.h"

namespace korv::applet {

using templates::platform::CriticalSectionGuard;
using wrapper::HostFunctionTable;
using wrapper::ParameterInfoNode;
using wrapper::ParameterInfoTree;

namespace {

// Size of the zero-filled `stringResultBuffer` the constructor allocates.
constexpr size_t kStringResultBufferSize = 655361;
constexpr int32_t kNrOfProcesses = 3070;

// "yes", "true", "on" or "1" in any case, the whole text.
bool switchedOn(const std::string& value) {
    // Only ASCII A–Z is folded (by adding 32), so "ON" becomes "on" and matches; any surrounding
    // space makes the text fail to match.
    std::string lower = value;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower == "yes" || lower == "true" || lower == "on" || lower == "1";
}

// An unset variable counts as off; a set one is judged by the text overload, so
// `KORV_ENABLE_DRA=On` switches it on and `KORV_ENABLE_DRA=2` does not.
bool switchedOn(const char* variable) {
    auto value = platform::getEnv(variable);
    return value && switchedOn(*value);
}

// Bytes of a register value in the caller's buffer: the register's own width (4 bytes up
// to 32 bits, 8 above) whatever the code, and 8 under the 64-bit codes; 0 where the code
// names a 4-byte cell for a wider register.
size_t registerValueBytes(int32_t type, int32_t registerWidth) {
    // Worked cases: `TypeInt64` on a 16-bit register gives 8; a 4-byte type on a 40-bit register
    // gives 0, which callers turn into `UnsupportedType`; any type on a register of 32 bits or
    // less gives 4.
    if (type == TypeInt64 || type == TypeUInt64) return 8;
    if (registerWidth > 32) return valueWidth(type) == 4 ? 0 : 8;
    return 4;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Life cycle

FgGwWrapperImpl* FgGwWrapperImpl::create(const AppletDefinition& definition, void* boardHandle, int32_t* error,
                                         uint32_t flags, const void* builtInImage, size_t builtInImageSize) {
    // The local cell lets every later step write its code through one reference, whether or not
    // the caller passed `error`.
    int32_t localCell = 0;
    int32_t& cell = error ? *error : localCell;
    try {
        auto applet = std::make_unique<FgGwWrapperImpl>(definition);
        cell = applet->loadHostLibrary(platform::sharedLibraryFileName("hostcore5").c_str());
        if (cell != 0) return nullptr;
        const char* designFile = definition.identity.designFileName;
        // Only the variable's presence counts, unlike `switchedOn`, so even an empty value loads
        // the design file by name and applet id instead of the built-in image.
        DesignHandle design = platform::getEnv("__KORV_FORCE_EXTERNAL_HAP")
                                  ? bitrun_loadFile(designFile, definition.identity.appletId, 1)
                                  : bitrun_loadMemory(builtInImage, builtInImageSize, 1);
        if (!design) {
            cell = err::InitFailed;
            return nullptr;
        }
        // Once the handle fails to initialise, the loaded design is released before returning; the
        // `unique_ptr` then destroys the unfinished applet.
        cell = applet->initHandle(designFile, boardHandle, design, flags);
        if (cell != 0) {
            bitrun_release(design);
            return nullptr;
        }
        // From here on the steps run in this fixed order, each building on the state the earlier
        // ones leave.
        applet->setHandles(boardHandle, design);
        applet->bindHostDesignAccess();
        applet->buildParameterRegistry();
        applet->resolveGwParameterIds();
        applet->buildParameterInfo();
        applet->readDesignMetadata();
        // Setting bit 0 of `flags` skips the defaults, so the cached values stay as the
        // constructor set them.
        if ((flags & 1u) == 0) applet->applyDefaults();
        cell = 0;
        // The caller now owns the raw pointer.
        return applet.release();
    } catch (int32_t code) {
        // Error codes thrown as `int32_t` by any step reach the caller this way, for example one
        // rethrown by `readDesignMetadata`.
        cell = code;
    } catch (...) {
        // Out of memory or a failure of the platform: nothing half-built survives.
        cell = err::InitFailed;
    }
    return nullptr;
}

FgGwWrapperImpl::FgGwWrapperImpl(const AppletDefinition& def)
    : FgGwWrapper(def.portCount),
      definition(def),
      configStore(true, false),
      stringResultBuffer(new char[kStringResultBufferSize]()) {
    // Register access by `DRA_` names exists only when this variable is switched on at
    // construction.
    directRegisterAccess = switchedOn("KORV_ENABLE_DRA");
    moduleName = "none";
    configStore.setCaseSensitive(true);
    const std::string path = platform::ownModulePath();
    const size_t cut = path.find_last_of("/\\");
    // Example: a module path of "/opt/lib/applet.so" gives the directory "/opt/lib" and the module
    // name "applet". The store then loads "inspect.conf" from that directory. A path with no
    // separator keeps the name "none" and loads nothing.
    if (!path.empty() && cut != std::string::npos) {
        const std::string directory = path.substr(0, cut);
        std::string file = path.substr(cut + 1);
        const size_t dot = file.rfind('.');
        if (dot != std::string::npos) file.resize(dot);
        if (!directory.empty() && !file.empty()) {
            moduleName = file;
            configStore.load(directory + platform::pathSeparator() + "inspect.conf", true, true);
        }
    }
    // One host id per design-parameter slot, starting at 0 until `resolveGwParameterIds` fills
    // them.
    gwParameterIdTable.assign(definition.designParameterNames.size(), 0);
    processValues.resize(static_cast<size_t>(definition.portCount));
    for (auto& values : processValues)
        values.reset(definition.parameters, static_cast<size_t>(definition.lutChannelCount),
                     static_cast<size_t>(definition.lutSize));
    // `boardOutputSelects` runs parallel to `boardSelectParameters`; `boardSelect` depends on the
    // two having the same order.
    boardOutputSelects.reserve(definition.boardSelectParameters.size());
    for (int32_t id : definition.boardSelectParameters) {
        const SdkParameter* row = nullptr;
        // There is no break, so when an id has several rows, the last row's initial value wins; an
        // id with no row starts at 0.
        for (const SdkParameter& p : definition.parameters)
            if (p.id == id) row = &p;
        boardOutputSelects.push_back(row ? static_cast<int32_t>(row->initial) : 0);
    }
    // The longest registered description plus its terminator: "Gain" alone would give 5.
    for (const SdkParameter& p : definition.parameters)
        if (p.registered && p.description)
            descriptionBufferSize = std::max(descriptionBufferSize, std::strlen(p.description) + 1);
    designMetadata.resize(static_cast<size_t>(definition.portCount));
    parameterDescriptions.resize(static_cast<size_t>(definition.portCount));
    // The first row of an id is its row, the last binding and updater its own.
    for (size_t row = 0; row < definition.parameters.size(); ++row) {
        ParameterEntry& entry = parameterIndex.add(definition.parameters[row].id);
        // Only the first row of an id is kept, because later rows find the row already set.
        if (entry.row == ParameterEntry::kNoRow) entry.row = static_cast<uint32_t>(row);
    }
    for (const auto& group : definition.bindings)
        for (const ParameterBinding& binding : group) parameterIndex.add(binding.id).binding = &binding;
    for (const auto& group : definition.limitUpdaters)
        for (const LimitUpdater& updater : group) parameterIndex.add(updater.id).updater = updater.update;
    // Each binding's dependent updaters in one run, so that a set finds them at once.
    std::vector<std::pair<const ParameterBinding*, size_t>> runs;
    for (const auto& group : definition.bindings) {
        for (const ParameterBinding& binding : group) {
            // Each run's start offset is recorded before its updaters are pushed. Targets without
            // an updater are skipped, so a run can be empty.
            runs.emplace_back(&binding, dependentUpdaters.size());
            for (int32_t target : binding.updates) {
                const ParameterEntry* entry = parameterIndex.find(target);
                if (entry && entry->updater) dependentUpdaters.push_back(entry->updater);
            }
        }
    }
    // A run ends where the next one starts. Example: starts 0, 2, 2 with 3 updaters give the runs
    // [0,2), [2,2) and [2,3). `dependentUpdaters` must not grow after this, or the spans would
    // point into freed storage.
    for (size_t i = 0; i < runs.size(); ++i) {
        ParameterEntry& entry = parameterIndex.add(runs[i].first->id);
        const size_t end = i + 1 < runs.size() ? runs[i + 1].second : dependentUpdaters.size();
        // Only the binding the index kept for this id, the last one, gets its span; an earlier
        // binding with the same id leaves its run unused.
        if (entry.binding == runs[i].first)
            entry.dependents = std::span<const UpdateFn>(dependentUpdaters.data() + runs[i].second,
                                                         end - runs[i].second);
    }
    for (const ConfigKey& key : definition.configKeys) savedKeys.insert(key.id);
    // `emplace` keeps the first slot when a name appears twice.
    for (size_t slot = 0; slot < definition.designParameterNames.size(); ++slot)
        slotByName.emplace(definition.designParameterNames[slot], static_cast<int32_t>(slot));
    // Processes that start other than their rows say.
    for (const InitialValue& initial : definition.processInitialValues) {
        const ParameterEntry* entry = parameterIndex.find(initial.id);
        // Unknown ids, ids without a row and processes outside 0..portCount-1 are skipped
        // silently.
        if (!entry || entry->row == ParameterEntry::kNoRow || initial.process < 0 ||
            initial.process >= definition.portCount)
            continue;
        // `at` throws on a row past the process's values, and `create` turns that into
        // `InitFailed`.
        CachedValue& value = processValues[static_cast<size_t>(initial.process)].values.at(entry->row);
        // Integer forms truncate toward zero, so 2.7 is stored as 2.
        if (definition.parameters[entry->row].form == ValueForm::Double) value.real = initial.value;
        else value.integer = static_cast<int64_t>(initial.value);
    }
}

// A linear search; ids not listed give null, and the pointer refers into `boardOutputSelects`.
int32_t* FgGwWrapperImpl::boardSelect(int32_t id) {
    const auto& ids = definition.boardSelectParameters;
    for (size_t i = 0; i < ids.size() && i < boardOutputSelects.size(); ++i)
        if (ids[i] == id) return &boardOutputSelects[i];
    return nullptr;
}

FgGwWrapperImpl::~FgGwWrapperImpl() {
    // Texts handed out and never returned go with the object.
    for (char* text : handedOutStrings) delete[] text;
}

tools::logging::Logger* FgGwWrapperImpl::getLogger() {
    tools::logging::Logger* logger = appletLogger.load(std::memory_order_acquire);
    if (!logger) {
        // A concurrent first call gets the same logger for the same name.
        logger = tools::logging::Logging::getLogger(
            (std::string("korv.wrapper.") + definition.identity.appletName).c_str());
        appletLogger.store(logger, std::memory_order_release);
    }
    return logger;
}

int32_t FgGwWrapperImpl::processChannelToDma(int32_t, int32_t) {
    throw std::runtime_error("processChannelToDma() is not implemented.");
}
int32_t FgGwWrapperImpl::mapDmaToFormat(uint32_t) { throw std::runtime_error("mapDmaToFormat() is not implemented."); }
int32_t FgGwWrapperImpl::setDmaAlignment(uint32_t, int32_t) {
    throw std::runtime_error("setDmaAlignment() is not implemented.");
}
int32_t FgGwWrapperImpl::getDmaAlignment(uint32_t) {
    throw std::runtime_error("getDmaAlignment() is not implemented.");
}


// ---------------------------------------------------------------------------------
// Registry

void FgGwWrapperImpl::buildParameterRegistry() {
    // The store's section for this module, used both as a key prefix in step 1 and as the section
    // read in step 5.
    const std::string section = moduleName;
    // 1. Every design parameter of the host's tree, when asked for.
    if (switchedOn("KORV_ENABLE_DGWA") && hostReady(HostFunctionTable::Fg_getParameterInfo)) {
        std::deque<const ParameterInfoNode*> queue;
        if (const ParameterInfoNode* root = hostGetParameterInfo()) queue.push_back(root);
        while (!queue.empty()) {
            const ParameterInfoNode* node = queue.front();
            queue.pop_front();
            // Only categories have children to visit; a root that is not a category ends the walk.
            if (node->type != wrapper::NodeTypeCategory) continue;
            for (int32_t i = 0; i < node->category.childCount; ++i) {
                const ParameterInfoNode* child = node->category.children[i];
                if (!child) continue;
                switch (child->type) {
                case wrapper::NodeTypeInt32: case wrapper::NodeTypeEnum: case wrapper::NodeTypeString:
                case wrapper::NodeTypeDouble: case wrapper::NodeTypeUInt64: case wrapper::NodeTypeSignedInt32:
                case wrapper::NodeTypeField:
                    if (child->parameterName) configStore.set(section + "::" + child->parameterName, "On");
                    break;
                case wrapper::NodeTypeCategory:
                    queue.push_back(child);
                    break;
                default:
                    break;
                }
            }
            // Older categories linked from a node are queued too, so chained categories are walked
            // as well.
            if (node->older && node->older->type == wrapper::NodeTypeCategory) queue.push_back(node->older);
        }
    }
    // 2. DMA map.
    for (const auto& [dma, process] : definition.dmaToProcess) dmaToProcess[dma] = process;
    // DMA numbers outside 0..63 stay in the map but get no index entry. Gaps are filled with -1: a
    // single mapping of DMA 2 to process 1 gives [-1, -1, 1].
    for (const auto& [dma, process] : dmaToProcess) {
        if (dma < 0 || dma >= 64) continue;
        const auto index = static_cast<size_t>(dma);
        if (processOfDmaIndex.size() <= index) processOfDmaIndex.resize(index + 1, -1);
        processOfDmaIndex[index] = process;
    }
    // 3. SDK ids.
    for (const SdkParameter& p : definition.parameters)
        if (p.registered) parameterIds[p.name] = p.id;
    // 4. Direct register access.
    if (directRegisterAccess) {
        // Registers are numbered from 1 to `count`. Each becomes "DRA_" plus its name, with the
        // register id offset by `kDirectRegisterBase` so that routing can tell it from SDK ids.
        const int32_t count = bitrun_registerCount(getHapHandle());
        for (int32_t i = 1; i <= count; ++i) {
            const char* name = bitrun_registerName(getHapHandle(), i);
            if (!name) continue;
            const uint32_t reg = bitrun_registerId(getHapHandle(), name);
            parameterIds[std::string("DRA_") + name] = static_cast<int32_t>(reg) + kDirectRegisterBase;
        }
    }
    // 5. Design parameters enabled in the store's section of this module. The key set is
    // taken once; the list below tests each key again.
    const std::set<std::string> keys = configStore.sectionKeys(section);
    for (const std::string& key : keys)
        if (const int32_t id = enabledDesignParameter(section, key)) gwParameterIds["DGWA_" + key] = id;
    // 6. The index list: SDK names, register names and design-parameter names, each asked
    // again of the design runtime, the store and the host.
    int32_t index = 0;
    for (const SdkParameter& p : definition.parameters)
        if (p.registered) parameterNames[index++] = p.name;
    if (directRegisterAccess) {
        const int32_t count = bitrun_registerCount(getHapHandle());
        for (int32_t i = 1; i <= count; ++i)
            if (const char* name = bitrun_registerName(getHapHandle(), i))
                parameterNames[index++] = std::string("DRA_") + name;
    }
    for (const std::string& key : keys)
        if (enabledDesignParameter(section, key)) parameterNames[index++] = "DGWA_" + key;
    // 7. Descriptions, the same for every process.
    for (auto& descriptions : parameterDescriptions)
        for (const SdkParameter& p : definition.parameters)
            if (p.registered) descriptions[p.name] = p.description ? p.description : "";
    // 8. Events.
    buildEventRegistry();
}

int32_t FgGwWrapperImpl::enabledDesignParameter(const std::string& section, const std::string& key) {
    // The store's value is judged like an environment switch, so "On" from step 1 or "yes" in
    // inspect.conf both enable the key. Example: host id 7 becomes `7 + kDirectDesignBase`.
    if (!switchedOn(configStore.get(section + "::" + key))) return 0;
    const int32_t id = hostGetParameterIdByName(key.c_str());
    // Ids of 0 or below are the host's "unknown"; adding the offset would land in the
    // register range.
    if (id <= 0 || id > INT32_MAX - kDirectDesignBase) return 0;
    return id + kDirectDesignBase;
}

void FgGwWrapperImpl::buildEventRegistry() {
    const DesignHandle hap = getHapHandle();
    int32_t eventCount = 0;
    while (eventCount < 64 && bitrun_eventRecord(hap, eventCount)) ++eventCount;
    // With no alias blocks the loop body never runs, so no event is registered at all. With
    // several blocks, the design's own events are registered again for each block with the same
    // results.
    for (const auto& block : definition.eventAliasBlocks) {
        for (int32_t i = 0; i < eventCount; ++i) {
            const DesignEventRecord* record = bitrun_eventRecord(hap, i);
            if (record && record->kind == 1 && record->name) {
                // Record i gets bit i: record 3 gives the mask 0x8.
                eventMasks[record->name] = uint64_t{1} << i;
                eventNames[uint64_t{1} << i] = record->name;
            }
        }
        for (const EventAlias& alias : block) {
            int32_t found = -1;
            for (int32_t i = 0; i < eventCount && found < 0; ++i) {
                const DesignEventRecord* record = bitrun_eventRecord(hap, i);
                if (record && record->name && std::strcmp(record->name, alias.designName) == 0) found = i;
            }
            if (found < 0) {
                log(4, [&] {
                    return std::string("cannot retrieve event id for internal event: '") + alias.designName + "'";
                });
                continue;
            }
            // An alias adds its standard name beside the design name in `eventMasks`. It takes
            // over the mask's entry in `eventNames`, because the later assignment overwrites the
            // earlier one.
            eventMasks[alias.standardName] = uint64_t{1} << found;
            eventNames[uint64_t{1} << found] = alias.standardName;
        }
    }
}

void FgGwWrapperImpl::resolveGwParameterIds() {
    // `savedKeys` is a set, so keys the constructor already inserted stay single.
    for (const ConfigKey& key : definition.configKeys) savedKeys.insert(key.id);
    for (size_t slot = 0; slot < definition.designParameterNames.size(); ++slot) {
        const char* name = definition.designParameterNames[slot];
        const int32_t id = hostGetParameterIdByName(name);
        // The host's answer is stored even when it is 0 or below, so a missing name leaves an
        // unknown id in its slot and is only logged.
        gwParameterIdTable[slot] = id;
        if (id <= 0)
            log(4, [&] { return std::string("cannot retrieve GW id for GW parameter: '") + name + "'"; });
    }
}

size_t FgGwWrapperImpl::nextFamilyKey() {
    // The counter is static, so keys are unique across every applet object, and one object's
    // `familyStates` can have gaps.
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

FamilyState& FgGwWrapperImpl::addFamilyState(size_t key, std::unique_ptr<FamilyState> state) {
    // Gaps hold null pointers. Growing the vector moves only the pointers, so earlier returned
    // references stay valid; reusing a key destroys the state it held.
    if (familyStates.size() <= key) familyStates.resize(key + 1);
    familyStates[key] = std::move(state);
    return *familyStates[key];
}

int32_t FgGwWrapperImpl::processOfOtherDma(int32_t dma) const {
    // Unlike `processOfDmaIndex`, the map covers every DMA number; an unmapped DMA throws
    // `InvalidParameter` as a code.
    auto it = dmaToProcess.find(dma);
    if (it == dmaToProcess.end()) throw err::InvalidParameter;
    return it->second;
}

const SdkParameter* FgGwWrapperImpl::parameterRow(int32_t id) const {
    const ParameterEntry* entry = parameterIndex.find(id);
    // Ids known only through a binding or an updater have no row and give null.
    return entry && entry->row != ParameterEntry::kNoRow ? &definition.parameters[entry->row] : nullptr;
}

int32_t FgGwWrapperImpl::getParameterIdByName(const char* name) {
    // A null name, an empty name and an unknown name all give `InvalidParameter`.
    if (!name || !*name) return setLastError(err::InvalidParameter);
    auto it = parameterIds.find(name);
    if (it == parameterIds.end()) return setLastError(err::InvalidParameter);
    setLastError(0);
    return it->second;
}

const char* FgGwWrapperImpl::getParameterName(int32_t index) {
    auto it = parameterNames.find(index);
    if (it == parameterNames.end()) {
        setLastError(err::InvalidParameter);
        return nullptr;
    }
    setLastError(0);
    // The pointer refers to the name stored in `parameterNames` and stays valid while that entry
    // is unchanged.
    return it->second.c_str();
}

int32_t FgGwWrapperImpl::getParameterId(int32_t index) {
    auto name = parameterNames.find(index);
    if (name == parameterNames.end()) return setLastError(err::InvalidParameter);
    auto id = parameterIds.find(name->second);
    // The name an index refers to must also be in `parameterIds`, or the index fails even though
    // `getParameterName` accepts it.
    if (id == parameterIds.end()) return setLastError(err::InvalidParameter);
    setLastError(0);
    return id->second;
}

// The count is the number of indexes built in step 6 of `buildParameterRegistry`.
int32_t FgGwWrapperImpl::getNrOfParameter() { return static_cast<int32_t>(parameterNames.size()); }

uint64_t FgGwWrapperImpl::getEventMask(const char* name) {
    // A null name is treated like an unknown one.
    auto it = name ? eventMasks.find(name) : eventMasks.end();
    if (it == eventMasks.end()) {
        setLastError(err::InvalidParameter);
        return 0;
    }
    setLastError(0);
    return it->second;
}

const char* FgGwWrapperImpl::getEventName(uint64_t mask) {
    // Only exact single-event masks are found: 0x3 fails even when bits 0 and 1 are both
    // registered.
    auto it = eventNames.find(mask);
    if (it == eventNames.end()) {
        setLastError(err::InvalidParameter);
        return nullptr;
    }
    setLastError(0);
    return it->second.c_str();
}

// ---------------------------------------------------------------------------------
// Routing

// The routes of ids past the SDK parameters, under the object's lock: design parameters
// of the host by their host id and, when enabled, registers. Whether the host or the
// register library knows the id is theirs to answer. Codes are returned.
int32_t FgGwWrapperImpl::setDirectParameter(int32_t id, const void* value, uint32_t dma, int32_t type) {
    // Example: id `kDirectDesignBase + 7` goes to the host as id 7; every other id here is taken
    // as a register id.
    if (id > kDirectDesignBase) {
        if (!hostReady(HostFunctionTable::Fg_setParameterWithType)) return err::HostFunctionMissing;
        return hostWrite(id - kDirectDesignBase, value, dma, type);
    }
    const uint32_t reg = static_cast<uint32_t>(id - kDirectRegisterBase);
    // The width decides how many bytes the value has, so it is asked before the write.
    const int32_t width = bitrun_registerWidth(getHapHandle(), reg);
    const size_t bytes = registerValueBytes(type, width);
    if (bytes == 0) return err::UnsupportedType;
    uint64_t v = 0;
    // The caller's buffer is read as 8 or 4 bytes through `memcpy`, so it needs no alignment; 4
    // bytes are zero-extended.
    if (bytes == 8) {
        std::memcpy(&v, value, 8);
    } else {
        uint32_t low;
        std::memcpy(&low, value, 4);
        v = low;
    }
    // A value in 8 bytes that a register of known narrow width cannot hold is not cut.
    if (width > 0 && width <= 32 && v > UINT32_MAX) return err::OutOfRange;
    return korv_hw_writeRegister(getBoardHandle(), reg, v);
}

int32_t FgGwWrapperImpl::getDirectParameter(int32_t id, void* value, uint32_t dma, int32_t type) {
    if (id > kDirectDesignBase) {
        if (!hostReady(HostFunctionTable::Fg_getParameterWithType)) return err::HostFunctionMissing;
        return hostGetParameterWithType(id - kDirectDesignBase, value, dma, type);
    }
    const uint32_t reg = static_cast<uint32_t>(id - kDirectRegisterBase);
    uint64_t cell = 0;
    // A failed read leaves the caller's value alone.
    if (const int32_t code = korv_hw_readRegister(getBoardHandle(), reg, &cell)) return code;
    // The width is asked only after the read, so an unsupported type fails after the hardware
    // access but still leaves the caller's value unchanged.
    const size_t bytes = registerValueBytes(type, bitrun_registerWidth(getHapHandle(), reg));
    if (bytes == 8) {
        std::memcpy(value, &cell, 8);
    } else if (bytes == 4) {
        // Only the low 32 bits are kept: a cell of 0x100000005 gives 5.
        const uint32_t low = static_cast<uint32_t>(cell);
        std::memcpy(value, &low, 4);
    } else {
        return err::UnsupportedType;
    }
    return 0;
}

int32_t FgGwWrapperImpl::getParameterWithType(int32_t id, void* value, uint32_t dma, int32_t type) {
    // A null buffer fails before the lock is taken.
    if (!value) return setLastError(err::InvalidParameter);
    return lockedRoute([&]() -> int32_t {
        if (directRoute(id)) return getDirectParameter(id, value, dma, type);
        // The standard path's result is 0 whenever `getStandardParameter` returns.
        getStandardParameter(id, value, dma, type);
        return 0;
    });
}

// Design-parameter ids go to the host. All other ids must have a valid DMA before any text is
// freed.
int32_t FgGwWrapperImpl::freeParameterStringWithType(int32_t id, void* text, uint32_t dma, int32_t type) {
    if (id > kDirectDesignBase) {
        if (!hostReady(HostFunctionTable::Fg_freeParameterStringWithType))
            return setLastError(err::HostFunctionMissing);
        return setLastError(hostFreeParameterStringWithType(id - kDirectDesignBase, text, dma, type));
    }
    try {
        processOfDma(static_cast<int32_t>(dma));
    } catch (int32_t code) {
        return setLastError(code);
    }
    // Texts of these ids come from the host; the last error stays the caller's.
    const auto& hostTexts = definition.hostOwnedTexts;
    if (std::find(hostTexts.begin(), hostTexts.end(), id) != hostTexts.end()) {
        if (!hostReady(HostFunctionTable::Fg_freeParameterStringWithType)) return err::HostFunctionMissing;
        return hostFreeParameterStringWithType(id, text, dma, type);
    }
    {
        // A pointer not in the set fails with `InvalidParameter`, so a second free of the same
        // text fails rather than deleting twice.
        CriticalSectionGuard guard(&wrapperLock);
        auto it = handedOutStrings.find(static_cast<char*>(text));
        if (it != handedOutStrings.end()) {
            delete[] *it;
            handedOutStrings.erase(it);
            return 0;
        }
    }
    return setLastError(err::InvalidParameter);
}

void FgGwWrapperImpl::handOutString(const std::string& text, void* value) {
    // The copy includes the terminator. It is inserted into the set before `release`, so if
    // insertion throws, the `unique_ptr` still frees it.
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    char* address = copy.get();
    handedOutStrings.insert(address);
    copy.release();
    // The caller's buffer receives the pointer itself, and must be freed through
    // `freeParameterStringWithType` or live until the object is destroyed.
    std::memcpy(value, &address, sizeof address);
}

void FgGwWrapperImpl::writeText(const std::string& text, void* value, int32_t type) {
    // For other types the text and its terminator are copied straight into the caller's buffer,
    // which must hold `size + 1` bytes.
    if (type == TypeStringHandout) handOutString(text, value);
    else std::memcpy(value, text.c_str(), text.size() + 1);
}

}  // namespace korv::applet
