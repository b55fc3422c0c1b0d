// godwit's board status, identity and acquisition settings.
#include "BoardStatusBindings.h"
#include "GodwitEntryLists.h"
#include "GodwitTables.h"

namespace korv::godwit {

namespace {
constexpr BoardStatusEntryLists kLists{.cxpTriggerPacketMode = &cxpTriggerPacketModeList};
}  // namespace

const std::span<const ParameterBinding> boardBindings = boardStatusBindings<kLists>;
const BoardTraits boardTraits = twoChannelBoardTraits;

}  // namespace korv::godwit
