/*
 * Walks a parameter-information forest depth first. Each top-level node is visited with a null
 * parent, then each child is visited before its own subtree. findNode and expectedFeatures are
 * both visitors over this one walk. expectedFeatures turns each published leaf into the feature
 * record that the GenApi check compares against the XML.
 */
#include "NodeWalk.h"

#include <cstring>

#include "ParameterInfoBuilderXML.h"

namespace korv::test {

namespace {
// Pre-order: a child is visited with this category as parent before its own children, so a parent
// is always seen before its descendants.
void walkCategory(const ParameterInfoNode& category,
                  const std::function<void(const ParameterInfoNode&, const ParameterInfoNode*)>& visit) {
    // Only nodes of the category type are descended into; other children are visited but not
    // walked further.
    for (int32_t i = 0; i < category.category.childCount; ++i) {
        const ParameterInfoNode* child = category.category.children[i];
        visit(*child, &category);
        if (child->type == korv::wrapper::NodeTypeCategory) walkCategory(*child, visit);
    }
}
}  // namespace

void walkForest(const ParameterInfoNode* root,
                const std::function<void(const ParameterInfoNode&, const ParameterInfoNode*)>& visit) {
    // Top-level nodes are chained through `older`, ending at null; a null root visits nothing.
    for (const ParameterInfoNode* top = root; top; top = top->older) {
        visit(*top, nullptr);
        walkCategory(*top, visit);
    }
}

// The walk cannot be stopped early, so it runs over the whole forest; `found` keeps the first
// match in walk order. Nodes without a parameterName never match.
const ParameterInfoNode* findNode(const ParameterInfoNode* root, const std::string& name) {
    const ParameterInfoNode* found = nullptr;
    walkForest(root, [&](const ParameterInfoNode& node, const ParameterInfoNode*) {
        if (!found && node.parameterName && name == node.parameterName) found = &node;
    });
    return found;
}

std::vector<ExpectedGenApiFeature> expectedFeatures(const ParameterInfoNode* root) {
    using namespace korv::wrapper;
    std::vector<ExpectedGenApiFeature> out;
    walkForest(root, [&](const ParameterInfoNode& node, const ParameterInfoNode* parent) {
        // Top-level nodes, categories and nodes with exposed equal to 0 produce no feature.
        if (!parent || node.type == NodeTypeCategory || node.exposed == 0) return;
        // Only the immediate parent's display name is compared, so nodes in a category nested
        // under that one are still listed.
        if (parent->displayName && std::strcmp(parent->displayName, "Direct Register Access") == 0) return;
        ExpectedGenApiFeature f;
        // A parent with no display name gives an empty category, which is sanitised like any other
        // name.
        f.category = sanitizeGenApiName(parent->displayName ? parent->displayName : "");
        f.name = sanitizeGenApiName(node.parameterName ? node.parameterName : "");
        switch (node.type) {
        case NodeTypeInt32:
            f.kind = GenApiKind::Integer;
            // The unsigned limits widen into int64_t without loss, so a max of 4294967295 stays
            // positive.
            f.min = node.uint32Limits.min;
            f.max = node.uint32Limits.max;
            f.inc = node.uint32Limits.inc;
            break;
        case NodeTypeSignedInt32:
            f.kind = GenApiKind::Integer;
            f.min = node.int32Limits.min;
            f.max = node.int32Limits.max;
            f.inc = node.int32Limits.inc;
            break;
        // Float features carry no increment.
        case NodeTypeDouble:
            f.kind = GenApiKind::Float;
            f.floatMin = node.doubleLimits.min;
            f.floatMax = node.doubleLimits.max;
            break;
        case NodeTypeString:
            f.kind = GenApiKind::String;
            break;
        case NodeTypeEnum:
            f.kind = GenApiKind::Enumeration;
            // Entries with a null symbol are skipped. For a value seen twice, the earlier pair is
            // erased, so the last symbol wins: (A,1),(B,2),(C,1) gives (B,2),(C,1).
            for (int32_t i = 0; i < node.enumeration.entryCount; ++i) {
                if (!node.enumeration.entrySymbols[i]) continue;
                std::erase_if(f.entries, [&](const auto& e) { return e.second == node.enumeration.entryValues[i]; });
                f.entries.emplace_back(node.enumeration.entrySymbols[i], node.enumeration.entryValues[i]);
            }
            break;
        // Node types outside these five produce no feature.
        default:
            return;
        }
        out.push_back(std::move(f));
    });
    return out;
}

}  // namespace korv::test
