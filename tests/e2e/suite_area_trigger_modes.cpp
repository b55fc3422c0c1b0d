// Area trigger modes and states of every applet that has them: the design writes of
// every transition, the access profile of each mode, and what a failed transition leaves
// behind.
#include <algorithm>
#include <initializer_list>

#include "AreaTriggerSuite.h"

namespace korv::test::trigger {
namespace {

using Writes = std::vector<std::string>;

Writes cat(std::initializer_list<Writes> parts) {
    Writes out;
    for (const Writes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The commands of the transitions; the generator's period is the start frame rate's.
const Writes HOLD = {"Clear=1"};
const Writes RELEASE = {"Clear=0"};
const Writes RESET = {"ResetMissing=2", "Clear=2"};
const Writes EXT_ON = {"SelectExternal=1"};
const Writes EXT_OFF = {"SelectExternal=0"};
const Writes SLAVE_ON = {"SlaveMode=1"};
const Writes SLAVE_OFF = {"SlaveMode=0"};
const Writes OUT_ON = {"Enable=1"};
const Writes OUT_OFF = {"Enable=0"};
const Writes GEN_ON = {"ClearQueuePulse=1", "EnableQueue=0", "Period=start", "Enable=1", "ClearQueuePulse=0"};
const Writes GEN_OFF = {"ClearQueuePulse=1"};
const Writes QUEUED = {"ClearQueuePulse=1", "EnableQueue=1", "Period=start", "Enable=1", "ClearQueuePulse=0"};
const Writes START_GEN = cat({RESET, RELEASE, GEN_ON});
const Writes START_QUEUED = cat({{"DownscaleClear=2"}, QUEUED, {"ClearDownscale=2"}, RESET, RELEASE});
const Writes START_SYNC = cat({RESET, RELEASE, OUT_ON});
const Writes NONE = {};

struct Transition {
    int32_t fromMode, fromState;
    const char* parameter;  // kMode or kState
    int32_t value;
    Writes expected;
};

const Transition kTransitions[] = {
    // Mode changes while active.
    {GEN, ACTIVE, kMode, EXT, cat({HOLD, START_QUEUED, EXT_ON})},
    {GEN, ACTIVE, kMode, SW, cat({HOLD, START_QUEUED})},
    {GEN, ACTIVE, kMode, SYN, cat({HOLD, SLAVE_ON, START_SYNC})},
    {EXT, ACTIVE, kMode, GEN, cat({EXT_OFF, HOLD, START_GEN})},
    {EXT, ACTIVE, kMode, SW, cat({EXT_OFF, HOLD, START_QUEUED})},
    {EXT, ACTIVE, kMode, SYN, cat({EXT_OFF, HOLD, SLAVE_ON, START_SYNC})},
    {SW, ACTIVE, kMode, GEN, cat({HOLD, START_GEN})},
    {SW, ACTIVE, kMode, EXT, cat({HOLD, START_QUEUED, EXT_ON})},
    {SW, ACTIVE, kMode, SYN, cat({HOLD, SLAVE_ON, START_SYNC})},
    {SYN, ACTIVE, kMode, GEN, cat({HOLD, SLAVE_OFF, START_GEN})},
    {SYN, ACTIVE, kMode, EXT, cat({HOLD, SLAVE_OFF, START_QUEUED, EXT_ON})},
    {SYN, ACTIVE, kMode, SW, cat({HOLD, SLAVE_OFF, START_QUEUED})},
    // State changes.
    {GEN, ACTIVE, kState, ASYNC, cat({HOLD, GEN_OFF})},
    {GEN, ACTIVE, kState, SYNC, GEN_OFF},
    {GEN, ASYNC, kState, ACTIVE, START_GEN},
    {GEN, SYNC, kState, ACTIVE, cat({RESET, GEN_ON})},
    {GEN, ASYNC, kState, SYNC, NONE},
    {GEN, SYNC, kState, ASYNC, HOLD},
    {EXT, ACTIVE, kState, ASYNC, cat({HOLD, EXT_OFF})},
    {EXT, ACTIVE, kState, SYNC, EXT_OFF},
    {EXT, ASYNC, kState, ACTIVE, cat({START_QUEUED, EXT_ON})},
    {EXT, SYNC, kState, ACTIVE, cat({HOLD, START_QUEUED, EXT_ON})},
    {EXT, ASYNC, kState, SYNC, NONE},
    {EXT, SYNC, kState, ASYNC, HOLD},
    {SW, ACTIVE, kState, ASYNC, HOLD},
    {SW, ACTIVE, kState, SYNC, NONE},
    {SW, ASYNC, kState, ACTIVE, START_QUEUED},
    {SW, SYNC, kState, ACTIVE, cat({HOLD, START_QUEUED})},
    {SW, ASYNC, kState, SYNC, NONE},
    {SW, SYNC, kState, ASYNC, HOLD},
    {SYN, ACTIVE, kState, ASYNC, cat({HOLD, OUT_OFF})},
    {SYN, ACTIVE, kState, SYNC, OUT_OFF},
    {SYN, ASYNC, kState, ACTIVE, START_SYNC},
    {SYN, SYNC, kState, ACTIVE, cat({HOLD, START_SYNC})},
    {SYN, ASYNC, kState, SYNC, NONE},
    {SYN, SYNC, kState, ASYNC, HOLD},
    // Mode changes while stopped: the hardware waits for the next activation.
    {GEN, ASYNC, kMode, EXT, NONE},
    {GEN, ASYNC, kMode, SW, NONE},
    {GEN, ASYNC, kMode, SYN, cat({SLAVE_ON, OUT_OFF})},
    {EXT, ASYNC, kMode, GEN, GEN_OFF},
    {EXT, ASYNC, kMode, SW, NONE},
    {EXT, ASYNC, kMode, SYN, cat({SLAVE_ON, OUT_OFF})},
    {SW, ASYNC, kMode, GEN, GEN_OFF},
    {SW, ASYNC, kMode, EXT, NONE},
    {SW, ASYNC, kMode, SYN, cat({SLAVE_ON, OUT_OFF})},
    {SYN, ASYNC, kMode, GEN, SLAVE_OFF},
    {SYN, ASYNC, kMode, EXT, SLAVE_OFF},
    {SYN, ASYNC, kMode, SW, SLAVE_OFF},
    {GEN, SYNC, kMode, EXT, NONE},
    {GEN, SYNC, kMode, SW, NONE},
    {GEN, SYNC, kMode, SYN, cat({HOLD, SLAVE_ON, OUT_OFF})},
    {EXT, SYNC, kMode, GEN, GEN_OFF},
    {EXT, SYNC, kMode, SW, NONE},
    {EXT, SYNC, kMode, SYN, cat({HOLD, SLAVE_ON, OUT_OFF})},
    {SW, SYNC, kMode, GEN, GEN_OFF},
    {SW, SYNC, kMode, EXT, NONE},
    {SW, SYNC, kMode, SYN, cat({HOLD, SLAVE_ON, OUT_OFF})},
    {SYN, SYNC, kMode, GEN, SLAVE_OFF},
    {SYN, SYNC, kMode, EXT, SLAVE_OFF},
    {SYN, SYNC, kMode, SW, SLAVE_OFF},
    // The same value again: no design write, only the access profile.
    {EXT, ACTIVE, kMode, EXT, NONE},
    {GEN, ACTIVE, kState, ACTIVE, NONE},
};

class AreaTriggerModes : public AreaTrigger {
protected:
    // The writes of a transition with the period of the start frame rate.
    std::vector<std::string> expected(const Writes& tokens, int cam) const {
        Writes out;
        for (const std::string& token : tokens)
            out.push_back(token == "Period=start" ? "Period=" + std::string(t().startPeriod) : token);
        return expand(out, cam);
    }
    bool synchronizes(int cam) const { return cam == t().synchronizedCamera; }
    // Every row of the table; only the synchronizing camera has the synchronized mode.
    void runTable(uint32_t process) {
        const int cam = static_cast<int>(process);
        for (const Transition& c : kTransitions) {
            const bool synchronized = c.fromMode == SYN || (c.parameter == kMode && c.value == SYN);
            if (synchronized && !synchronizes(cam)) continue;
            SCOPED_TRACE("process " + std::to_string(process) + " from (" + std::to_string(c.fromMode) + ", " +
                         std::to_string(c.fromState) + ") " + (c.parameter == kMode ? "mode " : "state ") +
                         std::to_string(c.value));
            backToTheStartPair(process);
            bringTo(process, c.fromMode, c.fromState);
            ASSERT_EQ(setInt(c.parameter, c.value, process), 0);
            EXPECT_EQ(writes(process), expected(c.expected, cam));
            const int32_t mode = c.parameter == kMode ? c.value : c.fromMode;
            const int32_t state = c.parameter == kState ? c.value : c.fromState;
            EXPECT_EQ(getInt(kMode, process), mode);
            EXPECT_EQ(getInt(kState, process), state);
            const auto port = static_cast<int32_t>(process);
            EXPECT_EQ(node(port, "FG_SENDSOFTWARETRIGGER")->access, mode == EXT ? 1u : 7u);
            EXPECT_EQ(node(port, "FG_TRIGGER_FRAMESPERSECOND")->access, 7u);
        }
    }
    // Every design value of the trigger block, by name.
    std::vector<std::pair<std::string, std::string>> triggerWords() const {
        const std::string prefix = processPrefix(facts().triggerProcess) + "Trigger_";
        std::vector<std::pair<std::string, std::string>> out;
        for (const DesignParameter& d : designFile().parameters)
            if (d.name.rfind(prefix, 0) == 0 && !d.isTable()) out.emplace_back(d.name, host().designValue(kBoard, d.name));
        return out;
    }
    // A command word that took its pulse (2) keeps it, and after its pulse a block runs
    // as after a release (0): for a command word the two are the same.
    bool sameWord(const std::string& name, const std::string& before, const std::string& now) const {
        if (before == now) return true;
        auto running = [](const std::string& v) { return v == "0" || v == "2"; };
        for (const char* ending : t().pulseRegisters) {
            const std::string e = ending;
            const bool command = name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
            if (command && running(before) && running(now)) return true;
        }
        return false;
    }
    // The pair a new object starts with (generator, sync stop), reached through the
    // setters: the same object serves every row of a table.
    void backToTheStartPair(uint32_t process) {
        ASSERT_EQ(setInt(kState, SYNC, process), 0);
        ASSERT_EQ(setInt(kMode, GEN, process), 0);
        host().simhost_clearLog();
    }
};

TEST_P(AreaTriggerModes, TransitionsOfCamera0) { runTable(0); }


TEST_P(AreaTriggerModes, SynchronizedOnItsCameraOnly) {
    for (int cam = 0; cam < cameras(); ++cam)
        if (!synchronizes(cam)) {
            EXPECT_EQ(setInt(kMode, SYN, static_cast<uint32_t>(cam)), err::OutOfRange) << cam;
        }
    EXPECT_EQ(setInt(kMode, 0, 0), err::OutOfRange);
    EXPECT_EQ(setInt(kState, 3, lastPort()), err::OutOfRange);
    EXPECT_TRUE(writes(0).empty());
    EXPECT_EQ(getInt(kMode, 0), GEN);
    EXPECT_EQ(getInt(kState, lastPort()), SYNC);
    if (t().synchronizedCamera >= 0) {
        const auto sync = static_cast<uint32_t>(t().synchronizedCamera);
        EXPECT_EQ(setInt(kMode, SYN, sync), 0);
        EXPECT_EQ(getInt(kMode, sync), SYN);
        for (int cam = 0; cam < cameras(); ++cam)
            if (!synchronizes(cam)) {
                EXPECT_EQ(getInt(kMode, static_cast<uint32_t>(cam)), GEN);
            }
    }
}

// Every parameter of the access profile gets full access again, nothing else is touched;
// only the software trigger is read only in external mode.
TEST_P(AreaTriggerModes, AccessProfiles) {
    const auto& profile = t().accessProfile;
    // A neighbour outside the profile and the other ports keep what they have.
    auto* outside = const_cast<wrapper::ParameterInfoNode*>(node(0, "FG_TRIGGEROUT_STATS_SOURCE"));
    std::vector<wrapper::ParameterInfoNode*> otherPorts;
    for (int32_t port = 1; port < facts().ports; ++port)
        otherPorts.push_back(const_cast<wrapper::ParameterInfoNode*>(node(port, "FG_TRIGGERIN_SRC")));
    for (uint32_t access : {0u, 3u}) {
        for (const char* name : profile) const_cast<wrapper::ParameterInfoNode*>(node(0, name))->access = access;
        outside->access = access;
        for (auto* other : otherPorts) other->access = access;
        ASSERT_EQ(setInt(kMode, EXT, 0), 0);
        for (const char* name : profile)
            EXPECT_EQ(node(0, name)->access, std::string(name) == "FG_SENDSOFTWARETRIGGER" ? 1u : 7u) << name;
        ASSERT_EQ(setInt(kMode, SW, 0), 0);
        for (const char* name : profile) EXPECT_EQ(node(0, name)->access, 7u) << name;
        EXPECT_EQ(outside->access, access);
        for (auto* other : otherPorts) EXPECT_EQ(other->access, access);
        ASSERT_EQ(setInt(kMode, GEN, 0), 0);
    }
}

// A write refused half-way through a transition: the code comes back, the cached pair
// stays, and every trigger word the transition changed goes back to what it held, in
// reverse order (the command words keep their pulse).
TEST_P(AreaTriggerModes, FailedTransitionPutsBackWhatItWrote) {
    struct Case {
        uint32_t process;
        int32_t fromMode, fromState;
        const char* parameter;
        int32_t value;
        const char* failing;  // short name of the refused write (its first write fails)
        Writes made;          // the transition's writes up to the refused one
        Writes putBack;       // short names of the words written back, in order
    };
    const Case cases[] = {
        // Generator start refused at the period.
        {0, GEN, SYNC, kState, ACTIVE, "Period", cat({RESET, {"ClearQueuePulse=1", "EnableQueue=0", "Period=!"}}),
         {"EnableQueue", "ClearQueuePulse", "Clear"}},
        // Active generator to external, refused at the queue enable.
        {0, GEN, ACTIVE, kMode, EXT, "EnableQueue",
         cat({HOLD, {"DownscaleClear=2", "ClearQueuePulse=1", "EnableQueue=!"}}), {"ClearQueuePulse", "Clear"}},
        // Active external to generator, refused at the output enable: the queue enable, the
        // period and the external input held other values than at start-up.
        {0, EXT, ACTIVE, kMode, GEN, "Enable",
         cat({EXT_OFF, HOLD, RESET, RELEASE, {"ClearQueuePulse=1", "EnableQueue=0", "Period=start", "Enable=!"}}),
         {"Period", "EnableQueue", "ClearQueuePulse", "Clear", "SelectExternal"}},
        // Camera 1 synchronized to software, refused at the slave switch.
        {1, SYN, ACTIVE, kMode, SW, "SlaveMode", cat({HOLD, {"SlaveMode=!"}}), {"Clear"}},
        // Camera 1 external, stopped, refused when holding: nothing was changed.
        {1, EXT, SYNC, kState, ASYNC, "Clear", {"Clear=!"}, {}},
        // Camera 1 stopped, to synchronized, refused at the slave switch: the pulse-form
        // generators held on the way run again.
        {1, GEN, SYNC, kMode, SYN, "SlaveMode", cat({HOLD, {"SlaveMode=!"}}), {"Clear"}},
    };
    for (const Case& c : cases) {
        // Rows of another camera, or of the synchronized mode on a camera without it.
        if (static_cast<int>(c.process) >= cameras()) continue;
        if ((c.fromMode == SYN || c.value == SYN) && !synchronizes(static_cast<int>(c.process))) continue;
        SCOPED_TRACE(c.failing);
        const int cam = static_cast<int>(c.process);
        backToTheStartPair(c.process);
        bringTo(c.process, c.fromMode, c.fromState);
        const std::vector<std::pair<std::string, std::string>> before = triggerWords();
        const std::string failing = triggerName(shortName(c.failing), cam);
        host().simhost_failAccess(failing.c_str(), SimAccessSet, -77, 1);
        EXPECT_EQ(setInt(c.parameter, c.value, c.process), -77);
        Writes made = writes(c.process);
        Writes putBack;
        for (size_t k = std::min(made.size(), c.made.size()); k < made.size(); ++k)
            putBack.push_back(made[k].substr(0, made[k].find('=')));
        made.resize(std::min(made.size(), c.made.size()));
        EXPECT_EQ(made, expected(c.made, cam));
        Writes names;
        for (const std::string& word : c.putBack) names.push_back(triggerName(shortName(word), cam));
        EXPECT_EQ(putBack, names);
        // Every word of the block holds what it held before.
        const std::vector<std::pair<std::string, std::string>> after = triggerWords();
        for (size_t k = 0; k < before.size(); ++k)
            EXPECT_TRUE(sameWord(before[k].first, before[k].second, after[k].second))
                << before[k].first << ": " << before[k].second << " -> " << after[k].second;
        EXPECT_EQ(getInt(kMode, c.process), c.fromMode);
        EXPECT_EQ(getInt(kState, c.process), c.fromState);
        EXPECT_EQ(node(static_cast<int32_t>(c.process), "FG_SENDSOFTWARETRIGGER")->access,
                  c.fromMode == EXT ? 1u : 7u);
    }
}

// The frame-rate check inside a generator start refuses the transition with -2079.
TEST_P(AreaTriggerModes, GeneratorStartKeepsTheTimingRule) {
    // A pulse wider than the 8 Hz period, written by other means.
    setDesign("TriggerCam#_PulseFormGenerators_PulseFormGenerator2_Width_Width", 0, "20000000");
    EXPECT_EQ(setInt(kState, ACTIVE, 0), err::TriggerPeriodTooShort);
    EXPECT_EQ(getInt(kState, 0), SYNC);
    EXPECT_EQ(getDouble(kFrameRate, 0), t().startFrameRate);
    EXPECT_EQ(design("TriggerCam#_Generators_ClearQueuePulse_Mode"), "1");
}

KORV_APPLET_SUITE(AreaTriggerModes, appletsWith(&AppletFacts::areaTrigger));

// The transitions of every further camera, for applets with more than one.
class AreaTriggerModesOfMoreCameras : public AreaTriggerModes {};

TEST_P(AreaTriggerModesOfMoreCameras, TransitionsOfTheOtherCameras) {
    for (int cam = 1; cam < cameras(); ++cam) runTable(static_cast<uint32_t>(cam));
}

KORV_APPLET_SUITE(AreaTriggerModesOfMoreCameras, appletsWhere([](const AppletFacts& f) {
                      return f.areaTrigger && f.areaTrigger->cameras > 1;
                  }));

}  // namespace
}  // namespace korv::test::trigger
