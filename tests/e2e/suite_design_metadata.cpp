// The start-up step of every applet that reads the design's description of itself (its
// debug points and output-format inputs), gives the working state its first values and
// leaves the trigger idle, end to end through the stand-in host. The first failure ends
// the whole step: what came before stays, nothing after it happens.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"
#include "TattlerApi.h"

namespace korv::test {
namespace {

// The maximum the tree gives the pixel frequency before the start-up step publishes the
// simulator's own.
constexpr double kBuiltPixelFrequencyMax = 4000.0;
constexpr int32_t kRefusal = -93;

// The design with the text parameter `name` given `value` (null: the parameter left out).
std::string withText(const std::string& design, const std::string& name, const char* value) {
    std::istringstream in(design);
    std::string line, out;
    bool found = false;
    while (std::getline(in, line)) {
        if (line.rfind("param " + name + " ", 0) == 0) {
            found = true;
            if (value) out += "param " + name + " text ro " + value + "\n";
            continue;
        }
        out += line + "\n";
    }
    EXPECT_TRUE(found) << name;
    return out;
}

bool isMetadataName(const std::string& name) {
    return name.find("_Debug_") != std::string::npos || name.find("_OutputFormat_FG_FORMAT_") != std::string::npos;
}

bool isTriggerName(const std::string& name) { return name.find("_Trigger_TriggerCam") != std::string::npos; }

// One access of the start-up step: a metadata read or a write that leaves a trigger idle.
struct Access {
    int32_t kind;
    std::string name;
    std::string value;
    int32_t result;
};

bool sameAccess(const Access& a, const Access& b) { return a.kind == b.kind && a.name == b.name; }

std::vector<Access> stepAccesses() {
    std::vector<Access> out;
    for (const SimLogEntry& e : host().log()) {
        const std::string name = e.name;
        if ((e.kind == SimAccessGet && isMetadataName(name)) || (e.kind == SimAccessSet && isTriggerName(name)))
            out.push_back({e.kind, name, e.value, e.result});
    }
    return out;
}

std::vector<std::string> metadataReads() {
    std::vector<std::string> names;
    for (const Access& a : stepAccesses())
        if (a.kind == SimAccessGet) names.push_back(a.name);
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The number after `key` in a name.
int numberAfter(const std::string& name, const std::string& key) {
    const size_t at = name.rfind(key);
    return at == std::string::npos ? -1 : std::atoi(name.c_str() + at + key.size());
}

// The process an access is made for: the camera of a trigger, else the process of the name.
uint32_t processOf(const std::string& name) {
    return static_cast<uint32_t>(isTriggerName(name) ? numberAfter(name, "TriggerCam")
                                                     : numberAfter(name, "Device1_Process"));
}

// Messages of the applet objects' loggers.
std::vector<RelayMessage> appletMessages() {
    std::vector<RelayMessage> out;
    for (const RelayMessage& m : tattler().messages())
        if (m.logger.rfind("korv.wrapper", 0) == 0) out.push_back(m);
    return out;
}

class DesignMetadata : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        tattler().clear();
    }
    // The applet as a complete start-up step leaves it.
    struct Complete {
        std::vector<Access> accesses;
        std::vector<uint32_t> simulatorWidth;  // per port
    };
    Complete complete() {
        close();
        host().simhost_clearLog();
        Complete c;
        if (!open()) {
            ADD_FAILURE() << "cannot open " << applet();
            return c;
        }
        c.accesses = stepAccesses();
        for (uint32_t p : ports())
            c.simulatorWidth.push_back(facts().simulator ? getU32("FG_CAMERASIMULATOR_WIDTH", p) : 0);
        close();
        return c;
    }
    // Opens the applet on a design read from the sandbox instead of the built-in one.
    Fg_Struct* openWithDesign(const AppletSandbox& sandbox, const std::string& design) {
        close();
        sandbox.write(std::string(applet()) + ".hap", design);
        ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "");
        ScopedCwd cwd(sandbox.dir);
        host().simhost_clearLog();
        tattler().clear();
        return open();
    }
    // Opens the applet with one access of the start-up step refused by the host.
    Fg_Struct* openRefusing(const Access& access) {
        close();
        host().simhost_clearLog();
        tattler().clear();
        host().simhost_failAccess(access.name.c_str(), access.kind, kRefusal, 1);
        Fg_Struct* opened = open();
        host().simhost_clearSwitches();
        return opened;
    }
    // A metadata name of a process.
    static std::string name(uint32_t process, const std::string& leaf) {
        return processPrefix(static_cast<int32_t>(process)) + leaf;
    }
    int count(uint32_t process, const char* leaf) const { return std::stoi(designFile().value(name(process, leaf))); }
    int debugEntries(uint32_t process) const { return count(process, "Debug_Entries"); }
    int inputs(uint32_t process) const { return count(process, "OutputFormat_FG_FORMAT_NoOfInputs"); }

