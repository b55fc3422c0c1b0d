#pragma once
// The rows of the debug interface shared by the applets, bound to the applet's own
// entry lists.
#include "DebugInterface.h"
#include "ParameterBinding.h"

namespace korv::applet {

// The entry lists the debug rows accept.
struct DebugEntryLists {
    const EntryList* onOff;
    const EntryList* apply;
    const EntryList* writeFlag;  // end of line or end of frame
};

namespace debug_interface {
inline constexpr int32_t kDebugSourceUpdates[] = {900009};
}  // namespace debug_interface

template <const DebugEntryLists& lists>
inline constexpr ParameterBinding debugInterfaceBindings[] = {
    {.id = 900000, .apply = applyDebugFile, .get = getDebugFile},
    {.id = 900001, .apply = applyDebugSource, .check = checkDebugSource,
     .updates = debug_interface::kDebugSourceUpdates},
    {.id = 900002, .apply = applyDebugInEnable, .get = getDebugInEnable, .entries = lists.onOff},
    {.id = 900003, .apply = applyDebugInsert, .entries = lists.apply},
    {.id = 900004, .apply = applyDebugOutEnable, .get = getDebugOutEnable, .entries = lists.onOff},
    {.id = 900006, .get = getDebugSourceName},
    {.id = 900007, .get = getDebugMonitorValue, .design = "_XPosition"},
    {.id = 900008, .get = getDebugMonitorValue, .design = "_YPosition"},
    {.id = 900009, .get = getDebugMonitorValue, .design = "_PixelValue"},
    {.id = 900010, .apply = applyDebugWritePixel, .min = 0, .max = 144115188075855871},
    {.id = 900011, .apply = applyDebugWriteFlag, .entries = lists.writeFlag},
    {.id = 900012, .get = getDebugReady},
    {.id = 900013, .apply = applyDebugSaveConfig},
};

inline constexpr LimitUpdater debugInterfaceLimitUpdaters[] = {
    {900009, updateLimits_FG_DEBUGOUTPIXEL},
};

}  // namespace korv::applet
