#pragma once
// egret's enumeration entry lists. A node lists its whole array in array order, and a
// setter accepts exactly the values of the same array. Texts are 8-bit Latin-1.
#include "AppletDefinition.h"
#include "AreaEntryLists.h"

namespace korv::egret {

using applet::EntryList;
using applet::EnumEntry;

// The arrays stand once in AreaEntryLists.h, shared by the area applets; these are this
// applet's names for them.

// Lists shared by several categories.

inline constexpr const auto& yesNoEntries = area::yesNoEntries;
inline constexpr const auto& onOffEntries = area::onOffEntries;
inline constexpr const auto& applyEntries = area::applyEntries;

// Image path.

inline constexpr const auto& rgbPixelFormatEntries = area::rgbPixelFormatEntries;
inline constexpr const auto& cxpTriggerPacketModeEntries = area::cxpTriggerPacketModeEntries;
inline constexpr const auto& vantagePointEntries = area::vantagePointEntries;
inline constexpr const auto& colourFormatEntries = area::colourFormatEntries;
inline constexpr const auto& bitAlignmentEntries = area::bitAlignmentEntries;
inline constexpr const auto& imageSourceEntries = area::imageSourceEntries;
inline constexpr const auto& simulatorPatternEntries = area::simulatorPatternEntries;
inline constexpr const auto& simulatorSpeedModeEntries = area::simulatorSpeedModeEntries;
inline constexpr const auto& simulatorTriggerModeEntries = area::simulatorTriggerModeEntries;
inline constexpr const auto& lutTypeEntries = area::lutTypeEntries;
inline constexpr const auto& lutImplementationEntries = area::lutImplementationEntries;

// Trigger.

inline constexpr const auto& triggerInputSourceEntries = area::triggerInputSourceEntries;
inline constexpr const auto& activeLevelEntries = area::polarityEntries;
inline constexpr const auto& busyFlagEntries = area::softwareTriggerBusyEntries;
inline constexpr const auto& pulseGeneratorEntries = area::pulseGeneratorEntries;
inline constexpr const auto& areaTriggerModeEntries = area::areaTriggerModeEntries;
inline constexpr const auto& areaTriggerModeSyncEntries = area::areaTriggerModeSyncEntries;
inline constexpr const auto& triggerStateEntries = area::triggerStateEntries;
inline constexpr const auto& outputSourceTable = area::twoCameraOutputSourceEntries;
inline constexpr const auto& writeFlagEntries = area::lineFrameEntries;

// One list object per array, for the tree rows and the setters.
extern const EntryList yesNoList;
extern const EntryList onOffList;
extern const EntryList applyList;
extern const EntryList rgbPixelFormatList;
extern const EntryList cxpTriggerPacketModeList;
extern const EntryList vantagePointList;
extern const EntryList colourFormatList;
extern const EntryList bitAlignmentList;
extern const EntryList imageSourceList;
extern const EntryList simulatorPatternList;
extern const EntryList simulatorSpeedModeList;
extern const EntryList simulatorTriggerModeList;
extern const EntryList lutTypeList;
extern const EntryList lutImplementationList;
extern const EntryList triggerInputSourceList;
extern const EntryList activeLevelList;
extern const EntryList busyFlagList;
extern const EntryList pulseGeneratorList;
extern const EntryList areaTriggerModeList;
extern const EntryList areaTriggerModeSyncList;
extern const EntryList triggerStateList;
extern const EntryList outputSourceList;
extern const EntryList writeFlagList;

}  // namespace korv::egret
