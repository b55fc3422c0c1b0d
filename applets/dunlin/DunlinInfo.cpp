// dunlin's answers to Info, by info id. Ids not listed here are unknown to Info.
#include "DunlinTables.h"
#include "LineScanInfoAnswers.h"

namespace korv::dunlin {

namespace {

constexpr linescan::LineScanInfo kInfo{
    .colour = 0,
    .uid1043 = "41fdc57a-dac6-4ede-957d-01a5ec0b4f85",
    .uid1044 = "c989e590-0aaf-4bd4-b315-e683fe489b24",
    .cameras = 1,
    .description = linescan::grayDescription,
    .classText = "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=2",
    .name = "dunlin",
    .version = "2.1.2.5",
    .buildVersion = "2.1.2.5.20180718.091941",
    .info4704 = 9,
};

}  // namespace

const std::span<const InfoAnswer> info{linescan::infoAnswers<kInfo>};

}  // namespace korv::dunlin
