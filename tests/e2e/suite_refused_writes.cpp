// A set whose design write the host refuses changes nothing the caller can see. For
// every writable parameter of every port, a successful set from the start-up state is
// recorded (its design writes, from the access log); then each of those writes is
// refused once on an object in the start-up state. After each refusal the set gives the
// host's code, the parameter reads on every port what it read before, and every design
// value the set wrote is back. Values come from what the applet publishes: the node's
// limits, every other entry of an enumeration.
//
// Objects are made once and kept while they are provably back in the start-up state
// (every parameter of every port and every design value as at start-up); one that is not
// is made anew, so that each case starts from the start-up state.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "AppletSuite.h"
#include "NodeValues.h"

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
    };

    void closeObject(Object& o) {
        if (o.fg) host().Fg_FreeGrabber(o.fg);
        o.fg = nullptr;
    }

    // A new object in the start-up state, and what it shows there.
    void renew(Object& o) {
        closeObject(o);
        o.fg = host().Fg_Init(applet(), o.board);
        ASSERT_NE(o.fg, nullptr);
        ++created;
        o.start = picture(o);
        o.start.buildIndex();
    }

    Picture picture(const Object& o) {
        Picture p;
        for (uint32_t port : ports())
            walkForest(host().Fg_getParameterInfo(o.fg, static_cast<int32_t>(port)),
                       [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
                           if (readable(n))
                               p.entries.emplace_back(valueKey(n.parameterName, port), shownValue(o.fg, n, port));
                       });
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

    // A command register that took its pulse: no later write takes a pulse back.
    bool pulsed(const std::string& key, const std::string& now) const {
        if (!facts().areaTrigger || now != "2") return false;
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
            if (other != value && !pulsed(key, other)) out.push_back(key + ": " + value + " -> " + other);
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

    // Values worth a set from the start-up value `start`, as the node shows them now.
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

    // What a set of `name` moved on an object, against its start-up picture: the parameter
    // on every port and every design value that the logged writes touched.
    std::vector<std::string> movedBy(const Object& o, const std::string& name,
                                     std::initializer_list<const std::vector<SimLogEntry>*> logs) {
        std::vector<std::string> out;
        auto check = [&](const std::string& key, const std::string& now, const std::string& before) {
            if (now != before && !pulsed(key, now)) out.push_back(key + ": " + before + " -> " + now);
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
            SCOPED_TRACE(name + "@" + std::to_string(port) + "=" + value.shown() + " with " + refused + " refused");
            ++cases;
            const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(refuser.fg, static_cast<int32_t>(port)), name);
            ASSERT_NE(n, nullptr);
            host().simhost_failAccess(refused.c_str(), SimAccessSet, kRefused, 1);
            host().simhost_clearLog();
            const int32_t rc = setNodeValue(refuser.fg, *n, value, port);
            host().simhost_clearSwitches();
            const std::vector<SimLogEntry> attempt = writesOn(kRefuseBoard);
            const RefusedWriteException* e = exception(name, refused);
            EXPECT_EQ(rc, e && e->code != 0 ? e->code : kRefused) << (e ? e->reason : "");
            if (e) ++excepted;
            if (e && e->keepsChange) {
                // The change stays; the next case needs the start-up state again.
                renew(refuser);
                continue;
            }
            // The parameter on every port, and every design value the set or its undo wrote.
            const std::vector<std::string> wrong = movedBy(refuser, name, {&writes, &attempt});
            EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
            if (!wrong.empty()) renew(refuser);
        }
    }

    Object recorder{nullptr, kRecordBoard, {}};
    Object refuser{nullptr, kRefuseBoard, {}};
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
    std::vector<std::pair<uint32_t, std::string>> parameters;
    for (uint32_t port : ports())
        walkForest(host().Fg_getParameterInfo(recorder.fg, static_cast<int32_t>(port)),
                   [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
                       if (settable(n) && n.parameterName) parameters.push_back({port, n.parameterName});
                   });
    int recorded = 0;
    for (const auto& [port, name] : parameters) {
        SCOPED_TRACE(name + " on port " + std::to_string(port));
        const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(recorder.fg, static_cast<int32_t>(port)), name);
        ASSERT_NE(n, nullptr);
        const ParameterInfoNode node = *n;
        NodeValue start;
        if (node.type == wrapper::NodeTypeInt32Array && node.int32Array.elementCount > 0)
            start.index = static_cast<uint32_t>(node.int32Array.elementCount - 1);
        if (!getNodeValue(recorder.fg, node, port, start) && node.type != wrapper::NodeTypeString) continue;
        // Every value the applet takes from the start-up state, each followed by the start-up
        // value again; then the object must be as it was, or it is made anew.
        std::vector<std::pair<NodeValue, std::vector<SimLogEntry>>> sets;
        auto record = [&](const NodeValue& value) {
            host().simhost_clearLog();
            if (setNodeValue(recorder.fg, node, value, port) != 0) return;
            sets.push_back({value, writesOn(kRecordBoard)});
            host().simhost_clearLog();
            const bool back = setNodeValue(recorder.fg, node, start, port) == 0;
            const std::vector<SimLogEntry> backWrites = writesOn(kRecordBoard);
            if (!back || !movedBy(recorder, name, {&sets.back().second, &backWrites}).empty()) renew(recorder);
        };
        for (const NodeValue& value : candidates(node, start)) {
            record(value);
            if (HasFatalFailure()) return;
        }
        // A command, or a parameter the start-up state pins to one value: its start-up
        // value, which writes the design as any set does.
        if (sets.empty()) record(start);
        if (HasFatalFailure()) return;
        if (!differences(recorder.start, picture(recorder)).empty()) renew(recorder);
        recorded += static_cast<int>(sets.size());
        for (const auto& [value, writes] : sets) {
            refuseEach(name, port, value, writes);
            if (HasFatalFailure()) return;
        }
        // Nothing else the caller sees moved either.
        const std::vector<std::string> moved = differences(refuser.start, picture(refuser));
        EXPECT_TRUE(moved.empty()) << ::testing::PrintToString(moved);
        if (!moved.empty()) renew(refuser);
    }
    std::remove(scratch.c_str());
    std::printf("[ refused  ] %s: %zu parameters, %d sets, %d refused writes (%d listed), %d objects\n", applet(),
                parameters.size(), recorded, cases, excepted, created);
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
