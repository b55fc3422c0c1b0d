// heron's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "AreaInfo.h"
#include "HeronTables.h"

namespace korv::heron {

namespace {

constexpr const char* kClass =
    "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cxp,lag=1";

constexpr area::InfoFacts facts{
    .answer848 = 0,
    .designIds = {"4afc0022-1a08-4cc7-9e44-11e0e0a971f7", "872fb6bf-c14d-4b95-b113-8dd97e5d3add"},
    .cameras = 2,
    .description = area::bayerCameraDescription,
    .className = kClass,
    .name = "heron",
    .version = "2.1.2.6",
    .build = "2.1.2.6.20180718.080255",
    .answer4704 = 10,
};

}  // namespace

const std::span<const InfoAnswer> info{area::infoAnswers<facts>};

}  // namespace korv::heron
