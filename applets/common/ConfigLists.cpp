// The applet's share of the configuration file (the port sections) and the start-up
// defaults, both driven by the definition's tables through the setters and getters.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "Fg_ConfigFileParser.h"
#include "OutputFormat.h"

namespace korv::applet {

namespace {

using KeyValue = std::variant<int32_t, int64_t, double, std::string>;

// Holders as big as the largest text a getter writes.
constexpr size_t kTextHolderSize = 1024;

// The value of a key as its getter reports it; false when the getter fails.
bool readThroughGetter(FgGwWrapperImpl& applet, const ConfigKey& key, int32_t process, KeyValue& out) {
    try {
        switch (key.type) {
        case ConfigValueType::Int: {
            int32_t value = 0;
            applet.callGetter(key.id, process, &value);
            out = value;
            return true;
        }
        case ConfigValueType::Int64: {
            int64_t value = 0;
            applet.callGetter(key.id, process, &value);
            out = value;
            return true;
        }
        case ConfigValueType::Double: {
            double value = 0.0;
            applet.callGetter(key.id, process, &value);
            out = value;
            return true;
        }
        case ConfigValueType::Text: {
            std::string holder(kTextHolderSize, '\0');
            applet.callGetter(key.id, process, holder.data());
            holder.resize(strnlen(holder.data(), holder.size()));
            out = std::move(holder);
            return true;
        }
        }
    } catch (int32_t) {
    }
    return false;
}

SetValue toSetValue(const KeyValue& value) {
    SetValue v;
    if (const auto* i = std::get_if<int32_t>(&value)) v.integer = *i;
    else if (const auto* l = std::get_if<int64_t>(&value)) v.integer = *l;
    else if (const auto* d = std::get_if<double>(&value)) v.real = *d;
    else v.text = std::get<std::string>(value).c_str();
    return v;
}

// The value as the parameter's cache field holds it.
void storeInCache(CachedValue& slot, const SdkParameter& row, const KeyValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        slot.integer = row.form == ValueForm::UInt32 ? static_cast<int64_t>(static_cast<uint32_t>(*i)) : *i;
    } else if (const auto* l = std::get_if<int64_t>(&value)) {
        slot.integer = *l;
    } else if (const auto* d = std::get_if<double>(&value)) {
        slot.real = *d;
    } else {
        slot.text = std::get<std::string>(value);
    }
}

// The setter of a key with a value; false when it refuses it (the frame has put its
// cache back).
bool trySetter(FgGwWrapperImpl& applet, const ConfigKey& key, int32_t process, const KeyValue& value) {
    try {
        applet.callSetter(key.id, process, toSetValue(value), true);
        return true;
    } catch (int32_t) {
        return false;
    }
}

// A flag of the object raised for the life of a scope.
struct RaisedFlag {
    bool& flag;
    explicit RaisedFlag(bool& f) : flag(f) { flag = true; }
    ~RaisedFlag() { flag = false; }
};

// Tries the indexes of `pending` again while a round sets any of them; what stays refused
// is left in `pending`.
template <typename Apply>
void retryWhileProgress(std::vector<size_t>& pending, Apply apply) {
    for (bool progress = true; progress && !pending.empty();) {
        progress = false;
        std::erase_if(pending, [&](size_t i) {
            const bool done = apply(i);
            progress = progress || done;
            return done;
        });
    }
}

}  // namespace

// Everything a load may change besides the design, so that a load that fails leaves the
// object as it was; the design comes back through the load's journal.
struct FgGwWrapperImpl::ParameterSnapshot {
    std::vector<ProcessValueCache> caches;
    std::vector<DesignMetadata> metadata;
    std::vector<int32_t> outputSelects;
    std::vector<std::unique_ptr<FamilyState>> families;
    std::vector<ShownNode> nodes;
};

FgGwWrapperImpl::ParameterSnapshot FgGwWrapperImpl::takeSnapshot() {
    ParameterSnapshot snapshot;
    snapshot.caches = processValues;
    snapshot.metadata = designMetadata;
    snapshot.outputSelects = boardOutputSelects;
    for (const auto& family : familyStates) snapshot.families.push_back(family ? family->clone() : nullptr);
    for (const auto& [port, nodes] : parameterInfoNodes) {
        for (const auto& [id, n] : nodes)
            if (n) snapshot.nodes.push_back(ShownNode::of(n));
    }
    return snapshot;
}