    // What the step stored for a process before it ended at `failed`.
    struct Reached {
        int entries;
        int inputs;
        bool workingState;  // simulator start values, published pixel-frequency maximum
    };
    Reached reached(uint32_t process, const Access& failed) const {
        const uint32_t at = processOf(failed.name);
        const Reached all{debugEntries(process), inputs(process), true};
        if (process != at) return process < at ? all : Reached{0, 0, false};
        if (failed.kind == SimAccessSet) return all;
        const std::string& n = failed.name;
        if (n.find("_Debug_Entries") != std::string::npos) return {0, 0, false};
        for (const char* leaf : {"_Debug_Name", "_Debug_Type", "_Debug_Path"})
            if (n.find(leaf) != std::string::npos) return {numberAfter(n, leaf), 0, false};
        if (n.find("_InputFlag") != std::string::npos) return {all.entries, numberAfter(n, "_InputFlag"), false};
        if (n.find("_FG_FORMAT_Input") != std::string::npos) return {all.entries, numberAfter(n, "_Input"), false};
        return {all.entries, 0, false};  // the input count or the maximum bits
    }

    // The step ended at access `k` of the complete one with `code`.
    void expectEndedAt(const Complete& complete, size_t k, int32_t code) {
        const Access& failed = complete.accesses[k];
        // Nothing after it was read or written.
        std::vector<Access> seen = stepAccesses();
        if (!seen.empty() && sameAccess(seen.back(), failed)) seen.pop_back();
        ASSERT_EQ(seen.size(), k);
        for (size_t i = 0; i < k; ++i) EXPECT_TRUE(sameAccess(seen[i], complete.accesses[i])) << seen[i].name;
        // Nothing is reported but the creation's result where the creation ends with it.
        EXPECT_TRUE(appletMessages().empty());
        if (facts().debug->metadataFailureEndsCreation) {
            EXPECT_EQ(fg, nullptr);
            EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), code);
            return;
        }
        ASSERT_NE(fg, nullptr);
        // A trigger block holds what the writes before the failure left in it.
        for (size_t i = 0; i < k; ++i)
            if (complete.accesses[i].kind == SimAccessSet) {
                std::string last;
                for (size_t j = i; j < k; ++j)
                    if (complete.accesses[j].name == complete.accesses[i].name) last = complete.accesses[j].value;
                EXPECT_EQ(designNamed(complete.accesses[i].name), last) << complete.accesses[i].name;
            }
        for (uint32_t p : ports()) {
            SCOPED_TRACE("process " + std::to_string(p));
            const Reached r = reached(p, failed);
            // Only debug points and inputs read completely count.
            if (r.entries > 0) {
                EXPECT_EQ(setInt("FG_DEBUGSOURCE", r.entries - 1, p), 0);
            }
            EXPECT_EQ(setInt("FG_DEBUGSOURCE", r.entries, p), err::OutOfRange);
            for (const FormatInputFact& f : facts().outputFormat->formats) {
                bool offered = false;
                for (const FormatInputFact& g : facts().outputFormat->formats)
                    offered |= g.format == f.format && static_cast<int>(g.input) < r.inputs;
                EXPECT_EQ(setInt("FG_FORMAT", f.format, p), offered ? 0 : err::OutOfRange) << f.format;
            }
            if (facts().simulator) {
                EXPECT_EQ(getU32("FG_CAMERASIMULATOR_WIDTH", p), r.workingState ? complete.simulatorWidth[p] : 0u);
                EXPECT_EQ(doubleMaximumOf("FG_CAMERASIMULATOR_PIXEL_FREQUENCY", static_cast<int32_t>(p)),
                          r.workingState ? facts().simulator->pixelFrequencyMax : kBuiltPixelFrequencyMax);
            }
        }
    }
};

