/*
 * Keeps one simulated board's copy of a loaded design. loadDesign pulls parameters and registers
 * from the design runtime under the board's mutex. It sorts the parameters by id, builds an
 * id-to-position index and a name-to-id map, counts the processes that have a frame buffer, then
 * rebuilds the parameter tree. setFromText and valueText convert typed values to and from text.
 */
#include "SimBoard.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "AccessLog.h"

namespace korv::sim {

namespace {

// Accepts only a string that is one number from start to end: "", "12x", "+1", "-1" for an
// unsigned type and out-of-range values all give false.
template <typename T>
bool parseWhole(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The host's own description of the design: one category per process (or "Board" for
// names outside a process), one sub-category per functional block, one node per
// parameter under its remaining name.
void buildForest(SimBoard& board) {
    using korv::wrapper::ParameterInfoNode;
    board.forest = std::make_unique<korv::wrapper::ParameterInfoTree>(1);
    auto& tree = *board.forest;
    std::map<std::string, ParameterInfoNode*> categories;
    // Each path gets one node, added on first use and then reused from categories, so all
    // parameters of one block share it.
    auto category = [&](const std::string& path, ParameterInfoNode* parent, const std::string& display) {
        auto it = categories.find(path);
        if (it != categories.end()) return it->second;
        ParameterInfoNode* node = tree.addCategory(0, parent, display.c_str());
        if (node) tree.setParameterName(node, path.c_str());
        categories[path] = node;
        return node;
    };
    for (const BoardParameter& p : board.parameters) {
        const int32_t id = p.id;
        std::string name = p.name;
        std::string top = "Board";
        std::string rest = name;
        // For "Device1_Process0_Buffer_Width" the '_' found from index 9 is at 16, so top is
        // "Process0" (taken from index 8, after "Device1_") and rest is "Buffer_Width".
        if (name.rfind("Device1_Process", 0) == 0) {
            size_t end = name.find('_', 9);
            top = name.substr(8, end == std::string::npos ? std::string::npos : end - 8);
            rest = end == std::string::npos ? name : name.substr(end + 1);
        }
        ParameterInfoNode* parent = category(top, nullptr, top);
        size_t cut = rest.find('_');
        std::string display = rest;
        // So "Buffer_Width" goes under "Process0/Buffer" as "Width"; with no '_' or only a
        // trailing one, the name sits directly under the top category.
        if (cut != std::string::npos && cut + 1 < rest.size()) {
            std::string block = rest.substr(0, cut);
            parent = category(top + "/" + block, parent, block);
            display = rest.substr(cut + 1);
        }
        // Any access value other than read-only or write-only counts as read-write.
        const uint32_t access = p.access == BitrunReadOnly ? 1u : p.access == BitrunWriteOnly ? 2u : 3u;
        const char* n = p.name.c_str();
        const char* d = display.c_str();
        switch (p.type) {
        case BitrunU32: tree.addInt32(parent, d, n, 0u, 0xffffffffu, 1u, access, 1, 1, nullptr, id, 0); break;
        case BitrunI32: tree.addSignedInt32(parent, d, n, INT32_MIN, INT32_MAX, 1, access, 1, 1, nullptr, id, 0); break;
        case BitrunU64: case BitrunI64:
            tree.addUInt64(parent, d, n, 0u, UINT64_MAX, 1u, access, 1, 1, nullptr, id, 0); break;
        case BitrunDouble: tree.addDouble(parent, d, n, -1e300, 1e300, 0.0, access, 1, 1, nullptr, id, 0); break;
        case BitrunText: tree.addString(parent, d, n, nullptr, access, 1, 1, nullptr, id, 0); break;
        case BitrunTable:
            tree.addInt32Array(parent, d, n, static_cast<int32_t>(p.table.size()), 0, INT32_MAX, 1, access, 1, 1,
                               nullptr, id, 0);
            break;
        }
    }
}

}  // namespace

SimBoard::SimBoard(uint32_t boardIndex) : index(boardIndex) {
    abi.magic = SimBoardMagic;
    abi.writeRegister = nullptr;  // set by the host, which logs register accesses
    abi.readRegister = nullptr;
}

void SimBoard::loadDesign(korv::DesignHandle design) {
    // Every container is emptied first so nothing of an earlier design remains; the host-owned
    // per-DMA maps are left as they are.
    std::lock_guard lock(mutex);
    parameters.clear();
    positionOfId.clear();
    ids.clear();
    registers.clear();
    designName = bitrun_sim_designName(design);
    const int32_t count = bitrun_sim_parameterCount(design);
    for (int32_t i = 0; i < count; ++i) {
        BitrunSimParameter record{};
        if (bitrun_sim_parameter(design, i, &record) != 0 || record.id < 0) continue;
        BoardParameter p;
        p.name = record.name;
        p.id = record.id;
        p.logName = accessLog().intern(p.name);
        p.type = static_cast<BitrunSimParamType>(record.type);
        p.access = static_cast<BitrunSimAccess>(record.access);
        // A table starts as tableSize zeros and its initial number is copied into every entry; an
        // initial text that does not fit the type leaves the zero or empty default.
        if (p.type == BitrunTable) p.table.assign(record.tableSize, 0);
        setFromText(p, record.initial);
        ids[p.name] = p.id;
        parameters.push_back(std::move(p));
    }
    // The design numbers its parameters 1, 2, ... in file order: a dense table by id.
    std::sort(parameters.begin(), parameters.end(),
              [](const BoardParameter& x, const BoardParameter& y) { return x.id < y.id; });
    // Ids 1, 2, 5 give positionOfId [-1, 0, 1, -1, -1, 2]; -1 marks an id without a parameter.
    for (size_t position = 0; position < parameters.size(); ++position) {
        const auto id = static_cast<size_t>(parameters[position].id);
        if (positionOfId.size() <= id) positionOfId.resize(id + 1, -1);
        positionOfId[id] = static_cast<int32_t>(position);
    }
    // An acquisition process has a frame buffer; a design process without one (a trigger
    // block) takes no DMA.
    auto hasBuffer = [&](uint32_t process) {
        const std::string prefix = "Device1_Process" + std::to_string(process) + "_Buffer_";
        // The first key not below the prefix starts with it exactly when any name does, so one
        // lookup replaces a scan.
        auto it = ids.lower_bound(std::string_view(prefix));
        return it != ids.end() && it->first.rfind(prefix, 0) == 0;
    };
    // Buffers for processes 1 and 2 but not 3 give 3; the count stops at 8.
    processes = 1;
    while (processes < 8 && hasBuffer(processes)) ++processes;
    const int32_t registerCount = bitrun_registerCount(design);
    for (int32_t i = 1; i <= registerCount; ++i) {
        BoardRegister r;
        r.name = bitrun_registerName(design, i);
        r.id = bitrun_registerId(design, r.name.c_str());
        r.width = bitrun_registerWidth(design, r.id);
        r.writable = bitrun_registerWritable(design, r.id) != 0;
        r.logName = accessLog().intern(r.name);
        registers[r.id] = r;
    }
    // Runs last because the tree is built from the sorted parameter list.
    buildForest(*this);
}

// Null or unknown names give null; the std::less<> comparator lets the map take the string_view
// directly.
BoardParameter* SimBoard::find(const char* name) {
    if (!name) return nullptr;
    auto it = ids.find(std::string_view(name));
    return it == ids.end() ? nullptr : find(it->second);
}


BoardRegister* SimBoard::findRegister(const std::string& name) {
    for (auto& [id, r] : registers)
        if (r.name == name) return &r;
    return nullptr;
}

std::string valueText(const BoardParameter& p, uint32_t tableIndex) {
    char buffer[64];
    switch (p.type) {
    case BitrunU32: case BitrunU64:
        return std::to_string(p.integer);
    case BitrunI32:
        // An I32 of -5 is kept as 4294967291 in integer; this cast gives "-5" back.
        return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(p.integer)));
    case BitrunI64:
        return std::to_string(static_cast<int64_t>(p.integer));
    case BitrunDouble: {
        // Seventeen significant digits let the text parse back to the same double.
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, p.real, std::chars_format::general, 17);
        return ec == std::errc() ? std::string(buffer, ptr) : std::string();
    }
    case BitrunText:
        return p.text;
    case BitrunTable:
        return tableIndex < p.table.size() ? std::to_string(p.table[tableIndex]) : std::string();
    }
    return {};
}

// On false the parameter is unchanged, as each case parses into a local first.
bool setFromText(BoardParameter& p, const std::string& text) {
    switch (p.type) {
    case BitrunU32: { uint32_t v; if (!parseWhole(text, v)) return false; p.integer = v; return true; }
    case BitrunI32: { int32_t v; if (!parseWhole(text, v)) return false; p.integer = static_cast<uint32_t>(v); return true; }
    case BitrunU64: { uint64_t v; if (!parseWhole(text, v)) return false; p.integer = v; return true; }
    case BitrunI64: { int64_t v; if (!parseWhole(text, v)) return false; p.integer = static_cast<uint64_t>(v); return true; }
    case BitrunDouble: { double v; if (!parseWhole(text, v)) return false; p.real = v; return true; }
    case BitrunText:
        if (text.size() > BitrunMaxTextLength) return false;
        p.text = text;
        return true;
    // One number fills the whole table; its length stays as it was.
    case BitrunTable: { uint32_t v; if (!parseWhole(text, v)) return false; std::fill(p.table.begin(), p.table.end(), v); return true; }
    }
    return false;
}

}  // namespace korv::sim
