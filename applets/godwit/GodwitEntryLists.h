#pragma once
// godwit's enumeration entry lists: its RGB pixel formats and colour output formats; the
// other lists are those of every one-camera line-scan applet. A node lists its whole
// array in array order, and a setter accepts exactly the values of the same array.
#include "AppletDefinition.h"
#include "SingleCameraTables.h"

namespace korv::godwit {

using applet::EntryList;
using applet::EnumEntry;
using namespace applet::linescan_single;

inline constexpr EnumEntry pixelFormatTable[] = {
    {"RGB8", 1025, "RGB8"},   {"RGB10", 1026, "RGB10"}, {"RGB12", 1027, "RGB12"},
    {"RGB14", 1028, "RGB14"}, {"RGB16", 1029, "RGB16"},
};

// Not in value order: 48 bits come last.
inline constexpr EnumEntry formatTable[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 36bit", 7, "FG_COL36"},
    {"Color 42bit", 9, "FG_COL42"},
    {"Color 48bit", 6, "FG_COL48"},
};

inline constexpr EntryList pixelFormatList{"pixelFormatTable", pixelFormatTable};
inline constexpr EntryList formatList{"formatTable", formatTable};

}  // namespace korv::godwit
