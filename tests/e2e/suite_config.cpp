// Configuration files and start-up defaults of every applet, end to end.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "AppletSandbox.h"
#include "AppletSuite.h"
#include "ObjectPicture.h"

namespace korv::test {
namespace {

// End-to-end tests, run once per applet, of the configuration files a board saves and loads. They
// cover the file's layout, round trips onto a second board, hand edits, blanks around section
// lines, refused files and texts, reads that fail while saving, states that sets reach out of file
// order, start-up defaults, skipping them by flag and two boards written from two threads. The
// Configuration fixture opens board numbers 20 and 21 with their defaults; its helpers read and
// set parameters by type and save to temporary .mcf files. Tests compare whole saved files, or the
// design values the host reports, before and after each step. Text is split into lines at CR LF,
// and a trailing CR LF adds no empty last line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        // With no CR LF left, the rest of the text is the last line, kept whole.
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        // Skips both bytes of the separator, so the next line starts after the LF.
        start = end + 2;
    }
    return out;
}

// Replaces only the first occurrence. A missing `from` records a test failure that names it and
// returns the text unchanged.
std::string replaceOnce(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Port 0 gives "[Port A]" and port 2 gives "[Port C]"; the letter is 'A' plus the port.
std::string portSection(int32_t port) { return std::string("[Port ") + static_cast<char>('A' + port) + "]"; }

// A state that sets reach in an order the file's keys do not follow.
struct OutOfOrderState {
    const char* what;
    std::vector<Setting> sets;  // in the order they are made
    bool fileOrderRefuses;      // made in file order instead, some set is refused
};

// Two boards, each with the applet opened with its start-up defaults.
class Configuration : public AppletTest {
protected:
    // The fixture uses boards 20 and 21. Tests open 22 to 25 for extra objects, so none of them
    // reuse a fixture board's number.
    static constexpr uint32_t kFirstBoard = 20;

    void SetUp() override {
        AppletTest::SetUp();
        // If one Fg_Init fails, the assertion stops SetUp, and TearDown still frees any board that
        // did open because it skips null handles.
        for (uint32_t b = 0; b < 2; ++b) {
            boards[b] = host().Fg_Init(applet(), kFirstBoard + b);
            ASSERT_NE(boards[b], nullptr);
        }
        fg = boards[0];  // name lookups
    }
    void TearDown() override {
        // fg is cleared before the boards are freed, so it never names a freed object.
        fg = nullptr;
        for (Fg_Struct* h : boards)
            if (h) host().Fg_FreeGrabber(h);
        AppletTest::TearDown();
    }
    const ConfigFacts& cfg() const { return *facts().config; }
    const GeometryFacts& geometry() const { return *facts().geometry; }

    uint32_t getU32On(Fg_Struct* h, const char* name, uint32_t dma) {
        // Each getter returns 0, or an empty string, when the read fails, and records a failure
        // that names the parameter.
        uint32_t v = 0;
        EXPECT_EQ(host().Fg_getParameterWithType(h, id(name), &v, dma, TypeUInt32), 0) << name;
        return v;
    }
    double getDoubleOn(Fg_Struct* h, const char* name, uint32_t dma) {
        double v = 0;
        EXPECT_EQ(host().Fg_getParameterWithType(h, id(name), &v, dma, TypeDouble), 0) << name;
        return v;
    }
    std::string getTextOn(Fg_Struct* h, const char* name, uint32_t dma) {
        // The buffer starts zeroed, so a failed read yields an empty string.
        char buffer[256] = {};
        EXPECT_EQ(host().Fg_getParameterWithType(h, id(name), buffer, dma, TypeText), 0) << name;
        return buffer;
    }
    // The settings that apply to this applet's ports, one per port.
    std::vector<std::pair<const Setting*, uint32_t>> edits() const {
        // Pairs each edit with every port it applies to. A negative port means all ports, and an
        // edit whose readPort is not below the applet's port count is dropped. For example, on two
        // ports, an edit for port -1 gives two pairs and one for port 1 gives a single pair.
        std::vector<std::pair<const Setting*, uint32_t>> out;
        for (const Setting& s : cfg().edits)
            for (uint32_t port : ports())
                if ((s.port < 0 || s.port == static_cast<int32_t>(port)) &&
                    (s.readPort < facts().ports))
                    out.push_back({&s, port});
        return out;
    }
    int32_t set(Fg_Struct* h, const Setting& s, uint32_t port) {
        // Text wins over real, and real over the integer form; the integer form truncates the
        // stored double to uint32.
        if (s.text) return host().Fg_setParameterWithType(h, id(s.name), s.text, port, TypeText);
        if (s.real) {
            const double v = s.value;
            return host().Fg_setParameterWithType(h, id(s.name), &v, port, TypeDouble);
        }
        const uint32_t v = static_cast<uint32_t>(s.value);
        return host().Fg_setParameterWithType(h, id(s.name), &v, port, TypeUInt32);
    }
    // The ports a setting is made on.
    std::vector<uint32_t> portsOf(const Setting& s) const {
        // A negative port means the setting is made on every port.
        if (s.port < 0) return ports();
        return {static_cast<uint32_t>(s.port)};
    }
    // Values that differ from the start-up ones on every port.
    void setNonDefaults(Fg_Struct* h) {
        // A refused set fails the test and ends this helper, but the calling test goes on.
        for (auto [s, port] : edits()) ASSERT_EQ(set(h, *s, port), 0) << s->name << " on port " << port;
    }
    std::string save(Fg_Struct* h, const std::string& stem) {
        // Files end in .mcf, because a load refuses other names (see the "name without .mcf"
        // case).
        const std::string path = tempPath(std::string(applet()) + "-" + stem) + ".mcf";
        EXPECT_EQ(host().Fg_saveConfig(h, path.c_str()), 0);
        return path;
    }
    // The width a setting gives a port, or the start width.
    uint32_t widthOf(uint32_t port) const {
        // The loop never breaks, so the last FG_WIDTH edit that matches the port wins.
        uint32_t width = geometry().start;
        for (const Setting& s : cfg().edits)
            if (std::string(s.name) == "FG_WIDTH" && (s.port < 0 || s.port == static_cast<int32_t>(port)))
                width = static_cast<uint32_t>(s.value);
        return width;
    }
    std::string xLength(uint32_t board, uint32_t process) const {
        // Reads the design's x-length word of the given process on a board, as the text the host
        // reports.
        return host().designValue(board, processPrefix(static_cast<int32_t>(process)) + geometry().design.xLength);
    }
    // States the applet's families reach by sets out of file order.
    std::vector<OutOfOrderState> outOfOrderStates() {
        // Each state lists its sets in the order they are made. fileOrderRefuses claims that the
        // same sets, sorted by key position in the file, have at least one set refused.
        const GeometryFacts& g = geometry();
        std::vector<OutOfOrderState> states = {
            {"a sensor height beyond the frame buffer, then a bottom vantage point",
             {{"FG_SENSORHEIGHT", -1, static_cast<double>(g.sensorHeightMax), false}, {"FG_VANTAGEPOINT", -1, 2, false}},
             true},
            {"an x offset beyond the frame buffer, then a bottom vantage point",
             {{"FG_XOFFSET", -1, static_cast<double>(g.horizontalLimit - g.start), false},
              {"FG_VANTAGEPOINT", -1, 2, false}},
             true},
        };
        if (facts().outputFormat) {
            // A shift above the start format's maximum, set under the widest format.
            const auto& formats = facts().outputFormat->formats;
            // The widest format is the one with the largest shift maximum. The strict comparison
            // keeps the first such format on ties.
            const FormatInputFact* widest = &formats[0];
            for (const FormatInputFact& f : formats)
                if (f.shiftMaximum > widest->shiftMaximum) widest = &f;
            // The case is added only when some format allows a larger shift than the start format.
            // Otherwise no shift exists that the narrower format would refuse.
            if (widest->shiftMaximum > formats[0].shiftMaximum)
                states.push_back({"a bit shift, then a narrower format",
                                  {{"FG_FORMAT", -1, static_cast<double>(widest->format), false},
                                   {"FG_CUSTOM_BIT_SHIFT_RIGHT", -1, static_cast<double>(widest->shiftMaximum), false},
                                   {"FG_FORMAT", -1, static_cast<double>(formats[0].format), false}},
                                  true});
        }
        if (facts().lineTrigger) {
            // The user's example: the period lowered below the exposure it leaves in place.
            states.push_back({"an exposure, then a shorter line period",
                              {{"FG_LINEEXPOSURE", 0, 150.0, true}, {"FG_LINEPERIODE", 0, 100.0, true}},
                              true});
            states.push_back({"a trigger delay, then a shorter line period",
                              {{"FG_LINETRIGGERDELAY", -1, 180.0, true}, {"FG_LINEPERIODE", -1, 120.0, true}},
                              true});
            // Above the period the target starts with: only a longer period on the way lets it in.
            states.push_back({"a raised period, a delay, the period lowered again",
                              {{"FG_LINEPERIODE", -1, 1000.0, true},
                               {"FG_LINETRIGGERDELAY", -1, 694.53, true},
                               {"FG_LINEPERIODE", -1, 300.0, true}},
                              true});
        }
        if (facts().areaTrigger) {
            // All four pulse generators are narrowed to 1.0 first; only then can the high frame
            // rate be set.
            states.push_back({"narrow pulses, then a frame rate only they allow",
                              {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", -1, 1.0, true},
                               {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", -1, 1.0, true},
                               {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", -1, 1.0, true},
                               {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", -1, 1.0, true},
                               {"FG_TRIGGER_FRAMESPERSECOND", -1, 400000.0, true}},
                              true});
            // Twelve digits of the lowest frame rate lie below it.
            const ParameterInfoNode* rate =
                findNode(host().Fg_getParameterInfo(boards[0], 0), "FG_TRIGGER_FRAMESPERSECOND");
            EXPECT_NE(rate, nullptr);
            // A single set has no order to break, so this state is not expected to be refused in
            // file order.
            if (rate)
                states.push_back(
                    {"the lowest frame rate", {{"FG_TRIGGER_FRAMESPERSECOND", -1, rate->doubleLimits.min, true}}, false});
        }
        // This state is not flagged as refused in file order; the tests only require that it saves
        // and loads back.
        if (facts().simulator) {
            // Sizes set in pixel-frequency mode, then the frame rate they give carried into
            // frame-rate mode: the width and the rate in effect come back.
            states.push_back({"a simulator geometry, then frame-rate mode",
                              {{"FG_CAMERASIMULATOR_SELECT_MODE", -1, 0, false},
                               {"FG_CAMERASIMULATOR_WIDTH", -1, 2000, false},
                               {"FG_CAMERASIMULATOR_LINE_GAP", -1, 16, false},
                               {"FG_CAMERASIMULATOR_HEIGHT", -1, 500, false},
                               {"FG_CAMERASIMULATOR_FRAME_GAP", -1, 4, false},
                               {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", -1, 100.0, true},
                               {"FG_CAMERASIMULATOR_SELECT_MODE", -1, 2, false}},
                              false});
        }
        return states;
    }
    // Every writable design value of a board, by name.
    std::map<std::string, std::string> designValues(uint32_t board) const {
        const auto values = writableDesignValues(board, designFile());
        // The map is sorted by name; with duplicate names, the first value is kept.
        return {values.begin(), values.end()};
    }
    // The design values of a board that differ from `before`, as "name: before -> now".
    std::string changedDesignValues(uint32_t board, const std::map<std::string, std::string>& before) const {
        std::string changed;
        for (const auto& [name, value] : designValues(board))
            if (before.at(name) != value) changed += name + ": " + before.at(name) + " -> " + value + "\n";
        return changed;
    }
    // boards[0] is board 20 and boards[1] is board 21; TearDown frees whichever are non-null.
    Fg_Struct* boards[2] = {nullptr, nullptr};
};

TEST_P(Configuration, SavedFileHasTheLayout) {
    const std::string text = readFile(save(boards[0], "layout"));
    const std::vector<std::string> l = lines(text);
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");  // every line ends with CR LF
    const auto& keys = cfg().keys;
    // Eight header lines, then per port a blank line, the section line and one line per key. For
    // example, 2 ports with 30 keys give 8 + 2 × 32 = 72 lines.
    ASSERT_EQ(l.size(), 8u + facts().ports * (2 + keys.size()));
    const std::vector<std::string> header = {"[Kamerasektion]",
                                             "",
                                             "ConfigFileVersion=2.0;",
                                             "Hersteller='" + std::string(cfg().vendor) + "';",
                                             "Typ='" + std::string(applet()) + "';",
                                             "Version='" + std::string(cfg().version) + "';",
                                             "LoadAppletId=" + std::to_string(cfg().loadAppletId) + ";",
                                             "AktivePort=0;"};
    for (size_t i = 0; i < header.size(); ++i) EXPECT_EQ(l[i], header[i]);
    // `at` walks the lines in order after the header, advancing past each blank line, section line
    // and key line.
    size_t at = header.size();
    for (int32_t port = 0; port < facts().ports; ++port) {
        const std::string section = portSection(port);
        EXPECT_EQ(l[at++], "");
        EXPECT_EQ(l[at++], section);
        for (const std::string key : keys) {
            // Only the key name and '=' are checked here; values are checked only through the
            // start-up lines below.
            EXPECT_EQ(l[at].substr(0, key.size() + 1), key + "=") << section;
            ++at;
        }
    }
    // Start-up values written in the file's number forms.
    for (const char* line : cfg().startLines)
        EXPECT_NE(text.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
}

TEST_P(Configuration, RoundTripOntoAnotherBoard) {
    setNonDefaults(boards[0]);
    const std::string first = save(boards[0], "first");
    // The log is cleared so that the check below sees only the writes made by this load.
    host().simhost_clearLog();
    ASSERT_EQ(host().Fg_loadConfig(boards[1], first.c_str()), 0);
    EXPECT_EQ(host().Fg_getLastErrorNumber(boards[1]), 0);
    // Every key reads back equal: the second board saves the same file.
    const std::string second = save(boards[1], "second");
    // Byte-equal files mean every key, in every section, read back the same on board 21.
    EXPECT_EQ(readFile(second), readFile(first));
    for (auto [s, port] : edits()) {
        // A negative readPort reads on the port the edit was made on; otherwise the value is read
        // on that fixed port.
        const uint32_t readPort = s->readPort < 0 ? port : static_cast<uint32_t>(s->readPort);
        if (s->text) {
            EXPECT_EQ(getTextOn(boards[1], s->name, readPort), s->text) << s->name;
        } else if (s->real) {
            // Doubles must match exactly, not within a tolerance.
            EXPECT_EQ(getDoubleOn(boards[1], s->name, readPort), s->value) << s->name;
        } else {
            EXPECT_EQ(getU32On(boards[1], s->name, readPort), static_cast<uint32_t>(s->value)) << s->name;
        }
    }
    // The load reached the second board's design, not the first's.
    for (const SimLogEntry& e : host().log(SimAccessSet)) EXPECT_EQ(e.board, static_cast<int32_t>(kFirstBoard + 1)) << e.name;
    // The design of board 21 holds the width the edits gave the last port, or the start width when
    // no edit sets it.
    EXPECT_EQ(xLength(kFirstBoard + 1, lastPort()), std::to_string(widthOf(lastPort())));
}

TEST_P(Configuration, HandEditedValueIsApplied) {
    const std::string path = save(boards[0], "edited");
    std::string text = readFile(path);
    const std::string section = portSection(static_cast<int32_t>(lastPort()));
    const std::string startWidth = "FG_WIDTH=" + std::to_string(geometry().start) + ";";
    // The search starts at the last port's section, so earlier ports' FG_WIDTH lines stay as
    // saved. A missing section makes both finds npos, and the assertion stops the test.
    const size_t at = text.find(startWidth, text.find(section));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, startWidth.size(), "FG_WIDTH=800;");
    writeFile(path, text);
    ASSERT_EQ(host().Fg_loadConfig(boards[1], path.c_str()), 0);
    EXPECT_EQ(getU32On(boards[1], "FG_WIDTH", lastPort()), 800u);
    for (uint32_t port : ports())
        if (port != lastPort()) {
            // Ports other than the edited one keep the start width.
            EXPECT_EQ(getU32On(boards[1], "FG_WIDTH", port), geometry().start);
        }
    EXPECT_EQ(xLength(kFirstBoard + 1, lastPort()), "800");
}

// A port's section line with blanks around it is that port's section; a key missing from
// it is still not taken from another port's section.
TEST_P(Configuration, SectionLinesWithBlanksAroundThemLoad) {
    setNonDefaults(boards[0]);
    const std::string good = readFile(save(boards[0], "blanks"));
    // Every call writes the same temporary path, overwriting the previous variant.
    auto decorated = [&](std::string text, const std::string& before, const std::string& after) {
        for (int32_t port = 0; port < facts().ports; ++port)
            text = replaceOnce(text, "\r\n" + portSection(port) + "\r\n",
                               "\r\n" + before + portSection(port) + after + "\r\n");
        const std::string path = tempPath("blanks") + ".mcf";
        writeFile(path, text);
        return path;
    };
    // Each pair puts blanks before and after every section line: a space before, a space after,
    // then mixed tabs and spaces.
    const std::pair<std::string, std::string> blanks[] = {{" ", ""}, {"", " "}, {"\t", " \t"}};
    for (const auto& [before, after] : blanks) {
        SCOPED_TRACE("'" + before + "' '" + after + "'");
        // Onto a fresh board each time.
        host().Fg_FreeGrabber(boards[1]);
        boards[1] = host().Fg_Init(applet(), kFirstBoard + 1);
        ASSERT_NE(boards[1], nullptr);
        EXPECT_EQ(host().Fg_loadConfig(boards[1], decorated(good, before, after).c_str()), 0);
        // The saved file equals the undecorated one, so the blanks changed no value.
        EXPECT_EQ(readFile(save(boards[1], "blanks-back")), good);
    }
    // The check below needs a port B whose key could stand in for port A's missing one.
    if (facts().ports < 2) return;
    // The first key of port A's section gone: port B's is not taken for it.
    const std::string sectionLine = "\r\n" + portSection(0) + "\r\n";
    // keyLine is the offset just after port A's section line and its CR LF.
    const size_t keyLine = good.find(sectionLine) + sectionLine.size();
    ASSERT_EQ(good.compare(keyLine, std::strlen(cfg().keys.front()) + 1, std::string(cfg().keys.front()) + "="), 0);
    std::string missing = good;
    // Erases that key's whole line, from keyLine up to and including its CR LF.
    missing.erase(keyLine, good.find("\r\n", keyLine) + 2 - keyLine);
    // This snapshot is taken after the last blanks variant loaded, and the refused load must leave
    // it byte for byte.
    const std::string before = readFile(save(boards[1], "blanks-before"));
    EXPECT_EQ(host().Fg_loadConfig(boards[1], decorated(missing, " ", " ").c_str()), err::ConfigRejected);
    EXPECT_EQ(readFile(save(boards[1], "blanks-after")), before);
}

TEST_P(Configuration, BadFilesLeaveTheObjectUnchanged) {
    // Board 21 gets non-defaults and the out-of-order states, so the refused loads below have real
    // values to overwrite. Set results are ignored here.
    setNonDefaults(boards[1]);
    // States that no setter takes in file order come back too; sets refused on the way
    // only leave another state to keep.
    for (const OutOfOrderState& state : outOfOrderStates())
        for (const Setting& s : state.sets)
            for (uint32_t port : portsOf(s)) set(boards[1], s, port);
    // The trigger state goes back by a transition from the one the load left.
    if (facts().areaTrigger) {
        for (uint32_t port : ports()) ASSERT_EQ(set(boards[1], {"FG_TRIGGERSTATE", -1, 0, false}, port), 0);
    }
    // The good file comes from board 20, which still has its start-up defaults.
    const std::string good = readFile(save(boards[0], "good"));
    auto variant = [&](const std::string& from, const std::string& to) {
        const std::string path = tempPath("bad") + ".mcf";
        writeFile(path, replaceOnce(good, from, to));
        return path;
    };
    // Same content as the good file, but its name does not end in .mcf.
    const std::string plain = tempPath("plain") + ".cfg";
    writeFile(plain, good);
    const auto& keys = cfg().keys;
    // A whole line of a key of the first section.
    const std::string dropped = keys[keys.size() / 2];
    const size_t lineStart = good.find("\r\n" + dropped + "=") + 2;
    const std::string droppedLine = good.substr(lineStart, good.find("\r\n", lineStart) + 2 - lineStart);
    // The second-to-last key's name, cut by its last ten characters at its first occurrence.
    const std::string truncated = keys[keys.size() - 2];
    const std::string s = std::to_string(geometry().start);
    const std::string startFormat = std::to_string(facts().outputFormat->formats[0].format);
    // Any applet name other than this one, put in the Typ line.
    const std::string otherApplet = std::string(applet()) == "egret" ? "heron" : "egret";
    struct Case {
        const char* name;
        std::string path;
        int32_t code;
    };
    const Case cases[] = {
        {"missing file", tempPath("missing") + ".mcf", err::FileType},
        {"name without .mcf", plain, err::FileType},
        {"missing key", variant(droppedLine, ""), err::ConfigRejected},
        {"value out of range", variant("FG_WIDTH=" + s + ";",
                                       "FG_WIDTH=" + std::to_string(geometry().horizontalLimit + geometry().widthStep) + ";"),
         err::ConfigRejected},
        {"value off its step", variant("FG_XOFFSET=0;", "FG_XOFFSET=3;"), err::ConfigRejected},
        {"non-numeric text", variant("FG_HEIGHT=" + s + ";", "FG_HEIGHT=abc;"), err::ConfigRejected},
        {"enumeration outside its list",
         variant("FG_FORMAT=" + startFormat + ";", "FG_FORMAT=" + std::to_string(facts().outputFormat->refused[0]) + ";"),
         err::ConfigRejected},
        {"truncated", variant(truncated, truncated.substr(0, truncated.size() - 10)), err::ConfigRejected},
        {"other applet", variant("Typ='" + std::string(applet()) + "';", "Typ='" + otherApplet + "';"),
         err::ConfigRejected},
    };
    // Both snapshots are taken once, and every case must leave them unchanged. The last error
    // number must also equal the code the load returned.
    const std::string before = readFile(save(boards[1], "before"));
    const auto designBefore = designValues(kFirstBoard + 1);
    for (const Case& c : cases) {
        EXPECT_EQ(host().Fg_loadConfig(boards[1], c.path.c_str()), c.code) << c.name;
        EXPECT_EQ(host().Fg_getLastErrorNumber(boards[1]), c.code) << c.name;
        EXPECT_EQ(readFile(save(boards[1], "after")), before) << c.name;
        EXPECT_EQ(changedDesignValues(kFirstBoard + 1, designBefore), "") << c.name;
    }
}

TEST_P(Configuration, TextsTheFileCannotCarryAreRefused) {
    const int32_t debugFile = id("FG_DEBUGFILE");
    // Newline, quote, semicolon, equals and tab are each refused with OutOfRange. A path with
    // backslashes and a space is taken and round trips below.
    for (const char* text : {"a\nb", "it's", "a;b", "k=v", "tab\there"})
        EXPECT_EQ(host().Fg_setParameterWithType(boards[0], debugFile, text, 0, TypeText), err::OutOfRange) << text;
    ASSERT_EQ(host().Fg_setParameterWithType(boards[0], debugFile, "C:\\debug\\in put.raw", 0, TypeText), 0);
    const std::string path = save(boards[0], "texts");
    ASSERT_EQ(host().Fg_loadConfig(boards[1], path.c_str()), 0);
    EXPECT_EQ(getTextOn(boards[1], "FG_DEBUGFILE", 0), "C:\\debug\\in put.raw");
}

TEST_P(Configuration, SaveRefusesAKeyTheLoadReadsWhenItCannotReadIt) {
    const std::string path = tempPath("unreadable") + ".mcf";
    writeFile(path, "an older file\r\n");
    // Every read of that key fails, not only the first, so the save cannot write it.
    host().simhost_failAccess(cfg().unreadableKey, SimAccessGet, -4242, -1);
    EXPECT_EQ(host().Fg_saveConfig(boards[0], path.c_str()), err::FileAccess);
    EXPECT_EQ(host().Fg_getLastErrorNumber(boards[0]), err::FileAccess);
    // Nothing that would fail to load is left behind, and the old file is untouched.
    EXPECT_EQ(readFile(path), "an older file\r\n");
}

TEST_P(Configuration, SaveLeavesOutAReadOutItCannotRead) {
    // A save without any failure, kept to compare against.
    const std::vector<std::string> whole = lines(readFile(save(boards[0], "whole")));
    const std::string path = tempPath("read-out") + ".mcf";
    writeFile(path, "an older file\r\n");
    host().simhost_failAccess(cfg().unreadableReadOut, SimAccessGet, -4242, -1);
    ASSERT_EQ(host().Fg_saveConfig(boards[0], path.c_str()), 0);
    EXPECT_EQ(host().Fg_getLastErrorNumber(boards[0]), 0);
    // The file is the whole one without the lines of read-outs, and nothing else.
    const std::vector<std::string> written = lines(readFile(path));
    // Walks `whole` against `written` in order: a line that matches advances `at`, and any other
    // line counts as missing. For example, whole a b c d against written a c d leaves b missing
    // and at = 3.
    std::vector<std::string> missing;
    size_t at = 0;
    for (const std::string& line : whole) {
        if (at < written.size() && written[at] == line) ++at;
        else missing.push_back(line);
    }
    // `at` reaching the end proves that `written` is `whole` with lines removed, in the same
    // order.
    EXPECT_EQ(at, written.size());
    EXPECT_FALSE(missing.empty());
    for (const std::string& line : missing) {
        // The key is the text before '='. A line without '=' stays whole, so it never matches a
        // read-out.
        const std::string key = line.substr(0, line.find('='));
        EXPECT_NE(std::find(cfg().readOuts.begin(), cfg().readOuts.end(), key), cfg().readOuts.end()) << line;
    }
    // The load never reads them: the file loads, even while the read-out stays unreadable.
    EXPECT_EQ(host().Fg_loadConfig(boards[1], path.c_str()), 0);
    EXPECT_EQ(host().Fg_getLastErrorNumber(boards[1]), 0);
}

TEST_P(Configuration, StatesReachedOutOfFileOrderLoadBack) {
    const std::vector<OutOfOrderState> states = outOfOrderStates();
    const auto& keys = cfg().keys;
    // A name missing from the keys gets position keys.size(), so it sorts after all the others.
    auto filePosition = [&](const Setting& s) {
        return std::find_if(keys.begin(), keys.end(), [&](const char* k) { return std::string(k) == s.name; }) -
               keys.begin();
    };
    for (const OutOfOrderState& state : states) {
        SCOPED_TRACE(state.what);
        // Boards 23 and 24 are opened anew for each state and freed at the end of the iteration.
        Fg_Struct* source = host().Fg_Init(applet(), kFirstBoard + 3);
        Fg_Struct* target = host().Fg_Init(applet(), kFirstBoard + 4);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(target, nullptr);
        for (const Setting& s : state.sets)
            for (uint32_t port : portsOf(s)) ASSERT_EQ(set(source, s, port), 0) << s.name << " on port " << port;
        if (state.fileOrderRefuses) {
            // The case holds the trap: on a board like the target, file order is refused.
            std::vector<Setting> inFileOrder = state.sets;
            // The sort is stable, so sets of the same key keep their order. For example,
            // FG_LINEPERIODE 1000 stays before FG_LINEPERIODE 300.
            std::stable_sort(inFileOrder.begin(), inFileOrder.end(),
                             [&](const Setting& a, const Setting& b) { return filePosition(a) < filePosition(b); });
            // Board 25 starts fresh like the target, and each set it refuses is counted.
            Fg_Struct* probe = host().Fg_Init(applet(), kFirstBoard + 5);
            ASSERT_NE(probe, nullptr);
            int refused = 0;
            for (const Setting& s : inFileOrder)
                for (uint32_t port : portsOf(s)) refused += set(probe, s, port) != 0;
            host().Fg_FreeGrabber(probe);
            EXPECT_GT(refused, 0);
        }
        const std::string path = save(source, "out-of-order");
        // The target starts from defaults, so the load itself must reach the state, whatever order
        // it writes keys in.
        EXPECT_EQ(host().Fg_loadConfig(target, path.c_str()), 0);
        EXPECT_EQ(host().Fg_getLastErrorNumber(target), 0);
        // Every key reads back as saved.
        EXPECT_EQ(readFile(save(target, "loaded")), readFile(path));
        // The object that saved it, in that very state, takes it too.
        EXPECT_EQ(host().Fg_loadConfig(source, path.c_str()), 0);
        EXPECT_EQ(readFile(save(source, "reloaded")), readFile(path));
        host().Fg_FreeGrabber(source);
        host().Fg_FreeGrabber(target);
    }
}

TEST_P(Configuration, DefaultsReachCachesAndDesign) {
    // Every port is checked against every start value; doubles are allowed to differ by 1e-12.
    for (uint32_t dma : ports()) {
        for (const StartValue& v : cfg().startValues) {
            if (v.real) {
                EXPECT_NEAR(getDoubleOn(boards[0], v.name, dma), v.value, 1e-12) << v.name;
            } else {
                EXPECT_EQ(getU32On(boards[0], v.name, dma), static_cast<uint32_t>(v.value)) << v.name;
            }
        }
    }
    // The design received the writes: geometry, pixel depth, the sensor height of a top
    // vantage point.
    const BufferDesign& d = geometry().design;
    // The design's x length on board 20 is the start width for the last port.
    EXPECT_EQ(xLength(kFirstBoard, lastPort()), std::to_string(geometry().start));
    EXPECT_EQ(host().designValue(kFirstBoard, processPrefix(0) + d.pixelFormat), geometry().pixelFormats[0].bits);
    EXPECT_EQ(host().designValue(kFirstBoard, processPrefix(0) + d.sensorHeight), "1");
}

TEST_P(Configuration, FlagBitZeroSkipsTheDefaults) {
    host().simhost_clearLog();
    // Flag value 1 is bit zero. The log was cleared just before, so it holds only this init's
    // writes.
    Fg_Struct* quiet = host().Fg_InitEx(applet(), kFirstBoard + 2, 1);
    ASSERT_NE(quiet, nullptr);
    // rfind(prefix, 0) == 0 is a starts-with test on the logged design name.
    const std::string triggerBlock = processPrefix(facts().triggerProcess) + "Trigger_";
    for (const SimLogEntry& e : host().log(SimAccessSet)) {
        // Only the start-up step that leaves the trigger generators idle writes.
        EXPECT_EQ(std::string(e.name).rfind(triggerBlock, 0), 0u) << e.name;
    }
    // Even with the defaults skipped, width and pixel format read back as their start values.
    EXPECT_EQ(getU32On(quiet, "FG_WIDTH", 0), geometry().start);
    EXPECT_EQ(getU32On(quiet, "FG_PIXELFORMAT", lastPort()), static_cast<uint32_t>(geometry().startPixelFormat));
    host().Fg_FreeGrabber(quiet);
}

TEST_P(Configuration, TwoBoardsOnTwoThreadsStayIndependent) {
    const int32_t width = id("FG_WIDTH");
    // Widths on the applet's step (512 is a multiple of each).
    const uint32_t step = std::max<uint32_t>(8, geometry().widthStep);
    std::vector<std::thread> threads;
    // Each thread writes only its own element, which is read after both threads are joined.
    int failures[2] = {0, 0};
    for (int b = 0; b < 2; ++b) {
        threads.emplace_back([&, b] {
            for (int i = 0; i < 50; ++i) {
                // Board 1's values run 512 above board 0's. For example, with step 8, board 0 goes
                // from 256 to 648 and board 1 from 768 to 1160.
                const uint32_t value = 256 + step * static_cast<uint32_t>(i) + 512 * static_cast<uint32_t>(b);
                if (host().Fg_setParameterWithType(boards[b], width, &value, 0, TypeUInt32) != 0) ++failures[b];
                uint32_t back = 0;
                host().Fg_getParameterWithType(boards[b], width, &back, 0, TypeUInt32);
                if (back != value) ++failures[b];
            }
        });
    }
    // Joining first makes both threads' writes and counters visible to the checks below.
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures[0], 0);
    EXPECT_EQ(failures[1], 0);
    // The last iteration, i = 49, sets the final width on each board.
    EXPECT_EQ(getU32On(boards[0], "FG_WIDTH", 0), 256u + step * 49);
    EXPECT_EQ(getU32On(boards[1], "FG_WIDTH", 0), 768u + step * 49);
    EXPECT_EQ(xLength(kFirstBoard, 0), std::to_string(256 + step * 49));
    EXPECT_EQ(xLength(kFirstBoard + 1, 0), std::to_string(768 + step * 49));
}

// Only applets with config, geometry and output-format facts run this suite, so the outputFormat
// uses above always have facts behind them.
KORV_APPLET_SUITE(Configuration, appletsWhere([](const AppletFacts& f) {
                      return f.config && f.geometry && f.outputFormat;
                  }));

}  // namespace
}  // namespace korv::test
