// Type codes on every route. The parameter's own form decides how its value is read and
// written, whatever code the caller names: a 32-bit value is 4 bytes under code 5 or 22
// (8 under the 64-bit codes 3 and 4), a lookup-table value takes the element record under
// every code but 4096. A code is refused with -2078, before the caller's buffer is read
// or written, only where it names storage narrower than the form reads or writes: a
// 4-byte cell for a double or 64-bit value, a number cell or a record for a text, a cell
// or element record smaller than a system-monitor record, a 4-byte cell for a register
// wider than 32 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"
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

// The value forms as a caller meets them.
enum class Form {
    Number32,    // 32-bit integer or enumeration
    Number64,    // 64-bit integer or double
    Text,
    Table,       // lookup-table values: element record of a 32-bit value, or a range
    Record32,    // system-monitor record of 32-bit values
    Record64,    // system-monitor record of doubles
    Register32,  // register of up to 32 bits
    Register64,  // register wider than 32 bits
};

// Bytes a code names for one value: a number cell, the pointer of a handed-out text, the
// element record of a 32-bit value; 0 where it names no size.
int namedBytes(int32_t code) {
    if (code == korv::TypeStringHandout) return 8;
    if (code == korv::TypeFieldElement) return static_cast<int>(sizeof(FieldParameterElement));
    return korv::valueWidth(code);
}

bool refused(Form form, int32_t code) {
    const int cell = namedBytes(code);
    switch (form) {
    case Form::Number32: case Form::Table: case Form::Register32:
        return false;
    case Form::Number64: case Form::Record32: case Form::Register64:
        return korv::valueWidth(code) == 4;
    case Form::Text:
        return korv::valueWidth(code) != 0 || code == korv::TypeFieldRange || code == korv::TypeFieldElement;
    case Form::Record64:
        return code != korv::TypeFieldRange && cell != 0 && cell < 16;
    }
    return true;
}

bool isRecord(Form form) { return form == Form::Table || form == Form::Record32 || form == Form::Record64; }

// The value type a range record names for the form's entries.
uint32_t rangeValueType(Form form) { return form == Form::Record64 ? korv::TypeDouble : korv::TypeUInt32; }

// Bytes of the value the form reads or writes under an accepted code: a number, a text
// buffer, an element record (a range record is handled apart).
size_t formWidth(Form form, int32_t code) {
    switch (form) {
    case Form::Number32: case Form::Register32:
        return code == korv::TypeInt64 || code == korv::TypeUInt64 ? 8 : 4;
    case Form::Number64: case Form::Register64:
        return 8;
    case Form::Text:
        return code == korv::TypeStringHandout ? 8 : 256;
    case Form::Table: case Form::Record32:
        return 8;
    case Form::Record64:
        return 16;
    }
    return 0;
}

// Bytes a caller hands over with a code the form refuses: what the code names.
size_t namedWidth(int32_t code) {
    switch (code) {
    case korv::TypeInt32: case korv::TypeUInt32: return 4;
    case korv::TypeInt64: case korv::TypeUInt64: case korv::TypeDouble: case korv::TypeStringHandout: return 8;
    case korv::TypeText: return 256;
    case korv::TypeFieldElement: return sizeof(FieldParameterElement);
    case korv::TypeFieldRange: return sizeof(FieldParameterRange);
    default: return 1;
    }
}

// Parameters the host answers for the applet: the host defines their codes.
const std::set<std::string> kHostOwned = {"FG_APC_STOP_TIMEOUT", "FG_NR_OF_DMAS", "FG_NR_OF_CAMS",
                                          "FG_DMA_PORT",         "FG_CAM_PORT",   "FG_TRANSFER_LEN"};

struct Parameter {
    std::string name;
    int32_t id;
    Form form;
    int32_t natural;  // the code that names the form
    bool writable;
};

// What a get left: its result, the value the form wrote, and whether the caller's buffer
// kept its bounds (and, for a refused call, its contents).
struct Reading {
    int32_t result = 0;
    std::string value;
    std::string raw;  // a number's bytes as written, 8 under codes 3 and 4
    bool guardsIntact = true;
    bool untouched = true;
};

