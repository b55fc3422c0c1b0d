#pragma once
// Family constants of an applet definition.
#include "AppletDefinition.h"

namespace korv::applet {

struct BoardTraits {};

}  // namespace korv::applet
