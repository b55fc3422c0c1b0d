// The register description of a small tree, loaded with Aravis: every published kind
// is found with its limits and entries, and nothing that must stay out appears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GenApiCheck.h"
#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"

using namespace korv::wrapper;
using korv::test::checkGenApiXml;
using korv::test::expectedGenApiFeatures;
using korv::test::GenApiKind;

namespace {

// Three entries with values 1, 0 and -1, each with a symbol; SetUp hands all three to "Mode" in a
// single setEnumEntries call.
const EnumEntry OnOff[] = {{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}, {"Auto", -1, "FG_AUTO"}};

// Builds a one-port tree covering every node kind the writer handles, then renders port 0 to xml.
// Each test holds both, and compares that text with the expectation expectedGenApiFeatures derives
// from the same tree.
class GenApiXmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ParameterInfoNode* geometry = tree.addCategory(0, nullptr, "Sensor Geometry");
        // The maximum is the full unsigned 32-bit range, so the writer has to carry a limit that a
        // signed int cannot hold.
        tree.addInt32(geometry, "Sensor Width", "FG_SENSORWIDTH", 16, 4294967295u, 16, 3, 1, 1, "pixel", 110, 0);
        tree.addInt32(geometry, "No Step", "FG_NOSTEP", 0, 100, 0, 1, 1, 1, nullptr, 111, 0);
        // INT32_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit an
        // int. ExpectationFollowsTheWriterRules checks that this minimum arrives as -2147483648.
        tree.addSignedInt32(geometry, "Offset", "FG_OFFSET", -2147483647 - 1, 2147483647, 2, 7, 1, 1, nullptr,
                            112, 0);
        // 1u << 31 is 2147483648, one past the largest signed 32-bit value.
        tree.addInt32(geometry, "Transfer", "FG_TRANSFER_LEN", 0, 1u << 31, 1, 1, 1, 1, nullptr, 0, 0);
        tree.addInt32(geometry, "Hidden", "FG_HIDDEN", 0, 1, 1, 7, 1, 0, nullptr, 113, 0);
        tree.addInt32Array(geometry, "Lut", "FG_LUT", 16384, 0, 16383, 1, 7, 1, 1, nullptr, 114, 0);
        tree.addDoubleArray(geometry, "Gains", "FG_GAINS", 4, 0.0, 2.0, 0.0, 7, 1, 1, nullptr, 115, 0);
        tree.addUInt64(geometry, "Wide", "FG_WIDE", 0, ~0ull, 1, 7, 1, 1, nullptr, 116, 0);
        tree.addField(geometry, "Field", "FG_FIELD", 1, 2, 3, 7, 1, 1, nullptr, 117, 0);

        ParameterInfoNode* trigger = tree.addCategory(0, nullptr, "Trigger");
        ParameterInfoNode* pulse = tree.addCategory(0, trigger, "Pulse Form Generator 0");
        // The name holds a raw "\xb5" byte and an '&'. CheckerReportsMalformedXml finds "\xc2\xb5"
        // in xml, so the writer turns this byte into its two-byte UTF-8 form.
        tree.addDouble(pulse, "Delay (\xb5s) & more", "FG_DELAY", 0.0, 34000000.0, 0.008, 7, 1, 1, "\xb5s", 120, 0);
        // The minimum is the smallest normal double and the maximum is 1/3. Neither has a short
        // decimal form, so their text in the XML has to compare equal to these exact doubles.
        tree.addDouble(pulse, "Rate", "FG_RATE", 2.2250738585072014e-308, 1.0 / 3.0, 0.0, 1, 1, 1, "Hz", 121, 0);
        ParameterInfoNode* mode = tree.addEnum(trigger, "Mode", "FG_MODE", 3, 7, 1, 1, nullptr, 122, 0);
        tree.setEnumEntries(mode, OnOff, 3);
        // Four entries that together exercise the entry rules. ExpectationFollowsTheWriterRules
        // expects only {FG_MINUS, -7} and {FG_B, 5}, in that order.
        ParameterInfoNode* dup = tree.addEnum(trigger, "Dup", "FG_DUP", 4, 7, 1, 1, nullptr, 123, 0);
        tree.setEnumEntry(dup, 0, "A", 5, "FG_A");
        tree.setEnumEntry(dup, 1, "B", 5, "FG_B");       // same value: the later symbol wins
        tree.setEnumEntry(dup, 2, "C", 7, nullptr);      // no symbol: left out
        tree.setEnumEntry(dup, 3, "D", -7, "FG_MINUS");
        tree.addString(trigger, "Lut File", "FG_LUT_FILE", "*.lut", 3, 1, 1, nullptr, 124, 0);

        // Merges with the first "Sensor Geometry" in the XML.
        ParameterInfoNode* again = tree.addCategory(0, nullptr, "Sensor  Geometry!");
        // 4096 is the only limit in the tree written as "<Max>4096</Max>", which is the text
        // CheckerReportsAChangedLimit edits.
        tree.addInt32(again, "Height", "FG_SENSORHEIGHT", 1, 4096, 1, 7, 1, 1, nullptr, 130, 0);

        // The expected count of 11 includes DRA_Nested but not DRA_Reg, which sits directly in
        // this category.
        ParameterInfoNode* dra = tree.addCategory(0, nullptr, "Direct Register Access");
        tree.addInt32(dra, "Reg (32)", "DRA_Reg", 0, 4294967295u, 1, 7, 1, 1, nullptr, 1000001, 0);
        ParameterInfoNode* draChild = tree.addCategory(0, dra, "Nested");
        tree.addInt32(draChild, "Nested Reg", "DRA_Nested", 0, 1, 1, 7, 1, 1, nullptr, 1000002, 0);

