#pragma once
#include "AppletDefinition.h"

namespace korv::heron {

// heron's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::heron
