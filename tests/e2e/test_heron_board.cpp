// heron's board status, applet identity and acquisition settings, end to end through
// the stand-in host.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "FieldParameter.h"
#include "HostApi.h"
#include "ValueTypes.h"

namespace err = korv::err;
namespace test = korv::test;
using korv::TypeDouble;
using korv::TypeFieldElement;
using korv::TypeFieldRange;
using korv::TypeInt32;
using korv::TypeStringHandout;
using korv::TypeText;
using korv::TypeUInt32;
using korv::TypeUInt64;
using korv::wrapper::FieldParameterElement;
using korv::wrapper::FieldParameterRange;
using test::host;

namespace {

// Parameter ids the applet answers through Fg_getParameterWithType and Fg_setParameterWithType;
// 600 and 24092 also appear as the names the host logs when the timeout and the DMA status are
// passed on to it.
constexpr int32_t kTimeout = 600;
constexpr int32_t kCamStatus = 2000;
constexpr int32_t kCamStatusExtended = 2050;
constexpr int32_t kAppletId = 24010;
constexpr int32_t kAppletBuildTime = 24011;
constexpr int32_t kAppletVersion = 24020;
constexpr int32_t kAppletRevision = 24030;
constexpr int32_t kDmaStatus = 24092;
constexpr int32_t kHapFile = 24108;
constexpr int32_t kImageSelectPeriod = 25110;
constexpr int32_t kImageSelect = 25111;
constexpr int32_t kFpgaTemperature = 200341;
constexpr int32_t kFpgaVccInt = 200342;
constexpr int32_t kFpgaVccAux = 200343;
constexpr int32_t kFpgaDna = 200349;
constexpr int32_t kChannelCurrent = 200350;
constexpr int32_t kChannelVoltage = 200351;
constexpr int32_t kChannelState = 200353;
constexpr int32_t kTriggerPacketMode = 200369;
constexpr int32_t kFpgaVccBram = 200372;
constexpr int32_t kLinkWidth = 200373;
constexpr int32_t kLinkSpeed = 200374;
constexpr int32_t kGen2Capable = 200375;
constexpr int32_t kPartnerGen2Capable = 200376;
constexpr int32_t kPayloadSize = 200377;
constexpr int32_t kExtensionConnector = 200378;
constexpr int32_t kAlternativeBoardDetection = 200381;

// Prefix of the board status names under process 0, which the tests expect for reads made on
// either DMA index.
const std::string kBoard = "Device1_Process0_BoardStatus_";

// The 16-byte element record of the 8-byte channels.
struct WideElement {
    // value sits at offset 0 and index at 8; the tests fill padding with a marker to check that
    // the applet leaves it alone.
    double value;
    uint32_t index;
    uint32_t padding;
};
// Keeps the record at the 16 bytes the tests hand over for one wide element.
static_assert(sizeof(WideElement) == 16);

// Opens one heron grabber per test and wraps the typed get and set calls; each helper passes the
// DMA index straight through, which the applet takes as the process number.
class HeronBoard : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears failures armed by an earlier test before init, so the grabber opens against a
        // host with no switches set.
        host().simhost_clearSwitches();
        fg = host().Fg_InitEx("heron", 0, 1);
        ASSERT_NE(fg, nullptr);
        // Drops init's own accesses from the log, so each test's log checks see only what the test
        // itself caused.
        host().simhost_clearLog();
    }
    void TearDown() override {
        if (fg) host().Fg_FreeGrabber(fg);
        // Clears any failure a test armed with simhost_failAccess, also when an assertion ended
        // the test early.
        host().simhost_clearSwitches();
    }
    int32_t setU32(int32_t id, uint32_t value, uint32_t dma) {
        return host().Fg_setParameterWithType(fg, id, &value, dma, TypeUInt32);
    }
    uint32_t getU32(int32_t id, uint32_t dma, int32_t* code = nullptr) {
        // The marker shows an output left unwritten; when code is given the caller judges the
        // result, otherwise any nonzero result fails the test.
        uint32_t value = 0xdeadbeef;
        const int32_t result = host().Fg_getParameterWithType(fg, id, &value, dma, TypeUInt32);
        if (code) *code = result;
        else EXPECT_EQ(result, 0) << "id " << id << " dma " << dma;
        return value;
    }
    std::string getText(int32_t id, uint32_t dma) {
        char buffer[512];
        // Filling with 'x' lets strnlen stop at the buffer end when no terminator was written, and
        // shows how far the applet wrote.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, buffer, dma, TypeText), 0) << "id " << id;
        return std::string(buffer, strnlen(buffer, sizeof buffer));
    }
    Fg_Struct* fg = nullptr;
};

