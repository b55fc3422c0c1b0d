// heron's trigger outputs: camera and board output multiplexers, the board-wide selects
// shared by both processes, and what a refused write leaves behind.
#include "test_heron_trigger_support.h"

namespace korv::test::trigger {
namespace {

constexpr int32_t kCameraOut = 200338;
constexpr int32_t kCameraGpo0 = 200330;
constexpr int32_t kGpo0 = 200384;
constexpr int32_t kFrontGpo0 = 200392;
constexpr int32_t kOutStatsSource = 300236;
constexpr int32_t kOutputEvent = 300242;

struct Mux {
    int32_t id;
    std::string name;  // multiplexer, '#' is the camera
    bool board;        // board-wide select, read back in board form by both processes
};

Mux cameraGpo(int n) {
    return {kCameraGpo0 + n, "TriggerOutput_CameraControl#_Select" + std::to_string(n) + "_", false};
}
Mux gpo(int n) { return {kGpo0 + n, "TriggerOutput_SelectOutput_Select" + std::to_string(n) + "_", true}; }
Mux frontGpo(int n) {
    return {kFrontGpo0 + n, "TriggerOutput_SelectFrontOutput_Select" + std::to_string(n) + "_", true};
}
const Mux kCameraTrigger{kCameraOut, "TriggerOutput_CameraControl#_SelectTrigger_", false};

class HeronTriggerOutputs : public HeronTrigger {
protected:
    std::vector<std::string> muxWrites(const Mux& m, int cam, int32_t select, int32_t invert) {
        return {triggerName(m.name + "Select_Select_Value", cam) + "=" + std::to_string(select),
                triggerName(m.name + "Polarity_Invert", cam) + "=" + std::to_string(invert)};
    }
};

TEST_F(HeronTriggerOutputs, SourcesSelectAndInvert) {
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
        SCOPED_TRACE(c.mux.name + " = " + std::to_string(c.value) + " on " + std::to_string(c.process));
        host().simhost_clearLog();
        ASSERT_EQ(setInt(c.mux.id, c.value, c.process), 0);
        EXPECT_EQ(writes(c.process), muxWrites(c.mux, static_cast<int>(c.process), c.select, c.invert));
        EXPECT_EQ(getSigned(c.mux.id, c.process), c.readBack);
        if (c.mux.board) {
            EXPECT_EQ(getSigned(c.mux.id, 1 - c.process), c.readBack);
        }
    }
    // The last set from either process decides a board output.
    ASSERT_EQ(setInt(gpo(0).id, 6, 0), 0);
    EXPECT_EQ(getSigned(gpo(0).id, 1), 60);
    ASSERT_EQ(setInt(gpo(0).id, 6, 1), 0);
    EXPECT_EQ(getSigned(gpo(0).id, 0), 64);
}

TEST_F(HeronTriggerOutputs, UnknownSourcesAreRefused) {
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
    for (int32_t id : {kOutStatsSource, kOutputEvent}) {
        EXPECT_EQ(setInt(id, 4, 1), err::OutOfRange);
        EXPECT_EQ(getSigned(id, 1), 0);
    }
}

TEST_F(HeronTriggerOutputs, PulseGeneratorSelects) {
    host().simhost_clearLog();
    ASSERT_EQ(setInt(kOutStatsSource, 3, 1), 0);
    ASSERT_EQ(setInt(kOutputEvent, 2, 1), 0);
    EXPECT_EQ(writes(1), (std::vector<std::string>{triggerName("TriggerCam#_OutputStatistics_Select_Select=3", 1),
                                                   triggerName("TriggerCam#_OutputEvent_Select_Select=2", 1)}));
    EXPECT_EQ(getSigned(kOutStatsSource, 1), 3);
    EXPECT_EQ(getSigned(kOutStatsSource, 0), 0);
}

// A refused write leaves the board-wide select, the cached value and the multiplexer as
// they were; when the select went through and its invert did not, the select is put back.
TEST_F(HeronTriggerOutputs, RefusedWriteLeavesTheSelectsAsTheyWere) {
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
        // NOT_BYPASS_GPI_3 (select 11, inverted) from process 1, then PULSEGEN1 from process 0.
        ASSERT_EQ(setInt(c.mux.id, 23, 1), 0);
        ASSERT_EQ(setInt(c.mux.id, 23, 0), 0);
        host().simhost_clearLog();
        host().simhost_failAccess(triggerName(c.mux.name + c.failing, 0).c_str(), SimAccessSet, -55, 1);
        EXPECT_EQ(setInt(c.mux.id, 1, 0), -55);
        EXPECT_EQ(getSigned(c.mux.id, 0), 23);
        if (c.mux.board) {
            EXPECT_EQ(getSigned(c.mux.id, 1), 23);
        }
        EXPECT_EQ(design(c.mux.name + "Select_Select_Value"), "11");
        EXPECT_EQ(design(c.mux.name + "Polarity_Invert"), "1");
        // Nothing of the trigger's access changed.
        EXPECT_EQ(node(0, "FG_SENDSOFTWARETRIGGER")->access, 7u);
    }
}

}  // namespace
}  // namespace korv::test::trigger
