// The one-camera tables of the line-scan trigger family: the source lists of its
// selectors, the select value and invert bit of every code, and the camera's event block.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ErrorCodes.h"
#include "LineTrigger.h"
#include "SingleCameraTables.h"

namespace korv::applet {
namespace {

using namespace linescan_single;

std::vector<int32_t> values(std::span<const EnumEntry> entries) {
    std::vector<int32_t> v;
    for (const EnumEntry& e : entries) v.push_back(e.value);
    return v;
}

// What the select and invert design parameters receive for a code and a polarity;
// nothing for a code the one-camera table does not list.
std::optional<std::pair<uint32_t, uint32_t>> selectOf(int32_t code, int32_t polarity) {
    try {
        const SignalSelect s = mapSignalSourceToSelect(lineScanSelectCodes_single, code, polarity);
        return std::make_pair(s.select, s.invert);
    } catch (int32_t error) {
        EXPECT_EQ(error, err::NotAvailable) << code;
        return std::nullopt;
    }
}

TEST(LineTriggerSingleCamera, SourceLists) {
    ASSERT_EQ(std::size(lineOutputSourceTable_single), 19u);
    ASSERT_EQ(std::size(lineAnalyzerSourceTable_single), 23u);
    // The output list is the analyzer list without camera 0's four transfer signals.
    std::vector<const EnumEntry*> withoutTransfers;
    for (const EnumEntry& e : lineAnalyzerSourceTable_single)
        if (e.value < 2100 || e.value > 2103) withoutTransfers.push_back(&e);
    ASSERT_EQ(withoutTransfers.size(), std::size(lineOutputSourceTable_single));
    for (size_t i = 0; i < withoutTransfers.size(); ++i) {
        EXPECT_STREQ(withoutTransfers[i]->displayName, lineOutputSourceTable_single[i].displayName) << i;
        EXPECT_EQ(withoutTransfers[i]->value, lineOutputSourceTable_single[i].value) << i;
        EXPECT_STREQ(withoutTransfers[i]->symbolName, lineOutputSourceTable_single[i].symbolName) << i;
    }
    // GPI k is 1001 + 10k, front GPI k 1081 + 10k, with the digit in text and symbol.
    for (int k = 0; k < 12; ++k) {
        const EnumEntry& e = lineOutputSourceTable_single[7 + k];
        const bool front = k >= 8;
        const std::string digit = std::to_string(front ? k - 8 : k);
        EXPECT_EQ(e.value, 1001 + 10 * k);
        EXPECT_EQ(std::string(e.displayName), (front ? "Front GPI " : "GPI ") + digit);
        EXPECT_EQ(std::string(e.symbolName), (front ? "FG_SIGNAL_FRONT_GPI_" : "FG_SIGNAL_GPI_") + digit);
    }
    EXPECT_STREQ(lineAnalyzerSourceTable_single[7].displayName, "Cam0 Line Transfer Start");
    EXPECT_STREQ(lineAnalyzerSourceTable_single[10].symbolName, "FG_SIGNAL_CAM0_FRAME_END");
    EXPECT_EQ(values(signalPolarityTable), (std::vector<int32_t>{0, 1}));
    EXPECT_STREQ(signalPolarityTable[0].symbolName, "FG_LOW");
    // The list objects name their arrays.
    EXPECT_EQ(lineOutputSourceList.entries.data(), lineOutputSourceTable_single);
    EXPECT_EQ(lineAnalyzerSourceList.entries.data(), lineAnalyzerSourceTable_single);
    EXPECT_EQ(signalPolarityList.entries.data(), signalPolarityTable);
}

TEST(LineTriggerSingleCamera, EveryListedCodeMapsAndNothingElse) {
    std::set<int32_t> listed;
    for (const EnumEntry& e : lineAnalyzerSourceTable_single) listed.insert(e.value);
    std::set<int32_t> mapped;
    std::set<uint32_t> selects;
    for (const SignalSelectCode& row : lineScanSelectCodes_single) {
        EXPECT_TRUE(mapped.insert(row.code).second) << row.code;
        if (row.code != linescan::Gnd && row.code != linescan::Vcc) {
            EXPECT_TRUE(selects.insert(row.select).second) << row.select;
        }
        // 6 to 20 and above 36 are never written.
        EXPECT_TRUE(row.select <= 5 || (row.select >= 21 && row.select <= 36)) << row.code;
    }
    EXPECT_EQ(mapped, listed);
    // The one-camera values are the two-camera ones: the designs share their encoding.
    for (const SignalSelectCode& row : lineScanSelectCodes_single)
        EXPECT_EQ(mapSignalSourceToSelect(lineScanSelectCodes, row.code, 1).select, row.select) << row.code;
}

TEST(LineTriggerSingleCamera, SelectNumbersAndInvertFlags) {
    struct Case {
        int32_t code, polarity;
        uint32_t select, invert;
    };
    const Case cases[] = {
        {1001, 1, 21, 0},  // GPI 0, high active
        {1001, 0, 21, 1},  // GPI 0, low active
        {1071, 1, 28, 0},  // GPI 7
        {1081, 1, 29, 0},  // front GPI 0
        {1111, 0, 32, 1},  // front GPI 3, low active
        {5, 1, 0, 1},      // VCC: constant, inverted, whatever the polarity
        {5, 0, 0, 1},
        {4, 0, 0, 0},      // GND: never inverted
        {4, 1, 0, 0},
        {2000, 0, 1, 1},   // ExSync, low active
        {2001, 1, 2, 0},
        {2002, 1, 3, 0},   // flash
        {2007, 1, 4, 0},
        {2008, 1, 5, 0},
        {2100, 1, 33, 0},  // line transfer start
        {2103, 1, 36, 0},  // frame transfer end
        {2002, 7, 3, 0},   // only FG_LOW inverts
    };
    for (const Case& c : cases) {
        const auto mapped = selectOf(c.code, c.polarity);
        ASSERT_TRUE(mapped) << c.code;
        EXPECT_EQ(mapped->first, c.select) << c.code << " " << c.polarity;
        EXPECT_EQ(mapped->second, c.invert) << c.code << " " << c.polarity;
    }
    for (int32_t unknown : {0, 1, 3, 6, 1000, 1002, 1121, 2003, 2009, 2010, 2018, 2104, 2110})
        EXPECT_FALSE(selectOf(unknown, 1)) << unknown;  // camera-1 codes among them
}

TEST(LineTriggerSingleCamera, OneEventBlockOfTheTriggerBlock) {
    std::set<std::string> names;
    for (const EventAlias& e : cameraEvents) {
        EXPECT_TRUE(names.insert(e.standardName).second) << e.standardName;
        const std::string design = e.designName;
        // The overflow is the acquisition's; everything else the trigger block's, camera 0's.
        if (std::string(e.standardName) == "FG_OVERFLOW_CAM0") {
            EXPECT_EQ(design, "Device1_Process0_Overflow_Overflow");
        } else {
            EXPECT_EQ(design.rfind("Device1_Process1_Trigger_", 0), 0u) << design;
        }
        EXPECT_EQ(design.find("Cam1"), std::string::npos) << design;
    }
    EXPECT_STREQ(cameraEvents[1].standardName, "FG_TRIGGER_INPUT0_RISING");
    EXPECT_STREQ(cameraEvents[30].designName, "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1");
}

}  // namespace
}  // namespace korv::applet
