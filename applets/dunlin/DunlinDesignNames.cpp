// Design-parameter names of dunlin's id table, in slot order: slot k of the id table holds
// the id the host gives name k.
#include "DunlinTables.h"
#include "LineScanDesignNames.h"
#include "RowBlocks.h"

namespace korv::dunlin {

namespace {

// Slots 17-20. The one lookup table, the vertical window of the line scan (the buffer has
// no Y offset) and the image height.
constexpr const char* lookupTableAndWindowNames[] = {
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
    "Device1_Process0_Trigger_Trigger_YOffset",
    "Device1_Process0_Trigger_Trigger_YLength",
    "Device1_Process0_ImageHeight_ImageHeight",
};

// Slots 0-16, 17-20, 21-34, 35-53, 54-127.
constexpr auto names = joinRows(linescan::process0BufferDesignNames,
                                lookupTableAndWindowNames,
                                linescan::boardDesignNames,
                                linescan::singleCameraControlDesignNames,
                                linescan::singleCameraTriggerDesignNames);

static_assert(names.size() == 128);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::dunlin
