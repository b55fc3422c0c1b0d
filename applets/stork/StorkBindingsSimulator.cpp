// stork's camera simulators: 8 pixels per buffer word, lines of up to 393264 pixels,
// an 8 ns clock.
#include "CameraSimulator.h"
#include "StorkEntryLists.h"
#include "StorkTables.h"

namespace korv::stork {

namespace {

namespace sim = applet::simulator;

// Limits that follow each setter, in the order they are refreshed.
constexpr int32_t kAfterWidth[] = {sim::LineGap, sim::Height, sim::LineRate, sim::FrameRate};
// A line-gap set refreshes only the width's limits; width and line gap each list the other, so the
// two limits follow each other both ways.
constexpr int32_t kAfterLineGap[] = {sim::Width};
// A height set refreshes width, frame gap and frame rate, in that order; height and frame gap list
// each other like width and line gap do.
constexpr int32_t kAfterHeight[] = {sim::Width, sim::FrameGap, sim::FrameRate};
constexpr int32_t kAfterFrameGap[] = {sim::Height};
// A line-rate or frame-rate set refreshes the geometry it depends on: width and line gap for the
// line rate, width and height for the frame rate.
constexpr int32_t kAfterLineRate[] = {sim::Width, sim::LineGap};
constexpr int32_t kAfterFrameRate[] = {sim::Width, sim::Height};
constexpr int32_t kAfterSelectMode[] = {sim::Width, sim::LineGap, sim::Height, sim::FrameGap};

// One binding per simulator parameter. Enable and PatternOffset write a named design parameter
// through applyDesignValue, and the rest use simulator appliers. Enum rows carry .entries, and
// numeric rows carry min/max or dmin/dmax. Active and Passive have only a getter. Height has a
// check but no getter.
constexpr ParameterBinding kRows[] = {
    {.id = sim::Enable, .apply = applyDesignValue, .entries = &imageSourceList,
     .design = "CameraSimulator_Enable_SelectSource"},
    {.id = sim::Width, .apply = applySimulatorWidth, .check = checkSimulatorWidth, .get = getSimulatorWidth,
     .updates = kAfterWidth},
    {.id = sim::LineGap, .apply = applySimulatorLineGap, .check = checkSimulatorLineGap, .get = getSimulatorLineGap,
     .updates = kAfterLineGap},
    {.id = sim::Height, .apply = applySimulatorHeight, .check = checkSimulatorHeight, .updates = kAfterHeight},
    {.id = sim::FrameGap, .apply = applySimulatorFrameGap, .check = checkSimulatorFrameGap,
     .get = getSimulatorFrameGap, .updates = kAfterFrameGap},
    {.id = sim::Pattern, .apply = applySimulatorPattern, .entries = &simulatorPatternList},
    {.id = sim::PatternOffset, .apply = applyDesignValue, .min = 0, .max = 255,
     .design = "CameraSimulator_Offset_Value"},
    {.id = sim::Roll, .apply = applySimulatorRoll, .entries = &onOffList},
    {.id = sim::SelectMode, .apply = applySimulatorSelectMode, .entries = &simulatorSpeedModeList,
     .updates = kAfterSelectMode},
    {.id = sim::PixelFrequency, .apply = applySimulatorPixelFrequency, .check = checkSimulatorPixelFrequency,
     .get = getSimulatorPixelFrequency, .dmin = 0.0, .dmax = 4000.0},
    {.id = sim::LineRate, .apply = applySimulatorLineRate, .check = checkSimulatorLineRate,
     .get = getSimulatorLineRate, .dmin = 0.1, .updates = kAfterLineRate},
    {.id = sim::FrameRate, .apply = applySimulatorFrameRate, .check = checkSimulatorFrameRate,
     .get = getSimulatorFrameRate, .dmin = 0.1, .updates = kAfterFrameRate},
    {.id = sim::TriggerMode, .apply = applySimulatorTriggerMode, .entries = &simulatorTriggerModeList},
    {.id = sim::Active, .get = getSimulatorActive},
    {.id = sim::Passive, .get = getSimulatorPassive},
};

// Every id named in any kAfter list above has an updater here, so each refresh a binding asks for
// finds a function.
constexpr LimitUpdater kLimitUpdaters[] = {
    {sim::Width, updateLimits_FG_CAMERASIMULATOR_WIDTH},
    {sim::LineGap, updateLimits_FG_CAMERASIMULATOR_LINE_GAP},
    {sim::Height, updateLimits_FG_CAMERASIMULATOR_HEIGHT},
    {sim::FrameGap, updateLimits_FG_CAMERASIMULATOR_FRAME_GAP},
    {sim::LineRate, updateLimits_FG_CAMERASIMULATOR_LINERATE},
    {sim::FrameRate, updateLimits_FG_CAMERASIMULATOR_FRAMERATE},
};

}  // namespace

// The spans view arrays with static storage, so they stay valid for the whole program.
const std::span<const ParameterBinding> simulatorBindings = kRows;
const std::span<const LimitUpdater> simulatorLimitUpdaters = kLimitUpdaters;
// maxLineLength 393264 is 49158 words of 8 pixels, and the tree's simulatorMaxWidth uses the same
// number, so the two should change together. An 8e-9 s tick gives 125,000,000 ticks per second.
const SimulatorTraits simulatorTraits{
    .pixelsPerWord = 8,
    .maxLineLength = 393264,
    .maxFrameLength = 65536,
    .tickSeconds = 8e-9,
    .sequenceLength = 2000,
    .maxPixelFrequency = 999.9999999999999,
};

}  // namespace korv::stork