// --- System monitor ---------------------------------------------------------------------

TEST_F(HeronBoard, SystemMonitorReadsTheBoardStatusOnBothProcesses) {
    struct DoubleCase {
        int32_t id;
        const char* design;
        double expected;
    };
    const DoubleCase doubles[] = {
        {kFpgaTemperature, "FpgaTemperature", 47.25}, {kFpgaVccInt, "FpgaVccInt", 0.998},
        {kFpgaVccAux, "FpgaVccAux", 1.797},           {kFpgaVccBram, "FpgaVccBram", 1.001},
        {kLinkSpeed, "PcieCurrentLinkSpeed", 5.0},
    };
    struct U32Case {
        int32_t id;
        const char* design;
        uint32_t expected;
    };
    const U32Case integers[] = {
        {kLinkWidth, "PcieCurrentLinkWidth", 4},         {kGen2Capable, "PcieLinkGen2Capable", 1},
        {kPartnerGen2Capable, "PcieLinkPartnerGen2Capable", 1}, {kPayloadSize, "PcieTrainedPayloadSize", 256},
        {kExtensionConnector, "ExtensionConnectorPresent", 0},
    };
    // Each value is read once from process 0's board status per DMA index, and the log must show
    // exactly one read carrying the caller's DMA index and the type the applet asked for.
    for (uint32_t dma : {0u, 1u}) {
        for (const DoubleCase& c : doubles) {
            host().simhost_clearLog();
            double value = -1;
            ASSERT_EQ(host().Fg_getParameterWithType(fg, c.id, &value, dma, TypeDouble), 0) << c.design;
            EXPECT_DOUBLE_EQ(value, c.expected) << c.design;
            // The one board status lives under process 0; the caller's process is the DMA index.
            const auto reads = host().log(SimAccessGet);
            ASSERT_EQ(reads.size(), 1u) << c.design;
            EXPECT_EQ(reads[0].name, kBoard + c.design);
            EXPECT_EQ(reads[0].dma, dma);
            EXPECT_EQ(reads[0].type, TypeDouble);
        }
        for (const U32Case& c : integers) {
            host().simhost_clearLog();
            EXPECT_EQ(getU32(c.id, dma), c.expected) << c.design;
            const auto reads = host().log(SimAccessGet);
            ASSERT_EQ(reads.size(), 1u) << c.design;
            EXPECT_EQ(reads[0].name, kBoard + c.design);
            EXPECT_EQ(reads[0].dma, dma);
            EXPECT_EQ(reads[0].type, TypeUInt32);
        }
        host().simhost_clearLog();
        uint64_t dna = 0;
        ASSERT_EQ(host().Fg_getParameterWithType(fg, kFpgaDna, &dna, dma, TypeUInt64), 0);
        EXPECT_EQ(dna, 118208250442894702ull);
        const auto reads = host().log(SimAccessGet);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].name, kBoard + "FpgaDNA");
        EXPECT_EQ(reads[0].type, TypeUInt64);
    }
}

