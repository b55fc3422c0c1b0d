// curlew: one camera on two CoaXPress links, area scan, gray. One acquisition process
// (design process 0, DMA index 0); the trigger block is design process 1.
#include "CurlewDefinition.h"

#include "AreaTriggerBindings.h"
#include "CurlewTables.h"

extern const unsigned char korvEmbeddedIcon[];
extern const std::size_t korvEmbeddedIconSize;

namespace korv::curlew {

namespace {
constexpr std::pair<int32_t, int32_t> kDmaToProcess[] = {{0, 0}};
const std::span<const ParameterBinding> kBindings[] = {geometryBindings, lookupTableBindings, boardBindings,
                                                       debugBindings,    triggerBindings,     simulatorBindings};
const std::span<const LimitUpdater> kLimitUpdaters[] = {geometryLimitUpdaters, debugLimitUpdaters,
                                                        triggerLimitUpdaters, simulatorLimitUpdaters};
}  // namespace

const AppletDefinition& definition() {
    static const AppletDefinition curlew{
        .identity = {.vendorName = "Korvane",
                     .appletName = "curlew",
                     .wrapperVersion = "2.5",
                     .loadAppletId = 0,
                     .designFileName = "curlew.hap",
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
    return curlew;
}

}  // namespace korv::curlew
