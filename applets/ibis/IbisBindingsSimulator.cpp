// ibis's camera simulators: 8 pixels per buffer word, lines of up to 131088 pixels,
// an 8 ns clock.
#include "CameraSimulatorBindings.h"
#include "IbisEntryLists.h"
#include "IbisTables.h"

namespace korv::ibis {

namespace {
constexpr SimulatorEntryLists kLists{.imageSource = &imageSourceList,
                                     .pattern = &simulatorPatternList,
                                     .onOff = &onOffList,
                                     .speedMode = &simulatorSpeedModeList,
                                     .triggerMode = &simulatorTriggerModeList};
}  // namespace

const std::span<const ParameterBinding> simulatorBindings = cameraSimulatorBindings<kLists>;
const std::span<const LimitUpdater> simulatorLimitUpdaters = cameraSimulatorLimitUpdaters;
const SimulatorTraits simulatorTraits = simulatorTraitsFor(SimulatorClock::EightPixelsAt1GHz, 1);

}  // namespace korv::ibis
