#pragma once
#include "AppletDefinition.h"

namespace korv::curlew {

// curlew's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::curlew
