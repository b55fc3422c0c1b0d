#pragma once
#include "AppletDefinition.h"

namespace korv::stork {

// stork's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::stork
