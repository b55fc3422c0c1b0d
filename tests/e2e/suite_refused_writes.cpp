// A set whose design write the host refuses changes nothing the caller can see. For
// every writable parameter of every port, a successful set from a start state is
// recorded (its design writes, from the access log); then each of those writes is
// refused on an object in the same state, twice in a row (the write and its write-back
// alike, which must not keep the other words from going back). After each refusal the set gives the
// host's code, the parameter reads on every port what it read before, every node of every
// port shows the access and limits it showed, and every design value the set wrote is
// back. A set the applet refuses itself, on the way, leaves the parameter and every node
// as they were too. Values come from what the applet publishes: the node's
// limits, every other entry of an enumeration.
//
// The start-up state sweeps every parameter. A family whose setters write according to
// its own state (trigger modes and states, vantage points, simulator modes, table types,
// formats) is swept again from each of its states, reached by sets: there the parameters
// of the family's categories are tried with a few of their values each.
//
// Objects are made once and kept while they are provably back in their start state
// (every parameter of every port and every design value as there); one that is not is
// made anew, so that each case starts from its start state. A family's states follow one
// another on the same objects, each reached by its sets from the one before.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "AppletSuite.h"
#include "NodeValues.h"
#include "ObjectPicture.h"

namespace korv::test {
namespace {

constexpr int32_t kRefused = -4711;
// Boards of the two objects: one records the successful sets, the other takes the refusals.
constexpr uint32_t kRecordBoard = 8;
constexpr uint32_t kRefuseBoard = 9;

bool settable(const ParameterInfoNode& n) {
    switch (n.type) {
    case wrapper::NodeTypeInt32: case wrapper::NodeTypeSignedInt32: case wrapper::NodeTypeUInt64:
    case wrapper::NodeTypeDouble: case wrapper::NodeTypeEnum: case wrapper::NodeTypeString:
    case wrapper::NodeTypeInt32Array:
        return (n.access & wrapper::AccessWrite) != 0;
    default:
        return false;
    }
}

bool readable(const ParameterInfoNode& n) {
    return n.type != wrapper::NodeTypeCategory && n.type != wrapper::NodeTypeField &&
           n.type != wrapper::NodeTypeDoubleArray && n.parameterName;
}

// Entries of a table parameter that stand for the whole table.
std::vector<uint32_t> sampleEntries(uint32_t size) { return {0, 1, size / 2, size - 1}; }

// What the caller can see of an applet object: every readable parameter of every port
// (its value, or "refused") and every design value of its board, always in the same order.
struct Picture {
    // "name@port" for parameters; a design name, or "name[index]" for table entries.
    std::vector<std::pair<std::string, std::string>> entries;
    // The value of a key, or null (built for the start-up picture only).
    const std::string* find(const std::string& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    void buildIndex() {
        for (size_t i = 0; i < entries.size(); ++i) index[entries[i].first] = i;
    }
    std::unordered_map<std::string, size_t> index;
};

std::string valueKey(const std::string& name, uint32_t port) { return name + "@" + std::to_string(port); }

std::string readValue(Fg_Struct* fg, const ParameterInfoNode& n, uint32_t port, uint32_t index = 0) {
    NodeValue v;
    v.index = index;
    if (!getNodeValue(fg, n, port, v)) return "refused";
    return v.shown();
}

// A parameter's value as a text (an array node: its first and last entries).
std::string shownValue(Fg_Struct* fg, const ParameterInfoNode& n, uint32_t port) {
    std::string v = readValue(fg, n, port);
    if (n.type == wrapper::NodeTypeInt32Array && n.int32Array.elementCount > 1)
        v += "," + readValue(fg, n, port, static_cast<uint32_t>(n.int32Array.elementCount - 1));
    return v;
}

// A parameter of a port, as the tree lists it.
struct PortParameter {
    uint32_t port;
    std::string name;
};

// Every settable parameter of a port whose top-level category is one of `categories`
// (every one when null).
std::vector<std::string> settableOf(const ParameterInfoNode* root, const std::vector<std::string>* categories) {
    std::vector<std::string> out;
    for (const ParameterInfoNode* top = root; top; top = top->older) {
        if (categories && (!top->displayName || std::find(categories->begin(), categories->end(),
                                                          std::string(top->displayName)) == categories->end()))
            continue;
        std::function<void(const ParameterInfoNode&)> walk = [&](const ParameterInfoNode& n) {
            if (n.type == wrapper::NodeTypeCategory) {
                for (int32_t i = 0; i < n.category.childCount; ++i) walk(*n.category.children[i]);
                return;
            }
            if (settable(n) && n.parameterName) out.push_back(n.parameterName);
        };
        walk(*top);
    }
    return out;
}

// --- Start states -------------------------------------------------------------------------
// A family's states are every combination of the entries its selectors publish, set in
// the selectors' order on a port; the combination of the start-up values is the start-up
// state itself. In each, the parameters of the family's categories are swept.

enum class StatePorts : uint8_t { First, TriggerCameras };

struct StateFamily {
    const char* name;
    bool (*present)(const AppletFacts&);
    std::vector<const char*> selectors;
    std::vector<std::string> categories;
    StatePorts ports = StatePorts::First;
};

// A set on the way to a start state.
struct StartSet {
    std::string parameter;
    uint32_t port;
    int64_t value;
};

struct StartState {
    std::string name;
    std::vector<StartSet> sets;
    uint32_t port = 0;
    const StateFamily* family = nullptr;
};

const std::vector<StateFamily>& stateFamilies() {
    static const std::vector<StateFamily> families = {
        {"area trigger", [](const AppletFacts& f) { return f.areaTrigger != nullptr; },
         {"FG_AREATRIGGERMODE", "FG_TRIGGERQUEUE_MODE", "FG_TRIGGERSTATE"}, {"Trigger"}, StatePorts::TriggerCameras},
        {"line trigger", [](const AppletFacts& f) { return f.lineTrigger != nullptr; },
         {"FG_LINETRIGGERMODE", "FG_SHAFTENCODERON"},
         {"Line Trigger / ExSync", "Digital I/O", "Signal Analyzer"}},
        {"image trigger", [](const AppletFacts& f) { return f.lineTrigger != nullptr; }, {"FG_IMGTRIGGERMODE"},
         {"Image Trigger / Flash", "ROI"}},
        {"geometry", [](const AppletFacts& f) { return f.geometry != nullptr; }, {"FG_VANTAGEPOINT"},
         {"CoaXPress", "Sensor Geometry", "ROI"}},
        {"camera simulator", [](const AppletFacts& f) { return f.simulator != nullptr; },
         {"FG_CAMERASIMULATOR_SELECT_MODE"}, {"Camera Simulator"}},
        {"lookup table", [](const AppletFacts& f) { return f.lookupTable != nullptr; }, {"FG_LUT_TYPE"},
         {"Lookup Table", "Processing"}},
        {"lookup table switch",
         [](const AppletFacts& f) { return f.lookupTable != nullptr && f.lookupTable->enableSwitch != nullptr; },
         {"FG_LUT_ENABLE"}, {"Lookup Table", "Processing"}},
        {"output format", [](const AppletFacts& f) { return f.outputFormat != nullptr; }, {"FG_FORMAT"},
         {"Output Format"}},
    };
    return families;
}

// The entries a selector publishes on a port, and the one it holds.
bool selectorEntries(Fg_Struct* fg, const std::string& name, uint32_t port, std::vector<int64_t>& entries,
                     int64_t& current) {
    const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(fg, static_cast<int32_t>(port)), name);
    if (!n || n->type != wrapper::NodeTypeEnum) return false;
    NodeValue v;
    if (!getNodeValue(fg, *n, port, v)) return false;
    current = v.integer;
    entries.clear();
    for (int32_t i = 0; i < n->enumeration.entryCount; ++i) entries.push_back(n->enumeration.entryValues[i]);
    return !entries.empty();
}

// Every start state of the applet's families, on an object in the start-up state; a
// selector that publishes no entries on a port is named in `missing`.
std::vector<StartState> startStates(Fg_Struct* fg, const AppletFacts& facts, std::vector<std::string>& missing) {
    std::vector<StartState> out;
    for (const StateFamily& family : stateFamilies()) {
        if (!family.present(facts)) continue;
        std::vector<uint32_t> ports{0};
        if (family.ports == StatePorts::TriggerCameras) {
            ports.clear();
            for (int32_t c = 0; c < facts.areaTrigger->cameras; ++c) ports.push_back(static_cast<uint32_t>(c));
        }
        for (uint32_t port : ports) {
            std::vector<std::vector<int64_t>> entries;
            std::vector<int64_t> start;
            std::vector<std::string> names;
            for (const char* selector : family.selectors) {
                std::vector<int64_t> e;
                int64_t current = 0;
                if (!selectorEntries(fg, selector, port, e, current)) {
                    missing.push_back(std::string(selector) + " on port " + std::to_string(port));
                    continue;
                }
                entries.push_back(e);
                start.push_back(current);
                names.push_back(selector);
            }
            if (entries.empty()) continue;
            std::vector<size_t> at(entries.size(), 0);
            for (;;) {
                StartState state;
                state.port = port;
                state.family = &family;
                state.name = std::string(family.name) + " on port " + std::to_string(port) + ":";
                bool startUp = true;
                for (size_t k = 0; k < entries.size(); ++k) {
                    const int64_t value = entries[k][at[k]];
                    startUp = startUp && value == start[k];
                    state.sets.push_back({names[k], port, value});
                    state.name += " " + names[k] + "=" + std::to_string(value);
                }
                if (!startUp) out.push_back(state);
                size_t k = 0;
                while (k < at.size() && ++at[k] == entries[k].size()) at[k++] = 0;
                if (k == at.size()) break;
            }
        }
    }
    return out;
}

// At most `limit` of `values`, spread over them from `offset` on: different states try
// different values.
template <typename T>
std::vector<T> sampled(const std::vector<T>& values, size_t limit, size_t offset) {
    if (values.size() <= limit) return values;
    std::vector<T> out;
    for (size_t k = 0; k < limit; ++k) out.push_back(values[(offset + k * values.size() / limit) % values.size()]);
    return out;
}

class RefusedWrites : public AppletTest {
protected:
    void TearDown() override {
        closeObject(recorder);
        closeObject(refuser);
        AppletTest::TearDown();
    }

