#pragma once
// What the caller can see of an applet object, as lines to compare: every readable
// parameter of every port, what each node publishes of its limits and access, and every
// design value of its board (a table by a few of its entries).
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DesignFile.h"
#include "NodeValues.h"

namespace korv::test {

struct ObjectPicture {
    std::vector<std::string> lines;

    // Where `now` differs from this picture, one line each ("line -> now's line").
    std::vector<std::string> differencesTo(const ObjectPicture& now) const {
        if (lines.size() != now.lines.size()) return {"the pictures differ in size"};
        std::vector<std::string> out;
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] != now.lines[i]) out.push_back(lines[i] + " -> " + now.lines[i]);
        return out;
    }
};

// Every writable design value of a board that is no table, by name, in the design's order.
inline std::vector<std::pair<std::string, std::string>> writableDesignValues(uint32_t board,
                                                                            const DesignFile& design) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const DesignParameter& d : design.parameters)
        if (!d.isTable() && d.access == "rw") values.emplace_back(d.name, host().designValue(board, d.name));
    return values;
}

// The limits and access a node publishes.
inline std::string nodeLimits(const ParameterInfoNode& n) {
    std::ostringstream out;
    out.precision(17);
    out << "access " << n.access;
    switch (n.type) {
    case wrapper::NodeTypeInt32: out << " " << n.uint32Limits.min << ".." << n.uint32Limits.max; break;
    case wrapper::NodeTypeSignedInt32: out << " " << n.int32Limits.min << ".." << n.int32Limits.max; break;
    case wrapper::NodeTypeUInt64: out << " " << n.uint64Limits.min << ".." << n.uint64Limits.max; break;
    case wrapper::NodeTypeDouble: out << " " << n.doubleLimits.min << ".." << n.doubleLimits.max; break;
    default: break;
    }
    return out.str();
}

// The access and limits every node of every port shows, as the node holds them: nothing
// is asked of the applet and nothing is formatted, so it can be taken around every set.
struct TreeShot {
    struct Node {
        const ParameterInfoNode* live;  // the node itself
        uint32_t port;
        ParameterInfoNode shown;        // a copy of it as it was
    };
    std::vector<Node> nodes;
};

inline TreeShot treeOf(Fg_Struct* fg, const std::vector<uint32_t>& ports) {
    TreeShot shot;
    for (uint32_t port : ports)
        walkForest(host().Fg_getParameterInfo(fg, static_cast<int32_t>(port)),
                   [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
                       if (n.type != wrapper::NodeTypeCategory && n.parameterName) shot.nodes.push_back({&n, port, n});
                   });
    return shot;
}

// Whether two states of a node differ in what nodeLimits tells.
inline bool limitsDiffer(const ParameterInfoNode& a, const ParameterInfoNode& b) {
    if (a.access != b.access || a.type != b.type) return true;
    switch (a.type) {
    case wrapper::NodeTypeInt32: case wrapper::NodeTypeSignedInt32: case wrapper::NodeTypeUInt64:
    case wrapper::NodeTypeDouble:
        return std::memcmp(a.typePart, b.typePart, sizeof a.typePart) != 0;
    default:
        return false;
    }
}

// Where the tree `now` differs from `before`, one line each. Both are shots of one object.
inline std::vector<std::string> treeChanges(const TreeShot& before, const TreeShot& now) {
    if (before.nodes.size() != now.nodes.size()) return {"the trees differ in size"};
    std::vector<std::string> out;
    for (size_t i = 0; i < before.nodes.size(); ++i) {
        const TreeShot::Node& was = before.nodes[i];
        const TreeShot::Node& is = now.nodes[i];
        if (was.live != is.live) return {"the trees hold other nodes"};
        if (limitsDiffer(was.shown, is.shown))
            out.push_back(std::string(is.live->parameterName) + "@" + std::to_string(is.port) + " " +
                          nodeLimits(was.shown) + " -> " + nodeLimits(is.shown));
    }
    return out;
}

// Every readable parameter of every port; with `limits`, each node's limits and access too.
inline ObjectPicture valuesOf(Fg_Struct* fg, const std::vector<uint32_t>& ports, bool limits = false) {
    ObjectPicture p;
    for (uint32_t port : ports) {
        walkForest(host().Fg_getParameterInfo(fg, static_cast<int32_t>(port)),
                   [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
                       if (n.type == wrapper::NodeTypeCategory || !n.parameterName) return;
                       std::string line = std::string(n.parameterName) + "@" + std::to_string(port);
                       if (limits) line += " " + nodeLimits(n);
                       if (n.type != wrapper::NodeTypeField && n.type != wrapper::NodeTypeDoubleArray) {
                           NodeValue v;
                           if (n.type == wrapper::NodeTypeInt32Array && n.int32Array.elementCount > 0)
                               v.index = static_cast<uint32_t>(n.int32Array.elementCount - 1);
                           line += getNodeValue(fg, n, port, v) ? " = " + v.shown() : " refused";
                       }
                       p.lines.push_back(line);
                   });
    }
    return p;
}

// All of it: values, limits and access, and every design value of the board.
inline ObjectPicture pictureOf(Fg_Struct* fg, uint32_t board, const std::vector<uint32_t>& ports,
                               const DesignFile& design) {
    ObjectPicture p = valuesOf(fg, ports, true);
    for (const DesignParameter& d : design.parameters) {
        if (!d.isTable()) {
            p.lines.push_back(d.name + " = " + host().designValue(board, d.name));
            continue;
        }
        const uint32_t size = static_cast<uint32_t>(std::stoul(d.type.substr(6)));
        for (uint32_t i : {0u, 1u, size / 2, size - 1})
            p.lines.push_back(d.name + "[" + std::to_string(i) + "] = " + host().designValue(board, d.name, i));
    }
    return p;
}

}  // namespace korv::test
