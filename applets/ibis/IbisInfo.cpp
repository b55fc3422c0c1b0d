// ibis's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "AreaInfo.h"
#include "IbisTables.h"

namespace korv::ibis {

namespace {

constexpr const char* kDescription =
    "GrabSuite with support of RapidDMA technology, 16 bit image processing, lookup table for one CoaXPress Gray "
    "area scan camera with 2 ports (12.5 Gbps) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 "
    "Gbps).";
constexpr const char* kClass =
    "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cxp,lag=1";

constexpr area::InfoFacts facts{
    .answer848 = 0,
    .designIds = {"3c911191-3238-4e48-85f1-ce26c5f77561", "ab0ba9e8-fa56-4fa0-95ce-aead5d16e7ef"},
    .cameras = 2,
    .description = kDescription,
    .className = kClass,
    .name = "ibis",
    .version = "2.1.2.6",
    .build = "2.1.2.6.20180718.080432",
    .answer4704 = 9,
};

}  // namespace

const std::span<const InfoAnswer> info{area::infoAnswers<facts>};

}  // namespace korv::ibis
