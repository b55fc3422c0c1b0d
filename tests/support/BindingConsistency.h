#pragma once
// Checks that an applet's binding rows agree with its other tables: every parameter is
// bound as its access says, every dependent limit has its updater, and an enumeration
// accepts exactly the entry list its tree node offers. For the table tests of each
// applet (the bindings are the applet's rows, whoever wrote them).
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <span>

#include "AppletDefinition.h"
#include "ParameterBinding.h"

namespace korv::test {

struct BindingTables {
    std::span<const applet::SdkParameter> parameters;
    std::initializer_list<std::span<const applet::ParameterBinding>> bindings;
    std::initializer_list<std::span<const applet::LimitUpdater>> updaters;
    std::span<const applet::TreeRow> tree;
};

// Ids the dispatch answers itself (the process count and the description query).
inline bool answeredByTheDispatch(const applet::SdkParameter& p) {
    return p.access == applet::Access::Host || p.id == 3070 || p.id == 24114;
}

inline std::map<int32_t, const applet::ParameterBinding*> boundRows(const BindingTables& t) {
    std::map<int32_t, const applet::ParameterBinding*> rows;
    for (auto group : t.bindings)
        for (const applet::ParameterBinding& b : group)
            EXPECT_TRUE(rows.emplace(b.id, &b).second) << "bound twice: " << b.id;
    return rows;
}

inline void expectBoundAsTheAccessSays(const BindingTables& t) {
    const auto bound = boundRows(t);
    std::set<int32_t> registered;
    for (const applet::SdkParameter& p : t.parameters) {
        registered.insert(p.id);
        if (answeredByTheDispatch(p)) {
            EXPECT_EQ(bound.count(p.id), 0u) << p.name << " is answered by the dispatch";
            continue;
        }
        auto it = bound.find(p.id);
        ASSERT_NE(it, bound.end()) << p.name << " has no binding";
        EXPECT_NE(it->second->get, nullptr) << p.name;
        EXPECT_EQ(it->second->apply != nullptr, p.access == applet::Access::ReadWrite) << p.name;
    }
    for (const auto& [id, b] : bound) EXPECT_EQ(registered.count(id), 1u) << "binding of unregistered id " << id;
}

inline void expectUpdatersForEveryDependentLimit(const BindingTables& t) {
    std::set<int32_t> known;
    for (auto group : t.updaters)
        for (const applet::LimitUpdater& u : group)
            EXPECT_TRUE(known.insert(u.id).second) << "updater twice: " << u.id;
    for (const auto& [id, b] : boundRows(t))
        for (int32_t target : b->updates) EXPECT_EQ(known.count(target), 1u) << id << " updates " << target;
}

inline void expectEnumerationsAcceptWhatTheTreeLists(const BindingTables& t) {
    const auto bound = boundRows(t);
    for (const applet::TreeRow& row : t.tree) {
        if (row.kind != applet::TreeNodeKind::Enum) continue;
        auto it = bound.find(row.id);
        ASSERT_NE(it, bound.end()) << row.parameterName;
        if (!it->second->apply) continue;
        EXPECT_EQ(it->second->entries, row.entries) << row.parameterName;
        EXPECT_EQ(it->second->entriesPort1 ? it->second->entriesPort1 : it->second->entries,
                  row.entriesPort1 ? row.entriesPort1 : row.entries)
            << row.parameterName;
    }
}

}  // namespace korv::test
