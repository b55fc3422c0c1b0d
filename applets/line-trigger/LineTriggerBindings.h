/*
 * Builds the parameter table of the line-scan trigger system. Each row ties an SDK id to its
 * apply, get or check routine, the entry list or numeric range it accepts, the design name it
 * writes under, and the limits to refresh after it changes. The table is a variable template over
 * one applet's LineTriggerLists, so every applet gets identical rows pointing at its own entry
 * lists. Selector rows come in source/polarity pairs that share one setter and getter. The three
 * trigger input rows share applyTriggerInputSource and are told apart by their constant.
 * lineTriggerLimitUpdaters supplies the routine behind each limit id the rows name for refresh.
 */
#pragma once
// The rows of the line-scan trigger system, the same in every line-scan applet but for
// the entry lists, which each applet has of its own: `lineTriggerBindings<lists>` are the
// rows for an applet's lists.
#include "LineTrigger.h"

namespace korv::applet {

// The entry lists the rows accept, as the applet names them.
struct LineTriggerLists {
    // Offered by the ExSync, shaft encoder, encoder compensation, image trigger and flash
    // switches.
    const EntryList* onOff;                     // FG_ON, FG_OFF
    // Accepted by the two pulse rows, the software trigger send and the analyzer clear.
    const EntryList* apply;                     // FG_APPLY
    const EntryList* lineTriggerModes;          // FG_LINETRIGGERMODE
    // Shared by the line-trigger and shaft encoder input rows, so both offer the same inputs;
    // applyTriggerInputSource tells them apart by each row's constant.
    const EntryList* triggerInputSources;       // line-trigger input and shaft encoder input B
    const EntryList* inputPolarities;           // HIGH_ON_ZERO_LOW, HIGH_ON_ZERO_HIGH
    // Taken by every selector polarity row through selectorPolarity, by the ExSync and flash
    // polarities (written inverted by applyInvertedLevel) and by the software trigger input level.
    const EntryList* levels;                    // FG_LOW, FG_HIGH
    const EntryList* encoderModes;              // FILTER_X1 .. FILTER_X4
    const EntryList* encoderLeadingSources;     // SOURCE_A, SOURCE_B
    const EntryList* imageTriggerModes;         // FG_IMGTRIGGERMODE
    // Used only by the image trigger input row.
    const EntryList* imageTriggerInputSources;  // the inputs and TRGINSOFTWARE
    // Offered by the camera trigger source and the ten GPO sources, the two front GPOs included.
    const EntryList* outputSources;             // camera trigger, GPO and front GPO
    // Offered by both analyzer sources and both custom signal event sources.
    const EntryList* analyzerSources;           // signal analyzers and custom signal events
};

namespace linescan {
// Limits that follow a change, in the order they are refreshed.
inline constexpr int32_t kAfterLineTriggerMode[] = {LineExposure};
// A period change refreshes the exposure limit before the delay limit, while an exposure change
// refreshes only its own limit.
inline constexpr int32_t kAfterLinePeriod[] = {LineExposure, LineTriggerDelay};
inline constexpr int32_t kAfterLineExposure[] = {LineExposure};
// Inputs of applyTriggerInputSource.
inline constexpr int64_t kLineInputA = 0;
// These pick the input that applyTriggerInputSource sets. Each one sits in its row's constant, so
// the line-trigger input, shaft encoder input and image trigger input rows share one routine.
inline constexpr int64_t kEncoderInputB = 1;
inline constexpr int64_t kImageTriggerInput = 2;
// The period's range. The exposure row reuses kPeriodMin as its floor and has no dmax; its ceiling
// is left to checkLineExposure and the exposure limit updater, since lineExposureMax depends on
// the process's mode and period.
inline constexpr double kPeriodMin = 0.512, kPeriodMax = 2097.144;
// One range serves both the line-trigger and image trigger debouncing rows. The line row goes
// through applyLineTriggerDebouncing, which also programs the board's prescaler, while the image
// row writes its design double directly.
inline constexpr double kDebounceMin = 0.008, kDebounceMax = 30.0;

// A signal selector's source and polarity rows.
constexpr ParameterBinding selectorSource(int32_t id, const EntryList* list) {
    // Source rows differ only in their entry list: camera trigger and GPO sources take
    // outputSources, analyzers and events take analyzerSources.
    return ParameterBinding{.id = id, .apply = applySignalSelection, .get = getSignalSelection, .entries = list};
}
// Polarity rows always offer the levels list. They share the source row's setter and getter
// because select value and invert bit are written together.
constexpr ParameterBinding selectorPolarity(int32_t id, const LineTriggerLists& l) {
    return ParameterBinding{.id = id, .apply = applySignalSelection, .get = getSignalSelection, .entries = l.levels};
}

// The lists object is a template argument by reference, so it must have static storage duration.
// Its pointers are read to build a constexpr array, so it must itself be a constexpr object. Each
// distinct lists object instantiates its own copy of the table.
template <const LineTriggerLists& l>
inline constexpr ParameterBinding lineTriggerBindings[] = {
    // Line trigger and ExSync.
    ParameterBinding{.id = LineTriggerMode, .apply = applyLineTriggerMode, .entries = l.lineTriggerModes,
                     .updates = kAfterLineTriggerMode},
    ParameterBinding{.id = ExSyncOn, .apply = applyDesignValue, .entries = l.onOff,
                     .design = "Trigger_Trigger_ExsyncEnable"},
    ParameterBinding{.id = LineTriggerInSource, .apply = applyTriggerInputSource,
                     .entries = l.triggerInputSources, .constant = kLineInputA},
    ParameterBinding{.id = LineTriggerInPolarity, .apply = applyDesignValue, .entries = l.inputPolarities,
                     .design = "Trigger_Trigger_LineTrgInPolarity"},
    ParameterBinding{.id = LineTriggerDebouncing, .apply = applyLineTriggerDebouncing, .dmin = kDebounceMin,
                     .dmax = kDebounceMax},
    ParameterBinding{.id = LineDownscale, .apply = applyDesignValue, .min = 1, .max = 255,
                     .design = "Trigger_Trigger_LineTrgDownscaler"},
    ParameterBinding{.id = LineDownscaleInit, .apply = applyDesignValue, .min = 1, .max = 255,
                     .design = "Trigger_Trigger_LineTrgPhase"},
    ParameterBinding{.id = LinePeriod, .apply = applyDesignDouble, .dmin = kPeriodMin, .dmax = kPeriodMax,
                     .design = "Trigger_Trigger_ExsyncPeriod", .updates = kAfterLinePeriod},
    ParameterBinding{.id = LineExposure, .apply = applyDesignDouble, .check = checkLineExposure,
                     .dmin = kPeriodMin, .design = "Trigger_Trigger_ExsyncExposure",
                     .updates = kAfterLineExposure},
    ParameterBinding{.id = ExSyncPolarity, .apply = applyInvertedLevel, .entries = l.levels,
                     .design = "Trigger_Trigger_ExsyncPolarity"},
    ParameterBinding{.id = LineTriggerDelay, .apply = applyDesignDouble, .check = checkLineTriggerDelay,
                     .dmin = 0.0, .design = "Trigger_Trigger_Exsync2Delay"},

    // Shaft encoder.
    ParameterBinding{.id = ShaftEncoderOn, .apply = applyShaftEncoderOn, .entries = l.onOff},
    ParameterBinding{.id = ShaftEncoderMode, .apply = applyShaftEncoderMode, .entries = l.encoderModes},
    ParameterBinding{.id = ShaftEncoderInSource, .apply = applyTriggerInputSource,
                     .entries = l.triggerInputSources, .constant = kEncoderInputB},
    ParameterBinding{.id = ShaftEncoderLeading, .apply = applyDesignValue, .entries = l.encoderLeadingSources,
                     .design = "Trigger_Trigger_EncoderABLead"},
    ParameterBinding{.id = CompensationEnable, .apply = applyDesignValue, .entries = l.onOff,
                     .design = "Trigger_Trigger_EncoderCompensation"},
    // The count the design reaches is read back, not the one last set.
    ParameterBinding{.id = CompensationCount, .apply = applyDesignValue, .get = getDesignValue, .min = 0,
                     .max = 1048575, .design = "Trigger_Trigger_EncoderCompensationCount"},

    // Image trigger, flash and software trigger.
    ParameterBinding{.id = ImageTriggerMode, .apply = applyImageTriggerMode, .entries = l.imageTriggerModes},
    ParameterBinding{.id = ImageTriggerOn, .apply = applyDesignValue, .entries = l.onOff,
                     .design = "Trigger_Trigger_ImgTriggerEnable"},
    ParameterBinding{.id = FlashOn, .apply = applyDesignValue, .entries = l.onOff,
                     .design = "Trigger_Trigger_FlashEnable"},
    ParameterBinding{.id = AsyncHeight, .apply = applyImageTriggerAsyncHeight, .min = 1, .max = 0x1000000},
    ParameterBinding{.id = ImageTriggerBusy, .get = getDesignValue, .design = "Trigger_Trigger_ImgTrgIsBusy"},
    ParameterBinding{.id = ImageTriggerInSource, .apply = applyTriggerInputSource,
                     .entries = l.imageTriggerInputSources, .constant = kImageTriggerInput},
    ParameterBinding{.id = ImageTriggerInPolarity, .apply = applyDesignValue, .entries = l.inputPolarities,
                     .design = "Trigger_Trigger_ImgTrgInPolarity"},
    ParameterBinding{.id = ImageTriggerGateDelay, .apply = applyDesignValue, .min = 0, .max = 65535,
                     .design = "Trigger_Trigger_ImgTrgDelay"},
    ParameterBinding{.id = ImageTriggerDebouncing, .apply = applyDesignDouble, .dmin = kDebounceMin,
                     .dmax = kDebounceMax, .design = "Trigger_Trigger_ImgTrgDebouncingTime"},
    ParameterBinding{.id = FlashPolarity, .apply = applyInvertedLevel, .entries = l.levels,
                     .design = "Trigger_Trigger_FlashPolarity"},
    ParameterBinding{.id = StrobePulseDelay, .apply = applyDesignValue, .min = 0, .max = 65535,
                     .design = "Trigger_Trigger_FlashDelay"},
    ParameterBinding{.id = SendSoftwareTrigger, .apply = applyDesignConstant, .entries = l.apply,
                     .design = "Trigger_Trigger_SoftwareTrgPulse", .constant = 1},
    ParameterBinding{.id = SetSoftwareTrigger, .apply = applyDesignValue, .entries = l.levels,
                     .design = "Trigger_Trigger_SoftwareTrgInput"},

    // Signal selectors and digital I/O.
    selectorSource(CameraTriggerSource, l.outputSources),
    selectorPolarity(CameraTriggerPolarity, l),
    selectorSource(gpoSource(0), l.outputSources), selectorPolarity(gpoPolarity(0), l),
    selectorSource(gpoSource(1), l.outputSources), selectorPolarity(gpoPolarity(1), l),
    selectorSource(gpoSource(2), l.outputSources), selectorPolarity(gpoPolarity(2), l),
    selectorSource(gpoSource(3), l.outputSources), selectorPolarity(gpoPolarity(3), l),
    selectorSource(gpoSource(4), l.outputSources), selectorPolarity(gpoPolarity(4), l),
    selectorSource(gpoSource(5), l.outputSources), selectorPolarity(gpoPolarity(5), l),
    selectorSource(gpoSource(6), l.outputSources), selectorPolarity(gpoPolarity(6), l),
    selectorSource(gpoSource(7), l.outputSources), selectorPolarity(gpoPolarity(7), l),
    selectorSource(gpoSource(8), l.outputSources), selectorPolarity(gpoPolarity(8), l),
    selectorSource(gpoSource(9), l.outputSources), selectorPolarity(gpoPolarity(9), l),
    ParameterBinding{.id = DigitalOutput, .apply = applyDigitalOutput, .get = getDigitalOutputState, .min = -1,
                     .max = 3},
    ParameterBinding{.id = DigitalInput, .get = getTriggerBlockValue, .design = "Inputs_InputStatus_Status"},

    // Signal analyzers and custom signal events.
    selectorSource(Analyzer0Source, l.analyzerSources), selectorPolarity(Analyzer0Polarity, l),
    ParameterBinding{.id = 200422, .get = getTriggerBlockDouble, .design = "Analyzer_Analyzer0_PeriodCurrent"},
    ParameterBinding{.id = 200423, .get = getTriggerBlockDouble, .design = "Analyzer_Analyzer0_PeriodMax"},
    ParameterBinding{.id = 200424, .get = getTriggerBlockDouble, .design = "Analyzer_Analyzer0_PeriodMin"},
    ParameterBinding{.id = 200425, .get = getTriggerBlockValue,
                     .design = "Analyzer_Analyzer0_PulseCountSignal_Status"},
    selectorSource(Analyzer1Source, l.analyzerSources), selectorPolarity(Analyzer1Polarity, l),
    ParameterBinding{.id = 200432, .get = getTriggerBlockDouble, .design = "Analyzer_Analyzer1_PeriodCurrent"},
    ParameterBinding{.id = 200433, .get = getTriggerBlockDouble, .design = "Analyzer_Analyzer1_PeriodMax"},
    ParameterBinding{.id = 200434, .get = getTriggerBlockDouble, .design = "Analyzer_Analyzer1_PeriodMin"},
    ParameterBinding{.id = 200435, .get = getTriggerBlockValue,
                     .design = "Analyzer_Analyzer1_PulseCountSignal_Status"},
    ParameterBinding{.id = AnalyzerPulseCountDifference, .get = getAnalyzerPulseCountDifference},
    ParameterBinding{.id = AnalyzerClear, .apply = applyAnalyzerClear, .entries = l.apply},
    selectorSource(Event0Source, l.analyzerSources), selectorPolarity(Event0Polarity, l),
    selectorSource(Event1Source, l.analyzerSources), selectorPolarity(Event1Polarity, l),
};

}  // namespace linescan

using linescan::lineTriggerBindings;

// Each id named in the kAfter arrays above has its entry here. The exposure limit comes from
// updateLimits_FG_LINEEXPOSURE and the delay limit from updateLimits_FG_LINETRIGGERDELAY.
inline constexpr LimitUpdater lineTriggerLimitUpdaters[] = {
    {linescan::LineExposure, updateLimits_FG_LINEEXPOSURE},
    {linescan::LineTriggerDelay, updateLimits_FG_LINETRIGGERDELAY},
};

}  // namespace korv::applet
