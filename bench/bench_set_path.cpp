// The set path of each applet against the design writes it makes. A set goes through
// the stand-in host's Fg_setParameterWithType; the same writes (read from the host's log
// of one set) are then made straight through a slave handle of the same host, in short
// blocks that alternate with the sets, so that both see the same machine. The host
// records its access log throughout, as it does for a new user. The counters show, per
// set, the medians over the blocks: the set (set_ns), its bare writes (bare_ns), their
// ratio, and the number of writes. Run with --benchmark_repetitions=5 for the medians
// of several runs. A row per applet: its one-write parameter and FG_WIDTH.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "DesignRuntime.h"
#include "HostApi.h"
#include "ValueTypes.h"

namespace {

using korv::test::host;
using Clock = std::chrono::steady_clock;

// A parameter set back and forth between two accepted values.
struct Toggle {
    const char* name;
    int32_t id;
    uint32_t first;
    uint32_t second;
};

// One row per applet: the parameter whose set makes one design write, and FG_WIDTH.
struct AppletRow {
    const char* applet;
    int32_t appletId;  // passed to the design runtime with the design file
    Toggle oneWrite;
    Toggle width;
};

const AppletRow kApplets[] = {
    {"heron", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1016}},
    {"egret", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1020}},
    {"ibis", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1016}},
    {"plover", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1016}},
    {"avocet", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1020}},
    {"stork", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1020}},
    {"crane", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1016}},
    {"godwit", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1020}},
    {"curlew", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1008}},
    {"dunlin", 1878, {"FG_CXP_TRIGGER_PACKET_MODE", 200369, 0, 1}, {"FG_WIDTH", 100, 1024, 1008}},
};

constexpr uint32_t kAppletBoard = 0;
constexpr uint32_t kBareBoard = 1;

// One design write as the log showed it.
struct Write {
    int32_t id;
    uint32_t dma;
    int32_t type;
    uint64_t bits;  // the value's bytes (4 or 8 of them)
    bool read = false;  // a design read of the set (limit updaters ask the design)
};

// The applet on one board, and a slave handle on the same design on another.
struct SetPath {
    Fg_Struct* applet = nullptr;
    Fg_Struct* slave = nullptr;
    std::string error;

    explicit SetPath(const AppletRow& row) {
        auto& api = host();
        applet = api.Fg_Init(row.applet, kAppletBoard);
        if (!applet) {
            error = std::string("cannot open ") + row.applet;
            return;
        }
        static korv::platform::DynamicLibrary bitrun(
            std::string(KORV_BIN_DIR) + "/" + korv::platform::sharedLibraryFileName("bitrun"), false, true);
        auto loadFile = reinterpret_cast<decltype(&bitrun_loadFile)>(bitrun.symbol("bitrun_loadFile"));
        using InitFn = Fg_Struct* (*)(const char*, void*, void*, uint32_t);
        auto init = reinterpret_cast<InitFn>(api.library->symbol("Fg_InitHandleSlaveAware"));
        const std::string design = std::string(KORV_BIN_DIR) + "/" + row.applet + ".hap";
        void* hap = loadFile ? loadFile(design.c_str(), row.appletId, 1) : nullptr;
        slave = hap && init ? init(design.c_str(), api.simhost_boardHandle(kBareBoard), hap, 0) : nullptr;
        if (!slave) error = "no slave handle on " + design;
    }
    ~SetPath() {
        if (applet) host().Fg_FreeGrabber(applet);
        if (slave) host().Fg_FreeGrabber(slave);
    }

    int32_t set(const Toggle& t, uint32_t value) const {
        return host().Fg_setParameterWithType(applet, t.id, &value, 0, korv::TypeUInt32);
    }

    // The design writes of one set of `value`, read from the host's log.
    std::vector<Write> writesOf(const Toggle& t, uint32_t value) {
        auto& api = host();
        api.simhost_clearLog();
        if (set(t, value) != 0) error = std::string("set of ") + t.name + " failed";
        std::vector<Write> writes;
        for (const SimLogEntry& e : api.log(0)) {
            if (e.kind != SimAccessSet && e.kind != SimAccessGet) continue;
            Write w{api.Fg_getParameterIdByName(slave, e.name), e.dma, e.type, 0, e.kind == SimAccessGet};
            if (w.id <= 0) error = std::string("slave does not know ") + e.name;
            if (w.read) {
                // repeated as a read into a scratch cell
            } else if (e.type == korv::TypeDouble) {
                const double d = std::strtod(e.value, nullptr);
                std::memcpy(&w.bits, &d, 8);
            } else if (e.type == korv::TypeInt32 || e.type == korv::TypeUInt32) {
                const auto v = static_cast<uint32_t>(std::strtoll(e.value, nullptr, 10));
                std::memcpy(&w.bits, &v, 4);
            } else if (e.type == korv::TypeInt64 || e.type == korv::TypeUInt64) {
                w.bits = std::strtoull(e.value, nullptr, 10);
            } else {
                error = std::string("cannot repeat a write of type ") + std::to_string(e.type);
            }
            writes.push_back(w);
        }
        return writes;
    }

