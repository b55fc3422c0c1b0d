// heron's applet object: creation, registry, routing, events and direct access,
// end to end through the stand-in host.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "TattlerApi.h"
#include "TestPlatform.h"
#include "ValueTypes.h"

namespace err = korv::err;
namespace test = korv::test;
using korv::TypeStringHandout;
using korv::TypeText;
using korv::TypeUInt32;
using korv::TypeUInt64;
using test::host;

namespace {

using korv::test::readFile;
using korv::test::ScopedCwd;

constexpr int32_t kSdkCount = 161;

// Each test starts with no host switches, an empty host log and an empty tattler record, so
// failures armed or messages logged by an earlier test cannot leak in; TearDown frees whatever
// object the test left in fg.
class Heron : public ::testing::Test {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
        host().simhost_clearLog();
        test::tattler().clear();
    }
    void TearDown() override {
        // Tests that free the object themselves reset fg to nullptr, so it is never freed twice
        // here.
        if (fg) host().Fg_FreeGrabber(fg);
        host().simhost_clearSwitches();
    }
    // The result is stored in fg even when it is nullptr, so lastError and TearDown always act on
    // what the latest open produced.
    Fg_Struct* open(uint32_t board = 0) {
        fg = host().Fg_Init("heron", board);
        return fg;
    }
    // Checked right after each call because the next call replaces it; successful calls leave 0,
    // as the registry checks show.
    int32_t lastError() { return host().Fg_getLastErrorNumber(fg); }
    Fg_Struct* fg = nullptr;
};

// The heron design without the lines that contain `drop`.
std::string designWithout(const std::string& drop) {
    std::istringstream in(readFile(std::string(KORV_BIN_DIR) + "/heron.hap"));
    std::string line, out;
    // A line is dropped if the text appears anywhere in it, so a drop text must be specific enough
    // to hit only the intended lines.
    while (std::getline(in, line))
        if (line.find(drop) == std::string::npos) out += line + "\n";
    return out;
}

// --- Registry --------------------------------------------------------------------------

TEST_F(Heron, RegistryEnumeratesTheSdkParameters) {
    // ASSERT rather than EXPECT, so no later call receives a null fg.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(host().Fg_getNrOfParameter(fg), kSdkCount);
    // Indexes 0 and 160 are the two ends of the list; 161 is one past the end and -1 is below it,
    // and both give nullptr.
    EXPECT_STREQ(host().Fg_getParameterName(fg, 0), "FG_TIMEOUT");
    EXPECT_STREQ(host().Fg_getParameterName(fg, 160), "FG_TRIGGER_OUTPUT_EVENT_SELECT");
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(host().Fg_getParameterName(fg, 161), nullptr);
    EXPECT_EQ(lastError(), err::InvalidParameter);
    EXPECT_EQ(host().Fg_getParameterName(fg, -1), nullptr);
    // Index and id differ: index 49 holds FG_WIDTH, whose id is 100.
    EXPECT_EQ(host().Fg_getParameterId(fg, 49), 100);
    EXPECT_EQ(host().Fg_getParameterIdByName(fg, "FG_WIDTH"), 100);
    EXPECT_EQ(lastError(), 0);
    // Lookup by name is exact and case-sensitive: a lowercase name, an unlisted name, the empty
    // string and a null pointer all return InvalidParameter as the id and also set it as the last
    // error.
    for (const char* name : {"fg_width", "FG_PARAM_DESCR", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(host().Fg_getParameterIdByName(fg, name), err::InvalidParameter) << (name ? name : "null");
        EXPECT_EQ(lastError(), err::InvalidParameter);
    }
    // Every listed name answers its own id.
    for (int32_t i = 0; i < kSdkCount; ++i)
        EXPECT_EQ(host().Fg_getParameterIdByName(fg, host().Fg_getParameterName(fg, i)), host().Fg_getParameterId(fg, i));
}

TEST_F(Heron, ParameterDescriptions) {
    ASSERT_NE(open(), nullptr);
    // The 242-byte buffer carries the parameter name in and the text out; the FG_VANTAGEPOINT text
    // below is 241 characters, so with its terminator it fills every byte.
    char buffer[242] = "FG_TIMEOUT";
    // The process index is 1 here and 0 below; both calls succeed.
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 24114, buffer, 1, TypeText), 0);
    EXPECT_STREQ(buffer, "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
    std::strcpy(buffer, "FG_VANTAGEPOINT");
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 24114, buffer, 0, TypeText), 0);
    EXPECT_EQ(std::strlen(buffer), 241u);
    // Unknown names, including a lowercase one and the empty string, still succeed and return the
    // text "-" rather than an error.
    for (const char* unknown : {"FG_PARAM_DESCR", "fg_timeout", ""}) {
        std::strcpy(buffer, unknown);
        ASSERT_EQ(host().Fg_getParameterWithType(fg, 24114, buffer, 0, TypeText), 0);
        EXPECT_STREQ(buffer, "-") << unknown;
    }
    // Handed out: the cell first holds the name, then the address of the text.
    char cell[64] = "FG_APPLET_ID";
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 24114, cell, 0, TypeStringHandout), 0);
    char* text = nullptr;
    // The cell is a char array with no pointer alignment, so the handed-out address is copied out
    // with memcpy instead of being read through a cast.
    std::memcpy(&text, cell, sizeof text);
    EXPECT_STREQ(text, "Returns the applet id.");
    // The first free succeeds and the second is refused, so the object keeps track of which
    // handed-out texts are still outstanding.
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, 24114, text, 0, TypeStringHandout), 0);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, 24114, text, 0, TypeStringHandout), err::InvalidParameter);
    // One never returned goes with the object.
    std::strcpy(cell, "FG_WIDTH");
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 24114, cell, 1, TypeStringHandout), 0);
}

