// dunlin's line-scan trigger system: one camera, its ExSync generator and image trigger in
// process 0, the trigger block in Device1_Process1 with the one-camera signal routing.
#include "DunlinEntryLists.h"
#include "DunlinTables.h"
#include "LineTriggerBindings.h"

namespace korv::dunlin {

namespace {

constexpr LineTriggerLists kLists{
    .onOff = &onOffList,
    .apply = &applyList,
    .lineTriggerModes = &lineTriggerModeList,
    .triggerInputSources = &triggerInputSourceList,
    .inputPolarities = &inputPolarityList,
    .levels = &signalPolarityList,
    .encoderModes = &shaftEncoderModeList,
    .encoderLeadingSources = &shaftEncoderLeadingList,
    .imageTriggerModes = &imageTriggerModeList,
    .imageTriggerInputSources = &imageTriggerInputSourceList,
    .outputSources = &lineOutputSourceList,
    .analyzerSources = &lineAnalyzerSourceList,
};

}  // namespace

const std::span<const ParameterBinding> lineTriggerBindings = applet::lineTriggerBindings<kLists>;
const std::span<const LimitUpdater> lineTriggerLimitUpdaters = applet::lineTriggerLimitUpdaters;
const LineTriggerTraits lineTriggerTraits{
    .selectCodes = lineScanSelectCodes_single,
    .selectors = lineScanSelectors,
};

}  // namespace korv::dunlin
