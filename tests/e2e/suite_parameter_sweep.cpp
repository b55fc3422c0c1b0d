// A behavioural sweep of every applet driven by its own parameter information: every
// writable integer, floating-point and enumerated parameter of every port takes its
// node's minimum, maximum and start-up value and refuses the minimum - 1, the maximum + 1,
// a value off its step and an entry its list lacks, with the right code and without a
// design write and with every node's access and limits as they were. The limits are read
// from the node just before its probes, so that limits that follow other parameters are
// taken as they stand.
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "NodeValues.h"
#include "ObjectPicture.h"

namespace korv::test {
namespace {

using wrapper::ParameterInfoNode;

const char* probeName(Probe p) {
    switch (p) {
    case Probe::Minimum: return "minimum";
    case Probe::Maximum: return "maximum";
    case Probe::StartValue: return "start-up value";
    case Probe::BelowMinimum: return "minimum - 1";
    case Probe::AboveMaximum: return "maximum + 1";
    case Probe::OffStep: return "off the step";
    case Probe::UnknownEntry: return "unknown entry";
    }
    return "?";
}

class ParameterSweep : public AppletTest {
protected:
    static bool swept(const ParameterInfoNode& n) {
        switch (n.type) {
        case wrapper::NodeTypeInt32: case wrapper::NodeTypeSignedInt32: case wrapper::NodeTypeUInt64:
        case wrapper::NodeTypeDouble: case wrapper::NodeTypeEnum:
            return (n.access & 2) != 0;
        default:
            return false;
        }
    }
    // The code a rule outside the node gives this probe, if the facts list one.
    const SweepException* exception(const std::string& name, Probe probe) const {
        for (const SweepException& e : facts().sweepExceptions)
            if (name == e.parameter && e.probe == probe) return &e;
        return nullptr;
    }
    int32_t set(const ParameterInfoNode& n, const NodeValue& v, uint32_t dma) { return setNodeValue(fg, n, v, dma); }
    bool get(const ParameterInfoNode& n, uint32_t dma, NodeValue& out) { return getNodeValue(fg, n, dma, out); }
    static bool same(const NodeValue& a, const NodeValue& b) { return sameValue(a, b); }

