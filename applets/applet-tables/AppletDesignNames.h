#pragma once
// Design-parameter names that every applet's id table, area and line scan alike, lists the same,
// each run once. An applet's table joins them with its family's and its own names in slot order
// (see joinRows).

namespace korv::applet::blocks {

// Process 0's buffer: sensor size, mirroring, pixel format, horizontal region and line count
// (an area applet's Y offset follows).
inline constexpr const char* processZeroBufferDesignNames[] = {
    "Device1_Process0_Buffer_0_SensorWidth",
    "Device1_Process0_Buffer_0_SensorHeight",
    "Device1_Process0_Buffer_0_XMirror",
    "Device1_Process0_Buffer_0_YMirror",
    "Device1_Process0_Buffer_0_PixelFormat",
    "Device1_Process0_Buffer_0_XLength",
    "Device1_Process0_Buffer_0_XOffset",
    "Device1_Process0_Buffer_0_YLength",
};

// Process 0's frame-buffer memory widths, dynamic output shift and camera simulator size and
// pixel frequency, after the buffer.
inline constexpr const char* processZeroMemoryAndSimulatorDesignNames[] = {
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamAddressWidth",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_RamDataWidth",
    "Device1_Process0_OutputFormat_DynamicShift_Shift_Value",
    "Device1_Process0_CameraSimulator_Size_ImageWidth",
    "Device1_Process0_CameraSimulator_LineGap_Number",
    "Device1_Process0_CameraSimulator_Size_ImageHeight",
    "Device1_Process0_CameraSimulator_FrameGap_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",
};

// Process 1's buffer of a two-camera applet: the same names as process 0's.
inline constexpr const char* processOneBufferDesignNames[] = {
    "Device1_Process1_Buffer_0_SensorWidth",
    "Device1_Process1_Buffer_0_SensorHeight",
    "Device1_Process1_Buffer_0_XMirror",
    "Device1_Process1_Buffer_0_YMirror",
    "Device1_Process1_Buffer_0_PixelFormat",
    "Device1_Process1_Buffer_0_XLength",
    "Device1_Process1_Buffer_0_XOffset",
    "Device1_Process1_Buffer_0_YLength",
};

// Process 1's memory widths, dynamic shift and camera simulator size: as process 0's.
inline constexpr const char* processOneMemoryAndSimulatorDesignNames[] = {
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

// Applet properties and board status, kept under process 0 for the whole board.
inline constexpr const char* boardStatusDesignNames[] = {
    "Device1_Process0_AppletProperties_AppletUid",
    "Device1_Process0_AppletProperties_BuildTime",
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

// Every one-camera applet: camera link, parallelism, overflow, the fill levels of the four
// memory banks, output-format and simulator controls and image selector.
inline constexpr const char* singleProcessControlDesignNames[] = {
    "Device1_Process0_Camera_Camera_TxTriggerPacketMode",
    "Device1_Process0_Buffer_0_LinkPixelSpace_Parallelism",
    "Device1_Process0_Overflow_OverflowOccurred",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_0_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_1_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_2_FillLevel",
    "Device1_Process0_Buffer_0_DRAM_DRAM_A_3_FillLevel",
    "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource",

    // Camera simulator controls and image selector.
    "Device1_Process0_CameraSimulator_Enable_SelectSource",
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",
    "Device1_Process0_CameraSimulator_Y_Divisor",
    "Device1_Process0_CameraSimulator_Offset_Value",
    "Device1_Process0_CameraSimulator_Frame_Divisor",
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
};

// Every two-camera applet: camera link, parallelism, overflow, fill levels, output-format and
// simulator controls and image selector, as process 0 / process 1 pairs.
inline constexpr const char* twoProcessControlDesignNames[] = {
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

}  // namespace korv::applet::blocks
