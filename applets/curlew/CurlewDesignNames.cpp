// Design-parameter names of curlew's id table, in slot order: slot k of the id table holds
// the id the host gives name k. Design process 0 is the camera's image path, design
// process 1 its trigger block.
#include <iterator>

#include "CurlewTables.h"

namespace korv::curlew {

namespace {

constexpr const char* names[] = {
    // Slots 0-10. Acquisition buffer of process 0 (geometry, mirroring, pixel format, memory widths).
    "Device1_Process0_Buffer_0_SensorWidth",
    "Device1_Process0_Buffer_0_SensorHeight",
    "Device1_Process0_Buffer_0_XMirror",
    "Device1_Process0_Buffer_0_YMirror",
    "Device1_Process0_Buffer_0_PixelFormat",
    "Device1_Process0_Buffer_0_XLength",
    "Device1_Process0_Buffer_0_XOffset",
    "Device1_Process0_Buffer_0_YLength",
    "Device1_Process0_Buffer_0_YOffset",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth",

    // Slot 11. Output bit shift.
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",

    // Slots 12-17. Camera simulator size, gaps and pixel clock.
    "Device1_Process0_CameraSimulator_Size_ImageWidth",
    "Device1_Process0_CameraSimulator_LineGap_Number",
    "Device1_Process0_CameraSimulator_Size_ImageHeight",
    "Device1_Process0_CameraSimulator_FrameGap_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",

    // Slot 18. Contents of the one lookup table.
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",

    // Slots 19-26. Trigger block commands.
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode",
    "Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select",
    "Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
    "Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode",
    "Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select",
    "Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode",
    "Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode",

    // Slots 27-28. Applet properties.
    "Device1_Process0_AppletProperties_AppletUid",
    "Device1_Process0_AppletProperties_BuildTime",

    // Slots 29-40. Board status.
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

    // Slots 41-42. Camera trigger packets and link parallelism.
    "Device1_Process0_Camera_Camera_TxTriggerPacketMode",
    "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism",

    // Slots 43-47. Overflow flag and the fill levels of the four memory banks.
    "Device1_Process0_Overflow_OverflowOccurred",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel",

    // Slot 48. Output-format source.
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",

    // Slots 49-57. Camera simulator control.
    "Device1_Process0_CameraSimulator_Enable_SelectSource",
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",
    "Device1_Process0_CameraSimulator_Y_Divisor",
    "Device1_Process0_CameraSimulator_Offset_Value",
    "Device1_Process0_CameraSimulator_Frame_Divisor",
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",

    // Slots 58-59. Image selector.
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",

    // Slots 60-65. Trigger generator limit, queue status, override clear and trigger inputs.
    "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number",
    "Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status",
    "Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode",
    "Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period",
    "Device1_Process1_Trigger_TriggerInput_InputStatus_Status",
    "Device1_Process1_Trigger_TriggerInput_InputStatusFrontGPI_Status",

    // Slots 66-72. Trigger input selection, downscaling, software trigger and generator status of camera 0.
    "Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Value",
    "Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale",
    "Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse",
    "Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode",
    "Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status",
    "Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status",

    // Slots 73-80. Input statistics.
    "Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Select_Value",
    "Device1_Process1_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status",
    "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value",

    // Slots 81-86. Sequencer, queue and hysteresis.
    "Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale",
    "Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse",
    "Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number",
    "Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select",
    "Device1_Process1_Trigger_TriggerCam0_Hysteresis_OnLevel_Number",
    "Device1_Process1_Trigger_TriggerCam0_Hysteresis_OffLevel_Number",

    // Slots 87-102. Pulse-form generators 0 to 3 (downscale, selected pulse, delay, width of each).
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width",

    // Slots 103-120. Camera control outputs of camera 0 (trigger line, then lines 0 to 7; source select, then
    // polarity of each).
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_SelectTrigger_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_SelectTrigger_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select4_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select4_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select5_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select5_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select6_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select6_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select7_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_CameraControl0_Select7_Polarity_Invert",

    // Slots 121-136. Digital outputs 0 to 7 (source select, then polarity of each).
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert",

    // Slots 137-140. Front outputs 0 and 1 (source select, then polarity of each).
    "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert",
    "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value",
    "Device1_Process1_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert",

    // Slots 141-145. Output statistics, missing-frame clear and output event.
    "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select",
    "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status",
    "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode",
    "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode",
    "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select",
};

static_assert(std::size(names) == 146);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::curlew
