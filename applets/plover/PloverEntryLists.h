#pragma once
// plover's enumeration entry lists. A node lists its whole array in array order, and a
// setter accepts exactly the values of the same array. Texts are 8-bit Latin-1.
#include "AppletDefinition.h"
#include "AreaEntryLists.h"

namespace korv::plover {

using applet::EntryList;
using applet::EnumEntry;

// The arrays stand once in AreaEntryLists.h, shared by the area applets; these are this
// applet's names for them.

inline constexpr const auto& yesNoTable = area::yesNoEntries;
inline constexpr const auto& onOffTable = area::onOffEntries;
inline constexpr const auto& applyTable = area::applyEntries;
inline constexpr const auto& lineFrameTable = area::lineFrameEntries;
inline constexpr const auto& bayerFormatTable = area::bayerPixelFormatEntries;
inline constexpr const auto& cxpPacketModeTable = area::cxpTriggerPacketModeEntries;
inline constexpr const auto& vantagePointTable = area::vantagePointEntries;
inline constexpr const auto& colorFormatTable = area::colourFormatEntries;
inline constexpr const auto& bitAlignmentTable = area::bitAlignmentEntries;
inline constexpr const auto& imageSourceTable = area::imageSourceEntries;
inline constexpr const auto& simulatorPatternTable = area::simulatorPatternEntries;
inline constexpr const auto& simulatorSpeedModeTable = area::simulatorSpeedModeEntries;
inline constexpr const auto& simulatorTriggerModeTable = area::simulatorTriggerModeEntries;
inline constexpr const auto& lutTypeTable = area::lutTypeEntries;
inline constexpr const auto& lutImplementationTable = area::lutImplementationEntries;
inline constexpr const auto& areaTriggerModeTable = area::areaTriggerModeEntries;
inline constexpr const auto& triggerStateTable = area::triggerStateEntries;
inline constexpr const auto& triggerInputSourceTable = area::triggerInputSourceEntries;
inline constexpr const auto& polarityTable = area::polarityEntries;
inline constexpr const auto& busyFlagTable = area::softwareTriggerBusyEntries;
inline constexpr const auto& pulseGeneratorTable = area::pulseGeneratorEntries;
inline constexpr const auto& outputSourceTable = area::oneCameraOutputSourceEntries;

// One list object per array, for the tree rows and the setters.
extern const EntryList yesNoList;
extern const EntryList onOffList;
extern const EntryList applyList;
extern const EntryList lineFrameList;
extern const EntryList bayerFormatList;
extern const EntryList cxpPacketModeList;
extern const EntryList vantagePointList;
extern const EntryList colorFormatList;
extern const EntryList bitAlignmentList;
extern const EntryList imageSourceList;
extern const EntryList simulatorPatternList;
extern const EntryList simulatorSpeedModeList;
extern const EntryList simulatorTriggerModeList;
extern const EntryList lutTypeList;
extern const EntryList lutImplementationList;
extern const EntryList areaTriggerModeList;
extern const EntryList triggerStateList;
extern const EntryList triggerInputSourceList;
extern const EntryList polarityList;
extern const EntryList busyFlagList;
extern const EntryList pulseGeneratorList;
extern const EntryList outputSourceList;

}  // namespace korv::plover
