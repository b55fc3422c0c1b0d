#include "GodwitEntryLists.h"

#include "GodwitTables.h"

namespace korv::godwit {

// The one-camera line-scan lists with godwit's colour pixel and output formats.
constinit const std::span<const EntryList> entryLists{linescan_single::entryListsInOrder<pixelFormatList, formatList>};

}  // namespace korv::godwit
