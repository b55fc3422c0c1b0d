#pragma once
// Relations that every applet's constant tables must keep, for the per-applet table
// tests: the registry's shape, the tree against the registry, the configuration keys and
// defaults against both, and the entry lists' symbols; and the look-ups those tests share.
// Header only: the test links the design runtime (korv_framework_imports).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "AppletDefinition.h"
#include "DesignRuntime.h"
#include "SimulatedDesign.h"
#include "bitrun_sim.h"

namespace korv::test {

using applet::Access;
using applet::ConfigKey;
using applet::ConfigValueType;
using applet::DefaultValue;
using applet::EntryList;
using applet::EnumEntry;
using applet::EventAlias;
using applet::InfoAnswer;
using applet::InfoKind;
using applet::SdkParameter;
using applet::TreeNodeKind;
using applet::TreeRow;
using applet::ValueForm;

inline bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

inline const SdkParameter* findParameter(std::span<const SdkParameter> parameters, const std::string& name) {
    for (const auto& p : parameters)
        if (name == p.name) return &p;
    return nullptr;
}

inline const SdkParameter* findParameter(std::span<const SdkParameter> parameters, int32_t id) {
    for (const auto& p : parameters)
        if (p.id == id) return &p;
    return nullptr;
}

// A parameter known to be there: a failure, and an empty row, when it is not.
inline const SdkParameter& parameterById(std::span<const SdkParameter> parameters, int32_t id) {
    if (const SdkParameter* p = findParameter(parameters, id)) return *p;
    ADD_FAILURE() << "no parameter " << id;
    static const SdkParameter none{0, "", ValueForm::Int32, Access::ReadOnly, false, 0, ""};
    return none;
}

inline const SdkParameter& parameterNamed(std::span<const SdkParameter> parameters, const std::string& name) {
    if (const SdkParameter* p = findParameter(parameters, name)) return *p;
    ADD_FAILURE() << "no parameter " << name;
    static const SdkParameter none{0, "", ValueForm::Int32, Access::ReadOnly, false, 0, ""};
    return none;
}

inline std::set<int32_t> idsWhere(std::span<const SdkParameter> parameters, bool (*pred)(const SdkParameter&)) {
    std::set<int32_t> ids;
    for (const auto& p : parameters)
        if (pred(p)) ids.insert(p.id);
    return ids;
}

inline std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
    return s;
}

// The Info answer of an id: a failure, and an empty number, when there is none.
inline const InfoAnswer& infoAnswer(std::span<const InfoAnswer> info, int32_t id) {
    const auto it = std::find_if(info.begin(), info.end(), [id](const InfoAnswer& a) { return a.id == id; });
    if (it == info.end()) {
        ADD_FAILURE() << "no Info answer " << id;
        static const InfoAnswer none{0, InfoKind::Number, 0, nullptr, 0};
        return none;
    }
    return *it;
}

inline std::vector<int32_t> values(const EntryList& list) {
    std::vector<int32_t> v;
    for (const EnumEntry& e : list.entries) v.push_back(e.value);
    return v;
}

inline std::vector<const TreeRow*> nodeRows(std::span<const TreeRow> tree) {
    std::vector<const TreeRow*> nodes;
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category) nodes.push_back(&row);
    return nodes;
}

inline const TreeRow* findNode(std::span<const TreeRow> tree, const std::string& parameterName) {
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category && parameterName == row.parameterName) return &row;
    return nullptr;
}

// A node known to be there: a failure, and an empty row, when it is not.
inline const TreeRow& node(std::span<const TreeRow> tree, const std::string& parameterName) {
    if (const TreeRow* row = findNode(tree, parameterName)) return *row;
    ADD_FAILURE() << "no node " << parameterName;
    static const TreeRow none{.kind = TreeNodeKind::Category, .path = "", .displayName = ""};
    return none;
}