FgGwWrapperImpl::ParameterSnapshot FgGwWrapperImpl::copyOf(const ParameterSnapshot& snapshot) {
    ParameterSnapshot copy;
    copy.caches = snapshot.caches;
    copy.metadata = snapshot.metadata;
    copy.outputSelects = snapshot.outputSelects;
    for (const auto& family : snapshot.families) copy.families.push_back(family ? family->clone() : nullptr);
    copy.nodes = snapshot.nodes;
    return copy;
}

void FgGwWrapperImpl::restoreSnapshot(ParameterSnapshot&& snapshot) noexcept {
    // Moved in, so that putting the state back needs no memory (it may have run out).
    processValues = std::move(snapshot.caches);
    designMetadata = std::move(snapshot.metadata);
    boardOutputSelects = std::move(snapshot.outputSelects);
    familyStates = std::move(snapshot.families);
    for (const ShownNode& kept : snapshot.nodes) kept.putBack();
    // With the caches back, every design value the load replaced goes back, newest first.
    designJournal.writeBack(hostDesign);
}

bool FgGwWrapperImpl::saveAppletConfig(wrapper::Fg_ConfigFileParser& writer) {
    bool everyKey = true;
    for (int32_t port = 0; port < definition.portCount; ++port) {
        writer.writeConfigFilePortSection(port);
        for (const ConfigKey& key : definition.configKeys) {
            const SdkParameter* row = parameterRow(key.id);
            KeyValue value;
            if (!row || !readThroughGetter(*this, key, port, value)) {
                // A key the load reads, left out, would make the file fail to load: the save
                // is refused. A read-out the load never reads is only left out.
                if (!row || key.pass1 || key.pass2) everyKey = false;
                continue;
            }
            if (const auto* i = std::get_if<int32_t>(&value)) writer.writeConfigFileIntKey(row->name, *i);
            else if (const auto* l = std::get_if<int64_t>(&value)) writer.writeConfigFileUInt64Key(row->name, *l);
            else if (const auto* d = std::get_if<double>(&value)) writer.wrtiteConfigFileDoubleKey(row->name, *d);
            else writer.writeConfigFile(row->name, std::get<std::string>(value).c_str());
        }
    }
    return everyKey && !writer.writeFailed();
}

