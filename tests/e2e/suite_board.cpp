// Board status, applet identity and acquisition settings of every applet, end to end
// through the stand-in host. Expected values are the simulated design's own.
#include <cstring>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "FieldParameter.h"

namespace korv::test {
namespace {

using wrapper::FieldParameterElement;
using wrapper::FieldParameterRange;

// Parameter names for the tests below; each is turned into a parameter id through id() before the
// host's typed get or set call.
constexpr const char* kTimeout = "FG_TIMEOUT";
constexpr const char* kCamStatus = "FG_CAMSTATUS";
constexpr const char* kCamStatusExtended = "FG_CAMSTATUS_EXTENDED";
constexpr const char* kAppletId = "FG_APPLET_ID";
constexpr const char* kAppletBuildTime = "FG_APPLET_BUILD_TIME";
constexpr const char* kAppletVersion = "FG_APPLET_VERSION";
constexpr const char* kAppletRevision = "FG_APPLET_REVISION";
constexpr const char* kDmaStatus = "FG_DMASTATUS";
constexpr const char* kHapFile = "FG_HAP_FILE";
constexpr const char* kImageSelectPeriod = "FG_IMG_SELECT_PERIOD";
constexpr const char* kImageSelect = "FG_IMG_SELECT";
constexpr const char* kFpgaDna = "FG_SYSTEMMONITOR_FPGA_DNA";
constexpr const char* kChannelCurrent = "FG_SYSTEMMONITOR_CHANNEL_CURRENT";
constexpr const char* kChannelVoltage = "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE";
constexpr const char* kChannelState = "FG_SYSTEMMONITOR_CHANNEL_STATE";
constexpr const char* kTriggerPacketMode = "FG_CXP_TRIGGER_PACKET_MODE";
constexpr const char* kAlternativeBoardDetection = "FG_ALTERNATIVE_BOARD_DETECTION";

// The 16-byte element record of the 8-byte channels. Code 4098 names the 8-byte record of
// a 32-bit element, too narrow for it; a code that names no size takes it.
struct WideElement {
    // The element value the host fills; preloaded with -1.0, so a refused call shows it was left
    // alone.
    double value;
    // The channel asked for; a successful call leaves it unchanged, and a value equal to
    // b().channels or more is refused.
    uint32_t index;
    // Only brings the record to 16 bytes; tests fill it with 0x5a5a5a5a and expect it back, so a
    // call that wrote past value and index would show here.
    uint32_t padding;
};
// Holds the record to the 16-byte layout the wide element code reads; a change in field sizes
// fails the build here instead of corrupting a test.
static_assert(sizeof(WideElement) == 16);
// Passed as the type argument for every WideElement read; ChannelElementIndexIsBounded shows that
// TypeFieldElement is refused for the same 8-byte channels.
constexpr int32_t kWideElementCode = 0;

// Fixture for applets with board facts: each test starts with the applet open and an empty access
// log, so every logged read or write is one the test made itself.
class Board : public AppletTest {
protected:
    // The ASSERT stops the test when open() returns null; clearing the log afterwards drops the
    // accesses made while opening.
    void SetUp() override {
        AppletTest::SetUp();
        ASSERT_NE(open(), nullptr);
        host().simhost_clearLog();
    }
    // Dereferences facts().board without a check, relying on the suite being built only from
    // appletsWith(&AppletFacts::board).
    const BoardFacts& b() const { return *facts().board; }
    // A board-status or applet-property name under the status process.
    std::string boardName(const std::string& suffix) const { return processPrefix(b().statusProcess) + suffix; }
    // The expected value as text, from the design file entry under the status process; callers
    // convert it with stod, stoul or stoull.
    std::string boardValue(const std::string& suffix) const { return designFile().value(boardName(suffix)); }
    // Appends the decimal channel number to the prefix with no separator: prefix P and channel 3
    // give P3.
    std::string channelName(const char* prefix, uint32_t channel) const {
        return std::string(prefix) + std::to_string(channel);
    }
    double channelCurrent(uint32_t channel) const {
        // The design holds the raw current; dividing by currentDivisor gives what the parameter
        // reports, e.g. 1500 with divisor 1000 expects 1.5.
        return std::stod(boardValue(channelName(b().channelCurrent, channel))) / b().currentDivisor;
    }
    // Voltage is expected exactly as the design has it, with no divisor.
    double channelVoltage(uint32_t channel) const {
        return std::stod(boardValue(channelName(b().channelVoltage, channel)));
    }
    // Reads a parameter as TypeUInt32 and returns the host's status code rather than the value.
    int32_t getWithCode(const char* name, uint32_t* value, uint32_t dma) {
        return host().Fg_getParameterWithType(fg, id(name), value, dma, TypeUInt32);
    }
};

// --- System monitor ---------------------------------------------------------------------

TEST_P(Board, SystemMonitorReadsTheBoardStatusOnEveryProcess) {
    // The same board status must be readable from every process, so each DMA index is checked
    // against the one status-process entry.
    for (uint32_t dma : ports()) {
        for (const MonitorFact& m : b().monitor) {
            SCOPED_TRACE(testing::Message() << m.design << " dma " << dma);
            const std::string expected = boardValue(m.design);
            ASSERT_FALSE(expected.empty());
            host().simhost_clearLog();
            // The monitor fact's type picks both the getter and the text conversion, so doubles,
            // 64-bit and 32-bit values each compare exactly with the design text.
            if (m.type == TypeDouble) {
                EXPECT_DOUBLE_EQ(getDouble(m.parameter, dma), std::stod(expected));
            } else if (m.type == TypeUInt64) {
                EXPECT_EQ(getU64(m.parameter, dma), std::stoull(expected));
            } else {
                EXPECT_EQ(getU32(m.parameter, dma), std::stoul(expected));
            }
            // The one board status lives under one process; the caller's process is the DMA index.
            const auto reads = host().log(SimAccessGet);
            // Exactly one design read per parameter; a repeated or cached read would change the
            // count.
            ASSERT_EQ(reads.size(), 1u);
            EXPECT_EQ(reads[0].name, boardName(m.design));
            // The read carries the caller's DMA index, not the status process's number.
            EXPECT_EQ(reads[0].dma, dma);
            EXPECT_EQ(reads[0].type, m.type);
        }
    }
}

TEST_P(Board, FpgaDnaNeedsAWideValue) {
    // 64 bits do not fit the 4 bytes of a 32-bit request.
    uint32_t narrow = 0;
    // A 32-bit request is refused with UnsupportedType before anything is written into narrow.
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kFpgaDna), &narrow, 0, TypeUInt32), err::UnsupportedType);
    // 144115188075855871 is 2^57 - 1, the 0x1ffffffffffffff expected next; it is read from the
    // last port, since the board status is shared.
    ASSERT_EQ(host().simhost_setDesignValue(0, boardName(b().dna).c_str(), "144115188075855871"), 0);
    EXPECT_EQ(getU64(kFpgaDna, lastPort()), 0x1ffffffffffffffull);
}

