// One sweep over every applet's definition tables: every fact that two tables state must
// agree, every limit must be sane, every design name must be the simulated design's, and
// the facts table the end-to-end suites use must agree with the definition.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletDefinitions.h"
#include "AppletFacts.h"
#include "AreaTrigger.h"
#include "DesignFile.h"
#include "LookupTable.h"
#include "ParameterBinding.h"

namespace korv::test {
namespace {

using namespace korv::applet;

// Answered by the engine's dispatch itself, whatever the applet.
constexpr int32_t kNrOfProcesses = 3070;
// Only the description query is exempt from the binding check. The process-count id is
// additionally exempt from the rule that registered parameters need a tree node.
constexpr int32_t kParamDescription = 24114;

// The fixture receives one AppletFacts pointer per instance. Every helper rebuilds its view from
// the definition that SetUp finds for that facts name.
class Definition : public ::testing::TestWithParam<const AppletFacts*> {
protected:
    void SetUp() override {
        def = appletDefinition(facts().name);
        // A fatal failure in SetUp skips the test body, so every body below can dereference def.
        ASSERT_NE(def, nullptr) << "no definition row for " << facts().name << " in AppletDefinitions.cpp";
    }
    const AppletFacts& facts() const { return *GetParam(); }
    // The design is fetched by the applet's name each time this is called.
    const DesignFile& design() const { return DesignFile::of(facts().name); }

    std::map<int32_t, const SdkParameter*> registry() const {
        std::map<int32_t, const SdkParameter*> rows;
        // Keyed by id, so a duplicate id keeps the later row. Duplicates themselves are reported
        // by the uniqueness test.
        for (const SdkParameter& p : def->parameters) rows[p.id] = &p;
        return rows;
    }
    std::map<int32_t, const ParameterBinding*> bindings() const {
        std::map<int32_t, const ParameterBinding*> rows;
        for (auto group : def->bindings)
            for (const ParameterBinding& b : group)
                EXPECT_TRUE(rows.emplace(b.id, &b).second) << "bound twice: " << b.id;
        return rows;
    }
    std::set<int32_t> updaters() const {
        std::set<int32_t> ids;
        for (auto group : def->limitUpdaters)
            for (const LimitUpdater& u : group) {
                // A duplicate updater id is reported, and so is an updater without a function, so
                // no dependent limit ends up with a null update.
                EXPECT_TRUE(ids.insert(u.id).second) << "updater twice: " << u.id;
                EXPECT_NE(u.update, nullptr) << u.id;
            }
        return ids;
    }
    // The design's parameter names that begin with `start`.
    bool designHasPrefix(const std::string& start) const {
        for (const DesignParameter& p : design().parameters)
            if (p.name.rfind(start, 0) == 0) return true;
        return false;
    }

