#pragma once
// The definition of every applet of the facts table, for the sweep over their tables.
#include "AppletDefinition.h"

namespace korv::test {

// The definition of an applet by name, or null when no row names it.
const applet::AppletDefinition* appletDefinition(const char* name);

}  // namespace korv::test