class HostileTypeCodes : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { host().simhost_clearSwitches(); }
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

    // The applet's parameters with their forms, as its tree on port 0 tells them.
    std::vector<Parameter> parameters(bool direct) {
        std::vector<Parameter> out;
        const auto facts = test::nodeFacts(host().Fg_getParameterInfo(fg, 0));
        const int32_t count = host().Fg_getNrOfParameter(fg);
        for (int32_t index = 0; index < count; ++index) {
            const std::string name = host().Fg_getParameterName(fg, index);
            const bool dra = name.rfind("DRA_", 0) == 0;
            if (direct != dra || kHostOwned.count(name)) continue;
            auto fact = facts.find(name);
            if (fact == facts.end()) continue;
            const uint32_t type = fact->second.type;
            Parameter p{name, host().Fg_getParameterId(fg, index), Form::Number32, korv::TypeUInt32,
                        (fact->second.access & 2u) != 0};
            using namespace korv::wrapper;
            if (dra) {
                if (type == NodeTypeUInt64) p = {name, p.id, Form::Register64, korv::TypeUInt64, p.writable};
                else p.form = Form::Register32;
            } else if (type == NodeTypeUInt64 || type == NodeTypeField) {
                p.form = Form::Number64;
                p.natural = korv::TypeInt64;
            } else if (type == NodeTypeDouble) {
                p.form = Form::Number64;
                p.natural = korv::TypeDouble;
            } else if (type == NodeTypeString) {
                p.form = Form::Text;
                p.natural = korv::TypeText;
            } else if (type == NodeTypeInt32Array || type == NodeTypeDoubleArray) {
                p.form = name.rfind("FG_LUT_VALUE", 0) == 0 ? Form::Table
                         : type == NodeTypeDoubleArray     ? Form::Record64
                                                           : Form::Record32;
                // No code names the record of a double element: its callers take a range.
                p.natural = p.form == Form::Record64 ? korv::TypeFieldRange : korv::TypeFieldElement;
            } else if (type != NodeTypeInt32 && type != NodeTypeSignedInt32 && type != NodeTypeEnum) {
                continue;
            }
            out.push_back(p);
        }
        return out;
    }

    // One get with the code into a guarded buffer laid out as the caller would have it.
    Reading read(const Parameter& p, int32_t code) {
        const bool refuse = refused(p.form, code);
        const bool range = code == korv::TypeFieldRange && (isRecord(p.form) || refuse);
        const size_t width = range ? sizeof(FieldParameterRange) : refuse ? namedWidth(code) : formWidth(p.form, code);
        test::GuardedBuffer main(width), values(8);
        const size_t valueBytes = p.form == Form::Record64 ? 8 : 4;
        if (range) {
            const FieldParameterRange r{rangeValueType(p.form), 0, 1, values.data()};
            main.fill(&r, sizeof r);
        } else if (refuse ? code == korv::TypeFieldElement : isRecord(p.form)) {
            // The element's index (0) after its value.
            const uint32_t index = 0;
            std::memcpy(static_cast<unsigned char*>(main.data()) + (width >= 16 ? 8 : 4), &index, 4);
        }
        const std::vector<unsigned char> before(static_cast<unsigned char*>(main.data()),
                                                static_cast<unsigned char*>(main.data()) + width);
        Reading r;
        r.result = host().Fg_getParameterWithType(fg, p.id, main.data(), 0, code);
        r.guardsIntact = main.guardIntact() && (range ? values.guardIntact() : values.untouched());
        const auto* bytes = static_cast<const unsigned char*>(main.data());
        // The export clears 8 bytes under the 64-bit codes before anything else.
        std::vector<unsigned char> expected = before;
        if (code == korv::TypeInt64 || code == korv::TypeUInt64)
            std::fill_n(expected.begin(), std::min<size_t>(8, width), 0);
        r.untouched = r.guardsIntact && values.untouched() && std::equal(expected.begin(), expected.end(), bytes);
        if (r.result != 0 || refuse) return r;
        if (range) {
            r.value.assign(static_cast<const char*>(values.data()), valueBytes);
        } else if (isRecord(p.form)) {
            r.value.assign(reinterpret_cast<const char*>(bytes), valueBytes);
        } else if (p.form == Form::Text && code == korv::TypeStringHandout) {
            char* text = nullptr;
            std::memcpy(&text, bytes, sizeof text);
            r.value = text ? text : "(null)";
            EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, p.id, text, 0, code), 0) << p.name;
        } else if (p.form == Form::Text) {
            r.value.assign(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), width));
        } else {
            // A 32-bit value travels in 8 bytes under codes 3 and 4, extended by its sign
            // or by zeros; its own 4 bytes are the value.
            const size_t own = p.form == Form::Number32 || p.form == Form::Register32 ? 4 : 8;
            r.value.assign(reinterpret_cast<const char*>(bytes), own);
            r.raw.assign(reinterpret_cast<const char*>(bytes), formWidth(p.form, code));
            if (formWidth(p.form, code) == 8 && own == 4) {
                uint32_t high = 0;
                std::memcpy(&high, bytes + 4, 4);
                const bool negative = (bytes[3] & 0x80) != 0;
                EXPECT_TRUE(high == 0 || (negative && high == 0xffffffffu)) << p.name << " code " << code;
            }
        }
        return r;
    }

    // One set with the code from a buffer of exactly the bytes the form reads (a read past
    // it is caught by the address sanitizer), holding `value` as `read` gave it (a 32-bit
    // value under codes 3 and 4 in the 8 bytes a get under the same code gave).
    int32_t write(const Parameter& p, int32_t code, const std::string& value) {
        const bool refuse = refused(p.form, code);
        const size_t valueBytes = p.form == Form::Record64 ? 8 : 4;
        std::vector<unsigned char> run(std::max(value.size(), valueBytes), 0);
        std::memcpy(run.data(), value.data(), value.size());
        size_t width = 0;
        std::unique_ptr<unsigned char[]> bytes;
        if (code == korv::TypeFieldRange && (isRecord(p.form) || refuse)) {
            const FieldParameterRange r{rangeValueType(p.form), 0, 1, run.data()};
            width = sizeof r;
            bytes.reset(new unsigned char[width]);
            std::memcpy(bytes.get(), &r, width);
        } else if (p.form == Form::Text && !refuse) {
            width = value.size() + 1;
            bytes.reset(new unsigned char[width]());
            std::memcpy(bytes.get(), value.data(), value.size());
        } else {
            width = refuse ? namedWidth(code) : formWidth(p.form, code);
            bytes.reset(new unsigned char[width]());
            if (!refuse) std::memcpy(bytes.get(), run.data(), std::min(width, run.size()));
        }
        return host().Fg_setParameterWithType(fg, p.id, bytes.get(), 0, code);
    }

    // Every parameter with every code, both ways: a refused code leaves the buffer alone
    // and changes nothing; any other code gives what the form's own code gives.
    void sweep(const std::vector<Parameter>& list) {
        ASSERT_FALSE(list.empty());
        for (const Parameter& p : list) {
            SCOPED_TRACE(p.name);
            for (int32_t code : kCodes) {
                // Each call beside one with the form's own code, made just before it.
                const Reading natural = read(p, p.natural);
                const Reading got = read(p, code);
                const int32_t naturalSet = write(p, p.natural, natural.value);
                const bool wide = got.raw.size() == 8 && natural.value.size() == 4;
                const int32_t set = write(p, code, wide ? got.raw : natural.value);
                // A read-only parameter says so before it looks at the code; a register
                // refuses a code before the register library is asked.
                const bool readOnly = naturalSet == err::HostFunctionMissing;
                if (refused(p.form, code)) {
                    EXPECT_EQ(got.result, err::UnsupportedType) << "get, code " << code;
                    EXPECT_TRUE(got.untouched) << "get, code " << code;
                    EXPECT_EQ(set, readOnly ? naturalSet : err::UnsupportedType) << "set, code " << code;
                    continue;
                }
                EXPECT_TRUE(got.guardsIntact) << "get, code " << code;
                EXPECT_EQ(got.result, natural.result) << "get, code " << code;
                EXPECT_EQ(got.value, natural.value) << "get, code " << code;
                EXPECT_EQ(set, naturalSet) << "set, code " << code;
            }
        }
    }

    Fg_Struct* fg = nullptr;
};