    struct Object {
        Fg_Struct* fg = nullptr;
        uint32_t board = 0;
        Picture start;
        TreeShot tree;                      // the access and limits of its nodes in the start state
        const StartState* state = nullptr;  // null: the start-up state
    };

    void closeObject(Object& o) {
        if (o.fg) host().Fg_FreeGrabber(o.fg);
        o.fg = nullptr;
    }

    // A new object in its start state, and what it shows there.
    void renew(Object& o) {
        closeObject(o);
        o.fg = host().Fg_Init(applet(), o.board);
        ASSERT_NE(o.fg, nullptr);
        ++created;
        if (o.state) {
            for (const StartSet& set : o.state->sets) {
                const ParameterInfoNode* n =
                    findNode(host().Fg_getParameterInfo(o.fg, static_cast<int32_t>(set.port)), set.parameter);
                ASSERT_NE(n, nullptr) << set.parameter;
                NodeValue v;
                v.integer = set.value;
                ASSERT_EQ(setNodeValue(o.fg, *n, v, set.port), 0) << o.state->name << ": " << set.parameter;
            }
        }
        o.start = picture(o);
        o.start.buildIndex();
        o.tree = treeOf(o.fg, ports());
    }

    // The object brought to `state` by its sets from wherever it stands (made anew when
    // one is refused), and what it shows there.
    void reach(Object& o, const StartState& state) {
        o.state = &state;
        bool reached = o.fg != nullptr;
        for (const StartSet& set : state.sets) {
            if (!reached) break;
            const ParameterInfoNode* n =
                findNode(host().Fg_getParameterInfo(o.fg, static_cast<int32_t>(set.port)), set.parameter);
            NodeValue v;
            v.integer = set.value;
            reached = n && setNodeValue(o.fg, *n, v, set.port) == 0;
        }
        if (!reached) {
            renew(o);
            return;
        }
        o.start = picture(o);
        o.start.buildIndex();
        o.tree = treeOf(o.fg, ports());
    }