TEST_P(DesignMetadata, DesignTextsAreReadInOrder) {
    ASSERT_NE(open(), nullptr);
    std::vector<std::string> expected;
    for (uint32_t p : ports()) {
        expected.push_back(name(p, "Debug_Entries"));
        for (int i = 0; i < debugEntries(p); ++i)
            for (const char* leaf : {"Debug_Name", "Debug_Type", "Debug_Path"})
                expected.push_back(name(p, leaf + std::to_string(i)));
        expected.push_back(name(p, "OutputFormat_FG_FORMAT_NoOfInputs"));
        expected.push_back(name(p, "OutputFormat_FG_FORMAT_MaxBits"));
        for (int i = 0; i < inputs(p); ++i) {
            expected.push_back(name(p, "OutputFormat_FG_FORMAT_Input" + std::to_string(i)));
            expected.push_back(name(p, "OutputFormat_FG_FORMAT_InputFlag" + std::to_string(i)));
        }
    }
    EXPECT_EQ(metadataReads(), expected);
    for (const SimLogEntry& e : host().log(SimAccessGet)) {
        if (!isMetadataName(e.name)) continue;
        EXPECT_EQ(e.type, TypeText) << e.name;
        uint32_t process = 0;
        for (uint32_t p : ports())
            if (std::string(e.name).rfind(processPrefix(static_cast<int32_t>(p)), 0) == 0) process = p;
        const int32_t inputDma = facts().outputFormat ? facts().outputFormat->inputDma : -1;
        const bool flag = std::string(e.name).find("_FG_FORMAT_InputFlag") != std::string::npos;
        EXPECT_EQ(e.dma, flag && inputDma >= 0 ? static_cast<uint32_t>(inputDma) : process) << e.name;
        EXPECT_EQ(e.result, 0) << e.name;
    }
    // A process's trigger is left idle after its texts, before the next process's.
    if (facts().areaTrigger) {
        const auto accesses = stepAccesses();
        for (size_t i = 1; i < accesses.size(); ++i)
            EXPECT_GE(processOf(accesses[i].name), processOf(accesses[i - 1].name)) << accesses[i].name;
    }
    EXPECT_TRUE(appletMessages().empty());
}

// The host refuses one access of the step, each in turn: a metadata read, or a write that
// leaves a trigger idle.
TEST_P(DesignMetadata, RefusedAccessEndsTheStep) {
    const Complete whole = complete();
    ASSERT_FALSE(whole.accesses.empty());
    for (size_t k = 0; k < whole.accesses.size(); ++k) {
        const Access& access = whole.accesses[k];
        // A parameter written twice can be refused only the first time.
        bool again = false;
        for (size_t i = 0; i < k; ++i) again |= sameAccess(whole.accesses[i], access);
        if (again) continue;
        SCOPED_TRACE(access.name);
        openRefusing(access);
        expectEndedAt(whole, k, access.kind == SimAccessGet ? err::NotAvailable : kRefusal);
    }
    // The start-up defaults run on whatever the step left.
    close();
    host().simhost_failAccess(whole.accesses[0].name.c_str(), SimAccessGet, kRefusal, 1);
    openWithDefaults();
    host().simhost_clearSwitches();
    if (facts().debug->metadataFailureEndsCreation) {
        EXPECT_EQ(fg, nullptr);
    } else {
        ASSERT_NE(fg, nullptr);
        EXPECT_EQ(setU32("FG_TIMEOUT", 1000, lastPort()), 0);
    }
}

