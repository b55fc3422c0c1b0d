// The image trigger of each process: the frame length it programs for each mode and
// region, the async height, the writability it gives, flash and software trigger.
#include <algorithm>

#include "LineTriggerSuite.h"
#include "ObjectPicture.h"

namespace korv::test::linescan {
namespace {

constexpr int32_t FREE_RUN = 0, ASYNC_TRIGGER = 2, ASYNC_GATED = 5, ASYNC_GATED_MULTIFRAME = 6,
                  ASYNC_TRIGGER_MULTIFRAME = 8;
// Inputs whose access value follows the image-trigger mode: 1 in FREE_RUN and 7 in every other
// mode in the table.
const char* const kInputs[] = {"FG_IMGTRIGGERINSRC", "FG_IMGTRIGGERINPOLARITY", "FG_IMGTRIGGERGATEDELAY",
                               "FG_IMGTRIGGERDEBOUNCING"};

class LineScanImageTrigger : public LineScanTest {
protected:
    std::string trigger(uint32_t p, const std::string& leaf) const {
        return processName(p, "Trigger_Trigger_" + leaf);
    }
    // The frame-length writes: window offset 0, length, offset, then the image height.
    std::vector<std::string> frame(uint32_t p, int64_t length, int64_t yOffset, int64_t height) const {
        // For example, frame(p, 1024, 10, 1024) gives YOffset=0, YLength=1024, YOffset=10 and
        // ImageHeight=1024.
        return {w(trigger(p, "YOffset"), 0), w(trigger(p, "YLength"), length), w(trigger(p, "YOffset"), yOffset),
                w(processName(p, "ImageHeight_ImageHeight"), height)};
    }
};

TEST_P(LineScanImageTrigger, ModesProgramTheFrameLength) {
    struct Case {
        int32_t mode;
        int32_t triggerMode, maxGated;
        int64_t length;  // -1: the height
        uint32_t inputs, async;
    };
    // Worked from the table: ASYNC_TRIGGER_MULTIFRAME programs the async height of 5000 as its
    // length, ASYNC_GATED_MULTIFRAME programs 8388607 with MaxGatedHeight 1, and the other modes
    // program the height of 1024. ImgTriggerMode is 2 for both gated modes, 1 for both trigger
    // modes and 0 for free run.
    const Case cases[] = {
        {ASYNC_GATED_MULTIFRAME, 2, 1, 8388607, 7, 1}, {ASYNC_TRIGGER_MULTIFRAME, 1, 0, 5000, 7, 7},
        {ASYNC_GATED, 2, 0, -1, 7, 1},                 {ASYNC_TRIGGER, 1, 0, -1, 7, 1},
        {FREE_RUN, 0, 0, -1, 1, 1},
    };
    for (uint32_t p = 0; p <= lastProcess(); ++p) {
        ASSERT_EQ(setInt("FG_HEIGHT", 1024, p), 0);
        ASSERT_EQ(setInt("FG_YOFFSET", 10, p), 0);
        // Height, offset and async height are set before the modes, so each mode's frame can be
        // predicted with offset 10 and height 1024.
        ASSERT_EQ(setInt("FG_IMGTRIGGER_ASYNC_HEIGHT", 5000, p), 0);
        for (const Case& c : cases) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + " on " + std::to_string(p));
            clearLog();
            ASSERT_EQ(setInt("FG_IMGTRIGGERMODE", c.mode, p), 0);
            std::vector<std::string> expected{w(trigger(p, "ImgTriggerMode"), c.triggerMode),
                                              w(trigger(p, "MaxGatedHeight"), c.maxGated)};
            // A negative case length is replaced by 1024, the height set above.
            for (const std::string& s : frame(p, c.length < 0 ? 1024 : c.length, 10, 1024)) expected.push_back(s);
            EXPECT_EQ(writes(p), expected);
            for (const char* input : kInputs) EXPECT_EQ(access(p, input), c.inputs) << input;
            // The async height is writable (7) only in ASYNC_TRIGGER_MULTIFRAME.
            EXPECT_EQ(access(p, "FG_IMGTRIGGER_ASYNC_HEIGHT"), c.async);
        }
    }
    clearLog();
    for (int32_t bad : {1, 3, 4, 7, 9, -1}) EXPECT_EQ(setInt("FG_IMGTRIGGERMODE", bad, 0), err::OutOfRange) << bad;
    EXPECT_TRUE(writes(0).empty());
}

