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

inline constexpr const auto& pixelFormatTable = monoFormatTable;
inline constexpr const auto& formatTable = grayFormatTable;

inline constexpr EntryList pixelFormatList{"pixelFormatTable", pixelFormatTable};
inline constexpr EntryList formatList{"formatTable", formatTable};

}  // namespace korv::dunlin
