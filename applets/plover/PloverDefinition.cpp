// plover: one camera on two CoaXPress links, area scan, Bayer. One acquisition process
// (design process 0, DMA index 0); the trigger block is design process 1.
#include "PloverDefinition.h"

#include "AreaTriggerBindings.h"
#include "DefinitionParts.h"
#include "PloverTables.h"

namespace korv::plover {

namespace {
// Six binding groups and four limit-updater groups. The lookup-table and board groups have no
// limit updaters, so they appear only in the first array.
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    triggerBindings,     simulatorBindings};
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        triggerLimitUpdaters, simulatorLimitUpdaters};
}  // namespace

// Builds the definition once, on the first call, as a function-local static. C++ runs that
// initialisation only once even if several threads call at the same time, and every caller gets
// the same object.
const AppletDefinition& definition() {
    // One port and one process, with the trigger block as process 1. Each of the three LUT
    // channels holds 16384 entries, which is 2^14, matching the 14-bit lookup-table input in
    // PloverBindingsLookupTable.cpp.
    static const AppletDefinition plover{
        .identity = appletIdentity("plover", "2.5", "plover.hap"),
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
    // The reference names a static object, so it stays valid until the program ends.
    return plover;
}

}  // namespace korv::plover
