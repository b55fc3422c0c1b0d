#pragma once
// What every trigger routine works with: the camera of the process, its DMA index, the
// applet's trigger constants and the design names of the trigger block.
#include <cstdint>

#include "AreaTrigger.h"

namespace korv::applet {

struct TriggerContext {
    FgGwWrapperImpl& applet;
    int32_t process;
    const TriggerTraits& traits;
    int32_t camera;
    uint32_t dma;

    // "Device1_Process<p>_Trigger_" + pattern (+ leaf), every '#' replaced by the camera
    // number; pattern and leaf are static texts.
    DesignParameter parameter(const char* pattern, const char* leaf = nullptr) const;
    // "...TriggerCam#_PulseFormGenerators_PulseFormGenerator<generator>_" + leaf.
    DesignParameter pulseForm(int32_t generator, const char* leaf) const;
    void write(DesignParameter parameter, uint32_t value) const { applet.designSetU32(parameter, value, dma); }
    uint32_t read(DesignParameter parameter) const { return applet.designGetU32(parameter, dma); }
    void write(const char* pattern, uint32_t value) const { write(parameter(pattern), value); }
    uint32_t read(const char* pattern) const { return read(parameter(pattern)); }

    int64_t cachedInteger(int32_t id) const { return applet.cachedInteger(process, id); }
    double cachedDouble(int32_t id) const { return applet.cachedDouble(process, id); }
    AreaTriggerMode mode() const { return static_cast<AreaTriggerMode>(cachedInteger(traits.ids.areaTriggerMode)); }
    TriggerState state() const { return static_cast<TriggerState>(cachedInteger(traits.ids.triggerState)); }
    bool hasSlaveMode() const { return camera == traits.synchronizedCamera; }
};

// Raises -2070 for a process without a trigger of its own.
TriggerContext triggerContext(FgGwWrapperImpl& applet, int32_t process);
inline TriggerContext triggerContext(const ParameterAccess& a) { return triggerContext(a.applet, a.process); }

// The camera's generator re-applies the cached frame rate through its setter.
void reapplyFrameRate(const TriggerContext& ctx);

}  // namespace korv::applet