TEST_F(Heron, HostAnsweredAndProcessCount) {
    ASSERT_NE(open(), nullptr);
    uint32_t value = 0;
    // These ids are accepted even with process index 7, which a set on id 100 refuses further
    // down.
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 3070, &value, 7, TypeUInt32), 0);
    EXPECT_EQ(value, 2u);
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 3080, &value, 1, TypeUInt32), 0);
    EXPECT_EQ(value, 1u);
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 3050, &value, 0, TypeUInt32), 0);
    EXPECT_EQ(value, 2u);
    // A host-owned text goes back to the host with the same id.
    char* text = nullptr;
    // With TypeStringHandout the address is written straight into text; the value is the same 2
    // that the uint32 read of id 3050 returned.
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 3050, &text, 0, TypeStringHandout), 0);
    EXPECT_STREQ(text, "2");
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, 3050, text, 0, TypeStringHandout), 0);
    // The text has already gone back, so this second free, made under process index 7, is refused.
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, 3050, text, 7, TypeStringHandout), err::InvalidParameter);
}

// --- Routing ---------------------------------------------------------------------------

TEST_F(Heron, RefusedSdkRequestsAreLogged) {
    ASSERT_NE(open(), nullptr);
    uint32_t value = 0;
    // Id 123 is unknown: the call and the last error give InvalidParameter, and the level-4
    // message names process 0.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 123, &value, 0, TypeUInt32), err::InvalidParameter);
    EXPECT_EQ(lastError(), err::InvalidParameter);
    // Id 2000 is logged as the read-only FG_CAMSTATUS; refusing a set on it gives
    // HostFunctionMissing, not InvalidParameter.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 2000, &value, 1, TypeUInt32), err::HostFunctionMissing);
    EXPECT_EQ(lastError(), err::HostFunctionMissing);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, 124, &value, 1, TypeUInt32), err::InvalidParameter);
    // A known id with process index 7 is refused.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 100, &value, 7, TypeUInt32), err::InvalidParameter);
    // With register access off, ids up to 2000000 are SDK ids.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 1000000, &value, 0, TypeUInt32), err::InvalidParameter);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 1000016, &value, 0, TypeUInt32), err::InvalidParameter);
    // A null value pointer is refused even for the valid id 100.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 100, nullptr, 0, TypeUInt32), err::InvalidParameter);

    // The check passes only if exactly one message matches, at level 4 and from the logger
    // korv.wrapper.heron, so a refusal logged twice also fails.
    auto level4 = [](const std::string& text) {
        auto found = test::tattler().find(text);
        return found.size() == 1 && found[0].level == 4 && found[0].logger == "korv.wrapper.heron";
    };
    EXPECT_TRUE(level4("|trying to set unknown SDK parameter '123' on process 0!"));
    EXPECT_TRUE(level4("|trying to set read-only SDK parameter 'FG_CAMSTATUS' on process 1!"));
    EXPECT_TRUE(level4("|trying to get unknown SDK parameter '124' on process 1!"));
    EXPECT_TRUE(level4("|trying to set unknown SDK parameter '1000016' on process 0!"));
}

