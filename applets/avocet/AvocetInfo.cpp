// avocet's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "AvocetTables.h"

namespace korv::avocet {

namespace {

constexpr const char* kDescription =
    "GrabSuite with support of RapidDMA technology, 16 bit image processing (per color component), white "
    "balancing and lookup table for one CoaXPress RGB area scan camera with 2 ports (25 Gbps) and supported "
    "transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
constexpr const char* kClass =
    "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cxp,lag=2";

// id, kind, value, text, number of valid indexes (one camera port)
constexpr InfoAnswer answers[] = {
    {848, InfoKind::Number, 1, nullptr, 0},
    {1040, InfoKind::Number, 0, nullptr, 0},
    {1041, InfoKind::Icon, 0, nullptr, 0},
    {1042, InfoKind::DesignImage, 0, nullptr, 0},
    // The design's identifiers come with the design image.
    {1043, InfoKind::Text, 0, "50480621-3315-4385-a52d-40dfb2518067", 0},
    {1044, InfoKind::Text, 0, "d6e52f69-c710-49ac-b61e-25c77a0d4eb1", 0},
    {1045, InfoKind::Number, 1, nullptr, 0},
    {1792, InfoKind::Number, 1, nullptr, 0},
    {1872, InfoKind::Number, 1, nullptr, 0},
    {1888, InfoKind::Number, 1, nullptr, 0},
    {2048, InfoKind::Number, 0x20001, nullptr, 0},
    {2160, InfoKind::Number, 0, nullptr, 0},
    {2176, InfoKind::Number, 1878, nullptr, 0},  // the applet id the design runtime gets with the file
    {2192, InfoKind::Number, 0, nullptr, 0},
    {2304, InfoKind::Zero32, 0, nullptr, 0},
    {2560, InfoKind::Number, 0, nullptr, 0},
    {2816, InfoKind::Number, 1, nullptr, 0},
    {3072, InfoKind::Number, 0, nullptr, 0},
    {3328, InfoKind::Number, 0, nullptr, 0},
    {4096, InfoKind::Text, 0, kDescription, 0},
    {4112, InfoKind::Text, 0, "GrabSuite:Area", 0},
    {4128, InfoKind::Text, 0, kClass, 0},
    {4144, InfoKind::BoardHandle, 0, nullptr, 0},
    {4160, InfoKind::HapHandle, 0, nullptr, 0},
    {4176, InfoKind::Text, 0, "avocet", 0},
    {4192, InfoKind::Text, 0, "2.1.2.3", 0},
    {4208, InfoKind::Text, 0, "2.1.2.3.20180718.091849", 0},
    {4352, InfoKind::EnumSymbol, 0, nullptr, 0},
    {4608, InfoKind::Number, 1, nullptr, 0},  // number of processes
    {4624, InfoKind::PerIndex, 1, nullptr, 1},
    {4640, InfoKind::PerIndex, 1, nullptr, 1},
    {4656, InfoKind::PerIndexIdentity, 0, nullptr, 1},
    {4672, InfoKind::PerIndexIdentity, 0, nullptr, 1},
    {4688, InfoKind::PerIndex, 1, nullptr, 1},
    {4704, InfoKind::PerIndex, 10, nullptr, 1},
};

}  // namespace

const std::span<const InfoAnswer> info{answers};

}  // namespace korv::avocet
