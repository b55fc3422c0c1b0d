// stork's board status, identity and acquisition settings.
#include "BoardStatusBindings.h"
#include "StorkEntryLists.h"
#include "StorkTables.h"

namespace korv::stork {

namespace {
constexpr BoardStatusEntryLists kLists{.cxpTriggerPacketMode = &cxpTriggerPacketModeList};
}  // namespace

const std::span<const ParameterBinding> boardBindings = boardStatusBindings<kLists>;
const BoardTraits boardTraits = twoChannelBoardTraitsDetectionAsIs;

}  // namespace korv::stork