    Picture picture(const Object& o) {
        Picture p;
        for (uint32_t port : ports())
            walkForest(host().Fg_getParameterInfo(o.fg, static_cast<int32_t>(port)),
                       [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
                           if (readable(n))
                               p.entries.emplace_back(valueKey(n.parameterName, port), shownValue(o.fg, n, port));
                       });
        for (const TreeShot::Node& n : treeOf(o.fg, ports()).nodes)
            p.entries.emplace_back(valueKey(n.live->parameterName, n.port) + " node", nodeLimits(n.shown));
        for (const DesignParameter& d : designFile().parameters) {
            if (!d.isTable()) {
                p.entries.emplace_back(d.name, host().designValue(o.board, d.name));
                continue;
            }
            const uint32_t size = static_cast<uint32_t>(std::stoul(d.type.substr(6)));
            for (uint32_t i : sampleEntries(size))
                p.entries.emplace_back(d.name + "[" + std::to_string(i) + "]", host().designValue(o.board, d.name, i));
        }
        return p;
    }

    // A command register that took its pulse (2) keeps it, and after its pulse a block
    // runs as after a release (0): for a command register the two are the same.
    bool pulsed(const std::string& key, const std::string& before, const std::string& now) const {
        auto running = [](const std::string& v) { return v == "0" || v == "2"; };
        if (!facts().areaTrigger || !running(before) || !running(now)) return false;
        for (const char* ending : facts().areaTrigger->pulseRegisters) {
            const std::string e = ending;
            if (key.size() >= e.size() && key.compare(key.size() - e.size(), e.size(), e) == 0) return true;
        }
        return false;
    }

