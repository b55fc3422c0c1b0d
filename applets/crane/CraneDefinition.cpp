// crane: two cameras, one CoaXPress link each, line scan, gray; the line-scan trigger
// system in the trigger block of process 2.
#include "CraneDefinition.h"

#include "CraneTables.h"
#include "DefinitionParts.h"
#include "LineTrigger.h"

namespace korv::crane {

namespace {
// Each span is one group of crane's parameter bindings, taken from its own file; the definition
// holds these six groups in this order.
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    lineTriggerBindings, simulatorBindings};
// There are four updater groups, because the board and lookup-table files declare no limit
// updaters.
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        lineTriggerLimitUpdaters, simulatorLimitUpdaters};
// Camera 1's trigger starts on its own ExSync.
constexpr InitialValue kProcessInitialValues[] = {
    {.id = linescan::CameraTriggerSource, .process = 1, .value = 2010},
};
}  // namespace

// The definition is built once, on the first call, as a function-local static; C++ makes that
// first initialisation thread-safe, and every call returns the same object.
const AppletDefinition& definition() {
    // Every span and pointer here refers to a namespace-scope object. The spans include
    // kProcessInitialValues, which starts process 1's camera trigger at 2010. Because of this, the
    // definition's references stay valid for as long as it exists.
    static const AppletDefinition crane{
        .identity = appletIdentity("crane", "2.6", "crane.hap"),
        .portCount = 2,
        .processCount = 2,
        .triggerProcess = 2,
        .lutChannelCount = 1,
        .lutSize = 16384,
        .dmaToProcess = twoCameraDmaToProcess,
        .parameters = parameters,
        .designParameterNames = designParameterNames,
        .eventAliasBlocks = eventAliasBlocks,
        .entryLists = entryLists,
        .info = info,
        .tree = tree,
        .bindings = kBindings,
        .limitUpdaters = kLimitUpdaters,
        .configKeys = configKeys,
        .defaults = defaults,
        .processInitialValues = kProcessInitialValues,
        .boardSelectParameters = lineScanBoardSelectParameters,
        .hostOwnedTexts = hostOwnedTextIds,
        .geometry = &geometryTraits,
        .format = &formatTraits,
        .lookupTable = &lookupTableTraits,
        .board = &boardTraits,
        .debug = &debugTraits,
        .simulator = &simulatorTraits,
        .lineTrigger = &lineTriggerTraits,
        .icon = embeddedIcon(),
    };
    // Callers hold a reference, never a copy.
    return crane;
}

}  // namespace korv::crane
