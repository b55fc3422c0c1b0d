// Fuzz target of the lookup-table file reader: any bytes as a file. The exact reader
// never crashes, fills only tables of the counts it allows, and what it accepts is
// written back and read again unchanged; the piece readers stay within their bounds.
#include <cstdint>
#include <string>
#include <vector>

#include "LutFile.h"
#include "fuzz_support.h"

using korv::wrapper::LutChannel;
using korv::wrapper::LutFile;

namespace {

constexpr uint32_t kMaxElements = 64;
const char* const kRgb[] = {"[red]", "[green]", "[blue]"};
const char* const kGray[] = {"[gray]"};

std::vector<int32_t> valuesOf(const LutChannel& channel) {
    return std::vector<int32_t>(channel.values.get(), channel.values.get() + channel.nrOfElements);
}

void checkAccepted(const LutChannel& channel) {
    KORV_FUZZ_CHECK(channel.values != nullptr);
    KORV_FUZZ_CHECK(channel.nrOfElements >= 1 && channel.nrOfElements <= kMaxElements);
}

void checkRefused(const LutChannel& channel) {
    KORV_FUZZ_CHECK(channel.values == nullptr && channel.nrOfElements == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = korv::fuzz::scratchPath(".lut");
    KORV_FUZZ_CHECK(korv::fuzz::writeBytes(path, data, size));
    LutFile file;

    LutChannel rgb[3];
    LutChannel* targets[] = {&rgb[0], &rgb[1], &rgb[2]};
    const int32_t result = file.readChannelsExactly(path.c_str(), targets, kRgb, kMaxElements);
    KORV_FUZZ_CHECK(result == 0 || result == -2);
    for (const LutChannel& channel : rgb) result == 0 ? checkAccepted(channel) : checkRefused(channel);
    if (result == 0) {
        // What was accepted is written and read back the same.
        const std::string again = korv::fuzz::scratchPath("-again.lut");
        KORV_FUZZ_CHECK(file.writeRgb(again.c_str(), rgb[0], rgb[1], rgb[2]) == 0);
        LutChannel back[3];
        LutChannel* backTargets[] = {&back[0], &back[1], &back[2]};
        KORV_FUZZ_CHECK(file.readChannelsExactly(again.c_str(), backTargets, kRgb, kMaxElements) == 0);
        for (int k = 0; k < 3; ++k) {
            KORV_FUZZ_CHECK(valuesOf(back[k]) == valuesOf(rgb[k]));
            KORV_FUZZ_CHECK(back[k].id == rgb[k].id && back[k].format == rgb[k].format);
            KORV_FUZZ_CHECK(back[k].number == rgb[k].number);
        }
    }

    LutChannel gray;
    LutChannel* grayTarget[] = {&gray};
    const int32_t grayResult = file.readChannelsExactly(path.c_str(), grayTarget, kGray, kMaxElements);
    KORV_FUZZ_CHECK(grayResult == 0 || grayResult == -2);
    grayResult == 0 ? checkAccepted(gray) : checkRefused(gray);

    // The piece readers of the format: never more entries than allowed.
    LutChannel loose[3];
    if (file.readRgb(path.c_str(), loose[0], loose[1], loose[2], kMaxElements) == 0)
        for (const LutChannel& channel : loose) KORV_FUZZ_CHECK(channel.nrOfElements <= kMaxElements);
    return 0;
}
