// The SDK parameter dispatch and the frame every setter and getter keeps.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "FieldParameter.h"
#include "ValueTypes.h"
#include "platform/FastPath.h"

// The small routines of the set path are inlined into its entries rather than called.

namespace korv::applet {

namespace {

constexpr int32_t kNrOfProcesses = 3070;
constexpr int32_t kParamDescription = 24114;
// Texts copied into a caller's buffer (type codes other than 22) are at most this long
// with their NUL; the text setters refuse longer texts, so nothing is cut in practice.
constexpr size_t kTextBufferSize = 256;
constexpr size_t kStringScratchSize = 655361;

bool isInteger(ValueForm form) {
    return form == ValueForm::Int32 || form == ValueForm::UInt32 || form == ValueForm::Int64;
}

// Bytes of the storage a code names for an element: a number cell, the pointer cell of a
// handed-out text, the 32-bit element record. 0 where the code names no size (texts into
// the caller's buffer, the range record, unknown codes).
constexpr int namedElementBytes(int32_t type) {
    if (type == TypeStringHandout) return 8;
    if (type == TypeFieldElement) return static_cast<int>(sizeof(wrapper::FieldParameterElement));
    return valueWidth(type);
}

// The parameter's own form decides how its value is read and written, whatever the
// caller's type code says: a 32-bit parameter set under code 5 is still 4 bytes. A code
// is refused only where it names storage narrower than that form reads or writes, so
// that a buffer sized for the code is never overrun: a 4-byte cell for a double or a
// 64-bit value, a number cell or a record for a text, and, for a field whose element
// record is checked, a cell or record smaller than that element record (the record of a
// double is wider than the 32-bit record that 4098 names).
bool namesNarrowerStorage(ValueForm form, const ParameterBinding* binding, int32_t type) {
    const int cell = valueWidth(type);
    switch (form) {
    case ValueForm::Int32: case ValueForm::UInt32:
        return false;
    case ValueForm::Int64: case ValueForm::Double:
        return cell == 4;
    case ValueForm::Text:
        return cell != 0 || type == TypeFieldRange || type == TypeFieldElement;
    case ValueForm::Field: {
        if (type == TypeFieldRange || !binding || binding->elementBytes == 0) return false;
        const int named = namedElementBytes(type);
        return named != 0 && named < binding->elementBytes;
    }
    }
    return true;
}

// The caller's value of an integer parameter (forms Int32, UInt32, Int64). Codes 3 and 4
// carry a 32-bit value in 8 bytes: a value the parameter cannot hold is refused, not cut.
KORV_ALWAYS_INLINE int64_t readInteger(ValueForm form, const void* value, int32_t type) {
    if (type == TypeInt64 || type == TypeUInt64) {
        int64_t x;
        std::memcpy(&x, value, 8);
        if (form == ValueForm::Int32 && (x < INT32_MIN || x > INT32_MAX)) throw err::OutOfRange;
        if (form == ValueForm::UInt32 && (x < 0 || x > UINT32_MAX)) throw err::OutOfRange;
        return x;
    }
    if (form == ValueForm::Int64) {
        if (valueWidth(type) == 4) throw err::UnsupportedType;
        int64_t x;
        std::memcpy(&x, value, 8);
        return x;
    }
    if (form == ValueForm::UInt32) {
        uint32_t x;
        std::memcpy(&x, value, 4);
        return x;
    }
    int32_t x;
    std::memcpy(&x, value, 4);
    return x;
}

KORV_ALWAYS_INLINE SetValue readValue(const SdkParameter& row, const ParameterBinding& binding, const void* value,
                                      int32_t type) {
    SetValue v;
    switch (row.form) {
    case ValueForm::Int32: case ValueForm::UInt32: case ValueForm::Int64:
        v.integer = readInteger(row.form, value, type);
        return v;
    case ValueForm::Double:
        if (namesNarrowerStorage(row.form, &binding, type)) throw err::UnsupportedType;
        std::memcpy(&v.real, value, 8);
        return v;
    case ValueForm::Text:
        if (namesNarrowerStorage(row.form, &binding, type)) throw err::UnsupportedType;
        v.text = static_cast<const char*>(value);
        return v;
    case ValueForm::Field:
        // The range record under 4096, the element record under every other code.
        if (namesNarrowerStorage(row.form, &binding, type)) throw err::UnsupportedType;
        v.record = value;
        v.range = type == TypeFieldRange;
        return v;
    }
    throw err::UnsupportedType;
}

// Writes a value of the parameter's form (in `cell`) for the caller: doubles and 64-bit
// values in 8 bytes, 32-bit values in 4, or extended to 8 under codes 3 and 4.
void writeValue(const SdkParameter& row, const unsigned char* cell, void* out, int32_t type) {
    if (row.form == ValueForm::Double || row.form == ValueForm::Int64) {
        std::memcpy(out, cell, 8);
        return;
    }
    if (type != TypeInt64 && type != TypeUInt64) {
        std::memcpy(out, cell, 4);
        return;
    }
    int64_t integer = 0;
    if (row.form == ValueForm::UInt32) {
        uint32_t x;
        std::memcpy(&x, cell, 4);
        integer = x;
    } else {
        int32_t x;
        std::memcpy(&x, cell, 4);
        integer = x;
    }
    std::memcpy(out, &integer, 8);
}

KORV_ALWAYS_INLINE void storeValue(CachedValue& slot, ValueForm form, const SetValue& v) {
    switch (form) {
    case ValueForm::Int32: slot.integer = static_cast<int32_t>(v.integer); break;
    case ValueForm::UInt32: slot.integer = static_cast<uint32_t>(v.integer); break;
    case ValueForm::Int64: slot.integer = v.integer; break;
    case ValueForm::Double: slot.real = v.real; break;
    case ValueForm::Text: slot.text = v.text ? v.text : ""; break;
    case ValueForm::Field: break;
    }
}

// checkLimits, inline in the setter frame.
// checkLimits for a value of an integer form.
KORV_ALWAYS_INLINE void checkIntegerLimits(const EntryList* list, const ParameterBinding& b, int64_t v) {
    if (list) {
        for (const EnumEntry& e : list->entries)
            if (e.value == v) return;
        throw err::OutOfRange;
    }
    if (b.min != 0 || b.max != 0) {
        if (v < b.min || v > b.max) throw err::OutOfRange;
    }
    if (b.step > 1 && v % b.step != 0) throw b.stepError;
}

KORV_ALWAYS_INLINE void checkLimitsOf(const ParameterAccess& a, const SetValue& v) {
    const ParameterBinding& b = a.binding;
    const EntryList* list = a.applet.entriesOf(b, a.process);
    if (list || isInteger(a.row.form)) {
        checkIntegerLimits(list, b, v.integer);
    } else if (a.row.form == ValueForm::Double) {
        if (!(v.real >= b.dmin && v.real <= b.dmax)) throw err::OutOfRange;
    } else if (a.row.form == ValueForm::Text) {
        if (!v.text || strnlen(v.text, kTextBufferSize) >= kTextBufferSize) throw err::OutOfRange;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------
// Dispatch

// applyDesignValue with the design parameter's id kept in the entry.
KORV_ALWAYS_INLINE void FgGwWrapperImpl::applyDesignValueOf(ParameterEntry& entry, const ParameterBinding& binding,
                                                              int32_t process, int64_t value) {
    const size_t p = static_cast<size_t>(process);
    DesignParameter parameter;
    if (p < entry.designIds.size() && entry.designIds[p] > 0) {
        parameter.id = entry.designIds[p];
    } else {
        parameter = processParameter(process, binding.design);
        if (p < entry.designIds.size()) entry.designIds[p] = parameter.id;
    }
    designSetU32(parameter, static_cast<uint32_t>(value), static_cast<uint32_t>(process));
}

// Inline in each entry: a set is mostly this frame. The engine's own check and its
// design write are called directly.
KORV_ALWAYS_INLINE void FgGwWrapperImpl::setterFrame(ParameterEntry* entry, const SdkParameter& row,
                                                       const ParameterBinding& binding, int32_t process,
                                                       const SetValue& value, bool throwOnError,
                                                       bool processChecked) {
    if (row.form == ValueForm::Text && savedKeys.count(row.id) && !storableText(value.text)) {
        if (throwOnError) throw err::OutOfRange;
        return;
    }
    ParameterAccess access{*this, process, binding, row};
    // The set entry has checked the process, and an entry's row is a row of the table.
    CachedValue& slot = processChecked ? processValues[static_cast<size_t>(process)].values[entry->row]
                                       : cache(process).values.at(rowIndex(row));
    // Only a text parameter's text is worth remembering; the others leave it empty.
    const bool text = row.form == ValueForm::Text;
    CachedValue remembered;
    bool cachedNew = false;
    auto putBack = [&]() noexcept {
        if (!cachedNew) return;
        slot.integer = remembered.integer;
        slot.real = remembered.real;
        if (text) slot.text = std::move(remembered.text);
    };
    NodeJournal::Scope nodes(nodeJournal);
    try {
        if (binding.check == checkLimits) checkLimitsOf(access, value);
        else if (binding.check) binding.check(access, value);
        remembered.integer = slot.integer;
        remembered.real = slot.real;
        if (text) remembered.text = slot.text;
        storeValue(slot, row.form, value);
        cachedNew = true;
        access.previous = &remembered;
        if (entry && binding.apply == applyDesignValue) applyDesignValueOf(*entry, binding, process, value.integer);
        else binding.apply(access, value);
    } catch (int32_t) {
        putBack();
        if (throwOnError) throw;
        return;
    } catch (...) {
        // Memory that ran out part-way: the value goes back as for a refusal, and the
        // failure goes on whatever the caller asked, since it is no answer of the setter.
        putBack();
        throw;
    }
    nodes.keep();
    if (binding.updates.empty()) return;
    if (entry) {
        // The updaters of a binding's `updates` were found when the object was built.
        ++limitRunNumber;
        for (UpdateFn update : entry->dependents) runQuietly(update, process);
        return;
    }
    runLimitUpdaters(binding, process);
}

// What setterFrame does for an integer parameter with the engine's own check, reached
// from the caller's set: the value stays a number, and the records of the general frame
// are made only for an apply that takes them.
KORV_ALWAYS_INLINE void FgGwWrapperImpl::setIntegerFrame(ParameterEntry& entry, const SdkParameter& row,
                                                           const ParameterBinding& binding, int32_t process,
                                                           int64_t value) {
    checkIntegerLimits(entriesOf(binding, process), binding, value);
    CachedValue& slot = processValues[static_cast<size_t>(process)].values[entry.row];
    const int64_t previousInteger = slot.integer;
    const double previousReal = slot.real;
    slot.integer = row.form == ValueForm::Int32    ? static_cast<int32_t>(value)
                   : row.form == ValueForm::UInt32 ? static_cast<uint32_t>(value)
                                                   : value;
    auto putBack = [&]() noexcept {
        slot.integer = previousInteger;
        slot.real = previousReal;
    };
    if (binding.apply == applyDesignValue) [[likely]] {
        // One design write, which touches no node: nothing for the node journal.
        try {
            applyDesignValueOf(entry, binding, process, value);
        } catch (...) {
            putBack();
            throw;
        }
    } else {
        NodeJournal::Scope nodes(nodeJournal);
        try {
            CachedValue remembered;
            remembered.integer = previousInteger;
            remembered.real = previousReal;
            SetValue v;
            v.integer = value;
            binding.apply(ParameterAccess{*this, process, binding, row, &remembered}, v);
        } catch (...) {
            putBack();
            throw;
        }
        nodes.keep();
    }
    if (binding.updates.empty()) return;
    ++limitRunNumber;
    for (UpdateFn update : entry.dependents) runQuietly(update, process);
}

KORV_ALWAYS_INLINE void FgGwWrapperImpl::setStandard(int32_t id, const void* value, uint32_t dma, int32_t type) {
    const int32_t process = processOfDma(static_cast<int32_t>(dma));
    if (process < 0 || process >= definition.portCount) [[unlikely]]
        refuseSet(id, process, nullptr, err::InvalidParameter);
    ParameterEntry* entry = parameterIndex.findMutable(id);
    if (!entry || entry->row == ParameterEntry::kNoRow) [[unlikely]]
        refuseSet(id, process, nullptr, err::InvalidParameter);
    const SdkParameter& row = definition.parameters[entry->row];
    const ParameterBinding* binding = entry->binding;
    if (row.access != Access::ReadWrite || !binding || !binding->apply) [[unlikely]]
        refuseSet(id, process, &row, err::HostFunctionMissing);
    if (isInteger(row.form) && binding->check == checkLimits) [[likely]]
        setIntegerFrame(*entry, row, *binding, process, readInteger(row.form, value, type));
    else
        setterFrame(entry, row, *binding, process, readValue(row, *binding, value, type), true, true);
}

// The set entry sits beside the dispatch so that the whole route of an SDK parameter is
// one call from the export. It is lockedRoute written out, so that nothing on the route
// is a call of its own.
int32_t FgGwWrapperImpl::setParameterWithType(int32_t id, const void* value, uint32_t dma, int32_t type) {
    if (!value) return setLastError(err::InvalidParameter);
    int32_t result = 0;
    try {
        templates::platform::CriticalSectionGuard guard(&wrapperLock);
        try {
            if (directRoute(id)) [[unlikely]] result = setDirectParameter(id, value, dma, type);
            else setStandard(id, value, dma, type);
        } catch (int32_t code) {
            result = code;
        }
    } catch (...) {
        result = err::NotAvailable;
    }
    return setLastError(result);
}

void FgGwWrapperImpl::setStandardParameter(int32_t id, const void* value, uint32_t dma, int32_t type) {
    setStandard(id, value, dma, type);
}

void FgGwWrapperImpl::refuseSet(int32_t id, int32_t process, const SdkParameter* row, int32_t code) {
    if (code == err::HostFunctionMissing) {
        log(4, [&] {
            return std::string("trying to set read-only SDK parameter '") + row->name + "' on process " +
                   std::to_string(process) + "!";
        });
    } else if (process < 0 || process >= definition.portCount) {
        log(4, [&] {
            return "trying to set SDK parameter '" + std::to_string(id) + "' on unknown process " +
                   std::to_string(process) + "!";
        });
    } else {
        log(4, [&] {
            return "trying to set unknown SDK parameter '" + std::to_string(id) + "' on process " +
                   std::to_string(process) + "!";
        });
    }
    throw code;
}

void FgGwWrapperImpl::getStandardParameter(int32_t id, void* value, uint32_t dma, int32_t type) {
    if (id == kNrOfProcesses) {
        const int32_t processes = definition.processCount;
        std::memcpy(value, &processes, 4);
        return;
    }
    const int32_t process = processOfDma(static_cast<int32_t>(dma));
    if (process < 0 || process >= definition.portCount) {
        log(4, [&] {
            return "trying to get SDK parameter '" + std::to_string(id) + "' on unknown process " +
                   std::to_string(process) + "!";
        });
        throw err::InvalidParameter;
    }
    const SdkParameter* row = parameterRow(id);
    const ParameterBinding* binding = bindingOf(id);
    if (row && row->access == Access::Host) {
        if (!hostReady(wrapper::HostFunctionTable::Fg_getParameterWithType))
            throw err::HostFunctionMissing;
        if (const int32_t code = hostGetParameterWithType(id, value, dma, type)) throw code;
        return;
    }
    if (id == kParamDescription) {
        // A name comes in and a text goes out through the same buffer.
        if (namesNarrowerStorage(ValueForm::Text, nullptr, type)) throw err::UnsupportedType;
        // The caller's buffer holds the name; a name longer than any parameter's is no name.
        const char* name = static_cast<const char*>(value);
        const std::string key(name, strnlen(name, descriptionBufferSize));
        const auto& descriptions = parameterDescriptions[static_cast<size_t>(process)];
        auto it = descriptions.find(key);
        std::string text = it == descriptions.end() ? "-" : it->second;
        if (type != TypeStringHandout && text.size() >= descriptionBufferSize) text.resize(descriptionBufferSize - 1);
        writeText(text, value, type);
        return;
    }
    if (!row || !binding || !binding->get) {
        log(4, [&] {
            return "trying to get unknown SDK parameter '" + std::to_string(id) + "' on process " +
                   std::to_string(process) + "!";
        });
        throw err::InvalidParameter;
    }
    if (namesNarrowerStorage(row->form, binding, type)) throw err::UnsupportedType;
    switch (row->form) {
    case ValueForm::Text: {
        char* scratch = stringResultBuffer.get();
        scratch[0] = '\0';
        binding->get(ParameterAccess{*this, process, *binding, *row}, scratch, false);
        scratch[kStringScratchSize - 1] = '\0';
        std::string text(scratch);
        if (type != TypeStringHandout && text.size() >= kTextBufferSize) text.resize(kTextBufferSize - 1);
        writeText(text, value, type);
        return;
    }
    case ValueForm::Field:
        binding->get(ParameterAccess{*this, process, *binding, *row}, value, type == TypeFieldRange);
        return;
    default: {
        alignas(8) unsigned char cell[8] = {};
        const ParameterAccess access{*this, process, *binding, *row};
        try {
            binding->get(access, cell, false);
        } catch (int32_t) {
            if (access.failureAnswered) writeValue(*row, cell, value, type);
            throw;
        }
        writeValue(*row, cell, value, type);
        return;
    }
    }
}

// ---------------------------------------------------------------------------------
// Setter and getter frame

const ParameterBinding* FgGwWrapperImpl::bindingOf(int32_t id) const {
    const ParameterEntry* entry = parameterIndex.find(id);
    return entry ? entry->binding : nullptr;
}

const EntryList* FgGwWrapperImpl::entriesOf(const ParameterBinding& binding, int32_t process) const {
    return process == 1 && binding.entriesPort1 ? binding.entriesPort1 : binding.entries;
}

// A text that the configuration file stores must read back the same: no line breaks or
// other control characters, and none of the file's separators.
bool storableText(const char* text) {
    if (!text) return false;
    for (const char* c = text; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (u < 0x20 || u == 0x7f || *c == '\'' || *c == ';' || *c == '=') return false;
    }
    return true;
}

void FgGwWrapperImpl::callSetter(int32_t id, int32_t process, const SetValue& value, bool throwOnError) {
    ParameterEntry* entry = parameterIndex.findMutable(id);
    const SdkParameter* row = entry && entry->row != ParameterEntry::kNoRow ? &definition.parameters[entry->row] : nullptr;
    const ParameterBinding* binding = entry ? entry->binding : nullptr;
    if (!row || !binding || !binding->apply) {
        if (throwOnError) throw err::InvalidParameter;
        return;
    }
    setterFrame(entry, *row, *binding, process, value, throwOnError, false);
}

void FgGwWrapperImpl::runSetter(const SdkParameter& row, const ParameterBinding& binding, int32_t process,
                                const SetValue& value, bool throwOnError) {
    ParameterEntry* entry = parameterIndex.findMutable(row.id);
    setterFrame(entry && entry->binding == &binding ? entry : nullptr, row, binding, process, value, throwOnError,
                false);
}

void FgGwWrapperImpl::callGetter(int32_t id, int32_t process, void* out, bool range) {
    if (!out) throw err::InvalidParameter;
    const SdkParameter* row = parameterRow(id);
    const ParameterBinding* binding = bindingOf(id);
    if (!row || !binding || !binding->get) throw err::InvalidParameter;
    binding->get(ParameterAccess{*this, process, *binding, *row}, out, range);
}

void FgGwWrapperImpl::runLimitUpdater(int32_t id, int32_t process) {
    const ParameterEntry* entry = parameterIndex.find(id);
    if (!entry || !entry->updater) return;
    ++limitRunNumber;
    runQuietly(entry->updater, process);
}

void FgGwWrapperImpl::runLimitUpdaters(const ParameterBinding& binding, int32_t process) {
    if (binding.updates.empty()) return;
    ++limitRunNumber;
    // The updaters of a binding's `updates` were found when the object was built.
    const ParameterEntry* entry = parameterIndex.find(binding.id);
    if (entry && entry->binding == &binding) {
        for (UpdateFn update : entry->dependents) runQuietly(update, process);
        return;
    }
    for (int32_t target : binding.updates) runLimitUpdater(target, process);
}

void FgGwWrapperImpl::runQuietly(UpdateFn update, int32_t process) {
    try {
        update(*this, process);
    } catch (...) {
        // Limits follow the values as well as they can; a failure here changes nothing else.
    }
}

wrapper::ParameterInfoNode* FgGwWrapperImpl::node(int32_t port, int32_t id) {
    // The nodes of the parameters the index knows are in their entries once the tree
    // stands; others by id.
    wrapper::ParameterInfoNode* found = nullptr;
    const ParameterEntry* entry = nodesIndexed ? parameterIndex.find(id) : nullptr;
    if (entry && port >= 0 && static_cast<size_t>(port) < ParameterEntry::kNodePorts) {
        found = entry->nodes[static_cast<size_t>(port)];
    } else {
        auto portIt = parameterInfoNodes.find(port);
        if (portIt == parameterInfoNodes.end()) return nullptr;
        auto it = portIt->second.find(id);
        if (it == portIt->second.end()) return nullptr;
        found = it->second;
    }
    nodeJournal.note(found);
    return found;
}

void FgGwWrapperImpl::indexNodes() {
    const size_t ports = std::min<size_t>(static_cast<size_t>(definition.portCount), ParameterEntry::kNodePorts);
    for (size_t port = 0; port < ports; ++port) {
        auto portIt = parameterInfoNodes.find(static_cast<int32_t>(port));
        if (portIt == parameterInfoNodes.end()) continue;
        for (const auto& [id, found] : portIt->second)
            if (ParameterEntry* entry = parameterIndex.findMutable(id)) entry->nodes[port] = found;
    }
    nodesIndexed = true;
}

void FgGwWrapperImpl::bindHostDesignAccess() {
    // The function table and the handle are fixed from here on.
    if (!getHostHandle()) return;
    const wrapper::HostFunctionTable& functions = getHostFunctionTable();
    hostDesign.handle = getHostHandle();
    hostDesign.set = functions.get<host::FnSetParameterWithType>(wrapper::HostFunctionTable::Fg_setParameterWithType);
    hostDesign.get = functions.get<host::FnGetParameterWithType>(wrapper::HostFunctionTable::Fg_getParameterWithType);
}

// ---------------------------------------------------------------------------------
// Design parameters

void FgGwWrapperImpl::writeProcessName(FgGwWrapperImpl&, const DesignKey& key, DesignNameBuffer& name) {
    name.append("Device1_Process").append(key.process).append("_").append(key.text);
    if (key.number >= 0) name.append(key.number);
}

DesignParameter FgGwWrapperImpl::rememberDesignParameter(const DesignKey& key) {
    DesignNameBuffer name;
    key.name(*this, key, name);
    const DesignParameter parameter = name.fits() ? resolveDesignName(name.c_str()) : DesignParameter{};
    rememberedIds.remember(key, parameter.id);
    return parameter;
}

DesignParameter FgGwWrapperImpl::resolveDesignName(const char* name) {
    // A name of the id table keeps the id start-up got for it, also when that was none;
    // another name the id the host gives now, whatever it is.
    auto slot = slotByName.find(std::string_view(name));
    if (slot != slotByName.end()) return DesignParameter{gwParameterIdTable[static_cast<size_t>(slot->second)]};
    return DesignParameter{hostGetParameterIdByName(name)};
}

std::string FgGwWrapperImpl::designGetText(DesignParameter parameter, uint32_t dma, size_t size) {
    // The host writes the whole text; design texts are bounded (4095 characters).
    char buffer[4096];
    buffer[0] = '\0';
    designGet(parameter, buffer, dma, TypeText);
    size_t length = strnlen(buffer, sizeof buffer);
    if (size > 0 && length >= size) length = size - 1;
    return std::string(buffer, length);
}

// ---------------------------------------------------------------------------------
// Standard routines

void checkLimits(const ParameterAccess& a, const SetValue& v) { checkLimitsOf(a, v); }

void applyNothing(const ParameterAccess&, const SetValue&) {}

void applyDesignValue(const ParameterAccess& a, const SetValue& v) {
    a.applet.designSetU32(a.applet.processParameter(a.process, a.binding.design), static_cast<uint32_t>(v.integer),
                          static_cast<uint32_t>(a.process));
}

void getCached(const ParameterAccess& a, void* out, bool) {
    const CachedValue& value = a.applet.cached(a.process, a.row.id);
    switch (a.row.form) {
    case ValueForm::Int32: case ValueForm::UInt32: {
        const uint32_t x = static_cast<uint32_t>(value.integer);
        std::memcpy(out, &x, 4);
        return;
    }
    case ValueForm::Int64:
        std::memcpy(out, &value.integer, 8);
        return;
    case ValueForm::Double:
        std::memcpy(out, &value.real, 8);
        return;
    case ValueForm::Text:
        std::memcpy(out, value.text.c_str(), value.text.size() + 1);
        return;
    case ValueForm::Field:
        throw err::InvalidParameter;
    }
}

void getConstant(const ParameterAccess& a, void* out, bool) {
    if (a.row.form == ValueForm::Int64) {
        std::memcpy(out, &a.binding.constant, 8);
    } else {
        const uint32_t x = static_cast<uint32_t>(a.binding.constant);
        std::memcpy(out, &x, 4);
    }
}

void getDesignValue(const ParameterAccess& a, void* out, bool) {
    const uint32_t value =
        a.applet.designGetU32(a.applet.processParameter(a.process, a.binding.design), static_cast<uint32_t>(a.process));
    std::memcpy(out, &value, 4);
}

}  // namespace korv::applet
