// The line-scan trigger family's tables and its signal mapping, on their own.
#include <gtest/gtest.h>

#include <set>

#include "ErrorCodes.h"
#include "LineTrigger.h"

namespace korv::applet {
namespace {

// Builds the expected record by walking the selectors in order and appending source then polarity
// for each board selector. The parameter record must therefore list exactly these pairs in the
// same order.
TEST(LineTriggerTables, BoardRecordFollowsTheBoardSelectors) {
    std::vector<int32_t> expected;
    for (const SignalSelector& s : lineScanSelectors)
        if (s.board) {
            expected.push_back(s.source);
            expected.push_back(s.polarity);
        }
    EXPECT_EQ(std::vector<int32_t>(lineScanBoardSelectParameters.begin(), lineScanBoardSelectParameters.end()),
              expected);
    EXPECT_EQ(expected.size(), 28u);
    // One selector per camera, fourteen for the board.
    EXPECT_EQ(lineScanSelectors.size(), 15u);
    EXPECT_FALSE(lineScanSelectors[0].board);
}

// Every code must appear once. Every code except GND and VCC must own a distinct select within 1
// to 10 or 21 to 40.
TEST(LineTriggerTables, EveryCodeMapsToOneSignal) {
    std::set<int32_t> codes;
    std::set<uint32_t> selects;
    for (const SignalSelectCode& c : lineScanSelectCodes) {
        EXPECT_TRUE(codes.insert(c.code).second) << c.code;
        if (c.code != linescan::Gnd && c.code != linescan::Vcc) {
            EXPECT_TRUE(selects.insert(c.select).second) << c.code;
            EXPECT_TRUE((c.select >= 1 && c.select <= 10) || (c.select >= 21 && c.select <= 40)) << c.select;
        }
        // The polarity inverts every signal; the constant levels keep their own.
        const SignalSelect low = mapSignalSourceToSelect(lineScanSelectCodes, c.code, 0);
        const SignalSelect high = mapSignalSourceToSelect(lineScanSelectCodes, c.code, 1);
        EXPECT_EQ(low.select, c.select);
        EXPECT_EQ(high.select, c.select);
        if (c.code == linescan::Gnd || c.code == linescan::Vcc) {
            EXPECT_EQ(low.invert, high.invert);
            // VCC is inverted at both polarities and GND at neither.
            EXPECT_EQ(low.invert, c.code == linescan::Vcc ? 1u : 0u);
        } else {
            EXPECT_EQ(low.invert, 1u);
            EXPECT_EQ(high.invert, 0u);
        }
    }
    EXPECT_EQ(codes.size(), 32u);
    // Each unmapped code, a negative one included, must throw an int32_t equal to
    // err::NotAvailable. ADD_FAILURE is reached only if the call returns instead.
    for (int32_t unknown : {0, 3, 6, 1000, 2003, 2104, -1}) {
        try {
            mapSignalSourceToSelect(lineScanSelectCodes, unknown, 1);
            ADD_FAILURE() << unknown;
        } catch (int32_t code) {
            EXPECT_EQ(code, err::NotAvailable);
        }
    }
}

}  // namespace
}  // namespace korv::applet
