// Design-parameter names of egret's id table, in slot order: slot k of the id table holds
// the id the host gives name k.
#include "AreaDesignNames.h"
#include "EgretTables.h"
#include "RowBlocks.h"

namespace korv::egret {

namespace {

// Slots 18-20. Process 0, lookup-table contents.
constexpr const char* processZeroLutNames[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
};

// Slots 47-49. Process 1, lookup-table contents.
constexpr const char* processOneLutNames[] = {
    "Device1_Process1_LookupTable_R_LUTcontent",
    "Device1_Process1_LookupTable_G_LUTcontent",
    "Device1_Process1_LookupTable_B_LUTcontent",
};

// Slots 107-114. Per process: lookup-table switch, white balance.
constexpr const char* lutSwitchAndWhiteBalanceNames[] = {
    "Device1_Process0_LookupTable_EnableLUT_Value",
    "Device1_Process1_LookupTable_EnableLUT_Value",
    "Device1_Process0_WhiteBalance_White_RedCoefficient",
    "Device1_Process1_WhiteBalance_White_RedCoefficient",
    "Device1_Process0_WhiteBalance_White_BlueCoefficient",
    "Device1_Process1_WhiteBalance_White_BlueCoefficient",
    "Device1_Process0_WhiteBalance_White_GreenCoefficient",
    "Device1_Process1_WhiteBalance_White_GreenCoefficient",
};

constexpr auto names = joinRows(area::processZeroImageDesignNames, processZeroLutNames,
                                area::twoCameraCamera0CommandDesignNames, area::processOneImageDesignNames,
                                processOneLutNames, area::twoCameraCamera1CommandDesignNames,
                                area::boardStatusDesignNames, area::twoProcessControlDesignNames,
                                lutSwitchAndWhiteBalanceNames, area::twoCameraTriggerDesignNames);

static_assert(names.size() == 263);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::egret
