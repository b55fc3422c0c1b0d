/*
 * Checks a GenApi XML document against what a ParameterInfoTree says it should publish. The first
 * step flattens a port's category tree into ExpectedGenApiFeature records with kind, limits and
 * enumeration entries. Aravis then loads the XML while libxml2 log messages are caught, and the
 * features that Root lists are paired one by one with the expectations. Checker checks each
 * matched feature's node type, limits, Inc element, entries and "_Reg" register. Every
 * disagreement becomes a message, so an empty result means the XML matches.
 */
#include "GenApiCheck.h"

#include <arv.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "ParameterInfoBuilderXML.h"
#include "ParameterInfoTree.h"

namespace korv::test {

using korv::wrapper::ParameterInfoNode;

namespace {

// Turns a null C string into "" so comparisons and concatenation need no null checks.
std::string textOf(const char* text) { return text != nullptr ? text : ""; }

// Nested categories are walked recursively. Each feature's category is the display name of the
// category that directly contains it, not of the top-level one.
void collectCategory(const ParameterInfoNode& category, std::vector<ExpectedGenApiFeature>& out) {
    const auto& part = category.category;
    for (int32_t i = 0; part.children != nullptr && i < part.childCount; ++i) {
        const ParameterInfoNode* node = part.children[i];
        if (node == nullptr) {
            continue;
        }
        if (node->type == korv::wrapper::NodeTypeCategory) {
            collectCategory(*node, out);
            continue;
        }
        // The category test comes first, so subcategories of "Direct Register Access" are still
        // walked; only features placed directly in it are left out.
        if (node->exposed == 0 || textOf(category.displayName) == "Direct Register Access") {
            continue;
        }
        ExpectedGenApiFeature f;
        f.category = korv::wrapper::sanitizeGenApiName(textOf(category.displayName));
        f.name = korv::wrapper::sanitizeGenApiName(textOf(node->parameterName));
        switch (node->type) {
        case korv::wrapper::NodeTypeInt32:
            f.kind = GenApiKind::Integer;
            f.min = node->uint32Limits.min;
            f.max = node->uint32Limits.max;
            f.inc = node->uint32Limits.inc;
            break;
        case korv::wrapper::NodeTypeSignedInt32:
            f.kind = GenApiKind::Integer;
            f.min = node->int32Limits.min;
            f.max = node->int32Limits.max;
            f.inc = node->int32Limits.inc;
            break;
        case korv::wrapper::NodeTypeDouble:
            f.kind = GenApiKind::Float;
            f.floatMin = node->doubleLimits.min;
            f.floatMax = node->doubleLimits.max;
            break;
        case korv::wrapper::NodeTypeString:
            f.kind = GenApiKind::String;
            break;
        case korv::wrapper::NodeTypeEnum: {
            f.kind = GenApiKind::Enumeration;
            // For example, entries A=1, B=1, C=0 give {0:C, 1:B}, so the expectation becomes
            // (C,0),(B,1), ordered by value.
            std::map<int32_t, std::string> byValue;  // one entry per value, the last symbol wins
            const auto& e = node->enumeration;
            for (int32_t k = 0; k < e.entryCount; ++k) {
                if (e.entrySymbols[k] != nullptr) {
                    byValue[e.entryValues[k]] = e.entrySymbols[k];
                }
            }
            for (const auto& [value, symbol] : byValue) {
                f.entries.emplace_back(symbol, value);
            }
            break;
        }
        default:
            // continue skips the push_back, so these node types produce no expectation.
            continue;  // arrays, 64-bit integers and fields are not published
        }
        out.push_back(std::move(f));
    }
}

// The writer prints floats with 12 significant digits.
double roundAsWritten(double value) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
    double back = 0.0;
    std::from_chars(buffer, written.ptr, back);
    return back;
}

// Plain == would report two NaN limits as different.
bool sameDouble(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

struct GcDeleter {
    void operator()(ArvGc* gc) const { g_object_unref(gc); }
};

// libxml2 reports malformed input through GLib's log under the domain "XML"; Aravis
// then keeps whatever it parsed so far, so these messages are the parse errors.
class XmlLogCapture {
public:
    // Catches every level plus the fatal and recursion flags on the "XML" domain, so no message
    // from this domain goes to the default handler while the capture exists. Copying is deleted
    // because two copies would remove the same handler id twice.
    explicit XmlLogCapture(std::vector<std::string>& messages) : messages_(messages) {
        id_ = g_log_set_handler("XML",
                                static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL |
                                                            G_LOG_FLAG_RECURSION),
                                &XmlLogCapture::handle, this);
    }
    ~XmlLogCapture() { g_log_remove_handler("XML", id_); }
    XmlLogCapture(const XmlLogCapture&) = delete;
    XmlLogCapture& operator=(const XmlLogCapture&) = delete;

private:
    // Only warnings and worse count as parse errors. Trailing newlines and blanks are removed so
    // each message fits on one line.
    static void handle(const gchar*, GLogLevelFlags level, const gchar* message, gpointer self) {
        if ((level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0) {
            std::string text = textOf(message);
            while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
                text.pop_back();
            }
            static_cast<XmlLogCapture*>(self)->messages_.push_back("XML parse error: " + text);
        }
    }

    std::vector<std::string>& messages_;
    guint id_ = 0;
};

struct ListedFeature {
    std::string category;
    std::string name;
    bool matched = false;
};

// Looks at the raw DOM children, because Aravis getters answer defaults for elements that are
// absent.
bool hasChildElement(ArvGcNode* node, const char* name) {
    for (ArvDomNode* c = arv_dom_node_get_first_child(ARV_DOM_NODE(node)); c != nullptr;
         c = arv_dom_node_get_next_sibling(c)) {
        if (std::string_view(arv_dom_node_get_node_name(c)) == name) {
            return true;
        }
    }
    return false;
}

class Checker {
public:
    Checker(ArvGc* gc, std::vector<std::string>& messages) : gc_(gc), messages_(messages) {}

