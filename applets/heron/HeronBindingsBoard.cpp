// heron's board status, identity and acquisition settings.
#include "BoardStatusBindings.h"
#include "HeronEntryLists.h"
#include "HeronTables.h"

namespace korv::heron {

namespace {
constexpr BoardStatusEntryLists kLists{.cxpTriggerPacketMode = &cxpTriggerPacketModeList};
}  // namespace

const std::span<const ParameterBinding> boardBindings = boardStatusBindings<kLists>;
const BoardTraits boardTraits = twoChannelBoardTraits;

}  // namespace korv::heron
