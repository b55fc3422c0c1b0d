// dunlin: one line-scan gray camera on two CoaXPress links. One acquisition process
// (design process 0, DMA index 0); the line-scan trigger system's block is design
// process 1.
#include "DunlinDefinition.h"

#include "DunlinTables.h"
#include "LineTrigger.h"

extern const unsigned char korvEmbeddedIcon[];
extern const std::size_t korvEmbeddedIconSize;

namespace korv::dunlin {

namespace {
constexpr std::pair<int32_t, int32_t> kDmaToProcess[] = {{0, 0}};
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    lineTriggerBindings, simulatorBindings};
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        lineTriggerLimitUpdaters, simulatorLimitUpdaters};
}  // namespace

const AppletDefinition& definition() {
    static const AppletDefinition dunlin{
        .identity = {.vendorName = "Korvane",
                     .appletName = "dunlin",
                     .wrapperVersion = "2.5",
                     .loadAppletId = 0,
                     .designFileName = "dunlin.hap",
                     .appletId = 1878},
        .portCount = 1,
        .processCount = 1,
        .triggerProcess = 1,
        .lutChannelCount = 1,
        .lutSize = 65536,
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
        .boardSelectParameters = lineScanBoardSelectParameters,
        .geometry = &geometryTraits,
        .format = &formatTraits,
        .lookupTable = &lookupTableTraits,
        .board = &boardTraits,
        .debug = &debugTraits,
        .simulator = &simulatorTraits,
        .lineTrigger = &lineTriggerTraits,
        .icon = std::span<const unsigned char>(korvEmbeddedIcon, korvEmbeddedIconSize),
    };
    return dunlin;
}

}  // namespace korv::dunlin
