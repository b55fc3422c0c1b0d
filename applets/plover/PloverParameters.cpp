// plover's SDK parameters in registration order, then the description query, which is
// answered but not registered.
#include "AreaParameters.h"
#include "PloverTables.h"
#include "RowBlocks.h"

namespace korv::plover {

namespace {

constexpr auto I32 = ValueForm::Int32;
constexpr auto F64 = ValueForm::Double;
constexpr auto TXT = ValueForm::Text;
constexpr auto FLD = ValueForm::Field;
constexpr auto RW = Access::ReadWrite;
constexpr auto RO = Access::ReadOnly;

constexpr const char* kNoText = "";

// Pixel format, with its start-up value.
constexpr SdkParameter pixelFormatParameters[] = {
    {200368, "FG_PIXELFORMAT", I32, RW, true, 785,
        "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
};

// Output format, with its start-up value.
constexpr SdkParameter formatParameters[] = {
    {700, "FG_FORMAT", I32, RW, true, 2, "Pixel format of the output image."},
};

// The lookup-table contents, one field per colour.
constexpr SdkParameter lutValueParameters[] = {
    {300009, "FG_LUT_VALUE_RED", FLD, RW, true, 0, "Field with red LUT Values."},
    {300010, "FG_LUT_VALUE_GREEN", FLD, RW, true, 0, "Field with green LUT Values."},
    {300011, "FG_LUT_VALUE_BLUE", FLD, RW, true, 0, "Field with blue LUT Values."},
};

// White balance.
constexpr SdkParameter whiteBalanceParameters[] = {
    {13030, "FG_SCALINGFACTOR_GREEN", F64, RW, true, 1.0, "Green gain of the Bayer white balancing."},
    {13000, "FG_SCALINGFACTOR_RED", F64, RW, true, 1.0, "Red gain of the Bayer white balancing."},
    {13010, "FG_SCALINGFACTOR_BLUE", F64, RW, true, 1.0, "Blue gain of the Bayer white balancing."},
};

// The description query: answered, not registered.
constexpr SdkParameter descriptionQuery[] = {
    {24114, "FG_PARAM_DESCR", TXT, RO, false, 0, kNoText},
};

// id, name, form, access, registered, initial value of the process cache, description
constexpr auto rows = joinRows(area::boardAndDebugParameters, pixelFormatParameters, area::sensorAndRoiParameters,
                               formatParameters, area::outputAndSimulatorParameters, area::lutTypeAndBitsParameters,
                               lutValueParameters, area::lutFileAndProcessingParameters, whiteBalanceParameters,
                               area::areaTriggerParameters<area::oneCameraOutputSources>, descriptionQuery);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::plover
