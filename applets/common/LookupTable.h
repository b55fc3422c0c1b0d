#pragma once
// Family constants of an applet definition.
#include "AppletDefinition.h"

namespace korv::applet {

struct LookupTableTraits {};

}  // namespace korv::applet
