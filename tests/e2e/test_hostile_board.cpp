// A board has one owner: a second open of a board in use is refused, the first
// handle and the texts it handed out stay valid, and the board opens again once freed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "ValueTypes.h"
#include "hostile_support.h"

namespace err = korv::err;
namespace test = korv::test;
using test::host;

namespace {

constexpr uint32_t kBoard = 31;

class HostileBoard : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override {
        for (Fg_Struct* fg : open)
            if (fg) host().Fg_FreeGrabber(fg);
    }
    Fg_Struct* init(uint32_t board, bool ex = false) {
        Fg_Struct* fg = ex ? host().Fg_InitEx(GetParam().c_str(), board, 1) : host().Fg_Init(GetParam().c_str(), board);
        if (fg) open.push_back(fg);
        return fg;
    }
    void free(Fg_Struct* fg) {
        ASSERT_EQ(host().Fg_FreeGrabber(fg), 0);
        std::erase(open, fg);
    }
    std::vector<Fg_Struct*> open;
};

TEST_P(HostileBoard, SecondOpenOfABoardInUseIsRefused) {
    Fg_Struct* first = init(kBoard, true);
    ASSERT_NE(first, nullptr);
    const int32_t hapFile = host().Fg_getParameterIdByName(first, "FG_HAP_FILE");
    char* text = nullptr;
    ASSERT_EQ(host().Fg_getParameterWithType(first, hapFile, &text, 0, korv::TypeStringHandout), 0);
    const std::string held = text;

    // Both entries, with and without flags, and the same board under another applet name.
    for (bool ex : {false, true}) {
        EXPECT_EQ(init(kBoard, ex), nullptr);
        EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), err::BoardInUse);
    }
    EXPECT_EQ(host().Fg_Init("korvtest", kBoard), nullptr);
    EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), err::BoardInUse);
    EXPECT_STREQ(err::errorText(err::BoardInUse), "board already opened by another handle");

    // The first handle is untouched: its text is still its own, its values answer.
    EXPECT_EQ(std::string(text), held);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(first, hapFile, text, 0, korv::TypeStringHandout), 0);
    uint32_t width = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(first, 100, &width, 0, korv::TypeUInt32), 0);

    // Another board opens meanwhile; the first board opens again once freed.
    EXPECT_NE(init(kBoard + 1, true), nullptr);
    free(first);
    EXPECT_NE(init(kBoard, true), nullptr);
}

TEST_P(HostileBoard, FailedOpenLeavesTheBoardFree) {
    host().simhost_failInit(-4711, 1);
    EXPECT_EQ(init(kBoard, true), nullptr);
    EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), -4711);
    host().simhost_clearSwitches();
    EXPECT_EQ(host().Fg_Init("no_such_applet", kBoard), nullptr);
    EXPECT_NE(init(kBoard, true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Applets, HostileBoard, ::testing::ValuesIn(test::hostileApplets()), test::appletParamName);

}  // namespace
