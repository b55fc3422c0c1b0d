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
    // ExternalOn through OutputsOff each set one trigger word to 1 or 0 through the write that
    // records its previous value, so a failed set can put it back.
    ExternalOn,
    ExternalOff,
    SlaveOn,
    SlaveOff,
    OutputsOn,                // pulse-form generator outputs
    OutputsOff,
    GeneratorOn,
    GeneratorOff,
    QueuedStart,              // generator started behind the queue
    // Both downscale clears take a single clear pulse and are written by name, so a failed set has
    // nothing to restore for them.
    ClearInputDownscale,
    ClearGeneratorDownscale,
};

// A fixed-capacity list, built at compile time, of up to ten steps, of which the first count are
// used. The longest row in the table, synchronized to external while active, needs eight.
struct StepSequence {
    std::array<TriggerStep, 10> steps{};
    uint8_t count = 0;
    constexpr std::span<const TriggerStep> view() const { return {steps.data(), count}; }
};

// Stores at the current end and then advances count without a bounds check, so every sequence must
// stay at ten steps or fewer.
constexpr void append(StepSequence& s, TriggerStep step) { s.steps[s.count++] = step; }
constexpr void append(StepSequence& s, const StepSequence& more) {
    for (uint8_t i = 0; i < more.count; ++i) append(s, more.steps[i]);
}
// The fold appends each argument left to right, single steps and nested sequences alike. So
// seq(Hold, kStartQueued, ExternalOn) flattens to Hold, ClearInputDownscale, QueuedStart,
// ClearGeneratorDownscale, Reset, Release, ExternalOn.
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
// Starts the generator: one clear pulse to the monitor and the pulse-form generators, then the
// clear word set to running, then the generator switched on.
constexpr StepSequence kStartGenerator = seq(Reset, Release, GeneratorOn);
// Starting behind the queue clears the input downscaler, runs the queued start and clears the
// generator downscaler; only then does it pulse and release the pulse-form generators.
constexpr StepSequence kStartQueued = seq(ClearInputDownscale, QueuedStart, ClearGeneratorDownscale, Reset, Release);
// The synchronized start ends by enabling the pulse-form generator outputs instead of starting a
// generator.
constexpr StepSequence kStartSynchronized = seq(Reset, Release, OutputsOn);

// One row of the table; all four fields must match exactly for its steps to run.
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

// Whether each camera's pulse-form generators are held in clear, as last written: what a
// failed transition writes back to their clear word. At start-up they run (the start pair
// never held them).
struct PulseFormHold : FamilyStateOf<PulseFormHold> {
    // Indexed by camera number and grown on demand; a camera not yet seen counts as running.
    std::vector<bool> held;
};

// Returns a proxy into the shared vector after growing it with false up to this camera; camera 2
// on an empty vector yields three entries.
std::vector<bool>::reference heldOf(const TriggerContext& ctx) {
    auto& held = ctx.applet.familyState<PulseFormHold>().held;
    const auto camera = static_cast<size_t>(ctx.camera);
    if (held.size() <= camera) held.resize(camera + 1, false);
    return held[camera];
}

// The mode whose access profile shows the software trigger read only.
constexpr AreaTriggerMode kSoftwareTriggerReadOnlyIn = ATM_EXTERNAL;
// Values written to a parameter node's access field: the first to every id in the access profile,
// the second to the send-software-trigger row in external mode.
constexpr uint32_t kFullAccess = 7;
constexpr uint32_t kReadOnly = 1;

// A linear search for the row that matches all four codes; the first match wins. A pair absent
// from the table gives an empty span, so runTransition only reapplies the access profile, as for
// GENERATOR/ACTIVE to GENERATOR/ACTIVE.
std::span<const TriggerStep> stepsOf(int32_t oldMode, int32_t oldState, int32_t newMode, int32_t newState) {
    for (const Transition& t : kTransitions) {
        if (static_cast<int32_t>(t.fromMode) == oldMode && static_cast<int32_t>(t.fromState) == oldState &&
            static_cast<int32_t>(t.toMode) == newMode && static_cast<int32_t>(t.toState) == newState)
            return t.steps.view();
    }
    return {};  // the same pair again, or a pair no setter accepts
}

