// godwit's SDK parameters in registration order, then the description query, which is
// answered but not registered. Process 0 is the only process with parameters.
#include "GodwitTables.h"
#include "LineScanParameterRows.h"
#include "RowBlocks.h"
#include "SingleCameraTables.h"

namespace korv::godwit {

namespace {

using namespace applet::linescan::parameter_columns;

constexpr SdkParameter pixelFormatRow[] = {
    {200368, "FG_PIXELFORMAT", I32, RW, true, 1025,
        "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
};
constexpr SdkParameter formatRow[] = {
    {700, "FG_FORMAT", I32, RW, true, 2, "Pixel format of the output image."},
};

// The initial values are those of the process-0 cache after construction.
constexpr auto rows = joinRows(linescan::boardParameterRows,
                               pixelFormatRow,
                               linescan::geometryParameterRows,
                               formatRow,
                               linescan::outputAndSimulatorParameterRows,
                               linescan::rgbLookupTableParameterRows,
                               linescan::lutProcessingParameterRows,
                               linescan::lineTriggerParameterRows<linescan_single::triggerParameterTraits>);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::godwit
