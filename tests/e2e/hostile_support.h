#pragma once
// What the hostile-input suites share: the applets they run against (one suite
// instance per name) and a caller's buffer that tells whether it was read past or
// written outside the part a type code allows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppletFacts.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ParameterInfoNode.h"
#include "ValueTypes.h"

namespace korv::test {

// The applets the hostile suites run against: every row of the facts table.
inline std::vector<std::string> hostileApplets() {
    std::vector<std::string> names;
    for (const AppletFacts* facts : applets()) names.push_back(facts->name);
    return names;
}

inline std::string appletParamName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

// A caller's buffer of `width` bytes followed by a guard. The bytes start as a pattern;
// the guard must keep it, and a refused call must leave the whole buffer as it was.
class GuardedBuffer {
public:
    static constexpr unsigned char Pattern = 0xA5;
    static constexpr size_t Guard = 64;

    explicit GuardedBuffer(size_t width) : width_(width), bytes_(new unsigned char[width + Guard]) {
        std::memset(bytes_.get(), Pattern, width + Guard);
    }
    void* data() { return bytes_.get(); }
    const void* data() const { return bytes_.get(); }
    size_t width() const { return width_; }
    void fill(const void* value, size_t size) { std::memcpy(bytes_.get(), value, size); }
    bool guardIntact() const { return untouched(width_, width_ + Guard); }
    bool untouched() const { return untouched(0, width_ + Guard); }

private:
    bool untouched(size_t from, size_t to) const {
        for (size_t i = from; i < to; ++i)
            if (bytes_[i] != Pattern) return false;
        return true;
    }
    size_t width_;
    std::unique_ptr<unsigned char[]> bytes_;
};

// The type codes whose values a node of this type can carry: integers in 4 or 8 bytes,
// doubles, texts (into the buffer or handed out), tables as records. Empty for
// categories and kinds the suites do not know.
inline std::vector<int32_t> fittingTypeCodes(uint32_t nodeType) {
    using namespace korv::wrapper;
    switch (nodeType) {
    // Type 12 of an applet's own tree is a signed 64-bit integer.
    case NodeTypeInt32: case NodeTypeSignedInt32: case NodeTypeEnum: case NodeTypeUInt64: case NodeTypeField:
        return {TypeInt32, TypeUInt32, TypeInt64, TypeUInt64};
    case NodeTypeDouble:
        return {TypeDouble};
    case NodeTypeString:
        return {TypeText, TypeStringHandout};
    case NodeTypeInt32Array: case NodeTypeDoubleArray:
        return {TypeFieldRange, TypeFieldElement};
    default:
        return {};
    }
}

// Type and id of every named parameter of a port's tree.
struct NodeFacts {
    uint32_t type;
    int32_t id;
    uint32_t access;
};
inline std::map<std::string, NodeFacts> nodeFacts(const korv::wrapper::ParameterInfoNode* root) {
    std::map<std::string, NodeFacts> facts;
    walkForest(root, [&](const korv::wrapper::ParameterInfoNode& node, const korv::wrapper::ParameterInfoNode*) {
        if (node.parameterName && node.type != korv::wrapper::NodeTypeCategory)
            facts.emplace(node.parameterName, NodeFacts{node.type, node.id, node.access});
    });
    return facts;
}

}  // namespace korv::test
