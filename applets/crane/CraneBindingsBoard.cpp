// crane's board status, identity and acquisition settings.
#include "BoardStatusBindings.h"
#include "CraneEntryLists.h"
#include "CraneTables.h"

namespace korv::crane {

namespace {
constexpr BoardStatusEntryLists kLists{.cxpTriggerPacketMode = &cxpPacketModeList};
}  // namespace

const std::span<const ParameterBinding> boardBindings = boardStatusBindings<kLists>;
const BoardTraits boardTraits = twoChannelBoardTraitsDetectionAsIs;

}  // namespace korv::crane
