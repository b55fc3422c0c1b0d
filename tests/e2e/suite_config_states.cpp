// Configuration files from states that sets reach: a file saved in any such state loads
// back onto the object that saved it (changing nothing) and onto another board, and reads
// back the same there.
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"
#include "NodeValues.h"
#include "ObjectPicture.h"

namespace korv::test {
namespace {

constexpr uint32_t kSourceBoard = 40;
constexpr uint32_t kTargetBoard = 41;
constexpr int kStatesPerApplet = 24;
constexpr int kSetsPerState = 40;
constexpr int kRefusedLoadStates = 8;

// Sets as one line, every one of them, to repeat a failing case by hand.
std::string joined(const std::vector<std::string>& sets) {
    std::string out;
    for (const std::string& s : sets) out += (out.empty() ? "" : " ") + s;
    return out;
}

bool randomlySettable(const ParameterInfoNode& n) {
    if (!(n.access & wrapper::AccessWrite) || !n.parameterName) return false;
    switch (n.type) {
    case wrapper::NodeTypeInt32: case wrapper::NodeTypeSignedInt32: case wrapper::NodeTypeUInt64:
    case wrapper::NodeTypeDouble: case wrapper::NodeTypeEnum:
        return true;
    default:
        return false;
    }
}

// A value the node allows as it stands: its minimum, its maximum or one between, on its step.
NodeValue randomValue(const ParameterInfoNode& n, std::mt19937_64& random) {
    NodeValue v;
    const int pick = static_cast<int>(random() % 3);
    auto integer = [&](int64_t min, int64_t max, int64_t inc) {
        if (max < min) max = min;
        if (inc < 1) inc = 1;
        const int64_t steps = (max - min) / inc;
        const int64_t k = pick == 0 ? 0 : pick == 1 ? steps : static_cast<int64_t>(random() % static_cast<uint64_t>(steps + 1));
        v.integer = min + k * inc;
    };
    switch (n.type) {
    case wrapper::NodeTypeInt32:
        integer(n.uint32Limits.min, n.uint32Limits.max, n.uint32Limits.inc);
        break;
    case wrapper::NodeTypeSignedInt32:
        integer(n.int32Limits.min, n.int32Limits.max, n.int32Limits.inc);
        break;
    case wrapper::NodeTypeUInt64:
        integer(static_cast<int64_t>(n.uint64Limits.min),
                static_cast<int64_t>(std::min<uint64_t>(n.uint64Limits.max, INT64_MAX / 2)),
                static_cast<int64_t>(n.uint64Limits.inc));
        break;
    case wrapper::NodeTypeEnum:
        v.integer = n.enumeration.entryCount > 0
                        ? n.enumeration.entryValues[random() % static_cast<uint64_t>(n.enumeration.entryCount)]
                        : 0;
        break;
    case wrapper::NodeTypeDouble: {
        v.real = true;
        const double min = n.doubleLimits.min, max = n.doubleLimits.max;
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(random);
        v.number = pick == 0 ? min : pick == 1 ? max : min + (max - min) * u * u * u;
        // As many digits as the file keeps, so that the saved state is the state itself.
        if (pick == 2) {
            char text[32];
            std::snprintf(text, sizeof text, "%.12g", v.number);
            v.number = std::clamp(std::strtod(text, nullptr), min, max);
        }
        break;
    }
    default:
        break;
    }
    return v;
}

class ConfigurationStates : public AppletTest {
protected:
    // The lines of a saved file that a load reads back ("[Port A] FG_WIDTH=1024;"), read-outs left out.
    std::vector<std::string> loadedLines(const std::string& path) const {
        const auto& readOuts = facts().config->readOuts;
        std::vector<std::string> out;
        std::string section;
        const std::string text = readFile(path);
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            start = end + 2;
            if (line.rfind("[", 0) == 0) section = line;
            const std::string key = line.substr(0, line.find('='));
            if (line.find('=') == std::string::npos || section.rfind("[Port", 0) != 0 ||
                std::find(readOuts.begin(), readOuts.end(), key) != readOuts.end())
                continue;
            out.push_back(section + " " + line);
        }
        return out;
    }
    // The lines of `now` that differ from `saved`, as "line -> now's line".
    static std::vector<std::string> differences(const std::vector<std::string>& saved,
                                                const std::vector<std::string>& now) {
        std::vector<std::string> out;
        if (saved.size() != now.size()) return {"the files differ in size"};
        for (size_t i = 0; i < saved.size(); ++i)
            if (saved[i] != now[i]) out.push_back(saved[i] + " -> " + now[i].substr(now[i].find(' ') + 1));
        return out;
    }
    void TearDown() override {
        for (Fg_Struct*& h : boards)
            if (h) host().Fg_FreeGrabber(h);
        AppletTest::TearDown();
    }
    // Both boards anew, with their start-up defaults.
    void reopen() {
        for (Fg_Struct*& h : boards) {
            if (h) host().Fg_FreeGrabber(h);
            h = nullptr;
        }
        boards[0] = host().Fg_Init(applet(), kSourceBoard);
        boards[1] = host().Fg_Init(applet(), kTargetBoard);
        ASSERT_NE(boards[0], nullptr);
        ASSERT_NE(boards[1], nullptr);
    }
    std::string save(Fg_Struct* h, const std::string& stem) {
        const std::string path = tempPath(std::string(applet()) + "-" + stem) + ".mcf";
        EXPECT_EQ(host().Fg_saveConfig(h, path.c_str()), 0);
        return path;
    }
    // Random sets of random parameters of random ports; refused ones only leave the state.
    std::vector<std::string> randomSets(Fg_Struct* h, std::mt19937_64& random) {
        std::vector<std::pair<uint32_t, const ParameterInfoNode*>> nodes;
        for (uint32_t port : ports())
            walkForest(host().Fg_getParameterInfo(h, static_cast<int32_t>(port)),
                       [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
                           if (randomlySettable(n)) nodes.push_back({port, &n});
                       });
        std::vector<std::string> made;
        for (int i = 0; i < kSetsPerState && !nodes.empty(); ++i) {
            const auto& [port, n] = nodes[random() % nodes.size()];
            const NodeValue v = randomValue(*n, random);
            if (setNodeValue(h, *n, v, port) == 0)
                made.push_back(std::string(n->parameterName) + "@" + std::to_string(port) + "=" + v.shown());
        }
        return made;
    }
    // A history of sets that leaves the object in another mode: for the area trigger, each
    // mode in turn with the queue on; for the line trigger each mode; then random sets.
    std::vector<std::string> modeHistory(Fg_Struct* h, int state, std::mt19937_64& random) {
        std::vector<std::string> made;
        auto cycle = [&](const char* name, std::initializer_list<std::pair<const char*, int64_t>> after) {
            for (uint32_t port : ports()) {
                const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(h, static_cast<int32_t>(port)), name);
                if (!n || n->type != wrapper::NodeTypeEnum || n->enumeration.entryCount == 0) continue;
                NodeValue v;
                v.integer = n->enumeration.entryValues[state % n->enumeration.entryCount];
                if (setNodeValue(h, *n, v, port) == 0) made.push_back(std::string(name) + "@" + std::to_string(port) + "=" + v.shown());
                for (const auto& [other, value] : after) {
                    const ParameterInfoNode* o =
                        findNode(host().Fg_getParameterInfo(h, static_cast<int32_t>(port)), other);
                    NodeValue w;
                    w.integer = value;
                    if (o && setNodeValue(h, *o, w, port) == 0)
                        made.push_back(std::string(other) + "@" + std::to_string(port) + "=" + w.shown());
                }
            }
        };
        cycle("FG_AREATRIGGERMODE", {{"FG_TRIGGERQUEUE_MODE", 1}, {"FG_TRIGGERSTATE", 0}});
        cycle("FG_LINETRIGGERMODE", {});
        cycle("FG_CAMERASIMULATOR_SELECT_MODE", {});
        cycle("FG_VANTAGEPOINT", {});
        const std::vector<std::string> more = randomSets(h, random);
        made.insert(made.end(), more.begin(), more.end());
        return made;
    }
    // Both boards anew: board 0, the file's, with the mode history of `state` + 1, board 1
    // with that of `state`, so that the two differ in most keys. The sets made, as a trace.
    std::string differentHistories(int state, std::mt19937_64& random) {
        reopen();
        if (HasFatalFailure()) return {};
        const std::vector<std::string> fileSets = modeHistory(boards[0], state + 1, random);
        const std::vector<std::string> history = modeHistory(boards[1], state, random);
        return "state " + std::to_string(state) + ": " + joined(history) + "; file from " + joined(fileSets);
    }
    // `text` with the line of `key` ("FG_TIMEOUT=") in the last port's section replaced by
    // `line`; empty when there is no such line.
    std::string replacedInLastSection(std::string text, const std::string& key, const std::string& line) const {
        const std::string lastSection = std::string("[Port ") + static_cast<char>('A' + lastPort()) + "]";
        const size_t section = text.find(lastSection);
        if (section == std::string::npos) return {};
        const size_t at = text.find("\n" + key, section) + 1;
        if (at == 0) return {};
        return text.replace(at, text.find(';', at) + 1 - at, line);
    }
    Fg_Struct* boards[2] = {nullptr, nullptr};
};

