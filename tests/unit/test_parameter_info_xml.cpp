// The GenApi register description, byte for byte: frame, feature blocks with their
// LF CR ends, categories, skipped nodes, text escaping and locale independence.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"

using namespace korv::wrapper;

namespace {

// The exact opening every document must have. The model name attribute comes from the text passed
// to buildParameterInfoXml.
const std::string Header =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "\n"
    "<RegisterDescription\n"
    "ModelName=\"heron\"\n"
    "VendorName=\"Korvane\"\n"
    "StandardNameSpace=\"None\"\n"
    "SchemaMajorVersion=\"1\"\n"
    "SchemaMinorVersion=\"0\"\n"
    "SchemaSubMinorVersion=\"1\"\n"
    "MajorVersion=\"1\"\n"
    "MinorVersion=\"0\"\n"
    "SubMinorVersion=\"0\"\n"
    "ProductGuid=\"0\"\n"
    "VersionGuid=\"0\"\n"
    "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd\">\n";
// Every document ends with the port element and the closing tag, after all categories.
const std::string Footer = "<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n";
// This is how Root is written when no feature was published: an opening line and a closing line
// with nothing between.
const std::string EmptyRoot = "<Category Name='Root' NameSpace='Standard' >\n</Category>\n";

// Builds the XML for one port, port 0 by default, and also expects the call to return 0.
std::string xmlOf(const ParameterInfoTree& tree, int32_t port = 0) {
    std::string out;
    EXPECT_EQ(buildParameterInfoXml(tree, "heron", port, out), 0);
    return out;
}

// The feature blocks: everything between the header and the first category.
std::string featuresOf(const std::string& xml) {
    // The header's last line ends with "xsd\">\n", six characters, hence the +6. The feature
    // blocks run from there up to the Root category.
    size_t begin = xml.find("xsd\">\n");
    size_t end = xml.find("<Category Name='Root'");
    if (begin == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << "no frame in " << xml;
        return {};
    }
    begin += 6;
    return xml.substr(begin, end - begin);
}

// Returns the text from Root up to the port element. It assumes both are present, since it has no
// npos check.
std::string categoriesOf(const std::string& xml) {
    size_t begin = xml.find("<Category Name='Root'");
    size_t end = xml.find("<Port Name=");
    return xml.substr(begin, end - begin);
}

using NodeBuilder = std::function<void(ParameterInfoTree&, ParameterInfoNode*)>;

// Builds a one-port tree with a single top-level category, lets the caller add nodes under it, and
// returns only the feature blocks.
std::string featuresOfOne(const NodeBuilder& build, const char* category = "Sensor Geometry") {
    ParameterInfoTree tree(1);
    build(tree, tree.addCategory(0, nullptr, category));
    return featuresOf(xmlOf(tree));
}

// An integer is written as its IntReg, then the Integer that points at it, and the block ends with
// LF CR. Root then lists the category under its sanitized name "SensorGeometry", and that category
// lists the feature. Access 3 is written as RW and the unit appears nowhere.
TEST(ParameterInfoXml, WholeDocumentOfOneInteger) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* geometry = tree.addCategory(0, nullptr, "Sensor Geometry");
    tree.addInt32(geometry, "Sensor Width", "FG_SENSORWIDTH", 16, 4096, 16, 3, 1, 1, "pixel", 110, 0);
    EXPECT_EQ(xmlOf(tree), Header +
                               "<IntReg Name=\"FG_SENSORWIDTH_Reg\">\n"
                               "<Address>110</Address>\n"
                               "<Length>4</Length>\n"
                               "<AccessMode>RW</AccessMode>\n"
                               "<pPort>DevicePort</pPort>\n"
                               "<Sign>Signed</Sign>\n"
                               "<Endianess>LittleEndian</Endianess>\n"
                               "</IntReg>\n"
                               "<Integer Name='FG_SENSORWIDTH'>\n"
                               "<Description>Sensor Width</Description>\n"
                               "<pValue>FG_SENSORWIDTH_Reg</pValue>\n"
                               "<Min>16</Min>\n"
                               "<Max>4096</Max>\n"
                               "<Inc>16</Inc>\n"
                               "</Integer>\n\r"
                               "<Category Name='Root' NameSpace='Standard' >\n"
                               "<pFeature>SensorGeometry</pFeature>\n"
                               "</Category>\n"
                               "<Category Name='SensorGeometry'  >\n"
                               "<pFeature>FG_SENSORWIDTH</pFeature>\n"
                               "</Category>\n" +
                               Footer);
}

