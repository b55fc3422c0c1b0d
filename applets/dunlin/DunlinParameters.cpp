// dunlin's SDK parameters in registration order, then the description query, which is
// answered but not registered. Process 0 is the only process with parameters.
#include "DunlinTables.h"
#include "LineScanParameterRows.h"
#include "RowBlocks.h"
#include "SingleCameraTables.h"

namespace korv::dunlin {

namespace {

// The initial values are those of the process-0 cache after construction.
constexpr auto rows = joinRows(linescan::boardParameterRows,
                               linescan::imageParameterRows<linescan::grayImageFormats>,
                               linescan::grayLookupTableParameterRows,
                               linescan::lutProcessingParameterRows,
                               linescan::lineTriggerParameterRows<linescan_single::triggerParameterTraits>);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::dunlin
