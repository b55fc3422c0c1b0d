#pragma once
// Design-parameter names the line-scan applets' id tables hold alike, as blocks an applet's
// table joins with its own names (joinRows). Slot order is the host's: slot k of the id
// table holds the id the host gives name k.
namespace korv::applet::linescan {

// Every line-scan applet starts with these: process 0's buffer, memory widths, dynamic
// shift and camera simulator size.
inline constexpr const char* process0BufferDesignNames[] = {
    // Process 0, buffer: sensor size, mirroring, pixel format, horizontal region and line count.
    "Device1_Process0_Buffer_0_SensorWidth",
    "Device1_Process0_Buffer_0_SensorHeight",
    "Device1_Process0_Buffer_0_XMirror",
    "Device1_Process0_Buffer_0_YMirror",
    "Device1_Process0_Buffer_0_PixelFormat",
    "Device1_Process0_Buffer_0_XLength",
    "Device1_Process0_Buffer_0_XOffset",
    "Device1_Process0_Buffer_0_YLength",

    // Frame-buffer memory widths.
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth",

    // Output format: dynamic shift.
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",

    // Camera simulator: size, gaps, pixel frequency.
    "Device1_Process0_CameraSimulator_Size_ImageWidth",
    "Device1_Process0_CameraSimulator_LineGap_Number",
    "Device1_Process0_CameraSimulator_Size_ImageHeight",
    "Device1_Process0_CameraSimulator_FrameGap_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",
};

// Applet properties and board status, kept under process 0 for the whole board.
inline constexpr const char* boardDesignNames[] = {
    // Applet properties.
    "Device1_Process0_AppletProperties_AppletUid",
    "Device1_Process0_AppletProperties_BuildTime",

    // Board status.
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
};

// The one-camera applets' controls after the board status: packet mode, parallelism,
// overflow, fill levels, output format, camera simulator and image selector.
inline constexpr const char* singleCameraControlDesignNames[] = {
    // Camera trigger packet mode.
    "Device1_Process0_Camera_Camera_TxTriggerPacketMode",

    // Link parallelism.
    "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism",

    // Overflow.
    "Device1_Process0_Overflow_OverflowOccurred",

    // Fill levels of the four memory banks.
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel",

    // Output format: input select.
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",

    // Camera simulator control.
    "Device1_Process0_CameraSimulator_Enable_SelectSource",
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",
    "Device1_Process0_CameraSimulator_Y_Divisor",
    "Device1_Process0_CameraSimulator_Offset_Value",
    "Device1_Process0_CameraSimulator_Frame_Divisor",
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",

    // Image selector.
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
};

// The one-camera applets' line trigger (process 0) and trigger block (process 1).
inline constexpr const char* singleCameraTriggerDesignNames[] = {
    // Line trigger: mode, ExSync enable, input A.
    "Device1_Process0_Trigger_Trigger_LineTriggerMode",
    "Device1_Process0_Trigger_Trigger_ExsyncEnable",
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceA",

    // Line trigger: input A select.
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select",

    // Line trigger: input polarity and debouncing.
    "Device1_Process0_Trigger_Trigger_LineTrgInPolarity",
    "Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime",

    // Trigger block: board-wide input debounce, between the line-trigger slots.
    "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period",

    // Line trigger: downscaler, phase; shaft encoder mode and input B.
    "Device1_Process0_Trigger_Trigger_LineTrgDownscaler",
    "Device1_Process0_Trigger_Trigger_LineTrgPhase",
    "Device1_Process0_Trigger_Trigger_EncoderABMode",
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceB",

    // Line trigger: input B select.
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select",

    // Shaft encoder, ExSync timing, image trigger, flash.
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

    // Image trigger: input select.
    "Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select",

    // Image trigger, flash, software trigger.
    "Device1_Process0_Trigger_Trigger_ImgTrgInPolarity",
    "Device1_Process0_Trigger_Trigger_ImgTrgDelay",
    "Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime",
    "Device1_Process0_Trigger_Trigger_FlashPolarity",
    "Device1_Process0_Trigger_Trigger_FlashDelay",
    "Device1_Process0_Trigger_Trigger_SoftwareTrgPulse",
    "Device1_Process0_Trigger_Trigger_SoftwareTrgInput",

    // Trigger block (process 1): camera trigger output.
    "Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert",

    // GPO 0-7.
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

    // Front GPO 0-1.
    "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert",
    "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select",
    "Device1_Process1_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert",

    // Input status.
    "Device1_Process1_Trigger_Inputs_InputStatus_Status",

    // Signal analyzers 0 and 1.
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

    // Analyzer difference.
    "Device1_Process1_Trigger_Analyzer_Difference_Status",

    // Analyzer clear.
    "Device1_Process1_Trigger_Analyzer_Clear_Value",

    // Custom signal events 0 and 1.
    "Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select",
    "Device1_Process1_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert",
    "Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select",
    "Device1_Process1_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert",
};

// The two-camera applets' process 1 buffer, memory widths, dynamic shift and camera
// simulator size: the same names as process 0's, in the same order.
inline constexpr const char* process1BufferDesignNames[] = {
    "Device1_Process1_Buffer_0_SensorWidth",
    "Device1_Process1_Buffer_0_SensorHeight",
    "Device1_Process1_Buffer_0_XMirror",
    "Device1_Process1_Buffer_0_YMirror",
    "Device1_Process1_Buffer_0_PixelFormat",
    "Device1_Process1_Buffer_0_XLength",
    "Device1_Process1_Buffer_0_XOffset",
    "Device1_Process1_Buffer_0_YLength",
    "Device1_Process1_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    "Device1_Process1_Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    "Device1_Process1_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process1_CameraSimulator_Size_ImageWidth",
    "Device1_Process1_CameraSimulator_LineGap_Number",
    "Device1_Process1_CameraSimulator_Size_ImageHeight",
    "Device1_Process1_CameraSimulator_FrameGap_Number",
    "Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number",
    "Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",
};

// The two-camera applets' controls after the board status, each process-0 name before its
// process-1 twin: packet mode, link parallelism, fill levels, output format, camera
// simulator and image selector.
inline constexpr const char* twoCameraControlDesignNames[] = {
    "Device1_Process0_Camera_Camera_TxTriggerPacketMode",
    "Device1_Process1_Camera_Camera_TxTriggerPacketMode",
    "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism",
    "Device1_Process1_Buffer_0_LinkPixelSpace_Parallelism",
    "Device1_Process0_Overflow_OverflowOccurred",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel",
    "Device1_Process1_Overflow_OverflowOccurred",
    "Device1_Process1_Buffer_0_DRAM_DRAM_A_0_FillLevel",
    "Device1_Process1_Buffer_0_DRAM_DRAM_A_1_FillLevel",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource",
    "Device1_Process0_CameraSimulator_Enable_SelectSource",
    "Device1_Process1_CameraSimulator_Enable_SelectSource",
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",
    "Device1_Process0_CameraSimulator_Y_Divisor",
    "Device1_Process1_CameraSimulator_EnableX_Enable_Value",
    "Device1_Process1_CameraSimulator_Y_Divisor",
    "Device1_Process0_CameraSimulator_Offset_Value",
    "Device1_Process1_CameraSimulator_Offset_Value",
    "Device1_Process0_CameraSimulator_Frame_Divisor",
    "Device1_Process1_CameraSimulator_Frame_Divisor",
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
    "Device1_Process1_CameraSimulator_ControlPixelClock_Mode",
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
    "Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",
    "Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select",
    "Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
    "Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number",
};

// The two-camera applets' lookup-table switches, line triggers of both processes and the
// trigger block (process 2).
inline constexpr const char* twoCameraTriggerDesignNames[] = {
    "Device1_Process0_LookupTable_EnableLUT_Value",
    "Device1_Process1_LookupTable_EnableLUT_Value",
    "Device1_Process0_Trigger_Trigger_LineTriggerMode",
    "Device1_Process1_Trigger_Trigger_LineTriggerMode",
    "Device1_Process0_Trigger_Trigger_ExsyncEnable",
    "Device1_Process1_Trigger_Trigger_ExsyncEnable",
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceA",
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select",
    "Device1_Process1_Trigger_Trigger_LineTrgInSourceA",
    "Device1_Process1_Trigger_InputSignal_LineTrgInSourceA_Input_Select",
    "Device1_Process0_Trigger_Trigger_LineTrgInPolarity",
    "Device1_Process1_Trigger_Trigger_LineTrgInPolarity",
    "Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime",

    // The trigger block's input debounce.
    "Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period",

    // Per-process line trigger, shaft encoder, ExSync, image trigger and flash.
    "Device1_Process1_Trigger_Trigger_LineTrgDebouncingTime",
    "Device1_Process0_Trigger_Trigger_LineTrgDownscaler",
    "Device1_Process1_Trigger_Trigger_LineTrgDownscaler",
    "Device1_Process0_Trigger_Trigger_LineTrgPhase",
    "Device1_Process1_Trigger_Trigger_LineTrgPhase",
    "Device1_Process0_Trigger_Trigger_EncoderABMode",
    "Device1_Process1_Trigger_Trigger_EncoderABMode",
    "Device1_Process0_Trigger_Trigger_LineTrgInSourceB",
    "Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select",
    "Device1_Process1_Trigger_Trigger_LineTrgInSourceB",
    "Device1_Process1_Trigger_InputSignal_LineTrgInSourceB_Input_Select",
    "Device1_Process0_Trigger_Trigger_EncoderABLead",
    "Device1_Process1_Trigger_Trigger_EncoderABLead",
    "Device1_Process0_Trigger_Trigger_EncoderCompensation",
    "Device1_Process1_Trigger_Trigger_EncoderCompensation",
    "Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
    "Device1_Process1_Trigger_Trigger_EncoderCompensationCount",
    "Device1_Process0_Trigger_Trigger_ExsyncPeriod",
    "Device1_Process1_Trigger_Trigger_ExsyncPeriod",
    "Device1_Process0_Trigger_Trigger_ExsyncExposure",
    "Device1_Process1_Trigger_Trigger_ExsyncExposure",
    "Device1_Process0_Trigger_Trigger_ExsyncPolarity",
    "Device1_Process1_Trigger_Trigger_ExsyncPolarity",
    "Device1_Process0_Trigger_Trigger_Exsync2Delay",
    "Device1_Process1_Trigger_Trigger_Exsync2Delay",
    "Device1_Process0_Trigger_Trigger_ImgTriggerMode",
    "Device1_Process0_Trigger_Trigger_MaxGatedHeight",
    "Device1_Process1_Trigger_Trigger_ImgTriggerMode",
    "Device1_Process1_Trigger_Trigger_MaxGatedHeight",
    "Device1_Process0_Trigger_Trigger_ImgTriggerEnable",
    "Device1_Process1_Trigger_Trigger_ImgTriggerEnable",
    "Device1_Process0_Trigger_Trigger_FlashEnable",
    "Device1_Process1_Trigger_Trigger_FlashEnable",
    "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy",
    "Device1_Process1_Trigger_Trigger_ImgTrgIsBusy",
    "Device1_Process0_Trigger_Trigger_ImgTrgInSource",
    "Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select",
    "Device1_Process1_Trigger_Trigger_ImgTrgInSource",
    "Device1_Process1_Trigger_InputSignal_ImgTrgInSource_Input_Select",
    "Device1_Process0_Trigger_Trigger_ImgTrgInPolarity",
    "Device1_Process1_Trigger_Trigger_ImgTrgInPolarity",
    "Device1_Process0_Trigger_Trigger_ImgTrgDelay",
    "Device1_Process1_Trigger_Trigger_ImgTrgDelay",
    "Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime",
    "Device1_Process1_Trigger_Trigger_ImgTrgDebouncingTime",
    "Device1_Process0_Trigger_Trigger_FlashPolarity",
    "Device1_Process1_Trigger_Trigger_FlashPolarity",
    "Device1_Process0_Trigger_Trigger_FlashDelay",
    "Device1_Process1_Trigger_Trigger_FlashDelay",
    "Device1_Process0_Trigger_Trigger_SoftwareTrgPulse",
    "Device1_Process1_Trigger_Trigger_SoftwareTrgPulse",
    "Device1_Process0_Trigger_Trigger_SoftwareTrgInput",
    "Device1_Process1_Trigger_Trigger_SoftwareTrgInput",

    // Trigger block: camera triggers, GPOs and front GPOs (select, then polarity).
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_SelectTrigger_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger0_SelectTrigger_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_SelectTrigger_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_CamTrigger1_SelectTrigger_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert",
    "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select",
    "Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert",

    // Trigger block: digital inputs, signal analyzers, custom signal events.
    "Device1_Process2_Trigger_Inputs_InputStatus_Status",
    "Device1_Process2_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select",
    "Device1_Process2_Trigger_Analyzer_Analyzer0_Select_Polarity_Invert",
    "Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodCurrent",
    "Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMax",
    "Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMin",
    "Device1_Process2_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status",
    "Device1_Process2_Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select",
    "Device1_Process2_Trigger_Analyzer_Analyzer1_Select_Polarity_Invert",
    "Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodCurrent",
    "Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMax",
    "Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMin",
    "Device1_Process2_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status",
    "Device1_Process2_Trigger_Analyzer_Difference_Status",
    "Device1_Process2_Trigger_Analyzer_Clear_Value",
    "Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select",
    "Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert",
    "Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select",
    "Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert",
};

}  // namespace korv::applet::linescan