    // Where two pictures of one object differ, one line each.
    std::vector<std::string> differences(const Picture& before, const Picture& now) const {
        std::vector<std::string> out;
        if (before.entries.size() != now.entries.size()) return {"the pictures differ in size"};
        for (size_t i = 0; i < before.entries.size(); ++i) {
            const auto& [key, value] = before.entries[i];
            const std::string& other = now.entries[i].second;
            if (other != value && !pulsed(key, value, other)) out.push_back(key + ": " + value + " -> " + other);
        }
        return out;
    }

    // The design entries a write touched, as keys of a picture.
    static std::vector<std::string> touched(const SimLogEntry& e) {
        const std::string value = e.value;
        if (value.empty() || value[0] != '[') return {e.name};
        std::vector<std::string> keys;
        unsigned first = 0, end = 0;
        if (std::sscanf(value.c_str(), "[%u..%u)", &first, &end) == 2 && end > first) {
            for (uint32_t i : {first, first + (end - first) / 2, end - 1})
                keys.push_back(std::string(e.name) + "[" + std::to_string(i) + "]");
        } else if (std::sscanf(value.c_str(), "[%u]", &first) == 1) {
            keys.push_back(std::string(e.name) + "[" + std::to_string(first) + "]");
        }
        return keys;
    }

    // The design writes of a set on `board`, in order.
    static std::vector<SimLogEntry> writesOn(uint32_t board) {
        std::vector<SimLogEntry> out;
        for (const SimLogEntry& e : host().log(SimAccessSet))
            if (static_cast<uint32_t>(e.board) == board) out.push_back(e);
        return out;
    }

    const RefusedWriteException* exception(const std::string& parameter, const std::string& write) const {
        for (const RefusedWriteException& e : facts().refusedWriteExceptions)
            if (parameter == e.parameter && write.find(e.write) != std::string::npos) return &e;
        return nullptr;
    }

