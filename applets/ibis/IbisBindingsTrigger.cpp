// ibis's area trigger system: one trigger per camera in the design's trigger block
// (Device1_Process2), camera n served by process n with DMA index n.
#include "AreaTriggerBindings.h"
#include "IbisEntryLists.h"
#include "IbisTables.h"

namespace korv::ibis {

namespace {

constexpr AreaTriggerEntryLists kLists{
    .areaTriggerMode = &areaTriggerModeList,
    .areaTriggerModeSync = &areaTriggerModeSyncList,
    .triggerState = &triggerStateList,
    .triggerInputSource = &triggerInputSourceList,
    .polarity = &polarityList,
    .onOff = &onOffList,
    .apply = &applyList,
    .outputSource = &outputSourceList,
    .pulseGenerator = &pulseGeneratorList,
};

}  // namespace

const std::span<const ParameterBinding> triggerBindings = areaTriggerBindings<kLists>;
const std::span<const LimitUpdater> triggerLimitUpdaters = areaTriggerLimitUpdaters;

const TriggerTraits triggerTraits{
    .cameraCount = 2,
    .dmaIsProcess = true,
    .synchronizedCamera = 1,
    .pulseFormGeneratorCount = 4,
    .tickNs = 8,
    .debounceTickNs = 24,
    .periodTickOffset = 9,
    .queueOffMinimumPeriod = 10,
    .queueSize = 2040,
    .softwareTriggerPauseNs = 80,
    .statusBitsPerCamera = 3,
    .tickRegisterMax = area_trigger::kTickRegisterMax,
    .ids = areaTriggerIds,
    .accessProfile = areaTriggerAccessProfile,
};

}  // namespace korv::ibis
