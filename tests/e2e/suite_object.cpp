// The applet object of every applet: creation, registry, routing, events and direct
// access, end to end through the stand-in host.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"
#include "TattlerApi.h"
#include "TestPlatform.h"

namespace korv::test {
namespace {

// The applet's engine answers these two itself, whatever the applet.
constexpr int32_t kNrOfProcesses = 3070;
constexpr int32_t kParamDescription = 24114;
// Host-owned: the number of DMA channels and the DMA index.
constexpr int32_t kNrOfDmas = 3050;
constexpr int32_t kDmaPort = 3080;

class AppletObject : public AppletTest {
protected:
    void SetUp() override {
        AppletTest::SetUp();
        tattler().clear();
    }
    // The design without the lines that contain `drop`.
    std::string designWithout(const std::string& drop) const {
        std::istringstream in(designFile().text);
        std::string line, out;
        while (std::getline(in, line))
            if (line.find(drop) == std::string::npos) out += line + "\n";
        return out;
    }
    // Design parameters of process 0 of one type and access, in file order.
    std::vector<const DesignParameter*> processZero(const char* type, const char* access) const {
        std::vector<const DesignParameter*> out;
        for (const DesignParameter& p : designFile().parameters)
            if (p.name.rfind(processPrefix(0), 0) == 0 && p.type == type && p.access == access) out.push_back(&p);
        return out;
    }
    // The first register that passes `keep`.
    template <typename Keep>
    const DesignRegister* registerWhere(Keep keep) const {
        for (const DesignRegister& r : designFile().registers)
            if (keep(r)) return &r;
        return nullptr;
    }
    int32_t registers() const { return static_cast<int32_t>(designFile().registers.size()); }
};

// --- Registry --------------------------------------------------------------------------

TEST_P(AppletObject, RegistryEnumeratesTheSdkParameters) {
    ASSERT_NE(open(), nullptr);
    const RegistryFacts& r = facts().registry;
    EXPECT_EQ(host().Fg_getNrOfParameter(fg), r.count);
    EXPECT_STREQ(host().Fg_getParameterName(fg, 0), r.first);
    EXPECT_STREQ(host().Fg_getParameterName(fg, r.count - 1), r.last);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(host().Fg_getParameterName(fg, r.count), nullptr);
    EXPECT_EQ(lastError(), err::InvalidParameter);
    EXPECT_EQ(host().Fg_getParameterName(fg, -1), nullptr);
    EXPECT_EQ(host().Fg_getParameterId(fg, r.widthIndex), 100);
    EXPECT_EQ(host().Fg_getParameterIdByName(fg, "FG_WIDTH"), 100);
    EXPECT_EQ(lastError(), 0);
    for (const char* name : {"fg_width", "FG_PARAM_DESCR", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(host().Fg_getParameterIdByName(fg, name), err::InvalidParameter) << (name ? name : "null");
        EXPECT_EQ(lastError(), err::InvalidParameter);
    }
    // Every listed name answers its own id.
    for (int32_t i = 0; i < r.count; ++i)
        EXPECT_EQ(host().Fg_getParameterIdByName(fg, host().Fg_getParameterName(fg, i)), host().Fg_getParameterId(fg, i));
}

TEST_P(AppletObject, ParameterDescriptions) {
    ASSERT_NE(open(), nullptr);
    for (const DescriptionFact& d : facts().descriptions) {
        // A buffer just large enough: the sanitizers see a text written past it.
        const size_t length = d.text ? std::strlen(d.text) : d.length;
        std::vector<char> buffer(std::max(length + 1, std::strlen(d.name) + 1));
        std::strcpy(buffer.data(), d.name);
        ASSERT_EQ(host().Fg_getParameterWithType(fg, kParamDescription, buffer.data(), lastPort(), TypeText), 0)
            << d.name;
        if (d.text) {
            EXPECT_STREQ(buffer.data(), d.text);
        }
        EXPECT_EQ(std::strlen(buffer.data()), length) << d.name;
    }
    char buffer[64];
    for (const char* unknown : {"FG_PARAM_DESCR", "fg_timeout", ""}) {
        std::strcpy(buffer, unknown);
        ASSERT_EQ(host().Fg_getParameterWithType(fg, kParamDescription, buffer, 0, TypeText), 0);
        EXPECT_STREQ(buffer, "-") << unknown;
    }
    // Handed out: the cell first holds the name, then the address of the text.
    char cell[64] = "FG_APPLET_ID";
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kParamDescription, cell, 0, TypeStringHandout), 0);
    char* text = nullptr;
    std::memcpy(&text, cell, sizeof text);
    EXPECT_STREQ(text, "Returns the applet id.");
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kParamDescription, text, 0, TypeStringHandout), 0);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kParamDescription, text, 0, TypeStringHandout),
              err::InvalidParameter);
    // One never returned goes with the object.
    std::strcpy(cell, "FG_WIDTH");
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kParamDescription, cell, lastPort(), TypeStringHandout), 0);
}

