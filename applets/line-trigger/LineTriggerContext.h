#pragma once
// What the routines of the line-scan trigger system share: design names and accesses on
// behalf of a process, the applet's traits, and the access flags of parameter nodes.
#include <cstdint>
#include <cstring>

#include "ErrorCodes.h"
#include "LineTrigger.h"
#include "ValueTypes.h"
#include "WriteBack.h"

namespace korv::applet::linescan {

inline const LineTriggerTraits& traitsOf(FgGwWrapperImpl& applet) {
    const LineTriggerTraits* traits = applet.getDefinition().lineTrigger;
    if (!traits) throw err::NotAvailable;
    return *traits;
}

// "Device1_Process<p>_" + suffix (a static text).
inline DesignParameter processDesign(FgGwWrapperImpl& applet, int32_t process, const char* suffix) {
    return applet.processParameter(process, suffix);
}

// "Device1_Process<triggerProcess>_Trigger_" + pattern, '#' the camera of the process, + leaf.
DesignParameter blockDesign(FgGwWrapperImpl& applet, int32_t process, const char* pattern,
                            const char* leaf = nullptr);

inline void writeU32(FgGwWrapperImpl& applet, int32_t process, DesignParameter p, uint32_t value) {
    applet.designSetU32(p, value, static_cast<uint32_t>(process));
}

inline void writeDouble(FgGwWrapperImpl& applet, int32_t process, DesignParameter p, double value) {
    applet.designSet(p, &value, static_cast<uint32_t>(process), TypeDouble);
}

inline void setNodeAccess(FgGwWrapperImpl& applet, int32_t process, int32_t id, uint32_t access) {
    if (wrapper::ParameterInfoNode* node = applet.node(process, id)) node->access = access;
}

inline int64_t cachedInt(FgGwWrapperImpl& applet, int32_t process, int32_t id) {
    return applet.cachedInteger(process, id);
}

template <typename T>
void store(void* out, T value) {
    std::memcpy(out, &value, sizeof value);
}

}  // namespace korv::applet::linescan
