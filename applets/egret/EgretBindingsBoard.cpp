// egret's board status, identity and acquisition settings.
#include "BoardStatusBindings.h"
#include "EgretEntryLists.h"
#include "EgretTables.h"

namespace korv::egret {

namespace {
constexpr BoardStatusEntryLists kLists{.cxpTriggerPacketMode = &cxpTriggerPacketModeList};
}  // namespace

const std::span<const ParameterBinding> boardBindings = boardStatusBindings<kLists>;
const BoardTraits boardTraits = twoChannelBoardTraits;

}  // namespace korv::egret
