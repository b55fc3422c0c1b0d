#pragma once
// SDK parameter rows that the area applets register alike, each run once. An applet's table
// joins them in registration order (see joinRows).
#include "AppletDefinition.h"
#include "AppletParameterRows.h"
#include "AreaImageDefaults.h"
#include "AreaOutputSources.h"
#include "RowBlocks.h"

namespace korv::area {

// The columns every applet's parameter rows are written with.
using namespace applet::blocks::parameter_columns;

inline constexpr const char* kPulseIndex = "Select the pulse index for each downscale series.";
inline constexpr const char* kPulseFormDownscale = "Downscale factor of the pulse form generator input.";
inline constexpr const char* kPulseFormDelay = "Delay between the input and the output.";
inline constexpr const char* kPulseFormWidth = "Signal Output Width.";
inline constexpr const char* kOutputSource = "Select the output source.";
inline constexpr const char* kGpoSource = "Select the output source for this GPO.";
inline constexpr const char* kFrontGpoSource = "Select the output source for this Front GPO.";

// Rows: id, name, form, access, registered, initial value of the process caches, description.

// Every area applet registers these first: timeout, applet identity, board status, host-answered
// counts, debug interface, then the image path up to the image selector; the start-up pixel and
// output formats follow the camera's colour.
template <const ImageDefaults& d>
inline constexpr auto boardDebugAndImageParameters =
    applet::joinRows(applet::blocks::boardParameterRows, applet::blocks::imageParameterRows<d>);

// The lookup-table blocks every applet shares.
using applet::blocks::colourLutValueParameters;
using applet::blocks::grayLutValueParameters;
using applet::blocks::lutFileAndProcessingParameters;
using applet::blocks::lutSwitchParameters;
using applet::blocks::lutTypeAndBitsParameters;
using applet::blocks::rgbWhiteBalanceParameters;

// White balance of the Bayer applets, green first.
inline constexpr applet::SdkParameter bayerWhiteBalanceParameters[] = {
    {13030, "FG_SCALINGFACTOR_GREEN", F64, RW, true, 1.0, "Green gain of the Bayer white balancing."},
    {13000, "FG_SCALINGFACTOR_RED", F64, RW, true, 1.0, "Red gain of the Bayer white balancing."},
    {13010, "FG_SCALINGFACTOR_BLUE", F64, RW, true, 1.0, "Blue gain of the Bayer white balancing."},
};

// Every area applet's trigger system, last of the registered parameters; the start-up sources of
// three outputs differ by camera count.
template <const OutputSources& s>
inline constexpr applet::SdkParameter areaTriggerParameters[] = {
    {300200, "FG_AREATRIGGERMODE", I32, RW, true, 1, "Trigger mode for the area trigger signal generation."},
    {300201, "FG_TRIGGERSTATE", I32, RW, true, 2, "State of the trigger system."},
    {90, "FG_TRIGGER_FRAMESPERSECOND", F64, RW, true, 8.0, "Base frequency (=frame rate) of the trigger output."},
    {300202, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", I32, RO, true, 0,
        "The trigger input signal frequency exceeds the allowed output frequency."},
    {300203, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", I32, RW, true, 1, "Clear the exceeded period limits register."},
    {300204, "FG_TRIGGERIN_DEBOUNCE", F64, RW, true, 1.0, "Set the debounce time for trigger input signals."},
    {140100, "FG_GPI", I32, RO, true, 0, "Current input signal levels of all GPI inputs (Bitmask)."},
    {200382, "FG_FRONT_GPI", I32, RO, true, 0, "Current input signal levels of all Front GPI inputs (Bitmask)."},
    {8110, "FG_TRIGGERIN_SRC", I32, RW, true, 0, "Select the trigger input source for external trigger mode."},
    {8116, "FG_TRIGGERIN_POLARITY", I32, RW, true, 0, "Polarity of the trigger input signal."},
    {300205, "FG_TRIGGERIN_DOWNSCALE", U32, RW, true, 1, "Downscale of the trigger input signals."},
    {300206, "FG_TRIGGERIN_DOWNSCALE_PHASE", U32, RW, true, 0, kPulseIndex},
    {8800, "FG_SENDSOFTWARETRIGGER", U32, RW, true, 1, "Add pulses to trigger queue."},
    {110075, "FG_SOFTWARETRIGGER_IS_BUSY", I32, RO, true, 0,
        "Check if the trigger system is still processing software trigger pulses."},
    {8802, "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", I32, RO, true, 0,
        "Number of pulses in queue which have to be processed."},
    {200398, "FG_TRIGGERIN_STATS_SOURCE", I32, RW, true, 0, "Select the trigger input source for statistics."},
    {200399, "FG_TRIGGERIN_STATS_POLARITY", I32, RW, true, 0, "Polarity of the trigger input signal for statistics."},
    {300207, "FG_TRIGGERIN_STATS_PULSECOUNT", I32, RO, true, 0, "Pulse count of input."},
    {300208, "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", I32, RW, true, 1, "Clear the input signal pulse counter."},
    {300209, "FG_TRIGGERIN_STATS_FREQUENCY", F64, RO, true, 0.0, "Current Frequency of the input pulses."},
    {300210, "FG_TRIGGERIN_STATS_MINFREQUENCY", F64, RO, true, 0.0, "The detected minimum input frequency."},
    {300211, "FG_TRIGGERIN_STATS_MAXFREQUENCY", F64, RO, true, 0.0, "The detected maximum input frequency."},
    {300212, "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", I32, RW, true, 1,
        "Clear minimum and maximum frequency measurement."},
    {300213, "FG_TRIGGER_MULTIPLY_PULSES", U32, RW, true, 1,
        "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by "
        "FG_TRIGGER_FRAMESPERSEC."},
    {300214, "FG_TRIGGERQUEUE_MODE", I32, RW, true, 0,
        "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."},
    {300215, "FG_TRIGGERQUEUE_FILLLEVEL", I32, RO, true, 0, "Filllevel of trigger queue."},
    {300240, "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", U32, RW, true, 2047,
        "Set the threshold for generating a queue fill level ON event."},
    {300241, "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", U32, RW, true, 2,
        "Set the threshold for generating a queue fill level OFF event."},
    {300216, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", U32, RW, true, 1, kPulseFormDownscale},
    {300217, "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", U32, RW, true, 0, kPulseIndex},
    {300218, "FG_TRIGGER_PULSEFORMGEN0_DELAY", F64, RW, true, 0.0, kPulseFormDelay},
    {300219, "FG_TRIGGER_PULSEFORMGEN0_WIDTH", F64, RW, true, 4.0, kPulseFormWidth},
    {300220, "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", U32, RW, true, 1, kPulseFormDownscale},
    {300221, "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", U32, RW, true, 0, kPulseIndex},
    {300222, "FG_TRIGGER_PULSEFORMGEN1_DELAY", F64, RW, true, 0.0, kPulseFormDelay},
    {300223, "FG_TRIGGER_PULSEFORMGEN1_WIDTH", F64, RW, true, 4.0, kPulseFormWidth},
    {300224, "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", U32, RW, true, 1, kPulseFormDownscale},
    {300225, "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", U32, RW, true, 0, kPulseIndex},
    {300226, "FG_TRIGGER_PULSEFORMGEN2_DELAY", F64, RW, true, 0.0, kPulseFormDelay},
    {300227, "FG_TRIGGER_PULSEFORMGEN2_WIDTH", F64, RW, true, 4.0, kPulseFormWidth},
    {300228, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", U32, RW, true, 1, kPulseFormDownscale},
    {300229, "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", U32, RW, true, 0, kPulseIndex},
    {300230, "FG_TRIGGER_PULSEFORMGEN3_DELAY", F64, RW, true, 0.0, kPulseFormDelay},
    {300231, "FG_TRIGGER_PULSEFORMGEN3_WIDTH", F64, RW, true, 4.0, kPulseFormWidth},
    {200338, "FG_TRIGGERCAMERA_OUT_SELECT", I32, RW, true, 0, kOutputSource},
    {200330, "FG_TRIGGERCAMERA_GPO0", I32, RW, true, 4, kOutputSource},
    {200331, "FG_TRIGGERCAMERA_GPO1", I32, RW, true, 4, kOutputSource},
    {200332, "FG_TRIGGERCAMERA_GPO2", I32, RW, true, 4, kOutputSource},
    {200333, "FG_TRIGGERCAMERA_GPO3", I32, RW, true, 4, kOutputSource},
    {200334, "FG_TRIGGERCAMERA_GPO4", I32, RW, true, 4, kOutputSource},
    {200335, "FG_TRIGGERCAMERA_GPO5", I32, RW, true, 4, kOutputSource},
    {200336, "FG_TRIGGERCAMERA_GPO6", I32, RW, true, 4, kOutputSource},
    {200337, "FG_TRIGGERCAMERA_GPO7", I32, RW, true, 4, kOutputSource},
    {200384, "FG_TRIGGEROUT_SELECT_GPO_0", I32, RW, true, 60, kGpoSource},
    {200385, "FG_TRIGGEROUT_SELECT_GPO_1", I32, RW, true, 61, kGpoSource},
    {200386, "FG_TRIGGEROUT_SELECT_GPO_2", I32, RW, true, 5, kGpoSource},
    {200387, "FG_TRIGGEROUT_SELECT_GPO_3", I32, RW, true, 5, kGpoSource},
    {200388, "FG_TRIGGEROUT_SELECT_GPO_4", I32, RW, true, s.gpo4, kGpoSource},
    {200389, "FG_TRIGGEROUT_SELECT_GPO_5", I32, RW, true, s.gpo5, kGpoSource},
    {200390, "FG_TRIGGEROUT_SELECT_GPO_6", I32, RW, true, 5, kGpoSource},
    {200391, "FG_TRIGGEROUT_SELECT_GPO_7", I32, RW, true, 5, kGpoSource},
    {200392, "FG_TRIGGEROUT_SELECT_FRONT_GPO_0", I32, RW, true, 60, kFrontGpoSource},
    {200393, "FG_TRIGGEROUT_SELECT_FRONT_GPO_1", I32, RW, true, s.frontGpo1, kFrontGpoSource},
    {300236, "FG_TRIGGEROUT_STATS_SOURCE", I32, RW, true, 0,
        "Select the pulse form generator which has to be analyzed."},
    {300237, "FG_TRIGGEROUT_STATS_PULSECOUNT", I32, RO, true, 0, "Pulse count."},
    {300238, "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", I32, RW, true, 1, "Clear pulse counter."},
    {300248, "FG_MISSING_CAMERA_FRAME_RESPONSE", I32, RO, true, 0,
        "Frame grabber received no frame for trigger pulse."},
    {300249, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", I32, RW, true, 1,
        "Clear Missing Camera Frame Response Register."},
    {300242, "FG_TRIGGER_OUTPUT_EVENT_SELECT", I32, RW, true, 0,
        "Select the pulse form generator for event monitoring."},
};

// The description query of every area applet: answered, not registered.
inline constexpr applet::SdkParameter parameterDescriptionQuery[] = {
    {24114, "FG_PARAM_DESCR", TXT, RO, false, 0, kNoText},
};

// The lookup table, processing and white balance of every Bayer area applet.
inline constexpr auto bayerLutParameters = applet::joinRows(lutTypeAndBitsParameters, colourLutValueParameters,
                                                            lutFileAndProcessingParameters,
                                                            bayerWhiteBalanceParameters);

// The lookup-table switch, lookup table, processing and white balance of every RGB area applet.
inline constexpr auto rgbLutParameters = applet::joinRows(lutSwitchParameters, lutTypeAndBitsParameters,
                                                          colourLutValueParameters, lutFileAndProcessingParameters,
                                                          rgbWhiteBalanceParameters);

// The lookup table and processing of every gray area applet (no white balance).
inline constexpr auto grayLutParameters = applet::joinRows(lutTypeAndBitsParameters, grayLutValueParameters,
                                                           lutFileAndProcessingParameters);

}  // namespace korv::area
