#pragma once
// Info answers: every area applet answers the same ids the same way but for its identity, its
// camera count and a few values that follow the camera's colour. The table stands once.
#include <cstdint>

#include "AppletDefinition.h"

namespace korv::area {

// What an area applet's Info answers take from the applet.
struct InfoFacts {
    int32_t answer848;           // 1 for the RGB applets, else 0
    const char* designIds[2];    // ids 1043 and 1044: the design's identifiers, which come with the design image
    int32_t cameras;             // ids 1792, 1872, 1888 and 4608 (processes), and the index count of 4624-4704
    const char* description;     // id 4096
    const char* className;       // id 4128
    const char* name;            // id 4176
    const char* version;         // id 4192
    const char* build;           // id 4208
    int32_t answer4704;          // per index: 9 for the gray applets, else 10
};

// The description (id 4096) follows the camera's colour.
inline constexpr const char* bayerCameraDescription =
    "GrabSuite with support of RapidDMA technology, 14 bit image processing (per color component), white "
    "balancing and lookup table for one CoaXPress Bayer area scan camera with 2 ports (12.5 Gbps) and supported "
    "transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
inline constexpr const char* rgbCameraDescription =
    "GrabSuite with support of RapidDMA technology, 16 bit image processing (per color component), white "
    "balancing and lookup table for one CoaXPress RGB area scan camera with 2 ports (25 Gbps) and supported "
    "transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
inline constexpr const char* grayCameraDescription =
    "GrabSuite with support of RapidDMA technology, 16 bit image processing, lookup table for one CoaXPress Gray "
    "area scan camera with 2 ports (12.5 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 "
    "Gbps).";

// id, kind, value, text, number of valid indexes
template <const InfoFacts& f>
inline constexpr applet::InfoAnswer infoAnswers[] = {
    {848, applet::InfoKind::Number, f.answer848, nullptr, 0},
    {1040, applet::InfoKind::Number, 0, nullptr, 0},
    {1041, applet::InfoKind::Icon, 0, nullptr, 0},
    {1042, applet::InfoKind::DesignImage, 0, nullptr, 0},
    {1043, applet::InfoKind::Text, 0, f.designIds[0], 0},
    {1044, applet::InfoKind::Text, 0, f.designIds[1], 0},
    {1045, applet::InfoKind::Number, 1, nullptr, 0},
    {1792, applet::InfoKind::Number, f.cameras, nullptr, 0},
    {1872, applet::InfoKind::Number, f.cameras, nullptr, 0},
    {1888, applet::InfoKind::Number, f.cameras, nullptr, 0},
    {2048, applet::InfoKind::Number, 0x20001, nullptr, 0},
    {2160, applet::InfoKind::Number, 0, nullptr, 0},
    {2176, applet::InfoKind::Number, 1878, nullptr, 0},  // the applet id the design runtime gets with the file
    {2192, applet::InfoKind::Number, 0, nullptr, 0},
    {2304, applet::InfoKind::Zero32, 0, nullptr, 0},
    {2560, applet::InfoKind::Number, 0, nullptr, 0},
    {2816, applet::InfoKind::Number, 1, nullptr, 0},
    {3072, applet::InfoKind::Number, 0, nullptr, 0},
    {3328, applet::InfoKind::Number, 0, nullptr, 0},
    {4096, applet::InfoKind::Text, 0, f.description, 0},
    {4112, applet::InfoKind::Text, 0, "GrabSuite:Area", 0},
    {4128, applet::InfoKind::Text, 0, f.className, 0},
    {4144, applet::InfoKind::BoardHandle, 0, nullptr, 0},
    {4160, applet::InfoKind::HapHandle, 0, nullptr, 0},
    {4176, applet::InfoKind::Text, 0, f.name, 0},
    {4192, applet::InfoKind::Text, 0, f.version, 0},
    {4208, applet::InfoKind::Text, 0, f.build, 0},
    {4352, applet::InfoKind::EnumSymbol, 0, nullptr, 0},
    {4608, applet::InfoKind::Number, f.cameras, nullptr, 0},  // number of processes
    {4624, applet::InfoKind::PerIndex, 1, nullptr, f.cameras},
    {4640, applet::InfoKind::PerIndex, 1, nullptr, f.cameras},
    {4656, applet::InfoKind::PerIndexIdentity, 0, nullptr, f.cameras},
    {4672, applet::InfoKind::PerIndexIdentity, 0, nullptr, f.cameras},
    {4688, applet::InfoKind::PerIndex, 1, nullptr, f.cameras},
    {4704, applet::InfoKind::PerIndex, f.answer4704, nullptr, f.cameras},
};

}  // namespace korv::area
