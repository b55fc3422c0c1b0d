// stork's SDK parameters in registration order, then the description query, which is
// answered but not registered.
#include "StorkTables.h"
#include "LineScanParameterRows.h"
#include "RowBlocks.h"

namespace korv::stork {

namespace {

using namespace applet::linescan::parameter_columns;

// How this design declares the trigger counters and delays.
constexpr linescan::LineTriggerParameterTraits kTriggerTraits{
    .downscale = I32, .compensationCount = U32, .asyncHeight = I32, .lineDelays = U32, .digitalInput = I32,
    .gpoSources = linescan::twoCameraGpoSources};

// The initial values are those of the process caches; process 1's camera trigger starts
// at 2010 (FG_SIGNAL_CAM1_EXSYNC) through the defaults.
constexpr auto rows = joinRows(linescan::boardParameterRows,
                               linescan::imageParameterRows<linescan::rgbImageFormats>,
                               linescan::rgbLookupTableParameterRows,
                               linescan::lutProcessingParameterRows,
                               linescan::lineTriggerParameterRows<kTriggerTraits>);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::stork
