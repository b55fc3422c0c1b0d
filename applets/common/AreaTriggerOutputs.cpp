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

// Source codes by range: the select value of the range's first code, whether the select
// value counts from the camera's own generators, and whether the source is inverted.
struct SourceRange {
    int32_t first;
    int32_t last;
    int32_t select;
    bool ownCamera;
    int32_t inverted;
};

constexpr SourceRange kSourceRanges[] = {
    {0, 3, 0, true, 0},      // PULSEGEN0..3 of the process's camera
    {6, 9, 0, true, 1},      // NOT_PULSEGEN0..3
    {50, 57, 0, false, 0},   // CAM_A_PULSEGEN0..3, CAM_B_PULSEGEN0..3
    {60, 67, 0, false, 1},   // their inverted forms
    {4, 4, 20, false, 0},    // GND: the constant low level
    {5, 5, 20, false, 1},    // VCC: the constant low level inverted
    {10, 17, 8, false, 0},   // BYPASS_GPI_0..7
    {20, 27, 8, false, 1},   // NOT_BYPASS_GPI_0..7
    {30, 33, 16, false, 0},  // BYPASS_FRONT_GPI_0..3
    {40, 43, 16, false, 1},  // NOT_BYPASS_FRONT_GPI_0..3
};

// Board codes of camera 0's generators; each further camera follows with four more.
constexpr int32_t kBoardPulseGen = 50;
constexpr int32_t kBoardNotPulseGen = 60;

const SourceRange* rangeOf(int32_t code) {
    for (const SourceRange& r : kSourceRanges)
        if (code >= r.first && code <= r.last) return &r;
    return nullptr;
}

// Writes select and invert of one multiplexer. When the invert write fails after the
// select went through, the previous source's select is put back (best effort), so the
// multiplexer never keeps half of the new source.
void writeMultiplexer(const TriggerContext& ctx, const char* pattern, int32_t code, int32_t previousCode) {
    const DesignParameter select = ctx.parameter(pattern, "Select_Select_Value");
    ctx.write(select, static_cast<uint32_t>(outputSourceSelectValue(ctx.camera, code)));
    try {
        ctx.write(ctx.parameter(pattern, "Polarity_Invert"), static_cast<uint32_t>(isInvertedOutputSource(code)));
    } catch (int32_t) {
        if (rangeOf(previousCode)) {
            try {
                ctx.write(select, static_cast<uint32_t>(outputSourceSelectValue(ctx.camera, previousCode)));
            } catch (int32_t) {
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

int32_t outputSourceSelectValue(int32_t camera, int32_t code) {
    const SourceRange* r = rangeOf(code);
    if (!r) throw err::OutOfRange;
    return r->select + (code - r->first) + (r->ownCamera ? kGeneratorsPerCamera * camera : 0);
}

int32_t isInvertedOutputSource(int32_t code) {
    const SourceRange* r = rangeOf(code);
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
