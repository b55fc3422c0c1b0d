// godwit's plug-in serves its definition through the entry points of AppletEntry.cpp.
#include "AppletEntry.h"
#include "GodwitDefinition.h"

const korv::applet::AppletDefinition& korv::applet::pluginDefinition() { return korv::godwit::definition(); }
