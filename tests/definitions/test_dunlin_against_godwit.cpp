// dunlin against godwit: dunlin is godwit with a gray pixel path, and its tables may
// differ from godwit's only where its Parts say so. Both definitions' tables are linked
// here, beside the other definitions, so that neither applet's library needs the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DunlinEntryLists.h"
#include "DunlinTables.h"
#include "GodwitEntryLists.h"
#include "GodwitTables.h"

using namespace korv::applet;
namespace dunlin = korv::dunlin;
namespace godwit = korv::godwit;

namespace {

// Names godwit has and dunlin has not, and the one dunlin has instead.
const std::set<std::string> kColourOnly = {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN",
                                           "FG_LUT_ENABLE",        "FG_LUT_VALUE_RED",      "FG_LUT_VALUE_GREEN",
                                           "FG_LUT_VALUE_BLUE"};

// Linear scan that compares names by content; it returns the first matching row, or nullptr when
// the name is absent, so callers can test whether a row exists.
const SdkParameter* find(std::span<const SdkParameter> rows, const std::string& name) {
    for (const auto& p : rows)
        if (name == p.name) return &p;
    return nullptr;
}

// On a missing name this records a non-fatal failure and returns a static placeholder row instead
// of dereferencing null, so the test goes on and reports the rest of its checks.
const SdkParameter& parameter(const char* name) {
    const SdkParameter* p = find(dunlin::parameters, name);
    if (!p) {
        ADD_FAILURE() << "no parameter " << name;
        static const SdkParameter none{0, "", ValueForm::Int32, Access::ReadOnly, false, 0, ""};
        return none;
    }
    return *p;
}

// A row with an empty path is top level, so its full path is its display name alone. Otherwise the
// path and name are joined, e.g. path "Lookup Table" and name "Type" give "Lookup Table/Type".
std::string fullPath(const TreeRow& row) {
    return *row.path ? std::string(row.path) + "/" + row.displayName : std::string(row.displayName);
}

// Only non-category rows are keyed, by parameter name. A later row with the same name overwrites
// an earlier one, so the map size counts distinct names.
std::map<std::string, const TreeRow*> nodesByName(std::span<const TreeRow> rows) {
    std::map<std::string, const TreeRow*> out;
    for (const TreeRow& row : rows)
        if (row.kind != TreeNodeKind::Category) out[row.parameterName] = &row;
    return out;
}

// Paths are returned in table order, so comparing two of these vectors checks order as well as
// membership.
std::vector<std::string> categoryPaths(std::span<const TreeRow> rows) {
    std::vector<std::string> out;
    for (const TreeRow& row : rows)
        if (row.kind == TreeNodeKind::Category) out.push_back(fullPath(row));
    return out;
}

// Children are listed in table order, and sub-categories get a leading '+', so a category and a
// node with the same display name stay distinct; passing "" lists the top level.
std::vector<std::string> children(std::span<const TreeRow> rows, const std::string& path) {
    std::vector<std::string> out;
    for (const TreeRow& row : rows)
        if (row.path == path) out.push_back((row.kind == TreeNodeKind::Category ? "+" : "") + std::string(row.displayName));
    return out;
}

std::vector<int32_t> values(const EntryList& list) {
    std::vector<int32_t> v;
    for (const EnumEntry& e : list.entries) v.push_back(e.value);
    return v;
}

}  // namespace

TEST(DunlinParameters, GodwitsRowsButTheColourOnes) {
    // The shared names keep godwit's relative order, id, form, access and description;
    // only the pixel and output formats start elsewhere.
    std::vector<std::string> shared;
    // godwit's names minus the colour-only set, kept in godwit's order.
    for (const auto& p : godwit::parameters)
        if (!kColourOnly.count(p.name)) shared.push_back(p.name);
    std::vector<std::string> mine;
    // Leaving out dunlin's single replacement table makes the two lists comparable element by
    // element, order included.
    for (const auto& p : dunlin::parameters)
        if (std::strcmp(p.name, "FG_LUT_VALUE") != 0) mine.push_back(p.name);
    EXPECT_EQ(mine, shared);
    for (const auto& p : dunlin::parameters) {
        const SdkParameter* g = find(godwit::parameters, p.name);
        // A dunlin-only name has no godwit row to compare against.
        if (!g) continue;
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.id, g->id);
        EXPECT_EQ(p.form, g->form);
        EXPECT_EQ(p.access, g->access);
        EXPECT_EQ(p.registered, g->registered);
        EXPECT_STREQ(p.description, g->description);
        const std::string name = p.name;
        // Only the two format parameters may start from a gray value; every other initial value
        // must equal godwit's.
        if (name == "FG_PIXELFORMAT") {
            EXPECT_EQ(p.initial, 257.0);  // Mono8
        } else if (name == "FG_FORMAT") {
            EXPECT_EQ(p.initial, 3.0);  // FG_GRAY
        } else {
            EXPECT_EQ(p.initial, g->initial);
        }
    }
    const SdkParameter& lut = parameter("FG_LUT_VALUE");
    EXPECT_EQ(lut.form, ValueForm::Field);
    EXPECT_EQ(lut.access, Access::ReadWrite);
    EXPECT_STREQ(lut.description, "Field with LUT Values.");
    EXPECT_STREQ(parameter("FG_PROCESSING_GAIN").description,
                 "Gain correction value. Available when LUT functionality is enabled.");
    size_t readOnly = 0;
    // The bool adds 1 for each row whose access is anything other than ReadWrite.
    for (const auto& p : dunlin::parameters) readOnly += p.access != Access::ReadWrite;
    EXPECT_EQ(readOnly, 55u);  // the same read-only ids as godwit
}

