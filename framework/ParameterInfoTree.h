#pragma once
// Per-port forests of parameter-information nodes that the host walks. The tree owns
// every node it builds and every text and array the nodes point to; the host and the
// applet only read them (limits and access bits are rewritten in place).
#include <cstdint>
#include <vector>

#include "ParameterInfoNode.h"

namespace korv::wrapper {

class ParameterInfoTree {
public:
    explicit ParameterInfoTree(int32_t portCount);
    ~ParameterInfoTree();
    ParameterInfoTree(const ParameterInfoTree&) = delete;
    ParameterInfoTree& operator=(const ParameterInfoTree&) = delete;

    int32_t getPortCount() const { return static_cast<int32_t>(ports_.size()); }

    // The port's newest top-level category; null for an invalid or empty port.
    ParameterInfoNode* getRoot(int32_t port) const;

    // Releases the port's nodes, forgets its root and unfreezes it.
    void clearPort(int32_t port);
    // Releases the port's nodes. The root goes with them: it would point at freed memory.
    void releasePortNodes(int32_t port);
    // A frozen port takes no new nodes until clearPort.
    void freezePort(int32_t port);

    // Builders. Each returns the new node, or null (tree unchanged) for an invalid or
    // frozen port, a parent that is missing, not a category or of another port, or a
    // negative entry count. Texts are copied; unit and filter may be null. Running out
    // of memory throws std::bad_alloc and leaves the tree unchanged.
    ParameterInfoNode* addCategory(int32_t port, ParameterInfoNode* parent, const char* displayName);
    ParameterInfoNode* addInt32(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                uint32_t min, uint32_t max, uint32_t inc, uint32_t access, uint32_t level,
                                uint32_t exposed, const char* unit, int32_t id, int32_t port);
    ParameterInfoNode* addSignedInt32(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                      int32_t min, int32_t max, int32_t inc, uint32_t access, uint32_t level,
                                      uint32_t exposed, const char* unit, int32_t id, int32_t port);
    ParameterInfoNode* addUInt64(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                 uint64_t min, uint64_t max, uint64_t inc, uint32_t access, uint32_t level,
                                 uint32_t exposed, const char* unit, int32_t id, int32_t port);
    ParameterInfoNode* addDouble(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                 double min, double max, double inc, uint32_t access, uint32_t level,
                                 uint32_t exposed, const char* unit, int32_t id, int32_t port);
    // The increment of the array builders is accepted and not stored.
    ParameterInfoNode* addInt32Array(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                     int32_t elementCount, int32_t min, int32_t max, int32_t inc, uint32_t access,
                                     uint32_t level, uint32_t exposed, const char* unit, int32_t id, int32_t port);
    ParameterInfoNode* addDoubleArray(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                      int32_t elementCount, double min, double max, double inc, uint32_t access,
                                      uint32_t level, uint32_t exposed, const char* unit, int32_t id, int32_t port);
    ParameterInfoNode* addString(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                 const char* filter, uint32_t access, uint32_t level, uint32_t exposed,
                                 const char* unit, int32_t id, int32_t port);
    // entryCount empty entries (names and symbols null, values 0).
    ParameterInfoNode* addEnum(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                               int32_t entryCount, uint32_t access, uint32_t level, uint32_t exposed,
                               const char* unit, int32_t id, int32_t port);
    ParameterInfoNode* addField(ParameterInfoNode* parent, const char* displayName, const char* parameterName,
                                uint64_t word0, uint64_t word1, uint64_t word2, uint32_t access, uint32_t level,
                                uint32_t exposed, const char* unit, int32_t id, int32_t port);

    // Replaces entry entryIndex of an enumeration node. 0; -500 when the display text
    // cannot be copied (the entry is then left without name and symbol); -2070 for a
    // node that is not an enumeration or an index outside its entries.
    int32_t setEnumEntry(ParameterInfoNode* node, int32_t entryIndex, const char* displayName, int32_t value,
                         const char* symbolName);
    // Sets entries 0..count-1 from an applet's entry list, display texts cut to 255
    // characters. 0, or the first failure of setEnumEntry (-2070 also when count does
    // not fit the node).
    int32_t setEnumEntries(ParameterInfoNode* node, const EnumEntry* entries, int32_t count);

    // Gives a node (a copied host category) an owned copy of a parameter name; null clears it.
    void setParameterName(ParameterInfoNode* node, const char* parameterName);

private:
    struct Port {
        ParameterInfoNode* root = nullptr;
        std::vector<ParameterInfoNode*> nodes;  // owns, in creation order
        bool frozen = false;
    };

    Port* openPort(int32_t port);
    Port* openParameterPort(ParameterInfoNode* parent, int32_t port);
    ParameterInfoNode* attach(Port& port, ParameterInfoNode* parent, ParameterInfoNode* node);

    std::vector<Port> ports_;
};

}  // namespace korv::wrapper