inline std::string fullPath(const TreeRow& row) {
    return *row.path ? std::string(row.path) + "/" + row.displayName : std::string(row.displayName);
}

// Children of a category (by full path) in creation order; categories marked "+".
inline std::vector<std::string> children(std::span<const TreeRow> tree, const std::string& path) {
    std::vector<std::string> out;
    for (const TreeRow& row : tree)
        if (row.path == path) out.push_back((row.kind == TreeNodeKind::Category ? "+" : "") + std::string(row.displayName));
    return out;
}

// A node's kind and integer limits.
struct IntegerLimits {
    const char* name;
    TreeNodeKind kind;
    uint64_t min, max, inc;
};

inline void expectIntegerLimits(std::span<const TreeRow> tree, std::initializer_list<IntegerLimits> rows) {
    for (const IntegerLimits& c : rows) {
        SCOPED_TRACE(c.name);
        const TreeRow& row = node(tree, c.name);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.imin, c.min);
        EXPECT_EQ(row.imax, c.max);
        EXPECT_EQ(row.iinc, c.inc);
    }
}

// Parameter nodes directly in a category.
inline size_t nodesIn(std::span<const TreeRow> tree, const std::string& path) {
    const auto all = children(tree, path);
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [](const std::string& c) { return c[0] != '+'; }));
}

// The simulated design as the design runtime loads it from its file.
struct LoadedDesign {
    std::set<std::string> params;
    std::set<std::string> events;
    std::vector<std::pair<int32_t, bool>> registers;  // width, writable
};

inline LoadedDesign loadDesign(const std::string& file) {
    LoadedDesign design;
    korv::DesignHandle handle = bitrun_loadFile(file.c_str(), 1878, 1);
    EXPECT_NE(handle, nullptr) << file << ": " << bitrun_sim_lastError();
    if (!handle) return design;
    BitrunSimParameter p{};
    for (int32_t i = 0; i < bitrun_sim_parameterCount(handle); ++i)
        if (bitrun_sim_parameter(handle, i, &p) == 0) design.params.insert(p.name);
    for (int32_t i = 0; i < 64; ++i)
        if (const auto* record = bitrun_eventRecord(handle, i)) design.events.insert(record->name);
    for (int32_t i = 1; i <= bitrun_registerCount(handle); ++i) {
        const uint32_t id = bitrun_registerId(handle, bitrun_registerName(handle, i));
        design.registers.emplace_back(bitrun_registerWidth(handle, id), bitrun_registerWritable(handle, id) != 0);
    }
    bitrun_release(handle);
    return design;
}

// The design file holds every name of the id table and every aliased design event, with
// registers of 32, 33 and 64 bits, one of them read only.
inline void expectDesignHoldsTheTables(const std::string& applet, std::span<const char* const> designParameterNames,
                                       std::span<const std::span<const EventAlias>> eventAliasBlocks) {
    const LoadedDesign design = loadDesign(std::string(KORV_SOURCE_DIR) + "/sim/designs/" + applet + ".design");
    for (const char* name : designParameterNames) EXPECT_TRUE(design.params.count(name)) << name;
    for (const auto& block : eventAliasBlocks)
        for (const EventAlias& alias : block) EXPECT_TRUE(design.events.count(alias.designName)) << alias.designName;
    std::set<int32_t> widths;
    bool readOnly = false;
    for (const auto& [width, writable] : design.registers) {
        widths.insert(width);
        readOnly |= !writable;
    }
    EXPECT_TRUE(widths.count(32) && widths.count(33) && widths.count(64));
    EXPECT_TRUE(readOnly);
}

// A registered row at its list index (what Fg_getParameterName answers), with its id.
struct ListIndex {
    size_t index;
    const char* name;
    int32_t id;
};

inline void expectListIndexes(std::span<const SdkParameter> parameters, std::initializer_list<ListIndex> rows) {
    for (const ListIndex& row : rows) {
        ASSERT_LT(row.index, parameters.size()) << row.name;
        EXPECT_STREQ(parameters[row.index].name, row.name) << row.index;
        EXPECT_EQ(parameters[row.index].id, row.id) << row.name;
    }
}