// Each case pairs a parameter with the design entry its read touches and the type it is asked
// with; a failure armed on that entry must come back as the host's own code.
TEST_P(Board, FailedDesignReadsRaiseTheHostsCode) {
    struct Case {
        const char* parameter;
        std::string design;
        int32_t type;
    };
    std::vector<Case> cases;
    // Every monitor parameter plus the flag and identity texts, each under the status process.
    for (const MonitorFact& m : b().monitor) cases.push_back({m.parameter, boardName(m.design), m.type});
    cases.push_back({kAlternativeBoardDetection, boardName(b().alternativeDetection), TypeInt32});
    cases.push_back({kAppletId, boardName(b().appletUid), TypeText});
    cases.push_back({kAppletBuildTime, boardName(b().buildTime), TypeStringHandout});
    // Camera status is added only for applets with a frame buffer; its overflow entry is under the
    // last port's prefix, because the read is made from lastPort().
    if (const GeometryFacts* g = facts().geometry; g && g->frameBuffer) {
        cases.push_back({kCamStatusExtended, processPrefix(static_cast<int32_t>(lastPort())) + g->frameBuffer->overflow,
                         TypeUInt32});
    }
    // The DMA status read goes to the host entry named 24092, not to a design path, as
    // DmaStatusComesFromTheHost also shows.
    cases.push_back({kDmaStatus, "24092", TypeUInt32});
    for (const Case& c : cases) {
        host().simhost_failAccess(c.design.c_str(), SimAccessGet, -4242, 1);
        // 512 zeroed bytes hold any of the requested types, text included.
        unsigned char buffer[512] = {};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(c.parameter), buffer, lastPort(), c.type), -4242) << c.design;
        // Called with zeros after each case, so the armed failure does not carry into the next
        // case.
        host().simhost_failAccess(c.design.c_str(), 0, 0, 0);
    }
}

