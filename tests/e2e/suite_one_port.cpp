// Applets with one camera port: one acquisition process behind DMA index 0, the trigger
// block as a further design process reached with DMA index 0 too, and nothing for a
// second port.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "AppletSuite.h"
#include "GenApiCheck.h"

namespace korv::test {
namespace {

// Board index that SetUp resets and then opens for every test in this suite.
constexpr uint32_t kBoard = 6;
constexpr const char* kWidth = "FG_WIDTH";
constexpr const char* kAppletId = "FG_APPLET_ID";
constexpr const char* kPixelFrequency = "FG_CAMERASIMULATOR_PIXEL_FREQUENCY";
constexpr const char* kNrOfProcesses = "FG_NR_OF_PROCESSES";
constexpr const char* kNrOfDmas = "FG_NR_OF_DMAS";

// Each test starts from reset simulated boards, an applet opened on kBoard and an empty access
// log, so any log check sees only that test's own accesses.
class OnePort : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        host().simhost_resetBoards();
        ASSERT_NE(open(kBoard, 1), nullptr);
        // Clearing after the open drops the accesses made while opening, so log counts in the
        // tests start from zero.
        host().simhost_clearLog();
    }
    // Trigger parameter names start with the trigger process's prefix followed by "Trigger_";
    // callers test this with rfind(prefix, 0) == 0, which is a starts-with check.
    std::string triggerPrefix() const { return processPrefix(facts().triggerProcess) + "Trigger_"; }
};

TEST_P(OnePort, OnlyDmaIndexZeroHasAProcess) {
    // Every parameter kind of a second port is refused before any design access.
    uint32_t value = 1024;
    double real = 10.0;
    char text[256] = {};
    // Indices 1 and 2 and the largest 32-bit value must all be refused; none of them has a process
    // on a one-port applet.
    for (uint32_t dma : {1u, 2u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(dma);
        // The log is cleared for each index so that the zero count below covers only the four
        // calls on that index.
        host().simhost_clearLog();
        EXPECT_EQ(host().Fg_setParameterWithType(fg, id(kWidth), &value, dma, TypeUInt32), err::InvalidParameter);
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kWidth), &value, dma, TypeUInt32), err::InvalidParameter);
        EXPECT_EQ(host().Fg_setParameterWithType(fg, id(kPixelFrequency), &real, dma, TypeDouble),
                  err::InvalidParameter);
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kAppletId), text, dma, TypeText), err::InvalidParameter);
        // The refusal is also recorded as the last error, not only returned.
        EXPECT_EQ(lastError(), err::InvalidParameter);
        EXPECT_EQ(host().simhost_logCount(), 0);
    }
    // The number of processes is answered for any index.
    for (uint32_t dma : {0u, 7u, 0xFFFFFFFFu}) {
        int32_t processes = 0;
        // FG_NR_OF_PROCESSES is board-wide, so it answers 1 even for index 7 or the largest index.
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kNrOfProcesses), &processes, dma, TypeInt32), 0);
        EXPECT_EQ(processes, 1);
    }
    // The host counts the acquisition processes the same way: the trigger block has no DMA.
    int32_t dmas = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kNrOfDmas), &dmas, 0, TypeInt32), 0);
    EXPECT_EQ(dmas, 1);
}

TEST_P(OnePort, AcquisitionRunsOnDmaIndexZeroOnly) {
    // Acquisition on index 1 is refused before index 0 is started, so the refusal cannot come from
    // a running acquisition.
    EXPECT_EQ(host().Fg_AcquireEx(fg, 1, 10, 0, nullptr), err::InvalidParameter);
    ASSERT_EQ(host().Fg_AcquireEx(fg, 0, 10, 0, nullptr), 0);
    // After acquiring 10 frames on index 0, the last picture number reads 10.
    EXPECT_EQ(host().Fg_getLastPicNumberEx(fg, 0, nullptr), 10);
    EXPECT_EQ(host().Fg_getLastPicNumberEx(fg, 1, nullptr), err::InvalidParameter);
    // Stopping the absent index fails and leaves index 0 running; only the next call stops it.
    EXPECT_EQ(host().Fg_stopAcquireEx(fg, 1, nullptr, 0), err::InvalidParameter);
    EXPECT_EQ(host().Fg_stopAcquireEx(fg, 0, nullptr, 0), 0);
}

TEST_P(OnePort, AHandedOutTextIsReturnedOnItsOwnIndexOnly) {
    char* text = nullptr;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, id(kAppletId), &text, 0, TypeStringHandout), 0);
    ASSERT_NE(text, nullptr);
    // Returning the handed-out text on the wrong index is refused and does not release it, because
    // the next return on index 0 still succeeds.
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, id(kAppletId), text, 1, TypeStringHandout),
              err::InvalidParameter);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, id(kAppletId), text, 0, TypeStringHandout), 0);
    // A second return of the same text fails because it was already released.
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, id(kAppletId), text, 0, TypeStringHandout),
              err::InvalidParameter);
}

