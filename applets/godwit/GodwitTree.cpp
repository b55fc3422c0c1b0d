#include "GodwitEntryLists.h"
#include "GodwitTables.h"
#include "LineScanTreeRows.h"
#include "RowBlocks.h"

namespace korv::godwit {

namespace {

// The one-camera lists with godwit's pixel and output formats, and its limits.
constexpr linescan::LineScanTreeTraits kTree = linescan_single::treeTraits(
    pixelFormatList, formatList,
    {.minWidth = 12, .widthStep = 4, .simulatorMaxWidth = 393264, .processingGainMax = 16384});

// The one port's rows. Within a category its sub-categories come first, each followed by
// its own rows, then the category's own nodes.
constexpr auto rows = joinRows(linescan::imageTreeRows<kTree>,
                               linescan::triggerTreeRows<kTree>,
                               linescan::colourLookupTableTreeRows,
                               linescan::processingAndMiscellaneousTreeRows<kTree>);

}  // namespace

constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::godwit
