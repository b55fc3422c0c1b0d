// Standard event names bound to godwit's design events: one block, the one camera's,
// in the order the registry processes them. Trigger inputs and camera events belong to
// the trigger block (process 1).
#include <iterator>

#include "GodwitTables.h"

namespace korv::godwit {

namespace {

// Each pair binds a standard event name to the design event that raises it. The overflow comes
// from process 0, and every other event comes from trigger process 1: both edges of GPIs 0 to 7
// and front GPIs 0 to 3, camera port 0's frame and line starts and ends, and the two custom signal
// events. A rising edge maps to a Pin design name and a falling edge to a NotPin name. For
// example, FG_TRIGGER_INPUT3_FALLING maps to ..._InputEvents_NotPin3.
constexpr EventAlias camera0[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0"},
    {"FG_TRIGGER_FRONT_GPI0_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0"},
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1"},
    {"FG_TRIGGER_FRONT_GPI1_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1"},
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2"},
    {"FG_TRIGGER_FRONT_GPI2_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2"},
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING", "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3"},
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0FrameEnd"},
    {"FG_START_OF_LINE_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineStart"},
    {"FG_END_OF_LINE_CAM_PORT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd"},
    {"FG_CUSTOM_SIGNAL_EVENT_0", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0"},
    {"FG_CUSTOM_SIGNAL_EVENT_1", "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1"},
};

// Checks the count: 1 overflow + 8 × 2 GPI edges + 4 × 2 front GPI edges + 4 frame and line events
// + 2 custom events = 31. Adding or dropping a pair without changing this number fails the build.
static_assert(std::size(camera0) == 31);

// One block per camera; godwit has one camera, so there is one block. The span points into
// camera0, which has static storage, so it never dangles.
constexpr std::span<const EventAlias> blocks[] = {camera0};

}  // namespace

// The outer span points into blocks, which is also a namespace-scope constant, so eventAliasBlocks
// stays valid for the whole program.
const std::span<const std::span<const EventAlias>> eventAliasBlocks{blocks};

}  // namespace korv::godwit
