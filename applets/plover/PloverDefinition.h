#pragma once
#include "AppletDefinition.h"

namespace korv::plover {

// plover's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::plover
