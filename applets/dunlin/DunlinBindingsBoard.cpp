// dunlin's board status, identity and acquisition settings.
#include "BoardStatusBindings.h"
#include "DunlinEntryLists.h"
#include "DunlinTables.h"

namespace korv::dunlin {

namespace {
constexpr BoardStatusEntryLists kLists{.cxpTriggerPacketMode = &cxpTriggerPacketModeList};
}  // namespace

const std::span<const ParameterBinding> boardBindings = boardStatusBindings<kLists>;
const BoardTraits boardTraits = twoChannelBoardTraits;

}  // namespace korv::dunlin
