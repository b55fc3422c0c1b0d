#pragma once
// The access and limits of the tree's nodes that a set changed, each with what it showed
// before: a set that fails leaves the tree as it was, whatever its routine switched on the
// way (a mode that sets the access of other nodes, a nested set whose limit updaters ran).
// Every node a routine reaches passes here first, so no routine keeps its own undo for it.
#include <cstddef>
#include <cstring>
#include <vector>

#include "ParameterInfoNode.h"
#include "platform/FastPath.h"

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

    // Before a node is handed out while a set runs: what it shows now, once per set. Most
    // nodes are handed out when nothing needs a note (a limit updater after the set has
    // passed the point where it can fail, a get): that way stays a test.
    void note(wrapper::ParameterInfoNode* node) {
        if (noting) [[unlikely]] noteNow(node);
    }

    // One set, nested sets included. Unless kept, its nodes go back as it ends; kept, they
    // stay in the journal for the set around it, which may still fail. A set with none
    // around it that may fail (the caller's, or one that a set past its point of failure
    // runs) needs nothing kept: once it can no longer fail, the journal is empty and the
    // nodes its limit updaters change get no note.
    class Scope {
    public:
        explicit Scope(NodeJournal& j) noexcept
            : journal(j), start(j.kept.size()), outerStart(j.setStart), outerNoting(j.noting) {
            journal.setStart = start;
            journal.noting = true;
        }
        ~Scope() {
            if (!kept) journal.rollBack(start);
            journal.setStart = outerStart;
            journal.noting = outerNoting;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // The set can no longer fail.
        void keep() noexcept {
            kept = true;
            if (!outerNoting) {
                journal.noting = false;
                journal.kept.clear();
            }
        }

    private:
        NodeJournal& journal;
        size_t start;
        size_t outerStart;
        bool outerNoting;
        bool kept = false;
    };

private:
    KORV_NEVER_INLINE void noteNow(wrapper::ParameterInfoNode* node) {
        if (node == nullptr) return;
        for (size_t i = setStart; i < kept.size(); ++i)
            if (kept[i].node == node) return;
        kept.push_back(ShownNode::of(node));
    }
    // Newest first, so that a node noted twice ends as the first note saw it.
    void rollBack(size_t start) noexcept {
        while (kept.size() > start) {
            kept.back().putBack();
            kept.pop_back();
        }
    }

    // Empty whenever no set runs that may still fail.
    std::vector<ShownNode> kept;
    size_t setStart = 0;  // where the notes of the innermost set begin
    bool noting = false;  // a set runs that may still fail
};

}  // namespace korv::applet