TEST(DunlinDesignNames, GodwitsSlotsWithOneTableAndNoWhiteBalance) {
    ASSERT_EQ(dunlin::designParameterNames.size(), 128u);
    const auto& d = dunlin::designParameterNames;
    const auto& g = godwit::designParameterNames;
    // Slot 17 is replaced, and the godwit slots after it shift. Slots 18 to 53 read two slots
    // further on in godwit, and slots 54 to 127 read six further on, e.g. d[54] against g[60]; the
    // last comparison reads g[133].
    for (size_t slot = 0; slot <= 16; ++slot) EXPECT_STREQ(d[slot], g[slot]) << slot;
    for (size_t slot = 18; slot <= 53; ++slot) EXPECT_STREQ(d[slot], g[slot + 2]) << slot;
    for (size_t slot = 54; slot <= 127; ++slot) EXPECT_STREQ(d[slot], g[slot + 6]) << slot;
    EXPECT_STREQ(d[17], "Device1_Process0_LookupTable_LookupTable_LUTcontent");
    EXPECT_STREQ(d[42], "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource");
    EXPECT_STREQ(d[60], "Device1_Process1_Trigger_Inputs_Debounce8_Prescale_Period");
    EXPECT_STREQ(d[68], "Device1_Process0_Trigger_Trigger_EncoderCompensationCount");
    EXPECT_STREQ(d[77], "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy");
    // No name in the whole array may come from white balance or the colour lookup-table names.
    for (const char* name : d) {
        const std::string n = name;
        EXPECT_EQ(n.find("WhiteBalance"), std::string::npos) << n;
        EXPECT_EQ(n.find("EnableLUT"), std::string::npos) << n;
        EXPECT_EQ(n.find("_R_LUTcontent"), std::string::npos) << n;
    }
}

TEST(DunlinInfo, GodwitsAnswersButTheIdentity) {
    ASSERT_EQ(dunlin::info.size(), godwit::info.size());
    // Ids whose answers are dunlin's own. For these the value or text must differ from godwit's,
    // and for every other id both must match.
    const std::set<int32_t> ownAnswer = {848, 1043, 1044, 4096, 4128, 4176, 4208, 4704};
    for (size_t i = 0; i < dunlin::info.size(); ++i) {
        const InfoAnswer& d = dunlin::info[i];
        const InfoAnswer& g = godwit::info[i];
        SCOPED_TRACE(d.id);
        EXPECT_EQ(d.id, g.id);
        EXPECT_EQ(d.kind, g.kind);
        EXPECT_EQ(d.count, g.count);
        if (ownAnswer.count(d.id)) {
            EXPECT_TRUE(d.value != g.value || (d.text && g.text && std::strcmp(d.text, g.text) != 0));
        } else {
            EXPECT_EQ(d.value, g.value);
            // Text must be present in both answers or absent in both, and is compared only when
            // both have it.
            EXPECT_EQ(d.text == nullptr, g.text == nullptr);
            if (d.text && g.text) {
                EXPECT_STREQ(d.text, g.text);
            }
        }
    }
    // Every id passed must be in the table, because the find_if result is dereferenced without a
    // check.
    auto answer = [](int32_t id) {
        return *std::find_if(dunlin::info.begin(), dunlin::info.end(), [id](const InfoAnswer& a) { return a.id == id; });
    };
    EXPECT_EQ(answer(848).value, 0);
    EXPECT_EQ(answer(4704).value, 9);
    EXPECT_STREQ(answer(4176).text, "dunlin");
    EXPECT_STREQ(answer(4208).text, "2.1.2.5.20180718.091941");
    EXPECT_STREQ(answer(1043).text, "41fdc57a-dac6-4ede-957d-01a5ec0b4f85");
    EXPECT_STREQ(answer(1044).text, "c989e590-0aaf-4bd4-b315-e683fe489b24");
    EXPECT_STREQ(answer(4128).text,
                 "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=2");
    // The description is pinned by its length and one phrase, not by its whole text.
    const std::string description = answer(4096).text;
    EXPECT_EQ(description.size(), 221u);
    EXPECT_NE(description.find("lookup table for one CoaXPress Gray line scan camera with 2 ports (25 Gbps)"),
              std::string::npos);
}

