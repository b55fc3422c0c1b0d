#pragma once
#include "AppletDefinition.h"

namespace korv::avocet {

// avocet's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::avocet
