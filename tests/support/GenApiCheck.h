#pragma once
// Loads a GenApi register description with Aravis' GenICam parser and compares it
// with what a parameter-information port should publish. Every function returns the
// mismatches found, one message each; an empty list means the XML is as expected.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korv::wrapper {
class ParameterInfoTree;
}

namespace korv::test {

enum class GenApiKind { Integer, Float, String, Enumeration };

struct ExpectedGenApiFeature {
    std::string category;  // XML category under Root; empty: listed by Root itself
    std::string name;
    GenApiKind kind = GenApiKind::Integer;
    int64_t min = 0;       // Integer limits; inc 0 means the feature has no Inc
    int64_t max = 0;
    int64_t inc = 0;
    double floatMin = 0.0;  // Float limits, compared after the 12-digit rounding of the writer
    double floatMax = 0.0;
    std::vector<std::pair<std::string, int64_t>> entries;  // Enumeration: symbol and value, any order
};

// The features a port of the tree publishes: exposed integer (types 1, 11), float,
// string and enumeration nodes outside "Direct Register Access", in walk order.
std::vector<ExpectedGenApiFeature> expectedGenApiFeatures(const korv::wrapper::ParameterInfoTree& tree,
                                                          int32_t port);

std::vector<std::string> checkGenApiXml(std::string_view xml, const std::vector<ExpectedGenApiFeature>& expected);
std::vector<std::string> checkGenApiXml(std::string_view xml, const korv::wrapper::ParameterInfoTree& tree,
                                        int32_t port);

}  // namespace korv::test
