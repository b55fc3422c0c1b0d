#pragma once
// Signal routing of the one-camera line-scan trigger block (design process 1): the
// source codes its fifteen selectors accept, the select number each code gives, and
// the selectors with their SDK parameters and design parameters. dunlin uses the same
// tables. Only camera 0 exists, so no camera-1 code is listed.
#include <cstdint>
#include <span>

#include "AppletDefinition.h"

namespace korv::godwit {

using applet::EnumEntry;

// Sources of the camera trigger, the GPOs and the front GPOs.
inline constexpr EnumEntry lineOutputSourceTable_single[] = {
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
};

// Sources of the signal analyzers and the custom signal events: the output sources
// with camera 0's transfer starts and ends after its camera signals.
inline constexpr EnumEntry lineAnalyzerSourceTable_single[] = {
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
    {"Cam0 Line Transfer Start", 2100, "FG_SIGNAL_CAM0_LINE_START"},
    {"Cam0 Line Transfer End", 2101, "FG_SIGNAL_CAM0_LINE_END"},
    {"Cam0 Frame Transfer Start", 2102, "FG_SIGNAL_CAM0_FRAME_START"},
    {"Cam0 Frame Transfer End", 2103, "FG_SIGNAL_CAM0_FRAME_END"},
    {"GPI 0", 1001, "FG_SIGNAL_GPI_0"},
    {"GPI 1", 1011, "FG_SIGNAL_GPI_1"},
    {"GPI 2", 1021, "FG_SIGNAL_GPI_2"},
    {"GPI 3", 1031, "FG_SIGNAL_GPI_3"},
    {"GPI 4", 1041, "FG_SIGNAL_GPI_4"},
    {"GPI 5", 1051, "FG_SIGNAL_GPI_5"},
    {"GPI 6", 1061, "FG_SIGNAL_GPI_6"},
    {"GPI 7", 1071, "FG_SIGNAL_GPI_7"},
    {"Front GPI 0", 1081, "FG_SIGNAL_FRONT_GPI_0"},
    {"Front GPI 1", 1091, "FG_SIGNAL_FRONT_GPI_1"},
    {"Front GPI 2", 1101, "FG_SIGNAL_FRONT_GPI_2"},
    {"Front GPI 3", 1111, "FG_SIGNAL_FRONT_GPI_3"},
};

// Polarity of every selector; also FG_EXSYNCPOLARITY, FG_FLASH_POLARITY and
// FG_SETSOFTWARETRIGGER.
inline constexpr EnumEntry signalPolarityTable[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

inline constexpr int32_t kPolarityLow = 0;  // FG_LOW: inverts every signal but a constant level
inline constexpr int32_t kSourceGnd = 4;
inline constexpr int32_t kSourceVcc = 5;

// What mapSignalSourceToSelect_single writes for a source code. A constant level (GND,
// VCC) has its own invert flag whatever the polarity; every other code is inverted
// exactly when the polarity is FG_LOW. A code that is not listed maps to nothing (-2031).
inline constexpr int32_t kInvertByPolarity = -1;

struct SignalSelectCode {
    int32_t code;
    uint32_t select;  // written to the selector's _SelectSignal_Select
    int32_t invert;   // 0 or 1, or kInvertByPolarity
};

inline constexpr SignalSelectCode signalSelectCodes_single[] = {
    {4, 0, 0},  // GND: constant low
    {5, 0, 1},  // VCC: constant low, inverted
    {2000, 1, kInvertByPolarity},  // camera 0 ExSync
    {2001, 2, kInvertByPolarity},  // camera 0 ExSync2
    {2002, 3, kInvertByPolarity},  // camera 0 flash
    {2007, 4, kInvertByPolarity},  // camera 0 LVAL
    {2008, 5, kInvertByPolarity},  // camera 0 FVAL
    {1001, 21, kInvertByPolarity},  // GPI 0 .. 7
    {1011, 22, kInvertByPolarity},
    {1021, 23, kInvertByPolarity},
    {1031, 24, kInvertByPolarity},
    {1041, 25, kInvertByPolarity},
    {1051, 26, kInvertByPolarity},
    {1061, 27, kInvertByPolarity},
    {1071, 28, kInvertByPolarity},
    {1081, 29, kInvertByPolarity},  // front GPI 0 .. 3
    {1091, 30, kInvertByPolarity},
    {1101, 31, kInvertByPolarity},
    {1111, 32, kInvertByPolarity},
    {2100, 33, kInvertByPolarity},  // camera 0 line transfer start, end, frame transfer start, end
    {2101, 34, kInvertByPolarity},
    {2102, 35, kInvertByPolarity},
    {2103, 36, kInvertByPolarity},
};

// One selector of the trigger block: a source parameter and a polarity parameter of
// process 0 that together write the pair "Device1_Process1_Trigger_" + stem +
// "_SelectSignal_Select" and ... + "_Polarity_Invert". The board-wide selectors keep
// their pair in boardOutputSelects (index below); the camera trigger only in the cache.
struct OutputSelector {
    const char* stem;
    int32_t sourceId;
    int32_t polarityId;
    std::span<const EnumEntry> sources;
    int32_t boardIndex;  // pair of boardOutputSelects, or -1
};

inline constexpr const char* kSelectorPrefix = "Device1_Process1_Trigger_";
inline constexpr const char* kSelectSuffix = "_SelectSignal_Select";
inline constexpr const char* kInvertSuffix = "_Polarity_Invert";

inline constexpr OutputSelector outputSelectors_single[] = {
    {"OutputMapping_CamTrigger0_SelectTrigger", 200338, 200354, lineOutputSourceTable_single, -1},
    {"OutputMapping_SelectGPO_Select0", 200384, 200410, lineOutputSourceTable_single, 0},
    {"OutputMapping_SelectGPO_Select1", 200385, 200411, lineOutputSourceTable_single, 1},
    {"OutputMapping_SelectGPO_Select2", 200386, 200412, lineOutputSourceTable_single, 2},
    {"OutputMapping_SelectGPO_Select3", 200387, 200413, lineOutputSourceTable_single, 3},
    {"OutputMapping_SelectGPO_Select4", 200388, 200414, lineOutputSourceTable_single, 4},
    {"OutputMapping_SelectGPO_Select5", 200389, 200415, lineOutputSourceTable_single, 5},
    {"OutputMapping_SelectGPO_Select6", 200390, 200416, lineOutputSourceTable_single, 6},
    {"OutputMapping_SelectGPO_Select7", 200391, 200417, lineOutputSourceTable_single, 7},
    {"OutputMapping_SelectFrontGPO_Select0", 200392, 200418, lineOutputSourceTable_single, 8},
    {"OutputMapping_SelectFrontGPO_Select1", 200393, 200419, lineOutputSourceTable_single, 9},
    {"Analyzer_Analyzer0_Select", 200420, 200421, lineAnalyzerSourceTable_single, 10},
    {"Analyzer_Analyzer1_Select", 200430, 200431, lineAnalyzerSourceTable_single, 11},
    {"Events_SelectCustomSignalEvent0", 200440, 200441, lineAnalyzerSourceTable_single, 12},
    {"Events_SelectCustomSignalEvent1", 200442, 200443, lineAnalyzerSourceTable_single, 13},
};

// Pairs of boardOutputSelects (source, polarity), one per board-wide selector above.
inline constexpr int32_t kBoardOutputSelectPairs = 14;

// FG_DIGIO_OUTPUT (-1 .. 3) drives these two GPOs as constant levels: bit 0 GPO 3,
// bit 1 GPO 7, VCC when the bit is set, GND when it is clear; -1 leaves both.
inline constexpr int32_t kIdDigitalOutput = 14020;
inline constexpr int32_t kDigitalOutputGpos[] = {3, 7};

}  // namespace korv::godwit
