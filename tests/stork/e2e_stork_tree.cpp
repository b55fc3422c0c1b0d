// stork's parameter information as the host walks it and as GenApi publishes it.
#include "GenApiCheck.h"
#include "e2e_stork_support.h"

namespace korv::test::stork {
namespace {

std::string xml(Fg_Struct* h, int32_t port) {
    uint64_t size = 0;
    EXPECT_EQ(host().Fg_getParameterInfoXML(h, port, nullptr, &size), 0);
    std::string text(size, '\0');
    EXPECT_EQ(host().Fg_getParameterInfoXML(h, port, text.data(), &size), 0);
    text.resize(size ? size - 1 : 0);
    return text;
}

TEST_F(Stork, TreeAndXmlOfBothPorts) {
    Fg_Struct* h = open(kBoard, 1);
    for (int32_t port = 0; port < 2; ++port) {
        SCOPED_TRACE(port);
        const ParameterInfoNode* root = host().Fg_getParameterInfo(h, port);
        int categories = 0, nodes = 0;
        walkForest(root, [&](const ParameterInfoNode& n, const ParameterInfoNode*) {
            if (n.type == wrapper::NodeTypeCategory) ++categories;
            else ++nodes;
        });
        EXPECT_EQ(categories, 30);
        EXPECT_EQ(nodes, 158);
        // The category names with a '/' are categories of their own.
        EXPECT_STREQ(root->displayName, "Miscellaneous");
        const auto* difference = findNode(root, "FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE");
        ASSERT_NE(difference, nullptr);
        EXPECT_EQ(difference->type, wrapper::NodeTypeField);
        EXPECT_EQ(static_cast<int64_t>(difference->field.fieldWords[0]), -4294967296);
        EXPECT_EQ(difference->field.fieldWords[1], 4294967295u);
        EXPECT_EQ(difference->field.fieldWords[2], 1u);
        // Every published feature loads in a GenApi parser.
        const std::string text = xml(h, port);
        const auto expected = expectedFeatures(root);
        EXPECT_EQ(expected.size(), 149u);  // 158 less 6 arrays, 2 unsigned and 1 signed 64-bit nodes
        EXPECT_EQ(checkGenApiXml(text, expected), std::vector<std::string>{});
        EXPECT_NE(text.find("ModelName=\"stork\""), std::string::npos);
    }
}

}  // namespace
}  // namespace korv::test::stork
