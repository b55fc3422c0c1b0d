// Logging against a relay that calls back late: for a binding that has gone, after the
// library let go of its logging object and bound the relay again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TestPlatform.h"
#include "logging/Logging.h"
#include "platform/Platform.h"

namespace {

using korv::tools::logging::Logger;
using korv::tools::logging::Logging;

class LateRelay {
public:
    // The relay module that Logging has loaded from this program's tree.
    LateRelay() {
        const char* root = korv::platform::installRoot();
        if (root == nullptr) return;
        handle_ = korv::test::loadedModule(std::string(root) + "/bin/" +
                                           korv::platform::sharedLibraryFileName("tattler"));
        resolve(bindings, "late_relay_bindings");
        resolve(detaches, "late_relay_detaches");
        resolve(detached, "late_relay_detached");
        resolve(levelChanged, "late_relay_levelChanged");
    }
    ~LateRelay() { korv::test::releaseModule(handle_); }
    LateRelay(const LateRelay&) = delete;
    LateRelay& operator=(const LateRelay&) = delete;
    bool bound() const { return bindings && detaches && detached && levelChanged; }

    size_t (*bindings)() = nullptr;
    uint32_t (*detaches)() = nullptr;
    void (*detached)(size_t) = nullptr;
    void (*levelChanged)(size_t, uint64_t, int32_t) = nullptr;

private:
    template <typename F>
    void resolve(F& function, const char* name) {
        function = reinterpret_cast<F>(korv::platform::DynamicLibrary::symbol(handle_, name));
    }
    void* handle_ = nullptr;
};

TEST(LoggingWithALateRelay, CallbacksForABindingThatHasGoneActOnNothing) {
    Logging::getLogger("korv.test.first");
    LateRelay relay;
    ASSERT_TRUE(relay.bound());
    ASSERT_EQ(relay.bindings(), 1u);

    // The library lets go of its logging, as its last applet object goes.
    Logging::detachAtUnload();
    EXPECT_EQ(relay.detaches(), 1u);
    // Callbacks that come afterwards bring no logging object back.
    relay.levelChanged(0, 1, 6);
    relay.detached(0);
    EXPECT_EQ(relay.bindings(), 1u);

    // The next use binds the relay again; the old binding's callbacks leave the new one be.
    Logger* logger = Logging::getLogger("korv.test.second");
    ASSERT_EQ(relay.bindings(), 2u);
    ASSERT_EQ(logger->relayId(), 1u);
    relay.levelChanged(0, 1, 6);
    relay.detached(0);
    EXPECT_EQ(logger->threshold(), 4u);
    EXPECT_TRUE(Logging::instance()->relayAttached());

    // Its own reach it.
    relay.levelChanged(1, 1, 6);
    EXPECT_EQ(logger->threshold(), 6u);
    relay.detached(1);
    EXPECT_FALSE(Logging::instance()->relayAttached());
    // Cut by the relay: the library does not call its detach again.
    Logging::detachAtUnload();
    EXPECT_EQ(relay.detaches(), 1u);
    relay.detached(1);
    EXPECT_EQ(relay.bindings(), 2u);
}

}  // namespace
