// Area trigger outputs of every applet that has them: camera and board output
// multiplexers, the board-wide selects shared by every process, and what a refused
// write leaves behind. Source codes are those of the output source list: 0 to 9 the
// pulse-form generators of the camera (inverted from 8), 10 and up the camera lines and
// inputs, 54 to 67 the generators of a named camera in board form.
#include "AreaTriggerSuite.h"

namespace korv::test::trigger {
namespace {

constexpr const char* kOutStatsSource = "FG_TRIGGEROUT_STATS_SOURCE";
constexpr const char* kOutputEvent = "FG_TRIGGER_OUTPUT_EVENT_SELECT";

struct Mux {
    std::string id;
    std::string name;  // multiplexer, '#' is the camera
    bool board;        // board-wide select, read back in board form by every process
};

Mux cameraGpo(int n) {
    return {"FG_TRIGGERCAMERA_GPO" + std::to_string(n), "TriggerOutput_CameraControl#_Select" + std::to_string(n) + "_",
            false};
}
Mux gpo(int n) {
    return {"FG_TRIGGEROUT_SELECT_GPO_" + std::to_string(n),
            "TriggerOutput_SelectOutput_Select" + std::to_string(n) + "_", true};
}
Mux frontGpo(int n) {
    return {"FG_TRIGGEROUT_SELECT_FRONT_GPO_" + std::to_string(n),
            "TriggerOutput_SelectFrontOutput_Select" + std::to_string(n) + "_", true};
}
const Mux kCameraTrigger{"FG_TRIGGERCAMERA_OUT_SELECT", "TriggerOutput_CameraControl#_SelectTrigger_", false};

class AreaTriggerOutputs : public AreaTrigger {
protected:
    std::vector<std::string> muxWrites(const Mux& m, int cam, int32_t select, int32_t invert) {
        return {triggerName(m.name + "Select_Select_Value", cam) + "=" + std::to_string(select),
                triggerName(m.name + "Polarity_Invert", cam) + "=" + std::to_string(invert)};
    }
};

TEST_P(AreaTriggerOutputs, SourcesSelectAndInvert) {
    struct Case {
        uint32_t process;
        Mux mux;
        int32_t value;
        int32_t select, invert;
        int32_t readBack;  // on the setting process; board selects on both
    };
    const Case cases[] = {
        {1, gpo(0), 0, 4, 0, 54},               // PULSEGEN0 of camera 1
        {0, gpo(1), 9, 3, 1, 63},               // NOT_PULSEGEN3 of camera 0
        {1, frontGpo(1), 8, 6, 1, 66},          // NOT_PULSEGEN2 of camera 1
        {0, gpo(7), 56, 6, 0, 56},              // CAM_B_PULSEGEN2 from camera 0
        {1, cameraGpo(3), 8, 6, 1, 8},          // camera lines keep the local code
        {0, cameraGpo(7), 1, 1, 0, 1},
        {1, kCameraTrigger, 3, 7, 0, 3},
        {0, kCameraTrigger, 56, 6, 0, 56},
        {0, gpo(2), 5, 20, 1, 5},               // VCC
        {1, gpo(3), 4, 20, 0, 4},               // GND
        {0, cameraGpo(0), 17, 15, 0, 17},       // BYPASS_GPI_7
        {1, cameraGpo(1), 20, 8, 1, 20},        // NOT_BYPASS_GPI_0
        {0, frontGpo(0), 33, 19, 0, 33},        // BYPASS_FRONT_GPI_3
        {1, gpo(4), 42, 18, 1, 42},             // NOT_BYPASS_FRONT_GPI_2
        {0, gpo(5), 67, 7, 1, 67},              // CAM_B_NOT_PULSEGEN3
        {1, gpo(6), 60, 0, 1, 60},              // CAM_A_NOT_PULSEGEN0
    };
    for (const Case& c : cases) {
        // Cases of a camera the applet lacks, or of a source of one.
        if (static_cast<int>(c.process) >= cameras() || (c.readBack >= 54 && cameras() < 2)) continue;
        SCOPED_TRACE(c.mux.name + " = " + std::to_string(c.value) + " on " + std::to_string(c.process));
        host().simhost_clearLog();
        ASSERT_EQ(setInt(c.mux.id, c.value, c.process), 0);
        EXPECT_EQ(writes(c.process), muxWrites(c.mux, static_cast<int>(c.process), c.select, c.invert));
        EXPECT_EQ(getSigned(c.mux.id, c.process), c.readBack);
        if (c.mux.board) {
            for (uint32_t other : ports()) EXPECT_EQ(getSigned(c.mux.id, other), c.readBack);
        }
    }
    // The last set from any process decides a board output.
    if (cameras() > 1) {
        ASSERT_EQ(setInt(gpo(0).id, 6, 0), 0);
        EXPECT_EQ(getSigned(gpo(0).id, 1), 60);
        ASSERT_EQ(setInt(gpo(0).id, 6, 1), 0);
        EXPECT_EQ(getSigned(gpo(0).id, 0), 64);
    }
}

TEST_P(AreaTriggerOutputs, UnknownSourcesAreRefused) {
    for (const Mux& m : {gpo(0), frontGpo(1), cameraGpo(2), kCameraTrigger}) {
        ASSERT_EQ(setInt(m.id, 10, 0), 0);
        host().simhost_clearLog();
        for (int32_t value : {18, 19, 28, 44, 68, -1, 34}) {
            SCOPED_TRACE(m.name + " = " + std::to_string(value));
            EXPECT_EQ(setInt(m.id, value, 0), err::OutOfRange);
            EXPECT_EQ(getSigned(m.id, 0), 10);
        }
        EXPECT_TRUE(writes(0).empty());
    }
    for (const char* name : {kOutStatsSource, kOutputEvent}) {
        EXPECT_EQ(setInt(name, 4, lastPort()), err::OutOfRange);
        EXPECT_EQ(getSigned(name, lastPort()), 0);
    }
}

TEST_P(AreaTriggerOutputs, PulseGeneratorSelects) {
    const int cam = lastCamera();
    const auto p = static_cast<uint32_t>(cam);
    host().simhost_clearLog();
    ASSERT_EQ(setInt(kOutStatsSource, 3, p), 0);
    ASSERT_EQ(setInt(kOutputEvent, 2, p), 0);
    EXPECT_EQ(writes(p), (std::vector<std::string>{triggerName("TriggerCam#_OutputStatistics_Select_Select=3", cam),
                                                   triggerName("TriggerCam#_OutputEvent_Select_Select=2", cam)}));
    EXPECT_EQ(getSigned(kOutStatsSource, p), 3);
    for (int other = 0; other < cam; ++other) EXPECT_EQ(getSigned(kOutStatsSource, static_cast<uint32_t>(other)), 0);
}

// A refused write leaves the board-wide select, the cached value and the multiplexer as
// they were; when the select went through and its invert did not, the select is put back.
TEST_P(AreaTriggerOutputs, RefusedWriteLeavesTheSelectsAsTheyWere) {
    struct Case {
        Mux mux;
        const char* failing;  // "Select_Select_Value" or "Polarity_Invert"
    };
    const Case cases[] = {
        {gpo(2), "Select_Select_Value"},
        {gpo(2), "Polarity_Invert"},
        {frontGpo(0), "Polarity_Invert"},
        {cameraGpo(5), "Polarity_Invert"},
        {kCameraTrigger, "Select_Select_Value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mux.name + c.failing);
        // NOT_BYPASS_GPI_3 (select 11, inverted) from the last process, then from process 0.
        ASSERT_EQ(setInt(c.mux.id, 23, lastPort()), 0);
        ASSERT_EQ(setInt(c.mux.id, 23, 0), 0);
        host().simhost_clearLog();
        host().simhost_failAccess(triggerName(c.mux.name + c.failing, 0).c_str(), SimAccessSet, -55, 1);
        EXPECT_EQ(setInt(c.mux.id, 1, 0), -55);
        EXPECT_EQ(getSigned(c.mux.id, 0), 23);
        if (c.mux.board) {
            EXPECT_EQ(getSigned(c.mux.id, lastPort()), 23);
        }
        EXPECT_EQ(design(c.mux.name + "Select_Select_Value"), "11");
        EXPECT_EQ(design(c.mux.name + "Polarity_Invert"), "1");
        // Nothing of the trigger's access changed.
        EXPECT_EQ(node(0, "FG_SENDSOFTWARETRIGGER")->access, 7u);
    }
}

// The board-wide output selects start with the applet's start values, read the same
// from every process.
TEST_P(AreaTriggerOutputs, BoardOutputSelectsStartValues) {
    for (uint32_t dma : ports()) {
        for (const NamedValue& select : t().outputSelects) {
            int32_t value = -1;
            ASSERT_EQ(host().Fg_getParameterWithType(fg, id(select.name), &value, dma, TypeInt32), 0) << select.name;
            EXPECT_EQ(value, static_cast<int32_t>(select.value)) << select.name << " dma " << dma;
        }
    }
}

KORV_APPLET_SUITE(AreaTriggerOutputs, appletsWith(&AppletFacts::areaTrigger));

}  // namespace
}  // namespace korv::test::trigger