namespace {

// A key's value read exactly as the file must hold it: a whole number of the parameter's
// 32-bit range, a finite double, a text in apostrophes. Empty, cut or trailing text is
// no value.
bool readExactly(wrapper::Fg_ConfigFileParser& reader, int32_t port, const ConfigKey& key, const SdkParameter& row,
                 KeyValue& out) {
    std::string raw;
    if (reader.parseExactValueFromPort(port, row.name, raw) != 0) return false;
    switch (key.type) {
    case ConfigValueType::Int: {
        int64_t v = 0;
        if (!wrapper::exactInt64(raw, v)) return false;
        // Unsigned parameters are written as their 32-bit pattern; either spelling loads.
        const int64_t max = row.form == ValueForm::UInt32 ? int64_t{UINT32_MAX} : int64_t{INT32_MAX};
        if (v < INT32_MIN || v > max) return false;
        out = static_cast<int32_t>(static_cast<uint32_t>(v));
        return true;
    }
    case ConfigValueType::Int64: {
        int64_t v = 0;
        if (!wrapper::exactInt64(raw, v)) return false;
        out = v;
        return true;
    }
    case ConfigValueType::Double: {
        double v = 0.0;
        if (!wrapper::exactDouble(raw, v) || !std::isfinite(v)) return false;
        out = v;
        return true;
    }
    case ConfigValueType::Text: {
        std::string v;
        if (!wrapper::exactText(raw, v)) return false;
        out = std::move(v);
        return true;
    }
    }
    return false;
}

// A value that loading only caches, checked by its parameter's own rule as far as that
// rule holds before the rest of the file is applied.
bool acceptableLoadedValue(FgGwWrapperImpl& applet, const SdkParameter& row, int32_t process, const KeyValue& value) {
    const ParameterBinding* binding = applet.bindingOf(row.id);
    if (!binding) return true;
    const SetValue v = toSetValue(value);
    if (row.form == ValueForm::Text && !storableText(v.text)) return false;
    if (!binding->check) return true;
    ParameterAccess access{applet, process, *binding, row};
    access.settledRulesOnly = true;
    try {
        binding->check(access, v);
    } catch (int32_t) {
        return false;
    }
    return true;
}

// Twelve digits of a bound that the file cannot hold exactly (the trigger's lowest frame
// rate) fall just outside it: the text stands for the bound itself.
void takeBoundAsWritten(const ParameterBinding* binding, KeyValue& value) {
    double* v = std::get_if<double>(&value);
    if (!v || !binding || !(binding->dmin < binding->dmax)) return;
    const std::string written = wrapper::formatDouble(*v);
    if (*v < binding->dmin && written == wrapper::formatDouble(binding->dmin)) *v = binding->dmin;
    else if (*v > binding->dmax && written == wrapper::formatDouble(binding->dmax)) *v = binding->dmax;
}

struct LoadedKey {
    const ConfigKey* key;
    const SdkParameter* row;
    KeyValue value;
};

// The value a key passes through on a load's way to the file's values, or false for none.
bool passageValue(FgGwWrapperImpl& applet, const LoadedKey& l, int32_t port, SetValue& out) {
    switch (l.key->passage) {
    case LoadPassage::None:
        return false;
    case LoadPassage::Zero:
        out.integer = 0;
        out.real = 0.0;
        return true;
    case LoadPassage::NodeMaximum: {
        const wrapper::ParameterInfoNode* node = applet.node(port, l.row->id);
        if (!node) return false;
        switch (node->type) {
        case wrapper::NodeTypeDouble: out.real = node->doubleLimits.max; return true;
        case wrapper::NodeTypeInt32: out.integer = node->uint32Limits.max; return true;
        case wrapper::NodeTypeSignedInt32: out.integer = node->int32Limits.max; return true;
        default: return false;
        }
    }
    case LoadPassage::WidestFormat: {
        const ParameterBinding* binding = applet.bindingOf(l.row->id);
        const EntryList* list = binding ? applet.entriesOf(*binding, port) : nullptr;
        if (!list) return false;
        int32_t widest = -1;
        for (const EnumEntry& e : list->entries) {
            if (formatBits(e.value) > widest) {
                widest = formatBits(e.value);
                out.integer = e.value;
            }
        }
        return widest > 0;
    }
    }
    return false;
}

// One try at bringing a port's keys into effect: the values only cached; when `passage`,
// the values the keys pass through on their way; the keys marked `first`; every value
// cached; the other keys in file order. A refused key is tried again while that makes
// progress. Returns the keys still refused.
std::vector<size_t> applyPort(FgGwWrapperImpl& applet, int32_t port, const std::vector<LoadedKey>& loaded,
                              const std::vector<bool>& first, bool passage) {
    auto store = [&](const LoadedKey& l) { storeInCache(applet.cached(port, l.row->id), *l.row, l.value); };
    auto apply = [&](size_t i) { return trySetter(applet, *loaded[i].key, port, loaded[i].value); };
    for (const LoadedKey& l : loaded)
        if (l.key->pass1 && !l.key->pass2) store(l);
    if (passage) {
        for (const LoadedKey& l : loaded) {
            SetValue v;
            // A value refused on the way only leaves the setters' rules as they were.
            if (l.key->pass2 && passageValue(applet, l, port, v)) {
                try {
                    applet.callSetter(l.row->id, port, v, true);
                } catch (int32_t) {
                }
            }
        }
    }
    std::vector<size_t> refused;
    for (size_t i = 0; i < loaded.size(); ++i)
        if (first[i] && !apply(i)) refused.push_back(i);
    for (const LoadedKey& l : loaded)
        if (l.key->pass1) store(l);
    for (size_t i = 0; i < loaded.size(); ++i)
        if (loaded[i].key->pass2 && !first[i] && !apply(i)) refused.push_back(i);
    std::sort(refused.begin(), refused.end());
    retryWhileProgress(refused, apply);
    return refused;
}

}  // namespace

bool FgGwWrapperImpl::loadAppletConfig(wrapper::Fg_ConfigFileParser& reader) {
    try {
        return loadPortSections(reader);
    } catch (...) {
        // Before the first change (memory ran out while the file was read): nothing to undo.
        return false;
    }
}

