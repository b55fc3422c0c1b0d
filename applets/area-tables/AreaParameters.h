/*
 * Constant SDK parameter rows for the area applets to register, written as arrays. Two arrays are
 * templates over a reference to a static defaults object, so each ImageDefaults or OutputSources
 * object gets its own instantiation that differs only in the start values it supplies. The
 * lookup-table parts are joined per colour with joinRows in argument order: 16 Bayer rows, 17 RGB
 * rows and 11 gray rows. Row order inside an array is registration order, not id order, so moving
 * a row changes the order of registration.
 */
#pragma once
// SDK parameter rows that the area applets register alike, each run once. An applet's table
// joins them in registration order (see joinRows).
#include "AppletDefinition.h"
#include "AreaImageDefaults.h"
#include "AreaOutputSources.h"
#include "RowBlocks.h"

namespace korv::area {

// These short names for the value forms and access kinds keep each row compact. I32 covers the
// selector rows such as FG_FORMAT and FG_AREATRIGGERMODE. It also covers FG_PIXELFORMAT and
// FG_FORMAT, whose start values come from the ImageDefaults argument: with grayImageDefaults they
// start at 257 and 3.
inline constexpr auto I32 = applet::ValueForm::Int32;
// U32 rows hold sizes, offsets, counts and thresholds. For example, FG_IMG_SELECT_PERIOD starts at
// 1 and FG_IMG_SELECT at 0: a sequence of one image of which image 0 is grabbed, so every image is
// grabbed. The queue thresholds start with ON at 2047, above OFF at 2.
inline constexpr auto U32 = applet::ValueForm::UInt32;
// Only two rows use I64: FG_SYSTEMMONITOR_FPGA_DNA and FG_DEBUGWRITEPIXEL.
inline constexpr auto I64 = applet::ValueForm::Int64;
// F64 rows carry their start value as a double literal, such as 40.0 for the simulator pixel
// frequency and 8.0 trigger frames per second. The simulator's 10240.0 line rate equals its
// 1024-line height times its 10.0 frame rate. The Bayer and RGB white-balance arrays hold the same
// three ids, 13000, 13010 and 13030, each starting at 1.0, but in different orders, which changes
// their registration order.
inline constexpr auto F64 = applet::ValueForm::Double;
// TXT rows, such as the applet id, the HAP file name, the debug file and the LUT file names, all
// carry 0 in the start-value column.
inline constexpr auto TXT = applet::ValueForm::Text;
// FLD marks array-valued rows: the three system-monitor channel readings and the LUT value fields.
// There are three LUT value fields in colourLutValueParameters and one in grayLutValueParameters,
// and every FLD row starts at 0.
inline constexpr auto FLD = applet::ValueForm::Field;
// Several RW rows are one-shot actions that start at 1, the Apply value of applyEntries:
// FG_DEBUGINSERT and every *_CLEAR row in the trigger system.
inline constexpr auto RW = applet::Access::ReadWrite;
// RO rows report values, as their "Returns ..." descriptions say, yet still carry a start value
// for the process caches, mostly 0 or 0.0.
inline constexpr auto RO = applet::Access::ReadOnly;
// HOST marks six of the seven rows from FG_TRANSFER_LEN to FG_APC_STOP_TIMEOUT, all I32 and
// starting at 0; FG_NR_OF_PROCESSES among them is RO.
inline constexpr auto HOST = applet::Access::Host;

// Used by those six host rows, FG_NR_OF_PROCESSES and FG_PARAM_DESCR; FG_PARAM_DESCR is the one
// row whose registered flag is false.
inline constexpr const char* kNoText = "";
// Shared by the thirteen debug rows, whose ids run from 900000 to 900013 out of id order; none has
// 900005.
inline constexpr const char* kDebug = "Debug-Interface, Internal Use ONLY.";
// Used by five rows, all U32 starting at 0: FG_TRIGGERIN_DOWNSCALE_PHASE and the downscale-phase
// row of each of the four pulse form generators.
inline constexpr const char* kPulseIndex = "Select the pulse index for each downscale series.";
// Generator n's four rows take ids from 300216 + 4n onward, in the order downscale, downscale
// phase, delay, width; for example, generator 2's downscale is 300224. Every downscale starts at
// 1.
inline constexpr const char* kPulseFormDownscale = "Downscale factor of the pulse form generator input.";
// Each generator's delay row is F64 and starts at 0.0.
inline constexpr const char* kPulseFormDelay = "Delay between the input and the output.";
// Each generator's width row is F64 and starts at 4.0.
inline constexpr const char* kPulseFormWidth = "Signal Output Width.";
// Text of FG_TRIGGERCAMERA_OUT_SELECT, which starts at 0, and of the eight FG_TRIGGERCAMERA_GPO
// rows, which start at 4, the Gnd value in cameraAOutputSourceEntries.
inline constexpr const char* kOutputSource = "Select the output source.";
// Text of the eight FG_TRIGGEROUT_SELECT_GPO rows. GPO 0 and GPO 1 start at 60 and 61 (Not Cam A
// Pulse Generator 0 and 1), and GPOs 2, 3, 6 and 7 start at 5 (Vcc). GPOs 4 and 5 take their start
// values from the OutputSources argument, e.g. 5 and 5 with oneCameraOutputSources.
inline constexpr const char* kGpoSource = "Select the output source for this GPO.";
// Text of the two front GPO rows. Front GPO 0 starts at 60; front GPO 1 takes frontGpo1, which is
// 64 (Not Cam B Pulse Generator 0) with twoCameraOutputSources or 61 with oneCameraOutputSources.
// Value 64 has a row only in twoCameraOutputSourceEntries, so the two-camera sources go with the
// two-camera source list.
inline constexpr const char* kFrontGpoSource = "Select the output source for this Front GPO.";

// Rows: id, name, form, access, registered, initial value of the process caches, description.

// Every area applet registers these first: timeout, applet identity, board status, host-answered
// counts, debug interface, then the image path up to the image selector; the start-up pixel and
// output formats follow the camera's colour.
template <const ImageDefaults& d>
inline constexpr applet::SdkParameter boardDebugAndImageParameters[] = {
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
    {200368, "FG_PIXELFORMAT", I32, RW, true, d.pixelFormat,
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
    {700, "FG_FORMAT", I32, RW, true, d.format, "Pixel format of the output image."},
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
    {200328, "FG_CAMERASIMULATOR_SELECT_MODE", I32, RW, true, 2, "Select input parameter for speed control."},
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

// The lookup-table switch, ahead of the lookup-table rows (RGB applets and the two-camera gray one).
inline constexpr applet::SdkParameter lutSwitchParameters[] = {
    {12030, "FG_LUT_ENABLE", I32, RW, true, 0, "Switch the LUT and processing functionality on or off."},
};

// Lookup-table type and bit depths, ahead of the contents.
inline constexpr applet::SdkParameter lutTypeAndBitsParameters[] = {
    {110017, "FG_LUT_TYPE", I32, RW, true, 3,
        "Enables the LUT to be load with custom values or use the applet's processor."},
    {300006, "FG_LUT_IMPLEMENTATION_TYPE", I32, RO, true, 0, "Type of LUT implementation."},
    {300007, "FG_LUT_IN_BITS", I32, RO, true, 0, "Pixel bit depth at LUT input."},
    {300008, "FG_LUT_OUT_BITS", I32, RO, true, 0, "Pixel bit depth at LUT output."},
};

// One lookup-table field per colour.
inline constexpr applet::SdkParameter colourLutValueParameters[] = {
    {300009, "FG_LUT_VALUE_RED", FLD, RW, true, 0, "Field with red LUT Values."},
    {300010, "FG_LUT_VALUE_GREEN", FLD, RW, true, 0, "Field with green LUT Values."},
    {300011, "FG_LUT_VALUE_BLUE", FLD, RW, true, 0, "Field with blue LUT Values."},
};

// The one gray lookup-table field.
inline constexpr applet::SdkParameter grayLutValueParameters[] = {
    {300001, "FG_LUT_VALUE", FLD, RW, true, 0, "Field with LUT Values."},
};

// Lookup-table files and processing, after the contents.
inline constexpr applet::SdkParameter lutFileAndProcessingParameters[] = {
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

// White balance of the Bayer applets, green first.
inline constexpr applet::SdkParameter bayerWhiteBalanceParameters[] = {
    {13030, "FG_SCALINGFACTOR_GREEN", F64, RW, true, 1.0, "Green gain of the Bayer white balancing."},
    {13000, "FG_SCALINGFACTOR_RED", F64, RW, true, 1.0, "Red gain of the Bayer white balancing."},
    {13010, "FG_SCALINGFACTOR_BLUE", F64, RW, true, 1.0, "Blue gain of the Bayer white balancing."},
};

// White balance of the RGB applets, red first.
inline constexpr applet::SdkParameter rgbWhiteBalanceParameters[] = {
    {13000, "FG_SCALINGFACTOR_RED", F64, RW, true, 1.0, "Red gain of the Rgb white balancing."},
    {13010, "FG_SCALINGFACTOR_BLUE", F64, RW, true, 1.0, "Blue gain of the Rgb white balancing."},
    {13030, "FG_SCALINGFACTOR_GREEN", F64, RW, true, 1.0, "Green gain of the Rgb white balancing."},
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
