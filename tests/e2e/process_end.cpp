// A host that ends with an applet object still open, while the log relay calls back on
// threads of its own, ends at once and cleanly in every run: the applet library neither
// calls the relay nor waits on anything a relay thread may hold as the process ends. A
// library that did hung in about one run in two under Wine, stopped for good in its
// unload hook behind a relay thread that the system had stopped.
//
// Without the relay, a host that still calls its open object as the process ends (from an
// exit handler, or from threads of its own) finds its logging there: a library that freed
// it in its unload hook crashed in every such run on Linux. Windows DLLs never go before the
// end; there host threads that the system stops inside a call can leave Wine's own heap
// locked, so those forms are not run under Wine.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "TestPlatform.h"

namespace {

// A run takes well under a second natively and a few under Wine or a sanitizer.
constexpr std::chrono::seconds kBound{30};
constexpr int kRuns = 12;

struct Ending {
    const char* name;
    const char* argument;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
std::string endingName(const ::testing::TestParamInfo<Ending>& info) { return info.param.name; }

class HostEndingWithAppletOpen : public ::testing::TestWithParam<Ending> {};

TEST_P(HostEndingWithAppletOpen, EndsAtOnceInEveryRun) {
    int failed = 0;
    for (int k = 0; k < kRuns; ++k) {
        const korv::test::ProgramRun run = korv::test::runProgram(KORV_OPEN_AT_EXIT, GetParam().argument, kBound);
        const bool ok = run.endedInTime && run.status == 0 &&
                        run.output.find("ending with heron open") != std::string::npos;
        if (ok) continue;
        ++failed;
        if (!run.endedInTime)
            ADD_FAILURE() << "run " << k << " still running after " << kBound.count() << " s, ended by the test\n"
                          << run.output;
        else
            ADD_FAILURE() << "run " << k << " ended with status " << run.status << "\n" << run.output;
    }
    EXPECT_EQ(failed, 0) << failed << " of " << kRuns << " runs did not end cleanly";
}

INSTANTIATE_TEST_SUITE_P(Relay, HostEndingWithAppletOpen,
                         ::testing::Values(Ending{"ChangingLevels", ""}, Ending{"ChangingLevelsAndCutting", "cuts"}),
                         endingName);

#if !defined(_WIN32)
INSTANTIATE_TEST_SUITE_P(NoRelay, HostEndingWithAppletOpen,
                         ::testing::Values(Ending{"CallingFromExitHandler", "alone-handler"},
                                           Ending{"CallingFromHostThreads", "alone-threads"}),
                         endingName);
#endif

}  // namespace
