// curlew: one camera on two CoaXPress links, area scan, gray. One acquisition process
// (design process 0, DMA index 0); the trigger block is design process 1.
#include "CurlewDefinition.h"

#include "AreaTriggerBindings.h"
#include "CurlewTables.h"
#include "DefinitionParts.h"

namespace korv::curlew {

namespace {
// One span per parameter family, six in all; curlew binds its trigger family through the area-scan
// triggerBindings, where dunlin uses lineTriggerBindings.
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    triggerBindings,     simulatorBindings};
// Only four families recompute dependent limits; the lookup-table and board families declare no
// limit updaters in CurlewTables.h, so they are left out here.
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        triggerLimitUpdaters, simulatorLimitUpdaters};
}  // namespace

// Builds the definition once, on the first call, and returns a reference to that same object on
// every later call.
const AppletDefinition& definition() {
    // processCount counts only the acquisition process, and triggerProcess names design process 1,
    // the trigger block, so both read 1; lutSize matches the 65536-element LUT Values node of the
    // tree.
    static const AppletDefinition curlew{
        .identity = appletIdentity("curlew", "2.5", "curlew.hap"),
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
        .boardSelectParameters = areaTriggerBoardSelects,
        .hostOwnedTexts = hostOwnedTextIds,
        .geometry = &geometryTraits,
        .format = &formatTraits,
        .lookupTable = &lookupTableTraits,
        .board = &boardTraits,
        .debug = &debugTraits,
        .simulator = &simulatorTraits,
        .trigger = &triggerTraits,
        .icon = embeddedIcon(),
    };
    return curlew;
}

}  // namespace korv::curlew