// The clear word of the pulse-form generators goes back to held or running, as last
// written (after a clear pulse they run).
void writeClear(const TriggerContext& ctx, uint32_t value) {
    // The before value comes from the recorded hold flag rather than a design read: 1 for held, 0
    // for running. So a failed set puts back held or running, never the pulse value 2.
    ctx.write(TriggerWord::Clear, value, heldOf(ctx) ? 1 : 0);
    // Only a write of 1 marks the camera held; 0 and a clear pulse of 2 both leave it recorded as
    // running, so Hold followed by Reset records running.
    heldOf(ctx) = value == 1;
}

void holdPulseForms(const TriggerContext& ctx, bool hold) { writeClear(ctx, hold ? 1 : 0); }

// Both directions first write 1 to the clear-queue word, and switching off stops there. Switching
// on disables the queue, reapplies the cached frame rate, enables the outputs and writes 0 to the
// clear-queue word last; it matches startQueued except that the queue stays disabled.
void switchGenerator(const TriggerContext& ctx, bool on) {
    ctx.write(TriggerWord::ClearQueuePulse, 1);
    if (!on) return;
    ctx.write(TriggerWord::EnableQueue, 0);
    reapplyFrameRate(ctx);
    ctx.write(TriggerWord::OutputEnable, 1);
    ctx.write(TriggerWord::ClearQueuePulse, 0);
}

// The same order as switching the generator on, but with the queue enabled so the generator runs
// behind it.
void startQueued(const TriggerContext& ctx) {
    ctx.write(TriggerWord::ClearQueuePulse, 1);
    ctx.write(TriggerWord::EnableQueue, 1);
    reapplyFrameRate(ctx);
    ctx.write(TriggerWord::OutputEnable, 1);
    ctx.write(TriggerWord::ClearQueuePulse, 0);
}

// Maps each step to its writes. Reset pulses the missing-frame monitor by name and sends the
// pulse-form generators a clear pulse through writeClear, which also records them as running.
void runStep(const TriggerContext& ctx, TriggerStep step) {
    switch (step) {
    case Hold: holdPulseForms(ctx, true); return;
    case Release: holdPulseForms(ctx, false); return;
    case Reset:
        ctx.write("Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode", 2);
        writeClear(ctx, 2);
        return;
    case ExternalOn: ctx.write(TriggerWord::SelectExternal, 1); return;
    case ExternalOff: ctx.write(TriggerWord::SelectExternal, 0); return;
    case SlaveOn: ctx.write(TriggerWord::SlaveMode, 1); return;
    case SlaveOff: ctx.write(TriggerWord::SlaveMode, 0); return;
    case OutputsOn: ctx.write(TriggerWord::OutputEnable, 1); return;
    case OutputsOff: ctx.write(TriggerWord::OutputEnable, 0); return;
    case GeneratorOn: switchGenerator(ctx, true); return;
    case GeneratorOff: switchGenerator(ctx, false); return;
    case QueuedStart: startQueued(ctx); return;
    case ClearInputDownscale: ctx.write("TriggerCam#_Downscale_Clear_Mode", 2); return;
    case ClearGeneratorDownscale: ctx.write("TriggerCam#_Generators_ClearDownscale_Mode", 2); return;
    }
}

// External mode makes the software trigger read only on top of full access for the whole profile;
// every other mode gives full access to the whole profile.
void applyAccessProfile(FgGwWrapperImpl& applet, int32_t process, int32_t mode) {
    if (mode == static_cast<int32_t>(kSoftwareTriggerReadOnlyIn)) externalTriggerAccess(applet, process);
    else resetTriggerAccess(applet, process);
}

