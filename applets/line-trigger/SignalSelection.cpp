// Signal selectors: which board signal reaches a camera trigger, an output, a signal
// analyzer or a custom signal event, and the digital I/O built on GPO 3 and GPO 7.
#include "LineTriggerContext.h"

namespace korv::applet {

using namespace linescan;

namespace {

void writeBlockName(FgGwWrapperImpl& applet, const DesignKey& key, DesignNameBuffer& name) {
    name.append("Device1_Process").append(applet.getDefinition().triggerProcess).append("_Trigger_");
    name.appendPattern(key.text, key.process);
    if (key.leaf) name.append(key.leaf);
}

struct SelectorOf {
    const SignalSelector* selector = nullptr;
    bool source = false;
};

SelectorOf selectorOf(FgGwWrapperImpl& applet, int32_t id) {
    for (const SignalSelector& s : traitsOf(applet).selectors) {
        if (s.source == id) return {&s, true};
        if (s.polarity == id) return {&s, false};
    }
    throw err::InvalidParameter;
}

struct Pair {
    int32_t source;
    int32_t polarity;
};

// The pair in force: the board-wide record for a board selector, the process's cache for
// a camera trigger.
Pair pairInForce(FgGwWrapperImpl& applet, int32_t process, const SignalSelector& s) {
    if (!s.board)
        return {static_cast<int32_t>(cachedInt(applet, process, s.source)),
                static_cast<int32_t>(cachedInt(applet, process, s.polarity))};
    const int32_t* source = applet.boardSelect(s.source);
    const int32_t* polarity = applet.boardSelect(s.polarity);
    if (!source || !polarity) throw err::InvalidParameter;
    return {*source, *polarity};
}

void writeSelect(FgGwWrapperImpl& applet, int32_t process, const SignalSelector& s, uint32_t value) {
    writeU32(applet, process, blockDesign(applet, process, s.stem, "SelectSignal_Select"), value);
}

void writeInvert(FgGwWrapperImpl& applet, int32_t process, const SignalSelector& s, uint32_t value) {
    writeU32(applet, process, blockDesign(applet, process, s.stem, "Polarity_Invert"), value);
}

// Writes a selector's words for the pair `was` where the pair `now` gave others; a
// refused word does not stop the other.
void writePairBack(FgGwWrapperImpl& applet, int32_t process, const SignalSelector& s, Pair was, Pair now) {
    const auto codes = traitsOf(applet).selectCodes;
    const SignalSelect back = mapSignalSourceToSelect(codes, was.source, was.polarity);
    const SignalSelect written = mapSignalSourceToSelect(codes, now.source, now.polarity);
    if (written.select != back.select) undoQuietly([&] { writeSelect(applet, process, s, back.select); });
    if (written.invert != back.invert) undoQuietly([&] { writeInvert(applet, process, s, back.invert); });
}

}  // namespace

namespace linescan {

DesignParameter blockDesign(FgGwWrapperImpl& applet, int32_t process, const char* pattern, const char* leaf) {
    return applet.designParameter(DesignKey{&writeBlockName, pattern, leaf, process, -1});
}

}  // namespace linescan

SignalSelect mapSignalSourceToSelect(std::span<const SignalSelectCode> codes, int32_t code, int32_t polarity) {
    for (const SignalSelectCode& c : codes) {
        if (c.code != code) continue;
        if (code == Gnd) return {c.select, 0};
        if (code == Vcc) return {c.select, 1};
        return {c.select, polarity == 0 ? 1u : 0u};
    }
    throw err::NotAvailable;
}

void applySignalSelection(const ParameterAccess& a, const SetValue& v) {
    FgGwWrapperImpl& applet = a.applet;
    const SelectorOf found = selectorOf(applet, a.row.id);
    const SignalSelector& s = *found.selector;
    const auto codes = traitsOf(applet).selectCodes;
    // Before: the camera trigger's cache already holds the new value.
    Pair before = pairInForce(applet, a.process, s);
    if (!s.board) (found.source ? before.source : before.polarity) = static_cast<int32_t>(a.previous->integer);
    Pair after = before;
    (found.source ? after.source : after.polarity) = static_cast<int32_t>(v.integer);

    const SignalSelect next = mapSignalSourceToSelect(codes, after.source, after.polarity);
    writeSelect(applet, a.process, s, next.select);
    try {
        writeInvert(applet, a.process, s, next.invert);
    } catch (...) {
        // Select and invert change together: the select goes back to the pair in force.
        undoQuietly([&] {
            writeSelect(applet, a.process, s, mapSignalSourceToSelect(codes, before.source, before.polarity).select);
        });
        throw;
    }
    // Both processes read the board's pair; it changes only once the design has it.
    if (s.board) *applet.boardSelect(a.row.id) = static_cast<int32_t>(v.integer);
}

void getSignalSelection(const ParameterAccess& a, void* out, bool) {
    if (const int32_t* value = a.applet.boardSelect(a.row.id)) {
        store(out, *value);
        return;
    }
    store(out, static_cast<int32_t>(cachedInt(a.applet, a.process, a.row.id)));
}

void applyDigitalOutput(const ParameterAccess& a, const SetValue& v) {
    if (v.integer == -1) return;  // the outputs stay as they are
    FgGwWrapperImpl& applet = a.applet;
    const int32_t gpo3 = gpoSource(3);
    const SignalSelector& s = *selectorOf(applet, gpo3).selector;
    const Pair before = pairInForce(applet, a.process, s);
    const int64_t cachedBefore = cachedInt(applet, a.process, gpo3);
    SetValue level;
    level.integer = (v.integer & 1) ? Vcc : Gnd;
    applet.callSetter(gpo3, a.process, level, true);
    level.integer = (v.integer & 2) ? Vcc : Gnd;
    try {
        applet.callSetter(gpoSource(7), a.process, level, true);
    } catch (...) {
        // The two outputs are one value: with GPO 7 refused, GPO 3 goes back as it was,
        // its select and invert words as far as the design takes them.
        undoQuietly([&] { writePairBack(applet, a.process, s, before, pairInForce(applet, a.process, s)); });
        *applet.boardSelect(gpo3) = before.source;
        applet.cached(a.process, gpo3).integer = cachedBefore;
        throw;
    }
}

void getDigitalOutputState(const ParameterAccess& a, void* out, bool) {
    const int32_t* gpo3 = a.applet.boardSelect(gpoSource(3));
    const int32_t* gpo7 = a.applet.boardSelect(gpoSource(7));
    if (!gpo3 || !gpo7) throw err::InvalidParameter;
    auto level = [](int32_t source) { return source == Vcc ? 1 : source == Gnd ? 0 : -1; };
    const int32_t bit0 = level(*gpo3);
    const int32_t bit1 = level(*gpo7);
    store(out, bit0 < 0 || bit1 < 0 ? int32_t{-1} : bit0 | (bit1 << 1));
}

// ---------------------------------------------------------------------------------
// Plain values

void applyDesignDouble(const ParameterAccess& a, const SetValue& v) {
    writeDouble(a.applet, a.process, processDesign(a.applet, a.process, a.binding.design), v.real);
}

void applyDesignConstant(const ParameterAccess& a, const SetValue&) {
    writeU32(a.applet, a.process, processDesign(a.applet, a.process, a.binding.design),
             static_cast<uint32_t>(a.binding.constant));
}

void applyInvertedLevel(const ParameterAccess& a, const SetValue& v) {
    writeU32(a.applet, a.process, processDesign(a.applet, a.process, a.binding.design), v.integer == 0 ? 1 : 0);
}

void getTriggerBlockValue(const ParameterAccess& a, void* out, bool) {
    store(out, a.applet.designGetU32(blockDesign(a.applet, a.process, a.binding.design),
                                     static_cast<uint32_t>(a.process)));
}

void getTriggerBlockDouble(const ParameterAccess& a, void* out, bool) {
    store(out, a.applet.designGetDouble(blockDesign(a.applet, a.process, a.binding.design),
                                        static_cast<uint32_t>(a.process)));
}

}  // namespace korv::applet
