// Design-parameter names of stork's id table, in slot order: slot k of the id table holds
// the id the host gives name k.
#include "StorkTables.h"
#include "LineScanDesignNames.h"
#include "RowBlocks.h"

namespace korv::stork {

namespace {

// Slots 17-22. Process 0's lookup tables, vertical window and image height.
constexpr const char* process0LookupTableAndWindowNames[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process0_Trigger_Trigger_YOffset",
    "Device1_Process0_Trigger_Trigger_YLength",
    "Device1_Process0_ImageHeight_ImageHeight",
};

// Slots 40-45. Process 1's lookup tables, vertical window and image height.
constexpr const char* process1LookupTableAndWindowNames[] = {
    "Device1_Process1_LookupTable_R_LUTcontent",
    "Device1_Process1_LookupTable_G_LUTcontent",
    "Device1_Process1_LookupTable_B_LUTcontent",
    "Device1_Process1_Trigger_Trigger_YOffset",
    "Device1_Process1_Trigger_Trigger_YLength",
    "Device1_Process1_ImageHeight_ImageHeight",
};

// Slots 94-99. White balance of both processes.
constexpr const char* whiteBalanceNames[] = {
    "Device1_Process0_WhiteBalance_White_RedCoefficient",
    "Device1_Process1_WhiteBalance_White_RedCoefficient",
    "Device1_Process0_WhiteBalance_White_BlueCoefficient",
    "Device1_Process1_WhiteBalance_White_BlueCoefficient",
    "Device1_Process0_WhiteBalance_White_GreenCoefficient",
    "Device1_Process1_WhiteBalance_White_GreenCoefficient",
};

// Slots 0-16, 17-22, 23-39, 40-45, 46-59, 60-93, 94-99, 100-209.
constexpr auto names = joinRows(linescan::process0BufferDesignNames,
                                process0LookupTableAndWindowNames,
                                linescan::process1BufferDesignNames,
                                process1LookupTableAndWindowNames,
                                linescan::boardDesignNames,
                                linescan::twoCameraControlDesignNames,
                                whiteBalanceNames,
                                linescan::twoCameraTriggerDesignNames);

static_assert(names.size() == 210);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::stork