TEST_F(HeronBoard, FpgaDnaNeedsAWideValue) {
    // 64 bits do not fit the 4 bytes of a 32-bit request.
    uint32_t narrow = 0;
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kFpgaDna, &narrow, 0, TypeUInt32), err::UnsupportedType);
    // 144115188075855871 is 2^57 - 1, more than 32 bits can hold; read on DMA index 1 it still
    // arrives whole as 0x1ffffffffffffff.
    ASSERT_EQ(host().simhost_setDesignValue(0, (kBoard + "FpgaDNA").c_str(), "144115188075855871"), 0);
    uint64_t dna = 0;
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kFpgaDna, &dna, 1, TypeUInt64), 0);
    EXPECT_EQ(dna, 0x1ffffffffffffffull);
}

TEST_F(HeronBoard, FailedDesignReadsRaiseTheHostsCode) {
    struct Case {
        int32_t id;
        const char* design;
        int32_t type;
    };
    const Case cases[] = {
        {kFpgaVccInt, "Device1_Process0_BoardStatus_FpgaVccInt", TypeDouble},
        {kLinkWidth, "Device1_Process0_BoardStatus_PcieCurrentLinkWidth", TypeUInt32},
        {kFpgaDna, "Device1_Process0_BoardStatus_FpgaDNA", TypeUInt64},
        {kAlternativeBoardDetection, "Device1_Process0_BoardStatus_AlternativeBoardDetection", TypeInt32},
        {kAppletId, "Device1_Process0_AppletProperties_AppletUid", TypeText},
        {kAppletBuildTime, "Device1_Process0_AppletProperties_BuildTime", TypeStringHandout},
        {kCamStatusExtended, "Device1_Process1_Overflow_OverflowOccurred", TypeUInt32},
        {kDmaStatus, "24092", TypeUInt32},
    };
    for (const Case& c : cases) {
        // Arms a get failure on the named access and lifts it again after the read; the host's
        // code -4242 must come back unchanged for every value type, text and handout included, and
        // the DMA status is named by its own id.
        host().simhost_failAccess(c.design, SimAccessGet, -4242, 1);
        unsigned char buffer[512] = {};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, c.id, buffer, 1, c.type), -4242) << c.design;
        host().simhost_failAccess(c.design, 0, 0, 0);
    }
}

TEST_F(HeronBoard, AlternativeBoardDetectionIsInverted) {
    struct Case {
        const char* design;
        int32_t code;
        int32_t expected;
    };
    const Case cases[] = {
        {"0", 0, 1}, {"1", 0, 0}, {"2", err::NotAvailable, -1}, {"4294967295", err::NotAvailable, -1},
    };
    // Design 0 reads as 1 and design 1 as 0; any other design value, such as 2 or 4294967295,
    // gives NotAvailable and the output compares equal to its seed of -1.
    for (const Case& c : cases) {
        ASSERT_EQ(host().simhost_setDesignValue(0, (kBoard + "AlternativeBoardDetection").c_str(), c.design), 0);
        int32_t value = -1;
        EXPECT_EQ(host().Fg_getParameterWithType(fg, kAlternativeBoardDetection, &value, 1, TypeInt32), c.code)
            << c.design;
        EXPECT_EQ(value, c.expected) << c.design;
    }
}

// --- Power-over-CoaXPress channels -------------------------------------------------------