TEST_P(ConfigurationStates, SavedFileLoadsOntoItsObjectAndAnother) {
    int sameRefused = 0, otherRefused = 0;
    for (int state = 0; state < kStatesPerApplet; ++state) {
        std::mt19937_64 random(static_cast<uint64_t>(state) * 7919u + 17u);
        reopen();
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<std::string> sets = randomSets(boards[0], random);
        SCOPED_TRACE("state " + std::to_string(state) + ": " + joined(sets));
        const std::string path = save(boards[0], "state");
        const std::vector<std::string> saved = loadedLines(path);
        // Onto its own object every parameter reads as before. (Design words that the order
        // of the sets decided, not their values, follow the file's order.)
        const ObjectPicture before = valuesOf(boards[0], ports());
        const int32_t same = host().Fg_loadConfig(boards[0], path.c_str());
        EXPECT_EQ(same, 0) << "onto its own object";
        sameRefused += same != 0;
        EXPECT_EQ(before.differencesTo(valuesOf(boards[0], ports())), std::vector<std::string>{});
        const int32_t other = host().Fg_loadConfig(boards[1], path.c_str());
        EXPECT_EQ(other, 0) << "onto another board";
        otherRefused += other != 0;
        if (other == 0) {
            EXPECT_EQ(differences(saved, loadedLines(save(boards[1], "other"))), std::vector<std::string>{});
        }
    }
    std::printf("[ states   ] %s: %d states, refused on its object %d, on another %d\n", applet(), kStatesPerApplet,
                sameRefused, otherRefused);
}

