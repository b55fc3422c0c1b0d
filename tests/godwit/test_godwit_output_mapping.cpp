// godwit's tables against the line-scan trigger family's one-camera signal routing: the
// fifteen selectors' parameters, nodes and design names, and the digital output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "GodwitEntryLists.h"
#include "GodwitTables.h"
#include "LineTrigger.h"

using namespace korv::godwit;

namespace {

std::vector<int32_t> values(std::span<const EnumEntry> entries) {
    std::vector<int32_t> v;
    for (const EnumEntry& e : entries) v.push_back(e.value);
    return v;
}

const SdkParameter* parameterOf(int32_t id) {
    for (const SdkParameter& p : parameters)
        if (p.id == id) return &p;
    return nullptr;
}

const TreeRow* nodeOf(int32_t id) {
    for (const TreeRow& row : tree)
        if (row.kind != TreeNodeKind::Category && row.id == id) return &row;
    return nullptr;
}

// The selector's stem for the one camera ('#' is camera 0).
std::string stemOf(const SignalSelector& s) {
    std::string out;
    for (const char* c = s.stem; *c; ++c) out += *c == '#' ? std::string("0") : std::string(1, *c);
    return out;
}

}  // namespace

TEST(GodwitOutputMapping, TheFamilysOneCameraRouting) {
    EXPECT_EQ(lineTriggerTraits.selectCodes.data(), lineScanSelectCodes_single.data());
    EXPECT_EQ(lineTriggerTraits.selectors.data(), lineScanSelectors.data());
}

TEST(GodwitOutputMapping, FifteenSelectors) {
    ASSERT_EQ(lineScanSelectors.size(), 15u);
    std::set<int32_t> ids;
    size_t board = 0;
    for (const SignalSelector& s : lineScanSelectors) {
        const std::string stem = stemOf(s);
        SCOPED_TRACE(stem);
        EXPECT_TRUE(ids.insert(s.source).second);
        EXPECT_TRUE(ids.insert(s.polarity).second);
        board += s.board;
        // Both design parameters are slots of the id table, select first, invert next.
        const std::string prefix = "Device1_Process1_Trigger_" + stem;
        const auto select = std::find_if(designParameterNames.begin(), designParameterNames.end(),
                                         [&](const char* n) { return prefix + "SelectSignal_Select" == n; });
        ASSERT_NE(select, designParameterNames.end());
        ASSERT_NE(select + 1, designParameterNames.end());
        EXPECT_EQ(prefix + "Polarity_Invert", *(select + 1));
        // The SDK parameters are writable, named after the selector's role, start with
        // a pair the mapping knows, and their nodes list the selector's lists.
        const SdkParameter* source = parameterOf(s.source);
        const SdkParameter* polarity = parameterOf(s.polarity);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(polarity, nullptr);
        EXPECT_EQ(source->access, Access::ReadWrite);
        EXPECT_EQ(polarity->access, Access::ReadWrite);
        EXPECT_TRUE(std::string(source->name).ends_with("_SOURCE")) << source->name;
        EXPECT_TRUE(std::string(polarity->name).ends_with("_POLARITY")) << polarity->name;
        const bool analyzerList = std::strncmp(s.stem, "Analyzer_", 9) == 0 || std::strncmp(s.stem, "Events_", 7) == 0;
        const std::span<const EnumEntry> list =
            analyzerList ? std::span<const EnumEntry>(lineAnalyzerSourceTable_single)
                         : std::span<const EnumEntry>(lineOutputSourceTable_single);
        const auto sources = values(list);
        EXPECT_NE(std::find(sources.begin(), sources.end(), static_cast<int32_t>(source->initial)), sources.end());
        EXPECT_TRUE(polarity->initial == 0 || polarity->initial == 1);
        ASSERT_NE(nodeOf(s.source), nullptr);
        ASSERT_NE(nodeOf(s.polarity), nullptr);
        EXPECT_EQ(nodeOf(s.source)->entries->entries.data(), list.data());
        EXPECT_EQ(nodeOf(s.polarity)->entries->entries.data(), signalPolarityTable);
    }
    // The camera trigger lives in the process cache only; the rest in the board-wide pairs.
    EXPECT_FALSE(lineScanSelectors[0].board);
    EXPECT_EQ(lineScanSelectors[0].source, 200338);
    EXPECT_EQ(stemOf(lineScanSelectors[0]), "OutputMapping_CamTrigger0_SelectTrigger_");
    EXPECT_EQ(board, 14u);
    EXPECT_EQ(lineScanBoardSelectParameters.size(), 28u);
}

TEST(GodwitOutputMapping, DigitalOutputDrivesGpoThreeAndSeven) {
    const SdkParameter* digital = parameterOf(korv::applet::linescan::DigitalOutput);
    ASSERT_NE(digital, nullptr);
    EXPECT_STREQ(digital->name, "FG_DIGIO_OUTPUT");
    // Its constructor value 3 matches the two GPOs starting at VCC.
    int32_t state = 0;
    const int32_t gpos[] = {3, 7};
    for (size_t bit = 0; bit < std::size(gpos); ++bit) {
        const int32_t source = static_cast<int32_t>(parameterOf(korv::applet::linescan::gpoSource(gpos[bit]))->initial);
        ASSERT_TRUE(source == korv::applet::linescan::Vcc || source == korv::applet::linescan::Gnd) << gpos[bit];
        if (source == korv::applet::linescan::Vcc) state |= 1 << bit;
    }
    EXPECT_EQ(state, static_cast<int32_t>(digital->initial));
}
