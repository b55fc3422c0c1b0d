#pragma once
// dunlin's enumeration entry lists: godwit's arrays, but for the gray pixel formats and
// output formats. A node lists its whole array in array order, and a setter accepts
// exactly the values of the same array.
#include "AppletDefinition.h"
#include "GodwitEntryLists.h"

namespace korv::dunlin {

using applet::EntryList;
using applet::EnumEntry;

inline constexpr EnumEntry pixelFormatTable[] = {
    {"Mono8", 257, "Mono8"},   {"Mono10", 258, "Mono10"}, {"Mono12", 259, "Mono12"},
    {"Mono14", 260, "Mono14"}, {"Mono16", 261, "Mono16"},
};

// Not in value order: 16 bits come last.
inline constexpr EnumEntry formatTable[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 14bit", 23, "FG_GRAY14"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

// One list object per array, for the tree rows and the setters; all but the two above
// list godwit's arrays.
extern const EntryList yesNoList;
extern const EntryList onOffList;
extern const EntryList applyList;
extern const EntryList debugWriteFlagList;
extern const EntryList pixelFormatList;
extern const EntryList cxpTriggerPacketModeList;
extern const EntryList vantagePointList;
extern const EntryList formatList;
extern const EntryList bitAlignmentList;
extern const EntryList simulatorSourceList;
extern const EntryList simulatorPatternList;
extern const EntryList simulatorSelectModeList;
extern const EntryList simulatorTriggerModeList;
extern const EntryList lutTypeList;
extern const EntryList lutImplementationList;
extern const EntryList lineTriggerModeList;
extern const EntryList triggerInputSourceList;
extern const EntryList inputPolarityList;
extern const EntryList shaftEncoderModeList;
extern const EntryList shaftEncoderLeadingList;
extern const EntryList signalPolarityList;
extern const EntryList imageTriggerModeList;
extern const EntryList imageTriggerBusyList;
extern const EntryList imageTriggerInputSourceList;
extern const EntryList lineOutputSourceList;
extern const EntryList lineAnalyzerSourceList;

}  // namespace korv::dunlin
