// ibis's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "IbisTables.h"

namespace korv::ibis {

namespace {

constexpr const char* kDescription =
    "GrabSuite with support of RapidDMA technology, 16 bit image processing, lookup table for one CoaXPress Gray "
    "area scan camera with 2 ports (12.5 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 "
    "Gbps).";
constexpr const char* kClass =
    "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cxp,lag=1";

// id, kind, value, text, number of valid indexes
constexpr InfoAnswer answers[] = {
    {848, InfoKind::Number, 0, nullptr, 0},
    {1040, InfoKind::Number, 0, nullptr, 0},
    {1041, InfoKind::Icon, 0, nullptr, 0},
    {1042, InfoKind::DesignImage, 0, nullptr, 0},
    {1043, InfoKind::Text, 0, "3c911191-3238-4e48-85f1-ce26c5f77561", 0},
    {1044, InfoKind::Text, 0, "ab0ba9e8-fa56-4fa0-95ce-aead5d16e7ef", 0},
    {1045, InfoKind::Number, 1, nullptr, 0},
    {1792, InfoKind::Number, 2, nullptr, 0},
    {1872, InfoKind::Number, 2, nullptr, 0},
    {1888, InfoKind::Number, 2, nullptr, 0},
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
    {4176, InfoKind::Text, 0, "ibis", 0},
    {4192, InfoKind::Text, 0, "2.1.2.6", 0},
    {4208, InfoKind::Text, 0, "2.1.2.6.20180718.080432", 0},
    {4352, InfoKind::EnumSymbol, 0, nullptr, 0},
    {4608, InfoKind::Number, 2, nullptr, 0},  // number of processes
    {4624, InfoKind::PerIndex, 1, nullptr, 2},
    {4640, InfoKind::PerIndex, 1, nullptr, 2},
    {4656, InfoKind::PerIndexIdentity, 0, nullptr, 2},
    {4672, InfoKind::PerIndexIdentity, 0, nullptr, 2},
    {4688, InfoKind::PerIndex, 1, nullptr, 2},
    {4704, InfoKind::PerIndex, 9, nullptr, 2},
};

}  // namespace

const std::span<const InfoAnswer> info{answers};

}  // namespace korv::ibis
