// stork's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "StorkTables.h"
#include "LineScanInfoAnswers.h"

namespace korv::stork {

namespace {

constexpr linescan::LineScanInfo kInfo{
    .colour = 1,
    .uid1043 = "8530014d-6a5a-4781-a847-56885cf25d22",
    .uid1044 = "900d017b-d5a1-4f11-920a-ac85664cb377",
    .cameras = 2,
    .description = linescan::rgbDescription,
    .classText = "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cxp,lag=1",
    .name = "stork",
    .version = "2.1.2.6",
    .buildVersion = "2.1.2.6.20180718.080900",
    .info4704 = 10,
};

}  // namespace

const std::span<const InfoAnswer> info{linescan::infoAnswers<kInfo>};

}  // namespace korv::stork
