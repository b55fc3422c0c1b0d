// crane's camera simulators: 8 pixels per buffer word, lines of up to 131088 pixels
// (gray lines: the reference applet's width and gap setters), an 8 ns clock.
#include "CameraSimulatorBindings.h"
#include "CraneEntryLists.h"
#include "CraneTables.h"

namespace korv::crane {

namespace {
constexpr SimulatorEntryLists kLists{.imageSource = &imageSourceList,
                                     .pattern = &simulatorPatternList,
                                     .onOff = &onOffList,
                                     .speedMode = &simulatorSpeedModeList,
                                     .triggerMode = &simulatorTriggerModeList};
}  // namespace

const std::span<const ParameterBinding> simulatorBindings = cameraSimulatorBindings<kLists>;
const std::span<const LimitUpdater> simulatorLimitUpdaters = cameraSimulatorLimitUpdaters;
const SimulatorTraits simulatorTraits{
    .pixelsPerWord = 8,
    .maxLineLength = 131088,
    .maxFrameLength = 65536,
    .tickSeconds = 8e-9,
    .sequenceLength = 2000,
    .maxPixelFrequency = 999.9999999999999,
    .pixelClock = 999999999.9999999,
};

}  // namespace korv::crane