TEST_P(AppletObject, HostAnsweredAndProcessCount) {
    ASSERT_NE(open(), nullptr);
    uint32_t value = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kNrOfProcesses, &value, 7, TypeUInt32), 0);
    EXPECT_EQ(value, static_cast<uint32_t>(facts().processes));
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kDmaPort, &value, lastPort(), TypeUInt32), 0);
    EXPECT_EQ(value, lastPort());
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kNrOfDmas, &value, 0, TypeUInt32), 0);
    EXPECT_EQ(value, static_cast<uint32_t>(facts().hostDmas));
    char* text = nullptr;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kNrOfDmas, &text, 0, TypeStringHandout), 0);
    EXPECT_EQ(std::string(text), std::to_string(facts().hostDmas));
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kNrOfDmas, text, 0, TypeStringHandout), 0);
}

// Texts of the host-owned ids go back to the host's free with the same id, DMA index and
// type code, and the last error stays as it was; a DMA index without a process frees
// nothing. Other ids free only texts the applet handed out.
TEST_P(AppletObject, HostOwnedTextsGoBackToTheHost) {
    ASSERT_NE(open(), nullptr);
    const uint32_t port = lastPort();
    // A last error that no free makes: a design write the host refuses.
    const DesignParameter& parameter = *processZero("u32", "rw").at(0);
    auto setLastErrorTo = [&](int32_t code) {
        host().simhost_failAccess(parameter.name.c_str(), SimAccessSet, code, 1);
        const uint32_t value = 1;
        ASSERT_EQ(host().Fg_setParameterWithType(fg, 2000000 + parameter.id, &value, 0, TypeUInt32), code);
        host().simhost_clearLog();
    };
    auto hostText = [&] {
        char* text = nullptr;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, kNrOfDmas, &text, port, TypeStringHandout), 0);
        host().simhost_clearLog();
        return text;
    };
    for (int32_t owned : {601, 3050, 3060, 3070, 3080, 3090, 5210}) {
        SCOPED_TRACE(owned);
        char* text = hostText();
        setLastErrorTo(-4711);
        EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, owned, text, port, TypeStringHandout), 0);
        EXPECT_EQ(lastError(), -4711);
        auto frees = host().log(SimAccessFreeText);
        ASSERT_EQ(frees.size(), 1u);
        EXPECT_EQ(std::string(frees[0].name), std::to_string(owned));
        EXPECT_EQ(frees[0].dma, port);
        EXPECT_EQ(frees[0].type, TypeStringHandout);
        // Given back twice: the host's answer, the last error still the caller's.
        host().simhost_clearLog();
        const int32_t again = host().Fg_freeParameterStringWithType(fg, owned, text, port, TypeStringHandout);
        EXPECT_NE(again, 0);
        frees = host().log(SimAccessFreeText);
        ASSERT_EQ(frees.size(), 1u);
        EXPECT_EQ(frees[0].result, again);
        EXPECT_EQ(lastError(), -4711);
        // No process behind the DMA index: nothing reaches the host.
        host().simhost_clearLog();
        EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, owned, text, 7, TypeStringHandout), err::InvalidParameter);
        EXPECT_EQ(lastError(), err::InvalidParameter);
        EXPECT_TRUE(host().log(SimAccessFreeText).empty());
    }
    // The applet's own texts stay with it: a host text under another id is not the applet's.
    char* text = hostText();
    setLastErrorTo(-4711);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kParamDescription, text, port, TypeStringHandout),
              err::InvalidParameter);
    EXPECT_EQ(lastError(), err::InvalidParameter);
    EXPECT_TRUE(host().log(SimAccessFreeText).empty());
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, kNrOfDmas, text, port, TypeStringHandout), 0);
    // Without the host's free: -12, the last error still the caller's.
    host().simhost_hideFunction("Fg_freeParameterStringWithType", 1);
    close();
    ASSERT_NE(open(), nullptr);
    text = hostText();
    setLastErrorTo(-4712);
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, 3070, text, port, TypeStringHandout),
              err::HostFunctionMissing);
    EXPECT_EQ(lastError(), -4712);
}

// --- Routing ---------------------------------------------------------------------------