TEST(DunlinConfig, GodwitsKeysWithoutTheColourOnes) {
    std::vector<const ConfigKey*> expected;
    for (const ConfigKey& key : godwit::configKeys) {
        bool colour = false;
        // A key counts as colour only when a godwit parameter with its id is in kColourOnly. A key
        // with no matching parameter stays in the expected list.
        for (const auto& p : godwit::parameters)
            if (p.id == key.id) colour = kColourOnly.count(p.name) > 0;
        if (!colour) expected.push_back(&key);
    }
    ASSERT_EQ(dunlin::configKeys.size(), 110u);
    ASSERT_EQ(expected.size(), dunlin::configKeys.size());
    // The bool pass flags are summed, so these count the keys taking part in each pass.
    size_t pass1 = 0, pass2 = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const ConfigKey& d = dunlin::configKeys[i];
        EXPECT_EQ(d.id, expected[i]->id) << i;
        EXPECT_EQ(d.type, expected[i]->type) << i;
        EXPECT_EQ(d.pass1, expected[i]->pass1) << i;
        EXPECT_EQ(d.pass2, expected[i]->pass2) << i;
        pass1 += d.pass1;
        pass2 += d.pass2;
    }
    EXPECT_EQ(pass1, 95u);
    EXPECT_EQ(pass2, 83u);
    // Indexes are zero-based, while the comments number the positions from one.
    EXPECT_EQ(dunlin::configKeys[34].id, 110017);  // FG_LUT_TYPE at position 35
    EXPECT_EQ(dunlin::configKeys[35].id, 300000);  // FG_LUT_CUSTOM_FILE at position 36
}

