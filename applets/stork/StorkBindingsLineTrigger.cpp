// stork's line-scan trigger system: the trigger block in Device1_Process2 serving two
// cameras, each process with an ExSync generator and an image trigger of its own.
#include "LineTriggerBindings.h"
#include "StorkEntryLists.h"
#include "StorkTables.h"

namespace korv::stork {

namespace {

constexpr LineTriggerLists kLists{
    .onOff = &onOffList,
    .apply = &applyList,
    .lineTriggerModes = &lineTriggerModeList,
    .triggerInputSources = &triggerInputSourceList,
    .inputPolarities = &inputPolarityList,
    .levels = &lowHighList,
    .encoderModes = &shaftEncoderModeList,
    .encoderLeadingSources = &shaftEncoderLeadingList,
    .imageTriggerModes = &imageTriggerModeList,
    .imageTriggerInputSources = &imageTriggerInputSourceList,
    .outputSources = &signalSourceList,
    .analyzerSources = &analyzerSignalSourceList,
};

}  // namespace

const std::span<const ParameterBinding> lineTriggerBindings = applet::lineTriggerBindings<kLists>;
const std::span<const LimitUpdater> lineTriggerLimitUpdaters = applet::lineTriggerLimitUpdaters;
const LineTriggerTraits lineTriggerTraits{
    .selectCodes = lineScanSelectCodes,
    .selectors = lineScanSelectors,
};

}  // namespace korv::stork