TEST_P(Board, AlternativeBoardDetectionIsTheDesignsFlag) {
    struct Case {
        const char* design;
        int32_t code;
        int32_t expected;
    };
    // Inverted (0 on) or as the design has it; any other value is no flag: -2031, and the
    // caller's value 0.
    const int32_t on = b().alternativeDetectionAsIs ? 1 : 0;
    // Every design value above 1, up to 2147483648 and 4294967295, gives NotAvailable, and the
    // caller's value is set to 0.
    const Case cases[] = {
        {"0", 0, 1 - on}, {"1", 0, on}, {"2", err::NotAvailable, 0}, {"7", err::NotAvailable, 0},
        {"2147483648", err::NotAvailable, 0}, {"4294967295", err::NotAvailable, 0},
    };
    const std::string flag = boardName(b().alternativeDetection);
    for (const Case& c : cases) {
        ASSERT_EQ(host().simhost_setDesignValue(0, flag.c_str(), c.design), 0);
        for (uint32_t dma : ports()) {
            // Signed and unsigned 32-bit requests must give the same code and value.
            for (int32_t type : {TypeInt32, TypeUInt32}) {
                SCOPED_TRACE(testing::Message() << c.design << " dma " << dma << " type " << type);
                // Preloaded with -1, so an expected 0 on NotAvailable proves the getter wrote 0
                // rather than leaving the value.
                int32_t value = -1;
                EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kAlternativeBoardDetection), &value, dma, type),
                          c.code);
                EXPECT_EQ(value, c.expected);
            }
        }
    }
    // A read that fails answers nothing: the caller's value stays.
    host().simhost_failAccess(flag.c_str(), SimAccessGet, -4242, 1);
    int32_t value = -1;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kAlternativeBoardDetection), &value, lastPort(), TypeInt32),
              -4242);
    // Unlike NotAvailable, a failed read writes nothing, so -1 is still there.
    EXPECT_EQ(value, -1);
}

// --- Power-over-CoaXPress channels -------------------------------------------------------

TEST_P(Board, ChannelElementsReadPortsThroughOneDma) {
    // Channels count from 0; setting the last one's state to 3 lets the state reads tell it apart
    // from the rest.
    const uint32_t lastChannel = b().channels - 1;
    ASSERT_EQ(host().simhost_setDesignValue(0, boardName(channelName(b().channelState, lastChannel)).c_str(), "3"), 0);
    // Channels other than the last are expected to report channel 0's design state, so the design
    // must start them all with the same state.
    const uint32_t firstState = static_cast<uint32_t>(std::stoul(boardValue(channelName(b().channelState, 0))));
    for (uint32_t dma : ports()) {
        for (uint32_t channel = 0; channel < b().channels; ++channel) {
            struct Case {
                const char* parameter;
                const char* design;
                double expected;
            };
            const Case cases[] = {{kChannelCurrent, b().channelCurrent, channelCurrent(channel)},
                                  {kChannelVoltage, b().channelVoltage, channelVoltage(channel)}};
            for (const Case& c : cases) {
                host().simhost_clearLog();
                // The index picks the channel; value starts at -1.0 and padding at a pattern that
                // must survive the call.
                WideElement e{-1.0, channel, 0x5a5a5a5a};
                ASSERT_EQ(host().Fg_getParameterWithType(fg, id(c.parameter), &e, dma, kWideElementCode), 0)
                    << c.design << channel;
                EXPECT_DOUBLE_EQ(e.value, c.expected) << c.design << channel;
                EXPECT_EQ(e.index, channel);
                EXPECT_EQ(e.padding, 0x5a5a5a5au);
                const auto reads = host().log(SimAccessGet);
                ASSERT_EQ(reads.size(), 1u);
                EXPECT_EQ(reads[0].name, boardName(channelName(c.design, channel)));
                // Whatever DMA the caller uses, the design read goes out with the board's
                // channelDma.
                EXPECT_EQ(reads[0].dma, b().channelDma);
                // The design read is a double for current too; the divisor is applied after it.
                EXPECT_EQ(reads[0].type, TypeDouble);
            }
            // The channel state is a 32-bit element, so the narrow TypeFieldElement record fits
            // it.
            FieldParameterElement e{0xffffffff, channel};
            ASSERT_EQ(host().Fg_getParameterWithType(fg, id(kChannelState), &e, dma, TypeFieldElement), 0);
            // Channel lastChannel reads the 3 set above; every other channel reads channel 0's
            // state.
            EXPECT_EQ(e.value, channel == lastChannel ? 3u : firstState);
            EXPECT_EQ(e.index, channel);
        }
    }
}