// A file refused for one key, loaded onto an object with a history of sets: every value
// the caller reads, every limit the nodes publish and every design value stay as they were,
// whatever the load wrote on its way.
TEST_P(ConfigurationStates, RefusedLoadPutsEveryDesignValueBack) {
    // Refused by their setters after most of the file is in effect.
    const GeometryFacts& g = *facts().geometry;
    const std::string badWidth = "FG_WIDTH=" + std::to_string(g.horizontalLimit + g.widthStep) + ";";
    // A design word the load needs refused for good: its setter fails, and so does the
    // word's own write-back, which must not keep the others from going back.
    const std::string xLength = processPrefix(static_cast<int32_t>(lastPort())) + g.design.xLength;
    struct Corruption {
        const char* what;
        std::string key;
        std::string value;
        std::string refusedWord;
    };
    const Corruption corruptions[] = {{"a negative timeout", "FG_TIMEOUT=", "FG_TIMEOUT=-5;", ""},
                                      {"a width beyond the limit", "FG_WIDTH=", badWidth, ""},
                                      {"a design word refused for good", "", "", xLength}};
    int cases = 0;
    for (int state = 0; state < kRefusedLoadStates; ++state) {
        std::mt19937_64 random(static_cast<uint64_t>(state) * 104729u + 3u);
        const std::string trace = differentHistories(state, random);
        ASSERT_FALSE(HasFatalFailure());
        SCOPED_TRACE(trace);
        const std::string good = readFile(save(boards[0], "file"));
        const ObjectPicture before = pictureOf(boards[1], kTargetBoard, ports(), designFile());
        for (const Corruption& c : corruptions) {
            SCOPED_TRACE(c.what);
            const std::string text = c.key.empty() ? good : replacedInLastSection(good, c.key, c.value);
            ASSERT_FALSE(text.empty());
            const std::string path = tempPath(std::string(applet()) + "-refused") + ".mcf";
            writeFile(path, text);
            if (!c.refusedWord.empty()) host().simhost_failAccess(c.refusedWord.c_str(), SimAccessSet, -4711, -1);
            EXPECT_EQ(host().Fg_loadConfig(boards[1], path.c_str()), err::ConfigRejected);
            host().simhost_clearSwitches();
            EXPECT_EQ(before.differencesTo(pictureOf(boards[1], kTargetBoard, ports(), designFile())),
                      std::vector<std::string>{});
            ++cases;
        }
    }
    EXPECT_GT(cases, 0);
}