    // Values worth a set from the value `start`, as the node shows them now.
    std::vector<NodeValue> candidates(const ParameterInfoNode& n, const NodeValue& start) {
        std::vector<NodeValue> out;
        auto integer = [&](int64_t v) {
            NodeValue x;
            x.integer = v;
            x.index = start.index;
            if (!sameValue(x, start)) out.push_back(x);
        };
        switch (n.type) {
        case wrapper::NodeTypeInt32:
            integer(n.uint32Limits.max);
            integer(n.uint32Limits.min);
            break;
        case wrapper::NodeTypeSignedInt32:
            integer(n.int32Limits.max);
            integer(n.int32Limits.min);
            break;
        case wrapper::NodeTypeUInt64:
            integer(static_cast<int64_t>(std::min<uint64_t>(n.uint64Limits.max, INT64_MAX)));
            integer(static_cast<int64_t>(n.uint64Limits.min));
            break;
        case wrapper::NodeTypeInt32Array:
            integer(n.int32Array.max);
            integer(n.int32Array.min);
            break;
        case wrapper::NodeTypeEnum:
            for (int32_t i = 0; i < n.enumeration.entryCount; ++i) integer(n.enumeration.entryValues[i]);
            break;
        case wrapper::NodeTypeDouble:
            for (double v : {n.doubleLimits.max, n.doubleLimits.min}) {
                NodeValue x;
                x.real = true;
                x.number = v;
                if (!sameValue(x, start)) out.push_back(x);
            }
            break;
        case wrapper::NodeTypeString: {
            NodeValue x;
            x.text = scratch;
            out.push_back(x);
            break;
        }
        default:
            break;
        }
        return out;
    }

    // What a set of `name` moved on an object, against its start picture: the parameter
    // on every port and every design value that the logged writes touched.
    std::vector<std::string> movedBy(const Object& o, const std::string& name,
                                     std::initializer_list<const std::vector<SimLogEntry>*> logs) {
        std::vector<std::string> out;
        auto check = [&](const std::string& key, const std::string& now, const std::string& before) {
            if (now != before && !pulsed(key, before, now)) out.push_back(key + ": " + before + " -> " + now);
        };
        for (uint32_t p : ports()) {
            const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(o.fg, static_cast<int32_t>(p)), name);
            const std::string key = valueKey(name, p);
            const std::string* before = o.start.find(key);
            if (n && before) check(key, shownValue(o.fg, *n, p), *before);
        }
        std::set<std::string> keys;
        for (const auto* log : logs)
            for (const SimLogEntry& e : *log)
                for (const std::string& key : touched(e)) keys.insert(key);
        for (const std::string& key : keys) {
            const std::string* before = o.start.find(key);
            if (!before) continue;
            const size_t bracket = key.find('[');
            const std::string now =
                bracket == std::string::npos
                    ? host().designValue(o.board, key)
                    : host().designValue(o.board, key.substr(0, bracket),
                                         static_cast<uint32_t>(std::stoul(key.substr(bracket + 1))));
            check(key, now, *before);
        }
        return out;
    }

    // Refuses, on the refusing object, each write that `writes` made for `value`.
    void refuseEach(const std::string& name, uint32_t port, const NodeValue& value,
                    const std::vector<SimLogEntry>& writes) {
        std::vector<std::string> refusedNames;
        for (const SimLogEntry& w : writes)
            if (std::find(refusedNames.begin(), refusedNames.end(), w.name) == refusedNames.end())
                refusedNames.push_back(w.name);
        for (const std::string& refused : refusedNames) {
            SCOPED_TRACE(where() + name + "@" + std::to_string(port) + "=" + value.shown() + " with " + refused +
                         " refused");
            ++cases;
            const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(refuser.fg, static_cast<int32_t>(port)), name);
            ASSERT_NE(n, nullptr);
            host().simhost_failAccess(refused.c_str(), SimAccessSet, kRefused, 2);
            host().simhost_clearLog();
            const int32_t rc = setNodeValue(refuser.fg, *n, value, port);
            host().simhost_clearSwitches();
            const std::vector<SimLogEntry> attempt = writesOn(kRefuseBoard);
            const RefusedWriteException* e = exception(name, refused);
            EXPECT_EQ(rc, e && e->code != 0 ? e->code : kRefused) << (e ? e->reason : "");
            if (e) ++excepted;
            if (e && e->keepsChange) {
                // The change stays; the next case needs the start state again.
                renew(refuser);
                continue;
            }
            // The parameter on every port, every node, and every design value the set or its
            // undo wrote.
            std::vector<std::string> wrong = movedBy(refuser, name, {&writes, &attempt});
            for (std::string& change : treeChanges(refuser.tree, treeOf(refuser.fg, ports())))
                wrong.push_back(std::move(change));
            EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
            if (!wrong.empty()) renew(refuser);
        }
    }

