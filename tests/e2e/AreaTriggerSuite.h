/*
 * Provides a Google Test fixture and name constants for end-to-end tests of an applet's area
 * trigger. SetUp resets the simulated boards, opens board kBoard and clears the host log, so a
 * test's log holds only its own accesses. triggerName turns a pattern such as "TriggerCam#_..."
 * into a full design name for one camera. shortName maps short tokens to such patterns, and expand
 * joins the two, so a test can write expected design writes as "Short=value". A test usually moves
 * a process with bringTo, acts through parameters, then compares writes() against expand(...) and
 * reads design values through design().
 */
#pragma once
// An applet with an area trigger system in a known state, and short names for the
// trigger block's design parameters of a camera. Camera n is served by process n.
#include <cstdint>
#include <string>
#include <vector>

#include "AppletSuite.h"

namespace korv::test::trigger {

// Board index that SetUp opens and that design() and setDesign() address.
inline constexpr uint32_t kBoard = 5;

// Parameters.
inline constexpr const char* kFrameRate = "FG_TRIGGER_FRAMESPERSECOND";
inline constexpr const char* kSource = "FG_TRIGGERIN_SRC";
inline constexpr const char* kSendSoftwareTrigger = "FG_SENDSOFTWARETRIGGER";
inline constexpr const char* kSoftwareFillLevel = "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL";
inline constexpr const char* kBusy = "FG_SOFTWARETRIGGER_IS_BUSY";
inline constexpr const char* kGpi = "FG_GPI";
inline constexpr const char* kFrontGpi = "FG_FRONT_GPI";
inline constexpr const char* kMode = "FG_AREATRIGGERMODE";
inline constexpr const char* kState = "FG_TRIGGERSTATE";
inline constexpr const char* kExceeded = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS";
inline constexpr const char* kDebounce = "FG_TRIGGERIN_DEBOUNCE";
inline constexpr const char* kDownscale = "FG_TRIGGERIN_DOWNSCALE";
inline constexpr const char* kPhase = "FG_TRIGGERIN_DOWNSCALE_PHASE";
inline constexpr const char* kPulseCount = "FG_TRIGGERIN_STATS_PULSECOUNT";
inline constexpr const char* kFrequency = "FG_TRIGGERIN_STATS_FREQUENCY";
inline constexpr const char* kMinFrequency = "FG_TRIGGERIN_STATS_MINFREQUENCY";
inline constexpr const char* kMaxFrequency = "FG_TRIGGERIN_STATS_MAXFREQUENCY";
inline constexpr const char* kMinMaxClear = "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR";
inline constexpr const char* kMultiply = "FG_TRIGGER_MULTIPLY_PULSES";
inline constexpr const char* kQueueMode = "FG_TRIGGERQUEUE_MODE";
inline constexpr const char* kQueueFillLevel = "FG_TRIGGERQUEUE_FILLLEVEL";
inline constexpr const char* kOutPulseCount = "FG_TRIGGEROUT_STATS_PULSECOUNT";
inline constexpr const char* kMissingFrame = "FG_MISSING_CAMERA_FRAME_RESPONSE";
// Pulse-form generator g: downscale, phase, delay, width.
inline std::string pfg(int g, const char* what) {
    // e.g. pfg(2, "DELAY") gives "FG_TRIGGER_PULSEFORMGEN2_DELAY".
    return "FG_TRIGGER_PULSEFORMGEN" + std::to_string(g) + "_" + what;
}
inline std::string pfgDownscale(int g) { return pfg(g, "DOWNSCALE"); }
inline std::string pfgPhase(int g) { return pfg(g, "DOWNSCALE_PHASE"); }
inline std::string pfgDelay(int g) { return pfg(g, "DELAY"); }
inline std::string pfgWidth(int g) { return pfg(g, "WIDTH"); }

// Mode values for kMode (GEN to SW) and state values for kState (ACTIVE to SYNC), as passed to
// bringTo.
inline constexpr int32_t GEN = 1, EXT = 2, SYN = 3, SW = 4;
inline constexpr int32_t ACTIVE = 0, ASYNC = 1, SYNC = 2;

// Short names of the registers the transitions write.
inline std::string shortName(const std::string& s) {
    // Each result keeps '#' for triggerName to replace with a camera number.
    if (s == "Clear") return "TriggerCam#_PulseFormGenerators_Clear_Mode";
    if (s == "SelectExternal") return "TriggerCam#_TriggerMode_SelectExternal_Select";
    if (s == "SlaveMode") return "TriggerCam#_Synchronize_SlaveMode_Select";
    if (s == "Enable") return "TriggerCam#_PulseFormGenerators_Enable_Select";
    if (s == "ResetMissing") return "Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode";
    if (s == "ClearQueuePulse") return "TriggerCam#_Generators_ClearQueuePulse_Mode";
    if (s == "EnableQueue") return "TriggerCam#_Generators_EnableQueue_Select";
    if (s == "DownscaleClear") return "TriggerCam#_Downscale_Clear_Mode";
    if (s == "ClearDownscale") return "TriggerCam#_Generators_ClearDownscale_Mode";
    if (s == "Period") return "TriggerCam#_Generators_Generator_MinimumPeriod_Number";
    // An unknown token is returned unchanged, so a full pattern can be used directly as a token.
    return s;
}

class AreaTrigger : public AppletTest {
protected:
    void SetUp() override {
        // The order matters: base setup first, then resetting the boards and opening board kBoard.
        // Clearing the log last leaves only the test's own accesses in it, and a failed open stops
        // the test.
        AppletTest::SetUp();
        host().simhost_resetBoards();
        ASSERT_NE(open(kBoard, 1), nullptr);
        host().simhost_clearLog();
    }
    // Dereferences facts().areaTrigger, so this is only valid for applets whose facts have one.
    const AreaTriggerFacts& t() const { return *facts().areaTrigger; }
    int cameras() const { return t().cameras; }
    int lastCamera() const { return t().cameras - 1; }

