/*
 * Gathers, for the dual-camera area applets, one table of parameter rows for the area trigger
 * system, together with the id constants, access profile, limit updaters and board-output list
 * that go with it. areaTriggerBindings is a variable template over a reference to an applet's
 * AreaTriggerEntryLists, so each applet gets its own array: the ids, routines, limits and design
 * names stay the same, and only the entry lists differ. A row whose `updates` names other ids
 * relies on those ids appearing in areaTriggerLimitUpdaters, where each id maps to the routine
 * that recomputes its limits. areaTriggerIds feeds TriggerTraits::ids the ids the routines read
 * besides their own. A row's `constant` picks the pulse-form generator, the board-output entry or
 * the command value its routine uses.
 */
#pragma once
// The rows of the area trigger system shared by the dual-camera area applets: the same
// SDK ids, routines and constants in each, bound to the applet's own entry lists (the
// arrays its parameter-information tree lists, so that a setter accepts exactly what
// the tree offers).
#include <iterator>

#include "AreaTrigger.h"
#include "ParameterBinding.h"

namespace korv::applet {

// The entry lists an applet's trigger rows accept.
struct AreaTriggerEntryLists {
    // Both mode lists land on the one kAreaTriggerMode row, as `entries` and `entriesPort1`, so
    // each port's mode setter accepts only its own list.
    const EntryList* areaTriggerMode;      // port 0
    const EntryList* areaTriggerModeSync;  // port 1: with the synchronized mode
    const EntryList* triggerState;
    const EntryList* triggerInputSource;
    // Shared by the trigger input polarity (8116) and the statistics input polarity (200399).
    const EntryList* polarity;
    // Only the trigger queue mode row takes this list.
    const EntryList* onOff;
    // Taken by every clear command row (300203, 300208, 300238, 300249) and by the min/max clear
    // toggle (300212).
    const EntryList* apply;
    // One list for all nine camera output selects and all ten board output selects. A code in it
    // that falls outside the traits' outputSources table is still refused by the routines with
    // -6000.
    const EntryList* outputSource;
    // Used by the output statistics select (300236) and the output event select (300242).
    const EntryList* pulseGenerator;
};

namespace area_trigger {

// Ids of the trigger parameters that the routines and limits refer to.
inline constexpr int32_t kFramesPerSecond = 90;
// Named here because kTriggerQueueMode's row refreshes its limits, and because it sits in the
// access profile.
inline constexpr int32_t kSendSoftwareTrigger = 8800;
// Mode and state share applyTriggerModeOrState, so changing either id runs the same transition
// from the pair in force to the cached pair.
inline constexpr int32_t kAreaTriggerMode = 300200;
inline constexpr int32_t kTriggerState = 300201;
// The downscale and its phase name each other in `updates`, so a change to one recomputes the
// other's limits.
inline constexpr int32_t kTriggerInDownscale = 300205;
inline constexpr int32_t kTriggerInDownscalePhase = 300206;
// Bounded to 1..65535 by checkLimits on its row; no routine of its own refreshes these limits.
inline constexpr int32_t kMultiplyPulses = 300213;
// Its row refreshes kSendSoftwareTrigger's limits through updateLimits_FG_SENDSOFTWARETRIGGER.
inline constexpr int32_t kTriggerQueueMode = 300214;
// The pulse-form rows below list the ids from here upward in blocks of four, and pulseFormIds
// derives the same blocks.
inline constexpr int32_t kPulseFormGen0 = 300216;  // downscale, phase, delay, width; 4 ids per generator

// For g = 2 the base is 300216 + 8 = 300224, which gives downscale 300224, phase 300225, delay
// 300226 and width 300227. These match the rows whose `constant` is 2.
constexpr PulseFormGeneratorIds pulseFormIds(int32_t g) {
    const int32_t base = kPulseFormGen0 + 4 * g;
    // The field order follows the row order in each block: the downscale row, then the phase row,
    // then the delay row, then the width row.
    return {.downscale = base, .phase = base + 1, .delay = base + 2, .width = base + 3};
}

// The parameters whose access the trigger mode decides.
inline constexpr int32_t areaTriggerAccessProfile[] = {
    300200, 300201, 90,     300203, 300240, 300241, 300242, 300204, 8110,   8116,   8800,
    300205, 300206, 300213, 300214, 300216, 300217, 300218, 300219, 300220, 300221, 300222,
    300223, 300224, 300225, 300226, 300227, 300228, 300229, 300230, 300231, 200338, 200330,
    200331, 200332, 200333, 200334, 200335, 200336, 200337, 300249,
};
// The count is fixed, so adding or dropping an id fails to compile rather than silently changing
// which parameters the mode locks or frees.
static_assert(std::size(areaTriggerAccessProfile) == 41);

// Parameters whose limits follow a change.
inline constexpr int32_t kUpdatesDownscale[] = {kTriggerInDownscalePhase};
// With kUpdatesDownscale this forms a pair: a new downscale refreshes the phase's limits, and a
// new phase refreshes the downscale's limits.
inline constexpr int32_t kUpdatesDownscalePhase[] = {kTriggerInDownscale};
// Switching the queue mode changes what a software trigger may send, so the send parameter's
// limits are recomputed.
inline constexpr int32_t kUpdatesQueueMode[] = {kSendSoftwareTrigger};
// Each generator's downscale row names its own phase row. For example, changing 300216 recomputes
// 300217 through updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<0>, which sets the phase
// maximum.
inline constexpr int32_t kUpdatesGenerator0Downscale[] = {300217};
// And the phase row names its downscale, which recomputes the downscale minimum through
// updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<0>.
inline constexpr int32_t kUpdatesGenerator0Phase[] = {300216};
// Generator 1's block starts four ids later: downscale 300220 updates phase 300221.
inline constexpr int32_t kUpdatesGenerator1Downscale[] = {300221};
inline constexpr int32_t kUpdatesGenerator1Phase[] = {300220};
// Generator 2: downscale 300224 and phase 300225 name each other.
inline constexpr int32_t kUpdatesGenerator2Downscale[] = {300225};
inline constexpr int32_t kUpdatesGenerator2Phase[] = {300224};
// Generator 3: downscale 300228 and phase 300229 name each other.
inline constexpr int32_t kUpdatesGenerator3Downscale[] = {300229};
inline constexpr int32_t kUpdatesGenerator3Phase[] = {300228};

// The largest tick count a pulse delay or width register holds.
inline constexpr uint64_t kTickRegisterMax = 0xFFFFFFFFu;
// 1 / (2^32 ticks of 8 ns) and 1 / (10 ticks of 8 ns).
inline constexpr double kFrameRateMin = 0.0291038304567337;
// Worked through: 10 × 8 ns = 80 ns, and 1 / 80 ns = 12 500 000 Hz. At the other end, 2^32 × 8 ns
// ≈ 34.36 s, whose inverse is the minimum above.
inline constexpr double kFrameRateMax = 12500000.0;

}  // namespace area_trigger

// The SDK parameters the trigger routines read besides their own.
inline constexpr TriggerParameterIds areaTriggerIds{
    .areaTriggerMode = area_trigger::kAreaTriggerMode,
    .triggerState = area_trigger::kTriggerState,
    .framesPerSecond = area_trigger::kFramesPerSecond,
    .triggerQueueMode = area_trigger::kTriggerQueueMode,
    .multiplyPulses = area_trigger::kMultiplyPulses,
    .sendSoftwareTrigger = area_trigger::kSendSoftwareTrigger,
    .triggerInDownscale = area_trigger::kTriggerInDownscale,
    .triggerInDownscalePhase = area_trigger::kTriggerInDownscalePhase,
    .pulseFormGenerators = {area_trigger::pulseFormIds(0), area_trigger::pulseFormIds(1),
                            area_trigger::pulseFormIds(2), area_trigger::pulseFormIds(3)}};

namespace area_trigger {

// The argument must be a reference to an AreaTriggerEntryLists object with static storage
// duration, and each distinct object yields a separate array. The pulse-form rows carry the
// generator index in `constant`, the board rows carry their entry in the board-wide record, and
// the command rows carry the value 2 that applyTriggerCommand writes.
template <const AreaTriggerEntryLists& lists>
inline constexpr ParameterBinding areaTriggerBindings[] = {
    // Modes and states.
    {.id = kAreaTriggerMode, .apply = applyTriggerModeOrState, .check = checkLimits,
     .entries = lists.areaTriggerMode, .entriesPort1 = lists.areaTriggerModeSync},
    {.id = kTriggerState, .apply = applyTriggerModeOrState, .check = checkLimits,
     .entries = lists.triggerState},

    // Trigger input and generator.
    {.id = kFramesPerSecond, .apply = applyFrameRate, .dmin = kFrameRateMin, .dmax = kFrameRateMax},
    {.id = 300204, .apply = applyDebounce, .get = getDebounce, .dmin = 0.048, .dmax = 1.512,
     .design = "TriggerInput_Debounce8_Prescale_Period"},
    {.id = 140100, .get = getTriggerDesignValue, .design = "TriggerInput_InputStatus_Status"},
    {.id = 200382, .get = getTriggerDesignValue, .design = "TriggerInput_InputStatusFrontGPI_Status"},
    {.id = 8110, .apply = applyInputSource, .entries = lists.triggerInputSource,
     .design = "TriggerCam#_InputSelect_Select_Value"},
    {.id = 8116, .apply = applyTriggerDesignValue, .entries = lists.polarity,
     .design = "TriggerCam#_InputSelect_Polarity_Invert"},
    {.id = kTriggerInDownscale, .apply = applyTriggerDesignValue, .check = checkInputDownscale, .max = 2147483647,
     .design = "TriggerCam#_Downscale_Downscale_Downscale", .updates = kUpdatesDownscale},
    {.id = kTriggerInDownscalePhase, .apply = applyDownscalePhase, .check = checkInputDownscalePhase,
     .design = "TriggerCam#_Downscale_Downscale_SelectedPulse", .updates = kUpdatesDownscalePhase},
    {.id = kMultiplyPulses, .apply = applyMultiplyPulses, .check = checkLimits, .min = 1, .max = 65535},

    // Pulse-form generators.
    {.id = 300216, .apply = applyPulseFormDownscale, .check = checkPulseFormDownscale, .max = 7, .constant = 0,
     .updates = kUpdatesGenerator0Downscale},
    {.id = 300217, .apply = applyPulseFormDownscalePhase, .check = checkPulseFormDownscalePhase, .constant = 0,
     .updates = kUpdatesGenerator0Phase},
    {.id = 300218, .apply = applyPulseFormDelay, .check = checkPulseFormTime, .get = getPulseFormDelay, .dmin = 0.0,
     .dmax = 34000000.0, .constant = 0},
    {.id = 300219, .apply = applyPulseFormWidth, .check = checkPulseFormTime, .get = getPulseFormWidth, .dmin = 1.0,
     .dmax = 68000000.0, .constant = 0},
    {.id = 300220, .apply = applyPulseFormDownscale, .check = checkPulseFormDownscale, .max = 7, .constant = 1,
     .updates = kUpdatesGenerator1Downscale},
    {.id = 300221, .apply = applyPulseFormDownscalePhase, .check = checkPulseFormDownscalePhase, .constant = 1,
     .updates = kUpdatesGenerator1Phase},
    {.id = 300222, .apply = applyPulseFormDelay, .check = checkPulseFormTime, .get = getPulseFormDelay, .dmin = 0.0,
     .dmax = 34000000.0, .constant = 1},
    {.id = 300223, .apply = applyPulseFormWidth, .check = checkPulseFormTime, .get = getPulseFormWidth, .dmin = 1.0,
     .dmax = 68000000.0, .constant = 1},
    {.id = 300224, .apply = applyPulseFormDownscale, .check = checkPulseFormDownscale, .max = 7, .constant = 2,
     .updates = kUpdatesGenerator2Downscale},
    {.id = 300225, .apply = applyPulseFormDownscalePhase, .check = checkPulseFormDownscalePhase, .constant = 2,
     .updates = kUpdatesGenerator2Phase},
    {.id = 300226, .apply = applyPulseFormDelay, .check = checkPulseFormTime, .get = getPulseFormDelay, .dmin = 0.0,
     .dmax = 34000000.0, .constant = 2},
    {.id = 300227, .apply = applyPulseFormWidth, .check = checkPulseFormTime, .get = getPulseFormWidth, .dmin = 1.0,
     .dmax = 68000000.0, .constant = 2},
    {.id = 300228, .apply = applyPulseFormDownscale, .check = checkPulseFormDownscale, .max = 7, .constant = 3,
     .updates = kUpdatesGenerator3Downscale},
    {.id = 300229, .apply = applyPulseFormDownscalePhase, .check = checkPulseFormDownscalePhase, .constant = 3,
     .updates = kUpdatesGenerator3Phase},
    {.id = 300230, .apply = applyPulseFormDelay, .check = checkPulseFormTime, .get = getPulseFormDelay, .dmin = 0.0,
     .dmax = 34000000.0, .constant = 3},
    {.id = 300231, .apply = applyPulseFormWidth, .check = checkPulseFormTime, .get = getPulseFormWidth, .dmin = 1.0,
     .dmax = 68000000.0, .constant = 3},

    // Queue and software trigger.
    {.id = kTriggerQueueMode, .apply = applyTriggerQueueMode, .entries = lists.onOff, .updates = kUpdatesQueueMode},
    {.id = 300215, .get = getTriggerQueueFillLevel},
    {.id = 300240, .apply = applyTriggerDesignValue, .min = 2, .max = 2047,
     .design = "TriggerCam#_Hysteresis_OnLevel_Number"},
    {.id = 300241, .apply = applyTriggerDesignValue, .min = 2, .max = 2047,
     .design = "TriggerCam#_Hysteresis_OffLevel_Number"},
    {.id = kSendSoftwareTrigger, .apply = applySendSoftwareTrigger, .check = checkSendSoftwareTrigger},
    {.id = 110075, .get = getSoftwareTriggerBusy},
    {.id = 8802, .get = getSoftwareTriggerQueueFillLevel},

    // Monitoring and input statistics.
    {.id = 300202, .get = getExceededPeriodLimits},
    {.id = 300203, .apply = applyTriggerCommand, .entries = lists.apply,
     .design = "Monitoring_ClearOverrideCam#_Mode", .constant = 2},
    {.id = 200398, .apply = applyInputSource, .entries = lists.triggerInputSource,
     .design = "TriggerCam#_StatisticsSelect_Select_Value"},
    {.id = 200399, .apply = applyTriggerDesignValue, .entries = lists.polarity,
     .design = "TriggerCam#_StatisticsSelect_Polarity_Invert"},
    {.id = 300207, .get = getTriggerDesignValue, .design = "TriggerCam#_InputStatistics_ReadPulses_Status"},
    {.id = 300208, .apply = applyTriggerCommand, .entries = lists.apply,
     .design = "TriggerCam#_InputStatistics_ClearPulses_Mode", .constant = 2},
    {.id = 300209, .get = getInputFrequency, .design = "TriggerCam#_InputStatistics_ReadPeriod_Status"},
    // The longest period gives the lowest frequency.
    {.id = 300210, .get = getInputFrequency, .design = "TriggerCam#_InputStatistics_ReadMax_Status"},
    {.id = 300211, .get = getInputFrequency, .design = "TriggerCam#_InputStatistics_ReadMin_Status"},
    {.id = 300212, .apply = applyToggleDesignValue, .entries = lists.apply,
     .design = "TriggerCam#_InputStatistics_ClearMinMax_Value"},

    // Outputs: camera trigger and camera output lines.
    {.id = 200338, .apply = applyCameraOutputSelect, .check = checkLimits, .entries = lists.outputSource,
     .design = "TriggerOutput_CameraControl#_SelectTrigger_"},
    {.id = 200330, .apply = applyCameraOutputSelect, .check = checkLimits, .entries = lists.outputSource,
     .design = "TriggerOutput_CameraControl#_Select0_"},
    {.id = 200331, .apply = applyCameraOutputSelect, .check = checkLimits, .entries = lists.outputSource,
     .design = "TriggerOutput_CameraControl#_Select1_"},
    {.id = 200332, .apply = applyCameraOutputSelect, .check = checkLimits, .entries = lists.outputSource,
     .design = "TriggerOutput_CameraControl#_Select2_"},
    {.id = 200333, .apply = applyCameraOutputSelect, .check = checkLimits, .entries = lists.outputSource,
     .design = "TriggerOutput_CameraControl#_Select3_"},
    {.id = 200334, .apply = applyCameraOutputSelect, .check = checkLimits, .entries = lists.outputSource,
     .design = "TriggerOutput_CameraControl#_Select4_"},
    {.id = 200335, .apply = applyCameraOutputSelect, .check = checkLimits, .entries = lists.outputSource,
     .design = "TriggerOutput_CameraControl#_Select5_"},
    {.id = 200336, .apply = applyCameraOutputSelect, .check = checkLimits, .entries = lists.outputSource,
     .design = "TriggerOutput_CameraControl#_Select6_"},
    {.id = 200337, .apply = applyCameraOutputSelect, .check = checkLimits, .entries = lists.outputSource,
     .design = "TriggerOutput_CameraControl#_Select7_"},

    // Outputs: the board's digital and front outputs, shared by both processes.
    {.id = 200384, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectOutput_Select0_", .constant = 0},
    {.id = 200385, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectOutput_Select1_", .constant = 1},
    {.id = 200386, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectOutput_Select2_", .constant = 2},
    {.id = 200387, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectOutput_Select3_", .constant = 3},
    {.id = 200388, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectOutput_Select4_", .constant = 4},
    {.id = 200389, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectOutput_Select5_", .constant = 5},
    {.id = 200390, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectOutput_Select6_", .constant = 6},
    {.id = 200391, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectOutput_Select7_", .constant = 7},
    {.id = 200392, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectFrontOutput_Select0_", .constant = 8},
    {.id = 200393, .apply = applyBoardOutputSelect, .get = getBoardOutputSelect, .entries = lists.outputSource,
     .design = "TriggerOutput_SelectFrontOutput_Select1_", .constant = 9},

    // Output statistics, output event and the missing-frame monitor.
    {.id = 300236, .apply = applyTriggerDesignValue, .entries = lists.pulseGenerator,
     .design = "TriggerCam#_OutputStatistics_Select_Select"},
    {.id = 300237, .get = getTriggerDesignValue, .design = "TriggerCam#_OutputStatistics_ReadPulses_Status"},
    {.id = 300238, .apply = applyTriggerCommand, .entries = lists.apply,
     .design = "TriggerCam#_OutputStatistics_ClearPulses_Mode", .constant = 2},
    {.id = 300242, .apply = applyTriggerDesignValue, .entries = lists.pulseGenerator,
     .design = "TriggerCam#_OutputEvent_Select_Select"},
    {.id = 300248, .get = getMissingFrameResponse},
    {.id = 300249, .apply = applyTriggerCommand, .entries = lists.apply,
     .design = "Monitoring_ClearMissingFrame_Cam#_Mode", .constant = 2},
};

// Every id named by a row's `updates` array has an entry here: 300205, 300206, 8800, and both ids
// of each of the four generators. A new `updates` entry needs a matching line, or no routine
// recomputes that id's limits.
inline constexpr LimitUpdater areaTriggerLimitUpdaters[] = {
    {kTriggerInDownscale, updateLimits_FG_TRIGGERIN_DOWNSCALE},
    {kTriggerInDownscalePhase, updateLimits_FG_TRIGGERIN_DOWNSCALE_PHASE},
    {kSendSoftwareTrigger, updateLimits_FG_SENDSOFTWARETRIGGER},
    {300216, updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<0>},
    {300217, updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<0>},
    {300220, updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<1>},
    {300221, updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<1>},
    {300224, updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<2>},
    {300225, updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<2>},
    {300228, updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE<3>},
    {300229, updateLimits_FG_TRIGGER_PULSEFORMGEN_DOWNSCALE_PHASE<3>},
};

// The board's outputs, in the order of the board-wide record (the rows' `constant`):
// GPO 0 to 7, front GPO 0 and 1. A definition lists them as its boardSelectParameters.
inline constexpr int32_t areaTriggerBoardSelects[] = {200384, 200385, 200386, 200387, 200388,
                                                      200389, 200390, 200391, 200392, 200393};

}  // namespace area_trigger

using area_trigger::areaTriggerAccessProfile;
using area_trigger::areaTriggerBoardSelects;
using area_trigger::areaTriggerBindings;
using area_trigger::areaTriggerLimitUpdaters;

}  // namespace korv::applet