TEST_F(HeronBoard, ChannelElementsReadPortsThroughDmaZero) {
    // Port 1's state is set to 3 so the two ports differ; port 0 keeps the host's start value,
    // which the test expects to read as 1.
    ASSERT_EQ(host().simhost_setDesignValue(0, (kBoard + "PoCXPStatePort_1").c_str(), "3"), 0);
    struct Case {
        int32_t id;
        uint32_t index;
        double expected;
        const char* design;
    };
    const Case wide[] = {
        {kChannelCurrent, 0, 0.245, "PoCXPCurrentPort_0"},
        {kChannelCurrent, 1, 0.2385, "PoCXPCurrentPort_1"},
        {kChannelVoltage, 0, 24.1, "PoCXPVoltagePort_0"},
        {kChannelVoltage, 1, 24.0, "PoCXPVoltagePort_1"},
    };
    // Whatever the caller's DMA index, each element is one double read logged on DMA index 0, and
    // only value is written back: index and padding keep what the caller put there.
    for (uint32_t dma : {0u, 1u}) {
        for (const Case& c : wide) {
            host().simhost_clearLog();
            WideElement e{-1.0, c.index, 0x5a5a5a5a};
            ASSERT_EQ(host().Fg_getParameterWithType(fg, c.id, &e, dma, TypeFieldElement), 0) << c.design;
            EXPECT_DOUBLE_EQ(e.value, c.expected) << c.design;
            EXPECT_EQ(e.index, c.index);
            EXPECT_EQ(e.padding, 0x5a5a5a5au);
            const auto reads = host().log(SimAccessGet);
            ASSERT_EQ(reads.size(), 1u);
            EXPECT_EQ(reads[0].name, kBoard + c.design);
            EXPECT_EQ(reads[0].dma, 0u);
            EXPECT_EQ(reads[0].type, TypeDouble);
        }
        for (uint32_t port : {0u, 1u}) {
            // States use the 4-byte FieldParameterElement form, read per port through the same
            // element call.
            FieldParameterElement e{0xffffffff, port};
            ASSERT_EQ(host().Fg_getParameterWithType(fg, kChannelState, &e, dma, TypeFieldElement), 0);
            EXPECT_EQ(e.value, port == 0 ? 1u : 3u);
            EXPECT_EQ(e.index, port);
        }
    }
}

TEST_F(HeronBoard, ChannelElementIndexIsBounded) {
    // Index 2 is one past the two ports and 0xffffffff far past; both are refused before any
    // design read, leaving the outputs as they were.
    WideElement wide{-1.0, 2, 0};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kChannelVoltage, &wide, 0, TypeFieldElement), err::InvalidParameter);
    EXPECT_EQ(wide.value, -1.0);
    FieldParameterElement narrow{77, 0xffffffff};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kChannelState, &narrow, 1, TypeFieldElement), err::InvalidParameter);
    EXPECT_EQ(narrow.value, 77u);
    EXPECT_TRUE(host().log(SimAccessGet).empty());
}

TEST_F(HeronBoard, ChannelRangesFillOnlyTheRunAsked) {
    struct Case {
        int32_t id;
        uint32_t valueType;
        uint32_t first;
        uint32_t count;
        bool nullValues;
        int32_t code;
        std::vector<double> expected;  // the caller's array afterwards; -1 untouched
    };
    // Traced against two ports: 1+1 fills only slot 0 with port 1, 0+0 succeeds and writes
    // nothing, 2+0 is refused though it reads nothing, 0xffffffff+2 is refused though it would
    // wrap to 1 in 32-bit arithmetic; value types 4 and 5 are taken, 2 and 6 refused, and a null
    // array is refused.
    const Case cases[] = {
        {kChannelCurrent, 5, 0, 2, false, 0, {0.245, 0.2385, -1}},
        {kChannelCurrent, 5, 1, 1, false, 0, {0.2385, -1, -1}},
        {kChannelVoltage, 4, 0, 2, false, 0, {24.1, 24.0, -1}},  // any 8-byte value type
        {kChannelCurrent, 5, 0, 0, false, 0, {-1, -1, -1}},
        {kChannelCurrent, 5, 1, 2, false, err::InvalidParameter, {-1, -1, -1}},
        {kChannelCurrent, 5, 2, 0, false, err::InvalidParameter, {-1, -1, -1}},
        {kChannelCurrent, 5, 0, 3, false, err::InvalidParameter, {-1, -1, -1}},
        {kChannelCurrent, 5, 0xffffffff, 2, false, err::InvalidParameter, {-1, -1, -1}},
        {kChannelVoltage, 2, 0, 2, false, err::InvalidParameter, {-1, -1, -1}},  // 4-byte entries
        {kChannelVoltage, 6, 0, 1, false, err::InvalidParameter, {-1, -1, -1}},
        {kChannelCurrent, 5, 0, 1, true, err::InvalidParameter, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        host().simhost_clearLog();
        // Three slots seeded with -1 reveal any write past the requested run.
        std::vector<double> values(3, -1.0);
        FieldParameterRange r{c.valueType, c.first, c.count, c.nullValues ? nullptr : values.data()};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, c.id, &r, 1, TypeFieldRange), c.code)
            << c.first << "+" << c.count << " type " << c.valueType;
        EXPECT_EQ(values, c.expected) << c.first << "+" << c.count << " type " << c.valueType;
        // A refused range must be refused before any design read is made.
        if (c.code != 0) {
            EXPECT_TRUE(host().log(SimAccessGet).empty());
        }
    }
}

