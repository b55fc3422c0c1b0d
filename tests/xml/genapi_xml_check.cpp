// Loads GenApi XML written elsewhere (by the Windows build's fgtool.exe) with Aravis'
// parser and compares each file with the port it describes, that port opened here
// through the stand-in host. Prints one line per mismatch; exit status 1 on any.
//   korv_genapi_xml_check APPLET PORT FILE [PORT FILE ...]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "GenApiCheck.h"
#include "HostApi.h"
#include "NodeWalk.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s APPLET PORT FILE [PORT FILE ...]\n", argv[0]);
        return 2;
    }
    korv::test::HostApi& host = korv::test::host();
    Fg_Struct* fg = host.Fg_Init(argv[1], 0);
    if (fg == nullptr) {
        std::fprintf(stderr, "%s: cannot open applet (%d)\n", argv[1], host.Fg_getLastErrorNumber(nullptr));
        return 1;
    }
    int failures = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const int32_t port = static_cast<int32_t>(std::strtol(argv[i], nullptr, 10));
        const std::string xml = korv::test::readFile(argv[i + 1]);
        const auto expected = korv::test::expectedFeatures(host.Fg_getParameterInfo(fg, port));
        std::vector<std::string> problems;
        if (xml.empty()) problems.push_back("empty or unreadable file");
        else if (expected.empty()) problems.push_back("the port publishes nothing");
        else problems = korv::test::checkGenApiXml(xml, expected);
        for (const std::string& problem : problems) std::printf("%s port %d: %s\n", argv[1], port, problem.c_str());
        if (problems.empty()) std::printf("%s port %d: %zu features as published\n", argv[1], port, expected.size());
        failures += static_cast<int>(problems.size());
    }
    host.Fg_FreeGrabber(fg);
    return failures == 0 ? 0 : 1;
}
