#include "DesignJournal.h"

#include <cstring>

#include "FieldParameter.h"
#include "ValueTypes.h"

namespace korv::applet {

using wrapper::FieldParameterElement;
using wrapper::FieldParameterRange;

namespace {

// Design texts are bounded (4095 characters).
constexpr size_t kTextBytes = 4096;

size_t elementBytes(uint32_t valueType) { return valueType >= TypeInt64 && valueType <= TypeDouble ? 8 : 4; }

}  // namespace

void DesignJournal::start() {
    entries.clear();
    noted.clear();
    on = true;
}

void DesignJournal::stop() {
    on = false;
    entries.clear();
    noted.clear();
}

void DesignJournal::note(const HostDesignAccess& host, int32_t id, uint32_t dma, int32_t type, const void* value) {
    if (!on || !host.get || !value) return;
    Entry entry;
    entry.id = id;
    entry.dma = dma;
    entry.type = type;
    int64_t key = -1;
    switch (type) {
    case TypeInt32: case TypeUInt32: case TypeInt64: case TypeUInt64: case TypeDouble:
        entry.bytes.assign(8, 0);
        break;
    case TypeText:
        entry.bytes.assign(kTextBytes, 0);
        break;
    case TypeFieldElement: {
        FieldParameterElement element;
        std::memcpy(&element, value, sizeof element);
        key = element.index;
        const FieldParameterElement asked{0, element.index};
        entry.bytes.resize(sizeof asked);
        std::memcpy(entry.bytes.data(), &asked, sizeof asked);
        break;
    }
    case TypeFieldRange: {
        // Each run is kept as it stood: newest first, runs that overlap come back right.
        FieldParameterRange range;
        std::memcpy(&range, value, sizeof range);
        entry.valueType = range.valueType;
        entry.firstIndex = range.firstIndex;
        entry.count = range.count;
        entry.bytes.assign(size_t{range.count} * elementBytes(range.valueType), 0);
        FieldParameterRange asked{range.valueType, range.firstIndex, range.count, entry.bytes.data()};
        if (host.get(host.handle, id, &asked, dma, type) == 0) entries.push_back(std::move(entry));
        return;
    }
    default:
        return;
    }
    if (!noted.emplace(id, dma, key).second) return;
    if (host.get(host.handle, id, entry.bytes.data(), dma, type) != 0) return;
    if (type == TypeText) entry.bytes.resize(strnlen(reinterpret_cast<const char*>(entry.bytes.data()), kTextBytes - 1) + 1);
    entries.push_back(std::move(entry));
}

void DesignJournal::writeBack(const HostDesignAccess& host) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Entry& e = *it;
        if (!host.set) break;
        if (e.type == TypeFieldRange) {
            FieldParameterRange range{e.valueType, e.firstIndex, e.count, e.bytes.data()};
            host.set(host.handle, e.id, &range, e.dma, e.type);
        } else {
            host.set(host.handle, e.id, e.bytes.data(), e.dma, e.type);
        }
    }
    entries.clear();
    noted.clear();
}

}  // namespace korv::applet