    // The set's design writes alone, or with its design reads (withReads), in the set's order.
    void bare(const std::vector<Write>& accesses, bool withReads = false) const {
        for (const Write& w : accesses) {
            if (!w.read) {
                benchmark::DoNotOptimize(host().Fg_setParameterWithType(slave, w.id, &w.bits, w.dma, w.type));
            } else if (withReads) {
                uint64_t cell = 0;
                benchmark::DoNotOptimize(host().Fg_getParameterWithType(slave, w.id, &cell, w.dma, w.type));
            }
        }
    }
};

double median(std::vector<double>& values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Sets and bare writes in alternating blocks.
void BM_SetPath(benchmark::State& state, const AppletRow* row, const Toggle* toggle) {
    SetPath path(*row);
    std::vector<Write> writes[2];
    host().simhost_recordLog(1);
    if (path.error.empty()) {
        writes[0] = path.writesOf(*toggle, toggle->first);
        writes[1] = path.writesOf(*toggle, toggle->second);
    }
    if (!path.error.empty() || writes[0].empty() || writes[0].size() != writes[1].size()) {
        state.SkipWithError(path.error.empty() ? "the two values make different writes" : path.error.c_str());
        return;
    }
    // Short blocks, alternating: a disturbance from elsewhere on the machine spoils a few
    // pairs of blocks, and the medians pass over them.
    constexpr int kBlock = 50;
    const uint32_t values[2] = {toggle->first, toggle->second};
    const auto reads = std::count_if(writes[0].begin(), writes[0].end(), [](const Write& w) { return w.read; });
    std::vector<double> setNs, bareNs, ratios, allNs, allRatios;
    int failures = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) failures += path.set(*toggle, values[i & 1]) != 0;
        const auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) path.bare(writes[i & 1]);
        const auto t2 = Clock::now();
        setNs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / kBlock);
        bareNs.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count() / kBlock);
        ratios.push_back(setNs.back() / bareNs.back());
        if (reads) {
            const auto t3 = Clock::now();
            for (int i = 0; i < kBlock; ++i) path.bare(writes[i & 1], true);
            const auto t4 = Clock::now();
            allNs.push_back(std::chrono::duration<double, std::nano>(t4 - t3).count() / kBlock);
            allRatios.push_back(setNs.back() / allNs.back());
        }
    }
    if (failures) state.SkipWithError("a set failed");
    state.counters["set_ns"] = median(setNs);
    state.counters["bare_ns"] = median(bareNs);
    state.counters["ratio"] = median(ratios);
    state.counters["writes"] = static_cast<double>(writes[0].size() - static_cast<size_t>(reads));
    // Sets whose limit updaters read the design: the same against its writes and reads.
    if (reads) {
        state.counters["reads"] = static_cast<double>(reads);
        state.counters["bare_all_ns"] = median(allNs);
        state.counters["ratio_all"] = median(allRatios);
    }
    state.SetItemsProcessed(static_cast<int64_t>(setNs.size()) * kBlock);
}

// Resident memory of the process, in bytes.
double residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A million FG_WIDTH sets with the log recording and never cleared, as a long session
// makes them: resident memory before and after. The log starts empty, so that its ring
// fills up during the run.
void BM_ResidentMemoryOverSets(benchmark::State& state, const AppletRow* row) {
    SetPath path(*row);
    if (!path.error.empty()) {
        state.SkipWithError(path.error.c_str());
        return;
    }
    const int64_t count = state.range(0);
    const uint32_t values[2] = {row->width.first, row->width.second};
    host().simhost_recordLog(1);
    double before = 0, after = 0;
    int failures = 0;
    for (auto _ : state) {
        host().simhost_clearLog();
        before = residentBytes();
        for (int64_t i = 0; i < count; ++i) failures += path.set(row->width, values[i & 1]) != 0;
        after = residentBytes();
    }
    if (failures) state.SkipWithError("a set failed");
    state.counters["rss_before_MB"] = before / 1048576.0;
    state.counters["rss_after_MB"] = after / 1048576.0;
    state.counters["rss_growth_MB"] = (after - before) / 1048576.0;
    state.counters["log_entries"] = static_cast<double>(host().simhost_logCount());
    state.counters["log_dropped"] = static_cast<double>(host().simhost_logDropped());
}

const bool registered = [] {
    for (const AppletRow& row : kApplets) {
        for (const Toggle* t : {&row.oneWrite, &row.width})
            benchmark::RegisterBenchmark((std::string("BM_SetPath/") + row.applet + "/" + t->name).c_str(),
                                         BM_SetPath, &row, t);
        benchmark::RegisterBenchmark((std::string("BM_ResidentMemoryOverSets/") + row.applet).c_str(),
                                     BM_ResidentMemoryOverSets, &row)
            ->Arg(1000000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
