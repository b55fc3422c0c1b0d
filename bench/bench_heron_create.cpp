// Creating and destroying heron's applet object on the simulated board.
#include <benchmark/benchmark.h>

#include "HostApi.h"

namespace {

void BM_HeronStdEntryAndFreeGrabber(benchmark::State& state) {
    auto& host = korv::test::host();
    // Loaded once and kept: the cost measured is the object's, not the loader's.
    static korv::test::AppletLibrary heron("heron");
    auto freeGrabber = heron.fn<korv::plugin::FnFreeGrabber>("Fg_FreeGrabber");
    void* board = host.simhost_boardHandle(0);
    host.simhost_resetSlaveCallCount();
    for (auto _ : state) {
        int32_t error = 0;
        void* cell = heron.stdEntry(board, &error, 0);
        freeGrabber(&cell);
    }
    state.counters["host calls"] = benchmark::Counter(static_cast<double>(host.simhost_slaveCallCount()),
                                                      benchmark::Counter::kAvgIterations);
    host.simhost_clearLog();
}
BENCHMARK(BM_HeronStdEntryAndFreeGrabber)->Unit(benchmark::kMicrosecond);

}  // namespace
