// avocet's SDK parameters in registration order, then the description query, which is
// answered but not registered.
#include "AreaParameters.h"
#include "AvocetTables.h"
#include "RowBlocks.h"

namespace korv::avocet {

namespace {

// id, name, form, access, registered, initial value of the process cache, description
constexpr auto rows = joinRows(area::boardDebugAndImageParameters<area::rgbImageDefaults>, area::rgbLutParameters,
                               area::areaTriggerParameters<area::oneCameraOutputSources>,
                               area::parameterDescriptionQuery);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::avocet
