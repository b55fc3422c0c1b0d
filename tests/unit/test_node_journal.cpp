// The nodes a set changed go back when it fails: nested sets that succeed stay undoable
// by the set around them, a nested set that fails puts back only its own, and a node
// noted twice ends as it was before the first note. What a set changes once it can no
// longer fail is noted only where a set around it still can.
#include <gtest/gtest.h>

#include <cstdint>

#include "../../applets/common/NodeJournal.h"  // header only

namespace korv::applet {
namespace {

using wrapper::ParameterInfoNode;

ParameterInfoNode integerNode(uint32_t access, uint32_t max) {
    ParameterInfoNode n{};
    n.type = wrapper::NodeTypeInt32;
    n.access = access;
    n.uint32Limits.max = max;
    return n;
}

TEST(NodeJournal, AFailedSetPutsBackEveryNodeItChanged) {
    NodeJournal journal;
    ParameterInfoNode a = integerNode(7, 100), b = integerNode(7, 200);
    {
        NodeJournal::Scope set(journal);
        journal.note(&a);
        a.access = 1;
        journal.note(&a);  // the same node again: the first note holds
        a.uint32Limits.max = 50;
        journal.note(&b);
        b.uint32Limits.max = 10;
    }
    EXPECT_EQ(a.access, 7u);
    EXPECT_EQ(a.uint32Limits.max, 100u);
    EXPECT_EQ(b.uint32Limits.max, 200u);
}

TEST(NodeJournal, AKeptSetLeavesItsNodesAndNothingIsNotedOutsideASet) {
    NodeJournal journal;
    ParameterInfoNode a = integerNode(7, 100);
    journal.note(&a);  // no set runs
    a.access = 3;
    {
        NodeJournal::Scope set(journal);
        journal.note(&a);
        a.access = 1;
        set.keep();
    }
    EXPECT_EQ(a.access, 1u);
    // The next set starts with nothing to put back.
    {
        NodeJournal::Scope set(journal);
    }
    EXPECT_EQ(a.access, 1u);
}

TEST(NodeJournal, NestedSets) {
    struct Case {
        const char* what;
        bool innerKept;
        bool outerKept;
        uint32_t access;  // of the node both change, after the outer set
        uint32_t max;     // of the node only the inner one changes
    };
    const Case cases[] = {
        {"both kept", true, true, 3, 5},
        {"the inner set fails, the outer is kept", false, true, 1, 100},
        {"the inner set is kept, the outer fails", true, false, 7, 100},
        {"both fail", false, false, 7, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NodeJournal journal;
        ParameterInfoNode shared = integerNode(7, 0), inner = integerNode(7, 100);
        {
            NodeJournal::Scope outer(journal);
            journal.note(&shared);
            shared.access = 1;
            {
                NodeJournal::Scope nested(journal);
                journal.note(&shared);
                shared.access = 3;
                journal.note(&inner);
                inner.uint32Limits.max = 5;
                if (c.innerKept) nested.keep();
            }
            if (c.outerKept) outer.keep();
        }
        EXPECT_EQ(shared.access, c.access);
        EXPECT_EQ(inner.uint32Limits.max, c.max);
    }
}

// Limit updaters run once their set has passed the point where it can fail.
TEST(NodeJournal, NodesChangedAfterTheSetCanNoLongerFail) {
    struct Case {
        const char* what;
        bool nested;        // the set runs inside another set
        bool outerKept;     // that set's fate
        uint32_t updated;   // the updater's node after everything
        uint32_t innerRun;  // the node of a set the updater runs, which fails
    };
    const Case cases[] = {
        // The caller's set: nothing can take the updater's change back, a failing set it
        // runs still puts back its own.
        {"the caller's set", false, true, 1, 100},
        {"nested, the set around it kept", true, true, 1, 100},
        // The set around it fails: the updater's change goes back with everything else.
        {"nested, the set around it fails", true, false, 7, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NodeJournal journal;
        ParameterInfoNode updated = integerNode(7, 0), innerRun = integerNode(7, 100);
        auto set = [&] {
            NodeJournal::Scope scope(journal);
            scope.keep();
            journal.note(&updated);
            updated.access = 1;
            {
                NodeJournal::Scope failing(journal);
                journal.note(&innerRun);
                innerRun.uint32Limits.max = 5;
            }
        };
        if (c.nested) {
            NodeJournal::Scope outer(journal);
            set();
            if (c.outerKept) outer.keep();
        } else {
            set();
        }
        EXPECT_EQ(updated.access, c.updated);
        EXPECT_EQ(innerRun.uint32Limits.max, c.innerRun);
        // Nothing is left for a set to come.
        {
            NodeJournal::Scope next(journal);
        }
        EXPECT_EQ(updated.access, c.updated);
    }
}

// An enumeration's part points at lists the node owns: only its access goes back.
TEST(NodeJournal, AnEnumerationGetsBackItsAccessOnly) {
    NodeJournal journal;
    ParameterInfoNode e{};
    e.type = wrapper::NodeTypeEnum;
    e.access = 7;
    e.enumeration.entryCount = 3;
    {
        NodeJournal::Scope set(journal);
        journal.note(&e);
        e.access = 1;
        e.enumeration.entryCount = 2;
    }
    EXPECT_EQ(e.access, 7u);
    EXPECT_EQ(e.enumeration.entryCount, 2);
}

}  // namespace
}  // namespace korv::applet
