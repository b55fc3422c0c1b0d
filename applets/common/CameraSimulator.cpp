// The camera simulator: geometry and rate routines, setters, getters and the limits
// the host shows for them.
#include "CameraSimulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "WriteBack.h"

namespace korv::applet {

using namespace simulator;

namespace {

constexpr const char* kImageWidth = "CameraSimulator_Size_ImageWidth";
constexpr const char* kLineGapWords = "CameraSimulator_LineGap_Number";
constexpr const char* kImageHeight = "CameraSimulator_Size_ImageHeight";
constexpr const char* kFrameGapLines = "CameraSimulator_FrameGap_Number";
constexpr const char* kActivePixels = "CameraSimulator_PixelFrequency_ActivePixel_Number";
constexpr const char* kSequenceLength = "CameraSimulator_PixelFrequency_SequenceLength_ImageWidth";
constexpr const char* kRepeatDivisor = "CameraSimulator_PixelFrequency_RepeatPat_Divisor";
constexpr const char* kPixelClockMode = "CameraSimulator_ControlPixelClock_Mode";
constexpr const char* kEnableX = "CameraSimulator_EnableX_Enable_Value";
constexpr const char* kYDivisor = "CameraSimulator_Y_Divisor";
constexpr const char* kFrameDivisor = "CameraSimulator_Frame_Divisor";
constexpr const char* kFreeRun = "CameraSimulator_TriggerValve_FreeRun_Select";
constexpr const char* kTriggerValveMode = "CameraSimulator_TriggerValve_TriggerValve_Mode";

// Pattern, roll and trigger-mode values of the SDK.
constexpr int64_t kHorizontal = 1;
constexpr int64_t kVertical = 2;
constexpr int64_t kDiagonal = 3;
constexpr int64_t kOn = 1;
constexpr int64_t kFreeRunMode = 0;
constexpr int64_t kTriggersLine = 8;
// Design values: the vertical ramp steps once per 256 lines, the roll once per 256 frames.
constexpr uint32_t kRampDivisor = 256;

constexpr double kMegahertz = 1000000.0;
constexpr double kSmallestNormal = std::numeric_limits<double>::min();
constexpr double kTicksLimit = 4294967296.0;  // 2^32: the first count a design word cannot hold

const SimulatorTraits& traitsOf(FgGwWrapperImpl& applet) {
    const SimulatorTraits* traits = applet.getDefinition().simulator;
    if (!traits) throw err::NotAvailable;
    return *traits;
}

// The words the setters with several writes change, each as this object last wrote it:
// what the design holds, for writing it back.
constexpr const char* kWords[] = {kImageWidth,   kLineGapWords,   kImageHeight,   kFrameGapLines,
                                  kActivePixels, kSequenceLength, kRepeatDivisor, kPixelClockMode,
                                  kEnableX,      kYDivisor,       kFreeRun,       kTriggerValveMode};

struct SimulatorState : FamilyStateOf<SimulatorState> {
    std::vector<std::array<std::optional<uint32_t>, std::size(kWords)>> processes;
};

std::optional<uint32_t>* lastWritten(FgGwWrapperImpl& applet, int32_t process, const char* leaf) {
    const auto word = std::find(std::begin(kWords), std::end(kWords), leaf);
    if (word == std::end(kWords)) return nullptr;
    auto& processes = applet.familyState<SimulatorState>().processes;
    const auto index = static_cast<size_t>(process);
    if (processes.size() <= index) processes.resize(index + 1);
    return &processes[index][static_cast<size_t>(word - std::begin(kWords))];
}

uint32_t read(FgGwWrapperImpl& applet, int32_t process, const char* leaf) {
    return applet.designGetU32(applet.processParameter(process, leaf), static_cast<uint32_t>(process));
}

void write(FgGwWrapperImpl& applet, int32_t process, const char* leaf, uint32_t value) {
    applet.designSetU32(applet.processParameter(process, leaf), value, static_cast<uint32_t>(process));
    if (std::optional<uint32_t>* last = lastWritten(applet, process, leaf)) *last = value;
}

// Writes a word of a setter with several writes; should a later step fail, the value the
// design held goes back. A word this object has not written yet is read first (a word
// that cannot be read stays as written).
void write(WriteBack& back, FgGwWrapperImpl& applet, int32_t process, const char* leaf, uint32_t value) {
    std::optional<uint32_t> held;
    if (std::optional<uint32_t>* last = lastWritten(applet, process, leaf); last && *last) {
        held = *last;
    } else {
        try {
            held = read(applet, process, leaf);
        } catch (int32_t) {
        }
    }
    write(applet, process, leaf, value);
    if (held) back.add([&applet, process, leaf, before = *held] { write(applet, process, leaf, before); });
}

int64_t selectMode(FgGwWrapperImpl& applet, int32_t process) { return applet.cachedInteger(process, SelectMode); }

uint32_t cachedU32(FgGwWrapperImpl& applet, int32_t process, int32_t id) {
    return static_cast<uint32_t>(applet.cachedInteger(process, id));
}

// SimulatorTiming fields, as last written to the design.
uint32_t timingWidth(FgGwWrapperImpl& a, int32_t p) { return static_cast<uint32_t>(a.metadata(p).simulatorWidth); }
uint32_t timingLineGap(FgGwWrapperImpl& a, int32_t p) {
    return static_cast<uint32_t>(a.metadata(p).simulatorLineGap);
}
uint32_t timingFrameGap(FgGwWrapperImpl& a, int32_t p) {
    return static_cast<uint32_t>(a.metadata(p).simulatorFrameGap);
}

uint32_t minus(uint32_t a, uint32_t b) { return a > b ? a - b : 0; }

// A limit lowered by a candidate computed in doubles: only a candidate within
// [0, limit) lowers it, so neither a negative nor a huge nor a NaN candidate is
// ever converted to an integer.
uint32_t lowered(uint32_t limit, double candidate) {
    if (!(candidate >= 0.0) || candidate >= static_cast<double>(limit)) return limit;
    return static_cast<uint32_t>(candidate);
}

// A count of clock ticks rounded half up; -6000 when no design word holds it (less
// than half a tick, an endless period, NaN).
uint32_t ticksOf(double ticks) {
    const double rounded = ticks + 0.5;
    if (!(rounded >= 1.0 && rounded < kTicksLimit)) throw err::OutOfRange;
    return static_cast<uint32_t>(rounded);
}

// Active words of one sequence for a pixel frequency in MHz, rounded half up; -6000 when the value gives none or more than the sequence holds, for then
// the repeat divisor (sequence / active) would be 0.
uint32_t activeWordsOf(const SimulatorTraits& t, double megahertz) {
    const double active = megahertz * kMegahertz * t.sequenceLength * t.tickSeconds / t.pixelsPerWord + 0.5;
    if (!(active >= 1.0 && active < static_cast<double>(t.sequenceLength) + 1.0)) throw err::OutOfRange;
    return static_cast<uint32_t>(active);
}

// Ticks of one line for a line rate, and per line for a frame rate.
uint32_t lineTicks(const SimulatorTraits& t, double lineRate) { return ticksOf(1.0 / (lineRate * t.tickSeconds)); }

uint32_t frameLineTicks(const SimulatorTraits& t, double frameRate, uint32_t height) {
    return ticksOf(1.0 / (frameRate * t.tickSeconds) / height);
}

void put32(void* out, uint32_t value) { std::memcpy(out, &value, 4); }
void putDouble(void* out, double value) { std::memcpy(out, &value, 8); }

void setIntegerMax(wrapper::ParameterInfoNode* node, uint32_t max) {
    if (!node) return;
    if (node->type == wrapper::NodeTypeInt32) node->uint32Limits.max = max;
    else if (node->type == wrapper::NodeTypeSignedInt32) node->int32Limits.max = static_cast<int32_t>(max);
}

void setDoubleMax(wrapper::ParameterInfoNode* node, double max) {
    if (!node || node->type != wrapper::NodeTypeDouble || !std::isfinite(max)) return;
    node->doubleLimits.max = std::max(max, kSmallestNormal);
}

void setNested(const ParameterAccess& a, int32_t id, double value) {
    SetValue nested;
    nested.real = value;
    a.applet.callSetter(id, a.process, nested, true);
}

}  // namespace

// ---------------------------------------------------------------------------------
// Geometry and rates

void writeSimulatorWidth(FgGwWrapperImpl& applet, int32_t process, uint32_t width, uint32_t lineGap, WriteBack& back) {
    const SimulatorTraits& t = traitsOf(applet);
    const uint64_t word = t.pixelsPerWord;
    const uint64_t w = (width + word - 1) / word * word;
    const uint64_t g = (lineGap + word - 1) / word * word;
    if (w + g > t.maxLineLength) throw err::OutOfRange;
    // The geometry in force comes back with the words.
    const uint32_t oldWidth = timingWidth(applet, process);
    const uint32_t oldGap = timingLineGap(applet, process);
    DesignMetadata& md = applet.metadata(process);
    back.add([&applet, process, oldWidth, oldGap] {
        applet.metadata(process).simulatorWidth = static_cast<int32_t>(oldWidth);
        applet.metadata(process).simulatorLineGap = static_cast<int32_t>(oldGap);
    });
    md.simulatorWidth = static_cast<int32_t>(w);
    md.simulatorLineGap = static_cast<int32_t>(g);
    write(back, applet, process, kImageWidth, static_cast<uint32_t>((w + g) / word));
    write(back, applet, process, kLineGapWords, static_cast<uint32_t>(w / word));
}

void writeSimulatorHeight(FgGwWrapperImpl& applet, int32_t process, uint32_t height, uint32_t frameGap,
                          WriteBack& back) {
    const SimulatorTraits& t = traitsOf(applet);
    if (static_cast<uint64_t>(height) + frameGap > t.maxFrameLength) throw err::OutOfRange;
    DesignMetadata& md = applet.metadata(process);
    const uint32_t oldHeight = static_cast<uint32_t>(md.simulatorHeight);
    const uint32_t oldGap = timingFrameGap(applet, process);
    back.add([&applet, process, oldHeight, oldGap] {
        applet.metadata(process).simulatorHeight = static_cast<int32_t>(oldHeight);
        applet.metadata(process).simulatorFrameGap = static_cast<int32_t>(oldGap);
    });
    md.simulatorHeight = static_cast<int32_t>(height);
    md.simulatorFrameGap = static_cast<int32_t>(frameGap);
    write(back, applet, process, kImageHeight, height + frameGap);
    write(back, applet, process, kFrameGapLines, height);
}

double computePixelFrequency(FgGwWrapperImpl& applet, int32_t process, int32_t flag) {
    const SimulatorTraits& t = traitsOf(applet);
    if (flag != 0) return t.maxPixelFrequency;
    const double active = read(applet, process, kActivePixels);
    return active * t.pixelsPerWord / t.sequenceLength / t.tickSeconds / kMegahertz;
}

double computeLineRate(FgGwWrapperImpl& applet, int32_t process, int64_t mode) {
    const SimulatorTraits& t = traitsOf(applet);
    switch (mode) {
    case ModePixelFrequency: {
        const uint32_t gap = selectMode(applet, process) == ModePixelFrequency ? timingLineGap(applet, process) : 0;
        return computePixelFrequency(applet, process, 0) * kMegahertz /
               (static_cast<double>(timingWidth(applet, process)) + gap);
    }
    case ModeLineRate:
        return 1.0 / (static_cast<double>(read(applet, process, kSequenceLength)) * t.tickSeconds);
    case ModeFrameRate:
        return t.pixelsPerWord / (static_cast<double>(timingWidth(applet, process)) * t.tickSeconds);
    default:
        throw err::InvalidPort;
    }
}

double computeFrameRate(FgGwWrapperImpl& applet, int32_t process, int64_t mode) {
    const SimulatorTraits& t = traitsOf(applet);
    const int64_t current = selectMode(applet, process);
    const double height = cachedU32(applet, process, Height);
    const double frameGap = current == ModeFrameRate ? 0.0 : timingFrameGap(applet, process);
    switch (mode) {
    case ModePixelFrequency: {
        const double lineGap = current == ModePixelFrequency ? timingLineGap(applet, process) : 0.0;
        return computePixelFrequency(applet, process, 0) * kMegahertz /
               ((timingWidth(applet, process) + lineGap) * (height + frameGap));
    }
    case ModeLineRate:
        return computeLineRate(applet, process, ModeLineRate) / (height + frameGap);
    case ModeFrameRate:
        return 1.0 / (static_cast<double>(read(applet, process, kSequenceLength)) * height * t.tickSeconds);
    default:
        throw err::InvalidPort;
    }
}

uint32_t simulatorWidthLimit(FgGwWrapperImpl& applet, int32_t process) {
    const SimulatorTraits& t = traitsOf(applet);
    const double rate = applet.metadata(process).simulatorPixelRateLimit;
    switch (selectMode(applet, process)) {
    case ModePixelFrequency:
        return minus(t.maxLineLength, timingLineGap(applet, process));
    case ModeLineRate:
        return lowered(t.maxLineLength, rate / computeLineRate(applet, process, ModeLineRate) - t.pixelsPerWord);
    case ModeFrameRate: {
        const double height = cachedU32(applet, process, Height);
        return lowered(t.maxLineLength,
                       rate / (height * computeFrameRate(applet, process, ModeFrameRate)) - t.pixelsPerWord);
    }
    default:
        return t.maxLineLength;
    }
}

uint32_t simulatorLineGapLimit(FgGwWrapperImpl& applet, int32_t process) {
    const SimulatorTraits& t = traitsOf(applet);
    const uint32_t width = timingWidth(applet, process);
    const uint32_t limit = minus(t.maxLineLength, width);
    switch (selectMode(applet, process)) {
    case ModeFrameRate:
        return 0;
    case ModeLineRate: {
        const double rate = applet.metadata(process).simulatorPixelRateLimit;
        return lowered(limit, rate / computeLineRate(applet, process, ModeLineRate) -
                                  static_cast<double>(width) - t.pixelsPerWord);
    }
    default:
        return limit;
    }
}

uint32_t simulatorHeightLimit(FgGwWrapperImpl& applet, int32_t process) {
    const SimulatorTraits& t = traitsOf(applet);
    if (selectMode(applet, process) != ModeFrameRate)
        return minus(t.maxFrameLength, timingFrameGap(applet, process));
    const double rate = applet.metadata(process).simulatorPixelRateLimit;
    const double line = static_cast<double>(timingWidth(applet, process)) + t.pixelsPerWord;
    return lowered(t.maxFrameLength, rate / (line * computeFrameRate(applet, process, ModeFrameRate)));
}

uint32_t simulatorFrameGapLimit(FgGwWrapperImpl& applet, int32_t process) {
    if (selectMode(applet, process) != ModePixelFrequency) return 0;
    return minus(traitsOf(applet).maxFrameLength, cachedU32(applet, process, Height));
}

// ---------------------------------------------------------------------------------
// Setters

void applySimulatorPattern(const ParameterAccess& a, const SetValue& v) {
    const bool alongX = v.integer == kHorizontal || v.integer == kDiagonal;
    const bool alongY = v.integer == kVertical || v.integer == kDiagonal;
    withWriteBack([&](WriteBack& back) {
        write(back, a.applet, a.process, kEnableX, alongX ? 1 : 0);
        write(back, a.applet, a.process, kYDivisor, alongY ? kRampDivisor : 1);
    });
}

void applySimulatorRoll(const ParameterAccess& a, const SetValue& v) {
    write(a.applet, a.process, kFrameDivisor, v.integer == kOn ? kRampDivisor : 1);
}

void applySimulatorTriggerMode(const ParameterAccess& a, const SetValue& v) {
    withWriteBack([&](WriteBack& back) {
        write(back, a.applet, a.process, kFreeRun, v.integer == kFreeRunMode ? 1 : 0);
        write(back, a.applet, a.process, kTriggerValveMode, v.integer == kTriggersLine ? 1 : 2);
    });
}

// The sizes and rates depend on each other and on the mode; while a configuration load
// has not settled them, each is held to the bounds of every mode.
void checkSimulatorWidth(const ParameterAccess& a, const SetValue& v) {
    const int64_t limit = a.settledRulesOnly ? traitsOf(a.applet).maxLineLength : simulatorWidthLimit(a.applet, a.process);
    if (v.integer < 1 || v.integer > limit) throw err::OutOfRange;
}

void applySimulatorWidth(const ParameterAccess& a, const SetValue& v) {
    const uint32_t gap = selectMode(a.applet, a.process) == ModePixelFrequency ? timingLineGap(a.applet, a.process) : 0;
    withWriteBack([&](WriteBack& back) {
        writeSimulatorWidth(a.applet, a.process, static_cast<uint32_t>(v.integer), gap, back);
    });
}

void checkSimulatorLineGap(const ParameterAccess& a, const SetValue& v) {
    const int64_t limit =
        a.settledRulesOnly ? traitsOf(a.applet).maxLineLength : simulatorLineGapLimit(a.applet, a.process);
    if (v.integer < 0 || v.integer > limit) throw err::OutOfRange;
}

// Only the pixel-frequency mode counts a line gap (the rate modes drop it, and report and
// save it as 0): in the other modes the gap is kept for that mode and the line has none.
void applySimulatorLineGap(const ParameterAccess& a, const SetValue& v) {
    const bool counted = selectMode(a.applet, a.process) == ModePixelFrequency;
    withWriteBack([&](WriteBack& back) {
        writeSimulatorWidth(a.applet, a.process, timingWidth(a.applet, a.process),
                            counted ? static_cast<uint32_t>(v.integer) : 0, back);
    });
}

void checkSimulatorHeight(const ParameterAccess& a, const SetValue& v) {
    const int64_t limit =
        a.settledRulesOnly ? traitsOf(a.applet).maxFrameLength : simulatorHeightLimit(a.applet, a.process);
    if (v.integer < 1 || v.integer > limit) throw err::OutOfRange;
}

void applySimulatorHeight(const ParameterAccess& a, const SetValue& v) {
    const bool frameRateMode = selectMode(a.applet, a.process) == ModeFrameRate;
    withWriteBack([&](WriteBack& back) {
        writeSimulatorHeight(a.applet, a.process, static_cast<uint32_t>(v.integer),
                             frameRateMode ? 0 : timingFrameGap(a.applet, a.process), back);
        // The frame period is counted per line: a new height needs a new line period.
        if (frameRateMode) setNested(a, FrameRate, a.applet.cachedDouble(a.process, FrameRate));
    });
}

void checkSimulatorFrameGap(const ParameterAccess& a, const SetValue& v) {
    const int64_t limit =
        a.settledRulesOnly ? traitsOf(a.applet).maxFrameLength : simulatorFrameGapLimit(a.applet, a.process);
    if (v.integer < 0 || v.integer > limit) throw err::OutOfRange;
}

void applySimulatorFrameGap(const ParameterAccess& a, const SetValue& v) {
    withWriteBack([&](WriteBack& back) {
        writeSimulatorHeight(a.applet, a.process, cachedU32(a.applet, a.process, Height),
                             static_cast<uint32_t>(v.integer), back);
    });
}

void checkSimulatorPixelFrequency(const ParameterAccess& a, const SetValue& v) {
    if (!(v.real >= a.binding.dmin && v.real <= a.binding.dmax)) throw err::OutOfRange;
    activeWordsOf(traitsOf(a.applet), v.real);
}

// A rate paces the simulator only in its own select mode. Set in another mode it is kept
// for when its mode is chosen, and the design goes on at the pace of the mode in force:
// written there, it would set a pace that mode's own rate cannot give (and a file cannot
// carry), a frame rate above that mode's bound, say.
bool pacesNow(const ParameterAccess& a, int64_t mode) { return selectMode(a.applet, a.process) == mode; }

void applySimulatorPixelFrequency(const ParameterAccess& a, const SetValue& v) {
    if (!pacesNow(a, ModePixelFrequency)) return;
    const SimulatorTraits& t = traitsOf(a.applet);
    const uint32_t active = activeWordsOf(t, v.real);
    FgGwWrapperImpl& applet = a.applet;
    const int32_t p = a.process;
    double frameRate = 0.0;
    withWriteBack([&](WriteBack& back) {
        write(back, applet, p, kActivePixels, active);
        write(back, applet, p, kRepeatDivisor, t.sequenceLength / active);
        write(back, applet, p, kSequenceLength, t.sequenceLength);
        frameRate = computeFrameRate(a.applet, a.process, selectMode(a.applet, a.process));
    });
    a.applet.metadata(a.process).simulatorFrameRate = frameRate;
}

void checkSimulatorLineRate(const ParameterAccess& a, const SetValue& v) {
    const SimulatorTraits& t = traitsOf(a.applet);
    if (a.settledRulesOnly) {
        if (!(v.real >= a.binding.dmin)) throw err::OutOfRange;
        lineTicks(t, v.real);
        return;
    }
    const double line = static_cast<double>(timingWidth(a.applet, a.process)) + t.pixelsPerWord;
    const double limit = a.applet.metadata(a.process).simulatorPixelRateLimit / line;
    if (!(v.real >= a.binding.dmin && v.real <= limit)) throw err::OutOfRange;
    lineTicks(t, v.real);
}

void applySimulatorLineRate(const ParameterAccess& a, const SetValue& v) {
    if (!pacesNow(a, ModeLineRate)) return;
    const SimulatorTraits& t = traitsOf(a.applet);
    FgGwWrapperImpl& applet = a.applet;
    const int32_t p = a.process;
    double frameRate = 0.0;
    withWriteBack([&](WriteBack& back) {
        write(back, applet, p, kSequenceLength, lineTicks(t, v.real));
        write(back, applet, p, kActivePixels, 1);
        // The line period already holds the whole line: no separate gap.
        writeSimulatorWidth(a.applet, a.process, timingWidth(a.applet, a.process), 0, back);
        frameRate = computeFrameRate(a.applet, a.process, selectMode(a.applet, a.process));
    });
    a.applet.metadata(a.process).simulatorFrameRate = frameRate;
}

void checkSimulatorFrameRate(const ParameterAccess& a, const SetValue& v) {
    const SimulatorTraits& t = traitsOf(a.applet);
    // A frame rate reported in pixel-frequency mode may lie below the setter's minimum
    // (a large frame at a low pixel clock): a saved one only has to be a rate.
    if (a.settledRulesOnly) {
        if (!(v.real > 0.0) || !std::isfinite(v.real)) throw err::OutOfRange;
        return;
    }
    const uint32_t height = cachedU32(a.applet, a.process, Height);
    const double line = static_cast<double>(timingWidth(a.applet, a.process)) + t.pixelsPerWord;
    const double limit = a.applet.metadata(a.process).simulatorPixelRateLimit / (line * height);
    if (!(v.real >= a.binding.dmin && v.real <= limit)) throw err::OutOfRange;
    frameLineTicks(t, v.real, height);
}

void applySimulatorFrameRate(const ParameterAccess& a, const SetValue& v) {
    // The switch to frame-rate mode takes the frame rate kept here.
    if (!pacesNow(a, ModeFrameRate)) {
        a.applet.metadata(a.process).simulatorFrameRate = v.real;
        return;
    }
    const SimulatorTraits& t = traitsOf(a.applet);
    const uint32_t height = cachedU32(a.applet, a.process, Height);
    FgGwWrapperImpl& applet = a.applet;
    const int32_t p = a.process;
    double frameRate = 0.0;
    withWriteBack([&](WriteBack& back) {
        write(back, applet, p, kSequenceLength, frameLineTicks(t, v.real, height));
        write(back, applet, p, kActivePixels, 1);
        // The frame period holds lines and gaps alike: no separate gaps.
        writeSimulatorWidth(a.applet, a.process, timingWidth(a.applet, a.process), 0, back);
        writeSimulatorHeight(a.applet, a.process, height, 0, back);
        frameRate = computeFrameRate(a.applet, a.process, ModeFrameRate);
    });
    a.applet.metadata(a.process).simulatorFrameRate = frameRate;
}

void applySimulatorSelectMode(const ParameterAccess& a, const SetValue& v) {
    // Access of the pixel frequency, line rate, frame rate, line gap and frame gap nodes.
    static constexpr int32_t kNodes[] = {PixelFrequency, LineRate, FrameRate, LineGap, FrameGap};
    static constexpr uint32_t kAccess[3][5] = {{7, 1, 1, 7, 7}, {1, 7, 1, 1, 7}, {1, 1, 7, 1, 1}};
    const int64_t mode = v.integer;
    if (mode < ModePixelFrequency || mode > ModeFrameRate) throw err::OutOfRange;
    FgGwWrapperImpl& applet = a.applet;
    const int32_t p = a.process;
    for (size_t i = 0; i < std::size(kNodes); ++i)
        if (wrapper::ParameterInfoNode* node = applet.node(p, kNodes[i]))
            node->access = kAccess[static_cast<size_t>(mode)][i];
    // A configuration load brings the file's width and frame rate, those in effect when it
    // was saved, into effect; otherwise the simulator keeps its own.
    const bool fromFile = applet.loadingConfiguration();
    withWriteBack([&](WriteBack& back) {
        write(back, applet, p, kPixelClockMode, mode == ModePixelFrequency ? 0 : 1);
        writeSimulatorWidth(applet, p, fromFile ? cachedU32(applet, p, Width) : timingWidth(applet, p),
                            cachedU32(applet, p, LineGap), back);
        writeSimulatorHeight(applet, p, cachedU32(applet, p, Height), cachedU32(applet, p, FrameGap), back);
        const DesignMetadata& md = applet.metadata(p);
        switch (mode) {
        case ModePixelFrequency:
            setNested(a, PixelFrequency, applet.cachedDouble(p, PixelFrequency));
            break;
        case ModeLineRate: {
            const double line = static_cast<double>(timingWidth(applet, p)) + traitsOf(applet).pixelsPerWord;
            setNested(a, LineRate, std::min(applet.cachedDouble(p, LineRate), md.simulatorPixelRateLimit / line));
            break;
        }
        default:
            if (fromFile) {
                // The saved rate is the one the whole ticks per line give, and a width rounded up
                // to whole words narrows the bound: it may lie a hair outside the setter's bounds,
                // which the same ticks meet.
                const double line = static_cast<double>(timingWidth(applet, p)) + traitsOf(applet).pixelsPerWord;
                const double limit = md.simulatorPixelRateLimit / (line * cachedU32(applet, p, Height));
                const ParameterBinding* rate = applet.bindingOf(FrameRate);
                const double lowest = rate ? rate->dmin : 0.0;
                setNested(a, FrameRate, std::max(lowest, std::min(applet.cachedDouble(p, FrameRate), limit)));
            } else {
                // The frame rate reached in the previous mode carries over.
                setNested(a, FrameRate, md.simulatorFrameRate);
            }
            break;
        }
    });
}

// ---------------------------------------------------------------------------------
// Getters

void getSimulatorWidth(const ParameterAccess& a, void* out, bool) { put32(out, timingWidth(a.applet, a.process)); }

void getSimulatorLineGap(const ParameterAccess& a, void* out, bool) {
    const bool counted = selectMode(a.applet, a.process) == ModePixelFrequency;
    put32(out, counted ? timingLineGap(a.applet, a.process) : 0);
}

void getSimulatorFrameGap(const ParameterAccess& a, void* out, bool) {
    const bool counted = selectMode(a.applet, a.process) != ModeFrameRate;
    put32(out, counted ? timingFrameGap(a.applet, a.process) : 0);
}

void getSimulatorPixelFrequency(const ParameterAccess& a, void* out, bool) {
    const bool fixed = selectMode(a.applet, a.process) != ModePixelFrequency;
    putDouble(out, computePixelFrequency(a.applet, a.process, fixed ? 1 : 0));
}

void getSimulatorLineRate(const ParameterAccess& a, void* out, bool) {
    putDouble(out, computeLineRate(a.applet, a.process, selectMode(a.applet, a.process)));
}

void getSimulatorFrameRate(const ParameterAccess& a, void* out, bool) {
    putDouble(out, computeFrameRate(a.applet, a.process, selectMode(a.applet, a.process)));
}

// The split of a sequence into active and passive ticks exists only in pixel-frequency
// mode; the rate modes report 0 for both.
void getSimulatorActive(const ParameterAccess& a, void* out, bool) {
    if (selectMode(a.applet, a.process) != ModePixelFrequency) {
        put32(out, 0);
        return;
    }
    put32(out, read(a.applet, a.process, kActivePixels));
}

void getSimulatorPassive(const ParameterAccess& a, void* out, bool) {
    if (selectMode(a.applet, a.process) != ModePixelFrequency) {
        put32(out, 0);
        return;
    }
    const int64_t passive = static_cast<int64_t>(traitsOf(a.applet).sequenceLength) -
                            read(a.applet, a.process, kActivePixels);
    put32(out, static_cast<uint32_t>(static_cast<int32_t>(passive)));
}

// ---------------------------------------------------------------------------------
// Limit updaters

void updateLimits_FG_CAMERASIMULATOR_WIDTH(FgGwWrapperImpl& applet, int32_t process) {
    setIntegerMax(applet.node(process, Width), simulatorWidthLimit(applet, process));
}

void updateLimits_FG_CAMERASIMULATOR_LINE_GAP(FgGwWrapperImpl& applet, int32_t process) {
    setIntegerMax(applet.node(process, LineGap), simulatorLineGapLimit(applet, process));
}

void updateLimits_FG_CAMERASIMULATOR_HEIGHT(FgGwWrapperImpl& applet, int32_t process) {
    setIntegerMax(applet.node(process, Height), simulatorHeightLimit(applet, process));
}

void updateLimits_FG_CAMERASIMULATOR_FRAME_GAP(FgGwWrapperImpl& applet, int32_t process) {
    setIntegerMax(applet.node(process, FrameGap), simulatorFrameGapLimit(applet, process));
}

void updateLimits_FG_CAMERASIMULATOR_LINERATE(FgGwWrapperImpl& applet, int32_t process) {
    const double line = static_cast<double>(timingWidth(applet, process)) + traitsOf(applet).pixelsPerWord;
    setDoubleMax(applet.node(process, LineRate), applet.metadata(process).simulatorPixelRateLimit / line);
}

void updateLimits_FG_CAMERASIMULATOR_FRAMERATE(FgGwWrapperImpl& applet, int32_t process) {
    // Pixels per frame can pass 2^32: the product is taken in doubles.
    const double line = static_cast<double>(timingWidth(applet, process)) + traitsOf(applet).pixelsPerWord;
    const double height = cachedU32(applet, process, Height);
    setDoubleMax(applet.node(process, FrameRate), applet.metadata(process).simulatorPixelRateLimit / (line * height));
}

}  // namespace korv::applet
