#pragma once
// The start-up values of the image path that differ between applets: the pixel and output
// formats follow the camera's colour, the simulator's speed control differs by family.

namespace korv::applet::blocks {

struct ImageStart {
    double pixelFormat;          // FG_PIXELFORMAT
    double format;               // FG_FORMAT
    double simulatorSelectMode;  // FG_CAMERASIMULATOR_SELECT_MODE
};

}  // namespace korv::applet::blocks
