// curlew's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "AreaInfo.h"
#include "CurlewTables.h"

namespace korv::curlew {

namespace {

constexpr const char* kClass =
    "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=2";

constexpr area::InfoFacts facts{
    .answer848 = 0,
    .designIds = {"5e5df3dc-43f7-40e9-bbcf-c307631fc08a", "680f8e4c-0687-44c7-85ce-1ab43a386da3"},
    .cameras = 1,
    .description = area::grayCameraDescription,
    .className = kClass,
    .name = "curlew",
    .version = "2.1.2.5",
    .build = "2.1.2.5.20180718.091758",
    .answer4704 = 9,
};

}  // namespace

const std::span<const InfoAnswer> info{area::infoAnswers<facts>};

}  // namespace korv::curlew
