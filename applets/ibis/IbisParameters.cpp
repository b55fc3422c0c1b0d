// ibis's SDK parameters in registration order, then the description query, which is
// answered but not registered.
#include "AreaParameters.h"
#include "IbisTables.h"
#include "RowBlocks.h"

namespace korv::ibis {

namespace {

// id, name, form, access, registered, initial value of both process caches, description
constexpr auto rows = joinRows(area::boardDebugAndImageParameters<area::grayImageDefaults>, area::lutSwitchParameters,
                               area::grayLutParameters, area::areaTriggerParameters<area::twoCameraOutputSources>,
                               area::parameterDescriptionQuery);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::ibis
