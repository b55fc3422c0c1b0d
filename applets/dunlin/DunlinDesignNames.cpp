// Design-parameter names of dunlin's id table, in slot order: slot k of the id table holds
// the id the host gives name k.
#include <iterator>

#include "DunlinTables.h"

namespace korv::dunlin {

namespace {

constexpr const char* names[] = {
    // Slots 0-7. Process 0, buffer: sensor size, mirroring, pixel format, horizontal region and line count.
    "Device1_Process0_Buffer_0_SensorWidth",
    "Device1_Process0_Buffer_0_SensorHeight",
    "Device1_Process0_Buffer_0_XMirror",
    "Device1_Process0_Buffer_0_YMirror",
    "Device1_Process0_Buffer_0_PixelFormat",
    "Device1_Process0_Buffer_0_XLength",
    "Device1_Process0_Buffer_0_XOffset",
    "Device1_Process0_Buffer_0_YLength",

    // Slots 8-9. Frame-buffer memory widths.
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth",

    // Slot 10. Output format: dynamic shift.
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",

    // Slots 11-16. Camera simulator: size, gaps, pixel frequency.
    "Device1_Process0_CameraSimulator_Size_ImageWidth",
    "Device1_Process0_CameraSimulator_LineGap_Number",
    "Device1_Process0_CameraSimulator_Size_ImageHeight",
    "Device1_Process0_CameraSimulator_FrameGap_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",

    // Slot 17. The one lookup table.
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",

    // Slots 18-19. Vertical window of the line scan (the buffer has no Y offset).
    "Device1_Process0_Trigger_Trigger_YOffset",
    "Device1_Process0_Trigger_Trigger_YLength",

    // Slot 20. Image height.
    "Device1_Process0_ImageHeight_ImageHeight",

    // Slots 21-22. Applet properties.
    "Device1_Process0_AppletProperties_AppletUid",
    "Device1_Process0_AppletProperties_BuildTime",

    // Slots 23-34. Board status.
    "Device1_Process0_BoardStatus_FpgaTemperature",
    "Device1_Process0_BoardStatus_FpgaVccInt",
    "Device1_Process0_BoardStatus_FpgaVccAux",
    "Device1_Process0_BoardStatus_FpgaVccBram",
    "Device1_Process0_BoardStatus_PcieCurrentLinkWidth",
    "Device1_Process0_BoardStatus_PcieCurrentLinkSpeed",
    "Device1_Process0_BoardStatus_PcieLinkGen2Capable",
    "Device1_Process0_BoardStatus_PcieLinkPartnerGen2Capable",
    "Device1_Process0_BoardStatus_PcieTrainedPayloadSize",
    "Device1_Process0_BoardStatus_ExtensionConnectorPresent",
    "Device1_Process0_BoardStatus_AlternativeBoardDetection",
    "Device1_Process0_BoardStatus_FpgaDNA",

    // Slot 35. Camera trigger packet mode.
    "Device1_Process0_Camera_Camera_TxTriggerPacketMode",

    // Slot 36. Link parallelism.
    "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism",

    // Slot 37. Overflow.
    "Device1_Process0_Overflow_OverflowOccurred",

    // Slots 38-41. Fill levels of the four memory banks.
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel",

    // Slot 42. Output format: input select.
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",

    // Slots 43-51. Camera simulator control.
    "Device1_Process0_CameraSimulator_Enable_SelectSource",
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",
    "Device1_Process0_CameraSimulator_Y_Divisor",
    "Device1_Process0_CameraSimulator_Offset_Value",
    "Device1_Process0_CameraSimulator_Frame_Divisor",
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",

    // Slots 52-53. Image selector.
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",

    // Slots 54-56. Line trigger: mode, ExSync enable, input A.
    "Device1_Process0_Trigger_Trigger_LineTriggerMode",
    "Device1_Process0_Trigger_Trigger_ExsyncEnable",
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceA",

    // Slot 57. Line trigger: input A select.
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select",

    // Slots 58-59. Line trigger: input polarity and debouncing.
    "Device1_Process0_Trigger_Trigger_LineTrgInPolarity",
    "Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime",

    // Slot 60. Trigger block: board-wide input debounce, between the line-trigger slots.
    "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period",

    // Slots 61-64. Line trigger: downscaler, phase; shaft encoder mode and input B.
    "Device1_Process0_Trigger_Trigger_LineTrgDownscaler",
    "Device1_Process0_Trigger_Trigger_LineTrgPhase",
    "Device1_Process0_Trigger_Trigger_EncoderABMode",
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceB",

    // Slot 65. Line trigger: input B select.
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select",

    // Slots 66-78. Shaft encoder, ExSync timing, image trigger, flash.
    "Device1_Process0_Trigger_Trigger_EncoderABLead",
    "Device1_Process0_Trigger_Trigger_EncoderCompensation",
    "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
    "Device1_Process0_Trigger_Trigger_ExsyncPeriod",
    "Device1_Process0_Trigger_Trigger_ExsyncExposure",
    "Device1_Process0_Trigger_Trigger_ExsyncPolarity",
    "Device1_Process0_Trigger_Trigger_Exsync2Delay",
    "Device1_Process0_Trigger_Trigger_ImgTriggerMode",
    "Device1_Process0_Trigger_Trigger_MaxGatedHeight",
    "Device1_Process0_Trigger_Trigger_ImgTriggerEnable",
    "Device1_Process0_Trigger_Trigger_FlashEnable",
    "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy",
    "Device1_Process0_Trigger_Trigger_ImgTrgInSource",

    // Slot 79. Image trigger: input select.
    "Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select",

    // Slots 80-86. Image trigger, flash, software trigger.
    "Device1_Process0_Trigger_Trigger_ImgTrgInPolarity",
    "Device1_Process0_Trigger_Trigger_ImgTrgDelay",
    "Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime",
    "Device1_Process0_Trigger_Trigger_FlashPolarity",
    "Device1_Process0_Trigger_Trigger_FlashDelay",
    "Device1_Process0_Trigger_Trigger_SoftwareTrgPulse",
    "Device1_Process0_Trigger_Trigger_SoftwareTrgInput",

    // Slots 87-88. Trigger block (process 1): camera trigger output.
    "Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert",

    // Slots 89-104. GPO 0-7.
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert",

    // Slots 105-108. Front GPO 0-1.
    "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert",
    "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert",

    // Slot 109. Input status.
    "Device1_Process1_Trigger_Inputs_InputStatus_Status",

    // Slots 110-121. Signal analyzers 0 and 1.
    "Device1_Process1_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select",
    "Device1_Process1_Trigger_Analyzer_Analyzer0_Select_Polarity_Invert",
    "Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodCurrent",
    "Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMax",
    "Device1_Process1_Trigger_Analyzer_Analyzer0_PeriodMin",
    "Device1_Process1_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status",
    "Device1_Process1_Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select",
    "Device1_Process1_Trigger_Analyzer_Analyzer1_Select_Polarity_Invert",
    "Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodCurrent",
    "Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMax",
    "Device1_Process1_Trigger_Analyzer_Analyzer1_PeriodMin",
    "Device1_Process1_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status",

    // Slot 122. Analyzer difference.
    "Device1_Process1_Trigger_Analyzer_Difference_Status",

    // Slot 123. Analyzer clear.
    "Device1_Process1_Trigger_Analyzer_Clear_Value",

    // Slots 124-127. Custom signal events 0 and 1.
    "Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select",
    "Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert",
    "Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select",
    "Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert",
};

static_assert(std::size(names) == 128);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::dunlin
