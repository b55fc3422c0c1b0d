// dunlin's two own entry points; the other thirty are the framework's.
#include <cstddef>

#include "Export.h"
#include "FgGwWrapperImpl.h"
#include "DunlinDefinition.h"

// Both entry points pass these design bytes and their count on unchanged.
extern const unsigned char korvEmbeddedDesign[];
extern const std::size_t korvEmbeddedDesignSize;

extern "C" {

// Creates the wrapper for the board from dunlin's definition and the embedded design; error and
// flags go straight to the factory.
KORV_EXPORT void* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return korv::applet::FgGwWrapperImpl::create(korv::dunlin::definition(), boardHandle, error, flags,
                                                 korvEmbeddedDesign, korvEmbeddedDesignSize);
}

// Answers Info queries from dunlin's definition and the embedded design.
KORV_EXPORT int32_t Info(int32_t infoId, uint32_t index, uint32_t subIndex, void* value, const void** text) {
    return korv::applet::answerInfo(korv::dunlin::definition(), korvEmbeddedDesign, korvEmbeddedDesignSize, infoId,
                                    index, subIndex, value, text);
}
}
