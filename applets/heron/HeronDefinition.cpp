// heron: two cameras, one CoaXPress link each, area scan, Bayer.
#include "HeronDefinition.h"

#include "AreaTriggerBindings.h"
#include "DefinitionParts.h"
#include "HeronTables.h"

namespace korv::heron {

namespace {
// The six binding sets are handed whole to .bindings below, one per HeronBindings file.
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    triggerBindings,     simulatorBindings};
// Four updater sets: the lookup-table and board files define no limit updaters.
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        triggerLimitUpdaters, simulatorLimitUpdaters};
}  // namespace

// A function-local static, built once on the first call; later calls return a reference to the
// same object, and C++ runs that first initialisation only once even when calls race.
const AppletDefinition& definition() {
    // Two ports and two processes; lutChannelCount 3 and lutSize 16384 match the three 14-bit
    // tables, since 2^14 = 16384 entries.
    static const AppletDefinition heron{
        .identity = appletIdentity("heron", "2.6", "heron.hap"),
        .portCount = 2,
        .processCount = 2,
        .triggerProcess = 2,
        .lutChannelCount = 3,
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
    return heron;
}

}  // namespace korv::heron
