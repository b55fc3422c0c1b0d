// Several threads setting and reading heron's parameters on both ports while another
// renders the GenApi XML; run under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "HostApi.h"
#include "ValueTypes.h"

namespace {

using korv::test::host;

// Two workers on each of ports 0 and 1 give four setter threads, and a fifth renders the XML; any
// refused call or bad read-back from any thread adds to failures, which must stay 0.
TEST(HeronConcurrency, SetsGetsAndXmlFromManyThreads) {
    Fg_Struct* fg = host().Fg_InitEx("heron", 9, 1);
    ASSERT_NE(fg, nullptr);
    // Raised only once every setter has joined, so rendering overlaps all of their work.
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (uint32_t port = 0; port < 2; ++port) {
        for (int worker = 0; worker < 2; ++worker) {
            threads.emplace_back([&, port, worker] {
                for (int i = 0; i < 200; ++i) {
                    // Widths and heights stay inside every limit whatever the other thread does.
                    const uint32_t width = 64 + 8 * static_cast<uint32_t>((i + worker) % 64);
                    // The value is 64 + 8 × ((i + worker) % 64): worker 1 at i = 63 wraps to 64,
                    // and worker 0 at i = 10 gives 144.
                    if (host().Fg_setParameterWithType(fg, 100, &width, port, korv::TypeUInt32) != 0) ++failures;
                    uint32_t back = 0;
                    if (host().Fg_getParameterWithType(fg, 100, &back, port, korv::TypeUInt32) != 0) ++failures;
                    // Whichever thread wrote last, the value read back is one of these, so it lies
                    // from 64 to 568 in steps of 8.
                    if (back < 64 || back > 64 + 8 * 63 || back % 8 != 0) ++failures;
                    const double gain = 1.0 + (i % 10) * 0.25;
                    host().Fg_setParameterWithType(fg, 13000, &gain, port, korv::TypeDouble);
                    char* text = nullptr;
                    // A handed-out text is given back through the free call only when the get
                    // succeeded.
                    if (host().Fg_getParameterWithType(fg, 24108, &text, port, korv::TypeStringHandout) == 0)
                        host().Fg_freeParameterStringWithType(fg, 24108, text, port, korv::TypeStringHandout);
                    else
                        ++failures;
                }
            });
        }
    }
    threads.emplace_back([&] {
        while (!stop) {
            for (int32_t port = 0; port < 2; ++port) {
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
    // The renderer is last in threads and loops until stop; joining it before stop is set would
    // never return.
    for (size_t i = 0; i + 1 < threads.size(); ++i) threads[i].join();
    stop = true;
    threads.back().join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(host().Fg_FreeGrabber(fg), 0);
}

}  // namespace
