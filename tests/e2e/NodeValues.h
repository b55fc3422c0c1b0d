#pragma once
// A parameter's value in the form its information node shows, set and read through the
// host with the type code that form takes: the sweeps that choose their values from the
// nodes share these.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "FieldParameter.h"
#include "HostApi.h"
#include "NodeWalk.h"
#include "ValueTypes.h"

namespace korv::test {

// An integer (sent as 64 bits when 32 cannot hold it), a double, a text or one entry
// (`index`) of an array node.
struct NodeValue {
    bool real = false;
    int64_t integer = 0;
    double number = 0.0;
    std::string text;
    uint32_t index = 0;
    std::string shown() const {
        std::ostringstream out;
        out.precision(17);
        if (real) out << number;
        else if (!text.empty()) out << "'" << text << "'";
        else out << integer;
        return out.str();
    }
};

inline bool sameValue(const NodeValue& a, const NodeValue& b) {
    if (a.real) return a.number == b.number || (std::isnan(a.number) && std::isnan(b.number));
    return a.integer == b.integer && a.text == b.text;
}

inline int32_t setNodeValue(Fg_Struct* fg, const ParameterInfoNode& n, const NodeValue& v, uint32_t dma) {
    auto& h = host();
    switch (n.type) {
    case wrapper::NodeTypeDouble:
        return h.Fg_setParameterWithType(fg, n.id, &v.number, dma, TypeDouble);
    case wrapper::NodeTypeString:
        return h.Fg_setParameterWithType(fg, n.id, v.text.c_str(), dma, TypeText);
    case wrapper::NodeTypeInt32Array: {
        const wrapper::FieldParameterElement element{static_cast<uint32_t>(v.integer), v.index};
        return h.Fg_setParameterWithType(fg, n.id, &element, dma, TypeFieldElement);
    }
    default:
        break;
    }
    // Values 32 bits of the node's signedness cannot hold travel as 64-bit integers.
    const bool wide = n.type == wrapper::NodeTypeUInt64 ||
                      (n.type == wrapper::NodeTypeInt32 ? v.integer < 0 || v.integer > UINT32_MAX
                                                        : v.integer < INT32_MIN || v.integer > INT32_MAX);
    if (wide) return h.Fg_setParameterWithType(fg, n.id, &v.integer, dma, TypeInt64);
    if (n.type == wrapper::NodeTypeInt32) {
        const auto u = static_cast<uint32_t>(v.integer);
        return h.Fg_setParameterWithType(fg, n.id, &u, dma, TypeUInt32);
    }
    const auto i = static_cast<int32_t>(v.integer);
    return h.Fg_setParameterWithType(fg, n.id, &i, dma, TypeInt32);
}

// The current value (of entry out.index for an array node); false when the parameter
// cannot be read this way.
inline bool getNodeValue(Fg_Struct* fg, const ParameterInfoNode& n, uint32_t dma, NodeValue& out) {
    auto& h = host();
    const uint32_t index = out.index;
    out = NodeValue{};
    out.index = index;
    switch (n.type) {
    case wrapper::NodeTypeDouble:
        out.real = true;
        return h.Fg_getParameterWithType(fg, n.id, &out.number, dma, TypeDouble) == 0;
    case wrapper::NodeTypeString: {
        char buffer[512] = {};
        const bool ok = h.Fg_getParameterWithType(fg, n.id, buffer, dma, TypeText) == 0;
        out.text.assign(buffer, strnlen(buffer, sizeof buffer));
        return ok;
    }
    case wrapper::NodeTypeInt32Array: {
        wrapper::FieldParameterElement element{0, index};
        const bool ok = h.Fg_getParameterWithType(fg, n.id, &element, dma, TypeFieldElement) == 0;
        out.integer = element.value;
        return ok;
    }
    case wrapper::NodeTypeUInt64: {
        uint64_t v = 0;
        const bool ok = h.Fg_getParameterWithType(fg, n.id, &v, dma, TypeUInt64) == 0;
        out.integer = static_cast<int64_t>(v);
        return ok;
    }
    case wrapper::NodeTypeInt32: {
        uint32_t v = 0;
        const bool ok = h.Fg_getParameterWithType(fg, n.id, &v, dma, TypeUInt32) == 0;
        out.integer = v;
        return ok;
    }
    default: {
        int32_t v = 0;
        const bool ok = h.Fg_getParameterWithType(fg, n.id, &v, dma, TypeInt32) == 0;
        out.integer = v;
        return ok;
    }
    }
}

}  // namespace korv::test
