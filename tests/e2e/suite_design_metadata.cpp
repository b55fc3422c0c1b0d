// The start-up step of every applet that reads the design's description of itself (its
// debug points and output-format inputs), end to end through the stand-in host.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"
#include "TattlerApi.h"

namespace korv::test {
namespace {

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

std::vector<std::string> metadataReads() {
    std::vector<std::string> names;
    for (const SimLogEntry& e : host().log(SimAccessGet))
        if (isMetadataName(e.name)) names.push_back(e.name);
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

size_t triggerWrites() {
    size_t n = 0;
    for (const SimLogEntry& e : host().log(SimAccessSet))
        n += std::string(e.name).find("_Trigger_TriggerCam") != std::string::npos ? 1 : 0;
    return n;
}

class DesignMetadata : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        tattler().clear();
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
    // A metadata name of a process.
    static std::string name(uint32_t process, const std::string& leaf) {
        return processPrefix(static_cast<int32_t>(process)) + leaf;
    }
    int count(uint32_t process, const char* leaf) const { return std::stoi(designFile().value(name(process, leaf))); }
    int debugEntries(uint32_t process) const { return count(process, "Debug_Entries"); }
    int inputs(uint32_t process) const { return count(process, "OutputFormat_FG_FORMAT_NoOfInputs"); }
    // The format an input delivers.
    int32_t formatOfInput(uint32_t input) const {
        for (const FormatInputFact& f : facts().outputFormat->formats)
            if (f.input == input) return f.format;
        ADD_FAILURE() << "no format of input " << input;
        return -1;
    }
    // The design's last input of a format the applet offers.
    uint32_t lastOfferedInput() const {
        uint32_t last = 0;
        for (const FormatInputFact& f : facts().outputFormat->formats) last = std::max(last, f.input);
        return last;
    }
    // What the rest of the start-up step leaves whatever a text said.
    void expectTheRestWentOn() {
        if (facts().areaTrigger) {
            EXPECT_EQ(triggerWrites(), 3u * static_cast<size_t>(facts().areaTrigger->cameras));
        }
        if (facts().simulator) {
            const auto* n = node(static_cast<int32_t>(lastPort()), "FG_CAMERASIMULATOR_PIXEL_FREQUENCY");
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->doubleLimits.max, facts().simulator->pixelFrequencyMax);
        }
        // The applet works.
        EXPECT_EQ(setU32("FG_TIMEOUT", 1000, lastPort()), 0);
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
    EXPECT_TRUE(tattler().find("cannot read design metadata").empty());
}

// A design text that cannot be read or does not say what it must ends only the block
// it belongs to, is reported once at level 4, and the applet is created all the same.
TEST_P(DesignMetadata, MalformedTextsEndTheirBlock) {
    AppletSandbox sandbox(applet());
    const std::string design = designFile().text;
    const uint32_t last = lastPort();
    const bool several = facts().ports > 1;
    const std::string longPath = std::string(128, 'P');
    const std::string beyond = std::to_string(facts().debug->maxEntries + 1);
    const std::string blank = "\"" + std::to_string(debugEntries(0)) + " \"";
    const std::string lastFlag = "OutputFormat_FG_FORMAT_InputFlag" + std::to_string(inputs(last) - 1);
    struct Case {
        const char* what;
        std::string name;
        const char* value;  // null: left out of the design
        std::vector<std::string> notRead;
        std::vector<std::string> stillRead;
    };
    std::vector<Case> cases = {
        {"count not a number", name(0, "Debug_Entries"), "x", {name(0, "Debug_Name0")},
         {name(0, "OutputFormat_FG_FORMAT_NoOfInputs")}},
        {"count beyond the slots", name(0, "Debug_Entries"), beyond.c_str(), {name(0, "Debug_Name0")}, {}},
        {"count with a blank", name(0, "Debug_Entries"), blank.c_str(), {name(0, "Debug_Name0")}, {}},
        {"empty count", name(last, "Debug_Entries"), "\"\"", {name(last, "Debug_Name0")}, {name(last, lastFlag)}},
        {"count missing", name(last, "Debug_Entries"), nullptr, {name(last, "Debug_Name0")},
         {name(last, "OutputFormat_FG_FORMAT_NoOfInputs")}},
        {"type in another case", name(0, "Debug_Type1"), "inject", {name(0, "Debug_Path1")},
         {name(0, "OutputFormat_FG_FORMAT_NoOfInputs")}},
        {"type missing", name(0, "Debug_Type0"), nullptr, {name(0, "Debug_Path0")}, {}},
        {"path longer than its field", name(0, "Debug_Path0"), longPath.c_str(), {name(0, "Debug_Name1")},
         {name(0, "OutputFormat_FG_FORMAT_MaxBits")}},
        {"input count beyond the slots", name(0, "OutputFormat_FG_FORMAT_NoOfInputs"), "99",
         {name(0, "OutputFormat_FG_FORMAT_MaxBits")}, {}},
        {"maximum bits not a number", name(last, "OutputFormat_FG_FORMAT_MaxBits"), "1x",
         {name(last, "OutputFormat_FG_FORMAT_Input0")}, {}},
        {"maximum bits zero", name(last, "OutputFormat_FG_FORMAT_MaxBits"), "00",
         {name(last, "OutputFormat_FG_FORMAT_Input0")}, {}},
        {"unknown output format", name(0, "OutputFormat_FG_FORMAT_Input2"), facts().outputFormat->foreignFormat,
         {name(0, "OutputFormat_FG_FORMAT_InputFlag2"), name(0, "OutputFormat_FG_FORMAT_Input3")}, {}},
    };
    // The other processes' blocks are still read.
    if (several) {
        cases[0].stillRead.push_back(name(last, "Debug_Path1"));
        cases[5].stillRead.push_back(name(last, "Debug_Entries"));
        cases[8].stillRead.push_back(name(last, "Debug_Entries"));
        cases[11].stillRead.push_back(name(last, "OutputFormat_FG_FORMAT_Input2"));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openWithDesign(sandbox, withText(design, c.name, c.value)), nullptr);
        const auto reported = tattler().find("cannot read design metadata");
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].level, 4u);
        EXPECT_EQ(reported[0].logger, facts().logger);
        EXPECT_TRUE(reported[0].text.ends_with("|cannot read design metadata: '" + c.name + "'")) << reported[0].text;
        const auto reads = metadataReads();
        for (const auto& n : c.notRead) EXPECT_FALSE(contains(reads, n)) << n;
        for (const auto& n : c.stillRead) EXPECT_TRUE(contains(reads, n)) << n;
        // The rest of the start-up step went on.
        expectTheRestWentOn();
        close();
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
        EXPECT_TRUE(tattler().find("cannot read design metadata").empty());
        const auto reads = metadataReads();
        for (const auto& n : c.notRead) EXPECT_FALSE(contains(reads, n)) << n;
        EXPECT_TRUE(contains(reads, name(last, "OutputFormat_FG_FORMAT_MaxBits")));
        close();
    }
}