// A Float block has no Inc line even though a third number (0.008) was given. A string becomes a
// single StringReg with a fixed length of 4096; its access of 1 is written as RO.
TEST(ParameterInfoXml, FloatStringAndEnumerationBlocks) {
    EXPECT_EQ(featuresOfOne([](auto& t, auto* c) {
                  t.addDouble(c, "Delay", "FG_DELAY", 0.0, 34000000.0, 0.008, 7, 1, 1, "\xb5s", 300218, 0);
              }),
              "<FloatReg Name=\"FG_DELAY_Reg\">\n"
              "<Address>300218</Address>\n"
              "<Length>8</Length>\n"
              "<AccessMode>RW</AccessMode>\n"
              "<pPort>DevicePort</pPort>\n"
              "<Endianess>LittleEndian</Endianess>\n"
              "</FloatReg>\n"
              "<Float Name=\"FG_DELAY\">\n"
              "<Description>Delay</Description>\n"
              "<pValue>FG_DELAY_Reg</pValue>\n"
              "<Min>0</Min>\n"
              "<Max>34000000</Max>\n"
              "</Float>\n\r");

    EXPECT_EQ(featuresOfOne([](auto& t, auto* c) {
                  t.addString(c, "Lut File", "FG_LUT_FILE", "*.lut", 1, 1, 1, nullptr, 7, 0);
              }),
              "<StringReg Name=\"FG_LUT_FILE\">\n"
              "<Description>Lut File</Description>\n"
              "<Address>7</Address>\n"
              "<Length>4096</Length>\n"
              "<AccessMode>RO</AccessMode>\n"
              "<pPort>DevicePort</pPort>\n"
              "</StringReg>\n\r");

    // Entries without a symbol are left out. When two entries share a value, the one at the later
    // index wins, so FG_TRUE replaces FG_YES. Entries come out in ascending value order, and the
    // enumeration's IntReg follows after a blank line, unsigned.
    EXPECT_EQ(featuresOfOne([](auto& t, auto* c) {
                  ParameterInfoNode* e = t.addEnum(c, "Enable", "FG_ENABLE", 5, 7, 1, 1, nullptr, 9, 0);
                  t.setEnumEntry(e, 0, "Yes", 1, "FG_YES");
                  t.setEnumEntry(e, 1, "No", 0, "FG_NO");
                  t.setEnumEntry(e, 2, "Maybe", -2, nullptr);   // no symbol: not written
                  t.setEnumEntry(e, 3, "Also yes", 1, "FG_TRUE");  // same value: replaces FG_YES
                  t.setEnumEntry(e, 4, "Low", -2147483647 - 1, "FG_LOW");
              }),
              "<Enumeration Name='FG_ENABLE'>\n"
              "<Description>Enable</Description>\n"
              "<EnumEntry Name=\"FG_LOW\">\n"
              "<Value>-2147483648</Value>\n"
              "</EnumEntry>\n"
              "<EnumEntry Name=\"FG_NO\">\n"
              "<Value>0</Value>\n"
              "</EnumEntry>\n"
              "<EnumEntry Name=\"FG_TRUE\">\n"
              "<Value>1</Value>\n"
              "</EnumEntry>\n"
              "<pValue>FG_ENABLE_Reg</pValue>\n"
              "</Enumeration>\n"
              "\n"
              "<IntReg Name=\"FG_ENABLE_Reg\">\n"
              "<Address>9</Address>\n"
              "<Length>4</Length>\n"
              "<AccessMode>RW</AccessMode>\n"
              "<pPort>DevicePort</pPort>\n"
              "<Sign>Unsigned</Sign>\n"
              "<Endianess>LittleEndian</Endianess>\n"
              "</IntReg>\n\r");
}

