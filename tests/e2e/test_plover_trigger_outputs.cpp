// plover's trigger outputs: the 42 output sources of one camera, the multiplexers of the
// trigger block (design process 1) they reach, the board-wide codes of the board
// outputs, the queue's off threshold and the width of pulse-form generator 3.
#include "test_plover_support.h"

namespace korv::test::plover {
namespace {

constexpr int32_t kCameraOut = 200338;
constexpr int32_t kCameraGpo0 = 200330;
constexpr int32_t kGpo0 = 200384;
constexpr int32_t kFrontGpo0 = 200392;
constexpr int32_t kOffThreshold = 300241;
constexpr int32_t kFrameRate = 90;
constexpr int32_t kPfg3Downscale = 300228;
constexpr int32_t kPfg3Width = 300231;

const std::string kOutput = "Device1_Process1_Trigger_TriggerOutput_";

struct Mux {
    int32_t id;
    std::string name;  // multiplexer after kOutput
    bool board;        // board output: read back as the board-wide code
};

const Mux kCameraTrigger{kCameraOut, "CameraControl0_SelectTrigger_", false};
Mux cameraGpo(int n) { return {kCameraGpo0 + n, "CameraControl0_Select" + std::to_string(n) + "_", false}; }
Mux gpo(int n) { return {kGpo0 + n, "SelectOutput_Select" + std::to_string(n) + "_", true}; }
Mux frontGpo(int n) { return {kFrontGpo0 + n, "SelectFrontOutput_Select" + std::to_string(n) + "_", true}; }

class PloverTriggerOutputs : public PloverApplet {
protected:
    std::vector<std::string> muxWrites(const Mux& m, int32_t select, int32_t invert) {
        return {kOutput + m.name + "Select_Select_Value=" + std::to_string(select),
                kOutput + m.name + "Polarity_Invert=" + std::to_string(invert)};
    }
    // Every write of these tests goes to the trigger block on DMA index 0.
    void expectDmaZero() {
        for (const SimLogEntry& e : host().log(SimAccessSet)) EXPECT_EQ(e.dma, 0u) << e.name;
    }
};

TEST_F(PloverTriggerOutputs, SourcesSelectAndInvert) {
    struct Case {
        Mux mux;
        int32_t value;
        int32_t select, invert;
        int32_t readBack;
    };
    const Case cases[] = {
        {cameraGpo(3), 5, 20, 1, 5},          // VCC
        {cameraGpo(3), 4, 20, 0, 4},          // GND
        {kCameraTrigger, 2, 2, 0, 2},         // PULSEGEN2
        {kCameraTrigger, 52, 2, 0, 52},       // CAM_A_PULSEGEN2: the same generator
        {frontGpo(1), 7, 1, 1, 61},           // NOT_PULSEGEN1, read back board-wide
        {gpo(0), 0, 0, 0, 50},                // PULSEGEN0
        {gpo(7), 63, 3, 1, 63},               // CAM_A_NOT_PULSEGEN3
        {gpo(2), 17, 15, 0, 17},              // BYPASS_GPI_7
        {cameraGpo(7), 20, 8, 1, 20},         // NOT_BYPASS_GPI_0
        {frontGpo(0), 43, 19, 1, 43},         // NOT_BYPASS_FRONT_GPI_3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mux.name + " = " + std::to_string(c.value));
        host().simhost_clearLog();
        ASSERT_EQ(setInt(c.mux.id, c.value), 0);
        EXPECT_EQ(writes(), muxWrites(c.mux, c.select, c.invert));
        expectDmaZero();
        EXPECT_EQ(static_cast<int32_t>(getU32(c.mux.id)), c.readBack);
    }
}

TEST_F(PloverTriggerOutputs, NoSecondCameraSources) {
    for (const Mux& m : {kCameraTrigger, cameraGpo(0), gpo(4), frontGpo(1)}) {
        const uint32_t before = getU32(m.id);
        for (int32_t code : {54, 57, 64, 67, 44, 68, -1}) {
            SCOPED_TRACE(m.name + " = " + std::to_string(code));
            host().simhost_clearLog();
            EXPECT_EQ(setInt(m.id, code), err::OutOfRange);
            EXPECT_EQ(writes(), std::vector<std::string>{});
            EXPECT_EQ(getU32(m.id), before);
        }
    }
}

TEST_F(PloverTriggerOutputs, FailedBoardOutputWriteKeepsTheOldCode) {
    ASSERT_EQ(setInt(gpo(1).id, 61), 0);
    host().simhost_failAccess((kOutput + "SelectOutput_Select1_Polarity_Invert").c_str(), SimAccessSet, -2031, 1);
    host().simhost_clearLog();
    EXPECT_EQ(setInt(gpo(1).id, 1), -2031);
    // The select went through, then back to the old source; the board-wide code and the
    // cache never took the new one.
    EXPECT_EQ(writes(), (std::vector<std::string>{kOutput + "SelectOutput_Select1_Select_Select_Value=1",
                                                  kOutput + "SelectOutput_Select1_Polarity_Invert!-2031",
                                                  kOutput + "SelectOutput_Select1_Select_Select_Value=1"}));
    EXPECT_EQ(getU32(gpo(1).id), 61u);
    ASSERT_EQ(setInt(gpo(1).id, 2), 0);
    EXPECT_EQ(getU32(gpo(1).id), 52u);
}

TEST_F(PloverTriggerOutputs, QueueOffThreshold) {
    const std::pair<int32_t, int32_t> cases[] = {
        {2, 0}, {2047, 0}, {1, err::OutOfRange}, {2048, err::OutOfRange}, {-1, err::OutOfRange}};
    for (auto [value, code] : cases) {
        SCOPED_TRACE(value);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(kOffThreshold, value), code);
        if (code == 0) {
            const std::string level = "Device1_Process1_Trigger_TriggerCam0_Hysteresis_OffLevel_Number";
            EXPECT_EQ(writes(), (std::vector<std::string>{level + "=" + std::to_string(value)}));
            expectDmaZero();
        }
    }
}

TEST_F(PloverTriggerOutputs, PulseFormGeneratorThreeWidthFitsItsRegister) {
    // The longest period and the largest downscale leave the timing rule out of the way.
    ASSERT_EQ(setDouble(kFrameRate, 0.0291038304567337), 0);
    ASSERT_EQ(setInt(kPfg3Downscale, 7), 0);
    const std::string reg = "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width";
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
        EXPECT_EQ(setDouble(kPfg3Width, c.width), c.code);
        if (c.code == 0) {
            EXPECT_EQ(design(reg), c.ticks);
        } else {
            EXPECT_EQ(writes(), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace korv::test::plover
