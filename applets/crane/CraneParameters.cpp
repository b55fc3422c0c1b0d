// crane's SDK parameters in registration order, then the description query, which is
// answered but not registered.
#include "CraneTables.h"
#include "LineScanParameterRows.h"
#include "RowBlocks.h"

namespace korv::crane {

namespace {

using namespace applet::linescan::parameter_columns;

constexpr SdkParameter lutEnableRow[] = {
    {12030, "FG_LUT_ENABLE", I32, RW, true, 0, "Switch the LUT and processing functionality on or off."},
};

// How this design declares the trigger counters and delays.
constexpr linescan::LineTriggerParameterTraits kTriggerTraits{
    .downscale = U32, .compensationCount = U32, .asyncHeight = U32, .lineDelays = U32, .digitalInput = U32,
    .gpoSources = linescan::twoCameraGpoSources};

// The initial values are those of both process caches; process 1's camera trigger starts
// at 2010 (FG_SIGNAL_CAM1_EXSYNC) through the defaults.
constexpr auto rows = joinRows(linescan::boardParameterRows,
                               linescan::imageParameterRows<linescan::grayImageFormats>,
                               lutEnableRow,
                               linescan::grayLookupTableParameterRows,
                               linescan::lutProcessingParameterRows,
                               linescan::lineTriggerParameterRows<kTriggerTraits>);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::crane
