// egret's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "AreaInfo.h"
#include "EgretTables.h"

namespace korv::egret {

namespace {

constexpr const char* kClass =
    "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cxp,lag=1";

constexpr area::InfoFacts facts{
    .answer848 = 1,
    .designIds = {"9c3e51b2-7d04-4f6a-8a1e-2b5d90c4e7a3", "e18a6f3c-05b9-4d27-93c4-6fa2d81b0c5e"},
    .cameras = 2,
    .description = area::rgbCameraDescription,
    .className = kClass,
    .name = "egret",
    .version = "2.1.2.4",
    .build = "2.1.2.4.20180718.080603",
    .answer4704 = 10,
};

}  // namespace

const std::span<const InfoAnswer> info{area::infoAnswers<facts>};

}  // namespace korv::egret
