// avocet: one camera on two CoaXPress links, area scan, RGB. One acquisition process
// (design process 0, DMA index 0); the trigger block is design process 1.
#include "AvocetDefinition.h"

#include "AreaTriggerBindings.h"
#include "AvocetTables.h"

// Bytes defined outside this file and resolved at link time; the icon span below is built from
// this pointer and korvEmbeddedIconSize, so the two must agree.
extern const unsigned char korvEmbeddedIcon[];
extern const std::size_t korvEmbeddedIconSize;

namespace korv::avocet {

namespace {
// The one pair ties DMA index 0 to process 0, the only process when processCount is 1.
constexpr std::pair<int32_t, int32_t> kDmaToProcess[] = {{0, 0}};
// Six groups of bindings but only four groups of limit updaters below: the lookup-table and board
// groups add no updaters.
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    triggerBindings,     simulatorBindings};
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        triggerLimitUpdaters, simulatorLimitUpdaters};
}  // namespace

const AppletDefinition& definition() {
    // A function-local static is built once, on the first call, with thread-safe initialisation,
    // so every caller gets the same object. triggerProcess 1 is the process number the trigger
    // names carry, not a second acquisition process; processCount stays 1.
    static const AppletDefinition avocet{
        .identity = {.vendorName = "Korvane",
                     .appletName = "avocet",
                     .wrapperVersion = "2.3",
                     .loadAppletId = 0,
                     .designFileName = "avocet.hap",
                     .appletId = 1878},
        .portCount = 1,
        .processCount = 1,
        .triggerProcess = 1,
        .lutChannelCount = 3,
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
    return avocet;
}

}  // namespace korv::avocet
