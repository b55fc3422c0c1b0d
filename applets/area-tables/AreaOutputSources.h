#pragma once
// Start-up sources of the trigger outputs that differ between the two-camera and the
// one-camera area applets: the second camera's pulse generators drive outputs 4 and 5
// and the second front output of a two-camera applet.

namespace korv::area {

struct OutputSources {
    int gpo4;       // FG_TRIGGEROUT_SELECT_GPO_4
    int gpo5;       // FG_TRIGGEROUT_SELECT_GPO_5
    int frontGpo1;  // FG_TRIGGEROUT_SELECT_FRONT_GPO_1
};

inline constexpr OutputSources twoCameraOutputSources{.gpo4 = 6, .gpo5 = 7, .frontGpo1 = 64};
inline constexpr OutputSources oneCameraOutputSources{.gpo4 = 5, .gpo5 = 5, .frontGpo1 = 61};

}  // namespace korv::area