// A text that does not say what it must ends the step as a refused read does.
TEST_P(DesignMetadata, MalformedTextsEndTheStep) {
    const Complete whole = complete();
    AppletSandbox sandbox(applet());
    const std::string design = designFile().text;
    const uint32_t last = lastPort();
    const std::string longPath = std::string(128, 'P');
    const std::string beyond = std::to_string(facts().debug->maxEntries + 1);
    const std::string blank = "\"" + std::to_string(debugEntries(0)) + " \"";
    struct Case {
        const char* what;
        std::string name;
        const char* value;  // null: left out of the design
    };
    const Case cases[] = {
        {"count not a number", name(0, "Debug_Entries"), "x"},
        {"count beyond the slots", name(0, "Debug_Entries"), beyond.c_str()},
        {"count with a blank", name(0, "Debug_Entries"), blank.c_str()},
        {"empty count", name(last, "Debug_Entries"), "\"\""},
        {"count missing", name(last, "Debug_Entries"), nullptr},
        {"type in another case", name(0, "Debug_Type1"), "inject"},
        {"type with a trailing blank", name(last, "Debug_Type0"), "\"Inject \""},
        {"type missing", name(0, "Debug_Type0"), nullptr},
        {"path longer than its field", name(0, "Debug_Path0"), longPath.c_str()},
        {"input count beyond the slots", name(0, "OutputFormat_FG_FORMAT_NoOfInputs"), "99"},
        {"maximum bits not a number", name(last, "OutputFormat_FG_FORMAT_MaxBits"), "1x"},
        {"maximum bits zero", name(last, "OutputFormat_FG_FORMAT_MaxBits"), "00"},
        {"unknown output format", name(0, "OutputFormat_FG_FORMAT_Input2"), facts().outputFormat->foreignFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t k = 0;
        while (k < whole.accesses.size() && whole.accesses[k].name != c.name) ++k;
        ASSERT_LT(k, whole.accesses.size()) << c.name;
        openWithDesign(sandbox, withText(design, c.name, c.value));
        expectEndedAt(whole, k, err::NotAvailable);
    }
}

TEST_P(DesignMetadata, AcceptedTextForms) {
    AppletSandbox sandbox(applet());
    const std::string design = designFile().text;
    const uint32_t last = lastPort();
    // A name longer than its field is cut, never written past it.
    const std::string longName = "\"" + std::string(300, 'N') + " x\"";
    struct Case {
        const char* what;
        std::string name;
        std::string value;
        std::vector<std::string> notRead;
    };
    const Case cases[] = {
        {"maximum bits with a leading zero", name(0, "OutputFormat_FG_FORMAT_MaxBits"), "08", {}},
        {"maximum bits of one digit", name(last, "OutputFormat_FG_FORMAT_MaxBits"), "8", {}},
        {"flag beginning with 1", name(0, "OutputFormat_FG_FORMAT_InputFlag0"), "10", {}},
        {"empty flag", name(0, "OutputFormat_FG_FORMAT_InputFlag1"), "\"\"", {}},
        {"long display name", name(last, "Debug_Name0"), longName, {}},
        {"no debug points", name(0, "Debug_Entries"), "0", {name(0, "Debug_Name0")}},
        {"no inputs", name(last, "OutputFormat_FG_FORMAT_NoOfInputs"), "0",
         {name(last, "OutputFormat_FG_FORMAT_Input0")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openWithDesign(sandbox, withText(design, c.name, c.value.c_str())), nullptr);
        EXPECT_TRUE(appletMessages().empty());
        const auto reads = metadataReads();
        for (const auto& n : c.notRead) EXPECT_FALSE(contains(reads, n)) << n;
        // The step went to its end.
        EXPECT_TRUE(contains(reads, name(last, "OutputFormat_FG_FORMAT_MaxBits")));
        if (facts().simulator) {
            EXPECT_EQ(doubleMaximumOf("FG_CAMERASIMULATOR_PIXEL_FREQUENCY", static_cast<int32_t>(last)),
                      facts().simulator->pixelFrequencyMax);
        }
        close();
    }
}

// A display name longer than its field is cut to 127 characters.
TEST_P(DesignMetadata, LongNameIsCutToItsField) {
    const uint32_t last = lastPort();
    AppletSandbox sandbox(applet());
    const std::string design =
        withText(designFile().text, name(last, "Debug_Name0"), ("\"" + std::string(200, 'N') + "\"").c_str());
    ASSERT_NE(openWithDesign(sandbox, design), nullptr);
    EXPECT_EQ(setInt("FG_DEBUGSOURCE", 0, last), 0);
    EXPECT_EQ(getText("FG_DEBUGSOURCENAME", last), std::string(127, 'N'));
    if (debugEntries(last) > 1) {
        EXPECT_EQ(setInt("FG_DEBUGSOURCE", 1, last), 0);
        EXPECT_EQ(getText("FG_DEBUGSOURCENAME", last), designFile().value(name(last, "Debug_Name1")));
    }
}

KORV_APPLET_SUITE(DesignMetadata, appletsWhere([](const AppletFacts& f) { return f.outputFormat && f.debug; }));

}  // namespace
}  // namespace korv::test
