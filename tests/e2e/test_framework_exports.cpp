// The framework's exports, driven through the stand-in host with the test applet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "TattlerApi.h"
#include "ValueTypes.h"

namespace err = korv::err;
namespace plugin = korv::plugin;
namespace test = korv::test;
using korv::test::host;
using korv::TypeDouble;
using korv::TypeStringHandout;
using korv::TypeText;
using korv::TypeUInt32;
using korv::TypeUInt64;

namespace {

// Ids of the test applet's parameters. The enumeration test shows IdGain is parameter 1 and
// IdLabel is FG_LABEL.
constexpr int32_t IdWidth = 100;
constexpr int32_t IdGain = 30001;
constexpr int32_t IdLabel = 30003;

// Goes through the host library as an application would. open keeps the handle in fg so TearDown
// frees whatever a test leaves open; tests that free the handle themselves reset fg to null so it
// is not freed twice.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        host().simhost_clearLog();
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        host().simhost_clearSwitches();
    }
    Fg_Struct* open(uint32_t board = 0) {
        fg = host().Fg_Init("korvtest", board);
        return fg;
    }
    Fg_Struct* fg = nullptr;
};

// The applet's exports called directly with a slot of our own, as the host does.
class DirectFixture : public ::testing::Test {
protected:
    // The applet's stdEntry is called directly with board 3's handle, and the returned pointer is
    // kept in cell. Exports take the cell's address, which lets Fg_FreeGrabber null it.
    void SetUp() override {
        host().simhost_clearSwitches();
        cell = applet.stdEntry(host().simhost_boardHandle(3), &error, 0);
        ASSERT_NE(cell, nullptr);
    }
    void TearDown() override {
        if (cell) applet.fn<plugin::FnFreeGrabber>("Fg_FreeGrabber")(&cell);
        host().simhost_clearSwitches();
    }
    test::AppletLibrary applet{"korvtest"};
    void* cell = nullptr;
    // error starts at 1, so a 0 afterwards shows that stdEntry wrote the cell.
    int32_t error = 1;
};

// Init kind 1 is the slave-aware init; the creation tests show kind 2 when that function is
// hidden.
TEST_F(HostFixture, OpensEnumeratesAndFrees) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(host().Fg_getNrOfParameter(fg), 4);
    EXPECT_STREQ(host().Fg_getParameterName(fg, 0), "FG_WIDTH");
    EXPECT_EQ(host().Fg_getParameterId(fg, 1), IdGain);
    EXPECT_EQ(host().Fg_getParameterIdByName(fg, "FG_LABEL"), IdLabel);
    EXPECT_EQ(host().simhost_lastInitKind(), 1);
    EXPECT_EQ(host().Fg_FreeGrabber(fg), 0);
    fg = nullptr;
}

TEST_F(HostFixture, SetReachesTheDesignAndGetReadsBack) {
    ASSERT_NE(open(), nullptr);
    const uint32_t width = 2048;
    // The write on DMA 1 reaches only Process1's design name, and Process0 keeps its 1024.
    ASSERT_EQ(host().Fg_setParameterWithType(fg, IdWidth, &width, 1, TypeUInt32), 0);
    auto writes = host().log(SimAccessSet);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_STREQ(writes[0].name, "Device1_Process1_Buffer_Width");
    EXPECT_STREQ(writes[0].value, "2048");
    EXPECT_EQ(writes[0].dma, 1u);
    EXPECT_EQ(writes[0].type, TypeUInt32);
    EXPECT_EQ(host().designValue(0, "Device1_Process1_Buffer_Width"), "2048");
    EXPECT_EQ(host().designValue(0, "Device1_Process0_Buffer_Width"), "1024");

    uint32_t back = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, IdWidth, &back, 1, TypeUInt32), 0);
    EXPECT_EQ(back, 2048u);
}

TEST_F(HostFixture, LastErrorFollowsEachCall) {
    ASSERT_NE(open(), nullptr);
    const uint32_t bad = 17;
    // 17 is refused as off step, and each later call replaces the last error, including a success
    // that sets it back to 0.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, IdWidth, &bad, 0, TypeUInt32), err::OffStep);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::OffStep);
    uint32_t value = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, IdWidth, &value, 0, TypeUInt32), 0);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), 0);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, IdWidth, nullptr, 0, TypeUInt32), err::InvalidParameter);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::InvalidParameter);
}

