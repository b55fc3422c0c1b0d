// Several threads setting and reading an applet's parameters on every port while another
// renders the GenApi XML; run under ThreadSanitizer as well.
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "AppletSuite.h"

namespace korv::test {
namespace {

class Concurrency : public AppletTest {};

TEST_P(Concurrency, SetsGetsAndXmlFromManyThreads) {
    ASSERT_NE(open(9, 1), nullptr);
    const int32_t width = id("FG_WIDTH");
    const int32_t hapFile = id("FG_HAP_FILE");
    // A double every applet has: a white-balance factor where there is one.
    const bool whiteBalance = facts().whiteBalance != nullptr;
    // Widths on every applet's step (64 is a multiple of each).
    const uint32_t step = std::max<uint32_t>(8, facts().geometry ? facts().geometry->widthStep : 8);
    const int32_t factor = whiteBalance ? id(facts().whiteBalance->coefficients[0].parameter) : 0;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (uint32_t port : ports()) {
        for (int worker = 0; worker < 2; ++worker) {
            threads.emplace_back([&, port, worker] {
                for (int i = 0; i < 200; ++i) {
                    // Widths and heights stay inside every limit whatever the other thread does.
                    const uint32_t w = 64 + step * static_cast<uint32_t>((i + worker) % 64);
                    if (host().Fg_setParameterWithType(fg, width, &w, port, TypeUInt32) != 0) ++failures;
                    uint32_t back = 0;
                    if (host().Fg_getParameterWithType(fg, width, &back, port, TypeUInt32) != 0) ++failures;
                    if (back < 64 || back > 64 + step * 63 || back % step != 0) ++failures;
                    if (whiteBalance) {
                        const double gain = 1.0 + (i % 10) * 0.25;
                        host().Fg_setParameterWithType(fg, factor, &gain, port, TypeDouble);
                    }
                    char* text = nullptr;
                    if (host().Fg_getParameterWithType(fg, hapFile, &text, port, TypeStringHandout) == 0)
                        host().Fg_freeParameterStringWithType(fg, hapFile, text, port, TypeStringHandout);
                    else
                        ++failures;
                }
            });
        }
    }
    // A fixed number of renders: the object's lock is not fair, and a renderer that ran
    // until the setters are done would mostly keep them waiting.
    threads.emplace_back([&] {
        for (int render = 0; render < 25; ++render) {
            for (int32_t port = 0; port < facts().ports; ++port) {
                uint64_t size = 0;
                if (host().Fg_getParameterInfoXML(fg, port, nullptr, &size) != 0) {
                    ++failures;
                    continue;
                }
                std::string xml(size + 4096, '\0');
                uint64_t capacity = xml.size();
                // Limits may change between the two calls; a larger buffer absorbs that.
                if (host().Fg_getParameterInfoXML(fg, port, xml.data(), &capacity) != 0) ++failures;
            }
        }
    });
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(host().Fg_FreeGrabber(fg), 0);
    fg = nullptr;
}

KORV_APPLET_SUITE(Concurrency, applets());

}  // namespace
}  // namespace korv::test
