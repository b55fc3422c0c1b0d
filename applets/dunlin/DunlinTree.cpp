#include "DunlinEntryLists.h"
#include "DunlinTables.h"
#include "LineScanTreeRows.h"
#include "RowBlocks.h"

namespace korv::dunlin {

namespace {

using enum TreeNodeKind;

// The one-camera lists with dunlin's pixel and output formats, and its limits.
constexpr linescan::LineScanTreeTraits kTree = linescan_single::treeTraits(
    pixelFormatList, formatList,
    {.minWidth = 16, .widthStep = 16, .simulatorMaxWidth = 131088, .processingGainMax = 65536});

// The lookup table's type and the one gray table; there is no switch.
constexpr TreeRow lookupTableRows[] = {
    {.kind = Enum, .path = "Lookup Table", .displayName = "Type", .parameterName = "FG_LUT_TYPE", .id = 110017, .entries = &lutTypeList, .access = 7, .level = 1, .unit = ""},
    {.kind = Int32Array, .path = "Lookup Table", .displayName = "LUT Values", .parameterName = "FG_LUT_VALUE", .id = 300001, .imin = 0, .imax = 65535, .iinc = 1, .elementCount = 65536, .access = 7, .level = 1, .unit = ""},
};

// The one port's rows: godwit's without white balance and LUT enable, one gray table,
// widths in steps of 16. Within a category its sub-categories come first, each followed
// by its own rows, then the category's own nodes.
constexpr auto rows = joinRows(linescan::imageTreeRows<kTree>,
                               linescan::triggerTreeRows<kTree>,
                               linescan::lookupTablePropertiesTreeRows,
                               lookupTableRows,
                               linescan::processingAndMiscellaneousTreeRows<kTree>);

}  // namespace

constinit const std::span<const TreeRow> tree{rows};

}  // namespace korv::dunlin