TEST_F(Heron, DirectDesignAccessNeedsToBeOpened) {
    ASSERT_NE(open(), nullptr);
    // Clearing the log drops the writes made at creation, so the check below sees only these two
    // calls.
    host().simhost_clearLog();
    uint32_t value = 7;
    // Ids above 2000000 go to direct design access; nothing has been opened, so both directions
    // are refused and no set reaches the host.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 2000001, &value, 0, TypeUInt32), err::InvalidParameter);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, 2000001, &value, 0, TypeUInt32), err::InvalidParameter);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
}

// --- Events ----------------------------------------------------------------------------

TEST_F(Heron, EventNamesAndMasks) {
    ASSERT_NE(open(), nullptr);
    struct Case {
        const char* name;
        uint64_t mask;
    };
    // Each mask is a single bit, and a standard name and a design name can share a bit, as bits 0
    // and 6 show.
    const Case known[] = {
        {"FG_OVERFLOW_CAM0", 1},
        {"Device1_Process0_Overflow_Overflow", 1},
        {"FG_OVERFLOW_CAM1", 2},
        {"FG_START_OF_FRAME_CAM_PORT_0", 1u << 2},
        {"FG_END_OF_FRAME_CAM_PORT_1", 1u << 5},
        {"FG_TRIGGER_INPUT0_RISING", 1u << 6},
        {"Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0", 1u << 6},
        {"FG_TRIGGER_FRONT_GPI3_FALLING", 1u << 29},
        {"FG_TRIGGER_OUTPUT_CAM1", uint64_t{1} << 39},
        {"FG_MISSING_CAM1_FRAME_RESPONSE", uint64_t{1} << 36},
    };
    for (const Case& c : known) {
        EXPECT_EQ(host().Fg_getEventMask(fg, c.name), c.mask) << c.name;
        EXPECT_EQ(lastError(), 0);
    }
    // Kind-0 design names are reachable only through their standard name.
    for (const char* unknown : {"Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", "fg_overflow_cam0"}) {
        EXPECT_EQ(host().Fg_getEventMask(fg, unknown), 0u) << unknown;
        EXPECT_EQ(lastError(), err::InvalidParameter);
    }
    // The camera 1 own-name pass gives the overflow of process 0 its design name back,
    // while the rows of the camera 1 block name the rest.
    EXPECT_STREQ(host().Fg_getEventName(fg, 1), "Device1_Process0_Overflow_Overflow");
    EXPECT_STREQ(host().Fg_getEventName(fg, 2), "FG_OVERFLOW_CAM1");
    EXPECT_STREQ(host().Fg_getEventName(fg, 1u << 6), "FG_TRIGGER_INPUT0_RISING");
    EXPECT_STREQ(host().Fg_getEventName(fg, uint64_t{1} << 36), "FG_MISSING_CAM1_FRAME_RESPONSE");
    EXPECT_STREQ(host().Fg_getEventName(fg, 1u << 2), "FG_START_OF_FRAME_CAM_PORT_0");
    // Mask 0, the two-bit mask 3, and bit 40 above the highest listed bit 39 have no name and set
    // InvalidParameter.
    for (uint64_t mask : {uint64_t{0}, uint64_t{3}, uint64_t{1} << 40}) {
        EXPECT_EQ(host().Fg_getEventName(fg, mask), nullptr);
        EXPECT_EQ(lastError(), err::InvalidParameter);
    }
}

// --- Direct register access ------------------------------------------------------------

