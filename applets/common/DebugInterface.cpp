/*
 * Implements the checks, setters and getters of the debug interface, each acting on the debug
 * point whose index is cached for the process as FG_DEBUGSOURCE. selectedPoint checks that index
 * against the selectable slot count. Each access then builds the point's design parameter from its
 * path and a suffix. It runs through pointAccess, which turns any host refusal except a missing
 * host function into NotAvailable. The in-enable and out-enable values share one operation-mode
 * word, bit 0 for injection and bit 1 for monitoring, so setting one reads the other through its
 * getter first. The out-pixel maximum is copied from the host's own parameter info tree.
 */
#include "DebugInterface.h"

#include <cstring>
#include <string>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "ValueTypes.h"

namespace korv::applet {

namespace {

constexpr int32_t kDebugSource = 900001;
constexpr int32_t kDebugInEnable = 900002;
constexpr int32_t kDebugOutEnable = 900004;
constexpr int32_t kDebugOutPixel = 900009;
constexpr int32_t kTypeInject = 0;
constexpr int32_t kTypeInjectMonitor = 1;
// Texts copied into a caller's buffer end within this many bytes.
constexpr size_t kTextSize = 256;
// The host's tree is searched no deeper than this; a deeper one is not a tree we know.
constexpr int kMaxTreeDepth = 64;

// Counts the selectable points: the traits' maxEntryCount, capped by the entries the metadata
// holds. A definition without debug traits uses a default DebugTraits, and a count of zero or less
// counts as 0. For example, a limit of 16 with 20 listed entries gives 16, and with 5 entries
// gives 5.
size_t entrySlots(const FgGwWrapperImpl& applet, const DesignMetadata& metadata) {
    static const DebugTraits fallback{};
    const DebugTraits& traits = applet.getDefinition().debug ? *applet.getDefinition().debug : fallback;
    const size_t configured = traits.maxEntryCount > 0 ? static_cast<size_t>(traits.maxEntryCount) : 0;
    return configured < metadata.debugEntries.size() ? configured : metadata.debugEntries.size();
}

// A point by its index in the process's list, which start-up reads and nothing changes.
struct DebugPoint {
    const DebugEntry& entry;
    int32_t index;
};

// The point selected by the process's cached source index.
DebugPoint selectedPoint(FgGwWrapperImpl& applet, int32_t process) {
    const DesignMetadata& metadata = applet.metadata(process);
    const int64_t index = applet.cachedInteger(process, kDebugSource);
    // The negative case is tested first, so the unsigned cast cannot turn a negative index into a
    // large one that passes the bound.
    if (index < 0 || static_cast<uint64_t>(index) >= entrySlots(applet, metadata)) throw err::NotAvailable;
    return DebugPoint{metadata.debugEntries[static_cast<size_t>(index)], static_cast<int32_t>(index)};
}

// "Device1_Process<p>_" + the point's path + suffix.
void writePointName(FgGwWrapperImpl& applet, const DesignKey& key, DesignNameBuffer& name) {
    // at() throws for a number past the metadata's entries. strnlen bounds the path by its array,
    // so a path filling the array needs no terminator. For example, process 1, path "Sink" and
    // suffix "_Insert" give "Device1_Process1_Sink_Insert".
    const DebugEntry& entry = applet.metadata(key.process).debugEntries.at(static_cast<size_t>(key.number));
    name.append("Device1_Process").append(key.process).append("_");
    name.append(std::string_view(entry.path, strnlen(entry.path, sizeof entry.path))).append(key.text);
}

DesignParameter pointParameter(FgGwWrapperImpl& applet, int32_t process, const DebugPoint& point,
                               const char* suffix) {
    // The key carries writePointName with the suffix as key.text and the point's index as
    // key.number, which is exactly what writePointName reads back.
    return applet.designParameter(DesignKey{&writePointName, suffix, nullptr, process, point.index});
}

// A design access of the debug interface: whatever the host answers, also for a name
// it does not know, the point is not available. A host without the function says so.
template <typename Access>
void pointAccess(Access&& access) {
    try {
        access();
    } catch (int32_t code) {
        // HostFunctionMissing passes through unchanged, so callers can tell a host without the
        // function from an absent point. Only int32_t codes are caught here; exceptions of other
        // types propagate as they are.
        if (code == err::HostFunctionMissing) throw;
        throw err::NotAvailable;
    }
}

uint32_t readPoint(FgGwWrapperImpl& applet, int32_t process, const DebugPoint& point, const char* suffix) {
    uint32_t value = 0;
    pointAccess([&] {
        value = applet.designGetU32(pointParameter(applet, process, point, suffix), static_cast<uint32_t>(process));
    });
    return value;
}

void writePoint(FgGwWrapperImpl& applet, int32_t process, const DebugPoint& point, const char* suffix,
                uint32_t value) {
    pointAccess([&] {
        applet.designSetU32(pointParameter(applet, process, point, suffix), value, static_cast<uint32_t>(process));
    });
}

// Writes exactly 4 bytes, so out must hold a uint32_t. memcpy makes no assumption about the
// alignment of out.
void put32(void* out, uint32_t value) { std::memcpy(out, &value, 4); }

// Depth first over the host's forest: each category's children in order, then the
// older top-level categories. Category ids are never compared.
const wrapper::ParameterInfoNode* findInfoNodeById(const wrapper::ParameterInfoNode* node, int32_t id, int depth) {
    // Past kMaxTreeDepth levels of category nesting the search gives up with nullptr. This also
    // ends the recursion when children lead back to an ancestor.
    if (depth > kMaxTreeDepth) return nullptr;
    // Walks the sibling chain through older. A non-category node matches by id alone; a category
    // is never a match itself.
    for (; node; node = node->older) {
        if (node->type != wrapper::NodeTypeCategory) {
            if (node->id == id) return node;
            continue;
        }
        for (int32_t i = 0; i < node->category.childCount; ++i) {
            // A category with a positive childCount but a null children array yields only null
            // children, and these are skipped.
            const wrapper::ParameterInfoNode* child = node->category.children ? node->category.children[i] : nullptr;
            if (!child) continue;
            if (child->type != wrapper::NodeTypeCategory && child->id == id) return child;
            if (const wrapper::ParameterInfoNode* found = findInfoNodeById(child, id, depth + 1)) return found;
        }
    }
    return nullptr;
}

}  // namespace

void checkDebugSource(const ParameterAccess& a, const SetValue& v) {
    FgGwWrapperImpl& applet = a.applet;
    // The host's design calls take the process as unsigned.
    const uint32_t process = static_cast<uint32_t>(a.process);
    // The count as the design states it now, a decimal number as start-up reads it; an
    // unreadable or impossible count means no points, and a point that start-up did not
    // read completely cannot be selected.
    const DesignMetadata& metadata = applet.metadata(a.process);
    const int64_t slots = static_cast<int64_t>(entrySlots(applet, metadata));
    int64_t count = 0;
    try {
        // For example, with 16 slots the text "12" builds 1 and then 12. The text "3a" resets the
        // count to 0. With "123" the check before the last digit sees 12 and lets it through,
        // giving 123. The check only stops long digit strings from growing further.
        const std::string text = applet.designGetText(applet.processParameter(a.process, "Debug_Entries"), process);
        for (char c : text) {
            if (c < '0' || c > '9' || count > slots) {
                count = 0;
                break;
            }
            count = count * 10 + (c - '0');
        }
    } catch (int32_t) {
        // A host that refuses the read leaves no point selectable.
        count = 0;
    }
    // A finished count above the slots, such as 17 or 123 with 16 slots, is impossible and becomes
    // 0.
    if (count > slots) count = 0;
    // Points that start-up did not read fully are cut off here.
    if (count > metadata.debugEntryCount) count = metadata.debugEntryCount;
    // With a count of 3, only indices 0 to 2 pass. A count of 0 rejects every index.
    if (v.integer < 0 || v.integer >= count) throw err::OutOfRange;
}

void applyDebugSource(const ParameterAccess& a, const SetValue& v) {
    const DebugEntry& entry = a.applet.metadata(a.process).debugEntries.at(static_cast<size_t>(v.integer));
    uint32_t access = 0;
    // An inject-only point makes FG_DEBUGOUTENABLE read-only. An inject-monitor point gets access
    // 7. Any other type is refused before the access changes.
    if (entry.type == kTypeInject) access = wrapper::AccessRead;
    else if (entry.type == kTypeInjectMonitor) access = 7;
    else throw err::NotAvailable;
    // Without a node for FG_DEBUGOUTENABLE, the selection still applies and no access is changed.
    if (wrapper::ParameterInfoNode* node = a.applet.node(a.process, kDebugOutEnable)) node->access = access;
}

void applyDebugInEnable(const ParameterAccess& a, const SetValue& v) {
    uint32_t out = 0;
    // The current out bit is read through its getter so the write keeps it. For example, in 1 with
    // out 1 writes 1 | 2 = 3. Points without a monitor report out 0, so only bit 0 can be set for
    // them.
    a.applet.callGetter(kDebugOutEnable, a.process, &out);
    const DebugPoint point = selectedPoint(a.applet, a.process);
    writePoint(a.applet, a.process, point, "_OperationMode", static_cast<uint32_t>(v.integer) | (out << 1));
}

void applyDebugOutEnable(const ParameterAccess& a, const SetValue& v) {
    const DebugPoint point = selectedPoint(a.applet, a.process);
    // An inject-only point has no out bit; the set returns without writing.
    if (point.entry.type != kTypeInjectMonitor) return;
    uint32_t in = 0;
    a.applet.callGetter(kDebugInEnable, a.process, &in);
    // For example, in 0 with a value of 1 writes 0 | 2 = 2, which leaves injection off.
    writePoint(a.applet, a.process, point, "_OperationMode", in | (static_cast<uint32_t>(v.integer) << 1));
}

void applyDebugInsert(const ParameterAccess& a, const SetValue&) {
    uint32_t in = 0;
    a.applet.callGetter(kDebugInEnable, a.process, &in);
    // The design's _Insert receives 1 whatever value was set.
    writePoint(a.applet, a.process, selectedPoint(a.applet, a.process), "_Insert", 1);
}

void applyDebugWritePixel(const ParameterAccess& a, const SetValue& v) {
    const DebugPoint point = selectedPoint(a.applet, a.process);
    const uint64_t pixel = static_cast<uint64_t>(v.integer);
    pointAccess([&] {
        a.applet.designSet(pointParameter(a.applet, a.process, point, "_Inject_WritePixel"), &pixel,
                           static_cast<uint32_t>(a.process), TypeUInt64);
    });
}

void applyDebugWriteFlag(const ParameterAccess& a, const SetValue& v) {
    writePoint(a.applet, a.process, selectedPoint(a.applet, a.process), "_Inject_WriteFlag",
               static_cast<uint32_t>(v.integer));
}

void applyDebugFile(const ParameterAccess& a, const SetValue& v) {
    // A null text is refused before any point is looked up.
    if (!v.text) throw err::OutOfRange;
    const DebugPoint point = selectedPoint(a.applet, a.process);
    pointAccess([&] {
        a.applet.designSet(pointParameter(a.applet, a.process, point, "_DebugFile"), v.text,
                           static_cast<uint32_t>(a.process), TypeText);
    });
}

void applyDebugSaveConfig(const ParameterAccess& a, const SetValue& v) {
    if (!v.text) throw err::OutOfRange;
    FgGwWrapperImpl& applet = a.applet;
    const auto& functions = applet.getHostFunctionTable();
    // The call needs both the host's save function and its handle; missing either one is reported
    // as HostFunctionMissing.
    if (!functions.has(wrapper::HostFunctionTable::Fg_saveConfig) || !applet.getHostHandle())
        throw err::HostFunctionMissing;
    // A file that could not be written is reported, not taken for a saved one.
    const int32_t code = functions.get<host::FnSaveConfig>(wrapper::HostFunctionTable::Fg_saveConfig)(
        applet.getHostHandle(), v.text);
    // The host's non-zero code is thrown unchanged.
    if (code != 0) throw code;
}

void getDebugSourceName(const ParameterAccess& a, void* out, bool) {
    const DebugEntry& entry = selectedPoint(a.applet, a.process).entry;
    // The name is bounded by its array. The terminator is added after the copy, so out must hold
    // length + 1 bytes.
    const size_t length = strnlen(entry.name, sizeof entry.name);
    std::memcpy(out, entry.name, length);
    static_cast<char*>(out)[length] = '\0';
}

void getDebugInEnable(const ParameterAccess& a, void* out, bool) {
    // Bit 0 of the operation-mode word: a word of 3 gives 1, a word of 2 gives 0.
    put32(out, readPoint(a.applet, a.process, selectedPoint(a.applet, a.process), "_OperationMode") & 1u);
}

void getDebugOutEnable(const ParameterAccess& a, void* out, bool) {
    const DebugPoint point = selectedPoint(a.applet, a.process);
    // Without a monitor the answer is 0 and the design is not read.
    if (point.entry.type != kTypeInjectMonitor) {
        put32(out, 0);
        return;
    }
    // Bit 1: a word of 3 gives 1, a word of 1 gives 0.
    put32(out, (readPoint(a.applet, a.process, point, "_OperationMode") >> 1) & 1u);
}

void getDebugMonitorValue(const ParameterAccess& a, void* out, bool) {
    const DebugPoint point = selectedPoint(a.applet, a.process);
    if (point.entry.type != kTypeInjectMonitor) {
        put32(out, 0);
        return;
    }
    // The row's design text is the suffix, so this one getter serves the X position, Y position
    // and pixel value rows.
    put32(out, readPoint(a.applet, a.process, point, a.binding.design));
}

void getDebugReady(const ParameterAccess& a, void* out, bool) {
    put32(out, readPoint(a.applet, a.process, selectedPoint(a.applet, a.process), "_Inject_ReadyForInjection"));
}

void getDebugFile(const ParameterAccess& a, void* out, bool) {
    const DebugPoint point = selectedPoint(a.applet, a.process);
    std::string text;
    pointAccess([&] {
        // The host read is bounded by kTextSize. The copy then includes the terminator, size() + 1
        // bytes.
        text = a.applet.designGetText(pointParameter(a.applet, a.process, point, "_DebugFile"),
                                      static_cast<uint32_t>(a.process), kTextSize);
    });
    std::memcpy(out, text.c_str(), text.size() + 1);
}

void updateLimits_FG_DEBUGOUTPIXEL(FgGwWrapperImpl& applet, int32_t process) {
    wrapper::ParameterInfoNode* target = applet.node(process, kDebugOutPixel);
    // Without the parameter node there is no limit to update, and no point is looked up.
    if (!target) return;
    const DebugPoint point = selectedPoint(applet, process);
    if (point.entry.type != kTypeInjectMonitor) {
        // A point without a monitor has no pixel value to report, so the maximum becomes 0.
        target->uint32Limits.max = 0;
        return;
    }
    const DesignParameter pixel = pointParameter(applet, process, point, "_PixelValue");
    // An unresolved pixel parameter, or a host not ready to give parameter info, leaves the
    // maximum as it was.
    if (!pixel.resolved()) return;
    if (!applet.hostReady(wrapper::HostFunctionTable::Fg_getParameterInfo))
        return;
    // Searches the host's whole forest from its top-level list at depth 0, by the resolved pixel
    // parameter's id.
    const wrapper::ParameterInfoNode* hostNode = findInfoNodeById(applet.hostGetParameterInfo(), pixel.id, 0);
    // Only a 32-bit integer node has a 32-bit maximum to take over.
    if (!hostNode || (hostNode->type != wrapper::NodeTypeInt32 && hostNode->type != wrapper::NodeTypeSignedInt32))
        return;
    target->uint32Limits.max = hostNode->uint32Limits.max;
}

}  // namespace korv::applet
