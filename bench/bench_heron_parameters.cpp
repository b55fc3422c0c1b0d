// heron's get path, texts handed out, configuration files. The set path against its
// design writes is in bench_set_path.
#include <benchmark/benchmark.h>

#include <string>

#include "HostApi.h"
#include "ValueTypes.h"

namespace {

using korv::test::host;

constexpr int32_t kWidth = 100;
constexpr int32_t kHapFile = 24108;

// A static handle means every benchmark here shares one heron instance, created on first use and
// never freed.
Fg_Struct* heron() {
    static Fg_Struct* fg = host().Fg_Init("heron", 0);
    return fg;
}

void BM_CachedGet(benchmark::State& state) {
    Fg_Struct* fg = heron();
    uint32_t value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(host().Fg_getParameterWithType(fg, kWidth, &value, 1, korv::TypeUInt32));
}
BENCHMARK(BM_CachedGet);

void BM_TextGetAndFree(benchmark::State& state) {
    Fg_Struct* fg = heron();
    for (auto _ : state) {
        char* text = nullptr;
        // A handed-out string must be returned through the matching free call each round, so the
        // pair is timed together.
        host().Fg_getParameterWithType(fg, kHapFile, &text, 0, korv::TypeStringHandout);
        host().Fg_freeParameterStringWithType(fg, kHapFile, text, 0, korv::TypeStringHandout);
    }
}
BENCHMARK(BM_TextGetAndFree);

void BM_SaveAndLoadBothPorts(benchmark::State& state) {
    Fg_Struct* fg = heron();
    const std::string path = korv::test::tempPath("bench-heron") + ".mcf";
    for (auto _ : state) {
        // SkipWithError does not leave the loop, so the remaining iterations still run.
        if (host().Fg_saveConfig(fg, path.c_str()) != 0) state.SkipWithError("save failed");
        if (host().Fg_loadConfig(fg, path.c_str()) != 0) state.SkipWithError("load failed");
        // Clearing the simulated host's log each round keeps it from growing over the run.
        host().simhost_clearLog();
    }
}
BENCHMARK(BM_SaveAndLoadBothPorts)->Unit(benchmark::kMillisecond);

}  // namespace
