// dunlin: one line-scan gray camera on two CoaXPress links. One acquisition process
// (design process 0, DMA index 0); the line-scan trigger system's block is design
// process 1.
#include "DunlinDefinition.h"

#include "DefinitionParts.h"
#include "DunlinTables.h"
#include "LineTrigger.h"

namespace korv::dunlin {

namespace {
// Six binding families; the trigger slot holds the line-scan family's bindings, whose traits link
// through .lineTrigger below rather than .trigger.
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    lineTriggerBindings, simulatorBindings};
// Four families recompute limits; the lookup-table and board families declare no limit updaters.
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        lineTriggerLimitUpdaters, simulatorLimitUpdaters};
}  // namespace

// Returns one object built on the first call; later calls return the same reference, and C++ makes
// that first initialisation of the static thread-safe.
const AppletDefinition& definition() {
    // The trigger block is design process 1, outside processCount, which counts only the
    // acquisition process; the board-select parameters are the line-scan ones, and no .trigger
    // traits are set.
    static const AppletDefinition dunlin{
        .identity = appletIdentity("dunlin", "2.5", "dunlin.hap"),
        .portCount = 1,
        .processCount = 1,
        .triggerProcess = 1,
        .lutChannelCount = 1,
        .lutSize = 65536,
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
    return dunlin;
}

}  // namespace korv::dunlin
