// heron's SDK parameters in registration order, then the description query, which is
// answered but not registered.
#include "AreaParameters.h"
#include "HeronTables.h"
#include "RowBlocks.h"

namespace korv::heron {

namespace {

// id, name, form, access, registered, initial value of both process caches, description
constexpr auto rows = joinRows(area::boardDebugAndImageParameters<area::bayerImageDefaults>, area::bayerLutParameters,
                               area::areaTriggerParameters<area::twoCameraOutputSources>,
                               area::parameterDescriptionQuery);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::heron
