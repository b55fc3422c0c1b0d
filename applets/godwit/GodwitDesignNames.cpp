// Design-parameter names of godwit's id table, in slot order: slot k of the id table holds
// the id the host gives name k.
#include "GodwitTables.h"
#include "LineScanDesignNames.h"
#include "RowBlocks.h"

namespace korv::godwit {

namespace {

// Slots 17-22. The lookup tables, one per colour, the vertical window of the line scan (the
// buffer has no Y offset) and the image height.
constexpr const char* lookupTableAndWindowNames[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process0_Trigger_Trigger_YOffset",
    "Device1_Process0_Trigger_Trigger_YLength",
    "Device1_Process0_ImageHeight_ImageHeight",
};

// Slots 56-59. White balance and lookup-table enable.
constexpr const char* whiteBalanceAndLutEnableNames[] = {
    "Device1_Process0_WhiteBalance_White_RedCoefficient",
    "Device1_Process0_WhiteBalance_White_BlueCoefficient",
    "Device1_Process0_WhiteBalance_White_GreenCoefficient",
    "Device1_Process0_LookupTable_EnableLUT_Value",
};

// Slots 0-16, 17-22, 23-36, 37-55, 56-59, 60-133.
constexpr auto names = joinRows(linescan::process0BufferDesignNames,
                                lookupTableAndWindowNames,
                                linescan::boardDesignNames,
                                linescan::singleCameraControlDesignNames,
                                whiteBalanceAndLutEnableNames,
                                linescan::singleCameraTriggerDesignNames);

static_assert(names.size() == 134);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::godwit