// Variants of a block: lines that must and must not appear.
TEST(ParameterInfoXml, BlockVariants) {
    // Each case checks substrings of the whole document: the present ones must appear and the
    // absent ones must not.
    struct Case {
        const char* what;
        NodeBuilder build;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The cases cover several rules. A step of 0 drops Inc, and the name FG_TRANSFER_LEN widens
    // Length to 8. Id 0 drops Address, while a negative id is written as is. Access 1 gives RO, 2
    // gives WO, and 0 or 4 alone give an empty mode. Unsigned limits print without a sign, and an
    // empty display name drops Description. A feature's sanitized name is used the same way in all
    // four places it appears.
    std::vector<Case> cases = {
        {"step 0", [](auto& t, auto* c) { t.addInt32(c, "W", "FG_W", 0, 7, 0, 7, 1, 1, nullptr, 1, 0); },
         {"<Max>7</Max>\n</Integer>\n\r"}, {"<Inc>"}},
        {"transfer length", [](auto& t, auto* c) { t.addInt32(c, "T", "FG_TRANSFER_LEN", 0, 1, 1, 1, 1, 1, nullptr, 1, 0); },
         {"<Length>8</Length>\n"}, {"<Length>4</Length>"}},
        {"id 0", [](auto& t, auto* c) { t.addInt32(c, "W", "FG_W", 0, 7, 1, 7, 1, 1, nullptr, 0, 0); },
         {"<IntReg Name=\"FG_W_Reg\">\n<Length>4</Length>\n"}, {"<Address>"}},
        {"negative id", [](auto& t, auto* c) { t.addInt32(c, "W", "FG_W", 0, 7, 1, 7, 1, 1, nullptr, -5, 0); },
         {"<Address>-5</Address>\n"}, {}},
        {"access 1", [](auto& t, auto* c) { t.addInt32(c, "W", "FG_W", 0, 7, 1, 1, 1, 1, nullptr, 1, 0); },
         {"<AccessMode>RO</AccessMode>\n"}, {}},
        {"access 2", [](auto& t, auto* c) { t.addString(c, "W", "FG_W", nullptr, 2, 1, 1, nullptr, 1, 0); },
         {"<AccessMode>WO</AccessMode>\n"}, {}},
        {"access 0", [](auto& t, auto* c) { t.addDouble(c, "W", "FG_W", 0, 1, 0, 0, 1, 1, nullptr, 1, 0); },
         {"<AccessMode></AccessMode>\n"}, {}},
        {"access 4 alone", [](auto& t, auto* c) { t.addInt32(c, "W", "FG_W", 0, 7, 1, 4, 1, 1, nullptr, 1, 0); },
         {"<AccessMode></AccessMode>\n"}, {}},
        {"unsigned limits", [](auto& t, auto* c) { t.addInt32(c, "W", "FG_W", 0x80000000u, 4294967295u, 1, 7, 1, 1, nullptr, 1, 0); },
         {"<Min>2147483648</Min>\n<Max>4294967295</Max>\n"}, {}},
        {"signed limits", [](auto& t, auto* c) { t.addSignedInt32(c, "S", "FG_S", -2147483647 - 1, -1, -3, 7, 1, 1, nullptr, 1, 0); },
         {"<Min>-2147483648</Min>\n<Max>-1</Max>\n<Inc>-3</Inc>\n</Integer>\n\r", "<Sign>Signed</Sign>"}, {}},
        {"empty display name", [](auto& t, auto* c) { t.addDouble(c, "", "FG_D", 0, 1, 0, 7, 1, 1, nullptr, 1, 0); },
         {"<Float Name=\"FG_D\">\n<pValue>"}, {"<Description>"}},
        {"escaped display name", [](auto& t, auto* c) { t.addString(c, "Q&A <\"x\"> 'y'", "FG_Q", nullptr, 7, 1, 1, nullptr, 1, 0); },
         {"<Description>Q&amp;A &lt;&quot;x&quot;&gt; &apos;y&apos;</Description>\n"}, {}},
        {"Latin-1 display name", [](auto& t, auto* c) { t.addDouble(c, "Delay [\xb5s]", "FG_D", 0, 1, 0, 7, 1, 1, "\xb5s", 1, 0); },
         {"<Description>Delay [\xc2\xb5s]</Description>\n"}, {"[\xb5"}},
        {"escaped symbol", [](auto& t, auto* c) { t.setEnumEntry(t.addEnum(c, "E", "FG_E", 1, 7, 1, 1, nullptr, 1, 0), 0, "x", 3, "A&B"); },
         {"<EnumEntry Name=\"A&amp;B\">\n<Value>3</Value>\n</EnumEntry>\n"}, {}},
        {"enumeration without entries", [](auto& t, auto* c) { t.addEnum(c, "E", "FG_E", 0, 7, 1, 1, nullptr, 1, 0); },
         {"<Description>E</Description>\n<pValue>FG_E_Reg</pValue>\n</Enumeration>\n\n<IntReg"}, {"<EnumEntry"}},
        // The name a category refers to is the name the feature carries.
        {"name with blanks", [](auto& t, auto* c) { t.addInt32(c, "W", "DGWA_Bad Name.1", 0, 7, 1, 7, 1, 1, nullptr, 1, 0); },
         {"<IntReg Name=\"DGWA_BadName1_Reg\">", "<Integer Name='DGWA_BadName1'>", "<pValue>DGWA_BadName1_Reg</pValue>",
          "<pFeature>DGWA_BadName1</pFeature>"},
         {"Bad Name"}},
    };
    // Each case builds in its own one-port tree, under a category named "C".
    for (const auto& c : cases) {
        ParameterInfoTree tree(1);
        c.build(tree, tree.addCategory(0, nullptr, "C"));
        std::string xml = xmlOf(tree);
        for (const auto& text : c.present) {
            EXPECT_NE(xml.find(text), std::string::npos) << c.what << ": missing " << text << "\n" << xml;
        }
        for (const auto& text : c.absent) {
            EXPECT_EQ(xml.find(text), std::string::npos) << c.what << ": has " << text << "\n" << xml;
        }
    }
}

// The expected texts match printf's %.12g. For example, 1/3 keeps twelve digits, 999.9999999999999
// rounds up to 1000, and large or tiny values switch to exponent form.
TEST(ParameterInfoXml, FloatsUseTwelveSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1.0 / 3.0, "0.333333333333"},
        {0.048, "0.048"},
        {999.9999999999999, "1000"},
        {1e20, "1e+20"},
        {123456789012345.0, "1.23456789012e+14"},
        {-0.000012345, "-1.2345e-05"},
        {2.2250738585072014e-308, "2.22507385851e-308"},
        {1.0 / (4294967296.0 * 8e-9), "0.0291038304567"},
    };
    // Min and max are both set to the value, so the two lines must show the same text.
    for (const auto& c : cases) {
        std::string features = featuresOfOne([&](auto& t, auto* cat) {
            t.addDouble(cat, "F", "FG_F", c.value, c.value, 0, 7, 1, 1, nullptr, 1, 0);
        });
        std::string expected = std::string("<Min>") + c.text + "</Min>\n<Max>" + c.text + "</Max>\n";
        EXPECT_NE(features.find(expected), std::string::npos) << c.text << "\n" << features;
    }
}