// A parameter's constructor value.
struct InitialValue {
    const char* name;
    double value;
};

inline void expectConstructorValues(std::span<const SdkParameter> parameters,
                                    std::initializer_list<InitialValue> rows) {
    for (const InitialValue& row : rows) {
        const SdkParameter* p = findParameter(parameters, row.name);
        ASSERT_NE(p, nullptr) << row.name;
        EXPECT_EQ(p->initial, row.value) << row.name;
    }
}

// A design name at its slot of the id table.
struct SlotName {
    size_t slot;
    const char* name;
};

inline void expectSlotNames(std::span<const char* const> designParameterNames, std::initializer_list<SlotName> rows) {
    for (const SlotName& row : rows) {
        ASSERT_LT(row.slot, designParameterNames.size()) << row.name;
        EXPECT_STREQ(designParameterNames[row.slot], row.name) << row.slot;
    }
}

// How many rows of each access and value form, and the ids the host answers.
struct AccessTally {
    std::map<Access, int> access;
    std::map<ValueForm, int> forms;
    std::set<int32_t> host;
};

inline AccessTally tallyAccessAndForms(std::span<const SdkParameter> parameters) {
    AccessTally tally;
    for (const auto& p : parameters) {
        ++tally.access[p.access];
        ++tally.forms[p.form];
        if (p.access == Access::Host) tally.host.insert(p.id);
    }
    return tally;
}

// The registered rows, then the description query: a read-only text the host does not
// list.
inline void expectDescriptionQueryLast(std::span<const SdkParameter> parameters, size_t registered) {
    ASSERT_EQ(parameters.size(), registered + 1);
    for (size_t i = 0; i < registered; ++i) EXPECT_TRUE(parameters[i].registered) << parameters[i].name;
    const auto& last = parameters.back();
    EXPECT_STREQ(last.name, "FG_PARAM_DESCR");
    EXPECT_EQ(last.id, 24114);
    EXPECT_FALSE(last.registered);
    EXPECT_EQ(last.form, ValueForm::Text);
    EXPECT_EQ(last.access, Access::ReadOnly);
    EXPECT_STREQ(last.description, "");
}

// Unique FG_ names with texts, and unique ids below the direct-access ranges (DRA_ and
// DGWA_ ids start at 1000000).
inline void expectUniqueNamesAndIds(std::span<const SdkParameter> parameters) {
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (const auto& p : parameters) {
        ASSERT_NE(p.name, nullptr);
        ASSERT_NE(p.description, nullptr) << p.name;
        EXPECT_TRUE(ids.insert(p.id).second) << "duplicate id " << p.id;
        EXPECT_TRUE(names.insert(p.name).second) << "duplicate name " << p.name;
        EXPECT_GT(p.id, 0) << p.name;
        EXPECT_LT(p.id, 1000000) << p.name;
        EXPECT_TRUE(startsWith(p.name, "FG_")) << p.name;
    }
}

// Nothing that cannot be set has a cache field, and texts and tables start empty.
inline void expectOnlySettersHoldValues(std::span<const SdkParameter> parameters) {
    for (const auto& p : parameters) {
        if (p.access != Access::ReadWrite || p.form == ValueForm::Text || p.form == ValueForm::Field) {
            EXPECT_EQ(p.initial, 0.0) << p.name;
        }
    }
}

