#pragma once
// Start-up pixel format and output format of the area applets, by the colour of their camera.

namespace korv::area {

struct ImageDefaults {
    int pixelFormat;  // FG_PIXELFORMAT
    int format;       // FG_FORMAT
};

inline constexpr ImageDefaults bayerImageDefaults{.pixelFormat = 785, .format = 2};  // BayerGR8, FG_COL24
inline constexpr ImageDefaults rgbImageDefaults{.pixelFormat = 1025, .format = 2};   // RGB8, FG_COL24
inline constexpr ImageDefaults grayImageDefaults{.pixelFormat = 257, .format = 3};   // Mono8, FG_GRAY

}  // namespace korv::area