// What was read, as the debug interface and the output format use it: only entries
// read completely count, and a name is cut to its field.
TEST_P(DesignMetadata, TablesHoldWhatWasReadCompletely) {
    const uint32_t last = lastPort();
    AppletSandbox sandbox(applet());
    std::string design = designFile().text;
    design = withText(design, name(0, "OutputFormat_FG_FORMAT_Input2"), facts().outputFormat->foreignFormat);
    design = withText(design, name(0, "Debug_Type1"), "inject");
    if (last != 0) {
        design = withText(design, name(last, "Debug_Name0"), ("\"" + std::string(200, 'N') + "\"").c_str());
    }
    ASSERT_NE(openWithDesign(sandbox, design), nullptr);
    // Process 0: debug point 1 and the inputs from 2 on were not read completely.
    EXPECT_EQ(setInt("FG_DEBUGSOURCE", 0, 0), 0);
    EXPECT_EQ(getText("FG_DEBUGSOURCENAME", 0), designFile().value(name(0, "Debug_Name0")));
    EXPECT_EQ(setInt("FG_DEBUGSOURCE", 1, 0), err::OutOfRange);
    EXPECT_EQ(setInt("FG_FORMAT", formatOfInput(1), 0), 0);
    // Of the formats the applet offers.
    for (const FormatInputFact& f : facts().outputFormat->formats)
        if (f.input >= 2) {
            EXPECT_EQ(setInt("FG_FORMAT", f.format, 0), err::OutOfRange) << f.input;
        }
    // The other processes read everything; a long name is cut to 127 characters.
    if (last != 0) {
        EXPECT_EQ(setInt("FG_DEBUGSOURCE", 1, last), 0);
        EXPECT_EQ(setInt("FG_DEBUGSOURCE", 0, last), 0);
        EXPECT_EQ(getText("FG_DEBUGSOURCENAME", last), std::string(127, 'N'));
        EXPECT_EQ(setInt("FG_FORMAT", formatOfInput(lastOfferedInput()), last), 0);
    }
}

KORV_APPLET_SUITE(DesignMetadata, appletsWhere([](const AppletFacts& f) { return f.outputFormat && f.debug; }));

}  // namespace
}  // namespace korv::test