// A decimal comma in the process's locales must not reach the XML.
struct CommaPoint : std::numpunct<char> {
    // A stream imbued with the global locale would write 12345.25 as 12.345,25 under this facet.
    // It uses a comma for the decimal point and groups thousands in threes with a period.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// A reference is built under the current locales. Then the C++ global locale gets the comma facet
// and the C locale is switched too, if the machine offers one of the names. The XML must come out
// byte for byte the same.
TEST(ParameterInfoXml, LocaleDoesNotMatter) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* c = tree.addCategory(0, nullptr, "C");
    tree.addDouble(c, "F", "FG_F", 0.5, 12345.25, 0, 7, 1, 1, nullptr, 1234567, 0);
    tree.addInt32(c, "I", "FG_I", 1000, 4000000, 1000, 7, 1, 1, nullptr, 7654321, 0);
    std::string reference = xmlOf(tree);
    ASSERT_NE(reference.find("<Max>12345.25</Max>"), std::string::npos);

    // std::locale::global returns the locale it replaces, which is kept so it can be restored
    // below.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // The string returned by setlocale may be overwritten by the next setlocale call, so it is
    // copied into a std::string first.
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    bool commaC = false;
    // The loop stops at the first name the machine accepts. commaC records whether the C locale
    // changed at all.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "German"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            commaC = true;
            break;
        }
    }
    std::string underComma = xmlOf(tree);
    // Both locales are restored before the assertion, so a failure does not leave later tests
    // running under a comma locale.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);

    // Without a comma C locale on the machine only the C++ global locale was changed.
    EXPECT_EQ(underComma, reference) << (commaC ? "C and C++ locales" : "C++ locale");
}