bool FgGwWrapperImpl::loadPortSections(wrapper::Fg_ConfigFileParser& reader) {
    // Every key is read before anything changes: a file that lacks a key changes nothing.
    std::vector<std::vector<LoadedKey>> ports(static_cast<size_t>(definition.portCount));
    // Only the keys read here are indexed, however many keys a section holds.
    std::vector<std::string> names;
    for (const ConfigKey& key : definition.configKeys)
        if (const SdkParameter* row = parameterRow(key.id)) names.emplace_back(row->name);
    reader.indexOnly(std::move(names));
    for (int32_t port = 0; port < definition.portCount; ++port) {
        for (const ConfigKey& key : definition.configKeys) {
            if (!key.pass1 && !key.pass2) continue;
            const SdkParameter* row = parameterRow(key.id);
            if (!row) return false;
            KeyValue value;
            if (!readExactly(reader, port, key, *row, value)) return false;
            takeBoundAsWritten(bindingOf(row->id), value);
            // A value only cached is checked here by its parameter's rule; one handed to
            // its setter is checked there.
            if (!key.pass2 && !acceptableLoadedValue(*this, *row, port, value)) return false;
            ports[static_cast<size_t>(port)].push_back(LoadedKey{&key, row, std::move(value)});
        }
    }
    // A saved state may hold values that no setter takes in file order from the state the
    // object is in (a line period lowered below the exposure it left in place). Each try
    // after the first starts from the state before the load, passes through the values the
    // setters' rules need (the bounds at their widest), then sets the keys refused in
    // earlier tries, then the rest in file order. The file is refused, and the state before
    // it put back, only when a try refuses no key that an earlier one did not.
    ParameterSnapshot before = takeSnapshot();
    const RaisedFlag loadingNow(loading);
    struct Journal {
        DesignJournal& journal;
        explicit Journal(DesignJournal& j) : journal(j) { journal.start(); }
        ~Journal() { journal.stop(); }
    } journal(designJournal);
    std::vector<std::vector<bool>> first;
    for (const auto& loaded : ports) first.emplace_back(loaded.size(), false);
    try {
        for (bool passage = false;; passage = true) {
            bool complete = true;
            bool progress = false;
            for (int32_t port = 0; port < definition.portCount; ++port) {
                const auto p = static_cast<size_t>(port);
                for (size_t i : applyPort(*this, port, ports[p], first[p], passage)) {
                    complete = false;
                    if (first[p][i]) continue;
                    first[p][i] = true;
                    progress = true;
                }
            }
            if (complete) return true;
            // The first try had no passage: the next one may still get further.
            if (!progress && passage) break;
            restoreSnapshot(copyOf(before));
        }
    } catch (...) {
        // Whatever ends a try part-way (a code, memory that runs out) refuses the file.
    }
    restoreSnapshot(std::move(before));
    return false;
}

int32_t FgGwWrapperImpl::saveConfig(host::Handle handle, const char* fileName) {
    templates::platform::CriticalSectionGuard guard(&wrapperLock);
    return FgGwWrapper::saveConfig(handle, fileName);
}

int32_t FgGwWrapperImpl::loadConfig(host::Handle handle, const char* fileName) {
    templates::platform::CriticalSectionGuard guard(&wrapperLock);
    return FgGwWrapper::loadConfig(handle, fileName);
}

int32_t FgGwWrapperImpl::getParameterInfoXML(void* slot, int32_t port, char* buffer, uint64_t* size) {
    templates::platform::CriticalSectionGuard guard(&wrapperLock);
    return FgGwWrapper::getParameterInfoXML(slot, port, buffer, size);
}

void FgGwWrapperImpl::applyDefaults() {
    for (int32_t process = 0; process < definition.portCount; ++process) {
        for (const DefaultValue& d : definition.defaults) {
            if (d.process >= 0 && d.process != process) continue;
            const SdkParameter* row = parameterRow(d.id);
            if (!row) continue;
            SetValue v;
            if (row->form == ValueForm::Double) v.real = d.value;
            else if (row->form == ValueForm::Text) v.text = d.text ? d.text : "";
            else v.integer = static_cast<int64_t>(d.value);
            callSetter(d.id, process, v, false);
        }
    }
}

}  // namespace korv::applet
