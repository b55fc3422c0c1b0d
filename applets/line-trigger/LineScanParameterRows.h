/*
 * Holds constant arrays of SDK parameter rows that line-scan applets share, grouped by subsystem:
 * board and debug, image path, lookup table, LUT processing, and line trigger with signal routing.
 * The image and line-trigger blocks are templates over a reference to a constant struct, so each
 * design gets its own array instance with its own start values and value forms. The colour and
 * gray lookup-table blocks are separate arrays, and both designs share the LUT processing block.
 * The short aliases below keep every row on the same column layout.
 */
#pragma once
// The SDK parameter rows the line-scan applets register alike, as blocks an applet's
// table joins with its own rows (joinRows). Columns: id, name, form, access, registered,
// initial value of the process caches, description.
#include "AppletDefinition.h"

namespace korv::applet::linescan {

namespace parameter_columns {

// Signed 32-bit form, the most common in these tables. It covers mode selectors, switches,
// polarities and signal sources, so values such as 2000 for FG_TRIGGERCAMERA_SOURCE or 2 for
// FG_SHAFTENCODERINSRC are all stored as I32.
inline constexpr auto I32 = ValueForm::Int32;
// Unsigned 32-bit form, used for sizes, offsets, counters and status words such as FG_WIDTH,
// FG_FILLLEVEL and the signal analyzers' pulse counts. It is also one of the forms a design can
// choose for FG_LINE_DOWNSCALE and the other per-design fields in LineTriggerParameterTraits.
inline constexpr auto U32 = ValueForm::UInt32;
// 64-bit signed form. In these tables it is used only by FG_SYSTEMMONITOR_FPGA_DNA,
// FG_DEBUGWRITEPIXEL and FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE. The last one is a difference
// of two pulse counts, so it needs a sign and more than 32 bits.
inline constexpr auto I64 = ValueForm::Int64;
inline constexpr auto F64 = ValueForm::Double;
// Text form. Every TXT row in these tables, including file names, applet id, build time and
// FG_PARAM_DESCR, puts 0 in the initial-value column. The value column is numeric for every row,
// so it carries no text start value.
inline constexpr auto TXT = ValueForm::Text;
// Field form, for rows that hold a set of values rather than one number. Examples are the three
// system monitor channel rows, the gray FG_LUT_VALUE and the red, green and blue LUT value rows.
// Each of them starts at 0.
inline constexpr auto FLD = ValueForm::Field;
// Read-write access, for rows the user sets: modes, sizes, sources, polarities, gains and the
// write side of the debug interface.
inline constexpr auto RW = Access::ReadWrite;
// Read-only access, for rows that only report a value. These include applet version and revision,
// DMA and camera status, system monitor readings, buffer fill level and overflow, and the
// analyzers' measured periods and counts. FG_NR_OF_PROCESSES is also read-only, unlike the other
// process and port counts beside it.
inline constexpr auto RO = Access::ReadOnly;
// Host access. In the shown tables it marks exactly six rows, all in boardParameterRows:
// FG_TRANSFER_LEN, FG_NR_OF_DMAS, FG_NR_OF_CAMS, FG_DMA_PORT, FG_CAM_PORT and FG_APC_STOP_TIMEOUT.
// Each of them also uses kNoText.
inline constexpr auto HOST = Access::Host;

// Shared description pointer for rows that carry no help text: the host-access rows,
// FG_NR_OF_PROCESSES and FG_PARAM_DESCR. Because it is one named constant, those rows all point at
// the same object, and a text added here would appear on all of them at once.
inline constexpr const char* kNoText = "";
// Help text shared by all thirteen FG_DEBUG* rows at the end of boardParameterRows, ids 900000 to
// 900013. Editing it changes the description of every debug-interface parameter together, so a row
// that needs its own text must get a separate literal.
inline constexpr const char* kDebug = "Debug-Interface, Internal Use ONLY.";

}  // namespace parameter_columns

using namespace parameter_columns;

// Every line-scan applet registers these first: timeout, identity, status, system
// monitor, the host's parameters and the debug interface.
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

// The pixel format and output format the colour and the gray designs start with.
struct ImageFormats {
    // Start value placed into the FG_PIXELFORMAT row of imageParameterRows. It is kept as a
    // double, like the other start values in the initial-value column, which also take fractions
    // such as 0.112. The row itself is I32, so the number set here should be whole.
    double pixelFormat;  // FG_PIXELFORMAT
    // Start value placed into the FG_FORMAT row, which sets the output image's pixel format.
    // FG_FORMAT is an I32 row in imageParameterRows, so a whole number is expected even though the
    // field is a double.
    double format;       // FG_FORMAT
};

// The colour designs' starting formats, passed by reference as the template argument of
// imageParameterRows. A reference template argument must name an object with static storage
// duration, so these live at namespace scope as inline constexpr objects. A local constexpr copy
// could not be used as the argument.
inline constexpr ImageFormats rgbImageFormats{1025, 2};   // RGB8, FG_COL24
// The gray designs' starting formats. imageParameterRows<grayImageFormats> and
// imageParameterRows<rgbImageFormats> are distinct arrays. The template argument is the object's
// identity, so a third ImageFormats holding the same two numbers would still create a third array.
inline constexpr ImageFormats grayImageFormats{257, 3};   // Mono8, FG_GRAY

// The image path after the debug interface: pixel format, packet mode, sensor geometry,
// ROI, buffer state, output format, camera simulator and image selector.
template <const ImageFormats& formats>
inline constexpr SdkParameter imageParameterRows[] = {
    {200368, "FG_PIXELFORMAT", I32, RW, true, formats.pixelFormat,
        "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
    {200369, "FG_CXP_TRIGGER_PACKET_MODE", I32, RW, true, 0,
        "Allows to send trigger rising edges only. Used for extreme trigger rates. This parameter can violate the "
        "CXP standard."},
    {300112, "FG_VANTAGEPOINT", U32, RW, true, 0,
        "Vantage point. Use for mirroring. If VantagePoint is set to TopRight or BottomRight Width + XOffset must be "
        "smaller than SensorWidth. If VantagePoint is set to BottomLeft or BottomRight the Height + YOffset must be "
        "smaller than SensorHeight."},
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
    {700, "FG_FORMAT", I32, RW, true, formats.format, "Pixel format of the output image."},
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
    {200328, "FG_CAMERASIMULATOR_SELECT_MODE", I32, RW, true, 1, "Select input parameter for speed control."},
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

// The colour applets' white balance and lookup tables, red, green and blue.
inline constexpr SdkParameter rgbLookupTableParameterRows[] = {
    {13000, "FG_SCALINGFACTOR_RED", F64, RW, true, 1.0, "Red gain of the Rgb white balancing."},
    {13010, "FG_SCALINGFACTOR_BLUE", F64, RW, true, 1.0, "Blue gain of the Rgb white balancing."},
    {13030, "FG_SCALINGFACTOR_GREEN", F64, RW, true, 1.0, "Green gain of the Rgb white balancing."},
    {12030, "FG_LUT_ENABLE", I32, RW, true, 0, "Switch the LUT and processing functionality on or off."},
    {110017, "FG_LUT_TYPE", I32, RW, true, 3,
        "Enables the LUT to be load with custom values or use the applet's processor."},
    {300006, "FG_LUT_IMPLEMENTATION_TYPE", I32, RO, true, 0, "Type of LUT implementation."},
    {300007, "FG_LUT_IN_BITS", I32, RO, true, 0, "Pixel bit depth at LUT input."},
    {300008, "FG_LUT_OUT_BITS", I32, RO, true, 0, "Pixel bit depth at LUT output."},
    {300009, "FG_LUT_VALUE_RED", FLD, RW, true, 0, "Field with red LUT Values."},
    {300010, "FG_LUT_VALUE_GREEN", FLD, RW, true, 0, "Field with green LUT Values."},
    {300011, "FG_LUT_VALUE_BLUE", FLD, RW, true, 0, "Field with blue LUT Values."},
};

// The gray applets' lookup table, without the enable switch, which not every gray design has.
inline constexpr SdkParameter grayLookupTableParameterRows[] = {
    {110017, "FG_LUT_TYPE", I32, RW, true, 3,
        "Enables the LUT to be load with custom values or use the applet's processor."},
    {300006, "FG_LUT_IMPLEMENTATION_TYPE", I32, RO, true, 0, "Type of LUT implementation."},
    {300007, "FG_LUT_IN_BITS", I32, RO, true, 0, "Pixel bit depth at LUT input."},
    {300008, "FG_LUT_OUT_BITS", I32, RO, true, 0, "Pixel bit depth at LUT output."},
    {300001, "FG_LUT_VALUE", FLD, RW, true, 0, "Field with LUT Values."},
};

// The lookup table files and the processing that computes the table, colour and gray alike.
inline constexpr SdkParameter lutProcessingParameterRows[] = {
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

// The sources GPO 4 to 6 start with: camera 1's flash, ExSync2 and ExSync where there is a
// camera 1, else Vcc.
struct GpoStartSources {
    // Start value of FG_TRIGGEROUT_GPO_4_SOURCE. It is a double because it goes into the
    // initial-value column of an I32 row; the polarity of GPO 4 always starts at 1 and is not
    // taken from this struct.
    double gpo4;
    // Start value of FG_TRIGGEROUT_GPO_5_SOURCE. It is copied into the row through
    // LineTriggerParameterTraits::gpoSources when lineTriggerParameterRows is instantiated.
    double gpo5;
    // Start value of FG_TRIGGEROUT_GPO_6_SOURCE. GPO 0 to 3, GPO 7 and both front GPOs have fixed
    // start sources in the rows, so only GPO 4 to 6 vary between designs.
    double gpo6;
};

// Start sources for designs with a second camera. GPO 0, 1 and 2 start on 2002, 2001 and 2000 in
// the rows. GPO 4, 5 and 6 follow the same descending order ten higher: 2012, 2011, 2010.
inline constexpr GpoStartSources twoCameraGpoSources{2012, 2011, 2010};
// Start sources for one-camera designs. All three outputs start on 5, the same fixed start source
// the rows give GPO 3 and GPO 7. As a result, in a one-camera design, GPO 3 through GPO 7 all
// start on one source.
inline constexpr GpoStartSources oneCameraGpoSources{5, 5, 5};

// What the line trigger rows of the designs differ in: the value forms of a few counters
// and delays, and the sources GPO 4 to 6 start with.
struct LineTriggerParameterTraits {
    // Value form used for both FG_LINE_DOWNSCALE and FG_LINE_DOWNSCALEINIT, so the two rows always
    // share a form within a design. Both start at 1, since one external trigger per ExSync is the
    // neutral downscale.
    ValueForm downscale;          // FG_LINE_DOWNSCALE, FG_LINE_DOWNSCALEINIT
    // Value form of FG_SHAFTENCODER_COMPENSATION_COUNT. Its own description calls it a 20-bit
    // counter holding up to 1048576 steps, which is 2^20. That range fits either 32-bit form, so a
    // design can choose signed or unsigned.
    ValueForm compensationCount;  // FG_SHAFTENCODER_COMPENSATION_COUNT
    // Value form of FG_IMGTRIGGER_ASYNC_HEIGHT, the total multibuffer height in lines. It starts
    // at 1024, the same as the FG_HEIGHT start in imageParameterRows.
    ValueForm asyncHeight;        // FG_IMGTRIGGER_ASYNC_HEIGHT
    // Value form shared by FG_IMGTRIGGERGATEDELAY and FG_STROBEPULSEDELAY. Both delays are counted
    // in lines and both start at 0, so a design cannot give them different forms.
    ValueForm lineDelays;         // FG_IMGTRIGGERGATEDELAY, FG_STROBEPULSEDELAY
    // Value form of the read-only FG_DIGIO_INPUT. Its description uses bits 0 to 11 for GPI 0 to 7
    // and front GPI 0 to 3. Twelve bits fit either 32-bit form.
    ValueForm digitalInput;       // FG_DIGIO_INPUT
    // Held by value, so a traits object copies its GPO start sources from one of the two
    // GpoStartSources constants at compile time. The rows reach the values as f.gpoSources.gpo4 to
    // gpo6. The traits object must still be a namespace-scope constexpr to serve as the template
    // reference, the same rule as for ImageFormats.
    GpoStartSources gpoSources;
};

// The line trigger, shaft encoder, image trigger, signal routing, signal analyzers and
// custom signal events, then the description query, which is answered but not registered.
// FG_TRIGGERCAMERA_SOURCE starts on camera 0's ExSync; a second camera's process starts on
// its own through the defaults.
template <const LineTriggerParameterTraits& f>
inline constexpr SdkParameter lineTriggerParameterRows[] = {
    {8102, "FG_LINETRIGGERMODE", I32, RW, true, 1,
        "This parameter selects the operation mode for the Exsync signal generation. The source for the external "
        "trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: Exsync is "
        "generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a "
        "peripheral device is used to generate an ExSync based on the defined exposure time. "
        "Grabber_Controlled_Gated: Exsync is generated periodically by the internal signal generator during the "
        "acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used "
        "to generate the ExSync during the acquisition of a frame only."},
    {8300, "FG_EXSYNCON", I32, RW, true, 1,
        "Enables or disables the ExSync output to the camera. Please make sure that the camera is expecting this "
        "signal and interprets it in the expected way. The polarity of this signal is relevant for proper "
        "functionality."},
    {8112, "FG_LINETRIGGERINSRC", I32, RW, true, 1,
        "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when "
        "using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},
    {8115, "FG_LINETRIGGERINPOLARITY", I32, RW, true, 0,
        "The parameter defines the polarity of the external input trigger signal encoder source A and source B. When "
        "set to LowActive, the Exsync generator starts on a falling edge of the signal specified by the parameter "
        "FG_IMGTRIGGERINSRC. Otherwise, the Exsync generation starts on a rising edge. This is only relevant if the "
        "TriggerMode is set to Extern_Trigger."},
    {110063, "FG_LINETRIGGERDEBOUNCING", F64, RW, true, 0.112,
        "This parameter specifies the debouncing time of the input line trigger, events, IO forwarwards and "
        "analyzers. Signals must keep the same state during the debounce time to be detected as such. Fast signal "
        "changes within the debounce time will be filtered out."},
    {24040, "FG_LINE_DOWNSCALE", f.downscale, RW, true, 1,
        "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which "
        "are needed to generate a single Exsync. This is only relevant if the TriggerMode is set to an external "
        "ASync_trigger mode."},
    {24050, "FG_LINE_DOWNSCALEINIT", f.downscale, RW, true, 1,
        "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger "
        "signals, which are needed to generate the first Exsync of a frame. This is only relevant if the TriggerMode "
        "is set to ASync_Trigger_Gated."},
    {9110, "FG_SHAFTENCODERON", I32, RW, true, 0,
        "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used "
        "for the Exsync generation, or the signals A and B (on)."},
    {110065, "FG_SHAFTENCODERMODE", I32, RW, true, 1,
        "Select the shaft encoder mode. Filter_x1: Exsync is generated for a forward rotation of the shaft encoder "
        "in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: Exsync is "
        "generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a "
        "rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: Exsync is generated for a "
        "forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling "
        "edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB."},
    {9100, "FG_SHAFTENCODERINSRC", I32, RW, true, 2,
        "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when "
        "using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},
    {9120, "FG_SHAFTENCODERLEADING", I32, RW, true, 0,
        "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising "
        "edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A "
        "before B. Source_B: Forward is defined by B before A."},
    {200370, "FG_SHAFTENCODER_COMPENSATION_ENABLE", I32, RW, true, 1,
        "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB "
        "configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many "
        "shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this "
        "number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only "
        "after the transportation belt is back to the place where the backward movement started, the shaft encoder "
        "steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the "
        "operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As "
        "soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps "
        "(forward direction) as trigger signals."},
    {200371, "FG_SHAFTENCODER_COMPENSATION_COUNT", f.compensationCount, RW, true, 0,
        "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the "
        "compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up "
        "to 1048576 steps."},
    {96, "FG_LINEPERIODE", F64, RW, true, 200.0,
        "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a "
        "trigger signal to the connected camera. Note that the value of the line period needs to be greater than the "
        "line delay."},
    {10030, "FG_LINEEXPOSURE", F64, RW, true, 19.0,
        "Length of the ExSync signal pulse. This parameter specifies the pulse width of the Exsync signal, which can "
        "be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure "
        "time during runtime via software, even while grabbing."},
    {8420, "FG_EXSYNCPOLARITY", I32, RW, true, 1,
        "Polarity of the ExSync output signal. Adjusts the polarity of the Exsync signal genarator to the polarity "
        "accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise "
        "use HighActive."},
    {8900, "FG_LINETRIGGERDELAY", F64, RW, true, 0.0,
        "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated "
        "Exsync signal, with respect to an external trigger input. The resulting Exsync2 signal is a delayed clone "
        "of the Exsync. Polarity, period, etc. are the same as for Exsync. Note that the line delay needs to be less "
        "than the line period even for external trigger modes where the internal line period is not used."},
    {8104, "FG_IMGTRIGGERMODE", I32, RW, true, 0,
        "Trigger mode to the image generation. An image trigger can define the start and length of an image. "
        "FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. "
        "ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is "
        "started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image "
        "trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the "
        "input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. "
        "_Multibuffer modes can handle a certain number of lines for multiple frames of ROI size."},
    {8106, "FG_IMGTRIGGERON", I32, RW, true, 1,
        "Enable or disable the image trigger module. The off state corresponds to FreeRun."},
    {8600, "FG_FLASHON", I32, RW, true, 1,
        "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This "
        "will give a signal between the first Exsync rising edge and the following. A single Trigger is fired for a "
        "full frame. Flash Delay->Image Trigger will delay this by a given number of Exsync's."},
    {110067, "FG_IMGTRIGGER_ASYNC_HEIGHT", f.asyncHeight, RW, true, 1024,
        "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode "
        "is used."},
    {110066, "FG_IMGTRIGGER_IS_BUSY", I32, RO, true, 0,
        "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is "
        "currently acquired. During this time an additional image trigger will be ignored."},
    {8113, "FG_IMGTRIGGERINSRC", I32, RW, true, 0,
        "Image trigger input signal source. Specifies the signal source which is used to trigger the image "
        "acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate."},
    {8116, "FG_IMGTRIGGERINPOLARITY", I32, RW, true, 0, "Polarity of the image trigger input."},
    {8118, "FG_IMGTRIGGERGATEDELAY", f.lineDelays, RW, true, 0,
        "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined "
        "number of lines."},
    {110064, "FG_IMGTRIGGERDEBOUNCING", F64, RW, true, 0.112,
        "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state "
        "during the debounce time to be detected as such. Fast signal changes within the debounce time will be "
        "filtered out."},
    {24060, "FG_FLASH_POLARITY", I32, RW, true, 1, "Defines the generated Flash signal polarity."},
    {8700, "FG_STROBEPULSEDELAY", f.lineDelays, RW, true, 0,
        "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync."},
    {8800, "FG_SENDSOFTWARETRIGGER", I32, RW, true, 1,
        "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software "
        "trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger "
        "Source is set to SoftwareTrigger."},
    {8801, "FG_SETSOFTWARETRIGGER", I32, RW, true, 0,
        "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an "
        "extern gated image trigger mode."},
    {200338, "FG_TRIGGERCAMERA_SOURCE", I32, RW, true, 2000, "Select the camera trigger source signal"},
    {200354, "FG_TRIGGERCAMERA_POLARITY", I32, RW, true, 1, "Camera trigger signal polarity"},
    {200384, "FG_TRIGGEROUT_GPO_0_SOURCE", I32, RW, true, 2002, "Select the signal source for GPO 0 output"},
    {200410, "FG_TRIGGEROUT_GPO_0_POLARITY", I32, RW, true, 1,
        "GPO 0 signal polarity. Ignored if source is VCC or GND."},
    {200385, "FG_TRIGGEROUT_GPO_1_SOURCE", I32, RW, true, 2001, "Select the signal source for GPO 1 output"},
    {200411, "FG_TRIGGEROUT_GPO_1_POLARITY", I32, RW, true, 1,
        "GPO 1 signal polarity. Ignored if source is VCC or GND."},
    {200386, "FG_TRIGGEROUT_GPO_2_SOURCE", I32, RW, true, 2000, "Select the signal source for GPO 2 output"},
    {200412, "FG_TRIGGEROUT_GPO_2_POLARITY", I32, RW, true, 1,
        "GPO 2 signal polarity. Ignored if source is VCC or GND."},
    {200387, "FG_TRIGGEROUT_GPO_3_SOURCE", I32, RW, true, 5, "Select the signal source for GPO 3 output"},
    {200413, "FG_TRIGGEROUT_GPO_3_POLARITY", I32, RW, true, 1,
        "GPO 3 signal polarity. Ignored if source is VCC or GND."},
    {200388, "FG_TRIGGEROUT_GPO_4_SOURCE", I32, RW, true, f.gpoSources.gpo4,
        "Select the signal source for GPO 4 output"},
    {200414, "FG_TRIGGEROUT_GPO_4_POLARITY", I32, RW, true, 1,
        "GPO 4 signal polarity. Ignored if source is VCC or GND."},
    {200389, "FG_TRIGGEROUT_GPO_5_SOURCE", I32, RW, true, f.gpoSources.gpo5,
        "Select the signal source for GPO 5 output"},
    {200415, "FG_TRIGGEROUT_GPO_5_POLARITY", I32, RW, true, 1,
        "GPO 5 signal polarity. Ignored if source is VCC or GND."},
    {200390, "FG_TRIGGEROUT_GPO_6_SOURCE", I32, RW, true, f.gpoSources.gpo6,
        "Select the signal source for GPO 6 output"},
    {200416, "FG_TRIGGEROUT_GPO_6_POLARITY", I32, RW, true, 1,
        "GPO 6 signal polarity. Ignored if source is VCC or GND."},
    {200391, "FG_TRIGGEROUT_GPO_7_SOURCE", I32, RW, true, 5, "Select the signal source for GPO 7 output"},
    {200417, "FG_TRIGGEROUT_GPO_7_POLARITY", I32, RW, true, 1,
        "GPO 7 signal polarity. Ignored if source is VCC or GND."},
    {200392, "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", I32, RW, true, 2002,
        "Select the signal source for front GPO 0 output"},
    {200418, "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", I32, RW, true, 1,
        "Front GPO 0 signal polarity. Ignored if source is VCC or GND."},
    {200393, "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", I32, RW, true, 2001,
        "Select the signal source for front GPO 1 output"},
    {200419, "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", I32, RW, true, 1,
        "Front GPO 1 signal polarity. Ignored if source is VCC or GND."},
    {14020, "FG_DIGIO_OUTPUT", I32, RW, true, 3,
        "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of "
        "the parameter refers to the value at output 3, while bit 1 refers to output 7. The parameter will overwrite "
        "parameters FG_TRIGGEROUT_GPO_0_SOURCE and FG_TRIGGEROUT_GPO_7_SOURCE. If these parameters are not set to "
        "VCC or GND this parameter will return value -1 as it cannot represent the value as a bitmask."},
    {14010, "FG_DIGIO_INPUT", f.digitalInput, RO, true, 0,
        "Read the current state of all digital inputs. You can read the current state of these inputs using this "
        "parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on. Bits 0 to 7 "
        "use GPI 0 to 7. Front GPI 0 to 3 are represented by bits 8 to 11."},
    {200420, "FG_SIGNAL_ANALYZER_0_SOURCE", I32, RW, true, 2000, "Select the signal source analyzer module 0"},
    {200421, "FG_SIGNAL_ANALYZER_0_POLARITY", I32, RW, true, 1, "Select the signal analyzer module 0 polarity"},
    {200422, "FG_SIGNAL_ANALYZER_0_PERIOD_CURRENT", F64, RO, true, 0.0,
        "Will return the last meassured period of the selected souce and polarity."},
    {200423, "FG_SIGNAL_ANALYZER_0_PERIOD_MAX", F64, RO, true, 0.0,
        "Will return the maximum meassured period of the selected souce and polarity after reset."},
    {200424, "FG_SIGNAL_ANALYZER_0_PERIOD_MIN", F64, RO, true, 0.0,
        "Will return the minimum meassured period of the selected souce and polarity after reset."},
    {200425, "FG_SIGNAL_ANALYZER_0_PULSE_COUNT", U32, RO, true, 0,
        "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},
    {200430, "FG_SIGNAL_ANALYZER_1_SOURCE", I32, RW, true, 2100, "Select the signal source analyzer module 0"},
    {200431, "FG_SIGNAL_ANALYZER_1_POLARITY", I32, RW, true, 1, "Select the signal analyzer module 0 polarity"},
    {200432, "FG_SIGNAL_ANALYZER_1_PERIOD_CURRENT", F64, RO, true, 0.0,
        "Will return the last meassured period of the selected souce and polarity."},
    {200433, "FG_SIGNAL_ANALYZER_1_PERIOD_MAX", F64, RO, true, 0.0,
        "Will return the maximum meassured period of the selected souce and polarity after reset."},
    {200434, "FG_SIGNAL_ANALYZER_1_PERIOD_MIN", F64, RO, true, 0.0,
        "Will return the minimum meassured period of the selected souce and polarity after reset."},
    {200435, "FG_SIGNAL_ANALYZER_1_PULSE_COUNT", U32, RO, true, 0,
        "Returns the number of rising edges e.g. pulses of the selected source and polarity after reset."},
    {200439, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE", I64, RO, true, 0,
        "Use this read only parameter to check the difference of the signal analyzer 0 and 1 pulse counter values "
        "(Analyzer 0 - Analyzer 1 value). This can be used to check for trigger lost signals if analyzer 0 will "
        "count the exsyc pulses and analyzer 1 the returned camera lines. In this case the difference is between 0 "
        "and 1 for sinle line cameras with no extra delay."},
    {200438, "FG_SIGNAL_ANALYZER_CLEAR", I32, RW, true, 1, "Clear all measurement results. "},
    {200440, "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", I32, RW, true, 2000,
        "Select the signal source for the custom signal event 0"},
    {200441, "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", I32, RW, true, 1,
        "Select the signal polarity for the custom signal event 0"},
    {200442, "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", I32, RW, true, 2002,
        "Select the signal source for the custom signal event 1"},
    {200443, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", I32, RW, true, 1,
        "Select the signal polarity for the custom signal event 1"},
    {24114, "FG_PARAM_DESCR", TXT, RO, false, 0, kNoText},
};

}  // namespace korv::applet::linescan
