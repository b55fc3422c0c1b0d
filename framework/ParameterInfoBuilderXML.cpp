/*
 * Turns one port's parameter-information tree into a GenApi register description held in a string.
 * build writes a fixed header, then walks the port's top-level categories through older, newest
 * first. walkCategory descends every nested category and hands each other child to writeFeature.
 * writeFeature writes the feature's XML at once and files its sanitized name under a category
 * named after its direct parent. These categories collect in Private::root and are written only
 * after all features, followed by the port element.
 */
#include "ParameterInfoBuilderXML.h"

#include <charconv>
#include <cstring>
#include <map>

#include "ErrorCodes.h"
#include "ParameterInfoTree.h"

namespace korv::wrapper {

namespace {

// Windows-1252 bytes 0x80..0x9F as Unicode code points; 0 where the code page has none.
constexpr uint16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Callers pass only code points from 0xA0 up to 0xFFFD, so the two- and three-byte forms are
// enough. For example, 0xE9 gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9, and 0x0800 gives 0xE0, 0xA0,
// 0x80.
void appendUtf8(std::string& out, uint32_t codePoint) {
    if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

// A null text becomes an empty view, so comparisons and empty checks need no separate null test.
std::string_view textOf(const char* text) { return text != nullptr ? std::string_view(text) : std::string_view(); }

template <typename T>
void appendNumber(std::string& out, T value) {
    // 32 bytes hold any 32-bit value, the widths passed here, with room to spare. to_chars writes
    // no NUL, so only the range up to result.ptr is appended.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The C "%.12g" conversion, independent of the process locale.
void appendDouble(std::string& out, double value) {
    char buffer[64];
    // Precision 12 in general format drops trailing zeros as %g does: 0.1 gives "0.1", and 1e20
    // gives "1e+20".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
    out.append(buffer, result.ptr);
}

void appendLine(std::string& out, std::string_view text) {
    out.append(text);
    out.push_back('\n');
}

// Closing tag of a feature block: LF CR instead of LF.
void appendBlockEnd(std::string& out, std::string_view text) {
    out.append(text);
    out.append("\n\r");
}

void appendElement(std::string& out, std::string_view open, std::string_view content, std::string_view close) {
    out.append(open);
    out.append(content);
    out.append(close);
    out.push_back('\n');
}

void appendEscapedElement(std::string& out, std::string_view open, std::string_view content,
                          std::string_view close) {
    out.append(open);
    appendEscapedXml(out, content);
    out.append(close);
    out.push_back('\n');
}

template <typename T>
void appendNumberElement(std::string& out, std::string_view open, T value, std::string_view close) {
    out.append(open);
    appendNumber(out, value);
    out.append(close);
    out.push_back('\n');
}

void appendDescription(std::string& out, const ParameterInfoNode& node) {
    // No Description element is written when the display name is null or empty.
    std::string_view display = textOf(node.displayName);
    if (!display.empty()) {
        appendEscapedElement(out, "<Description>", display, "</Description>");
    }
}

// A feature whose direct parent category has exactly this display name is left out of the
// description.
constexpr std::string_view DirectRegisterAccess = "Direct Register Access";

}  // namespace

void appendEscapedXml(std::string& out, std::string_view text) {
    // Runs of bytes that need no change are copied in one append: plainStart marks where the
    // current run began, and each byte needing work first flushes the run before it. For "a<b",
    // the '<' at index 1 flushes "a", writes "&lt;" and moves plainStart to 2; the final flush
    // adds "b".
    size_t plainStart = 0;
    auto flush = [&](size_t end) {
        out.append(text.data() + plainStart, end - plainStart);
    };
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Printable ASCII other than the five specials is kept as it is, and so are tab, LF and
        // CR.
        bool plain = (c >= 0x20 && c < 0x80 && c != '"' && c != '&' && c != '\'' && c != '<' && c != '>') ||
                     c == '\t' || c == '\n' || c == '\r';
        if (plain) {
            continue;
        }
        flush(i);
        plainStart = i + 1;
        switch (c) {
        case '"': out.append("&quot;"); break;
        case '&': out.append("&amp;"); break;
        case '\'': out.append("&apos;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        default:
            // A byte from 0xA0 up equals its code point. Bytes 0x80..0x9F go through the table,
            // and a slot holding 0 becomes U+FFFD, written as EF BF BD.
            if (c >= 0xA0) {
                appendUtf8(out, c);
            } else if (c >= 0x80) {
                uint16_t mapped = Cp1252High[c - 0x80];
                appendUtf8(out, mapped != 0 ? mapped : 0xFFFD);
            }
            // Other control bytes cannot stand in an XML 1.0 document at all.
            break;
        }
    }
    flush(text.size());
}

std::string escapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    appendEscapedXml(out, text);
    return out;
}

std::string sanitizeGenApiName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // For example, "1st_Gain-2" gives "st_Gain2". The leading '1' is dropped while out is still
    // empty, '_' and '2' are kept once "st" is written, and '-' is dropped.
    for (char ch : text) {
        bool letter = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        bool follower = (ch >= '0' && ch <= '9') || ch == '_';
        // A GenApi name starts with a letter, also when dropped bytes precede a digit.
        if (letter || (follower && !out.empty())) {
            out.push_back(ch);
        }
    }
    return out;
}

ParameterCategory& ParameterCategory::addChildCategory(std::string name) {
    // Children are held through unique_ptr, so the returned reference stays valid when later
    // additions reallocate the vector.
    childCategories.push_back(std::make_unique<ParameterCategory>(std::move(name)));
    return *childCategories.back();
}

struct ParameterInfoBuilderXML::Private {
    // The tree is held by reference and must outlive the builder.
    Private(const ParameterInfoTree& t, std::string model, int32_t p)
        : tree(t), modelName(std::move(model)), port(p), root("Root") {}

