// heron's set and get path against the bare design write it makes.
#include <benchmark/benchmark.h>

#include <string>

#include "DesignRuntime.h"
#include "HostApi.h"
#include "ValueTypes.h"

namespace {

using korv::test::host;

constexpr int32_t kCxpTriggerPacketMode = 200369;  // one design write per set
constexpr int32_t kWidth = 100;
constexpr int32_t kHapFile = 24108;

Fg_Struct* heron() {
    static Fg_Struct* fg = host().Fg_Init("heron", 0);
    return fg;
}

void BM_SetThroughApplet(benchmark::State& state) {
    Fg_Struct* fg = heron();
    uint32_t value = 0;
    for (auto _ : state) {
        value ^= 1;
        benchmark::DoNotOptimize(host().Fg_setParameterWithType(fg, kCxpTriggerPacketMode, &value, 0, korv::TypeUInt32));
        if (host().simhost_logCount() > 100000) host().simhost_clearLog();
    }
}
BENCHMARK(BM_SetThroughApplet);

// The same design write, made straight through a slave handle of the stand-in host.
void BM_BareDesignWrite(benchmark::State& state) {
    auto& api = host();
    using InitFn = Fg_Struct* (*)(const char*, void*, void*, uint32_t);
    auto init = reinterpret_cast<InitFn>(api.library->symbol("Fg_InitHandleSlaveAware"));
    static korv::platform::DynamicLibrary bitrun(std::string(KORV_BIN_DIR) + "/libbitrun.so", false, true);
    auto loadFile = reinterpret_cast<decltype(&bitrun_loadFile)>(bitrun.symbol("bitrun_loadFile"));
    const std::string design = std::string(KORV_BIN_DIR) + "/heron.hap";
    void* hap = loadFile(design.c_str(), 1878, 1);
    Fg_Struct* slave = init("heron.hap", api.simhost_boardHandle(1), hap, 0);
    const int32_t id = api.Fg_getParameterIdByName(slave, "Device1_Process0_Camera_Camera_TxTriggerPacketMode");
    uint32_t value = 0;
    for (auto _ : state) {
        value ^= 1;
        benchmark::DoNotOptimize(api.Fg_setParameterWithType(slave, id, &value, 0, korv::TypeUInt32));
        if (api.simhost_logCount() > 100000) api.simhost_clearLog();
    }
    api.Fg_FreeGrabber(slave);
}
BENCHMARK(BM_BareDesignWrite);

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
        host().Fg_getParameterWithType(fg, kHapFile, &text, 0, korv::TypeStringHandout);
        host().Fg_freeParameterStringWithType(fg, kHapFile, text, 0, korv::TypeStringHandout);
    }
}
BENCHMARK(BM_TextGetAndFree);

void BM_SaveAndLoadBothPorts(benchmark::State& state) {
    Fg_Struct* fg = heron();
    const std::string path = korv::test::tempPath("bench-heron") + ".mcf";
    for (auto _ : state) {
        if (host().Fg_saveConfig(fg, path.c_str()) != 0) state.SkipWithError("save failed");
        if (host().Fg_loadConfig(fg, path.c_str()) != 0) state.SkipWithError("load failed");
        host().simhost_clearLog();
    }
}
BENCHMARK(BM_SaveAndLoadBothPorts)->Unit(benchmark::kMillisecond);

}  // namespace
