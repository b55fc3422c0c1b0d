#include "OutputFormat.h"

#include <algorithm>
#include <span>
#include <vector>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "ValueTypes.h"
#include "WriteBack.h"

namespace korv::applet {

namespace {

// The setting the cache held before each setter of the family stored its value. The
// setters nest (shift -> alignment -> format); after a failure the outermost one puts
// the design back to its own snapshot, and only when a write was made at all.
struct FormatProcessState {
    OutputFormatSetting beforeFormat;
    OutputFormatSetting beforeAlignment;
    OutputFormatSetting beforeShift;
    int32_t depth = 0;
    bool wrote = false;
};

struct FormatState : FamilyStateOf<FormatState> {
    std::vector<FormatProcessState> processes;
};

FormatProcessState& stateOf(FgGwWrapperImpl& applet, int32_t process) {
    auto& processes = applet.familyState<FormatState>().processes;
    const auto index = static_cast<size_t>(process);
    if (processes.size() <= index) processes.resize(index + 1);
    return processes[index];
}

OutputFormatSetting cachedSetting(FgGwWrapperImpl& applet, int32_t process) {
    OutputFormatSetting s;
    s.format = static_cast<int32_t>(applet.cachedInteger(process, kIdFormat));
    s.alignment = static_cast<int32_t>(applet.cachedInteger(process, kIdBitAlignment));
    s.customShift = static_cast<uint32_t>(applet.cachedInteger(process, kIdCustomBitShiftRight));
    return s;
}

const FormatTraits& traitsOf(FgGwWrapperImpl& applet) {
    const FormatTraits* traits = applet.getDefinition().format;
    if (!traits) throw err::NotAvailable;
    return *traits;
}

// Trash switches are addressed by the host id read with the metadata.
void writeTrashSwitch(FgGwWrapperImpl& applet, int32_t process, int32_t id, uint32_t value) {
    if (!applet.hostReady(wrapper::HostFunctionTable::Fg_setParameterWithType))
        throw err::HostFunctionMissing;
    const int32_t dma = traitsOf(applet).inputDma;
    const uint32_t dmaIndex = static_cast<uint32_t>(dma < 0 ? process : dma);
    if (id <= 0) throw err::NotAvailable;
    if (applet.hostWrite(id, &value, dmaIndex, TypeUInt32) != 0) throw err::NotAvailable;
}

// Runs one setter's writes; a failure after the first write of the outermost setter
// puts the design back to `before` as far as the host lets it.
template <typename Writes>
void writeRestoring(const ParameterAccess& a, OutputFormatSetting before, Writes writes) {
    FormatProcessState& state = stateOf(a.applet, a.process);
    if (state.depth == 0) state.wrote = false;
    struct Depth {
        int32_t& depth;
        explicit Depth(int32_t& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    try {
        Depth level(state.depth);
        writes();
    } catch (...) {
        if (state.depth == 0 && state.wrote) {
            // Every word is tried: one refused again does not keep the others from going back.
            DesignWrites every(true);
            undoQuietly([&] { writeOutputFormat(a.applet, a.process, before, every); });
        }
        throw;
    }
}

}  // namespace

int32_t formatBits(int32_t format) {
    switch (format) {
    case 2: case 3: case 50: return 8;
    case 5: case 21: return 10;
    case 7: case 22: return 12;
    case 9: case 23: return 14;
    case 1: case 6: return 16;
    case 4: case 20: return 32;
    case 8: return 1;
    default: return -1;
    }
}

int32_t dynamicShift(const FormatTraits& traits, int32_t maxBits, uint32_t customShift, int32_t alignment,
                     int32_t bits) {
    // Wide enough that a custom shift left in the cache by a configuration cannot wrap.
    int64_t shift = 0;
    switch (alignment) {
    case kRightAligned:
        shift = int64_t{maxBits} - std::min(bits, traits.processingBits);
        break;
    case kLeftAligned:
        shift = int64_t{maxBits} - bits;
        break;
    case kCustomBitShift:
        shift = int64_t{customShift} + maxBits - bits;
        if (shift > int64_t{maxBits} - 1) throw err::OutOfRange;
        break;
    default:
        throw err::NotAvailable;
    }
    // An input wider than the stage cannot be shifted into it.
    if (shift < 0) throw err::OutOfRange;
    return static_cast<int32_t>(shift);
}

void writeDynamicShift(FgGwWrapperImpl& applet, int32_t process, int32_t shift) {
    applet.designSetU32(applet.processParameter(process, "OutputFormat_DynamicShift_Shift_Value"),
                        static_cast<uint32_t>(shift), static_cast<uint32_t>(process));
}

void writeOutputFormat(FgGwWrapperImpl& applet, int32_t process, const OutputFormatSetting& setting) {
    DesignWrites writes(false);
    writeOutputFormat(applet, process, setting, writes);
}

void writeOutputFormat(FgGwWrapperImpl& applet, int32_t process, const OutputFormatSetting& setting,
                       DesignWrites& writes) {
    const DesignMetadata& metadata = applet.metadata(process);
    const int32_t count = std::clamp(metadata.outputFormatInputCount, 0,
                                     static_cast<int32_t>(metadata.outputFormatInputs.size()));
    auto inputs = std::span(metadata.outputFormatInputs).first(static_cast<size_t>(count));
    // Everything is decided before the first write, so that a refused format leaves the
    // design as it was. Of several inputs with the format the last one is selected.
    int32_t selected = -1;
    for (int32_t i = 0; i < count; ++i)
        if (inputs[static_cast<size_t>(i)].format == setting.format) selected = i;
    if (selected < 0) throw err::OutOfRange;
    const int32_t shift =
        dynamicShift(traitsOf(applet), metadata.outputFormatMaxBits,
                     setting.alignment == kCustomBitShift ? setting.customShift : 0, setting.alignment,
                     inputs[static_cast<size_t>(selected)].bits);

    stateOf(applet, process).wrote = true;
    for (const OutputFormatInput& input : inputs)
        if (input.hasConverter)
            writes([&] {
                writeTrashSwitch(applet, process, input.trashEnableId, input.format == setting.format ? 0 : 1);
            });
    writes([&] { writeDynamicShift(applet, process, shift); });
    writes([&] {
        applet.designSetU32(applet.processParameter(process, "OutputFormat_FG_FORMAT_SelectSource"),
                            static_cast<uint32_t>(selected), static_cast<uint32_t>(process));
    });
}

// ---------------------------------------------------------------------------------
// Setters

void checkOutputFormat(const ParameterAccess& a, const SetValue& v) {
    checkLimits(a, v);
    stateOf(a.applet, a.process).beforeFormat = cachedSetting(a.applet, a.process);
}

void checkBitAlignment(const ParameterAccess& a, const SetValue& v) {
    checkLimits(a, v);
    stateOf(a.applet, a.process).beforeAlignment = cachedSetting(a.applet, a.process);
}

void checkCustomBitShift(const ParameterAccess& a, const SetValue& v) {
    const int32_t bits = formatBits(static_cast<int32_t>(a.applet.cachedInteger(a.process, kIdFormat)));
    if (bits < 0) throw err::NotAvailable;
    if (v.integer < 0 || v.integer > bits - 1) throw err::OutOfRange;
    stateOf(a.applet, a.process).beforeShift = cachedSetting(a.applet, a.process);
}

void applyOutputFormat(const ParameterAccess& a, const SetValue&) {
    writeRestoring(a, stateOf(a.applet, a.process).beforeFormat,
                   [&] { writeOutputFormat(a.applet, a.process, cachedSetting(a.applet, a.process)); });
}

// Alignment and custom shift re-apply the whole output format through its setter.
void applyBitAlignment(const ParameterAccess& a, const SetValue&) {
    writeRestoring(a, stateOf(a.applet, a.process).beforeAlignment, [&] {
        SetValue format;
        format.integer = a.applet.cachedInteger(a.process, kIdFormat);
        a.applet.callSetter(kIdFormat, a.process, format, true);
    });
}

void applyCustomBitShift(const ParameterAccess& a, const SetValue&) {
    writeRestoring(a, stateOf(a.applet, a.process).beforeShift, [&] {
        SetValue alignment;
        alignment.integer = a.applet.cachedInteger(a.process, kIdBitAlignment);
        a.applet.callSetter(kIdBitAlignment, a.process, alignment, true);
    });
}

void updateLimits_FG_CUSTOM_BIT_SHIFT_RIGHT(FgGwWrapperImpl& applet, int32_t process) {
    try {
        const int32_t bits = formatBits(static_cast<int32_t>(applet.cachedInteger(process, kIdFormat)));
        if (bits < 1) return;  // a format without an entry leaves the limit as it was
        wrapper::ParameterInfoNode* node = applet.node(process, kIdCustomBitShiftRight);
        if (node && (node->type == wrapper::NodeTypeInt32 || node->type == wrapper::NodeTypeSignedInt32))
            node->uint32Limits.max = static_cast<uint32_t>(bits - 1);
    } catch (int32_t) {
    }
}

}  // namespace korv::applet
