#pragma once
// Walks a port's parameter-information forest the way the host does: from the root
// along `older`, each category's children in index order.
#include <functional>
#include <string>
#include <vector>

#include "GenApiCheck.h"
#include "ParameterInfoNode.h"

namespace korv::test {

using korv::wrapper::ParameterInfoNode;

// Calls visit(node, parent) for every node below the root's forest, depth first;
// parent is null for top-level categories.
void walkForest(const ParameterInfoNode* root,
                const std::function<void(const ParameterInfoNode&, const ParameterInfoNode*)>& visit);

// Every node of a port whose parameterName is `name` (first match), or null.
const ParameterInfoNode* findNode(const ParameterInfoNode* root, const std::string& name);

// The GenApi features that the XML of this forest must publish.
std::vector<ExpectedGenApiFeature> expectedFeatures(const ParameterInfoNode* root);

}  // namespace korv::test