TEST_P(Board, ChannelElementIndexIsBounded) {
    // Index equal to channels is one past the end: refused, with value left at -1.0.
    WideElement wide{-1.0, b().channels, 0};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kChannelVoltage), &wide, 0, kWideElementCode),
              err::InvalidParameter);
    EXPECT_EQ(wide.value, -1.0);
    // The record 4098 names cannot hold the element: refused before it is read.
    FieldParameterElement tooNarrow{77, 0};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kChannelCurrent), &tooNarrow, 0, TypeFieldElement),
              err::UnsupportedType);
    EXPECT_EQ(tooNarrow.value, 77u);
    EXPECT_EQ(tooNarrow.index, 0u);
    // Index 0xffffffff on the state channel is out of range from the last port too.
    FieldParameterElement narrow{77, 0xffffffff};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kChannelState), &narrow, lastPort(), TypeFieldElement),
              err::InvalidParameter);
    EXPECT_EQ(narrow.value, 77u);
    // None of the three refused calls reached the design.
    EXPECT_TRUE(host().log(SimAccessGet).empty());
}

TEST_P(Board, ChannelRangesFillOnlyTheRunAsked) {
    const uint32_t n = b().channels;
    struct Case {
        const char* parameter;
        uint32_t valueType;
        uint32_t first;
        uint32_t count;
        bool nullValues;
        int32_t code;
        std::vector<double> expected;  // the caller's array afterwards; -1 untouched
    };
    // One slot more than there are channels; that last slot must stay -1, showing nothing is
    // written past the run.
    std::vector<double> currents(n + 1, -1), voltages(n + 1, -1), lastOnly(n + 1, -1), none(n + 1, -1);
    for (uint32_t k = 0; k < n; ++k) {
        currents[k] = channelCurrent(k);
        voltages[k] = channelVoltage(k);
    }
    // A one-entry run starting at the last channel fills the caller's array from its start, so
    // only slot 0 changes.
    lastOnly[0] = channelCurrent(n - 1);
    // Runs are checked before any read: first n - 1 with count 2, first n even with count 0, count
    // n + 1, or a null array are all refused. First 0xffffffff with count 2 wraps to 1 in 32 bits
    // and is still refused. Count 0 from first 0 succeeds and writes nothing.
    const Case cases[] = {
        {kChannelCurrent, 5, 0, n, false, 0, currents},
        {kChannelCurrent, 5, n - 1, 1, false, 0, lastOnly},
        {kChannelVoltage, 4, 0, n, false, 0, voltages},  // any 8-byte value type
        {kChannelCurrent, 5, 0, 0, false, 0, none},
        {kChannelCurrent, 5, n - 1, 2, false, err::InvalidParameter, none},
        {kChannelCurrent, 5, n, 0, false, err::InvalidParameter, none},
        {kChannelCurrent, 5, 0, n + 1, false, err::InvalidParameter, none},
        {kChannelCurrent, 5, 0xffffffff, 2, false, err::InvalidParameter, none},
        {kChannelVoltage, 2, 0, n, false, err::InvalidParameter, none},  // 4-byte entries
        {kChannelVoltage, 6, 0, 1, false, err::InvalidParameter, none},
        {kChannelCurrent, 5, 0, 1, true, err::InvalidParameter, none},
    };
    for (const Case& c : cases) {
        host().simhost_clearLog();
        std::vector<double> values(n + 1, -1.0);
        // Value type, first index, count and destination pointer, in that order; nullValues swaps
        // in a null destination.
        FieldParameterRange r{c.valueType, c.first, c.count, c.nullValues ? nullptr : values.data()};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id(c.parameter), &r, lastPort(), TypeFieldRange), c.code)
            << c.first << "+" << c.count << " type " << c.valueType;
        EXPECT_EQ(values, c.expected) << c.first << "+" << c.count << " type " << c.valueType;
        // A refused range makes no design read, so no channel is ever partly filled.
        if (c.code != 0) {
            EXPECT_TRUE(host().log(SimAccessGet).empty());
        }
    }
}

