// The parameter information of an applet: the fixed tree of every port from the
// definition's rows, then the optional direct-access categories.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "DesignRuntime.h"
#include "FgGwWrapperImpl.h"

namespace korv::applet {

using wrapper::ParameterInfoNode;
using wrapper::ParameterInfoTree;

namespace {
// Direct register ids are the register number plus this base, so register 7 gets id 1000007 and
// stays clear of the definition's own ids.
constexpr int32_t kDirectRegisterBase = 1000000;
// Each value in gwParameterIds minus this base is the id searched for in the host's tree, so value
// 2000042 looks for host id 42, while the copied leaf keeps 2000042 itself.
constexpr int32_t kDirectDesignBase = 2000000;

// Category keys are full paths: name "Gain" under path "Sensor" gives "Sensor/Gain", and a null or
// empty path gives just the name, so a later row can find its parent by its own `path`.
std::string joinPath(const char* path, const char* name) {
    return path && *path ? std::string(path) + "/" + name : std::string(name);
}
}  // namespace

// On each port the definition's tree is added first, then the register category, then the GW
// category; indexNodes runs once, after every port has filled parameterInfoNodes.
void FgGwWrapperImpl::buildParameterInfo() {
    for (int32_t port = 0; port < definition.portCount; ++port) {
        buildFixedTree(port);
        buildDirectRegisterAccess(port);
        buildDirectGwAccess(port);
    }
    indexNodes();
}

void FgGwWrapperImpl::buildFixedTree(int32_t port) {
    ParameterInfoTree& tree = *getParameterInfoTree();
    // A fresh map for each port means rows attach only to this port's categories; a category must
    // come before any row beneath it, because an unknown path makes the row be skipped.
    std::map<std::string, ParameterInfoNode*> categories;
    for (const TreeRow& row : definition.tree) {
        ParameterInfoNode* parent = nullptr;
        if (row.path && *row.path) {
            auto it = categories.find(row.path);
            if (it == categories.end()) continue;  // the definition test keeps this from happening
            parent = it->second;
        }
        if (row.kind == TreeNodeKind::Category) {
            // Categories only serve as parents of later rows; `continue` keeps them out of
            // parameterInfoNodes.
            categories[joinPath(row.path, row.displayName)] = tree.addCategory(port, parent, row.displayName);
            continue;
        }
        ParameterInfoNode* node = nullptr;
        switch (row.kind) {
        case TreeNodeKind::Int32:
            // The row's integer limits are cast to the node's unsigned 32-bit range.
            node = tree.addInt32(parent, row.displayName, row.parameterName, static_cast<uint32_t>(row.imin),
                                 static_cast<uint32_t>(row.imax), static_cast<uint32_t>(row.iinc), row.access, row.level,
                                 row.exposed, row.unit, row.id, port);
            break;
        case TreeNodeKind::SignedInt32:
            node = tree.addSignedInt32(parent, row.displayName, row.parameterName, static_cast<int32_t>(row.imin),
                                       static_cast<int32_t>(row.imax), static_cast<int32_t>(row.iinc), row.access,
                                       row.level, row.exposed, row.unit, row.id, port);
            break;
        case TreeNodeKind::UInt64:
            node = tree.addUInt64(parent, row.displayName, row.parameterName, row.imin, row.imax, row.iinc, row.access,
                                  row.level, row.exposed, row.unit, row.id, port);
            break;
        case TreeNodeKind::Int64:
            // The host's field node: minimum, maximum and increment as 64-bit words.
            node = tree.addField(parent, row.displayName, row.parameterName, row.imin, row.imax, row.iinc, row.access,
                                 row.level, row.exposed, row.unit, row.id, port);
            break;
        case TreeNodeKind::Double:
            node = tree.addDouble(parent, row.displayName, row.parameterName, row.dmin, row.dmax, row.dinc, row.access,
                                  row.level, row.exposed, row.unit, row.id, port);
            break;
        case TreeNodeKind::String:
            node = tree.addString(parent, row.displayName, row.parameterName, row.filter, row.access, row.level,
                                  row.exposed, row.unit, row.id, port);
            break;
        case TreeNodeKind::Enum: {
            // Port 1 may have its own entry list; other ports, and rows without one, use
            // `entries`, and no list at all gives an enum of zero entries with no setEnumEntries
            // call.
            const EntryList* list = port == 1 && row.entriesPort1 ? row.entriesPort1 : row.entries;
            const int32_t count = list ? static_cast<int32_t>(list->entries.size()) : 0;
            node = tree.addEnum(parent, row.displayName, row.parameterName, count, row.access, row.level, row.exposed,
                                row.unit, row.id, port);
            if (node && list) tree.setEnumEntries(node, list->entries.data(), count);
            break;
        }
        case TreeNodeKind::Int32Array:
            node = tree.addInt32Array(parent, row.displayName, row.parameterName, row.elementCount,
                                      static_cast<int32_t>(row.imin), static_cast<int32_t>(row.imax),
                                      static_cast<int32_t>(row.iinc), row.access, row.level, row.exposed, row.unit,
                                      row.id, port);
            break;
        case TreeNodeKind::DoubleArray:
            node = tree.addDoubleArray(parent, row.displayName, row.parameterName, row.elementCount, row.dmin, row.dmax,
                                       row.dinc, row.access, row.level, row.exposed, row.unit, row.id, port);
            break;
        case TreeNodeKind::Category:
            break;
        }
        // Only value nodes are registered, by port and SDK id; a later row with the same id on a
        // port replaces the earlier node.
        if (node) parameterInfoNodes[port][row.id] = node;
    }
}

void FgGwWrapperImpl::buildDirectRegisterAccess(int32_t port) {
    // When this is off, or the category cannot be made, the port gets no register nodes at all.
    if (!directRegisterAccess) return;
    ParameterInfoTree& tree = *getParameterInfoTree();
    ParameterInfoNode* category = tree.addCategory(port, nullptr, "Direct Register Access");
    if (!category) return;
    const DesignHandle hap = getHapHandle();
    const int32_t count = bitrun_registerCount(hap);
    // Register numbers run from 1 to `count` inclusive, and one without a name is skipped; the id
    // comes from looking the name up, not from `i`.
    for (int32_t i = 1; i <= count; ++i) {
        const char* name = bitrun_registerName(hap, i);
        if (!name) continue;
        const uint32_t reg = bitrun_registerId(hap, name);
        const int32_t width = bitrun_registerWidth(hap, reg);
        // A writable register gets access 7, any other register access 1.
        const uint32_t access = bitrun_registerWritable(hap, reg) ? 7u : 1u;
        // A register "CTRL" of 12 bits appears as "CTRL (12)" with parameter name "DRA_CTRL".
        const std::string display = std::string(name) + " (" + std::to_string(width) + ")";
        const std::string parameter = std::string("DRA_") + name;
        const int32_t id = static_cast<int32_t>(reg) + kDirectRegisterBase;
        ParameterInfoNode* node = nullptr;
        if (width <= 32) {
            // Width 12 gives (1 << 12) - 1 = 4095; width 32 is handled apart because shifting a
            // 32-bit 1 by 32 is undefined, and a width of zero or less gives 0.
            const uint32_t max = width <= 0 ? 0u : width == 32 ? 0xffffffffu : (1u << width) - 1u;
            node = tree.addInt32(category, display.c_str(), parameter.c_str(), 0, max, 1, access, 1, 1, nullptr, id,
                                 port);
        } else {
            // Registers of 64 bits and more: the all-ones mask of at most 64 bits.
            const uint64_t max = width >= 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1u;
            node = tree.addUInt64(category, display.c_str(), parameter.c_str(), 0, max, 1, access, 1, 1, nullptr, id,
                                  port);
        }
        if (node) parameterInfoNodes[port][id] = node;
    }
}

void FgGwWrapperImpl::buildDirectGwAccess(int32_t port) {
    // Each entry of gwParameterIds yields at most one copied leaf per port.
    if (gwParameterIds.empty()) return;
    ParameterInfoTree& tree = *getParameterInfoTree();
    ParameterInfoNode* category = tree.addCategory(port, nullptr, "Direct GW Access");
    const bool hostHasTree =
        hostReady(wrapper::HostFunctionTable::Fg_getParameterInfo);
    const ParameterInfoNode* root = hostHasTree ? hostGetParameterInfo() : nullptr;
    // Without a host tree, the "Direct GW Access" category added above is left empty.
    if (!category || !root) return;
    // Shared by every id on this port, so a host category on the path of several matches is copied
    // once and its later leaves reuse the copy.
    std::map<const ParameterInfoNode*, ParameterInfoNode*> copies;
    for (const auto& [key, value] : gwParameterIds) {
        const int32_t target = value - kDirectDesignBase;
        // Depth first with an explicit stack; each pushed node remembers its parent.
        std::vector<std::pair<const ParameterInfoNode*, const ParameterInfoNode*>> stack{{root, nullptr}};
        // Records the parent of each host category visited, for the walk back to the root once a
        // match is found.
        std::map<const ParameterInfoNode*, const ParameterInfoNode*> parentOf;
        const ParameterInfoNode* match = nullptr;
        const ParameterInfoNode* matchParent = nullptr;
        // The search ends at the first match; sub-categories are pushed in child order and popped
        // last first.
        while (!stack.empty() && !match) {
            auto [c, cParent] = stack.back();
            stack.pop_back();
            // A root that is not a category finds nothing.
            if (c->type != wrapper::NodeTypeCategory) continue;
            parentOf[c] = cParent;
            for (int32_t i = 0; i < c->category.childCount; ++i) {
                const ParameterInfoNode* child = c->category.children[i];
                if (!child) continue;
                if (child->type == wrapper::NodeTypeCategory) {
                    stack.push_back({child, c});
                } else if (child->id == target) {
                    match = child;
                    matchParent = c;
                    break;
                }
            }
            // A category's `older` link is pushed with c's own parent, so it is searched as a
            // sibling of c.
            if (!match && c->older && c->older->type == wrapper::NodeTypeCategory) stack.push_back({c->older, cParent});
        }
        if (!match) continue;
        // Only these seven value types are copied; any other type, arrays among them, is skipped.
        switch (match->type) {
        case wrapper::NodeTypeInt32: case wrapper::NodeTypeSignedInt32: case wrapper::NodeTypeUInt64:
        case wrapper::NodeTypeField: case wrapper::NodeTypeDouble: case wrapper::NodeTypeEnum:
        case wrapper::NodeTypeString:
            break;
        default:
            continue;
        }
        std::vector<const ParameterInfoNode*> path;
        // Climbs from the match's category to the root, so `path` ends with the root; it is
        // reversed below so that copies are made from the root down, the root included as a
        // sub-category of "Direct GW Access".
        for (const ParameterInfoNode* h = matchParent; h; h = parentOf.count(h) ? parentOf[h] : nullptr) path.push_back(h);
        ParameterInfoNode* cur = category;
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            auto found = copies.find(*it);
            if (found != copies.end()) {
                cur = found->second;
                continue;
            }
            ParameterInfoNode* copy = tree.addCategory(port, cur, (*it)->displayName ? (*it)->displayName : "");
            // If a copy cannot be made, the levels beneath it are not made either, and the leaf
            // goes under the deepest copy so far.
            if (!copy) break;
            tree.setParameterName(copy, (*it)->parameterName);
            copies[*it] = copy;
            cur = copy;
        }
        // A missing parameter or display name becomes the empty string, so the name is just
        // "DGWA_" then.
        const std::string name = std::string("DGWA_") + (match->parameterName ? match->parameterName : "");
        const char* display = match->displayName ? match->displayName : "";
        ParameterInfoNode* leaf = nullptr;
        switch (match->type) {
        // Each leaf keeps the host node's limits, access, level, exposure and unit, but takes
        // `value` as its id, not the host's id.
        case wrapper::NodeTypeInt32:
            leaf = tree.addInt32(cur, display, name.c_str(), match->uint32Limits.min, match->uint32Limits.max,
                                 match->uint32Limits.inc, match->access, match->level, match->exposed, match->unit,
                                 value, port);
            break;
        case wrapper::NodeTypeSignedInt32:
            leaf = tree.addSignedInt32(cur, display, name.c_str(), match->int32Limits.min, match->int32Limits.max,
                                       match->int32Limits.inc, match->access, match->level, match->exposed,
                                       match->unit, value, port);
            break;
        case wrapper::NodeTypeUInt64:
            leaf = tree.addUInt64(cur, display, name.c_str(), match->uint64Limits.min, match->uint64Limits.max,
                                  match->uint64Limits.inc, match->access, match->level, match->exposed, match->unit,
                                  value, port);
            break;
        case wrapper::NodeTypeField:
            // Field words 0, 1 and 2 go in as minimum, maximum and increment, the same order the
            // definition's Int64 rows use.
            leaf = tree.addField(cur, display, name.c_str(), match->field.fieldWords[0], match->field.fieldWords[1],
                                 match->field.fieldWords[2], match->access, match->level, match->exposed, match->unit,
                                 value, port);
            break;
        case wrapper::NodeTypeDouble:
            leaf = tree.addDouble(cur, display, name.c_str(), match->doubleLimits.min, match->doubleLimits.max,
                                  match->doubleLimits.inc, match->access, match->level, match->exposed, match->unit,
                                  value, port);
            break;
        case wrapper::NodeTypeEnum:
            leaf = tree.addEnum(cur, display, name.c_str(), match->enumeration.entryCount, match->access, match->level,
                                match->exposed, match->unit, value, port);
            // Entries are copied one at a time from the host's name, value and symbol arrays, and
            // not at all when addEnum failed.
            for (int32_t i = 0; leaf && i < match->enumeration.entryCount; ++i)
                tree.setEnumEntry(leaf, i, match->enumeration.entryNames[i], match->enumeration.entryValues[i],
                                  match->enumeration.entrySymbols[i]);
            break;
        case wrapper::NodeTypeString:
            leaf = tree.addString(cur, display, name.c_str(), match->string.filter, match->access, match->level,
                                  match->exposed, match->unit, value, port);
            break;
        default:
            break;
        }
        // Registered under `value`, the same key that the copied leaf carries as its id.
        if (leaf) parameterInfoNodes[port][value] = leaf;
    }
}

}  // namespace korv::applet