// The registered rows' texts: none empty but those of the rows the host answers from its
// own count and port tables, and the debug rows' one text. Returns the row of the longest.
inline const SdkParameter* expectDescriptionTexts(std::span<const SdkParameter> parameters, size_t registered) {
    std::vector<std::string> empty;
    const SdkParameter* longest = &parameters[0];
    for (size_t i = 0; i < registered; ++i) {
        const auto& p = parameters[i];
        if (*p.description == '\0') empty.push_back(p.name);
        if (std::strlen(p.description) > std::strlen(longest->description)) longest = &p;
        if (startsWith(p.name, "FG_DEBUG")) {
            EXPECT_STREQ(p.description, "Debug-Interface, Internal Use ONLY.") << p.name;
        }
    }
    EXPECT_EQ(empty, (std::vector<std::string>{"FG_TRANSFER_LEN", "FG_NR_OF_PROCESSES", "FG_NR_OF_DMAS",
                                               "FG_NR_OF_CAMS", "FG_DMA_PORT", "FG_CAM_PORT", "FG_APC_STOP_TIMEOUT"}));
    return longest;
}

// Registered rows first, then the description query; unique FG_ names and ids below the
// direct-access ranges.
inline void expectRegistryShape(std::span<const SdkParameter> parameters, size_t registered) {
    expectDescriptionQueryLast(parameters, registered);
    expectUniqueNamesAndIds(parameters);
    expectOnlySettersHoldValues(parameters);
}

// The id table: `size` unique design names, each of a process.
inline void expectDesignNamesUnique(std::span<const char* const> designParameterNames, size_t size) {
    ASSERT_EQ(designParameterNames.size(), size);
    std::set<std::string> unique;
    for (const char* name : designParameterNames) {
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(unique.insert(name).second) << "duplicate " << name;
        EXPECT_TRUE(startsWith(name, "Device1_Process")) << name;
    }
}

// A one-camera id table: process 0's names, but for the slots of the trigger block of
// process 1 (firstTrigger to lastTrigger, and from `tail` on).
inline void expectOneCameraDesignNames(std::span<const char* const> designParameterNames, size_t size,
                                       size_t firstTrigger, size_t lastTrigger, size_t tail) {
    expectDesignNamesUnique(designParameterNames, size);
    for (size_t k = 0; k < designParameterNames.size(); ++k) {
        const bool trigger = (k >= firstTrigger && k <= lastTrigger) || k >= tail;
        EXPECT_TRUE(startsWith(designParameterNames[k], trigger ? "Device1_Process1_Trigger_" : "Device1_Process0_"))
            << k << " " << designParameterNames[k];
    }
}

// The applet's simulated design under the applet's name, holding every name of the id
// table and the names the start-up reads.
inline void expectSimulatedDesignHolds(const SimulatedDesign& design, const std::string& applet,
                                       std::span<const char* const> designParameterNames,
                                       std::span<const char* const> readByName) {
    EXPECT_EQ(design.designName, applet);
    for (const char* name : designParameterNames) EXPECT_TRUE(design.has(name)) << name;
    for (const char* name : readByName) EXPECT_TRUE(design.has(name)) << name;
}

// What the start-up of the one-camera area applets on two links (avocet, curlew) reads by
// name: debug points, output-format inputs and a Power-over-CoaXPress channel.
inline constexpr const char* oneCameraAreaReadByName[] = {
    "Device1_Process0_Debug_Entries", "Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs",
    "Device1_Process0_OutputFormat_FG_FORMAT_MaxBits", "Device1_Process0_OutputFormat_FG_FORMAT_InputFlag0",
    "Device1_Process0_BoardStatus_PoCXPCurrentPort_1"};

// The slots the applet only reads are read only in the design, the others writable.
inline void expectReadOnlySlots(const SimulatedDesign& design, std::span<const char* const> designParameterNames,
                                const std::set<size_t>& readOnly) {
    for (size_t k = 0; k < designParameterNames.size(); ++k) {
        if (!design.has(designParameterNames[k])) continue;
        const bool ro = design.parameters.at(designParameterNames[k]).access == BitrunReadOnly;
        EXPECT_EQ(ro, readOnly.count(k) == 1) << designParameterNames[k];
    }
}