    // This is set by SetUp for each test instance.
    const AppletDefinition* def = nullptr;
};

// --- Registry ----------------------------------------------------------------------------

TEST_P(Definition, ParametersAreUniqueNamedAndDescribed) {
    std::set<int32_t> ids;
    std::set<std::string> names;
    int32_t registered = 0;
    for (const SdkParameter& p : def->parameters) {
        ASSERT_NE(p.name, nullptr);
        ASSERT_NE(p.description, nullptr) << p.name;
        EXPECT_TRUE(ids.insert(p.id).second) << "duplicate id " << p.id;
        EXPECT_TRUE(names.insert(p.name).second) << "duplicate name " << p.name;
        EXPECT_GT(p.id, 0) << p.name;
        EXPECT_LT(p.id, 1000000) << p.name;  // DRA_ and DGWA_ ids start there
        // The name must begin with "FG_". rfind from 0 returns 0 only when the prefix is at the
        // start.
        EXPECT_EQ(std::string(p.name).rfind("FG_", 0), 0u) << p.name;
        registered += p.registered ? 1 : 0;
    }
    // Only rows flagged registered count. The other rows can exist in the table without adding to
    // the facts count.
    EXPECT_EQ(registered, facts().registry.count);
}

TEST_P(Definition, EveryParameterIsBoundAsItsAccessSays) {
    const auto rows = registry();
    const auto bound = bindings();
    for (const auto& [id, p] : rows) {
        // Host rows and the two dispatch ids must have no binding, because a binding would compete
        // with the dispatch's own answer.
        if (p->access == Access::Host || id == kNrOfProcesses || id == kParamDescription) {
            EXPECT_EQ(bound.count(id), 0u) << p->name << " is answered by the dispatch";
            continue;
        }
        auto it = bound.find(id);
        ASSERT_NE(it, bound.end()) << p->name << " has no binding";
        EXPECT_NE(it->second->get, nullptr) << p->name;
        // apply is present exactly when the row is ReadWrite. A read-only row with apply fails,
        // and so does a writable row without one.
        EXPECT_EQ(it->second->apply != nullptr, p->access == Access::ReadWrite) << p->name;
    }
    // This is the reverse direction: no binding may name an id that the registry lacks.
    for (const auto& [id, b] : bound) EXPECT_EQ(rows.count(id), 1u) << "binding of unregistered id " << id;
}

TEST_P(Definition, UpdatersExistForEveryDependentLimit) {
    const auto known = updaters();
    const auto rows = registry();
    for (const auto& [id, b] : bindings())
        for (int32_t target : b->updates) EXPECT_EQ(known.count(target), 1u) << id << " updates " << target;
    for (int32_t id : known) EXPECT_EQ(rows.count(id), 1u) << "updater of unregistered id " << id;
}

// Ranges of the bindings: a minimum not above its maximum, enumerations with entries,
// unique symbols in every list.
TEST_P(Definition, BindingLimitsAreSane) {
    const auto rows = registry();
    for (const auto& [id, b] : bindings()) {
        const char* name = rows.count(id) ? rows.at(id)->name : "?";
        EXPECT_FALSE(std::isnan(b->dmin) || std::isnan(b->dmax)) << name;
        // A negative step fails. A step of zero is accepted.
        EXPECT_GE(b->step, 0) << name;
        // The standard check holds a value to both ends; other checks take their own maximum.
        if (b->check == checkLimits) {
            EXPECT_LE(b->min, b->max) << name;
            EXPECT_LE(b->dmin, b->dmax) << name;
        }
        // Either port's list may be absent. A list that is present must have at least one entry.
        for (const EntryList* list : {b->entries, b->entriesPort1}) {
            if (!list) continue;
            EXPECT_FALSE(list->entries.empty()) << name;
        }
    }
    for (const EntryList& list : def->entryLists) {
        std::set<std::string> symbols;
        for (const EnumEntry& e : list.entries) {
            ASSERT_NE(e.symbolName, nullptr) << list.name;
            ASSERT_NE(e.displayName, nullptr) << list.name;
            // Symbols must be unique within one list only. The same symbol may appear in several
            // lists.
            EXPECT_TRUE(symbols.insert(e.symbolName).second) << list.name << " lists " << e.symbolName << " twice";
        }
    }
}

// --- Parameter-information tree ------------------------------------------------------------

TEST_P(Definition, EnumerationsAcceptWhatTheTreeLists) {
    const auto bound = bindings();
    for (const TreeRow& row : def->tree) {
        if (row.kind != TreeNodeKind::Enum) continue;
        auto it = bound.find(row.id);
        ASSERT_NE(it, bound.end()) << row.parameterName;
        // Read-only enumerations are skipped. Only values that can be set need to match the list
        // the tree offers.
        if (!it->second->apply) continue;
        EXPECT_EQ(it->second->entries, row.entries) << row.parameterName;
        // On both sides a missing port-1 list falls back to the port-0 list. A binding with no
        // port-1 list therefore matches a row that has none, or one equal to its port-0 list.
        EXPECT_EQ(it->second->entriesPort1 ? it->second->entriesPort1 : it->second->entries,
                  row.entriesPort1 ? row.entriesPort1 : row.entries)
            << row.parameterName;
    }
}

TEST_P(Definition, TreeNodesBelongToRegisteredParameters) {
    const auto rows = registry();
    std::set<int32_t> withNode;
    int32_t nodes = 0;
    for (const TreeRow& row : def->tree) {
        if (row.kind == TreeNodeKind::Category) continue;
        ++nodes;
        ASSERT_EQ(rows.count(row.id), 1u) << row.parameterName;
        EXPECT_STREQ(rows.at(row.id)->name, row.parameterName);
        // Each id may own only one node. Display names may repeat, but parameters may not.
        EXPECT_TRUE(withNode.insert(row.id).second) << row.parameterName << " has two nodes";
    }
    for (const auto& [id, p] : rows) {
        // Every registered, non-Host parameter except the process count needs a node. The
        // description query is not exempted here.
        if (p->registered && p->access != Access::Host && id != kNrOfProcesses) {
            EXPECT_EQ(withNode.count(id), 1u) << p->name;
        }
    }
    // Category rows are left out of the node count compared with the facts.
    EXPECT_EQ(nodes, facts().tree.nodes);
}

// Every path names a category made before it; limits in order; the kinds have what they need.
TEST_P(Definition, TreeRowsAreSane) {
    std::set<std::string> categories;
    std::vector<std::string> topLevel;
    for (const TreeRow& row : def->tree) {
        ASSERT_NE(row.path, nullptr);
        ASSERT_NE(row.displayName, nullptr);
        const std::string path = row.path;
        if (!path.empty()) {
            // The category set fills in table order, so a category must appear before any row
            // placed in it.
            EXPECT_EQ(categories.count(path), 1u) << row.displayName << " in unknown category " << path;
        }
        if (row.kind == TreeNodeKind::Category) {
            // The full path joins parent and name with '/'. For example, "Trigger" plus "Queue"
            // gives "Trigger/Queue", the form later paths use.
            const std::string full = path.empty() ? row.displayName : path + "/" + row.displayName;
            EXPECT_TRUE(categories.insert(full).second) << "category twice: " << full;
            if (path.empty()) topLevel.push_back(full);
            continue;
        }
        ASSERT_NE(row.parameterName, nullptr) << row.displayName;
        EXPECT_TRUE(row.access == 1 || row.access == 3 || row.access == 7) << row.parameterName;
        switch (row.kind) {
        case TreeNodeKind::Int32:
            // Both limits are cut to 32 bits before comparing. The next line separately rejects a
            // maximum that needs more than 32 bits.
            EXPECT_LE(static_cast<uint32_t>(row.imin), static_cast<uint32_t>(row.imax)) << row.parameterName;
            EXPECT_LE(row.imax, uint64_t{UINT32_MAX}) << row.parameterName;
            break;
        case TreeNodeKind::SignedInt32:
            // This comparison is signed. An imin stored as 0xFFFFFFFF reads as −1 and passes
            // against an imax of 5, where an unsigned comparison would fail.
            EXPECT_LE(static_cast<int32_t>(row.imin), static_cast<int32_t>(row.imax)) << row.parameterName;
            break;
        case TreeNodeKind::UInt64:
            EXPECT_LE(row.imin, row.imax) << row.parameterName;
            break;
        case TreeNodeKind::Double:
            EXPECT_LE(row.dmin, row.dmax) << row.parameterName;
            break;
        case TreeNodeKind::Enum:
            EXPECT_NE(row.entries, nullptr) << row.parameterName;
            break;
        case TreeNodeKind::Int32Array:
        case TreeNodeKind::DoubleArray:
            EXPECT_GT(row.elementCount, 0) << row.parameterName;
            break;
        default:
            break;
        }
    }
    ASSERT_EQ(topLevel.size(), facts().tree.topLevel.size());
    // The top-level categories must match the facts in count and in order.
    for (size_t i = 0; i < topLevel.size(); ++i) EXPECT_EQ(topLevel[i], facts().tree.topLevel[i].name);
}

// --- Configuration lists and defaults -----------------------------------------------------

TEST_P(Definition, ConfigurationKeysAndDefaults) {
    const auto rows = registry();
    const auto bound = bindings();
    std::set<int32_t> seen;
    std::vector<std::string> keys;
    for (const ConfigKey& key : def->configKeys) {
        ASSERT_EQ(rows.count(key.id), 1u) << key.id;
        const SdkParameter& p = *rows.at(key.id);
        keys.push_back(p.name);
        EXPECT_TRUE(seen.insert(key.id).second) << p.name;
        switch (key.type) {
        case ConfigValueType::Int:
            // An Int key may store either Int32 or UInt32 forms. Every other key type needs
            // exactly its own form.
            EXPECT_TRUE(p.form == ValueForm::Int32 || p.form == ValueForm::UInt32) << p.name;
            break;
        case ConfigValueType::Double: EXPECT_EQ(p.form, ValueForm::Double) << p.name; break;
        case ConfigValueType::Text: EXPECT_EQ(p.form, ValueForm::Text) << p.name; break;
        case ConfigValueType::Int64: EXPECT_EQ(p.form, ValueForm::Int64) << p.name; break;
        }
        if (key.pass2) {
            // A key with pass2 set must be writable, since it is set again on load.
            EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        }
    }
    if (const ConfigFacts* config = facts().config) {
        // Keys are compared by name and in order, and only for applets whose facts carry a config
        // record.
        EXPECT_EQ(keys, std::vector<std::string>(config->keys.begin(), config->keys.end()));
        EXPECT_EQ(def->defaults.size(), config->defaults);
    }
    for (const DefaultValue& d : def->defaults) {
        ASSERT_EQ(rows.count(d.id), 1u) << d.id;
        const SdkParameter& p = *rows.at(d.id);
        EXPECT_EQ(p.access, Access::ReadWrite) << p.name;
        // The process index must lie below processCount.
        EXPECT_TRUE(d.process < def->processCount) << p.name;
        const auto it = bound.find(d.id);
        ASSERT_NE(it, bound.end()) << p.name;
        const ParameterBinding& b = *it->second;
        if (b.entries) {
            bool listed = false;
            // The default is cast to int32 and then looked up among the list's values. For
            // example, a default of 3.0 must match an entry whose value is 3.
            for (const EnumEntry& e : b.entries->entries) listed |= e.value == static_cast<int32_t>(d.value);
            EXPECT_TRUE(listed) << p.name << " default " << d.value;
        }
        // A default inside the range the standard check holds it to.
        if (b.check == checkLimits && !b.entries && (b.min != 0 || b.max != 0) && !d.text) {
            EXPECT_GE(d.value, static_cast<double>(b.min)) << p.name;
            EXPECT_LE(d.value, static_cast<double>(b.max)) << p.name;
        }
        // Double defaults are held to dmin..dmax under the same rule: zero at both ends skips the
        // check.
        if (b.check == checkLimits && (b.dmin != 0 || b.dmax != 0) && p.form == ValueForm::Double) {
            EXPECT_GE(d.value, b.dmin) << p.name;
            EXPECT_LE(d.value, b.dmax) << p.name;
        }
    }
}

// --- The simulated design ------------------------------------------------------------------

TEST_P(Definition, DesignNamesAreInTheSimulatedDesign) {
    std::set<std::string> names;
    for (const char* name : def->designParameterNames) {
        ASSERT_NE(name, nullptr);
        // A name may fill only one slot, and it must exist in the applet's design.
        EXPECT_TRUE(names.insert(name).second) << name << " has two slots";
        EXPECT_TRUE(design().has(name)) << name << " is not in " << facts().name << ".design";
    }
}

// A binding's design name, after a process prefix, the trigger block's with a camera
// number or a debug point's path, names (the start of) a parameter of the design.
TEST_P(Definition, BindingDesignNamesAreInTheSimulatedDesign) {
    const auto rows = registry();
    for (const auto& [id, b] : bindings()) {
        if (!b->design) continue;
        std::vector<std::string> candidates;
        // The loop runs up to processCount inclusive, so one more process index than the count is
        // also tried.
        for (int32_t process = 0; process <= def->processCount; ++process) {
            const std::string prefix = "Device1_Process" + std::to_string(process) + "_";
            candidates.push_back(prefix + b->design);
            for (const DesignParameter& p : design().parameters)
                if (p.name.rfind(prefix + "Debug_Path", 0) == 0) candidates.push_back(prefix + p.value + b->design);
            for (int32_t camera = 0; camera < def->portCount; ++camera) {
                std::string name = prefix + "Trigger_" + b->design;
                for (char& c : name)
                    if (c == '#') c = static_cast<char>('0' + camera);
                candidates.push_back(name);
            }
        }
        bool found = false;
        // A candidate only has to start some design parameter's name. It does not need to equal
        // one.
        for (const std::string& c : candidates) found |= designHasPrefix(c);
        EXPECT_TRUE(found) << (rows.count(id) ? rows.at(id)->name : "?") << ": " << b->design;
    }
}

// The board-wide record: registered parameters, each once, starting as their rows; a
// board output row's `constant` is its own place in the record.
TEST_P(Definition, BoardWideRecordHoldsRegisteredParameters) {
    const auto rows = registry();
    const auto bound = bindings();
    std::set<int32_t> seen;
    for (size_t i = 0; i < def->boardSelectParameters.size(); ++i) {
        const int32_t id = def->boardSelectParameters[i];
        EXPECT_TRUE(seen.insert(id).second) << id;
        ASSERT_EQ(rows.count(id), 1u) << id;
        EXPECT_EQ(rows.at(id)->access, Access::ReadWrite) << rows.at(id)->name;
        const auto b = bound.find(id);
        ASSERT_NE(b, bound.end()) << rows.at(id)->name;
        if (b->second->get == getBoardOutputSelect) {
            // For board output selects, constant must equal the row's index in the record. For
            // example, the entry at index 3 carries constant 3.
            EXPECT_EQ(b->second->constant, static_cast<int64_t>(i)) << rows.at(id)->name;
        }
    }
}

TEST_P(Definition, EventAliasesNameDesignEvents) {
    std::set<std::string> events;
    for (const DesignEvent& e : design().events) events.insert(e.name);
    // There must be exactly one alias block per port.
    ASSERT_EQ(def->eventAliasBlocks.size(), static_cast<size_t>(def->portCount));
    for (const auto& block : def->eventAliasBlocks) {
        std::set<std::string> standard;
        for (const EventAlias& alias : block) {
            ASSERT_NE(alias.standardName, nullptr);
            ASSERT_NE(alias.designName, nullptr);
            // Standard names must be unique within a block. The same name may appear in different
            // blocks.
            EXPECT_TRUE(standard.insert(alias.standardName).second) << alias.standardName << " twice in a block";
            EXPECT_EQ(events.count(alias.designName), 1u) << alias.designName << " is no event of the design";
        }
    }
}

// --- Identity and the facts table -------------------------------------------------------------

TEST_P(Definition, InfoAnswersAreUnique) {
    std::set<int32_t> ids;
    for (const InfoAnswer& a : def->info) {
        EXPECT_TRUE(ids.insert(a.id).second) << "Info " << a.id << " twice";
        if (a.kind == InfoKind::Text) {
            EXPECT_NE(a.text, nullptr) << a.id;
        }
        if (a.kind == InfoKind::PerIndex || a.kind == InfoKind::PerIndexIdentity) {
            // Per-index answers need a count above zero.
            EXPECT_GT(a.count, 0) << a.id;
        }
    }
}

TEST_P(Definition, FactsAgreeWithTheDefinition) {
    const AppletFacts& f = facts();
    EXPECT_STREQ(def->identity.appletName, f.name);
    // The design file name is the applet name with ".hap" appended.
    EXPECT_EQ(std::string(def->identity.designFileName), std::string(f.name) + ".hap");
    EXPECT_EQ(def->portCount, f.ports);
    EXPECT_EQ(def->processCount, f.processes);
    EXPECT_EQ(def->dmaToProcess.size(), static_cast<size_t>(f.ports));
    if (f.config) {
        EXPECT_STREQ(def->identity.vendorName, f.config->vendor);
        EXPECT_STREQ(def->identity.wrapperVersion, f.config->version);
        EXPECT_EQ(def->identity.loadAppletId, f.config->loadAppletId);
    }
    if (f.lookupTable) {
        EXPECT_EQ(def->lutChannelCount, static_cast<int32_t>(f.lookupTable->channels.size()));
        EXPECT_EQ(def->lutSize, static_cast<int32_t>(f.lookupTable->size));
        // This is true exactly when a lookup-table model exists and its refused-run rule restores
        // both the cache and the design.
        EXPECT_EQ(def->lookupTable && def->lookupTable->refusedRun == RefusedRunRule::RestoreCacheAndDesign,
                  f.lookupTable->refusedRunRestoresDesign);
    }
    EXPECT_EQ(def->triggerProcess, f.triggerProcess);
    // The area trigger's facts go with an area trigger.
    EXPECT_EQ(f.areaTrigger != nullptr, f.trigger == TriggerKind::Area);
}

// The cache holds the tables the lookup-table model describes: every record and file is
// checked against the cached table, so the two must not differ.
TEST_P(Definition, LookupTableCacheFollowsItsModel) {
    // Applets without a lookup-table model skip this test instead of failing it.
    if (!def->lookupTable) GTEST_SKIP() << "no lookup table";
    const LookupTableTraits& lut = *def->lookupTable;
    EXPECT_EQ(def->lutChannelCount, static_cast<int32_t>(lut.channels.size()));
    // The definition's LUT size must equal the entry count that the model computes.
    EXPECT_EQ(def->lutSize, static_cast<int32_t>(lut.entries()));
    EXPECT_GT(lut.gainMax, 0.0);
}

// The Definition tests run over the facts that applets() yields.
KORV_APPLET_SUITE(Definition, applets());

}  // namespace
}  // namespace korv::test
