// One sweep over heron's tables: every fact that two tables state must agree.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "HeronTables.h"
#include "ParameterBinding.h"

namespace {

using namespace korv::applet;
namespace heron = korv::heron;

// Maps heron's parameter ids to their rows; a repeated id keeps the last row.
std::map<int32_t, const SdkParameter*> registry() {
    std::map<int32_t, const SdkParameter*> rows;
    for (const SdkParameter& p : heron::parameters) rows[p.id] = &p;
    return rows;
}

// Merges the six binding groups into one map keyed by id. emplace keeps the first binding and
// reports any id that is bound again, so an id may appear in only one group.
std::map<int32_t, const ParameterBinding*> bindings() {
    std::map<int32_t, const ParameterBinding*> rows;
    for (auto group : {heron::geometryBindings, heron::lookupTableBindings, heron::boardBindings, heron::debugBindings,
                       heron::triggerBindings, heron::simulatorBindings})
        for (const ParameterBinding& b : group) EXPECT_TRUE(rows.emplace(b.id, &b).second) << "bound twice: " << b.id;
    return rows;
}

// Collects the ids of the four limit-updater groups and reports any id that appears twice.
std::set<int32_t> updaters() {
    std::set<int32_t> ids;
    for (auto group : {heron::geometryLimitUpdaters, heron::debugLimitUpdaters, heron::triggerLimitUpdaters,
                       heron::simulatorLimitUpdaters})
        for (const LimitUpdater& u : group) EXPECT_TRUE(ids.insert(u.id).second) << "updater twice: " << u.id;
    return ids;
}

TEST(HeronConsistency, EveryParameterIsBoundAsItsAccessSays) {
    const auto rows = registry();
    const auto bound = bindings();
    for (const auto& [id, p] : rows) {
        // Host-access parameters and ids 3070 and 24114 must have no binding. Every other
        // parameter needs one with a getter, and it gets an apply function exactly when its access
        // is ReadWrite.
        if (p->access == Access::Host || id == 3070 || id == 24114) {
            EXPECT_EQ(bound.count(id), 0u) << p->name << " is answered by the dispatch";
            continue;
        }
        auto it = bound.find(id);
        ASSERT_NE(it, bound.end()) << p->name << " has no binding";
        EXPECT_NE(it->second->get, nullptr) << p->name;
        EXPECT_EQ(it->second->apply != nullptr, p->access == Access::ReadWrite) << p->name;
    }
    // Checks the reverse direction: a binding whose id has no registered parameter fails.
    for (const auto& [id, b] : bound) EXPECT_EQ(rows.count(id), 1u) << "binding of unregistered id " << id;
}

TEST(HeronConsistency, UpdatersExistForEveryDependentLimit) {
    const auto known = updaters();
    for (const auto& [id, b] : bindings())
        for (int32_t target : b->updates) EXPECT_EQ(known.count(target), 1u) << id << " updates " << target;
}

TEST(HeronConsistency, EnumerationsAcceptWhatTheTreeLists) {
    const auto bound = bindings();
    for (const TreeRow& row : heron::tree) {
        if (row.kind != TreeNodeKind::Enum) continue;
        auto it = bound.find(row.id);
        ASSERT_NE(it, bound.end()) << row.parameterName;
        // Read-only enum bindings are skipped; writable ones must use the tree row's list object.
        if (!it->second->apply) continue;
        EXPECT_EQ(it->second->entries, row.entries) << row.parameterName;
        // A missing port-1 list falls back to the port-0 list on each side. A row and a binding
        // that both carry only entries therefore compare equal here.
        EXPECT_EQ(it->second->entriesPort1 ? it->second->entriesPort1 : it->second->entries,
                  row.entriesPort1 ? row.entriesPort1 : row.entries)
            << row.parameterName;
    }
}

TEST(HeronConsistency, ConfigurationKeysAndDefaults) {
    const auto rows = registry();
    const auto bound = bindings();
    std::set<int32_t> seen;
    for (const ConfigKey& key : heron::configKeys) {
        ASSERT_EQ(rows.count(key.id), 1u) << key.id;
        const SdkParameter& p = *rows.at(key.id);
        EXPECT_TRUE(seen.insert(key.id).second) << p.name;
        // Int keys accept Int32 or UInt32 forms; each other key type must match exactly one form.
        switch (key.type) {
        case ConfigValueType::Int:
            EXPECT_TRUE(p.form == ValueForm::Int32 || p.form == ValueForm::UInt32) << p.name;
            break;
        case ConfigValueType::Double: EXPECT_EQ(p.form, ValueForm::Double) << p.name; break;
        case ConfigValueType::Text: EXPECT_EQ(p.form, ValueForm::Text) << p.name; break;
        case ConfigValueType::Int64: EXPECT_EQ(p.form, ValueForm::Int64) << p.name; break;
        }
        // Keys marked pass2 must belong to writable parameters.
        if (key.pass2) {
            EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        }
    }
    EXPECT_EQ(heron::configKeys.size(), 94u);
    EXPECT_EQ(heron::defaults.size(), 78u);
    // Every default must belong to a registered, writable and bound parameter.
    for (const DefaultValue& d : heron::defaults) {
        ASSERT_EQ(rows.count(d.id), 1u) << d.id;
        const SdkParameter& p = *rows.at(d.id);
        EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        const auto it = bound.find(d.id);
        ASSERT_NE(it, bound.end()) << p.name;
        const ParameterBinding& b = *it->second;
        if (b.entries) {
            bool listed = false;
            // listed turns true on any matching entry. The default is cast to int32_t before the
            // comparison, because entry values are int32_t.
            for (const EnumEntry& e : b.entries->entries) listed |= e.value == static_cast<int32_t>(d.value);
            EXPECT_TRUE(listed) << p.name << " default " << d.value;
        }
    }
}

// Every tree node must name a registered parameter. Every registered parameter that is not
// Host-access and not id 3070 needs a node, so 24114, unlike in the binding test, is not excused.
TEST(HeronConsistency, TreeNodesBelongToRegisteredParameters) {
    const auto rows = registry();
    std::set<int32_t> withNode;
    for (const TreeRow& row : heron::tree) {
        if (row.kind == TreeNodeKind::Category) continue;
        ASSERT_EQ(rows.count(row.id), 1u) << row.parameterName;
        EXPECT_STREQ(rows.at(row.id)->name, row.parameterName);
        withNode.insert(row.id);
    }
    for (const auto& [id, p] : rows) {
        if (p->registered && p->access != Access::Host && id != 3070) {
            EXPECT_EQ(withNode.count(id), 1u) << p->name;
        }
    }
}

}  // namespace
