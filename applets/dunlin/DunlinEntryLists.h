#pragma once
// dunlin's enumeration entry lists: its gray pixel formats and gray output formats; the
// other lists are those of every one-camera line-scan applet. A node lists its whole
// array in array order, and a setter accepts exactly the values of the same array.
#include "AppletDefinition.h"
#include "SingleCameraTables.h"

namespace korv::dunlin {

using applet::EntryList;
using applet::EnumEntry;
using namespace applet::linescan_single;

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

inline constexpr EntryList pixelFormatList{"pixelFormatTable", pixelFormatTable};
inline constexpr EntryList formatList{"formatTable", formatTable};

}  // namespace korv::dunlin
