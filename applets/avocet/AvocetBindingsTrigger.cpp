// avocet's area trigger system: the one camera's trigger in the design's trigger block
// (Device1_Process1), served by process 0 with DMA index 0; no synchronized mode and no
// second camera's output sources.
#include "AreaTriggerBindings.h"
#include "AvocetEntryLists.h"
#include "AvocetTables.h"

namespace korv::avocet {

namespace {

constexpr AreaTriggerEntryLists kLists{
    .areaTriggerMode = &areaTriggerModeList,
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
const TriggerTraits triggerTraits = oneCameraAreaTriggerTraits;

}  // namespace korv::avocet
