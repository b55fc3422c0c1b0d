#pragma once
// The area trigger system: per camera a trigger input stage, a trigger generator with
// its queue, four pulse-form generators and the output multiplexers of the design's
// trigger block, driven by the trigger mode and state of the camera's process.
// Camera n belongs to process n; the trigger block's design names are
// "Device1_Process<triggerProcess>_Trigger_..." (AppletDefinition::triggerProcess).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "AppletDefinition.h"
#include "FgGwWrapperImpl.h"

namespace korv::applet {

enum class AreaTriggerMode : int32_t {
    ATM_GENERATOR = 1,
    ATM_EXTERNAL = 2,
    ATM_SYNCHRONIZED = 3,
    ATM_SOFTWARE = 4,
};

enum class TriggerState : int32_t {
    TS_ACTIVE = 0,
    TS_ASYNC_STOP = 1,
    TS_SYNC_STOP = 2,
};

// SDK parameter ids of one pulse-form generator.
struct PulseFormGeneratorIds {
    int32_t downscale = 0;
    int32_t phase = 0;
    int32_t delay = 0;
    int32_t width = 0;
};

inline constexpr size_t kMaxPulseFormGenerators = 4;

// A run of output-source codes that the output multiplexers take: the select value of
// the run's first code, whether the select value counts from the generators of the
// process's own camera, and whether the source reaches the output inverted.
struct OutputSourceRange {
    int32_t first;
    int32_t last;
    int32_t select;
    bool ownCamera;
    int32_t inverted;
};

// The sources of the two-camera trigger block: every generator of either camera.
inline constexpr OutputSourceRange kDualCameraOutputSources[] = {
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

// The sources of a one-camera trigger block: no second camera's generators.
inline constexpr OutputSourceRange kSingleCameraOutputSources[] = {
    {0, 3, 0, true, 0},      // PULSEGEN0..3
    {6, 9, 0, true, 1},      // NOT_PULSEGEN0..3
    {50, 53, 0, false, 0},   // CAM_A_PULSEGEN0..3
    {60, 63, 0, false, 1},   // CAM_A_NOT_PULSEGEN0..3
    {4, 4, 20, false, 0},    // GND
    {5, 5, 20, false, 1},    // VCC
    {10, 17, 8, false, 0},   // BYPASS_GPI_0..7
    {20, 27, 8, false, 1},   // NOT_BYPASS_GPI_0..7
    {30, 33, 16, false, 0},  // BYPASS_FRONT_GPI_0..3
    {40, 43, 16, false, 1},  // NOT_BYPASS_FRONT_GPI_0..3
};

// The SDK parameters the trigger routines read besides their own (ids are the applet's).
struct TriggerParameterIds {
    int32_t areaTriggerMode = 0;
    int32_t triggerState = 0;
    int32_t framesPerSecond = 0;
    int32_t triggerQueueMode = 0;
    int32_t multiplyPulses = 0;
    int32_t sendSoftwareTrigger = 0;
    int32_t triggerInDownscale = 0;
    int32_t triggerInDownscalePhase = 0;
    std::array<PulseFormGeneratorIds, kMaxPulseFormGenerators> pulseFormGenerators{};
};

struct TriggerTraits {
    // Cameras with a trigger of their own; camera n is served by process n.
    int32_t cameraCount = 1;
    // Design accesses carry the process number as DMA index (dual-camera designs) or 0.
    bool dmaIsProcess = false;
    // The camera whose trigger can follow the other as the design's slave, or -1.
    int32_t synchronizedCamera = -1;
    int32_t pulseFormGeneratorCount = 4;
    // Generator period, pulse delays and widths and measured input periods count these.
    uint32_t tickNs = 8;
    uint32_t debounceTickNs = 24;
    // The generator lengthens the period it is given by this many ticks.
    uint32_t periodTickOffset = 9;
    // Minimum period written when the queue is switched off outside generator mode.
    uint32_t queueOffMinimumPeriod = 10;
    // Pulses the queue holds: queue-full value, largest burst, fill level of a full queue.
    uint32_t queueSize = 2040;
    // Pause requested after every software-trigger pulse.
    int32_t softwareTriggerPauseNs = 80;
    // Bits of the monitoring status word per camera: period limit, queue full, missing frame.
    uint32_t statusBitsPerCamera = 3;
    // Largest tick count a delay or width register holds.
    uint64_t tickRegisterMax = UINT32_MAX;
    TriggerParameterIds ids{};
    // Parameters whose access the trigger mode decides, in the order they are set.
    std::span<const int32_t> accessProfile{};
    // The codes the output multiplexers take; a code outside them is refused (-6000).
    std::span<const OutputSourceRange> outputSources = kDualCameraOutputSources;
};

// ---------------------------------------------------------------------------------
// Modes and states (FG_AREATRIGGERMODE, FG_TRIGGERSTATE)

// Runs the transition from the pair in force (the replaced value with the other one as
// cached) to the cached pair, then sets the access profile of the new mode. A failed
// transition writes every word it changed back to what it held (in reverse order, each
// one tried) and raises the first code.
void applyTriggerModeOrState(const ParameterAccess&, const SetValue&);

// The ordered design writes from one (mode, state) to another, then the access profile.
void applyTriggerTransition(FgGwWrapperImpl&, int32_t process, int32_t oldMode, int32_t oldState, int32_t newMode,
                            int32_t newState);
// Generator start and stop of a camera; the start re-applies the cached frame rate.
void switchTriggerGenerator(FgGwWrapperImpl&, int32_t process, bool on);
void startQueuedTriggerGenerator(FgGwWrapperImpl&, int32_t process);
// Holds (false) or releases (true) the camera's pulse-form generators.
void enablePulseFormGenerators(FgGwWrapperImpl&, int32_t process, bool enable);
// Access profiles: every profile parameter with full access; in external mode the
// software trigger read only.
void resetTriggerAccess(FgGwWrapperImpl&, int32_t process);
void externalTriggerAccess(FgGwWrapperImpl&, int32_t process);

// ---------------------------------------------------------------------------------
// Trigger input, generator and pulse-form generators

// Design names of the trigger routines: `design` after "Device1_Process<p>_Trigger_",
// every '#' replaced by the camera number.
void applyTriggerDesignValue(const ParameterAccess&, const SetValue&);  // the value as it is
void applyTriggerCommand(const ParameterAccess&, const SetValue&);      // `constant` (a clear pulse)
void getTriggerDesignValue(const ParameterAccess&, void* out, bool range);

// FG_TRIGGER_FRAMESPERSECOND: timing rule (-2079), then the period in ticks.
void applyFrameRate(const ParameterAccess&, const SetValue&);
// True when the period of `frameRate` exceeds what every pulse-form generator needs.
bool checkTriggerTiming(FgGwWrapperImpl&, int32_t process, double frameRate);
// FG_TRIGGERIN_DEBOUNCE: board-wide, in debounce ticks.
void applyDebounce(const ParameterAccess&, const SetValue&);
void getDebounce(const ParameterAccess&, void* out, bool range);
// FG_TRIGGERIN_SRC, FG_TRIGGERIN_STATS_SOURCE: front inputs 16..19 select 8..11.
void applyInputSource(const ParameterAccess&, const SetValue&);
// Input downscale and its phase (the phase stays below the downscale; the design
// counts the selected pulse from 1).
void checkInputDownscale(const ParameterAccess&, const SetValue&);
void checkInputDownscalePhase(const ParameterAccess&, const SetValue&);
void applyDownscalePhase(const ParameterAccess&, const SetValue&);
// FG_TRIGGER_MULTIPLY_PULSES: sequence registers in an order that keeps the selected
// pulse within the downscale.
void applyMultiplyPulses(const ParameterAccess&, const SetValue&);
// Pulse-form generator `constant`.
void checkPulseFormDownscale(const ParameterAccess&, const SetValue&);
void checkPulseFormDownscalePhase(const ParameterAccess&, const SetValue&);
void applyPulseFormDownscale(const ParameterAccess&, const SetValue&);       // timing rule: -2078
void applyPulseFormDownscalePhase(const ParameterAccess&, const SetValue&);
void checkPulseFormTime(const ParameterAccess&, const SetValue&);  // range, and ticks that fit the register
void applyPulseFormDelay(const ParameterAccess&, const SetValue&);  // timing rule: -2079; at least 1 tick
void applyPulseFormWidth(const ParameterAccess&, const SetValue&);  // timing rule: -2079
void getPulseFormDelay(const ParameterAccess&, void* out, bool range);
void getPulseFormWidth(const ParameterAccess&, void* out, bool range);

// ---------------------------------------------------------------------------------
// Queue, software trigger and statistics

// FG_TRIGGERQUEUE_MODE outside generator mode: period, queue-full value and queue enable;
// a failed one writes back those it changed.
void applyTriggerQueueMode(const ParameterAccess&, const SetValue&);
void checkSendSoftwareTrigger(const ParameterAccess&, const SetValue&);
void applySendSoftwareTrigger(const ParameterAccess&, const SetValue&);
void getSoftwareTriggerBusy(const ParameterAccess&, void* out, bool range);
void getTriggerQueueFillLevel(const ParameterAccess&, void* out, bool range);
void getSoftwareTriggerQueueFillLevel(const ParameterAccess&, void* out, bool range);
void getExceededPeriodLimits(const ParameterAccess&, void* out, bool range);
// FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR: the design's clear bit toggled.
void applyToggleDesignValue(const ParameterAccess&, const SetValue&);
// Frequency in Hz from the period register `design`.
void getInputFrequency(const ParameterAccess&, void* out, bool range);

// ---------------------------------------------------------------------------------
// Outputs and GPO signal mapping

// Process-local generator codes become the board codes of the process's camera.
int32_t toBoardPulseGenCode(int32_t camera, int32_t code);
// Select value of a multiplexer for a source code of the table (-6000 for a code
// outside it), and whether the source is inverted (0 outside the table).
int32_t outputSourceSelectValue(std::span<const OutputSourceRange> sources, int32_t camera, int32_t code);
int32_t isInvertedOutputSource(std::span<const OutputSourceRange> sources, int32_t code);

// Camera trigger and camera output lines: `design` names the multiplexer
// ("TriggerOutput_CameraControl#_Select0_").
void applyCameraOutputSelect(const ParameterAccess&, const SetValue&);
// Board outputs (entry `constant` of the board-wide selects), one multiplexer for both
// processes.
void applyBoardOutputSelect(const ParameterAccess&, const SetValue&);
void getBoardOutputSelect(const ParameterAccess&, void* out, bool range);
void getMissingFrameResponse(const ParameterAccess&, void* out, bool range);

// ---------------------------------------------------------------------------------
// Dependent limits

void updateLimits_FG_TRIGGERIN_DOWNSCALE(FgGwWrapperImpl&, int32_t process);
void updateLimits_FG_TRIGGERIN_DOWNSCALE_PHASE(FgGwWrapperImpl&, int32_t process);
void updateLimits_FG_SENDSOFTWARETRIGGER(FgGwWrapperImpl&, int32_t process);
// Generator G's downscale minimum and phase maximum.
template <int G>
void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE(FgGwWrapperImpl&, int32_t process);
template <int G>
void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE(FgGwWrapperImpl&, int32_t process);

extern template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<0>(FgGwWrapperImpl&, int32_t);
extern template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<1>(FgGwWrapperImpl&, int32_t);
extern template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<2>(FgGwWrapperImpl&, int32_t);
extern template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<3>(FgGwWrapperImpl&, int32_t);
extern template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<0>(FgGwWrapperImpl&, int32_t);
extern template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<1>(FgGwWrapperImpl&, int32_t);
extern template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<2>(FgGwWrapperImpl&, int32_t);
extern template void updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<3>(FgGwWrapperImpl&, int32_t);

}  // namespace korv::applet
