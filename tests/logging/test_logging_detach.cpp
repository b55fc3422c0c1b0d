// Logging after the relay has cut the binding: permanent for the process, so this
// program holds one test.
#include <gtest/gtest.h>

#include "TattlerControl.h"
#include "logging/Logging.h"

namespace {

using korv::tools::logging::Logger;
using korv::tools::logging::Logging;
using korv::tools::logging::logMessage;

TEST(LoggingDetachTest, AfterDetachMessagesReachNobodyAndNewNamesGetTheDefaultLogger) {
    Logger* before = Logging::getLogger("korv.test.before");
    TattlerControl tattler;
    ASSERT_TRUE(tattler.bound());
    ASSERT_TRUE(Logging::instance()->relayAttached());
    tattler.clear();

    tattler.detachAll();
    EXPECT_FALSE(Logging::instance()->relayAttached());
    EXPECT_EQ(tattler.clientCount(), 0u);

    // Loggers handed out before keep their thresholds, but nothing is passed on.
    EXPECT_TRUE(before->isEnabled(4));
    logMessage(before, 4, "after detach");
    before->log(6, "direct", 0, 0);
    EXPECT_EQ(tattler.messageCount(), 0u);

    Logger* after = Logging::getLogger("korv.test.after");
    EXPECT_NE(after, before);
    EXPECT_EQ(Logging::getLogger("korv.test.other"), after);
    EXPECT_EQ(Logging::getLogger("korv.test.before"), after);
    EXPECT_EQ(after->relayId(), 0u);
    EXPECT_FALSE(after->isEnabled(6));

    // The relay no longer knows this client: its level changes reach nobody here.
    tattler.setLevel("korv.test.before", 6);
    EXPECT_EQ(before->threshold(), 4u);
}

}  // namespace