TEST_F(HostFixture, FailedDesignWriteIsReportedAndCacheKept) {
    ASSERT_NE(open(), nullptr);
    // The next single write to the gain fails with -4242. The setter returns the host's code, and
    // the cached gain stays at 1.0.
    host().simhost_failAccess("Device1_Process0_Gain_Value", SimAccessSet, -4242, 1);
    const double gain = 2.5;
    EXPECT_EQ(host().Fg_setParameterWithType(fg, IdGain, &gain, 0, TypeDouble), -4242);
    double back = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, IdGain, &back, 0, TypeDouble), 0);
    EXPECT_EQ(back, 1.0);
}

// The 64-bit cell starts as all ones, so reading 1024 shows the upper half was cleared. A zero
// after the unknown id 4242 shows the clearing happens before the id is checked.
TEST_F(HostFixture, Get64BitClearsUpperHalf) {
    ASSERT_NE(open(), nullptr);
    uint64_t value = ~uint64_t{0};
    ASSERT_EQ(host().Fg_getParameterWithType(fg, IdWidth, &value, 0, TypeUInt64), 0);
    EXPECT_EQ(value, 1024u);
    // A failed get leaves the cleared cell as it is.
    value = ~uint64_t{0};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, 4242, &value, 0, TypeUInt64), err::InvalidParameter);
    EXPECT_EQ(value, 0u);
}

// A handed-out string must be freed with the handout type. Freeing it with TypeText is refused
// without touching the last error, and a second free of the same pointer is refused, so handouts
// are tracked one by one.
TEST_F(HostFixture, HandedOutStringIsFreedOnceOnly) {
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(host().Fg_setParameterWithType(fg, IdLabel, "left", 0, TypeText), 0);
    char* text = nullptr;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, IdLabel, &text, 0, TypeStringHandout), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "left");
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, IdLabel, text, 0, TypeText), err::UnsupportedType);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), 0);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, IdLabel, text, 0, TypeStringHandout), 0);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, IdLabel, text, 0, TypeStringHandout), err::InvalidParameter);
    // A string never returned is released with the object.
    ASSERT_EQ(host().Fg_getParameterWithType(fg, IdLabel, &text, 1, TypeStringHandout), 0);
}

// Ids from 2000000 up address design parameters directly. 2000004 reads 41.5 and refuses writes
// with NotAvailable.
TEST_F(HostFixture, DirectDesignAccessGoesToTheHost) {
    ASSERT_NE(open(), nullptr);
    const double gain = 3.5;
    // Design ids count from 1 in file order; the gain of process 0 is the second.
    ASSERT_EQ(host().Fg_setParameterWithType(fg, 2000002, &gain, 0, TypeDouble), 0);
    EXPECT_EQ(host().designValue(0, "Device1_Process0_Gain_Value"), "3.5");
    double temperature = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 2000004, &temperature, 0, TypeDouble), 0);
    EXPECT_EQ(temperature, 41.5);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 2000004, &gain, 0, TypeDouble), err::NotAvailable);
}

// Functions are hidden before open, because the applet fills its host function table when the
// object is created. Calls that need a missing function answer HostFunctionMissing and keep it as
// the last error; the parameter-info call answers null.
TEST_F(HostFixture, MissingHostFunctionsAnswerMinus12) {
    for (const char* name : {"Fg_AcquireEx", "Fg_setParameterWithType", "Fg_getParameterInfo"})
        ASSERT_EQ(host().simhost_hideFunction(name, 1), 0);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(host().Fg_AcquireEx(fg, 0, 10, 0, nullptr), err::HostFunctionMissing);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::HostFunctionMissing);
    const double gain = 2.0;
    // A direct design id is forwarded to the host's Fg_setParameterWithType, which is hidden here.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 2000002, &gain, 0, TypeDouble), err::HostFunctionMissing);
    EXPECT_EQ(host().Fg_getParameterInfo(fg, 0), nullptr);
}

TEST_F(HostFixture, PassThroughStoresTheHostsErrorNumber) {
    ASSERT_NE(open(), nullptr);
    const uint32_t bad = 17;
    // This refused write leaves OffStep as the last error, so the 0 after the acquire shows that
    // the pass-through call replaced it.
    host().Fg_setParameterWithType(fg, IdWidth, &bad, 0, TypeUInt32);
    ASSERT_EQ(host().Fg_AcquireEx(fg, 0, 10, 0, nullptr), 0);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), 0);
    EXPECT_EQ(host().Fg_getLastPicNumberEx(fg, 0, nullptr), 10);
    EXPECT_EQ(host().Fg_getStatusEx(fg, 0, 0, 0, nullptr), 1);
    EXPECT_EQ(host().Fg_stopAcquireEx(fg, 0, nullptr, 0), 0);
    // Stopping again fails with -1; the error number behind it is what is kept.
    EXPECT_EQ(host().Fg_stopAcquireEx(fg, 0, nullptr, 0), err::Generic);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::InvalidParameter);
    EXPECT_EQ(host().Fg_getAppletId(fg, nullptr), 1878);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), 0);
}

