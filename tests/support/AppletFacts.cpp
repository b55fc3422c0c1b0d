/*
 * Holds the table of applet rows and the lookups over it. applets() builds a single vector of
 * pointers to rows defined in other files, and appletsWhere and appletFacts walk it in row order
 * to filter or find by name. appletTestName and PrintTo give googletest a test-name suffix and a
 * printed form for a row pointer.
 */
#include "AppletFacts.h"

#include <stdexcept>

namespace korv::test {

// One row per applet, each in facts/<Name>Facts.cpp. A new applet adds its row here.
extern const AppletFacts heronFacts;
extern const AppletFacts egretFacts;
extern const AppletFacts ibisFacts;
extern const AppletFacts ploverFacts;
extern const AppletFacts avocetFacts;
extern const AppletFacts storkFacts;
extern const AppletFacts craneFacts;
extern const AppletFacts godwitFacts;
extern const AppletFacts curlewFacts;
extern const AppletFacts dunlinFacts;

const std::vector<const AppletFacts*>& applets() {
    // Built on the first call and shared by every later one; it holds only the rows' addresses.
    static const std::vector<const AppletFacts*> rows = {
        &heronFacts,
        &egretFacts,
        &ibisFacts,
        &ploverFacts,
        &avocetFacts,
        &storkFacts,
        &craneFacts,
        &godwitFacts,
        &curlewFacts,
        &dunlinFacts,
    };
    return rows;
}

// Keeps row order; if `keep` rejects every row, the result is empty.
std::vector<const AppletFacts*> appletsWhere(bool (*keep)(const AppletFacts&)) {
    std::vector<const AppletFacts*> out;
    for (const AppletFacts* f : applets())
        if (keep(*f)) out.push_back(f);
    return out;
}

const AppletFacts& appletFacts(const std::string& name) {
    // Compares name texts, so the first row with a matching name wins.
    for (const AppletFacts* f : applets())
        if (name == f->name) return *f;
    throw std::runtime_error("no facts for applet " + name);
}

// The row's name becomes the parameter suffix, as in "Applet/Suite.Test/heron".
std::string appletTestName(const ::testing::TestParamInfo<const AppletFacts*>& info) { return info.param->name; }

// A null row pointer prints as "(none)".
void PrintTo(const AppletFacts* facts, std::ostream* out) { *out << (facts ? facts->name : "(none)"); }

}  // namespace korv::test
