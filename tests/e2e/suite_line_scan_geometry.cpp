// The line-scan rule of the geometry family: frames of up to 8388607 lines, tied to the
// sensor height only at the bottom vantage points, and the buffer writes without an
// offset in the order the replaced value selects.
#include <algorithm>
#include <string>

#include "LineTriggerSuite.h"

namespace korv::test::linescan {
namespace {

constexpr int32_t kLineLimit = 8388607;
constexpr int32_t TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3;

class LineScanGeometry : public LineScanTest {
protected:
    std::string buffer(uint32_t p, const std::string& leaf) const { return processName(p, "Buffer_0_" + leaf); }
    uint32_t nodeMax(uint32_t port, const char* name) {
        const auto* n = node(port, name);
        return n ? n->uint32Limits.max : 0;
    }
    // The buffer writes of the last set, without the image trigger's.
    std::vector<std::string> bufferWrites(uint32_t p) {
        std::vector<std::string> out;
        for (const std::string& s : writes(p))
            if (s.find("_Buffer_0_") != std::string::npos) out.push_back(s.substr(s.find("Buffer_0_")));
        return out;
    }
};

TEST_P(LineScanGeometry, TopVantagePointsLeaveHeightAndOffsetFree) {
    for (uint32_t p = 0; p <= lastProcess(); ++p) {
        ASSERT_EQ(setInt("FG_VANTAGEPOINT", TOP_LEFT, p), 0);
        ASSERT_EQ(setInt("FG_SENSORHEIGHT", 1024, p), 0);
        EXPECT_EQ(setInt("FG_HEIGHT", kLineLimit, p), 0);
        EXPECT_EQ(setInt("FG_YOFFSET", kLineLimit, p), 0);
        EXPECT_EQ(nodeMax(p, "FG_HEIGHT"), static_cast<uint32_t>(kLineLimit));
        EXPECT_EQ(nodeMax(p, "FG_YOFFSET"), static_cast<uint32_t>(kLineLimit));
        EXPECT_EQ(setInt("FG_HEIGHT", kLineLimit + 1, p), err::OutOfRange);
        EXPECT_EQ(setInt("FG_YOFFSET", kLineLimit + 1, p), err::OutOfRange);
        EXPECT_EQ(setInt("FG_HEIGHT", 0, p), err::OutOfRange);
        EXPECT_EQ(setInt("FG_SENSORHEIGHT", 0, p), err::OutOfRange);
        EXPECT_EQ(setInt("FG_SENSORHEIGHT", kLineLimit + 1, p), err::OutOfRange);
        EXPECT_EQ(getSigned("FG_HEIGHT", p), kLineLimit);
        // The region does not fit a bottom vantage point.
        EXPECT_EQ(setInt("FG_VANTAGEPOINT", BOTTOM_RIGHT, p), err::OutOfRange);
        EXPECT_EQ(getSigned("FG_VANTAGEPOINT", p), TOP_LEFT);
    }
}

TEST_P(LineScanGeometry, BottomVantagePointsKeepTheRegionInTheSensor) {
    const uint32_t p = lastProcess();
    ASSERT_EQ(setInt("FG_SENSORHEIGHT", 1024, p), 0);
    ASSERT_EQ(setInt("FG_HEIGHT", 1024, p), 0);
    ASSERT_EQ(setInt("FG_YOFFSET", 0, p), 0);
    ASSERT_EQ(setInt("FG_VANTAGEPOINT", BOTTOM_LEFT, p), 0);
    EXPECT_EQ(nodeMax(p, "FG_YOFFSET"), 0u);
    EXPECT_EQ(nodeMax(p, "FG_HEIGHT"), 1024u);
    EXPECT_EQ(setInt("FG_YOFFSET", 1, p), err::OutOfRange);
    EXPECT_EQ(setInt("FG_YOFFSET", 0, p), 0);
    EXPECT_EQ(setInt("FG_HEIGHT", 1025, p), err::OutOfRange);
    EXPECT_EQ(setInt("FG_SENSORHEIGHT", 1023, p), err::OutOfRange);  // the region would not fit
    ASSERT_EQ(setInt("FG_HEIGHT", 1000, p), 0);
    EXPECT_EQ(nodeMax(p, "FG_YOFFSET"), 24u);
    EXPECT_EQ(setInt("FG_YOFFSET", 24, p), 0);
    EXPECT_EQ(nodeMax(p, "FG_HEIGHT"), 1000u);
}

TEST_P(LineScanGeometry, FrameBufferBoundsTheSensorHeightAtTheBottom) {
    const uint32_t p = 0;
    // The start sensor is as wide as it is high: the buffer holds as many lines of 1024
    // pixels as it holds pixels in a line of a sensor 1024 lines high.
    ASSERT_EQ(facts().geometry->start, 1024u);
    const int32_t lines = static_cast<int32_t>(facts().geometry->frameBuffer->line);
    ASSERT_EQ(setInt("FG_VANTAGEPOINT", BOTTOM_LEFT, p), 0);
    EXPECT_EQ(nodeMax(p, "FG_SENSORHEIGHT"), static_cast<uint32_t>(lines));
    EXPECT_EQ(setInt("FG_SENSORHEIGHT", lines + 1, p), err::OutOfRange);
    EXPECT_EQ(setInt("FG_SENSORHEIGHT", lines, p), 0);
    // The top vantage points ask the buffer too: a buffer that cannot be read refuses.
    ASSERT_EQ(setInt("FG_VANTAGEPOINT", TOP_LEFT, p), 0);
    EXPECT_EQ(nodeMax(p, "FG_SENSORHEIGHT"), static_cast<uint32_t>(kLineLimit));
    EXPECT_EQ(setInt("FG_SENSORHEIGHT", lines + 1, p), 0);
    host().simhost_failAccess(buffer(p, "DRAM_DRAM_A_0_RamDataWidth").c_str(), SimAccessGet, -2031, 1);
    EXPECT_EQ(setInt("FG_SENSORHEIGHT", 2048, p), -2031);
    EXPECT_EQ(getSigned("FG_SENSORHEIGHT", p), lines + 1);
    // No room at all: every sensor height refused at the bottom, and a maximum of 0.
    ASSERT_EQ(setInt("FG_SENSORHEIGHT", 1024, p), 0);
    setDesign(buffer(p, "DRAM_DRAM_A_0_RamAddressWidth"), "0");
    ASSERT_EQ(setInt("FG_VANTAGEPOINT", BOTTOM_RIGHT, p), 0);
    EXPECT_EQ(nodeMax(p, "FG_SENSORHEIGHT"), 0u);
    EXPECT_EQ(setInt("FG_SENSORHEIGHT", 1, p), err::OutOfRange);
    // A node whose maximum fell below its minimum still loads in a GenApi parser.
    uint64_t size = 0;
    ASSERT_EQ(host().Fg_getParameterInfoXML(fg, static_cast<int32_t>(p), nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(host().Fg_getParameterInfoXML(fg, static_cast<int32_t>(p), xml.data(), &size), 0);
    xml.resize(size ? size - 1 : 0);
    EXPECT_EQ(checkGenApiXml(xml, expectedFeatures(host().Fg_getParameterInfo(fg, static_cast<int32_t>(p)))),
              std::vector<std::string>{});
}

TEST_P(LineScanGeometry, BufferWritesWithoutOffsetInTheReplacedValuesOrder) {
    const uint32_t p = lastProcess();
    // An offset on every applet's step.
    const int32_t step = static_cast<int32_t>(std::max(8u, facts().geometry->widthStep));
    ASSERT_EQ(setInt("FG_SENSORWIDTH", 2048, p), 0);
    ASSERT_EQ(setInt("FG_SENSORHEIGHT", 4096, p), 0);
    ASSERT_EQ(setInt("FG_HEIGHT", 100, p), 0);
    ASSERT_EQ(setInt("FG_XOFFSET", 16, p), 0);
    struct Step {
        const char* name;
        int32_t value;
        std::vector<std::string> expected;
    };
    auto tail = [](int32_t xOffset) {
        return std::vector<std::string>{"Buffer_0_PixelFormat=8", "Buffer_0_XLength=1024",
                                        "Buffer_0_XOffset=" + std::to_string(xOffset), "Buffer_0_YLength=100"};
    };
    auto join = [](std::vector<std::string> head, const std::vector<std::string>& rest) {
        head.insert(head.end(), rest.begin(), rest.end());
        return head;
    };
    const Step steps[] = {
        // From 0 to 1: the replaced value 0 puts the sensor height first.
        {"FG_VANTAGEPOINT", TOP_RIGHT,
         join({"Buffer_0_SensorWidth=2048", "Buffer_0_SensorHeight=1", "Buffer_0_XMirror=1", "Buffer_0_YMirror=0"},
              tail(16))},
        {"FG_VANTAGEPOINT", BOTTOM_LEFT,
         join({"Buffer_0_SensorWidth=1040", "Buffer_0_SensorHeight=4096", "Buffer_0_XMirror=0", "Buffer_0_YMirror=1"},
              tail(16))},
        {"FG_VANTAGEPOINT", TOP_RIGHT,
         join({"Buffer_0_SensorWidth=2048", "Buffer_0_XMirror=1", "Buffer_0_YMirror=0", "Buffer_0_SensorHeight=1"},
              tail(16))},
        {"FG_VANTAGEPOINT", BOTTOM_RIGHT,
         join({"Buffer_0_SensorWidth=2048", "Buffer_0_SensorHeight=4096", "Buffer_0_XMirror=1", "Buffer_0_YMirror=1"},
              tail(16))},
        // An x offset replaced from 16: mirrors first; from 0: the sensor height first.
        {"FG_XOFFSET", 0,
         join({"Buffer_0_SensorWidth=2048", "Buffer_0_XMirror=1", "Buffer_0_YMirror=1", "Buffer_0_SensorHeight=4096"},
              tail(0))},
        {"FG_XOFFSET", step,
         join({"Buffer_0_SensorWidth=2048", "Buffer_0_SensorHeight=4096", "Buffer_0_XMirror=1", "Buffer_0_YMirror=1"},
              tail(step))},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.name) + " = " + std::to_string(s.value));
        clearLog();
        ASSERT_EQ(setInt(s.name, s.value, p), 0);
        EXPECT_EQ(bufferWrites(p), s.expected);
    }
    // The y mirror goes as a signed value, the others unsigned.
    for (const SimLogEntry& e : host().log(SimAccessSet)) {
        if (std::string(e.name).find("Buffer_0_") == std::string::npos) continue;
        EXPECT_EQ(e.type, std::string(e.name).ends_with("YMirror") ? TypeInt32 : TypeUInt32) << e.name;
    }
}

// The sensor width asks the link and the frame buffer at every vantage point as well; at
// the top ones they bound nothing, and a link without groups divides nothing there.
TEST_P(LineScanGeometry, SensorWidthAsksTheBufferAtEveryVantagePoint) {
    const uint32_t p = lastProcess();
    const auto& fb = *facts().geometry->frameBuffer;
    const int32_t wide = static_cast<int32_t>(facts().geometry->rightSensorWidthMax);
    ASSERT_GT(static_cast<uint32_t>(wide), fb.line);
    for (int32_t vantage : {TOP_LEFT, TOP_RIGHT}) {
        SCOPED_TRACE(vantage);
        ASSERT_EQ(setInt("FG_VANTAGEPOINT", vantage, p), 0);
        ASSERT_EQ(setInt("FG_SENSORWIDTH", wide, p), 0);  // beyond what the buffer holds
        for (const char* leaf : {fb.parallelism, fb.dataWidth, fb.addressWidth}) {
            SCOPED_TRACE(leaf);
            host().simhost_failAccess(processName(p, leaf).c_str(), SimAccessGet, -2031, 1);
            clearLog();
            EXPECT_EQ(setInt("FG_SENSORWIDTH", 2048, p), -2031);
            EXPECT_EQ(getSigned("FG_SENSORWIDTH", p), wide);
            EXPECT_TRUE(writes(p).empty());
        }
        setDesign(processName(p, fb.parallelism), "0");
        EXPECT_EQ(setInt("FG_SENSORWIDTH", 2048, p), 0);
        setDesign(processName(p, fb.parallelism), designFile().value(processName(p, fb.parallelism)));
    }
}

TEST_P(LineScanGeometry, RefusedBufferWriteLeavesTheRegion) {
    const uint32_t p = 0;
    ASSERT_EQ(setInt("FG_YOFFSET", 30, p), 0);
    host().simhost_failAccess(buffer(p, "YLength").c_str(), SimAccessSet, -2031, 1);
    EXPECT_EQ(setInt("FG_HEIGHT", 77, p), -2031);
    EXPECT_EQ(getSigned("FG_HEIGHT", p), 1024);
    EXPECT_EQ(design(buffer(p, "YLength")), "1024");
    EXPECT_EQ(design(processName(p, "ImageHeight_ImageHeight")), "1024");
    EXPECT_EQ(design(processName(p, "Trigger_Trigger_YOffset")), "30");
}

KORV_APPLET_SUITE(LineScanGeometry, lineScanApplets());

}  // namespace
}  // namespace korv::test::linescan
