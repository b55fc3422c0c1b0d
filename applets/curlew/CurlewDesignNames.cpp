// Design-parameter names of curlew's id table, in slot order: slot k of the id table holds
// the id the host gives name k. Design process 0 is the camera's image path, design
// process 1 its trigger block.
#include "AreaDesignNames.h"
#include "CurlewTables.h"
#include "RowBlocks.h"

namespace korv::curlew {

namespace {

// Slot 18. Contents of the one lookup table.
constexpr const char* lutNames[] = {
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
};

constexpr auto names = joinRows(area::processZeroImageDesignNames, lutNames, area::singleCameraCommandDesignNames,
                                area::boardStatusDesignNames, area::singleProcessControlDesignNames,
                                area::singleCameraTriggerDesignNames);

static_assert(names.size() == 146);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::curlew
