// ibis's board status, identity and acquisition settings.
#include "BoardStatusBindings.h"
#include "IbisEntryLists.h"
#include "IbisTables.h"

namespace korv::ibis {

namespace {
// Board status rows need only the trigger-packet-mode list from ibis's entry lists.
constexpr BoardStatusEntryLists kLists{.cxpTriggerPacketMode = &cxpTriggerPacketModeList};
}  // namespace

const std::span<const ParameterBinding> boardBindings = boardStatusBindings<kLists>;
// ibis sets out its own board traits, where heron uses twoChannelBoardTraits: status from process
// 0, two channels, channel DMA 0.
const BoardTraits boardTraits{
    .boardStatusProcess = 0,
    .channelCount = 2,
    .channelDma = 0,
    .channelCurrentDivisor = 1000.0,
    .fillLevelParameter = 110086,
};

}  // namespace korv::ibis
