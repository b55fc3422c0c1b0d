#pragma once
// A small store of text values under text keys, read from "inspect.conf": section
// lines "[name]", key lines "key = value", comments from "#". With sections every
// key is "section::key".
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "templates/Locks.h"

namespace korv::wrapper {

class ConfigStore {
public:
    ConfigStore(bool sectionsEnabled, bool caseSensitive);
    ~ConfigStore();
    ConfigStore(const ConfigStore&) = delete;
    ConfigStore& operator=(const ConfigStore&) = delete;

    // Reads the file into the store; false (store unchanged) when it cannot be opened.
    // keepExisting false drops the present entries first; overwrite false keeps the
    // value of a key that is present already.
    bool load(const std::string& path, bool keepExisting, bool overwrite);
    // The value under the key, or an empty text. The reference stays valid until the
    // key is next written or the store is destroyed.
    const std::string& get(std::string_view key, bool* found = nullptr);
    // False, and nothing stored, for an empty key and, with sections, for a key
    // without a section part or a name part around its first "::".
    bool set(std::string_view key, std::string_view value);
    // Key names of one section, ascending byte by byte; empty without sections.
    std::set<std::string> sectionKeys(std::string_view section);

    // The flags may change between operations; stored keys are not rewritten.
    bool sectionsEnabled() const { return sectionsEnabled_; }
    bool caseSensitive() const { return caseSensitive_; }
    void setSectionsEnabled(bool enabled) { sectionsEnabled_ = enabled; }
    void setCaseSensitive(bool sensitive) { caseSensitive_ = sensitive; }

private:
    std::string normalise(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> entries_;
    bool sectionsEnabled_;
    bool caseSensitive_;
    templates::platform::RecursiveMutex mutex_;
    const std::string emptyValue_;
};

}  // namespace korv::wrapper