TEST_P(HostileTypeCodes, EveryStandardParameterWithEveryCode) {
    open();
    sweep(parameters(false));
}

TEST_P(HostileTypeCodes, EveryRegisterWithEveryCode) {
    test::ScopedEnv dra("KORV_ENABLE_DRA", "1");
    open();
    sweep(parameters(true));
}

// Design parameters opened for direct access go to the host with the caller's code: the
// stand-in host takes the codes of the parameter's type and refuses the others.
TEST_P(HostileTypeCodes, EveryDesignParameterWithEveryCode) {
    test::ScopedEnv dgwa("KORV_ENABLE_DGWA", "1");
    open();
    const auto facts = test::nodeFacts(host().Fg_getParameterInfo(fg, 0));
    int32_t swept = 0;
    for (const auto& [name, fact] : facts) {
        if (name.rfind("DGWA_", 0) != 0) continue;
        const std::vector<int32_t> family = test::fittingTypeCodes(fact.type);
        if (family.empty()) continue;
        ++swept;
        for (int32_t code : kCodes) {
            if (std::find(family.begin(), family.end(), code) != family.end()) continue;
            test::GuardedBuffer cell(namedWidth(code));
            const int32_t got = host().Fg_getParameterWithType(fg, fact.id, cell.data(), 0, code);
            EXPECT_TRUE(cell.guardIntact()) << name << " code " << code;
            // A design parameter that cannot be read at all (a pulse the design only takes)
            // may say so first; either way nothing is read.
            if ((fact.access & 1u) != 0) {
                EXPECT_EQ(got, err::UnsupportedType) << name << " code " << code;
            } else {
                EXPECT_NE(got, 0) << name << " code " << code;
            }
            std::unique_ptr<unsigned char[]> zeros(new unsigned char[namedWidth(code)]());
            EXPECT_NE(host().Fg_setParameterWithType(fg, fact.id, zeros.get(), 0, code), 0) << name << " code " << code;
        }
    }
    EXPECT_GT(swept, 0);
}