TEST_P(Board, ChannelStateRangesUseFourByteEntries) {
    const uint32_t n = b().channels;
    std::vector<uint32_t> states(n + 1, 99);
    for (uint32_t k = 0; k < n; ++k) {
        // States 6, 7, 8 and so on, so every entry differs and a shifted copy would show.
        const std::string value = std::to_string(6 + k);
        ASSERT_EQ(host().simhost_setDesignValue(0, boardName(channelName(b().channelState, k)).c_str(), value.c_str()),
                  0);
    }
    // TypeUInt32 entries are four bytes each, matching the uint32_t array.
    FieldParameterRange r{TypeUInt32, 0, n, states.data()};
    ASSERT_EQ(host().Fg_getParameterWithType(fg, id(kChannelState), &r, 0, TypeFieldRange), 0);
    for (uint32_t k = 0; k < n; ++k) EXPECT_EQ(states[k], 6 + k);
    // Slot n, past the run, keeps 99.
    EXPECT_EQ(states[n], 99u);
    // Doubles would write 8 bytes an entry into an array of 4-byte states.
    FieldParameterRange wide{TypeDouble, 0, n, states.data()};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kChannelState), &wide, 0, TypeFieldRange), err::InvalidParameter);
    // The refused double range wrote nothing, so slot n is still 99.
    EXPECT_EQ(states[n], 99u);
}

TEST_P(Board, FailedChannelReadIsNotAvailableAndKeepsEarlierValues) {
    const uint32_t n = b().channels;
    // Only the last channel's read fails; the whole call reports NotAvailable, not the host's
    // -4711.
    host().simhost_failAccess(boardName(channelName(b().channelCurrent, n - 1)).c_str(), SimAccessGet, -4711, 1);
    std::vector<double> values(n, -1);
    FieldParameterRange r{TypeDouble, 0, n, values.data()};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, id(kChannelCurrent), &r, 0, TypeFieldRange), err::NotAvailable);
    // Channels before the failing one are read first and keep the values they got.
    for (uint32_t k = 0; k + 1 < n; ++k) EXPECT_DOUBLE_EQ(values[k], channelCurrent(k));
    EXPECT_EQ(values[n - 1], -1.0);
}

// --- Identity and status -----------------------------------------------------------------

TEST_P(Board, VersionAndRevisionAreConstants) {
    // Version and revision come from the board facts; the empty log below shows not even one
    // design access was made.
    for (uint32_t dma : ports()) {
        EXPECT_EQ(getU32(kAppletVersion, dma), b().version);
        EXPECT_EQ(getU32(kAppletRevision, dma), b().revision);
    }
    EXPECT_TRUE(host().log().empty());
}

TEST_P(Board, IdentityTextsInBothForms) {
    struct Case {
        const char* parameter;
        std::string expected;
    };
    // The HAP file name is the applet name plus .hap, not a design value.
    const Case cases[] = {
        {kAppletId, boardValue(b().appletUid)},
        {kAppletBuildTime, boardValue(b().buildTime)},
        {kHapFile, std::string(applet()) + ".hap"},
    };
    for (uint32_t dma : ports()) {
        for (const Case& c : cases) {
            ASSERT_FALSE(c.expected.empty());
            // The text form copies into a caller buffer; the handout form returns a pointer the
            // caller hands back to Fg_freeParameterStringWithType.
            EXPECT_EQ(getText(c.parameter, dma), c.expected);
            char* handed = nullptr;
            ASSERT_EQ(host().Fg_getParameterWithType(fg, id(c.parameter), &handed, dma, TypeStringHandout), 0);
            ASSERT_NE(handed, nullptr);
            EXPECT_EQ(std::string(handed), c.expected);
            EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, id(c.parameter), handed, dma, TypeStringHandout), 0);
            // A second free of the same pointer must be refused with InvalidParameter.
            EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, id(c.parameter), handed, dma, TypeStringHandout),
                      err::InvalidParameter);
        }
    }
    // Every process reads the one set of applet properties, each with its own DMA index.
    host().simhost_clearLog();
    getText(kAppletId, lastPort());
    const auto reads = host().log(SimAccessGet);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(std::string(reads[0].name), boardName(b().appletUid));
    EXPECT_EQ(reads[0].dma, lastPort());
    EXPECT_EQ(reads[0].type, TypeText);
}