TEST_P(AppletObject, RefusedSdkRequestsAreLogged) {
    ASSERT_NE(open(), nullptr);
    const int32_t readOnly = id(facts().registry.readOnly);
    const uint32_t port = lastPort();
    uint32_t value = 0;
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 123, &value, 0, TypeUInt32), err::InvalidParameter);
    EXPECT_EQ(lastError(), err::InvalidParameter);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, readOnly, &value, port, TypeUInt32), err::HostFunctionMissing);
    EXPECT_EQ(lastError(), err::HostFunctionMissing);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, 124, &value, port, TypeUInt32), err::InvalidParameter);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 100, &value, 7, TypeUInt32), err::InvalidParameter);
    // With register access off, ids up to 2000000 are SDK ids.
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 1000000, &value, 0, TypeUInt32), err::InvalidParameter);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 1000016, &value, 0, TypeUInt32), err::InvalidParameter);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 100, nullptr, 0, TypeUInt32), err::InvalidParameter);

    auto level4 = [&](const std::string& text) {
        auto found = tattler().find(text);
        return found.size() == 1 && found[0].level == 4 && found[0].logger == facts().logger;
    };
    const std::string process = std::to_string(port);
    EXPECT_TRUE(level4("|trying to set unknown SDK parameter '123' on process 0!"));
    EXPECT_TRUE(level4("|trying to set read-only SDK parameter '" + std::string(facts().registry.readOnly) +
                       "' on process " + process + "!"));
    EXPECT_TRUE(level4("|trying to get unknown SDK parameter '124' on process " + process + "!"));
    EXPECT_TRUE(level4("|trying to set unknown SDK parameter '1000016' on process 0!"));
}

