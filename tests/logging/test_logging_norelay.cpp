// Logging in an installation tree without a usable relay: either no relay module at
// all, or one without the descriptor export (KORV_LOGTEST_RELAY_MODULE).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestPlatform.h"
#include "logging/Logging.h"
#include "platform/Platform.h"

namespace {

using korv::tools::logging::Logger;
using korv::tools::logging::Logging;
using korv::tools::logging::logMessage;

// Without a relay, every name, and a null name too, must give back one and the same default
// logger. That logger has relay id 0 and the default threshold.
TEST(LoggingWithoutRelayTest, EveryNameGivesTheSilentDefaultLogger) {
    Logger* wrapper = Logging::getLogger("korv.wrapper.FgGwWrapper");
    Logger* heron = Logging::getLogger("korv.wrapper.heron");
    EXPECT_EQ(wrapper, heron);
    EXPECT_EQ(Logging::getLogger(nullptr), wrapper);
    EXPECT_FALSE(Logging::instance()->relayAttached());
    EXPECT_EQ(wrapper->relayId(), 0u);
    EXPECT_EQ(wrapper->threshold(), Logger::DefaultThreshold);
    // Levels 4, 5 and 6 must all be off under the default threshold, so nothing this silent logger
    // receives is passed on.
    for (uint32_t level : {4u, 5u, 6u}) {
        EXPECT_FALSE(wrapper->isEnabled(level)) << level;
    }
    // The counter shows that KORV_LOG does not evaluate its message expression for a disabled
    // level. The two direct calls after it must drop their text without effect.
    int built = 0;
    KORV_LOG(wrapper, 6, (++built, "text"));
    EXPECT_EQ(built, 0);
    logMessage(wrapper, 6, "dropped");
    wrapper->log(6, "dropped", 0, 0);
}

TEST(LoggingWithoutRelayTest, RootIsThisProgramsTreeAndAModuleFoundThereStaysLoaded) {
    Logging::getLogger("korv.test.any");
    const char* root = korv::platform::installRoot();
    ASSERT_NE(root, nullptr);
    const std::string rootText(root);
    EXPECT_EQ(std::filesystem::path(rootText).filename(), KORV_LOGTEST_TREE);

    // The module is looked for in the tree's bin directory under the platform's library file name.
    // Whether it must still be loaded depends on whether this build placed a module without the
    // descriptor there.
    const std::string relayPath = rootText + "/bin/" + korv::platform::sharedLibraryFileName("tattler");
    void* relay = korv::test::loadedModule(relayPath);
#if defined(KORV_LOGTEST_RELAY_MODULE)
    EXPECT_NE(relay, nullptr) << "the module without descriptor was unloaded";
#else
    EXPECT_EQ(relay, nullptr);
#endif
    korv::test::releaseModule(relay);
}

}  // namespace
