// Placeholder: filled by the metadata family.
#include "FgGwWrapperImpl.h"

namespace korv::applet {

void FgGwWrapperImpl::readDesignMetadata() {}

}  // namespace korv::applet
