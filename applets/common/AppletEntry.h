#pragma once
// The definition an applet's plug-in serves through Std_entry and Info (AppletEntry.cpp):
// each plug-in's own entry file names it.
#include "AppletDefinition.h"

namespace korv::applet {

const AppletDefinition& pluginDefinition();

}  // namespace korv::applet