TEST_F(HeronBoard, ChannelStateRangesUseFourByteEntries) {
    ASSERT_EQ(host().simhost_setDesignValue(0, (kBoard + "PoCXPStatePort_0").c_str(), "6"), 0);
    ASSERT_EQ(host().simhost_setDesignValue(0, (kBoard + "PoCXPStatePort_1").c_str(), "7"), 0);
    // The third slot's 99 shows that a run of two writes only two 4-byte entries.
    uint32_t values[3] = {99, 99, 99};
    FieldParameterRange r{TypeUInt32, 0, 2, values};
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kChannelState, &r, 0, TypeFieldRange), 0);
    EXPECT_EQ(values[0], 6u);
    EXPECT_EQ(values[1], 7u);
    EXPECT_EQ(values[2], 99u);
    // Doubles would write 16 bytes into an array of 4-byte states.
    FieldParameterRange wide{TypeDouble, 0, 2, values};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kChannelState, &wide, 0, TypeFieldRange), err::InvalidParameter);
    EXPECT_EQ(values[2], 99u);
}

TEST_F(HeronBoard, FailedChannelReadIsNotAvailableAndKeepsEarlierValues) {
    // Port 1's read fails after port 0 was filled: the call reports NotAvailable rather than the
    // host's -4711, keeps port 0's value and leaves slot 1 untouched.
    host().simhost_failAccess((kBoard + "PoCXPCurrentPort_1").c_str(), SimAccessGet, -4711, 1);
    double values[2] = {-1, -1};
    FieldParameterRange r{TypeDouble, 0, 2, values};
    EXPECT_EQ(host().Fg_getParameterWithType(fg, kChannelCurrent, &r, 0, TypeFieldRange), err::NotAvailable);
    EXPECT_DOUBLE_EQ(values[0], 0.245);
    EXPECT_EQ(values[1], -1.0);
}

// --- Identity and status -----------------------------------------------------------------

TEST_F(HeronBoard, VersionAndRevisionAreConstants) {
    for (uint32_t dma : {0u, 1u}) {
        EXPECT_EQ(getU32(kAppletVersion, dma), 2u);
        EXPECT_EQ(getU32(kAppletRevision, dma), 1u);
    }
    // No design or host access at all: the two values are answered by the applet itself.
    EXPECT_TRUE(host().log().empty());
}

TEST_F(HeronBoard, IdentityTextsInBothForms) {
    struct Case {
        int32_t id;
        const char* expected;
    };
    const Case cases[] = {
        {kAppletId, "5e1b9c07-3a42-4d8f-b6e2-0c7f91a4d853"},
        {kAppletBuildTime, "2023-11-07 14:32:05"},
        {kHapFile, "heron.hap"},
    };
    for (uint32_t dma : {0u, 1u}) {
        for (const Case& c : cases) {
            EXPECT_EQ(getText(c.id, dma), c.expected);
            // The handout form returns a string the caller must give back; the first release
            // succeeds and a second release of the same pointer is refused.
            char* handed = nullptr;
            ASSERT_EQ(host().Fg_getParameterWithType(fg, c.id, &handed, dma, TypeStringHandout), 0);
            ASSERT_NE(handed, nullptr);
            EXPECT_STREQ(handed, c.expected);
            EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, c.id, handed, dma, TypeStringHandout), 0);
            EXPECT_EQ(host().Fg_freeParameterStringWithType(fg, c.id, handed, dma, TypeStringHandout),
                      err::InvalidParameter);
        }
    }
    // Both processes read the one set of applet properties, each with its own DMA index.
    host().simhost_clearLog();
    // A read on DMA index 1 still names process 0's applet properties but carries index 1.
    getText(kAppletId, 1);
    const auto reads = host().log(SimAccessGet);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(std::string(reads[0].name), "Device1_Process0_AppletProperties_AppletUid");
    EXPECT_EQ(reads[0].dma, 1u);
    EXPECT_EQ(reads[0].type, TypeText);
}