    void checkFeature(const ExpectedGenApiFeature& f) {
        // Looks the node up by the sanitized feature name, the same form collectCategory stored.
        ArvGcNode* node = arv_gc_get_node(gc_, f.name.c_str());
        if (node == nullptr) {
            fail(f, "has no node");
            return;
        }
        switch (f.kind) {
        case GenApiKind::Integer: checkInteger(f, node); break;
        case GenApiKind::Float: checkFloat(f, node); break;
        case GenApiKind::String:
            if (!ARV_IS_GC_STRING_REG_NODE(node)) {
                fail(f, std::string("is not a StringReg but ") + G_OBJECT_TYPE_NAME(node));
            }
            break;
        case GenApiKind::Enumeration: checkEnumeration(f, node); break;
        }
    }

private:
    template <typename T>
    void expectEqual(const ExpectedGenApiFeature& f, const char* what, T expected, T actual) {
        if (!(expected == actual)) {
            std::ostringstream s;
            // 17 digits make two doubles that differ only in the last bits print differently.
            s.precision(17);
            s << what << " is " << actual << ", expected " << expected;
            fail(f, s.str());
        }
    }

    // Returns true after reporting, and clears the error so the same GError* can be passed to the
    // next Aravis call, which GLib requires to be null.
    bool takeError(const ExpectedGenApiFeature& f, const char* what, GError*& error) {
        if (error == nullptr) {
            return false;
        }
        fail(f, std::string("reading ") + what + " failed: " + textOf(error->message));
        g_clear_error(&error);
        return true;
    }

    void checkRegister(const ExpectedGenApiFeature& f, bool isFloat) {
        // Each published value must be backed by a register named after it with "_Reg" appended.
        // Integers and enumerations need an IntReg, floats a FloatReg.
        std::string reg = f.name + "_Reg";
        ArvGcNode* node = arv_gc_get_node(gc_, reg.c_str());
        bool ok = node != nullptr && (isFloat ? ARV_IS_GC_FLOAT_REG_NODE(node) : ARV_IS_GC_INT_REG_NODE(node));
        if (!ok) {
            fail(f, "has no " + std::string(isFloat ? "FloatReg " : "IntReg ") + reg);
        }
    }

