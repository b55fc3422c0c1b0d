// Design-parameter names of avocet's id table, in slot order: slot k of the id table holds
// the id the host gives name k. Design process 0 is the camera's image path, design
// process 1 its trigger block.
#include "AreaDesignNames.h"
#include "AvocetTables.h"
#include "RowBlocks.h"

namespace korv::avocet {

namespace {

// Slots 18-20. Lookup-table contents, one per colour channel.
constexpr const char* lutNames[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
};

// Slots 62-65. Lookup-table enable, white balance (red, blue, green in this order).
constexpr const char* lutSwitchAndWhiteBalanceNames[] = {
    "Device1_Process0_LookupTable_EnableLUT_Value",
    "Device1_Process0_WhiteBalance_White_RedCoefficient",
    "Device1_Process0_WhiteBalance_White_BlueCoefficient",
    "Device1_Process0_WhiteBalance_White_GreenCoefficient",
};

constexpr auto names = joinRows(area::processZeroImageDesignNames, lutNames, area::singleCameraCommandDesignNames,
                                area::boardStatusDesignNames, area::singleProcessControlDesignNames,
                                lutSwitchAndWhiteBalanceNames, area::singleCameraTriggerDesignNames);

static_assert(names.size() == 152);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::avocet