        // A fatal failure here stops the test body from running, so no test checks an empty xml.
        ASSERT_EQ(buildParameterInfoXml(tree, "heron", 0, xml), 0);
    }

    // One port, so every test here works on port 0.
    ParameterInfoTree tree{1};
    std::string xml;
};

TEST_F(GenApiXmlTest, AravisFindsEveryPublishedFeature) {
    auto expected = expectedGenApiFeatures(tree, 0);
    // 5 integers of "Sensor Geometry" and "Sensor  Geometry!", 2 floats, 2 enumerations,
    // 1 string, and the register of the category nested in "Direct Register Access".
    ASSERT_EQ(expected.size(), 11u);
    // An empty list means the checker found no mismatch between the loaded XML and the
    // expectation.
    EXPECT_EQ(checkGenApiXml(xml, expected), std::vector<std::string>{});
}

TEST_F(GenApiXmlTest, ExpectationFollowsTheWriterRules) {
    auto expected = expectedGenApiFeatures(tree, 0);
    ASSERT_FALSE(expected.empty());
    // Walk from the newest top-level category.
    EXPECT_EQ(expected.front().name, "DRA_Nested");
    EXPECT_EQ(expected.front().category, "Nested");
    for (const auto& f : expected) {
        // Added as a signed int32, yet it is expected as an Integer whose int64 minimum is
        // INT32_MIN.
        if (f.name == "FG_OFFSET") {
            EXPECT_EQ(f.min, -2147483648LL);
            EXPECT_EQ(f.kind, GenApiKind::Integer);
        }
        if (f.name == "FG_DUP") {
            using Entries = std::vector<std::pair<std::string, int64_t>>;
            EXPECT_EQ(f.entries, (Entries{{"FG_MINUS", -7}, {"FG_B", 5}}));
        }
    }
}

TEST_F(GenApiXmlTest, CheckerReportsAChangedLimit) {
    std::string changed = xml;
    size_t at = changed.find("<Max>4096</Max>");
    ASSERT_NE(at, std::string::npos);
    // The text "<Max>4096</Max>" is 15 characters long, so only the value changes. The checker,
    // given the tree and port, reports exactly that one feature.
    changed.replace(at, 15, "<Max>4095</Max>");
    auto messages = checkGenApiXml(changed, tree, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("FG_SENSORHEIGHT"), std::string::npos);
}

TEST_F(GenApiXmlTest, CheckerReportsAMissingAndAnUnexpectedFeature) {
    auto expected = expectedGenApiFeatures(tree, 0);
    // Copying the last feature and renaming it gives one feature the XML lacks. Erasing the first
    // (DRA_Nested) leaves one feature in the XML that is not expected, so two messages.
    auto extra = expected.back();
    extra.name = "FG_NOT_THERE";
    expected.push_back(extra);
    expected.erase(expected.begin());
    auto messages = checkGenApiXml(xml, expected);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(GenApiXmlTest, CheckerReportsAWrongEntryAndAWrongKind) {
    auto expected = expectedGenApiFeatures(tree, 0);
    for (auto& f : expected) {
        if (f.name == "FG_MODE") {
            // Moving the first entry's value of FG_MODE by 100 and calling the string a Float each
            // give one message.
            f.entries[0].second += 100;
        }
        if (f.name == "FG_LUT_FILE") {
            f.kind = GenApiKind::Float;
        }
    }
    EXPECT_EQ(checkGenApiXml(xml, expected).size(), 2u);
}

TEST_F(GenApiXmlTest, CheckerReportsMalformedXml) {
    // Cutting the text in half leaves unbalanced elements that cannot be parsed.
    EXPECT_FALSE(checkGenApiXml(xml.substr(0, xml.size() / 2), tree, 0).empty());
    std::string latin1 = xml;
    // Putting the single byte back in place of the UTF-8 pair makes the document invalid UTF-8.
    latin1.replace(latin1.find("\xc2\xb5"), 2, "\xb5");  // the micro sign as a raw Latin-1 byte
    EXPECT_FALSE(checkGenApiXml(latin1, tree, 0).empty());
}

TEST(GenApiXml, TwoPortsWithDifferentEntries) {
    ParameterInfoTree tree(2);
    // Both ports draw on one table: port 0 takes its first 3 entries and port 1 takes all 4. Each
    // port's XML and expectation must then hold exactly 3 + port entries.
    const EnumEntry modes[] = {{"Free Run", 0, "ATM_GENERATOR"}, {"External", 1, "ATM_EXTERNAL"},
                               {"Software", 2, "ATM_SOFTWARE"}, {"Synchronized", 3, "ATM_SYNCHRONIZED"}};
    for (int32_t port = 0; port < 2; ++port) {
        ParameterInfoNode* c = tree.addCategory(port, nullptr, "Trigger");
        ParameterInfoNode* e = tree.addEnum(c, "Area Trigger Mode", "FG_AREATRIGGERMODE", 3 + port, 7, 1, 1,
                                            nullptr, 300200, port);
        ASSERT_EQ(tree.setEnumEntries(e, modes, 3 + port), 0);
    }
    for (int32_t port = 0; port < 2; ++port) {
        std::string xml;
        ASSERT_EQ(buildParameterInfoXml(tree, "heron", port, xml), 0);
        EXPECT_EQ(checkGenApiXml(xml, tree, port), std::vector<std::string>{}) << "port " << port;
        EXPECT_EQ(expectedGenApiFeatures(tree, port).at(0).entries.size(), 3u + port);
    }
}

}  // namespace