    // Records the sets of one parameter from the start state, at most `limit` values of
    // those worth a set (taken from `offset` on), then refuses each of their writes.
    // Returns the number of sets recorded.
    int sweep(uint32_t port, const std::string& name, size_t limit, size_t offset, bool wholePicture) {
        SCOPED_TRACE(where() + name + " on port " + std::to_string(port));
        const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(recorder.fg, static_cast<int32_t>(port)), name);
        EXPECT_NE(n, nullptr);
        if (!n) return 0;
        const ParameterInfoNode node = *n;
        NodeValue start;
        if (node.type == wrapper::NodeTypeInt32Array && node.int32Array.elementCount > 0)
            start.index = static_cast<uint32_t>(node.int32Array.elementCount - 1);
        if (!getNodeValue(recorder.fg, node, port, start) && node.type != wrapper::NodeTypeString) return 0;
        // Values the applet takes from the start state, each followed by the start value
        // again; then the object must be as it was, or it is made anew.
        std::vector<std::pair<NodeValue, std::vector<SimLogEntry>>> sets;
        auto record = [&](const NodeValue& value) {
            host().simhost_clearLog();
            const TreeShot tree = treeOf(recorder.fg, ports());
            NodeValue before = start;
            if (node.type != wrapper::NodeTypeString) getNodeValue(recorder.fg, node, port, before);
            if (const int32_t rc = setNodeValue(recorder.fg, node, value, port); rc != 0) {
                // Refused by the applet itself: nothing moved, the nodes included.
                std::vector<std::string> moved = treeChanges(tree, treeOf(recorder.fg, ports()));
                NodeValue now = before;
                if (node.type != wrapper::NodeTypeString && getNodeValue(recorder.fg, node, port, now) &&
                    !sameValue(now, before))
                    moved.push_back(name + ": " + before.shown() + " -> " + now.shown());
                EXPECT_TRUE(moved.empty()) << "refused set " << name << "=" << value.shown() << " (" << rc
                                           << "): " << ::testing::PrintToString(moved);
                if (!moved.empty()) renew(recorder);
                return;
            }
            sets.push_back({value, writesOn(kRecordBoard)});
            host().simhost_clearLog();
            const bool back = setNodeValue(recorder.fg, node, start, port) == 0;
            const std::vector<SimLogEntry> backWrites = writesOn(kRecordBoard);
            // Where the whole picture is not kept, the recorder only needs the parameter
            // back: its writes do not depend on what the design held.
            const std::vector<SimLogEntry> none;
            if (!back || !movedBy(recorder, name, {&sets.back().second, &backWrites}).empty()) {
                if (!back || wholePicture || !movedBy(recorder, name, {&none}).empty()) renew(recorder);
            }
        };
        for (const NodeValue& value : sampled(candidates(node, start), limit, offset)) {
            record(value);
            if (HasFatalFailure()) return 0;
        }
        // A command, or a parameter the start state pins to one value: its start value,
        // which writes the design as any set does.
        if (sets.empty()) record(start);
        if (HasFatalFailure()) return 0;
        if (wholePicture && !differences(recorder.start, picture(recorder)).empty()) renew(recorder);
        for (const auto& [value, writes] : sets) {
            refuseEach(name, port, value, writes);
            if (HasFatalFailure()) return 0;
        }
        return static_cast<int>(sets.size());
    }

    std::string where() const { return refuser.state ? refuser.state->name + ": " : std::string(); }

    Object recorder{nullptr, kRecordBoard, {}, {}, nullptr};
    Object refuser{nullptr, kRefuseBoard, {}, {}, nullptr};
    std::string scratch;
    int created = 0;
    int cases = 0;
    int excepted = 0;
};