// The one alias block of a one-camera design: `size` aliases with unique standard names,
// each an event of the design, of process 0 or of the trigger block of process 1.
inline void expectOneCameraEventBlock(std::span<const std::span<const EventAlias>> eventAliasBlocks, size_t size,
                                      const SimulatedDesign& design) {
    ASSERT_EQ(eventAliasBlocks.size(), 1u);
    ASSERT_EQ(eventAliasBlocks[0].size(), size);
    std::set<std::string> standard;
    for (const EventAlias& alias : eventAliasBlocks[0]) {
        EXPECT_TRUE(standard.insert(alias.standardName).second) << alias.standardName;
        const std::string d = alias.designName;
        EXPECT_TRUE(startsWith(d, "Device1_Process0_") || startsWith(d, "Device1_Process1_Trigger_")) << d;
        EXPECT_TRUE(design.events.count(alias.designName)) << alias.designName;
    }
}

// Process 1's block repeats process 0's: the `count` names from slot 0 stand again from
// slot `process1` with the process number changed.
inline void expectProcess1RepeatsProcess0(std::span<const char* const> designParameterNames, size_t count,
                                          size_t process1) {
    for (size_t k = 0; k < count; ++k) {
        const std::string p0 = designParameterNames[k];
        ASSERT_TRUE(startsWith(p0, "Device1_Process0_")) << k;
        EXPECT_EQ(designParameterNames[process1 + k], replaceAll(p0, "Device1_Process0_", "Device1_Process1_")) << k;
    }
}

// Camera 1's eight trigger commands are camera 0's (from slot `camera0`), in the nine
// slots from `camera1` around camera 1's slave mode at `slaveMode`.
inline void expectCamera1TriggerCommands(std::span<const char* const> designParameterNames, size_t camera0,
                                         size_t camera1, size_t slaveMode) {
    std::vector<std::string> commands;
    for (size_t k = camera1; k <= camera1 + 8; ++k)
        if (k != slaveMode) commands.push_back(designParameterNames[k]);
    ASSERT_EQ(commands.size(), 8u);
    for (size_t k = 0; k < 8; ++k)
        EXPECT_EQ(commands[k], replaceAll(replaceAll(designParameterNames[camera0 + k], "TriggerCam0_", "TriggerCam1_"),
                                          "_Cam0_", "_Cam1_"))
            << camera0 + k;
}

