// plover's board status, identity and acquisition settings: the power of its two
// CoaXPress links, read on DMA index 0.
#include "BoardStatusBindings.h"
#include "PloverEntryLists.h"
#include "PloverTables.h"

namespace korv::plover {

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

}  // namespace korv::plover
