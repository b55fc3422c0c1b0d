#pragma once
// The line-scan trigger system. Per acquisition process: the ExSync generator with its
// line-trigger input and the shaft encoder, the image trigger that cuts the endless line
// stream into frames, flash and software trigger (design names
// "Device1_Process<p>_Trigger_..."). Once per board, in the trigger block
// ("Device1_Process<triggerProcess>_Trigger_..."): the signal selectors that route a board
// signal to a camera trigger, an output, a signal analyzer or a custom signal event, the
// input status, the analyzers and the input debouncing prescaler. Every design access
// carries the number of the process on whose behalf it is made as DMA index.
#include <cstdint>
#include <span>

#include "AppletDefinition.h"
#include "FgGwWrapperImpl.h"
#include "ParameterBinding.h"

namespace korv::applet {

// SDK ids of the family (the same in every line-scan applet).
namespace linescan {
inline constexpr int32_t LineTriggerMode = 8102;
inline constexpr int32_t ExSyncOn = 8300;
inline constexpr int32_t LineTriggerInSource = 8112;
inline constexpr int32_t LineTriggerInPolarity = 8115;
inline constexpr int32_t LineTriggerDebouncing = 110063;
inline constexpr int32_t LineDownscale = 24040;
inline constexpr int32_t LineDownscaleInit = 24050;
inline constexpr int32_t ShaftEncoderOn = 9110;
inline constexpr int32_t ShaftEncoderMode = 110065;
inline constexpr int32_t ShaftEncoderInSource = 9100;
inline constexpr int32_t ShaftEncoderLeading = 9120;
inline constexpr int32_t CompensationEnable = 200370;
inline constexpr int32_t CompensationCount = 200371;
inline constexpr int32_t LinePeriod = 96;
inline constexpr int32_t LineExposure = 10030;
inline constexpr int32_t ExSyncPolarity = 8420;
inline constexpr int32_t LineTriggerDelay = 8900;
inline constexpr int32_t ImageTriggerMode = 8104;
inline constexpr int32_t ImageTriggerOn = 8106;
inline constexpr int32_t FlashOn = 8600;
inline constexpr int32_t AsyncHeight = 110067;
inline constexpr int32_t ImageTriggerBusy = 110066;
inline constexpr int32_t ImageTriggerInSource = 8113;
inline constexpr int32_t ImageTriggerInPolarity = 8116;
inline constexpr int32_t ImageTriggerGateDelay = 8118;
inline constexpr int32_t ImageTriggerDebouncing = 110064;
inline constexpr int32_t FlashPolarity = 24060;
inline constexpr int32_t StrobePulseDelay = 8700;
inline constexpr int32_t SendSoftwareTrigger = 8800;
inline constexpr int32_t SetSoftwareTrigger = 8801;
inline constexpr int32_t CameraTriggerSource = 200338;
inline constexpr int32_t CameraTriggerPolarity = 200354;
inline constexpr int32_t DigitalOutput = 14020;
inline constexpr int32_t DigitalInput = 14010;
constexpr int32_t gpoSource(int32_t k) { return 200384 + k; }  // GPO 0..7, front GPO 0..1 as 8, 9
constexpr int32_t gpoPolarity(int32_t k) { return 200410 + k; }
inline constexpr int32_t Analyzer0Source = 200420;
inline constexpr int32_t Analyzer0Polarity = 200421;
inline constexpr int32_t Analyzer1Source = 200430;
inline constexpr int32_t Analyzer1Polarity = 200431;
inline constexpr int32_t AnalyzerClear = 200438;
inline constexpr int32_t AnalyzerPulseCountDifference = 200439;
inline constexpr int32_t Event0Source = 200440;
inline constexpr int32_t Event0Polarity = 200441;
inline constexpr int32_t Event1Source = 200442;
inline constexpr int32_t Event1Polarity = 200443;
// Region of interest, read by the image trigger.
inline constexpr int32_t Height = 200;
inline constexpr int32_t YOffset = 400;

// Signal codes with a meaning of their own.
inline constexpr int32_t Gnd = 4;
inline constexpr int32_t Vcc = 5;
// The input that takes the image trigger from software instead of a pin.
inline constexpr int32_t SoftwareInput = -1;
}  // namespace linescan

// A board signal and the value that selects it in a signal selector.
struct SignalSelectCode {
    int32_t code;
    uint32_t select;
};

// One signal selector: its source and polarity parameters and where the design keeps its
// select value and invert bit ("<stem>SelectSignal_Select", "<stem>Polarity_Invert"
// after the trigger block's prefix, '#' standing for the camera of the process).
struct SignalSelector {
    int32_t source;
    int32_t polarity;
    const char* stem;
    // One selector for the board, whose pair lives in the board-wide record (both
    // processes write and read it), or one per camera, whose pair is the process's own.
    bool board;
};

struct LineTriggerTraits {
    std::span<const SignalSelectCode> selectCodes;
    std::span<const SignalSelector> selectors;
};

// The family's tables: the select values of every signal code of the dual-camera
// designs and of the one-camera designs (the same values without camera 1's signals),
// the selectors of both (a camera trigger per process, fourteen for the board), and the
// board-wide parameters in the record's order (the source, then the polarity of every
// board selector).
extern const std::span<const SignalSelectCode> lineScanSelectCodes;
extern const std::span<const SignalSelectCode> lineScanSelectCodes_single;
extern const std::span<const SignalSelector> lineScanSelectors;
extern const std::span<const int32_t> lineScanBoardSelectParameters;

// ---------------------------------------------------------------------------------
// Signal selectors and digital I/O

struct SignalSelect {
    uint32_t select;
    uint32_t invert;
};
// Select value and invert bit of a signal code with a polarity (FG_LOW 0, FG_HIGH 1):
// GND and VCC select 0 with invert 0 and 1 whatever the polarity; every other code is
// inverted for FG_LOW. -2031 for a code outside the table.
SignalSelect mapSignalSourceToSelect(std::span<const SignalSelectCode> codes, int32_t code, int32_t polarity);

// Source and polarity setters of every selector: select and invert change together.
void applySignalSelection(const ParameterAccess&, const SetValue&);
// Board selectors read the board-wide record, camera triggers the process's cache.
void getSignalSelection(const ParameterAccess&, void* out, bool range);
// FG_DIGIO_OUTPUT drives GPO 3 (bit 0) and GPO 7 (bit 1) as static levels; -1 leaves them.
void applyDigitalOutput(const ParameterAccess&, const SetValue&);
// The levels of GPO 3 and GPO 7 as FG_DIGIO_OUTPUT states them, -1 when either carries a signal.
void getDigitalOutputState(const ParameterAccess&, void* out, bool range);

// ---------------------------------------------------------------------------------
// Design values of a process ("Device1_Process<p>_" + `design`) and of the trigger block

void applyDesignDouble(const ParameterAccess&, const SetValue&);   // the double, type code 5
void applyDesignConstant(const ParameterAccess&, const SetValue&);  // `constant` (a pulse)
void applyInvertedLevel(const ParameterAccess&, const SetValue&);   // 1 for FG_LOW, 0 for FG_HIGH
// Trigger-block values: `design` after the block's "..._Trigger_".
void getTriggerBlockValue(const ParameterAccess&, void* out, bool range);   // 32 bits
void getTriggerBlockDouble(const ParameterAccess&, void* out, bool range);  // a double
// FG_LINETRIGGERINSRC, FG_SHAFTENCODERINSRC, FG_IMGTRIGGERINSRC: `constant` picks the input.
void applyTriggerInputSource(const ParameterAccess&, const SetValue&);

// ---------------------------------------------------------------------------------
// Line trigger and ExSync

// FG_LINETRIGGERMODE (`setLineTriggerMode`): the generator's mode, then who may write the
// line-trigger input and the shaft encoder.
void applyLineTriggerMode(const ParameterAccess&, const SetValue&);
// The largest exposure of the process's mode and period.
double lineExposureMax(FgGwWrapperImpl& applet, int32_t process);
void checkLineExposure(const ParameterAccess&, const SetValue&);
void checkLineTriggerDelay(const ParameterAccess&, const SetValue&);
// FG_LINETRIGGERDEBOUNCING: the process's time, then the board's prescaler in 24 ns periods.
void applyLineTriggerDebouncing(const ParameterAccess&, const SetValue&);
// `updateLineTimingLimits` and `updateLineDelayLimit`.
void updateLimits_FG_LINEEXPOSURE(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_LINETRIGGERDELAY(FgGwWrapperImpl& applet, int32_t process);

// ---------------------------------------------------------------------------------
// Shaft encoder

void applyShaftEncoderOn(const ParameterAccess&, const SetValue&);
void applyShaftEncoderMode(const ParameterAccess&, const SetValue&);

// ---------------------------------------------------------------------------------
// Image trigger

// Programs the frame length of the process: trigger window offset and length, image height.
void applyImageTriggerHeight(FgGwWrapperImpl& applet, int32_t process, uint32_t yOffset, uint32_t height,
                             int32_t imageTriggerMode);
void applyImageTriggerMode(const ParameterAccess&, const SetValue&);
void applyImageTriggerAsyncHeight(const ParameterAccess&, const SetValue&);
// FG_HEIGHT and FG_YOFFSET of a line-scan applet: the region, then the frame length.
void applyLineScanVerticalGeometry(const ParameterAccess&, const SetValue&);

// ---------------------------------------------------------------------------------
// Signal analyzers

void applyAnalyzerClear(const ParameterAccess&, const SetValue&);
// `getAnalyzerPulseCountDifference`: 33-bit two's complement, sign-extended.
void getAnalyzerPulseCountDifference(const ParameterAccess&, void* out, bool range);

}  // namespace korv::applet