    void checkInteger(const ExpectedGenApiFeature& f, ArvGcNode* node) {
        if (!ARV_IS_GC_INTEGER_NODE(node)) {
            fail(f, std::string("is not an Integer but ") + G_OBJECT_TYPE_NAME(node));
            return;
        }
        auto* integer = ARV_GC_INTEGER(node);
        GError* error = nullptr;
        int64_t min = arv_gc_integer_get_min(integer, &error);
        if (!takeError(f, "Min", error)) {
            expectEqual<int64_t>(f, "Min", f.min, min);
        }
        int64_t max = arv_gc_integer_get_max(integer, &error);
        if (!takeError(f, "Max", error)) {
            expectEqual<int64_t>(f, "Max", f.max, max);
        }
        // A step of 0 means the tree gives no increment.
        if (f.inc == 0) {
            // Aravis answers a default step for a missing Inc; the element itself must be absent.
            if (hasChildElement(node, "Inc")) {
                fail(f, "has an Inc although its step is 0");
            }
        } else {
            int64_t inc = arv_gc_integer_get_inc(integer, &error);
            if (!takeError(f, "Inc", error)) {
                expectEqual<int64_t>(f, "Inc", f.inc, inc);
            }
        }
        checkRegister(f, false);
    }

    void checkFloat(const ExpectedGenApiFeature& f, ArvGcNode* node) {
        if (!ARV_IS_GC_FLOAT_NODE(node)) {
            fail(f, std::string("is not a Float but ") + G_OBJECT_TYPE_NAME(node));
            return;
        }
        auto* value = ARV_GC_FLOAT(node);
        GError* error = nullptr;
        double min = arv_gc_float_get_min(value, &error);
        // expectEqual is only reached after sameDouble finds a difference, because its == would
        // also flag two NaNs.
        if (!takeError(f, "Min", error) && !sameDouble(roundAsWritten(f.floatMin), min)) {
            expectEqual<double>(f, "Min", roundAsWritten(f.floatMin), min);
        }
        double max = arv_gc_float_get_max(value, &error);
        if (!takeError(f, "Max", error) && !sameDouble(roundAsWritten(f.floatMax), max)) {
            expectEqual<double>(f, "Max", roundAsWritten(f.floatMax), max);
        }
        if (hasChildElement(node, "Inc")) {
            fail(f, "has an Inc; floats are written without one");
        }
        checkRegister(f, true);
    }

    void checkEnumeration(const ExpectedGenApiFeature& f, ArvGcNode* node) {
        if (!ARV_IS_GC_ENUMERATION(node)) {
            fail(f, std::string("is not an Enumeration but ") + G_OBJECT_TYPE_NAME(node));
            return;
        }
        // The map's range constructor keeps the first of any duplicate symbols, so a smaller map
        // means the expectation listed a symbol twice.
        std::map<std::string, int64_t> expected(f.entries.begin(), f.entries.end());
        if (expected.size() != f.entries.size()) {
            fail(f, "expectation lists a symbol twice");
        }
        std::map<std::string, int64_t> actual;
        for (const GSList* e = arv_gc_enumeration_get_entries(ARV_GC_ENUMERATION(node)); e != nullptr;
             e = e->next) {
            auto* entry = ARV_GC_ENUM_ENTRY(e->data);
            std::string symbol = textOf(arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(entry)));
            GError* error = nullptr;
            int64_t value = arv_gc_enum_entry_get_value(entry, &error);
            // An entry whose value cannot be read is reported and left out of actual, so it is
            // reported again as a missing entry.
            if (takeError(f, ("value of entry " + symbol).c_str(), error)) {
                continue;
            }
            if (!actual.emplace(symbol, value).second) {
                fail(f, "lists entry " + symbol + " twice");
            }
        }
        for (const auto& [symbol, value] : expected) {
            auto it = actual.find(symbol);
            if (it == actual.end()) {
                fail(f, "lacks entry " + symbol);
            } else {
                expectEqual<int64_t>(f, ("value of entry " + symbol).c_str(), value, it->second);
            }
        }
        // Together with the loop above, this compares both ways: expected symbols that are
        // missing, and present symbols that were not expected.
        for (const auto& [symbol, value] : actual) {
            if (expected.count(symbol) == 0) {
                fail(f, "has unexpected entry " + symbol + " = " + std::to_string(value));
            }
        }
        checkRegister(f, false);
    }

