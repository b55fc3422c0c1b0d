/*
 * Answers the board-level status rows and checks a few board settings before they are written.
 * Settings are the timeout and the image-select period and phase; the readings are texts, DMA
 * status, camera status, plain board values, a board-detection flag and per-port channel values.
 * Most reads look up the row's design name under the board-status process named in the
 * definition's board traits, and fall back to default traits when the definition has none. Rows
 * served by the host first check that the host function exists, and they raise any nonzero host
 * result as the error code.
 */
#include "BoardStatus.h"

#include <cstring>
#include <string>

#include "ErrorCodes.h"
#include "FgGwWrapperImpl.h"
#include "FieldParameter.h"
#include "ValueTypes.h"

namespace korv::applet {

namespace {

// Parameter ids: the first two are passed to the host, and the image-select pair is read from the
// cache of the same process.
constexpr int32_t kTimeout = 600;
constexpr int32_t kDmaStatus = 24092;
constexpr int32_t kImageSelectPeriod = 25110;
constexpr int32_t kImageSelectPhase = 25111;
// Texts copied into a caller's buffer end within this many bytes.
constexpr size_t kTextSize = 256;

// A static default stands in when the definition has no board traits, so every caller gets a
// reference.
const BoardTraits& traits(const ParameterAccess& a) {
    static const BoardTraits fallback{};
    const BoardTraits* t = a.applet.getDefinition().board;
    return t ? *t : fallback;
}

// The row's design parameter under the board's names (and a port number after it).
DesignParameter boardParameter(const ParameterAccess& a, int32_t port = -1) {
    return a.applet.processParameter(traits(a).boardStatusProcess, a.binding.design, port);
}

void copyText(const std::string& text, void* out) {
    // Truncates to 255 bytes so the terminator fits in the 256-byte buffer; a 300-byte text keeps
    // its first 255 bytes.
    const size_t length = text.size() < kTextSize ? text.size() : kTextSize - 1;
    std::memcpy(out, text.data(), length);
    static_cast<char*>(out)[length] = '\0';
}

// Int64 rows are read as unsigned 64-bit, and every form other than double and Int64 is read as
// unsigned 32-bit.
int32_t typeCodeOf(ValueForm form) {
    switch (form) {
    case ValueForm::Double: return TypeDouble;
    case ValueForm::Int64: return TypeUInt64;
    default: return TypeUInt32;
    }
}

// The fill level comes from the configured getter, and overflow comes from this process's design
// word with the process as DMA index. The fill is sorted into four classes by quarters and packed
// with overflow from bit 5 up, with bit 0 always set. For example, fill 60 with overflow 1 gives
// class 2, so (4|1)<<5|1 = 161.
uint32_t camStatusExtended(const ParameterAccess& a) {
    uint32_t fill = 0;
    a.applet.callGetter(traits(a).fillLevelParameter, a.process, &fill);
    const uint32_t overflow =
        a.applet.designGetU32(a.applet.processParameter(a.process, a.binding.design), static_cast<uint32_t>(a.process));
    const uint32_t bufferClass = fill < 25 ? 0 : fill < 50 ? 1 : fill < 75 ? 2 : 3;
    return (((bufferClass * 2) | overflow) << 5) | 1u;
}

// One channel of one port. Every failure of the read, the name's look-up included,
// is "not available".
template <typename T>
T readChannel(const ParameterAccess& a, uint32_t port, int32_t type) {
    T value{};
    try {
        a.applet.designGet(boardParameter(a, static_cast<int32_t>(port)), &value, traits(a).channelDma, type);
    } catch (int32_t) {
        throw err::NotAvailable;
    }
    return value;
}

enum class Channel { Current, Voltage, State };

// Element and range form of the channel fields. The record's element width must be the
// channel's: 8 bytes for current and voltage, 4 for the state; a range of another value
// type, an index outside the ports or a run that does not fit is refused before any read.
void getChannel(const ParameterAccess& a, void* out, bool range, Channel channel) {
    // The element form reads the port index at the index field's offset in the 64- or 32-bit
    // element record, then writes the value over the record's first bytes. The range form checks
    // the value type and then the run, without overflow: with four ports, first 2 and count 3 is
    // refused because 2 > 4 - 3.
    const BoardTraits& t = traits(a);
    const bool wide = channel != Channel::State;
    auto read = [&](uint32_t port, unsigned char* cell) {
        if (wide) {
            double value = readChannel<double>(a, port, TypeDouble);
            // Current is divided by the traits' divisor before it is stored.
            if (channel == Channel::Current) value /= t.channelCurrentDivisor;
            std::memcpy(cell, &value, 8);
        } else {
            const uint32_t value = readChannel<uint32_t>(a, port, TypeUInt32);
            std::memcpy(cell, &value, 4);
        }
    };
    if (!out) throw err::InvalidParameter;
    if (!range) {
        unsigned char* record = static_cast<unsigned char*>(out);
        uint32_t index = 0;
        std::memcpy(&index, record + (wide ? offsetof(FieldParameterElement64, index)
                                           : offsetof(wrapper::FieldParameterElement, index)),
                    4);
        if (index >= t.channelCount) throw err::InvalidParameter;
        read(index, record);
        return;
    }
    wrapper::FieldParameterRange r;
    std::memcpy(&r, out, sizeof r);
    const bool typeFits = wide ? (r.valueType == TypeInt64 || r.valueType == TypeUInt64 || r.valueType == TypeDouble)
                               : (r.valueType == TypeInt32 || r.valueType == TypeUInt32);
    if (!typeFits) throw err::InvalidParameter;
    if (r.firstIndex >= t.channelCount || r.count > t.channelCount || r.firstIndex > t.channelCount - r.count)
        throw err::InvalidParameter;
    // A zero count needs no value buffer and reads nothing.
    if (r.count > 0 && !r.values) throw err::InvalidParameter;
    unsigned char* values = static_cast<unsigned char*>(r.values);
    const size_t width = wide ? 8 : 4;
    for (uint32_t k = 0; k < r.count; ++k) read(r.firstIndex + k, values + k * width);
}

}  // namespace

// Refused when the host lacks the typed setter; a nonzero host result is raised as the error code.
void applyTimeout(const ParameterAccess& a, const SetValue& v) {
    FgGwWrapperImpl& applet = a.applet;
    if (!applet.hostReady(wrapper::HostFunctionTable::Fg_setParameterWithType))
        throw err::HostFunctionMissing;
    const uint32_t value = static_cast<uint32_t>(v.integer);
    if (const int32_t code = applet.hostWrite(kTimeout, &value, static_cast<uint32_t>(a.process), TypeUInt32))
        throw code;
}

// Each of period and phase is checked against the other's cached value, truncated to 32 bits,
// before the design write. With phase 3, a period of 3 is refused and 4 is accepted.
void applyImageSelectPeriod(const ParameterAccess& a, const SetValue& v) {
    const uint64_t phase = static_cast<uint32_t>(a.applet.cachedInteger(a.process, kImageSelectPhase));
    if (phase >= static_cast<uint64_t>(v.integer)) throw err::OutOfRange;
    applyDesignValue(a, v);
}

// The mirror of the period check: the new phase must stay below the cached period.
void applyImageSelectPhase(const ParameterAccess& a, const SetValue& v) {
    const uint64_t period = static_cast<uint32_t>(a.applet.cachedInteger(a.process, kImageSelectPeriod));
    if (static_cast<uint64_t>(v.integer) >= period) throw err::OutOfRange;
    applyDesignValue(a, v);
}

void getAppletText(const ParameterAccess& a, void* out, bool) {
    copyText(a.applet.designGetText(boardParameter(a), static_cast<uint32_t>(a.process), kTextSize), out);
}

void getDesignFileName(const ParameterAccess& a, void* out, bool) {
    const char* name = a.applet.getDefinition().identity.designFileName;
    // A definition without a file name answers the empty text.
    copyText(name ? name : "", out);
}

void getDmaStatus(const ParameterAccess& a, void* out, bool) {
    FgGwWrapperImpl& applet = a.applet;
    if (!applet.hostReady(wrapper::HostFunctionTable::Fg_getParameterWithType))
        throw err::HostFunctionMissing;
    uint32_t status = 0;
    if (const int32_t code =
            applet.hostGetParameterWithType(kDmaStatus, &status, static_cast<uint32_t>(a.process), TypeUInt32))
        throw code;
    std::memcpy(out, &status, 4);
}

void getCamStatusExtended(const ParameterAccess& a, void* out, bool) {
    const uint32_t status = camStatusExtended(a);
    std::memcpy(out, &status, 4);
}

// Takes only bit 0 of the extended status, which camStatusExtended always sets, so this answers 1
// whenever that read succeeds.
void getCamStatus(const ParameterAccess& a, void* out, bool) {
    const uint32_t status = camStatusExtended(a) & 1u;
    std::memcpy(out, &status, 4);
}

void getBoardValue(const ParameterAccess& a, void* out, bool) {
    // An 8-byte aligned cell holds any of the three forms, and only the type's width is copied to
    // the caller.
    alignas(8) unsigned char cell[8] = {};
    const int32_t type = typeCodeOf(a.row.form);
    a.applet.designGet(boardParameter(a), cell, static_cast<uint32_t>(a.process), type);
    std::memcpy(out, cell, static_cast<size_t>(valueWidth(type)));
}

void getAlternativeBoardDetection(const ParameterAccess& a, void* out, bool) {
    // A failed read leaves the caller's value alone; a value that is no flag answers 0.
    const uint32_t design = a.applet.designGetU32(boardParameter(a), static_cast<uint32_t>(a.process));
    // A design value above 1 answers 0, marks the failure as answered and still raises
    // NotAvailable.
    if (design > 1) {
        const int32_t none = 0;
        std::memcpy(out, &none, 4);
        a.failureAnswered = true;
        throw err::NotAvailable;
    }
    const bool inverted = traits(a).alternativeBoardDetectionInverted;
    // Not inverted, design 1 answers 1 and design 0 answers 0; inverted swaps the two.
    const int32_t value = (design == 0) == inverted ? 1 : 0;
    std::memcpy(out, &value, 4);
}

void getChannelCurrent(const ParameterAccess& a, void* out, bool range) { getChannel(a, out, range, Channel::Current); }
void getChannelVoltage(const ParameterAccess& a, void* out, bool range) { getChannel(a, out, range, Channel::Voltage); }
void getChannelState(const ParameterAccess& a, void* out, bool range) { getChannel(a, out, range, Channel::State); }

}  // namespace korv::applet