// None of these nodes produces output: one not exposed, the arrays, the 64-bit and field kinds, an
// empty parameter name, a name made only of digits, and both nodes under the second category. The
// whole document is therefore just the frame around an empty Root.
TEST(ParameterInfoXml, SkippedNodesWriteNothing) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* c = tree.addCategory(0, nullptr, "C");
    tree.addInt32(c, "Hidden", "FG_HIDDEN", 0, 1, 1, 7, 1, 0, nullptr, 1, 0);
    tree.addInt32Array(c, "A", "FG_A", 4, 0, 9, 1, 7, 1, 1, nullptr, 2, 0);
    tree.addDoubleArray(c, "B", "FG_B", 4, 0, 9, 0, 7, 1, 1, nullptr, 3, 0);
    tree.addUInt64(c, "U", "FG_U", 0, 9, 1, 7, 1, 1, nullptr, 4, 0);
    tree.addField(c, "F", "FG_FIELD", 1, 2, 3, 7, 1, 1, nullptr, 5, 0);
    tree.addInt32(c, "Nameless", "", 0, 1, 1, 7, 1, 1, nullptr, 6, 0);
    tree.addInt32(c, "Digits", "123", 0, 1, 1, 7, 1, 1, nullptr, 7, 0);
    ParameterInfoNode* dra = tree.addCategory(0, nullptr, "Direct Register Access");
    tree.addInt32(dra, "Reg (32)", "DRA_Reg", 0, 4294967295u, 1, 7, 1, 1, nullptr, 1000001, 0);
    tree.addUInt64(dra, "Wide (64)", "DRA_Wide", 0, ~0ull, 1, 7, 1, 1, nullptr, 1000002, 0);
    EXPECT_EQ(xmlOf(tree), Header + EmptyRoot + Footer);
}

