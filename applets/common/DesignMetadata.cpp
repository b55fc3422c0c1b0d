// The design's description of itself, read once at creation (debug points and the
// inputs of the output-format stage), and the first values of the working state that
// is kept beside the caches.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "ErrorCodes.h"
#include "AreaTrigger.h"
#include "CameraSimulator.h"
#include "DebugInterface.h"
#include "FgGwWrapperImpl.h"
#include "OutputFormat.h"

namespace korv::applet {

namespace {

struct OutputFormatName {
    const char* text;
    int32_t format;
    int32_t bits;
};

constexpr OutputFormatName kOutputFormatNames[] = {
    {"FG_GRAY", 3, 8},       {"FG_GRAY10", 21, 10},   {"FG_GRAY12", 22, 12},   {"FG_GRAY14", 23, 14},
    {"FG_GRAY16", 1, 16},    {"FG_COL24", 2, 8},      {"FG_COL30", 5, 10},     {"FG_COL36", 7, 12},
    {"FG_COL42", 9, 14},     {"FG_COL48", 6, 16},     {"FG_RGBX32", 408, 8},   {"FG_RGBX40", 410, 10},
    {"FG_RGBX48", 412, 12},  {"FG_RGBX56", 414, 14},  {"FG_RGBX64", 416, 16},
};

constexpr int32_t kSlots = static_cast<int32_t>(std::tuple_size_v<decltype(DesignMetadata::debugEntries)>);
static_assert(kSlots == static_cast<int32_t>(std::tuple_size_v<decltype(DesignMetadata::outputFormatInputs)>));
constexpr size_t kTextField = sizeof(DebugEntry::path);
constexpr int32_t kMaxBitsLimit = 64;

// Working state before the defaults run.
constexpr int32_t kBayerOrderCode = 2;  // RG

const SdkParameter* parameterNamed(const AppletDefinition& definition, std::string_view name) {
    for (const SdkParameter& row : definition.parameters)
        if (name == row.name) return &row;
    return nullptr;
}

double initialOf(const AppletDefinition& definition, std::string_view name) {
    const SdkParameter* row = parameterNamed(definition, name);
    return row ? row->initial : 0.0;
}

// Copies a text into a fixed field, cut to the field.
void copyBounded(char* field, size_t size, const std::string& text) {
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// Reads the metadata texts of one process. A text that cannot be read or does not say
// what it must ends the whole start-up step (-2031).
class MetadataReader {
public:
    MetadataReader(FgGwWrapperImpl& applet, int32_t process) : applet(applet), process(process) {}

    std::string name(const std::string& suffix) const {
        return "Device1_Process" + std::to_string(process) + "_" + suffix;
    }

    std::string text(const std::string& suffix, int32_t dma = -1) {
        try {
            return applet.designGetText(applet.resolveDesignName(name(suffix).c_str()),
                                        static_cast<uint32_t>(dma < 0 ? process : dma), 0);
        } catch (int32_t) {
            fail();
        }
    }

    // A decimal number of at most `limit`.
    int32_t number(const std::string& suffix, int32_t limit) {
        const std::string value = text(suffix);
        int64_t n = 0;
        if (value.empty() || value.size() > 9) fail();
        for (char c : value) {
            if (c < '0' || c > '9') fail();
            n = n * 10 + (c - '0');
        }
        if (n > limit) fail();
        return static_cast<int32_t>(n);
    }

    [[noreturn]] static void fail() { throw err::NotAvailable; }

    FgGwWrapperImpl& applet;
    const int32_t process;
};

// The debug points; the count covers the slots filled completely.
void readDebugEntries(MetadataReader& reader, DesignMetadata& metadata) {
    const int32_t count = reader.number("Debug_Entries", kSlots);
    for (int32_t i = 0; i < count; ++i) {
        const std::string digit = std::to_string(i);
        DebugEntry entry;
        copyBounded(entry.name, sizeof entry.name, reader.text("Debug_Name" + digit));
        const std::string type = reader.text("Debug_Type" + digit);
        if (type == "Inject") entry.type = 0;
        else if (type == "InjectMonitor") entry.type = 1;
        else reader.fail();
        // A cut path would name other design parameters.
        const std::string path = reader.text("Debug_Path" + digit);
        if (path.size() >= kTextField) reader.fail();
        copyBounded(entry.path, sizeof entry.path, path);
        metadata.debugEntries[static_cast<size_t>(i)] = entry;
        metadata.debugEntryCount = i + 1;
    }
}

// The inputs of the output-format stage; the count covers the inputs read completely.
void readOutputFormatInputs(MetadataReader& reader, DesignMetadata& metadata) {
    const int32_t count = reader.number("OutputFormat_FG_FORMAT_NoOfInputs", kSlots);
    const int32_t maxBits = reader.number("OutputFormat_FG_FORMAT_MaxBits", kMaxBitsLimit);
    if (maxBits == 0) reader.fail();
    metadata.outputFormatMaxBits = maxBits;
    for (int32_t i = 0; i < count; ++i) {
        const std::string digit = std::to_string(i);
        OutputFormatInput input;
        const std::string format = reader.text("OutputFormat_FG_FORMAT_Input" + digit);
        const OutputFormatName* known = nullptr;
        for (const OutputFormatName& candidate : kOutputFormatNames)
            if (format == candidate.text) known = &candidate;
        if (!known) reader.fail();
        input.format = known->format;
        input.bits = known->bits;
        const FormatTraits* formatTraits = reader.applet.getDefinition().format;
        const std::string flag =
            reader.text("OutputFormat_FG_FORMAT_InputFlag" + digit, formatTraits ? formatTraits->inputDma : -1);
        input.hasConverter = !flag.empty() && flag[0] == '1';
        // The host's answer as it comes: a name it does not know leaves 0 or below.
        input.trashEnableId =
            input.hasConverter
                ? reader.applet.hostGetParameterIdByName(
                      reader.name("OutputFormat_Convert" + digit + "_VirtualTrash_EnableTrash_Value").c_str())
                : 0;
        metadata.outputFormatInputs[static_cast<size_t>(i)] = input;
        metadata.outputFormatInputCount = i + 1;
    }
}

// The process's working state before the defaults run: the simulator's geometry and
// rates, the top pixel rate and the published pixel-frequency maximum (the setter's
// range is wider), the Bayer order.
void startWorkingState(FgGwWrapperImpl& applet, int32_t process) {
    const AppletDefinition& definition = applet.getDefinition();
    DesignMetadata& m = applet.metadata(process);
    m.simulatorWidth = static_cast<int32_t>(initialOf(definition, "FG_CAMERASIMULATOR_WIDTH"));
    m.simulatorLineGap = static_cast<int32_t>(initialOf(definition, "FG_CAMERASIMULATOR_LINE_GAP"));
    m.simulatorHeight = static_cast<int32_t>(initialOf(definition, "FG_CAMERASIMULATOR_HEIGHT"));
    m.simulatorFrameGap = static_cast<int32_t>(initialOf(definition, "FG_CAMERASIMULATOR_FRAME_GAP"));
    m.simulatorFrameRate = initialOf(definition, "FG_CAMERASIMULATOR_FRAMERATE");
    m.bayerPhase = kBayerOrderCode;
    const SimulatorTraits* simulator = definition.simulator;
    if (!simulator) return;
    m.simulatorPixelRateLimit = simulator->pixelClock;
    if (const SdkParameter* row = parameterNamed(definition, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY")) {
        wrapper::ParameterInfoNode* frequency = applet.node(process, row->id);
        if (frequency && frequency->type == wrapper::NodeTypeDouble)
            frequency->doubleLimits.max = simulator->maxPixelFrequency;
    }
}

}  // namespace

// Process by process: debug points, output-format inputs, working state, and the
// camera's trigger left idle. The first failure ends the whole step: what was stored
// before it stays, nothing after it is read, set or written, and nothing is reported
// unless the applet's creation ends with it.
void FgGwWrapperImpl::readDesignMetadata() {
    try {
        for (int32_t process = 0; process < definition.portCount; ++process) {
            MetadataReader reader(*this, process);
            readDebugEntries(reader, metadata(process));
            readOutputFormatInputs(reader, metadata(process));
            startWorkingState(*this, process);
            if (!definition.trigger) continue;
            // Pulse-form generators held in clear, the generator switched off, the clear
            // released.
            enablePulseFormGenerators(*this, process, false);
            switchTriggerGenerator(*this, process, false);
            enablePulseFormGenerators(*this, process, true);
        }
    } catch (int32_t) {
        if (definition.debug && definition.debug->metadataFailureEndsCreation) throw;
    }
}

}  // namespace korv::applet
