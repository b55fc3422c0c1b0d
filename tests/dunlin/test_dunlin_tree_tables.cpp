// dunlin's parameter-information rows on their own; that they are godwit's with the
// differences of a gray applet is checked beside the other definitions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DunlinEntryLists.h"
#include "DunlinTables.h"
#include "TreeTableChecks.h"

using namespace korv::test;
namespace dunlin = korv::dunlin;

TEST(DunlinTree, Counts) {
    const TreeCounts counts = expectRowsUnderEarlierCategories(dunlin::tree);
    EXPECT_EQ(counts.nodes, 152u);
    EXPECT_EQ(counts.categories, 29u);  // 14 top-level, 15 sub-categories
    EXPECT_EQ(dunlin::tree.size(), 181u);
    EXPECT_EQ(children(dunlin::tree, ""),
              (std::vector<std::string>{"+CoaXPress", "+Sensor Geometry", "+ROI", "+Digital I/O",
                                        "+Line Trigger / ExSync", "+Image Trigger / Flash", "+Signal Analyzer",
                                        "+Overflow", "+Image Selector", "+Lookup Table", "+Processing",
                                        "+Output Format", "+Camera Simulator", "+Miscellaneous"}));
    EXPECT_EQ(children(dunlin::tree, "Lookup Table"),
              (std::vector<std::string>{"+Applet Properties", "Type", "LUT Values", "Load File", "Save File"}));
}

TEST(DunlinTree, EveryNodeIsARegisteredParameter) {
    expectNodesAreTheRegisteredParameters(dunlin::tree, dunlin::parameters);
}
