#pragma once
#include "AppletDefinition.h"

namespace korv::egret {

// egret's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::egret
