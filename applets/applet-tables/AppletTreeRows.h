/*
 * Constant TreeRow tables that place SDK parameters in a category tree. A Category row opens a
 * node named by displayName under its path, and other rows hang under a slash-joined path with the
 * id and name of a row in AppletParameterRows.h, e.g. FG_FILLLEVEL 110086 under Overflow. Integer
 * kinds fill imin, imax and iinc, Double kinds dmin, dmax and dinc; Enum rows take an entry-list
 * pointer, String rows a filter, array kinds an elementCount. A path may name a category made by
 * an earlier table, so joined order matters. Templates read `lists` by reference, which must have
 * static storage duration.
 */
#pragma once
// Rows of the parameter-information tree that every applet, area and line scan alike, creates the
// same, each run once. They take the applet's entry lists and its processing gain limit from
// `lists` (a TreeLists, or any constants with the same members); an applet's tree joins them with
// its family's and its own rows in creation order (see joinRows).
#include "AppletDefinition.h"
#include "RowBlocks.h"

namespace korv::applet::blocks {

// The entry lists and limit the shared tree rows take from an applet.
struct TreeLists {
    // For the read-only flags: FG_DEBUGREADY in debugInputTreeRows, and the two PCIe Gen 2 rows
    // and FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT in debugSourceAndBoardTreeRows. Each member
    // defaults to nullptr, so a TreeLists that leaves one unset gives the rows that read it a null
    // entries pointer.
    const EntryList* yesNo = nullptr;
    // Read by six rows: FG_LUT_ENABLE, FG_PROCESSING_INVERT, FG_CAMERASIMULATOR_ROLL,
    // FG_DEBUGINENABLE, FG_DEBUGOUTENABLE and FG_ALTERNATIVE_BOARD_DETECTION. That makes it needed
    // by every template here except lutPropertiesTreeRows. With onOffEntries, ROLL's initial cache
    // value 1 shows as On and LUT_ENABLE's 0 as Off.
    const EntryList* onOff = nullptr;
    // Only FG_DEBUGINSERT reads it; its initial cache value 1 in boardParameterRows is the single
    // value in applyEntries.
    const EntryList* apply = nullptr;
    // With lineFrameEntries, FG_DEBUGWRITEFLAG's initial value 0 is EndOfLine and 1 is EndOfFrame.
    const EntryList* lineFrame = nullptr;  // the debug write flag
    // Feeds the FG_FORMAT row, whose access is 3 where its neighbours have 7. That parameter's
    // start value comes from ImageStart's format. colourFormatEntries and grayFormatEntries hold
    // different values for it.
    const EntryList* format = nullptr;
    // For FG_BITALIGNMENT, initially 1, which bitAlignmentEntries shows as Left Aligned. Value 2,
    // Custom Bit Shift, is the setting the Bit Shift Right row's parameter (range 0 to 15) is
    // described with.
    const EntryList* bitAlignment = nullptr;
    // For FG_CAMERASIMULATOR_ENABLE, the Image Source row that closes
    // lutFileProcessingAndFormatTreeRows. With imageSourceEntries, its initial value 0 is Camera
    // and 1 is Simulator.
    const EntryList* imageSource = nullptr;
    // For FG_CAMERASIMULATOR_PATTERN, initially 3, the Diagonal entry of simulatorPatternEntries,
    // which has no entry for 0.
    const EntryList* simulatorPattern = nullptr;
    // For FG_CAMERASIMULATOR_SELECT_MODE, whose initial value is ImageStart's simulatorSelectMode.
    // simulatorSpeedModeEntries' values 0, 1 and 2 name the pixel frequency, line rate and
    // framerate rows that follow it in simulatorTreeRows.
    const EntryList* simulatorSpeedMode = nullptr;
    // For FG_CAMERASIMULATOR_TRIGGER_MODE, the last row of simulatorTreeRows, initially 0 (Free
    // Run in simulatorTriggerModeEntries).
    const EntryList* simulatorTriggerMode = nullptr;
    // For the Type row of rgbLutTreeRows; FG_LUT_TYPE starts at 3, which lutTypeEntries shows as
    // Processor.
    const EntryList* lutType = nullptr;
    // The one member lutPropertiesTreeRows reads, for the read-only FG_LUT_IMPLEMENTATION_TYPE row
    // (access 1). That row's cache starts at 0, Full LUT in lutImplementationEntries.
    const EntryList* lutImplementation = nullptr;
    // Upper bound of the Processing Gain row and the only number the templates take from `lists`;
    // gain runs from 0 in steps of step52. Left at its default of 0, the row's range is 0 to 0.
    double processingGainMax = 0;
};

namespace tree_columns {

using enum TreeNodeKind;

// 2^-52, about 2.2e-16, equal to DBL_EPSILON for IEEE doubles. It is the increment of the
// processing offset, gain and gamma rows and of the simulator pixel frequency, line rate and
// framerate rows. White balance steps by 2^-10 instead, and the monitor readings use increment 0.
inline constexpr double step52 = 0x1p-52;

}  // namespace tree_columns

using namespace tree_columns;

// The buffer's overflow and the image selector, after the trigger.
inline constexpr TreeRow overflowAndImageSelectorTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "Overflow"},
    {.kind = Int32, .path = "Overflow", .displayName = "Buffer fill level", .parameterName = "FG_FILLLEVEL", .id = 110086, .imin = 0, .imax = 100, .iinc = 1, .access = 1, .level = 1, .unit = "%"},
    {.kind = Int32, .path = "Overflow", .displayName = "Buffer overflow", .parameterName = "FG_OVERFLOW", .id = 110087, .imin = 0, .imax = 1, .iinc = 1, .access = 1, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Image Selector"},
    {.kind = Int32, .path = "Image Selector", .displayName = "Image select period", .parameterName = "FG_IMG_SELECT_PERIOD", .id = 25110, .imin = 1, .imax = 256, .iinc = 1, .access = 7, .level = 1, .unit = "image"},
    {.kind = Int32, .path = "Image Selector", .displayName = "Image select", .parameterName = "FG_IMG_SELECT", .id = 25111, .imin = 0, .imax = 255, .iinc = 1, .access = 7, .level = 1, .unit = "image"},
};

