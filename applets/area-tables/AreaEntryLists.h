#pragma once
// Enumeration entries that several area applets list alike, each array once. An applet names
// them (its list names differ) and makes its own entry lists of them. Texts are 8-bit Latin-1.
#include "AppletDefinition.h"
#include "AppletEntryArrays.h"
#include "RowBlocks.h"

namespace korv::area {

using applet::EnumEntry;

using applet::blocks::yesNoEntries;
using applet::blocks::onOffEntries;

// Every action parameter (the clear and insert commands).
using applet::blocks::applyEntries;

inline constexpr EnumEntry bayerPixelFormatEntries[] = {
    {"BayerGR8", 785, "BayerGR8"},   {"BayerGR10", 786, "BayerGR10"},
    {"BayerGR12", 787, "BayerGR12"}, {"BayerGR14", 788, "BayerGR14"},
    {"BayerRG8", 801, "BayerRG8"},   {"BayerRG10", 802, "BayerRG10"},
    {"BayerRG12", 803, "BayerRG12"}, {"BayerRG14", 804, "BayerRG14"},
    {"BayerGB8", 817, "BayerGB8"},   {"BayerGB10", 818, "BayerGB10"},
    {"BayerGB12", 819, "BayerGB12"}, {"BayerGB14", 820, "BayerGB14"},
    {"BayerBG8", 833, "BayerBG8"},   {"BayerBG10", 834, "BayerBG10"},
    {"BayerBG12", 835, "BayerBG12"}, {"BayerBG14", 836, "BayerBG14"},
};

using applet::blocks::cxpTriggerPacketModeEntries;
using applet::blocks::vantagePointEntries;
using applet::blocks::colourFormatEntries;
using applet::blocks::bitAlignmentEntries;
using applet::blocks::imageSourceEntries;
using applet::blocks::simulatorPatternEntries;
using applet::blocks::simulatorSpeedModeEntries;
using applet::blocks::simulatorTriggerModeEntries;
using applet::blocks::lutTypeEntries;
using applet::blocks::lutImplementationEntries;
using applet::blocks::triggerInputSourceEntries;

inline constexpr EnumEntry polarityEntries[] = {
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
};

inline constexpr const auto& softwareTriggerBusyEntries = applet::blocks::busyFlagEntries;

inline constexpr EnumEntry pulseGeneratorEntries[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
};

// Area trigger modes of port 0.
inline constexpr EnumEntry areaTriggerModeEntries[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
};

// Area trigger modes of port 1: those of port 0, then the synchronised mode.
inline constexpr EnumEntry areaTriggerModeSyncEntries[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
    {"Synchronized", 3, "ATM_SYNCHRONIZED"},
};

inline constexpr EnumEntry triggerStateEntries[] = {
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
};

// FG_DEBUGWRITEFLAG only.
using applet::blocks::lineFrameEntries;
using applet::blocks::rgbPixelFormatEntries;
using applet::blocks::monoPixelFormatEntries;

// FG_GRAY16 is 1, not the next number after FG_GRAY14.
using applet::blocks::grayFormatEntries;

// Signal sources of every GPO, front-GPO and camera-out mapping: camera A's pulse generators,
// camera B's in two-camera applets, then the bypassed inputs and the generators by number.
inline constexpr EnumEntry cameraAOutputSourceEntries[] = {
    {"Vcc", 5, "VCC"},
    {"Gnd", 4, "GND"},
    {"Cam A Pulse Generator 0", 50, "CAM_A_PULSEGEN0"},
    {"Cam A Pulse Generator 1", 51, "CAM_A_PULSEGEN1"},
    {"Cam A Pulse Generator 2", 52, "CAM_A_PULSEGEN2"},
    {"Cam A Pulse Generator 3", 53, "CAM_A_PULSEGEN3"},
    {"Not Cam A Pulse Generator 0", 60, "CAM_A_NOT_PULSEGEN0"},
    {"Not Cam A Pulse Generator 1", 61, "CAM_A_NOT_PULSEGEN1"},
    {"Not Cam A Pulse Generator 2", 62, "CAM_A_NOT_PULSEGEN2"},
    {"Not Cam A Pulse Generator 3", 63, "CAM_A_NOT_PULSEGEN3"},
};

inline constexpr EnumEntry cameraBOutputSourceEntries[] = {
    {"Cam B Pulse Generator 0", 54, "CAM_B_PULSEGEN0"},
    {"Cam B Pulse Generator 1", 55, "CAM_B_PULSEGEN1"},
    {"Cam B Pulse Generator 2", 56, "CAM_B_PULSEGEN2"},
    {"Cam B Pulse Generator 3", 57, "CAM_B_PULSEGEN3"},
    {"Not Cam B Pulse Generator 0", 64, "CAM_B_NOT_PULSEGEN0"},
    {"Not Cam B Pulse Generator 1", 65, "CAM_B_NOT_PULSEGEN1"},
    {"Not Cam B Pulse Generator 2", 66, "CAM_B_NOT_PULSEGEN2"},
    {"Not Cam B Pulse Generator 3", 67, "CAM_B_NOT_PULSEGEN3"},
};

inline constexpr EnumEntry inputAndGeneratorOutputSourceEntries[] = {
    {"Bypass GPI 0", 10, "BYPASS_GPI_0"},
    {"Not Bypass GPI 0", 20, "NOT_BYPASS_GPI_0"},
    {"Bypass GPI 1", 11, "BYPASS_GPI_1"},
    {"Not Bypass GPI 1", 21, "NOT_BYPASS_GPI_1"},
    {"Bypass GPI 2", 12, "BYPASS_GPI_2"},
    {"Not Bypass GPI 2", 22, "NOT_BYPASS_GPI_2"},
    {"Bypass GPI 3", 13, "BYPASS_GPI_3"},
    {"Not Bypass GPI 3", 23, "NOT_BYPASS_GPI_3"},
    {"Bypass GPI 4 (not available on Tessel)", 14, "BYPASS_GPI_4"},
    {"Not Bypass GPI 4 (not available on Tessel)", 24, "NOT_BYPASS_GPI_4"},
    {"Bypass GPI 5 (not available on Tessel)", 15, "BYPASS_GPI_5"},
    {"Not Bypass GPI 5 (not available on Tessel)", 25, "NOT_BYPASS_GPI_5"},
    {"Bypass GPI 6 (not available on Tessel)", 16, "BYPASS_GPI_6"},
    {"Not Bypass GPI 6 (not available on Tessel)", 26, "NOT_BYPASS_GPI_6"},
    {"Bypass GPI 7 (not available on Tessel)", 17, "BYPASS_GPI_7"},
    {"Not Bypass GPI 7 (not available on Tessel)", 27, "NOT_BYPASS_GPI_7"},
    {"Bypass Front-GPI 0", 30, "BYPASS_FRONT_GPI_0"},
    {"Not Bypass Front-GPI 0", 40, "NOT_BYPASS_FRONT_GPI_0"},
    {"Bypass Front-GPI 1", 31, "BYPASS_FRONT_GPI_1"},
    {"Not Bypass Front-GPI 1", 41, "NOT_BYPASS_FRONT_GPI_1"},
    {"Bypass Front-GPI 2", 32, "BYPASS_FRONT_GPI_2"},
    {"Not Bypass Front-GPI 2", 42, "NOT_BYPASS_FRONT_GPI_2"},
    {"Bypass Front-GPI 3", 33, "BYPASS_FRONT_GPI_3"},
    {"Not Bypass Front-GPI 3", 43, "NOT_BYPASS_FRONT_GPI_3"},
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
};

inline constexpr auto twoCameraOutputSourceEntries =
    applet::joinRows(cameraAOutputSourceEntries, cameraBOutputSourceEntries, inputAndGeneratorOutputSourceEntries);
inline constexpr auto oneCameraOutputSourceEntries =
    applet::joinRows(cameraAOutputSourceEntries, inputAndGeneratorOutputSourceEntries);

}  // namespace korv::area
