// egret's lookup tables end to end: the FG_LUT_ENABLE switch and the access it shares
// with FG_LUT_TYPE, tables of 14 bits in and 16 bits out, and the RGB white balance.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "EgretE2e.h"
#include "FieldParameter.h"

namespace korv::test::egret {
namespace {

using wrapper::FieldParameterElement;
using wrapper::FieldParameterRange;

constexpr int32_t kLutEnable = 12030;
constexpr int32_t kLutType = 110017;
constexpr int32_t kLutCustomFile = 300000;
constexpr int32_t kLutInBits = 300007;
constexpr int32_t kLutOutBits = 300008;
constexpr int32_t kRed = 300009;
constexpr int32_t kGreen = 300010;
constexpr int32_t kBlue = 300011;
constexpr int32_t kInvert = 300005;
constexpr uint32_t kSize = 16384;
constexpr uint32_t kOn = 1, kOff = 0;
constexpr uint32_t kProcessing = 3, kCustom = 0;

constexpr const char* kProcessingNodes[] = {"FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_OFFSET",
                                            "FG_PROCESSING_INVERT"};

class EgretLut : public EgretTest {
protected:
    void TearDown() override {
        EgretTest::TearDown();
        for (const auto& file : files) std::filesystem::remove(file);
    }
    int32_t setElement(int32_t id, uint32_t index, uint32_t value, uint32_t dma = 0) {
        FieldParameterElement e{value, index};
        return host().Fg_setParameterWithType(fg, id, &e, dma, TypeFieldElement);
    }
    uint32_t getElement(int32_t id, uint32_t index, uint32_t dma = 0) {
        FieldParameterElement e{0xdeadbeef, index};
        EXPECT_EQ(host().Fg_getParameterWithType(fg, id, &e, dma, TypeFieldElement), 0);
        return e.value;
    }
    int32_t setRange(int32_t id, uint32_t first, std::vector<uint32_t> values, uint32_t dma = 0) {
        values.reserve(1);
        FieldParameterRange r{TypeUInt32, first, static_cast<uint32_t>(values.size()), values.data()};
        return host().Fg_setParameterWithType(fg, id, &r, dma, TypeFieldRange);
    }
    uint32_t designEntry(uint32_t process, const char* channel, uint32_t index) {
        return static_cast<uint32_t>(std::stoul(design(channel, process, index)));
    }
    void expectProcessingAccess(uint32_t access, int32_t port) {
        for (const char* name : kProcessingNodes) EXPECT_EQ(accessOf(name, port), access) << name;
    }
    // A whole lookup-table file: entry i holds i, but where `entries` says otherwise.
    std::string lutFile(const std::map<uint32_t, int64_t>& entries) {
        files.push_back(tempPath("egret") + ".lut");
        std::ofstream out(files.back(), std::ios::binary);
        out << "# Lut data file v1.1\r\n";
        const char* sections[] = {"[red]", "[green]", "[blue]"};
        for (int channel = 0; channel < 3; ++channel) {
            out << sections[channel] << "\r\nid=" << channel << ";\r\nnrOfElements=" << kSize
                << ";\r\nformat=0;\r\nnumber=0;\r\n";
            for (uint32_t index = 0; index < kSize; ++index) {
                const auto it = entries.find(index);
                out << index << "," << (it == entries.end() ? int64_t{index} : it->second) << ";\r\n";
            }
        }
        return files.back();
    }