// Ids past the SDK parameters: above 2000000 the host's design parameter (id - 2000000),
// whether a DGWA_ name opened it or not; from 1000001 to 2000000, while the register switch
// is on, the register (id - 1000000). The host's or the register library's code is the
// result, whether or not they know the id; everything else is an SDK id.
TEST_P(AppletObject, DirectIdsReachTheHostAndTheRegisterLibrary) {
    const auto writable = processZero("u32", "rw");
    const auto readOnlyParameters = processZero("u32", "ro");
    ASSERT_GE(writable.size(), 2u);
    ASSERT_FALSE(readOnlyParameters.empty());
    const DesignParameter& opened = *writable[0];
    const DesignParameter& notOpened = *writable[1];
    const DesignParameter& readOnlyParameter = *readOnlyParameters[0];
    const DesignRegister* narrow = registerWhere([](const DesignRegister& r) { return r.width <= 32 && r.writable; });
    const DesignRegister* readOnlyRegister = registerWhere([](const DesignRegister& r) { return !r.writable; });
    const DesignRegister* wide = registerWhere([](const DesignRegister& r) { return r.width > 32 && r.writable; });
    ASSERT_TRUE(narrow && readOnlyRegister && wide);
    int32_t noParameter = 0;
    for (const DesignParameter& p : designFile().parameters) noParameter = std::max(noParameter, p.id + 100);
    uint32_t noRegister = 0;
    for (const DesignRegister& r : designFile().registers) noRegister = std::max(noRegister, r.id + 80);
    const DesignParameter& first = designFile().parameters.at(0);
    ASSERT_EQ(first.id, 1);

    // Refused: a code that names a cell narrower than the register, before the library is asked.
    enum class Route { Sdk, Host, Register, Refused };
    enum class Outcome { Succeeds, Fails, Either };
    struct Case {
        const char* what;
        int32_t id;
        bool set;
        Route off;  // register switch off
        Route on;   // register switch on
        std::string logged;  // the name the host logs for the access
        Outcome outcome;
        int32_t type = TypeUInt32;
    };
    const int32_t design = 2000000;
    const int32_t reg = 1000000;
    const Case cases[] = {
        {"opened design parameter, set", design + opened.id, true, Route::Host, Route::Host, opened.name,
         Outcome::Succeeds},
        {"design parameter without a DGWA_ name, set", design + notOpened.id, true, Route::Host, Route::Host,
         notOpened.name, Outcome::Succeeds},
        {"design parameter without a DGWA_ name, get", design + notOpened.id, false, Route::Host, Route::Host,
         notOpened.name, Outcome::Succeeds},
        {"read-only design parameter, set", design + readOnlyParameter.id, true, Route::Host, Route::Host,
         readOnlyParameter.name, Outcome::Fails},
        {"2000001 is design parameter 1", design + 1, false, Route::Host, Route::Host, first.name, Outcome::Either},
        {"id of no design parameter, get", design + noParameter, false, Route::Host, Route::Host,
         "#" + std::to_string(noParameter), Outcome::Fails},
        {"writable register, set", reg + static_cast<int32_t>(narrow->id), true, Route::Sdk, Route::Register,
         narrow->name, Outcome::Succeeds},
        {"writable register, get", reg + static_cast<int32_t>(narrow->id), false, Route::Sdk, Route::Register,
         narrow->name, Outcome::Succeeds},
        {"read-only register, set", reg + static_cast<int32_t>(readOnlyRegister->id), true, Route::Sdk,
         Route::Register, readOnlyRegister->name, Outcome::Fails, TypeUInt64},
        {"register wider than the code's cell, set", reg + static_cast<int32_t>(wide->id), true, Route::Sdk,
         Route::Refused, wide->name, Outcome::Fails},
        {"register wider than the code's cell, get", reg + static_cast<int32_t>(wide->id), false, Route::Sdk,
         Route::Refused, wide->name, Outcome::Fails},
        {"register of no design, set", reg + static_cast<int32_t>(noRegister), true, Route::Sdk, Route::Register,
         std::to_string(noRegister), Outcome::Fails},
        {"register of no design, get", reg + static_cast<int32_t>(noRegister), false, Route::Sdk, Route::Register,
         std::to_string(noRegister), Outcome::Fails},
        {"2000000 is register 1000000", design, false, Route::Sdk, Route::Register, "1000000", Outcome::Fails},
        {"1000000 is an SDK id", reg, false, Route::Sdk, Route::Sdk, "", Outcome::Fails},
    };

    const std::string applet = this->applet();
    AppletSandbox sandbox(applet);
    sandbox.write("inspect.conf", "[" + applet + "]\n" + opened.name + " = yes\n");
    ScopedEnv dir("KORV_SIM_APPLET_DIR", sandbox.dir.c_str());
    for (const char* registerSwitch : {"0", "1"}) {
        const bool on = std::string(registerSwitch) == "1";
        ScopedEnv dra("KORV_ENABLE_DRA", registerSwitch);
        ASSERT_NE(open(), nullptr);
        ASSERT_EQ(host().Fg_getNrOfParameter(fg), facts().registry.count + (on ? registers() : 0) + 1);
        uint64_t written = 2048;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (on ? ", register switch on" : ", register switch off"));
            const Route route = on ? c.on : c.off;
            host().simhost_clearLog();
            const uint64_t sent = ++written;
            uint64_t cell = 0xa5a5a5a5a5a5a5a5u;
            const int32_t result = c.set ? host().Fg_setParameterWithType(fg, c.id, &sent, 0, c.type)
                                         : host().Fg_getParameterWithType(fg, c.id, &cell, 0, c.type);
            EXPECT_EQ(lastError(), result);
            std::vector<SimLogEntry> direct;
            for (const SimLogEntry& e : host().log())
                if (e.kind == SimAccessSet || e.kind == SimAccessGet || e.kind == SimAccessRegisterWrite ||
                    e.kind == SimAccessRegisterRead)
                    direct.push_back(e);
            if (route == Route::Sdk || route == Route::Refused) {
                EXPECT_EQ(result, route == Route::Sdk ? err::InvalidParameter : err::UnsupportedType);
                EXPECT_EQ(cell, 0xa5a5a5a5a5a5a5a5u);
                // The refused code still reads the register first, as every read does.
                const size_t reads = route == Route::Refused && !c.set ? 1 : 0;
                EXPECT_EQ(direct.size(), reads);
                continue;
            }
            // One access of the right kind, whose code is the result.
            ASSERT_EQ(direct.size(), 1u);
            const int32_t kind = route == Route::Host ? (c.set ? SimAccessSet : SimAccessGet)
                                                      : (c.set ? SimAccessRegisterWrite : SimAccessRegisterRead);
            EXPECT_EQ(direct[0].kind, kind);
            EXPECT_EQ(std::string(direct[0].name), c.logged);
            EXPECT_EQ(direct[0].result, result);
            if (c.outcome == Outcome::Succeeds) {
                EXPECT_EQ(result, 0);
            }
            if (c.outcome == Outcome::Fails) {
                EXPECT_NE(result, 0);
            }
            if (result != 0) {
                // A failed read leaves the caller's value alone.
                EXPECT_EQ(cell, 0xa5a5a5a5a5a5a5a5u);
                continue;
            }
            if (c.set && route == Route::Host) {
                EXPECT_EQ(host().designValue(0, c.logged), std::to_string(sent));
            }
            if (c.set && route == Route::Register) {
                uint64_t value = 0;
                ASSERT_EQ(host().simhost_registerValue(0, narrow->id, &value), 0);
                EXPECT_EQ(value, sent);
            }
            if (!c.set) {
                EXPECT_EQ(std::to_string(static_cast<uint32_t>(cell)), std::string(direct[0].value));
            }
        }
        close();
    }
    // Without the host's function there is no route: -12, also as the last error.
    ASSERT_EQ(host().simhost_hideFunction("Fg_freeParameterStringWithType", 1), 0);
    ASSERT_NE(open(), nullptr);
    host().simhost_clearLog();
    char text[] = "not handed out";
    EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, design + notOpened.id, text, 0, TypeStringHandout),
              err::HostFunctionMissing);
    EXPECT_EQ(lastError(), err::HostFunctionMissing);
    EXPECT_TRUE(host().log(SimAccessFreeText).empty());
}

