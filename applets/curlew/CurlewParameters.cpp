// curlew's SDK parameters in registration order, then the description query, which is
// answered but not registered.
#include "AreaParameters.h"
#include "CurlewTables.h"
#include "RowBlocks.h"

namespace korv::curlew {

namespace {

// id, name, form, access, registered, initial value of the process cache, description
constexpr auto rows = joinRows(area::boardDebugAndImageParameters<area::grayImageDefaults>, area::grayLutParameters,
                               area::areaTriggerParameters<area::oneCameraOutputSources>,
                               area::parameterDescriptionQuery);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::curlew
