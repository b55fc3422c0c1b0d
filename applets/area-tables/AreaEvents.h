/*
 * Binds the SDK's standard event names to design event paths and groups them into per-camera
 * blocks seen through std::span. Each two-camera block is joined with joinRows from three parts: a
 * camera head (overflow, frame start and frame end), the 24 shared input rows, and a camera tail
 * (trigger monitoring). As a result, both blocks list the same kinds of event at the same
 * positions. The one-camera block is written out because its trigger paths name process 1 instead
 * of 2. static_asserts pin every block at 32 rows.
 */
#pragma once
// Standard event names bound to the design events: alike in every two-camera area applet
// (trigger block: design process 2) and in every one-camera area applet (design process 1).
#include <iterator>
#include <span>

#include "AppletDefinition.h"
#include "RowBlocks.h"

namespace korv::area {

// Two cameras: trigger inputs and front inputs, positions 3 to 26 of both blocks.
inline constexpr applet::EventAlias twoCameraInputEvents[] = {
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0"},
    {"FG_TRIGGER_FRONT_GPI0_FALLING",
     "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0"},
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1"},
    {"FG_TRIGGER_FRONT_GPI1_FALLING",
     "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1"},
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2"},
    {"FG_TRIGGER_FRONT_GPI2_FALLING",
     "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2"},
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING",
     "Device1_Process2_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3"},
};

// Camera 0's overflow comes from process 0, while its frame start and frame end come from the
// trigger block in process 2; these three rows open camera 0's block.
inline constexpr applet::EventAlias twoCameraCamera0HeadEvents[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},
};

// Five monitoring events close camera 0's block, all on Cam0 paths under process 2. Their order
// matches the camera-1 tail row for row, so a given position names the same kind of event in both
// blocks.
inline constexpr applet::EventAlias twoCameraCamera0TailEvents[] = {
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON",
     "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF",
     "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
};

// This mirrors camera 0's head, but the overflow comes from process 1 and the frame events from
// the Cam1 frame-valid paths; the trigger paths still name process 2.
inline constexpr applet::EventAlias twoCameraCamera1HeadEvents[] = {
    {"FG_OVERFLOW_CAM1", "Device1_Process1_Overflow_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_1", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam1_FrameEnd"},
};

// These are the Cam1 counterparts of camera 0's tail, in the same order: override, missing frame,
// hysteresis on, hysteresis off, output event.
inline constexpr applet::EventAlias twoCameraCamera1TailEvents[] = {
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1Override"},
    {"FG_MISSING_CAM1_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_ON",
     "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM1_OFF",
     "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM1", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent"},
};

// Head, then the shared inputs, then the tail: 3 + 24 + 5 = 32 rows in that order.
inline constexpr auto twoCameraCamera0Events =
    applet::joinRows(twoCameraCamera0HeadEvents, twoCameraInputEvents, twoCameraCamera0TailEvents);
// twoCameraInputEvents is reused unchanged, so both cameras report the same input events under the
// same process 2 paths.
inline constexpr auto twoCameraCamera1Events =
    applet::joinRows(twoCameraCamera1HeadEvents, twoCameraInputEvents, twoCameraCamera1TailEvents);
// Compilation fails if a row is added to or dropped from either head, either tail or the input
// part. This keeps both blocks at 32 rows, the same count as the one-camera block.
static_assert(twoCameraCamera0Events.size() == 32 && twoCameraCamera1Events.size() == 32);

// One block per camera, in the order the registry processes them.
inline constexpr std::span<const applet::EventAlias> twoCameraEventAliasBlocks[] = {twoCameraCamera0Events,
                                                                                  twoCameraCamera1Events};

// One camera: its one block.
inline constexpr applet::EventAlias oneCameraEvents[] = {
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_FRONT_GPI0_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0"},
    {"FG_TRIGGER_FRONT_GPI0_FALLING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0"},
    {"FG_TRIGGER_FRONT_GPI1_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1"},
    {"FG_TRIGGER_FRONT_GPI1_FALLING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1"},
    {"FG_TRIGGER_FRONT_GPI2_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2"},
    {"FG_TRIGGER_FRONT_GPI2_FALLING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2"},
    {"FG_TRIGGER_FRONT_GPI3_RISING", "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3"},
    {"FG_TRIGGER_FRONT_GPI3_FALLING",
     "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3"},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON",
     "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF",
     "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
};

// oneCameraEvents follows the camera-0 block row for row, with process 1 in place of process 2 in
// every trigger and frame path. std::size, from <iterator>, counts the plain array and holds it at
// the same 32.
static_assert(std::size(oneCameraEvents) == 32);

// The span refers to the static oneCameraEvents array rather than holding rows of its own; a
// one-camera applet has this single block where a two-camera applet has two.
inline constexpr std::span<const applet::EventAlias> oneCameraEventAliasBlocks[] = {oneCameraEvents};

}  // namespace korv::area
