#pragma once
// What every trigger routine works with: the camera of the process, its DMA index, the
// applet's trigger constants and the design names of the trigger block.
#include <cstddef>
#include <cstdint>

#include "AreaTrigger.h"
#include "WriteBack.h"

namespace korv::applet {

// Words of a camera's trigger block that a change of mode, state or queue writes and a
// refused one puts back. The command words that only ever take a clear pulse have
// nothing to put back and are written by name.
enum class TriggerWord : uint8_t {
    Clear,            // pulse-form generators: 1 held, 0 running, 2 one clear pulse
    SelectExternal,
    SlaveMode,
    OutputEnable,     // pulse-form generator outputs
    ClearQueuePulse,
    EnableQueue,
    MinimumPeriod,
    QueueFullValue,
    QueueEnabled,
};
inline constexpr size_t kTriggerWordCount = 9;

class TriggerWriteBack;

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
    // Within a set that puts its words back (`back` not null), the word's value before the
    // set's first write to it is kept for that: read from the design, or `before` where
    // the caller knows it.
    void write(TriggerWord word, uint32_t value) const;
    void write(TriggerWord word, uint32_t value, uint32_t before) const;

    int64_t cachedInteger(int32_t id) const { return applet.cachedInteger(process, id); }
    double cachedDouble(int32_t id) const { return applet.cachedDouble(process, id); }
    AreaTriggerMode mode() const { return static_cast<AreaTriggerMode>(cachedInteger(traits.ids.areaTriggerMode)); }
    TriggerState state() const { return static_cast<TriggerState>(cachedInteger(traits.ids.triggerState)); }
    bool hasSlaveMode() const { return camera == traits.synchronizedCamera; }

    TriggerWriteBack* back = nullptr;
};

// The trigger words one set changes, each with the value the design held before the set
// first wrote it (read then; a word that cannot be read is not put back). When the set
// fails they go back in reverse order, every one tried, and the set's code stays.
class TriggerWriteBack {
public:
    // True until the set's first write of `word` has gone through.
    bool first(TriggerWord word) const { return (changedWords & bit(word)) == 0; }
    // After that write: the word goes back to `value` on failure.
    void changed(const TriggerContext& ctx, TriggerWord word, uint32_t value);
    void undo() noexcept { back.undo(); }

private:
    static uint32_t bit(TriggerWord word) { return 1u << static_cast<uint32_t>(word); }
    WriteBack back;
    uint32_t changedWords = 0;
};

// Runs `body(ctx)` with a write-back for the trigger words it writes, also through the
// setters it calls; a raised code puts them back and goes on.
template <typename Body>
void withTriggerWriteBack(TriggerContext ctx, Body&& body) {
    TriggerWriteBack back;
    ctx.back = &back;
    try {
        body(static_cast<const TriggerContext&>(ctx));
    } catch (...) {
        back.undo();
        throw;
    }
}

// Raises -2070 for a process without a trigger of its own.
TriggerContext triggerContext(FgGwWrapperImpl& applet, int32_t process);
inline TriggerContext triggerContext(const ParameterAccess& a) { return triggerContext(a.applet, a.process); }

// The camera's generator re-applies the cached frame rate through its setter.
void reapplyFrameRate(const TriggerContext& ctx);

}  // namespace korv::applet
