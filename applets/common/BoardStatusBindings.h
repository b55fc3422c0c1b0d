#pragma once
// The rows of board status, applet identity and acquisition settings shared by the
// applets whose designs name them alike, bound to the applet's own entry lists.
#include "BoardStatus.h"
#include "ParameterBinding.h"

namespace korv::applet {

// The entry lists the board rows accept.
struct BoardStatusEntryLists {
    const EntryList* cxpTriggerPacketMode;
};

// The board every applet runs on: its status and properties kept under process 0, two
// power-over-CoaXPress channels read on DMA index 0, the detection flag inverted.
inline constexpr BoardTraits twoChannelBoardTraits{
    .boardStatusProcess = 0,
    .channelCount = 2,
    .channelDma = 0,
    .channelCurrentDivisor = 1000.0,
    .fillLevelParameter = 110086,
    .alternativeBoardDetectionInverted = true,
};
// The same board where the design reports the alternative detection as it is: 0 off, 1 on.
inline constexpr BoardTraits twoChannelBoardTraitsDetectionAsIs = [] {
    BoardTraits traits = twoChannelBoardTraits;
    traits.alternativeBoardDetectionInverted = false;
    return traits;
}();

template <const BoardStatusEntryLists& lists>
inline constexpr ParameterBinding boardStatusBindings[] = {
    // Acquisition settings.
    {.id = 600, .apply = applyTimeout, .min = 2, .max = 2147483646},
    {.id = 200369, .apply = applyDesignValue, .entries = lists.cxpTriggerPacketMode,
     .design = "Camera_Camera_TxTriggerPacketMode"},
    {.id = 25110, .apply = applyImageSelectPeriod, .min = 1, .max = 256,
     .design = "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"},
    {.id = 25111, .apply = applyImageSelectPhase, .min = 0, .max = 255,
     .design = "ImageSelector_FG_IMG_SELECT_PHASE_Number"},
    // Identity.
    {.id = 24020, .get = getConstant, .constant = 2},
    {.id = 24030, .get = getConstant, .constant = 1},
    {.id = 24010, .get = getAppletText, .design = "AppletProperties_AppletUid"},
    {.id = 24011, .get = getAppletText, .design = "AppletProperties_BuildTime"},
    {.id = 24108, .get = getDesignFileName},
    // Status.
    {.id = 24092, .get = getDmaStatus},
    {.id = 2000, .get = getCamStatus, .design = "Overflow_OverflowOccurred"},
    {.id = 2050, .get = getCamStatusExtended, .design = "Overflow_OverflowOccurred"},
    // System monitor.
    {.id = 200341, .get = getBoardValue, .design = "BoardStatus_FpgaTemperature"},
    {.id = 200342, .get = getBoardValue, .design = "BoardStatus_FpgaVccInt"},
    {.id = 200343, .get = getBoardValue, .design = "BoardStatus_FpgaVccAux"},
    {.id = 200372, .get = getBoardValue, .design = "BoardStatus_FpgaVccBram"},
    {.id = 200373, .get = getBoardValue, .design = "BoardStatus_PcieCurrentLinkWidth"},
    {.id = 200374, .get = getBoardValue, .design = "BoardStatus_PcieCurrentLinkSpeed"},
    {.id = 200375, .get = getBoardValue, .design = "BoardStatus_PcieLinkGen2Capable"},
    {.id = 200376, .get = getBoardValue, .design = "BoardStatus_PcieLinkPartnerGen2Capable"},
    {.id = 200377, .get = getBoardValue, .design = "BoardStatus_PcieTrainedPayloadSize"},
    {.id = 200378, .get = getBoardValue, .design = "BoardStatus_ExtensionConnectorPresent"},
    {.id = 200381, .get = getAlternativeBoardDetection, .design = "BoardStatus_AlternativeBoardDetection"},
    {.id = 200349, .get = getBoardValue, .design = "BoardStatus_FpgaDNA"},
    // Element records of a double and of a 32-bit value.
    {.id = 200350, .get = getChannelCurrent, .design = "BoardStatus_PoCXPCurrentPort_", .elementBytes = 16},
    {.id = 200351, .get = getChannelVoltage, .design = "BoardStatus_PoCXPVoltagePort_", .elementBytes = 16},
    {.id = 200353, .get = getChannelState, .design = "BoardStatus_PoCXPStatePort_", .elementBytes = 8},
};

}  // namespace korv::applet