// Fg_AllocShading answers null with Generic as the last error. Every other shading call answers
// NotSupported, and the last of them leaves NotSupported as the last error.
TEST_F(HostFixture, ShadingIsUnsupported) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(host().Fg_AllocShading(fg, 1, 0, 0), nullptr);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::Generic);
    EXPECT_EQ(host().Fg_FreeShading(fg, nullptr, 0, 0), err::NotSupported);
    EXPECT_EQ(host().Shad_SetSubValueLine(fg, nullptr, 1, 2, 0.5f), err::NotSupported);
    EXPECT_EQ(host().Shad_SetMultValueLine(fg, nullptr, 1, 2, 0.5f), err::NotSupported);
    EXPECT_EQ(host().Shad_SetFixedPatternNoiseLine(fg, nullptr, 1, 2, 3), err::NotSupported);
    EXPECT_EQ(host().Shad_GetMaxLine(fg, nullptr, 0, 0), err::NotSupported);
    EXPECT_EQ(host().Shad_GetAccess(fg, nullptr, 0, 0), err::NotSupported);
    EXPECT_EQ(host().Shad_FreeAccess(fg, nullptr, 0, 0), err::NotSupported);
    EXPECT_EQ(host().Shad_WriteActLine(fg, nullptr, 0, 0), err::NotSupported);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::NotSupported);
}

// Masks come from the design's event order: Process1's overflow is bit 5 and LastEvent is bit 63.
// Lookup by name is case-sensitive, and a null name gives 0. Fg_getEventName answers null both for
// a mask with two bits and for bit 1, which has no event.
TEST_F(HostFixture, EventsFromTheDesignWithGaps) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(host().Fg_getEventMask(fg, "Device1_Process0_Overflow"), 1u);
    EXPECT_EQ(host().Fg_getEventMask(fg, "Device1_Process1_Overflow"), 1u << 5);
    EXPECT_EQ(host().Fg_getEventMask(fg, "Device1_LastEvent"), uint64_t{1} << 63);
    EXPECT_EQ(host().Fg_getEventMask(fg, "device1_lastevent"), 0u);
    EXPECT_EQ(host().Fg_getEventMask(fg, nullptr), 0u);
    EXPECT_STREQ(host().Fg_getEventName(fg, uint64_t{1} << 63), "Device1_LastEvent");
    EXPECT_EQ(host().Fg_getEventName(fg, 3), nullptr);
    EXPECT_EQ(host().Fg_getEventName(fg, 1u << 1), nullptr);
}

// Only ports 0 and 1 give info; 2 and -1 give null.
TEST_F(HostFixture, ParameterInfoOnlyForTheObjectsPorts) {
    ASSERT_NE(open(), nullptr);
    EXPECT_NE(host().Fg_getParameterInfo(fg, 0), nullptr);
    EXPECT_NE(host().Fg_getParameterInfo(fg, 1), nullptr);
    EXPECT_EQ(host().Fg_getParameterInfo(fg, 2), nullptr);
    EXPECT_EQ(host().Fg_getParameterInfo(fg, -1), nullptr);
}

TEST_F(HostFixture, UnloadedAppletIsNoLongerCalledByTheRelay) {
    // The applet binds the relay when it first logs; the host unloads it when the
    // last handle is freed. The relay must not call back into it afterwards.
    for (int round = 0; round < 2; ++round) {
        // Each round makes one failed and one successful open and then frees the handle, so the
        // applet is loaded and unloaded twice. The level changes afterwards pass through the
        // relay; the test fails if they call into the unloaded applet.
        host().simhost_failInit(-4711, 1);
        EXPECT_EQ(open(), nullptr);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(host().Fg_FreeGrabber(fg), 0);
        fg = nullptr;
    }
    test::tattler().setLevel("korv.wrapper.FgGwWrapper", 6);
    test::tattler().setLevel("korv.wrapper.FgGwWrapper", 4);
}

// --- Null slots ---------------------------------------------------------------------

