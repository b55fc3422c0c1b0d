#pragma once
// The access and limits of the tree's nodes that a set changed, each with what it showed
// before: a set that fails leaves the tree as it was, whatever its routine switched on the
// way (a mode that sets the access of other nodes, a nested set whose limit updaters ran).
// Every node a routine reaches passes here first, so no routine keeps its own undo for it.
#include <cstddef>
#include <cstring>
#include <vector>

#include "ParameterInfoNode.h"

namespace korv::applet {

// The part of a node a setter changes and that can be put back as it was: its access and,
// for the kinds without owned texts or arrays, its limits.
inline bool limitsAreValues(uint32_t type) {
    return type != wrapper::NodeTypeCategory && type != wrapper::NodeTypeEnum && type != wrapper::NodeTypeString;
}

// That part of one node, taken now and put back later.
struct ShownNode {
    static ShownNode of(wrapper::ParameterInfoNode* node) noexcept {
        ShownNode shown;
        shown.node = node;
        shown.access = node->access;
        std::memcpy(shown.part, node->typePart, sizeof shown.part);
        return shown;
    }
    void putBack() const noexcept {
        node->access = access;
        if (limitsAreValues(node->type)) std::memcpy(node->typePart, part, sizeof part);
    }

    wrapper::ParameterInfoNode* node;
    uint32_t access;
    unsigned char part[sizeof(wrapper::ParameterInfoNode{}.typePart)];
};

class NodeJournal {
public:
    // Enough for the nodes of any set; a set that reaches more makes the list grow once.
    NodeJournal() { kept.reserve(64); }
    NodeJournal(const NodeJournal&) = delete;
    NodeJournal& operator=(const NodeJournal&) = delete;

    // Before a node is handed out while a set runs: what it shows now, once per set.
    void note(wrapper::ParameterInfoNode* node) {
        if (depth == 0 || node == nullptr) return;
        for (size_t i = setStart; i < kept.size(); ++i)
            if (kept[i].node == node) return;
        kept.push_back(ShownNode::of(node));
    }

    // One set, nested sets included. Unless kept, its nodes go back as it ends; kept, they
    // stay in the journal for the set around it, which may still fail.
    class Scope {
    public:
        explicit Scope(NodeJournal& j) noexcept : journal(j), start(j.kept.size()), outerStart(j.setStart) {
            ++journal.depth;
            journal.setStart = start;
        }
        ~Scope() {
            if (!kept) journal.rollBack(start);
            journal.setStart = outerStart;
            if (--journal.depth == 0) journal.kept.clear();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        void keep() noexcept { kept = true; }

    private:
        NodeJournal& journal;
        size_t start;
        size_t outerStart;
        bool kept = false;
    };

private:
    // Newest first, so that a node noted twice ends as the first note saw it.
    void rollBack(size_t start) noexcept {
        while (kept.size() > start) {
            kept.back().putBack();
            kept.pop_back();
        }
    }

    std::vector<ShownNode> kept;
    size_t setStart = 0;  // where the notes of the innermost set begin
    int depth = 0;
};

}  // namespace korv::applet