// A refused load whose journal cannot read a value it replaces (a word the design does
// not give back, once or for good) still puts that value back, from what the object last
// wrote there or read; a load that succeeds is not refused for such a read.
TEST_P(ConfigurationStates, RefusedLoadWithFailedReadsPutsEveryDesignValueBack) {
    constexpr int kFailedReads = 4;
    constexpr int kStates = kRefusedLoadStates / 2;
    int cases = 0;
    for (int state = 0; state < kStates; ++state) {
        std::mt19937_64 random(static_cast<uint64_t>(state) * 7717u + 5u);
        const std::string trace = differentHistories(state, random);
        ASSERT_FALSE(HasFatalFailure());
        SCOPED_TRACE(trace);
        const std::string goodPath = save(boards[0], "good");
        const std::string text = replacedInLastSection(readFile(goodPath), "FG_TIMEOUT=", "FG_TIMEOUT=-5;");
        ASSERT_FALSE(text.empty());
        const std::string path = tempPath(std::string(applet()) + "-refused") + ".mcf";
        writeFile(path, text);
        const ObjectPicture before = pictureOf(boards[1], kTargetBoard, ports(), designFile());
        // The design values the load writes on its way to the refusal.
        host().simhost_clearLog();
        ASSERT_EQ(host().Fg_loadConfig(boards[1], path.c_str()), err::ConfigRejected);
        std::vector<std::string> written;
        for (const SimLogEntry& e : host().log(SimAccessSet))
            if (e.board == static_cast<int32_t>(kTargetBoard) &&
                std::find(written.begin(), written.end(), e.name) == written.end())
                written.push_back(e.name);
        ASSERT_FALSE(written.empty());
        ASSERT_EQ(before.differencesTo(pictureOf(boards[1], kTargetBoard, ports(), designFile())),
                  std::vector<std::string>{});
        for (int k = 0; k <= kFailedReads; ++k) {
            // Single words, once or for good; last, every word for good.
            std::string what = "every word";
            if (k < kFailedReads) {
                what = written[random() % written.size()];
                host().simhost_failAccess(what.c_str(), SimAccessGet, -4711, k % 2 == 0 ? 1 : -1);
            } else {
                for (const std::string& name : written) host().simhost_failAccess(name.c_str(), SimAccessGet, -4711, -1);
            }
            SCOPED_TRACE("reads refused: " + what);
            EXPECT_EQ(host().Fg_loadConfig(boards[1], path.c_str()), err::ConfigRejected);
            host().simhost_clearSwitches();
            EXPECT_EQ(before.differencesTo(pictureOf(boards[1], kTargetBoard, ports(), designFile())),
                      std::vector<std::string>{});
            ++cases;
        }
        // The good file loads although the journal's first read of each word it writes fails.
        for (const std::string& name : written) host().simhost_failAccess(name.c_str(), SimAccessGet, -4711, 1);
        EXPECT_EQ(host().Fg_loadConfig(boards[1], goodPath.c_str()), 0) << "the good file, first reads refused";
        host().simhost_clearSwitches();
    }
    EXPECT_GT(cases, 0);
}

