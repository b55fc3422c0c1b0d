/*
 * Constant SdkParameter arrays grouped by part of the applet: board and debug rows, the image
 * path, lookup-table switch, type and bits, colour or gray value fields, files and processing, and
 * RGB white balance. The using-directive brings the short column names of parameter_columns into
 * korv::applet::blocks, so any file including this header sees I32, RW, kDebug and the rest there.
 * imageParameterRows takes a reference to an ImageStart, which must have static storage duration;
 * its pixelFormat, format and simulatorSelectMode are the same fields imagePathDefaults reads.
 * Other initial values match that table's defaults, e.g. FG_TIMEOUT 1000000 and sensor and ROI
 * sizes of 1024.
 */
#pragma once
// SDK parameter rows that every applet, area and line scan alike, registers the same, each run
// once. An applet's table joins them with its family's and its own rows in registration order
// (see joinRows). Rows: id, name, form, access, registered, initial value of the process caches,
// description.
#include "AppletDefinition.h"
#include "ImageStart.h"
#include "RowBlocks.h"

namespace korv::applet::blocks {

namespace parameter_columns {

// The Int32 form, used by most enumerated rows, whose initial values are entry values: FG_LUT_TYPE
// starts at 3, Processor in lutTypeEntries; FG_BITALIGNMENT at 1, Left Aligned;
// FG_CAMERASIMULATOR_PATTERN at 3, Diagonal; FG_DEBUGINSERT at 1, the only value of applyEntries.
// It also carries the applet version and revision, the host-answered counts and ports, and the
// debug output positions and pixel.
inline constexpr auto I32 = ValueForm::Int32;
// The UInt32 form: FG_TIMEOUT with its initial 1000000, the sensor and ROI sizes and offsets (1024
// and 0), the simulator sizes and gaps, fill level and overflow, the status words and
// FG_DEBUGSOURCE. FG_VANTAGEPOINT uses it too, although its values 0 to 3 come from
// vantagePointEntries. So do the PCIe Gen 2 and extension-connector flags, which the tree shows
// with Yes/No lists.
inline constexpr auto U32 = ValueForm::UInt32;
// The Int64 form of just two rows in this file, FG_DEBUGWRITEPIXEL and FG_SYSTEMMONITOR_FPGA_DNA.
// Their tree rows are UInt64 with a maximum of 2^57 - 1, beyond any 32-bit range.
inline constexpr auto I64 = ValueForm::Int64;
// The Double form. Its rows are written with double initial values, such as 40.0 for the simulator
// pixel frequency, 10240.0 for line rate and 10.0 for framerate. Processing gain and gamma and the
// three white-balance gains start at 1.0, and the board-monitor readings start at 0.0.
inline constexpr auto F64 = ValueForm::Double;
// The Text form of several rows: applet identity, build time, HAP file, the debug file, source
// name and save-config rows, and the lookup-table load and save files. Each of these rows has 0 in
// the initial-value column. The tree shows them as String rows, some with a file filter such as
// *.lut, *.hap or *.mcf.
inline constexpr auto TXT = ValueForm::Text;
// The Field form, for the three system-monitor channel rows and the lookup-table value fields. The
// form carries no element type or count; those come from the tree row. That gives two doubles each
// for channel current and voltage, two integers for channel state, and 16384 integers of 0 to
// 65535 for each RGB lookup table.
inline constexpr auto FLD = ValueForm::Field;
// Read-write. Every RW row that also has a row in AppletTreeRows.h has access 7 there, except
// FG_FORMAT, which has 3.
inline constexpr auto RW = Access::ReadWrite;
// Read-only: identity, status and monitor readings, buffer fill and overflow, pixel depth,
// lookup-table bit depths and debug outputs. Each RO row that also appears in AppletTreeRows.h has
// access 1 there. FG_NR_OF_PROCESSES is RO although it sits among the HOST counts.
inline constexpr auto RO = Access::ReadOnly;
// Given to FG_TRANSFER_LEN, the DMA and camera counts and ports, and FG_APC_STOP_TIMEOUT. None of
// these has a row in AppletTreeRows.h, and each uses kNoText.
inline constexpr auto HOST = Access::Host;

// Empty description for the six HOST rows and FG_NR_OF_PROCESSES. It is an empty literal, not a
// null pointer, so every row's description points at a string.
inline constexpr const char* kNoText = "";
// Shared by all thirteen debug-interface rows, ids 900000 to 900013 with 900005 absent. Each row
// holds this same pointer, so editing the text here changes every one of them.
inline constexpr const char* kDebug = "Debug-Interface, Internal Use ONLY.";

}  // namespace parameter_columns

using namespace parameter_columns;

// Every applet registers these first: timeout, applet identity, board status, system monitor,
// the host-answered counts and the debug interface.
inline constexpr SdkParameter boardParameterRows[] = {
    {600, "FG_TIMEOUT", U32, RW, true, 1000000,
        "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {24020, "FG_APPLET_VERSION", I32, RO, true, 0, "Returns the applet version."},
    {24030, "FG_APPLET_REVISION", I32, RO, true, 0, "Returns the applet revision."},
    {24010, "FG_APPLET_ID", TXT, RO, true, 0, "Returns the applet id."},
    {24011, "FG_APPLET_BUILD_TIME", TXT, RO, true, 0,
        "Returns the timestamp, the hardware applet file has been generated."},
    {24108, "FG_HAP_FILE", TXT, RO, true, 0,
        "The name of the Hardware-Applet (HAP) file on which this GrabSuite is based."},
    {24092, "FG_DMASTATUS", U32, RO, true, 0, "Returns the status of the DMA transmission."},
    {2000, "FG_CAMSTATUS", U32, RO, true, 0,
        "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    {2050, "FG_CAMSTATUS_EXTENDED", U32, RO, true, 0,
        "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = "
        "CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, "
        "7 = BufferStatus-MSB"},
    {200341, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", F64, RO, true, 0.0, "Returns the current FPGA die temperature."},
    {200342, "FG_SYSTEMMONITOR_FPGA_VCC_INT", F64, RO, true, 0.0, "Returns the current FPGA internal Vcc."},
    {200343, "FG_SYSTEMMONITOR_FPGA_VCC_AUX", F64, RO, true, 0.0, "Returns the current FPGA auxiliary Vcc."},
    {200372, "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", F64, RO, true, 0.0, "Returns the current FPGA BRAM Vcc."},
    {200373, "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", U32, RO, true, 0, "Returns the current PCIe link width."},
    {200374, "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", F64, RO, true, 0.0,
        "Returns the current PCIe link speed in Gibibyte (2^30 byte)."},
    {200375, "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", U32, RO, true, 0,
        "Information if the PCIe link is generation 2 capable."},
    {200376, "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", U32, RO, true, 0,
        "Information if the PCIe link partner is generation 2 capable."},
    {200377, "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", U32, RO, true, 0, "Returns the PCIe trained payload size."},
    {200378, "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", U32, RO, true, 0,
        "Information if the extension connector is present."},
    {200381, "FG_ALTERNATIVE_BOARD_DETECTION", I32, RO, true, 0,
        "Indicates if the grabber is configured for an alternative PCIe board detection algorithm."},
    {200349, "FG_SYSTEMMONITOR_FPGA_DNA", I64, RO, true, 0, "Returns the FPGA DNA."},
    {200350, "FG_SYSTEMMONITOR_CHANNEL_CURRENT", FLD, RO, true, 0, "Returns the Channel Current."},
    {200351, "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", FLD, RO, true, 0, "Returns the Channel Voltage."},
    {200353, "FG_SYSTEMMONITOR_CHANNEL_STATE", FLD, RO, true, 0, "Returns the Channel State."},
    {5210, "FG_TRANSFER_LEN", I32, HOST, true, 0, kNoText},
    {3070, "FG_NR_OF_PROCESSES", I32, RO, true, 0, kNoText},
    {3050, "FG_NR_OF_DMAS", I32, HOST, true, 0, kNoText},
    {3060, "FG_NR_OF_CAMS", I32, HOST, true, 0, kNoText},
    {3080, "FG_DMA_PORT", I32, HOST, true, 0, kNoText},
    {3090, "FG_CAM_PORT", I32, HOST, true, 0, kNoText},
    {601, "FG_APC_STOP_TIMEOUT", I32, HOST, true, 0, kNoText},
    {900001, "FG_DEBUGSOURCE", U32, RW, true, 0, kDebug},
    {900006, "FG_DEBUGSOURCENAME", TXT, RO, true, 0, kDebug},
    {900002, "FG_DEBUGINENABLE", I32, RW, true, 0, kDebug},
    {900000, "FG_DEBUGFILE", TXT, RW, true, 0, kDebug},
    {900003, "FG_DEBUGINSERT", I32, RW, true, 1, kDebug},
    {900010, "FG_DEBUGWRITEPIXEL", I64, RW, true, 0, kDebug},
    {900011, "FG_DEBUGWRITEFLAG", I32, RW, true, 0, kDebug},
    {900004, "FG_DEBUGOUTENABLE", I32, RW, true, 0, kDebug},
    {900007, "FG_DEBUGOUTXPOS", I32, RO, true, 0, kDebug},
    {900008, "FG_DEBUGOUTYPOS", I32, RO, true, 0, kDebug},
    {900009, "FG_DEBUGOUTPIXEL", I32, RO, true, 0, kDebug},
    {900012, "FG_DEBUGREADY", I32, RO, true, 0, kDebug},
    {900013, "FG_DEBUGSAVECONFIG", TXT, RW, true, 0, kDebug},
};

// The image path after the debug interface: pixel format, packet mode, sensor geometry, ROI,
// buffer state, output format, camera simulator and image selector; the start-up values that
// differ between applets come from `start`.
template <const ImageStart& start>
inline constexpr SdkParameter imageParameterRows[] = {
    {200368, "FG_PIXELFORMAT", I32, RW, true, start.pixelFormat,
        "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
    {200369, "FG_CXP_TRIGGER_PACKET_MODE", I32, RW, true, 0,
        "Allows to send trigger rising edges only. Used for extreme trigger rates. This parameter can violate the "
        "CXP standard."},
    {300112, "FG_VANTAGEPOINT", U32, RW, true, 0,
        "Vantage point. Use for mirroring. If VantagePoint is set to TopRight or BottomRight Width + XOffset must "
        "be smaller than SensorWidth. If VantagePoint is set to BottomLeft or BottomRight the Height + YOffset must "
        "be smaller than SensorHeight."},
    {200220, "FG_SENSORWIDTH", U32, RW, true, 1024,
        "Sensor width in selected tap geometry. Value is ignored if vantage point = Top-Left. Available DRAM and "
        "SensorHeight limit the maximum SensorWidth."},
    {200221, "FG_SENSORHEIGHT", U32, RW, true, 1024,
        "Sensor Height in selected tap geometry. Value is ignored if vantage point = TopLeft. Available DRAM and "
        "SensorWidth limit the maximum SensorHeight."},
    {100, "FG_WIDTH", U32, RW, true, 1024,
        "Image width of the acquisition ROI. If VantagePoint is set to TopRight or BottomRight the With + XOffset "
        "must be smaller than the SensorWidth."},
    {200, "FG_HEIGHT", U32, RW, true, 1024,
        "Image height of the acquisition ROI. If VantagePoint is set to BottomLeft or BottomRight the Height + "
        "YOffset must be smaller than the SensorHeight."},
    {300, "FG_XOFFSET", U32, RW, true, 0,
        "X-offset of the acquisition ROI. If VantagePoint is set to TopRight or BottomRight the With + XOffset must "
        "be smaller than the SensorWidth."},
    {400, "FG_YOFFSET", U32, RW, true, 0,
        "Y-offset of the acquisition ROI.If VantagePoint is set to BottomLeft or BottomRight the Height + YOffset "
        "must be smaller than the SensorHeight."},
    {110086, "FG_FILLLEVEL", U32, RO, true, 0, "Fill level of the buffers."},
    {110087, "FG_OVERFLOW", U32, RO, true, 0, "Signals if the image buffer is in overflow state."},
    {700, "FG_FORMAT", I32, RW, true, start.format, "Pixel format of the output image."},
    {4010, "FG_BITALIGNMENT", I32, RW, true, 1, "Defines if the output data are right aligned or left aligned."},
    {4000, "FG_PIXELDEPTH", U32, RO, true, 0, "Internal processing bit depth of the applet."},
    {200396, "FG_CUSTOM_BIT_SHIFT_RIGHT", U32, RW, true, 0,
        "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},
    {30099, "FG_CAMERASIMULATOR_ENABLE", I32, RW, true, 0,
        "Use internal frame generator or Camera input. Only 8 bit as pixel format is supported correctly."},
    {30102, "FG_CAMERASIMULATOR_WIDTH", U32, RW, true, 1024,
        "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. "
        "Reading the parameter will return the rounded value."},
    {30105, "FG_CAMERASIMULATOR_LINE_GAP", U32, RW, true, 0,
        "Gap between lines of camera simulator. Value is automatically rounded up to internal processing "
        "granularity. Reading the parameter will return the rounded value."},
    {200322, "FG_CAMERASIMULATOR_HEIGHT", U32, RW, true, 1024, "Image height of camera simulator."},
    {200325, "FG_CAMERASIMULATOR_FRAME_GAP", U32, RW, true, 0, "Line Gap between frames of camera simulator."},
    {200326, "FG_CAMERASIMULATOR_PATTERN", I32, RW, true, 3, "Camera simulator pattern selector."},
    {200356, "FG_CAMERASIMULATOR_PATTERN_OFFSET", U32, RW, true, 0,
        "Adds the defined value as an offset to the generated patterns."},
    {200327, "FG_CAMERASIMULATOR_ROLL", I32, RW, true, 1, "Select rolling or static pattern."},
    {200328, "FG_CAMERASIMULATOR_SELECT_MODE", I32, RW, true, start.simulatorSelectMode, "Select input parameter for speed control."},
    {30106, "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", F64, RW, true, 40.0,
        "Defines the pixel frequency of the camera simulator."},
    {200329, "FG_CAMERASIMULATOR_LINERATE", F64, RW, true, 10240.0, "Defines the line rate of the camera simulator."},
    {200352, "FG_CAMERASIMULATOR_FRAMERATE", F64, RW, true, 10.0, "Camera simulator framerate."},
    {200355, "FG_CAMERASIMULATOR_TRIGGER_MODE", I32, RW, true, 0,
        "Select the trigger module to trigger the camera simulator."},
    {30101, "FG_CAMERASIMULATOR_ACTIVE", U32, RO, true, 0, "Active parts for frequency generation."},
    {30100, "FG_CAMERASIMULATOR_PASSIVE", I32, RO, true, 0, "Passive part for frequency generation."},
    {25110, "FG_IMG_SELECT_PERIOD", U32, RW, true, 1,
        "Select the length of an image sequence. Only a single image of the sequence is grabbed."},
    {25111, "FG_IMG_SELECT", U32, RW, true, 0, "Defines which image in a sequence is grabbed."},
};

// The lookup-table switch, where an applet has one (the colour applets and some gray ones).
inline constexpr SdkParameter lutSwitchParameters[] = {
    {12030, "FG_LUT_ENABLE", I32, RW, true, 0, "Switch the LUT and processing functionality on or off."},
};

// Lookup-table type and bit depths, ahead of the contents.
inline constexpr SdkParameter lutTypeAndBitsParameters[] = {
    {110017, "FG_LUT_TYPE", I32, RW, true, 3,
        "Enables the LUT to be load with custom values or use the applet's processor."},
    {300006, "FG_LUT_IMPLEMENTATION_TYPE", I32, RO, true, 0, "Type of LUT implementation."},
    {300007, "FG_LUT_IN_BITS", I32, RO, true, 0, "Pixel bit depth at LUT input."},
    {300008, "FG_LUT_OUT_BITS", I32, RO, true, 0, "Pixel bit depth at LUT output."},
};

// One lookup-table field per colour.
inline constexpr SdkParameter colourLutValueParameters[] = {
    {300009, "FG_LUT_VALUE_RED", FLD, RW, true, 0, "Field with red LUT Values."},
    {300010, "FG_LUT_VALUE_GREEN", FLD, RW, true, 0, "Field with green LUT Values."},
    {300011, "FG_LUT_VALUE_BLUE", FLD, RW, true, 0, "Field with blue LUT Values."},
};

// The one gray lookup-table field.
inline constexpr SdkParameter grayLutValueParameters[] = {
    {300001, "FG_LUT_VALUE", FLD, RW, true, 0, "Field with LUT Values."},
};

// Lookup-table files and processing, after the contents.
inline constexpr SdkParameter lutFileAndProcessingParameters[] = {
    {300000, "FG_LUT_CUSTOM_FILE", TXT, RW, true, 0, "Filename with custom lookup table values."},
    {110021, "FG_LUT_SAVE_FILE", TXT, RW, true, 0, "Save current LUT configuration."},
    {300004, "FG_PROCESSING_OFFSET", F64, RW, true, 0.0,
        "Offset correction value. Available when LUT functionality is enabled."},
    {300002, "FG_PROCESSING_GAIN", F64, RW, true, 1.0,
        "Gain correction value. Available when LUT functionality is enabled."},
    {300003, "FG_PROCESSING_GAMMA", F64, RW, true, 1.0,
        "Gamma correction value. Available when LUT functionality is enabled."},
    {300005, "FG_PROCESSING_INVERT", I32, RW, true, 0, "Invert output. Available when LUT functionality is enabled."},
};

// White balance of the RGB applets, red first.
inline constexpr SdkParameter rgbWhiteBalanceParameters[] = {
    {13000, "FG_SCALINGFACTOR_RED", F64, RW, true, 1.0, "Red gain of the Rgb white balancing."},
    {13010, "FG_SCALINGFACTOR_BLUE", F64, RW, true, 1.0, "Blue gain of the Rgb white balancing."},
    {13030, "FG_SCALINGFACTOR_GREEN", F64, RW, true, 1.0, "Green gain of the Rgb white balancing."},
};

}  // namespace korv::applet::blocks
