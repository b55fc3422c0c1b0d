// curlew's camera simulator: 12 pixels per buffer word, lines of up to 131088 pixels,
// an 8 ns clock and a top pixel rate of 1.5e9 pixels per second.
#include "CurlewEntryLists.h"
#include "CurlewTables.h"
#include "CameraSimulatorBindings.h"

namespace korv::curlew {

namespace {
constexpr SimulatorEntryLists kLists{.imageSource = &imageSourceList,
                                     .pattern = &simulatorPatternList,
                                     .onOff = &onOffList,
                                     .speedMode = &simulatorSpeedModeList,
                                     .triggerMode = &simulatorTriggerModeList};
}  // namespace

const std::span<const ParameterBinding> simulatorBindings = cameraSimulatorBindings<kLists>;
const std::span<const LimitUpdater> simulatorLimitUpdaters = cameraSimulatorLimitUpdaters;
const SimulatorTraits simulatorTraits = simulatorTraitsFor(SimulatorClock::TwelvePixelsAt1500MHz, 1);

}  // namespace korv::curlew
