/*
 * Holds what the line-scan suites know about each applet, plus a lookup from signal code to select
 * value. lineScanApplets returns a static list of pointers to constant records, at present only
 * the two-process "stork". Each record's source spans view file-local arrays. expectedSelect
 * searches a fixed table and returns -1 when the code is absent.
 */
#include "LineScanFacts.h"

namespace korv::test::linescan {

namespace {

// Unlike the analyzer list below, this list has no transfer codes 2100 to 2103 or 2110 to 2113.
constexpr int32_t kDualOutputSources[] = {4,    5,    2000, 2001, 2002, 2007, 2008, 2010, 2011, 2012, 2017, 2018,
                                          1001, 1011, 1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111};
constexpr int32_t kDualAnalyzerSources[] = {4,    5,    2000, 2001, 2002, 2007, 2008, 2100, 2101, 2102, 2103,
                                            2010, 2011, 2012, 2017, 2018, 2110, 2111, 2112, 2113, 1001, 1011,
                                            1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 1101, 1111};

// The fields are set in declaration order, as designated initializers require.
const LineScanFacts kStork{
    .applet = "stork",
    .processes = 2,
    .triggerProcess = 2,
    .outputSources = kDualOutputSources,
    .analyzerSources = kDualAnalyzerSources,
};

}  // namespace

const std::vector<const LineScanFacts*>& lineScanApplets() {
    // The list is built on the first call, and its pointers refer to namespace-scope records that
    // live for the whole program.
    static const std::vector<const LineScanFacts*> all{&kStork};
    return all;
}

int32_t expectedSelect(int32_t code) {
    struct Row {
        int32_t code, select;
    };
    // GND and VCC select 0; the cameras' signals 1 to 10 and 33 to 40; the inputs 21 to 32.
    static constexpr Row rows[] = {
        {4, 0},     {5, 0},     {2000, 1},  {2001, 2},  {2002, 3},  {2007, 4},  {2008, 5},  {2010, 6},
        {2011, 7},  {2012, 8},  {2017, 9},  {2018, 10}, {1001, 21}, {1011, 22}, {1021, 23}, {1031, 24},
        {1041, 25}, {1051, 26}, {1061, 27}, {1071, 28}, {1081, 29}, {1091, 30}, {1101, 31}, {1111, 32},
        {2100, 33}, {2101, 34}, {2102, 35}, {2103, 36}, {2110, 37}, {2111, 38}, {2112, 39}, {2113, 40},
    };
    for (const Row& r : rows)
        if (r.code == code) return r.select;
    // Example: 2003 is in no row and yields -1.
    return -1;
}

}  // namespace korv::test::linescan
