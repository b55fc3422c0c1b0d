// Framework costs: GenApi XML of a port and of a large tree, configuration save + load.
#include <benchmark/benchmark.h>

#include <string>

#include "HostApi.h"
#include "ParameterInfoBuilderXML.h"
#include "Fg_ConfigFileParser.h"
#include "ParameterInfoTree.h"

using korv::test::host;

namespace {

// Asks for the size with a null buffer first, then fills a buffer of that size, so each iteration
// makes two XML builds of port 0.
void BM_XmlOfTestAppletPort(benchmark::State& state) {
    Fg_Struct* fg = host().Fg_Init("korvtest", 0);
    std::string buffer;
    for (auto _ : state) {
        uint64_t size = 0;
        host().Fg_getParameterInfoXML(fg, 0, nullptr, &size);
        // Resizing to the reported size before the second call gives that call room for the whole
        // text.
        buffer.resize(size);
        host().Fg_getParameterInfoXML(fg, 0, buffer.data(), &size);
        benchmark::DoNotOptimize(buffer.data());
        // Adding the size each round makes the reported throughput XML bytes per second.
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(size));
    }
    host().Fg_FreeGrabber(fg);
}
BENCHMARK(BM_XmlOfTestAppletPort);

// The 1000-node tree is built once, outside the timed loop, so only the XML build is measured.
// Nodes cycle int, double, string and enum by i % 4, with unique ids 100000+i.
void BM_XmlOf1000Parameters(benchmark::State& state) {
    korv::wrapper::ParameterInfoTree tree(1);
    static const korv::wrapper::EnumEntry entries[] = {{"Off", 0, "FG_OFF"}, {"On", 1, "FG_ON"}};
    auto* category = tree.addCategory(0, nullptr, "Benchmark");
    for (int i = 0; i < 1000; ++i) {
        const std::string name = "FG_PARAMETER_" + std::to_string(i);
        switch (i % 4) {
        case 0: tree.addInt32(category, "Integer", name.c_str(), 0, 65535, 1, 7, 1, 1, "pixel", 100000 + i, 0); break;
        case 1: tree.addDouble(category, "Double", name.c_str(), 0.0, 1000.0, 0.0, 7, 1, 1, "Hz", 100000 + i, 0); break;
        case 2: tree.addString(category, "String", name.c_str(), "*.lut", 7, 1, 1, nullptr, 100000 + i, 0); break;
        default: {
            // The enum is declared with 2 entries to match the two-entry list set on it next.
            auto* node = tree.addEnum(category, "Enum", name.c_str(), 2, 7, 1, 1, nullptr, 100000 + i, 0);
            tree.setEnumEntries(node, entries, 2);
        }
        }
    }
    std::string text;
    for (auto _ : state) {
        // Clearing keeps the capacity from earlier rounds, so later builds measure output, not
        // string growth.
        text.clear();
        korv::wrapper::ParameterInfoBuilderXML(tree, "benchmark", 0).build(text);
        benchmark::DoNotOptimize(text.data());
        state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(text.size()));
    }
    // Size of the last build's text, the same in every round.
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_XmlOf1000Parameters);

// Each iteration saves the applet's configuration and loads it straight back from the same path;
// return codes are not checked.
void BM_ConfigSaveAndLoad(benchmark::State& state) {
    Fg_Struct* fg = host().Fg_Init("korvtest", 0);
    const std::string path = korv::test::tempPath("bench") + ".mcf";
    for (auto _ : state) {
        host().Fg_saveConfig(fg, path.c_str());
        host().Fg_loadConfig(fg, path.c_str());
    }
    host().Fg_FreeGrabber(fg);
}
BENCHMARK(BM_ConfigSaveAndLoad);

// The lookups of a load of a two-port file with 94 keys per port: every key twice.
void BM_ConfigLookupsOfALoad(benchmark::State& state) {
    const std::string path = korv::test::tempPath("lookups") + ".mcf";
    {
        korv::wrapper::Fg_ConfigFileParser writer(nullptr, nullptr, false);
        writer.setSaveFile(path.c_str());
        writer.writeConfigFileHeader();
        writer.writeConfigFileIntKey("AktivePort", 0);
        for (int32_t port = 0; port < 2; ++port) {
            writer.writeConfigFilePortSection(port);
            for (int k = 0; k < 94; ++k)
                writer.writeConfigFileIntKey(("FG_PARAMETER_KEY_" + std::to_string(k)).c_str(), k);
        }
    }
    std::vector<std::string> keys;
    for (int k = 0; k < 94; ++k) keys.push_back("FG_PARAMETER_KEY_" + std::to_string(k));
    for (auto _ : state) {
        // The reader is created inside the loop, so opening and parsing the file is timed along
        // with the lookups.
        korv::wrapper::Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
        int32_t sum = 0;
        // 2 ports × 2 passes × 94 keys gives 376 lookups per iteration. Key k holds k, so the sum
        // is 4 × 4371 = 17484.
        for (int32_t port = 0; port < 2; ++port)
            for (int pass = 0; pass < 2; ++pass)
                for (const std::string& key : keys) {
                    int32_t value = 0;
                    reader.parseIntKeyFromPort(port, key.c_str(), &value);
                    sum += value;
                }
        // Keeps the looked-up values live so the lookups are not optimised away.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ConfigLookupsOfALoad);

}  // namespace
