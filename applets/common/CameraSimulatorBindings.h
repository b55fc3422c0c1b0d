/*
 * Each area applet defines its own SimulatorEntryLists object and instantiates
 * cameraSimulatorBindings with it. The resulting table ties every simulator parameter id to its
 * setter, check and getter routines from CameraSimulator.h and to that applet's choice lists. A
 * row's updates array names the parameters whose limits are refreshed after its setter runs.
 * cameraSimulatorLimitUpdaters supplies the routine for each of those ids.
 */
#pragma once
// The rows of the camera simulator shared by the area applets, bound to the applet's
// own entry lists; what differs between applets (line length, clock, words) is in
// SimulatorTraits.
#include "CameraSimulator.h"
#include "ParameterBinding.h"

namespace korv::applet {

// The entry lists the simulator rows accept.
struct SimulatorEntryLists {
    // Used by the Enable row; the four lists below serve the Pattern, Roll, SelectMode and
    // TriggerMode rows, in that order.
    const EntryList* imageSource;
    const EntryList* pattern;
    const EntryList* onOff;
    const EntryList* speedMode;
    const EntryList* triggerMode;
};

namespace simulator {

// Limits that follow each setter, in the order they are refreshed.
inline constexpr int32_t kAfterWidth[] = {LineGap, Height, LineRate, FrameRate};
// Width plus line gap shares the line maximum, so a new gap refreshes only the width limit.
inline constexpr int32_t kAfterLineGap[] = {Width};
inline constexpr int32_t kAfterHeight[] = {Width, FrameGap, FrameRate};
inline constexpr int32_t kAfterFrameGap[] = {Height};
inline constexpr int32_t kAfterLineRate[] = {Width, LineGap};
inline constexpr int32_t kAfterFrameRate[] = {Width, Height};
// The geometry limits depend on the current select mode, so a mode change refreshes all four of
// them.
inline constexpr int32_t kAfterSelectMode[] = {Width, LineGap, Height, FrameGap};

// The lists are passed as a reference template argument, so the object must have static storage
// duration; each distinct object instantiates its own table.
template <const SimulatorEntryLists& lists>
inline constexpr ParameterBinding cameraSimulatorBindings[] = {
    {.id = Enable, .apply = applyDesignValue, .entries = lists.imageSource,
     .design = "CameraSimulator_Enable_SelectSource"},
    {.id = Width, .apply = applySimulatorWidth, .check = checkSimulatorWidth, .get = getSimulatorWidth,
     .updates = kAfterWidth},
    {.id = LineGap, .apply = applySimulatorLineGap, .check = checkSimulatorLineGap, .get = getSimulatorLineGap,
     .updates = kAfterLineGap},
    {.id = Height, .apply = applySimulatorHeight, .check = checkSimulatorHeight, .updates = kAfterHeight},
    {.id = FrameGap, .apply = applySimulatorFrameGap, .check = checkSimulatorFrameGap,
     .get = getSimulatorFrameGap, .updates = kAfterFrameGap},
    {.id = Pattern, .apply = applySimulatorPattern, .entries = lists.pattern},
    {.id = PatternOffset, .apply = applyDesignValue, .min = 0, .max = 255,
     .design = "CameraSimulator_Offset_Value"},
    {.id = Roll, .apply = applySimulatorRoll, .entries = lists.onOff},
    {.id = SelectMode, .apply = applySimulatorSelectMode, .entries = lists.speedMode,
     .updates = kAfterSelectMode},
    {.id = PixelFrequency, .apply = applySimulatorPixelFrequency, .check = checkSimulatorPixelFrequency,
     .get = getSimulatorPixelFrequency, .dmin = 0.0, .dmax = 4000.0},
    {.id = LineRate, .apply = applySimulatorLineRate, .check = checkSimulatorLineRate,
     .get = getSimulatorLineRate, .dmin = 0.1, .updates = kAfterLineRate},
    {.id = FrameRate, .apply = applySimulatorFrameRate, .check = checkSimulatorFrameRate,
     .get = getSimulatorFrameRate, .dmin = 0.1, .updates = kAfterFrameRate},
    {.id = TriggerMode, .apply = applySimulatorTriggerMode, .entries = lists.triggerMode},
    {.id = Active, .get = getSimulatorActive},
    {.id = Passive, .get = getSimulatorPassive},
};

// Keyed by parameter id; it covers exactly the six ids that appear in the kAfter arrays above.
inline constexpr LimitUpdater cameraSimulatorLimitUpdaters[] = {
    {Width, updateLimits_FG_CAMERASIMULATOR_WIDTH},
    {LineGap, updateLimits_FG_CAMERASIMULATOR_LINE_GAP},
    {Height, updateLimits_FG_CAMERASIMULATOR_HEIGHT},
    {FrameGap, updateLimits_FG_CAMERASIMULATOR_FRAME_GAP},
    {LineRate, updateLimits_FG_CAMERASIMULATOR_LINERATE},
    {FrameRate, updateLimits_FG_CAMERASIMULATOR_FRAMERATE},
};

}  // namespace simulator

using simulator::cameraSimulatorBindings;
using simulator::cameraSimulatorLimitUpdaters;

}  // namespace korv::applet