TEST_P(LineScanImageTrigger, AsyncHeightWaitsForTheMultiBufferMode) {
    const uint32_t p = lastProcess();
    ASSERT_EQ(setInt("FG_YOFFSET", 3, p), 0);
    ASSERT_EQ(setInt("FG_IMGTRIGGERMODE", FREE_RUN, p), 0);
    clearLog();
    ASSERT_EQ(setInt("FG_IMGTRIGGER_ASYNC_HEIGHT", 7000, p), 0);
    // Outside the multi-buffer mode the async height is stored but not written; entering
    // ASYNC_TRIGGER_MULTIFRAME then programs YLength from the stored 7000.
    EXPECT_TRUE(writes(p).empty());
    EXPECT_EQ(getSigned("FG_IMGTRIGGER_ASYNC_HEIGHT", p), 7000);
    ASSERT_EQ(setInt("FG_IMGTRIGGERMODE", ASYNC_TRIGGER_MULTIFRAME, p), 0);
    EXPECT_EQ(design(trigger(p, "YLength")), "7000");
    // In the multi-buffer mode the window follows, the image height stays.
    clearLog();
    ASSERT_EQ(setInt("FG_IMGTRIGGER_ASYNC_HEIGHT", 6000, p), 0);
    // Three words, without ImageHeight; the final YOffset is the 3 set through FG_YOFFSET.
    EXPECT_EQ(writes(p), (std::vector<std::string>{w(trigger(p, "YOffset"), 0), w(trigger(p, "YLength"), 6000),
                                                   w(trigger(p, "YOffset"), 3)}));
    clearLog();
    // The accepted range is 1 to 16777216.
    for (int32_t bad : {0, 16777217, -1}) EXPECT_EQ(setInt("FG_IMGTRIGGER_ASYNC_HEIGHT", bad, p), err::OutOfRange);
    EXPECT_TRUE(writes(p).empty());
    EXPECT_EQ(setInt("FG_IMGTRIGGER_ASYNC_HEIGHT", 16777216, p), 0);
    // A refused window leaves height and window as they were.
    host().simhost_failAccess(trigger(p, "YOffset").c_str(), SimAccessSet, -2031, 2);
    EXPECT_EQ(setInt("FG_IMGTRIGGER_ASYNC_HEIGHT", 100, p), -2031);
    EXPECT_EQ(getSigned("FG_IMGTRIGGER_ASYNC_HEIGHT", p), 16777216);
    host().simhost_clearSwitches();
    EXPECT_EQ(design(trigger(p, "YLength")), "16777216");
}

TEST_P(LineScanImageTrigger, RegionSettersProgramTheFrame) {
    const uint32_t p = lastProcess();
    ASSERT_EQ(setInt("FG_IMGTRIGGERMODE", ASYNC_GATED, p), 0);
    clearLog();
    ASSERT_EQ(setInt("FG_HEIGHT", 500, p), 0);
    std::vector<std::string> log = writes(p);
    ASSERT_GE(log.size(), 4u);
    // The buffer first (no buffer offset in a line-scan design), then the frame.
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()), frame(p, 500, 0, 500));
    for (const std::string& s : log) EXPECT_EQ(s.find("Buffer_0_YOffset"), std::string::npos) << s;
    // The buffer gets its YLength of 500 but never a YOffset.
    EXPECT_NE(std::find(log.begin(), log.end(), w(processName(p, "Buffer_0_YLength"), 500)), log.end());
    clearLog();
    ASSERT_EQ(setInt("FG_YOFFSET", 20, p), 0);
    log = writes(p);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()), frame(p, 500, 20, 500));
    // The gated multi-buffer mode keeps its longest gate.
    ASSERT_EQ(setInt("FG_IMGTRIGGERMODE", ASYNC_GATED_MULTIFRAME, p), 0);
    clearLog();
    ASSERT_EQ(setInt("FG_HEIGHT", 400, p), 0);
    log = writes(p);
    // The gated multi-buffer mode keeps its length of 8388607, while ImageHeight follows the new
    // 400 and the offset stays 20.
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()), frame(p, 8388607, 20, 400));
}

