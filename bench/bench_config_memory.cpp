// Memory of a configuration load with a huge section: heron's saved file with n extra
// keys in its header section, and for comparison the same keys in its first port section.
// Counters per load: the heap's peak above where the load started, the bytes allocated,
// and how far the resident size of a child process that makes the same load once rises.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "HostApi.h"

using korv::test::host;

namespace {

// Every allocation through operator new, counted. The block carries its size in front.
constexpr size_t kHeader = alignof(std::max_align_t);
std::atomic<int64_t> liveBytes{0};
std::atomic<int64_t> peakBytes{0};
std::atomic<int64_t> allocatedBytes{0};

// Out of line: the compiler must not see through the header arithmetic at a call site.
[[gnu::noinline]] void* countedAlloc(size_t size) noexcept {
    void* block = std::malloc(size + kHeader);
    if (block == nullptr) return nullptr;
    *static_cast<size_t*>(block) = size;
    const int64_t live = liveBytes += static_cast<int64_t>(size);
    allocatedBytes += static_cast<int64_t>(size);
    int64_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + kHeader;
}

[[gnu::noinline]] void countedFree(void* p) noexcept {
    if (p == nullptr) return;
    void* block = static_cast<char*>(p) - kHeader;
    liveBytes -= static_cast<int64_t>(*static_cast<size_t*>(block));
    std::free(block);
}

}  // namespace

// Exported, so that the host and the applet libraries allocate through them too.
#define KORV_COUNTED __attribute__((visibility("default")))

KORV_COUNTED void* operator new(size_t size) {
    if (void* p = countedAlloc(size)) return p;
    throw std::bad_alloc();
}
KORV_COUNTED void* operator new[](size_t size) {
    if (void* p = countedAlloc(size)) return p;
    throw std::bad_alloc();
}
KORV_COUNTED void* operator new(size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
KORV_COUNTED void* operator new[](size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
KORV_COUNTED void operator delete(void* p) noexcept { countedFree(p); }
KORV_COUNTED void operator delete[](void* p) noexcept { countedFree(p); }
KORV_COUNTED void operator delete(void* p, size_t) noexcept { countedFree(p); }
KORV_COUNTED void operator delete[](void* p, size_t) noexcept { countedFree(p); }
KORV_COUNTED void operator delete(void* p, const std::nothrow_t&) noexcept { countedFree(p); }
KORV_COUNTED void operator delete[](void* p, const std::nothrow_t&) noexcept { countedFree(p); }

namespace {

enum Where : int64_t { InHeader = 0, InPortSection = 1 };

// heron's start-up file with `keys` lines "Kamera_Key_<i>=<i>;" before "AktivePort" in
// the header, or first in port A's section.
std::string writeFile(Fg_Struct* fg, Where where, int64_t keys) {
    const std::string saved = korv::test::tempPath("bench-config-memory-saved") + ".mcf";
    host().Fg_saveConfig(fg, saved.c_str());
    std::string text;
    {
        std::ifstream in(saved, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(saved);
    const std::string anchor = where == InHeader ? "AktivePort=" : "[Port A]\r\n";
    size_t at = text.find(anchor);
    if (where == InPortSection) at += anchor.size();
    const std::string path = korv::test::tempPath("bench-config-memory") + ".mcf";
    std::ofstream out(path, std::ios::binary);
    out << text.substr(0, at);
    std::string block;
    for (int64_t i = 0; i < keys; ++i) {
        block += "Kamera_Key_" + std::to_string(i) + "=" + std::to_string(i) + ";\r\n";
        if (block.size() > (1u << 20)) {
            out << block;
            block.clear();
        }
    }
    out << block << text.substr(at);
    return path;
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
int64_t statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == field + ":") {
            int64_t kb = -1;
            status >> kb;
            return kb;
        }
    }
    return -1;
}

// How far the resident size of a child that makes the load once rises above the size it
// started with (its high-water mark starts there), in bytes; -1 when it cannot be told.
double childPeakRssGrowth(Fg_Struct* fg, const std::string& path) {
    // Freed memory the parent still holds would be reused by the child without growing.
    malloc_trim(0);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const int64_t start = statusKb("VmRSS");
        const bool loaded = host().Fg_loadConfig(fg, path.c_str()) == 0;
        const int64_t peak = statusKb("VmHWM");
        const int64_t growth = loaded && start >= 0 && peak >= 0 ? peak - start : -1;
        const bool sent = write(pipeEnds[1], &growth, sizeof growth) == sizeof growth;
        _exit(sent ? 0 : 1);
    }
    close(pipeEnds[1]);
    int64_t growth = -1;
    if (child > 0 && read(pipeEnds[0], &growth, sizeof growth) != sizeof growth) growth = -1;
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return growth < 0 ? -1.0 : static_cast<double>(growth) * 1024.0;
}

void BM_LoadWithManyKeys(benchmark::State& state) {
    const auto where = static_cast<Where>(state.range(0));
    const int64_t keys = state.range(1);
    Fg_Struct* fg = host().Fg_Init("heron", 0);
    const std::string path = writeFile(fg, where, keys);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    state.counters["child_rss_rise_MB"] = childPeakRssGrowth(fg, path) / 1e6;
    int64_t heapPeak = 0;
    int64_t allocated = 0;
    bool loaded = true;
    for (auto _ : state) {
        const int64_t startLive = liveBytes.load();
        peakBytes = startLive;
        const int64_t startAllocated = allocatedBytes.load();
        loaded = host().Fg_loadConfig(fg, path.c_str()) == 0 && loaded;
        heapPeak = std::max(heapPeak, peakBytes.load() - startLive);
        allocated += allocatedBytes.load() - startAllocated;
    }
    if (!loaded) state.SkipWithError("the file did not load");
    state.counters["heap_peak_MB"] = static_cast<double>(heapPeak) / 1e6;
    state.counters["allocated_MB"] =
        benchmark::Counter(static_cast<double>(allocated) / 1e6, benchmark::Counter::kAvgIterations);
    std::filesystem::remove(path);
    host().Fg_FreeGrabber(fg);
}
BENCHMARK(BM_LoadWithManyKeys)
    ->ArgNames({"in_port", "keys"})
    ->ArgsProduct({{InHeader, InPortSection}, {1 << 18, 3 << 20}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
