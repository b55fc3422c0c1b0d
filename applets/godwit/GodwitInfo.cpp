// godwit's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "GodwitTables.h"
#include "LineScanInfoAnswers.h"

namespace korv::godwit {

namespace {

constexpr linescan::LineScanInfo kInfo{
    .colour = 1,
    .uid1043 = "336a9147-3fd5-44a8-94b6-20767cb95214",
    .uid1044 = "92cced54-bd29-446b-8dd4-6f2e9f9e3a30",
    .cameras = 1,
    .description = linescan::rgbDescription,
    .classText = "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=2",
    .name = "godwit",
    .version = "2.1.2.5",
    .buildVersion = "2.1.2.5.20180718.092029",
    .info4704 = 10,
};

}  // namespace

const std::span<const InfoAnswer> info{linescan::infoAnswers<kInfo>};

}  // namespace korv::godwit