TEST_P(Board, LongDesignTextStaysWithinTheCallersBuffer) {
    // 300 characters, longer than the 256 bytes a text answer holds.
    const std::string longText(300, 'u');
    ASSERT_EQ(host().simhost_setDesignValue(0, boardName(b().appletUid).c_str(), longText.c_str()), 0);
    char buffer[512];
    std::memset(buffer, 'x', sizeof buffer);
    // TypeText is given a 512-byte buffer filled with x, so any byte written shows.
    ASSERT_EQ(host().Fg_getParameterWithType(fg, id(kAppletId), buffer, 0, TypeText), 0);
    // The copy stops at 255 characters plus the terminator at index 255, so index 256 stays x: the
    // text is cut short even though the buffer has room.
    EXPECT_EQ(strnlen(buffer, sizeof buffer), 255u);
    EXPECT_EQ(buffer[256], 'x');
}

TEST_P(Board, DmaStatusComesFromTheHost) {
    for (uint32_t dma : ports()) {
        host().simhost_clearLog();
        // The host answers 0 here, and the read is logged under the entry 24092 with the caller's
        // DMA.
        EXPECT_EQ(getU32(kDmaStatus, dma), 0u);
        const auto reads = host().log(SimAccessGet);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(std::string(reads[0].name), "24092");
        EXPECT_EQ(reads[0].dma, dma);
        EXPECT_EQ(reads[0].type, TypeUInt32);
    }
}

TEST_P(Board, CameraStatusFromFillLevelAndOverflow) {
    // Fails rather than skips when the applet has no frame buffer.
    ASSERT_TRUE(facts().geometry && facts().geometry->frameBuffer);
    const FrameBufferFacts& fb = *facts().geometry->frameBuffer;
    struct Case {
        const char* fill;
        const char* overflow;
        uint32_t extended;
    };
    // Fill 24 gives the base 1; 25 and 49 both give 65; 50 gives 129 and 75 gives 193, each
    // threshold adding 64; fill 100 with overflow 1 gives 225.
    const Case cases[] = {
        {"24", "0", 1}, {"25", "0", 65}, {"49", "0", 65}, {"50", "0", 129}, {"75", "0", 193}, {"100", "1", 225},
    };
    for (uint32_t p : ports()) {
        for (const Case& c : cases) {
            // Only the first fill level and the overflow flag are set, under process p.
            setDesign(fb.fillLevels[0], c.fill, p);
            setDesign(fb.overflow, c.overflow, p);
            EXPECT_EQ(getU32(kCamStatusExtended, p), c.extended) << c.fill << "/" << c.overflow;
            // The plain camera status stays 1 whatever the fill or overflow.
            EXPECT_EQ(getU32(kCamStatus, p), 1u);
        }
    }
}

TEST_P(Board, ReadOnlyParametersRefuseSet) {
    std::vector<const char*> names = {kAppletVersion, kAppletRevision, kAppletId,   kAppletBuildTime, kHapFile,
                                      kDmaStatus,     kCamStatus,      kCamStatusExtended, kAlternativeBoardDetection,
                                      kChannelCurrent, kChannelVoltage, kChannelState};
    for (const MonitorFact& m : b().monitor) names.push_back(m.parameter);
    for (uint32_t dma : ports()) {
        for (const char* name : names) {
            // The value's content does not matter; every set is refused before it reaches the
            // design.
            unsigned char value[32] = {1};
            EXPECT_EQ(host().Fg_setParameterWithType(fg, id(name), value, dma, TypeUInt32), err::HostFunctionMissing)
                << name;
        }
    }
    // No set reached the design, and the version still reads as before.
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(getU32(kAppletVersion, 0), b().version);
}

