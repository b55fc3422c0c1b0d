// The ExSync generator of a process: line-trigger mode, period, exposure, the second
// ExSync's delay, the line-trigger input and the shaft encoder.
#include <algorithm>
#include <cfloat>
#include <iterator>

#include "LineTriggerContext.h"

namespace korv::applet {

using namespace linescan;

namespace {

// Longest ExSync pulse the generator makes.
constexpr double kExposureLimit = 1048.568;
// The board's input debouncer counts 24 ns periods: 125 / 3 per microsecond. Multiplied
// first and divided after, so that exact half periods (0.036 us) round up; a factor of
// 125 / 3 taken as one double comes out one period short there.
double prescalerTicks(double microseconds) { return microseconds * 125.0 / 3.0 + 0.5; }

struct LineTriggerModeRow {
    int32_t mode;
    uint32_t design;
    uint32_t inputAccess;  // of the line-trigger input and the shaft encoder switch
};

constexpr LineTriggerModeRow kLineTriggerModes[] = {
    {1, 0, 1},  // GRABBER_CONTROLLED
    {2, 1, 7},  // ASYNC_TRIGGER
    {6, 2, 1},  // GRABBER_CONTROLLED_GATED
    {5, 3, 7},  // ASYNC_GATED
};

constexpr int32_t kLineInputNodes[] = {LineTriggerInSource, LineTriggerInPolarity, LineTriggerDebouncing,
                                       LineDownscale,       LineDownscaleInit,     ShaftEncoderOn};
constexpr int32_t kEncoderNodes[] = {ShaftEncoderMode, ShaftEncoderInSource, ShaftEncoderLeading, CompensationEnable,
                                     CompensationCount};

bool grabberControlled(int64_t mode) { return mode == 1 || mode == 6; }

// The inputs a source parameter routes: the design's kind of input and its pin select.
struct InputRoute {
    const char* kind;
    const char* select;
    uint32_t kindValue;
};

constexpr InputRoute kInputRoutes[] = {
    {"Trigger_Trigger_LineTrgInSourceA", "Trigger_InputSignal_LineTrgInSourceA_Input_Select", 0},
    {"Trigger_Trigger_LineTrgInSourceB", "Trigger_InputSignal_LineTrgInSourceB_Input_Select", 1},
    {"Trigger_Trigger_ImgTrgInSource", "Trigger_InputSignal_ImgTrgInSource_Input_Select", 2},
};
// The image trigger listens to software instead of a pin.
constexpr uint32_t kSoftwareKind = 4;

// Kind and pin select of an input value: the pin is its position in the parameter's list.
std::pair<uint32_t, uint32_t> inputSelect(const ParameterAccess& a, const InputRoute& route, int64_t value) {
    if (value == SoftwareInput) return {kSoftwareKind, 0};
    const EntryList* list = a.applet.entriesOf(a.binding, a.process);
    if (!list) throw err::InvalidParameter;
    for (size_t i = 0; i < list->entries.size(); ++i)
        if (list->entries[i].value == value) return {route.kindValue, static_cast<uint32_t>(i)};
    throw err::OutOfRange;
}

void setDoubleMaximum(FgGwWrapperImpl& applet, int32_t process, int32_t id, double maximum) {
    wrapper::ParameterInfoNode* node = applet.node(process, id);
    if (node && node->type == wrapper::NodeTypeDouble) node->doubleLimits.max = maximum;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Inputs

void applyTriggerInputSource(const ParameterAccess& a, const SetValue& v) {
    const int64_t r = a.binding.constant;
    if (r < 0 || r >= static_cast<int64_t>(std::size(kInputRoutes))) throw err::InvalidParameter;
    const InputRoute& route = kInputRoutes[r];
    FgGwWrapperImpl& applet = a.applet;
    const auto [kind, select] = inputSelect(a, route, v.integer);
    const DesignParameter kindParameter = processDesign(applet, a.process, route.kind);
    writeU32(applet, a.process, kindParameter, kind);
    try {
        writeU32(applet, a.process, processDesign(applet, a.process, route.select), select);
    } catch (...) {
        // Kind and pin change together.
        undoQuietly([&] { writeU32(applet, a.process, kindParameter, inputSelect(a, route, a.previous->integer).first); });
        throw;
    }
}

// ---------------------------------------------------------------------------------
// Mode, period, exposure, delay

void applyLineTriggerMode(const ParameterAccess& a, const SetValue& v) {
    const LineTriggerModeRow* row = nullptr;
    for (const LineTriggerModeRow& r : kLineTriggerModes)
        if (r.mode == v.integer) row = &r;
    if (!row) throw err::OutOfRange;
    FgGwWrapperImpl& applet = a.applet;
    writeU32(applet, a.process, processDesign(applet, a.process, "Trigger_Trigger_LineTriggerMode"), row->design);
    // The external input is only written where the generator listens to it; the
    // encoder's own parameters follow while it is on.
    for (int32_t id : kLineInputNodes) setNodeAccess(applet, a.process, id, row->inputAccess);
    if (cachedInt(applet, a.process, ShaftEncoderOn) == 1)
        for (int32_t id : kEncoderNodes) setNodeAccess(applet, a.process, id, row->inputAccess);
}

double lineExposureMax(FgGwWrapperImpl& applet, int32_t process) {
    if (!grabberControlled(cachedInt(applet, process, LineTriggerMode))) return kExposureLimit;
    return std::min(kExposureLimit, applet.cachedDouble(process, LinePeriod));
}

void checkLineExposure(const ParameterAccess& a, const SetValue& v) {
    if (!(v.real >= a.binding.dmin && v.real <= lineExposureMax(a.applet, a.process))) throw err::OutOfRange;
}

void checkLineTriggerDelay(const ParameterAccess& a, const SetValue& v) {
    if (!(v.real >= a.binding.dmin && v.real <= a.applet.cachedDouble(a.process, LinePeriod))) throw err::OutOfRange;
}

void applyLineTriggerDebouncing(const ParameterAccess& a, const SetValue& v) {
    FgGwWrapperImpl& applet = a.applet;
    // Within the row's range the prescaler fits its register.
    const double ticks = prescalerTicks(v.real);
    if (!(ticks >= 0.0 && ticks < 4294967296.0)) throw err::OutOfRange;
    const DesignParameter time = processDesign(applet, a.process, "Trigger_Trigger_LineTrgDebouncingTime");
    writeDouble(applet, a.process, time, v.real);
    try {
        writeU32(applet, a.process, blockDesign(applet, a.process, "Inputs_Debounce8_Prescale_Period"),
                 static_cast<uint32_t>(ticks));
    } catch (...) {
        undoQuietly([&] { writeDouble(applet, a.process, time, a.previous->real); });
        throw;
    }
}

void updateLimits_FG_LINEEXPOSURE(FgGwWrapperImpl& applet, int32_t process) {
    try {
        double maximum = lineExposureMax(applet, process);
        if (grabberControlled(cachedInt(applet, process, LineTriggerMode))) maximum = std::max(maximum, DBL_MIN);
        setDoubleMaximum(applet, process, LineExposure, maximum);
    } catch (int32_t) {
    }
}

void updateLimits_FG_LINETRIGGERDELAY(FgGwWrapperImpl& applet, int32_t process) {
    try {
        setDoubleMaximum(applet, process, LineTriggerDelay, std::max(applet.cachedDouble(process, LinePeriod), DBL_MIN));
    } catch (int32_t) {
    }
}

// ---------------------------------------------------------------------------------
// Shaft encoder

void applyShaftEncoderOn(const ParameterAccess& a, const SetValue& v) {
    FgGwWrapperImpl& applet = a.applet;
    const bool on = v.integer == 1;
    const uint32_t mode = on ? static_cast<uint32_t>(cachedInt(applet, a.process, ShaftEncoderMode)) : 0u;
    writeU32(applet, a.process, processDesign(applet, a.process, "Trigger_Trigger_EncoderABMode"), mode);
    // Switched on, the encoder's parameters take the access the line-trigger mode gave
    // the switch; switched off, they are read only.
    uint32_t access = 1;
    if (on)
        if (const wrapper::ParameterInfoNode* node = applet.node(a.process, ShaftEncoderOn)) access = node->access;
    for (int32_t id : kEncoderNodes) setNodeAccess(applet, a.process, id, access);
}

void applyShaftEncoderMode(const ParameterAccess& a, const SetValue& v) {
    // While the encoder is off the mode waits in the cache.
    if (cachedInt(a.applet, a.process, ShaftEncoderOn) == 0) return;
    writeU32(a.applet, a.process, processDesign(a.applet, a.process, "Trigger_Trigger_EncoderABMode"),
             static_cast<uint32_t>(v.integer));
}

}  // namespace korv::applet