// The registry asks the host again for each enabled design parameter when it lists the
// names: twice per enabled key, known to the host or not.
TEST_P(AppletObject, RegistryAsksForEachDesignParameterTwice) {
    const auto candidates = processZero("u32", "rw");
    ASSERT_GE(candidates.size(), 3u);
    const std::string applet = this->applet();
    auto lookupsAtOpen = [&](const std::string& section) {
        AppletSandbox sandbox(applet);
        sandbox.write("inspect.conf", "[" + applet + "]\n" + section);
        ScopedEnv dir("KORV_SIM_APPLET_DIR", sandbox.dir.c_str());
        const uint64_t before = host().simhost_nameLookupCount();
        EXPECT_NE(open(), nullptr);
        const uint64_t lookups = host().simhost_nameLookupCount() - before;
        close();
        return lookups;
    };
    const uint64_t none = lookupsAtOpen(candidates[2]->name + " = no\n");
    const uint64_t three = lookupsAtOpen(candidates[0]->name + " = yes\n" + candidates[1]->name +
                                         " = On\nNoSuchParameter = 1\n" + candidates[2]->name + " = no\n");
    EXPECT_EQ(three - none, 6u);
}

// --- Events ----------------------------------------------------------------------------

TEST_P(AppletObject, EventNamesAndMasks) {
    ASSERT_NE(open(), nullptr);
    const EventFacts& events = facts().events;
    for (const EventMask& c : events.masks) {
        EXPECT_EQ(host().Fg_getEventMask(fg, c.name), c.mask) << c.name;
        EXPECT_EQ(lastError(), 0);
    }
    for (const char* unknown : events.unknown) {
        EXPECT_EQ(host().Fg_getEventMask(fg, unknown), 0u) << unknown;
        EXPECT_EQ(lastError(), err::InvalidParameter);
    }
    for (const EventMask& c : events.names) EXPECT_STREQ(host().Fg_getEventName(fg, c.mask), c.name) << c.mask;
    // Every event's name gives its mask back.
    for (int32_t bit = 0; bit < events.count; ++bit) {
        const uint64_t mask = uint64_t{1} << bit;
        const char* name = host().Fg_getEventName(fg, mask);
        ASSERT_NE(name, nullptr) << bit;
        EXPECT_EQ(host().Fg_getEventMask(fg, name), mask) << name;
    }
    // No mask, two masks at once, the bit after the last event (when the events leave one).
    std::vector<uint64_t> unnamed = {0, 3};
    if (events.count < 64) unnamed.push_back(uint64_t{1} << events.count);
    for (uint64_t mask : unnamed) {
        EXPECT_EQ(host().Fg_getEventName(fg, mask), nullptr) << mask;
        EXPECT_EQ(lastError(), err::InvalidParameter);
    }
}

// --- Direct register access ------------------------------------------------------------

