#include "AppletSuite.h"

#include <cstring>
#include <map>
#include <mutex>

namespace korv::test {

// For process 2 this gives "Device1_Process2_".
std::string processPrefix(int32_t process) { return "Device1_Process" + std::to_string(process) + "_"; }

// skip is clamped to the name's length. With skip 17, Device1_Process0_Gain refused with -3 gives
// "Gain!-3".
std::string writeText(const SimLogEntry& e, size_t skip) {
    const std::string name = std::string(e.name).substr(std::min(skip, std::strlen(e.name)));
    return e.result == 0 ? name + "=" + e.value : name + "!" + std::to_string(e.result);
}

// Clears what an earlier test left in the host's switches and log.
void AppletTest::SetUp() {
    host().simhost_clearSwitches();
    host().simhost_clearLog();
}

void AppletTest::TearDown() {
    close();
    host().simhost_clearSwitches();
}

// With facts().ports of 2 this yields {0, 1}; a count of zero or less yields an empty list.
std::vector<uint32_t> AppletTest::ports() const {
    std::vector<uint32_t> out;
    for (int32_t p = 0; p < facts().ports; ++p) out.push_back(static_cast<uint32_t>(p));
    return out;
}

// board is stored even when the host refuses, so the design helpers still read that board.
Fg_Struct* AppletTest::open(uint32_t boardIndex, int32_t flags) {
    close();
    board = boardIndex;
    fg = host().Fg_InitEx(applet(), boardIndex, flags);
    return fg;
}

Fg_Struct* AppletTest::openWithDefaults(uint32_t boardIndex) {
    close();
    board = boardIndex;
    fg = host().Fg_Init(applet(), boardIndex);
    return fg;
}

// Resetting fg makes a second close, such as TearDown after the test already closed, do nothing.
void AppletTest::close() {
    if (fg) host().Fg_FreeGrabber(fg);
    fg = nullptr;
}

int32_t AppletTest::lastError() const { return host().Fg_getLastErrorNumber(fg); }

// A Param with neither name nor text returns its id unchanged, and a name wins over text. The lock
// is released across the host call. A failed look-up is not cached, so it is retried next time.
int32_t AppletTest::id(const Param& p) {
    if (!p.name && p.text.empty()) return p.id;
    const std::string name = p.name ? p.name : p.text;
    static std::mutex lock;
    static std::map<std::string, int32_t> ids;  // "applet/name"
    const std::string key = std::string(applet()) + "/" + name;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (auto it = ids.find(key); it != ids.end()) return it->second;
    }
    if (!fg) {
        ADD_FAILURE() << "no applet open to look up " << name;
        return 0;
    }
    const int32_t found = host().Fg_getParameterIdByName(fg, name.c_str());
    if (found <= 0) {
        ADD_FAILURE() << applet() << " has no parameter " << name;
        return found;
    }
    std::lock_guard<std::mutex> guard(lock);
    ids[key] = found;
    return found;
}

int32_t AppletTest::setInt(const Param& p, int64_t value, uint32_t dma) {
    // The value is narrowed to 32 bits. Outside the int32 range it wraps modulo 2^32, so
    // 4294967301 is sent as 5.
    const int32_t v = static_cast<int32_t>(value);
    return host().Fg_setParameterWithType(fg, id(p), &v, dma, TypeInt32);
}

int32_t AppletTest::setU32(const Param& p, uint32_t value, uint32_t dma) {
    return host().Fg_setParameterWithType(fg, id(p), &value, dma, TypeUInt32);
}

int32_t AppletTest::setU64(const Param& p, uint64_t value, uint32_t dma) {
    return host().Fg_setParameterWithType(fg, id(p), &value, dma, TypeUInt64);
}

int32_t AppletTest::setDouble(const Param& p, double value, uint32_t dma) {
    return host().Fg_setParameterWithType(fg, id(p), &value, dma, TypeDouble);
}

int32_t AppletTest::setText(const Param& p, const std::string& value, uint32_t dma) {
    return host().Fg_setParameterWithType(fg, id(p), value.c_str(), dma, TypeText);
}

uint32_t AppletTest::getU32(const Param& p, uint32_t dma) {
    // The sentinel seeds value so that a read reporting success without writing stays
    // recognisable.
    uint32_t value = 0xdeadbeef;
    const int32_t parameter = id(p);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, parameter, &value, dma, TypeUInt32), 0)
        << "id " << parameter << " dma " << dma;
    return value;
}

int32_t AppletTest::getI32(const Param& p, uint32_t dma) {
    int32_t value = -12345;
    const int32_t parameter = id(p);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, parameter, &value, dma, TypeInt32), 0)
        << "id " << parameter << " dma " << dma;
    return value;
}

uint64_t AppletTest::getU64(const Param& p, uint32_t dma) {
    uint64_t value = 0xdeadbeefdeadbeefu;
    const int32_t parameter = id(p);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, parameter, &value, dma, TypeUInt64), 0)
        << "id " << parameter << " dma " << dma;
    return value;
}

double AppletTest::getDouble(const Param& p, uint32_t dma) {
    double value = -1.0;
    const int32_t parameter = id(p);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, parameter, &value, dma, TypeDouble), 0)
        << "id " << parameter << " dma " << dma;
    return value;
}

std::string AppletTest::getText(const Param& p, uint32_t dma) {
    // The buffer is filled with 'x', not zeros, and measured with strnlen capped at its size, so
    // an unterminated answer yields at most 512 characters.
    char buffer[512];
    std::memset(buffer, 'x', sizeof buffer);
    const int32_t parameter = id(p);
    EXPECT_EQ(host().Fg_getParameterWithType(fg, parameter, buffer, dma, TypeText), 0)
        << "id " << parameter << " dma " << dma;
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

// When the node is absent, the expectation records a failure and null is returned; the limit
// helpers below then answer 0.
const wrapper::ParameterInfoNode* AppletTest::node(int32_t port, const char* name) {
    const auto* found = findNode(host().Fg_getParameterInfo(fg, port), name);
    EXPECT_NE(found, nullptr) << name << " on port " << port;
    return found;
}

uint32_t AppletTest::maximumOf(const char* name, int32_t port) {
    const auto* n = node(port, name);
    return n ? n->uint32Limits.max : 0;
}

uint32_t AppletTest::minimumOf(const char* name, int32_t port) {
    const auto* n = node(port, name);
    return n ? n->uint32Limits.min : 0;
}

double AppletTest::doubleMaximumOf(const char* name, int32_t port) {
    const auto* n = node(port, name);
    return n ? n->doubleLimits.max : 0.0;
}

std::string AppletTest::design(const std::string& suffix, uint32_t process) const {
    return host().designValue(board, processPrefix(static_cast<int32_t>(process)) + suffix);
}

std::string AppletTest::designNamed(const std::string& name) const { return host().designValue(board, name); }

void AppletTest::setDesign(const std::string& suffix, const std::string& value, uint32_t process) const {
    const std::string name = processPrefix(static_cast<int32_t>(process)) + suffix;
    // ASSERT_EQ only leaves this helper on failure; the calling test goes on after the recorded
    // failure.
    ASSERT_EQ(host().simhost_setDesignValue(board, name.c_str(), value.c_str()), 0) << name;
}

}  // namespace korv::test