// --- Camera simulator ---------------------------------------------------------------------

constexpr const char* kSimulatorPrefix = "FG_CAMERASIMULATOR_";
constexpr int kSimulatorHistories = 10;
constexpr int kSimulatorSets = 30;

class SimulatorStates : public ConfigurationStates {
protected:
    // One set of a simulator parameter by name; 0 or the code of a refusal.
    int32_t setSimulator(Fg_Struct* h, const std::string& name, uint32_t port, const NodeValue& v) {
        const ParameterInfoNode* n = findNode(host().Fg_getParameterInfo(h, static_cast<int32_t>(port)), name.c_str());
        return n ? setNodeValue(h, *n, v, port) : err::InvalidParameter;
    }
    // Random sets of the simulator's parameters, also where their nodes show them read only
    // (the setters take them all the same).
    std::vector<std::string> randomSimulatorSets(Fg_Struct* h, std::mt19937_64& random) {
        std::vector<std::pair<uint32_t, const ParameterInfoNode*>> nodes;
        for (uint32_t port : ports())
            walkForest(host().Fg_getParameterInfo(h, static_cast<int32_t>(port)),
                       [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
                           if (n.parameterName && std::string(n.parameterName).rfind(kSimulatorPrefix, 0) == 0 &&
                               n.type != wrapper::NodeTypeCategory && std::string(n.parameterName) != "FG_CAMERASIMULATOR_ACTIVE" &&
                               std::string(n.parameterName) != "FG_CAMERASIMULATOR_PASSIVE")
                               nodes.push_back({port, &n});
                       });
        std::vector<std::string> made;
        for (int i = 0; i < kSimulatorSets && !nodes.empty(); ++i) {
            const auto& [port, n] = nodes[random() % nodes.size()];
            const NodeValue v = randomValue(*n, random);
            if (setNodeValue(h, *n, v, port) == 0)
                made.push_back(std::string(n->parameterName) + "@" + std::to_string(port) + "=" + v.shown());
        }
        return made;
    }
    // The simulator's parameters and design words of a board. On another board the repeat
    // divisor counts only where the pixel frequency paces the simulator.
    std::vector<std::string> simulatorPicture(Fg_Struct* h, uint32_t board, bool everyWord) {
        std::vector<std::string> out;
        for (const std::string& line : valuesOf(h, ports()).lines)
            if (line.rfind(kSimulatorPrefix, 0) == 0) out.push_back(line);
        for (const DesignParameter& d : designFile().parameters) {
            if (d.isTable() || d.name.find("CameraSimulator_") == std::string::npos) continue;
            if (!everyWord && d.name.find("RepeatPat_Divisor") != std::string::npos) {
                const std::string mode = host().designValue(board, d.name.substr(0, d.name.find("CameraSimulator_")) +
                                                                       "CameraSimulator_ControlPixelClock_Mode");
                if (mode != "0") continue;
            }
            out.push_back(d.name + " = " + host().designValue(board, d.name));
        }
        return out;
    }
    static std::vector<std::string> changed(const std::vector<std::string>& before, const std::vector<std::string>& after) {
        if (before.size() != after.size()) return {"the pictures differ in size"};
        std::vector<std::string> out;
        for (size_t i = 0; i < before.size(); ++i)
            if (before[i] != after[i]) out.push_back(before[i] + " -> " + after[i]);
        return out;
    }
    // Saves board 0's state, loads it onto board 0 itself and onto board 1; both read back
    // every simulator parameter and design word as board 0 had them.
    void expectRoundTrip() {
        const std::vector<std::string> before = simulatorPicture(boards[0], kSourceBoard, true);
        const std::string path = save(boards[0], "simulator");
        EXPECT_EQ(host().Fg_loadConfig(boards[0], path.c_str()), 0) << "onto its own object";
        EXPECT_EQ(changed(before, simulatorPicture(boards[0], kSourceBoard, true)), std::vector<std::string>{})
            << "onto its own object";
        EXPECT_EQ(host().Fg_loadConfig(boards[1], path.c_str()), 0) << "onto another board";
        EXPECT_EQ(changed(simulatorPicture(boards[0], kSourceBoard, false),
                          simulatorPicture(boards[1], kTargetBoard, false)),
                  std::vector<std::string>{})
            << "onto another board";
    }
};

