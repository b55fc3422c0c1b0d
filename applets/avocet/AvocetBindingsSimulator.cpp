// avocet's camera simulator: 8 pixels per buffer word, RGB lines of up to 393264 pixels
// (three times a single-component line), an 8 ns clock.
#include "AvocetEntryLists.h"
#include "AvocetTables.h"
#include "CameraSimulatorBindings.h"

namespace korv::avocet {

namespace {
constexpr SimulatorEntryLists kLists{.imageSource = &imageSourceList,
                                     .pattern = &simulatorPatternList,
                                     .onOff = &onOffList,
                                     .speedMode = &simulatorSpeedModeList,
                                     .triggerMode = &simulatorTriggerModeList};
}  // namespace

const std::span<const ParameterBinding> simulatorBindings = cameraSimulatorBindings<kLists>;
const std::span<const LimitUpdater> simulatorLimitUpdaters = cameraSimulatorLimitUpdaters;
const SimulatorTraits simulatorTraits = simulatorTraitsFor(SimulatorClock::EightPixelsAt1GHz, 3);

}  // namespace korv::avocet