// Record forms under every code, each in a heap buffer of exactly the bytes the caller
// hands over: the record the form takes where the code is accepted, what the code names
// where it is refused. A read or write past the buffer shows under the address sanitizer.
TEST_P(HostileTypeCodes, RecordsUnderEveryCodeInBuffersOfTheirOwnSize) {
    open();
    // Refused where the code names a cell or record narrower than the element record the
    // form reads (8 bytes for a 32-bit element, 16 for a double); lookup-table values take
    // their 8-byte record under every code but 4096.
    struct Row {
        int32_t code;
        bool table;
        bool record32;
        bool record64;
    };
    const Row rows[] = {
        {korv::TypeInt32, false, true, true},
        {korv::TypeUInt32, false, true, true},
        {korv::TypeInt64, false, false, true},
        {korv::TypeUInt64, false, false, true},
        {korv::TypeDouble, false, false, true},
        {korv::TypeText, false, false, false},
        {korv::TypeStringHandout, false, false, true},
        {korv::TypeFieldRange, false, false, false},
        {korv::TypeFieldElement, false, false, true},
        {0, false, false, false},
        {7, false, false, false},
        {4097, false, false, false},
        {-1, false, false, false},
    };
    struct Buffer {
        std::unique_ptr<unsigned char[]> record;
        std::unique_ptr<unsigned char[]> values;
        size_t size = 0;
        std::vector<unsigned char> before;
    };
    // The caller's buffer for the form under the code, its element or run at index 0.
    auto buffer = [](Form form, int32_t code, bool refuse, const void* value) {
        const size_t valueBytes = form == Form::Record64 ? 8 : 4;
        const size_t recordBytes = form == Form::Record64 ? 16 : 8;
        Buffer b;
        if (code == korv::TypeFieldRange) {
            b.values.reset(new unsigned char[valueBytes]);
            std::memcpy(b.values.get(), value, valueBytes);
            const FieldParameterRange r{rangeValueType(form), 0, 1, b.values.get()};
            b.size = sizeof r;
            b.record.reset(new unsigned char[b.size]);
            std::memcpy(b.record.get(), &r, b.size);
        } else {
            b.size = refuse ? namedWidth(code) : recordBytes;
            b.record.reset(new unsigned char[b.size]);
            std::memset(b.record.get(), 0xA5, b.size);
            if (b.size >= valueBytes) std::memcpy(b.record.get(), value, valueBytes);
            const uint32_t index = 0;
            if (b.size >= recordBytes) std::memcpy(b.record.get() + valueBytes, &index, 4);
        }
        b.before.assign(b.record.get(), b.record.get() + b.size);
        return b;
    };
    int32_t met = 0;
    for (const Parameter& p : parameters(false)) {
        if (!isRecord(p.form)) continue;
        ++met;
        SCOPED_TRACE(p.name);
        // The element at index 0 as a run of one gives it.
        unsigned char reference[8] = {};
        {
            FieldParameterRange r{rangeValueType(p.form), 0, 1, reference};
            ASSERT_EQ(host().Fg_getParameterWithType(fg, p.id, &r, 0, korv::TypeFieldRange), 0);
        }
        Buffer natural = buffer(p.form, p.natural, false, reference);
        const int32_t naturalSet = host().Fg_setParameterWithType(fg, p.id, natural.record.get(), 0, p.natural);
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "code " << row.code);
            const bool refuse = p.form == Form::Table ? row.table : p.form == Form::Record32 ? row.record32 : row.record64;
            EXPECT_EQ(refuse, refused(p.form, row.code));
            Buffer got = buffer(p.form, row.code, refuse, reference);
            const int32_t result = host().Fg_getParameterWithType(fg, p.id, got.record.get(), 0, row.code);
            if (refuse) {
                EXPECT_EQ(result, err::UnsupportedType);
                // Untouched but for the 8 bytes the 64-bit codes clear first.
                std::vector<unsigned char> expected = got.before;
                if (row.code == korv::TypeInt64 || row.code == korv::TypeUInt64) std::fill_n(expected.begin(), 8, 0);
                EXPECT_TRUE(std::equal(expected.begin(), expected.end(), got.record.get()));
            } else {
                EXPECT_EQ(result, 0);
                const unsigned char* value = row.code == korv::TypeFieldRange ? got.values.get() : got.record.get();
                EXPECT_EQ(std::memcmp(value, reference, p.form == Form::Record64 ? 8 : 4), 0);
            }
            Buffer put = buffer(p.form, row.code, refuse, reference);
            const int32_t set = host().Fg_setParameterWithType(fg, p.id, put.record.get(), 0, row.code);
            EXPECT_EQ(set, naturalSet == err::HostFunctionMissing ? naturalSet
                           : refuse                             ? err::UnsupportedType
                                                                : naturalSet);
            EXPECT_TRUE(std::equal(put.before.begin(), put.before.end(), put.record.get()));
        }
    }
    EXPECT_GE(met, 3);
}