// --- Acquisition settings ----------------------------------------------------------------

TEST_P(Board, TimeoutRangeAndHostWrite) {
    // The cases probe one below and one above the parameter's own limits; 0 is expected out of
    // range, so the minimum is above 0.
    const uint32_t min = minimumOf(kTimeout), max = maximumOf(kTimeout);
    struct Case {
        uint32_t value;
        int32_t code;
    };
    const Case cases[] = {{min - 1, err::OutOfRange}, {min, 0},    {max, 0}, {max + 1, err::OutOfRange},
                          {0, err::OutOfRange},       {1000, 0}};
    for (uint32_t dma : ports()) {
        for (const Case& c : cases) {
            // Read before the set, so a refused set can be shown to leave the cached value
            // unchanged.
            const uint32_t before = getU32(kTimeout, dma);
            host().simhost_clearLog();
            EXPECT_EQ(setU32(kTimeout, c.value, dma), c.code) << c.value;
            const auto writes = host().log(SimAccessSet);
            if (c.code != 0) {
                EXPECT_TRUE(writes.empty()) << c.value;
                EXPECT_EQ(getU32(kTimeout, dma), before);
                // A refused value writes nothing, so nothing below applies to it.
                continue;
            }
            // The host's own parameter 600, with the process as DMA index.
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(std::string(writes[0].name), "600");
            EXPECT_EQ(std::string(writes[0].value), std::to_string(c.value));
            EXPECT_EQ(writes[0].dma, dma);
            EXPECT_EQ(writes[0].type, TypeUInt32);
            // The cache now holds the new value for this process.
            EXPECT_EQ(getU32(kTimeout, dma), c.value);
        }
    }
    // Each process keeps its own.
    for (uint32_t dma : ports()) ASSERT_EQ(setU32(kTimeout, 77 + 11 * dma, dma), 0);
    for (uint32_t dma : ports()) EXPECT_EQ(getU32(kTimeout, dma), 77 + 11 * dma);
}

TEST_P(Board, RefusedTimeoutHostWriteRestoresTheCache) {
    ASSERT_EQ(setU32(kTimeout, 5000, lastPort()), 0);
    host().simhost_failAccess("600", SimAccessSet, -321, 1);
    EXPECT_EQ(setU32(kTimeout, 6000, lastPort()), -321);
    // The host refused 6000, so the cache must still hold 5000.
    EXPECT_EQ(getU32(kTimeout, lastPort()), 5000u);
}

TEST_P(Board, TriggerPacketModeWritesTheProcessCamera) {
    struct Case {
        uint32_t dma;
        int32_t value;
        int32_t code;
    };
    // Modes 0 and 1 are accepted from any process; 2 and -1 are refused before any write.
    const Case cases[] = {{0, 1, 0}, {0, 0, 0}, {lastPort(), 1, 0}, {lastPort(), 2, err::OutOfRange},
                          {0, -1, err::OutOfRange}};
    for (const Case& c : cases) {
        // The design entry sits under the calling process's prefix, so each process writes only
        // its own camera.
        const std::string design = processPrefix(static_cast<int32_t>(c.dma)) + b().triggerPacketMode;
        // The design text before the set, compared again if the set is refused.
        const std::string designBefore = host().designValue(0, design);
        const uint32_t before = getU32(kTriggerPacketMode, c.dma);
        host().simhost_clearLog();
        EXPECT_EQ(setInt(kTriggerPacketMode, c.value, c.dma), c.code);
        const auto writes = host().log(SimAccessSet);
        if (c.code != 0) {
            EXPECT_TRUE(writes.empty());
            EXPECT_EQ(getU32(kTriggerPacketMode, c.dma), before);
            EXPECT_EQ(host().designValue(0, design), designBefore);
            continue;
        }
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(std::string(writes[0].name), design);
        EXPECT_EQ(writes[0].dma, c.dma);
        EXPECT_EQ(writes[0].type, TypeUInt32);
        // The design now holds the mode as text, and the cache reads it back.
        EXPECT_EQ(host().designValue(0, design), std::to_string(c.value));
        EXPECT_EQ(getU32(kTriggerPacketMode, c.dma), static_cast<uint32_t>(c.value));
    }
    // A refused design write leaves the cached mode as it was.
    ASSERT_EQ(setU32(kTriggerPacketMode, 0, 0), 0);
    // Arms a failure on process 0's design entry, so the next set to 1 is refused by the host.
    host().simhost_failAccess((processPrefix(0) + b().triggerPacketMode).c_str(), SimAccessSet, -55, 1);
    EXPECT_EQ(setU32(kTriggerPacketMode, 1, 0), -55);
    // The refused write leaves the cached mode at 0.
    EXPECT_EQ(getU32(kTriggerPacketMode, 0), 0u);
}