TEST(DunlinTree, GodwitsRowsButTheGrayDifferences) {
    // Categories: godwit's without "White Balance", in the same order.
    std::vector<std::string> godwitCategories;
    // Only "White Balance" is dropped. The rest must appear in godwit's order.
    for (const auto& path : categoryPaths(godwit::tree))
        if (path != "White Balance") godwitCategories.push_back(path);
    EXPECT_EQ(categoryPaths(dunlin::tree), godwitCategories);

    const auto d = nodesByName(dunlin::tree);
    const auto g = nodesByName(godwit::tree);
    for (const char* gone : {"FG_LUT_ENABLE", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN",
                             "FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"})
        EXPECT_EQ(d.count(gone), 0u) << gone;
    // Node order within every category is godwit's, the replaced table aside.
    for (const auto& path : categoryPaths(dunlin::tree)) {
        std::vector<std::string> expected;
        for (const auto& c : children(godwit::tree, path))
            if (c != "Enabled" && c != "Green LUT Values" && c != "Blue LUT Values")
                expected.push_back(c == "Red LUT Values" ? "LUT Values" : c);
        EXPECT_EQ(children(dunlin::tree, path), expected) << path;
    }

    // Expected new bounds: integer nodes use imin, imax and iinc, and Double nodes use dmax only.
    struct Change {
        const char* name;
        uint64_t imin, imax, iinc;
        double dmax;
    };
    const Change changes[] = {
        {"FG_SENSORWIDTH", 16, 65536, 1, 0},      {"FG_WIDTH", 16, 65536, 16, 0},
        {"FG_XOFFSET", 0, 65520, 16, 0},           {"FG_CAMERASIMULATOR_WIDTH", 1, 131088, 1, 0},
        {"FG_CAMERASIMULATOR_LINE_GAP", 0, 131088, 1, 0}, {"FG_DEBUGOUTXPOS", 16, 65536, 1, 0},
        {"FG_PROCESSING_GAIN", 0, 0, 0, 65536.0},
    };
    // Starts with the names whose rows are checked on their own further down. The loop adds each
    // changed name, so the field-by-field comparison skips all of them.
    std::set<std::string> changed{"FG_PIXELFORMAT", "FG_FORMAT", "FG_LUT_VALUE"};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        changed.insert(c.name);
        // at() throws when the name is missing, which fails the test.
        const TreeRow& row = *d.at(c.name);
        if (row.kind == TreeNodeKind::Double) {
            EXPECT_EQ(row.dmax, c.dmax);
        } else {
            EXPECT_EQ(row.imin, c.imin);
            EXPECT_EQ(row.imax, c.imax);
            EXPECT_EQ(row.iinc, c.iinc);
        }
    }
    // Every other node equals godwit's field by field (entry arrays by content).
    for (const auto& [name, row] : d) {
        if (changed.count(name)) continue;
        SCOPED_TRACE(name);
        // Stops the test at the first dunlin node that godwit lacks.
        ASSERT_EQ(g.count(name), 1u);
        const TreeRow& o = *g.at(name);
        EXPECT_EQ(row->kind, o.kind);
        EXPECT_STREQ(row->path, o.path);
        EXPECT_STREQ(row->displayName, o.displayName);
        EXPECT_EQ(row->id, o.id);
        EXPECT_EQ(row->imin, o.imin);
        EXPECT_EQ(row->imax, o.imax);
        EXPECT_EQ(row->iinc, o.iinc);
        EXPECT_EQ(row->dmin, o.dmin);
        EXPECT_EQ(row->dmax, o.dmax);
        EXPECT_EQ(row->dinc, o.dinc);
        EXPECT_EQ(row->elementCount, o.elementCount);
        EXPECT_EQ(row->access, o.access);
        EXPECT_EQ(row->level, o.level);
        EXPECT_STREQ(row->unit, o.unit);
        // Filters are compared only by presence.
        EXPECT_EQ(row->filter == nullptr, o.filter == nullptr);
        EXPECT_EQ(row->entries == nullptr, o.entries == nullptr);
        if (row->entries && o.entries) {
            // The data pointers are compared, so a shared node must point at the very same entry
            // array as godwit's.
            EXPECT_EQ(row->entries->entries.data(), o.entries->entries.data());
        }
    }
    const TreeRow& lut = *d.at("FG_LUT_VALUE");
    EXPECT_EQ(lut.kind, TreeNodeKind::Int32Array);
    EXPECT_EQ(lut.id, 300001);
    // The table holds 65536 elements, each at most 65535.
    EXPECT_EQ(lut.elementCount, 65536);
    EXPECT_EQ(lut.imax, 65535u);
    EXPECT_EQ(values(*d.at("FG_FORMAT")->entries), (std::vector<int32_t>{3, 21, 22, 23, 1}));
    EXPECT_EQ(values(*d.at("FG_PIXELFORMAT")->entries), (std::vector<int32_t>{257, 258, 259, 260, 261}));
}

TEST(DunlinEntryLists, GodwitsListsWithTheGrayFormatsInPlace) {
    ASSERT_EQ(dunlin::entryLists.size(), godwit::entryLists.size());
    size_t records = 0;
    std::map<std::string, int32_t> symbols;
    for (size_t i = 0; i < dunlin::entryLists.size(); ++i) {
        const EntryList& d = dunlin::entryLists[i];
        const EntryList& g = godwit::entryLists[i];
        EXPECT_STREQ(d.name, g.name) << i;
        // Only these two lists may have their own storage. Every other list must share godwit's
        // array, and these two must not.
        const bool own = std::strcmp(d.name, "pixelFormatTable") == 0 || std::strcmp(d.name, "formatTable") == 0;
        EXPECT_EQ(d.entries.data() == g.entries.data(), !own) << d.name;
        for (const EnumEntry& e : d.entries) {
            ++records;
            // emplace keeps the first value seen for a symbol. The check then requires every
            // repeat of a symbol to carry that same value, while records counts repeats too: 128
            // entries against 95 distinct symbols.
            auto [it, added] = symbols.emplace(e.symbolName, e.value);
            EXPECT_EQ(it->second, e.value) << e.symbolName;
        }
    }
    EXPECT_EQ(records, 128u);
    EXPECT_EQ(symbols.size(), 95u);
    EXPECT_EQ(symbols.at("FG_GRAY"), 3);
    EXPECT_EQ(symbols.at("FG_GRAY16"), 1);
    EXPECT_EQ(symbols.at("Mono10"), 258);
    EXPECT_EQ(symbols.at("TRGINSOFTWARE"), -1);
    // No colour symbol survives in any list.
    EXPECT_EQ(symbols.count("FG_COL24"), 0u);
    EXPECT_EQ(symbols.count("RGB8"), 0u);
    EXPECT_STREQ(dunlin::formatTable[4].displayName, "Gray 16bit");
    EXPECT_STREQ(dunlin::pixelFormatTable[0].displayName, "Mono8");
}
