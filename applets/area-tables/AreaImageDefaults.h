#pragma once
// Start-up pixel format and output format of the area applets, by the colour of their camera;
// their camera simulators start with the speed set by the frame rate.
#include "ImageStart.h"

namespace korv::area {

using ImageDefaults = applet::blocks::ImageStart;

inline constexpr int kFrameRateControl = 2;  // FG_CAMERASIMULATOR_SELECT_MODE: FG_FRAMERATE

inline constexpr ImageDefaults bayerImageDefaults{785, 2, kFrameRateControl};  // BayerGR8, FG_COL24
inline constexpr ImageDefaults rgbImageDefaults{1025, 2, kFrameRateControl};   // RGB8, FG_COL24
inline constexpr ImageDefaults grayImageDefaults{257, 3, kFrameRateControl};   // Mono8, FG_GRAY

}  // namespace korv::area
