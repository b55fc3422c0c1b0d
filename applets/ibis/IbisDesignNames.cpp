// Design-parameter names of ibis's id table, in slot order: slot k of the id table holds
// the id the host gives name k.
#include "AreaDesignNames.h"
#include "IbisTables.h"
#include "RowBlocks.h"

namespace korv::ibis {

namespace {

// Slot 18. Process 0, the gray lookup table.
constexpr const char* processZeroLutNames[] = {
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
};

// Slot 45. Process 1, the gray lookup table.
constexpr const char* processOneLutNames[] = {
    "Device1_Process1_LookupTable_LookupTable_LUTcontent",
};

// Slots 103-104. Per process: lookup-table switch.
constexpr const char* lutSwitchNames[] = {
    "Device1_Process0_LookupTable_EnableLUT_Value",
    "Device1_Process1_LookupTable_EnableLUT_Value",
};

constexpr auto names = joinRows(area::processZeroImageDesignNames, processZeroLutNames,
                                area::twoCameraCamera0CommandDesignNames, area::processOneImageDesignNames,
                                processOneLutNames, area::twoCameraCamera1CommandDesignNames,
                                area::boardStatusDesignNames, area::twoProcessControlDesignNames, lutSwitchNames,
                                area::twoCameraTriggerDesignNames);

static_assert(names.size() == 253);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::ibis
