#pragma once
// GenApi (schema 1.0) register description of one port's parameter-information tree:
// one feature with its register per published parameter, grouped into one level of
// categories under "Root". Built anew on every request; the tree is only read.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ParameterInfoNode.h"

namespace korv::wrapper {

class ParameterInfoTree;

// One XML category: its sub-categories (owned) and the names of its features, in the
// order they were first met.
struct ParameterCategory {
    explicit ParameterCategory(std::string name) : categoryName(std::move(name)) {}
    // Creates a sub-category as the newest child.
    ParameterCategory& addChildCategory(std::string name);

    std::string categoryName;
    std::vector<std::unique_ptr<ParameterCategory>> childCategories;
    std::vector<std::string> featureNames;
};

// Escapes the five XML specials. Other bytes are taken as Windows Latin-1, the
// code page of the node texts, and written as UTF-8, the encoding the document
// declares; control bytes that XML forbids are dropped.
std::string escapeXml(std::string_view text);
void appendEscapedXml(std::string& out, std::string_view text);

// Keeps A-Z and a-z, and digits and "_" once a letter leads; drops every other byte.
std::string sanitizeGenApiName(std::string_view text);

class ParameterInfoBuilderXML {
public:
    // modelName: the applet name, written as ModelName.
    ParameterInfoBuilderXML(const ParameterInfoTree& tree, std::string modelName, int32_t port);
    virtual ~ParameterInfoBuilderXML();
    ParameterInfoBuilderXML(const ParameterInfoBuilderXML&) = delete;
    ParameterInfoBuilderXML& operator=(const ParameterInfoBuilderXML&) = delete;

    // Writes the whole description into out (replacing its content). Call once.
    void build(std::string& out);

private:
    struct Private;

    void walkCategory(std::string& out, const ParameterInfoNode& category);
    void writeFeature(std::string& out, const ParameterInfoNode& node, const ParameterInfoNode& parent);
    void writeRegisterCommon(std::string& out, const ParameterInfoNode& node, uint32_t length);
    void writeIntegerFeature(std::string& out, const ParameterInfoNode& node, std::string_view name);
    void writeFloatFeature(std::string& out, const ParameterInfoNode& node, std::string_view name);
    void writeStringFeature(std::string& out, const ParameterInfoNode& node, std::string_view name);
    void writeEnumerationFeature(std::string& out, const ParameterInfoNode& node, std::string_view name);
    void addFeatureToCategory(const char* categoryName, std::string featureName);
    void writeCategory(std::string& out, const ParameterCategory& category);

    std::unique_ptr<Private> d_;
};

// The description of a port: 0, or -2075 (out untouched) when the port has no root.
int32_t buildParameterInfoXml(const ParameterInfoTree& tree, const char* modelName, int32_t port,
                              std::string& out);

}  // namespace korv::wrapper
