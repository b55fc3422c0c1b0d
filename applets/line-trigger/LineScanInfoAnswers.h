#pragma once
// The answers to Info every line-scan applet gives, by info id, with what one applet
// answers of its own; ids not listed are unknown to Info.
#include <cstdint>

#include "AppletDefinition.h"

namespace korv::applet::linescan {

struct LineScanInfo {
    int32_t colour;            // 848: 1 for a colour applet, 0 for a gray one
    const char* uid1043;
    const char* uid1044;
    int32_t cameras;           // one process per camera; also the index count of 4624 to 4704
    const char* description;   // 4096
    const char* classText;     // 4128
    const char* name;          // 4176
    const char* version;       // 4192
    const char* buildVersion;  // 4208
    int32_t info4704;
};

// The descriptions of the colour and the gray applets.
inline constexpr const char* rgbDescription =
    "GrabSuite with support of RapidDMA technology, 16 bit image processing (per color component), white "
    "balancing and lookup table(up to 14 Bit) for one CoaXPress RGB line scan camera with 2 ports (25 Gbps) and "
    "supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
inline constexpr const char* grayDescription =
    "GrabSuite with support of RapidDMA technology, 16 bit image processing, lookup table for one CoaXPress Gray "
    "line scan camera with 2 ports (25 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 "
    "Gbps).";

// id, kind, value, text, number of valid indexes
template <const LineScanInfo& a>
inline constexpr InfoAnswer infoAnswers[] = {
    {848, InfoKind::Number, a.colour, nullptr, 0},
    {1040, InfoKind::Number, 0, nullptr, 0},
    {1041, InfoKind::Icon, 0, nullptr, 0},
    {1042, InfoKind::DesignImage, 0, nullptr, 0},
    {1043, InfoKind::Text, 0, a.uid1043, 0},
    {1044, InfoKind::Text, 0, a.uid1044, 0},
    {1045, InfoKind::Number, 1, nullptr, 0},
    {1792, InfoKind::Number, a.cameras, nullptr, 0},
    {1872, InfoKind::Number, a.cameras, nullptr, 0},
    {1888, InfoKind::Number, a.cameras, nullptr, 0},
    {2048, InfoKind::Number, 0x20001, nullptr, 0},
    {2160, InfoKind::Number, 0, nullptr, 0},
    {2176, InfoKind::Number, 1878, nullptr, 0},  // the applet id the design runtime gets with the file
    {2192, InfoKind::Number, 0, nullptr, 0},
    {2304, InfoKind::Zero32, 0, nullptr, 0},
    {2560, InfoKind::Number, 0, nullptr, 0},
    {2816, InfoKind::Number, 0, nullptr, 0},  // the area-scan applets answer 1
    {3072, InfoKind::Number, 0, nullptr, 0},
    {3328, InfoKind::Number, 0, nullptr, 0},
    {4096, InfoKind::Text, 0, a.description, 0},
    {4112, InfoKind::Text, 0, "GrabSuite:Line", 0},
    {4128, InfoKind::Text, 0, a.classText, 0},
    {4144, InfoKind::BoardHandle, 0, nullptr, 0},
    {4160, InfoKind::HapHandle, 0, nullptr, 0},
    {4176, InfoKind::Text, 0, a.name, 0},
    {4192, InfoKind::Text, 0, a.version, 0},
    {4208, InfoKind::Text, 0, a.buildVersion, 0},
    {4352, InfoKind::EnumSymbol, 0, nullptr, 0},
    {4608, InfoKind::Number, a.cameras, nullptr, 0},  // number of processes
    {4624, InfoKind::PerIndex, 1, nullptr, a.cameras},
    {4640, InfoKind::PerIndex, 1, nullptr, a.cameras},
    {4656, InfoKind::PerIndexIdentity, 0, nullptr, a.cameras},
    {4672, InfoKind::PerIndexIdentity, 0, nullptr, a.cameras},
    {4688, InfoKind::PerIndex, 1, nullptr, a.cameras},
    {4704, InfoKind::PerIndex, a.info4704, nullptr, a.cameras},
};

}  // namespace korv::applet::linescan
