// Logging bound to the stand-in relay that lies in this program's installation tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "TestPlatform.h"
#include "TattlerControl.h"
#include "logging/Logging.h"
#include "platform/Platform.h"

namespace {

using korv::tools::logging::Logger;
using korv::tools::logging::Logging;
using korv::tools::logging::logMessage;

// Builds the prefix that the library puts before each message text. For example, id 7 gives
// "thread-id=7|".
std::string threadPrefix(uint32_t threadId) {
    return "thread-id=" + std::to_string(threadId) + "|";
}

// Both threads wait on a two-party gate, so their first getLogger calls overlap as closely as
// possible. Exactly one logger and one relay binding must result.
TEST(LoggingBindingTest, ConcurrentFirstUseBindsTheRelayOnce) {
    korv::test::StartGate start(2);
    Logger* first = nullptr;
    Logger* second = nullptr;
    std::thread a([&] {
        start.arriveAndWait();
        first = Logging::getLogger("korv.test.race");
    });
    std::thread b([&] {
        start.arriveAndWait();
        second = Logging::getLogger("korv.test.race");
    });
    a.join();
    b.join();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(Logging::instance()->relayAttached());

    // The relay is inspected only after both joins, so a client count of 1 covers both racing
    // first uses together.
    TattlerControl tattler;
    ASSERT_TRUE(tattler.bound());
    EXPECT_EQ(tattler.clientCount(), 1u);
    EXPECT_EQ(std::filesystem::path(korv::platform::installRoot()).filename(), "logtest");
}

class LoggingWithRelay : public ::testing::Test {
protected:
    // The first lookup binds the relay before TattlerControl reaches into it. Clearing then
    // discards what earlier tests and the binding left in the relay's record, so each test counts
    // only its own messages.
    void SetUp() override {
        Logging::getLogger("korv.test.setup");  // binds the relay
        tattler_ = std::make_unique<TattlerControl>();
        ASSERT_TRUE(tattler_->bound());
        tattler_->clear();
    }

