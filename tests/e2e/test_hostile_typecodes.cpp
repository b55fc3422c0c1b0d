// Type codes that do not fit a parameter, on every route (SDK parameters, direct
// register access, direct design access): refused with -2078 before the caller's
// buffer is read or written, whatever the parameter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "ErrorCodes.h"
#include "FieldParameter.h"
#include "HostApi.h"
#include "ValueTypes.h"
#include "hostile_support.h"

namespace err = korv::err;
namespace test = korv::test;
using korv::wrapper::FieldParameterElement;
using korv::wrapper::FieldParameterRange;
using test::host;

namespace {

// Every code a caller might pass: the known ones and a few that name nothing.
const int32_t kCodes[] = {korv::TypeInt32,  korv::TypeUInt32,        korv::TypeInt64,      korv::TypeUInt64,
                          korv::TypeDouble, korv::TypeText,          korv::TypeStringHandout,
                          korv::TypeFieldRange, korv::TypeFieldElement, 0, 7, 4097, -1};

// Bytes a caller hands over with a code: a number's width, a text buffer, a pointer
// for a handed-out text, the largest element record, a range record; 0 for a code that
// names nothing.
size_t bufferWidth(int32_t code) {
    switch (code) {
    case korv::TypeInt32: case korv::TypeUInt32: return 4;
    case korv::TypeInt64: case korv::TypeUInt64: case korv::TypeDouble: case korv::TypeStringHandout: return 8;
    case korv::TypeText: return 256;
    case korv::TypeFieldElement: return 16;
    case korv::TypeFieldRange: return sizeof(FieldParameterRange);
    default: return 0;
    }
}

// Parameters the host answers for the applet: the host defines their codes.
const std::set<std::string> kHostOwned = {"FG_APC_STOP_TIMEOUT", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                                          "FG_DMA_PORT",         "FG_CAM_PORT",   "FG_TRANSFER_LEN"};

class HostileTypeCodes : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        host().simhost_clearSwitches();
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        host().simhost_clearSwitches();
    }
    void open() {
        // Defaults skipped: the sweep sets every parameter, the state does not matter.
        fg = host().Fg_InitEx(GetParam().c_str(), 0, 1);
        ASSERT_NE(fg, nullptr);
    }
    int32_t id(const char* name) { return host().Fg_getParameterIdByName(fg, name); }

    // One get with the code into a guarded buffer; checks what every get must keep.
    int32_t guardedGet(const std::string& name, int32_t pid, int32_t code) {
        GuardedBufferWithRecord buffer(code);
        const int32_t result = host().Fg_getParameterWithType(fg, pid, buffer.main.data(), 0, code);
        EXPECT_TRUE(buffer.main.guardIntact()) << name << " code " << code << " wrote past " << buffer.main.width();
        EXPECT_TRUE(buffer.values.guardIntact()) << name << " code " << code << " wrote past the range's values";
        if (result == err::UnsupportedType) {
            EXPECT_TRUE(buffer.untouched()) << name << " code " << code << " refused after writing";
        }
        if (result == 0 && code == korv::TypeStringHandout) {
            void* text = nullptr;
            std::memcpy(&text, buffer.main.data(), sizeof text);
            EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, pid, text, 0, code), 0) << name;
        }
        return result;
    }

    // One set from a buffer of exactly the code's width (a read past it is caught by the
    // address sanitizer): zeros, an empty text, an element at index 0, a range of none.
    int32_t exactSet(int32_t pid, int32_t code) {
        const size_t width = std::max<size_t>(bufferWidth(code), 1);
        std::unique_ptr<unsigned char[]> bytes(new unsigned char[width]());
        if (code == korv::TypeText || code == korv::TypeStringHandout) {
            bytes.reset(new unsigned char[1]());
        } else if (code == korv::TypeFieldRange) {
            const FieldParameterRange range{korv::TypeUInt32, 0, 0, nullptr};
            std::memcpy(bytes.get(), &range, sizeof range);
        }
        return host().Fg_setParameterWithType(fg, pid, bytes.get(), 0, code);
    }

    // Every parameter of the applet with every code, both ways. A code outside the
    // family of the parameter's node is refused; the family's own codes may succeed.
    void sweep() {
        const auto facts = test::nodeFacts(host().Fg_getParameterInfo(fg, 0));
        const int32_t count = host().Fg_getNrOfParameter(fg);
        ASSERT_GT(count, 0);
        for (int32_t index = 0; index < count; ++index) {
            const std::string name = host().Fg_getParameterName(fg, index);
            auto fact = facts.find(name);
            // Direct design parameters have no id by index: the tree carries it.
            int32_t pid = host().Fg_getParameterId(fg, index);
            if (pid <= 0 && fact != facts.end()) pid = fact->second.id;
            std::vector<int32_t> family =
                fact == facts.end() ? std::vector<int32_t>{} : test::fittingTypeCodes(fact->second.type);
            // A register wider than 32 bits fits 8-byte codes only.
            if (name.rfind("DRA_", 0) == 0 && fact != facts.end() && fact->second.type == korv::wrapper::NodeTypeUInt64)
                family = {korv::TypeInt64, korv::TypeUInt64};
            const bool hostOwned = kHostOwned.count(name) != 0;
            if (hostOwned) family = {korv::TypeInt32, korv::TypeUInt32, korv::TypeInt64, korv::TypeUInt64,
                                     korv::TypeDouble, korv::TypeStringHandout};
            if (family.empty()) continue;
            for (int32_t code : kCodes) {
                const bool fits = std::find(family.begin(), family.end(), code) != family.end();
                const int32_t got = guardedGet(name, pid, code);
                const int32_t set = exactSet(pid, code);
                if (fits) continue;
                // A design parameter that cannot be read at all (a pulse the design only
                // takes) may say so first; either way nothing is written.
                const bool writeOnlyDesign =
                    name.rfind("DGWA_", 0) == 0 && fact != facts.end() && (fact->second.access & 1u) == 0;
                if (writeOnlyDesign) {
                    EXPECT_NE(got, 0) << "get " << name << " code " << code;
                } else {
                    EXPECT_EQ(got, err::UnsupportedType) << "get " << name << " code " << code;
                }
                // A read-only parameter or register may say so first (the host too, for a
                // design parameter); either way nothing is read.
                EXPECT_NE(set, 0) << "set " << name << " code " << code;
                if (name.rfind("FG_", 0) == 0 && set != err::HostFunctionMissing) {
                    EXPECT_EQ(set, err::UnsupportedType) << "set " << name << " code " << code;
                }
            }
        }
    }

    // A guarded main buffer and, for a range record, a guarded array of one 64-bit value.
    struct GuardedBufferWithRecord {
        explicit GuardedBufferWithRecord(int32_t code) : main(bufferWidth(code)), values(8) {
            if (code == korv::TypeFieldElement) {
                const FieldParameterElement element{0, 0};
                main.fill(&element, sizeof element);
            } else if (code == korv::TypeFieldRange) {
                const FieldParameterRange range{korv::TypeUInt32, 0, 1, values.data()};
                main.fill(&range, sizeof range);
            }
            snapshot.assign(static_cast<unsigned char*>(main.data()),
                            static_cast<unsigned char*>(main.data()) + main.width());
        }
        // The main buffer as it was handed over, guard included.
        bool untouched() const {
            return main.guardIntact() &&
                   std::equal(snapshot.begin(), snapshot.end(), static_cast<const unsigned char*>(main.data())) &&
                   values.untouched();
        }
        test::GuardedBuffer main;
        test::GuardedBuffer values;
        std::vector<unsigned char> snapshot;
    };

    Fg_Struct* fg = nullptr;
};

