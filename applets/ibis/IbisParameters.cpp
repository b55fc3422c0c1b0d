// ibis's SDK parameters in registration order, then the description query, which is
// answered but not registered.
#include "AreaParameters.h"
#include "IbisTables.h"
#include "RowBlocks.h"

namespace korv::ibis {

namespace {

constexpr auto I32 = ValueForm::Int32;
constexpr auto TXT = ValueForm::Text;
constexpr auto FLD = ValueForm::Field;
constexpr auto RW = Access::ReadWrite;
constexpr auto RO = Access::ReadOnly;

constexpr const char* kNoText = "";

// Pixel format, with its start-up value.
constexpr SdkParameter pixelFormatParameters[] = {
    {200368, "FG_PIXELFORMAT", I32, RW, true, 257,
        "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
};

// Output format, with its start-up value.
constexpr SdkParameter formatParameters[] = {
    {700, "FG_FORMAT", I32, RW, true, 3, "Pixel format of the output image."},
};

// The lookup-table switch.
constexpr SdkParameter lutSwitchParameters[] = {
    {12030, "FG_LUT_ENABLE", I32, RW, true, 0, "Switch the LUT and processing functionality on or off."},
};

// The lookup-table contents.
constexpr SdkParameter lutValueParameters[] = {
    {300001, "FG_LUT_VALUE", FLD, RW, true, 0, "Field with LUT Values."},
};

// The description query: answered, not registered.
constexpr SdkParameter descriptionQuery[] = {
    {24114, "FG_PARAM_DESCR", TXT, RO, false, 0, kNoText},
};

// id, name, form, access, registered, initial value of both process caches, description
constexpr auto rows = joinRows(area::boardAndDebugParameters, pixelFormatParameters, area::sensorAndRoiParameters,
                               formatParameters, area::outputAndSimulatorParameters, lutSwitchParameters,
                               area::lutTypeAndBitsParameters, lutValueParameters,
                               area::lutFileAndProcessingParameters,
                               area::areaTriggerParameters<area::twoCameraOutputSources>, descriptionQuery);

}  // namespace

const std::span<const SdkParameter> parameters{rows};

}  // namespace korv::ibis
