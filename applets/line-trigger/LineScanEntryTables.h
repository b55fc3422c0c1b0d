#pragma once
// The enumeration entry arrays of the line-scan applets, and the list objects of those
// arrays that every applet names alike. A node lists its whole array in array order, and
// a setter accepts exactly the values of the same array. Texts are 8-bit Latin-1. An
// applet whose list carries another name makes its own list object of the same array.
#include <array>
#include <cstddef>

#include "AppletDefinition.h"
#include "AppletEntryArrays.h"
#include "RowBlocks.h"

namespace korv::applet::linescan_entries {

// Shared by several categories.

inline constexpr const auto& yesNoTable = blocks::yesNoEntries;
inline constexpr const auto& onOffTable = blocks::onOffEntries;

// Every action parameter (software trigger pulse, analyzer clear, debug insert).
inline constexpr const auto& applyTable = blocks::applyEntries;
inline constexpr const auto& debugWriteFlagTable = blocks::lineFrameEntries;

// Image path.

inline constexpr const auto& cxpTriggerPacketModeTable = blocks::cxpTriggerPacketModeEntries;
inline constexpr const auto& vantagePointTable = blocks::vantagePointEntries;
inline constexpr const auto& bitAlignmentTable = blocks::bitAlignmentEntries;
inline constexpr const auto& simulatorSourceTable = blocks::imageSourceEntries;
inline constexpr const auto& simulatorPatternTable = blocks::simulatorPatternEntries;
inline constexpr const auto& simulatorSelectModeTable = blocks::simulatorSpeedModeEntries;
inline constexpr const auto& simulatorTriggerModeTable = blocks::simulatorTriggerModeEntries;
inline constexpr const auto& lutTypeTable = blocks::lutTypeEntries;
inline constexpr const auto& lutImplementationTable = blocks::lutImplementationEntries;

// Line trigger, shaft encoder, image trigger.

// Not in value order: the gated modes are listed 6, 5.
inline constexpr EnumEntry lineTriggerModeTable[] = {
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
};

inline constexpr const auto& triggerInputSourceTable = blocks::triggerInputSourceEntries;

// The trigger inputs, then the software trigger: a separate array.
inline constexpr EnumEntry softwareTriggerSource[] = {
    {"Software Trigger", -1, "TRGINSOFTWARE"},
};
inline constexpr auto imageTriggerInputSourceTable = joinRows(triggerInputSourceTable, softwareTriggerSource);

// Input polarity: the value says whether a zero level is the active one.
inline constexpr EnumEntry inputPolarityTable[] = {
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
};

inline constexpr EnumEntry shaftEncoderModeTable[] = {
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
};

inline constexpr EnumEntry shaftEncoderLeadingTable[] = {
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
};

inline constexpr EnumEntry imageTriggerModeTable[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
};

inline constexpr const auto& imageTriggerBusyTable = blocks::busyFlagEntries;

// Polarity of every selector; also FG_EXSYNCPOLARITY, FG_FLASH_POLARITY and
// FG_SETSOFTWARETRIGGER.
inline constexpr EnumEntry signalPolarityTable[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

// Pixel and output formats of the colour and the gray applets. Not in value order: 48 and
// 16 bits come last.

inline constexpr const auto& rgbPixelFormatTable = blocks::rgbPixelFormatEntries;
inline constexpr const auto& colorFormatTable = blocks::colourFormatEntries;
inline constexpr const auto& monoFormatTable = blocks::monoPixelFormatEntries;
inline constexpr const auto& grayFormatTable = blocks::grayFormatEntries;

// Signal sources of the trigger block's routing, as blocks the applets' source lists join:
// the levels and camera 0's signals first, the inputs last.
inline constexpr EnumEntry levelAndCamera0Signals[] = {
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Cam0 Exsync", 2000, "FG_SIGNAL_CAM0_EXSYNC"},
    {"Cam0 Exsync2", 2001, "FG_SIGNAL_CAM0_EXSYNC2"},
    {"Cam0 Flash", 2002, "FG_SIGNAL_CAM0_FLASH"},
    {"Cam0 LVAL", 2007, "FG_SIGNAL_CAM0_LVAL"},
    {"Cam0 FVAL", 2008, "FG_SIGNAL_CAM0_FVAL"},
};

// Camera 0's line and frame transfer starts and ends (analyzer sources only).
inline constexpr EnumEntry camera0TransferSignals[] = {
    {"Cam0 Line Transfer Start", 2100, "FG_SIGNAL_CAM0_LINE_START"},
    {"Cam0 Line Transfer End", 2101, "FG_SIGNAL_CAM0_LINE_END"},
    {"Cam0 Frame Transfer Start", 2102, "FG_SIGNAL_CAM0_FRAME_START"},
    {"Cam0 Frame Transfer End", 2103, "FG_SIGNAL_CAM0_FRAME_END"},
};

// Camera 1's signals, after camera 0's where there is a camera 1.
inline constexpr EnumEntry camera1Signals[] = {
    {"Cam1 Exsync", 2010, "FG_SIGNAL_CAM1_EXSYNC"},
    {"Cam1 Exsync2", 2011, "FG_SIGNAL_CAM1_EXSYNC2"},
    {"Cam1 Flash", 2012, "FG_SIGNAL_CAM1_FLASH"},
    {"Cam1 LVAL", 2017, "FG_SIGNAL_CAM1_LVAL"},
    {"Cam1 FVAL", 2018, "FG_SIGNAL_CAM1_FVAL"},
};

// Camera 1's line and frame transfer starts and ends.
inline constexpr EnumEntry camera1TransferSignals[] = {
    {"Cam1 Line Transfer Start", 2110, "FG_SIGNAL_CAM1_LINE_START"},
    {"Cam1 Line Transfer End", 2111, "FG_SIGNAL_CAM1_LINE_END"},
    {"Cam1 Frame Transfer Start", 2112, "FG_SIGNAL_CAM1_FRAME_START"},
    {"Cam1 Frame Transfer End", 2113, "FG_SIGNAL_CAM1_FRAME_END"},
};

// The GPIs and front GPIs.
inline constexpr EnumEntry inputSignals[] = {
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

// A joined block as a built-in array, for the source lists used as one.
template <typename T, size_t N>
struct BuiltInRows {
    T rows[N];
};

template <typename T, size_t N>
consteval BuiltInRows<T, N> asBuiltIn(const std::array<T, N>& joined) {
    BuiltInRows<T, N> out{};
    for (size_t k = 0; k < N; ++k) out.rows[k] = joined[k];
    return out;
}

// The list objects of the arrays every line-scan applet names alike.
inline constexpr EntryList yesNoList{"yesNoTable", yesNoTable};
inline constexpr EntryList onOffList{"onOffTable", onOffTable};
inline constexpr EntryList applyList{"applyTable", applyTable};
inline constexpr EntryList vantagePointList{"vantagePointTable", vantagePointTable};
inline constexpr EntryList bitAlignmentList{"bitAlignmentTable", bitAlignmentTable};
inline constexpr EntryList simulatorPatternList{"simulatorPatternTable", simulatorPatternTable};
inline constexpr EntryList simulatorTriggerModeList{"simulatorTriggerModeTable", simulatorTriggerModeTable};
inline constexpr EntryList lutTypeList{"lutTypeTable", lutTypeTable};
inline constexpr EntryList lutImplementationList{"lutImplementationTable", lutImplementationTable};
inline constexpr EntryList lineTriggerModeList{"lineTriggerModeTable", lineTriggerModeTable};
inline constexpr EntryList triggerInputSourceList{"triggerInputSourceTable", triggerInputSourceTable};
inline constexpr EntryList shaftEncoderModeList{"shaftEncoderModeTable", shaftEncoderModeTable};
inline constexpr EntryList shaftEncoderLeadingList{"shaftEncoderLeadingTable", shaftEncoderLeadingTable};
inline constexpr EntryList imageTriggerModeList{"imageTriggerModeTable", imageTriggerModeTable};
inline constexpr EntryList imageTriggerInputSourceList{"imageTriggerInputSourceTable", imageTriggerInputSourceTable};

// Named alike by all but one applet.
inline constexpr EntryList debugWriteFlagList{"debugWriteFlagTable", debugWriteFlagTable};
inline constexpr EntryList cxpTriggerPacketModeList{"cxpTriggerPacketModeTable", cxpTriggerPacketModeTable};
inline constexpr EntryList inputPolarityList{"inputPolarityTable", inputPolarityTable};

}  // namespace korv::applet::linescan_entries