// Steps run in table order and any of them may throw; the access profile is applied after the last
// step, so a failed transition leaves access unchanged.
void runTransition(const TriggerContext& ctx, int32_t oldMode, int32_t oldState, int32_t newMode, int32_t newState) {
    for (TriggerStep step : stepsOf(oldMode, oldState, newMode, newState)) runStep(ctx, step);
    applyAccessProfile(ctx.applet, ctx.process, newMode);
}

}  // namespace

// Enabling writes 0 and disabling writes 1 to the clear word, and the recorded hold flag follows
// the write.
void enablePulseFormGenerators(FgGwWrapperImpl& applet, int32_t process, bool enable) {
    holdPulseForms(triggerContext(applet, process), !enable);
}

void switchTriggerGenerator(FgGwWrapperImpl& applet, int32_t process, bool on) {
    switchGenerator(triggerContext(applet, process), on);
}

void startQueuedTriggerGenerator(FgGwWrapperImpl& applet, int32_t process) {
    startQueued(triggerContext(applet, process));
}

// Does nothing for an applet whose definition has no trigger traits; profile ids without a node in
// this process are skipped.
void resetTriggerAccess(FgGwWrapperImpl& applet, int32_t process) {
    const TriggerTraits* traits = applet.getDefinition().trigger;
    if (!traits) return;
    for (int32_t id : traits->accessProfile)
        if (wrapper::ParameterInfoNode* n = applet.node(process, id)) n->access = kFullAccess;
}

// Resetting first means only the send-software-trigger row ends read only, whatever the previous
// profile was.
void externalTriggerAccess(FgGwWrapperImpl& applet, int32_t process) {
    resetTriggerAccess(applet, process);
    const TriggerTraits* traits = applet.getDefinition().trigger;
    if (!traits) return;
    if (wrapper::ParameterInfoNode* n = applet.node(process, traits->ids.sendSoftwareTrigger)) n->access = kReadOnly;
}

// Runs without a write-back set, so a step that throws leaves the writes before it in place and
// the hold flag as last written.
void applyTriggerTransition(FgGwWrapperImpl& applet, int32_t process, int32_t oldMode, int32_t oldState,
                            int32_t newMode, int32_t newState) {
    runTransition(triggerContext(applet, process), oldMode, oldState, newMode, newState);
}

// Setter for both the mode row and the state row. The cache already holds the new value, so the
// new pair is read from it and the old pair is rebuilt from the row's previous value.
void applyTriggerModeOrState(const ParameterAccess& a, const SetValue&) {
    const TriggerContext ctx = triggerContext(a);
    const int32_t mode = static_cast<int32_t>(ctx.mode());
    const int32_t state = static_cast<int32_t>(ctx.state());
    // The pair in force before this setter: the one it replaced, with the other as cached.
    const bool setsMode = a.row.id == ctx.traits.ids.areaTriggerMode;
    // For example, when the mode row changes from generator to external while active, oldMode is
    // generator from the previous value and oldState is the cached active. The row then runs Hold,
    // the queued start and ExternalOn.
    const int32_t oldMode = setsMode ? static_cast<int32_t>(a.previous->integer) : mode;
    const int32_t oldState = setsMode ? state : static_cast<int32_t>(a.previous->integer);
    // A failed transition leaves the trigger as it found it: every word it changed goes
    // back (the access profile is applied only after the last write).
    const bool heldBefore = heldOf(ctx);
    try {
        // The lambda's context carries the write-back, so the steps' writes, including those
        // inside switchGenerator and startQueued, are recorded for undo.
        withTriggerWriteBack(ctx, [&](const TriggerContext& c) { runTransition(c, oldMode, oldState, mode, state); });
    } catch (...) {
        heldOf(ctx) = heldBefore;
        throw;
    }
}

}  // namespace korv::applet