TEST_P(LineScanImageTrigger, RefusedFrameLeavesTheRegionAsItWas) {
    const uint32_t p = lastProcess();
    ASSERT_EQ(setInt("FG_HEIGHT", 600, p), 0);
    // ImageHeight is the last frame word, so when it fails, the words written before it must be
    // restored: Buffer_0_YLength and YLength are back at 600 as well.
    host().simhost_failAccess(processName(p, "ImageHeight_ImageHeight").c_str(), SimAccessSet, -2031, 1);
    EXPECT_EQ(setInt("FG_HEIGHT", 700, p), -2031);
    EXPECT_EQ(getSigned("FG_HEIGHT", p), 600);
    EXPECT_EQ(design(processName(p, "Buffer_0_YLength")), "600");
    EXPECT_EQ(design(trigger(p, "YLength")), "600");
    EXPECT_EQ(design(processName(p, "ImageHeight_ImageHeight")), "600");

    // A refused mode leaves mode, frame and writability.
    ASSERT_EQ(setInt("FG_IMGTRIGGERMODE", ASYNC_TRIGGER, p), 0);
    host().simhost_failAccess(trigger(p, "YLength").c_str(), SimAccessSet, -2031, 1);
    // YLength fails during the mode change; the mode, its design word 1 and the inputs' access
    // value 7 all stay as they were under ASYNC_TRIGGER.
    EXPECT_EQ(setInt("FG_IMGTRIGGERMODE", FREE_RUN, p), -2031);
    EXPECT_EQ(getSigned("FG_IMGTRIGGERMODE", p), ASYNC_TRIGGER);
    EXPECT_EQ(design(trigger(p, "ImgTriggerMode")), "1");
    EXPECT_EQ(access(p, "FG_IMGTRIGGERINSRC"), 7u);
}

// A write refused twice in a row, in the set and again when it puts the design back:
// the write-back goes on past it, so every design value is as before and the set's
// result is the first refusal's code. Each word the mode and the async height write.
TEST_P(LineScanImageTrigger, WriteBackTriesEveryWrite) {
    const uint32_t p = lastProcess();
    ASSERT_EQ(setInt("FG_HEIGHT", 1024, p), 0);
    ASSERT_EQ(setInt("FG_YOFFSET", 10, p), 0);
    ASSERT_EQ(setInt("FG_IMGTRIGGER_ASYNC_HEIGHT", 5000, p), 0);
    ASSERT_EQ(setInt("FG_IMGTRIGGERMODE", ASYNC_TRIGGER_MULTIFRAME, p), 0);
    // Takes a snapshot of the writable design values, later compared pairwise by index.
    auto designValues = [&] { return writableDesignValues(board, designFile()); };
    constexpr int32_t kRefused = -55;
    const std::pair<const char*, int32_t> sets[] = {{"FG_IMGTRIGGERMODE", FREE_RUN},
                                                    {"FG_IMGTRIGGER_ASYNC_HEIGHT", 6000}};
    for (auto [name, value] : sets) {
        // The words the set writes when the host takes them all; then back.
        const int32_t before = getSigned(name, p);
        clearLog();
        ASSERT_EQ(setInt(name, value, p), 0) << name;
        std::vector<std::string> words;
        // Collects each distinct word the set wrote, in the order of its first write, from the
        // host's set log.
        for (const SimLogEntry& e : host().log(SimAccessSet))
            if (std::find(words.begin(), words.end(), e.name) == words.end()) words.push_back(e.name);
        // Restores the value, so each refusal below starts from the same state.
        ASSERT_EQ(setInt(name, before, p), 0) << name;
        for (const std::string& word : words) {
            SCOPED_TRACE(std::string(name) + ", " + word + " refused twice");
            const auto designBefore = designValues();
            host().simhost_failAccess(word.c_str(), SimAccessSet, kRefused, 2);
            EXPECT_EQ(setInt(name, value, p), kRefused);
            host().simhost_clearSwitches();
            EXPECT_EQ(getSigned(name, p), before);
            const auto designAfter = designValues();
            for (size_t i = 0; i < designBefore.size(); ++i)
                EXPECT_EQ(designAfter[i].second, designBefore[i].second) << designBefore[i].first;
        }
    }
}