TEST_P(AppletObject, DirectRegisterAccess) {
    const DesignRegister* narrow = registerWhere([](const DesignRegister& r) { return r.width == 32 && r.writable; });
    const DesignRegister* wide = registerWhere([](const DesignRegister& r) { return r.width == 64 && r.writable; });
    const DesignRegister* readOnly =
        registerWhere([](const DesignRegister& r) { return r.width > 32 && r.width < 64 && !r.writable; });
    ASSERT_TRUE(narrow && wide && readOnly) << "the design needs 32-, 64- and 33-bit registers";
    ScopedEnv dra("KORV_ENABLE_DRA", "TRUE");
    ASSERT_NE(open(), nullptr);
    const int32_t count = facts().registry.count;
    ASSERT_EQ(host().Fg_getNrOfParameter(fg), count + registers());
    uint32_t largest = 0;
    for (int32_t i = 0; i < registers(); ++i) {
        const DesignRegister& r = designFile().registers[static_cast<size_t>(i)];
        const std::string name = "DRA_" + r.name;
        const int32_t expectedId = 1000000 + static_cast<int32_t>(r.id);
        EXPECT_EQ(host().Fg_getParameterName(fg, count + i), name);
        EXPECT_EQ(host().Fg_getParameterIdByName(fg, name.c_str()), expectedId);
        EXPECT_EQ(host().Fg_getParameterId(fg, count + i), expectedId);
        largest = std::max(largest, r.id);
    }
    const int32_t narrowId = 1000000 + static_cast<int32_t>(narrow->id);
    const int32_t wideId = 1000000 + static_cast<int32_t>(wide->id);
    const int32_t readOnlyId = 1000000 + static_cast<int32_t>(readOnly->id);
    // 32 bits: only the 4 bytes at the pointer are read and written.
    uint64_t value = 0xdeadbeef00000005u;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, narrowId, &value, 0, TypeUInt32), 0);
    uint64_t reg = 0;
    ASSERT_EQ(host().simhost_registerValue(0, narrow->id, &reg), 0);
    EXPECT_EQ(reg, 5u);
    uint64_t back = ~uint64_t{0};
    ASSERT_EQ(host().Fg_getParameterWithType(fg, narrowId, &back, 0, TypeUInt32), 0);
    EXPECT_EQ(back, 0xffffffff00000005u);
    // 64 bits: all 8 bytes.
    uint64_t stamp = 0x0123456789abcdefu;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, wideId, &stamp, 0, TypeUInt64), 0);
    back = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, wideId, &back, 0, TypeUInt64), 0);
    EXPECT_EQ(back, stamp);
    // Between 32 and 64 bits, read-only: read as 64 bits, never written.
    const uint64_t ones = (uint64_t{1} << readOnly->width) - 1;
    std::ostringstream hex;
    hex << "0x" << std::hex << ones;
    ASSERT_EQ(host().simhost_setDesignValue(0, readOnly->name.c_str(), hex.str().c_str()), 0);
    ASSERT_EQ(host().Fg_getParameterWithType(fg, readOnlyId, &back, 0, TypeUInt64), 0);
    EXPECT_EQ(back, ones);
    // A write the register library refuses (read-only, or no register of the design) gives
    // the library's code.
    host().simhost_clearLog();
    const int32_t refusedWrite = host().Fg_setParameterWithType(fg, readOnlyId, &stamp, 0, TypeUInt64);
    EXPECT_NE(refusedWrite, 0);
    ASSERT_EQ(host().log(SimAccessRegisterWrite).size(), 1u);
    EXPECT_EQ(host().log(SimAccessRegisterWrite)[0].result, refusedWrite);
    host().simhost_failAccess(std::to_string(largest + 80).c_str(), SimAccessRegisterWrite, -78, 1);
    EXPECT_EQ(host().Fg_setParameterWithType(fg, 1000000 + static_cast<int32_t>(largest) + 80, &stamp, 0, TypeUInt64),
              -78);
    // A failed read leaves the caller's value alone and reports the library's code.
    host().simhost_failAccess(wide->name.c_str(), SimAccessRegisterRead, -77, 1);
    back = 42;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, wideId, &back, 0, TypeUInt32), -77);
    EXPECT_EQ(back, 42u);
    EXPECT_EQ(lastError(), -77);
}

TEST_P(AppletObject, RegisterSwitchValues) {
    for (const char* value : {"yes ", "2", ""}) {
        ScopedEnv dra("KORV_ENABLE_DRA", value);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(host().Fg_getNrOfParameter(fg), facts().registry.count) << "'" << value << "'";
        close();
    }
    for (const char* value : {"On", "1", "yes"}) {
        ScopedEnv dra("KORV_ENABLE_DRA", value);
        ASSERT_NE(open(), nullptr);
        EXPECT_EQ(host().Fg_getNrOfParameter(fg), facts().registry.count + registers()) << value;
        close();
    }
}

// --- Direct design access --------------------------------------------------------------

