#pragma once
// crane's enumeration entry lists: the line-scan applets' arrays, with the gray pixel
// formats, the gray output formats and both cameras' signal sources. A node lists its
// whole array in array order, and a setter accepts exactly the values of the same array.
#include "AppletDefinition.h"
#include "TwoCameraTables.h"

namespace korv::crane {

using applet::EntryList;
using applet::EnumEntry;
using namespace applet::linescan_two;

// Signal sources of the camera triggers and the GPOs.
inline constexpr const auto& lineOutputSourceTable = twoCameraOutputSourceTable;

// The lists of crane's own names; the others are the line-scan applets' list objects.
inline constexpr EntryList lineFrameList{"lineFrameTable", debugWriteFlagTable};
inline constexpr EntryList monoFormatList{"monoFormatTable", monoFormatTable};
inline constexpr EntryList cxpPacketModeList{"cxpPacketModeTable", cxpTriggerPacketModeTable};
inline constexpr EntryList grayFormatList{"grayFormatTable", grayFormatTable};
inline constexpr EntryList lineInputPolarityList{"lineInputPolarityTable", inputPolarityTable};
inline constexpr EntryList lineOutputSourceList{"lineOutputSourceTable", lineOutputSourceTable};
// The analyzers' and custom signal events' sources: the GPO sources and the transfer
// start and end of both cameras.
inline constexpr EntryList signalSourceList{"signalSourceTable", twoCameraAnalyzerSourceTable};

}  // namespace korv::crane
