// The image trigger of a process: how the endless stream of lines is cut into frames,
// and the frame length it programs from the mode and the region of interest.
#include "Geometry.h"
#include "LineTriggerContext.h"

namespace korv::applet {

using namespace linescan;

namespace {

// The longest gate of the gated multi-buffer mode.
constexpr uint32_t kGatedFrameLength = 0x7FFFFF;

struct ImageTriggerModeRow {
    int32_t mode;
    uint32_t triggerMode;  // ImgTriggerMode
    uint32_t maxGated;     // MaxGatedHeight
    uint32_t inputAccess;  // of the image-trigger input parameters
    uint32_t asyncAccess;  // of FG_IMGTRIGGER_ASYNC_HEIGHT
};

constexpr ImageTriggerModeRow kImageTriggerModes[] = {
    {0, 0, 0, 1, 1},  // FREE_RUN
    {2, 1, 0, 7, 1},  // ASYNC_TRIGGER
    {8, 1, 0, 7, 7},  // ASYNC_TRIGGER_MULTIFRAME
    {5, 2, 0, 7, 1},  // ASYNC_GATED
    {6, 2, 1, 7, 1},  // ASYNC_GATED_MULTIFRAME
};
constexpr int32_t kMultiFrame = 8;

constexpr int32_t kInputNodes[] = {ImageTriggerInSource, ImageTriggerInPolarity, ImageTriggerGateDelay,
                                   ImageTriggerDebouncing};

const ImageTriggerModeRow& modeRow(int64_t mode) {
    for (const ImageTriggerModeRow& r : kImageTriggerModes)
        if (r.mode == mode) return r;
    throw err::OutOfRange;
}

void writeMode(FgGwWrapperImpl& applet, int32_t process, const ImageTriggerModeRow& row, DesignWrites& writes) {
    writes([&] {
        writeU32(applet, process, processDesign(applet, process, "Trigger_Trigger_ImgTriggerMode"), row.triggerMode);
    });
    writes([&] {
        writeU32(applet, process, processDesign(applet, process, "Trigger_Trigger_MaxGatedHeight"), row.maxGated);
    });
}

// The trigger window: offset 0 first, so that the design never holds a window beyond
// its limit while the length changes.
void writeWindow(FgGwWrapperImpl& applet, int32_t process, uint32_t length, uint32_t yOffset, DesignWrites& writes) {
    const DesignParameter offset = processDesign(applet, process, "Trigger_Trigger_YOffset");
    writes([&] { writeU32(applet, process, offset, 0); });
    writes([&] { writeU32(applet, process, processDesign(applet, process, "Trigger_Trigger_YLength"), length); });
    writes([&] { writeU32(applet, process, offset, yOffset); });
}

void writeWindow(FgGwWrapperImpl& applet, int32_t process, uint32_t length, uint32_t yOffset) {
    DesignWrites writes(false);
    writeWindow(applet, process, length, yOffset, writes);
}

// The frame length the mode gives the region, and the image height. Undo steps pass
// writes that try every one (see DesignWrites).
void writeImageTriggerHeight(FgGwWrapperImpl& applet, int32_t process, uint32_t yOffset, uint32_t height,
                             int32_t imageTriggerMode, DesignWrites& writes) {
    uint32_t length = 0;
    switch (imageTriggerMode) {
    case 0: case 2: case 5: length = height; break;
    case 6: length = kGatedFrameLength; break;
    case kMultiFrame: length = static_cast<uint32_t>(cachedInt(applet, process, AsyncHeight)); break;
    default: throw err::OutOfRange;
    }
    writeWindow(applet, process, length, yOffset, writes);
    writes([&] { writeU32(applet, process, processDesign(applet, process, "ImageHeight_ImageHeight"), height); });
}

uint32_t cachedU32(FgGwWrapperImpl& applet, int32_t process, int32_t id) {
    return static_cast<uint32_t>(cachedInt(applet, process, id));
}

}  // namespace

void applyImageTriggerHeight(FgGwWrapperImpl& applet, int32_t process, uint32_t yOffset, uint32_t height,
                             int32_t imageTriggerMode) {
    DesignWrites writes(false);
    writeImageTriggerHeight(applet, process, yOffset, height, imageTriggerMode, writes);
}

void applyImageTriggerMode(const ParameterAccess& a, const SetValue& v) {
    FgGwWrapperImpl& applet = a.applet;
    const ImageTriggerModeRow& row = modeRow(v.integer);
    const uint32_t yOffset = cachedU32(applet, a.process, YOffset);
    const uint32_t height = cachedU32(applet, a.process, Height);
    try {
        DesignWrites writes(false);
        writeMode(applet, a.process, row, writes);
        applyImageTriggerHeight(applet, a.process, yOffset, height, row.mode);
    } catch (...) {
        undoQuietly([&] {
            const ImageTriggerModeRow& before = modeRow(a.previous->integer);
            DesignWrites back(true);
            writeMode(applet, a.process, before, back);
            writeImageTriggerHeight(applet, a.process, yOffset, height, before.mode, back);
        });
        throw;
    }
    // The input is only written where a mode listens to it.
    for (int32_t id : kInputNodes) setNodeAccess(applet, a.process, id, row.inputAccess);
    setNodeAccess(applet, a.process, AsyncHeight, row.asyncAccess);
}

void applyImageTriggerAsyncHeight(const ParameterAccess& a, const SetValue& v) {
    FgGwWrapperImpl& applet = a.applet;
    // In the other modes the height waits in the cache for the multi-buffer mode.
    if (cachedInt(applet, a.process, ImageTriggerMode) != kMultiFrame) return;
    const uint32_t yOffset = cachedU32(applet, a.process, YOffset);
    try {
        writeWindow(applet, a.process, static_cast<uint32_t>(v.integer), yOffset);
    } catch (...) {
        undoQuietly([&] {
            DesignWrites back(true);
            writeWindow(applet, a.process, static_cast<uint32_t>(a.previous->integer), yOffset, back);
        });
        throw;
    }
}

void applyLineScanVerticalGeometry(const ParameterAccess& a, const SetValue& v) {
    FgGwWrapperImpl& applet = a.applet;
    applyVerticalGeometry(a, v);
    const int32_t mode = static_cast<int32_t>(cachedInt(applet, a.process, ImageTriggerMode));
    try {
        applyImageTriggerHeight(applet, a.process, cachedU32(applet, a.process, YOffset),
                                cachedU32(applet, a.process, Height), mode);
    } catch (...) {
        // The region and the frame length go back together, each write tried.
        undoQuietly([&] {
            const RoiGeometry before = replacedGeometry(a);
            restoreReplacedGeometry(a);
            DesignWrites back(true);
            writeImageTriggerHeight(applet, a.process, before.yOffset, before.height, mode, back);
        });
        throw;
    }
}

}  // namespace korv::applet
