#pragma once
// Board status, applet identity and the process-wide acquisition settings: the image
// time-out forwarded to the host, the trigger-packet mode, the image selector, the
// system monitor and the power-over-CoaXPress channels.
#include <cstddef>
#include <cstdint>

#include "AppletDefinition.h"

namespace korv::applet {

struct BoardTraits {
    // The process under whose names the design keeps its one board status and applet
    // properties; every process reads them there.
    int32_t boardStatusProcess = 0;
    // Power-over-CoaXPress channels (one per CoaXPress port) and the DMA index their
    // reads use, whichever process asks.
    uint32_t channelCount = 2;
    uint32_t channelDma = 0;
    // The design reports channel currents in thousandths of the SDK unit.
    double channelCurrentDivisor = 1000.0;
    // The fill-level parameter whose getter the camera status builds on.
    int32_t fillLevelParameter = 110086;
    // FG_ALTERNATIVE_BOARD_DETECTION reports the design's flag inverted (0 -> on) or as it is.
    bool alternativeBoardDetectionInverted = true;
};

// A channel value of 8 bytes travels in this element record: the value, the index,
// then padding to 16 bytes (the 32-bit channels use FieldParameterElement).
struct FieldParameterElement64 {
    double value;
    uint32_t index;
    uint32_t padding;
};
static_assert(sizeof(FieldParameterElement64) == 16);
static_assert(offsetof(FieldParameterElement64, value) == 0);
static_assert(offsetof(FieldParameterElement64, index) == 8);

// FG_TIMEOUT: the cached value goes to the host as its own parameter 600 (type code 2,
// the process as DMA index).
void applyTimeout(const ParameterAccess&, const SetValue&);
// FG_IMG_SELECT_PERIOD / FG_IMG_SELECT: the phase stays below the period, then the
// value goes to `design`.
void applyImageSelectPeriod(const ParameterAccess&, const SetValue&);
void applyImageSelectPhase(const ParameterAccess&, const SetValue&);

// Identity.
void getAppletText(const ParameterAccess&, void* out, bool range);  // design text `design` (board names)
void getDesignFileName(const ParameterAccess&, void* out, bool range);
// Status.
void getDmaStatus(const ParameterAccess&, void* out, bool range);
void getCamStatusExtended(const ParameterAccess&, void* out, bool range);  // `design`: the overflow flag
void getCamStatus(const ParameterAccess&, void* out, bool range);
// System monitor: `design` read under the board's names, type code from the row's form.
void getBoardValue(const ParameterAccess&, void* out, bool range);
void getAlternativeBoardDetection(const ParameterAccess&, void* out, bool range);
// Channels: `design` is the name before the port number.
void getChannelCurrent(const ParameterAccess&, void* out, bool range);
void getChannelVoltage(const ParameterAccess&, void* out, bool range);
void getChannelState(const ParameterAccess&, void* out, bool range);

}  // namespace korv::applet
