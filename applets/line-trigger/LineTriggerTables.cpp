// The signal routing of the line-scan designs: two cameras, or one.
#include <iterator>

#include "LineTrigger.h"

namespace korv::applet {

namespace {

using namespace linescan;

// Select values 11 to 20 are never produced.
constexpr SignalSelectCode kSelectCodes[] = {
    {Gnd, 0},   {Vcc, 0},                                                        // constant levels
    {2000, 1},  {2001, 2},  {2002, 3},  {2007, 4},  {2008, 5},                   // camera 0 ExSync .. FVAL
    {2100, 33}, {2101, 34}, {2102, 35}, {2103, 36},                              // camera 0 transfers
    {2010, 6},  {2011, 7},  {2012, 8},  {2017, 9},  {2018, 10},                  // camera 1 ExSync .. FVAL
    {2110, 37}, {2111, 38}, {2112, 39}, {2113, 40},                              // camera 1 transfers
    {1001, 21}, {1011, 22}, {1021, 23}, {1031, 24}, {1041, 25}, {1051, 26}, {1061, 27}, {1071, 28},  // GPI
    {1081, 29}, {1091, 30}, {1101, 31}, {1111, 32},                              // front GPI
};

// One camera: the same select values without camera 1's signals.
constexpr SignalSelectCode kSelectCodesSingle[] = {
    {Gnd, 0},   {Vcc, 0},                                                        // constant levels
    {2000, 1},  {2001, 2},  {2002, 3},  {2007, 4},  {2008, 5},                   // camera 0 ExSync .. FVAL
    {2100, 33}, {2101, 34}, {2102, 35}, {2103, 36},                              // camera 0 transfers
    {1001, 21}, {1011, 22}, {1021, 23}, {1031, 24}, {1041, 25}, {1051, 26}, {1061, 27}, {1071, 28},  // GPI
    {1081, 29}, {1091, 30}, {1101, 31}, {1111, 32},                              // front GPI
};

// With one camera '#' is always 0: the one table serves both designs.
constexpr SignalSelector kSelectors[] = {
    {CameraTriggerSource, CameraTriggerPolarity, "OutputMapping_CamTrigger#_SelectTrigger_", false},
    {gpoSource(0), gpoPolarity(0), "OutputMapping_SelectGPO_Select0_", true},
    {gpoSource(1), gpoPolarity(1), "OutputMapping_SelectGPO_Select1_", true},
    {gpoSource(2), gpoPolarity(2), "OutputMapping_SelectGPO_Select2_", true},
    {gpoSource(3), gpoPolarity(3), "OutputMapping_SelectGPO_Select3_", true},
    {gpoSource(4), gpoPolarity(4), "OutputMapping_SelectGPO_Select4_", true},
    {gpoSource(5), gpoPolarity(5), "OutputMapping_SelectGPO_Select5_", true},
    {gpoSource(6), gpoPolarity(6), "OutputMapping_SelectGPO_Select6_", true},
    {gpoSource(7), gpoPolarity(7), "OutputMapping_SelectGPO_Select7_", true},
    {gpoSource(8), gpoPolarity(8), "OutputMapping_SelectFrontGPO_Select0_", true},
    {gpoSource(9), gpoPolarity(9), "OutputMapping_SelectFrontGPO_Select1_", true},
    {Analyzer0Source, Analyzer0Polarity, "Analyzer_Analyzer0_Select_", true},
    {Analyzer1Source, Analyzer1Polarity, "Analyzer_Analyzer1_Select_", true},
    {Event0Source, Event0Polarity, "Events_SelectCustomSignalEvent0_", true},
    {Event1Source, Event1Polarity, "Events_SelectCustomSignalEvent1_", true},
};

// Source, then polarity of every board selector, in the selectors' order.
constexpr int32_t kBoardSelectParameters[] = {
    gpoSource(0),    gpoPolarity(0),    gpoSource(1),    gpoPolarity(1),    gpoSource(2),   gpoPolarity(2),
    gpoSource(3),    gpoPolarity(3),    gpoSource(4),    gpoPolarity(4),    gpoSource(5),   gpoPolarity(5),
    gpoSource(6),    gpoPolarity(6),    gpoSource(7),    gpoPolarity(7),    gpoSource(8),   gpoPolarity(8),
    gpoSource(9),    gpoPolarity(9),    Analyzer0Source, Analyzer0Polarity, Analyzer1Source, Analyzer1Polarity,
    Event0Source,    Event0Polarity,    Event1Source,    Event1Polarity,
};
static_assert(std::size(kBoardSelectParameters) == 2 * (std::size(kSelectors) - 1));

}  // namespace

const std::span<const SignalSelectCode> lineScanSelectCodes = kSelectCodes;
const std::span<const SignalSelectCode> lineScanSelectCodes_single = kSelectCodesSingle;
const std::span<const SignalSelector> lineScanSelectors = kSelectors;
const std::span<const int32_t> lineScanBoardSelectParameters = kBoardSelectParameters;

}  // namespace korv::applet
