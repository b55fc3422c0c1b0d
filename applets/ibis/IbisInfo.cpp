// ibis's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "AreaInfo.h"
#include "IbisTables.h"

namespace korv::ibis {

namespace {

constexpr const char* kClass =
    "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cxp,lag=1";

constexpr area::InfoFacts facts{
    .answer848 = 0,
    .designIds = {"3c911191-3238-4e48-85f1-ce26c5f77561", "ab0ba9e8-fa56-4fa0-95ce-aead5d16e7ef"},
    .cameras = 2,
    .description = area::grayCameraDescription,
    .className = kClass,
    .name = "ibis",
    .version = "2.1.2.6",
    .build = "2.1.2.6.20180718.080432",
    .answer4704 = 9,
};

}  // namespace

const std::span<const InfoAnswer> info{area::infoAnswers<facts>};

}  // namespace korv::ibis
