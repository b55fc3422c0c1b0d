// ibis: two cameras, one CoaXPress link each, area scan, gray.
#include "IbisDefinition.h"

#include "AreaTriggerBindings.h"
#include "IbisTables.h"

// These are declared extern. The bytes and their count are linked in from another translation unit
// and become the icon span of the definition.
extern const unsigned char korvEmbeddedIcon[];
extern const std::size_t korvEmbeddedIconSize;

namespace korv::ibis {

namespace {
// Each pair maps a DMA index to a process, here n to n. This agrees with the trigger traits'
// dmaIsProcess and with processCount 2.
constexpr std::pair<int32_t, int32_t> kDmaToProcess[] = {{0, 0}, {1, 1}};
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    triggerBindings,     simulatorBindings};
// Only geometry, debug, trigger and the simulator bring limit updaters. The lookup-table and board
// bindings have none here.
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        triggerLimitUpdaters, simulatorLimitUpdaters};
}  // namespace

const AppletDefinition& definition() {
    // This is a function-local static: it is built once on the first call, with thread-safe
    // initialization, and every later call returns the same object. triggerProcess 2 is the
    // trigger block's process, after the image processes 0 and 1. lutSize 16384 matches the tree's
    // 16384-element gray table.
    static const AppletDefinition ibis{
        .identity = {.vendorName = "Korvane",
                     .appletName = "ibis",
                     .wrapperVersion = "2.6",
                     .loadAppletId = 0,
                     .designFileName = "ibis.hap",
                     .appletId = 1878},
        .portCount = 2,
        .processCount = 2,
        .triggerProcess = 2,
        .lutChannelCount = 1,
        .lutSize = 16384,
        .dmaToProcess = kDmaToProcess,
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
        .geometry = &geometryTraits,
        .format = &formatTraits,
        .lookupTable = &lookupTableTraits,
        .board = &boardTraits,
        .debug = &debugTraits,
        .simulator = &simulatorTraits,
        .trigger = &triggerTraits,
        .icon = std::span<const unsigned char>(korvEmbeddedIcon, korvEmbeddedIconSize),
    };
    return ibis;
}

}  // namespace korv::ibis
