#pragma once
// What the line-scan suites need to know of each line-scan applet: one row per applet.
#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

namespace korv::test::linescan {

struct LineScanFacts {
    const char* applet;
    int32_t processes;       // acquisition processes, each with its own ExSync and image trigger
    int32_t triggerProcess;  // the trigger block's process in design names
    // Codes of the camera-trigger, GPO and front-GPO source list, and of the analyzer and
    // custom-event source list, in list order.
    std::span<const int32_t> outputSources;
    std::span<const int32_t> analyzerSources;
};

// Every line-scan applet that is built.
const std::vector<const LineScanFacts*>& lineScanApplets();

inline std::ostream& operator<<(std::ostream& out, const LineScanFacts* f) { return out << f->applet; }
struct FactsName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return info.param->applet;
    }
};

// The select value of a signal code in every line-scan design, or -1 for no such code.
int32_t expectedSelect(int32_t code);

}  // namespace korv::test::linescan