    std::unique_ptr<TattlerControl> tattler_;
};

// A level set on the relay before a name's first lookup becomes that logger's threshold. A name
// that was never set starts at 4. Levels at or above the threshold are enabled.
TEST_F(LoggingWithRelay, ThresholdIsTheRelaysLevelAtFirstLookup) {
    tattler_->setLevel("korv.test.level5", 5);
    Logger* five = Logging::getLogger("korv.test.level5");
    Logger* standard = Logging::getLogger("korv.test.standard");
    ASSERT_NE(five, standard);
    EXPECT_EQ(five->relayId(), tattler_->loggerId("korv.test.level5"));

    EXPECT_TRUE(five->isEnabled(5));
    EXPECT_TRUE(five->isEnabled(6));
    EXPECT_FALSE(five->isEnabled(4));
    EXPECT_TRUE(standard->isEnabled(4));
    EXPECT_FALSE(standard->isEnabled(3));
    EXPECT_EQ(Logging::getLogger("korv.test.standard"), standard);
}

// Loggers are keyed by relay id, not by name. Once the relay maps the second name to the first
// name's id, the lookup returns the existing logger, still at threshold 5.
TEST_F(LoggingWithRelay, NamesWithOneRelayIdShareOneLogger) {
    tattler_->setLevel("korv.test.alias.first", 5);
    Logger* first = Logging::getLogger("korv.test.alias.first");
    tattler_->setAlias("korv.test.alias.second", "korv.test.alias.first");
    EXPECT_EQ(Logging::getLogger("korv.test.alias.second"), first);
    EXPECT_EQ(first->threshold(), 5u);
}

TEST_F(LoggingWithRelay, RelayLevelChangesReachRegisteredLoggersOnly) {
    Logger* logger = Logging::getLogger("korv.test.changed");
    ASSERT_EQ(logger->threshold(), 4u);
    tattler_->setLevel("korv.test.changed", 6);
    EXPECT_EQ(logger->threshold(), 6u);
    EXPECT_FALSE(logger->isEnabled(5));

    // An id no logger has yet: nothing may be created for it ahead of the relay.
    Logger* probe = Logging::getLogger("korv.test.unknown.probe");
    // The relay hands out ids in sequence, so the next id is one past the probe's. A level change
    // for that id arrives before any logger has it and must create nothing. As a result, fresh
    // still starts at 4 rather than 1.
    const uint64_t nextId = probe->relayId() + 1;
    Logging::onRelayLevelChanged(nextId, 1);
    EXPECT_EQ(probe->threshold(), 4u);
    Logger* fresh = Logging::getLogger("korv.test.unknown.fresh");
    ASSERT_EQ(fresh->relayId(), nextId);
    EXPECT_EQ(fresh->threshold(), 4u);
}

// Each message is prefixed with the id of the thread that sent it. The message from the spawned
// thread therefore carries that thread's id, not the test thread's.
TEST_F(LoggingWithRelay, MessagesCarryTheCallingThreadsId) {
    Logger* logger = Logging::getLogger("korv.test.format");
    logMessage(logger, 4, "cannot retrieve event id");
    KORV_LOG(logger, 5, "value " << 42 << " refused");
    uint32_t otherThread = 0;
    std::thread([&] {
        otherThread = korv::platform::currentThreadId();
        logMessage(logger, 6, "from another thread");
    }).join();

    ASSERT_EQ(tattler_->messageCount(), 3u);
    const uint32_t self = korv::platform::currentThreadId();
    const TattlerMessage expected[] = {
        {4, "korv.test.format", threadPrefix(self) + "cannot retrieve event id"},
        {5, "korv.test.format", threadPrefix(self) + "value 42 refused"},
        {6, "korv.test.format", threadPrefix(otherThread) + "from another thread"},
    };
    for (size_t i = 0; i < 3; ++i) {
        const TattlerMessage message = tattler_->message(i);
        EXPECT_EQ(message.level, expected[i].level);
        EXPECT_EQ(message.logger, expected[i].logger);
        EXPECT_EQ(message.text, expected[i].text);
    }
}

// The lambda counts evaluations. At level 3, below the threshold of 4, neither KORV_LOG nor
// logMessage builds or sends anything. At level 4 the text is built once and sent once.
TEST_F(LoggingWithRelay, DisabledMessagesAreNeitherBuiltNorSent) {
    Logger* logger = Logging::getLogger("korv.test.disabled");
    int built = 0;
    auto build = [&] {
        ++built;
        return "text";
    };
    KORV_LOG(logger, 3, build());
    logMessage(logger, 3, "dropped");
    EXPECT_EQ(built, 0);
    EXPECT_EQ(tattler_->messageCount(), 0u);

    KORV_LOG(logger, 4, build());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(tattler_->messageCount(), 1u);
}

// setThreadEnabled returns true only when it changes the calling thread's state, so the repeated
// call returns false. While muted, every level is off on this thread, yet another thread still
// sees level 4 enabled.
TEST_F(LoggingWithRelay, MutingHoldsForTheCallingThreadOnly) {
    Logger* logger = Logging::getLogger("korv.test.muted");
    EXPECT_TRUE(logger->setThreadEnabled(false));
    EXPECT_FALSE(logger->setThreadEnabled(false));
    EXPECT_FALSE(logger->isEnabled(4));
    EXPECT_FALSE(logger->isEnabled(6));
    logMessage(logger, 6, "muted");
    EXPECT_EQ(tattler_->messageCount(), 0u);

    bool enabledElsewhere = false;
    std::thread([&] { enabledElsewhere = logger->isEnabled(4); }).join();
    EXPECT_TRUE(enabledElsewhere);

    EXPECT_FALSE(logger->setThreadEnabled(true));
    EXPECT_TRUE(logger->isEnabled(4));
    EXPECT_FALSE(logger->isEnabled(3));
    EXPECT_TRUE(logger->setThreadEnabled(true));
}

// Loading the relay by its bare file name must resolve to the module already bound. The proof is
// that both handles give the same address for the descriptor symbol.
TEST_F(LoggingWithRelay, BareLibraryNameFindsTheRelayOfThisInstallation) {
    korv::platform::DynamicLibrary library(korv::platform::sharedLibraryFileName("tattler"), false, true);
    ASSERT_TRUE(library.isLoaded()) << library.errorMessage();
    EXPECT_EQ(library.symbol("logging_dispatcher_descriptor"),
              korv::platform::DynamicLibrary::symbol(tattler_->handle(), "logging_dispatcher_descriptor"));
}

}  // namespace
