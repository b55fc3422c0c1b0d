// godwit's camera simulator: 8 pixels per buffer word, RGB lines of up to 393264 pixels
// (three times a single-component line), an 8 ns clock.
#include "CameraSimulatorBindings.h"
#include "GodwitEntryLists.h"
#include "GodwitTables.h"

namespace korv::godwit {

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
    .pixelsPerWord = 8,
    .maxLineLength = 393264,
    .maxFrameLength = 65536,
    .tickSeconds = 8e-9,
    .sequenceLength = 2000,
    .maxPixelFrequency = 999.9999999999999,
    .pixelClock = 999999999.9999999,
};

}  // namespace korv::godwit
