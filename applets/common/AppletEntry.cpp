// The two entry points of an applet's plug-in that serve its definition; the other
// thirty are the framework's. Built into each plug-in, not into the engine.
#include <cstddef>

#include "AppletEntry.h"
#include "Export.h"
#include "FgGwWrapperImpl.h"

extern const unsigned char korvEmbeddedDesign[];
extern const std::size_t korvEmbeddedDesignSize;

extern "C" {

KORV_EXPORT void* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return korv::applet::FgGwWrapperImpl::create(korv::applet::pluginDefinition(), boardHandle, error, flags,
                                                 korvEmbeddedDesign, korvEmbeddedDesignSize);
}

KORV_EXPORT int32_t Info(int32_t infoId, uint32_t index, uint32_t subIndex, void* value, const void** text) {
    return korv::applet::answerInfo(korv::applet::pluginDefinition(), korvEmbeddedDesign, korvEmbeddedDesignSize,
                                    infoId, index, subIndex, value, text);
}
}
