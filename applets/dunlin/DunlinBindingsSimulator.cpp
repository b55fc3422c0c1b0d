// dunlin's camera simulator: 12 pixels per buffer word, gray lines of up to 131088
// pixels, an 8 ns clock and a top pixel rate of 1.5e9 pixels per second.
#include "CameraSimulatorBindings.h"
#include "DunlinEntryLists.h"
#include "DunlinTables.h"

namespace korv::dunlin {

namespace {
constexpr SimulatorEntryLists kLists{.imageSource = &simulatorSourceList,
                                     .pattern = &simulatorPatternList,
                                     .onOff = &onOffList,
                                     .speedMode = &simulatorSelectModeList,
                                     .triggerMode = &simulatorTriggerModeList};
}  // namespace

const std::span<const ParameterBinding> simulatorBindings = cameraSimulatorBindings<kLists>;
const std::span<const LimitUpdater> simulatorLimitUpdaters = cameraSimulatorLimitUpdaters;
const SimulatorTraits simulatorTraits{
    .pixelsPerWord = 12,
    .maxLineLength = 131088,
    .maxFrameLength = 65536,
    .tickSeconds = 8e-9,
    .sequenceLength = 2000,
    .maxPixelFrequency = 1500.0,
    .pixelClock = 1.5e9,
};

}  // namespace korv::dunlin