    // The probes of a node as its limits stand now.
    struct Probes {
        std::vector<std::pair<Probe, NodeValue>> refused;
        std::vector<std::pair<Probe, NodeValue>> accepted;
    };
    static Probes probesOf(const ParameterInfoNode& n, const NodeValue& start) {
        Probes p;
        auto integer = [](int64_t v) {
            NodeValue x;
            x.integer = v;
            return x;
        };
        auto number = [](double v) {
            NodeValue x;
            x.real = true;
            x.number = v;
            return x;
        };
        switch (n.type) {
        case wrapper::NodeTypeInt32:
        case wrapper::NodeTypeSignedInt32: {
            const bool isSigned = n.type == wrapper::NodeTypeSignedInt32;
            const int64_t min = isSigned ? n.int32Limits.min : int64_t{n.uint32Limits.min};
            const int64_t max = isSigned ? n.int32Limits.max : int64_t{n.uint32Limits.max};
            const int64_t inc = isSigned ? n.int32Limits.inc : int64_t{n.uint32Limits.inc};
            p.refused.push_back({Probe::BelowMinimum, integer(min - 1)});
            p.refused.push_back({Probe::AboveMaximum, integer(max + 1)});
            if (inc > 1 && min + 1 <= max) p.refused.push_back({Probe::OffStep, integer(min + 1)});
            p.accepted = {{Probe::Minimum, integer(min)}, {Probe::Maximum, integer(max)}};
            break;
        }
        case wrapper::NodeTypeUInt64: {
            const uint64_t min = n.uint64Limits.min, max = n.uint64Limits.max;
            if (min <= uint64_t{INT64_MAX}) p.refused.push_back({Probe::BelowMinimum, integer(static_cast<int64_t>(min) - 1)});
            if (max < uint64_t{INT64_MAX}) p.refused.push_back({Probe::AboveMaximum, integer(static_cast<int64_t>(max) + 1)});
            if (n.uint64Limits.inc > 1 && min + 1 <= max)
                p.refused.push_back({Probe::OffStep, integer(static_cast<int64_t>(min + 1))});
            p.accepted = {{Probe::Minimum, integer(static_cast<int64_t>(min))},
                          {Probe::Maximum, integer(static_cast<int64_t>(std::min<uint64_t>(max, INT64_MAX)))}};
            break;
        }
        case wrapper::NodeTypeDouble:
            p.refused.push_back({Probe::BelowMinimum, number(n.doubleLimits.min - 1)});
            p.refused.push_back({Probe::AboveMaximum, number(n.doubleLimits.max + 1)});
            p.accepted = {{Probe::Minimum, number(n.doubleLimits.min)}, {Probe::Maximum, number(n.doubleLimits.max)}};
            break;
        case wrapper::NodeTypeEnum: {
            const auto& e = n.enumeration;
            if (e.entryCount == 0) break;
            int32_t min = e.entryValues[0], max = e.entryValues[0];
            for (int32_t i = 0; i < e.entryCount; ++i) {
                min = std::min(min, e.entryValues[i]);
                max = std::max(max, e.entryValues[i]);
            }
            p.refused.push_back({Probe::UnknownEntry, integer(int64_t{max} + 1)});
            p.accepted = {{Probe::Minimum, integer(min)}, {Probe::Maximum, integer(max)}};
            break;
        }
        default:
            break;
        }
        p.accepted.push_back({Probe::StartValue, start});
        return p;
    }
};

TEST_P(ParameterSweep, WritableParametersTakeTheirLimitsAndRefuseWhatLiesBeyond) {
    ASSERT_NE(openWithDefaults(30), nullptr);
    int sweptCount = 0;
    for (uint32_t port : ports()) {
        const auto p = static_cast<int32_t>(port);
        std::vector<std::string> names;
        walkForest(host().Fg_getParameterInfo(fg, p), [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
            if (swept(n) && n.parameterName) names.push_back(n.parameterName);
        });
        for (const std::string& name : names) {
            SCOPED_TRACE(name + " on port " + std::to_string(port));
            // The node as the limits stand now.
            const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(fg, p), name);
            ASSERT_NE(n, nullptr);
            const ParameterInfoNode node = *n;
            NodeValue start;
            ASSERT_TRUE(get(node, port, start)) << "cannot read " << name;
            const Probes probes = probesOf(node, start);
            for (const auto& [probe, value] : probes.refused) {
                const SweepException* e = exception(name, probe);
                int32_t expected = err::OutOfRange;
                if (probe == Probe::OffStep && (name == "FG_WIDTH" || name == "FG_XOFFSET")) expected = err::OffStep;
                if (e) expected = e->code;
                const TreeShot tree = expected != 0 ? treeOf(fg, ports()) : TreeShot{};
                host().simhost_clearLog();
                EXPECT_EQ(set(node, value, port), expected)
                    << probeName(probe) << " " << value.shown() << (e ? std::string(": ") + e->reason : "");
                if (expected != 0) {
                    EXPECT_TRUE(host().log(SimAccessSet).empty()) << probeName(probe) << " wrote the design";
                    EXPECT_EQ(treeChanges(tree, treeOf(fg, ports())), std::vector<std::string>{}) << probeName(probe);
                    NodeValue now;
                    ASSERT_TRUE(get(node, port, now));
                    EXPECT_TRUE(same(now, start)) << probeName(probe) << " changed the value to " << now.shown();
                }
            }
            for (const auto& [probe, value] : probes.accepted) {
                const SweepException* e = exception(name, probe);
                const int32_t expected = e ? e->code : 0;
                EXPECT_EQ(set(node, value, port), expected)
                    << probeName(probe) << " " << value.shown() << (e ? std::string(": ") + e->reason : "");
                // Back to the start-up value before the next probe.
                if (probe != Probe::StartValue) {
                    EXPECT_EQ(set(node, start, port), exception(name, Probe::StartValue) ? exception(name, Probe::StartValue)->code : 0)
                        << "restoring " << start.shown();
                }
            }
            ++sweptCount;
        }
    }
    EXPECT_GT(sweptCount, 0);
}

// Every exception the facts list names a node the sweep reaches; a stale one hides nothing.
TEST_P(ParameterSweep, ExceptionsNameSweptParameters) {
    ASSERT_NE(open(), nullptr);
    for (const SweepException& e : facts().sweepExceptions) {
        bool found = false;
        for (uint32_t port : ports()) {
            const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(fg, static_cast<int32_t>(port)), e.parameter);
            found |= n && swept(*n);
        }
        EXPECT_TRUE(found) << e.parameter << " (" << probeName(e.probe) << ")";
        EXPECT_NE(std::strlen(e.reason), 0u) << e.parameter;
    }
}

KORV_APPLET_SUITE(ParameterSweep, applets());

}  // namespace
}  // namespace korv::test