TEST_F(Heron, DirectRegisterAccess) {
    // The variable is in place before open; RegisterSwitchValues shows that the parameter count
    // follows its value at each open.
    test::ScopedEnv dra("KORV_ENABLE_DRA", "TRUE");
    ASSERT_NE(open(), nullptr);
    // The four register entries come after the SDK entries at indexes 161 to 164, and their ids
    // match both by index and by name.
    ASSERT_EQ(host().Fg_getNrOfParameter(fg), kSdkCount + 4);
    const char* names[] = {"DRA_BoardControl", "DRA_FrameCounter", "DRA_Timestamp", "DRA_GpioOutput"};
    const int32_t ids[] = {1000016, 1000017, 1000018, 1000019};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(host().Fg_getParameterName(fg, kSdkCount + i), names[i]);
        EXPECT_EQ(host().Fg_getParameterIdByName(fg, names[i]), ids[i]);
        EXPECT_EQ(host().Fg_getParameterId(fg, kSdkCount + i), ids[i]);
    }
    // 32 bits: only the 4 bytes at the pointer are read and written.
    uint64_t wide = 0xdeadbeef00000005u;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, 1000016, &wide, 0, TypeUInt32), 0);
    uint64_t reg = 0;
    ASSERT_EQ(host().simhost_registerValue(0, 16, &reg), 0);
    EXPECT_EQ(reg, 5u);
    // back starts with all bits set, so a 32-bit read that touches only the low 4 bytes leaves
    // 0xffffffff in the high half.
    uint64_t back = ~uint64_t{0};
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 1000016, &back, 0, TypeUInt32), 0);
    EXPECT_EQ(back, 0xffffffff00000005u);
    // 64 bits: all 8 bytes.
    uint64_t stamp = 0x0123456789abcdefu;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, 1000018, &stamp, 0, TypeUInt64), 0);
    back = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 1000018, &back, 0, TypeUInt64), 0);
    EXPECT_EQ(back, stamp);
    // 33 bits, read-only: read as 64 bits, never written.
    ASSERT_EQ(host().simhost_setDesignValue(0, "FrameCounter", "0x1ffffffff"), 0);
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 1000017, &back, 0, TypeUInt64), 0);
    EXPECT_EQ(back, 0x1ffffffffu);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 1000017, &stamp, 0, TypeUInt64), err::InvalidParameter);
    // Ids that name no register of the design are refused.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 1000099, &stamp, 0, TypeUInt64), err::InvalidParameter);
    // A failed read leaves the caller's value alone and reports the library's code.
    host().simhost_failAccess("Timestamp", SimAccessRegisterRead, -77, 1);
    back = 42;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, 1000018, &back, 0, TypeUInt32), -77);
    EXPECT_EQ(back, 42u);
    EXPECT_EQ(lastError(), -77);
}

TEST_F(Heron, RegisterSwitchValues) {
    // The trailing space in "yes ", "2" and the empty string do not switch register access on, so
    // the count stays at kSdkCount.
    for (const char* value : {"yes ", "2", ""}) {
        test::ScopedEnv dra("KORV_ENABLE_DRA", value);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(host().Fg_getNrOfParameter(fg), kSdkCount) << "'" << value << "'";
        // The object is freed and fg cleared on each pass, so the next open starts fresh and
        // TearDown does not free it again.
        host().Fg_FreeGrabber(fg);
        fg = nullptr;
    }
    // "On" with a capital letter, "1" and "yes" each add the four register entries.
    for (const char* value : {"On", "1", "yes"}) {
        test::ScopedEnv dra("KORV_ENABLE_DRA", value);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(host().Fg_getNrOfParameter(fg), kSdkCount + 4) << value;
        host().Fg_FreeGrabber(fg);
        fg = nullptr;
    }
}

// --- Direct design access --------------------------------------------------------------