// Categories are not nested in the XML. A category with features of its own gets one flat element,
// and Root lists it by its sanitized name. "Sensor Geometry" and "Sensor-Geometry" merge into one
// element. Features under categories whose names sanitize to empty ("" and "123") go straight into
// Root, after the categories. Categories that yield no features, such as "Trigger Input", get no
// element.
TEST(ParameterInfoXml, CategoriesAreFlatUnderRoot) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* trigger = tree.addCategory(0, nullptr, "Trigger");
    ParameterInfoNode* input = tree.addCategory(0, trigger, "Trigger Input");
    ParameterInfoNode* external = tree.addCategory(0, input, "External");
    tree.addInt32(external, "A", "FG_A", 0, 1, 1, 7, 1, 1, nullptr, 1, 0);
    tree.addInt32(trigger, "B", "FG_B", 0, 1, 1, 7, 1, 1, nullptr, 2, 0);
    ParameterInfoNode* geometry = tree.addCategory(0, nullptr, "Sensor Geometry");
    tree.addInt32(geometry, "W", "FG_W", 0, 1, 1, 7, 1, 1, nullptr, 3, 0);
    ParameterInfoNode* geometry2 = tree.addCategory(0, nullptr, "Sensor-Geometry");
    tree.addInt32(geometry2, "H", "FG_H", 0, 1, 1, 7, 1, 1, nullptr, 4, 0);
    ParameterInfoNode* unnamed = tree.addCategory(0, nullptr, "");
    tree.addInt32(unnamed, "R", "FG_R", 0, 1, 1, 7, 1, 1, nullptr, 5, 0);
    ParameterInfoNode* digits = tree.addCategory(0, nullptr, "123");
    tree.addInt32(digits, "S", "FG_S", 0, 1, 1, 7, 1, 1, nullptr, 6, 0);
    ParameterInfoNode* emptyOne = tree.addCategory(0, nullptr, "Nothing Published");
    tree.addInt32(emptyOne, "Z", "FG_Z", 0, 1, 1, 7, 1, 0, nullptr, 7, 0);

    std::string xml = xmlOf(tree);
    // The walk starts at the newest top-level category.
    std::string features = featuresOf(xml);
    // Features come out in walk order: newest top-level category first, then depth-first through
    // each category's children. So FG_A, under Trigger's nested categories, comes before Trigger's
    // own FG_B.
    EXPECT_LT(features.find("'FG_S'"), features.find("'FG_R'"));
    EXPECT_LT(features.find("'FG_R'"), features.find("'FG_H'"));
    EXPECT_LT(features.find("'FG_W'"), features.find("'FG_A'"));
    EXPECT_LT(features.find("'FG_A'"), features.find("'FG_B'"));
    EXPECT_EQ(categoriesOf(xml),
              "<Category Name='Root' NameSpace='Standard' >\n"
              "<pFeature>SensorGeometry</pFeature>\n"
              "<pFeature>External</pFeature>\n"
              "<pFeature>Trigger</pFeature>\n"
              "<pFeature>FG_S</pFeature>\n"
              "<pFeature>FG_R</pFeature>\n"
              "</Category>\n"
              "<Category Name='SensorGeometry'  >\n"
              "<pFeature>FG_H</pFeature>\n"
              "<pFeature>FG_W</pFeature>\n"
              "</Category>\n"
              "<Category Name='External'  >\n"
              "<pFeature>FG_A</pFeature>\n"
              "</Category>\n"
              "<Category Name='Trigger'  >\n"
              "<pFeature>FG_B</pFeature>\n"
              "</Category>\n");
}

// Only ports 0 and 1 have categories, and the document for port 1 holds only its own feature.
// Ports -1 and 3 are out of range. Port 2 is in range but has no root, and it fails the same way.
// In every refused case the output string is left untouched.
TEST(ParameterInfoXml, EachPortAndNoRoot) {
    ParameterInfoTree tree(3);
    for (int32_t port : {0, 1}) {
        ParameterInfoNode* c = tree.addCategory(port, nullptr, "C");
        std::string name = "FG_PORT" + std::to_string(port);
        tree.addInt32(c, "P", name.c_str(), 0, 1, 1, 7, 1, 1, nullptr, 1, port);
    }
    EXPECT_NE(xmlOf(tree, 1).find("FG_PORT1"), std::string::npos);
    EXPECT_EQ(xmlOf(tree, 1).find("FG_PORT0"), std::string::npos);

    for (int32_t port : {-1, 2, 3}) {
        std::string out = "untouched";
        EXPECT_EQ(buildParameterInfoXml(tree, "heron", port, out), korv::err::InvalidPort) << port;
        EXPECT_EQ(out, "untouched");
    }
}

