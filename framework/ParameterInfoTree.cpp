/*
 * Keeps, per port, a tree of malloc'd parameter-information records in the layout the host walks,
 * and frees them again. Each add function first opens the port, which fails when the port is out
 * of range or frozen. Features and sub-categories also fail unless their parent is a category of
 * the same port. The add function then builds a zeroed record and hands it to attach. attach links
 * the record either into the top-level list, whose newest member is root, or into the parent's
 * children array, and also records it in the port's flat node list. clearPort and the destructor
 * free through that list, without walking the tree, and freezePort blocks additions until
 * clearPort.
 */
#include "ParameterInfoTree.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "ErrorCodes.h"

namespace korv::wrapper {

namespace {

// Everything the host walks is malloc'd: nodes, texts and arrays alike.
struct FreeDeleter {
    void operator()(void* p) const noexcept { std::free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

char* copyTextNoThrow(const char* text, size_t maxLength = SIZE_MAX) noexcept {
    // text must not be null. maxLength truncates: with 255, a 300-byte text is copied as 255 bytes
    // plus a NUL. The result is null when malloc fails.
    size_t length = strnlen(text, maxLength);
    auto* copy = static_cast<char*>(std::malloc(length + 1));
    if (copy != nullptr) {
        std::memcpy(copy, text, length);
        copy[length] = '\0';
    }
    return copy;
}

// Null stays null.
char* copyText(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    char* copy = copyTextNoThrow(text);
    if (copy == nullptr) {
        throw std::bad_alloc();
    }
    return copy;
}

// Names the host reads as C strings: a missing one becomes empty rather than null.
char* copyName(const char* text) { return copyText(text != nullptr ? text : ""); }

template <typename T>
T* allocateZeroed(size_t count) {
    // A count of 0 still allocates one element, so the result is never null. The zeroing keeps the
    // bytes a type part does not name at zero.
    void* p = std::calloc(count == 0 ? 1 : count, sizeof(T));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<T*>(p);
}

void releaseNode(ParameterInfoNode* node) noexcept {
    if (node == nullptr) {
        return;
    }
    std::free(node->displayName);
    std::free(node->parameterName);
    std::free(node->parentName);
    std::free(node->unit);
    // Only the union member that matches type is read; the other types own no memory in their
    // part.
    switch (node->type) {
    case NodeTypeCategory:
        std::free(node->category.children);
        break;
    case NodeTypeString:
        std::free(node->string.filter);
        break;
    case NodeTypeEnum: {
        EnumPart& e = node->enumeration;
        // Either array may be null, and so may each entry; free ignores null.
        for (int32_t i = 0; i < e.entryCount; ++i) {
            if (e.entryNames != nullptr) {
                std::free(e.entryNames[i]);
            }
            if (e.entrySymbols != nullptr) {
                std::free(e.entrySymbols[i]);
            }
        }
        std::free(e.entryNames);
        std::free(e.entryValues);
        std::free(e.entrySymbols);
        break;
    }
    default:
        break;
    }
    std::free(node);
}

struct NodeReleaser {
    void operator()(ParameterInfoNode* node) const noexcept { releaseNode(node); }
};
using NodeHolder = std::unique_ptr<ParameterInfoNode, NodeReleaser>;

// A zeroed record with the shared part filled; the type part is left to the caller.
NodeHolder newNode(uint32_t type, const char* displayName, const char* parameterName, uint32_t access,
                   uint32_t level, uint32_t exposed, const char* unit, int32_t id, int32_t port) {
    // The record is zeroed and owned before any text is copied, so a throwing copy frees the
    // partial record through releaseNode.
    NodeHolder node(allocateZeroed<ParameterInfoNode>(1));
    node->type = type;
    // Display and parameter names become "" when null, while unit stays null.
    node->displayName = copyName(displayName);
    node->parameterName = copyName(parameterName);
    node->access = access;
    node->level = level;
    node->exposed = exposed;
    node->id = id;
    node->unit = copyText(unit);
    node->port = port;
    return node;
}

// Room in a children array of n entries; the array doubles so that long categories
// do not copy it on every addition.
size_t childCapacity(int32_t n) { return n <= 0 ? 0 : std::bit_ceil(static_cast<uint32_t>(n)); }

}  // namespace

// A count of zero or less leaves no ports, so every port number is then out of range.
ParameterInfoTree::ParameterInfoTree(int32_t portCount) : ports_(portCount > 0 ? portCount : 0) {}

ParameterInfoTree::~ParameterInfoTree() {
    for (int32_t p = 0; p < getPortCount(); ++p) {
        releasePortNodes(p);
    }
}

ParameterInfoNode* ParameterInfoTree::getRoot(int32_t port) const {
    if (port < 0 || port >= getPortCount()) {
        return nullptr;
    }
    return ports_[port].root;
}

void ParameterInfoTree::clearPort(int32_t port) {
    if (port < 0 || port >= getPortCount()) {
        return;
    }
    releasePortNodes(port);
    // Clearing also unfreezes, so the port can be built again.
    ports_[port].frozen = false;
}

void ParameterInfoTree::releasePortNodes(int32_t port) {
    if (port < 0 || port >= getPortCount()) {
        return;
    }
    Port& p = ports_[port];
    // root points into the records about to be freed, so it is reset before they go.
    p.root = nullptr;
    for (ParameterInfoNode* node : p.nodes) {
        releaseNode(node);
    }
    p.nodes.clear();
}

void ParameterInfoTree::freezePort(int32_t port) {
    if (port >= 0 && port < getPortCount()) {
        ports_[port].frozen = true;
    }
}

ParameterInfoTree::Port* ParameterInfoTree::openPort(int32_t port) {
    if (port < 0 || port >= getPortCount() || ports_[port].frozen) {
        return nullptr;
    }
    return &ports_[port];
}

ParameterInfoTree::Port* ParameterInfoTree::openParameterPort(ParameterInfoNode* parent, int32_t port) {
    // A child in another port's list would dangle in its parent once either port is cleared.
    if (parent == nullptr || parent->type != NodeTypeCategory || parent->port != port) {
        return nullptr;
    }
    return openPort(port);
}

ParameterInfoNode* ParameterInfoTree::attach(Port& port, ParameterInfoNode* parent, ParameterInfoNode* fresh) {
    NodeHolder node(fresh);
    // Everything that may fail comes first, so that a failure leaves the tree as it was.
    if (port.nodes.size() == port.nodes.capacity()) {
        port.nodes.reserve(port.nodes.empty() ? 64 : port.nodes.size() * 2);
    }
    Owned<ParameterInfoNode*> grown;
    Owned<char> parentName;
    if (parent != nullptr) {
        CategoryPart& c = parent->category;
        // childCapacity rounds up to a power of two, and a count equal to its capacity means the
        // array is full: counts 0, 1, 2, 4 and 8 grow to 1, 2, 4, 8 and 16, while 3 still has
        // room. The new array is swapped in only after nothing else can fail.
        if (static_cast<size_t>(c.childCount) == childCapacity(c.childCount)) {
            grown.reset(allocateZeroed<ParameterInfoNode*>(childCapacity(c.childCount + 1)));
            if (c.childCount > 0) {
                std::memcpy(grown.get(), c.children, sizeof(ParameterInfoNode*) * c.childCount);
            }
        }
        if (node->type == NodeTypeCategory) {
            parentName.reset(copyName(parent->displayName));
        }
    }

    // From here on nothing throws, so the record ends up both listed and linked, or the tree is
    // left as it was.
    ParameterInfoNode* n = node.release();
    port.nodes.push_back(n);
    if (parent == nullptr) {
        // The new category becomes root; older points to the previous root, and the previous
        // root's newer points back to it.
        n->older = port.root;
        if (port.root != nullptr) {
            port.root->newer = n;
        }
        port.root = n;
        return n;
    }
    CategoryPart& c = parent->category;
    if (grown) {
        ParameterInfoNode** old = c.children;
        c.children = grown.release();
        std::free(old);
    }
    // nextIndex and childCount grow together, so index equals the record's slot in children.
    n->index = c.nextIndex;
    c.children[c.childCount] = n;
    ++c.nextIndex;
    ++c.childCount;
    if (n->type == NodeTypeCategory) {
        n->depth = parent->depth + 1;
        n->parentName = parentName.release();
    }
    return n;
}

ParameterInfoNode* ParameterInfoTree::addCategory(int32_t port, ParameterInfoNode* parent, const char* displayName) {
    Port* p = parent != nullptr ? openParameterPort(parent, port) : openPort(port);
    if (p == nullptr) {
        return nullptr;
    }
    // The record is built without newNode, so parameterName stays null and access, level, exposed
    // and id stay 0.
    NodeHolder node(allocateZeroed<ParameterInfoNode>(1));
    node->type = NodeTypeCategory;
    node->displayName = copyName(displayName);
    node->port = port;
    return attach(*p, parent, node.release());
}

ParameterInfoNode* ParameterInfoTree::addInt32(ParameterInfoNode* parent, const char* displayName,
                                               const char* parameterName, uint32_t min, uint32_t max, uint32_t inc,
                                               uint32_t access, uint32_t level, uint32_t exposed, const char* unit,
                                               int32_t id, int32_t port) {
    // openParameterPort refuses a null parent, so a feature never sits at the top level.
    Port* p = openParameterPort(parent, port);
    if (p == nullptr) {
        return nullptr;
    }
    NodeHolder node = newNode(NodeTypeInt32, displayName, parameterName, access, level, exposed, unit, id, port);
    node->uint32Limits.min = min;
    node->uint32Limits.max = max;
    node->uint32Limits.inc = inc;
    return attach(*p, parent, node.release());
}

ParameterInfoNode* ParameterInfoTree::addSignedInt32(ParameterInfoNode* parent, const char* displayName,
                                                     const char* parameterName, int32_t min, int32_t max, int32_t inc,
                                                     uint32_t access, uint32_t level, uint32_t exposed,
                                                     const char* unit, int32_t id, int32_t port) {
    Port* p = openParameterPort(parent, port);
    if (p == nullptr) {
        return nullptr;
    }
    NodeHolder node =
        newNode(NodeTypeSignedInt32, displayName, parameterName, access, level, exposed, unit, id, port);
    node->int32Limits.min = min;
    node->int32Limits.max = max;
    node->int32Limits.inc = inc;
    return attach(*p, parent, node.release());
}

ParameterInfoNode* ParameterInfoTree::addUInt64(ParameterInfoNode* parent, const char* displayName,
                                                const char* parameterName, uint64_t min, uint64_t max, uint64_t inc,
                                                uint32_t access, uint32_t level, uint32_t exposed, const char* unit,
                                                int32_t id, int32_t port) {
    Port* p = openParameterPort(parent, port);
    if (p == nullptr) {
        return nullptr;
    }
    NodeHolder node = newNode(NodeTypeUInt64, displayName, parameterName, access, level, exposed, unit, id, port);
    node->uint64Limits.min = min;
    node->uint64Limits.max = max;
    node->uint64Limits.inc = inc;
    return attach(*p, parent, node.release());
}

ParameterInfoNode* ParameterInfoTree::addDouble(ParameterInfoNode* parent, const char* displayName,
                                                const char* parameterName, double min, double max, double inc,
                                                uint32_t access, uint32_t level, uint32_t exposed, const char* unit,
                                                int32_t id, int32_t port) {
    Port* p = openParameterPort(parent, port);
    if (p == nullptr) {
        return nullptr;
    }
    NodeHolder node = newNode(NodeTypeDouble, displayName, parameterName, access, level, exposed, unit, id, port);
    node->doubleLimits.min = min;
    node->doubleLimits.max = max;
    node->doubleLimits.inc = inc;
    return attach(*p, parent, node.release());
}

ParameterInfoNode* ParameterInfoTree::addInt32Array(ParameterInfoNode* parent, const char* displayName,
                                                    const char* parameterName, int32_t elementCount, int32_t min,
                                                    int32_t max, int32_t /*inc*/, uint32_t access, uint32_t level,
                                                    uint32_t exposed, const char* unit, int32_t id, int32_t port) {
    Port* p = openParameterPort(parent, port);
    if (p == nullptr) {
        return nullptr;
    }
    NodeHolder node =
        newNode(NodeTypeInt32Array, displayName, parameterName, access, level, exposed, unit, id, port);
    node->int32Array.min = min;
    node->int32Array.max = max;
    node->int32Array.elementCount = elementCount;
    // inc is not kept for arrays.
    node->int32Array.last = min;
    return attach(*p, parent, node.release());
}

ParameterInfoNode* ParameterInfoTree::addDoubleArray(ParameterInfoNode* parent, const char* displayName,
                                                     const char* parameterName, int32_t elementCount, double min,
                                                     double max, double /*inc*/, uint32_t access, uint32_t level,
                                                     uint32_t exposed, const char* unit, int32_t id, int32_t port) {
    Port* p = openParameterPort(parent, port);
    if (p == nullptr) {
        return nullptr;
    }
    NodeHolder node =
        newNode(NodeTypeDoubleArray, displayName, parameterName, access, level, exposed, unit, id, port);
    node->doubleArray.min = min;
    node->doubleArray.max = max;
    node->doubleArray.elementCount = elementCount;
    node->doubleArray.last = min;
    return attach(*p, parent, node.release());
}

ParameterInfoNode* ParameterInfoTree::addString(ParameterInfoNode* parent, const char* displayName,
                                                const char* parameterName, const char* filter, uint32_t access,
                                                uint32_t level, uint32_t exposed, const char* unit, int32_t id,
                                                int32_t port) {
    Port* p = openParameterPort(parent, port);
    if (p == nullptr) {
        return nullptr;
    }
    NodeHolder node = newNode(NodeTypeString, displayName, parameterName, access, level, exposed, unit, id, port);
    node->string.filter = copyText(filter);
    return attach(*p, parent, node.release());
}

ParameterInfoNode* ParameterInfoTree::addEnum(ParameterInfoNode* parent, const char* displayName,
                                              const char* parameterName, int32_t entryCount, uint32_t access,
                                              uint32_t level, uint32_t exposed, const char* unit, int32_t id,
                                              int32_t port) {
    // A negative entry count is refused before the port is opened.
    Port* p = entryCount >= 0 ? openParameterPort(parent, port) : nullptr;
    if (p == nullptr) {
        return nullptr;
    }
    NodeHolder node = newNode(NodeTypeEnum, displayName, parameterName, access, level, exposed, unit, id, port);
    EnumPart& e = node->enumeration;
    // The arrays start zeroed, so every entry has null texts and value 0 until it is set.
    // entryCount is set last, so a throwing allocation frees the record with no entry loop.
    e.entryNames = allocateZeroed<char*>(entryCount);
    e.entryValues = allocateZeroed<int32_t>(entryCount);
    e.entrySymbols = allocateZeroed<char*>(entryCount);
    e.entryCount = entryCount;
    return attach(*p, parent, node.release());
}

ParameterInfoNode* ParameterInfoTree::addField(ParameterInfoNode* parent, const char* displayName,
                                               const char* parameterName, uint64_t word0, uint64_t word1,
                                               uint64_t word2, uint32_t access, uint32_t level, uint32_t exposed,
                                               const char* unit, int32_t id, int32_t port) {
    Port* p = openParameterPort(parent, port);
    if (p == nullptr) {
        return nullptr;
    }
    NodeHolder node = newNode(NodeTypeField, displayName, parameterName, access, level, exposed, unit, id, port);
    node->field.fieldWords[0] = word0;
    node->field.fieldWords[1] = word1;
    node->field.fieldWords[2] = word2;
    return attach(*p, parent, node.release());
}

int32_t ParameterInfoTree::setEnumEntry(ParameterInfoNode* node, int32_t entryIndex, const char* displayName,
                                        int32_t value, const char* symbolName) {
    if (node == nullptr || node->type != NodeTypeEnum || entryIndex < 0 ||
        entryIndex >= node->enumeration.entryCount) {
        return err::InvalidParameter;
    }
    EnumPart& e = node->enumeration;
    // The old texts are freed and nulled first, so a failure below leaves the entry without texts
    // rather than holding freed pointers.
    std::free(e.entryNames[entryIndex]);
    e.entryNames[entryIndex] = nullptr;
    std::free(e.entrySymbols[entryIndex]);
    e.entrySymbols[entryIndex] = nullptr;

    char* name = copyTextNoThrow(displayName != nullptr ? displayName : "");
    if (name == nullptr) {
        // A failed name copy returns BufferTooSmall, with the value unchanged and the symbol null.
        return err::BufferTooSmall;
    }
    e.entryNames[entryIndex] = name;
    e.entryValues[entryIndex] = value;
    // A null symbol stays null, and the XML builder leaves such entries out. This copy throws when
    // allocation fails.
    e.entrySymbols[entryIndex] = copyText(symbolName);
    return err::Ok;
}

int32_t ParameterInfoTree::setEnumEntries(ParameterInfoNode* node, const EnumEntry* entries, int32_t count) {
    // count may be below entryCount; only entries 0..count-1 are written.
    if (node == nullptr || node->type != NodeTypeEnum || count < 0 || count > node->enumeration.entryCount ||
        (count > 0 && entries == nullptr)) {
        return err::InvalidParameter;
    }
    constexpr size_t MaxDisplayLength = 255;
    for (int32_t i = 0; i < count; ++i) {
        const char* source = entries[i].displayName != nullptr ? entries[i].displayName : "";
        // Display names are cut to 255 bytes before setEnumEntry copies them again.
        Owned<char> display(copyTextNoThrow(source, MaxDisplayLength));
        if (!display) {
            return err::BufferTooSmall;
        }
        int32_t rc = setEnumEntry(node, i, display.get(), entries[i].value, entries[i].symbolName);
        // The first failure stops the loop, and entries already written keep their values.
        if (rc != err::Ok) {
            return rc;
        }
    }
    return err::Ok;
}

void ParameterInfoTree::setParameterName(ParameterInfoNode* node, const char* parameterName) {
    if (node == nullptr) {
        return;
    }
    // The copy is made before the old name is freed, so a throwing copy leaves the old name in
    // place. Unlike in newNode, a null name stays null.
    char* copy = copyText(parameterName);
    std::free(node->parameterName);
    node->parameterName = copy;
}

}  // namespace korv::wrapper