    // Full design name of a trigger-block parameter of camera `cam`: '#' is the camera.
    std::string triggerName(const std::string& pattern, int cam) const {
        // e.g. pattern "TriggerCam#_X" with cam 2 gives the trigger process prefix +
        // "Trigger_TriggerCam2_X". Every '#' is replaced, and cameras above 9 get all their
        // digits.
        std::string out = processPrefix(facts().triggerProcess) + "Trigger_";
        for (char c : pattern) {
            if (c == '#') out += std::to_string(cam);
            else out += c;
        }
        return out;
    }
    // "Short=value" tokens as full "name=value" texts of camera `cam`.
    std::vector<std::string> expand(const std::vector<std::string>& tokens, int cam) const {
        std::vector<std::string> out;
        for (const std::string& token : tokens) {
            // Each token is expected to hold '='. The name part goes through shortName and
            // triggerName, and "=value" is kept as written.
            const size_t eq = token.find('=');
            out.push_back(triggerName(shortName(token.substr(0, eq)), cam) + token.substr(eq));
        }
        return out;
    }

    int64_t getInt(const Param& p, uint32_t dma) {
        // Sentinel, so a read that leaves v unwritten stands out. The unsigned 32-bit result is
        // widened to int64_t without sign extension.
        uint32_t v = 0xDEADBEEF;
        const int32_t parameter = id(p);
        EXPECT_EQ(host().Fg_getParameterWithType(fg, parameter, &v, dma, TypeUInt32), 0) << parameter;
        return v;
    }
    // Reinterprets the same 32 bits as signed, e.g. 0xFFFFFFFF gives -1.
    int32_t getSigned(const Param& p, uint32_t dma) { return static_cast<int32_t>(getInt(p, dma)); }

    // Brings a process to (mode, state) from the start pair (generator, sync stop).
    void bringTo(uint32_t process, int32_t mode, int32_t state) {
        // The mode is set first. A state is written only when the target is not SYNC, so a SYNC
        // target keeps whatever state the mode write leaves. The log is then cleared, so writes()
        // shows only what follows.
        ASSERT_EQ(setInt(kMode, mode, process), 0);
        if (state != SYNC) {
            ASSERT_EQ(setInt(kState, state, process), 0);
        }
        host().simhost_clearLog();
    }

    // Design writes as "name=value", each checked for its DMA index.
    std::vector<std::string> writes(uint32_t dma) {
        std::vector<std::string> out;
        // Every set access must carry the given DMA index. A write with a non-zero result is shown
        // as "!" rather than its value.
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            EXPECT_EQ(e.dma, dma) << e.name;
            // A refused write shows "!" (the design keeps its value).
            out.push_back(std::string(e.name) + "=" + (e.result ? std::string("!") : std::string(e.value)));
        }
        return out;
    }
    // Counts get accesses since the log was last cleared.
    int readCount() { return static_cast<int>(host().log(SimAccessGet).size()); }

    std::string design(const std::string& pattern, int cam = 0) {
        // Current design value of the pattern's name for camera cam on kBoard.
        return host().designValue(kBoard, triggerName(pattern, cam));
    }
    void setDesign(const std::string& pattern, int cam, const std::string& value) {
        // Asserts the simulated write succeeded, naming the pattern on failure.
        ASSERT_EQ(host().simhost_setDesignValue(kBoard, triggerName(pattern, cam).c_str(), value.c_str()), 0)
            << pattern;
    }

    const wrapper::ParameterInfoNode* node(int32_t port, const std::string& name) {
        // Forwards to the base lookup with a C string.
        return AppletTest::node(port, name.c_str());
    }
};

}  // namespace korv::test::trigger
