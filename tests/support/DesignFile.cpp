/*
 * Reads a line-based design text into parameter, register and event lists and serves one parsed
 * design per applet name. Each line is trimmed, and blank or '#' lines are skipped; its first word
 * chooses the record, and "design" lines are ignored. Parameters get ids in the order their lines
 * appear. `of` caches parsed designs behind a mutex, so all callers share one parse per applet.
 */
#include "DesignFile.h"

#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "AppletSandbox.h"

namespace korv::test {

namespace {

std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The rest of a line after `fields` blank-separated fields.
std::string restAfter(const std::string& line, int fields) {
    // Only spaces separate fields here, so a tab inside the first fields is not a separator. With
    // fields = 4, "param Gain u32 rw 5 # x" stops at the blank after "rw" and gives "5 # x". If
    // the line has no blank after the last counted field, the result is "".
    size_t at = 0;
    for (int i = 0; i < fields; ++i) {
        at = line.find_first_not_of(' ', at);
        at = line.find(' ', at);
        if (at == std::string::npos) return "";
    }
    return trim(line.substr(at));
}

}  // namespace

const DesignParameter* DesignFile::parameter(const std::string& name) const {
    for (const DesignParameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

std::string DesignFile::value(const std::string& name) const {
    const DesignParameter* p = parameter(name);
    return p ? p->value : std::string();
}

size_t DesignFile::scalarCount() const {
    size_t n = 0;
    for (const DesignParameter& p : parameters) n += p.isTable() ? 0 : 1;
    return n;
}

DesignFile DesignFile::parse(const std::string& text) {
    DesignFile design;
    design.text = text;
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        std::string line = trim(raw);
        // A '#' only starts a comment at the start of a line; after a value it is handled below.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string item;
        fields >> item;
        if (item == "design") continue;
        if (item == "param") {
            DesignParameter p;
            fields >> p.name >> p.type >> p.access;
            p.value = restAfter(line, 4);
            // A text in double quotes keeps its blanks; a comment may follow anything else.
            if (p.value.size() >= 2 && p.value.front() == '"') {
                // If there is no closing quote, find returns npos and substr keeps everything
                // after the opening quote.
                p.value = p.value.substr(1, p.value.find('"', 1) - 1);
            } else if (const size_t hash = p.value.find('#'); hash != std::string::npos) {
                p.value = trim(p.value.substr(0, hash));
            }
            // Only param lines advance the count, so registers and events between them do not
            // shift parameter ids.
            p.id = static_cast<int32_t>(design.parameters.size()) + 1;
            design.parameters.push_back(p);
        } else if (item == "register") {
            DesignRegister r;
            std::string access;
            fields >> r.name >> r.id >> r.width >> access;
            r.writable = access == "rw";
            design.registers.push_back(r);
        } else if (item == "event") {
            DesignEvent e;
            fields >> e.name >> e.kind;
            // A failed extraction stores 0, so the missing index is set back to -1 explicitly.
            if (!(fields >> e.index)) e.index = -1;
            design.events.push_back(e);
        } else {
            throw std::runtime_error("design line not understood: " + line);
        }
    }
    return design;
}

const DesignFile& DesignFile::of(const std::string& applet) {
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<DesignFile>> designs;
    std::lock_guard<std::mutex> guard(lock);
    // operator[] inserts an empty slot. If parse throws, the slot stays null and the next call
    // tries again.
    auto& slot = designs[applet];
    if (!slot) {
        const std::string text = readFile(std::string(KORV_BIN_DIR) + "/" + applet + ".hap");
        if (text.empty()) throw std::runtime_error("no design beside applet " + applet);
        // Each map value holds its DesignFile behind a unique_ptr, so the reference returned below
        // stays at the same address while other applets are added.
        slot = std::make_unique<DesignFile>(parse(text));
    }
    return *slot;
}

}  // namespace korv::test