TEST_P(LineScanImageTrigger, FlashAndSoftwareTrigger) {
    struct Case {
        const char* name;
        int32_t value;
        const char* leaf;  // after "Trigger_Trigger_"; null: refused
        int32_t written;
    };
    const Case cases[] = {
        {"FG_FLASH_POLARITY", kLow, "FlashPolarity", 1},  // the design inverts
        {"FG_FLASH_POLARITY", kHigh, "FlashPolarity", 0},
        {"FG_FLASH_POLARITY", 2, nullptr, 0},
        {"FG_SETSOFTWARETRIGGER", kLow, "SoftwareTrgInput", 0},
        {"FG_SETSOFTWARETRIGGER", kHigh, "SoftwareTrgInput", 1},
        {"FG_SENDSOFTWARETRIGGER", 1, "SoftwareTrgPulse", 1},
        {"FG_SENDSOFTWARETRIGGER", 0, nullptr, 0},
        {"FG_SENDSOFTWARETRIGGER", 2, nullptr, 0},
        {"FG_STROBEPULSEDELAY", 65535, "FlashDelay", 65535},
        {"FG_STROBEPULSEDELAY", 65536, nullptr, 0},
        {"FG_STROBEPULSEDELAY", -1, nullptr, 0},
        {"FG_IMGTRIGGERGATEDELAY", 65535, "ImgTrgDelay", 65535},
        {"FG_IMGTRIGGERGATEDELAY", -1, nullptr, 0},
        {"FG_IMGTRIGGERON", 0, "ImgTriggerEnable", 0},
        {"FG_FLASHON", 0, "FlashEnable", 0},
        {"FG_FLASHON", 5, nullptr, 0},
        {"FG_IMGTRIGGERINPOLARITY", 1, "ImgTrgInPolarity", 1},
    };
    const uint32_t p = lastProcess();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.value));
        clearLog();
        if (!c.leaf) {
            EXPECT_EQ(setInt(c.name, c.value, p), err::OutOfRange);
            EXPECT_TRUE(writes(p).empty());
            continue;
        }
        ASSERT_EQ(setInt(c.name, c.value, p), 0);
        EXPECT_EQ(writes(p), (std::vector<std::string>{w(trigger(p, c.leaf), c.written)}));
    }
    // A software pulse is written in every mode and read back as the action.
    for (int32_t mode : {FREE_RUN, ASYNC_TRIGGER, ASYNC_GATED_MULTIFRAME}) {
        ASSERT_EQ(setInt("FG_IMGTRIGGERMODE", mode, p), 0);
        clearLog();
        ASSERT_EQ(setInt("FG_SENDSOFTWARETRIGGER", 1, p), 0);
        EXPECT_EQ(writes(p), (std::vector<std::string>{w(trigger(p, "SoftwareTrgPulse"), 1)}));
    }
    // After the pulses, the parameter reads back 1.
    EXPECT_EQ(getSigned("FG_SENDSOFTWARETRIGGER", p), 1);
    // The busy flag is the design's.
    setDesign(trigger(p, "ImgTrgIsBusy"), "1");
    EXPECT_EQ(getSigned("FG_IMGTRIGGER_IS_BUSY", p), 1);
    // FG_IMGTRIGGER_IS_BUSY only reports the design's word; a set returns HostFunctionMissing.
    EXPECT_EQ(setInt("FG_IMGTRIGGER_IS_BUSY", 0, p), err::HostFunctionMissing);
}

KORV_APPLET_SUITE(LineScanImageTrigger, lineScanApplets());

}  // namespace
}  // namespace korv::test::linescan
