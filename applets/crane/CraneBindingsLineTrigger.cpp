// crane's line-scan trigger system: the trigger block in Device1_Process2 serving two
// cameras, each process with an ExSync generator and an image trigger of its own.
#include "CraneEntryLists.h"
#include "CraneTables.h"
#include "LineTriggerBindings.h"

namespace korv::crane {

namespace {

constexpr LineTriggerLists kLists{
    .onOff = &onOffList,
    .apply = &applyList,
    .lineTriggerModes = &lineTriggerModeList,
    .triggerInputSources = &triggerInputSourceList,
    .inputPolarities = &lineInputPolarityList,
    .levels = &lowHighList,
    .encoderModes = &shaftEncoderModeList,
    .encoderLeadingSources = &shaftEncoderLeadingList,
    .imageTriggerModes = &imageTriggerModeList,
    .imageTriggerInputSources = &imageTriggerInputSourceList,
    .outputSources = &lineOutputSourceList,
    .analyzerSources = &signalSourceList,
};

}  // namespace

const std::span<const ParameterBinding> lineTriggerBindings = applet::lineTriggerBindings<kLists>;
const std::span<const LimitUpdater> lineTriggerLimitUpdaters = applet::lineTriggerLimitUpdaters;
const LineTriggerTraits lineTriggerTraits{
    .selectCodes = lineScanSelectCodes,
    .selectors = lineScanSelectors,
};

}  // namespace korv::crane