// The XML reads node fields at build time, so limits or access changed after building the tree
// show up in the next document. The model name in the header is escaped like any other text.
TEST(ParameterInfoXml, EveryBuildReadsTheCurrentLimits) {
    ParameterInfoTree tree(1);
    ParameterInfoNode* c = tree.addCategory(0, nullptr, "C");
    ParameterInfoNode* w = tree.addInt32(c, "W", "FG_W", 0, 100, 1, 7, 1, 1, nullptr, 1, 0);
    EXPECT_NE(xmlOf(tree).find("<Max>100</Max>"), std::string::npos);
    w->uint32Limits.max = 200;
    w->access = 1;
    std::string xml = xmlOf(tree);
    EXPECT_NE(xml.find("<Max>200</Max>"), std::string::npos);
    EXPECT_NE(xml.find("<AccessMode>RO</AccessMode>"), std::string::npos);

    std::string model;
    ParameterInfoBuilderXML builder(tree, "a&b", 0);
    builder.build(model);
    EXPECT_NE(model.find("ModelName=\"a&amp;b\"\n"), std::string::npos);
}

// The five XML special characters are escaped, and text that is already escaped gets escaped
// again. Bytes from 0x80 up are read as the code page and written as UTF-8, and an unassigned byte
// becomes the replacement character. Control bytes below 0x20 other than tab, LF and CR are
// dropped, while 0x7f is kept.
TEST(ParameterInfoXml, EscapeXml) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"plain text 123", "plain text 123"},
        {"\"&'<>", "&quot;&amp;&apos;&lt;&gt;"},
        {"a&amp;", "a&amp;amp;"},
        {"\xb5s", "\xc2\xb5s"},                    // Latin-1 micro sign as UTF-8
        {"\xe4\xff", "\xc3\xa4\xc3\xbf"},
        {"\x80\x99", "\xe2\x82\xac\xe2\x84\xa2"},  // Windows-1252 euro and trade mark
        {"\x81", "\xef\xbf\xbd"},                  // unassigned in the code page
        {"a\tb\nc\rd", "a\tb\nc\rd"},
        {std::string("a\x01" "b\x1f" "c", 5), "abc"},  // no control bytes in XML 1.0
        {"\x7f", "\x7f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeXml(c.in), c.out) << c.in;
    }
}

// Only letters, digits and underscores survive, and leading digits and underscores are removed up
// to the first letter. This also applies after other bytes are dropped: " 3D" loses its space,
// then its digit, leaving "D". A trailing underscore stays ("__a_" becomes "a_"). A name with no
// letter, such as "123_", becomes empty.
TEST(ParameterInfoXml, SanitizeGenApiName) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"3D_Mode x", "D_Modex"},
        {"_a1", "a1"},
        {"Sensor Geometry", "SensorGeometry"},
        {"Pulse Form Generator 0", "PulseFormGenerator0"},
        {"FG_SENSORWIDTH", "FG_SENSORWIDTH"},
        {"Camera Out Signal Mapping", "CameraOutSignalMapping"},
        {"", ""},
        {"123_", ""},
        {" 3D", "D"},          // never a leading digit, also after dropped bytes
        {"__a_", "a_"},
        {"\xb5s-x.y", "sxy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sanitizeGenApiName(c.in), c.out) << c.in;
    }
}

}  // namespace
