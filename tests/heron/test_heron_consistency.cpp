// One sweep over heron's tables: every fact that two tables state must agree.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "BindingConsistency.h"
#include "HeronTables.h"
#include "ParameterBinding.h"

namespace {

using namespace korv::applet;
namespace heron = korv::heron;

std::map<int32_t, const SdkParameter*> registry() {
    std::map<int32_t, const SdkParameter*> rows;
    for (const SdkParameter& p : heron::parameters) rows[p.id] = &p;
    return rows;
}

const korv::test::BindingTables kTables{
    .parameters = heron::parameters,
    .bindings = {heron::geometryBindings, heron::lookupTableBindings, heron::boardBindings, heron::debugBindings,
                 heron::triggerBindings, heron::simulatorBindings},
    .updaters = {heron::geometryLimitUpdaters, heron::debugLimitUpdaters, heron::triggerLimitUpdaters,
                 heron::simulatorLimitUpdaters},
    .tree = heron::tree,
};

std::map<int32_t, const ParameterBinding*> bindings() { return korv::test::boundRows(kTables); }

TEST(HeronConsistency, EveryParameterIsBoundAsItsAccessSays) { korv::test::expectBoundAsTheAccessSays(kTables); }

TEST(HeronConsistency, UpdatersExistForEveryDependentLimit) {
    korv::test::expectUpdatersForEveryDependentLimit(kTables);
}

TEST(HeronConsistency, EnumerationsAcceptWhatTheTreeLists) {
    korv::test::expectEnumerationsAcceptWhatTheTreeLists(kTables);
}

TEST(HeronConsistency, ConfigurationKeysAndDefaults) {
    const auto rows = registry();
    const auto bound = bindings();
    std::set<int32_t> seen;
    for (const ConfigKey& key : heron::configKeys) {
        ASSERT_EQ(rows.count(key.id), 1u) << key.id;
        const SdkParameter& p = *rows.at(key.id);
        EXPECT_TRUE(seen.insert(key.id).second) << p.name;
        switch (key.type) {
        case ConfigValueType::Int:
            EXPECT_TRUE(p.form == ValueForm::Int32 || p.form == ValueForm::UInt32) << p.name;
            break;
        case ConfigValueType::Double: EXPECT_EQ(p.form, ValueForm::Double) << p.name; break;
        case ConfigValueType::Text: EXPECT_EQ(p.form, ValueForm::Text) << p.name; break;
        }
        if (key.pass2) {
            EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        }
    }
    EXPECT_EQ(heron::configKeys.size(), 94u);
    EXPECT_EQ(heron::defaults.size(), 78u);
    for (const DefaultValue& d : heron::defaults) {
        ASSERT_EQ(rows.count(d.id), 1u) << d.id;
        const SdkParameter& p = *rows.at(d.id);
        EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        const auto it = bound.find(d.id);
        ASSERT_NE(it, bound.end()) << p.name;
        const ParameterBinding& b = *it->second;
        if (b.entries) {
            bool listed = false;
            for (const EnumEntry& e : b.entries->entries) listed |= e.value == static_cast<int32_t>(d.value);
            EXPECT_TRUE(listed) << p.name << " default " << d.value;
        }
    }
}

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
