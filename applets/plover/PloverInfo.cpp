// plover's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "AreaInfo.h"
#include "PloverTables.h"

namespace korv::plover {

namespace {

constexpr const char* kClass =
    "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=2";

constexpr area::InfoFacts facts{
    .answer848 = 0,
    .designIds = {"33a52dc8-9ba8-4ab6-8bd2-80e338beca60", "8127c640-c20c-4d48-ad0b-6bbac1f3da90"},
    .cameras = 1,
    .description = area::bayerCameraDescription,
    .className = kClass,
    .name = "plover",
    .version = "2.1.2.5",
    .build = "2.1.2.5.20180718.091704",
    .answer4704 = 10,
};

}  // namespace

const std::span<const InfoAnswer> info{area::infoAnswers<facts>};

}  // namespace korv::plover
