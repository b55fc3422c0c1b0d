// Design-parameter names of plover's id table, in slot order: slot k of the id table holds
// the id the host gives name k. Design process 0 is the camera's image path, design
// process 1 its trigger block.
#include "AreaDesignNames.h"
#include "PloverTables.h"
#include "RowBlocks.h"

namespace korv::plover {

namespace {

// Slots 18-22. Lookup-table contents and Bayer stages.
constexpr const char* lutNames[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
};

// Slots 64-66. White balance.
constexpr const char* whiteBalanceNames[] = {
    "Device1_Process0_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
};

constexpr auto names = joinRows(area::processZeroImageDesignNames, lutNames, area::singleCameraCommandDesignNames,
                                area::boardStatusDesignNames, area::singleProcessControlDesignNames,
                                whiteBalanceNames, area::singleCameraTriggerDesignNames);

static_assert(names.size() == 153);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::plover