TEST_F(HeronBoard, LongDesignTextStaysWithinTheCallersBuffer) {
    // A 300-character design text comes back cut to 255 characters plus terminator, and byte 256
    // keeps its 'x', so nothing lands past the first 256 bytes.
    const std::string longText(300, 'u');
    ASSERT_EQ(host().simhost_setDesignValue(0, "Device1_Process0_AppletProperties_AppletUid", longText.c_str()), 0);
    char buffer[512];
    std::memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(host().Fg_getParameterWithType(fg, kAppletId, buffer, 0, TypeText), 0);
    EXPECT_EQ(strnlen(buffer, sizeof buffer), 255u);
    EXPECT_EQ(buffer[256], 'x');
}

TEST_F(HeronBoard, DmaStatusComesFromTheHost) {
    for (uint32_t dma : {0u, 1u}) {
        host().simhost_clearLog();
        // The DMA status is passed to the host's own parameter named by its id, with the caller's
        // DMA index.
        EXPECT_EQ(getU32(kDmaStatus, dma), 0u);
        const auto reads = host().log(SimAccessGet);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(std::string(reads[0].name), "24092");
        EXPECT_EQ(reads[0].dma, dma);
        EXPECT_EQ(reads[0].type, TypeUInt32);
    }
}

TEST_F(HeronBoard, CameraStatusFromFillLevelAndOverflow) {
    struct Case {
        const char* fill;
        const char* overflow;
        uint32_t extended;
    };
    // Extended status traced from the table: fill 24 gives 1, 25 and 49 give 65, 50 gives 129, 75
    // gives 193, 100 with overflow gives 225; so 64 marks 25 to 49, 128 marks 50, both mark 75,
    // and 32 joins in the last case, while the plain status stays 1.
    const Case cases[] = {
        {"24", "0", 1}, {"25", "0", 65}, {"49", "0", 65}, {"50", "0", 129}, {"75", "0", 193}, {"100", "1", 225},
    };
    // Fill level and overflow are set per process, and the status read on DMA index p must come
    // from process p's names.
    for (uint32_t p : {0u, 1u}) {
        const std::string prefix = "Device1_Process" + std::to_string(p) + "_";
        for (const Case& c : cases) {
            const std::string fill = prefix + "Buffer_0_DRAM_DRAM_A_0_FillLevel";
            const std::string overflow = prefix + "Overflow_OverflowOccurred";
            ASSERT_EQ(host().simhost_setDesignValue(0, fill.c_str(), c.fill), 0);
            ASSERT_EQ(host().simhost_setDesignValue(0, overflow.c_str(), c.overflow), 0);
            EXPECT_EQ(getU32(kCamStatusExtended, p), c.extended) << c.fill << "/" << c.overflow;
            EXPECT_EQ(getU32(kCamStatus, p), 1u);
        }
    }
}