TEST_F(Heron, DirectDesignAccessFromInspectConf) {
    test::AppletSandbox sandbox("heron");
    // Only the [heron] section counts, since the [Heron] entry opens nothing. "Yes", and "1"
    // followed by a comment, open their parameters. "y" and the unknown NoSuchParameter do not,
    // which leaves two entries.
    sandbox.write("inspect.conf",
                  "# parameters opened for direct access\n"
                  "[heron]\n"
                  "Device1_Process0_Buffer_0_SensorWidth = Yes\n"
                  "Device1_Process0_Buffer_0_PixelFormat=1   # comment\n"
                  "Device1_Process0_Buffer_0_XMirror = y\n"
                  "NoSuchParameter = yes\n"
                  "[Heron]\n"
                  "Device1_Process1_Buffer_0_SensorWidth = yes\n");
    test::ScopedEnv dir("KORV_SIM_APPLET_DIR", sandbox.dir.c_str());
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(host().Fg_getNrOfParameter(fg), kSdkCount + 2);
    // The opened entries are listed in name order, so PixelFormat comes before SensorWidth even
    // though the file lists it second.
    EXPECT_STREQ(host().Fg_getParameterName(fg, kSdkCount), "DGWA_Device1_Process0_Buffer_0_PixelFormat");
    EXPECT_STREQ(host().Fg_getParameterName(fg, kSdkCount + 1), "DGWA_Device1_Process0_Buffer_0_SensorWidth");
    // The registry gives these entries no usable id, by index or by name; InvalidParameter comes
    // back instead.
    EXPECT_EQ(host().Fg_getParameterId(fg, kSdkCount), err::InvalidParameter);
    EXPECT_EQ(host().Fg_getParameterIdByName(fg, "DGWA_Device1_Process0_Buffer_0_SensorWidth"), err::InvalidParameter);

    // The ids reach the host through the parameter information.
    const auto* root = host().Fg_getParameterInfo(fg, 1);
    const auto* node = test::findNode(root, "DGWA_Device1_Process0_Buffer_0_SensorWidth");
    ASSERT_NE(node, nullptr);
    // A node id above 2000000 sends gets and sets to direct design access, as the refusal test
    // with 2000001 shows.
    ASSERT_GT(node->id, 2000000);
    uint32_t value = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, node->id, &value, 0, TypeUInt32), 0);
    // 1024 is the width the design file declares for this parameter.
    EXPECT_EQ(value, 1024u);
    value = 2048;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, node->id, &value, 0, TypeUInt32), 0);
    // The set lands in the design value itself, read back through the host as text.
    EXPECT_EQ(host().designValue(0, "Device1_Process0_Buffer_0_SensorWidth"), "2048");
    // Its neighbour was not opened.
    EXPECT_EQ(host().Fg_getParameterWithType(fg, node->id + 2, &value, 0, TypeUInt32), err::InvalidParameter);
}

TEST_F(Heron, DirectDesignAccessToEverything) {
    test::ScopedEnv dgwa("KORV_ENABLE_DGWA", "On");
    ASSERT_NE(open(), nullptr);
    // Every design parameter but the tables (arrays are not offered).
    EXPECT_EQ(host().Fg_getNrOfParameter(fg), kSdkCount + 347 - 6);
    const std::string last = host().Fg_getParameterName(fg, host().Fg_getNrOfParameter(fg) - 1);
    // rfind with position 0 tests for a prefix, so the last entry must be a design entry appended
    // after the SDK ones.
    EXPECT_EQ(last.rfind("DGWA_", 0), 0u);
}

// --- Creation --------------------------------------------------------------------------

TEST_F(Heron, FlagsBitZeroAndHandles) {
    fg = host().Fg_InitEx("heron", 2, 1);
    ASSERT_NE(fg, nullptr);
    // The host receives flags 1 exactly as passed to Fg_InitEx.
    EXPECT_EQ(host().simhost_lastInitFlags(), 1u);
    EXPECT_EQ(host().Fg_FreeGrabber(fg), 0);
    fg = nullptr;
}

TEST_F(Heron, InitialisationFailures) {
    // The host's init call fails with -4711. No object exists, so the error is read through a null
    // handle, and one level-5 message names the init function and the design file.
    host().simhost_failInit(-4711, 1);
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), -4711);
    auto messages = test::tattler().find("error calling 'Fg_InitHandleSlaveAware' (hapName = 'heron.hap')");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, 5u);

    // With both init functions hidden, creation fails with NotAvailable instead of a host code.
    host().simhost_hideFunction("Fg_InitHandleSlaveAware", 1);
    host().simhost_hideFunction("Fg_InitHandle", 1);
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), err::NotAvailable);
    // Clearing the switches brings the functions back, and open succeeds again.
    host().simhost_clearSwitches();
    ASSERT_NE(open(), nullptr);
}