TEST_P(OnePort, OneParameterTreeAndOneGenApiDescription) {
    EXPECT_NE(host().Fg_getParameterInfo(fg, 0), nullptr);
    EXPECT_EQ(host().Fg_getParameterInfo(fg, 1), nullptr);
    uint64_t size = 0;
    // The XML query on a second port reports InvalidPort rather than InvalidParameter.
    EXPECT_EQ(host().Fg_getParameterInfoXML(fg, 1, nullptr, &size), err::InvalidPort);
    // The first call with a null buffer only reports the size; the second fills a buffer of that
    // size.
    ASSERT_EQ(host().Fg_getParameterInfoXML(fg, 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(host().Fg_getParameterInfoXML(fg, 0, xml.data(), &size), 0);
    // The size includes a terminating character; for example, a size of 5 for "abcd" plus its
    // terminator leaves 4 characters.
    xml.resize(size - 1);
    const auto expected = expectedFeatures(host().Fg_getParameterInfo(fg, 0));
    EXPECT_FALSE(expected.empty());
    // checkGenApiXml returns a list of problems, so an empty vector means every expected feature
    // was found.
    EXPECT_EQ(checkGenApiXml(xml, expected), std::vector<std::string>{});
}

TEST_P(OnePort, TriggerBlockIsItsOwnDesignProcessOnDmaIndexZero) {
    if (!facts().areaTrigger) GTEST_SKIP() << "no area trigger";
    ASSERT_EQ(setInt("FG_AREATRIGGERMODE", 4), 0);  // software trigger
    ASSERT_EQ(setInt("FG_TRIGGERSTATE", 0), 0);
    // Only writes are kept; because SetUp cleared the log, these are the writes caused by the two
    // setInt calls.
    const std::vector<SimLogEntry> log = host().log(SimAccessSet);
    ASSERT_FALSE(log.empty());
    for (const SimLogEntry& e : log) {
        EXPECT_EQ(std::string(e.name).rfind(triggerPrefix(), 0), 0u) << e.name;
        EXPECT_EQ(e.dma, 0u) << e.name;
        EXPECT_EQ(e.result, 0) << e.name;
    }
}

TEST_P(OnePort, ConfigurationFileHoldsPortAOnly) {
    if (!facts().areaTrigger) GTEST_SKIP() << "no area trigger";
    constexpr const char* kGpo2 = "FG_TRIGGEROUT_SELECT_GPO_2";
    ASSERT_EQ(setInt(kGpo2, 1), 0);  // PULSEGEN1, the board's CAM_A_PULSEGEN1
    const std::string file = tempPath(applet()) + ".mcf";
    ASSERT_EQ(host().Fg_saveConfig(fg, file.c_str()), 0);
    std::ifstream in(file, std::ios::binary);  // the line ends as written
    std::stringstream text;
    text << in.rdbuf();
    in.close();  // an open file cannot be removed everywhere
    const std::string saved = text.str();
    EXPECT_NE(saved.find("[Port A]"), std::string::npos);
    EXPECT_EQ(saved.find("[Port B]"), std::string::npos);
    size_t keys = 0;
    // Counts each ";\r\n" line end from the "[Port A]" header to the end of the file; with no Port
    // B section, every key line belongs to port A.
    for (size_t at = saved.find("[Port A]"); (at = saved.find(";\r\n", at + 1)) != std::string::npos;) ++keys;
    EXPECT_EQ(keys, facts().config->keys.size());
    // Board outputs are saved with their board-wide code and come back with it.
    EXPECT_NE(saved.find("FG_TRIGGEROUT_SELECT_GPO_2=51;"), std::string::npos);
    // A different value is set so that the load visibly restores 51 from the file.
    ASSERT_EQ(setInt(kGpo2, 5), 0);
    EXPECT_EQ(host().Fg_loadConfig(fg, file.c_str()), 0);
    EXPECT_EQ(getU32(kGpo2), 51u);
    std::remove(file.c_str());
}

// With its defaults applied, the applet touches only its own two design processes, always
// on DMA index 0, and finds every design parameter it names.
TEST_P(OnePort, EveryStartUpAccessIsProcessZeroOrTheTriggerBlockOnDmaZero) {
    // The applet opened in SetUp is closed and the boards reset, so the log holds only a fresh
    // open with defaults.
    close();
    host().simhost_resetBoards();
    host().simhost_clearLog();
    ASSERT_NE(openWithDefaults(kBoard), nullptr);
    const std::vector<SimLogEntry> log = host().log();
    // More than 100 entries shows that the start-up defaults were actually written and logged.
    ASSERT_GT(log.size(), 100u);
    size_t triggerWrites = 0;
    for (const SimLogEntry& e : log) {
        const std::string name = e.name;
        // The host's own parameters (the image time-out) are logged by their id.
        const bool hostOwned = name.find_first_not_of("0123456789") == std::string::npos;
        // Only parameter sets and gets are checked; other log kinds and host-owned ids are
        // skipped.
        if ((e.kind != SimAccessSet && e.kind != SimAccessGet) || hostOwned) continue;
        const bool trigger = name.rfind(triggerPrefix(), 0) == 0;
        EXPECT_TRUE(trigger || name.rfind(processPrefix(0), 0) == 0) << name;
        EXPECT_EQ(e.dma, 0u) << name;
        EXPECT_EQ(e.result, 0) << name;
        if (trigger && e.kind == SimAccessSet) ++triggerWrites;
    }
    // At least one trigger write shows that the trigger block was configured during start-up.
    EXPECT_GT(triggerWrites, 0u);
    // Every configured start value must read back, with real values compared within 1e-12.
    for (const StartValue& v : facts().config->startValues) {
        if (v.real) {
            EXPECT_NEAR(getDouble(v.name), v.value, 1e-12) << v.name;
        } else {
            EXPECT_EQ(getU32(v.name), static_cast<uint32_t>(v.value)) << v.name;
        }
    }
    if (facts().geometry) {
        EXPECT_EQ(getU32("FG_PIXELFORMAT"), static_cast<uint32_t>(facts().geometry->startPixelFormat));
    }
    if (facts().areaTrigger) {
        for (const NamedValue& select : facts().areaTrigger->outputSelects)
            EXPECT_EQ(getI32(select.name), static_cast<int32_t>(select.value)) << select.name;
    }
}

// Instantiates the suite for each applet whose facts report exactly one port.
KORV_APPLET_SUITE(OnePort, appletsWhere([](const AppletFacts& f) { return f.ports == 1; }));

}  // namespace
}  // namespace korv::test