TEST_F(HeronBoard, ReadOnlyParametersRefuseSet) {
    // Each of these ids refuses a set with HostFunctionMissing on both DMA indices, nothing is
    // written to the design, and the applet version still reads 2 afterwards.
    const int32_t ids[] = {kAppletVersion, kAppletRevision, kAppletId, kAppletBuildTime, kHapFile,
                           kDmaStatus, kCamStatus, kCamStatusExtended, kFpgaTemperature, kFpgaVccInt,
                           kFpgaVccAux, kFpgaVccBram, kLinkWidth, kLinkSpeed, kGen2Capable,
                           kPartnerGen2Capable, kPayloadSize, kExtensionConnector, kAlternativeBoardDetection,
                           kFpgaDna, kChannelCurrent, kChannelVoltage, kChannelState};
    for (uint32_t dma : {0u, 1u}) {
        for (int32_t id : ids) {
            unsigned char value[32] = {1};
            EXPECT_EQ(host().Fg_setParameterWithType(fg, id, value, dma, TypeUInt32), err::HostFunctionMissing)
                << id;
        }
    }
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(getU32(kAppletVersion, 0), 2u);
}

// --- Acquisition settings ----------------------------------------------------------------

TEST_F(HeronBoard, TimeoutRangeAndHostWrite) {
    struct Case {
        uint32_t value;
        int32_t code;
    };
    // Accepted timeouts run from 2 to 2147483646; 0, 1 and 2147483647 are refused.
    const Case cases[] = {{1, err::OutOfRange}, {2, 0}, {2147483646u, 0}, {2147483647u, err::OutOfRange},
                          {0, err::OutOfRange}, {1000, 0}};
    for (uint32_t dma : {0u, 1u}) {
        for (const Case& c : cases) {
            // A refused value must make no write and leave the earlier timeout in place.
            const uint32_t before = getU32(kTimeout, dma);
            host().simhost_clearLog();
            EXPECT_EQ(setU32(kTimeout, c.value, dma), c.code) << c.value;
            const auto writes = host().log(SimAccessSet);
            if (c.code != 0) {
                EXPECT_TRUE(writes.empty()) << c.value;
                EXPECT_EQ(getU32(kTimeout, dma), before);
                continue;
            }
            // The host's own parameter 600, with the process as DMA index.
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(std::string(writes[0].name), "600");
            EXPECT_EQ(std::string(writes[0].value), std::to_string(c.value));
            EXPECT_EQ(writes[0].dma, dma);
            EXPECT_EQ(writes[0].type, TypeUInt32);
            EXPECT_EQ(getU32(kTimeout, dma), c.value);
        }
    }
    // Each process keeps its own.
    ASSERT_EQ(setU32(kTimeout, 77, 0), 0);
    ASSERT_EQ(setU32(kTimeout, 88, 1), 0);
    EXPECT_EQ(getU32(kTimeout, 0), 77u);
    EXPECT_EQ(getU32(kTimeout, 1), 88u);
}

TEST_F(HeronBoard, RefusedTimeoutHostWriteRestoresTheCache) {
    // Once the host refuses parameter 600 with -321, that code is returned and the getter reports
    // the 5000 set before, not the refused 6000.
    ASSERT_EQ(setU32(kTimeout, 5000, 1), 0);
    host().simhost_failAccess("600", SimAccessSet, -321, 1);
    EXPECT_EQ(setU32(kTimeout, 6000, 1), -321);
    EXPECT_EQ(getU32(kTimeout, 1), 5000u);
}

TEST_F(HeronBoard, TriggerPacketModeWritesTheProcessCamera) {
    struct Case {
        uint32_t dma;
        int32_t value;
        int32_t code;
    };
    // Only 0 and 1 are accepted, 2 and -1 refused; a success writes the camera of the process
    // named by the DMA index, logged as an unsigned 32-bit write although the caller passed an
    // int32.
    const Case cases[] = {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 2, err::OutOfRange}, {0, -1, err::OutOfRange}};
    for (const Case& c : cases) {
        const std::string design =
            "Device1_Process" + std::to_string(c.dma) + "_Camera_Camera_TxTriggerPacketMode";
        // The design value and cached mode are recorded first, so a refused set can be checked
        // against both.
        const std::string designBefore = host().designValue(0, design);
        const uint32_t before = getU32(kTriggerPacketMode, c.dma);
        host().simhost_clearLog();
        EXPECT_EQ(host().Fg_setParameterWithType(fg, kTriggerPacketMode, &c.value, c.dma, TypeInt32), c.code);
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
        EXPECT_EQ(host().designValue(0, design), std::to_string(c.value));
        EXPECT_EQ(getU32(kTriggerPacketMode, c.dma), static_cast<uint32_t>(c.value));
    }
    // A refused design write leaves the cached mode as it was.
    host().simhost_failAccess("Device1_Process0_Camera_Camera_TxTriggerPacketMode", SimAccessSet, -55, 1);
    EXPECT_EQ(setU32(kTriggerPacketMode, 1, 0), -55);
    // Process 0's mode is 0 from the second case, and the refused write must not change it.
    EXPECT_EQ(getU32(kTriggerPacketMode, 0), 0u);
}