    void fail(const ExpectedGenApiFeature& f, const std::string& what) {
        messages_.push_back("feature " + f.name + ": " + what);
    }

    ArvGc* gc_;
    std::vector<std::string>& messages_;
};

}  // namespace

std::vector<ExpectedGenApiFeature> expectedGenApiFeatures(const korv::wrapper::ParameterInfoTree& tree,
                                                          int32_t port) {
    std::vector<ExpectedGenApiFeature> out;
    // Walks the top-level nodes of the port through their older links. Nodes at this level that
    // are not categories give no expectations.
    for (const ParameterInfoNode* top = tree.getRoot(port); top != nullptr; top = top->older) {
        if (top->type == korv::wrapper::NodeTypeCategory) {
            collectCategory(*top, out);
        }
    }
    return out;
}

std::vector<std::string> checkGenApiXml(std::string_view xml, const std::vector<ExpectedGenApiFeature>& expected) {
    std::vector<std::string> messages;
    std::unique_ptr<ArvGc, GcDeleter> gc;
    {
        XmlLogCapture capture(messages);
        gc.reset(arv_gc_new(nullptr, xml.data(), xml.size()));
    }
    if (!gc) {
        messages.push_back("Aravis could not load the XML");
    }
    if (!messages.empty()) {
        return messages;
    }

    ArvGcNode* root = arv_gc_get_node(gc.get(), "Root");
    if (root == nullptr || !ARV_IS_GC_CATEGORY(root)) {
        messages.push_back("no category Root");
        return messages;
    }

    // Features as the document lists them: Root's categories, one level deep, and
    // features that Root lists itself.
    std::vector<ListedFeature> listed;
    // Names that are not categories, or have no node, are recorded with an empty category, which
    // the messages print as Root. Categories are opened only one level deep.
    for (const GSList* l = arv_gc_category_get_features(ARV_GC_CATEGORY(root)); l != nullptr; l = l->next) {
        std::string name = textOf(static_cast<const char*>(l->data));
        ArvGcNode* node = arv_gc_get_node(gc.get(), name.c_str());
        if (node == nullptr || !ARV_IS_GC_CATEGORY(node)) {
            listed.push_back({"", name});
            continue;
        }
        for (const GSList* f = arv_gc_category_get_features(ARV_GC_CATEGORY(node)); f != nullptr; f = f->next) {
            listed.push_back({name, textOf(static_cast<const char*>(f->data))});
        }
    }

    Checker checker(gc.get(), messages);
    for (const auto& f : expected) {
        ListedFeature* hit = nullptr;
        // Takes the first unmatched listing with the same category and name. The matched flag lets
        // each duplicate listing pair with at most one expectation, and leftover duplicates are
        // reported below as unexpected.
        for (auto& l : listed) {
            if (!l.matched && l.category == f.category && l.name == f.name) {
                hit = &l;
                break;
            }
        }
        if (hit == nullptr) {
            messages.push_back("feature " + f.name + " is not listed in category " +
                               (f.category.empty() ? std::string("Root") : f.category));
            continue;
        }
        hit->matched = true;
        checker.checkFeature(f);
    }
    for (const auto& l : listed) {
        if (!l.matched) {
            messages.push_back("unexpected feature " + l.name + " in category " +
                               (l.category.empty() ? std::string("Root") : l.category));
        }
    }
    // The individual messages above already name each feature; this adds the totals.
    if (listed.size() != expected.size()) {
        messages.push_back("the XML lists " + std::to_string(listed.size()) + " features, expected " +
                           std::to_string(expected.size()));
    }
    return messages;
}

std::vector<std::string> checkGenApiXml(std::string_view xml, const korv::wrapper::ParameterInfoTree& tree,
                                        int32_t port) {
    // Builds the expectations from the tree and checks against them in one call.
    return checkGenApiXml(xml, expectedGenApiFeatures(tree, port));
}

}  // namespace korv::test
