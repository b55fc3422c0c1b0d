/*
 * Opens the heron applet on board kBoard before each test and frees it afterwards, and gives typed
 * set and get helpers plus readers of the simulated host's access log. SetUp clears the log after
 * the open, so writes() and readCount() see only the accesses a test makes itself. bringTo() moves
 * a process out of the start pair and clears the log again, so the next writes() holds only what
 * the transition wrote. Tests compare writes(dma) with expand() of "Short=value" tokens;
 * shortName() supplies the register pattern and triggerName() the full design name.
 */
#pragma once
// A heron object with the trigger system in a known state, and short names for the
// trigger block's design parameters of a camera.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace korv::test::trigger {

// The same board serves SetUp's open and design()/setDesign(), so design values are read from the
// board the handle drives.
inline constexpr uint32_t kBoard = 5;

// Parameter ids.
inline constexpr int32_t kFrameRate = 90;
inline constexpr int32_t kSource = 8110;
inline constexpr int32_t kSendSoftwareTrigger = 8800;
inline constexpr int32_t kSoftwareFillLevel = 8802;
inline constexpr int32_t kBusy = 110075;
inline constexpr int32_t kGpi = 140100;
inline constexpr int32_t kFrontGpi = 200382;
inline constexpr int32_t kMode = 300200;
inline constexpr int32_t kState = 300201;
inline constexpr int32_t kExceeded = 300202;
inline constexpr int32_t kDebounce = 300204;
inline constexpr int32_t kDownscale = 300205;
inline constexpr int32_t kPhase = 300206;
inline constexpr int32_t kPulseCount = 300207;
inline constexpr int32_t kFrequency = 300209;
inline constexpr int32_t kMinFrequency = 300210;
inline constexpr int32_t kMaxFrequency = 300211;
inline constexpr int32_t kMinMaxClear = 300212;
inline constexpr int32_t kMultiply = 300213;
inline constexpr int32_t kQueueMode = 300214;
inline constexpr int32_t kQueueFillLevel = 300215;
inline constexpr int32_t kOutPulseCount = 300237;
inline constexpr int32_t kMissingFrame = 300248;
// Pulse-form generator g: downscale, phase, delay, width.
constexpr int32_t pfgDownscale(int g) { return 300216 + 4 * g; }
// Each generator owns four consecutive ids, so generator g starts at 300216 + 4g; for example,
// pfgPhase(1) = 300217 + 4 = 300221.
constexpr int32_t pfgPhase(int g) { return 300217 + 4 * g; }
constexpr int32_t pfgDelay(int g) { return 300218 + 4 * g; }
constexpr int32_t pfgWidth(int g) { return 300219 + 4 * g; }

// Values that bringTo writes to kMode; the start pair uses GEN.
inline constexpr int32_t GEN = 1, EXT = 2, SYN = 3, SW = 4;
// Values for kState; bringTo never writes SYNC, because a process starts in it.
inline constexpr int32_t ACTIVE = 0, ASYNC = 1, SYNC = 2;

// Full design name of a trigger-block parameter of camera `cam`: '#' is the camera.
inline std::string triggerName(const std::string& pattern, int cam) {
    // Every '#' becomes the camera number, so triggerName("TriggerCam#_X", 2) gives
    // "Device1_Process2_Trigger_TriggerCam2_X".
    std::string out = "Device1_Process2_Trigger_";
    for (char c : pattern) {
        if (c == '#') out += std::to_string(cam);
        else out += c;
    }
    return out;
}

// Short names of the registers the transitions write.
inline std::string shortName(const std::string& s) {
    // A name not listed here falls through unchanged, so a full pattern can be passed in place of
    // a short name.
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
    return s;
}

// "Short=value" tokens as full "name=value" texts of camera `cam`.
inline std::vector<std::string> expand(const std::vector<std::string>& tokens, int cam) {
    std::vector<std::string> out;
    for (const std::string& t : tokens) {
        // Each token needs an '='; without one, eq is npos and t.substr(eq) throws
        // std::out_of_range. For example, "Enable=1" for camera 0 becomes
        // "Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select=1".
        const size_t eq = t.find('=');
        out.push_back(triggerName(shortName(t.substr(0, eq)), cam) + t.substr(eq));
    }
    return out;
}

