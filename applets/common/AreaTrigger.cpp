// Trigger input, generator and pulse-form generators; the trigger queue, the software
// trigger and the input statistics; the dependent limits of the trigger parameters.
#include "AreaTrigger.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "AreaTriggerContext.h"
#include "ErrorCodes.h"
#include "WriteBack.h"
#include "platform/Platform.h"

namespace korv::applet {

namespace {

// The code the SDK gives a pulse-form generator downscale that breaks the timing rule.
constexpr int32_t kDownscaleBreaksTiming = -2078;
// Value of a command register that gives one clear pulse.
constexpr uint32_t kClearPulse = 2;

// Copies the value's bytes into the caller's buffer, so the buffer needs no particular alignment
// but must hold sizeof(T) bytes; each getter's choice of T (int32_t, uint32_t or double) fixes the
// width it hands out.
template <typename T>
void store(void* out, T value) {
    std::memcpy(out, &value, sizeof value);
}

// Microseconds to register ticks, rounded; what the register cannot hold is refused.
uint64_t microsecondsToTicks(double us, uint32_t tickNs, uint64_t registerMax) {
    // Rounds half up by adding 0.5 before truncation: 10 µs at an 8 ns tick gives 10000 / 8 + 0.5
    // = 1250.5, stored as 1250. The negated comparison also refuses NaN, and refusing anything at
    // or above registerMax + 1 keeps the truncated result within registerMax.
    const double ticks = (us * 1000.0) / tickNs + 0.5;
    if (!(ticks >= 0.0) || ticks >= static_cast<double>(registerMax) + 1.0) throw err::OutOfRange;
    return static_cast<uint64_t>(ticks);
}

double ticksToMicroseconds(uint32_t ticks, uint32_t tickNs) {
    // Multiplies in 64 bits so a full 32-bit tick count times tickNs cannot wrap; 1250 ticks at 8
    // ns read back as 10 µs.
    return static_cast<double>(uint64_t{ticks} * tickNs) / 1000.0;
}

double readPulseMicroseconds(const TriggerContext& ctx, int32_t generator, const char* leaf) {
    // Pulse-form times count in the trigger tick tickNs, not in the debounce tick.
    return ticksToMicroseconds(ctx.read(ctx.pulseForm(generator, leaf)), ctx.traits.tickNs);
}

void writeTriggerName(FgGwWrapperImpl& applet, const DesignKey& key, DesignNameBuffer& name) {
    // The name starts with the definition's trigger process, so avocet's trigger words begin
    // "Device1_Process1_Trigger_"; appendPattern expands the pattern with the key's process, which
    // TriggerContext::parameter fills with the camera.
    name.append("Device1_Process").append(applet.getDefinition().triggerProcess).append("_Trigger_");
    name.appendPattern(key.text, key.process);
    if (key.leaf) name.append(key.leaf);
}

void writePulseFormName(FgGwWrapperImpl& applet, const DesignKey& key, DesignNameBuffer& name) {
    name.append("Device1_Process").append(applet.getDefinition().triggerProcess).append("_Trigger_");
    // The generator number follows the fixed pattern, and the leaf, passed in the key's text,
    // follows an underscore: generator 2 with leaf "Width_Width" ends in
    // "PulseFormGenerator2_Width_Width".
    name.appendPattern("TriggerCam#_PulseFormGenerators_PulseFormGenerator", key.process);
    name.append(key.number).append("_").append(key.text);
}

// The timing rule for one generator: the period must exceed its width and its delay,
// each divided by its downscale.
bool generatorFits(double frameRate, double downscale, double width, double delay) {
    // A non-positive or NaN downscale or frame rate never fits. Example: at 100 Hz the period is
    // 10000 µs; a 30000 µs width with downscale 4 needs 7500 µs and fits, with downscale 2 needs
    // 15000 µs and fails; an exact tie also fails.
    if (!(downscale > 0.0) || !(frameRate > 0.0)) return false;
    const double need = std::max({0.0, width / downscale, delay / downscale});
    return 1e6 / frameRate > need;
}

int32_t generatorOf(const ParameterAccess& a) {
    // The binding's constant names the generator; an index outside [0, pulseFormGeneratorCount) is
    // refused before any register is named.
    const int64_t g = a.binding.constant;
    if (g < 0 || g >= triggerContext(a).traits.pulseFormGeneratorCount) throw err::InvalidParameter;
    return static_cast<int32_t>(g);
}

const PulseFormGeneratorIds& generatorIds(const TriggerContext& ctx, int32_t generator) {
    // at() throws std::out_of_range where the ids table holds fewer entries than the index.
    return ctx.traits.ids.pulseFormGenerators.at(static_cast<size_t>(generator));
}

bool isGeneratorLike(AreaTriggerMode mode) {
    // In both modes the queue fill level and the exceeded-period flag read as 0.
    return mode == AreaTriggerMode::ATM_GENERATOR || mode == AreaTriggerMode::ATM_SYNCHRONIZED;
}

bool statusBit(const TriggerContext& ctx, uint32_t bit) {
    const uint32_t word = ctx.read("Monitoring_ReadQueueStatus_Status");
    // Each camera owns statusBitsPerCamera bits of the status word, placed after those of lower
    // cameras: with 2 bits per camera, camera 1's bit 1 is bit 3. A shift of 32 or more reads as
    // clear instead of shifting past the word.
    const uint32_t shift = ctx.traits.statusBitsPerCamera * static_cast<uint32_t>(ctx.camera) + bit;
    return shift < 32 && ((word >> shift) & 1u) != 0;
}

bool softwareTriggerBusy(const TriggerContext& ctx) {
    // Outside software mode nothing is busy; inside it, a burst is running while the generator has
    // not reached its maximum or while triggers still wait in the queue.
    if (ctx.mode() != AreaTriggerMode::ATM_SOFTWARE) return false;
    const uint32_t maximumReached = ctx.read("TriggerCam#_Generators_Generator_MaximumReached_Status");
    const uint32_t queued = ctx.read("TriggerCam#_Generators_QueueValue_Status");
    return maximumReached == 0 || queued != 0;
}

uint32_t triggerQueueFillLevel(const TriggerContext& ctx) {
    // Checks in order: generator-like modes and an asynchronous stop read 0; status bit 1 reads as
    // a full queue (queueSize); then the queued count; and last, 1 while a burst is still being
    // generated, else 0.
    if (isGeneratorLike(ctx.mode()) || ctx.state() == TriggerState::TS_ASYNC_STOP) return 0;
    if (statusBit(ctx, 1)) return ctx.traits.queueSize;
    if (const uint32_t queued = ctx.read("TriggerCam#_Generators_QueueValue_Status")) return queued;
    return ctx.read("TriggerCam#_Generators_Generator_MaximumReached_Status") == 0 ? 1 : 0;
}

// Design names of the trigger words, in the order of TriggerWord.
constexpr const char* kWordPatterns[kTriggerWordCount] = {
    "TriggerCam#_PulseFormGenerators_Clear_Mode",
    "TriggerCam#_TriggerMode_SelectExternal_Select",
    "TriggerCam#_Synchronize_SlaveMode_Select",
    "TriggerCam#_PulseFormGenerators_Enable_Select",
    "TriggerCam#_Generators_ClearQueuePulse_Mode",
    "TriggerCam#_Generators_EnableQueue_Select",
    "TriggerCam#_Generators_Generator_MinimumPeriod_Number",
    "TriggerCam#_Generators_Queue_QueueFullValue_Number",
    "TriggerCam#_Generators_Queue_QueueEnabled_Select",
};

// Indexed by the enumerator's value, so kWordPatterns must keep TriggerWord's order.
const char* wordPattern(TriggerWord word) { return kWordPatterns[static_cast<size_t>(word)]; }

// The word's value before the set first writes it, where the set puts its words back and
// the design lets the word be read (what cannot be read is not put back).
bool valueBefore(const TriggerContext& ctx, TriggerWord word, uint32_t& value) {
    // Only the set's first write of a word is recorded, so the put back restores the value from
    // before the whole set; a failed read, thrown as an int32_t code, leaves the word out of the
    // put back.
    if (!ctx.back || !ctx.back->first(word)) return false;
    try {
        value = ctx.read(wordPattern(word));
    } catch (int32_t) {
        return false;
    }
    return true;
}

void setNodeMin(FgGwWrapperImpl& applet, int32_t process, int32_t id, int64_t value) {
    // Clamps into [0, UINT32_MAX] for the node's unsigned limits; a process without that node
    // changes nothing.
    if (wrapper::ParameterInfoNode* n = applet.node(process, id))
        n->uint32Limits.min = static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

void setNodeMax(FgGwWrapperImpl& applet, int32_t process, int32_t id, int64_t value) {
    // Same clamp for the maximum: a cached downscale of 0 gives a phase maximum of -1, which is
    // set as 0.
    if (wrapper::ParameterInfoNode* n = applet.node(process, id))
        n->uint32Limits.max = static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

}  // namespace

// ---------------------------------------------------------------------------------
// Context

TriggerContext triggerContext(FgGwWrapperImpl& applet, int32_t process) {
    // Refuses a definition without trigger traits and a process outside [0, cameraCount). The
    // process doubles as the camera; the DMA index equals the process only when dmaIsProcess is
    // set, else it is 0.
    const TriggerTraits* traits = applet.getDefinition().trigger;
    if (!traits || process < 0 || process >= traits->cameraCount) throw err::InvalidParameter;
    return TriggerContext{applet, process, *traits, process,
                          traits->dmaIsProcess ? static_cast<uint32_t>(process) : 0u};
}

// The camera fills the pattern; -1 stands in the number field, which only pulse-form names read.
DesignParameter TriggerContext::parameter(const char* pattern, const char* leaf) const {
    return applet.designParameter(DesignKey{&writeTriggerName, pattern, leaf, camera, -1});
}

// The leaf travels as the key's text and the generator as its number, as writePulseFormName reads
// them.
DesignParameter TriggerContext::pulseForm(int32_t generator, const char* leaf) const {
    return applet.designParameter(DesignKey{&writePulseFormName, leaf, nullptr, camera, generator});
}

// Reads the old value before writing, since afterwards the register holds the new one; the put
// back is registered only after the write returns.
void TriggerContext::write(TriggerWord word, uint32_t value) const {
    uint32_t before = 0;
    const bool putBack = valueBefore(*this, word, before);
    write(wordPattern(word), value);
    if (putBack) back->changed(*this, word, before);
}

// For callers that already know the old value: no read is made, so the word is put back even where
// the design cannot read it.
void TriggerContext::write(TriggerWord word, uint32_t value, uint32_t before) const {
    const bool putBack = back && back->first(word);
    write(wordPattern(word), value);
    if (putBack) back->changed(*this, word, before);
}

// Marks the word in changedWords and queues its restore. The closure keeps the applet pointer and
// process rather than the context, and builds a fresh context when it runs; it writes by pattern,
// so restoring a word records nothing further.
void TriggerWriteBack::changed(const TriggerContext& ctx, TriggerWord word, uint32_t value) {
    changedWords |= bit(word);
    back.add([applet = &ctx.applet, process = ctx.process, word, value] {
        triggerContext(*applet, process).write(wordPattern(word), value);
    });
}

void reapplyFrameRate(const TriggerContext& ctx) {
    const int32_t id = ctx.traits.ids.framesPerSecond;
    SetValue value;
    value.real = ctx.cachedDouble(id);
    // The frame-rate setter writes the period on its own; the set around it puts it back.
    uint32_t period = 0;
    // The old period is read before the setter runs, and it is registered for the put back only if
    // callSetter returns rather than throws.
    const bool putBack = valueBefore(ctx, TriggerWord::MinimumPeriod, period);
    ctx.applet.callSetter(id, ctx.process, value, true);
    if (putBack) ctx.back->changed(ctx, TriggerWord::MinimumPeriod, period);
}

// ---------------------------------------------------------------------------------
// Plain design values

void applyTriggerDesignValue(const ParameterAccess& a, const SetValue& v) {
    // The SDK value is truncated to the 32-bit register.
    triggerContext(a).write(a.binding.design, static_cast<uint32_t>(v.integer));
}

void applyTriggerCommand(const ParameterAccess& a, const SetValue&) {
    // A command ignores the value it is given and writes the binding's constant.
    triggerContext(a).write(a.binding.design, static_cast<uint32_t>(a.binding.constant));
}

void getTriggerDesignValue(const ParameterAccess& a, void* out, bool) {
    store(out, triggerContext(a).read(a.binding.design));
}

// ---------------------------------------------------------------------------------
// Generator and timing rule

bool checkTriggerTiming(FgGwWrapperImpl& applet, int32_t process, double frameRate) {
    // Checks every generator against a candidate frame rate before that rate is written: the
    // downscale comes from the cache, width and delay from the registers; the first generator that
    // does not fit answers false.
    const TriggerContext ctx = triggerContext(applet, process);
    for (int32_t g = 0; g < ctx.traits.pulseFormGeneratorCount; ++g) {
        const double downscale = static_cast<double>(ctx.cachedInteger(generatorIds(ctx, g).downscale));
        const double width = readPulseMicroseconds(ctx, g, "Width_Width");
        const double delay = readPulseMicroseconds(ctx, g, "Delay_Delay_Width");
        if (!generatorFits(frameRate, downscale, width, delay)) return false;
    }
    return true;
}

void applyFrameRate(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    if (!checkTriggerTiming(a.applet, a.process, v.real)) throw err::TriggerPeriodTooShort;
    // Converts the rate to a period in ticks, 1 / (rate × tickNs × 1e-9), and stores it less
    // periodTickOffset, truncated: 1000 Hz at 8 ns is 125000 ticks, which with an offset of 2
    // writes 124998. A period below the offset or beyond the register is refused; the timing check
    // before it answers first.
    const double quotient = 1.0 / ((v.real * ctx.traits.tickNs) * 1e-9);
    const double offset = ctx.traits.periodTickOffset;
    if (!(quotient >= offset) || quotient - offset >= static_cast<double>(ctx.traits.tickRegisterMax) + 1.0)
        throw err::OutOfRange;
    const uint64_t ticks = static_cast<uint64_t>(quotient) - ctx.traits.periodTickOffset;
    ctx.write("TriggerCam#_Generators_Generator_MinimumPeriod_Number", static_cast<uint32_t>(ticks));
}

// ---------------------------------------------------------------------------------
// Trigger input

void applyDebounce(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    // Debounce counts in its own tick, debounceTickNs, with the same rounding and register bound.
    const uint64_t ticks = microsecondsToTicks(v.real, ctx.traits.debounceTickNs, ctx.traits.tickRegisterMax);
    ctx.write(a.binding.design, static_cast<uint32_t>(ticks));
}

void getDebounce(const ParameterAccess& a, void* out, bool) {
    const TriggerContext ctx = triggerContext(a);
    store(out, ticksToMicroseconds(ctx.read(a.binding.design), ctx.traits.debounceTickNs));
}

void applyInputSource(const ParameterAccess& a, const SetValue& v) {
    // Board inputs 0..7 select 0..7, front inputs 16..19 follow as 8..11.
    const int64_t source = v.integer >= 16 ? v.integer - 8 : v.integer;
    triggerContext(a).write(a.binding.design, static_cast<uint32_t>(source));
}

void checkInputDownscale(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    // The downscale must stay above the cached phase: with phase 2 the smallest accepted downscale
    // is 3, and the binding's max bounds it from above.
    const int64_t phase = ctx.cachedInteger(ctx.traits.ids.triggerInDownscalePhase);
    if (v.integer < phase + 1 || v.integer > a.binding.max) throw err::OutOfRange;
}

void checkInputDownscalePhase(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    const int64_t downscale = ctx.cachedInteger(ctx.traits.ids.triggerInDownscale);
    // The phase must stay in [0, downscale - 1]: with downscale 3 it may be 0, 1 or 2.
    if (v.integer < 0 || v.integer > downscale - 1) throw err::OutOfRange;
}

void applyDownscalePhase(const ParameterAccess& a, const SetValue& v) {
    // The design counts the selected pulse from 1 and the SDK phase from 0, so phase 0 writes 1.
    triggerContext(a).write(a.binding.design, static_cast<uint32_t>(v.integer + 1));
}

void applyMultiplyPulses(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    // a.previous must point at the value in force before this set; both registers are put back to
    // it.
    const int64_t previous = a.previous->integer;
    const uint32_t n = static_cast<uint32_t>(v.integer);
    constexpr const char* kDownscale = "TriggerCam#_Generators_Sequence_Downscale";
    constexpr const char* kSelectedPulse = "TriggerCam#_Generators_Sequence_SelectedPulse";
    withWriteBack([&](WriteBack& back) {
        // Both registers hold the replaced value; taken back in reverse order, they keep
        // the rule below on the way back too.
        auto step = [&](const char* pattern) {
            ctx.write(pattern, n);
            back.add([applet = &ctx.applet, process = ctx.process, pattern, old = static_cast<uint32_t>(previous)] {
                triggerContext(*applet, process).write(pattern, old);
            });
        };
        // The selected pulse must never lie beyond the downscale in force.
        if (previous < v.integer) {
            step(kDownscale);
            step(kSelectedPulse);
        } else {
            // Shrinking from 4 to 2 first lowers the selected pulse to 2 under the old downscale
            // 4, then the downscale to 2; the other order would briefly leave pulse 4 beyond
            // downscale 2.
            step(kSelectedPulse);
            step(kDownscale);
        }
        // One clear pulse follows once both registers hold the new count; this write is not put
        // back.
        ctx.write("TriggerCam#_Generators_ClearDownscale_Mode", kClearPulse);
    });
}

// ---------------------------------------------------------------------------------
// Pulse-form generators

void checkPulseFormDownscale(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    // Same rule as the trigger-input downscale, checked against this generator's cached phase.
    const int64_t phase = ctx.cachedInteger(generatorIds(ctx, generatorOf(a)).phase);
    if (v.integer < phase + 1 || v.integer > a.binding.max) throw err::OutOfRange;
}

void checkPulseFormDownscalePhase(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    const int64_t downscale = ctx.cachedInteger(generatorIds(ctx, generatorOf(a)).downscale);
    if (v.integer < 0 || v.integer > downscale - 1) throw err::OutOfRange;
}

void applyPulseFormDownscale(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    const int32_t g = generatorOf(a);
    const double width = readPulseMicroseconds(ctx, g, "Width_Width");
    const double delay = readPulseMicroseconds(ctx, g, "Delay_Delay_Width");
    // Checks the new downscale against the cached frame rate and the generator's current width and
    // delay registers; a failure throws kDownscaleBreaksTiming, not TriggerPeriodTooShort.
    if (!generatorFits(ctx.cachedDouble(ctx.traits.ids.framesPerSecond), static_cast<double>(v.integer), width, delay))
        throw kDownscaleBreaksTiming;
    ctx.write(ctx.pulseForm(g, "Downscale_Downscale"), static_cast<uint32_t>(v.integer));
}

void applyPulseFormDownscalePhase(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    // As with the input phase, the register holds the phase plus 1.
    ctx.write(ctx.pulseForm(generatorOf(a), "Downscale_SelectedPulse"), static_cast<uint32_t>(v.integer + 1));
}

void checkPulseFormTime(const ParameterAccess& a, const SetValue& v) {
    // Checks the limits, then converts only so that microsecondsToTicks refuses a time the
    // register cannot hold; the ticks are discarded and nothing is written.
    checkLimits(a, v);
    const TriggerContext ctx = triggerContext(a);
    microsecondsToTicks(v.real, ctx.traits.tickNs, ctx.traits.tickRegisterMax);
}

void applyPulseFormDelay(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    const int32_t g = generatorOf(a);
    const double downscale = static_cast<double>(ctx.cachedInteger(generatorIds(ctx, g).downscale));
    const double width = readPulseMicroseconds(ctx, g, "Width_Width");
    // The new delay is checked against the cached frame rate and downscale and the current width
    // register, before conversion.
    if (!generatorFits(ctx.cachedDouble(ctx.traits.ids.framesPerSecond), downscale, width, v.real))
        throw err::TriggerPeriodTooShort;
    // The generator needs at least one tick of delay.
    const uint64_t ticks = std::max<uint64_t>(1, microsecondsToTicks(v.real, ctx.traits.tickNs, ctx.traits.tickRegisterMax));
    // A delay of 0 µs is therefore written as one tick and reads back as tickNs / 1000 µs, 0.008
    // µs at 8 ns.
    ctx.write(ctx.pulseForm(g, "Delay_Delay_Width"), static_cast<uint32_t>(ticks));
}

void applyPulseFormWidth(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    const int32_t g = generatorOf(a);
    const double downscale = static_cast<double>(ctx.cachedInteger(generatorIds(ctx, g).downscale));
    const double delay = readPulseMicroseconds(ctx, g, "Delay_Delay_Width");
    if (!generatorFits(ctx.cachedDouble(ctx.traits.ids.framesPerSecond), downscale, v.real, delay))
        throw err::TriggerPeriodTooShort;
    // Unlike the delay, a width of 0 ticks is written as it is.
    const uint64_t ticks = microsecondsToTicks(v.real, ctx.traits.tickNs, ctx.traits.tickRegisterMax);
    ctx.write(ctx.pulseForm(g, "Width_Width"), static_cast<uint32_t>(ticks));
}

void getPulseFormDelay(const ParameterAccess& a, void* out, bool) {
    store(out, readPulseMicroseconds(triggerContext(a), generatorOf(a), "Delay_Delay_Width"));
}

void getPulseFormWidth(const ParameterAccess& a, void* out, bool) {
    store(out, readPulseMicroseconds(triggerContext(a), generatorOf(a), "Width_Width"));
}

// ---------------------------------------------------------------------------------
// Queue and software trigger

void applyTriggerQueueMode(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    // In generator mode the queue is not in the pulse path; its registers wait.
    if (ctx.mode() == AreaTriggerMode::ATM_GENERATOR) return;
    // Queue off writes the fixed queueOffMinimumPeriod, a full value of 1 and the queue disabled.
    // Queue on recomputes the period from the cached frame rate and writes a full value of
    // queueSize with the queue enabled.
    withTriggerWriteBack(ctx, [&](const TriggerContext& c) {
        if (v.integer == 0) {
            c.write(TriggerWord::MinimumPeriod, c.traits.queueOffMinimumPeriod);
            c.write(TriggerWord::QueueFullValue, 1);
            c.write(TriggerWord::QueueEnabled, 0);
        } else {
            reapplyFrameRate(c);
            c.write(TriggerWord::QueueFullValue, c.traits.queueSize);
            c.write(TriggerWord::QueueEnabled, 1);
        }
    });
}

void checkSendSoftwareTrigger(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    // With the queue on, one call may send up to queueSize triggers; otherwise it sends exactly 1.
    const int64_t limit = ctx.cachedInteger(ctx.traits.ids.triggerQueueMode) == 1 ? ctx.traits.queueSize : 1;
    if (v.integer < 1 || v.integer > limit) throw err::OutOfRange;
}

void applySendSoftwareTrigger(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    // Refusals come in order: wrong mode, inactive trigger, then a running burst while the queue
    // is off.
    if (ctx.mode() != AreaTriggerMode::ATM_SOFTWARE) throw err::SoftwareTriggerNotSelected;
    if (ctx.state() != TriggerState::TS_ACTIVE) throw err::TriggerNotActive;
    // Without the queue a burst may only follow when the last one has left.
    if (ctx.cachedInteger(ctx.traits.ids.triggerQueueMode) == 0 && softwareTriggerBusy(ctx))
        throw err::SoftwareTriggerBusy;
    const platform::Delay pause{0, ctx.traits.softwareTriggerPauseNs};
    // Each trigger is one pulse on the software-trigger register followed by a pause of
    // softwareTriggerPauseNs, the last trigger included.
    for (int64_t i = 0; i < v.integer; ++i) {
        ctx.write("TriggerCam#_TriggerMode_SoftwareTrigger_Mode", kClearPulse);
        platform::preciseDelay(&pause, nullptr);
    }
}

void getSoftwareTriggerBusy(const ParameterAccess& a, void* out, bool) {
    store(out, softwareTriggerBusy(triggerContext(a)) ? int32_t{1} : int32_t{0});
}

void getTriggerQueueFillLevel(const ParameterAccess& a, void* out, bool) {
    store(out, triggerQueueFillLevel(triggerContext(a)));
}

void getSoftwareTriggerQueueFillLevel(const ParameterAccess& a, void* out, bool) {
    const TriggerContext ctx = triggerContext(a);
    if (ctx.mode() != AreaTriggerMode::ATM_SOFTWARE) {
        store(out, int32_t{0});
        return;
    }
    // Counts pulses, not triggers: 3 queued triggers with multiplyPulses 4 give 12. A negative
    // cached multiplier counts as 0, and the product is capped at INT32_MAX before narrowing.
    const uint64_t pulses = uint64_t{triggerQueueFillLevel(ctx)} *
                            static_cast<uint64_t>(std::max<int64_t>(0, ctx.cachedInteger(ctx.traits.ids.multiplyPulses)));
    store(out, static_cast<int32_t>(std::min<uint64_t>(pulses, std::numeric_limits<int32_t>::max())));
}

void getExceededPeriodLimits(const ParameterAccess& a, void* out, bool) {
    const TriggerContext ctx = triggerContext(a);
    // Status bit 0 is consulted only outside generator-like modes.
    const bool exceeded = !isGeneratorLike(ctx.mode()) && statusBit(ctx, 0);
    store(out, exceeded ? int32_t{1} : int32_t{0});
}

// ---------------------------------------------------------------------------------
// Statistics

void applyToggleDesignValue(const ParameterAccess& a, const SetValue&) {
    const TriggerContext ctx = triggerContext(a);
    const uint32_t current = ctx.read(a.binding.design);
    // Any nonzero value toggles to 0, so a register holding 5 reads 0 after the toggle.
    ctx.write(a.binding.design, current == 0 ? 1 : 0);
}

void getInputFrequency(const ParameterAccess& a, void* out, bool) {
    const TriggerContext ctx = triggerContext(a);
    // The register holds a measured period in ticks: 125000 ticks at 8 ns are 1 ms, which reads as
    // 1000 Hz.
    const uint32_t ticks = ctx.read(a.binding.design);
    // No period measured yet reads as an endless frequency.
    const double hz = ticks == 0 ? std::numeric_limits<double>::infinity()
                                 : 1.0 / ((static_cast<double>(ticks) * ctx.traits.tickNs) * 1e-9);
    store(out, hz);
}

// ---------------------------------------------------------------------------------
// Dependent limits

void updateLimits_FG_TRIGGERIN_DOWNSCALE(FgGwWrapperImpl& applet, int32_t process) {
    const TriggerContext ctx = triggerContext(applet, process);
    // Keeps the node minimum at phase + 1, the bound that checkInputDownscale enforces.
    setNodeMin(applet, process, ctx.traits.ids.triggerInDownscale,
               ctx.cachedInteger(ctx.traits.ids.triggerInDownscalePhase) + 1);
}

void updateLimits_FG_TRIGGERIN_DOWNSCALE_PHASE(FgGwWrapperImpl& applet, int32_t process) {
    const TriggerContext ctx = triggerContext(applet, process);
    // Keeps the node maximum at downscale - 1, the bound that checkInputDownscalePhase enforces.
    setNodeMax(applet, process, ctx.traits.ids.triggerInDownscalePhase,
               ctx.cachedInteger(ctx.traits.ids.triggerInDownscale) - 1);
}

void updateLimits_FG_SENDSOFTWARETRIGGER(FgGwWrapperImpl& applet, int32_t process) {
    const TriggerContext ctx = triggerContext(applet, process);
    const bool queueOn = ctx.cachedInteger(ctx.traits.ids.triggerQueueMode) == 1;
    // Mirrors checkSendSoftwareTrigger: queueSize with the queue on, else 1.
    setNodeMax(applet, process, ctx.traits.ids.sendSoftwareTrigger, queueOn ? ctx.traits.queueSize : 1);
}

// The generator is a template argument, so each generator gets its own plain function with the
// limit-updater signature.
template <int G>
void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE(FgGwWrapperImpl& applet, int32_t process) {
    const TriggerContext ctx = triggerContext(applet, process);
    const PulseFormGeneratorIds& ids = generatorIds(ctx, G);
    setNodeMin(applet, process, ids.downscale, ctx.cachedInteger(ids.phase) + 1);
}

template <int G>
void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE(FgGwWrapperImpl& applet, int32_t process) {
    const TriggerContext ctx = triggerContext(applet, process);
    const PulseFormGeneratorIds& ids = generatorIds(ctx, G);
    setNodeMax(applet, process, ids.phase, ctx.cachedInteger(ids.downscale) - 1);
}

// Explicit instantiations for generators 0 to 3, emitted in this file so that other translation
// units can link to them.
template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<0>(FgGwWrapperImpl&, int32_t);
template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<1>(FgGwWrapperImpl&, int32_t);
template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<2>(FgGwWrapperImpl&, int32_t);
template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<3>(FgGwWrapperImpl&, int32_t);
template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<0>(FgGwWrapperImpl&, int32_t);
template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<1>(FgGwWrapperImpl&, int32_t);
template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<2>(FgGwWrapperImpl&, int32_t);
template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<3>(FgGwWrapperImpl&, int32_t);

}  // namespace korv::applet
