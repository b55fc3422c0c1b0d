// The signal routing tables of the one-camera line-scan trigger block: source lists,
// select numbers and the fifteen selectors, held against each other, the registry, the
// tree and the id table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GodwitEntryLists.h"
#include "GodwitOutputMapping.h"
#include "GodwitTables.h"

using namespace korv::godwit;

namespace {

std::vector<int32_t> values(std::span<const EnumEntry> entries) {
    std::vector<int32_t> v;
    for (const EnumEntry& e : entries) v.push_back(e.value);
    return v;
}

// What the select and invert design parameters receive for a code and a polarity, read
// off the table; nothing for a code it does not list.
std::optional<std::pair<uint32_t, uint32_t>> selectOf(int32_t code, int32_t polarity) {
    for (const SignalSelectCode& row : signalSelectCodes_single) {
        if (row.code != code) continue;
        const uint32_t invert =
            row.invert == kInvertByPolarity ? (polarity == kPolarityLow ? 1u : 0u) : static_cast<uint32_t>(row.invert);
        return std::make_pair(row.select, invert);
    }
    return std::nullopt;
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

}  // namespace

TEST(GodwitOutputMapping, SourceLists) {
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
}

TEST(GodwitOutputMapping, EveryListedCodeMapsAndNothingElse) {
    std::set<int32_t> listed;
    for (const EnumEntry& e : lineAnalyzerSourceTable_single) listed.insert(e.value);
    std::set<int32_t> mapped;
    std::set<uint32_t> selects;
    for (const SignalSelectCode& row : signalSelectCodes_single) {
        EXPECT_TRUE(mapped.insert(row.code).second) << row.code;
        if (row.code != kSourceGnd && row.code != kSourceVcc) {
            EXPECT_TRUE(selects.insert(row.select).second) << row.select;
            EXPECT_EQ(row.invert, kInvertByPolarity) << row.code;
        }
        // 6 to 20 and above 36 are never written.
        EXPECT_TRUE(row.select <= 5 || (row.select >= 21 && row.select <= 36)) << row.code;
    }
    EXPECT_EQ(mapped, listed);
}

TEST(GodwitOutputMapping, SelectNumbersAndInvertFlags) {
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

TEST(GodwitOutputMapping, FifteenSelectors) {
    ASSERT_EQ(std::size(outputSelectors_single), 15u);
    std::set<int32_t> boardIndexes;
    std::set<int32_t> ids;
    for (const OutputSelector& s : outputSelectors_single) {
        SCOPED_TRACE(s.stem);
        EXPECT_TRUE(ids.insert(s.sourceId).second);
        EXPECT_TRUE(ids.insert(s.polarityId).second);
        if (s.boardIndex >= 0) {
            EXPECT_TRUE(boardIndexes.insert(s.boardIndex).second);
        }
        // Both design parameters are slots of the id table, select first, invert next.
        const std::string prefix = std::string(kSelectorPrefix) + s.stem;
        const auto select = std::find_if(designParameterNames.begin(), designParameterNames.end(),
                                         [&](const char* n) { return prefix + kSelectSuffix == n; });
        ASSERT_NE(select, designParameterNames.end());
        ASSERT_NE(select + 1, designParameterNames.end());
        EXPECT_EQ(prefix + kInvertSuffix, *(select + 1));
        // The SDK parameters are writable, named after the selector's role, start with
        // a pair the mapping knows, and their nodes list the selector's lists.
        const SdkParameter* source = parameterOf(s.sourceId);
        const SdkParameter* polarity = parameterOf(s.polarityId);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(polarity, nullptr);
        EXPECT_EQ(source->access, Access::ReadWrite);
        EXPECT_EQ(polarity->access, Access::ReadWrite);
        EXPECT_TRUE(std::string(source->name).ends_with("_SOURCE")) << source->name;
        EXPECT_TRUE(std::string(polarity->name).ends_with("_POLARITY")) << polarity->name;
        const auto sources = values(s.sources);
        EXPECT_NE(std::find(sources.begin(), sources.end(), static_cast<int32_t>(source->initial)), sources.end());
        EXPECT_TRUE(polarity->initial == 0 || polarity->initial == 1);
        ASSERT_NE(nodeOf(s.sourceId), nullptr);
        ASSERT_NE(nodeOf(s.polarityId), nullptr);
        EXPECT_EQ(nodeOf(s.sourceId)->entries->entries.data(), s.sources.data());
        EXPECT_EQ(nodeOf(s.polarityId)->entries->entries.data(), signalPolarityTable);
    }
    // The camera trigger lives in the process cache only; the rest in the board-wide pairs.
    EXPECT_EQ(outputSelectors_single[0].boardIndex, -1);
    EXPECT_EQ(outputSelectors_single[0].sourceId, 200338);
    EXPECT_EQ(boardIndexes.size(), static_cast<size_t>(kBoardOutputSelectPairs));
    EXPECT_EQ(*boardIndexes.rbegin(), kBoardOutputSelectPairs - 1);
    // Analyzers and custom events take the analyzer list, every output the output list.
    for (const OutputSelector& s : outputSelectors_single) {
        const bool analyzerList = std::strncmp(s.stem, "Analyzer_", 9) == 0 || std::strncmp(s.stem, "Events_", 7) == 0;
        EXPECT_EQ(s.sources.data(), analyzerList ? lineAnalyzerSourceTable_single : lineOutputSourceTable_single)
            << s.stem;
    }
}

TEST(GodwitOutputMapping, DigitalOutputDrivesGpoThreeAndSeven) {
    const SdkParameter* digital = parameterOf(kIdDigitalOutput);
    ASSERT_NE(digital, nullptr);
    EXPECT_STREQ(digital->name, "FG_DIGIO_OUTPUT");
    // Its constructor value 3 matches the two GPOs starting at VCC.
    int32_t state = 0;
    for (size_t bit = 0; bit < std::size(kDigitalOutputGpos); ++bit) {
        const OutputSelector& gpo = outputSelectors_single[1 + kDigitalOutputGpos[bit]];
        EXPECT_EQ(gpo.boardIndex, kDigitalOutputGpos[bit]);
        const int32_t source = static_cast<int32_t>(parameterOf(gpo.sourceId)->initial);
        ASSERT_TRUE(source == kSourceVcc || source == kSourceGnd) << gpo.stem;
        if (source == kSourceVcc) state |= 1 << bit;
    }
    EXPECT_EQ(state, static_cast<int32_t>(digital->initial));
}