    std::vector<std::string> files;
};

// After the start-up defaults (switch off, then the processing type) all five nodes are
// read only; from there the access follows whichever of the two setters ran last.
TEST_F(EgretLut, AccessFollowsTypeAndSwitch) {
    for (int32_t port : {0, 1}) {
        expectProcessingAccess(1, port);
        EXPECT_EQ(accessOf("FG_LUT_CUSTOM_FILE", port), 1u);
    }
    struct Case {
        int32_t id;
        uint32_t value;
        uint32_t processing;  // access of the four processing nodes afterwards
        uint32_t customFile;
    };
    const Case steps[] = {
        {kLutEnable, kOn, 7, 1},        {kLutType, kCustom, 1, 7},    {kLutEnable, kOff, 1, 7},
        {kLutEnable, kOn, 1, 7},        {kLutType, kProcessing, 7, 1}, {kLutEnable, kOff, 1, 1},
        {kLutType, kProcessing, 1, 1},
    };
    for (const Case& s : steps) {
        SCOPED_TRACE(testing::Message() << s.id << " = " << s.value);
        ASSERT_EQ(set(s.id, s.value, 1), 0);
        expectProcessingAccess(s.processing, 1);
        EXPECT_EQ(accessOf("FG_LUT_CUSTOM_FILE", 1), s.customFile);
        expectProcessingAccess(1, 0);  // the other port keeps its own
    }
}

TEST_F(EgretLut, SwitchWritesTheDesign) {
    for (uint32_t process : {0u, 1u}) {
        host().simhost_clearLog();
        ASSERT_EQ(set(kLutEnable, kOn, process), 0);
        EXPECT_EQ(writes(process), std::vector<std::string>{"LookupTable_EnableLUT_Value=1"});
        EXPECT_EQ(host().log(SimAccessSet).at(0).type, TypeUInt32);
        EXPECT_EQ(get(kLutEnable, process), kOn);
    }
    // Values other than on and off change nothing.
    host().simhost_clearLog();
    EXPECT_EQ(set(kLutEnable, 2, 1), err::OutOfRange);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(get(kLutEnable, 1), kOn);
    // The tables are computed and written whether or not the stage is on.
    ASSERT_EQ(set(kLutEnable, kOff), 0);
    host().simhost_clearLog();
    ASSERT_EQ(set(kLutType, kProcessing), 0);
    EXPECT_EQ(writes().size(), 3u);
}

// A refused switch write restores the cached value; the node access it set stays.
TEST_F(EgretLut, RefusedSwitchWrite) {
    host().simhost_failAccess(designName(0, "LookupTable_EnableLUT_Value").c_str(), SimAccessSet, -2031, 1);
    EXPECT_EQ(set(kLutEnable, kOn), -2031);
    EXPECT_EQ(get(kLutEnable), kOff);
    EXPECT_EQ(design("LookupTable_EnableLUT_Value"), "0");
    expectProcessingAccess(7, 0);
}

// The processing curve with 16 output bits: the Part's sample entries, in the cache and
// in the design, inverted too.
TEST_F(EgretLut, ProcessingTablesOfSixteenBits) {
    struct Sample {
        uint32_t index, value;
    };
    const Sample straight[] = {{0, 0}, {1, 4}, {2, 8}, {8191, 32765}, {8192, 32770}, {16383, 65535}};
    for (uint32_t process : {0u, 1u}) {
        for (int32_t channel : {kRed, kGreen, kBlue})
            for (const Sample& s : straight) EXPECT_EQ(getElement(channel, s.index, process), s.value) << s.index;
        for (const char* table : {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"})
            for (const Sample& s : straight) EXPECT_EQ(designEntry(process, table, s.index), s.value) << table;
    }
    ASSERT_EQ(set(kInvert, 1, 1), 0);
    EXPECT_EQ(getElement(kGreen, 0, 1), 65535u);
    EXPECT_EQ(getElement(kGreen, 16383, 1), 0u);
    EXPECT_EQ(designEntry(1, "LookupTable_B_LUTcontent", 0), 65535u);
    EXPECT_EQ(getElement(kGreen, 0, 0), 0u);
    EXPECT_EQ(get(kLutInBits, 1), 14u);
    EXPECT_EQ(get(kLutOutBits, 1), 16u);
}

TEST_F(EgretLut, EntriesUpToSixteenBits) {
    struct Case {
        uint32_t index, value;
        int32_t code;
    };
    const Case cases[] = {
        {16383, 65535, 0}, {0, 65536, err::OutOfRange}, {16384, 1, err::OutOfRange}, {5, 0xffffffff, err::OutOfRange}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " = " << c.value);
        const uint32_t before = c.index < kSize ? getElement(kBlue, c.index) : 0;
        host().simhost_clearLog();
        EXPECT_EQ(setElement(kBlue, c.index, c.value), c.code);
        if (c.code == 0) {
            EXPECT_EQ(getElement(kBlue, c.index), c.value);
            EXPECT_EQ(designEntry(0, "LookupTable_B_LUTcontent", c.index), c.value);
        } else {
            EXPECT_TRUE(host().log(SimAccessSet).empty());
            if (c.index < kSize) {
                EXPECT_EQ(getElement(kBlue, c.index), before);
            }
        }
    }
    // A run whose last value is too wide changes neither table nor design.
    EXPECT_EQ(setRange(kRed, 16381, {65535, 65535, 65536}), err::OutOfRange);
    EXPECT_EQ(getElement(kRed, 16381), 65527u);
    EXPECT_EQ(setRange(kRed, 16381, {65535, 65534, 65533}), 0);
    EXPECT_EQ(designEntry(0, "LookupTable_R_LUTcontent", 16383), 65533u);
    // A run that claims values it does not carry is refused before it is read.
    FieldParameterRange empty{TypeUInt32, 0, 4, nullptr};
    EXPECT_EQ(host().Fg_setParameterWithType(fg, kRed, &empty, 0, TypeFieldRange), err::OutOfRange);
}

// A user file may carry the whole 16-bit range; a value beyond it makes the file unusable.
TEST_F(EgretLut, CustomFileOfSixteenBits) {
    ASSERT_EQ(set(kLutType, kCustom), 0);
    ASSERT_EQ(setText(kLutCustomFile, lutFile({{0, 65535}, {16383, 4711}})), 0);
    EXPECT_EQ(getElement(kGreen, 0), 65535u);
    EXPECT_EQ(designEntry(0, "LookupTable_G_LUTcontent", 16383), 4711u);

    host().simhost_clearLog();
    EXPECT_EQ(setText(kLutCustomFile, lutFile({{1, 65536}})), err::FileAccess);
    EXPECT_TRUE(host().log(SimAccessSet).empty());
    EXPECT_EQ(getElement(kGreen, 0), 65535u);
}

TEST_F(EgretLut, WhiteBalanceCoefficients) {
    struct Case {
        int32_t id;
        const char* design;
    };
    const Case cases[] = {{13000, "WhiteBalance_White_RedCoefficient"},
                          {13010, "WhiteBalance_White_BlueCoefficient"},
                          {13030, "WhiteBalance_White_GreenCoefficient"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        host().simhost_clearLog();
        ASSERT_EQ(setDouble(c.id, 3.9990234375, 1), 0);
        ASSERT_EQ(host().log(SimAccessSet).size(), 1u);
        const SimLogEntry write = host().log(SimAccessSet).front();
        EXPECT_EQ(write.name, designName(1, c.design));
        EXPECT_EQ(write.type, TypeDouble);
        EXPECT_EQ(write.dma, 1u);
        EXPECT_EQ(std::stod(write.value), 3.9990234375);
        EXPECT_EQ(getDouble(c.id, 1), 3.9990234375);
        EXPECT_EQ(getDouble(c.id, 0), 1.0);

        host().simhost_clearLog();
        EXPECT_EQ(setDouble(c.id, 3.9991, 1), err::OutOfRange);
        EXPECT_EQ(setDouble(c.id, -0.5, 1), err::OutOfRange);
        EXPECT_TRUE(host().log(SimAccessSet).empty());
        EXPECT_EQ(getDouble(c.id, 1), 3.9990234375);
    }
}

}  // namespace
}  // namespace korv::test::egret
