#pragma once
#include "AppletDefinition.h"

namespace korv::crane {

// crane's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::crane