TEST_P(AppletObject, DirectDesignAccessFromInspectConf) {
    // Four writable 32-bit design parameters of process 0: two opened, one with a value
    // that opens nothing, one named in a section of another spelling.
    const auto candidates = processZero("u32", "rw");
    ASSERT_GE(candidates.size(), 4u);
    const DesignParameter& first = *candidates[0];
    const DesignParameter& second = *candidates[3];
    const DesignParameter& notOpened = *candidates[2];
    const DesignParameter& otherSection = *candidates[1];
    const std::string applet = this->applet();
    std::string section = applet;
    section[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(section[0])));
    AppletSandbox sandbox(applet);
    sandbox.write("inspect.conf", "# parameters opened for direct access\n[" + applet + "]\n" + first.name +
                                      " = Yes\n" + second.name + "=1   # comment\n" + notOpened.name +
                                      " = y\nNoSuchParameter = yes\n[" + section + "]\n" + otherSection.name +
                                      " = yes\n");
    ScopedEnv dir("KORV_SIM_APPLET_DIR", sandbox.dir.c_str());
    ASSERT_NE(open(), nullptr);
    const int32_t count = facts().registry.count;
    ASSERT_EQ(host().Fg_getNrOfParameter(fg), count + 2);
    // Listed in name order.
    const std::string low = "DGWA_" + std::min(first.name, second.name);
    const std::string high = "DGWA_" + std::max(first.name, second.name);
    EXPECT_EQ(host().Fg_getParameterName(fg, count), low);
    EXPECT_EQ(host().Fg_getParameterName(fg, count + 1), high);
    EXPECT_EQ(host().Fg_getParameterId(fg, count), err::InvalidParameter);
    EXPECT_EQ(host().Fg_getParameterIdByName(fg, ("DGWA_" + first.name).c_str()), err::InvalidParameter);

    // The ids reach the host through the parameter information.
    const auto* root = host().Fg_getParameterInfo(fg, static_cast<int32_t>(lastPort()));
    const auto* node = findNode(root, "DGWA_" + first.name);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->id, 2000000 + first.id);
    uint32_t value = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, node->id, &value, 0, TypeUInt32), 0);
    EXPECT_EQ(std::to_string(value), first.value);
    value = 2048;
    ASSERT_EQ(host().Fg_setParameterWithType(fg, node->id, &value, 0, TypeUInt32), 0);
    EXPECT_EQ(host().designValue(0, first.name), "2048");
    // A parameter that was not opened is the host's all the same.
    ASSERT_EQ(host().Fg_getParameterWithType(fg, 2000000 + notOpened.id, &value, 0, TypeUInt32), 0);
    EXPECT_EQ(std::to_string(value), notOpened.value);
}

TEST_P(AppletObject, DirectDesignAccessToEverything) {
    ScopedEnv dgwa("KORV_ENABLE_DGWA", "On");
    ASSERT_NE(open(), nullptr);
    // Every design parameter but the tables (arrays are not offered).
    EXPECT_EQ(host().Fg_getNrOfParameter(fg), facts().registry.count + static_cast<int32_t>(designFile().scalarCount()));
    const std::string last = host().Fg_getParameterName(fg, host().Fg_getNrOfParameter(fg) - 1);
    EXPECT_EQ(last.rfind("DGWA_", 0), 0u);
}

// --- Creation --------------------------------------------------------------------------

TEST_P(AppletObject, FlagsBitZeroAndHandles) {
    ASSERT_NE(open(2, 1), nullptr);
    EXPECT_EQ(host().simhost_lastInitFlags(), 1u);
    EXPECT_EQ(host().Fg_FreeGrabber(fg), 0);
    fg = nullptr;
}

TEST_P(AppletObject, InitialisationFailures) {
    host().simhost_failInit(-4711, 1);
    EXPECT_EQ(openWithDefaults(), nullptr);
    EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), -4711);
    auto messages = tattler().find("error calling 'Fg_InitHandleSlaveAware' (hapName = '" + std::string(applet()) +
                                   ".hap')");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, 5u);

    host().simhost_hideFunction("Fg_InitHandleSlaveAware", 1);
    host().simhost_hideFunction("Fg_InitHandle", 1);
    EXPECT_EQ(openWithDefaults(), nullptr);
    EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), err::NotAvailable);
    host().simhost_clearSwitches();
    ASSERT_NE(openWithDefaults(), nullptr);
}

TEST_P(AppletObject, ExternalDesignImage) {
    const auto candidates = processZero("u32", "rw");
    ASSERT_FALSE(candidates.empty());
    const DesignParameter& changed = *candidates[0];
    const std::string image = std::string(applet()) + ".hap";
    AppletSandbox sandbox(applet());
    ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "0");
    {
        // Asked for, but absent from the current directory: no design image.
        ScopedCwd cwd("/");
        EXPECT_EQ(openWithDefaults(), nullptr);
        EXPECT_EQ(host().Fg_getLastErrorNumber(nullptr), err::InitFailed);
    }
    // Present: read instead of the built-in one.
    std::string design = readFile(sandbox.dir + "/" + image);
    const std::string from = "param " + changed.name + " u32 rw " + changed.value;
    ASSERT_NE(design.find(from), std::string::npos);
    design.replace(design.find(from), from.size(), "param " + changed.name + " u32 rw 640");
    sandbox.write(image, design);
    ScopedCwd cwd(sandbox.dir);
    // Without the start-up defaults, which could write the parameter again.
    ASSERT_NE(open(0, 1), nullptr);
    EXPECT_EQ(host().designValue(0, changed.name), "640");
}

