// curlew's area trigger system: the one camera's trigger in the design's trigger block
// (Device1_Process1), served by process 0 with DMA index 0; no synchronized mode and no
// second camera's output sources.
#include "AreaTriggerBindings.h"
#include "CurlewEntryLists.h"
#include "CurlewTables.h"

namespace korv::curlew {

namespace {

constexpr AreaTriggerEntryLists kLists{
    .areaTriggerMode = &areaTriggerModeList,
    .areaTriggerModeSync = nullptr,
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
    .cameraCount = 1,
    .dmaIsProcess = false,
    .synchronizedCamera = -1,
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
    .outputSources = kSingleCameraOutputSources,
};

}  // namespace korv::curlew
