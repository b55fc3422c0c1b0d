// The undo of a setter that writes several design values: steps undone in reverse order,
// an undo the design refuses skipped, the code that started it the one raised.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../../applets/common/WriteBack.h"  // header only

namespace korv::applet {
namespace {

TEST(WriteBack, UndoesTheStepsTakenInReverseAndRaisesTheFirstCode) {
    std::string undone;
    int32_t raised = 0;
    try {
        withWriteBack([&](WriteBack& back) {
            back.add([&undone] { undone += "a"; });
            back.add([] { throw int32_t{-78}; });  // a write-back the design refuses too
            back.add([&undone] { undone += "c"; });
            throw int32_t{-77};
        });
    } catch (int32_t code) {
        raised = code;
    }
    EXPECT_EQ(raised, -77);
    EXPECT_EQ(undone, "ca");
}

TEST(WriteBack, SuccessUndoesNothing) {
    std::string undone;
    withWriteBack([&](WriteBack& back) { back.add([&undone] { undone += "a"; }); });
    EXPECT_EQ(undone, "");
}

// More steps than any setter takes end the setter like a refused write, undoing the rest.
TEST(WriteBack, TooManyStepsAreRefused) {
    int undone = 0;
    int32_t raised = 0;
    try {
        withWriteBack([&](WriteBack& back) {
            for (size_t i = 0; i <= WriteBack::kMaxSteps; ++i) back.add([&undone] { ++undone; });
        });
    } catch (int32_t code) {
        raised = code;
    }
    EXPECT_EQ(raised, err::NotAvailable);
    EXPECT_EQ(undone, static_cast<int>(WriteBack::kMaxSteps));
}

}  // namespace
}  // namespace korv::applet
