// curlew's board status, identity and acquisition settings: the power of its two
// CoaXPress links, read on DMA index 0.
#include "CurlewEntryLists.h"
#include "CurlewTables.h"
#include "BoardStatusBindings.h"

namespace korv::curlew {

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
};

}  // namespace korv::curlew
