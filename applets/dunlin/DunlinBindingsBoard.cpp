// dunlin's board status, identity and acquisition settings.
#include "BoardStatusBindings.h"
#include "DunlinEntryLists.h"
#include "DunlinTables.h"

namespace korv::dunlin {

namespace {
constexpr BoardStatusEntryLists kLists{.cxpTriggerPacketMode = &cxpTriggerPacketModeList};
}  // namespace

const std::span<const ParameterBinding> boardBindings = boardStatusBindings<kLists>;
const BoardTraits boardTraits{
    .boardStatusProcess = 0,
    .channelCount = 2,
    .channelDma = 0,
    .channelCurrentDivisor = 1000.0,
    .fillLevelParameter = 110086,
    // The design's flag reads 0 when the alternative detection is on.
    .alternativeBoardDetectionInverted = true,
};

}  // namespace korv::dunlin
