// Design-parameter names of crane's id table, in slot order: slot k of the id table holds
// the id the host gives name k.
#include "CraneTables.h"
#include "LineScanDesignNames.h"
#include "RowBlocks.h"

namespace korv::crane {

namespace {

// Slots 17-20. Process 0's lookup table, vertical window and image height.
constexpr const char* process0LookupTableAndWindowNames[] = {
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
    "Device1_Process0_Trigger_Trigger_YOffset",
    "Device1_Process0_Trigger_Trigger_YLength",
    "Device1_Process0_ImageHeight_ImageHeight",
};

// Slots 38-41. Process 1's lookup table, vertical window and image height.
constexpr const char* process1LookupTableAndWindowNames[] = {
    "Device1_Process1_LookupTable_LookupTable_LUTcontent",
    "Device1_Process1_Trigger_Trigger_YOffset",
    "Device1_Process1_Trigger_Trigger_YLength",
    "Device1_Process1_ImageHeight_ImageHeight",
};

// Slots 0-16, 17-20, 21-37, 38-41, 42-55, 56-89, 90-199.
constexpr auto names = joinRows(linescan::process0BufferDesignNames,
                                process0LookupTableAndWindowNames,
                                linescan::process1BufferDesignNames,
                                process1LookupTableAndWindowNames,
                                linescan::boardDesignNames,
                                linescan::twoCameraControlDesignNames,
                                linescan::twoCameraTriggerDesignNames);

static_assert(names.size() == 200);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::crane
