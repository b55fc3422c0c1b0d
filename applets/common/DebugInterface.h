#pragma once
// The debug interface: image injection and pixel monitoring at the debug points the
// design lists for each process. Every FG_DEBUG parameter works on the point selected
// by FG_DEBUGSOURCE, whose design parameters are named at each access as
// "Device1_Process<p>_" + the point's path + a suffix.
#include <cstdint>

#include "AppletDefinition.h"

namespace korv::applet {

struct DebugTraits {
    // Largest number of debug points the design may list per process.
    int32_t maxEntryCount = 16;
    // A failure while reading the design's description of itself (debug points, output
    // format inputs) at start-up ends the applet's creation with its code; otherwise it
    // ends only that start-up step, and the applet works with what was read.
    bool metadataFailureEndsCreation = false;
};

// FG_DEBUGSOURCE: the index must be below the design's current entry count; selecting
// a point switches the access of FG_DEBUGOUTENABLE (read only for points without a
// monitor). The FG_DEBUGOUTPIXEL limit follows through the row's `updates`.
void checkDebugSource(const ParameterAccess&, const SetValue&);
void applyDebugSource(const ParameterAccess&, const SetValue&);
// Writes to the selected point.
void applyDebugInEnable(const ParameterAccess&, const SetValue&);
void applyDebugOutEnable(const ParameterAccess&, const SetValue&);
void applyDebugInsert(const ParameterAccess&, const SetValue&);
void applyDebugWritePixel(const ParameterAccess&, const SetValue&);
void applyDebugWriteFlag(const ParameterAccess&, const SetValue&);
void applyDebugFile(const ParameterAccess&, const SetValue&);
// FG_DEBUGSAVECONFIG: the host saves its configuration of the design to the named file.
void applyDebugSaveConfig(const ParameterAccess&, const SetValue&);

void getDebugSourceName(const ParameterAccess&, void* out, bool range);
void getDebugInEnable(const ParameterAccess&, void* out, bool range);
void getDebugOutEnable(const ParameterAccess&, void* out, bool range);
// `design` is the suffix; points without a monitor answer 0 without a read.
void getDebugMonitorValue(const ParameterAccess&, void* out, bool range);
void getDebugReady(const ParameterAccess&, void* out, bool range);
void getDebugFile(const ParameterAccess&, void* out, bool range);

// Maximum of FG_DEBUGOUTPIXEL: the host's own maximum of the selected point's pixel
// value, 0 for a point without a monitor.
void updateLimits_FG_DEBUGOUTPIXEL(FgGwWrapperImpl& applet, int32_t process);

}  // namespace korv::applet