TEST_P(HostileTypeCodes, EveryStandardParameterWithEveryCode) {
    open();
    sweep();
}

TEST_P(HostileTypeCodes, EveryRegisterAndDesignParameterWithEveryCode) {
    test::ScopedEnv dra("KORV_ENABLE_DRA", "1");
    test::ScopedEnv dgwa("KORV_ENABLE_DGWA", "1");
    open();
    sweep();
}

// The cases that overran a caller's buffer, each with the buffer the caller had.
TEST_P(HostileTypeCodes, CodesThatOverranTheBuffer) {
    test::ScopedEnv dra("KORV_ENABLE_DRA", "1");
    open();
    struct Case {
        const char* name;
        bool set;
        int32_t code;
    };
    const Case cases[] = {
        {"FG_HAP_FILE", false, korv::TypeInt32},
        {"FG_APPLET_BUILD_TIME", false, korv::TypeInt32},
        {"FG_DEBUGSOURCENAME", false, korv::TypeUInt32},
        {"FG_APPLET_ID", false, korv::TypeDouble},
        {"FG_LUT_VALUE_RED", true, korv::TypeUInt32},
        {"FG_LUT_VALUE_GREEN", false, korv::TypeInt32},
        {"FG_LUT_VALUE_BLUE", true, korv::TypeDouble},
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", false, korv::TypeUInt32},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", false, korv::TypeInt64},
        {"FG_SYSTEMMONITOR_CHANNEL_STATE", false, korv::TypeInt32},
        {"DRA_Timestamp", false, korv::TypeUInt32},
        {"DRA_Timestamp", true, korv::TypeInt32},
        {"DRA_FrameCounter", false, korv::TypeUInt32},
        {"DRA_BoardControl", true, korv::TypeDouble},
        {"DRA_BoardControl", false, korv::TypeText},
    };
    for (const Case& c : cases) {
        const int32_t pid = id(c.name);
        if (pid <= 0) continue;  // not a parameter of this applet
        test::GuardedBuffer cell(4);
        const int32_t result = c.set ? host().Fg_setParameterWithType(fg, pid, cell.data(), 0, c.code)
                                     : host().Fg_getParameterWithType(fg, pid, cell.data(), 0, c.code);
        EXPECT_EQ(result, err::UnsupportedType) << c.name << " code " << c.code;
        EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::UnsupportedType) << c.name;
        EXPECT_TRUE(cell.untouched()) << c.name << " code " << c.code;
    }
    // The description query reads a name from the buffer and writes a text into it.
    test::GuardedBuffer cell(4);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, 24114, cell.data(), 0, korv::TypeInt32), err::UnsupportedType);
    EXPECT_TRUE(cell.untouched());
    // A register of 32 bits or less also travels in 8 bytes; a value it cannot hold is refused.
    if (const int32_t control = id("DRA_BoardControl"); control > 0) {
        uint64_t value = 7;
        EXPECT_EQ(host().Fg_setParameterWithType(fg, control, &value, 0, korv::TypeUInt64), 0);
        value = 0;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, control, &value, 0, korv::TypeUInt64), 0);
        EXPECT_EQ(value, 7u);
        value = uint64_t{1} << 32;
        EXPECT_EQ(host().Fg_setParameterWithType(fg, control, &value, 0, korv::TypeUInt64), err::OutOfRange);
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, HostileTypeCodes, ::testing::ValuesIn(test::hostileApplets()),
                         test::appletParamName);

}  // namespace