TEST_P(Board, ImageSelectorKeepsThePhaseBelowThePeriod) {
    // The steps take the period right up to its own maximum.
    const uint32_t top = maximumOf(kImageSelectPeriod);
    struct Step {
        const char* parameter;
        uint32_t value;
        int32_t code;
    };
    // The period starts at 1 and the phase at 0.
    const Step steps[] = {
        {kImageSelect, 3, err::OutOfRange},  // not below period 1
        {kImageSelectPeriod, 0, err::OutOfRange},
        {kImageSelectPeriod, top + 1, err::OutOfRange},
        {kImageSelectPeriod, 4, 0},
        {kImageSelect, 3, 0},
        {kImageSelectPeriod, 3, err::OutOfRange},  // would leave phase 3 behind
        {kImageSelect, 2, 0},
        {kImageSelectPeriod, 3, 0},
        {kImageSelect, top, err::OutOfRange},
        {kImageSelectPeriod, top, 0},
        {kImageSelect, top - 1, 0},
    };
    for (uint32_t p : ports()) {
        const std::string prefix = processPrefix(static_cast<int32_t>(p));
        for (const Step& s : steps) {
            // The step's parameter picks the design entry: the period name or the phase name,
            // under this process's prefix.
            const bool period = std::string(s.parameter) == kImageSelectPeriod;
            const std::string design = prefix + (period ? b().imageSelectPeriod : b().imageSelectPhase);
            const uint32_t before = getU32(s.parameter, p);
            const std::string designBefore = host().designValue(0, design);
            host().simhost_clearLog();
            EXPECT_EQ(setU32(s.parameter, s.value, p), s.code) << (period ? "period " : "phase ") << s.value;
            const auto writes = host().log(SimAccessSet);
            if (s.code != 0) {
                EXPECT_TRUE(writes.empty());
                // A refused step leaves both the cached value and the design text unchanged.
                EXPECT_EQ(getU32(s.parameter, p), before);
                EXPECT_EQ(host().designValue(0, design), designBefore);
                continue;
            }
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(std::string(writes[0].name), design);
            EXPECT_EQ(writes[0].dma, p);
            EXPECT_EQ(std::string(writes[0].value), std::to_string(s.value));
            EXPECT_EQ(getU32(s.parameter, p), s.value);
        }
        // Each process ends at period top and phase top - 1; since the same steps pass on every
        // process, each one starts from the same period 1 and phase 0.
        EXPECT_EQ(getU32(kImageSelectPeriod, p), top);
        EXPECT_EQ(getU32(kImageSelect, p), top - 1);
    }
}

TEST_P(Board, RefusedImageSelectorWriteRestoresTheCache) {
    const uint32_t p = lastPort();
    const std::string design = processPrefix(static_cast<int32_t>(p)) + b().imageSelectPeriod;
    // The period's design write fails once with -66.
    host().simhost_failAccess(design.c_str(), SimAccessSet, -66, 1);
    EXPECT_EQ(setU32(kImageSelectPeriod, 8, p), -66);
    // The period stays at its start value 1, not the 8 that was asked for.
    EXPECT_EQ(getU32(kImageSelectPeriod, p), 1u);
    // The phase check still sees the old period.
    EXPECT_EQ(setU32(kImageSelect, 5, p), err::OutOfRange);
}

// Instantiated for every applet whose facts include board data.
KORV_APPLET_SUITE(Board, appletsWith(&AppletFacts::board));

}  // namespace
}  // namespace korv::test