TEST(NullSlot, EveryExportGivesItsNullAnswer) {
    // Both a null slot and a slot holding null must give each export's null answer: NullSlot for
    // codes, null for pointers, and 0 for the event mask.
    test::AppletLibrary applet("korvtest");
    void* nullCell = nullptr;
    for (void** slot : {static_cast<void**>(nullptr), &nullCell}) {
        uint32_t v = 0;
        EXPECT_EQ(applet.fn<plugin::FnSetParameterWithType>("Fg_setParameterWithType")(slot, 100, &v, 0, 2), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetParameterWithType>("Fg_getParameterWithType")(slot, 100, &v, 0, 2), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnFreeParameterStringWithType>("Fg_freeParameterStringWithType")(slot, 1, &v, 0, 6),
                  err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetParameterIdByName>("Fg_getParameterIdByName")(slot, "FG_WIDTH"), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetParameterName>("Fg_getParameterName")(slot, 0), nullptr);
        EXPECT_EQ(applet.fn<plugin::FnGetParameterId>("Fg_getParameterId")(slot, 0), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetNrOfParameter>("Fg_getNrOfParameter")(slot), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnSaveConfig>("Fg_saveConfig")(slot, "x.mcf"), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnLoadConfig>("Fg_loadConfig")(slot, "x.mcf"), err::NullSlot);
        uint64_t size = 0;
        EXPECT_EQ(applet.fn<plugin::FnGetParameterInfoXML>("Fg_getParameterInfoXML")(slot, 0, nullptr, &size),
                  err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetEventMask>("Fg_getEventMask")(slot, "x"), 0u);
        EXPECT_EQ(applet.fn<plugin::FnGetEventName>("Fg_getEventName")(slot, 1), nullptr);
        EXPECT_EQ(applet.fn<plugin::FnAcquireEx>("Fg_AcquireEx")(slot, 0, 1, 0, nullptr), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnStopAcquireEx>("Fg_stopAcquireEx")(slot, 0, nullptr, 0), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetLastPicNumberEx>("Fg_getLastPicNumberEx")(slot, 0, nullptr), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetLastPicNumberBlockingEx>("Fg_getLastPicNumberBlockingEx")(slot, 1, 0, 0, nullptr),
                  err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetStatusEx>("Fg_getStatusEx")(slot, 0, 0, 0, nullptr), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetAppletId>("Fg_getAppletId")(slot, nullptr), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetLastErrorNumber>("Fg_getLastErrorNumber")(slot), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnGetParameterInfo>("Fg_getParameterInfo")(slot, 0), nullptr);
        EXPECT_EQ(applet.fn<plugin::FnAllocShading>("Fg_AllocShading")(slot, 0, 0, 0), nullptr);
        EXPECT_EQ(applet.fn<plugin::FnShadingCall>("Fg_FreeShading")(slot, nullptr, 0, 0), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnShadingFloatCall>("Shad_SetSubValueLine")(slot, nullptr, 0, 0, 1.f), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnShadingFloatCall>("Shad_SetMultValueLine")(slot, nullptr, 0, 0, 1.f), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnShadingIntCall>("Shad_SetFixedPatternNoiseLine")(slot, nullptr, 0, 0, 1),
                  err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnShadingCall>("Shad_GetMaxLine")(slot, nullptr, 0, 0), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnShadingCall>("Shad_GetAccess")(slot, nullptr, 0, 0), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnShadingCall>("Shad_FreeAccess")(slot, nullptr, 0, 0), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnShadingCall>("Shad_WriteActLine")(slot, nullptr, 0, 0), err::NullSlot);
        EXPECT_EQ(applet.fn<plugin::FnFreeGrabber>("Fg_FreeGrabber")(slot), err::NullSlot);
    }
}

// The object made in SetUp is freed and a new one is created after the host's Fg_FreeGrabber is
// hidden. Freeing it still returns 0 and nulls the cell, so the second free meets a null cell.
TEST_F(DirectFixture, FreeGrabberWithoutHostFunctionStillDestroys) {
    // The host function table is filled when the object is created: hide before that.
    applet.fn<plugin::FnFreeGrabber>("Fg_FreeGrabber")(&cell);
    host().simhost_hideFunction("Fg_FreeGrabber", 1);
    cell = applet.stdEntry(host().simhost_boardHandle(3), &error, 0);
    ASSERT_NE(cell, nullptr);
    auto freeGrabber = applet.fn<plugin::FnFreeGrabber>("Fg_FreeGrabber");
    EXPECT_EQ(freeGrabber(&cell), 0);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(freeGrabber(&cell), err::NullSlot);
}

