// Standard event names bound to stork's design events, one block per camera in the order the
// registry processes them.
#include <array>
#include <cstddef>

#include "StorkTables.h"

namespace korv::stork {

namespace {

using Block = std::array<EventAlias, 31>;

// Trigger inputs and front inputs: rows 2 to 25 of both blocks.
constexpr EventAlias inputRows[] = {
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0"},
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0"},
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1"},
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1"},
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2"},
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2"},
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3"},
};

// Custom signal events: the last two rows of both blocks.
constexpr EventAlias customRows[] = {
    {"FG_CUSTOM_SIGNAL_EVENT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0"},
    {"FG_CUSTOM_SIGNAL_EVENT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1"},
};

constexpr EventAlias camera0Overflow = {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"};

// Frame and line transfer of camera 0: rows 26 to 29.
constexpr EventAlias camera0Transfer[] = {
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0FrameEnd"},
    {"FG_START_OF_LINE_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0LineStart"},
    {"FG_END_OF_LINE_CAM_PORT_0", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd"},
};

constexpr EventAlias camera1Overflow = {"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"};

// Frame and line transfer of camera 1: rows 26 to 29.
constexpr EventAlias camera1Transfer[] = {
    {"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1FrameEnd"},
    {"FG_START_OF_LINE_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineStart"},
    {"FG_END_OF_LINE_CAM_PORT_1", "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineEnd"},
};

constexpr Block makeBlock(const EventAlias& overflow, const EventAlias (&transfer)[4]) {
    Block block{};
    std::size_t k = 0;
    block[k++] = overflow;
    for (const auto& r : inputRows) block[k++] = r;
    for (const auto& r : transfer) block[k++] = r;
    for (const auto& r : customRows) block[k++] = r;
    return block;
}

static_assert(std::size(inputRows) == 24);
static_assert(std::size(customRows) == 2);

constexpr Block camera0 = makeBlock(camera0Overflow, camera0Transfer);
constexpr Block camera1 = makeBlock(camera1Overflow, camera1Transfer);

constexpr std::span<const EventAlias> blocks[] = {camera0, camera1};

}  // namespace

const std::span<const std::span<const EventAlias>> eventAliasBlocks{blocks};

}  // namespace korv::stork
