#pragma once
// The base of the line-scan suites: an applet with the line-scan trigger system opened
// without its start-up defaults, and short forms of what the suites set, read and look
// for in the design.
#include <cstdint>
#include <string>
#include <vector>

#include "AppletSuite.h"

namespace korv::test::linescan {

// Values of the level lists.
inline constexpr int32_t kLow = 0, kHigh = 1;

// Every signal code of the family and its select value in every line-scan design that
// knows the code (a one-camera design lacks camera 1's): GND and VCC select 0; the
// cameras' signals 1 to 10 and 33 to 40; the inputs 21 to 32.
struct SignalCode {
    int32_t code, select;
};
inline constexpr SignalCode kSignalCodes[] = {
    {4, 0},     {5, 0},     {2000, 1},  {2001, 2},  {2002, 3},  {2007, 4},  {2008, 5},  {2010, 6},
    {2011, 7},  {2012, 8},  {2017, 9},  {2018, 10}, {1001, 21}, {1011, 22}, {1021, 23}, {1031, 24},
    {1041, 25}, {1051, 26}, {1061, 27}, {1071, 28}, {1081, 29}, {1091, 30}, {1101, 31}, {1111, 32},
    {2100, 33}, {2101, 34}, {2102, 35}, {2103, 36}, {2110, 37}, {2111, 38}, {2112, 39}, {2113, 40},
};

// The select value of a signal code, or -1 for no such code.
inline int32_t expectedSelect(int32_t code) {
    for (const SignalCode& c : kSignalCodes)
        if (c.code == code) return c.select;
    return -1;
}

class LineScanTest : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        // The constructor's values in the cache: what a test needs it sets.
        ASSERT_NE(open(), nullptr);
        host().simhost_clearLog();
    }

    const LineTriggerFacts& lineTrigger() const { return *facts().lineTrigger; }
    uint32_t lastProcess() const { return lastPort(); }

    int32_t getSigned(const char* name, uint32_t dma = 0) { return getI32(name, dma); }
    int64_t getInt64(const char* name, uint32_t dma = 0) { return static_cast<int64_t>(getU64(name, dma)); }

    // Design names: of a process, and of the trigger block.
    std::string processName(uint32_t process, const std::string& suffix) const {
        return processPrefix(static_cast<int32_t>(process)) + suffix;
    }
    std::string blockName(const std::string& suffix) const {
        return processPrefix(facts().triggerProcess) + "Trigger_" + suffix;
    }
    std::string design(const std::string& fullName) const { return designNamed(fullName); }
    void setDesign(const std::string& fullName, const std::string& value) {
        ASSERT_EQ(host().simhost_setDesignValue(board, fullName.c_str(), value.c_str()), 0) << fullName;
    }

    // Design writes since the last clear as "name=value" ("name=!" for a refused one),
    // each checked for the DMA index of the process on whose behalf it was made.
    std::vector<std::string> writes(uint32_t dma) {
        std::vector<std::string> out;
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            EXPECT_EQ(e.dma, dma) << e.name;
            out.push_back(std::string(e.name) + "=" + (e.result ? std::string("!") : std::string(e.value)));
        }
        return out;
    }
    void clearLog() { host().simhost_clearLog(); }

    const wrapper::ParameterInfoNode* node(uint32_t port, const char* name) {
        return AppletTest::node(static_cast<int32_t>(port), name);
    }
    uint32_t access(uint32_t port, const char* name) {
        const auto* n = node(port, name);
        return n ? n->access : 0;
    }
};

// "name=value" of a full design name.
inline std::string w(const std::string& name, int64_t value) { return name + "=" + std::to_string(value); }

// The applets with the line-scan trigger system.
inline std::vector<const AppletFacts*> lineScanApplets() { return appletsWith(&AppletFacts::lineTrigger); }

}  // namespace korv::test::linescan