TEST_F(DirectFixture, StdEntryReportsSuccessThroughTheErrorCell) {
    // error started at 1, so this shows stdEntry reports success by writing 0.
    EXPECT_EQ(error, 0);
    auto getLastError = applet.fn<plugin::FnGetLastErrorNumber>("Fg_getLastErrorNumber");
    EXPECT_EQ(getLastError(&cell), 0);
}

// --- Creation failures ---------------------------------------------------------------

class CreationFailure : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        // The log is cleared so that each message count starts from zero.
        test::tattler().clear();
    }
    void TearDown() override { host().simhost_clearSwitches(); }
    void* create(uint32_t flags = 0) { return applet.stdEntry(host().simhost_boardHandle(4), &error, flags); }
    test::AppletLibrary applet{"korvtest"};
    int32_t error = 1;
};

// Without the slave-aware init the plain init is used (kind 2), and the 0x55 flags are not passed
// on.
TEST_F(CreationFailure, PlainInitWhenSlaveAwareIsMissing) {
    host().simhost_hideFunction("Fg_InitHandleSlaveAware", 1);
    void* cell = create(0x55);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(host().simhost_lastInitKind(), 2);
    EXPECT_EQ(host().simhost_lastInitFlags(), 0u);
    applet.fn<plugin::FnFreeGrabber>("Fg_FreeGrabber")(&cell);
}

TEST_F(CreationFailure, SlaveAwareInitGetsTheFlags) {
    void* cell = create(0x55);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(host().simhost_lastInitKind(), 1);
    EXPECT_EQ(host().simhost_lastInitFlags(), 0x55u);
    applet.fn<plugin::FnFreeGrabber>("Fg_FreeGrabber")(&cell);
}

// With neither init function present, creation answers null with NotAvailable and logs exactly one
// message at level 6. Its text starts with "thread-id=".
TEST_F(CreationFailure, NoInitFunctionAtAll) {
    host().simhost_hideFunction("Fg_InitHandleSlaveAware", 1);
    host().simhost_hideFunction("Fg_InitHandle", 1);
    EXPECT_EQ(create(), nullptr);
    EXPECT_EQ(error, err::NotAvailable);
    auto messages = test::tattler().find("cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, 6u);
    EXPECT_EQ(messages[0].text.rfind("thread-id=", 0), 0u);
}

// The next init gives no handle, and the error cell receives the host's error number. The level 5
// message names the hap file made from the applet name.
TEST_F(CreationFailure, InitReturnsNoHandle) {
    host().simhost_failInit(-4711, 1);
    EXPECT_EQ(create(), nullptr);
    EXPECT_EQ(error, -4711);
    auto messages = test::tattler().find("error calling 'Fg_InitHandleSlaveAware' (hapName = 'korvtest.hap')");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, 5u);
}

// An init that gives no handle with error number 0 is still reported, as InitFailed.
TEST_F(CreationFailure, NoHandleWithoutAnErrorIsStillAFailure) {
    host().simhost_failInit(0, 1);
    EXPECT_EQ(create(), nullptr);
    EXPECT_EQ(error, err::InitFailed);
}

// Without Fg_getLastErrorNumber the host's code cannot be fetched, so the error cell gets
// InitFailed.
TEST_F(CreationFailure, NoHandleAndNoErrorFunction) {
    host().simhost_failInit(-4711, 1);
    host().simhost_hideFunction("Fg_getLastErrorNumber", 1);
    EXPECT_EQ(create(), nullptr);
    EXPECT_EQ(error, err::InitFailed);
}

// A null error pointer is accepted and creation still succeeds.
TEST_F(CreationFailure, NullErrorPointerIsFine) {
    void* cell = applet.stdEntry(host().simhost_boardHandle(4), nullptr, 0);
    ASSERT_NE(cell, nullptr);
    applet.fn<plugin::FnFreeGrabber>("Fg_FreeGrabber")(&cell);
}

TEST_F(CreationFailure, HostLibraryRefusedAnApplet) {
    // Through the application interface the host reports the applet's code.
    host().simhost_failInit(-4711, 1);
    EXPECT_EQ(host().Fg_Init("korvtest", 5), nullptr);
    // With a null handle the host's last error is the applet's code, -4711. The two names that
    // follow also yield no handle.
    EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), -4711);
    EXPECT_EQ(host().Fg_Init("../korvtest", 5), nullptr);
    EXPECT_EQ(host().Fg_Init("no_such_applet", 5), nullptr);
}

}  // namespace