    const ParameterInfoTree& tree;
    std::string modelName;
    int32_t port;
    ParameterCategory root;
};

ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoTree& tree, std::string modelName, int32_t port)
    : d_(std::make_unique<Private>(tree, std::move(modelName), port)) {}

ParameterInfoBuilderXML::~ParameterInfoBuilderXML() = default;

void ParameterInfoBuilderXML::build(std::string& out) {
    out.clear();
    out.reserve(32 * 1024);

    out.append("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "\n"
               "<RegisterDescription\n"
               "ModelName=\"");
    // ModelName is the only caller text in the header; it is escaped because it sits inside a
    // double-quoted attribute.
    appendEscapedXml(out, d_->modelName);
    out.append("\"\n"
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
               "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 "
               "GenApiSchema_Version_1_0.xsd\">\n");

    // getRoot gives the newest top-level category, and older leads back through the earlier ones.
    // The type check skips any top-level record that is not a category.
    for (const ParameterInfoNode* top = d_->tree.getRoot(d_->port); top != nullptr; top = top->older) {
        if (top->type == NodeTypeCategory) {
            walkCategory(out, *top);
        }
    }

    // Categories are written only now because their feature lists fill while the features are
    // written.
    writeCategory(out, d_->root);

    out.append("<Port Name=\"DevicePort\"></Port>\n"
               "</RegisterDescription>\n");
}

void ParameterInfoBuilderXML::walkCategory(std::string& out, const ParameterInfoNode& category) {
    const CategoryPart& c = category.category;
    if (c.children == nullptr) {
        return;
    }
    // Nested categories produce no XML of their own. Each feature is filed under its direct
    // parent, so the output has one level of categories whatever the depth of the tree.
    for (int32_t i = 0; i < c.childCount; ++i) {
        const ParameterInfoNode* child = c.children[i];
        if (child == nullptr) {
            continue;
        }
        if (child->type == NodeTypeCategory) {
            walkCategory(out, *child);
        } else {
            writeFeature(out, *child, category);
        }
    }
}

void ParameterInfoBuilderXML::writeFeature(std::string& out, const ParameterInfoNode& node,
                                           const ParameterInfoNode& parent) {
    // Only the direct parent is compared, so features in categories nested below Direct Register
    // Access are still written.
    if (node.exposed == 0 || textOf(parent.displayName) == DirectRegisterAccess) {
        return;
    }
    // Only the two 32-bit integer types, doubles, strings and enumerations get a GenApi form here.
    // Arrays, 64-bit integers and fields are left out.
    switch (node.type) {
    case NodeTypeInt32: case NodeTypeSignedInt32: case NodeTypeDouble: case NodeTypeString: case NodeTypeEnum:
        break;
    default:
        return;
    }
    // The feature is named as the categories refer to it; a name with nothing left
    // could not be referred to at all.
    std::string name = sanitizeGenApiName(textOf(node.parameterName));
    if (name.empty()) {
        return;
    }
    switch (node.type) {
    case NodeTypeInt32: case NodeTypeSignedInt32: writeIntegerFeature(out, node, name); break;
    case NodeTypeDouble: writeFloatFeature(out, node, name); break;
    case NodeTypeString: writeStringFeature(out, node, name); break;
    default: writeEnumerationFeature(out, node, name); break;
    }
    // The name is filed only after its XML is written, so every feature a category lists exists in
    // the document.
    addFeatureToCategory(parent.displayName, std::move(name));
}

