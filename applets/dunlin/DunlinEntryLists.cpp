#include "DunlinEntryLists.h"

#include "DunlinTables.h"

namespace korv::dunlin {

// The one-camera line-scan lists with the gray pixel and output formats in place of godwit's
// colour ones.
constinit const std::span<const EntryList> entryLists{linescan_single::entryListsInOrder<pixelFormatList, formatList>};

}  // namespace korv::dunlin
