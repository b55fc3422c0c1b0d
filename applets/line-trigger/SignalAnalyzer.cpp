// The two signal analyzers of the trigger block: their clear input and the difference of
// their pulse counts. Their sources are signal selectors, their read-outs design values.
#include "LineTriggerContext.h"

namespace korv::applet {

using namespace linescan;

void applyAnalyzerClear(const ParameterAccess& a, const SetValue&) {
    // One clear input for both analyzers: a pulse.
    const DesignParameter clear = blockDesign(a.applet, a.process, "Analyzer_Clear_Value");
    writeU32(a.applet, a.process, clear, 1);
    writeU32(a.applet, a.process, clear, 0);
}

void getAnalyzerPulseCountDifference(const ParameterAccess& a, void* out, bool) {
    uint64_t raw = 0;
    a.applet.designGet(blockDesign(a.applet, a.process, "Analyzer_Difference_Status"), &raw,
                       static_cast<uint32_t>(a.process), TypeInt64);
    // Analyzer 0's count minus analyzer 1's, a two's complement of 33 bits.
    raw &= (uint64_t{1} << 33) - 1;
    if (raw & (uint64_t{1} << 32)) raw |= ~uint64_t{0} << 33;
    store(out, static_cast<int64_t>(raw));
}

}  // namespace korv::applet