TEST_P(RefusedWrites, ChangeNothingTheCallerSees) {
    scratch = tempPath(std::string(applet()) + "-refused");
    renew(recorder);
    renew(refuser);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<PortParameter> parameters;
    for (uint32_t port : ports())
        for (const std::string& name : settableOf(host().Fg_getParameterInfo(recorder.fg, static_cast<int32_t>(port)), nullptr))
            parameters.push_back({port, name});
    int recorded = 0;
    for (const auto& [port, name] : parameters) {
        recorded += sweep(port, name, SIZE_MAX, 0, true);
        if (HasFatalFailure()) return;
        // Nothing else the caller sees moved either.
        const std::vector<std::string> moved = differences(refuser.start, picture(refuser));
        EXPECT_TRUE(moved.empty()) << name << " on port " << port << ": " << ::testing::PrintToString(moved);
        if (!moved.empty()) renew(refuser);
    }
    std::remove(scratch.c_str());
    std::printf("[ refused  ] %s: %zu parameters, %d sets, %d refused writes (%d listed), %d objects\n", applet(),
                parameters.size(), recorded, cases, excepted, created);
    EXPECT_GT(cases, 0);
}

// The same from every start state of the applet's families, with a few values of each
// parameter of the family (another few in the next state).
TEST_P(RefusedWrites, ChangeNothingFromEveryStartState) {
    constexpr size_t kValuesPerState = 2;
    const auto began = std::chrono::steady_clock::now();
    scratch = tempPath(std::string(applet()) + "-refused-states");
    renew(recorder);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> missing;
    const std::vector<StartState> states = startStates(recorder.fg, facts(), missing);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    for (const StateFamily& family : stateFamilies())
        EXPECT_TRUE(!family.present(facts()) || std::any_of(states.begin(), states.end(), [&](const StartState& s) {
                        return s.family == &family;
                    })) << family.name;
    std::set<std::string> families;
    int recorded = 0;
    size_t swept = 0;
    for (size_t s = 0; s < states.size(); ++s) {
        const StartState& state = states[s];
        families.insert(state.family->name);
        // A family's states follow one another on the same objects; each family starts on
        // new ones, so that no other family's state carries over.
        const bool sameFamily = s > 0 && states[s - 1].family == state.family && states[s - 1].port == state.port;
        for (Object* o : {&recorder, &refuser}) {
            if (sameFamily) {
                reach(*o, state);
            } else {
                o->state = &state;
                renew(*o);
            }
        }
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<std::string> names =
            settableOf(host().Fg_getParameterInfo(recorder.fg, static_cast<int32_t>(state.port)), &state.family->categories);
        EXPECT_FALSE(names.empty()) << state.name;
        for (const std::string& name : names) {
            recorded += sweep(state.port, name, kValuesPerState, s, false);
            if (HasFatalFailure()) return;
        }
        swept += names.size();
        // Nothing else the caller sees moved either.
        const std::vector<std::string> moved = differences(refuser.start, picture(refuser));
        EXPECT_TRUE(moved.empty()) << state.name << ": " << ::testing::PrintToString(moved);
        if (!moved.empty()) renew(refuser);
    }
    std::remove(scratch.c_str());
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
    std::printf("[ refused  ] %s: %zu families in %zu start states, %zu parameters, %d sets, %d refused writes "
                "(%d listed), %d objects, %lld ms\n",
                applet(), families.size(), states.size(), swept, recorded, cases, excepted, created,
                static_cast<long long>(ms));
    EXPECT_GT(cases, 0);
}

// Every listed exception names a parameter the applet can set.
TEST_P(RefusedWrites, ExceptionsNameSettableParameters) {
    ASSERT_NE(open(), nullptr);
    for (const RefusedWriteException& e : facts().refusedWriteExceptions) {
        bool found = false;
        for (uint32_t port : ports()) {
            const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(fg, static_cast<int32_t>(port)), e.parameter);
            found |= n && settable(*n);
        }
        EXPECT_TRUE(found) << e.parameter;
        EXPECT_NE(std::string(e.reason), "") << e.parameter;
    }
}

KORV_APPLET_SUITE(RefusedWrites, applets());

}  // namespace
}  // namespace korv::test
