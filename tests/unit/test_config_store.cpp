// ConfigStore: the "inspect.conf" grammar, case handling, load modes and key rules.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ConfigStore.h"
#include "TestPlatform.h"

namespace fs = std::filesystem;
using korv::wrapper::ConfigStore;

namespace {

// Gives each test its own scratch directory, under KORV_TEST_TMP when that is set and non-empty,
// otherwise under the system temporary directory, named from the running test's name through
// uniqueName (or from "x" when no test is running), and deletes it with everything inside when the
// object goes out of scope.
class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("KORV_TEST_TMP");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::path(base != nullptr && *base != '\0' ? base : fs::temp_directory_path()) /
                korv::test::uniqueName("korv_store_" + std::string(info != nullptr ? info->name() : "x"));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload of remove_all reports failure through the code instead of
        // throwing, so a directory that cannot be removed never throws out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Writes in binary mode so CR bytes and NUL bytes reach the file unchanged, and replaces any
    // file of that name, which lets Grammar reuse "inspect.conf" for every case; the temporary
    // stream is flushed and closed at the end of its statement, before the path is returned.
    std::string file(const std::string& name, const std::string& content) const {
        const std::string path = (path_ / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Only builds the path and creates nothing, for tests that need a name that is missing or is
    // made into something else first.
    std::string path(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Everything a store holds, read through sectionKeys/get.
std::map<std::string, std::string> contents(ConfigStore& store, const std::set<std::string>& sections) {
    // Rebuilds every key as "section::key" so the map compares directly with a case's expected
    // map; keys outside the listed sections never show up, so a case proves only what lands in S,
    // T or Net.
    std::map<std::string, std::string> result;
    for (const std::string& section : sections) {
        for (const std::string& key : store.sectionKeys(section)) {
            result[section + "::" + key] = store.get(section + "::" + key);
        }
    }
    return result;
}

}  // namespace

// Each case writes a fresh file and loads it into a new store with sections on and case-sensitive
// keys; "[a#b]" loses its comment first, leaving "[a", which has no '=' and is dropped, so k=1
// still files under S; "[ ]" trims to an empty name, and j=2 then lands under none of S, T or Net.
TEST(ConfigStoreLoad, Grammar) {
    struct Case {
        const char* name;
        std::string text;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        {"comment and trim", "[S]\n  key = some value # note\n", {{"S::key", "some value"}}},
        {"section trimmed", "[ Net ]\nk=1\n", {{"Net::k", "1"}}},
        {"short bracket lines skipped", "[S]\n[]\n[\nk=1\n", {{"S::k", "1"}}},
        {"unclosed bracket is a key line", "[S]\n[Net\n[a=b\n", {{"S::[a", "b"}}},
        {"lines before the first section", "k=0\n[S]\nk=1\n", {{"S::k", "1"}}},
        {"empty key and value", "[S]\n=v\nk=\n", {{"S::", "v"}, {"S::k", ""}}},
        {"value keeps further equals", "[S]\nk=a=b\n", {{"S::k", "a=b"}}},
        {"comment inside a section line", "[S]\n[a#b]\nk=1\n", {{"S::k", "1"}}},
        {"empty section name guards", "[S]\nk=1\n[ ]\nj=2\n", {{"S::k", "1"}}},
        {"crlf", "[S]\r\nk = v \r\n", {{"S::k", "v"}}},
        {"last line without line end", "[S]\nk=v", {{"S::k", "v"}}},
        {"last wins", "[S]\nk=1\nk=2\n", {{"S::k", "2"}}},
        {"sections add up", "[S]\na=1\n[T]\nb=2\n[S]\nc=3\n", {{"S::a", "1"}, {"S::c", "3"}, {"T::b", "2"}}},
        {"no line ends at all", "", {}},
        {"only C spaces trimmed", "[S]\n\xA0k=\xA0v\n", {{"S::\xA0k", "\xA0v"}}},
        {"NUL bytes are ordinary", std::string("[S]\nk=a\0b\n", 10), {{"S::k", std::string("a\0b", 3)}}},
        {"very long line", "[S]\nk=" + std::string(100000, 'v') + "\n", {{"S::k", std::string(100000, 'v')}}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        ConfigStore store(true, true);
        // load takes the path, then keepExisting, then overwrite, the two flags that
        // KeepExistingAndOverwrite varies.
        EXPECT_TRUE(store.load(dir.file("inspect.conf", c.text), true, true)) << c.name;
        EXPECT_EQ(contents(store, {"S", "T", "Net"}), c.expected) << c.name;
    }
}

// With sections off, "[x]" is just a line without '=' and is dropped, while "[y]=2" becomes the
// key "[y]"; sectionKeys then finds nothing, even for a name that looks like a section.
TEST(ConfigStoreLoad, WithoutSections) {
    TempDir dir;
    ConfigStore store(false, true);
    ASSERT_TRUE(store.load(dir.file("a.conf", "k=1\n[x]\n[y]=2\n"), true, true));
    bool found = false;
    EXPECT_EQ(store.get("k", &found), "1");
    EXPECT_TRUE(found);
    EXPECT_EQ(store.get("[y]", &found), "2");
    store.get("[x]", &found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(store.sectionKeys("x").empty());
    EXPECT_TRUE(store.set("plain", "v"));  // no "::" needed without sections
}

// The case-insensitive store keeps its keys in upper case, as the "GAIN" key listing shows, and
// matches lookups in any case, while values keep their own case; the case-sensitive store finds
// only the exact spelling.
TEST(ConfigStoreLoad, CaseHandling) {
    TempDir dir;
    const std::string path = dir.file("a.conf", "[net]\nGain=Low\n");
    ConfigStore insensitive(true, false);
    ASSERT_TRUE(insensitive.load(path, true, true));
    bool found = false;
    EXPECT_EQ(insensitive.get("net::gain", &found), "Low");  // values keep their case
    EXPECT_TRUE(found);
    EXPECT_EQ(insensitive.sectionKeys("Net"), std::set<std::string>{"GAIN"});

    ConfigStore sensitive(true, true);
    ASSERT_TRUE(sensitive.load(path, true, true));
    sensitive.get("net::gain", &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(sensitive.get("net::Gain"), "Low");

    // Only a to z change, whatever the bytes mean elsewhere.
    ConfigStore bytes(true, false);
    EXPECT_TRUE(bytes.set("s::\xE4x", "1"));
    // The byte in front of x stays as it was and only the x becomes X, so the key reads back as
    // the same byte followed by X.
    EXPECT_EQ(bytes.sectionKeys("S"), std::set<std::string>{"\xE4X"});
}

// The file sets k twice. With overwrite off the first line wins, so k is "1", and a value already
// in the store is kept as well, so with keepExisting on k stays "before". With keepExisting off
// the store is emptied first, so "old" is gone and k comes only from the file.
TEST(ConfigStoreLoad, KeepExistingAndOverwrite) {
    TempDir dir;
    const std::string path = dir.file("a.conf", "[S]\nk=1\nk=2\n");
    struct Case {
        bool keepExisting;
        bool overwrite;
        const char* k;
        bool oldSurvives;
    };
    const Case cases[] = {
        {true, true, "2", true},
        {true, false, "1", true},
        {false, true, "2", false},
        {false, false, "1", false},
    };
    for (const Case& c : cases) {
        ConfigStore store(true, true);
        store.set("S::old", "x");
        store.set("S::k", "before");
        ASSERT_TRUE(store.load(path, c.keepExisting, c.overwrite));
        bool found = false;
        store.get("S::old", &found);
        EXPECT_EQ(found, c.oldSurvives) << c.keepExisting << c.overwrite;
        const std::string expected = (c.keepExisting && !c.overwrite) ? "before" : c.k;
        EXPECT_EQ(store.get("S::k"), expected) << c.keepExisting << c.overwrite;
    }
}

// A missing file, a directory and a device file each make load return false, and even with
// keepExisting false the store is not emptied, so S::k still reads "v".
TEST(ConfigStoreLoad, UnreadableFileLeavesTheStoreAlone) {
    TempDir dir;
    ConfigStore store(true, true);
    store.set("S::k", "v");
    EXPECT_FALSE(store.load(dir.path("missing.conf"), false, true));
    fs::create_directories(dir.path("folder.conf"));
    EXPECT_FALSE(store.load(dir.path("folder.conf"), false, true));
    EXPECT_FALSE(store.load(korv::test::deviceFileName(), false, true));
    EXPECT_EQ(store.get("S::k"), "v");
}

// get returns a reference. A load that keeps existing entries and never writes "keep" leaves that
// reference readable, and an absent key yields a reference to an empty string.
TEST(ConfigStoreLoad, ReferencesSurviveALoadThatDoesNotTouchTheirKey) {
    TempDir dir;
    ConfigStore store(true, true);
    store.set("S::keep", "kept");
    const std::string& kept = store.get("S::keep");
    ASSERT_TRUE(store.load(dir.file("a.conf", "[S]\nother=1\n"), true, true));
    EXPECT_EQ(kept, "kept");
    const std::string& missing = store.get("S::nothing");
    EXPECT_EQ(missing, "");
}

// With sections on, a key needs "::" with something on both sides. "a:::b" splits at the first
// "::", so its section is "a" and its key is ":b", as the check after the loop shows.
TEST(ConfigStoreKeys, SetRefusesMalformedKeys) {
    struct Case {
        const char* key;
        bool accepted;
    };
    const Case cases[] = {{"", false}, {"abc", false}, {"::abc", false}, {"abc::", false},
                          {"a::b", true}, {"a:::b", true}, {" a :: b ", true}};
    for (const Case& c : cases) {
        ConfigStore store(true, true);
        EXPECT_EQ(store.set(c.key, "v"), c.accepted) << c.key;
        bool found = false;
        store.get(c.key, &found);
        EXPECT_EQ(found, c.accepted) << c.key;
    }
    ConfigStore store(true, true);
    store.set("a:::b", "v");
    EXPECT_EQ(store.sectionKeys("a"), std::set<std::string>{":b"});
    ConfigStore noSections(false, true);
    EXPECT_FALSE(noSections.set("", "v"));
}

// sectionKeys matches the exact text before the first "::", so "S::b::c" lists as "b::c" and
// "Sx::d" is not in S. With sections off it lists nothing, and the plain key "S" has no "::", so
// it never joins the listing once sections are back on.
TEST(ConfigStoreKeys, SectionKeys) {
    ConfigStore store(true, true);
    for (const char* key : {"S::b::c", "S::a", "Sx::d", "T::e"}) ASSERT_TRUE(store.set(key, "1"));
    EXPECT_EQ(store.sectionKeys("S"), (std::set<std::string>{"a", "b::c"}));
    EXPECT_TRUE(store.sectionKeys("s").empty());
    store.setSectionsEnabled(false);
    EXPECT_TRUE(store.set("S", "1"));
    EXPECT_TRUE(store.sectionKeys("S").empty());
    store.setSectionsEnabled(true);
    EXPECT_EQ(store.sectionKeys("S"), (std::set<std::string>{"a", "b::c"}));  // "S" alone has no "::"
}

// Four threads each set 200 distinct keys, so 800 must survive, and a set lost to a race would
// lower the count; the store is case-insensitive, so "S" lists the keys that were set under "s".
TEST(ConfigStoreKeys, ConcurrentUseIsSerialised) {
    ConfigStore store(true, false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 200; ++i) {
                store.set("s::k" + std::to_string(t) + "_" + std::to_string(i), "v");
                store.get("s::k0_0");
                if (i % 20 == 0) store.sectionKeys("s");
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(store.sectionKeys("S").size(), 800u);
}
