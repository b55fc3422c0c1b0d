// crane's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "CraneTables.h"
#include "LineScanInfoAnswers.h"

namespace korv::crane {

namespace {

constexpr linescan::LineScanInfo kInfo{
    .colour = 0,
    .uid1043 = "0a28fde9-8588-40da-8ea8-b48875bfcdee",
    .uid1044 = "d30843bd-3476-49ed-94e9-0b49d2a60b0c",
    .cameras = 2,
    .description = linescan::grayDescription,
    .classText = "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cxp,lag=1",
    .name = "crane",
    .version = "2.1.2.6",
    .buildVersion = "2.1.2.6.20180718.080740",
    .info4704 = 9,
};

}  // namespace

const std::span<const InfoAnswer> info{linescan::infoAnswers<kInfo>};

}  // namespace korv::crane