class HeronTrigger : public ::testing::Test {
protected:
    void SetUp() override {
        // Switches and board state are reset before the open, so a failure injected by an earlier
        // test cannot touch this init.
        host().simhost_clearSwitches();
        host().simhost_resetBoards();
        fg = host().Fg_InitEx("heron", kBoard, 1);
        ASSERT_NE(fg, nullptr);
        // Init's own design accesses are dropped here, so tests start from an empty log.
        host().simhost_clearLog();
    }
    void TearDown() override {
        // Switches are cleared before the free, so a switch a test set does not act on the free.
        host().simhost_clearSwitches();
        if (fg) host().Fg_FreeGrabber(fg);
    }

    int32_t setInt(int32_t id, int64_t value, uint32_t dma) {
        // The value is cut to 32 bits and written as TypeInt32.
        const int32_t v = static_cast<int32_t>(value);
        return host().Fg_setParameterWithType(fg, id, &v, dma, TypeInt32);
    }
    int32_t setDouble(int32_t id, double value, uint32_t dma) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeDouble);
    }
    int64_t getInt(int32_t id, uint32_t dma) {
        // The get fills a sentinel, so a failed get shows 0xDEADBEEF instead of a plausible 0. The
        // failure is reported with the id and the test goes on.
        uint32_t v = 0xDEADBEEF;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &v, dma, TypeUInt32), 0) << id;
        return v;
    }
    // Reads the 32 bits as signed, so 0xFFFFFFFF gives -1.
    int32_t getSigned(int32_t id, uint32_t dma) { return static_cast<int32_t>(getInt(id, dma)); }
    double getDouble(int32_t id, uint32_t dma) {
        double v = -1;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &v, dma, TypeDouble), 0) << id;
        return v;
    }

    // Brings a process to (mode, state) from the start pair (generator, sync stop).
    void bringTo(uint32_t process, int32_t mode, int32_t state) {
        // An ASSERT here returns only from bringTo; the calling test keeps running.
        ASSERT_EQ(setInt(kMode, mode, process), 0);
        if (state != SYNC) {
            ASSERT_EQ(setInt(kState, state, process), 0);
        }
        // The log is cleared after the transition, so later writes() calls see only the test's own
        // accesses.
        host().simhost_clearLog();
    }

    // Design writes as "name=value", each checked for its DMA index.
    std::vector<std::string> writes(uint32_t dma) {
        std::vector<std::string> out;
        // Entries come in log order, and each one must carry the expected DMA index; a mismatch is
        // reported under the register's name.
        for (const SimLogEntry& e : host().log(SimAccessSet)) {
            EXPECT_EQ(e.dma, dma) << e.name;
            // A refused write shows "!" (the design keeps its value).
            out.push_back(std::string(e.name) + "=" + (e.result ? std::string("!") : std::string(e.value)));
        }
        return out;
    }
    // Counts the design reads since the last log clear.
    int readCount() { return static_cast<int>(host().log(SimAccessGet).size()); }

    std::string design(const std::string& pattern, int cam = 0) {
        return host().designValue(kBoard, triggerName(pattern, cam));
    }
    void setDesign(const std::string& pattern, int cam, const std::string& value) {
        ASSERT_EQ(host().simhost_setDesignValue(kBoard, triggerName(pattern, cam).c_str(), value.c_str()), 0)
            << pattern;
    }

    const wrapper::ParameterInfoNode* node(int32_t port, const char* name) {
        // A missing node is reported with its name, but null is still returned to the caller.
        const auto* n = findNode(host().Fg_getParameterInfo(fg, port), name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }

    // Null until SetUp succeeds; TearDown frees only a handle that was actually opened.
    Fg_Struct* fg = nullptr;
};

}  // namespace korv::test::trigger
