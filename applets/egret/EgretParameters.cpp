// egret's SDK parameters in registration order, then the description query, which is
// answered but not registered.
#include "AreaParameters.h"
#include "EgretTables.h"
#include "RowBlocks.h"

namespace korv::egret {

namespace {

// id, name, form, access, registered, initial value of both process caches, description
constexpr auto rows = joinRows(area::boardDebugAndImageParameters<area::rgbImageDefaults>, area::rgbLutParameters,
                               area::areaTriggerParameters<area::twoCameraOutputSources>,
                               area::parameterDescriptionQuery);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::egret
