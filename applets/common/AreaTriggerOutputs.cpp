// Trigger outputs: the multiplexers that put a pulse-form generator, a board input or a
// constant level on the camera's trigger and output lines and on the board's outputs.
#include <cstring>

#include "AreaTrigger.h"
#include "AreaTriggerContext.h"
#include "ErrorCodes.h"

namespace korv::applet {

namespace {

// Pulse-form generators per camera in the multiplexers' select space.
constexpr int32_t kGeneratorsPerCamera = 4;

// Board codes of camera 0's generators; each further camera follows with four more.
constexpr int32_t kBoardPulseGen = 50;
constexpr int32_t kBoardNotPulseGen = 60;

const OutputSourceRange* rangeOf(std::span<const OutputSourceRange> sources, int32_t code) {
    for (const OutputSourceRange& r : sources)
        if (code >= r.first && code <= r.last) return &r;
    return nullptr;
}

// Writes select and invert of one multiplexer. When the invert write fails after the
// select went through, the previous source's select is put back (best effort), so the
// multiplexer never keeps half of the new source.
void writeMultiplexer(const TriggerContext& ctx, const char* pattern, int32_t code, int32_t previousCode) {
    const std::span<const OutputSourceRange> sources = ctx.traits.outputSources;
    const DesignParameter select = ctx.parameter(pattern, "Select_Select_Value");
    ctx.write(select, static_cast<uint32_t>(outputSourceSelectValue(sources, ctx.camera, code)));
    try {
        ctx.write(ctx.parameter(pattern, "Polarity_Invert"),
                  static_cast<uint32_t>(isInvertedOutputSource(sources, code)));
    } catch (...) {
        if (rangeOf(sources, previousCode)) {
            try {
                ctx.write(select, static_cast<uint32_t>(outputSourceSelectValue(sources, ctx.camera, previousCode)));
            } catch (...) {
            }
        }
        throw;
    }
}

size_t boardOutputOf(const ParameterAccess& a) {
    const int64_t k = a.binding.constant;
    if (k < 0 || static_cast<size_t>(k) >= a.applet.outputSelects().size()) throw err::InvalidParameter;
    return static_cast<size_t>(k);
}

}  // namespace

int32_t toBoardPulseGenCode(int32_t camera, int32_t code) {
    if (code >= 0 && code <= 3) return kBoardPulseGen + kGeneratorsPerCamera * camera + code;
    if (code >= 6 && code <= 9) return kBoardNotPulseGen + kGeneratorsPerCamera * camera + (code - 6);
    return code;
}

int32_t outputSourceSelectValue(std::span<const OutputSourceRange> sources, int32_t camera, int32_t code) {
    const OutputSourceRange* r = rangeOf(sources, code);
    if (!r) throw err::OutOfRange;
    return r->select + (code - r->first) + (r->ownCamera ? kGeneratorsPerCamera * camera : 0);
}

int32_t isInvertedOutputSource(std::span<const OutputSourceRange> sources, int32_t code) {
    const OutputSourceRange* r = rangeOf(sources, code);
    return r ? r->inverted : 0;
}

void applyCameraOutputSelect(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    const int64_t previous = a.previous->integer;
    // The process-local code is used as given: the select space already counts from the
    // process's own camera.
    writeMultiplexer(ctx, a.binding.design, static_cast<int32_t>(v.integer), static_cast<int32_t>(previous));
}

void applyBoardOutputSelect(const ParameterAccess& a, const SetValue& v) {
    const TriggerContext ctx = triggerContext(a);
    const size_t k = boardOutputOf(a);
    int32_t& boardSelect = a.applet.outputSelects()[k];
    const int32_t board = toBoardPulseGenCode(ctx.camera, static_cast<int32_t>(v.integer));
    writeMultiplexer(ctx, a.binding.design, board, boardSelect);
    // Both processes read the board code back; it changes only once the design has it.
    boardSelect = board;
}

void getBoardOutputSelect(const ParameterAccess& a, void* out, bool) {
    const int32_t value = a.applet.outputSelects()[boardOutputOf(a)];
    std::memcpy(out, &value, sizeof value);
}

void getMissingFrameResponse(const ParameterAccess& a, void* out, bool) {
    const TriggerContext ctx = triggerContext(a);
    const uint32_t word = ctx.read("Monitoring_ReadQueueStatus_Status");
    const uint32_t shift = ctx.traits.statusBitsPerCamera * static_cast<uint32_t>(ctx.camera) + 2;
    const int32_t missing = shift < 32 ? static_cast<int32_t>((word >> shift) & 1u) : 0;
    std::memcpy(out, &missing, sizeof missing);
}

}  // namespace korv::applet
