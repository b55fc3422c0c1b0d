#pragma once
// stork's enumeration entry lists: the line-scan applets' arrays, with the RGB pixel
// formats, the colour output formats and both cameras' signal sources. A node lists its
// whole array in array order, and a setter accepts exactly the values of the same array.
#include "AppletDefinition.h"
#include "TwoCameraTables.h"

namespace korv::stork {

using applet::EntryList;
using applet::EnumEntry;
using namespace applet::linescan_two;

// The lists of stork's own names; the others are the line-scan applets' list objects.
inline constexpr EntryList rgbPixelFormatList{"rgbPixelFormatTable", rgbPixelFormatTable};
inline constexpr EntryList colorFormatList{"colorFormatTable", colorFormatTable};
inline constexpr EntryList signalSourceList{"signalSourceTable", twoCameraOutputSourceTable};
inline constexpr EntryList analyzerSignalSourceList{"analyzerSignalSourceTable", twoCameraAnalyzerSourceTable};

}  // namespace korv::stork
