#pragma once
#include "AppletDefinition.h"

namespace korv::godwit {

// godwit's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::godwit