// White balance of the RGB applets, red first.
inline constexpr TreeRow rgbWhiteBalanceTreeRows[] = {
    // Gains 0 .. 4 - 2^-10 in steps of 2^-10.
    {.kind = Category, .path = "", .displayName = "White Balance"},
    {.kind = Double, .path = "White Balance", .displayName = "Red Gain", .parameterName = "FG_SCALINGFACTOR_RED", .id = 13000, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Blue Gain", .parameterName = "FG_SCALINGFACTOR_BLUE", .id = 13010, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "White Balance", .displayName = "Green Gain", .parameterName = "FG_SCALINGFACTOR_GREEN", .id = 13030, .dmin = 0, .dmax = 3.9990234375, .dinc = 0.0009765625, .access = 7, .level = 1, .unit = ""},
};

// The lookup-table properties, ahead of the applet's lookup-table switch, type and contents.
template <const auto& lists>
inline constexpr TreeRow lutPropertiesTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "Lookup Table"},
    {.kind = Category, .path = "Lookup Table", .displayName = "Applet Properties"},
    {.kind = Enum, .path = "Lookup Table/Applet Properties", .displayName = "LUT Implementation Type", .parameterName = "FG_LUT_IMPLEMENTATION_TYPE", .id = 300006, .entries = lists.lutImplementation, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Lookup Table/Applet Properties", .displayName = "LUT In Bits", .parameterName = "FG_LUT_IN_BITS", .id = 300007, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = "bit"},
    {.kind = Int32, .path = "Lookup Table/Applet Properties", .displayName = "LUT Out Bits", .parameterName = "FG_LUT_OUT_BITS", .id = 300008, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = "bit"},
};

// Lookup-table switch, type and the three 16-bit tables of the RGB applets.
template <const auto& lists>
inline constexpr TreeRow rgbLutTreeRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Enabled", .parameterName = "FG_LUT_ENABLE", .id = 12030, .entries = lists.onOff, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = lists.lutType, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Red LUT Values", .parameterName = "FG_LUT_VALUE_RED", .id = 300009, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Green LUT Values", .parameterName = "FG_LUT_VALUE_GREEN", .id = 300010, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "Blue LUT Values", .parameterName = "FG_LUT_VALUE_BLUE", .id = 300011, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 16384, .access = 7, .level = 1, .unit = ""},
};

