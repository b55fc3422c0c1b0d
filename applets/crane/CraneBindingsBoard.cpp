// crane's board status, identity and acquisition settings.
#include "BoardStatusBindings.h"
#include "CraneEntryLists.h"
#include "CraneTables.h"

namespace korv::crane {

namespace {
constexpr BoardStatusEntryLists kLists{.cxpTriggerPacketMode = &cxpPacketModeList};
}  // namespace

const std::span<const ParameterBinding> boardBindings = boardStatusBindings<kLists>;
const BoardTraits boardTraits{
    .boardStatusProcess = 0,
    .channelCount = 2,
    .channelDma = 0,
    .channelCurrentDivisor = 1000.0,
    .fillLevelParameter = 110086,
    // The design's flag as it is: 0 off, 1 on.
    .alternativeBoardDetectionInverted = false,
};

}  // namespace korv::crane