TEST_F(HeronBoard, ImageSelectorKeepsThePhaseBelowThePeriod) {
    struct Step {
        int32_t id;
        uint32_t value;
        int32_t code;
    };
    // The period starts at 1 and the phase at 0.
    const Step steps[] = {
        {kImageSelect, 3, err::OutOfRange},          // not below period 1
        {kImageSelectPeriod, 0, err::OutOfRange},
        {kImageSelectPeriod, 257, err::OutOfRange},
        {kImageSelectPeriod, 4, 0},
        {kImageSelect, 3, 0},
        {kImageSelectPeriod, 3, err::OutOfRange},    // would leave phase 3 behind
        {kImageSelect, 2, 0},
        {kImageSelectPeriod, 3, 0},
        {kImageSelect, 256, err::OutOfRange},
        {kImageSelectPeriod, 256, 0},
        {kImageSelect, 255, 0},
    };
    // Both processes run the same sequence from period 1 and phase 0; a period from 1 to 256 is
    // taken only while it stays above the phase, and a phase only while below the period, so each
    // process ends at 256 and 255.
    for (uint32_t p : {0u, 1u}) {
        const std::string prefix = "Device1_Process" + std::to_string(p) + "_ImageSelector_";
        for (const Step& s : steps) {
            const bool period = s.id == kImageSelectPeriod;
            const std::string design =
                prefix + (period ? "FG_IMG_SELECT_PERIOD_Divisor" : "FG_IMG_SELECT_PHASE_Number");
            // A refused step must make no write and leave both the cached value and the design
            // value unchanged.
            const uint32_t before = getU32(s.id, p);
            const std::string designBefore = host().designValue(0, design);
            host().simhost_clearLog();
            EXPECT_EQ(setU32(s.id, s.value, p), s.code) << (period ? "period " : "phase ") << s.value;
            const auto writes = host().log(SimAccessSet);
            if (s.code != 0) {
                EXPECT_TRUE(writes.empty());
                EXPECT_EQ(getU32(s.id, p), before);
                EXPECT_EQ(host().designValue(0, design), designBefore);
                continue;
            }
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(std::string(writes[0].name), design);
            EXPECT_EQ(writes[0].dma, p);
            EXPECT_EQ(std::string(writes[0].value), std::to_string(s.value));
            EXPECT_EQ(getU32(s.id, p), s.value);
        }
        EXPECT_EQ(getU32(kImageSelectPeriod, p), 256u);
        EXPECT_EQ(getU32(kImageSelect, p), 255u);
    }
}

TEST_F(HeronBoard, RefusedImageSelectorWriteRestoresTheCache) {
    // The host refuses the period write with -66, which is returned, and the period stays at its
    // start value 1, so phase 5 is refused against it.
    host().simhost_failAccess("Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", SimAccessSet, -66, 1);
    EXPECT_EQ(setU32(kImageSelectPeriod, 8, 1), -66);
    EXPECT_EQ(getU32(kImageSelectPeriod, 1), 1u);
    // The phase check still sees the old period.
    EXPECT_EQ(setU32(kImageSelect, 5, 1), err::OutOfRange);
}

}  // namespace
