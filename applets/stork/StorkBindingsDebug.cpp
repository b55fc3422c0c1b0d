// stork's debug interface.
#include "DebugInterface.h"
#include "StorkEntryLists.h"
#include "StorkTables.h"

namespace korv::stork {

namespace {

// Setting the debug source (900001) marks 900009, the pixel-value monitor, as updated. 900009 is
// also the one id that has a limit updater below.
constexpr int32_t kDebugSourceUpdates[] = {900009};

// 900007, 900008 and 900009 share getDebugMonitorValue, and each row's .design suffix picks which
// value it reads. 900010 accepts 0 up to 144115188075855871, which is 2^57 − 1. Rows without
// .apply can only be read, and 900006 and 900012 have only a getter.
constexpr ParameterBinding kDebugBindings[] = {
    {.id = 900000, .apply = applyDebugFile, .get = getDebugFile},
    {.id = 900001, .apply = applyDebugSource, .check = checkDebugSource, .updates = kDebugSourceUpdates},
    {.id = 900002, .apply = applyDebugInEnable, .get = getDebugInEnable, .entries = &onOffList},
    {.id = 900003, .apply = applyDebugInsert, .entries = &applyList},
    {.id = 900004, .apply = applyDebugOutEnable, .get = getDebugOutEnable, .entries = &onOffList},
    {.id = 900006, .get = getDebugSourceName},
    {.id = 900007, .get = getDebugMonitorValue, .design = "_XPosition"},
    {.id = 900008, .get = getDebugMonitorValue, .design = "_YPosition"},
    {.id = 900009, .get = getDebugMonitorValue, .design = "_PixelValue"},
    {.id = 900010, .apply = applyDebugWritePixel, .min = 0, .max = 144115188075855871},
    {.id = 900011, .apply = applyDebugWriteFlag, .entries = &debugWriteFlagList},
    {.id = 900012, .get = getDebugReady},
    {.id = 900013, .apply = applyDebugSaveConfig},
};

constexpr LimitUpdater kDebugLimitUpdaters[] = {
    {900009, updateLimits_FG_DEBUGOUTPIXEL},
};

}  // namespace

// These spans view the arrays in the unnamed namespace, which keep static storage for the whole
// program.
const std::span<const ParameterBinding> debugBindings = kDebugBindings;
const std::span<const LimitUpdater> debugLimitUpdaters = kDebugLimitUpdaters;
const DebugTraits debugTraits{.maxEntryCount = 16};

}  // namespace korv::stork
