#pragma once
// The camera simulator of an acquisition process: test patterns in frames of a chosen
// size, paced by a pixel frequency, a line rate or a frame rate. The design counts in
// clock ticks and buffer words; the routines convert between those and what the user
// sets. Geometry as last written to the design lives in the process's DesignMetadata
// (simulatorWidth, ...), the values as the user gave them in the value cache.
#include <cstdint>

#include "AppletDefinition.h"

namespace korv::applet {

class FgGwWrapperImpl;
class WriteBack;

struct SimulatorTraits {
    uint32_t pixelsPerWord;      // pixels per buffer word and per tick at full speed; also the line overhead
    uint32_t maxLineLength;      // width + line gap, pixels
    uint32_t maxFrameLength;     // height + frame gap, lines
    double tickSeconds;          // the simulator's clock period
    uint32_t sequenceLength;     // ticks of one pixel-frequency sequence
    double maxPixelFrequency;    // MHz, the published maximum, reported outside pixel-frequency mode
    double pixelClock;           // pixels per second at full speed: bounds the line and frame rates
};

// SDK ids of the simulator parameters.
namespace simulator {
inline constexpr int32_t Enable = 30099;
inline constexpr int32_t Passive = 30100;
inline constexpr int32_t Active = 30101;
inline constexpr int32_t Width = 30102;
inline constexpr int32_t LineGap = 30105;
inline constexpr int32_t PixelFrequency = 30106;
inline constexpr int32_t Height = 200322;
inline constexpr int32_t FrameGap = 200325;
inline constexpr int32_t Pattern = 200326;
inline constexpr int32_t Roll = 200327;
inline constexpr int32_t SelectMode = 200328;
inline constexpr int32_t LineRate = 200329;
inline constexpr int32_t FrameRate = 200352;
inline constexpr int32_t TriggerMode = 200355;
inline constexpr int32_t PatternOffset = 200356;

// Values of the select mode.
inline constexpr int64_t ModePixelFrequency = 0;
inline constexpr int64_t ModeLineRate = 1;
inline constexpr int64_t ModeFrameRate = 2;
}  // namespace simulator

// Line geometry: rounds width and gap up to whole words, refuses a line above the
// maximum (-6000), stores the rounded values, then writes the design. What it changed
// goes into `back`, for the setter to take back should a later step fail.
void writeSimulatorWidth(FgGwWrapperImpl& applet, int32_t process, uint32_t width, uint32_t lineGap,
                         WriteBack& back);
// Frame geometry: refuses a frame above the maximum (-6000), stores, writes.
void writeSimulatorHeight(FgGwWrapperImpl& applet, int32_t process, uint32_t height, uint32_t frameGap,
                          WriteBack& back);
// Pixel frequency in MHz; a nonzero flag gives the published maximum without reading.
double computePixelFrequency(FgGwWrapperImpl& applet, int32_t process, int32_t flag);
// Line and frame rate in Hz as the given select mode makes them; -2075 for an unknown mode.
double computeLineRate(FgGwWrapperImpl& applet, int32_t process, int64_t mode);
double computeFrameRate(FgGwWrapperImpl& applet, int32_t process, int64_t mode);

// Largest values the geometry setters accept in the process's current select mode.
uint32_t simulatorWidthLimit(FgGwWrapperImpl& applet, int32_t process);
uint32_t simulatorLineGapLimit(FgGwWrapperImpl& applet, int32_t process);
uint32_t simulatorHeightLimit(FgGwWrapperImpl& applet, int32_t process);
uint32_t simulatorFrameGapLimit(FgGwWrapperImpl& applet, int32_t process);

// Setter routines.
void applySimulatorPattern(const ParameterAccess&, const SetValue&);
void applySimulatorRoll(const ParameterAccess&, const SetValue&);
void applySimulatorTriggerMode(const ParameterAccess&, const SetValue&);
void checkSimulatorWidth(const ParameterAccess&, const SetValue&);
void applySimulatorWidth(const ParameterAccess&, const SetValue&);
void checkSimulatorLineGap(const ParameterAccess&, const SetValue&);
void applySimulatorLineGap(const ParameterAccess&, const SetValue&);
void checkSimulatorHeight(const ParameterAccess&, const SetValue&);
void applySimulatorHeight(const ParameterAccess&, const SetValue&);
void checkSimulatorFrameGap(const ParameterAccess&, const SetValue&);
void applySimulatorFrameGap(const ParameterAccess&, const SetValue&);
void checkSimulatorPixelFrequency(const ParameterAccess&, const SetValue&);
void applySimulatorPixelFrequency(const ParameterAccess&, const SetValue&);
void checkSimulatorLineRate(const ParameterAccess&, const SetValue&);
void applySimulatorLineRate(const ParameterAccess&, const SetValue&);
void checkSimulatorFrameRate(const ParameterAccess&, const SetValue&);
void applySimulatorFrameRate(const ParameterAccess&, const SetValue&);
void applySimulatorSelectMode(const ParameterAccess&, const SetValue&);

// Getter routines.
void getSimulatorWidth(const ParameterAccess&, void* out, bool range);
void getSimulatorLineGap(const ParameterAccess&, void* out, bool range);
void getSimulatorFrameGap(const ParameterAccess&, void* out, bool range);
void getSimulatorPixelFrequency(const ParameterAccess&, void* out, bool range);
void getSimulatorLineRate(const ParameterAccess&, void* out, bool range);
void getSimulatorFrameRate(const ParameterAccess&, void* out, bool range);
void getSimulatorActive(const ParameterAccess&, void* out, bool range);
void getSimulatorPassive(const ParameterAccess&, void* out, bool range);

// Limit updaters of the nodes on the process's port.
void updateLimits_FG_CAMERASIMULATOR_WIDTH(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_CAMERASIMULATOR_LINE_GAP(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_CAMERASIMULATOR_HEIGHT(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_CAMERASIMULATOR_FRAME_GAP(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_CAMERASIMULATOR_LINERATE(FgGwWrapperImpl& applet, int32_t process);
void updateLimits_FG_CAMERASIMULATOR_FRAMERATE(FgGwWrapperImpl& applet, int32_t process);

}  // namespace korv::applet
