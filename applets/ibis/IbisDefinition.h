#pragma once
#include "AppletDefinition.h"

namespace korv::ibis {

// ibis's applet definition.
const korv::applet::AppletDefinition& definition();

}  // namespace korv::ibis
