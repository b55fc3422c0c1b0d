// Trigger modes and states: every change of either is one ordered sequence of design
// writes, looked up in the transition table, followed by the access profile of the
// new mode.
#include <array>
#include <span>
#include <vector>

#include "AreaTrigger.h"
#include "AreaTriggerContext.h"
#include "ErrorCodes.h"

namespace korv::applet {

namespace {

// One command of a transition.
enum class TriggerStep : uint8_t {
    Hold,                     // pulse-form generators held in clear
    Release,                  // and released
    Reset,                    // missing-frame monitor and pulse-form generators: one clear pulse each
    ExternalOn,
    ExternalOff,
    SlaveOn,
    SlaveOff,
    OutputsOn,                // pulse-form generator outputs
    OutputsOff,
    GeneratorOn,
    GeneratorOff,
    QueuedStart,              // generator started behind the queue
    ClearInputDownscale,
    ClearGeneratorDownscale,
};

struct StepSequence {
    std::array<TriggerStep, 10> steps{};
    uint8_t count = 0;
    constexpr std::span<const TriggerStep> view() const { return {steps.data(), count}; }
};

constexpr void append(StepSequence& s, TriggerStep step) { s.steps[s.count++] = step; }
constexpr void append(StepSequence& s, const StepSequence& more) {
    for (uint8_t i = 0; i < more.count; ++i) append(s, more.steps[i]);
}
template <typename... Parts>
constexpr StepSequence seq(Parts... parts) {
    StepSequence s;
    (append(s, parts), ...);
    return s;
}

using enum TriggerStep;
using enum AreaTriggerMode;
using enum TriggerState;

constexpr StepSequence kNone = seq();
constexpr StepSequence kStartGenerator = seq(Reset, Release, GeneratorOn);
constexpr StepSequence kStartQueued = seq(ClearInputDownscale, QueuedStart, ClearGeneratorDownscale, Reset, Release);
constexpr StepSequence kStartSynchronized = seq(Reset, Release, OutputsOn);

struct Transition {
    AreaTriggerMode fromMode;
    TriggerState fromState;
    AreaTriggerMode toMode;
    TriggerState toState;
    StepSequence steps;
};

// Generator: G, external: E, software: S, synchronized: Y. The hardware starts only on
// the way into TS_ACTIVE; a mode chosen while stopped waits for the next activation.
constexpr Transition kTransitions[] = {
    // Mode changes while active.
    {ATM_GENERATOR, TS_ACTIVE, ATM_EXTERNAL, TS_ACTIVE, seq(Hold, kStartQueued, ExternalOn)},
    {ATM_GENERATOR, TS_ACTIVE, ATM_SOFTWARE, TS_ACTIVE, seq(Hold, kStartQueued)},
    {ATM_GENERATOR, TS_ACTIVE, ATM_SYNCHRONIZED, TS_ACTIVE, seq(Hold, SlaveOn, kStartSynchronized)},
    {ATM_EXTERNAL, TS_ACTIVE, ATM_GENERATOR, TS_ACTIVE, seq(ExternalOff, Hold, kStartGenerator)},
    {ATM_EXTERNAL, TS_ACTIVE, ATM_SOFTWARE, TS_ACTIVE, seq(ExternalOff, Hold, kStartQueued)},
    {ATM_EXTERNAL, TS_ACTIVE, ATM_SYNCHRONIZED, TS_ACTIVE, seq(ExternalOff, Hold, SlaveOn, kStartSynchronized)},
    {ATM_SOFTWARE, TS_ACTIVE, ATM_GENERATOR, TS_ACTIVE, seq(Hold, kStartGenerator)},
    {ATM_SOFTWARE, TS_ACTIVE, ATM_EXTERNAL, TS_ACTIVE, seq(Hold, kStartQueued, ExternalOn)},
    {ATM_SOFTWARE, TS_ACTIVE, ATM_SYNCHRONIZED, TS_ACTIVE, seq(Hold, SlaveOn, kStartSynchronized)},
    {ATM_SYNCHRONIZED, TS_ACTIVE, ATM_GENERATOR, TS_ACTIVE, seq(Hold, SlaveOff, kStartGenerator)},
    {ATM_SYNCHRONIZED, TS_ACTIVE, ATM_EXTERNAL, TS_ACTIVE, seq(Hold, SlaveOff, kStartQueued, ExternalOn)},
    {ATM_SYNCHRONIZED, TS_ACTIVE, ATM_SOFTWARE, TS_ACTIVE, seq(Hold, SlaveOff, kStartQueued)},

    // State changes within a mode.
    {ATM_GENERATOR, TS_ACTIVE, ATM_GENERATOR, TS_ASYNC_STOP, seq(Hold, GeneratorOff)},
    {ATM_GENERATOR, TS_ACTIVE, ATM_GENERATOR, TS_SYNC_STOP, seq(GeneratorOff)},
    {ATM_GENERATOR, TS_ASYNC_STOP, ATM_GENERATOR, TS_ACTIVE, kStartGenerator},
    // The pulse-form generators were never held: no hold before, no release after.
    {ATM_GENERATOR, TS_SYNC_STOP, ATM_GENERATOR, TS_ACTIVE, seq(Reset, GeneratorOn)},
    {ATM_GENERATOR, TS_ASYNC_STOP, ATM_GENERATOR, TS_SYNC_STOP, kNone},
    {ATM_GENERATOR, TS_SYNC_STOP, ATM_GENERATOR, TS_ASYNC_STOP, seq(Hold)},

    {ATM_EXTERNAL, TS_ACTIVE, ATM_EXTERNAL, TS_ASYNC_STOP, seq(Hold, ExternalOff)},
    {ATM_EXTERNAL, TS_ACTIVE, ATM_EXTERNAL, TS_SYNC_STOP, seq(ExternalOff)},
    {ATM_EXTERNAL, TS_ASYNC_STOP, ATM_EXTERNAL, TS_ACTIVE, seq(kStartQueued, ExternalOn)},
    {ATM_EXTERNAL, TS_SYNC_STOP, ATM_EXTERNAL, TS_ACTIVE, seq(Hold, kStartQueued, ExternalOn)},
    {ATM_EXTERNAL, TS_ASYNC_STOP, ATM_EXTERNAL, TS_SYNC_STOP, kNone},
    {ATM_EXTERNAL, TS_SYNC_STOP, ATM_EXTERNAL, TS_ASYNC_STOP, seq(Hold)},

    {ATM_SOFTWARE, TS_ACTIVE, ATM_SOFTWARE, TS_ASYNC_STOP, seq(Hold)},
    {ATM_SOFTWARE, TS_ACTIVE, ATM_SOFTWARE, TS_SYNC_STOP, kNone},
    {ATM_SOFTWARE, TS_ASYNC_STOP, ATM_SOFTWARE, TS_ACTIVE, kStartQueued},
    {ATM_SOFTWARE, TS_SYNC_STOP, ATM_SOFTWARE, TS_ACTIVE, seq(Hold, kStartQueued)},
    {ATM_SOFTWARE, TS_ASYNC_STOP, ATM_SOFTWARE, TS_SYNC_STOP, kNone},
    {ATM_SOFTWARE, TS_SYNC_STOP, ATM_SOFTWARE, TS_ASYNC_STOP, seq(Hold)},

    {ATM_SYNCHRONIZED, TS_ACTIVE, ATM_SYNCHRONIZED, TS_ASYNC_STOP, seq(Hold, OutputsOff)},
    {ATM_SYNCHRONIZED, TS_ACTIVE, ATM_SYNCHRONIZED, TS_SYNC_STOP, seq(OutputsOff)},
    {ATM_SYNCHRONIZED, TS_ASYNC_STOP, ATM_SYNCHRONIZED, TS_ACTIVE, kStartSynchronized},
    {ATM_SYNCHRONIZED, TS_SYNC_STOP, ATM_SYNCHRONIZED, TS_ACTIVE, seq(Hold, kStartSynchronized)},
    {ATM_SYNCHRONIZED, TS_ASYNC_STOP, ATM_SYNCHRONIZED, TS_SYNC_STOP, kNone},
    {ATM_SYNCHRONIZED, TS_SYNC_STOP, ATM_SYNCHRONIZED, TS_ASYNC_STOP, seq(Hold)},

    // Mode changes while stopped asynchronously.
    {ATM_GENERATOR, TS_ASYNC_STOP, ATM_EXTERNAL, TS_ASYNC_STOP, kNone},
    {ATM_GENERATOR, TS_ASYNC_STOP, ATM_SOFTWARE, TS_ASYNC_STOP, kNone},
    {ATM_GENERATOR, TS_ASYNC_STOP, ATM_SYNCHRONIZED, TS_ASYNC_STOP, seq(SlaveOn, OutputsOff)},
    {ATM_EXTERNAL, TS_ASYNC_STOP, ATM_GENERATOR, TS_ASYNC_STOP, seq(GeneratorOff)},
    {ATM_EXTERNAL, TS_ASYNC_STOP, ATM_SOFTWARE, TS_ASYNC_STOP, kNone},
    {ATM_EXTERNAL, TS_ASYNC_STOP, ATM_SYNCHRONIZED, TS_ASYNC_STOP, seq(SlaveOn, OutputsOff)},
    {ATM_SOFTWARE, TS_ASYNC_STOP, ATM_GENERATOR, TS_ASYNC_STOP, seq(GeneratorOff)},
    {ATM_SOFTWARE, TS_ASYNC_STOP, ATM_EXTERNAL, TS_ASYNC_STOP, kNone},
    {ATM_SOFTWARE, TS_ASYNC_STOP, ATM_SYNCHRONIZED, TS_ASYNC_STOP, seq(SlaveOn, OutputsOff)},
    {ATM_SYNCHRONIZED, TS_ASYNC_STOP, ATM_GENERATOR, TS_ASYNC_STOP, seq(SlaveOff)},
    {ATM_SYNCHRONIZED, TS_ASYNC_STOP, ATM_EXTERNAL, TS_ASYNC_STOP, seq(SlaveOff)},
    {ATM_SYNCHRONIZED, TS_ASYNC_STOP, ATM_SOFTWARE, TS_ASYNC_STOP, seq(SlaveOff)},

    // Mode changes while stopped synchronously.
    {ATM_GENERATOR, TS_SYNC_STOP, ATM_EXTERNAL, TS_SYNC_STOP, kNone},
    {ATM_GENERATOR, TS_SYNC_STOP, ATM_SOFTWARE, TS_SYNC_STOP, kNone},
    {ATM_GENERATOR, TS_SYNC_STOP, ATM_SYNCHRONIZED, TS_SYNC_STOP, seq(Hold, SlaveOn, OutputsOff)},
    {ATM_EXTERNAL, TS_SYNC_STOP, ATM_GENERATOR, TS_SYNC_STOP, seq(GeneratorOff)},
    {ATM_EXTERNAL, TS_SYNC_STOP, ATM_SOFTWARE, TS_SYNC_STOP, kNone},
    {ATM_EXTERNAL, TS_SYNC_STOP, ATM_SYNCHRONIZED, TS_SYNC_STOP, seq(Hold, SlaveOn, OutputsOff)},
    {ATM_SOFTWARE, TS_SYNC_STOP, ATM_GENERATOR, TS_SYNC_STOP, seq(GeneratorOff)},
    {ATM_SOFTWARE, TS_SYNC_STOP, ATM_EXTERNAL, TS_SYNC_STOP, kNone},
    {ATM_SOFTWARE, TS_SYNC_STOP, ATM_SYNCHRONIZED, TS_SYNC_STOP, seq(Hold, SlaveOn, OutputsOff)},
    {ATM_SYNCHRONIZED, TS_SYNC_STOP, ATM_GENERATOR, TS_SYNC_STOP, seq(SlaveOff)},
    {ATM_SYNCHRONIZED, TS_SYNC_STOP, ATM_EXTERNAL, TS_SYNC_STOP, seq(SlaveOff)},
    {ATM_SYNCHRONIZED, TS_SYNC_STOP, ATM_SOFTWARE, TS_SYNC_STOP, seq(SlaveOff)},
};

// Whether each camera's pulse-form generators are held in clear, as last written: a
// failed transition puts that back where the pair it returns to does not decide it. At
// start-up they run (the start pair never held them).
struct PulseFormHold : FamilyStateOf<PulseFormHold> {
    std::vector<bool> held;
};

std::vector<bool>::reference heldOf(const TriggerContext& ctx) {
    auto& held = ctx.applet.familyState<PulseFormHold>().held;
    const auto camera = static_cast<size_t>(ctx.camera);
    if (held.size() <= camera) held.resize(camera + 1, false);
    return held[camera];
}

// The mode whose access profile shows the software trigger read only.
constexpr AreaTriggerMode kSoftwareTriggerReadOnlyIn = ATM_EXTERNAL;
constexpr uint32_t kFullAccess = 7;
constexpr uint32_t kReadOnly = 1;

std::span<const TriggerStep> stepsOf(int32_t oldMode, int32_t oldState, int32_t newMode, int32_t newState) {
    for (const Transition& t : kTransitions) {
        if (static_cast<int32_t>(t.fromMode) == oldMode && static_cast<int32_t>(t.fromState) == oldState &&
            static_cast<int32_t>(t.toMode) == newMode && static_cast<int32_t>(t.toState) == newState)
            return t.steps.view();
    }
    return {};  // the same pair again, or a pair no setter accepts
}

void runStep(const TriggerContext& ctx, TriggerStep step) {
    switch (step) {
    case Hold: enablePulseFormGenerators(ctx.applet, ctx.process, false); return;
    case Release: enablePulseFormGenerators(ctx.applet, ctx.process, true); return;
    case Reset:
        ctx.write("Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode", 2);
        ctx.write("TriggerCam#_PulseFormGenerators_Clear_Mode", 2);
        heldOf(ctx) = false;
        return;
    case ExternalOn: ctx.write("TriggerCam#_TriggerMode_SelectExternal_Select", 1); return;
    case ExternalOff: ctx.write("TriggerCam#_TriggerMode_SelectExternal_Select", 0); return;
    case SlaveOn: ctx.write("TriggerCam#_Synchronize_SlaveMode_Select", 1); return;
    case SlaveOff: ctx.write("TriggerCam#_Synchronize_SlaveMode_Select", 0); return;
    case OutputsOn: ctx.write("TriggerCam#_PulseFormGenerators_Enable_Select", 1); return;
    case OutputsOff: ctx.write("TriggerCam#_PulseFormGenerators_Enable_Select", 0); return;
    case GeneratorOn: switchTriggerGenerator(ctx.applet, ctx.process, true); return;
    case GeneratorOff: switchTriggerGenerator(ctx.applet, ctx.process, false); return;
    case QueuedStart: startQueuedTriggerGenerator(ctx.applet, ctx.process); return;
    case ClearInputDownscale: ctx.write("TriggerCam#_Downscale_Clear_Mode", 2); return;
    case ClearGeneratorDownscale: ctx.write("TriggerCam#_Generators_ClearDownscale_Mode", 2); return;
    }
}

void applyAccessProfile(FgGwWrapperImpl& applet, int32_t process, int32_t mode) {
    if (mode == static_cast<int32_t>(kSoftwareTriggerReadOnlyIn)) externalTriggerAccess(applet, process);
    else resetTriggerAccess(applet, process);
}

// After a transition failed half-way the design is in no state of the table. Bring it
// back to the pair still cached: stop it as that pair stops (pulse-form generators held
// unless the stop is synchronous, generator and external input off, slave mode as the
// mode wants it), then start it again if that pair was active. A synchronous stop leaves
// the pulse-form generators as they were (`heldBefore`). Every command is tried; one that
// fails is skipped, so at worst the trigger stays stopped.
void restorePair(const TriggerContext& ctx, int32_t mode, int32_t state, bool heldBefore) {
    auto attempt = [&](TriggerStep step) {
        try {
            runStep(ctx, step);
        } catch (int32_t) {
        }
    };
    const bool synchronized = mode == static_cast<int32_t>(ATM_SYNCHRONIZED);
    if (state != static_cast<int32_t>(TS_SYNC_STOP)) attempt(Hold);
    attempt(GeneratorOff);
    attempt(ExternalOff);
    if (ctx.hasSlaveMode()) {
        attempt(synchronized ? SlaveOn : SlaveOff);
        if (synchronized) attempt(OutputsOff);
    }
    if (state == static_cast<int32_t>(TS_ACTIVE)) {
        for (TriggerStep step : stepsOf(mode, static_cast<int32_t>(TS_ASYNC_STOP), mode, state)) attempt(step);
    } else if (state == static_cast<int32_t>(TS_SYNC_STOP) && heldOf(ctx) != heldBefore) {
        attempt(heldBefore ? Hold : Release);
    }
    applyAccessProfile(ctx.applet, ctx.process, mode);
}

}  // namespace

void enablePulseFormGenerators(FgGwWrapperImpl& applet, int32_t process, bool enable) {
    const TriggerContext ctx = triggerContext(applet, process);
    ctx.write("TriggerCam#_PulseFormGenerators_Clear_Mode", enable ? 0 : 1);
    heldOf(ctx) = !enable;
}

void switchTriggerGenerator(FgGwWrapperImpl& applet, int32_t process, bool on) {
    const TriggerContext ctx = triggerContext(applet, process);
    ctx.write("TriggerCam#_Generators_ClearQueuePulse_Mode", 1);
    if (!on) return;
    ctx.write("TriggerCam#_Generators_EnableQueue_Select", 0);
    reapplyFrameRate(ctx);
    ctx.write("TriggerCam#_PulseFormGenerators_Enable_Select", 1);
    ctx.write("TriggerCam#_Generators_ClearQueuePulse_Mode", 0);
}

void startQueuedTriggerGenerator(FgGwWrapperImpl& applet, int32_t process) {
    const TriggerContext ctx = triggerContext(applet, process);
    ctx.write("TriggerCam#_Generators_ClearQueuePulse_Mode", 1);
    ctx.write("TriggerCam#_Generators_EnableQueue_Select", 1);
    reapplyFrameRate(ctx);
    ctx.write("TriggerCam#_PulseFormGenerators_Enable_Select", 1);
    ctx.write("TriggerCam#_Generators_ClearQueuePulse_Mode", 0);
}

void resetTriggerAccess(FgGwWrapperImpl& applet, int32_t process) {
    const TriggerTraits* traits = applet.getDefinition().trigger;
    if (!traits) return;
    for (int32_t id : traits->accessProfile)
        if (wrapper::ParameterInfoNode* n = applet.node(process, id)) n->access = kFullAccess;
}

void externalTriggerAccess(FgGwWrapperImpl& applet, int32_t process) {
    resetTriggerAccess(applet, process);
    const TriggerTraits* traits = applet.getDefinition().trigger;
    if (!traits) return;
    if (wrapper::ParameterInfoNode* n = applet.node(process, traits->ids.sendSoftwareTrigger)) n->access = kReadOnly;
}

void applyTriggerTransition(FgGwWrapperImpl& applet, int32_t process, int32_t oldMode, int32_t oldState,
                            int32_t newMode, int32_t newState) {
    const TriggerContext ctx = triggerContext(applet, process);
    for (TriggerStep step : stepsOf(oldMode, oldState, newMode, newState)) runStep(ctx, step);
    applyAccessProfile(applet, process, newMode);
}

void applyTriggerModeOrState(const ParameterAccess& a, const SetValue&) {
    const TriggerContext ctx = triggerContext(a);
    const int32_t mode = static_cast<int32_t>(ctx.mode());
    const int32_t state = static_cast<int32_t>(ctx.state());
    // The pair in force before this setter: the one it replaced, with the other as cached.
    const bool setsMode = a.row.id == ctx.traits.ids.areaTriggerMode;
    const int32_t oldMode = setsMode ? static_cast<int32_t>(a.previous->integer) : mode;
    const int32_t oldState = setsMode ? state : static_cast<int32_t>(a.previous->integer);
    const bool heldBefore = heldOf(ctx);
    try {
        applyTriggerTransition(a.applet, a.process, oldMode, oldState, mode, state);
    } catch (int32_t code) {
        restorePair(ctx, oldMode, oldState, heldBefore);
        throw code;
    }
}

}  // namespace korv::applet
