#pragma once
// What every trigger routine works with: the camera of the process, its DMA index, the
// applet's trigger constants and the design names of the trigger block.
#include <cstdint>
#include <string>
#include <string_view>

#include "AreaTrigger.h"

namespace korv::applet {

struct TriggerContext {
    FgGwWrapperImpl& applet;
    int32_t process;
    const TriggerTraits& traits;
    int32_t camera;
    uint32_t dma;

    // "Device1_Process<p>_Trigger_" + pattern, every '#' replaced by the camera number.
    std::string name(std::string_view pattern) const;
    void write(std::string_view pattern, uint32_t value) const;
    uint32_t read(std::string_view pattern) const;

    int64_t cachedInteger(int32_t id) const { return applet.cachedInteger(process, id); }
    double cachedDouble(int32_t id) const { return applet.cachedDouble(process, id); }
    AreaTriggerMode mode() const { return static_cast<AreaTriggerMode>(cachedInteger(traits.ids.areaTriggerMode)); }
    TriggerState state() const { return static_cast<TriggerState>(cachedInteger(traits.ids.triggerState)); }
    bool hasSlaveMode() const { return camera == traits.synchronizedCamera; }
};

// Raises -2070 for a process without a trigger of its own.
TriggerContext triggerContext(FgGwWrapperImpl& applet, int32_t process);
inline TriggerContext triggerContext(const ParameterAccess& a) { return triggerContext(a.applet, a.process); }

// Pattern of a pulse-form generator register ("Width_Width", "Delay_Delay_Width", ...).
std::string pulseFormName(int32_t generator, std::string_view leaf);

// The camera's generator re-applies the cached frame rate through its setter.
void reapplyFrameRate(const TriggerContext& ctx);

}  // namespace korv::applet
