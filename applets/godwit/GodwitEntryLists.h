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

inline constexpr const auto& pixelFormatTable = rgbPixelFormatTable;
inline constexpr const auto& formatTable = colorFormatTable;

inline constexpr EntryList pixelFormatList{"pixelFormatTable", pixelFormatTable};
inline constexpr EntryList formatList{"formatTable", formatTable};

}  // namespace korv::godwit