void ParameterInfoBuilderXML::writeRegisterCommon(std::string& out, const ParameterInfoNode& node,
                                                  uint32_t length) {
    // An id of 0 writes no Address element.
    if (node.id != 0) {
        appendNumberElement(out, "<Address>", node.id, "</Address>");
    }
    appendNumberElement(out, "<Length>", length, "</Length>");
    std::string_view mode;
    // Only the read and write bits count: access 5 (read plus bit 4) gives RO, and with neither
    // bit AccessMode is written empty.
    switch (node.access & (AccessRead | AccessWrite)) {
    case AccessRead | AccessWrite: mode = "RW"; break;
    case AccessRead: mode = "RO"; break;
    case AccessWrite: mode = "WO"; break;
    default: break;
    }
    appendElement(out, "<AccessMode>", mode, "</AccessMode>");
    appendLine(out, "<pPort>DevicePort</pPort>");
}

void ParameterInfoBuilderXML::writeIntegerFeature(std::string& out, const ParameterInfoNode& node,
                                                  std::string_view name) {
    appendEscapedElement(out, "<IntReg Name=\"", name, "_Reg\">");
    // The raw name is compared, before sanitising. FG_TRANSFER_LEN gets an 8-byte register, and
    // every other integer gets 4 bytes.
    writeRegisterCommon(out, node, textOf(node.parameterName) == "FG_TRANSFER_LEN" ? 8 : 4);
    appendLine(out, "<Sign>Signed</Sign>");
    appendLine(out, "<Endianess>LittleEndian</Endianess>");
    appendLine(out, "</IntReg>");
    appendEscapedElement(out, "<Integer Name='", name, "'>");
    appendDescription(out, node);
    appendEscapedElement(out, "<pValue>", name, "_Reg</pValue>");
    // GenApi integers are signed 64-bit: type 1 limits are unsigned 32-bit, type 11 signed.
    if (node.type == NodeTypeSignedInt32) {
        appendNumberElement(out, "<Min>", node.int32Limits.min, "</Min>");
        appendNumberElement(out, "<Max>", node.int32Limits.max, "</Max>");
        // Inc is written only when it is nonzero.
        if (node.int32Limits.inc != 0) {
            appendNumberElement(out, "<Inc>", node.int32Limits.inc, "</Inc>");
        }
    } else {
        // A type 1 max of 4294967295 is written as that number, not as -1, because the unsigned
        // part is read.
        appendNumberElement(out, "<Min>", node.uint32Limits.min, "</Min>");
        appendNumberElement(out, "<Max>", node.uint32Limits.max, "</Max>");
        if (node.uint32Limits.inc != 0) {
            appendNumberElement(out, "<Inc>", node.uint32Limits.inc, "</Inc>");
        }
    }
    appendBlockEnd(out, "</Integer>");
}

void ParameterInfoBuilderXML::writeFloatFeature(std::string& out, const ParameterInfoNode& node,
                                                std::string_view name) {
    appendEscapedElement(out, "<FloatReg Name=\"", name, "_Reg\">");
    // Float registers are 8 bytes long. Only Min and Max are written; the tree's inc is not used.
    writeRegisterCommon(out, node, 8);
    appendLine(out, "<Endianess>LittleEndian</Endianess>");
    appendLine(out, "</FloatReg>");
    appendEscapedElement(out, "<Float Name=\"", name, "\">");
    appendDescription(out, node);
    appendEscapedElement(out, "<pValue>", name, "_Reg</pValue>");
    out.append("<Min>");
    appendDouble(out, node.doubleLimits.min);
    out.append("</Min>\n<Max>");
    appendDouble(out, node.doubleLimits.max);
    out.append("</Max>\n");
    appendBlockEnd(out, "</Float>");
}

