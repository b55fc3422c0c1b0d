// egret's binding rows against its registry, tree and limit updaters, and the constants
// of its families.
#include <gtest/gtest.h>

#include "BindingConsistency.h"
#include "CameraSimulator.h"
#include "EgretTables.h"
#include "Geometry.h"
#include "LookupTable.h"
#include "OutputFormat.h"

using namespace korv::egret;

namespace {

// One set of tables is shared by the three generic checks below: egret's registry, the binding
// rows of six families, the limit updaters of four of them, and the tree. A family's rows or
// updaters that are not listed here go unchecked.
const korv::test::BindingTables kTables{
    .parameters = parameters,
    .bindings = {geometryBindings, lookupTableBindings, boardBindings, debugBindings, triggerBindings,
                 simulatorBindings},
    .updaters = {geometryLimitUpdaters, debugLimitUpdaters, triggerLimitUpdaters, simulatorLimitUpdaters},
    .tree = tree,
};

TEST(EgretBindings, EveryParameterIsBoundAsItsAccessSays) { korv::test::expectBoundAsTheAccessSays(kTables); }

TEST(EgretBindings, UpdatersExistForEveryDependentLimit) {
    korv::test::expectUpdatersForEveryDependentLimit(kTables);
}

TEST(EgretBindings, EnumerationsAcceptWhatTheTreeLists) {
    korv::test::expectEnumerationsAcceptWhatTheTreeLists(kTables);
}

// The numbers of the families agree with the tree's start limits of the same facts.
TEST(EgretBindings, FamilyConstantsMatchTheTree) {
    // Finds a tree row by its parameter name and skips rows that have none. An unknown name
    // records a failure and returns the first row, so the remaining expectations still run, though
    // they compare against that row's numbers.
    auto row = [](const char* name) -> const TreeRow& {
        for (const TreeRow& r : tree)
            if (r.parameterName && std::string(r.parameterName) == name) return r;
        ADD_FAILURE() << name;
        return tree.front();
    };
    EXPECT_EQ(row("FG_WIDTH").imin, geometryTraits.minWidth);
    EXPECT_EQ(row("FG_WIDTH").imax, geometryTraits.horizontalLimit);
    EXPECT_EQ(row("FG_WIDTH").iinc, geometryTraits.widthStep);
    // The x offset must step like the width, so any offset plus a width lands on the same grid.
    EXPECT_EQ(row("FG_XOFFSET").iinc, geometryTraits.widthStep);
    EXPECT_EQ(row("FG_SENSORWIDTH").imin, geometryTraits.minSensorWidth);
    EXPECT_EQ(row("FG_SENSORWIDTH").imax, geometryTraits.horizontalLimit);
    EXPECT_EQ(row("FG_SENSORHEIGHT").imin, geometryTraits.minSensorHeight);
    EXPECT_EQ(row("FG_HEIGHT").imin, geometryTraits.minHeight);
    EXPECT_EQ(row("FG_HEIGHT").imax, geometryTraits.verticalLimit);
    // Strictly below the horizontal limit.
    EXPECT_LT(geometryTraits.rightSensorWidthLimit, geometryTraits.horizontalLimit);
    EXPECT_FALSE(geometryTraits.bayerStage);
    EXPECT_EQ(row("FG_CAMERASIMULATOR_WIDTH").imax, simulatorTraits.maxLineLength);
    // The table's largest entry comes from the output bits, and its element count is two to the
    // input bits. With the 14 input bits the end-to-end tests read back, that is 16384 entries per
    // channel.
    EXPECT_EQ(row("FG_LUT_VALUE_RED").imax, korv::applet::lutMaxValue(lookupTableTraits.outBits));
    EXPECT_EQ(size_t{1} << lookupTableTraits.inBits, static_cast<size_t>(row("FG_LUT_VALUE_RED").elementCount));
    EXPECT_EQ(lookupTableTraits.channels.size(), 3u);
    EXPECT_NE(lookupTableTraits.ids.enable, 0);
    EXPECT_EQ(formatTraits.processingBits, 16);
}

}  // namespace