// The values a caller relies on, per form.
TEST_P(HostileTypeCodes, ValuesKeepTheirFormUnderEveryCode) {
    open();
    const int32_t timeout = id("FG_TIMEOUT");
    ASSERT_GT(timeout, 0);
    // A 32-bit value is read from its 4 bytes under codes that name no 64-bit integer.
    struct SetCase {
        int32_t code;
        uint64_t value;
        size_t bytes;
        int32_t result;
    };
    const SetCase sets[] = {
        {korv::TypeDouble, 1234, 4, 0},
        {korv::TypeStringHandout, 4321, 4, 0},
        {0, 99, 4, 0},
        {korv::TypeText, 98, 4, 0},
        {korv::TypeFieldElement, 97, 4, 0},
        {korv::TypeUInt64, 777, 8, 0},
        {korv::TypeInt64, 778, 8, 0},
        // Under 3 and 4 a value that needs more than 32 bits is refused, not cut.
        {korv::TypeInt64, (uint64_t{1} << 32) + 5, 8, err::OutOfRange},
        {korv::TypeUInt64, ~uint64_t{0}, 8, err::OutOfRange},
    };
    uint32_t expected = 0;
    for (const SetCase& c : sets) {
        SCOPED_TRACE(testing::Message() << "set, code " << c.code << " value " << c.value);
        std::unique_ptr<unsigned char[]> cell(new unsigned char[c.bytes]);
        std::memcpy(cell.get(), &c.value, c.bytes);
        EXPECT_EQ(host().Fg_setParameterWithType(fg, timeout, cell.get(), 0, c.code), c.result);
        if (c.result == 0) expected = static_cast<uint32_t>(c.value);
        uint32_t back = 0;
        ASSERT_EQ(host().Fg_getParameterWithType(fg, timeout, &back, 0, korv::TypeUInt32), 0);
        EXPECT_EQ(back, expected);
    }
    // And written as its 4 bytes, or extended to 8 under codes 3 and 4.
    for (int32_t code : {int32_t{korv::TypeDouble}, int32_t{korv::TypeStringHandout}, int32_t{korv::TypeText}, 0,
                         int32_t{korv::TypeInt64}}) {
        SCOPED_TRACE(testing::Message() << "get, code " << code);
        const size_t bytes = code == korv::TypeInt64 ? 8 : 4;
        test::GuardedBuffer cell(bytes);
        ASSERT_EQ(host().Fg_getParameterWithType(fg, timeout, cell.data(), 0, code), 0);
        EXPECT_TRUE(cell.guardIntact());
        uint64_t back = 0;
        std::memcpy(&back, cell.data(), bytes);
        EXPECT_EQ(back, expected);
    }
    // A lookup-table value takes the element record under every code but 4096; callers
    // name the element's value type (2) or nothing (0).
    const test::AppletFacts& facts = test::appletFacts(GetParam());
    if (!facts.lookupTable) return;
    const uint32_t outMax = static_cast<uint32_t>((uint64_t{1} << facts.lookupTable->outBits) - 1);
    for (const test::LutChannelFact& channel : facts.lookupTable->channels) {
        const int32_t pid = id(channel.parameter);
        ASSERT_GT(pid, 0) << channel.parameter;
        uint32_t index = 3;
        const int32_t codes[] = {0, korv::TypeUInt32, korv::TypeInt32, korv::TypeDouble, korv::TypeStringHandout,
                                 korv::TypeText, korv::TypeFieldElement};
        for (int32_t code : codes) {
            SCOPED_TRACE(testing::Message() << channel.parameter << " code " << code);
            const uint32_t value = (index * 37u) & outMax;
            std::unique_ptr<FieldParameterElement> element(new FieldParameterElement{value, index});
            host().simhost_clearLog();
            ASSERT_EQ(host().Fg_setParameterWithType(fg, pid, element.get(), 0, code), 0);
            const auto writes = host().log(SimAccessSet);
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(writes[0].type, korv::TypeFieldElement);
            EXPECT_EQ(std::string(writes[0].value), "[" + std::to_string(index) + "]=" + std::to_string(value));
            EXPECT_EQ(host().designValue(0, test::processPrefix(0) + channel.design, index), std::to_string(value));
            FieldParameterElement back{0xdeadbeef, index};
            ASSERT_EQ(host().Fg_getParameterWithType(fg, pid, &back, 0, code), 0);
            EXPECT_EQ(back.value, value);
            EXPECT_EQ(back.index, index);
            ++index;
        }
    }
}

