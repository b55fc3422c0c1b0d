// godwit: one line-scan RGB camera on two CoaXPress links. One acquisition process
// (design process 0, DMA index 0); the line-scan trigger system's block is design
// process 1.
#include "GodwitDefinition.h"

#include "DefinitionParts.h"
#include "GodwitTables.h"
#include "LineTrigger.h"

namespace korv::godwit {

namespace {
// The definition's bindings field spans this array, so groups stand in the definition in this
// order.
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    lineTriggerBindings, simulatorBindings};
// Only four groups supply limit updaters; the lookup-table and board groups add none.
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        lineTriggerLimitUpdaters, simulatorLimitUpdaters};
}  // namespace

// Builds the definition once, on the first call, as a function-local static, whose initialization
// C++ makes thread-safe. Later calls return the same object, so callers may keep the reference.
const AppletDefinition& definition() {
    // processCount is 1 and triggerProcess is also 1, because the trigger block is design process
    // 1, next to the single acquisition process 0. lutSize is 16384 = 2^14 entries per channel,
    // matching the 14-bit lookup-table input, and there are three channels, one per colour.
    static const AppletDefinition godwit{
        .identity = appletIdentity("godwit", "2.5", "godwit.hap"),
        .portCount = 1,
        .processCount = 1,
        .triggerProcess = 1,
        .lutChannelCount = 3,
        .lutSize = 16384,
        .dmaToProcess = oneCameraDmaToProcess,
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
    return godwit;
}

}  // namespace korv::godwit
