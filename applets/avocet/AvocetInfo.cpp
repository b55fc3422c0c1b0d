// avocet's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "AreaInfo.h"
#include "AvocetTables.h"

namespace korv::avocet {

namespace {

constexpr const char* kClass =
    "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cxp,lag=2";

constexpr area::InfoFacts facts{
    .answer848 = 1,
    .designIds = {"50480621-3315-4385-a52d-40dfb2518067", "d6e52f69-c710-49ac-b61e-25c77a0d4eb1"},
    .cameras = 1,
    .description = area::rgbCameraDescription,
    .className = kClass,
    .name = "avocet",
    .version = "2.1.2.3",
    .build = "2.1.2.3.20180718.091849",
    .answer4704 = 10,
};

}  // namespace

const std::span<const InfoAnswer> info{area::infoAnswers<facts>};

}  // namespace korv::avocet