TEST_F(Heron, ExternalDesignImage) {
    test::AppletSandbox sandbox("heron");
    // Even with the value "0", the design image is read from the current directory, as the failed
    // open in "/" shows.
    test::ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "0");
    {
        // Asked for, but absent from the current directory: no design image.
        ScopedCwd cwd("/");
        // There is no heron.hap in "/", so creation fails with InitFailed.
        EXPECT_EQ(open(), nullptr);
        EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), err::InitFailed);
    }
    // Present: read instead of the built-in one.
    std::string design = readFile(sandbox.dir + "/heron.hap");
    const std::string from = "param Device1_Process0_Buffer_0_SensorWidth u32 rw 1024";
    ASSERT_NE(design.find(from), std::string::npos);
    // Only the sandbox copy changes, so a sensor width of 640 can only come from the external
    // file.
    design.replace(design.find(from), from.size(), "param Device1_Process0_Buffer_0_SensorWidth u32 rw 640");
    sandbox.write("heron.hap", design);
    ScopedCwd cwd(sandbox.dir);
    // Without the start-up defaults, which would write the sensor width again.
    fg = host().Fg_InitEx("heron", 0, 1);
    ASSERT_NE(fg, nullptr);
    EXPECT_EQ(host().designValue(0, "Device1_Process0_Buffer_0_SensorWidth"), "640");
}

TEST_F(Heron, UnresolvedNamesAreLoggedOnce) {
    test::AppletSandbox sandbox("heron");
    // Two names are removed: one output-event select parameter, and the Pin3 event line. The
    // trailing space in "Pin3 " keeps lines for other pins whose names merely start with Pin3.
    std::string design = designWithout("TriggerCam1_OutputEvent_Select_Select");
    {
        std::istringstream in(design);
        std::string line, out;
        while (std::getline(in, line))
            if (line.find("InputEvents_Pin3 ") == std::string::npos) out += line + "\n";
        sandbox.write("heron.hap", out);
    }
    test::ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "");
    ScopedCwd cwd(sandbox.dir);
    ASSERT_NE(open(), nullptr);
    // The unresolved parameter produces exactly one level-4 message, however many times it is used
    // later.
    auto missing = test::tattler().find("|cannot retrieve GW id for GW parameter: '");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].text.find("'Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select'"),
              std::string::npos);
    EXPECT_EQ(missing[0].level, 4u);
    // A design parameter the host did not resolve is never sent: the setter reports it.
    host().simhost_clearLog();
    const uint32_t select = 0;
    // Process index 1 uses the removed name and is refused with NotAvailable, while index 0 still
    // succeeds.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 300242, &select, 1, TypeUInt32), err::NotAvailable);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 300242, &select, 0, TypeUInt32), 0);
    // Host log names starting with '#' record sets sent under an id the host did not resolve; none
    // may appear here.
    for (const SimLogEntry& e : host().log()) EXPECT_NE(e.name[0], '#') << e.name;
    // A missing event is reported once per camera block.
    auto events = test::tattler().find(
        "|cannot retrieve event id for internal event: 'Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3'");
    // Two messages, one for each camera block, for the single removed event.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(host().Fg_getEventMask(fg, "FG_TRIGGER_INPUT3_RISING"), 0u);
    // The gap it leaves ends the design's event list: later events are not counted.
    EXPECT_EQ(host().Fg_getEventMask(fg, "FG_TRIGGER_INPUT2_FALLING"), 1u << 11);
    EXPECT_EQ(host().Fg_getEventMask(fg, "FG_TRIGGER_INPUT3_FALLING"), 0u);
}

// Runs only in a process that has not loaded the host library (as ctest runs each test).
TEST(HeronWithoutHost, HostLibraryMissing) {
    // The host library's file name in the form this platform uses.
    const std::string hostLibrary = korv::platform::sharedLibraryFileName("hostcore5");
    if (void* loaded = test::loadedModule(hostLibrary)) {
        // The lookup takes a reference on the module, which is released before skipping.
        test::releaseModule(loaded);
        GTEST_SKIP() << "host library already in this process";
    }
    // The sandbox is built without the host library, so the applet's attempt to open it must fail.
    test::AppletSandbox sandbox("heron", /*withHost=*/false);
    test::tattler().clear();
    test::AppletLibrary applet("heron", sandbox.dir);
    // error starts at 1 so the check below proves the entry point wrote NotAvailable into it.
    int32_t error = 1;
    EXPECT_EQ(applet.stdEntry(nullptr, &error, 0), nullptr);
    EXPECT_EQ(error, err::NotAvailable);
    auto messages = test::tattler().find("error opening dll '" + hostLibrary + "'");
    ASSERT_EQ(messages.size(), 1u);
    // The failure to open the host library is logged at level 6, above the level 5 of the init
    // failure.
    EXPECT_EQ(messages[0].level, 6u);
}

}  // namespace
