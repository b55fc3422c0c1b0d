#pragma once
#include "AppletDefinition.h"

namespace korv::dunlin {

// dunlin's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::dunlin