// avocet's and curlew's designs raise the same events: the one block of 32 aliases.
inline void expectOneCameraAreaEvents(std::span<const std::span<const EventAlias>> eventAliasBlocks,
                                      const SimulatedDesign& design) {
    ASSERT_NO_FATAL_FAILURE(expectOneCameraEventBlock(eventAliasBlocks, 32, design));
    const auto& block = eventAliasBlocks[0];
    EXPECT_STREQ(block[0].standardName, "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(block[26].standardName, "FG_TRIGGER_FRONT_GPI3_FALLING");
    EXPECT_STREQ(block[28].designName, "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame");
}

// No design name holds any of `parts` (stages or cameras the applet lacks).
inline void expectNoDesignNameHolds(std::span<const char* const> designParameterNames,
                                    std::initializer_list<const char*> parts) {
    for (const std::string name : designParameterNames)
        for (const char* part : parts) EXPECT_EQ(name.find(part), std::string::npos) << name;
}

// The Info table: 35 answers by unique id, texts not empty, answers by index for each
// camera port.
inline void expectInfoRows(std::span<const InfoAnswer> info, int32_t ports) {
    ASSERT_EQ(info.size(), 35u);
    std::set<int32_t> ids;
    for (const auto& a : info) {
        EXPECT_TRUE(ids.insert(a.id).second) << "duplicate info id " << a.id;
        if (a.kind == InfoKind::Text) {
            ASSERT_NE(a.text, nullptr) << a.id;
            EXPECT_NE(*a.text, '\0') << a.id;
        }
        if (a.kind == InfoKind::PerIndex || a.kind == InfoKind::PerIndexIdentity) {
            EXPECT_EQ(a.count, ports) << a.id;
        }
    }
}

// The two UUIDs of Info (1043, 1044) in their 8-4-4-4-12 form.
inline void expectUuidAnswers(std::span<const InfoAnswer> info) {
    for (int32_t id : {1043, 1044}) {
        const char* text = infoAnswer(info, id).text;
        ASSERT_NE(text, nullptr) << id;
        const std::string uuid = text;
        ASSERT_EQ(uuid.size(), 36u) << id;
        for (size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(uuid[i], '-') << id;
    }
}

struct TreeShape {
    size_t categories = 0;  // without the top level
    size_t nodes = 0;
    std::map<TreeNodeKind, int> kinds;
};

// Every row under a category made before it; every node a registered parameter the
// applet answers itself, once, and every such parameter a node (one port: no second
// entry list).
inline TreeShape expectTreeMatchesRegistry(std::span<const TreeRow> tree, std::span<const SdkParameter> parameters) {
    TreeShape shape;
    std::set<std::string> categories{""};
    std::set<int32_t> ids;
    for (const TreeRow& row : tree) {
        EXPECT_TRUE(categories.count(row.path)) << row.displayName << " under unknown " << row.path;
        if (row.kind == TreeNodeKind::Category) {
            EXPECT_TRUE(categories.insert(fullPath(row)).second) << fullPath(row);
            ++shape.categories;
            continue;
        }
        ++shape.nodes;
        ++shape.kinds[row.kind];
        SCOPED_TRACE(row.parameterName);
        EXPECT_STRNE(row.path, "");
        const SdkParameter* p = findParameter(parameters, row.id);
        if (!p) {
            ADD_FAILURE() << "no parameter with id " << row.id;
            continue;
        }
        EXPECT_STREQ(p->name, row.parameterName);
        EXPECT_TRUE(p->registered);
        EXPECT_NE(p->access, Access::Host);
        EXPECT_TRUE(ids.insert(row.id).second);
        EXPECT_EQ(row.entries != nullptr, row.kind == TreeNodeKind::Enum);
        if (row.entries) {
            EXPECT_FALSE(row.entries->entries.empty());
        }
        EXPECT_EQ(row.entriesPort1, nullptr);
        EXPECT_EQ(row.filter != nullptr, row.kind == TreeNodeKind::String);
        const bool array = row.kind == TreeNodeKind::Int32Array || row.kind == TreeNodeKind::DoubleArray;
        EXPECT_EQ(row.elementCount > 0, array);
        EXPECT_NE(row.unit, nullptr);
        EXPECT_TRUE(row.access == 1 || row.access == 3 || row.access == 7) << row.access;
        EXPECT_TRUE(row.level == 1 || row.level == 2);
        if (p->access == Access::ReadOnly) {
            EXPECT_EQ(row.access, 1u);
        }
        if (p->form == ValueForm::Double) {
            EXPECT_TRUE(row.kind == TreeNodeKind::Double) << "form and kind differ";
        }
    }
    for (const auto& p : parameters) {
        const bool answeredHere = p.registered && p.access != Access::Host && p.id != 3070;  // FG_NR_OF_PROCESSES
        EXPECT_EQ(ids.count(p.id) == 1, answeredHere) << p.name;
    }
    return shape;
}

struct KeyCounts {
    std::map<ConfigValueType, int> saved, cached, applied;
    std::vector<std::string> neverRead, appliedOnly;
};

// Each key a parameter of the registry, once, of the parameter's value type; keys that
// are loaded belong to writable parameters.
inline KeyCounts expectConfigKeysMatchRegistry(std::span<const ConfigKey> keys,
                                               std::span<const SdkParameter> parameters) {
    KeyCounts counts;
    std::set<int32_t> ids;
    for (const ConfigKey& key : keys) {
        const SdkParameter* p = findParameter(parameters, key.id);
        if (!p) {
            ADD_FAILURE() << "no parameter with id " << key.id;
            continue;
        }
        SCOPED_TRACE(p->name);
        EXPECT_TRUE(ids.insert(key.id).second);
        if (key.pass1 || key.pass2) {
            EXPECT_EQ(p->access, Access::ReadWrite);
        }
        const ConfigValueType expected = p->form == ValueForm::Double ? ConfigValueType::Double
                                         : p->form == ValueForm::Text ? ConfigValueType::Text
                                                                      : ConfigValueType::Int;
        EXPECT_EQ(key.type, expected);
        ++counts.saved[key.type];
        if (key.pass1) ++counts.cached[key.type];
        if (key.pass2) ++counts.applied[key.type];
        if (!key.pass1 && !key.pass2) counts.neverRead.push_back(p->name);
        if (!key.pass1 && key.pass2) counts.appliedOnly.push_back(p->name);
    }
    return counts;
}

// Defaults for every process, texts only for text parameters; each one the parameter's
// constructor value and one that its node offers.
inline void expectDefaultsWithinNodes(std::span<const DefaultValue> defaults, std::span<const SdkParameter> parameters,
                                      std::span<const TreeRow> tree) {
    std::set<int32_t> ids;
    for (const DefaultValue& d : defaults) {
        const SdkParameter* p = findParameter(parameters, d.id);
        if (!p) {
            ADD_FAILURE() << "no parameter with id " << d.id;
            continue;
        }
        SCOPED_TRACE(p->name);
        EXPECT_TRUE(ids.insert(d.id).second);
        EXPECT_EQ(d.process, -1);
        EXPECT_EQ(p->access, Access::ReadWrite);
        EXPECT_EQ(d.text != nullptr, p->form == ValueForm::Text);
        if (p->form == ValueForm::Text) continue;
        EXPECT_EQ(d.value, p->initial);
        const TreeRow* node = findNode(tree, p->name);
        if (!node) {
            ADD_FAILURE() << "no node";
            continue;
        }
        if (node->entries) {
            const auto& entries = node->entries->entries;
            EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                                    [&](const EnumEntry& e) { return e.value == static_cast<int32_t>(d.value); }));
        } else if (node->kind == TreeNodeKind::Double) {
            EXPECT_GE(d.value, node->dmin);
            EXPECT_LE(d.value, node->dmax);
        } else {
            EXPECT_GE(d.value, static_cast<double>(node->imin));
            EXPECT_LE(d.value, static_cast<double>(node->imax));
        }
    }
}

struct EntryStats {
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
};

// A repeated symbol carries the same value in every list; every list serves a node.
inline EntryStats expectEntryListsConsistent(std::span<const EntryList> lists, std::span<const TreeRow> tree) {
    EntryStats stats;
    for (const EntryList& list : lists) {
        for (const EnumEntry& e : list.entries) {
            ++stats.records;
            if (!e.displayName || !e.symbolName) {
                ADD_FAILURE() << list.name << " has an entry without texts";
                continue;
            }
            auto [it, added] = stats.symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName << " differs between lists";
        }
    }
    std::set<const EntryList*> used;
    for (const TreeRow& row : tree)
        if (row.entries) used.insert(row.entries);
    for (const EntryList& list : lists) {
        const bool serves = std::any_of(used.begin(), used.end(),
                                        [&](const EntryList* u) { return u->entries.data() == list.entries.data(); });
        EXPECT_TRUE(serves) << list.name << " serves no node";
    }
    for (const EntryList* u : used) {
        const bool listed = std::any_of(lists.begin(), lists.end(),
                                        [&](const EntryList& l) { return l.entries.data() == u->entries.data(); });
        EXPECT_TRUE(listed) << u->name << " is not among the entry lists";
    }
    return stats;
}

}  // namespace korv::test
