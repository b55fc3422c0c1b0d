/*
 * Keeps text values under text keys in an ordered map, filled from a line-based file by load() and
 * edited by set(). load() reads the file in fixed chunks, cuts it at each LF and passes every line
 * to a parser that drops "#" comments and outer whitespace, tracks the current "[section]" and
 * builds "section::key" when sections are on. Parsed pairs are applied only after the whole file
 * was read without error. Every public operation holds the recursive mutex and passes keys through
 * normalise(), which reads the case flag at call time.
 */
#include "ConfigStore.h"

#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

namespace korv::wrapper {

namespace {

using templates::platform::RecursiveMutexGuard;

// The classic "C" rules, whatever locale the process has set.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Text made only of whitespace becomes empty; "  a b\t\r" gives "a b". Because '\r' counts as
// space, CRLF line ends vanish here.
std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Only ASCII a to z change; bytes of 0x80 and above stay as they are.
void upperCase(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

// Plain files only: a directory, pipe or device is no configuration.
FILE* openForReading(const std::string& path) {
    std::error_code error;
    // The error_code overload turns a missing or inaccessible path into a plain false instead of
    // an exception.
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    return std::fopen(path.c_str(), "rb");
}

}  // namespace

ConfigStore::ConfigStore(bool sectionsEnabled, bool caseSensitive)
    : sectionsEnabled_(sectionsEnabled), caseSensitive_(caseSensitive) {}

ConfigStore::~ConfigStore() = default;

// With case-insensitivity "Cam::Gain" and "CAM::GAIN" both become "CAM::GAIN" and so reach one
// entry.
std::string ConfigStore::normalise(std::string_view key) const {
    std::string result(key);
    if (!caseSensitive_) upperCase(result);
    return result;
}

bool ConfigStore::load(const std::string& path, bool keepExisting, bool overwrite) {
    RecursiveMutexGuard guard(&mutex_);
    FILE* file = openForReading(path);
    if (file == nullptr) return false;

    // Parse first, then apply: values handed out by get() for keys the file does not
    // touch stay where they are.
    std::vector<std::pair<std::string, std::string>> pairs;
    // Starts empty, so with sections any key line before the first header is dropped.
    std::string section;
    auto takeLine = [&](std::string_view line) {
        // A '#' cuts the line wherever it stands, inside a value too: "a = x#y" stores "x".
        const size_t hash = line.find('#');
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) return;
        if (sectionsEnabled_ && line.front() == '[') {
            // "[]" and "[x" are ignored outright; "[ab" without ']' falls through and is read as a
            // key line.
            if (line.size() <= 2) return;
            if (line.back() == ']') {
                // "[ Cam ]" gives section "Cam"; "[ ]" gives an empty section, after which key
                // lines are dropped until the next header.
                section.assign(trim(line.substr(1, line.size() - 2)));
                if (!caseSensitive_) upperCase(section);
                return;
            }
        }
        if (sectionsEnabled_ && section.empty()) return;
        const size_t equals = line.find('=');
        // Only the first '=' splits: "a = b = c" gives key "a" and value "b = c". An empty name
        // part, as in "= v", is kept here.
        if (equals == std::string_view::npos) return;
        std::string fullKey;
        if (sectionsEnabled_) {
            fullKey = section;
            fullKey += "::";
        }
        fullKey += trim(line.substr(0, equals));
        if (!caseSensitive_) upperCase(fullKey);
        pairs.emplace_back(std::move(fullKey), std::string(trim(line.substr(equals + 1))));
    };

    std::string line;
    // A line longer than one chunk keeps growing in `line` across reads.
    char chunk[16384];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        std::string_view data(chunk, got);
        size_t lf = 0;
        while ((lf = data.find('\n')) != std::string_view::npos) {
            line.append(data.substr(0, lf));
            takeLine(line);
            line.clear();
            data.remove_prefix(lf + 1);
        }
        line.append(data);
    }
    if (!line.empty()) takeLine(line);
    // A file that cannot be read to its end counts as unreadable: nothing is applied.
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (readError) return false;

    // Clearing waits until the file was read in full, so a failed read leaves the old entries.
    if (!keepExisting) entries_.clear();
    // For a key repeated in the file with overwrite true the last value wins; with overwrite false
    // the first one wins, unless the key existed before.
    for (auto& [key, value] : pairs) {
        auto it = entries_.find(key);
        if (it == entries_.end()) entries_.emplace(std::move(key), std::move(value));
        else if (overwrite) it->second = std::move(value);
    }
    return true;
}

const std::string& ConfigStore::get(std::string_view key, bool* found) {
    RecursiveMutexGuard guard(&mutex_);
    const auto it = entries_.find(normalise(key));
    if (found != nullptr) *found = it != entries_.end();
    // A missing key gets emptyValue_ rather than a temporary, so the returned reference stays
    // valid.
    return it != entries_.end() ? it->second : emptyValue_;
}

bool ConfigStore::set(std::string_view key, std::string_view value) {
    RecursiveMutexGuard guard(&mutex_);
    if (key.empty()) return false;
    if (sectionsEnabled_) {
        const size_t separator = key.find("::");
        // Only the first "::" is checked: "a::b" and "a::b::c" pass, while "::b", "a::" and "a"
        // are rejected.
        if (separator == std::string_view::npos || separator == 0 || separator + 2 == key.size()) return false;
    }
    entries_.insert_or_assign(normalise(key), std::string(value));
    return true;
}

std::set<std::string> ConfigStore::sectionKeys(std::string_view section) {
    RecursiveMutexGuard guard(&mutex_);
    std::set<std::string> keys;
    if (!sectionsEnabled_) return keys;
    const std::string wanted = normalise(section);
    for (const auto& [key, value] : entries_) {
        if (key.size() < 2) continue;
        const size_t separator = key.find("::");
        if (separator == std::string::npos) continue;
        // For "cam" with case-insensitivity and entries "CAM::GAIN", "CAM::EXPOSURE" and
        // "CAMERA::X", the result is {"EXPOSURE", "GAIN"}. Keys without "::", stored while
        // sections were off, are skipped.
        if (std::string_view(key).substr(0, separator) == wanted) keys.insert(key.substr(separator + 2));
    }
    return keys;
}

}  // namespace korv::wrapper