TEST_P(AppletObject, UnresolvedNamesAreLoggedOnceAndStillReachTheHost) {
    const UnresolvedFacts& u = facts().unresolved;
    const EventFacts& e = facts().events;
    const std::string image = std::string(applet()) + ".hap";
    AppletSandbox sandbox(applet());
    std::string design = designWithout(u.design);
    {
        std::istringstream in(design);
        std::string line, out;
        while (std::getline(in, line))
            if (line.find(e.droppedLine) == std::string::npos) out += line + "\n";
        sandbox.write(image, out);
    }
    ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "");
    ScopedCwd cwd(sandbox.dir);
    ASSERT_NE(open(0, 1), nullptr);
    const int32_t parameter = id(u.parameter);
    auto missing = tattler().find("|cannot retrieve GW id for GW parameter: '");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].text.find("'" + std::string(u.design) + "'"), std::string::npos);
    EXPECT_EQ(missing[0].level, 4u);
    // A design parameter the host did not resolve still goes to the host, with the id the
    // host gave for its name; the host's answer to that write is the set's result.
    host().simhost_clearLog();
    const int32_t result = host().Fg_setParameterWithType(fg, parameter, &u.value, u.dma, TypeUInt32);
    EXPECT_NE(result, 0);
    EXPECT_EQ(host().Fg_getLastErrorNumber(fg), result);
    const auto writes = host().log(SimAccessSet);
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.back().name[0], '#') << writes.back().name;
    EXPECT_EQ(writes.back().dma, u.dma);
    EXPECT_EQ(writes.back().result, result);
    if (u.otherDma >= 0) {
        host().simhost_clearLog();
        EXPECT_EQ(host().Fg_setParameterWithType(fg, parameter, &u.value, static_cast<uint32_t>(u.otherDma),
                                                 TypeUInt32),
                  0);
        for (const SimLogEntry& entry : host().log()) EXPECT_NE(entry.name[0], '#') << entry.name;
    }
    // A missing event is reported once per alias block that names it.
    auto events = tattler().find("|cannot retrieve event id for internal event: '" + std::string(e.droppedDesignName) +
                                 "'");
    EXPECT_EQ(events.size(), static_cast<size_t>(e.droppedReports));
    EXPECT_EQ(host().Fg_getEventMask(fg, e.droppedName), 0u);
    // The gap it leaves ends the design's event list: later events are not counted.
    EXPECT_EQ(host().Fg_getEventMask(fg, e.beforeGap.name), e.beforeGap.mask);
    EXPECT_EQ(host().Fg_getEventMask(fg, e.afterGap), 0u);
}

// A read of a design parameter the design lacks also goes to the host: the getter gives
// the host's code for that read.
TEST_P(AppletObject, AnUnresolvedReadGivesTheHostsCode) {
    const std::string missing = processPrefix(0) + "Overflow_OverflowOccurred";
    AppletSandbox sandbox(applet());
    sandbox.write(std::string(applet()) + ".hap", designWithout(missing + " "));
    ScopedEnv external("__KORV_FORCE_EXTERNAL_HAP", "");
    ScopedCwd cwd(sandbox.dir);
    ASSERT_NE(open(0, 1), nullptr);
    host().simhost_clearLog();
    uint32_t overflow = 7;
    const int32_t result = host().Fg_getParameterWithType(fg, id("FG_OVERFLOW"), &overflow, 0, TypeUInt32);
    EXPECT_NE(result, 0);
    EXPECT_EQ(overflow, 7u);
    const auto reads = host().log(SimAccessGet);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].name[0], '#') << reads[0].name;
    EXPECT_EQ(reads[0].result, result);
}

KORV_APPLET_SUITE(AppletObject, applets());

// Runs only in a process that has not loaded the host library (as ctest runs each test).
class AppletWithoutHost : public ::testing::TestWithParam<const AppletFacts*> {};

TEST_P(AppletWithoutHost, HostLibraryMissing) {
    const std::string hostLibrary = platform::sharedLibraryFileName("hostcore5");
    if (void* loaded = loadedModule(hostLibrary)) {
        releaseModule(loaded);
        GTEST_SKIP() << "host library already in this process";
    }
    AppletSandbox sandbox(GetParam()->name, /*withHost=*/false);
    tattler().clear();
    AppletLibrary applet(GetParam()->name, sandbox.dir);
    int32_t error = 1;
    EXPECT_EQ(applet.stdEntry(nullptr, &error, 0), nullptr);
    EXPECT_EQ(error, err::NotAvailable);
    auto messages = tattler().find("error opening dll '" + hostLibrary + "'");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, 6u);
}

KORV_APPLET_SUITE(AppletWithoutHost, applets());

}  // namespace
}  // namespace korv::test
