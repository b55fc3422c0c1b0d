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
const TriggerTraits triggerTraits = twoCameraAreaTriggerTraits;

}  // namespace korv::ibis
