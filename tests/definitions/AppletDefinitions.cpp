#include "AppletDefinitions.h"

#include <cstddef>
#include <cstring>

#include "AvocetDefinition.h"
#include "CraneDefinition.h"
#include "CurlewDefinition.h"
#include "DunlinDefinition.h"
#include "EgretDefinition.h"
#include "GodwitDefinition.h"
#include "HeronDefinition.h"
#include "IbisDefinition.h"
#include "PloverDefinition.h"
#include "StorkDefinition.h"

// A definition refers to the icon its library embeds; the tables alone need a stand-in.
extern const unsigned char korvEmbeddedIcon[] = {'P', '5', '\n'};
extern const std::size_t korvEmbeddedIconSize = sizeof korvEmbeddedIcon;

namespace korv::test {

namespace {

struct Row {
    const char* name;
    const applet::AppletDefinition& (*definition)();
};

// One row per applet; a new applet adds its definition here.
constexpr Row kRows[] = {
    {"heron", &heron::definition},
    {"egret", &egret::definition},
    {"ibis", &ibis::definition},
    {"plover", &plover::definition},
    {"avocet", &avocet::definition},
    {"stork", &stork::definition},
    {"crane", &crane::definition},
    {"godwit", &godwit::definition},
    {"curlew", &curlew::definition},
    {"dunlin", &dunlin::definition},
};

}  // namespace

const applet::AppletDefinition* appletDefinition(const char* name) {
    for (const Row& row : kRows)
        if (std::strcmp(row.name, name) == 0) return &row.definition();
    return nullptr;
}

}  // namespace korv::test