// States reached by a rate set outside its own select mode, a gap set where the mode does
// not count it, rates at and beyond the bounds of the other modes.
TEST_P(SimulatorStates, StatesReachedBySetsLoadBack) {
    struct Set {
        const char* name;
        double value;
    };
    struct Case {
        const char* what;
        std::vector<Set> sets;
    };
    const Case cases[] = {
        {"pixel frequency in frame-rate mode, wide lines",
         {{"SELECT_MODE", 2}, {"WIDTH", 60000}, {"PIXEL_FREQUENCY", 500}}},
        {"line rate in frame-rate mode, tall frames, wide lines",
         {{"SELECT_MODE", 2}, {"HEIGHT", 65536}, {"LINERATE", 20}, {"WIDTH", 200000}}},
        {"line gap in line-rate mode", {{"SELECT_MODE", 1}, {"LINE_GAP", 22}}},
        {"slowest line rate in frame-rate mode", {{"SELECT_MODE", 2}, {"LINERATE", 0.1}}},
        {"line and frame rate in pixel-frequency mode",
         {{"SELECT_MODE", 0}, {"LINE_GAP", 16}, {"LINERATE", 1000}, {"FRAMERATE", 5}}},
        {"pixel frequency and frame rate in line-rate mode",
         {{"SELECT_MODE", 1}, {"PIXEL_FREQUENCY", 40}, {"FRAMERATE", 3}}},
        {"frame rate in line-rate mode, then back to frame-rate mode",
         {{"SELECT_MODE", 1}, {"FRAMERATE", 3}, {"SELECT_MODE", 2}}},
        {"pixel frequency in frame-rate mode, then pixel-frequency mode",
         {{"SELECT_MODE", 2}, {"PIXEL_FREQUENCY", 7}, {"SELECT_MODE", 0}}},
    };
    // Each case on one port, the ports taken in turn.
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const uint32_t port = ports()[(k + 1) % ports().size()];
        SCOPED_TRACE(std::string(c.what) + " on port " + std::to_string(port));
        reopen();
        ASSERT_FALSE(HasFatalFailure());
        std::string made;
        for (const Set& set : c.sets) {
            const std::string name = std::string(kSimulatorPrefix) + set.name;
            const ParameterInfoNode* n =
                findNode(host().Fg_getParameterInfo(boards[0], static_cast<int32_t>(port)), name.c_str());
            ASSERT_NE(n, nullptr) << name;
            NodeValue v;
            v.real = n->type == wrapper::NodeTypeDouble;
            v.number = set.value;
            v.integer = static_cast<int64_t>(set.value);
            made += " " + name + "=" + v.shown() + (setNodeValue(boards[0], *n, v, port) == 0 ? "" : " (refused)");
        }
        SCOPED_TRACE(made);
        expectRoundTrip();
    }
}

TEST_P(SimulatorStates, RandomHistoriesLoadBack) {
    for (int history = 0; history < kSimulatorHistories; ++history) {
        std::mt19937_64 random(static_cast<uint64_t>(history) * 1000003u + 11u);
        reopen();
        ASSERT_FALSE(HasFatalFailure());
        // The other board has a history of its own, so that what the file does not carry differs.
        const std::vector<std::string> other = randomSimulatorSets(boards[1], random);
        const std::vector<std::string> sets = randomSimulatorSets(boards[0], random);
        SCOPED_TRACE("history " + std::to_string(history) + ": " + joined(sets) + "; other board: " + joined(other));
        expectRoundTrip();
    }
}

KORV_APPLET_SUITE(ConfigurationStates, applets());
KORV_APPLET_SUITE(SimulatorStates, appletsWith(&AppletFacts::simulator));

}  // namespace
}  // namespace korv::test