void ParameterInfoBuilderXML::writeStringFeature(std::string& out, const ParameterInfoNode& node,
                                                 std::string_view name) {
    // This register takes the feature name itself, with no "_Reg" suffix. The Description comes
    // before the register fields, and the length is fixed at 4096.
    appendEscapedElement(out, "<StringReg Name=\"", name, "\">");
    appendDescription(out, node);
    writeRegisterCommon(out, node, 4096);
    appendBlockEnd(out, "</StringReg>");
}

void ParameterInfoBuilderXML::writeEnumerationFeature(std::string& out, const ParameterInfoNode& node,
                                                      std::string_view name) {
    // One entry per value, the last symbol given for it winning; entries without symbol are left out.
    std::map<int32_t, const char*> symbols;
    const EnumPart& e = node.enumeration;
    // Nothing is listed when either array is missing. The map sorts by value: values 2 "A", 1 "B",
    // 2 "C" give 1 "B" then 2 "C".
    if (e.entrySymbols != nullptr && e.entryValues != nullptr) {
        for (int32_t i = 0; i < e.entryCount; ++i) {
            if (e.entrySymbols[i] != nullptr) {
                symbols[e.entryValues[i]] = e.entrySymbols[i];
            }
        }
    }

    appendEscapedElement(out, "<Enumeration Name='", name, "'>");
    appendDescription(out, node);
    for (const auto& [value, symbol] : symbols) {
        // Entry names are the symbol texts, escaped but not sanitised.
        appendEscapedElement(out, "<EnumEntry Name=\"", symbol, "\">");
        appendNumberElement(out, "<Value>", value, "</Value>");
        appendLine(out, "</EnumEntry>");
    }
    appendEscapedElement(out, "<pValue>", name, "_Reg</pValue>");
    appendLine(out, "</Enumeration>");
    out.push_back('\n');
    appendEscapedElement(out, "<IntReg Name=\"", name, "_Reg\">");
    writeRegisterCommon(out, node, 4);
    // Unlike the integer features, this register is unsigned.
    appendLine(out, "<Sign>Unsigned</Sign>");
    appendLine(out, "<Endianess>LittleEndian</Endianess>");
    appendBlockEnd(out, "</IntReg>");
}

void ParameterInfoBuilderXML::addFeatureToCategory(const char* categoryName, std::string featureName) {
    ParameterCategory* target = &d_->root;
    // A name with nothing left after sanitising joins the root instead of an unnamed category.
    std::string sanitized = sanitizeGenApiName(textOf(categoryName));
    if (!sanitized.empty()) {
        target = nullptr;
        // A linear search by sanitized name, so "Trigger Mode" and "Trigger-Mode" share one
        // category. Categories appear in the order of first use, and only once a feature is filed
        // under them.
        for (const auto& child : d_->root.childCategories) {
            if (child->categoryName == sanitized) {
                target = child.get();
                break;
            }
        }
        if (target == nullptr) {
            target = &d_->root.addChildCategory(std::move(sanitized));
        }
    }
    target->featureNames.push_back(std::move(featureName));
}

void ParameterInfoBuilderXML::writeCategory(std::string& out, const ParameterCategory& category) {
    // Only the root carries the Standard namespace.
    if (&category == &d_->root) {
        appendEscapedElement(out, "<Category Name='", category.categoryName, "' NameSpace='Standard' >");
    } else {
        appendEscapedElement(out, "<Category Name='", category.categoryName, "'  >");
    }
    // Sub-categories are referenced before the features; their own Category blocks follow after
    // this block's closing tag.
    for (const auto& child : category.childCategories) {
        appendEscapedElement(out, "<pFeature>", child->categoryName, "</pFeature>");
    }
    for (const auto& feature : category.featureNames) {
        appendEscapedElement(out, "<pFeature>", feature, "</pFeature>");
    }
    appendLine(out, "</Category>");
    for (const auto& child : category.childCategories) {
        writeCategory(out, *child);
    }
}

int32_t buildParameterInfoXml(const ParameterInfoTree& tree, const char* modelName, int32_t port,
                              std::string& out) {
    // getRoot is null both for a port out of range and for a port with no top-level category; out
    // is then left unchanged.
    if (tree.getRoot(port) == nullptr) {
        return err::InvalidPort;
    }
    ParameterInfoBuilderXML builder(tree, modelName != nullptr ? modelName : "", port);
    builder.build(out);
    return err::Ok;
}

}  // namespace korv::wrapper
