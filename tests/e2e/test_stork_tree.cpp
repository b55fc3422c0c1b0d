// stork's one signed 64-bit node: the pulse-count difference of the analyzers.
#include "test_stork_support.h"

namespace korv::test::stork {
namespace {

// On both ports the difference node is a field node whose first two words read as -2^32 and 2^32 -
// 1, the signed 33-bit range, with a third word of 1. Its access is 1, the value read-only nodes
// carry.
TEST_F(Stork, SignedNodeCarriesItsLimitsAsWords) {
    Fg_Struct* h = open(kBoard, 1);
    for (int32_t port = 0; port < 2; ++port) {
        const auto* difference = node(h, static_cast<uint32_t>(port), "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE");
        ASSERT_NE(difference, nullptr);
        EXPECT_EQ(difference->type, wrapper::NodeTypeField);
        EXPECT_EQ(static_cast<int64_t>(difference->field.fieldWords[0]), -4294967296);
        EXPECT_EQ(difference->field.fieldWords[1], 4294967295u);
        EXPECT_EQ(difference->field.fieldWords[2], 1u);
        EXPECT_EQ(difference->access, 1u);
    }
}

}  // namespace
}  // namespace korv::test::stork
