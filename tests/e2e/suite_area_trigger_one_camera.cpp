// The area trigger of the one-camera applets: the 42 output sources of one camera, the
// multiplexers of the trigger block they reach, the board-wide codes of the board
// outputs, the queue's off threshold and the width of pulse-form generator 3.
#include "AreaTriggerSuite.h"

namespace korv::test::trigger {
namespace {

constexpr const char* kOffThreshold = "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD";

struct Mux {
    std::string id;
    std::string name;  // multiplexer after the trigger block's "TriggerOutput_"
};

const Mux kCameraTrigger{"FG_TRIGGERCAMERA_OUT_SELECT", "CameraControl0_SelectTrigger_"};
Mux cameraGpo(int n) {
    return {"FG_TRIGGERCAMERA_GPO" + std::to_string(n), "CameraControl0_Select" + std::to_string(n) + "_"};
}
Mux gpo(int n) {
    return {"FG_TRIGGEROUT_SELECT_GPO_" + std::to_string(n), "SelectOutput_Select" + std::to_string(n) + "_"};
}
Mux frontGpo(int n) {
    return {"FG_TRIGGEROUT_SELECT_FRONT_GPO_" + std::to_string(n),
            "SelectFrontOutput_Select" + std::to_string(n) + "_"};
}

class OneCameraTrigger : public AreaTrigger {
protected:
    std::string output(const std::string& leaf) const { return triggerName("TriggerOutput_" + leaf, 0); }
    std::vector<std::string> muxWrites(const Mux& m, int32_t select, int32_t invert) const {
        return {output(m.name + "Select_Select_Value") + "=" + std::to_string(select),
                output(m.name + "Polarity_Invert") + "=" + std::to_string(invert)};
    }
};

TEST_P(OneCameraTrigger, SourcesSelectAndInvert) {
    struct Case {
        Mux mux;
        int32_t value;
        int32_t select, invert;
        int32_t readBack;
    };
    const Case cases[] = {
        {cameraGpo(3), 5, 20, 1, 5},     // VCC
        {cameraGpo(3), 4, 20, 0, 4},     // GND
        {kCameraTrigger, 2, 2, 0, 2},    // PULSEGEN2
        {kCameraTrigger, 52, 2, 0, 52},  // CAM_A_PULSEGEN2: the same generator
        {frontGpo(1), 7, 1, 1, 61},      // NOT_PULSEGEN1, read back board-wide
        {gpo(0), 0, 0, 0, 50},           // PULSEGEN0
        {gpo(7), 63, 3, 1, 63},          // CAM_A_NOT_PULSEGEN3
        {gpo(2), 17, 15, 0, 17},         // BYPASS_GPI_7
        {cameraGpo(7), 20, 8, 1, 20},    // NOT_BYPASS_GPI_0
        {frontGpo(0), 43, 19, 1, 43},    // NOT_BYPASS_FRONT_GPI_3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mux.name + " = " + std::to_string(c.value));
        host().simhost_clearLog();
        ASSERT_EQ(setInt(c.mux.id, c.value), 0);
        EXPECT_EQ(writes(0), muxWrites(c.mux, c.select, c.invert));
        EXPECT_EQ(getSigned(c.mux.id, 0), c.readBack);
    }
}

TEST_P(OneCameraTrigger, NoSecondCameraSources) {
    for (const Mux& m : {kCameraTrigger, cameraGpo(0), gpo(4), frontGpo(1)}) {
        const int32_t before = getSigned(m.id, 0);
        for (int32_t code : {54, 57, 64, 67, 44, 68, -1}) {
            SCOPED_TRACE(m.name + " = " + std::to_string(code));
            host().simhost_clearLog();
            EXPECT_EQ(setInt(m.id, code), err::OutOfRange);
            EXPECT_EQ(writes(0), std::vector<std::string>{});
            EXPECT_EQ(getSigned(m.id, 0), before);
        }
    }
}

TEST_P(OneCameraTrigger, FailedBoardOutputWriteKeepsTheOldCode) {
    ASSERT_EQ(setInt(gpo(1).id, 61), 0);
    host().simhost_failAccess(output("SelectOutput_Select1_Polarity_Invert").c_str(), SimAccessSet, -2031, 1);
    host().simhost_clearLog();
    EXPECT_EQ(setInt(gpo(1).id, 1), -2031);
    // The select went through, then back to the old source; the board-wide code and the
    // cache never took the new one.
    EXPECT_EQ(writes(0), (std::vector<std::string>{output("SelectOutput_Select1_Select_Select_Value=1"),
                                                   output("SelectOutput_Select1_Polarity_Invert=!"),
                                                   output("SelectOutput_Select1_Select_Select_Value=1")}));
    EXPECT_EQ(getSigned(gpo(1).id, 0), 61);
    ASSERT_EQ(setInt(gpo(1).id, 2), 0);
    EXPECT_EQ(getSigned(gpo(1).id, 0), 52);
}

TEST_P(OneCameraTrigger, QueueOffThreshold) {
    const std::pair<int32_t, int32_t> cases[] = {
        {2, 0}, {2047, 0}, {1, err::OutOfRange}, {2048, err::OutOfRange}, {-1, err::OutOfRange}};
    for (auto [value, code] : cases) {
        SCOPED_TRACE(value);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(kOffThreshold, value), code);
        if (code == 0) {
            EXPECT_EQ(writes(0), (std::vector<std::string>{triggerName("TriggerCam0_Hysteresis_OffLevel_Number", 0) +
                                                           "=" + std::to_string(value)}));
        }
    }
}

TEST_P(OneCameraTrigger, PulseFormGeneratorThreeWidthFitsItsRegister) {
    // The longest period and the largest downscale leave the timing rule out of the way.
    ASSERT_EQ(setDouble(kFrameRate, t().minFrameRate), 0);
    ASSERT_EQ(setInt(pfgDownscale(3), 7), 0);
    const std::string reg = "TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width";
    struct Case {
        double width;
        int32_t code;
        const char* ticks;
    };
    const Case cases[] = {
        {1.0, 0, "125"},
        {30000000.0, 0, "3750000000"},
        // More ticks than the 32-bit register holds: refused, not cut.
        {40000000.0, err::OutOfRange, nullptr},
        {68000000.0, err::OutOfRange, nullptr},
        {0.5, err::OutOfRange, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        host().simhost_clearLog();
        EXPECT_EQ(setDouble(pfgWidth(3), c.width), c.code);
        if (c.code == 0) {
            EXPECT_EQ(design(reg), c.ticks);
        } else {
            EXPECT_EQ(writes(0), std::vector<std::string>{});
        }
    }
}

KORV_APPLET_SUITE(OneCameraTrigger, appletsWhere([](const AppletFacts& f) {
                      return f.areaTrigger && f.areaTrigger->cameras == 1;
                  }));

}  // namespace
}  // namespace korv::test::trigger
