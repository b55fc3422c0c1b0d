// Design-parameter names of heron's id table, in slot order: slot k of the id table holds
// the id the host gives name k.
#include "AreaDesignNames.h"
#include "HeronTables.h"
#include "RowBlocks.h"

namespace korv::heron {

namespace {

// Slots 18-22. Process 0, lookup-table contents and Bayer stages.
constexpr const char* processZeroLutNames[] = {
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
};

// Slots 49-53. Process 1, lookup-table contents and Bayer stages.
constexpr const char* processOneLutNames[] = {
    "Device1_Process1_LookupTable_R_LUTcontent",
    "Device1_Process1_LookupTable_G_LUTcontent",
    "Device1_Process1_LookupTable_B_LUTcontent",
    "Device1_Process1_Bayer_White_BayerInit",
    "Device1_Process1_Bayer_Bayer_BayerInit",
};

// Slots 111-116. White balance, as process 0 / process 1 pairs.
constexpr const char* whiteBalanceNames[] = {
    "Device1_Process0_Bayer_White_GreenCoefficient",
    "Device1_Process1_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process1_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
    "Device1_Process1_Bayer_White_BlueCoefficient",
};

constexpr auto names = joinRows(area::processZeroImageDesignNames, processZeroLutNames,
                                area::twoCameraCamera0CommandDesignNames, area::processOneImageDesignNames,
                                processOneLutNames, area::twoCameraCamera1CommandDesignNames,
                                area::boardStatusDesignNames, area::twoProcessControlDesignNames, whiteBalanceNames,
                                area::twoCameraTriggerDesignNames);

static_assert(names.size() == 265);

}  // namespace

const std::span<const char* const> designParameterNames{names};

}  // namespace korv::heron