// The cases that overran a caller's buffer, each with the buffer the caller had.
TEST_P(HostileTypeCodes, CodesThatOverranTheBuffer) {
    test::ScopedEnv dra("KORV_ENABLE_DRA", "1");
    open();
    struct Case {
        const char* name;
        bool set;
        int32_t code;
        size_t bytes;
    };
    const Case cases[] = {
        {"FG_HAP_FILE", false, korv::TypeInt32, 4},
        {"FG_APPLET_BUILD_TIME", false, korv::TypeInt32, 4},
        {"FG_DEBUGSOURCENAME", false, korv::TypeUInt32, 4},
        {"FG_APPLET_ID", false, korv::TypeDouble, 8},
        {"FG_LUT_CUSTOM_FILE", false, korv::TypeFieldElement, 8},
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", false, korv::TypeUInt32, 4},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", false, korv::TypeDouble, 8},
        {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", false, korv::TypeFieldElement, 8},
        {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", false, korv::TypeFieldElement, 8},
        {"FG_SYSTEMMONITOR_CHANNEL_STATE", false, korv::TypeInt32, 4},
        {"FG_SYSTEMMONITOR_FPGA_DNA", false, korv::TypeUInt32, 4},
        {"FG_SCALINGFACTOR_RED", true, korv::TypeUInt32, 4},
        {"FG_DEBUGWRITEPIXEL", true, korv::TypeInt32, 4},
        {"DRA_Timestamp", false, korv::TypeUInt32, 4},
        {"DRA_Timestamp", true, korv::TypeInt32, 4},
        {"DRA_FrameCounter", false, korv::TypeUInt32, 4},
    };
    int32_t met = 0;
    for (const Case& c : cases) {
        const int32_t pid = id(c.name);
        if (pid <= 0) continue;  // not a parameter of this applet
        ++met;
        test::GuardedBuffer cell(c.bytes);
        const int32_t result = c.set ? host().Fg_setParameterWithType(fg, pid, cell.data(), 0, c.code)
                                     : host().Fg_getParameterWithType(fg, pid, cell.data(), 0, c.code);
        EXPECT_EQ(result, err::UnsupportedType) << c.name << " code " << c.code;
        EXPECT_EQ(host().Fg_getLastErrorNumber(fg), err::UnsupportedType) << c.name;
        EXPECT_TRUE(cell.untouched()) << c.name << " code " << c.code;
    }
    EXPECT_GE(met, 8);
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

// A get under the 64-bit codes clears the caller's 8 bytes first, and a failed one
// leaves them 0: refused, failed in the design, or with no parameter at all.
TEST_P(HostileTypeCodes, AFailedWideGetLeavesZeros) {
    open();
    struct Case {
        const char* what;
        int32_t id;
        uint32_t dma;
        int32_t code;
    };
    const Case cases[] = {
        {"a text under a number code", id("FG_HAP_FILE"), 0, korv::TypeInt64},
        {"a port without a process", id("FG_TIMEOUT"), 9, korv::TypeUInt64},
        {"an unknown id", 12345, 0, korv::TypeInt64},
    };
    for (const Case& c : cases) {
        uint64_t cell = 0xa5a5a5a5a5a5a5a5ull;
        EXPECT_NE(host().Fg_getParameterWithType(fg, c.id, &cell, c.dma, c.code), 0) << c.what;
        EXPECT_EQ(cell, 0u) << c.what;
    }
    // A design read the host refuses.
    const int32_t overflow = id("FG_OVERFLOW");
    ASSERT_GT(overflow, 0);
    host().simhost_failAccess((test::processPrefix(0) + "Overflow_OverflowOccurred").c_str(), SimAccessGet, -4711, -1);
    uint64_t cell = 0xa5a5a5a5a5a5a5a5ull;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, overflow, &cell, 0, korv::TypeUInt64), -4711);
    EXPECT_EQ(cell, 0u);
}

INSTANTIATE_TEST_SUITE_P(Applets, HostileTypeCodes, ::testing::ValuesIn(test::hostileApplets()),
                         test::appletParamName);

}  // namespace