// The lookup-table files, processing (gain up to the applet's own limit), output format and
// simulator source.
template <const auto& lists>
inline constexpr TreeRow lutFileProcessingAndFormatTreeRows[] = {
    {.kind = String, .path = "Lookup Table", .displayName = "Load File", .parameterName = "FG_LUT_CUSTOM_FILE", .id = 300000, .filter = "*.lut", .access = 7, .level = 1, .unit = ""},
    {.kind = String, .path = "Lookup Table", .displayName = "Save File", .parameterName = "FG_LUT_SAVE_FILE", .id = 110021, .filter = "*.lut", .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Processing"},
    {.kind = Double, .path = "Processing", .displayName = "Offset", .parameterName = "FG_PROCESSING_OFFSET", .id = 300004, .dmin = -1, .dmax = 1, .dinc = step52, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Processing", .displayName = "Gain", .parameterName = "FG_PROCESSING_GAIN", .id = 300002, .dmin = 0, .dmax = lists.processingGainMax, .dinc = step52, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Processing", .displayName = "Gamma", .parameterName = "FG_PROCESSING_GAMMA", .id = 300003, .dmin = -1000, .dmax = 1000, .dinc = step52, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Processing", .displayName = "Invert", .parameterName = "FG_PROCESSING_INVERT", .id = 300005, .entries = lists.onOff, .access = 7, .level = 1, .unit = ""},

    {.kind = Category, .path = "", .displayName = "Output Format"},
    {.kind = Enum, .path = "Output Format", .displayName = "Output Format", .parameterName = "FG_FORMAT", .id = 700, .entries = lists.format, .access = 3, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Output Format", .displayName = "Alignment", .parameterName = "FG_BITALIGNMENT", .id = 4010, .entries = lists.bitAlignment, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Output Format", .displayName = "Pixel Depth", .parameterName = "FG_PIXELDEPTH", .id = 4000, .imin = 0, .imax = 128, .iinc = 1, .access = 1, .level = 1, .unit = "bit"},
    {.kind = Int32, .path = "Output Format", .displayName = "Bit Shift Right", .parameterName = "FG_CUSTOM_BIT_SHIFT_RIGHT", .id = 200396, .imin = 0, .imax = 15, .iinc = 1, .access = 7, .level = 2, .unit = "bit"},

    {.kind = Category, .path = "", .displayName = "Camera Simulator"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Image Source", .parameterName = "FG_CAMERASIMULATOR_ENABLE", .id = 30099, .entries = lists.imageSource, .access = 7, .level = 1, .unit = ""},
};

// The camera simulator's rows after its line width and gap.
template <const auto& lists>
inline constexpr TreeRow simulatorTreeRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Height", .parameterName = "FG_CAMERASIMULATOR_HEIGHT", .id = 200322, .imin = 1, .imax = 65536, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Frame Gap", .parameterName = "FG_CAMERASIMULATOR_FRAME_GAP", .id = 200325, .imin = 0, .imax = 65536, .iinc = 1, .access = 7, .level = 2, .unit = "pixel"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Pattern", .parameterName = "FG_CAMERASIMULATOR_PATTERN", .id = 200326, .entries = lists.simulatorPattern, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Pattern Offset", .parameterName = "FG_CAMERASIMULATOR_PATTERN_OFFSET", .id = 200356, .imin = 0, .imax = 255, .iinc = 1, .access = 7, .level = 2, .unit = "pixel value"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Roll", .parameterName = "FG_CAMERASIMULATOR_ROLL", .id = 200327, .entries = lists.onOff, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Speed Mode", .parameterName = "FG_CAMERASIMULATOR_SELECT_MODE", .id = 200328, .entries = lists.simulatorSpeedMode, .access = 7, .level = 1, .unit = ""},
    {.kind = Double, .path = "Camera Simulator", .displayName = "Pixel Frequency", .parameterName = "FG_CAMERASIMULATOR_PIXEL_FREQUENCY", .id = 30106, .dmin = 0, .dmax = 4000, .dinc = step52, .access = 7, .level = 2, .unit = "MHz"},
    {.kind = Double, .path = "Camera Simulator", .displayName = "Line Rate", .parameterName = "FG_CAMERASIMULATOR_LINERATE", .id = 200329, .dmin = 0.1, .dmax = 10000000, .dinc = step52, .access = 7, .level = 2, .unit = "Hz"},
    {.kind = Double, .path = "Camera Simulator", .displayName = "Framerate", .parameterName = "FG_CAMERASIMULATOR_FRAMERATE", .id = 200352, .dmin = 0.1, .dmax = 10000000, .dinc = step52, .access = 7, .level = 2, .unit = "Hz"},
    {.kind = Enum, .path = "Camera Simulator", .displayName = "Trigger Mode", .parameterName = "FG_CAMERASIMULATOR_TRIGGER_MODE", .id = 200355, .entries = lists.simulatorTriggerMode, .access = 7, .level = 1, .unit = ""},
};

// The camera simulator's active and passive parts (a Bayer applet has its own limits).
inline constexpr TreeRow simulatorPartsTreeRows[] = {
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Active Parts", .parameterName = "FG_CAMERASIMULATOR_ACTIVE", .id = 30101, .imin = 1, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
    {.kind = Int32, .path = "Camera Simulator", .displayName = "Passive Parts", .parameterName = "FG_CAMERASIMULATOR_PASSIVE", .id = 30100, .imin = 1, .imax = 2000, .iinc = 1, .access = 1, .level = 1, .unit = "pixel"},
};

// The debug input rows and the output switch, ahead of the debug output position.
template <const auto& lists>
inline constexpr TreeRow debugInputTreeRows[] = {
    {.kind = Category, .path = "", .displayName = "Miscellaneous"},
    {.kind = Category, .path = "Miscellaneous", .displayName = "Debug"},
    {.kind = Category, .path = "Miscellaneous/Debug", .displayName = "Input"},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Input Mode", .parameterName = "FG_DEBUGINENABLE", .id = 900002, .entries = lists.onOff, .access = 7, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous/Debug/Input", .displayName = "Debug File", .parameterName = "FG_DEBUGFILE", .id = 900000, .filter = "", .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Insert Image", .parameterName = "FG_DEBUGINSERT", .id = 900003, .entries = lists.apply, .access = 7, .level = 1, .unit = ""},
    // 2^57 - 1
    {.kind = UInt64, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Write Pixel", .parameterName = "FG_DEBUGWRITEPIXEL", .id = 900010, .imin = 0, .imax = 144115188075855871ULL, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Write Flag", .parameterName = "FG_DEBUGWRITEFLAG", .id = 900011, .entries = lists.lineFrame, .access = 7, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous/Debug/Input", .displayName = "Debug Write Ready", .parameterName = "FG_DEBUGREADY", .id = 900012, .entries = lists.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Category, .path = "Miscellaneous/Debug", .displayName = "Output"},
    {.kind = Enum, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output Mode", .parameterName = "FG_DEBUGOUTENABLE", .id = 900004, .entries = lists.onOff, .access = 7, .level = 1, .unit = ""},
};

// The debug output pixel and source, the applet's identity and the board status, last in the tree.
template <const auto& lists>
inline constexpr TreeRow debugSourceAndBoardTreeRows[] = {
    {.kind = Int32, .path = "Miscellaneous/Debug/Output", .displayName = "Debug Output Pixel", .parameterName = "FG_DEBUGOUTPIXEL", .id = 900009, .imin = 0, .imax = 4294967295, .iinc = 1, .access = 1, .level = 2, .unit = "pixel"},
    {.kind = Int32, .path = "Miscellaneous/Debug", .displayName = "Debug Source", .parameterName = "FG_DEBUGSOURCE", .id = 900001, .imin = 0, .imax = 10, .iinc = 1, .access = 7, .level = 2, .unit = ""},
    {.kind = String, .path = "Miscellaneous/Debug", .displayName = "Debug Source Name", .parameterName = "FG_DEBUGSOURCENAME", .id = 900006, .filter = "", .access = 1, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous/Debug", .displayName = "Debug Save Config", .parameterName = "FG_DEBUGSAVECONFIG", .id = 900013, .filter = "*.mcf", .access = 7, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Timeout", .parameterName = "FG_TIMEOUT", .id = 600, .imin = 2, .imax = 2147483646, .iinc = 1, .access = 7, .level = 1, .unit = "seconds"},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Applet version", .parameterName = "FG_APPLET_VERSION", .id = 24020, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Applet revision", .parameterName = "FG_APPLET_REVISION", .id = 24030, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous", .displayName = "Applet Id", .parameterName = "FG_APPLET_ID", .id = 24010, .filter = "", .access = 1, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous", .displayName = "Build Time", .parameterName = "FG_APPLET_BUILD_TIME", .id = 24011, .filter = "", .access = 1, .level = 1, .unit = ""},
    {.kind = String, .path = "Miscellaneous", .displayName = "HAP file", .parameterName = "FG_HAP_FILE", .id = 24108, .filter = "*.hap", .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "DMA Status", .parameterName = "FG_DMASTATUS", .id = 24092, .imin = 0, .imax = 0, .iinc = 0, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Camera Status", .parameterName = "FG_CAMSTATUS", .id = 2000, .imin = 0, .imax = 1, .iinc = 1, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Camera Status Extended", .parameterName = "FG_CAMSTATUS_EXTENDED", .id = 2050, .imin = 0, .imax = 255, .iinc = 1, .access = 1, .level = 1, .unit = ""},
    // "FGPA" is the texts' own spelling.
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Temperature", .parameterName = "FG_SYSTEMMONITOR_FPGA_TEMPERATURE", .id = 200341, .dmin = 0, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "Celsius"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Vcc Int", .parameterName = "FG_SYSTEMMONITOR_FPGA_VCC_INT", .id = 200342, .dmin = -1000, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "V"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Vcc Aux", .parameterName = "FG_SYSTEMMONITOR_FPGA_VCC_AUX", .id = 200343, .dmin = -1000, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "V"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "FGPA Vcc BRAM", .parameterName = "FG_SYSTEMMONITOR_FPGA_VCC_BRAM", .id = 200372, .dmin = -1000, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "V"},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "Current Link Width", .parameterName = "FG_SYSTEMMONITOR_CURRENT_LINK_WIDTH", .id = 200373, .imin = 0, .imax = 15, .iinc = 0, .access = 1, .level = 1, .unit = "lanes"},
    {.kind = Double, .path = "Miscellaneous", .displayName = "Current Link Speed", .parameterName = "FG_SYSTEMMONITOR_CURRENT_LINK_SPEED", .id = 200374, .dmin = 0, .dmax = 1000, .dinc = 0, .access = 1, .level = 1, .unit = "GB/s"},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "PCIe Link Gen 2 Capable", .parameterName = "FG_SYSTEMMONITOR_PCIE_LINK_GEN2_CAPABLE", .id = 200375, .entries = lists.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "PCIe Link Partner Gen 2 Capable", .parameterName = "FG_SYSTEMMONITOR_PCIE_LINK_PARTNER_GEN2_CAPABLE", .id = 200376, .entries = lists.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Int32, .path = "Miscellaneous", .displayName = "PCIe Trained Payload Size", .parameterName = "FG_SYSTEMMONITOR_PCIE_TRAINED_PAYLOAD_SIZE", .id = 200377, .imin = 0, .imax = 15, .iinc = 0, .access = 1, .level = 1, .unit = "byte"},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "Extension Connector Present", .parameterName = "FG_SYSTEMMONITOR_EXTENSION_CONNECTOR_PRESENT", .id = 200378, .entries = lists.yesNo, .access = 1, .level = 1, .unit = ""},
    {.kind = Enum, .path = "Miscellaneous", .displayName = "Alternative Board Detection", .parameterName = "FG_ALTERNATIVE_BOARD_DETECTION", .id = 200381, .entries = lists.onOff, .access = 1, .level = 1, .unit = ""},
    {.kind = UInt64, .path = "Miscellaneous", .displayName = "FPGA DNA", .parameterName = "FG_SYSTEMMONITOR_FPGA_DNA", .id = 200349, .imin = 0, .imax = 144115188075855871ULL, .iinc = 0, .access = 1, .level = 1, .unit = ""},
    {.kind = DoubleArray, .path = "Miscellaneous", .displayName = "Channel Current", .parameterName = "FG_SYSTEMMONITOR_CHANNEL_CURRENT", .id = 200350, .dmin = -100000, .dmax = 100000, .dinc = 0, .elementCount = 2, .access = 1, .level = 1, .unit = "A"},
    {.kind = DoubleArray, .path = "Miscellaneous", .displayName = "Channel Voltage", .parameterName = "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", .id = 200351, .dmin = -100000, .dmax = 100000, .dinc = 0, .elementCount = 2, .access = 1, .level = 1, .unit = "V"},
    {.kind = Int32Array, .path = "Miscellaneous", .displayName = "Channel State", .parameterName = "FG_SYSTEMMONITOR_CHANNEL_STATE", .id = 200353, .imin = 0, .imax = 100000, .iinc = 1, .elementCount = 2, .access = 1, .level = 1, .unit = ""},
};

}  // namespace korv::applet::blocks
