#pragma once
// Facts about each applet of the family that the shared end-to-end suites need and
// cannot read from the applet itself: counts, limits, start-up values, identity
// answers and the shape of each behaviour family. One row per applet (see
// AppletFacts.cpp); a family an applet lacks is a null pointer, and the suites of that
// family are not instantiated for it. Parameters are named by their FG_ name: the
// suites look the ids up through the host. Design parameters are named by their full
// name or by the suffix after "Device1_Process<n>_".
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace korv::test {

// An SDK parameter and a number (integers and enumerations as exact doubles).
struct NamedValue {
    const char* name;
    double value;
};

// --- Registry, descriptions, events --------------------------------------------------

struct RegistryFacts {
    int32_t count;            // Fg_getNrOfParameter without direct access
    const char* first;        // name at index 0
    const char* last;         // name at index count - 1
    int32_t widthIndex;       // index of FG_WIDTH
    const char* readOnly;     // a read-only parameter; its refused set is logged
};

// The description query: a parameter's text, or only its length when text is null.
struct DescriptionFact {
    const char* name;
    const char* text;
    size_t length;
};

struct EventMask {
    const char* name;
    uint64_t mask;
};

struct EventFacts {
    std::span<const EventMask> masks;        // names (standard or design) and the mask each gives
    std::span<const char* const> unknown;    // names without a mask (design names reached only by alias)
    std::span<const EventMask> names;        // the name Fg_getEventName gives a single mask
    uint64_t unusedMask;                     // one bit no event has
    // A design event left out of the design: its line (a unique part of it), its full name,
    // how many alias blocks report it, its standard name; an earlier event that keeps
    // its mask and a later one that loses it, since the gap ends the design's list.
    const char* droppedLine;
    const char* droppedDesignName;
    int32_t droppedReports;
    const char* droppedName;
    EventMask beforeGap;
    const char* afterGap;
};

// A design parameter of the id table left out of the design: its full name, the
// parameter whose set writes it on `dma`, and another DMA index whose write does not
// need it (-1: none).
struct UnresolvedFacts {
    const char* design;
    const char* parameter;
    int32_t value;
    uint32_t dma;
    int32_t otherDma;
};

// --- Info --------------------------------------------------------------------------

struct InfoNumber {
    int32_t id;
    int32_t result;
};

struct InfoText {
    int32_t id;
    const char* text;
};

// Answers by index: `value` for an index below `count` (any sub-index), or with
// `identity` the index itself for sub-index 0.
struct InfoPerIndex {
    int32_t id;
    int32_t value;
    int32_t count;
    bool identity;
};

struct InfoSymbol {
    const char* symbol;
    int32_t value;
};

struct InfoFacts {
    std::span<const InfoNumber> numbers;
    std::span<const InfoText> texts;
    const char* descriptionStart;  // Info 4096 begins with it
    std::span<const InfoPerIndex> perIndex;
    std::span<const InfoSymbol> symbols;  // enumeration symbols and their values
};

// --- Parameter-information tree -------------------------------------------------------

struct CategoryFact {
    const char* name;
    int32_t parameters;  // parameter nodes below it, at any depth
};

struct TreeFacts {
    std::span<const CategoryFact> topLevel;  // in the order the host walks them
    int32_t nodes;                           // parameter nodes of a port
    int32_t published;                       // features of a port's GenApi XML
};

// --- The row --------------------------------------------------------------------------

struct AppletFacts {
    const char* name;
    int32_t ports;         // camera ports: DMA index n is acquisition process n
    int32_t processes;     // FG_NR_OF_PROCESSES
    int32_t hostDmas;      // what the stand-in host answers for FG_NR_OF_DMAS
    const char* logger;    // the applet object's logger
    RegistryFacts registry;
    std::span<const DescriptionFact> descriptions;
    EventFacts events;
    UnresolvedFacts unresolved;
    InfoFacts info;
    TreeFacts tree;
};

// Every applet of the family that is built, in the order of the rows.
const std::vector<const AppletFacts*>& applets();
// The applets whose `family` is present, or that pass `keep`.
template <typename Family>
std::vector<const AppletFacts*> appletsWith(const Family* AppletFacts::*family) {
    std::vector<const AppletFacts*> out;
    for (const AppletFacts* f : applets())
        if (f->*family) out.push_back(f);
    return out;
}
std::vector<const AppletFacts*> appletsWhere(bool (*keep)(const AppletFacts&));
// The facts of one applet by name (throws for an unknown one).
const AppletFacts& appletFacts(const std::string& name);

// Test names end in the applet's name.
std::string appletTestName(const ::testing::TestParamInfo<const AppletFacts*>& info);
void PrintTo(const AppletFacts* facts, std::ostream* out);

}  // namespace korv::test

// Instantiates a suite of TEST_P over the given applets ("Applet/Suite.Test/heron"); an
// empty selection is no failure, since a family may have no applet yet.
#define KORV_APPLET_SUITE(Suite, selection)                  \
    GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Suite);    \
    INSTANTIATE_TEST_SUITE_P(Applet, Suite, ::testing::ValuesIn(selection), ::korv::test::appletTestName)
